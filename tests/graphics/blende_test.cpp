/*
 * Checks the shuffled cell order of the dissolve, the soft-edged wipe between two pictures and the
 * lossy block codec. The wipe is tested twice, first step by step into a bitmap in memory, then as
 * a whole on the screen pages of a fixture. The codec tests encode a picture, decode it again and
 * compare the colour channels. The dissolve table outlives a single call, so its test resets it
 * before relying on a new shuffle.
 */
#include "graphics/blende.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/offene_seite.h"
#include "graphics/screen.h"
#include "platform/speicher.h"
#include "support/png.h"

namespace {

TEST(Aufloesung, OrderIsAPermutationShuffledOnceUntilReset) {
  Aufloesung_Tabelle_Ruecksetzen();
  ASSERT_EQ(Aufloesung_Tabelle_Erzeugen(), 1);
  std::vector<uint32_t> erste(Aufloesung_Tabelle(), Aufloesung_Tabelle() + AUFLOESUNG_ZELLEN);
  std::vector<uint32_t> sortiert = erste;
  std::sort(sortiert.begin(), sortiert.end());
  // Sorted, the table must read 0, 1, 2 and so on, which shows that no cell is missing or doubled.
  for (uint32_t i = 0; i < AUFLOESUNG_ZELLEN; ++i) ASSERT_EQ(sortiert[i], i);
  EXPECT_NE(erste[0] + erste[1] + erste[2], 0u + 1u + 2u);

  // Without a reset in between, a second call must leave the order as it is.
  Aufloesung_Tabelle_Erzeugen();
  EXPECT_TRUE(std::equal(erste.begin(), erste.end(), Aufloesung_Tabelle()));
  Aufloesung_Tabelle_Ruecksetzen();
  Aufloesung_Tabelle_Erzeugen();
  EXPECT_FALSE(std::equal(erste.begin(), erste.end(), Aufloesung_Tabelle()));
}

// Two pictures that tell apart at a glance: deep blue panel and a striped pitch.
Bitmap* flaeche(bool rasen) {
  // The caller frees the bitmap. The pitch changes between green 120 and 150 every 40 rows.
  Bitmap* b = Bitmap_Anlegen(640, 480, 16);
  auto* p = reinterpret_cast<uint16_t*>(b->pixel);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      p[y * 640 + x] = static_cast<uint16_t>(rasen ? Grafik_Farbe_Tiefe(16, 40, (y / 40) % 2 ? 150 : 120, 40)
                                                   : Grafik_Farbe_Tiefe(16, 24, 40, 104));
  return b;
}

// The six-bit green of an RGB565 pixel, 0 to 63; it has twice the steps of red or blue, so it
// shows the blend weight most finely.
int gruen(uint16_t p) { return (p >> 5) & 0x3F; }

// The wipe's edge climbs 32 rows per step; above it the old picture stays,
// inside it the new one comes in by a quarter per 32 rows.
TEST(BlendeWischen, EachStepDrawsTheSoftEdgeAboveTheLast) {
  Bitmap* alt = flaeche(false);
  Bitmap* neu = flaeche(true);
  Bitmap* arbeit = Bitmap_Anlegen(640, BLENDE_BAND + 32, 16);
  Bitmap* bild = Bitmap_Kopieren(alt);
  const auto* p = reinterpret_cast<const uint16_t*>(bild->pixel);
  const uint16_t alt_farbe = reinterpret_cast<const uint16_t*>(alt->pixel)[0];
  for (int schritt = 0; schritt < BLENDE_SCHRITTE; ++schritt) {
    const int s = schritt * 32;
    Blende_Wischen_Schritt(alt, neu, arbeit, s, bild);
    // The skip comes after the drawing, since bild is built up over the steps and each one has to
    // run; only the checks and the PNG are limited to every fourth.
    if (schritt % 4 != 3) continue;
    char name[40];
    std::snprintf(name, sizeof name, "blende_wischen_%02d.png", schritt);
    testhilfe::png_schreiben(name, bild);
    // First row of the soft band, 128 below the picture at s 0. At step 7, s is 224 and the band
    // starts at row 384, so row 383 must still be old.
    const int oben = 608 - s;
    if (oben > 0 && oben <= 480) {
      EXPECT_EQ(p[(oben - 1) * 640 + 10], alt_farbe) << "above the edge at s " << s;
    }
    for (int o = 0; o < BLENDE_BAND; o += 32) {
      // Five rows into a strip of 32, so the sample does not sit on the border between two
      // weights.
      const int zeile = oben + o + 5;
      if (zeile < 0 || zeile >= 480) continue;
      const uint16_t n = reinterpret_cast<const uint16_t*>(neu->pixel)[zeile * 640 + 10];
      // At s 224 and o 32 the row is 421, with new green 30 and old green 10: (30 * 32 + 10 * 96)
      // / 128 = 15.
      const int erwartet = (gruen(n) * o + gruen(alt_farbe) * (128 - o)) / 128;
      EXPECT_NEAR(gruen(p[zeile * 640 + 10]), erwartet, 1) << "row " << zeile << " at s " << s;
    }
  }
  Bitmap_Befreien(bild);
  Bitmap_Befreien(arbeit);
  Bitmap_Befreien(neu);
  Bitmap_Befreien(alt);
}

class BlendeSeite : public Offene_Seite {};

TEST_F(BlendeSeite, OnlyModeTwoWipesAndTheNewPictureEndsWhole) {
  Bitmap* alt = flaeche(false);
  Bitmap* neu = flaeche(true);
  Bitmap_Blit(alt, 0, 0, W, H, seite(), 0, 0);
  Bitmap_Blit(neu, 0, 0, W, H, Screen_Seiten.seite[1], 0, 0);
  Blende_Wischen(1);
  EXPECT_EQ(std::memcmp(Screen_Seiten.speicher, alt->pixel, W * H * 2), 0);
  Blende_Wischen(BLENDE_WISCHEN);
  // An exact comparison, so no blended row of the last step may be left behind.
  EXPECT_EQ(std::memcmp(Screen_Seiten.speicher, neu->pixel, W * H * 2), 0);
  EXPECT_TRUE(anzeige_gleich_speicher());
  Bitmap_Befreien(neu);
  Bitmap_Befreien(alt);
}

// A picture with flat areas, soft gradients and hard edges.
Bitmap* testbild(int w, int h) {
  // The caller frees the bitmap. The right half has tiles of 3 x 5 pixels, which do not line up
  // with blocks of 8 x 4, so both colours meet inside a block.
  Bitmap* b = Bitmap_Anlegen(w, h, 16);
  auto* p = reinterpret_cast<uint16_t*>(b->pixel);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p[y * w + x] = static_cast<uint16_t>(x < w / 2 ? Grafik_Farbe_Tiefe(16, x * 4, y * 3, 200 - x)
                                                     : ((x / 3 + y / 5) % 2 ? 0xF800 : 0x041F));
  return b;
}

TEST(BlockCodec, DecodesWithinTheStepOfEachChannel) {
  const int w = 48, h = 32;
  Bitmap* bild = testbild(w, h);
  const auto* quelle = reinterpret_cast<const uint16_t*>(bild->pixel);
  for (int q : {3, 6}) {
    std::size_t groesse = 0;
    uint8_t* puffer = Block_Kodieren(bild, q, 8, 4, &groesse);
    ASSERT_NE(puffer, nullptr);
    // Three bytes for each pixel and three more for each block: 4608 + 48 * 3 = 4752.
    EXPECT_EQ(groesse, std::size_t(w * h * 3 + (h / 4) * (w / 8) * 3));
    std::vector<uint16_t> zurueck(w * h);
    Block_Dekodieren(zurueck.data(), q, 8, 4, puffer, w, h);
    for (int i = 0; i < w * h; ++i) {
      const uint16_t a = quelle[i], b = zurueck[i];
      // The allowed error differs by channel: at q 3 red may be off by 1, green not at all and
      // blue by 2. Green is compared without its lowest bit.
      ASSERT_LT(std::abs((a >> 11) - (b >> 11)), q - 1) << "red at " << i << ", q " << q;
      ASSERT_LT(std::abs(((a & 0x7E0) >> 6) - ((b & 0x7E0) >> 6)), q - 2) << "green at " << i << ", q " << q;
      ASSERT_LT(std::abs((a & 0x1F) - (b & 0x1F)), q) << "blue at " << i << ", q " << q;
    }
    Speicher_Befreien(puffer);
  }
  Bitmap_Befreien(bild);
}

TEST(BlockCodec, AFlatBlockHasNoDeviationsAndComesBackAsItsAverage) {
  Bitmap* bild = Bitmap_Anlegen(4, 4, 16);
  const uint16_t farbe = 0x7BCF & ~0x20;  // green's lowest bit is not coded
  std::fill_n(reinterpret_cast<uint16_t*>(bild->pixel), 16, farbe);
  std::size_t groesse = 0;
  uint8_t* puffer = Block_Kodieren(bild, 1, 4, 4, &groesse);  // q below 3 counts as 3
  ASSERT_EQ(groesse, 16u * 3 + 3);
  // The first three bytes hold the block's average; the deviations after them are all 0, as every
  // pixel equals it.
  EXPECT_TRUE(std::all_of(puffer + 3, puffer + groesse, [](uint8_t b) { return b == 0; }));
  uint16_t zurueck[16] = {};
  Block_Dekodieren(zurueck, 0, 4, 4, puffer, 4, 4);
  for (uint16_t p : zurueck) EXPECT_EQ(p, farbe);
  Speicher_Befreien(puffer);
  Bitmap_Befreien(bild);
  // groesse still holds 51 from the call above, so the 0 shows that a null bitmap also resets the
  // size.
  EXPECT_EQ(Block_Kodieren(nullptr, 4, 4, 4, &groesse), nullptr);
  EXPECT_EQ(groesse, 0u);
}

}  // namespace
