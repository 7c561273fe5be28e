// The pictures of the stadium page: one small picture per model of the
// stadium catalogue (the stands by their seats, terraces and roof, every
// facility by what it is, richer the better the model), and the grounds of
// the page's three views on which the blocks stand.
#include <algorithm>
#include <cmath>
#include <vector>

#include "records/stadion.h"
#include "screens/economy/stadion_screen.h"
#include "graphics/resfile.h"
#include "menue_bild.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;
using namespace demo_bild;

// Builds the pictures from filled rectangles and frames in a Bild, which als_grafik turns into
// resource bytes. The catalogue entries made in eintragen pair a draw function with a variant
// number, and that number later tells the function which model or view to draw. For a model,
// modell_bild looks up the record and switches on its block to reach one painter. The painters
// share rasen for striped grass, and some build on fenster_reihe or gebaeude. Shapes drawn later
// cover earlier ones, so the order of calls inside a painter matters.
void rasen(Bild& b, int x, int y, int w, int h, int hell) {
  for (int i = 0; i < w; i += 8)
    b.rechteck(x + i, y, std::min(8, w - i), h,
               (i / 8) % 2 ? rgb(40 + hell, 120 + hell, 52) : rgb(52 + hell, 138 + hell, 60));
}

// Multiplying by i before dividing by n spreads the rounding over the row. With w = 30 and n = 4
// the windows start at x + 3, 9, 16 and 22, each 3 wide; the minimum width of 2 keeps crowded rows
// visible.
void fenster_reihe(Bild& b, int x, int y, int w, int n, uint16_t c) {
  for (int i = 0; i < n; ++i) b.rechteck(x + 3 + i * (w - 4) / n, y, std::max(2, (w - 4) / n - 3), 4, c);
}

// A stand seen from the pitch: tiers rising away from it, the pitch in front.
void tribuene(Bild& b, const Stadion_Modell& m) {
  // art is a set of flags, so seats and roof are tested separately and a stand may have both, one
  // or neither.
  const bool sitze = m.art & STADION_ART_SITZE, dach = m.art & STADION_ART_DACH;
  const int k = m.komfort;
  rasen(b, 0, 40, b.w, 8, 0);
  b.rechteck(0, 6, b.w, 34, rgb(120, 120, 126));
  const uint16_t sitz = k >= 4 ? rgb(150, 70, 40) : k >= 3 ? rgb(200, 40, 40) : rgb(40, 80, 190);
  // Seven rows climb from y = 36 to y = 12 in steps of 4. Odd rows start one pixel further right,
  // which staggers the seats.
  for (int r = 0; r < 7; ++r) {
    const int y = 36 - r * 4;
    b.rechteck(0, y, b.w, 1, rgb(80, 80, 86));
    if (sitze)
      for (int x = 2 + (r % 2); x < b.w - 2; x += 4) b.rechteck(x, y - 2, 2, 2, sitz);
    else
      b.rechteck(0, y - 1, b.w, 1, rgb(150, 150, 156));
  }
  // Drawn after the rows because the roof pillars, from y = 6 to 35, stand in front of the seats.
  if (dach) {
    b.rechteck(0, 0, b.w, 5, rgb(60, 64, 76));
    b.rechteck(0, 5, b.w, 1, kGold);
    for (int x = 10; x < b.w; x += 26) b.rechteck(x, 6, 2, 30, rgb(70, 74, 86));
  }
  b.rechteck(0, 38, b.w, 2, rgb(230, 230, 230));
}

void anzeigetafel(Bild& b, const Stadion_Modell& m) {
  rasen(b, 0, 36, b.w, 12, 0);
  b.rechteck(20, 26, 3, 20, rgb(90, 90, 96));
  b.rechteck(b.w - 23, 26, 3, 20, rgb(90, 90, 96));
  b.rechteck(10, 4, b.w - 20, 24, kDunkel);
  b.rahmen(10, 4, b.w - 20, 24, kRahmen);
  // Over y = 6 to 25 the gradient runs from (76, 114, 176) to (190, 190, 100), so each channel
  // stays within 0 to 255.
  if (m.komfort >= 8) {  // the video wall shows a picture
    for (int y = 6; y < 26; ++y) b.rechteck(12, y, b.w - 24, 1, rgb(40 + y * 6, 90 + y * 4, 200 - y * 4));
  } else {
    // Every third cell stays dark, and adding z shifts the gap by one cell per row. In row 0 the
    // cell at x = 22 is dark (22 / 6 = 3), in row 1 the one at x = 16.
    const uint16_t c = m.komfort >= 4 ? kGold : kText;
    for (int z = 0; z < 3; ++z)
      for (int x = 16; x < b.w - 16; x += 6) b.rechteck(x, 8 + z * 6, 4, 3, (x / 6 + z) % 3 ? c : kDunkel);
  }
}

