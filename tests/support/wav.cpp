/*
 * Builds WAV files in memory and writes them to disk. The small helpers append little-endian
 * fields and four-letter tags to one growing buffer, so the order of the calls is the file layout.
 */
#include "support/wav.h"

#include <cstdio>

namespace testhilfe {

namespace {

void u16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

void u32(Bytes& b, uint32_t v) {
  u16(b, v & 0xFFFF);
  u16(b, v >> 16);
}

void text(Bytes& b, const char* t) { b.insert(b.end(), t, t + 4); }

}  // namespace

Bytes wav_bild(int kanaele, int bits, int rate, const Bytes& daten) {
  Bytes b;
  const uint32_t block = static_cast<uint32_t>(kanaele * bits / 8);
  text(b, "RIFF");
  // The size counts what follows this field: the 44-byte header less its first 8, plus the
  // samples.
  u32(b, static_cast<uint32_t>(36 + daten.size()));
  text(b, "WAVE");
  text(b, "fmt ");
  u32(b, 16);
  u16(b, 1);
  u16(b, static_cast<uint32_t>(kanaele));
  u32(b, static_cast<uint32_t>(rate));
  u32(b, static_cast<uint32_t>(rate) * block);
  u16(b, block);
  u16(b, static_cast<uint32_t>(bits));
  text(b, "data");
  u32(b, static_cast<uint32_t>(daten.size()));
  b.insert(b.end(), daten.begin(), daten.end());
  return b;
}

Bytes wav_gleichwert(int16_t wert, uint32_t frames, int rate) {
  Bytes daten;
  // The cast keeps the bit pattern of negative values: -2 becomes 0xFFFE, stored as FE FF.
  for (uint32_t i = 0; i < frames; ++i) u16(daten, static_cast<uint16_t>(wert));
  return wav_bild(1, 16, rate, daten);
}

bool bytes_schreiben(const std::string& pfad, const Bytes& bytes) {
  std::FILE* f = std::fopen(pfad.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closing comes first so that the file is closed even after a short write.
  return std::fclose(f) == 0 && ok;
}

}  // namespace testhilfe
