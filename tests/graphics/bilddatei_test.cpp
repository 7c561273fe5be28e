/*
 * Decodes PCX, BMP and TGA pictures and compares the pixels exactly, then checks that malformed
 * input and unsupported depths return 0 where a good read returns 1. The input comes from the
 * writer functions, from bytes put together by hand, or from a good file with a header field
 * overwritten. It reaches the decoders either straight from memory or through a file in the
 * fixture's folder, which is made before each test and deleted after it. The palette pictures of
 * the PCX and BMP tests share one colour ramp, so the expected pixel can be computed from its
 * index alone.
 */
#include "graphics/bilddatei.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/bilddatei_schreiber.h"
#include "support/umgebung.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Keeps the top 5, 6 and 5 bits of the 8-bit channels and drops the rest without rounding: (0xF8,
// 0, 0xF8) gives 0xF81F. Expected pixels match only if the decoders truncate the same way.
uint16_t rgb565(int r, int g, int b) {
  return static_cast<uint16_t>(((r << 8) & 0xF800) | ((g << 3) & 0x07E0) | ((b >> 3) & 0x1F));
}

// A palette whose entry i is (i, 2i, 3i) modulo 256.
Bytes rampe() {
  Bytes p(768);
  for (int i = 0; i < 256; ++i) p[3 * i] = uint8_t(i), p[3 * i + 1] = uint8_t(2 * i), p[3 * i + 2] = uint8_t(3 * i);
  return p;
}
// The masks repeat the wrap of the ramp's bytes: index 200 has the colour (200, 144, 88), since
// 400 - 256 = 144 and 600 - 512 = 88.
uint16_t rampe_pixel(int i) { return rgb565(i & 255, (2 * i) & 255, (3 * i) & 255); }

// A hand-made 8-bit PCX: header, the given data bytes, the palette.
Bytes pcx_roh(int w, int h, int zeile, const Bytes& daten, uint8_t kodierung = 1) {
  // Both minimum coordinates stay zero, so the maximum fields hold width - 1 and height - 1.
  // `zeile` is the stored length of a row in bytes and may differ from `w`, which the padding and
  // narrow-row cases rely on.
  Bytes d(128, 0);
  d[0] = 10, d[1] = 5, d[2] = kodierung, d[3] = 8;
  d[8] = uint8_t(w - 1), d[9] = uint8_t((w - 1) >> 8), d[10] = uint8_t(h - 1), d[11] = uint8_t((h - 1) >> 8);
  d[65] = 1, d[66] = uint8_t(zeile), d[67] = uint8_t(zeile >> 8);
  d.insert(d.end(), daten.begin(), daten.end());
  // The marker 0x0C and the 768 palette bytes form the last 769 bytes of the file. They follow the
  // data directly, so data that is too short runs into them.
  d.push_back(0x0C);
  const Bytes p = rampe();
  d.insert(d.end(), p.begin(), p.end());
  return d;
}

std::vector<uint16_t> lesen_pcx(const Bytes& d, int w, int h, int* ergebnis) {
  // The filler shows up a pixel the decoder never wrote; zeroes would look like index 0, whose
  // colour is black.
  std::vector<uint16_t> px(static_cast<std::size_t>(w) * h, 0xAAAA);
  *ergebnis = PCX_Dekodieren(d.data(), d.size(), px.data(), w, h);
  return px;
}

class Bilddateien : public ::testing::Test {
 protected:
  void SetUp() override { ordner = testhilfe::temp_ordner("bilddateien"); }
  // Deletes the whole folder with everything in it, so `ordner` must never point at a folder
  // shared with anything else.
  void TearDown() override { std::filesystem::remove_all(ordner); }
  std::string datei(const std::string& name, const Bytes& inhalt) const {
    const std::string pfad = ordner + "/" + name;
    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    std::fwrite(inhalt.data(), 1, inhalt.size(), f);
    std::fclose(f);
    return pfad;
  }
  // Converts to uint8_t because char may be signed, and a byte such as 0xF8 would then compare as
  // negative.
  static Bytes lesen(const std::string& pfad) {
    const std::string s = testhilfe::datei_lesen(pfad);
    return Bytes(s.begin(), s.end());
  }
  std::string ordner;
};

