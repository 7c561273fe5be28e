// The pictures of the team screen's pages in "resf_scr.res": the two bench
// panels, the player list's panel with its header strip, the instruction
// page with its five lines, the 25 pictures of their options and the "all
// players" switch, the motivation page with its ten talk lines, the praise
// and scold buttons, and the page before kick-off with its five choices, and
// the marks on the players' shirts. A switch or choice is followed by its
// lit picture.
#include <vector>

#include "graphics/resfile.h"
#include "screens/matchview/teamscreen_feld.h"
#include "menue_bild.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;
using namespace demo_bild;

constexpr int WINZIG_FONT = 13;

void panel(Bild& b) {
  b.rechteck(0, 0, b.w, b.h, kPanel);
  b.rechteck(1, 1, b.w - 2, 1, kPanelHell);
  b.rahmen(0, 0, b.w, b.h, kRahmen);
}

// A bench: a title strip and five faint line slots above the substitutions-left
// line. A slot's second text line (the strength) sits on its foot, so the rule
// under the fifth runs two rows lower; the panel reaches below the left line's
// own second line ("möglich") and stops short of the page buttons at 414.
Resf_Bytes bank(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  panel(b);
  b.rechteck(3, 16, b.w - 6, 1, kRahmen);
  const int x = r.variante == 0 ? 5 : 4;
  for (int i = 0; i < 5; ++i) b.rechteck(x, 20 + 18 * i, 94, 17, rgb(24, 38, 92));
  b.rechteck(3, 111, b.w - 6, 1, kRahmen);
  return als_grafik(b);
}

// The list: the header strip with its column titles' room, then eleven rows
// in two tones.
Resf_Bytes liste(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  panel(b);
  b.rechteck(2, 2, b.w - 4, 18, rgb(20, 32, 84));
  b.rechteck(2, 20, b.w - 4, 1, kRahmen);
  for (int i = 0; i < 11; ++i) b.rechteck(3, 23 + 18 * i, b.w - 6, 16, i % 2 == 0 ? rgb(24, 38, 92) : rgb(28, 44, 102));
  // The column rules.
  for (int x : {146, 210, 270, 320, 368, 408, 448, 488}) b.rechteck(x, 4, 1, b.h - 8, rgb(40, 58, 120));
  return als_grafik(b);
}

// A page over the pitch: a panel, for the instructions with the skill block's three columns.
Resf_Bytes seite(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  panel(b);
  if (r.variante == 0)
    for (int k = 0; k < 3; ++k) b.rahmen(6 + 133 * k, 12, 128, 70, rgb(40, 58, 120));
  if (r.variante == 1) b.rahmen(249, 0, 149, 160, kRahmen);
  return als_grafik(b);
}

// A line that takes clicks: a slim button.
Resf_Bytes zeile(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(26, 42, 100));
  b.rahmen(0, 0, b.w, b.h, rgb(60, 80, 150));
  return als_grafik(b);
}

Resf_Bytes knopf_bild(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  const bool an = r.variante % 2 == 1;
  knopf(b, an ? kGold : kRahmen);
  static const char* const kTexte[] = {"+", "-", "", "", "alle"};
  const char* text = kTexte[r.variante / 2];
  if (r.variante / 2 == 2 || r.variante / 2 == 3) {
    // A choice: a round lamp, gold when chosen.
    b.rechteck(0, 0, b.w, b.h, 0);
    for (int y = 0; y < b.h; ++y)
      for (int x = 0; x < b.w; ++x) {
        const int dx = 2 * x - b.w + 1, dy = 2 * y - b.h + 1;
        const int d = dx * dx + dy * dy, rr = b.w * b.w;
        if (d <= rr) b.punkt(x, y, d > rr - 4 * b.w ? kRahmen : an ? kGold : rgb(24, 38, 92));
      }
    return als_grafik(b);
  }
  beschriften(b, text, an ? kGold : kText, WINZIG_FONT);
  return als_grafik(b);
}

// An option of a player instruction (line = variant / 5, option = variant %
// 5): a badge framed in the line's colour with the line's abbreviation and
// five steps rising to the right, as many lit as the option asks of the
// player; the first option asks the most (the most aggressive, the most
// running with the ball, the most freedom, the earliest attack, the most
// shots).
Resf_Bytes option(const Demo_Ressource& r) {
  static const char* const kKuerzel[5] = {"Ag", "Ba", "Fr", "An", "Sc"};
  const uint16_t farben[5] = {kRot, rgb(110, 200, 120), rgb(120, 170, 240), kGold, rgb(230, 150, 60)};
  const int zeile = r.variante / 5, wahl = r.variante % 5;
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, kPanel);
  b.rahmen(0, 0, b.w, b.h, farben[zeile]);
  text_bei(b, kKuerzel[zeile], 8, 10, kText, WINZIG_FONT, true);
  for (int k = 0; k < 5; ++k) {
    const int h = 1 + 2 * k;
    b.rechteck(16 + 3 * k, b.h - 2 - h, 2, h, k < 5 - wahl ? farben[zeile] : rgb(40, 58, 120));
  }
  return als_grafik(b);
}

