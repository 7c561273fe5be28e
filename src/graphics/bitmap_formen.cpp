/*
 * Draws plain shapes by bringing the coordinates inside the bitmap first and only then handing
 * them to a fill or line routine, chosen by where the pixels live and how deep they are. Points
 * and rounded corners are small rectangle fills, so they inherit the clipping and refusals of
 * Bitmap_Rechteck_Fuellen. Lines take their own route: they move their ends inside and pick a
 * routine themselves. Mask copying touches transparency bits alone, and nothing is remembered
 * between calls.
 */
#include "graphics/bitmap_formen.h"

#include <cstddef>
#include <utility>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/blit.h"
#include "graphics/pixel_regeln.h"
#include "graphics/screen.h"
#include "graphics/seite.h"

namespace {

bool ist_seite(const Bitmap* b) { return Screen_Ist_Speicherseite(b) != 0; }
uint16_t* px16(Bitmap* b) { return reinterpret_cast<uint16_t*>(b->pixel); }

// The upper bound is inclusive, so callers pass the last valid index: for a width of 640 that is
// 639, and 700 becomes 639.
int32_t klemmen(int32_t v, int32_t groesste) { return v < 0 ? 0 : (v > groesste ? groesste : v); }

// Fill of an already cut rectangle by where the bitmap is and its depth.
int fuellen(Bitmap* bitmap, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t farbe) {
  // The page is tested first because its depth comes from Screen_Bits() and not from bitmap->bits.
  if (ist_seite(bitmap)) return Screen_Bits() >= 15 ? Seite_Fuellen_16(x, y, w, h, farbe) : 0;
  if (bitmap->bits == 8) return Blit_Fuellen_8(bitmap->pixel, x, y, w, h, bitmap->breite, farbe);
  return Blit_Fuellen_16(px16(bitmap), x, y, w, h, bitmap->breite, farbe);
}

}  // namespace

int Bitmap_Rechteck_Fuellen(Bitmap* bitmap, int32_t x, int32_t y, int32_t breite, int32_t hoehe, uint32_t farbe) {
  if (bitmap == nullptr || bitmap->gepackt) return 0;
  const int32_t W = bitmap->breite, H = bitmap->hoehe;
  // x equal to W still passes here; it drops out below, where W - x leaves a width of 0.
  if (x > W || y > H || x + breite <= 0 || y + hoehe <= 0) return 0;
  // The width must shrink before x is reset, as x still holds the overhang: x = -3 with a width of
  // 10 becomes x = 0 with a width of 7.
  if (x < 0) breite += x, x = 0;
  if (y < 0) hoehe += y, y = 0;
  if (breite > W - x) breite = W - x;
  if (hoehe > H - y) hoehe = H - y;
  if (breite <= 0 || hoehe <= 0) return 0;
  return fuellen(bitmap, x, y, breite, hoehe, farbe);
}

int Bitmap_Punkt(Bitmap* bitmap, int32_t x, int32_t y, uint32_t farbe) {
  return Bitmap_Rechteck_Fuellen(bitmap, x, y, 1, 1, farbe);
}

uint32_t Bitmap_Punkt_Lesen(const Bitmap* bitmap, int32_t x, int32_t y) {
  if (bitmap == nullptr || bitmap->gepackt) return 0;
  if (x < 0 || y < 0 || x >= bitmap->breite || y >= bitmap->hoehe) return 0;
  const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap->breite) + x;
  if (bitmap->bits == 8) return bitmap->pixel[i];
  if (bitmap->bits == 16) return reinterpret_cast<const uint16_t*>(bitmap->pixel)[i];
  return 0;
}

