/*
 * Decodes literals and window matches from a bit stream until the end item; each output byte also
 * enters one static window, so two streams must not be unpacked at once.
 */
#include "platform/lzss.h"

namespace {

uint8_t LZSS_Fenster[LZSS_FENSTER];

}  // namespace

int32_t LZSS_Entpacken(DataStream* ein, DataStream* aus) {
  const uint32_t start = aus->geschrieben;
  // Bytes produced so far, up to a full window: a match may only reach
  // positions that this stream has filled.
  uint32_t gefuellt = 0;
  uint32_t stelle = 1;
  auto ausgeben = [&](uint8_t byte) {
    PutByte(byte, aus);
    LZSS_Fenster[stelle] = byte;
    stelle = (stelle + 1) % LZSS_FENSTER;
    if (gefuellt < LZSS_FENSTER) ++gefuellt;
    return !aus->fehler;
  };
  for (;;) {
    if (GetBit(ein)) {
      const auto byte = static_cast<uint8_t>(GetBits(ein, 8));
      if (ein->fehler || !ausgeben(byte)) return -1;
      continue;
    }
    const uint32_t p = GetBits(ein, 12);
    if (ein->fehler) return -1;
    if (p == 0) return static_cast<int32_t>(aus->geschrieben - start);
    const uint32_t laenge = GetBits(ein, 4) + LZSS_MIN_LAENGE;
    // After 4,095 bytes, positions 1 to 4095 are all filled, so any nonzero p is valid.
    if (ein->fehler || (gefuellt < LZSS_FENSTER - 1 && p > gefuellt)) return -1;
    if (aus->modus == CMP_IO_MODE_MEMORY && aus->laenge - aus->position < laenge) return -1;
    for (uint32_t i = 0; i < laenge; ++i) {
      // Going byte by byte lets a match read its own output: p one below stelle repeats the last
      // byte.
      if (!ausgeben(LZSS_Fenster[(p + i) % LZSS_FENSTER])) return -1;
    }
  }
}
