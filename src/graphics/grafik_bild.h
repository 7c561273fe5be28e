// Scaled blits: pictures of any size (user pictures, crests, portraits) fitted
// into fixed frames at the destination's top-left corner.
//
// Neither scaler clips: the destination must hold width x height pixels of the
// source's pixel size, else nothing is drawn. A packed source is unpacked for
// the time of the call. Each returns 1 when it drew and 0 when it refused.
#pragma once

#include <cstdint>

struct Bitmap;

// Largest sizes the index tables hold.
constexpr int32_t GRAFIK_BILD_MAX_BREITE = 1024;
constexpr int32_t GRAFIK_BILD_MAX_HOEHE = 768;

// Nearest-pixel scaling of the whole source to width x height (any ratio); every
// pixel is copied unchanged, 0 included. Sizes of 0 or beyond 1024 x 768 draw
// nothing.
int Grafik_Bild_Skaliert_Blit(const Bitmap* quelle, Bitmap* ziel, int32_t breite, int32_t hoehe);

// The source's own size: a plain opaque copy. Smaller in both directions: each
// destination pixel is the average of its source area per channel, and a pixel
// with any colour never becomes the transparent 0. Larger in either direction
// draws nothing. Averaging needs a 15/16-bit source.
int Grafik_Bild_Blit_Clip(const Bitmap* quelle, Bitmap* ziel, int32_t breite, int32_t hoehe);

// The picture in a new width x height bitmap of its depth: averaged when it
// is at least as large both ways, scaled otherwise. The picture is freed;
// null when the new bitmap cannot be had.
Bitmap* Grafik_Bild_Einpassen(Bitmap* bild, int32_t breite, int32_t hoehe);

// 8 bits only: the destination (width x height) receives the source doubled in
// both directions.
int Grafik_Bild_Verdoppeln(const Bitmap* quelle, Bitmap* ziel, int32_t breite, int32_t hoehe);
