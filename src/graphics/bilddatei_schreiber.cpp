/*
 * Builds complete PCX and BMP files as byte vectors in memory; nothing here opens or writes a
 * file. A header helper starts the vector, then the rows follow, and the 8-bit kinds add a
 * palette: PCX behind the rows, BMP in front of them. Numbers of two or four bytes go out low byte
 * first. Sizes and pointers are taken as given, so the caller must pass a positive size and
 * buffers that hold it.
 */
#include "graphics/bilddatei_schreiber.h"

namespace {

void le16(std::vector<uint8_t>& aus, uint32_t v) {
  aus.push_back(static_cast<uint8_t>(v));
  aus.push_back(static_cast<uint8_t>(v >> 8));
}

void le32(std::vector<uint8_t>& aus, uint32_t v) {
  le16(aus, v & 0xFFFF);
  le16(aus, v >> 16);
}

// The three channel helpers leave the missing low bits zero, so white 0xFFFF gives 248, 252, 248
// and not 255.
uint8_t rot(uint16_t p) { return static_cast<uint8_t>((p & 0xF800) >> 8); }
uint8_t gruen(uint16_t p) { return static_cast<uint8_t>((p & 0x07E0) >> 3); }
uint8_t blau(uint16_t p) { return static_cast<uint8_t>((p & 0x1F) << 3); }

std::vector<uint8_t> pcx_kopf(int32_t breite, int32_t hoehe, int bits, int ebenen, int zeile, bool lauflaenge) {
  std::vector<uint8_t> aus;
  aus.push_back(0x0A);  // maker
  aus.push_back(5);     // version
  aus.push_back(lauflaenge ? 1 : 0);
  aus.push_back(static_cast<uint8_t>(bits));
  le16(aus, 0), le16(aus, 0);
  // The format stores the last column and row, so a width of 320 is written as 319.
  le16(aus, static_cast<uint32_t>(breite - 1)), le16(aus, static_cast<uint32_t>(hoehe - 1));
  le16(aus, 72), le16(aus, 72);  // resolution
  aus.resize(65, 0);             // 16-colour palette and the reserved byte
  aus.push_back(static_cast<uint8_t>(ebenen));
  le16(aus, static_cast<uint32_t>(zeile));
  le16(aus, 1);  // palette info: colour
  aus.resize(128, 0);
  return aus;
}

// One row of one plane; runs never cross it.
void pcx_zeile(std::vector<uint8_t>& aus, const uint8_t* z, int n, bool lauflaenge) {
  if (!lauflaenge) {
    aus.insert(aus.end(), z, z + n);
    return;
  }
  for (int i = 0; i < n;) {
    // A run stops at 63, the largest count that fits in the six bits below the 0xC0 mark.
    int lauf = 1;
    while (i + lauf < n && lauf < 63 && z[i + lauf] == z[i]) ++lauf;
    // A single byte of 0xC0 or more would read back as a count, so it gets a run of one: 5, 5, 5,
    // 0xC1 becomes C3 05 C1 C1.
    if (lauf > 1 || z[i] >= 0xC0) aus.push_back(static_cast<uint8_t>(0xC0 | lauf));
    aus.push_back(z[i]);
    i += lauf;
  }
}

int gerade(int32_t breite) { return (breite + 1) & ~1; }

std::vector<uint8_t> bmp_kopf(int32_t breite, int32_t hoehe, int bits, int farben, bool von_oben) {
  // Rows take a multiple of four bytes: width 5 at 24 bits needs 15, stored as 16.
  const uint32_t zeile = ((static_cast<uint32_t>(breite) * (bits / 8)) + 3) & ~3u;
  const uint32_t daten = 54 + 4 * static_cast<uint32_t>(farben);
  std::vector<uint8_t> aus{'B', 'M'};
  le32(aus, daten + zeile * static_cast<uint32_t>(hoehe));
  le32(aus, 0);
  le32(aus, daten);
  le32(aus, 40);
  le32(aus, static_cast<uint32_t>(breite));
  // A negative height marks rows stored from the top down.
  le32(aus, static_cast<uint32_t>(von_oben ? -hoehe : hoehe));
  le16(aus, 1);
  le16(aus, static_cast<uint32_t>(bits));
  le32(aus, 0);  // no compression
  le32(aus, zeile * static_cast<uint32_t>(hoehe));
  le32(aus, 2835), le32(aus, 2835);
  le32(aus, static_cast<uint32_t>(farben)), le32(aus, 0);
  return aus;
}

template <class Zeile>
void bmp_zeilen(std::vector<uint8_t>& aus, int32_t hoehe, bool von_oben, Zeile&& zeile) {
  for (int32_t i = 0; i < hoehe; ++i) {
    // Padding is measured from the row's own start, because the pixels begin at 54 plus the colour
    // table, which is no multiple of four.
    const std::size_t anfang = aus.size();
    zeile(von_oben ? i : hoehe - 1 - i);
    while ((aus.size() - anfang) % 4 != 0) aus.push_back(0);
  }
}

}  // namespace

