// The pictures of the menu frame in the second resource file ("data.bin"):
// the menu background, the name panels and their crest frames, the system
// tabs, back and forward, the frame buttons, end of turn and the requester's
// panel and buttons. Icon picture n (4000 and up) is entry n mod 4000 of that
// file, so the catalogue numbers below are the icon pictures minus 4000, at the
// sizes of the toolkit's frame records.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "platform/resfile.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;

// Pictures are drawn with the game's own shape routines on 16-bit bitmaps.
struct Bild {
  Bitmap* bitmap;
  int w, h;
  Bild(int breite, int hoehe) : bitmap(Bitmap_Anlegen(breite, hoehe, 16)), w(breite), h(hoehe) {}
  ~Bild() { Bitmap_Befreien(bitmap); }
  Bild(const Bild&) = delete;
  Bild& operator=(const Bild&) = delete;
  void punkt(int x, int y, uint16_t c) { Bitmap_Punkt(bitmap, x, y, c); }
  void rechteck(int x, int y, int rw, int rh, uint16_t c) { Bitmap_Rechteck_Fuellen(bitmap, x, y, rw, rh, c); }
  void rahmen(int x, int y, int rw, int rh, uint16_t c) {
    rechteck(x, y, rw, 1, c);
    rechteck(x, y + rh - 1, rw, 1, c);
    rechteck(x, y, 1, rh, c);
    rechteck(x + rw - 1, y, 1, rh, c);
  }
};

// Capitals of five by seven pixels, one row per entry, the leftmost pixel in bit 4.
struct Zeichen {
  char c;
  uint8_t reihe[7];
};
constexpr Zeichen kSchrift[] = {
    {'A', {14, 17, 17, 31, 17, 17, 17}}, {'B', {30, 17, 17, 30, 17, 17, 30}}, {'C', {14, 17, 16, 16, 16, 17, 14}},
    {'D', {30, 17, 17, 17, 17, 17, 30}}, {'E', {31, 16, 16, 30, 16, 16, 31}}, {'F', {31, 16, 16, 30, 16, 16, 16}},
    {'G', {14, 17, 16, 23, 17, 17, 15}}, {'H', {17, 17, 17, 31, 17, 17, 17}}, {'I', {14, 4, 4, 4, 4, 4, 14}},
    {'J', {7, 2, 2, 2, 2, 18, 12}},      {'K', {17, 18, 20, 24, 20, 18, 17}}, {'L', {16, 16, 16, 16, 16, 16, 31}},
    {'M', {17, 27, 21, 21, 17, 17, 17}}, {'N', {17, 17, 25, 21, 19, 17, 17}}, {'O', {14, 17, 17, 17, 17, 17, 14}},
    {'P', {30, 17, 17, 30, 16, 16, 16}}, {'R', {30, 17, 17, 30, 20, 18, 17}}, {'S', {15, 16, 16, 14, 1, 1, 30}},
    {'T', {31, 4, 4, 4, 4, 4, 4}},       {'U', {17, 17, 17, 17, 17, 17, 14}}, {'V', {17, 17, 17, 17, 17, 10, 4}},
    {'W', {17, 17, 17, 21, 21, 21, 10}}, {'Z', {31, 1, 2, 4, 8, 16, 31}},     {'?', {14, 17, 1, 2, 4, 0, 4}},
    {'i', {4, 0, 12, 4, 4, 4, 14}},      {' ', {0, 0, 0, 0, 0, 0, 0}},
};

const Zeichen* zeichen(char c) {
  for (const Zeichen& z : kSchrift)
    if (z.c == c) return &z;
  return nullptr;
}