// The 12 x 11 marks on a player's shirt, clear where colour 0 lies: hurt (a
// red cross on white), sent off (a red card), sent off after two bookings
// (a yellow card behind a red one), booked (a yellow card), warned (a gold
// exclamation mark) and in a pending substitution (a green arrow coming on,
// a red one going off).
Resf_Bytes marke(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, 0);
  const uint16_t gelb = rgb(250, 214, 40), rot = rgb(226, 36, 30), dunkel = kDunkel;
  auto karte = [&](int x, int y, uint16_t c) {
    b.rechteck(x, y, 7, 10, dunkel);
    b.rechteck(x + 1, y + 1, 5, 8, c);
  };
  switch (r.variante) {
    case 0:
      b.rechteck(1, 0, 10, 11, dunkel);
      b.rechteck(2, 1, 8, 9, rgb(250, 250, 250));
      b.rechteck(5, 2, 2, 7, rot);
      b.rechteck(3, 4, 6, 3, rot);
      break;
    case 1: karte(3, 0, rot); break;
    case 2:
      karte(1, 0, gelb);
      karte(5, 1, rot);
      break;
    case 3: karte(3, 0, gelb); break;
    case 4:
      b.rechteck(4, 0, 4, 11, dunkel);
      b.rechteck(5, 1, 2, 6, kGold);
      b.rechteck(5, 8, 2, 2, kGold);
      break;
    default:
      b.rechteck(0, 0, 12, 11, dunkel);
      for (int i = 0; i < 4; ++i) {
        b.rechteck(3 - i, 1 + i, 1 + 2 * i, 1, rgb(70, 220, 80));
        b.rechteck(8 - i, 9 - i, 1 + 2 * i, 1, rot);
      }
      b.rechteck(3, 5, 1, 4, rgb(70, 220, 80));
      b.rechteck(8, 2, 1, 4, rot);
      break;
  }
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Resf_Scr;
  k.push_back({1643, d, RESF_GRAFIK, 100, 134, "team screen: home bench", &bank, 0});
  k.push_back({1642, d, RESF_GRAFIK, 104, 134, "team screen: away bench", &bank, 1});
  k.push_back({1644, d, RESF_GRAFIK, 540, 218, "team screen: player list", &liste, 0});
  k.push_back({1667, d, RESF_GRAFIK, 414, 207, "team screen: instruction page", &seite, 0});
  for (int i = 0; i < 5; ++i)
    k.push_back({1669 + i, d, RESF_GRAFIK, 228, 17, "team screen: instruction line", &zeile, 0});
  for (int i = 0; i < 25; ++i)
    k.push_back({1674 + i, d, RESF_GRAFIK, 32, 13, "team screen: instruction option", &option, i});
  k.push_back({1733, d, RESF_GRAFIK, 24, 20, "team screen: instructions for all", &knopf_bild, 8});
  k.push_back({1734, d, RESF_GRAFIK, 24, 20, "team screen: instructions for all, on", &knopf_bild, 9});
  k.push_back({1700, d, RESF_GRAFIK, 414, 207, "team screen: motivation page", &seite, 1});
  for (int i = 0; i < 10; ++i) k.push_back({1701 + i, d, RESF_GRAFIK, 240, 17, "team screen: talk line", &zeile, 0});
  k.push_back({1711, d, RESF_GRAFIK, 18, 16, "team screen: praise", &knopf_bild, 0});
  k.push_back({1712, d, RESF_GRAFIK, 18, 16, "team screen: scold", &knopf_bild, 2});
  k.push_back({1717, d, RESF_GRAFIK, 414, 207, "team screen: before kick-off", &seite, 2});
  for (int i = 0; i < AUFSTELLUNG_MARKEN; ++i)
    k.push_back({AUFSTELLUNG_MARKE_BILD + i, d, RESF_GRAFIK, 12, 11, "team screen: shirt mark", &marke, i});
  for (int i = 0; i < 5; ++i)
    for (int an = 0; an < 2; ++an)
      k.push_back(
          {1718 + 2 * i + an, d, RESF_GRAFIK, 16, 16, "team screen: choice before kick-off", &knopf_bild, 4 + an});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
