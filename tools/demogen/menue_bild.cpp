#include "menue_bild.h"

#include <cstring>

#include "graphics/font.h"
#include "graphics/resfile.h"
#include "graphics/text.h"
#include "schriften.h"

namespace demo_bild {

using namespace demo_farben;

namespace {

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

}  // namespace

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

// A text with its baseline at y, left-aligned at x (centred on x with `mitte`),
// with a dark shadow one pixel right and below.
void text_bei(Bild& b, const char* text, int x, int y, uint16_t farbe, int slot, bool mitte) {
  Font* font = beschriftungs_font(slot);
  if (font == nullptr || font->bogen == nullptr) return;
  if (mitte) x -= Text_Breite(font, text) / 2;
  Text_Ausgabe(b.bitmap, font, "^c%05d%s", x + 1, y + 1, 1, text);
  Text_Ausgabe(b.bitmap, font, "^c%05d%s", x, y, static_cast<int>(farbe), text);
}

// The caption centred, with a dark shadow one pixel right and below.
void beschriften(Bild& b, const char* text, uint16_t farbe, int slot) {
  Font* font = beschriftungs_font(slot);
  if (font == nullptr || font->bogen == nullptr) return;
  const int x = (b.w - Text_Breite(font, text)) / 2;
  const int y = (b.h - font->bogen->hoehe) / 2 + font->grundlinie;
  Text_Ausgabe(b.bitmap, font, "^c%05d%s", x + 1, y + 1, 1, text);
  Text_Ausgabe(b.bitmap, font, "^c%05d%s", x, y, static_cast<int>(farbe), text);
}

// A bevelled button or panel: deep blue, lighter top and left edge, a light frame.
void knopf(Bild& b, uint16_t rand) {
  b.rechteck(0, 0, b.w, b.h, kPanel);
  b.rechteck(1, 1, b.w - 2, 2, kPanelHell);
  b.rechteck(1, 1, 2, b.h - 2, kPanelHell);
  b.rahmen(0, 0, b.w, b.h, rand);
}

void dreieck(Bild& b, int cx, int cy, int r, int richtung, uint16_t c) {
  for (int d = 0; d <= r; ++d)
    for (int j = -d; j <= d; ++j) b.punkt(cx - richtung * (d - r / 2), cy + j, c);
}

Resf_Bytes karte(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  const uint16_t gelb = rgb(246, 214, 40), rot = rgb(222, 40, 40);
  if (r.variante == 1) {
    b.rechteck(0, 0, 6, 9, gelb);
    b.rahmen(0, 0, 6, 9, demo_farben::kDunkel);
    b.rechteck(2, 2, 6, 9, rot);
    b.rahmen(2, 2, 6, 9, demo_farben::kDunkel);
  } else {
    b.rechteck(1, 1, 6, 9, r.variante == 2 ? rot : gelb);
    b.rahmen(1, 1, 6, 9, demo_farben::kDunkel);
  }
  return als_grafik(b);
}

Resf_Bytes als_grafik(const Bild& b) {
  Resf_Grafik g = Resf_Grafik_Aus_Bitmap(b.bitmap);
  Resf_Grafik_Packen(g, RESF_METHODE_LZ_RUECKWAERTS, true);
  return Resf_Grafik_Payload(g);
}

}  // namespace demo_bild
