// The pictures of the line-up screen in the second resource file
// ("data.bin"): the screen's panel with the fields of the two player lists,
// the striped pitch with its lines, the bench with five seats, the gold zone
// corners and the two position markers, the six buttons of the stored
// line-ups, the colour-sort button's two pictures and the line-up button of
// the squad strip beside the frame. The
// catalogue numbers are the icon pictures minus 4000.
#include <cmath>
#include <cstdio>
#include <vector>

#include "graphics/resfile.h"
#include "host/cp1252.h"
#include "menue_bild.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;
using namespace demo_bild;

// The pitch's greens and its lines.
uint16_t gruen(bool hell) { return hell ? rgb(52, 140, 62) : rgb(44, 124, 54); }
const uint16_t kLinie = rgb(236, 244, 236);

void kreislinie(Bild& b, double cx, double cy, double r, uint16_t c, double von = 0, double bis = 2 * M_PI) {
  const int schritte = static_cast<int>(r * 8);
  for (int i = 0; i <= schritte; ++i) {
    const double w = von + (bis - von) * i / schritte;
    b.punkt(static_cast<int>(std::lround(cx + r * std::cos(w))), static_cast<int>(std::lround(cy + r * std::sin(w))),
            c);
  }
}

// The screen's panel: the squad list's field at the left, the tactics and the
// other team's list at the right.
Resf_Bytes panel(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(14, 24, 64));
  for (int y = 4; y < b.h; y += 8) b.rechteck(0, y, b.w, 1, rgb(18, 30, 76));
  // The list field.
  b.rechteck(4, 4, 190, 370, kPanel);
  b.rahmen(4, 4, 190, 370, kRahmen);
  b.rechteck(5, 22, 188, 1, kPanelHell);
  // Around the pitch and the bench.
  b.rahmen(223, 31, 213, 343, kPanelHell);
  // The tactics above, the other team's list below.
  b.rechteck(446, 4, 144, 364, kPanel);
  b.rahmen(446, 4, 144, 364, kRahmen);
  text_bei(b, "Taktik", 518, 26, kGold, GROSS_FONT, true);
  b.rechteck(456, 33, 124, 2, kGold);
  b.rechteck(450, 210, 136, 1, kPanelHell);
  // The list's field, its header line above the rows.
  b.rechteck(448, 212, 140, 154, rgb(16, 28, 72));
  b.rahmen(448, 212, 140, 154, kPanelHell);
  b.rechteck(449, 245, 138, 1, kPanelHell);
  // Right of the slot buttons the screen writes which stored line-up is in use.
  text_bei(b, "Bank", 212, 228, kText, KNOPF_FONT, true);
  return als_grafik(b);
}

// The pitch: stripes across, the lines, both goals; the own goal at the bottom.
Resf_Bytes spielfeld(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  for (int y = 0; y < b.h; ++y) b.rechteck(0, y, b.w, 1, gruen((y / 24) % 2 == 0));
  const int x1 = 3, x2 = b.w - 4, oben = 12, unten = b.h - 13, mitte = (oben + unten) / 2;
  b.rahmen(x1, oben, x2 - x1 + 1, unten - oben + 1, kLinie);
  b.rechteck(x1, mitte, x2 - x1 + 1, 1, kLinie);
  kreislinie(b, b.w / 2.0, mitte, 26, kLinie);
  b.rechteck(b.w / 2 - 1, mitte - 1, 3, 3, kLinie);
  for (int seite = 0; seite < 2; ++seite) {
    const int linie = seite == 0 ? oben : unten, richtung = seite == 0 ? 1 : -1;
    // Penalty area, goal area, penalty spot and the arc.
    const int tief = 48, klein = 16;
    const int py = richtung > 0 ? linie : linie - tief, ky = richtung > 0 ? linie : linie - klein;
    b.rahmen(43, py, b.w - 86, tief + 1, kLinie);
    b.rahmen(75, ky, b.w - 150, klein + 1, kLinie);
    const int punkt = linie + richtung * 34;
    b.rechteck(b.w / 2 - 1, punkt, 2, 2, kLinie);
    kreislinie(b, b.w / 2.0, punkt, 20, kLinie, richtung > 0 ? 0.64 : M_PI + 0.64,
               richtung > 0 ? M_PI - 0.64 : 2 * M_PI - 0.64);
    // The goal, a net beyond the line.
    const int gy = richtung > 0 ? linie - 7 : linie + 1;
    b.rechteck(88, gy, 31, 7, rgb(200, 210, 200));
    for (int x = 89; x < 118; x += 3) b.rechteck(x, gy + 1, 1, 5, rgb(120, 140, 120));
    b.rahmen(88, gy, 31, 7, kLinie);
  }
  return als_grafik(b);
}

// The bench: five seats under a roof.
Resf_Bytes bank(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(30, 40, 70));
  b.rahmen(0, 0, b.w, b.h, kRahmen);
  for (int k = 0; k < 5; ++k) {
    b.rechteck(2, 3 + 22 * k, b.w - 4, 19, rgb(46, 60, 104));
    b.rechteck(2, 3 + 22 * k + 17, b.w - 4, 2, rgb(70, 90, 150));
  }
  return als_grafik(b);
}