int Bitmap_Linie(Bitmap* bitmap, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t farbe) {
  if (bitmap == nullptr || bitmap->gepackt || bitmap->breite <= 0 || bitmap->hoehe <= 0) return 0;
  const int32_t xmax = bitmap->breite - 1, ymax = bitmap->hoehe - 1;
  x1 = klemmen(x1, xmax), x2 = klemmen(x2, xmax);
  y1 = klemmen(y1, ymax), y2 = klemmen(y2, ymax);
  if (x1 == x2 && y1 == y2) return 0;
  const bool seite = ist_seite(bitmap);
  // Runs go from the smaller end value up.
  if (y1 == y2 && x1 > x2) std::swap(x1, x2);
  // Slanted lines keep their direction. Axis-parallel ones are ordered because the fills below
  // take y2 - y1 or x2 - x1 as a length, which has to be positive.
  if (x1 == x2 && y1 > y2) std::swap(y1, y2);

  if (bitmap->bits == 8) {
    // 8-bit bitmaps have only the row fill; even that answers 0.
    if (!seite && y1 == y2) Blit_Fuellen_8(bitmap->pixel, x1, y1, x2 - x1, 1, bitmap->breite, farbe);
    return 0;
  }
  if (seite && Screen_Bits() < 15) return 0;
  if (x1 == x2) {
    if (seite) return Seite_Lauf_Fuellen_16(x1, y1, 1, y2 - y1, farbe);
    return Blit_Fuellen_16(px16(bitmap), x1, y1, 1, y2 - y1, bitmap->breite, farbe);
  }
  // The length is a plain difference: x from 2 to 6 fills the four pixels 2 to 5.
  if (y1 == y2) {
    if (seite) return Seite_Lauf_Fuellen_16(x1, y1, x2 - x1, 1, farbe);
    return Blit_Fuellen_16(px16(bitmap), x1, y1, x2 - x1, 1, bitmap->breite, farbe);
  }
  if (seite) return Seite_Linie_16(x1, y1, x2, y2, farbe);
  return Blit_Linie_16(px16(bitmap), x1, y1, x2, y2, bitmap->breite, farbe);
}

int Bitmap_Maske_Kopieren(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                          int32_t dy) {
  if (quelle == nullptr || ziel == nullptr || quelle->maske == nullptr || ziel->maske == nullptr) return 0;
  if (!Bitmap_Clip(&sx, &sy, &w, &h, quelle->breite, quelle->hoehe, &dx, &dy, ziel->breite, ziel->hoehe)) return 0;
  for (int32_t r = 0; r < h; ++r) {
    for (int32_t c = 0; c < w; ++c) {
      // Mask bits run on across rows without padding, lowest bit first, so source and destination
      // bits rarely line up and are moved one at a time. In a bitmap 10 wide, column 3 of row 1 is
      // n = 13: byte 1, bit 5.
      const uint64_t n = static_cast<uint64_t>(dy + r) * static_cast<uint64_t>(ziel->breite) + (dx + c);
      const auto bit = static_cast<uint8_t>(1u << (n & 7));
      if (pixel::maskenbit(quelle->maske, quelle->breite, sx + c, sy + r))
        ziel->maske[n >> 3] |= bit;
      else
        ziel->maske[n >> 3] &= static_cast<uint8_t>(~bit);
    }
  }
  return 1;
}

void Bitmap_Ecken_Abrunden(Bitmap* bitmap, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (bitmap == nullptr) return;
  const int32_t W = bitmap->breite, H = bitmap->hoehe;
  if (x1 == -1) x1 = 0;
  if (y1 == -1) y1 = 0;
  if (x2 == -1) x2 = W - 1;
  if (y2 == -1) y2 = H - 1;
  // With x1 and y1 at 0 this asks for a bitmap at least 4 wide and 5 high.
  if (H < 4 || !(x1 < W - 3) || !(x2 < W) || !(y1 < H - 4) || !(y2 < H) || bitmap->gepackt) return;
  if (bitmap->bits != 15 && bitmap->bits != 16) return;
  // Each corner's pixels must lie inside the bitmap.
  if (x1 < 0 || y1 < 0 || x2 < 2 || y2 < 3) return;
  // Pixels cut from each corner, row by row from the corner inwards.
  static constexpr int32_t LAENGE[4] = {3, 2, 1, 1};
  // Row i is cut at all four corners at once, the lower two counting upwards from y2. For i = 0
  // that clears x1 to x1 + 2 and x2 - 2 to x2. Transparency comes from the pixel value 0; the mask
  // is not touched.
  for (int32_t i = 0; i < 4; ++i) {
    const int32_t n = LAENGE[i];
    Bitmap_Rechteck_Fuellen(bitmap, x1, y1 + i, n, 1, 0);
    Bitmap_Rechteck_Fuellen(bitmap, x2 - n + 1, y1 + i, n, 1, 0);
    Bitmap_Rechteck_Fuellen(bitmap, x1, y2 - i, n, 1, 0);
    Bitmap_Rechteck_Fuellen(bitmap, x2 - n + 1, y2 - i, n, 1, 0);
  }
}
