// The pictures of the league presentation after a match day and of the
// season-end messages: the team of the day's pitch, the backdrop of the
// results and table pages, the darkened picture they leave, the five table
// trend arrows, a small logo per competition picture number and the
// season-end backdrop with its trophy.
#include <algorithm>
#include <cmath>
#include <vector>

#include "demo_liga.h"
#include "graphics/resfile.h"
#include "menue_bild.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;
using namespace demo_bild;

// A deep blue page from darker at the top to lighter below, with faint lines.
void verlauf(Bild& b, int hell) {
  for (int y = 0; y < b.h; ++y) {
    const int t = y * 24 / b.h;
    const uint16_t c = rgb((6 + t / 2) * hell / 4, (10 + t) * hell / 4, (34 + 2 * t) * hell / 4);
    b.rechteck(0, y, b.w, 1,
               y % 8 == 4 ? rgb((10 + t / 2) * hell / 4, (16 + t) * hell / 4, (46 + 2 * t) * hell / 4) : c);
  }
}

// The title band the pages write their title and subtitle into.
void titelband(Bild& b) {
  b.rechteck(0, 0, b.w, 64, kPanel);
  b.rechteck(0, 64, b.w, 2, kGold);
  b.rahmen(0, 0, b.w, b.h, kRahmen);
}

Resf_Bytes seite(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  verlauf(b, 4);
  titelband(b);
  // The field the rows stand on.
  b.rechteck(90, 80, 460, 380, rgb(10, 18, 50));
  b.rahmen(90, 80, 460, 380, kPanelHell);
  return als_grafik(b);
}

// The team of the day stands on a striped pitch in its formation.
Resf_Bytes elf_seite(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  verlauf(b, 4);
  const int oben = 72, unten = b.h - 6, links = 24, rechts = b.w - 24;
  for (int y = oben; y < unten; ++y)
    b.rechteck(links, y, rechts - links, 1, ((y - oben) / 34) % 2 ? rgb(36, 120, 44) : rgb(44, 138, 52));
  const uint16_t linie = rgb(210, 230, 210);
  b.rahmen(links, oben, rechts - links, unten - oben, linie);
  b.rechteck(links, (oben + unten) / 2, rechts - links, 1, linie);
  for (int a = 0; a < 360; ++a) {
    const double w = a * 3.14159265 / 180;
    b.punkt(320 + static_cast<int>(std::lround(60 * std::cos(w))),
            (oben + unten) / 2 + static_cast<int>(std::lround(60 * std::sin(w))), linie);
  }
  b.rahmen(200, oben, 240, 70, linie);
  b.rahmen(200, unten - 70, 240, 70, linie);
  titelband(b);
  return als_grafik(b);
}

Resf_Bytes dunkel(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  verlauf(b, 2);
  return als_grafik(b);
}

// Trend arrows: 0 far down, 1 down (red), 2 level (pale), 3 up, 4 far up (gold).
Resf_Bytes pfeil(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, 0);
  const int v = r.variante;
  const uint16_t c = v < 2 ? kRot : v == 2 ? kText : kGold;
  const int mx = b.w / 2;
  if (v == 2) {
    b.rechteck(1, b.h / 2 - 1, b.w - 4, 3, c);
    for (int i = 0; i < 4; ++i) b.rechteck(b.w - 5 + i, b.h / 2 - 3 + i, 1, 7 - 2 * i, c);
    return als_grafik(b);
  }
  const bool hoch = v > 2, doppelt = v == 0 || v == 4;
  const int spitzen = doppelt ? 2 : 1;
  for (int s = 0; s < spitzen; ++s) {
    const int y0 = s * 5 + (doppelt ? 0 : 2);
    for (int i = 0; i < 5; ++i) {
      const int y = hoch ? y0 + i : b.h - 1 - y0 - i;
      b.rechteck(mx - i, y, 2 * i + 1, 1, c);
    }
  }
  return als_grafik(b);
}

// A round badge in gold with the competition's sign: a league's level in
// stripes, a cup, the international stages with a star.
Resf_Bytes logo(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, 0);
  const double m = (b.w - 1) / 2.0, rad = b.w / 2.0 - 0.5;
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x) {
      const double d = std::hypot(x - m, y - m);
      const double ring = b.w >= 28 ? 2.5 : 1.5;
      if (d <= rad) b.punkt(x, y, d > rad - ring ? kGold : d > rad - ring - 1 ? kDunkel : kPanel);
    }
  const int g = r.variante;
  // Drawn for 28 pixels; the small form for the match view's table titles scales it.
  auto s = [&b](int v) { return std::max(1, static_cast<int>(std::lround(v * b.w / 28.0))); };
  if (g < DEMO_POKAL_GRAFIK) {
    for (int i = 0; i <= g; ++i)
      b.rechteck(s(8), s(8) + (b.w >= 28 ? 3 : 2) * i - (b.w >= 28 ? 0 : 1), b.w - 2 * s(8), b.w >= 28 ? 2 : 1,
                 i == 0 ? kGold : kText);
  } else {
    // A cup: bowl, stem and foot.
    b.rechteck(s(9), s(8), b.w - 2 * s(9), s(6), g >= DEMO_INT_GRAFIK ? kGold : kText);
    b.rechteck(s(11), s(14), b.w - 2 * s(11), s(2), g >= DEMO_INT_GRAFIK ? kGold : kText);
    b.rechteck(b.w / 2 - 1, s(16), b.w >= 28 ? 3 : 2, s(4), kText);
    b.rechteck(s(10), s(20), b.w - 2 * s(10), s(2), kText);
  }
  return als_grafik(b);
}

