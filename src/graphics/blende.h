// Screen transitions and a block picture codec, ready for a screen that wants
// them: a dissolve order of the screen's cells, a soft wipe from the bottom up
// and a lossy codec for RGB565 pictures.
#pragma once

#include <cstddef>
#include <cstdint>

struct Bitmap;

// ---- dissolve order ----

constexpr int AUFLOESUNG_ZELLEN = 3072;

// Shuffles 0..3071 once (122,880 exchanges drawn from the runtime's own
// generator, not the game's); later calls keep the order until a reset.
// Returns the ready flag.
int Aufloesung_Tabelle_Erzeugen();
void Aufloesung_Tabelle_Ruecksetzen();
const uint32_t* Aufloesung_Tabelle();

// ---- soft wipe ----

constexpr int BLENDE_WISCHEN = 2;
constexpr int BLENDE_SCHRITTE = 23;  // s = 0, 32, ..., 704
constexpr int BLENDE_BAND = 128;     // rows of the soft edge

// Mode 2 wipes from the picture on the screen to the picture composed on the
// front page, bottom to top, with a soft edge of 128 rows; any other mode
// returns at once. When the edge has passed the top, the new picture stands
// whole on the screen.
void Blende_Wischen(int modus);
// One step of the wipe: the edge for s (rows 608 - s onwards), the new
// picture faded in by 0, 32, 64 and 96 / 128 over the old one from its top,
// drawn through the 640 x 160 work area onto the target.
void Blende_Wischen_Schritt(const Bitmap* alt, const Bitmap* neu, Bitmap* arbeit, int32_t s, Bitmap* ziel);

// ---- block codec ----
//
// A picture of width x height RGB565 pixels is coded in blocks of block width
// x block height: per block the average red, green and blue (green by its
// upper five bits), then per pixel its deviations from them, divided by
// q - 1, q - 2 and q (q at least 3). Buffer: the averages, three bytes per
// block, blocks row by row; then the red, green and blue planes of signed
// deviations, width x height bytes each in picture order. Pixels right of
// or below the last whole block are not coded (their deviations are 0) and
// are left alone by the decoder.

int Block_Codec_Start(int32_t block_breite, int32_t block_hoehe);
void Block_Codec_Ende();
std::size_t Block_Groesse(int32_t breite, int32_t hoehe, int32_t block_breite, int32_t block_hoehe);
// A new buffer (free it with Speicher_Befreien) and its size, or null for no
// picture, one that is not an unpacked 16-bit bitmap, or no memory.
uint8_t* Block_Kodieren(const Bitmap* bild, int32_t q, int32_t block_breite, int32_t block_hoehe, std::size_t* groesse);
void Block_Dekodieren(uint16_t* ziel, int32_t q, int32_t block_breite, int32_t block_hoehe, const uint8_t* puffer,
                      int32_t breite, int32_t hoehe);
