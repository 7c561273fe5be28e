// The pictures of the player screen in the second resource file
// ("data.bin"): the panel with the fields of the card, the portrait, the
// page and the tabs, the previous / next / close buttons, the button that
// hands a contract offer in, the three cards of the card line and the
// watched / not-watched marks behind player names. The
// catalogue numbers are the icon pictures minus 4000.
#include <vector>

#include "graphics/resfile.h"
#include "menue_bild.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;
using namespace demo_bild;

void feld(Bild& b, int x, int y, int w, int h) {
  b.rechteck(x, y, w, h, rgb(12, 20, 54));
  b.rahmen(x, y, w, h, kPanelHell);
}

// The panel at (1, 40) of the page: the card and portrait at the top, the
// crest's frame on the right, the page body left and the tab column right.
Resf_Bytes panel(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(14, 24, 64));
  for (int y = 4; y < b.h; y += 8) b.rechteck(0, y, b.w, 1, rgb(18, 30, 76));
  b.rahmen(0, 0, b.w, b.h, kRahmen);
  b.rahmen(1, 1, b.w - 2, b.h - 2, kPanelHell);
  feld(b, 9, 28, 62, 77);      // portrait
  feld(b, 541, 28, 48, 48);    // crest
  feld(b, 451, 85, 147, 306);  // tabs
  b.rechteck(453, 84, 143, 2, kGold);
  feld(b, 0, 103, 452, 333);  // page body
  return als_grafik(b);
}

// Previous, next and close: a clear pictogram each.
Resf_Bytes knopf_bild(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  const int cx = b.w / 2, cy = b.h / 2;
  if (r.variante == 0) {
    dreieck(b, cx + 2, cy, 7, -1, kText);
  } else if (r.variante == 1) {
    dreieck(b, cx - 2, cy, 7, 1, kText);
  } else if (r.variante == 2) {
    for (int d = -6; d <= 6; ++d) {
      b.rechteck(cx + d, cy + d, 2, 2, kRot);
      b.rechteck(cx + d, cy - d, 2, 2, kRot);
    }
  } else {
    beschriften(b, "Bieten", kGold);
  }
  return als_grafik(b);
}

// The marks behind a player's name in the lists: an eye for a player the
// club watches; the other mark keeps the names aligned and shows nothing.
Resf_Bytes beobachtet_marke(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  if (r.variante == 0) {
    const uint16_t weiss = rgb(236, 240, 248), iris = rgb(40, 120, 200);
    b.rechteck(2, 2, 7, 4, weiss);
    b.rechteck(1, 3, 9, 2, weiss);
    b.rechteck(4, 2, 3, 4, iris);
    b.rechteck(5, 3, 1, 2, kDunkel);
    b.rechteck(3, 1, 5, 1, kDunkel);
    b.rechteck(3, 6, 5, 1, kDunkel);
  }
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Data_Bin;
  k.push_back({1467, d, RESF_GRAFIK, 600, 440, "player screen: panel", &panel, 0});
  for (int i = 0; i < 4; ++i)
    k.push_back({1468 + i, d, RESF_GRAFIK, 40, 25,
                 i < 3 ? "player screen: previous / next / close" : "contract page: hand the offer in", &knopf_bild,
                 i});
  for (int i = 0; i < 3; ++i) k.push_back({1472 + i, d, RESF_GRAFIK, 8, 11, "player screen: card", &karte, i});
  k.push_back({1475, d, RESF_GRAFIK, 11, 8, "player names: watched mark", &beobachtet_marke, 0});
  k.push_back({1476, d, RESF_GRAFIK, 11, 8, "player names: not-watched mark", &beobachtet_marke, 1});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
