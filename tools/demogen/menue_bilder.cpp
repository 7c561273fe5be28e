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
#include "graphics/font.h"
#include "graphics/resfile.h"
#include "graphics/text.h"
#include "ressourcen.h"
#include "schriften.h"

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

// Captions are drawn with the installation's own caption font (slot 9),
// through the game's text output.
struct Font_Leser {
  const Resf_Bytes* bytes;
  std::size_t pos;
};

bool font_lesen(void* kontext, void* ziel, uint64_t n) {
  auto* l = static_cast<Font_Leser*>(kontext);
  if (n > l->bytes->size() - l->pos) return false;
  std::memcpy(ziel, l->bytes->data() + l->pos, n);
  l->pos += n;
  return true;
}

constexpr int KNOPF_FONT = 9, GROSS_FONT = 10;

Font* beschriftungs_font(int slot) {
  static Font* fonts[FONT_SLOTS] = {};
  if (fonts[slot] == nullptr) {
    Demo_Ressource r{};
    r.variante = slot;
    const Resf_Bytes bytes = Demo_Font_Payload(r);
    Font_Leser l{&bytes, 4};  // after the magic
    Font_Fehler fehler = Font_Fehler::Keiner;
    Font* roh = bytes.size() > 4 ? Font_Felder_Lesen(Font_Quelle{&font_lesen, &l}, true, &fehler) : nullptr;
    // A smooth (coverage) font draws on any depth; a plain one is converted.
    if (roh && roh->maske) {
      fonts[slot] = roh;
    } else {
      fonts[slot] = roh ? Font_Tiefe_Wandeln(roh, 16) : nullptr;
      Font_Befreien(roh);
    }
  }
  return fonts[slot];
}

// The caption centred, with a dark shadow one pixel right and below.
void beschriften(Bild& b, const char* text, uint16_t farbe, int slot = KNOPF_FONT) {
  Font* font = beschriftungs_font(slot);
  if (font == nullptr || font->bogen == nullptr) return;
  const int x = (b.w - Text_Breite(font, text)) / 2;
  const int y = (b.h - font->bogen->hoehe) / 2 + font->grundlinie;
  Text_Ausgabe(b.bitmap, font, "^c%05d%s", x + 1, y + 1, 1, text);
  Text_Ausgabe(b.bitmap, font, "^c%05d%s", x, y, static_cast<int>(farbe), text);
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

const char* const kBeschriftung[] = {"Team", "Training", "Finanzen", "Liga", "Statistik", "Weiter", "Ja", "Nein", "OK"};

Resf_Bytes beschriftet(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  const bool weiter = r.variante == 5;
  knopf(b, weiter ? kGold : kRahmen);
  // Tabs in the caption font, buttons in the large one.
  beschriften(b, kBeschriftung[r.variante], weiter ? kGold : kText, r.variante < 5 ? KNOPF_FONT : GROSS_FONT);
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
    case 2: beschriften(b, "i", kText, GROSS_FONT); break;  // info
    case 3: beschriften(b, "?", kText, GROSS_FONT); break;  // help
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
