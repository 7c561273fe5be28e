// The clip rule and the rectangle copies between bitmaps that text output
// needs: opaque, transparent, single-colour, coloured shape and coverage.
//
// Every blit takes (source, sx, sy, w, h, destination, dx, dy, own values...),
// clips the rectangle with Bitmap_Clip against both bitmaps, unpacks a packed
// source into a temporary copy, and hands the rectangle to the pixel routine of
// its rule: the page loops (graphics/seite.h) when the destination is the
// screen page, the memory routines (graphics/blit.h) otherwise. Each returns 1
// when the routine ran and 0 when nothing was drawn; nothing is logged.
//
// A pixel routine writes pixels of the source's size into the destination, so
// every blit here refuses a destination whose bytes per pixel differ from what
// the rule writes.
#pragma once

#include <cstdint>

struct Bitmap;

// Cuts the rectangle against the source (sw x sh) and the destination (dw x
// dh); 1 when a non-empty rectangle remains.
int Bitmap_Clip(int32_t* sx, int32_t* sy, int32_t* w, int32_t* h, int32_t sw, int32_t sh, int32_t* dx, int32_t* dy,
                int32_t dw, int32_t dh);

// Opaque copy; both depths must be equal. From the screen page into a memory
// bitmap it copies what the page shows.
int Bitmap_Blit(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                int32_t dy);
// Transparent copy: by the source's mask when it has one, else pixels 0 are left out.
int Bitmap_Blit_Transparent(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel,
                            int32_t dx, int32_t dy);
// Every visible source pixel becomes the colour (15 and 16 bits only).
int Bitmap_Blit_Einfarbig(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel,
                          int32_t dx, int32_t dy, uint32_t farbe);
// Every visible source pixel becomes the colour at weight w (0..128) over the
// source pixel: 128 paints the pure colour. 8-bit bitmaps paint the colour byte
// whatever the weight.
int Bitmap_Blit_Farbig(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                       int32_t dy, uint32_t farbe, int32_t gewicht);
// The colour laid over the destination by an 8-bit coverage source (0..2 keep
// the destination, 240 and more write the colour); destination 15 or 16 bits.
int Bitmap_Blit_Abdeckung(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel,
                          int32_t dx, int32_t dy, uint32_t farbe);
