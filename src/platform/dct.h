// A lossy coder for 8-bit grey pictures of 320 x 200 pixels: the discrete
// cosine transform of 8 x 8 blocks, its coefficients quantised by a table
// that grows with the quality number (0 keeps the most, larger numbers keep
// less) and written in zigzag order. It is not one of the packing methods.
//
// Stream (bits, most significant first): the quality in 8 bits, then for each
// strip of 8 rows, block by block from the left, the 64 quantised
// coefficients in zigzag order. A coefficient v != 0 is the bit 1, the bit
// length L of |v| in 4 bits, the sign bit (1 negative) and the L - 1 bits of
// |v| below its top bit. Zero coefficients are gathered into runs, across
// blocks too: the bit 0 and the run's length - 1 in 4 bits, a run longer
// than 16 in pieces of 16.
#pragma once

#include <cstdint>

struct DataStream;

constexpr int DCT_BREITE = 320;
constexpr int DCT_HOEHE = 200;

// The quality of the next packing, 0..255.
void DCT_Qualitaet_Setzen(int32_t qualitaet);
// Reads 320 x 200 bytes (missing bytes count as 0) and writes the stream;
// 0, or -1 when the strip buffer cannot be had ("Nicht genug Speicher").
int32_t DCT_Packen(DataStream* ein, DataStream* aus);
// Reads a stream and writes the 320 x 200 pixels row by row; 0, or -1 when
// the stream is damaged (ends early, a length out of range).
int32_t DCT_Entpacken(DataStream* ein, DataStream* aus);

int32_t Feld_Maximum(const int32_t* feld, int anzahl);
int32_t Feld_Minimum(const int32_t* feld, int anzahl);
