// The pictures of the in-match team screen in "resf_scr.res": its page with
// the header, the content panel and the frames of the benches and the pitch;
// the small top view of the pitch (a 10-pixel strip above a 412 x 196
// playing area, the pitch's long side across the screen); the room corners
// and the two position markers; the pitch's six switches, the side ears, the
// four page lamps, the back and pause buttons and the panels of the clock
// and of the score with its mini pitch. A switch or button is followed by its
// lit (or pressed) picture.
#include <cmath>
#include <vector>

#include "graphics/resfile.h"
#include "host/cp1252.h"
#include "menue_bild.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;
using namespace demo_bild;

constexpr int WINZIG_FONT = 13;
const uint16_t kLinie = rgb(236, 244, 236);
uint16_t gruen(bool hell) { return hell ? rgb(52, 140, 62) : rgb(44, 124, 54); }

// A framed panel.
void feld(Bild& b, int x, int y, int w, int h) {
  b.rechteck(x, y, w, h, kPanel);
  b.rechteck(x + 1, y + 1, w - 2, 1, kPanelHell);
  b.rahmen(x, y, w, h, kRahmen);
}

Resf_Bytes hintergrund(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(14, 24, 64));
  for (int y = 2; y < b.h; y += 6) b.rechteck(0, y, b.w, 1, rgb(18, 30, 76));
  feld(b, 45, 42, 550, 224);              // the page's content above the pitch
  feld(b, 3, 275, 104, 132);              // home bench
  feld(b, 529, 275, 108, 132);            // away bench
  b.rahmen(111, 269, 418, 211, kRahmen);  // around the pitch
  return als_grafik(b);
}

// The top view: the goals at the left and right ends.
Resf_Bytes spielfeld(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(20, 34, 84));
  constexpr int X = 1, Y = 10, W = 412, H = 196;
  for (int x = 0; x < W; ++x) b.rechteck(X + x, Y, 1, H, gruen((x / 32) % 2 == 0));
  b.rahmen(X + 1, Y + 1, W - 2, H - 2, kLinie);
  b.rechteck(X + W / 2, Y + 1, 1, H - 2, kLinie);
  const double cx = X + W / 2.0, cy = Y + H / 2.0;
  for (int i = 0; i < 200; ++i) {
    const double w = 2 * M_PI * i / 200;
    b.punkt(static_cast<int>(std::lround(cx + 35 * std::cos(w))), static_cast<int>(std::lround(cy + 35 * std::sin(w))),
            kLinie);
  }
  for (int ende = 0; ende < 2; ++ende) {
    // Penalty area 62 deep and 116 wide, goal area 21 by 53.
    const int strafraum_x = ende == 0 ? X + 1 : X + W - 1 - 62;
    const int torraum_x = ende == 0 ? X + 1 : X + W - 1 - 21;
    b.rahmen(strafraum_x, static_cast<int>(cy) - 58, 63, 117, kLinie);
    b.rahmen(torraum_x, static_cast<int>(cy) - 26, 22, 53, kLinie);
    b.rechteck(ende == 0 ? X + 42 : X + W - 43, static_cast<int>(cy), 2, 2, kLinie);
  }
  return als_grafik(b);
}

// Room corners in gold (an angle pointing into the room), the defensive
// position light blue, the offensive one orange.
Resf_Bytes marke(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, 0);
  if (r.variante < 4) {
    const bool rechts = r.variante == 1 || r.variante == 3, unten = r.variante >= 2;
    const int x = rechts ? b.w - 2 : 0, y = unten ? b.h - 2 : 0;
    b.rechteck(0, y, b.w, 2, kGold);
    b.rechteck(x, 0, 2, b.h, kGold);
    return als_grafik(b);
  }
  const uint16_t farbe = r.variante == 4 ? rgb(120, 190, 255) : rgb(255, 130, 70);
  const int m = b.w / 2;
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x) {
      const int d = std::abs(x - m) + std::abs(y - m);
      if (d <= m) b.punkt(x, y, d == m ? kDunkel : farbe);
    }
  return als_grafik(b);
}

// A switch or button with its caption; the lit picture in gold.
Resf_Bytes schalter(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  const bool an = r.variante % 2 == 1;
  knopf(b, an ? kGold : kRahmen);
  static const char* const kTexte[] = {"R", "R", "Gegner", "Portraits", "Off", "Def"};
  const char* text = kTexte[r.variante / 2];
  beschriften(b, text, an ? kGold : kText, b.h < 14 ? WINZIG_FONT : KNOPF_FONT);
  return als_grafik(b);
}

// The side tab over a club's name: its lit picture in gold.
Resf_Bytes ohr(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, 0);
  const bool an = r.variante % 2 == 1;
  feld(b, 0, 0, b.w, b.h);
  if (an) b.rahmen(1, 1, b.w - 2, b.h - 2, kGold);
  // Rounded lower corners.
  for (int i = 0; i < 3; ++i) {
    b.rechteck(0, b.h - 1 - i, 3 - i, 1, 0);
    b.rechteck(b.w - 3 + i, b.h - 1 - i, 3 - i, 1, 0);
  }
  return als_grafik(b);
}