std::vector<uint8_t> PCX_Bytes_8(const uint8_t* indizes, int32_t breite, int32_t hoehe, const uint8_t* palette,
                                 bool lauflaenge) {
  const int zeile = gerade(breite);
  std::vector<uint8_t> aus = pcx_kopf(breite, hoehe, 8, 1, zeile, lauflaenge);
  // The buffer is zeroed once and the loop fills breite bytes, so the pad byte of an odd width
  // stays 0.
  std::vector<uint8_t> z(static_cast<std::size_t>(zeile), 0);
  for (int32_t y = 0; y < hoehe; ++y) {
    for (int32_t x = 0; x < breite; ++x) z[x] = indizes[static_cast<std::size_t>(y) * breite + x];
    pcx_zeile(aus, z.data(), zeile, lauflaenge);
  }
  aus.push_back(0x0C);
  aus.insert(aus.end(), palette, palette + 768);
  return aus;
}

std::vector<uint8_t> PCX_Bytes_24(const uint16_t* pixel, int32_t breite, int32_t hoehe, bool lauflaenge) {
  const int zeile = gerade(breite);
  std::vector<uint8_t> aus = pcx_kopf(breite, hoehe, 8, 3, zeile, lauflaenge);
  std::vector<uint8_t> z(static_cast<std::size_t>(zeile), 0);
  for (int32_t y = 0; y < hoehe; ++y) {
    const uint16_t* p = pixel + static_cast<std::size_t>(y) * breite;
    for (uint8_t (*kanal)(uint16_t) : {&rot, &gruen, &blau}) {
      for (int32_t x = 0; x < breite; ++x) z[x] = kanal(p[x]);
      pcx_zeile(aus, z.data(), zeile, lauflaenge);
    }
  }
  return aus;
}

std::vector<uint8_t> BMP_Bytes_8(const uint8_t* indizes, int32_t breite, int32_t hoehe, const uint8_t* palette,
                                 int farben, bool von_oben) {
  std::vector<uint8_t> aus = bmp_kopf(breite, hoehe, 8, farben, von_oben);
  for (int i = 0; i < farben; ++i) {
    aus.push_back(palette[3 * i + 2]);
    aus.push_back(palette[3 * i + 1]);
    aus.push_back(palette[3 * i]);
    aus.push_back(0);
  }
  bmp_zeilen(aus, hoehe, von_oben, [&](int32_t y) {
    const uint8_t* z = indizes + static_cast<std::size_t>(y) * breite;
    aus.insert(aus.end(), z, z + breite);
  });
  return aus;
}

std::vector<uint8_t> BMP_Bytes_24(const uint16_t* pixel, int32_t breite, int32_t hoehe, bool von_oben) {
  std::vector<uint8_t> aus = bmp_kopf(breite, hoehe, 24, 0, von_oben);
  bmp_zeilen(aus, hoehe, von_oben, [&](int32_t y) {
    const uint16_t* p = pixel + static_cast<std::size_t>(y) * breite;
    for (int32_t x = 0; x < breite; ++x) {
      aus.push_back(blau(p[x]));
      aus.push_back(gruen(p[x]));
      aus.push_back(rot(p[x]));
    }
  });
  return aus;
}
