// The match view's own look, in the colours of its pages (not the management
// pages' panels): the scene's panels and tables in a blue with a pale frame
// and gold for what is picked; the line-up pages' light text and their gold.
#pragma once

#include <cstdint>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"

namespace szene {

inline uint32_t farbe(uint32_t r, uint32_t g, uint32_t b) { return Grafik_Farbe(r, g, b); }
inline uint32_t gold() { return Grafik_Farbe_256(232, 192, 72); }
inline uint32_t panel_blau() { return Grafik_Farbe_256(24, 40, 96); }
inline uint32_t panel_hell() { return Grafik_Farbe_256(44, 66, 140); }
inline uint32_t rahmen_farbe() { return Grafik_Farbe_256(170, 190, 230); }

// A frame one pixel wide around the box at (x, y).
inline void rahmen(Bitmap* b, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t f) {
  Bitmap_Rechteck_Fuellen(b, x, y, w, 1, f);
  Bitmap_Rechteck_Fuellen(b, x, y + h - 1, w, 1, f);
  Bitmap_Rechteck_Fuellen(b, x, y, 1, h, f);
  Bitmap_Rechteck_Fuellen(b, x + w - 1, y, 1, h, f);
}

}  // namespace szene

namespace aufstellung_farben {

inline uint32_t hell() { return Grafik_Farbe(28, 29, 31); }
inline uint32_t gold() { return Grafik_Farbe(29, 24, 9); }

}  // namespace aufstellung_farben