void flutlicht(Bild& b, const Stadion_Modell& m) {
  rasen(b, 0, 36, b.w, 12, 0);
  const int masten = m.komfort >= 8 ? 2 : 1;
  for (int i = 0; i < masten; ++i) {
    const int x = masten == 1 ? b.w / 2 : 24 + i * 48;
    b.rechteck(x - 1, 10, 3, 36, rgb(150, 150, 160));
    // Comfort 8 gives 4 lamps and a head 24 pixels wide. The two masts are 48 apart, so their
    // heads would meet at 8 lamps.
    const int lampen = 2 + m.komfort / 3;
    b.rechteck(x - lampen * 3, 2, lampen * 6, 9, rgb(60, 64, 76));
    for (int l = 0; l < lampen; ++l) b.rechteck(x - lampen * 3 + 1 + l * 6, 4, 4, 5, rgb(255, 250, 200));
  }
}

void rasenheizung(Bild& b, const Stadion_Modell& m) {
  b.rechteck(0, 0, b.w, 20, rgb(110, 80, 50));
  // The pipe snakes: even columns join the next one at the top, odd ones at the bottom. The joint
  // is 10 wide to span the step of 8 plus the 2 pixels of the next upright.
  for (int x = 4; x < b.w - 4; x += 8) {
    b.rechteck(x, 4, 2, 12, kRot);
    if ((x / 8) % 2 == 0)
      b.rechteck(x, 4, 10, 2, kRot);
    else
      b.rechteck(x, 14, 10, 2, kRot);
  }
  rasen(b, 0, 20, b.w, 28, m.komfort * 2);
}

void vip(Bild& b, const Stadion_Modell& m) {
  rasen(b, 0, 40, b.w, 8, 0);
  b.rechteck(0, 4, b.w, 36, rgb(70, 74, 90));
  // The layout is fixed and does not follow b.w: boxes start at x = 4, 27, 50 and 73, and the last
  // ends at 92.
  for (int i = 0; i < 4; ++i) {
    const int x = 4 + i * 23;
    b.rechteck(x, 10, 20, 24, rgb(120, 170, 210));
    b.rahmen(x, 10, 20, 24, kRahmen);
    for (int s = 0; s < 3; ++s) b.rechteck(x + 3 + s * 6, 26, 4, 5, m.komfort >= 5 ? kGold : rgb(200, 40, 40));
  }
}

void parkplatz(Bild& b, const Stadion_Modell& m) {
  b.rechteck(0, 0, b.w, b.h, rgb(80, 82, 90));
  // Capacity decides here, not comfort. The early return keeps the open-air bays from being
  // painted over the decks.
  if (m.plaetze >= 40000) {  // the car park has its levels
    for (int e = 0; e < 4; ++e) {
      b.rechteck(8, 6 + e * 10, b.w - 16, 8, rgb(150, 150, 156));
      fenster_reihe(b, 8, 8 + e * 10, b.w - 16, 9, kDunkel);
    }
    return;
  }
  if (m.komfort >= 2) b.rechteck(0, 22, b.w, 4, rgb(60, 150, 70));
  static const uint16_t kAutos[4] = {rgb(200, 40, 40), rgb(40, 80, 190), rgb(230, 190, 60), rgb(220, 220, 220)};
  for (int r = 0; r < 2; ++r)
    for (int x = 2; x < b.w - 8; x += 10) {
      const int y = r == 0 ? 4 : 30;
      b.rechteck(x, y, 1, 14, kText);
      // A remainder of 0 leaves the bay empty. In the upper row bays 0 and 3 are free, in the
      // lower row bay 2, because r shifts the pattern.
      if ((x / 10 + r) % 3) b.rechteck(x + 2, y + 2, 7, 10, kAutos[(x / 10 + r) % 4]);
    }
}

