// The pictures of the club statistics screen: the fourteen page buttons as
// small pictograms, the previous / next club and done buttons, the home and
// away toggles and the competition button, in the second resource file
// under the icon pictures' numbers minus 4000.
#include <algorithm>
#include <string>
#include <vector>

#include "graphics/resfile.h"
#include "host/cp1252.h"
#include "menue_bild.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;
using namespace demo_bild;

// A page button: a bevelled face with a pictogram of its page.
Resf_Bytes seite(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  const int s = r.variante;
  const uint16_t c = kGold, h = kText;
  const int w = b.w, hh = b.h;
  switch (s) {
    case 0:  // series: rising bars
      for (int i = 0; i < 4; ++i) b.rechteck(7 + 4 * i, 14 - 2 * i, 3, 2 + 2 * i, c);
      break;
    case 1:  // coming matches: a calendar sheet
      b.rahmen(9, 4, 12, 12, h);
      b.rechteck(9, 4, 12, 3, c);
      break;
    case 2:  // history: a cup
      b.rechteck(10, 4, 10, 6, c);
      b.rechteck(14, 10, 2, 4, c);
      b.rechteck(11, 14, 8, 2, c);
      break;
    case 3:  // comparison: two halves
      b.rechteck(7, 6, 7, 8, c);
      b.rechteck(16, 6, 7, 8, h);
      break;
    case 4:  // squad: three heads
      for (int i = 0; i < 3; ++i) {
        b.rechteck(8 + 5 * i, 5, 3, 3, h);
        b.rechteck(7 + 5 * i, 9, 5, 6, c);
      }
      break;
    case 5:  // table places: a falling curve
      for (int x = 6; x < 24; ++x) b.rechteck(x, 5 + (x - 6) * 8 / 18, 1, 2, c);
      break;
    case 10:  // duels: crossed lines
      for (int i = 0; i < 10; ++i) b.rechteck(10 + i, 5 + i, 2, 1, c), b.rechteck(19 - i, 5 + i, 2, 1, h);
      break;
    case 11:  // fouls: a whistle
      b.rechteck(9, 8, 9, 5, h);
      b.rechteck(18, 9, 4, 2, c);
      break;
    case 12:  // scorers: a ball
      b.rechteck(12, 6, 6, 8, h);
      b.rechteck(11, 7, 8, 6, h);
      b.rechteck(14, 9, 2, 2, c);
      break;
    case 13:  // cards: yellow and red
      b.rechteck(9, 5, 6, 9, rgb(240, 210, 40));
      b.rechteck(16, 6, 6, 9, rgb(220, 50, 40));
      break;
    default:  // the quarter-hour charts: six bars, the page's one lit
      for (int i = 0; i < 6; ++i) b.rechteck(5 + 3 * i, 15 - (i * 7 + s * 3) % 9, 2, 1 + (i * 7 + s * 3) % 9, c);
      b.rechteck(24, 4, 2, 12, s == 6 || s == 8 ? c : h);
      break;
  }
  (void)w, (void)hh;
  return als_grafik(b);
}

// A button with a caption.
Resf_Bytes beschriftet(const Demo_Ressource& r) {
  static const char* const kTexte[] = {"Fertig", "Heim", "Auswärts", "Liga"};
  Bild b(r.breite, r.hoehe);
  knopf(b);
  const std::string t = veltra::utf8_to_cp1252(kTexte[r.variante]);
  beschriften(b, t.c_str(), kText, r.hoehe < 14 ? 13 : KNOPF_FONT);
  return als_grafik(b);
}

// Previous (-1) or next (1) club: a triangle.
Resf_Bytes pfeil(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  dreieck(b, b.w / 2, b.h / 2, 7, r.variante, kGold);
  return als_grafik(b);
}

// The two decorations of the frame: a gold rule under the title (wide) and
// one down the left edge beside the pages (tall), fading out at both ends,
// with a small diamond at their middle.
Resf_Bytes zierleiste(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  const bool quer = r.breite > r.hoehe;
  const int laenge = quer ? b.w : b.h, dicke = quer ? b.h : b.w;
  const int mitte = dicke / 2;
  for (int i = 0; i < laenge; ++i) {
    // Full gold in the middle, darker towards the ends.
    const int rand = std::min(i, laenge - 1 - i);
    const int s = std::min(100, 20 + rand * 80 / std::max(1, laenge / 6));
    const uint16_t c = rgb(232 * s / 100, 184 * s / 100, 48 * s / 100);
    const uint16_t schatten = rgb(24 * s / 100 + 4, 40 * s / 100 + 4, 104 * s / 100 + 8);
    if (quer) {
      b.punkt(i, mitte, c);
      b.punkt(i, mitte + 1, schatten);
    } else {
      b.punkt(mitte, i, c);
      b.punkt(mitte + 1, i, schatten);
    }
  }
  for (int d = 0; d <= mitte; ++d) {
    const int a = laenge / 2 - 2 * d - 1, e = laenge / 2 + 2 * d + 1;
    for (int i = a; i <= e; ++i) quer ? b.punkt(i, d, kGold) : b.punkt(d, i, kGold);
    for (int i = a; i <= e; ++i) quer ? b.punkt(i, dicke - 1 - d, kGold) : b.punkt(dicke - 1 - d, i, kGold);
  }
  return als_grafik(b);
}

// The board behind the table-place curve: a panel a shade lighter than the
// page, lighter towards the top, with faint columns and a light frame.
Resf_Bytes kurvenbrett(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  for (int y = 0; y < b.h; ++y) {
    const int s = 40 - 24 * y / b.h;
    b.rechteck(0, y, b.w, 1, rgb(16 + s / 2, 26 + s / 2, 70 + s));
  }
  for (int x = 24; x < b.w - 4; x += 24) b.rechteck(x, 2, 1, b.h - 4, rgb(36, 52, 112));
  b.rahmen(0, 0, b.w, b.h, kPanelHell);
  b.rechteck(1, 1, b.w - 2, 1, rgb(96, 120, 196));
  return als_grafik(b);
}

