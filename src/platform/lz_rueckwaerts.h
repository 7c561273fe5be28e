// Method 4 of the compression library: byte-oriented LZ decoded from the
// stream's last byte towards its first while the output fills from its end.
// Memory to memory only; the output size is the output block's length. This is
// the fast method: kept-packed pictures are unpacked with it at drawing time.
//
// Packed data: u32 T (bytes at the output's end stored plainly), then the body,
// read backwards as items starting with a control byte c:
//   0x00..0x7F  b            match, offset b*4 + (c>>5), length (c&0x1F)+2
//   0x80..0xFE  (c&0x7F)+1   literal bytes
//   0xFF        d, b, e, f   match, offset b*4 + (d>>5), length (d&0x1F)+2+e+f*256
// A match copies from offset + length bytes above the current output place.
// The body's first byte is never read as an item.
#pragma once

#include <cstdint>

#include "platform/cmp.h"

constexpr int32_t LZ_RUECKWAERTS_MAX_OFFSET = 1023;
constexpr int32_t LZ_RUECKWAERTS_MAX_LAENGE = 65534;

int32_t LZ_Rueckwaerts_Entpacken(DataStream* ein, DataStream* aus);
