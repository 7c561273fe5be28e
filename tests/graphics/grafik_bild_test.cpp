/*
 * Checks three ways of scaling a picture: taking the nearest pixel, averaging over boxes, and
 * doubling. A source with numbered or hand-picked pixels is scaled into a separate destination,
 * and the outcome is compared with a formula or worked values. The calls return 1 when done and 0
 * when they refuse. The nearest scaler keeps its tables from one call to the next, so one test
 * depends on the order of its two calls.
 */
#include "graphics/grafik_bild.h"

#include <gtest/gtest.h>

#include <cstring>

#include "graphics/bitmap.h"

namespace {

// Owns one bitmap and frees it at the end of the scope, also when an ASSERT leaves the test early.
struct Bild {
  Bitmap* b;
  Bild(int w, int h, int bits = 16) : b(Bitmap_Anlegen(w, h, bits)) {}
  // Taking the pointer away from the source keeps the bitmap from being freed twice; the emptied
  // object then passes null to Bitmap_Befreien.
  Bild(Bild&& o) noexcept : b(o.b) { o.b = nullptr; }
  Bild(const Bild&) = delete;
  ~Bild() { Bitmap_Befreien(b); }
  // This and the helpers built on it assume 16-bit pixels. On a bitmap made with 8 bits they would
  // run past its end, so those tests use b->pixel directly.
  uint16_t* px() const { return reinterpret_cast<uint16_t*>(b->pixel); }
  uint16_t at(int x, int y) const { return px()[y * b->breite + x]; }
  void fuellen(uint16_t wert) const {
    for (int i = 0; i < b->breite * b->hoehe; ++i) px()[i] = wert;
  }
  bool ueberall(uint16_t wert) const {
    for (int i = 0; i < b->breite * b->hoehe; ++i)
      if (px()[i] != wert) return false;
    return true;
  }
};

// Every pixel its own value: 1 + its index.
Bild muster(int w, int h) {
  Bild m(w, h);
  // The values stay distinct and above 0 as long as w * h is below 65536; the largest source here
  // has 1100 * 50 = 55000 pixels.
  for (int i = 0; i < w * h; ++i) m.px()[i] = static_cast<uint16_t>(i + 1);
  return m;
}

TEST(ScaledBlits, HalvingTakesEverySecondColumnAndRow) {
  const Bild quelle = muster(100, 50);
  Bild ziel(50, 25);
  ASSERT_EQ(Grafik_Bild_Skaliert_Blit(quelle.b, ziel.b, 50, 25), 1);
  // The source step is exactly 2 both ways: the last pixel (49, 24) comes from (98, 48).
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 50; ++x) ASSERT_EQ(ziel.at(x, y), quelle.at(2 * x, 2 * y)) << x << "," << y;
}

TEST(ScaledBlits, DoublingRepeatsEveryPixelAndRow) {
  const Bild quelle = muster(10, 10);
  Bild ziel(20, 20);
  ASSERT_EQ(Grafik_Bild_Skaliert_Blit(quelle.b, ziel.b, 20, 20), 1);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(ziel.at(x, y), quelle.at(x / 2, y / 2)) << x << "," << y;
}

// The tables are kept for the next picture of the same size and steps; a
// source of another width with the same steps must still be read by its own rows.
TEST(ScaledBlits, KeptTablesServeASourceOfAnotherWidth) {
  // In steps of 1/128 both widths give the same: 100 * 128 / 256 = 50 and 101 * 128 / 256 = 50
  // rounded down. The kept tables therefore fit both sources, though their rows are 100 and 101
  // pixels long.
  const Bild schmal = muster(100, 10), breit = muster(101, 10);
  Bild ziel(256, 5);
  ASSERT_EQ(Grafik_Bild_Skaliert_Blit(schmal.b, ziel.b, 256, 5), 1);
  ASSERT_EQ(Grafik_Bild_Skaliert_Blit(breit.b, ziel.b, 256, 5), 1);
  // The last column reads 255 * 50 >> 7 = 99. A row offset left over from the narrow source would
  // be one pixel off for each source row further down.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 256; ++x) ASSERT_EQ(ziel.at(x, y), breit.at((x * 50) >> 7, 2 * y)) << x << "," << y;
}