// Zone corners in gold, the defensive marker light blue, the offensive one orange.
Resf_Bytes marke(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  const uint16_t farben[3] = {kGold, rgb(120, 190, 255), rgb(255, 130, 70)};
  b.rechteck(0, 0, b.w, b.h, farben[r.variante]);
  b.rahmen(0, 0, b.w, b.h, kDunkel);
  return als_grafik(b);
}

// A stored line-up's button.
Resf_Bytes slot(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  // A small pitch the game dots the slot's players onto; the number in its corner.
  b.rechteck(2, 2, b.w - 4, b.h - 4, gruen(false));
  b.rechteck(2, b.h / 2, b.w - 4, 1, rgb(90, 160, 96));
  char text[12];
  std::snprintf(text, sizeof text, "%d", r.variante + 1);
  text_bei(b, text, 3, 10, kGold, KNOPF_FONT);
  return als_grafik(b);
}

// The squad strip's line-up button: a small pitch with its players.
Resf_Bytes einsetzen(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  b.rechteck(7, 5, 20, 24, gruen(true));
  b.rahmen(7, 5, 20, 24, kLinie);
  b.rechteck(7, 16, 20, 1, kLinie);
  const int spieler[][2] = {{16, 25}, {10, 20}, {16, 20}, {22, 20}, {12, 12}, {20, 12}, {16, 8}};
  for (const auto& p : spieler) b.rechteck(p[0], p[1], 3, 3, kGold);
  return als_grafik(b);
}

// A tactic control: a dark field in a light frame; its name and value are
// written on it while the game runs.
Resf_Bytes regler(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(22, 36, 90));
  b.rahmen(0, 0, b.w, b.h, kRahmen);
  b.rechteck(1, 1, b.w - 2, 1, kPanelHell);
  return als_grafik(b);
}

// The commitment bar: a groove with a scale.
Resf_Bytes balken(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(10, 16, 44));
  b.rahmen(0, 0, b.w, b.h, kRahmen);
  for (int x = 2; x < b.w - 2; x += (b.w - 4) / 10) b.rechteck(x, b.h - 3, 1, 2, kPanelHell);
  return als_grafik(b);
}

// The button that passes the tactics to training.
Resf_Bytes training(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  beschriften(b, "Ins Training übernehmen"_w, kGold);
  return als_grafik(b);
}

// The colour-sort button's picture: three list rows shaded from blue to white
// for colouring by the chosen properties (variant 0), or one row graded by a
// single property with the quick sort's gold flash (variant 1).
Resf_Bytes farbsort(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  if (r.variante == 0) {
    const int hell[3] = {250, 190, 120};
    for (int k = 0; k < 3; ++k) {
      const int g = hell[k];
      b.rechteck(4, 3 + 4 * k, b.w - 8, 3, rgb(g, g, 254));
    }
  } else {
    for (int x = 4; x < b.w - 12; ++x) {
      const int g = 90 + (x - 4) * 160 / (b.w - 16);
      b.rechteck(x, 6, 1, 4, rgb(g, g, 254));
    }
    // A small flash at the right: the one property chosen at once.
    const int fx = b.w - 10;
    const int blitz[][3] = {{3, 3, 3}, {2, 5, 3}, {1, 7, 5}, {3, 9, 3}, {2, 11, 3}};
    for (const auto& s : blitz) b.rechteck(fx + s[0], s[1], s[2], 2, kGold);
  }
  b.rahmen(0, 0, b.w, b.h, kRahmen);
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Data_Bin;
  k.push_back({170, d, RESF_GRAFIK, 596, 400, "line-up: screen panel", &panel, 0});
  k.push_back({171, d, RESF_GRAFIK, 207, 337, "line-up: pitch", &spielfeld, 0});
  k.push_back({172, d, RESF_GRAFIK, 23, 112, "line-up: bench", &bank, 0});
  k.push_back({173, d, RESF_GRAFIK, 8, 5, "line-up: zone corner", &marke, 0});
  k.push_back({174, d, RESF_GRAFIK, 6, 4, "line-up: defensive position", &marke, 1});
  k.push_back({175, d, RESF_GRAFIK, 6, 4, "line-up: offensive position", &marke, 2});
  for (int i = 0; i < 6; ++i) k.push_back({176 + i, d, RESF_GRAFIK, 35, 23, "line-up: stored line-up", &slot, i});
  k.push_back({182, d, RESF_GRAFIK, 34, 34, "squad strip: line-up", &einsetzen, 0});
  k.push_back({183, d, RESF_GRAFIK, 138, 14, "line-up: tactic control", &regler, 0});
  k.push_back({184, d, RESF_GRAFIK, 78, 14, "line-up: commitment bar", &balken, 0});
  k.push_back({185, d, RESF_GRAFIK, 138, 18, "line-up: tactics to training", &training, 0});
  k.push_back({186, d, RESF_GRAFIK, 34, 16, "line-up: colour sort by the chosen properties", &farbsort, 0});
  k.push_back({187, d, RESF_GRAFIK, 34, 16, "line-up: colour sort by the quick sort", &farbsort, 1});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
