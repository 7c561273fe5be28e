// The pixel loops whose destination is the screen page.
//
// The page exists twice, as the display surface and as its memory copy, and the
// software mouse pointer is drawn onto the surface by the timer thread. Each
// loop works in one of two styles:
//   direct: the pointer is hidden when it overlaps the rectangle, each pixel is
//     written on the locked surface and, while Screen_Spiegel_Aktiv is set, into
//     the memory copy in the same pass; then the pointer is shown again. A failed
//     surface lock gives 0 and leaves the memory copy untouched.
//   memory copy: the pixels go into the memory copy only, and the rectangle,
//     widened to x - x mod 4 and width + 8 - width mod 4 for aligned rows, is
//     presented with the pointer drawn in (Seite_Praesentieren). These loops
//     draw nothing and give 0 while Screen_Spiegel_Aktiv is clear.
// Arguments: source pixels, source x, source y, width, height, source row width,
// destination x and y on the page, then the loop's own values. The caller has
// clipped the rectangle; the page's depth (15 or 16) picks the channel layout.
// Where a mask is taken, null means transparency by the colour key 0. Weights
// and values are applied as they come (0..128; 128 keeps all of the source).
#pragma once

#include <cstdint>

// Presents a rectangle of the memory copy, widened as above, with the pointer
// drawn into the memory copy around it when it overlaps; the result of
// Screen_Rechteck_Zeigen.
int Seite_Praesentieren(int32_t x, int32_t y, int32_t breite, int32_t hoehe);

// Opaque copy: memory-copy style while mirroring, else direct (surface only).
// A copy of the whole page takes Seite_Vollbild_16.
int Seite_Kopie_16(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                   int32_t dx, int32_t dy);
// The whole page from a page-sized source (the memory page itself included).
int Seite_Vollbild_16(const uint16_t* quelle);
// A background copied opaquely and a foreground by colour key over it, both
// into the memory copy; then their union is presented.
int Seite_Zwei_Ebenen_16(const uint16_t* hinten, int32_t hx, int32_t hy, int32_t hw, int32_t hh, int32_t h_pitch,
                         int32_t hdx, int32_t hdy, const uint16_t* vorne, int32_t vx, int32_t vy, int32_t vw,
                         int32_t vh, int32_t v_pitch, int32_t vdx, int32_t vdy);
// Rows of the memory copy at (sx, sy) into a memory bitmap; the surface is not read.
int Seite_Lesen_16(int32_t sx, int32_t sy, int32_t w, int32_t h, uint16_t* ziel, int32_t dx, int32_t dy,
                   int32_t ziel_pitch);
// A bitmap rectangle onto the surface only, opaquely or with 0 left out; no
// memory copy and no pointer handling (the pointer draws itself with these).
int Seite_Flaeche_Kopie_16(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                           int32_t dx, int32_t dy);
int Seite_Flaeche_Transparent_16(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h,
                                 int32_t quell_pitch, int32_t dx, int32_t dy);

// Transparent copy and single-colour copy (memory-copy style).
int Seite_Transparent_16(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                         int32_t dx, int32_t dy, const uint8_t* maske);
int Seite_Einfarbig_16(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                       int32_t dx, int32_t dy, uint32_t farbe, const uint8_t* maske);

// Direct style. Brightness: fields times (v + 128) / 128, saturated.
int Seite_Helligkeit(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                     int32_t dx, int32_t dy, int32_t v);
int Seite_Helligkeit_Transparent(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h,
                                 int32_t quell_pitch, int32_t dx, int32_t dy, int32_t v, const uint8_t* maske);
// Direct style. Darkening: fields times w / 128; a result 0 is written as 0.
int Seite_Abdunkeln(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                    int32_t dx, int32_t dy, int32_t gewicht);
int Seite_Abdunkeln_Transparent(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h,
                                int32_t quell_pitch, int32_t dx, int32_t dy, int32_t gewicht, const uint8_t* maske);
// Memory-copy style. The source at weight w over colour k, every pixel written.
int Seite_Farbe_Mischen(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                        int32_t dx, int32_t dy, uint32_t farbe, int32_t gewicht);
// Memory-copy style. The mixing rule on the opaque source pixels only.
int Seite_Farbig(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch, int32_t dx,
                 int32_t dy, uint32_t farbe, int32_t gewicht, const uint8_t* maske);
// Memory-copy style. The mixing rule on the transparent source pixels only.
int Seite_Schatten(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                   int32_t dx, int32_t dy, uint32_t farbe, int32_t gewicht, const uint8_t* maske);
// Memory-copy style. Tinting; a visible source never turns into 0.
int Seite_Einfaerben(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                     int32_t dx, int32_t dy, uint32_t farbe);
int Seite_Einfaerben_Transparent(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h,
                                 int32_t quell_pitch, int32_t dx, int32_t dy, uint32_t farbe, const uint8_t* maske);
// Direct style. The source at weight w over the second source (bx, by, its row
// width) or, without one, over what the memory copy holds at the destination.
int Seite_Ueberblenden(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                       int32_t dx, int32_t dy, int32_t gewicht, const uint16_t* zweite, int32_t bx, int32_t by,
                       int32_t zweite_pitch);
int Seite_Ueberblenden_Transparent(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h,
                                   int32_t quell_pitch, int32_t dx, int32_t dy, int32_t gewicht, const uint8_t* maske,
                                   const uint16_t* zweite, int32_t bx, int32_t by, int32_t zweite_pitch);
// Direct style. Grey copy by luminance.
int Seite_Grau(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch, int32_t dx,
               int32_t dy);

// Fill, direct style; the memory copy in a second pass after the surface.
int Seite_Fuellen_16(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t farbe);
// Fill of the memory copy whatever Screen_Spiegel_Aktiv says, then presented:
// the runs of horizontal and vertical lines.
int Seite_Lauf_Fuellen_16(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t farbe);
// A slanted line into the memory copy (Blit_Linie_16), then its bounding
// rectangle presented.
int Seite_Linie_16(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t farbe);
