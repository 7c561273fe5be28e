// The background of the premiums screen in the screen resource file
// ("resf_scr"): the deep blue of the pages with faint lines, a light frame
// and, faint in the middle, a cup on its plinth between two stars, the
// successes the premiums are promised for. The screen draws it centred on
// the page, transparent, under its fields.
#include <vector>

#include "graphics/resfile.h"
#include "menue_bild.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;
using namespace demo_bild;

void stern(Bild& b, int cx, int cy, int r, uint16_t c) {
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x) {
      const int ax = x < 0 ? -x : x, ay = y < 0 ? -y : y;
      // Four points: a rhombus crossed with a flatter one.
      if (ax + 3 * ay <= r || 3 * ax + ay <= r) b.punkt(cx + x, cy + y, c);
    }
}

Resf_Bytes hintergrund(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(14, 24, 64));
  for (int y = 4; y < b.h; y += 8) b.rechteck(0, y, b.w, 1, rgb(18, 30, 76));
  const uint16_t matt = rgb(30, 46, 104), matter = rgb(24, 38, 90);
  const int mx = b.w / 2, oben = b.h / 2 - 90;
  // The cup: bowl, handles, stem and plinth.
  for (int y = 0; y < 70; ++y) {
    const int halb = 46 - y * y / 120;
    b.rechteck(mx - halb, oben + y, 2 * halb, 1, matt);
  }
  for (int y = 0; y < 34; ++y) {
    b.rechteck(mx - 66, oben + 6 + y, 8, 1, matter);
    b.rechteck(mx + 58, oben + 6 + y, 8, 1, matter);
  }
  b.rechteck(mx - 66, oben + 6, 24, 6, matter);
  b.rechteck(mx + 42, oben + 6, 24, 6, matter);
  b.rechteck(mx - 8, oben + 70, 16, 40, matt);
  b.rechteck(mx - 40, oben + 110, 80, 12, matt);
  b.rechteck(mx - 54, oben + 122, 108, 18, matter);
  stern(b, mx - 150, oben + 50, 24, matter);
  stern(b, mx + 150, oben + 50, 24, matter);
  b.rahmen(0, 0, b.w, b.h, kRahmen);
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  k.push_back({1234, Demo_Container::Resf_Scr, RESF_GRAFIK, 552, 392, "premiums: screen background", &hintergrund, 0});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