TEST_F(Bilddateien, AnOddWidthPaletteFileIsReadAtItsOwnSizeOnly) {
  // 85 pixels a row, stored in rows of 86 bytes: the last rows lie beyond 85 x 120 bytes.
  std::vector<uint8_t> indizes(85 * 120);
  // The added row number shifts the pattern from row to row, so a reader that loses its place at
  // the padding byte gets wrong indices.
  for (std::size_t i = 0; i < indizes.size(); ++i) indizes[i] = uint8_t(i * 7 + i / 85);
  const Bytes p = rampe();
  const std::string pfad = datei("bild.pcx", PCX_Bytes_8(indizes.data(), 85, 120, p.data(), true));
  int32_t w = 0, h = 0;
  ASSERT_EQ(PCX_Kopf_Lesen(pfad.c_str(), &w, &h), 1);
  EXPECT_EQ(w, 85);
  EXPECT_EQ(h, 120);
  std::vector<uint16_t> px(85 * 120);
  ASSERT_EQ(PCX_Laden(pfad.c_str(), px.data(), 85, 120, 16), 1);
  for (std::size_t i = 0; i < px.size(); ++i) ASSERT_EQ(px[i], rampe_pixel(indizes[i])) << i;
  std::vector<uint16_t> mehr(86 * 120);
  // 86 is the stored row length, but the header says 85 pixels, and the requested size must match
  // the header.
  EXPECT_EQ(PCX_Laden(pfad.c_str(), mehr.data(), 86, 120, 16), 0);
  EXPECT_EQ(PCX_Laden(pfad.c_str(), px.data(), 85, 120, 15), 0);
}

TEST_F(Bilddateien, PcxRunsAreCountedAndCheckedAgainstTheBlock) {
  // A byte with its top two bits set is a count in the lower six, and the next byte is the value:
  // 0xC3 0x07 is three times 7. A value of 0xC0 or more therefore needs a run of its own, as 0xC1
  // 0xC5 does. The rows of 4 bytes for 3 pixels end in a padding byte that must not become a
  // pixel. In the third case one byte of the block is left for a run of three; the whole run is
  // dropped, and the second pixel reads as index 0.
  const struct Fall {
    const char* name;
    int w, zeile;
    Bytes daten;
    int ergebnis;
    std::vector<int> indizes;  // of the pixels, when read
  } faelle[] = {
      {"a run of three", 3, 4, {0xC3, 0x07, 0x00}, 1, {7, 7, 7}},
      {"single bytes stand for themselves", 3, 4, {0x05, 0xC1, 0xC5, 0x09, 0x00}, 1, {5, 0xC5, 9}},
      {"a run past the end is dropped", 2, 2, {0x01, 0xC3, 0x05}, 1, {1, 0}},
      {"data ending early", 3, 4, {0xC2, 0x07}, 0, {}},
      {"rows narrower than the picture", 3, 2, {0xC6, 0x01}, 0, {}},
  };
  for (const Fall& f : faelle) {
    int ergebnis = -1;
    const std::vector<uint16_t> px = lesen_pcx(pcx_roh(f.w, 1, f.zeile, f.daten), f.w, 1, &ergebnis);
    EXPECT_EQ(ergebnis, f.ergebnis) << f.name;
    // Refused cases have an empty index list, so their pixels are not looked at.
    for (std::size_t i = 0; i < f.indizes.size(); ++i)
      EXPECT_EQ(px[i], rampe_pixel(f.indizes[i])) << f.name << " " << i;
  }
}

TEST_F(Bilddateien, DamagedPcxHeadersAreRefused) {
  // One run of four fills both rows of two bytes, so a run may cross a row's end.
  Bytes gut = pcx_roh(2, 2, 2, {0xC4, 0x03});
  const struct Fall {
    const char* name;
    std::size_t stelle;
    uint8_t wert;
  } faelle[] = {{"version 4", 1, 4}, {"7 bits", 3, 7}, {"2 planes", 65, 2}, {"xmax before xmin", 8, 0xFF}};
  int32_t w, h;
  ASSERT_EQ(PCX_Kopf_Pruefen(gut.data(), gut.size(), &w, &h), 1);
  for (const Fall& f : faelle) {
    Bytes d = gut;
    d[f.stelle] = f.wert;
    // The field has two bytes; 0xFF in the low one alone would be 255, a valid xmax.
    if (f.stelle == 8) d[9] = 0xFF;  // xmax -1
    int ergebnis = -1;
    lesen_pcx(d, 2, 2, &ergebnis);
    EXPECT_EQ(ergebnis, 0) << f.name;
    EXPECT_EQ(PCX_Kopf_Pruefen(d.data(), d.size(), &w, &h), 0) << f.name;
  }
  EXPECT_EQ(PCX_Kopf_Pruefen(gut.data(), 100, &w, &h), 0);        // shorter than a header
  // 828 bytes are fewer than the 128 + 769 that the header and the palette with its marker take.
  EXPECT_EQ(PCX_Kopf_Pruefen(gut.data(), 128 + 700, &w, &h), 0);  // no room for the palette
}

