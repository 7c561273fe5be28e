// Picture operations that work channel by channel on 15- and 16-bit bitmaps:
// the 3 x 3 convolution filter (the soft blur behind requesters, popup lists,
// help texts and the progress bar), tinted and lit trapezoid areas, colour
// replacement, a one-pixel frame and the 5 : 1 reduction of a coverage plane.
//
// They split a picture into three byte planes (red, green, blue, 0..255),
// work on the planes and merge them back. The split keeps the channel bits as
// they are (no spreading of the low bits) and the merge has no zero guard, so
// a channel that ends dark enough turns its pixel into the transparent 0.
//
// An operation on the screen page works on a copy of the rectangle and copies
// it back through the blits, so that the display follows.
#pragma once

#include <cstdint>

struct Bitmap;

// A convolution kernel: width x height weights in 1/128, row by row. A width
// of -1 instead shifts every channel right by `hoehe` bits.
struct Filter_Kern {
  int32_t breite;
  int32_t hoehe;
  const int32_t* gewichte;
};

// The soft blur 3, 13, 3 / 13, 16, 13 / 3, 13, 3 (sum 80: a flat area comes
// out at 80/128 of its brightness).
extern const Filter_Kern Filter_Weich;
// Every channel halved.
extern const Filter_Kern Filter_Halb;

// Fills three 8-bit planes of at least the bitmap's size from a 15/16-bit
// bitmap; other depths and packed bitmaps leave them alone. 1 when filled.
int Grafik_Ebenen_Trennen(const Bitmap* bitmap, Bitmap* rot, Bitmap* gruen, Bitmap* blau);
// The reverse; nothing for a packed bitmap, another depth or a missing or too
// small plane. 1 when written.
int Grafik_Ebenen_Verbinden(Bitmap* bitmap, const Bitmap* rot, const Bitmap* gruen, const Bitmap* blau);

// Filters the bitmap in place: every channel of every point at least half a
// kernel from the edge becomes the sum of (weight x channel) >> 7 over the
// kernel, each product shifted on its own, clamped to 0..255; the border strip
// becomes 0. Nothing for a packed or 8-bit bitmap or a kernel with an even
// side. 1 when filtered.
int Grafik_Filter(Bitmap* bitmap, const Filter_Kern& kern);

void Maske_Bit_Setzen(uint8_t* maske, uint32_t bit);
// Sets the mask bit of every non-zero pixel of a masked 15/16-bit bitmap; 1,
// or 0 without a mask.
int Maske_Aus_Pixeln(Bitmap* bitmap);

// A trapezoid: a horizontal top edge (left x, y, width) and a horizontal
// bottom edge; the edge with the larger y is taken as the bottom.
struct Trapez {
  int32_t oben_x, oben_y, oben_breite;
  int32_t unten_x, unten_y, unten_breite;
};

// A new masked bitmap of the trapezoid's bounding box (both ends of each edge
// included) at the depth, the colour inside and 0 outside, the mask marking
// the inside; null when the box is empty or the depth is not 8, 15 or 16.
Bitmap* Trapez_Maske(const Trapez& t, uint32_t farbe, int tiefe);
// Tints the bitmap under the trapezoid: channel x (128 - w) / 128 + colour
// channel x w / 128. 1 when done.
int Grafik_Viereck_Einfaerben(Bitmap* bitmap, const Trapez& t, uint32_t farbe, int32_t gewicht);
// Adds the value to the light map's entries under the trapezoid (saturating
// at the ends of the 16-bit range); 1 on success.
int Grafik_Lichtmaske_Viereck(Bitmap* lichtmaske, const Trapez& t, int32_t wert);
// Every channel of the picture moves by the signed entry of the light map of
// the same size, clamped to 0..255; a pixel whose three channels all end below
// 8 gets blue 8, so that light never turns it into 0. 1 on success.
int Grafik_Lichtmaske_Anwenden(Bitmap* bild, const Bitmap* lichtmaske);

// Replaces every pixel of the old colour inside the rectangle; 0 when the
// rectangle leaves the bitmap or the bitmap is packed, else 1.
int Bitmap_Farbe_Ersetzen(Bitmap* bitmap, int32_t x, int32_t y, int32_t breite, int32_t hoehe, uint32_t alt,
                          uint32_t neu);
// Every pixel 0 of a 15/16-bit bitmap becomes 1 (the darkest visible colour).
void Bitmap_Null_Zu_Eins(Bitmap* bitmap);
// A one-pixel frame: the top and bottom rows and the first and last pixel of
// each row get the byte value (in both bytes of a 16-bit pixel).
void Bitmap_Rahmen(Bitmap* bitmap, uint8_t wert);
// A new 8-bit bitmap of (width / 5) x (height / 5) from an 8-bit coverage
// bitmap: each byte is the sum of the weights of the set bytes in its 5 x 5
// block (a centre-heavy table summing to 468), capped at 255. Null for another
// depth, a packed bitmap or a picture smaller than one block.
Bitmap* Bitmap_Verkleinern_5(const Bitmap* bitmap);
