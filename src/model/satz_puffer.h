// Fixed-layout records of the save game, written and read field by field in
// little-endian order into a byte buffer, so that no file layout depends on the
// struct layout of the records in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

struct Satz_Schreiber {
  uint8_t* p;
  std::size_t pos = 0;

  template <typename T>
  void zahl(T wert) {
    auto u = static_cast<uint64_t>(wert);
    for (std::size_t i = 0; i < sizeof(T); ++i) p[pos++] = static_cast<uint8_t>(u >> (8 * i));
  }
  template <typename T, std::size_t N>
  void zahlen(const T (&werte)[N]) {
    for (const T& w : werte) zahl(w);
  }
  void bytes(const void* quelle, std::size_t n) {
    std::memcpy(p + pos, quelle, n);
    pos += n;
  }
  void leer(std::size_t n) {
    std::memset(p + pos, 0, n);
    pos += n;
  }
};

struct Satz_Leser {
  const uint8_t* p;
  std::size_t pos = 0;

  template <typename T>
  void zahl(T& wert) {
    uint64_t u = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) u |= static_cast<uint64_t>(p[pos++]) << (8 * i);
    wert = static_cast<T>(u);
  }
  template <typename T, std::size_t N>
  void zahlen(T (&werte)[N]) {
    for (T& w : werte) zahl(w);
  }
  void bytes(void* ziel, std::size_t n) {
    std::memcpy(ziel, p + pos, n);
    pos += n;
  }
  // A text field of the file: copied and always terminated in its last byte.
  void text(char* ziel, std::size_t n) {
    bytes(ziel, n);
    ziel[n - 1] = 0;
  }
  void leer(std::size_t n) { pos += n; }
};
