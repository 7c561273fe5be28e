// Shared by the decoder fuzz targets: unpacking a fuzzed stream into an output
// block of a size the input chooses, and checking that our packer's stream of
// the same bytes comes back unchanged.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/cmp.h"
#include "platform/packer_encoder.h"

namespace packer_fuzz {

// The library prints its diagnostics on standard output; the fuzzer's own
// report goes to standard error.
inline void ausgabe_schweigen() { std::freopen("/dev/null", "w", stdout); }

// Unpacks `stream` into a block of `laenge` bytes; the decoder's result.
inline int32_t entpacken(int32_t methode, const uint8_t* stream, std::size_t stream_laenge, std::vector<uint8_t>& ziel,
                         std::size_t laenge) {
  ziel.assign(laenge, 0);
  DataStream ein = CMP_Speicher_Stream(const_cast<uint8_t*>(stream), static_cast<uint32_t>(stream_laenge));
  DataStream aus = CMP_Speicher_Stream(ziel.data(), static_cast<uint32_t>(laenge));
  const int32_t ergebnis = CMP_Unpack(&ein, &aus, methode);
  if (ergebnis > static_cast<int64_t>(laenge)) std::abort();
  return ergebnis;
}

// The first two bytes choose the output size, the rest is the stream; then the
// rest is packed with our packer and must come back exactly.
inline void pruefen(int32_t methode, const uint8_t* data, std::size_t size) {
  if (size < 2) return;
  const std::size_t laenge = data[0] | (data[1] << 8);
  std::vector<uint8_t> ziel;
  entpacken(methode, data + 2, size - 2, ziel, laenge);

  const std::vector<uint8_t> gepackt = Packer_Kodieren(methode, data + 2, size - 2);
  if (gepackt.empty()) std::abort();
  if (entpacken(methode, gepackt.data(), gepackt.size(), ziel, size - 2) != static_cast<int32_t>(size - 2))
    std::abort();
  if (size > 2 && std::memcmp(ziel.data(), data + 2, size - 2) != 0) std::abort();
}

}  // namespace packer_fuzz
