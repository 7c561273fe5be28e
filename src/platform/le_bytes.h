// Little-endian fields of the game's file formats, read and written byte by byte
// so that no file layout depends on the host's struct layout or byte order.
#pragma once

#include <cstdint>
#include <vector>

inline uint16_t Le16_Lesen(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

inline void Le16_Schreiben(uint8_t* p, uint16_t wert) {
  p[0] = uint8_t(wert);
  p[1] = uint8_t(wert >> 8);
}

inline uint32_t Le32_Lesen(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline void Le32_Schreiben(uint8_t* p, uint32_t wert) {
  p[0] = uint8_t(wert);
  p[1] = uint8_t(wert >> 8);
  p[2] = uint8_t(wert >> 16);
  p[3] = uint8_t(wert >> 24);
}

inline uint64_t Le64_Lesen(const uint8_t* p) { return uint64_t(Le32_Lesen(p)) | uint64_t(Le32_Lesen(p + 4)) << 32; }

inline void Le64_Schreiben(uint8_t* p, uint64_t wert) {
  Le32_Schreiben(p, uint32_t(wert));
  Le32_Schreiben(p + 4, uint32_t(wert >> 32));
}

// The same fields appended to a file being built in memory.
inline void Le16_Anhaengen(std::vector<uint8_t>& aus, uint16_t wert) {
  aus.push_back(uint8_t(wert));
  aus.push_back(uint8_t(wert >> 8));
}

inline void Le32_Anhaengen(std::vector<uint8_t>& aus, uint32_t wert) {
  Le16_Anhaengen(aus, uint16_t(wert));
  Le16_Anhaengen(aus, uint16_t(wert >> 16));
}
