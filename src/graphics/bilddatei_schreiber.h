// Writers of PCX and BMP pictures, for the demo generator and the tests only:
// the game reads such pictures from the user but never writes them. The bytes
// are laid out as the readers (graphics/bilddatei.h) expect them.
#pragma once

#include <cstdint>
#include <vector>

// The 8-bit palette kind: one index per pixel and 256 x (red, green, blue).
// Rows are padded to an even number of bytes, as the format's writers do.
std::vector<uint8_t> PCX_Bytes_8(const uint8_t* indizes, int32_t breite, int32_t hoehe, const uint8_t* palette,
                                 bool lauflaenge);
// The 24-bit kind (three 8-bit planes per row) from RGB565 pixels.
std::vector<uint8_t> PCX_Bytes_24(const uint16_t* pixel, int32_t breite, int32_t hoehe, bool lauflaenge);
// 8 bits with a colour table of `farben` entries (blue, green, red, 0 from the
// palette's red, green, blue), rows from the bottom unless `von_oben`.
std::vector<uint8_t> BMP_Bytes_8(const uint8_t* indizes, int32_t breite, int32_t hoehe, const uint8_t* palette,
                                 int farben, bool von_oben);
// 24 bits from RGB565 pixels.
std::vector<uint8_t> BMP_Bytes_24(const uint16_t* pixel, int32_t breite, int32_t hoehe, bool von_oben);
