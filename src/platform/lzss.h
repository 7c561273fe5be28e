// Method 2 of the compression library: LZSS over a window of 4,096 bytes with
// matches of 2 to 17 bytes. Packed pictures of the resource files use it.
//
// Items: literal = bit 1 + 8 bits; match = bit 0 + 12 bits window position
// (1..4095) + 4 bits length − 2; end = bit 0 + 12 zero bits. The data's first
// byte goes to window position 1.
#pragma once

#include <cstdint>

#include "platform/cmp.h"

constexpr int32_t LZSS_FENSTER = 4096;
constexpr int32_t LZSS_MIN_LAENGE = 2;
constexpr int32_t LZSS_MAX_LAENGE = 17;

int32_t LZSS_Entpacken(DataStream* ein, DataStream* aus);