// An axis: a light line with ticks every 12 pixels and an arrowhead at its
// far end (the top of the upright one, the right end of the lying one).
Resf_Bytes achse(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  const bool quer = r.variante == 1;
  const int laenge = quer ? b.w : b.h, mitte = (quer ? b.h : b.w) / 2;
  for (int i = 4; i < laenge; ++i) {
    quer ? b.punkt(laenge - 1 - i, mitte, kRahmen) : b.punkt(mitte, i, kRahmen);
    if (i > 10 && (laenge - i) % 12 == 0)
      for (int d = -2; d <= 2; ++d)
        quer ? b.punkt(laenge - 1 - i, mitte + d, kPanelHell) : b.punkt(mitte + d, i, kPanelHell);
  }
  for (int i = 0; i < 7; ++i)
    for (int d = -i / 2; d <= i / 2; ++d)
      quer ? b.punkt(laenge - 1 - i, mitte + d, kGold) : b.punkt(mitte + d, i, kGold);
  return als_grafik(b);
}

// The trough of a strength-ratio bar: sunk into the page, dark inside, with
// rounded gold end caps and a mark at the balance.
Resf_Bytes balken(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(3, 0, b.w - 6, b.h, rgb(8, 12, 34));
  b.rechteck(3, 0, b.w - 6, 1, kDunkel);
  b.rechteck(3, b.h - 1, b.w - 6, 1, kPanelHell);
  for (int seite = 0; seite < 2; ++seite) {
    const int x = seite == 0 ? 0 : b.w - 3;
    b.rechteck(x, 1, 3, b.h - 2, kGold);
    b.rechteck(x + (seite == 0 ? 0 : 2), 0, 1, b.h, rgb(150, 112, 24));
  }
  b.rechteck(b.w / 2, 0, 1, b.h, kRahmen);
  return als_grafik(b);
}

// The three lines of a side beside the strength-ratio bars, one pictogram
// each, 46 pixels apart: a shield for defence and goal, a centre circle for
// midfield, an arrow for attack. The home side (variant 0) reads defence,
// midfield, attack from the top in gold; the away side attack, midfield,
// defence in blue.
Resf_Bytes mannschaftsteile(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  const bool heim = r.variante == 0;
  const uint16_t c = heim ? kGold : rgb(96, 140, 228);
  const int cx = b.w / 2;
  for (int zeile = 0; zeile < 3; ++zeile) {
    const int teil = heim ? zeile : 2 - zeile;  // 0 defence, 1 midfield, 2 attack
    const int y = zeile * 46;
    if (teil == 0) {
      for (int i = 0; i < 14; ++i) {
        const int halb = i < 8 ? 7 : 7 - (i - 7);
        b.rechteck(cx - halb, y + i, 2 * halb + 1, 1, c);
      }
      b.rechteck(cx, y + 2, 1, 9, kDunkel);
    } else if (teil == 1) {
      for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx) {
          const int q = dx * dx + dy * dy;
          if (q <= 40 && q >= 20) b.punkt(cx + dx, y + 7 + dy, c);
        }
      b.rechteck(cx - 1, y + 6, 3, 3, c);
    } else if (heim) {
      b.rechteck(cx - 7, y + 5, 8, 4, c);
      dreieck(b, cx + 3, y + 7, 6, 1, c);
    } else {
      b.rechteck(cx, y + 5, 8, 4, c);
      dreieck(b, cx - 3, y + 7, 6, -1, c);
    }
  }
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Data_Bin;
  for (int i = 0; i < 14; ++i)
    k.push_back({500 + i, d, RESF_GRAFIK, 30, 20, "club statistics: page button", &seite, i});
  k.push_back({494, d, RESF_GRAFIK, 40, 25, "club statistics: done", &beschriftet, 0});
  k.push_back({496, d, RESF_GRAFIK, 40, 25, "club statistics: previous club", &pfeil, -1});
  k.push_back({497, d, RESF_GRAFIK, 40, 25, "club statistics: next club", &pfeil, 1});
  k.push_back({514, d, RESF_GRAFIK, 140, 10, "club statistics: home matches only", &beschriftet, 1});
  k.push_back({515, d, RESF_GRAFIK, 140, 10, "club statistics: away matches only", &beschriftet, 2});
  k.push_back({440, d, RESF_GRAFIK, 40, 30, "club statistics: competition", &beschriftet, 3});
  k.push_back({493, d, RESF_GRAFIK, 480, 5, "club statistics: rule under the title", &zierleiste, 0});
  k.push_back({492, d, RESF_GRAFIK, 5, 320, "club statistics: rule beside the pages", &zierleiste, 0});
  k.push_back({517, d, RESF_GRAFIK, 396, 248, "club statistics: board of the table-place curve", &kurvenbrett, 0});
  k.push_back({521, d, RESF_GRAFIK, 7, 260, "club statistics: upright axis", &achse, 0});
  k.push_back({522, d, RESF_GRAFIK, 400, 7, "club statistics: lying axis", &achse, 1});
  k.push_back({525, d, RESF_GRAFIK, 162, 12, "club statistics: strength-ratio bar", &balken, 0});
  k.push_back({524, d, RESF_GRAFIK, 24, 106, "club statistics: home side's lines", &mannschaftsteile, 0});
  k.push_back({523, d, RESF_GRAFIK, 24, 106, "club statistics: away side's lines", &mannschaftsteile, 1});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