// The caption centred, at `s` times the glyph size, with a dark shadow one
// step right and below.
void beschriften(Bild& b, const char* text, uint16_t farbe, int s = 1) {
  const int n = static_cast<int>(std::strlen(text));
  const int x0 = (b.w - (n * 6 - 1) * s) / 2, y0 = (b.h - 7 * s) / 2;
  for (int schatten = 1; schatten >= 0; --schatten)
    for (int i = 0; i < n; ++i) {
      const Zeichen* z = zeichen(text[i]);
      if (z == nullptr) continue;
      for (int r = 0; r < 7; ++r)
        for (int k = 0; k < 5; ++k)
          if (z->reihe[r] & (16 >> k))
            b.rechteck(x0 + (i * 6 + k) * s + schatten, y0 + r * s + schatten, s, s, schatten ? kDunkel : farbe);
    }
}

// A bevelled button or panel: deep blue, lighter top and left edge, a light frame.
void knopf(Bild& b, uint16_t rand = kRahmen) {
  b.rechteck(0, 0, b.w, b.h, kPanel);
  b.rechteck(1, 1, b.w - 2, 2, kPanelHell);
  b.rechteck(1, 1, 2, b.h - 2, kPanelHell);
  b.rahmen(0, 0, b.w, b.h, rand);
}

void dreieck(Bild& b, int cx, int cy, int r, int richtung, uint16_t c) {
  for (int d = 0; d <= r; ++d)
    for (int j = -d; j <= d; ++j) b.punkt(cx - richtung * (d - r / 2), cy + j, c);
}

Resf_Bytes als_grafik(const Bild& b) {
  Resf_Grafik g = Resf_Grafik_Aus_Bitmap(b.bitmap);
  Resf_Grafik_Packen(g, RESF_METHODE_LZ_RUECKWAERTS, true);
  return Resf_Grafik_Payload(g);
}

// The menu background: a dark field between the frame's top and bottom bars.
Resf_Bytes hintergrund(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  const uint16_t feld = rgb(14, 24, 64);
  b.rechteck(0, 0, b.w, b.h, feld);
  for (int y = 44; y < 436; y += 8) b.rechteck(0, y, 596, 1, rgb(18, 30, 76));
  b.rechteck(0, 0, b.w, 40, kPanel);
  b.rechteck(0, 440, b.w, 40, kPanel);
  b.rechteck(597, 40, 43, 400, kPanel);
  b.rechteck(0, 39, b.w, 1, kRahmen);
  b.rechteck(0, 440, b.w, 1, kRahmen);
  b.rechteck(596, 40, 1, 400, kRahmen);
  return als_grafik(b);
}

// Name panels and crest frames: text and crests come at run time.
Resf_Bytes tafel(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  if (r.variante == 1) b.rahmen(5, 5, b.w - 10, b.h - 10, kGold);
  return als_grafik(b);
}

const char* const kBeschriftung[] = {"TEAM", "TRAINING", "FINANZEN", "LIGA", "STATISTIK", "WEITER", "JA", "NEIN", "OK"};

Resf_Bytes beschriftet(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  const bool weiter = r.variante == 5;
  knopf(b, weiter ? kGold : kRahmen);
  // Tabs in the small size, buttons in the large one.
  beschriften(b, kBeschriftung[r.variante], weiter ? kGold : kText, r.variante < 5 ? 1 : 2);
  if (weiter) dreieck(b, b.w - 12, b.h / 2, 8, 1, kGold);
  return als_grafik(b);
}

