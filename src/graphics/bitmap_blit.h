// The clip rule and the family of rectangle copies (blits) between bitmaps.
//
// Every blit takes (source, sx, sy, w, h, destination, dx, dy, own values...),
// refuses a missing bitmap and a packed destination, clips the rectangle with
// Bitmap_Clip against both bitmaps, unpacks a packed source into a temporary
// copy for the time of the call, and hands the rectangle to the pixel routine
// of its rule: the page loops (graphics/seite.h) when the destination is the
// screen page, the memory routines (graphics/blit.h) otherwise, chosen by the
// source's depth (15 = RGB555, 16 = RGB565, 8 where the rule has an 8-bit
// routine). Only Bitmap_Blit reads from the screen page; every other blit
// draws nothing from it. Each returns 1 when the routine ran and 0 when nothing
// was drawn; nothing is logged.
//
// Transparency: a source with a mask is transparent where its bit is clear,
// one without where its pixel is 0. Weights run from 0 to 128.
//
// A pixel routine writes pixels of the source's size into the destination, so
// every blit refuses a destination whose bytes per pixel differ from what its
// rule writes.
#pragma once

#include <cstdint>

struct Bitmap;

// Cuts the rectangle against the source (sw x sh) and the destination (dw x
// dh), moving the other side's position along with every cut; 1 when a
// non-empty rectangle remains.
int Bitmap_Clip(int32_t* sx, int32_t* sy, int32_t* w, int32_t* h, int32_t sw, int32_t sh, int32_t* dx, int32_t* dy,
                int32_t dw, int32_t dh);
// The same rule, as the mouse pointer calls it for its own rectangle.
int Grafik_Rechteck_Schneiden(int32_t* sx, int32_t* sy, int32_t* w, int32_t* h, int32_t sw, int32_t sh, int32_t* dx,
                              int32_t* dy, int32_t dw, int32_t dh);

// Opaque copy; both depths must be equal. From the screen page into a memory
// bitmap it copies the page's memory copy. A page-sized copy onto the page
// takes the whole-page path.
int Bitmap_Blit(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                int32_t dy);
// Transparent copy (8, 15 and 16 bits).
int Bitmap_Blit_Transparent(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel,
                            int32_t dx, int32_t dy);
// Every visible source pixel becomes the colour (15 and 16 bits).
int Bitmap_Blit_Einfarbig(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                          int32_t dy, uint32_t farbe);
// The visible source pixels with each row read right to left; memory bitmaps
// of 15 and 16 bits only. Uncalled: the figures are mirrored as sprites.
int Bitmap_Blit_Gespiegelt(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                           int32_t dy);
// Brightness: each channel times (v + 128) / 128, saturated (15 and 16 bits).
// Uncalled: no screen brightens a picture.
int Bitmap_Blit_Helligkeit(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                           int32_t dy, int32_t v);
// The transparent twin; it scales by 128 - v in place of v.
int Bitmap_Blit_Helligkeit_Maske(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel,
                                 int32_t dx, int32_t dy, int32_t v);
// Darkening by w: 0 keeps the source, 128 leaves the darkest visible colour.
int Bitmap_Blit_Abdunkeln(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                          int32_t dy, int32_t gewicht);
int Bitmap_Blit_Abdunkeln_Maske(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel,
                                int32_t dx, int32_t dy, int32_t gewicht);
// The colour at weight w over every source pixel (128 paints the colour).
int Bitmap_Blit_Farbe_Mischen(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel,
                              int32_t dx, int32_t dy, uint32_t farbe, int32_t gewicht);
// Tinting: the colour moved by each source pixel's brightness.
int Bitmap_Blit_Einfaerben(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                           int32_t dy, uint32_t farbe);
int Bitmap_Blit_Einfaerben_Maske(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel,
                                 int32_t dx, int32_t dy, uint32_t farbe);
// Every visible source pixel becomes the colour at weight w over the source
// pixel: 128 paints the pure colour. 8-bit bitmaps paint the colour byte
// whatever the weight.
int Bitmap_Blit_Farbig(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                       int32_t dy, uint32_t farbe, int32_t gewicht);
// Shades what lies around the shape: the transparent source pixels take the
// colour at weight w. 8-bit bitmaps run the coloured rule of Bitmap_Blit_Farbig.
int Bitmap_Blit_Schatten(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                         int32_t dy, uint32_t farbe, int32_t gewicht);
// Cross-fade of the source at weight w over a second source, or over the
// destination when `zweite` is null. (bx, by) is the point of the second source
// that lies under (sx, sy); it must be unpacked, at least as large as the
// source, and hold the whole clipped rectangle, else nothing is drawn.
int Bitmap_Blit_Ueberblenden(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel,
                             int32_t dx, int32_t dy, int32_t gewicht, const Bitmap* zweite, int32_t bx, int32_t by);
int Bitmap_Blit_Ueberblenden_Maske(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel,
                                   int32_t dx, int32_t dy, int32_t gewicht, const Bitmap* zweite, int32_t bx,
                                   int32_t by);
// Grey copy by brightness; with `grau` 0 a plain Bitmap_Blit.
int Bitmap_Blit_Grau(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                     int32_t dy, int32_t grau);
// The colour laid over the destination by an 8-bit coverage source (0..2 keep
// the destination, 240 and more write the colour); destination 15 or 16 bits.
int Bitmap_Blit_Abdeckung(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                          int32_t dy, uint32_t farbe);
// A background copied opaquely and a foreground by colour key over it, each
// with its own rectangle and position, onto the 15/16-bit screen page in one
// presentation. A layer clipped away entirely leaves the other one's own blit.
int Bitmap_Blit_Zwei_Ebenen(const Bitmap* hinten, int32_t hx, int32_t hy, int32_t hw, int32_t hh, Bitmap* ziel,
                            int32_t hdx, int32_t hdy, const Bitmap* vorne, int32_t vx, int32_t vy, int32_t vw,
                            int32_t vh, int32_t vdx, int32_t vdy);
