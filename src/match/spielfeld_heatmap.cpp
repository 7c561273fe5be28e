#include <cstdint>
#include <cstring>

#include "match/spielfeld.h"
#include "match/spielfeld_verteiler.h"

namespace {

// The cells stand four to a byte, from the low bits, in the order
// column + 10 * row; turned by 180 degrees cell n becomes cell 99 - n. With
// the cells filling the bytes exactly, that reverses the bytes and the four
// cells within each byte.
static_assert(HEATMAP_SPALTEN * HEATMAP_ZEILEN == 4 * sizeof(Spielfeld_Spieler::heatmap));

constexpr uint8_t zellen_umkehren(uint8_t b) {
  b = static_cast<uint8_t>((b >> 4) | (b << 4));
  return static_cast<uint8_t>(((b & 0xCC) >> 2) | ((b & 0x33) << 2));
}

}  // namespace

// Run at every half-time of every match, also the unseen ones whose maps stay
// empty: a turn of 25 bytes, without a copy of the player or a walk over cells.
void Spielfeld_Heatmap_Spiegeln(Spielfeld* s) {
  if (!s) return;
  constexpr std::size_t n = sizeof(Spielfeld_Spieler::heatmap);
  for (Spielfeld_Spieler& p : s->spieler) {
    uint8_t alt[n];
    std::memcpy(alt, p.heatmap, n);
    uint8_t belegt = 0;
    for (const uint8_t b : alt) belegt |= b;
    if (belegt == 0) continue;  // an empty map (the unseen matches' all) turns into itself
    for (std::size_t i = 0; i < n; ++i) p.heatmap[i] = zellen_umkehren(alt[n - 1 - i]);
  }
}
