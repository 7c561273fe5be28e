// The four sheets of figure heads in their position frames (second resource
// file, pictures 4188..4191): twelve frames side by side, frame = position
// class x 3 + line-up state. Each class has its colour (goalkeeper yellow,
// defender blue, midfielder green, forward red), each state its shade: dark
// in the extended squad, bright in the eleven, middle on the bench. Sheet 0
// is a ring laid round a line-up figure, sheet 1 a dark frame round a face,
// sheets 2 and 3 a small and a middle head with shoulders.
#include <cstdlib>
#include <vector>

#include "graphics/resfile.h"
#include "menue_bild.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;
using namespace demo_bild;

constexpr int kMasse[4][2] = {{16, 17}, {16, 17}, {9, 10}, {12, 13}};

// The class colours in the eleven, and the shade of a state (percent).
constexpr int kKlasse[4][3] = {{236, 200, 40}, {60, 130, 240}, {60, 200, 90}, {230, 60, 50}};
constexpr int kSchatten[3] = {45, 100, 72};

uint16_t farbe_von(int frame) {
  const int* k = kKlasse[frame / 3];
  const int s = kSchatten[frame % 3];
  return rgb(k[0] * s / 100, k[1] * s / 100, k[2] * s / 100);
}

// A ring of two pixels with rounded corners, open inside.
void ring(Bild& b, int x0, int w, int h, uint16_t c) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool rand = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
      const bool ecke = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
      if (rand && !ecke) b.punkt(x0 + x, y, c);
    }
}

// A head over shoulders: round head, the shoulders a wide arc below.
void kopf(Bild& b, int x0, int w, int h, uint16_t c, uint16_t licht) {
  const double cx = (w - 1) / 2.0, r = w * 0.28, cy = r + 0.5;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = x - cx, dy = y - cy;
      const bool haupt = dx * dx + dy * dy <= r * r + 0.3;
      const double sy = y - (h - 1.0), sr = w / 2.0;
      const bool schulter = y > cy + r && dx * dx / (sr * sr) + sy * sy / (h * 0.18 * h * 0.18) <= 1.2;
      if (haupt || schulter) b.punkt(x0 + x, y, dx < -r * 0.3 && dy < 0 ? licht : c);
    }
}

Resf_Bytes bogen(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  const int w = kMasse[r.variante][0], h = kMasse[r.variante][1];
  for (int f = 0; f < 12; ++f) {
    const uint16_t c = farbe_von(f);
    const int x0 = f * w;
    switch (r.variante) {
      case 0: ring(b, x0, w, h, c); break;
      case 1:
        // A dark frame round the face, the class colour as its inner edge.
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x)
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) b.punkt(x0 + x, y, rgb(16, 16, 24));
        b.rahmen(x0 + 1, 1, w - 2, h - 2, c);
        break;
      default: kopf(b, x0, w, h, c, rgb(250, 250, 250)); break;
    }
  }
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Data_Bin;
  const char* namen[4] = {"figure heads: line-up figure rings", "figure heads: face frames",
                          "figure heads: small heads", "figure heads: middle heads"};
  for (int i = 0; i < 4; ++i)
    k.push_back({188 + i, d, RESF_GRAFIK, 12 * kMasse[i][0], kMasse[i][1], namen[i], &bogen, i});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
