// The drawing of the menu screens' pictures: bevelled buttons and panels in the
// installation's look, captions in its own fonts, drawn with the game's shape
// routines and text output on 16-bit bitmaps.
#pragma once

#include <cstdint>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/resf_schreiber.h"
#include "ressourcen.h"

struct Font;

namespace demo_bild {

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

// The caption font of the buttons and the larger one.
constexpr int KNOPF_FONT = 9, GROSS_FONT = 10;

// The installation's font of a slot, made once from the generator's own font data.
Font* beschriftungs_font(int slot);
// A text with its baseline at y, left-aligned at x (centred on x with `mitte`),
// with a dark shadow one pixel right and below.
void text_bei(Bild& b, const char* text, int x, int y, uint16_t farbe, int slot, bool mitte = false);
// The caption centred, with a dark shadow one pixel right and below.
void beschriften(Bild& b, const char* text, uint16_t farbe, int slot = KNOPF_FONT);
// A bevelled button or panel: deep blue, lighter top and left edge, a light frame.
void knopf(Bild& b, uint16_t rand = demo_farben::kRahmen);
// A filled triangle pointing right (richtung 1) or left (-1).
void dreieck(Bild& b, int cx, int cy, int r, int richtung, uint16_t c);
// The picture packed for the container.
Resf_Bytes als_grafik(const Bild& b);
// A card of 8 x 11 pixels, by the variant: 0 yellow, 1 yellow behind red (the
// second yellow), 2 red.
Resf_Bytes karte(const Demo_Ressource& r);

}  // namespace demo_bild