void sicherheit(Bild& b, const Stadion_Modell& m) {
  rasen(b, 0, 0, b.w, b.h, 0);
  const int hoehe = m.komfort >= 8 ? 34 : 24;
  for (int x = 0; x < b.w; x += 4) b.rechteck(x, 44 - hoehe, 1, hoehe, rgb(190, 194, 204));
  for (int y = 44 - hoehe; y < 44; y += 6) b.rechteck(0, y, b.w, 1, rgb(190, 194, 204));
  b.rechteck(0, 44 - hoehe, b.w, 2, rgb(220, 224, 232));
  // Comfort 12 implies the tall fence, whose top is at y = 10, so these boxes at y = 4 to 8 sit
  // just above it.
  if (m.komfort >= 12)
    for (int x = 12; x < b.w; x += 32) {
      b.rechteck(x, 4, 8, 5, kDunkel);
      b.rechteck(x + 6, 5, 2, 2, kRot);
    }
}

void rasenflaeche(Bild& b, const Stadion_Modell& m) {
  // Better turf is brighter. The largest channel is 138 + komfort * 4, which stays within 255 up
  // to comfort 29.
  rasen(b, 0, 0, b.w, b.h, m.komfort * 4);
  b.rahmen(4, 4, b.w - 8, b.h - 8, rgb(235, 235, 235));
  b.rechteck(b.w / 2, 4, 1, b.h - 8, rgb(235, 235, 235));
}

void gebaeude(Bild& b, uint16_t wand, uint16_t dach) {
  rasen(b, 0, 0, b.w, b.h, 0);
  b.rechteck(10, 14, b.w - 20, 30, wand);
  b.rechteck(6, 8, b.w - 12, 6, dach);
  for (int r = 0; r < 3; ++r) fenster_reihe(b, 10, 18 + r * 8, b.w - 20, 8, rgb(120, 170, 210));
  // The door comes last because it covers part of the lowest window row, which starts at y = 34.
  b.rechteck(b.w / 2 - 4, 36, 8, 8, kDunkel);
}

void trainingsgelaende(Bild& b) {
  b.rechteck(0, 0, b.w, b.h, rgb(30, 90, 40));
  for (int i = 0; i < 2; ++i) {
    rasen(b, 4 + i * 46, 6, 42, 36, 10);
    b.rahmen(6 + i * 46, 8, 38, 32, rgb(235, 235, 235));
    b.rechteck(25 + i * 46, 8, 1, 32, rgb(235, 235, 235));
  }
}

void reha(Bild& b) {
  gebaeude(b, rgb(230, 230, 236), rgb(150, 150, 160));
  // Both bars are centred on y = 20 and overlap the roof, wall and windows, so gebaeude has to run
  // first.
  b.rechteck(b.w / 2 - 9, 17, 18, 6, kRot);
  b.rechteck(b.w / 2 - 3, 11, 6, 18, kRot);
}

void laden(Bild& b, uint16_t a, uint16_t c) {
  rasen(b, 0, 0, b.w, b.h, 0);
  b.rechteck(14, 18, b.w - 28, 26, rgb(200, 190, 170));
  // The step equals the divisor, so x / 8 grows by one per strip and the colours alternate,
  // starting with a at x = 10.
  for (int x = 10; x < b.w - 10; x += 8) b.rechteck(x, 10, 8, 8, (x / 8) % 2 ? a : c);
  b.rechteck(20, 24, b.w - 40, 12, rgb(120, 170, 210));
  b.rechteck(b.w / 2 - 3, 34, 6, 10, kDunkel);
}

void flughafen(Bild& b) {
  b.rechteck(0, 0, b.w, b.h, rgb(40, 110, 50));
  b.rechteck(0, 18, b.w, 12, rgb(70, 72, 80));
  for (int x = 4; x < b.w; x += 12) b.rechteck(x, 23, 6, 2, kText);
  // The plane.
  b.rechteck(30, 8, 36, 5, kText);
  b.rechteck(44, 2, 6, 18, kText);
  b.rechteck(31, 5, 4, 4, kText);
  b.rechteck(8, 34, 30, 10, rgb(200, 200, 210));
  fenster_reihe(b, 8, 36, 30, 4, rgb(120, 170, 210));
}