TEST(ScaledBlits, RefusedSizesLeaveTheDestinationAlone) {
  // The large source makes 1024 x 10 a true reduction, so size alone can be the reason for
  // refusing it. The destination holds every size tried, which rules out lack of room as well.
  const Bild gross = muster(1100, 50), klein = muster(40, 30);
  Bild ziel(1100, 800);
  const struct Fall {
    const char* name;
    int (*blit)(const Bitmap*, Bitmap*, int32_t, int32_t);
    const Bild& quelle;
    int w, h;
  } faelle[] = {
      {"nearest 1025 wide", &Grafik_Bild_Skaliert_Blit, klein, 1025, 10},
      {"nearest 769 high", &Grafik_Bild_Skaliert_Blit, klein, 10, 769},
      {"nearest no width", &Grafik_Bild_Skaliert_Blit, klein, 0, 10},
      {"averaging 1024 wide", &Grafik_Bild_Blit_Clip, gross, 1024, 10},
      {"averaging larger than the source", &Grafik_Bild_Blit_Clip, klein, 41, 20},
      {"averaging no height", &Grafik_Bild_Blit_Clip, klein, 20, 0},
  };
  for (const Fall& f : faelle) {
    // Filled anew for each case, so a stray write is blamed on the case that made it.
    ziel.fuellen(0xAAAA);
    EXPECT_EQ(f.blit(f.quelle.b, ziel.b, f.w, f.h), 0) << f.name;
    EXPECT_TRUE(ziel.ueberall(0xAAAA)) << f.name;
  }
}

// Neither scaler clips, so a destination that cannot hold the size is refused
// rather than written past its end.
TEST(ScaledBlits, ADestinationSmallerThanTheSizeIsRefused) {
  const Bild quelle = muster(100, 50);
  // 40 rows would be enough for 25, but 40 columns are too few for 50.
  Bild ziel(40, 40);
  ziel.fuellen(0xAAAA);
  EXPECT_EQ(Grafik_Bild_Skaliert_Blit(quelle.b, ziel.b, 50, 25), 0);
  EXPECT_EQ(Grafik_Bild_Blit_Clip(quelle.b, ziel.b, 50, 25), 0);
  Bild acht(50, 25, 8);
  EXPECT_EQ(Grafik_Bild_Skaliert_Blit(quelle.b, acht.b, 50, 25), 0);  // pixels of another size
  EXPECT_TRUE(ziel.ueberall(0xAAAA));
}

TEST(ScaledBlits, AveragingMeansEachChannelOverItsBox) {
  Bild quelle(2, 1);
  quelle.px()[0] = 0xF800;  // red 248
  quelle.px()[1] = 0x001F;  // blue 248
  Bild ziel(1, 1);
  // Red and blue each average (248 + 0) / 2 = 124, which is 15 in five bits: 15 << 11 gives 0x7800
  // and blue adds 0x000F.
  ASSERT_EQ(Grafik_Bild_Blit_Clip(quelle.b, ziel.b, 1, 1), 1);
  EXPECT_EQ(ziel.at(0, 0), 0x780F);  // red 124, blue 124
}

TEST(ScaledBlits, AveragingNeverTurnsAColourIntoTheTransparentKey) {
  Bild dunkel(4, 4), leer(4, 4);
  // This colour is not 0 itself, yet its blue is still lifted by one step, 0x0840 to 0x0841. A box
  // made up of zeros has to stay 0, or transparent areas would turn solid.
  dunkel.fuellen(0x0840);  // red 8, green 8, blue 0
  leer.fuellen(0);
  Bild ziel(2, 2);
  ASSERT_EQ(Grafik_Bild_Blit_Clip(dunkel.b, ziel.b, 2, 2), 1);
  EXPECT_TRUE(ziel.ueberall(0x0841));  // blue raised to 8
  ASSERT_EQ(Grafik_Bild_Blit_Clip(leer.b, ziel.b, 2, 2), 1);
  EXPECT_TRUE(ziel.ueberall(0));
}

TEST(ScaledBlits, TheSourcesOwnSizeIsAPlainCopy) {
  const Bild quelle = muster(30, 20);
  Bild ziel(30, 20);
  // The source contains values such as 32, whose blue is 0. They have to arrive unchanged, while
  // averaging would lift the blue as in the test before.
  ASSERT_EQ(Grafik_Bild_Blit_Clip(quelle.b, ziel.b, 30, 20), 1);
  EXPECT_EQ(std::memcmp(ziel.b->pixel, quelle.b->pixel, 30 * 20 * 2), 0);
}

TEST(ScaledBlits, DoublingAnEightBitPicture) {
  Bild quelle(2, 2, 8), ziel(4, 4, 8);
  // Each byte becomes a block of 2 x 2, so the first source row fills the first two rows of the
  // destination.
  const uint8_t werte[4] = {1, 2, 3, 4};
  std::memcpy(quelle.b->pixel, werte, 4);
  ASSERT_EQ(Grafik_Bild_Verdoppeln(quelle.b, ziel.b, 4, 4), 1);
  const uint8_t erwartet[16] = {1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4};
  EXPECT_EQ(std::memcmp(ziel.b->pixel, erwartet, 16), 0);
  // Source and destination must agree in depth; a 16-bit destination is refused for an 8-bit
  // picture.
  Bild tief(4, 4);
  EXPECT_EQ(Grafik_Bild_Verdoppeln(quelle.b, tief.b, 4, 4), 0);
}

}  // namespace