TEST_F(Bilddateien, TrueColourPcxAndBmpDeliverTheirPixels) {
  std::vector<uint16_t> bild(7 * 5);
  // Setting the lowest bit keeps every pixel non-zero. The 16-bit values survive the way through
  // 24 bits because widening a channel and cutting it again loses nothing.
  for (std::size_t i = 0; i < bild.size(); ++i) bild[i] = static_cast<uint16_t>(0x1234 * (i + 1)) | 1;
  for (bool lauflaenge : {true, false}) {
    const Bytes d = PCX_Bytes_24(bild.data(), 7, 5, lauflaenge);
    std::vector<uint16_t> px(7 * 5);
    ASSERT_EQ(PCX_Dekodieren(d.data(), d.size(), px.data(), 7, 5), 1) << lauflaenge;
    EXPECT_EQ(px, bild) << lauflaenge;
  }
  // Seven pixels take 21 bytes, and BMP rows are padded to 24, so the padding has to be skipped in
  // both row orders.
  for (bool von_oben : {true, false}) {
    const Bytes d = BMP_Bytes_24(bild.data(), 7, 5, von_oben);
    int32_t w = 0, h = 0;
    ASSERT_EQ(BMP_Kopf_Pruefen(d.data(), d.size(), &w, &h), 1);
    EXPECT_EQ(h, 5);
    std::vector<uint16_t> px(7 * 5);
    ASSERT_EQ(BMP_Dekodieren(d.data(), d.size(), px.data(), 7, 5), 1) << von_oben;
    EXPECT_EQ(px, bild) << von_oben;
  }
}

TEST_F(Bilddateien, BmpRowsAreReadInTheirOrderAndEveryIndexIsChecked) {
  const Bytes p = rampe();
  const uint8_t indizes[6] = {1, 2, 3, 4, 5, 6};  // 3 x 2, top row 1 2 3
  const Bytes oben = BMP_Bytes_8(indizes, 3, 2, p.data(), 256, true);
  const std::string pfad = datei("oben.bmp", oben);
  std::vector<uint16_t> px(6);
  ASSERT_EQ(BMP_Laden(pfad.c_str(), px.data(), 3, 2, 16), 1);
  EXPECT_EQ(px[0], rampe_pixel(1));
  // Pixel 3 starts the second row; it would be index 1 if the rows were taken bottom-up.
  EXPECT_EQ(px[3], rampe_pixel(4));

  // A colour table of 4 entries has no colour for index 5.
  const Bytes kurz = BMP_Bytes_8(indizes, 3, 2, p.data(), 4, false);
  EXPECT_EQ(BMP_Dekodieren(kurz.data(), kurz.size(), px.data(), 3, 2), 0);
  // Each case changes one byte of the good file. Offset 10 is the low byte of the pixel start:
  // with a 40-byte info header and 256 colours that is 14 + 40 + 1024 = 1078 (0x436), and 200
  // turns it into 0x4C8 = 1224, beyond the two rows of 4 bytes.
  const struct Fall {
    const char* name;
    std::size_t stelle;
    uint8_t wert;
  } faelle[] = {
      {"run-length compressed", 30, 1}, {"16 bits", 28, 16}, {"pixels past the end", 10, 200}, {"no magic", 0, 'X'}};
  for (const Fall& f : faelle) {
    Bytes d = oben;
    d[f.stelle] = f.wert;
    EXPECT_EQ(BMP_Dekodieren(d.data(), d.size(), px.data(), 3, 2), 0) << f.name;
  }
  EXPECT_EQ(BMP_Dekodieren(oben.data(), oben.size() - 1, px.data(), 3, 2), 0);  // the last row cut short
}

TEST_F(Bilddateien, ATwoPixelTgaIsWrittenAs24BytesAndReadBack) {
  const uint16_t px[2] = {0xF81F, 0x07E0};
  const std::string pfad = ordner + "/zwei.tga";
  ASSERT_EQ(TGA_Speichern(pfad.c_str(), 2, 1, px, 16, nullptr), 1);
  const Bytes d = lesen(pfad);
  // 18 header bytes plus two pixels of 3 bytes.
  ASSERT_EQ(d.size(), 24u);
  EXPECT_EQ(d[2], 2);  // true colour
  EXPECT_EQ(d[16], 24);
  EXPECT_EQ(Bytes(d.begin() + 18, d.end()), (Bytes{0xF8, 0x00, 0xF8, 0x00, 0xFC, 0x00}));  // blue, green, red
  int32_t w = 0, h = 0, tiefe = 0;
  ASSERT_EQ(TGA_Kopf_Lesen(pfad.c_str(), &w, &h, &tiefe), 1);
  // Width, height and depth in one comparison: 200 + 10 + 24 = 234.
  EXPECT_EQ(w * 100 + h * 10 + tiefe, 2 * 100 + 1 * 10 + 24);
  uint16_t zurueck[2] = {};
  ASSERT_EQ(TGA_Laden(pfad.c_str(), 2, 1, 16, zurueck, nullptr), 1);
  EXPECT_EQ(zurueck[0], px[0]);
  EXPECT_EQ(zurueck[1], px[1]);
  ASSERT_EQ(TGA_Laden(pfad.c_str(), 2, 1, 15, zurueck, nullptr), 1);
  EXPECT_EQ(zurueck[0], 0x7C1F);  // the same colours as RGB555
  // A true-colour file cannot be delivered as palette indices.
  EXPECT_EQ(TGA_Laden(pfad.c_str(), 2, 1, 8, zurueck, nullptr), 0);
  EXPECT_EQ(TGA_Speichern(pfad.c_str(), 2, 1, px, 12, nullptr), 0);
}

