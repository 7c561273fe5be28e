// Fixed-layout records of the save game, written and read field by field in
// little-endian order into a byte buffer, so that no file layout depends on the
// struct layout of the records in memory. A record's layout is written once as a
// field walk over a Satz_Schreiber or a Satz_Leser.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/temp.h"

struct Satz_Schreiber {
  static constexpr bool liest = false;
  uint8_t* p;
  std::size_t pos = 0;

  template <typename T>
  void zahl(const T& wert) {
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
  void text(const char* quelle, std::size_t n) { bytes(quelle, n); }
  void leer(std::size_t n) {
    std::memset(p + pos, 0, n);
    pos += n;
  }
};

struct Satz_Leser {
  static constexpr bool liest = true;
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
  // Names from a save game are shown through the text mark-up, so a picture or
  // font code in them is made to print as letters.
  void text(char* ziel, std::size_t n) {
    bytes(ziel, n);
    ziel[n - 1] = 0;
    Text_Markup_Entschaerfen(ziel);
  }
  void leer(std::size_t n) { pos += n; }
};

// A 32-bit float, by its bits.
template <typename P, typename F>
void Satz_Gleitzahl(P& p, F& wert) {
  static_assert(sizeof(F) == 4);
  uint32_t bits = 0;
  std::memcpy(&bits, &wert, sizeof bits);
  p.zahl(bits);
  if constexpr (P::liest) std::memcpy(&wert, &bits, sizeof bits);
}

// A 16-bit number kept in a one-byte field of the file, its high byte in a
// spare byte further on: the low byte goes out (or comes in) here ...
template <typename P, typename S>
void Satz_Low_Byte(P& p, S& wert, uint8_t& hoch) {
  uint8_t tief = static_cast<uint8_t>(wert);
  hoch = static_cast<uint8_t>(static_cast<uint16_t>(wert) >> 8);
  p.zahl(tief);
  if constexpr (P::liest) wert = static_cast<int16_t>(tief);
}
// ... and the high byte here.
template <typename P, typename S>
void Satz_High_Byte(P& p, S& wert, uint8_t& hoch) {
  p.zahl(hoch);
  if constexpr (P::liest) wert = static_cast<int16_t>(static_cast<uint8_t>(wert) | hoch << 8);
}
