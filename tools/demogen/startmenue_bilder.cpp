// The pictures the start menu of a turn shows on its main panel, in the second
// resource file ("data.bin"): the entry picture, a ground at night under its
// floodlights, and the staff page's picture, the bench with the coaching staff
// and the doctor. Both stand on the transparent colour, so that the panel's
// own colour shows around them when they are drawn centred on the page.
#include <vector>

#include "graphics/resfile.h"
#include "menue_bild.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;
using namespace demo_bild;

// A filled ellipse centred at (cx, cy).
void ellipse(Bild& b, int cx, int cy, int rx, int ry, uint16_t c) {
  for (int y = -ry; y <= ry; ++y) {
    const double t = 1.0 - static_cast<double>(y * y) / (ry * ry);
    int halb = 0;
    while (halb < rx && static_cast<double>((halb + 1) * (halb + 1)) <= t * rx * rx) ++halb;
    b.rechteck(cx - halb, cy + y, 2 * halb + 1, 1, c);
  }
}

// The ground at night: the stands around the lit pitch, four floodlight masts.
Resf_Bytes eingang(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  const int mx = b.w / 2, unten = b.h - 20;
  // Stands: rows of seats rising to the back, darker the further up.
  for (int reihe = 0; reihe < 10; ++reihe) {
    const int y = 70 + reihe * 12, halb = 150 + reihe * 10;
    b.rechteck(mx - halb, y, 2 * halb, 10, rgb(40 + reihe * 6, 44 + reihe * 6, 70 + reihe * 8));
  }
  // The pitch in perspective: narrower at the back, striped by the mower.
  const int oben = 190;
  for (int y = oben; y < unten; ++y) {
    const int halb = 170 + (y - oben) * 60 / (unten - oben);
    const bool hell = ((y - oben) / 12) % 2 == 0;
    b.rechteck(mx - halb, y, 2 * halb, 1, hell ? rgb(60, 150, 60) : rgb(48, 128, 50));
  }
  // The lines: touch lines, halfway line, centre circle.
  for (int y = oben; y < unten; ++y) {
    const int halb = 170 + (y - oben) * 60 / (unten - oben);
    b.punkt(mx - halb + 6, y, kText);
    b.punkt(mx + halb - 7, y, kText);
  }
  b.rechteck(mx - 170, oben + 2, 340, 1, kText);
  b.rechteck(mx - 222, (oben + unten) / 2 + 12, 444, 1, kText);
  ellipse(b, mx, (oben + unten) / 2 + 12, 44, 16, kText);
  ellipse(b, mx, (oben + unten) / 2 + 12, 42, 14, rgb(54, 140, 56));
  // The masts with their lamps and the light they throw.
  const int masten[4] = {mx - 250, mx - 200, mx + 200, mx + 250};
  for (int i = 0; i < 4; ++i) {
    const int x = masten[i], hoch = i == 0 || i == 3 ? 20 : 4;
    b.rechteck(x - 2, hoch + 20, 4, 170 - hoch, rgb(120, 124, 130));
    b.rechteck(x - 14, hoch, 28, 20, rgb(250, 246, 200));
    b.rahmen(x - 14, hoch, 28, 20, rgb(150, 150, 120));
  }
  b.rahmen(mx - 222, oben, 444, unten - oben, kRahmen);
  return als_grafik(b);
}

// A figure sitting or standing: head, body in the given colour, legs.
void figur(Bild& b, int x, int y, uint16_t koerper, bool steht) {
  ellipse(b, x, y, 9, 10, rgb(236, 196, 160));
  b.rechteck(x - 12, y + 12, 24, 34, koerper);
  b.rechteck(x - 10, y + 46, 8, steht ? 40 : 18, rgb(40, 40, 60));
  b.rechteck(x + 2, y + 46, 8, steht ? 40 : 18, rgb(40, 40, 60));
}

// The bench under its roof: assistants in the club's tracksuits, the coach
// standing with his board, the doctor in white with the red cross.
Resf_Bytes personal(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  const int boden = b.h - 30;
  // The roof of the bench and its back wall.
  b.rechteck(20, 30, b.w - 40, 16, rgb(90, 110, 170));
  b.rechteck(30, 46, b.w - 60, boden - 80, rgb(26, 40, 96));
  b.rahmen(30, 46, b.w - 60, boden - 80, kPanelHell);
  // The bench.
  b.rechteck(50, boden - 50, b.w - 100, 10, rgb(150, 110, 60));
  for (int i = 0; i < 5; ++i) figur(b, 90 + i * 60, boden - 96, rgb(200, 40 + i * 10, 50), false);
  // The coach in front, with his board.
  figur(b, b.w - 150, boden - 120, kGold, true);
  b.rechteck(b.w - 136, boden - 100, 22, 28, rgb(240, 240, 232));
  b.rahmen(b.w - 136, boden - 100, 22, 28, rgb(60, 60, 60));
  // The doctor, his bag with the cross.
  figur(b, b.w - 80, boden - 120, rgb(236, 238, 240), true);
  b.rechteck(b.w - 64, boden - 58, 26, 20, rgb(236, 238, 240));
  b.rechteck(b.w - 54, boden - 56, 6, 16, rgb(210, 40, 40));
  b.rechteck(b.w - 59, boden - 51, 16, 6, rgb(210, 40, 40));
  // The grass the bench stands on.
  b.rechteck(10, boden, b.w - 20, 20, rgb(52, 136, 54));
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Data_Bin;
  k.push_back({260, d, RESF_GRAFIK, 560, 330, "start menu: the entry picture, the ground at night", &eingang, 0});
  k.push_back({261, d, RESF_GRAFIK, 520, 300, "staff page: the bench with the staff", &personal, 0});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
