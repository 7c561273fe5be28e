// Drawing that copies no picture: filled rectangles, single pixels, straight
// lines, copies of transparency masks and rounded corners. All of them work on
// any Bitmap, the screen page included (it goes through the page loops of
// graphics/seite.h), take colours as Farbe_16 values (bytes on 8-bit bitmaps),
// refuse a missing or packed bitmap, and log nothing.
#pragma once

#include <cstdint>

struct Bitmap;

// Fills the rectangle, cut to the bitmap, with the colour; 0 when nothing of
// it lies inside.
int Bitmap_Rechteck_Fuellen(Bitmap* bitmap, int32_t x, int32_t y, int32_t breite, int32_t hoehe, uint32_t farbe);
int Bitmap_Punkt(Bitmap* bitmap, int32_t x, int32_t y, uint32_t farbe);
// The byte of an 8-bit or the value of a 16-bit bitmap; 0 outside it, for
// 15-bit bitmaps and for packed ones.
uint32_t Bitmap_Punkt_Lesen(const Bitmap* bitmap, int32_t x, int32_t y);
// A straight line. Ends outside the bitmap are moved onto its edge (the line
// bends there rather than being cut). A slanted line sets both ends; a
// horizontal or vertical one runs from the smaller end up to, not including,
// the larger, so equal ends draw nothing (0). 15/16 bits draw everywhere (1);
// 8-bit memory bitmaps draw horizontal lines only and answer 0.
int Bitmap_Linie(Bitmap* bitmap, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t farbe);
// Copies the mask bits of a rectangle, set and clear alike, from one mask into
// another, clipped as the blits clip; 0 when a mask is missing or nothing is left.
int Bitmap_Maske_Kopieren(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                          int32_t dy);
// Makes the four corners of the rectangle (x1, y1)-(x2, y2) of a 15/16-bit
// bitmap transparent, 7 pixels each (rows of 3, 2, 1 and 1 from the corner
// in). -1 stands for the bitmap's own edge. A rectangle too small or not inside
// the bitmap is left alone.
void Bitmap_Ecken_Abrunden(Bitmap* bitmap, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
