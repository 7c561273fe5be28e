// Glow halos around pictures: a silhouette of the picture grown by one pixel,
// a glow plane stamped from it with a fixed brush (an elliptic cone of
// intensities 11 at its centre down to 0 at its rim), and a picture tinted by
// that plane at a level from 0 (nothing) to 11 (the whole halo).
//
// The glow plane is 27 pixels wider and 23 higher than the silhouette, so 29
// and 25 more than the picture; the picture's top-left pixel lies at (14, 12)
// of the plane.
#pragma once

#include <cstdint>

struct Bitmap;

constexpr int GLOW_PINSEL_BREITE = 27;
constexpr int GLOW_PINSEL_HOEHE = 23;
constexpr int GLOW_STUFEN = 11;  // plane values and tint levels run 0..11
constexpr int GLOW_RAND_X = 14;  // where the picture starts in the plane
constexpr int GLOW_RAND_Y = 12;
constexpr int GLOW_MEHR_BREITE = GLOW_PINSEL_BREITE + 2;  // plane width - picture width
constexpr int GLOW_MEHR_HOEHE = GLOW_PINSEL_HOEHE + 2;

// The brush's intensity at (column, row); 0 outside it.
int Glow_Pinsel(int spalte, int zeile);

// A silhouette two pixels larger each way at depth 8 or 16 (all ones where
// set): the picture's shape (mask bit set, or pixel not 0 without a mask)
// stamped at the nine offsets 0..2. A picture with a mask then has its own
// pixels cleared at offset (1, 1), which leaves a one-pixel ring; one without
// has its shape written there opaquely. Packed pictures are unpacked first.
// Null for another depth or without memory.
Bitmap* Silhouette_Rand(const Bitmap* bild, int tiefe);
// The glow plane of a silhouette: the brush laid with its top-left corner on
// every set pixel, each byte keeping the larger value; then the picture's own
// set pixels, at (x + 14, y + 12), lowered by 7. While an 8-bit silhouette is
// stamped, a held mouse button abandons the work (null).
Bitmap* Glow_Halo(const Bitmap* silhouette, const Bitmap* bild);
// The glow plane of an icon picture (silhouette and halo); null on failure or
// when abandoned.
Bitmap* Icon_Glow_Bitmap(const Bitmap* bild);
// A new bitmap: the picture (15/16 bits, the plane's size) tinted by the glow
// at the level 0..11, from colour B at the halo's rim to colour A (brightened)
// at its heart. A plane byte g tints when g - (11 - level) is above 0;
// transparent pixels stay transparent and no visible pixel turns into 0.
// Null when the sizes differ or either is packed.
Bitmap* Icon_Glow_Erzeugen(const Bitmap* bild, const Bitmap* ebene, uint32_t farbe_a, uint32_t farbe_b, int stufe);
