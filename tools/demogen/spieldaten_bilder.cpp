// The pictures of the team screen's match data page in "resf_scr.res": the
// text window in two parts (its upper part with the top frame, its lower part
// with the bottom frame; together 526 x 221 above the formation pitch), the
// slider's track beside the lower part and the slider.
#include <vector>

#include "graphics/resfile.h"
#include "menue_bild.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;
using namespace demo_bild;

// The text picture's own background, so that the window and text are one.
const uint16_t kFenster = rgb(14, 24, 64);

Resf_Bytes fenster(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, kFenster);
  b.rechteck(0, 0, 1, b.h, kRahmen);
  b.rechteck(b.w - 1, 0, 1, b.h, kRahmen);
  if (r.variante == 0)
    b.rechteck(0, 0, b.w, 1, kRahmen);
  else
    b.rechteck(0, b.h - 1, b.w, 1, kRahmen);
  return als_grafik(b);
}

Resf_Bytes bahn(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, kPanel);
  b.rechteck(b.w / 2 - 1, 3, 2, b.h - 6, kPanelHell);
  b.rahmen(0, 0, b.w, b.h, kRahmen);
  return als_grafik(b);
}

Resf_Bytes regler(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b, kGold);
  for (int y = b.h / 2 - 3; y <= b.h / 2 + 3; y += 3) b.rechteck(3, y, b.w - 6, 1, kGold);
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Resf_Scr;
  k.push_back({1646, d, RESF_GRAFIK, 526, 112, "team screen: match data window, upper part", &fenster, 0});
  k.push_back({1645, d, RESF_GRAFIK, 526, 109, "team screen: match data window, lower part", &fenster, 1});
  k.push_back({1728, d, RESF_GRAFIK, 14, 104, "team screen: match data slider track", &bahn, 0});
  k.push_back({1729, d, RESF_GRAFIK, 14, 22, "team screen: match data slider", &regler, 0});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