TEST_F(Bilddateien, TgaPaletteAndTrueColourPicturesComeBackAsWritten) {
  const Bytes p = rampe();
  const uint8_t indizes[6] = {0, 10, 200, 255, 3, 4};
  const std::string acht = ordner + "/acht.tga";
  ASSERT_EQ(TGA_Speichern(acht.c_str(), 3, 2, indizes, 8, p.data()), 1);
  uint8_t zurueck[6] = {}, palette[768] = {};
  ASSERT_EQ(TGA_Laden(acht.c_str(), 3, 2, 8, zurueck, palette), 1);
  EXPECT_EQ(Bytes(zurueck, zurueck + 6), Bytes(indizes, indizes + 6));
  EXPECT_EQ(Bytes(palette, palette + 768), p);
  EXPECT_EQ(TGA_Laden(acht.c_str(), 3, 2, 8, zurueck, nullptr), 0);  // a palette file needs a palette

  const uint8_t bgr[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const std::string voll = ordner + "/voll.tga";
  ASSERT_EQ(TGA_Speichern(voll.c_str(), 2, 2, bgr, 24, nullptr), 1);
  uint8_t bytes[12] = {};
  ASSERT_EQ(TGA_Laden(voll.c_str(), 2, 2, 24, bytes, nullptr), 1);
  EXPECT_EQ(Bytes(bytes, bytes + 12), Bytes(bgr, bgr + 12));
}

TEST_F(Bilddateien, DamagedTgaFilesAreRefused) {
  const Bytes p = rampe();
  const uint8_t indizes[4] = {1, 2, 3, 4};
  const std::string pfad = ordner + "/bild.tga";
  ASSERT_EQ(TGA_Speichern(pfad.c_str(), 2, 2, indizes, 8, p.data()), 1);
  const Bytes gut = lesen(pfad);
  uint8_t px[4], palette[768];
  // The first-entry field counts towards the map's limit: 1 + 256 = 257 entries is one too many.
  // Type 9 is the run-length form of a palette image.
  const struct Fall {
    const char* name;
    std::size_t stelle;
    uint8_t wert;
  } faelle[] = {
      {"map beyond 256 entries", 3, 1},  // first entry 1, length 256
      {"map entries of 16 bits", 7, 16},
      {"run-length image", 2, 9},
  };
  for (const Fall& f : faelle) {
    Bytes d = gut;
    d[f.stelle] = f.wert;
    EXPECT_EQ(TGA_Dekodieren(d.data(), d.size(), 2, 2, 8, px, palette), 0) << f.name;
  }
  // A map of two entries, and a pixel of index 2.
  Bytes klein = {0, 1, 1, 0, 0, 2, 0, 24, 0, 0, 0, 0, 2, 0, 2, 0, 8, 0x20, 1, 2, 3, 4, 5, 6, 0, 1, 1, 0};
  EXPECT_EQ(TGA_Dekodieren(klein.data(), klein.size(), 2, 2, 8, px, palette), 1);
  // The map holds indices 0 and 1, so 2 is the first one outside it; only the last pixel changes
  // between the accepted and the refused picture.
  klein.back() = 2;
  EXPECT_EQ(TGA_Dekodieren(klein.data(), klein.size(), 2, 2, 8, px, palette), 0);
  EXPECT_EQ(TGA_Dekodieren(gut.data(), gut.size() - 1, 2, 2, 8, px, palette), 0);  // a pixel missing
  EXPECT_EQ(TGA_Dekodieren(gut.data(), gut.size(), 2, 3, 8, px, palette), 0);      // another size
}

TEST_F(Bilddateien, TheClipboardHoldsNoPictureHere) {
  int32_t w = -1, h = -1;
  // Only the return value is checked, not what happens to the two sizes.
  EXPECT_EQ(Clipboard_Bild_Holen(&w, &h), 0);
}

}  // namespace