// Pictograms of the small frame buttons.
Resf_Bytes symbol(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  const int cx = b.w / 2, cy = b.h / 2;
  switch (r.variante) {
    case 0: dreieck(b, cx, cy, 10, -1, kText); break;  // back
    case 1: dreieck(b, cx, cy, 10, 1, kText); break;   // forward
    case 2: beschriften(b, "i", kText, 2); break;      // info
    case 3: beschriften(b, "?", kText, 2); break;      // help
    case 4:                                            // options: three sliders
      for (int i = 0; i < 3; ++i) {
        b.rechteck(9, 12 + i * 8, 22, 2, kText);
        b.rechteck(12 + i * 6, 10 + i * 8, 4, 6, kGold);
      }
      break;
    case 5:  // mail: an envelope
      b.rechteck(8, 12, 24, 16, kText);
      for (int i = 0; i < 12; ++i) b.punkt(8 + i, 12 + i * 2 / 3, kPanel), b.punkt(31 - i, 12 + i * 2 / 3, kPanel);
      break;
    case 6:  // history: a clock
      for (int y = -11; y <= 11; ++y)
        for (int x = -11; x <= 11; ++x) {
          const int d = x * x + y * y;
          if (d <= 121 && d >= 81) b.punkt(cx + x, cy + y, kText);
        }
      b.rechteck(cx, cy - 7, 2, 8, kGold);
      b.rechteck(cx, cy, 6, 2, kGold);
      break;
    default: {  // favourites: a gold five-pointed star
      double ecke[10][2];
      for (int i = 0; i < 10; ++i) {
        const double winkel = -M_PI / 2 + i * M_PI / 5, radius = i % 2 ? 5.0 : 12.0;
        ecke[i][0] = cx + radius * std::cos(winkel), ecke[i][1] = cy + radius * std::sin(winkel);
      }
      for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x) {
          bool innen = false;
          for (int i = 0, j = 9; i < 10; j = i++)
            if ((ecke[i][1] > y + 0.5) != (ecke[j][1] > y + 0.5) &&
                x + 0.5 < (ecke[j][0] - ecke[i][0]) * (y + 0.5 - ecke[i][1]) / (ecke[j][1] - ecke[i][1]) + ecke[i][0])
              innen = !innen;
          if (innen) b.punkt(x, y, kGold);
        }
      break;
    }
  }
  return als_grafik(b);
}

// The requester's panel: a framed field with a gold title bar.
Resf_Bytes requester(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  b.rechteck(3, 3, b.w - 6, 18, kGold);
  b.rahmen(3, 24, b.w - 6, b.h - 27, kPanelHell);
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Data_Bin;
  k.push_back({100, d, RESF_GRAFIK, 640, 480, "menu background", &hintergrund, 0});
  k.push_back({101, d, RESF_GRAFIK, 200, 40, "name panel, home", &tafel, 0});
  k.push_back({102, d, RESF_GRAFIK, 200, 40, "name panel, away", &tafel, 0});
  k.push_back({103, d, RESF_GRAFIK, 40, 40, "crest frame, home", &tafel, 1});
  k.push_back({104, d, RESF_GRAFIK, 40, 40, "crest frame, away", &tafel, 1});
  for (int i = 0; i < 5; ++i) k.push_back({105 + i, d, RESF_GRAFIK, 80, 40, "system tab", &beschriftet, i});
  k.push_back({110, d, RESF_GRAFIK, 40, 40, "back", &symbol, 0});
  k.push_back({111, d, RESF_GRAFIK, 40, 40, "forward", &symbol, 1});
  k.push_back({112, d, RESF_GRAFIK, 120, 40, "end of turn", &beschriftet, 5});
  k.push_back({113, d, RESF_GRAFIK, 40, 40, "help", &symbol, 3});
  k.push_back({114, d, RESF_GRAFIK, 40, 40, "options", &symbol, 4});
  k.push_back({115, d, RESF_GRAFIK, 40, 40, "mail", &symbol, 5});
  k.push_back({116, d, RESF_GRAFIK, 40, 40, "menu history", &symbol, 6});
  k.push_back({117, d, RESF_GRAFIK, 40, 40, "favourites", &symbol, 7});
  k.push_back({118, d, RESF_GRAFIK, 40, 40, "info", &symbol, 2});
  k.push_back({120, d, RESF_GRAFIK, 400, 200, "requester panel", &requester, 0});
  for (int i = 0; i < 3; ++i) k.push_back({121 + i, d, RESF_GRAFIK, 100, 30, "requester button", &beschriftet, 6 + i});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
