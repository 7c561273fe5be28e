// WAV images for the sound tests, laid out field by field like the files the
// game reads: the 44-byte header, then the samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testhilfe {

using Bytes = std::vector<uint8_t>;

Bytes wav_bild(int kanaele, int bits, int rate, const Bytes& daten);
// 16-bit mono: `frames` samples of the value.
Bytes wav_gleichwert(int16_t wert, uint32_t frames, int rate = 44100);
bool bytes_schreiben(const std::string& pfad, const Bytes& bytes);

}  // namespace testhilfe
