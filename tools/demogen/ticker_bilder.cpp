// The pictures of the match-day ticker in the scene resource file: the
// screen's background (the list panel at the left, the clock and the button
// column at the right), the buttons in two widths, each also lit, the clock's
// digits, the small pitch of the players' map and the three card symbols.
// The buttons' captions are written by the screen, which changes some of them.
#include <cstdio>
#include <vector>

#include "graphics/resfile.h"
#include "screens/matchview/wettbewerb_screen.h"
#include "menue_bild.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;
using namespace demo_bild;

Resf_Bytes hintergrund(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(10, 16, 44));
  for (int y = 3; y < b.h; y += 6) b.rechteck(0, y, b.w, 1, rgb(13, 21, 54));
  // The list panel with its title strip.
  b.rechteck(8, 8, 420, 464, rgb(14, 24, 64));
  b.rahmen(8, 8, 420, 464, kRahmen);
  b.rechteck(9, 9, 418, 42, kPanel);
  b.rechteck(9, 50, 418, 1, kPanelHell);
  // The right column: the clock's panel and the buttons' panel.
  b.rechteck(432, 8, 200, 78, kPanel);
  b.rahmen(432, 8, 200, 78, kRahmen);
  text_bei(b, "Spielminute", 532, 28, kText, KNOPF_FONT, true);
  b.rechteck(552, 36, 48, 20, rgb(6, 10, 28));
  b.rahmen(552, 36, 48, 20, kPanelHell);
  b.rechteck(432, 90, 200, 382, rgb(14, 24, 64));
  b.rahmen(432, 90, 200, 382, kRahmen);
  return als_grafik(b);
}

Resf_Bytes knopf_bild(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b, r.variante ? kGold : kRahmen);
  return als_grafik(b);
}

// Gold digits 0..9, 8 x 12 each, on the clock's dark field.
Resf_Bytes ziffern(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(6, 10, 28));
  for (int d = 0; d < 10; ++d) {
    char t[2] = {static_cast<char>('0' + d), 0};
    text_bei(b, t, d * 8 + 4, 10, kGold, KNOPF_FONT, true);
  }
  return als_grafik(b);
}

// The pitch of the players' map: stripes, the touch line, halfway line and circle.
Resf_Bytes feldkarte(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  for (int x = 0; x < b.w; ++x) b.rechteck(x, 0, 1, b.h, (x / 6) % 2 ? rgb(52, 128, 56) : rgb(60, 142, 64));
  const uint16_t w = rgb(200, 230, 200);
  b.rahmen(1, 1, b.w - 2, b.h - 2, w);
  b.rechteck(b.w / 2, 1, 1, b.h - 2, w);
  b.rahmen(b.w / 2 - 4, b.h / 2 - 4, 9, 9, w);
  b.rahmen(1, b.h / 2 - 8, 7, 17, w);
  b.rahmen(b.w - 8, b.h / 2 - 8, 7, 17, w);
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Resf_Scr;
  const int n = SPIELTAG_BILD_ERSTES;
  k.push_back({n, d, RESF_GRAFIK, 640, 480, "ticker: background", &hintergrund, 0});
  k.push_back({n + 1, d, RESF_GRAFIK, 180, 26, "ticker: button", &knopf_bild, 0});
  k.push_back({n + 2, d, RESF_GRAFIK, 180, 26, "ticker: button, lit", &knopf_bild, 1});
  k.push_back({n + 3, d, RESF_GRAFIK, 168, 26, "ticker: competition button", &knopf_bild, 0});
  k.push_back({n + 4, d, RESF_GRAFIK, 168, 26, "ticker: competition button, lit", &knopf_bild, 1});
  k.push_back({n + 5, d, RESF_GRAFIK, 80, 12, "ticker: clock digits", &ziffern, 0});
  k.push_back({n + 6, d, RESF_GRAFIK, 55, 36, "ticker: pitch of the players' map", &feldkarte, 0});
  k.push_back({n + 7, d, RESF_GRAFIK, 8, 11, "ticker: yellow card", &karte, 0});
  k.push_back({n + 8, d, RESF_GRAFIK, 8, 11, "ticker: yellow-red card", &karte, 1});
  k.push_back({n + 9, d, RESF_GRAFIK, 8, 11, "ticker: red card", &karte, 2});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
