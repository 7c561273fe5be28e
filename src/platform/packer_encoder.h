// The writing side of the compression library: the packers of the methods that
// resource containers use (LZSS for picture method 4, backwards LZ for picture
// method 5). The game only ever reads such streams; the packers serve the demo
// installation generator, the tests, and CMP_Pack for completeness.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/cmp.h"

// Stream packers behind CMP_Pack methods 2 and 4 (0 or -1 as CMP_Pack).
// The backwards LZ packer works memory to memory and needs an output block
// large enough for the packed data ("ACHTUNG!! PACKFEHLER 1" otherwise).
int32_t LZSS_Packen(DataStream* ein, DataStream* aus);
int32_t LZ_Rueckwaerts_Packen(DataStream* ein, DataStream* aus);

// Packs a block with method 1..4 of CMP_Pack and returns the stream's bytes
// (empty for an unknown method). Prepares and releases the tables that the
// method needs when they are not already there.
std::vector<uint8_t> Packer_Kodieren(int32_t methode, const uint8_t* daten, std::size_t laenge);
