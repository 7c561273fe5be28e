// The pictures of the administration pages and of the training screen in the
// second resource file ("data.bin"): the four page buttons beside the frame
// (career, staff, stadium, youth), the page area's panel, the training button
// of the squad strip and the training screen's panel with the goalkeeper
// kinds' orange frame. The catalogue numbers are the icon pictures minus 4000.
#include <cmath>
#include <vector>

#include "demo_gesicht.h"
#include "graphics/resfile.h"
#include "menue_bild.h"
#include "ressourcen.h"
#include "screens/squad/personal_screen.h"

namespace {

using namespace demo_farben;
using namespace demo_bild;

// A small figure: head and body, centred at x.
void figur(Bild& b, int x, int y, int gross, uint16_t c) {
  b.rechteck(x - gross / 2, y, gross, gross, c);
  b.rechteck(x - gross, y + gross + 1, 2 * gross, 2 * gross, c);
}

// A page button: the bevelled button with its pictogram.
Resf_Bytes seite(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  switch (r.variante) {
    case 0:  // career: a cup
      b.rechteck(11, 7, 12, 10, kGold);
      b.rechteck(8, 8, 3, 5, kGold);
      b.rechteck(23, 8, 3, 5, kGold);
      b.rechteck(15, 17, 4, 5, kGold);
      b.rechteck(11, 22, 12, 3, kGold);
      break;
    case 1:  // staff: two people
      figur(b, 12, 8, 5, kText);
      figur(b, 22, 10, 5, kGold);
      break;
    case 2:  // stadium: stands round a pitch
      b.rechteck(6, 9, 22, 16, rgb(150, 156, 170));
      b.rechteck(9, 12, 16, 10, rgb(52, 140, 62));
      b.rechteck(9, 16, 16, 1, kText);
      b.rechteck(6, 7, 22, 2, kGold);
      break;
    default:  // youth: a small figure with a ball
      figur(b, 14, 9, 4, kText);
      b.rechteck(22, 20, 5, 5, kText);
      b.punkt(24, 22, kDunkel);
      break;
  }
  return als_grafik(b);
}

// The page area: deep blue with faint lines and a light frame.
Resf_Bytes panel(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(14, 24, 64));
  for (int y = 4; y < b.h; y += 8) b.rechteck(0, y, b.w, 1, rgb(18, 30, 76));
  b.rahmen(0, 0, b.w, b.h, kRahmen);
  return als_grafik(b);
}

// The squad strip's training button: a ball before a cone.
Resf_Bytes training(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  for (int y = 0; y < 14; ++y) b.rechteck(20 - y / 3, 9 + y, 2 + 2 * (y / 3), 1, rgb(255, 130, 70));
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 11; ++x) {
      const double dx = x - 5, dy = y - 5;
      if (dx * dx + dy * dy <= 26) b.punkt(7 + x, 14 + y, (x + y) % 4 == 0 ? kDunkel : kText);
    }
  return als_grafik(b);
}

// The training screen's panel: the list's field at the left, the kinds'
// field, the goalkeeper kinds in an orange frame, the reservoir below.
Resf_Bytes training_panel(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(14, 24, 64));
  for (int y = 4; y < b.h; y += 8) b.rechteck(0, y, b.w, 1, rgb(18, 30, 76));
  b.rahmen(0, 0, b.w, b.h, kRahmen);
  b.rahmen(2, 4, 152, 294, kPanelHell);
  b.rahmen(2, 298, 152, 100, kPanelHell);
  b.rahmen(153, 2, 443, 272, kPanelHell);
  const uint16_t orange = rgb(240, 140, 50);
  b.rahmen(153, 275, 443, 61, orange);
  b.rahmen(154, 276, 441, 59, orange);
  return als_grafik(b);
}

// The staff's large pictures for the staff page's detail window: the eight
// assistants in their suits, then the eight doctors in white coats. Each
// member has a face of his own; the three women of the catalogue are women.
Resf_Bytes personal(const Demo_Ressource& r) {
  const int n = r.variante;
  const bool arzt = n >= 8;
  const bool frau = n == 8 || n == 10 || n == 13;
  Demo_Kopf k{(n * 3) % 7,
              (n * 5) % 15,
              (n * 7) % 13,
              (n * 3) % 10,
              frau ? 3 : n % 7,
              (n * 2 + 1) % 6,
              n % 4 == 1,
              frau ? 0 : n % 3,
              frau,
              {},
              {}};
  k.anzug = arzt ? Demo_Kopf_Farbe{236, 238, 240} : Demo_Kopf_Farbe{40 + n * 6, 44 + n * 4, 70 + n * 5};
  k.krawatte = arzt ? Demo_Kopf_Farbe{90, 150, 200} : Demo_Kopf_Farbe{200 - n * 14, 40 + n * 18, 50 + n * 10};
  const std::vector<uint16_t> pixel = Demo_Kopf_Bild(k, r.breite, r.hoehe, false, 0);
  Bild b(r.breite, r.hoehe);
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x) b.punkt(x, y, pixel[static_cast<std::size_t>(y * b.w + x)]);
  b.rahmen(0, 0, b.w, b.h, arzt ? rgb(90, 150, 200) : kGold);
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Data_Bin;
  for (int i = 0; i < 4; ++i) k.push_back({240 + i, d, RESF_GRAFIK, 34, 34, "administration: page button", &seite, i});
  k.push_back({244, d, RESF_GRAFIK, 596, 400, "administration: page panel", &panel, 0});
  k.push_back({245, d, RESF_GRAFIK, 34, 34, "squad strip: training", &training, 0});
  k.push_back({246, d, RESF_GRAFIK, 596, 400, "training: screen panel", &training_panel, 0});
  for (int i = 0; i < 16; ++i)
    k.push_back({PERSONAL_BILD_GROSS - 4000 + i, d, RESF_GRAFIK, PERSONAL_BILD_B, PERSONAL_BILD_H,
                 "staff: a member's large picture", &personal, i});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
