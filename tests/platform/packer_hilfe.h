// Helpers of the compression tests: building bit streams by hand, unpacking a
// byte vector through the game's memory streams, and test data from a fixed seed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/cmp.h"

namespace packer_test {

// (value, bit count) pairs, most significant bit first, flushed with zero bits.
inline std::vector<uint8_t> bits(std::initializer_list<std::pair<uint32_t, int>> felder) {
  std::vector<uint8_t> aus;
  uint32_t rack = 0;
  int belegt = 0;
  for (auto [wert, anzahl] : felder) {
    for (int b = anzahl - 1; b >= 0; --b) {
      rack = (rack << 1) | ((wert >> b) & 1);
      if (++belegt == 8) aus.push_back(static_cast<uint8_t>(rack)), rack = 0, belegt = 0;
    }
  }
  if (belegt) aus.push_back(static_cast<uint8_t>(rack << (8 - belegt)));
  return aus;
}

struct Entpackt {
  int32_t ergebnis;
  std::vector<uint8_t> daten;
};

// Unpacks into an output block of `laenge` bytes, filled with 0xEE first so that
// bytes the decoder did not write show.
inline Entpackt entpacken(int32_t methode, std::vector<uint8_t> stream, std::size_t laenge) {
  Entpackt e{0, std::vector<uint8_t>(laenge, 0xEE)};
  if (stream.empty()) stream.push_back(0);  // an input stream needs a byte to open; it is never read
  DataStream* ein = OpenInPutData(CMP_IO_MODE_MEMORY, nullptr, stream.data(), static_cast<uint32_t>(stream.size()));
  uint8_t platz = 0;
  DataStream* aus = OpenOutPutData(CMP_IO_MODE_MEMORY, nullptr, laenge ? e.daten.data() : &platz,
                                   static_cast<uint32_t>(laenge));
  EXPECT_TRUE(ein && aus);
  if (ein && aus) e.ergebnis = CMP_Unpack(ein, aus, methode);
  CloseOutPutData(aus, 1);
  CloseInPutData(ein, 1);
  return e;
}

// A damaged stream and the output room it is unpacked into.
struct Beschaedigt {
  const char* name;
  std::vector<uint8_t> stream;
  std::size_t platz;
};

inline void alle_verweigert(int32_t methode, const std::vector<Beschaedigt>& faelle) {
  for (const Beschaedigt& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(entpacken(methode, f.stream, f.platz).ergebnis, -1);
  }
}

inline std::vector<uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A small fixed-seed generator (xorshift32), so that test data never changes.
inline std::vector<uint8_t> zufall(std::size_t laenge, uint32_t saat) {
  std::vector<uint8_t> aus(laenge);
  for (auto& b : aus) {
    saat ^= saat << 13;
    saat ^= saat >> 17;
    saat ^= saat << 5;
    b = static_cast<uint8_t>(saat >> 24);
  }
  return aus;
}

// Runs and short patterns as a picture has them, with noise between.
inline std::vector<uint8_t> bildartig(std::size_t laenge) {
  std::vector<uint8_t> aus;
  std::vector<uint8_t> rauschen = zufall(laenge, 99);
  for (std::size_t i = 0; aus.size() < laenge; ++i) {
    const std::size_t art = i % 4;
    const std::size_t n = 5 + rauschen[i % laenge] % 300;
    for (std::size_t k = 0; k < n && aus.size() < laenge; ++k) {
      if (art == 0)
        aus.push_back(0);
      else if (art == 1)
        aus.push_back(k % 2 ? 0x1F : 0xF8);  // a 16-bit colour repeated
      else if (art == 2)
        aus.push_back(rauschen[(i * 7 + k) % laenge]);
      else
        aus.push_back(static_cast<uint8_t>(k / 3));
    }
  }
  return aus;
}

// Captures what the compression library prints while `f` runs.
template <typename F>
std::string ausgabe_von(F f) {
  ::testing::internal::CaptureStdout();
  f();
  return ::testing::internal::GetCapturedStdout();
}

}  // namespace packer_test