Resf_Bytes modell_bild(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  // variante is the catalogue index stored by eintragen. The pointer is used unchecked, so it must
  // name an existing model.
  const Stadion_Modell* m = Stadion_Modell_Zeiger(r.variante);
  switch (m->block) {
    case 0: tribuene(b, *m); break;
    case STADION_ANZEIGETAFEL: anzeigetafel(b, *m); break;
    case STADION_FLUTLICHT: flutlicht(b, *m); break;
    case STADION_RASENHEIZUNG: rasenheizung(b, *m); break;
    case STADION_VIP: vip(b, *m); break;
    case STADION_PARKPLATZ: parkplatz(b, *m); break;
    case STADION_SICHERHEIT: sicherheit(b, *m); break;
    case STADION_RASEN: rasenflaeche(b, *m); break;
    case STADION_SPORTSCHULE: gebaeude(b, rgb(200, 170, 130), rgb(150, 60, 40)); break;
    case STADION_TRAININGSGELAENDE: trainingsgelaende(b); break;
    case STADION_REHAZENTRUM: reha(b); break;
    case STADION_FANSHOP: laden(b, kGold, kPanel); break;
    case STADION_IMBISS: laden(b, kRot, kText); break;
    // A block without its own case ends up here, so a new kind of block needs a case above to get
    // its own picture.
    default: flughafen(b); break;
  }
  return als_grafik(b);
}

// The grounds of a view: the arena's dark ground around a lit pitch, or the
// club's grounds with their paths.
Resf_Bytes ansicht_bild(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  for (int y = 0; y < b.h; ++y) b.rechteck(0, y, b.w, 1, rgb(22 + y / 12, 60 + y / 6, 34));
  if (r.variante == 2) {
    b.rechteck(0, 73, b.w, 4, rgb(170, 160, 130));
    for (int x = 95; x < b.w; x += 98) b.rechteck(x, 0, 2, b.h, rgb(170, 160, 130));
    for (int i = 0; i < 12; ++i) {
      // Multiplying and wrapping scatters the spots without a random generator, so each run gives
      // the same picture. For i = 6 the spot lands at x = 8 + 42 = 50, y = 2 + 78 = 80.
      const int x = 8 + (i * 53) % 276, y = 2 + (i * 37) % 144;
      b.rechteck(x, y, 3, 3, rgb(20, 80, 30));
    }
  } else {
    // The pitch position comes from the screen's own layout, so the painted ground follows if that
    // block is moved. The surround reaches 52 pixels beyond it on both sides.
    const Stadion_Bild_Platz p = Stadion_Block_Platz(STADION_RASEN);
    b.rechteck(p.x - 52, 4, p.w + 104, b.h - 8, rgb(60, 62, 72));
    b.rahmen(p.x - 52, 4, p.w + 104, b.h - 8, kPanelHell);
    rasen(b, p.x, p.y, p.w, p.h, 0);
    b.rahmen(p.x + 4, p.y + 4, p.w - 8, p.h - 8, rgb(235, 235, 235));
    b.rechteck(p.x + p.w / 2, p.y + 4, 1, p.h - 8, rgb(235, 235, 235));
  }
  b.rahmen(0, 0, b.w, b.h, kRahmen);
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Resf_Scr;
  // Starts at 1, so model 0 gets no picture entry. The resource number comes from the model record
  // itself.
  for (int m = 1; m < STADION_MODELLE; ++m)
    k.push_back({Stadion_Modell_Zeiger(m)->bild, d, RESF_GRAFIK, STADION_MODELL_BILD_BREITE, STADION_MODELL_BILD_HOEHE,
                 "stadium page: a model of the catalogue", &modell_bild, m});
  // Views take consecutive resource numbers from STADION_ANSICHT_BILD, and ansicht_bild relies on
  // a to recognise view 2.
  for (int a = 0; a < STADION_ANSICHTEN; ++a)
    k.push_back({STADION_ANSICHT_BILD + a, d, RESF_GRAFIK, STADION_BILD_BREITE, STADION_BILD_HOEHE,
                 "stadium page: the grounds of a view", &ansicht_bild, a});
}

// Constructing this object during static initialisation hands over eintragen, which nothing else
// here refers to.
Demo_Katalog_Teil teil(&eintragen);

}  // namespace