// The season-end backdrop: floodlight rays over the dark sky and a great
// trophy in the middle, the name lines above and the closing line below.
Resf_Bytes saisonende(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  verlauf(b, 3);
  const int cx = b.w / 2;
  for (int y = 100; y < b.h; ++y) {
    const int breite = (y - 100) / 2;
    b.rechteck(cx - breite, y, 1, 1, rgb(30, 44, 96));
    b.rechteck(cx + breite, y, 1, 1, rgb(30, 44, 96));
  }
  const bool pokal = r.variante >= DEMO_POKAL_GRAFIK;
  const uint16_t gold = kGold, hell = rgb(255, 236, 150), schatten = rgb(150, 100, 20);
  // Bowl: a half disc; handles; stem; plinth.
  for (int y = 0; y < 120; ++y)
    for (int x = -100; x <= 100; ++x) {
      const double d = std::hypot(x / 100.0, y / 120.0);
      if (d > 1.0) continue;
      b.punkt(cx + x, 150 + y, x < -40 ? hell : x > 50 ? schatten : gold);
    }
  b.rechteck(cx - 106, 146, 212, 8, hell);
  for (int s : {-1, 1})
    for (int a = -90; a <= 90; ++a) {
      const double w = a * 3.14159265 / 180;
      for (int t = 0; t < 7; ++t)
        b.punkt(cx + s * (100 + static_cast<int>(std::lround((28 + t) * std::cos(w)))),
                190 + static_cast<int>(std::lround((34 + t) * std::sin(w))), pokal ? hell : gold);
    }
  b.rechteck(cx - 12, 270, 24, 60, gold);
  b.rechteck(cx - 60, 330, 120, 16, hell);
  b.rechteck(cx - 80, 346, 160, 36, rgb(60, 40, 20));
  b.rahmen(cx - 80, 346, 160, 36, gold);
  // The field of the closing line.
  b.rechteck(0, 444, b.w, 36, kPanel);
  b.rechteck(0, 444, b.w, 1, kGold);
  b.rechteck(0, 0, b.w, 84, rgb(10, 16, 48));
  b.rechteck(0, 84, b.w, 2, kGold);
  b.rahmen(0, 0, b.w, b.h, kRahmen);
  return als_grafik(b);
}

// The draw's backdrop: the title band, the list's field on the left, the
// glass bowl the balls lie in on the right and the stand of the two cards.
Resf_Bytes auslosung(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  verlauf(b, 4);
  // A narrower title band than the presentation's: the list's heading
  // stands right under it.
  b.rechteck(0, 0, b.w, 50, kPanel);
  b.rechteck(0, 50, b.w, 2, kGold);
  b.rechteck(20, 76, 330, 206, rgb(10, 18, 50));
  b.rahmen(20, 76, 330, 206, kPanelHell);
  // The bowl: a pale ring round a darker glass, the balls' four by two
  // places inside it.
  const int cx = 492, cy = 142;
  for (int y = -84; y <= 84; ++y)
    for (int x = -140; x <= 140; ++x) {
      const double d = std::hypot(x / 140.0, y / 84.0);
      if (d > 1.0) continue;
      b.punkt(cx + x, cy + y, d > 0.96 ? kRahmen : d > 0.9 ? kPanelHell : rgb(14, 26, 70));
    }
  b.rechteck(cx - 40, cy + 84, 80, 10, kPanelHell);
  b.rechteck(cx - 70, cy + 94, 140, 6, kGold);
  // The stand under the cards, with the gold line of the home right.
  b.rechteck(20, 296, 400, 66, rgb(10, 18, 50));
  b.rahmen(20, 296, 400, 66, kPanelHell);
  b.rechteck(20, 296, 190, 2, kGold);
  b.rahmen(0, 0, b.w, b.h, kRahmen);
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Resf_Scr;
  k.push_back({6238, d, RESF_GRAFIK, 640, 480, "league presentation: team of the day's pitch", &elf_seite, 0});
  k.push_back({6240, d, RESF_GRAFIK, 640, 480, "league presentation: results and table backdrop", &seite, 0});
  k.push_back({1048, d, RESF_GRAFIK, 640, 480, "league presentation: darkened backdrop", &dunkel, 0});
  k.push_back({5091, d, RESF_GRAFIK, 640, 480, "draw: backdrop", &auslosung, 0});
  const char* pfeile[5] = {"table trend: far down", "table trend: down", "table trend: level", "table trend: up",
                           "table trend: far up"};
  for (int i = 0; i < 5; ++i) k.push_back({6233 + i, d, RESF_GRAFIK, 11, 12, pfeile[i], &pfeil, i});
  for (int g = 0; g < DEMO_GRAFIK_ANZAHL; ++g) {
    k.push_back({1382 + g, d, RESF_GRAFIK, 28, 28, "competition logo", &logo, g});
    k.push_back({6250 + g, d, RESF_GRAFIK, 16, 16, "competition logo, small (match view tables, calendar)", &logo, g});
    k.push_back({3695 + g, d, RESF_GRAFIK, 640, 480, "season end: trophy backdrop", &saisonende, g});
  }
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
