/*
 * Builds a PNG in memory and writes it in one go: pixels become filter-free RGB rows, the rows an
 * uncompressed zlib stream, and the stream a chunk between header and end mark. Bitmaps are first
 * brought to RGB565 and take the same path.
 */
#include "support/png.h"

#include <cstdio>
#include <vector>

#include "graphics/bitmap.h"

namespace testhilfe {

namespace {

uint32_t crc32(const uint8_t* p, std::size_t n, uint32_t crc = 0) {
  crc = ~crc;
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    // The subtraction gives all ones when the low bit is set, else zero, so the polynomial is
    // applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void be32(std::vector<uint8_t>& v, uint32_t x) {
  for (int i = 3; i >= 0; --i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

void block(std::vector<uint8_t>& datei, const char* typ, const std::vector<uint8_t>& daten) {
  be32(datei, static_cast<uint32_t>(daten.size()));
  // The checksum covers type and data but not the length, so the two are joined first.
  std::vector<uint8_t> teil(typ, typ + 4);
  teil.insert(teil.end(), daten.begin(), daten.end());
  datei.insert(datei.end(), teil.begin(), teil.end());
  be32(datei, crc32(teil.data(), teil.size()));
}

}  // namespace

bool png_schreiben(const std::string& pfad, const uint16_t* pixel, int breite, int hoehe) {
  std::vector<uint8_t> roh;
  for (int y = 0; y < hoehe; ++y) {
    roh.push_back(0);  // no filter
    for (int x = 0; x < breite; ++x) {
      const uint16_t p = pixel[static_cast<std::size_t>(y) * breite + x];
      // Scaling by 255/31 maps full 31 to 255; 16 becomes 131.
      roh.push_back(static_cast<uint8_t>(((p >> 11) & 31) * 255 / 31));
      roh.push_back(static_cast<uint8_t>(((p >> 5) & 63) * 255 / 63));
      roh.push_back(static_cast<uint8_t>((p & 31) * 255 / 31));
    }
  }
  // zlib stream of stored deflate blocks.
  std::vector<uint8_t> z = {0x78, 0x01};
  // A stored block's length has 16 bits, so 640 x 480 pixels (922080 bytes with filter bytes) take
  // 15 blocks. Testing for position 0 gives even an empty picture its final block.
  for (std::size_t pos = 0; pos < roh.size() || pos == 0;) {
    const std::size_t n = std::min<std::size_t>(65535, roh.size() - pos);
    const bool letzter = pos + n >= roh.size();
    z.push_back(letzter ? 1 : 0);
    z.push_back(static_cast<uint8_t>(n));
    z.push_back(static_cast<uint8_t>(n >> 8));
    z.push_back(static_cast<uint8_t>(~n));
    z.push_back(static_cast<uint8_t>(~n >> 8));
    z.insert(z.end(), roh.begin() + static_cast<std::ptrdiff_t>(pos),
             roh.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
    if (letzter) break;
  }
  uint32_t a = 1, b = 0;
  // Adler-32 of the uncompressed bytes; the modulo at each step keeps both sums within 16 bits.
  for (uint8_t c : roh) a = (a + c) % 65521, b = (b + a) % 65521;
  be32(z, (b << 16) | a);

  std::vector<uint8_t> datei = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> kopf;
  be32(kopf, static_cast<uint32_t>(breite));
  be32(kopf, static_cast<uint32_t>(hoehe));
  kopf.insert(kopf.end(), {8, 2, 0, 0, 0});
  block(datei, "IHDR", kopf);
  block(datei, "IDAT", z);
  block(datei, "IEND", {});
  std::FILE* f = std::fopen(pfad.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(datei.data(), 1, datei.size(), f) == datei.size();
  // Closing comes first so that it also happens after a short write, and its own failure counts.
  return std::fclose(f) == 0 && ok;
}

bool png_schreiben(const std::string& pfad, const Bitmap* bild) {
  if (bild == nullptr) return false;
  std::vector<uint16_t> px(static_cast<std::size_t>(bild->breite) * bild->hoehe);
  for (std::size_t i = 0; i < px.size(); ++i) {
    if (bild->bits == 8) {
      const uint8_t g = bild->pixel[i];
      // Grey 200 becomes 25, 50, 25 and is written as 205, 202, 205.
      px[i] = static_cast<uint16_t>(((g >> 3) << 11) | ((g >> 2) << 5) | (g >> 3));
    } else {
      px[i] = reinterpret_cast<const uint16_t*>(bild->pixel)[i];
    }
  }
  return png_schreiben(pfad, px.data(), bild->breite, bild->hoehe);
}

}  // namespace testhilfe
