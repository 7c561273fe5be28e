// The innermost rectangle routines on plain pixel memory: one per pixel rule.
//
// Every routine takes the same frame: source pixels, source x and y, width,
// height, source pitch (pixels per row), destination pixels, destination x and
// y, destination pitch, then the rule's own values. The caller has clipped the
// rectangle against both bitmaps, unpacked a packed source and picked the
// routine by depth; `tiefe` (16 = RGB565, 15 = RGB555) selects the channel
// layout. A routine with a `maske` argument selects the source pixels by it
// when it is given (bit set = part of the picture; bit n = row * source pitch
// + column over the whole source) and by the colour key (pixel not 0) when it
// is null; pixels not selected leave the destination unchanged.
//
// Zero guard: where marked, a visible pixel whose result would be 0 (the
// transparent key) is written as 1, the darkest visible colour, so that later
// transparent blits do not punch holes into it. No routine clips, allocates or
// reports; each returns 1.
#pragma once

#include <cstdint>

// Opaque copy, rows as block copies.
int Blit_Kopie_16(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                  uint16_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch);
// Transparent copy by colour key, row by row.
int Blit_Zeilen_Kopieren(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                         uint16_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch);
// Transparent copy by mask: a set bit copies the pixel, even a 0.
int Blit_Transparent_Maske_16(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                              uint16_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch, const uint8_t* maske);
// Source rows read right to left.
int Blit_Gespiegelt_16(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                       uint16_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch, const uint8_t* maske);
// Every selected pixel becomes the colour.
int Blit_Einfarbig_16(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                      uint16_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch, uint32_t farbe, const uint8_t* maske);

// Brightness: each field times (v + 128) / 128, saturated; no zero guard.
int Blit_Helligkeit(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                    uint16_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch, int32_t v, int tiefe);
int Blit_Helligkeit_Transparent(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h,
                                int32_t quell_pitch, uint16_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch,
                                int32_t v, int tiefe, const uint8_t* maske);
// Darkening: each field times w / 128. Zero guard: all pixels, a visible source
// stays visible and 0 stays 0; transparent twin, every result 0 becomes 1.
int Blit_Abdunkeln(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                   uint16_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch, int32_t gewicht, int tiefe);
int Blit_Abdunkeln_Transparent(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h,
                               int32_t quell_pitch, uint16_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch,
                               int32_t gewicht, int tiefe, const uint8_t* maske);
// The source at weight w over the colour; zero guard for visible sources.
int Blit_Farbe_Mischen(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                       uint16_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch, uint32_t farbe, int32_t gewicht,
                       int tiefe);
// The colour moved by the source's luminance; zero guard for visible sources.
// The all-pixels routine tints a 0 source too.
int Blit_Einfaerben(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                    uint16_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch, uint32_t farbe, int tiefe);
int Blit_Einfaerben_Transparent(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h,
                                int32_t quell_pitch, uint16_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch,
                                uint32_t farbe, int tiefe, const uint8_t* maske);
// Coloured shape: selected pixels at weight w over the colour (w = 0 writes the
// colour itself). By mask a result 0 becomes 1; by key there is no guard.
int Blit_Farbig(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                uint16_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch, uint32_t farbe, int32_t gewicht, int tiefe,
                const uint8_t* maske);
// Background shade: the pixels NOT selected take the colour at weight w over
// the source pixel (by mask) or over the destination (by key). By key at
// weight 0 the shape's own pixels take the colour and the empty ones stay.
int Blit_Schatten(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                  uint16_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch, uint32_t farbe, int32_t gewicht,
                  int tiefe, const uint8_t* maske);
// Cross-fade of the source at weight w over the second source (at bx, by with
// its own pitch) or, when that is null, over the destination.
int Blit_Ueberblenden(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                      uint16_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch, int32_t gewicht,
                      const uint16_t* zweite, int32_t bx, int32_t by, int32_t zweite_pitch, int tiefe);
int Blit_Ueberblenden_Transparent(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h,
                                  int32_t quell_pitch, uint16_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch,
                                  int32_t gewicht, const uint16_t* zweite, int32_t bx, int32_t by, int32_t zweite_pitch,
                                  int tiefe, const uint8_t* maske);
// Grey copy by luminance.
int Blit_Grau(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch, uint16_t* ziel,
              int32_t dx, int32_t dy, int32_t ziel_pitch, int tiefe);
// The colour laid over the destination by an 8-bit coverage source: 0..2 keep
// the destination, 240 and more write the colour, between they blend.
int Blit_Abdeckung(const uint8_t* abdeckung, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                   uint16_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch, uint32_t farbe, int tiefe);

// Fills: every pixel of the rectangle set to the value.
int Blit_Fuellen_16(uint16_t* ziel, int32_t x, int32_t y, int32_t w, int32_t h, int32_t pitch, uint32_t farbe);
int Blit_Fuellen_8(uint8_t* ziel, int32_t x, int32_t y, int32_t w, int32_t h, int32_t pitch, uint32_t farbe);
// A straight line between two points inside the pixels, both end points set:
// stepped one pixel at a time along the longer axis from the end with the
// smaller value there, with an integer error term for the other axis.
int Blit_Linie_16(uint16_t* ziel, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t pitch, uint32_t farbe);

// 8-bit bitmaps: opaque copy; transparent copy by mask or index 0; the
// one-colour painting by index 0 (it has no weight).
int Blit_Kopie_8(const uint8_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                 uint8_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch);
int Blit_Transparent_8(const uint8_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                       uint8_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch, const uint8_t* maske);
int Blit_Einfarbig_8(const uint8_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t quell_pitch,
                     uint8_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch, uint32_t farbe);
