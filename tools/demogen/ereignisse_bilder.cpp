// The pictures of the events window of the 2-D match view: its top with the
// title bar, its bottom edge, the close button and five small symbols (a
// ball, a change, the red, the yellow and the yellow-red card). Deep blue
// panels with a light frame and a gold line under the title; black pixels
// are transparent.
#include <cstdint>
#include <vector>

#include "demogen.h"
#include "graphics/resf_schreiber.h"
#include "graphics/resfile.h"
#include "match/spielszene_ereignisse.h"
#include "platform/le_bytes.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;

struct Bild {
  int w, h;
  std::vector<uint16_t> px;
  Bild(int breite, int hoehe) : w(breite), h(hoehe), px(static_cast<std::size_t>(breite) * hoehe, 0) {}
  void rechteck(int x, int y, int rw, int rh, uint16_t c) {
    for (int j = y; j < y + rh; ++j)
      for (int i = x; i < x + rw; ++i)
        if (i >= 0 && j >= 0 && i < w && j < h) px[static_cast<std::size_t>(j) * w + i] = c;
  }
  void rahmen(int x, int y, int rw, int rh, uint16_t c) {
    rechteck(x, y, rw, 1, c), rechteck(x, y + rh - 1, rw, 1, c), rechteck(x, y, 1, rh, c),
        rechteck(x + rw - 1, y, 1, rh, c);
  }
  Resf_Bytes grafik() const {
    Resf_Grafik g;
    g.breite = w;
    g.hoehe = h;
    g.tiefe = 16;
    for (uint16_t p : px) Le16_Anhaengen(g.daten, p);
    return Resf_Grafik_Payload(g);
  }
};

// The list is 350 wide; top and bottom reach 5 pixels beyond it on each side.
constexpr int kBreite = EREIGNISSE_BREITE + 10;

Resf_Bytes oben(const Demo_Ressource&) {
  Bild b(kBreite, 32);
  b.rechteck(0, 0, kBreite, 32, kPanel);
  b.rahmen(0, 0, kBreite, 32, kRahmen);
  b.rechteck(1, 1, kBreite - 2, 1, kPanelHell);
  b.rechteck(34, 28, kBreite - 68, 1, kGold);
  return b.grafik();
}

Resf_Bytes unten(const Demo_Ressource&) {
  Bild b(kBreite, 8);
  b.rechteck(0, 0, kBreite, 8, kPanel);
  b.rahmen(0, 0, kBreite, 8, kRahmen);
  return b.grafik();
}

// A small button with a cross, in the bottom's right end.
Resf_Bytes schliessen(const Demo_Ressource&) {
  Bild b(EREIGNISSE_SCHLIESSEN_BREITE, 18);
  b.rechteck(0, 0, b.w, b.h, kPanel);
  b.rahmen(0, 0, b.w, b.h, kRahmen);
  for (int i = 0; i < 9; ++i) {
    b.rechteck(11 + i, 4 + i, 2, 1, kText);
    b.rechteck(19 - i, 4 + i, 2, 1, kText);
  }
  return b.grafik();
}

Resf_Bytes symbol(const Demo_Ressource& r) {
  Bild b(8, 11);
  switch (r.variante) {
    case 0:  // a ball
      b.rechteck(1, 2, 6, 7, kText), b.rechteck(2, 1, 4, 9, kText), b.rechteck(3, 4, 2, 2, kDunkel);
      break;
    case 1:  // a change: two arrows
      b.rechteck(1, 2, 6, 2, rgb(80, 200, 96)), b.rechteck(1, 7, 6, 2, kRot);
      break;
    default: {  // a card with a dark edge
      const uint16_t c = r.variante == 2 ? kRot : r.variante == 3 ? rgb(240, 208, 40) : rgb(240, 140, 40);
      b.rechteck(0, 0, 8, 11, kDunkel), b.rechteck(1, 1, 6, 9, c);
      if (r.variante == 4) b.rechteck(1, 6, 6, 4, kRot);  // yellow over red
      break;
    }
  }
  return b.grafik();
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Resf_Scr;
  k.push_back({EREIGNISSE_BILD_OBEN, d, RESF_GRAFIK, kBreite, 32, "events window: top with title bar", &oben, 0});
  k.push_back({EREIGNISSE_BILD_UNTEN, d, RESF_GRAFIK, kBreite, 8, "events window: bottom", &unten, 0});
  k.push_back({EREIGNISSE_BILD_SCHLIESSEN, d, RESF_GRAFIK, EREIGNISSE_SCHLIESSEN_BREITE, 18,
               "events window: close button", &schliessen, 0});
  for (int i = 0; i < 5; ++i)
    k.push_back({EREIGNISSE_SYMBOLE + i, d, RESF_GRAFIK, 8, 11, "events window: symbol", &symbol, i});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