// A page button: a round lamp at its left end, gold when its page is shown;
// the rest is clear, for the page's name that the screen writes beside the
// lamp onto its background (and that takes the clicks with the lamp).
Resf_Bytes seitenknopf(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  const bool an = r.variante % 2 == 1;
  b.rechteck(0, 0, b.w, b.h, 0);
  const int d = b.h - 2;
  for (int y = 0; y < d; ++y)
    for (int x = 0; x < d; ++x) {
      const int dx = 2 * x - d + 1, dy = 2 * y - d + 1;
      const int q = dx * dx + dy * dy, rr = d * d;
      if (q > rr) continue;
      uint16_t c = q > rr - 4 * d ? kRahmen : an ? kGold : rgb(24, 38, 92);
      // A glint up and left on the lit lamp.
      if (an && dx < 0 && dy < 0 && q < rr / 5) c = rgb(255, 240, 170);
      b.punkt(x + 1, y + 1, c);
    }
  return als_grafik(b);
}

Resf_Bytes zurueck(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  dreieck(b, b.w / 2 - 1, b.h / 2 - 4, 8, -1, kGold);
  text_bei(b, "Spiel", b.w / 2, b.h - 4, kText, WINZIG_FONT, true);
  return als_grafik(b);
}

Resf_Bytes pause(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  const bool gedrueckt = r.variante == 1;
  knopf(b, gedrueckt ? kGold : kRahmen);
  const uint16_t c = gedrueckt ? kGold : kText;
  b.rechteck(b.w / 2 - 4, 4, 3, b.h - 8, c);
  b.rechteck(b.w / 2 + 1, 4, 3, b.h - 8, c);
  return als_grafik(b);
}

// The score above a mini pitch of 52 x 33 cells at (2, 12).
Resf_Bytes radar(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  feld(b, 0, 0, b.w, b.h);
  b.rechteck(2, 12, 52, 33, gruen(false));
  b.rahmen(2, 12, 52, 33, kLinie);
  b.rechteck(27, 12, 1, 33, kLinie);
  return als_grafik(b);
}

Resf_Bytes uhr(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  feld(b, 0, 0, b.w, b.h);
  b.rechteck(8, 16, b.w - 16, 1, kPanelHell);
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Resf_Scr;
  k.push_back({1616, d, RESF_GRAFIK, 640, 480, "team screen: page", &hintergrund, 0});
  k.push_back({1617, d, RESF_GRAFIK, 414, 207, "team screen: pitch from above", &spielfeld, 0});
  k.push_back({197, d, RESF_GRAFIK, 7, 7, "team screen: room corner top left", &marke, 0});
  k.push_back({198, d, RESF_GRAFIK, 7, 7, "team screen: room corner top right", &marke, 1});
  k.push_back({199, d, RESF_GRAFIK, 7, 7, "team screen: room corner bottom left", &marke, 2});
  k.push_back({200, d, RESF_GRAFIK, 7, 7, "team screen: room corner bottom right", &marke, 3});
  k.push_back({201, d, RESF_GRAFIK, 11, 11, "team screen: defensive position", &marke, 4});
  k.push_back({202, d, RESF_GRAFIK, 11, 11, "team screen: offensive position", &marke, 5});
  // Room overviews (13 x 16), opponents and portraits (96 x 10), all offensive and all defensive (13 x 9).
  const int groessen[6][2] = {{13, 16}, {13, 16}, {96, 10}, {96, 10}, {13, 9}, {13, 9}};
  const int nummern[6] = {1618, 1620, 1626, 1628, 1622, 1624};
  for (int i = 0; i < 6; ++i)
    for (int an = 0; an < 2; ++an)
      k.push_back({nummern[i] + an, d, RESF_GRAFIK, groessen[i][0], groessen[i][1], "team screen: pitch switch",
                   &schalter, 2 * i + an});
  for (int i = 0; i < 4; ++i) k.push_back({1630 + i, d, RESF_GRAFIK, 212, 40, "team screen: side tab", &ohr, i});
  for (int i = 0; i < 8; ++i)
    k.push_back({1647 + i, d, RESF_GRAFIK, 100, 15, "team screen: page button", &seitenknopf, i});
  k.push_back({1655, d, RESF_GRAFIK, 36, 40, "team screen: back to the match", &zurueck, 0});
  k.push_back({1656, d, RESF_GRAFIK, 36, 40, "team screen: back to the match, lit", &zurueck, 1});
  k.push_back({1657, d, RESF_GRAFIK, 56, 46, "team screen: score and mini pitch", &radar, 0});
  k.push_back({1664, d, RESF_GRAFIK, 180, 42, "team screen: clock panel", &uhr, 0});
  k.push_back({1715, d, RESF_GRAFIK, 20, 18, "team screen: pause", &pause, 0});
  k.push_back({1716, d, RESF_GRAFIK, 20, 18, "team screen: pause, pressed", &pause, 1});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
