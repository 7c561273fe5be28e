// Little-endian fields of the game's file formats, read and written byte by byte
// so that no file layout depends on the host's struct layout or byte order.
#pragma once

#include <cstdint>

inline uint32_t Le32_Lesen(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline void Le32_Schreiben(uint8_t* p, uint32_t wert) {
  p[0] = uint8_t(wert);
  p[1] = uint8_t(wert >> 8);
  p[2] = uint8_t(wert >> 16);
  p[3] = uint8_t(wert >> 24);
}
