/*
 * Checks routines that rework a bitmap in place, such as kernel filters, light maps, trapezoid
 * tints, recolouring and frames, and two that produce a new one, the trapezoid mask and the
 * reduction by five. Most tests start from a flat picture, apply one routine and read a few pixels
 * inside, on and outside the affected area. A trapezoid is given by two horizontal edges, and
 * masks, tints and light maps share that form. One test filters the screen page itself to see that
 * the result is displayed.
 */
#include "graphics/grafik_filter.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "offene_seite.h"

namespace {

// Expected colours are made by the same conversion to 16 bits, so both sides lose the same low
// bits.
uint16_t grau(int v) { return static_cast<uint16_t>(Grafik_Farbe_Tiefe(16, v, v, v)); }

uint16_t px(const Bitmap* b, int x, int y) { return reinterpret_cast<const uint16_t*>(b->pixel)[y * b->breite + x]; }

// The colour is a plain pixel value in the bitmap's own depth: a packed colour at 16 bits, an
// index at 8.
Bitmap* flach(int w, int h, uint16_t farbe, int bits = 16) {
  Bitmap* b = Bitmap_Anlegen(w, h, bits);
  Bitmap_Rechteck_Fuellen(b, 0, 0, w, h, farbe);
  return b;
}

// Bits are counted through all rows without padding, lowest bit first.
bool maske(const Bitmap* b, int x, int y) {
  const int n = y * b->breite + x;
  return (b->maske[n / 8] >> (n % 8)) & 1;
}

TEST(GrafikFilter, SoftBlurScalesAFlatFieldAndLeavesItsRingTransparent) {
  Bitmap* b = flach(10, 10, grau(128));
  ASSERT_EQ(Grafik_Filter(b, Filter_Weich), 1);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) {
      // The outermost pixels lack neighbours for the 3 x 3 kernel and become 0. Inside, 128 makes
      // each product w * 128 >> 7 equal to the weight w, so the new grey is simply the sum of the
      // weights.
      const bool ring = x == 0 || y == 0 || x == 9 || y == 9;
      EXPECT_EQ(px(b, x, y), ring ? 0 : grau(80)) << x << "," << y;
    }
  Bitmap_Befreien(b);
}

TEST(GrafikFilter, EachProductIsRoundedDownOnItsOwnAndTheSumClamps) {
  // A bright centre in a dark field: the neighbours get 13 * 248 >> 7 = 25
  // along the sides and 3 * 248 >> 7 = 5 on the diagonals; a brightened
  // kernel clamps at 255 (channel 248, the top of five bits).
  Bitmap* b = flach(5, 5, 0);
  reinterpret_cast<uint16_t*>(b->pixel)[2 * 5 + 2] = 0xFFFF;
  ASSERT_EQ(Grafik_Filter(b, Filter_Weich), 1);
  int r = 0, g = 0, bl = 0;
  Grafik_Farbe_Zerlegen(px(b, 2, 1), 16, &r, &g, &bl);
  // A 16-bit pixel keeps six bits of green and five of red, so both read back as 24. On the
  // diagonal the 5 reads back as 4.
  EXPECT_EQ(g, 25 & ~3);
  EXPECT_EQ(r, 25 & ~7);
  Grafik_Farbe_Zerlegen(px(b, 1, 1), 16, &r, &g, &bl);
  EXPECT_EQ(g, 4);
  Bitmap_Befreien(b);

  // A single weight at the centre: 300 * 128 >> 7 = 300, which has to stop at 255 and not wrap.
  static const int32_t stark[9] = {0, 0, 0, 0, 300, 0, 0, 0, 0};
  Bitmap* c = flach(3, 3, grau(128));
  // In a 3 x 3 picture just the middle pixel has all its neighbours, so it is the one to look at.
  ASSERT_EQ(Grafik_Filter(c, Filter_Kern{3, 3, stark}), 1);
  EXPECT_EQ(px(c, 1, 1), 0xFFFF);
  Bitmap_Befreien(c);
}

TEST(GrafikFilter, KernelsAndBitmapsItRefuses) {
  // An even width or height has no middle element to place on the pixel.
  static const int32_t gerade[6] = {1, 2, 3, 4, 5, 6};
  struct Fall {
    const char* name;
    int bits;
    Filter_Kern kern;
  };
  const Fall faelle[] = {
      {"even width", 16, {2, 3, gerade}},
      {"even height", 16, {3, 2, gerade}},
      {"8-bit picture", 8, Filter_Weich},
  };
  for (const Fall& f : faelle) {
    Bitmap* b = flach(6, 6, f.bits == 8 ? 77 : grau(128), f.bits);
    // A copy of the bytes from before the call, to show that a refusal leaves the picture as it
    // was.
    const std::vector<uint8_t> vorher(b->pixel, b->pixel + Bitmap_Pixel_Groesse(b));
    EXPECT_EQ(Grafik_Filter(b, f.kern), 0) << f.name;
    EXPECT_EQ(std::vector<uint8_t>(b->pixel, b->pixel + Bitmap_Pixel_Groesse(b)), vorher) << f.name;
    Bitmap_Befreien(b);
  }
}

TEST(GrafikFilter, ShiftKernelHalvesEveryChannelEdgeToEdge) {
  // The values survive halving and the 16-bit format alike, for example red 200 = 25 * 8 and green
  // 100 = 25 * 4. The loop includes the edges, as this kernel leaves no transparent ring.
  Bitmap* b = flach(4, 3, static_cast<uint16_t>(Grafik_Farbe_Tiefe(16, 200, 100, 64)));
  ASSERT_EQ(Grafik_Filter(b, Filter_Halb), 1);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(px(b, x, y), Grafik_Farbe_Tiefe(16, 100, 50, 32));
  Bitmap_Befreien(b);
}

class GrafikFilterSeite : public Offene_Seite {};

TEST_F(GrafikFilterSeite, FilteringTheScreenPageReachesTheDisplay) {
  Bitmap_Rechteck_Fuellen(seite(), 0, 0, W, H, grau(128));
  ASSERT_EQ(Grafik_Filter(seite(), Filter_Weich), 1);
  // The same grey as on an ordinary bitmap, while the corner belongs to the ring and is 0.
  EXPECT_EQ(Screen_Seiten.speicher[100 * W + 100], grau(80));
  EXPECT_EQ(Screen_Seiten.speicher[0], 0);
  EXPECT_TRUE(anzeige_gleich_speicher());
}

TEST(Lichtmaske, DarkPixelsKeepBlueEightAndOnlyTheTrapezoidIsLit) {
  // Light -300 on mid grey: red and green 0, blue 8, never the transparent 0.
  Bitmap* bild = flach(20, 10, grau(128));
  Bitmap* licht = Bitmap_Anlegen(20, 10, 16);
  // This lights columns 5 to 9 on rows 2 to 6 of the map. 128 - 300 is below 0, so red and green
  // stop at 0.
  ASSERT_EQ(Grafik_Lichtmaske_Viereck(licht, Trapez{5, 2, 4, 5, 6, 4}, -300), 1);
  // Adds a second, tiny area to the same map at the top left corner: 128 + 40 = 168 there. A point
  // outside both areas keeps its 128.
  ASSERT_EQ(Grafik_Lichtmaske_Viereck(licht, Trapez{0, 0, 1, 0, 0, 1}, 40), 1);
  ASSERT_EQ(Grafik_Lichtmaske_Anwenden(bild, licht), 1);
  int r = -1, g = -1, b = -1;
  Grafik_Farbe_Zerlegen(px(bild, 7, 4), 16, &r, &g, &b);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 8);
  EXPECT_EQ(px(bild, 0, 0), grau(168));
  EXPECT_EQ(px(bild, 15, 8), grau(128));
  // Maps of another size are refused.
  Bitmap* klein = Bitmap_Anlegen(19, 10, 16);
  // The map is one column narrower than the picture.
  EXPECT_EQ(Grafik_Lichtmaske_Anwenden(bild, klein), 0);
  Bitmap_Befreien(klein);
  Bitmap_Befreien(licht);
  Bitmap_Befreien(bild);
}

// The inside of a trapezoid mask row by row: first and last set column.
std::vector<std::pair<int, int>> zeilen(const Bitmap* m) {
  // Gives the span of each row, or (-1, -1) for an empty one, so two masks can be compared without
  // their colours.
  std::vector<std::pair<int, int>> z;
  for (int y = 0; y < m->hoehe; ++y) {
    int von = -1, bis = -1, anzahl = 0;
    for (int x = 0; x < m->breite; ++x)
      if (maske(m, x, y)) {
        if (von < 0) von = x;
        bis = x, ++anzahl;
      }
    // A row without gaps has exactly bis - von + 1 set pixels.
    EXPECT_EQ(anzahl, von < 0 ? 0 : bis - von + 1) << "row " << y << " has a gap";
    z.emplace_back(von, bis);
  }
  return z;
}

TEST(Trapez, EitherEdgeMayComeFirstAndFlatSidesFillWholeRows) {
  // Each edge is written as left end, row and length: the upper runs from column 20 to 30 on row
  // 0, the lower from 0 to 50 on row 5. Both constants describe the same area.
  const Trapez oben_zuerst{20, 0, 10, 0, 5, 50};
  const Trapez unten_zuerst{0, 5, 50, 20, 0, 10};
  Bitmap* a = Trapez_Maske(oben_zuerst, 0x1234, 16);
  Bitmap* b = Trapez_Maske(unten_zuerst, 0x1234, 16);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // The mask is just large enough for the shape and counts both ends: columns 0 to 50 make 51,
  // rows 0 to 5 make 6.
  EXPECT_EQ(a->breite, 51);
  EXPECT_EQ(a->hoehe, 6);
  const auto za = zeilen(a);
  EXPECT_EQ(za, zeilen(b));
  // The left side runs four columns a row: each row starts left of the one
  // above. The top row holds its edge and the first step of each side.
  EXPECT_LE(za.front().first, 20);
  EXPECT_GE(za.front().second, 30);
  EXPECT_LT(za.front().second - za.front().first, 15);
  EXPECT_EQ(za.back(), std::make_pair(0, 50));
  for (std::size_t y = 1; y < za.size(); ++y) EXPECT_LT(za[y].first, za[y - 1].first);
  // Inside has the colour, outside is 0.
  EXPECT_EQ(px(a, 25, 0), 0x1234);
  EXPECT_EQ(px(a, 0, 0), 0);
  Bitmap_Befreien(a);
  Bitmap_Befreien(b);
  // An edge of negative length gives no mask.
  EXPECT_EQ(Trapez_Maske(Trapez{0, 0, -5, 0, 3, 4}, 1, 16), nullptr);
}

TEST(Trapez, TintingChangesOnlyTheInsideAndKeepsTheEdgesOfTheBitmap) {
  Bitmap* b = flach(30, 10, grau(128));
  const uint16_t rot = static_cast<uint16_t>(Grafik_Farbe_Tiefe(16, 248, 0, 0));
  // Reaching past the left edge: the part inside the bitmap is tinted.
  ASSERT_EQ(Grafik_Viereck_Einfaerben(b, Trapez{-5, 2, 15, -5, 6, 15}, rot, 128), 1);
  // The shape covers columns -5 to 10 on rows 2 to 6, and strength 128 replaces the picture fully.
  // Column 11 and row 1 lie just outside and must stay grey.
  EXPECT_EQ(px(b, 0, 4), rot);
  EXPECT_EQ(px(b, 9, 6), rot);
  EXPECT_EQ(px(b, 11, 4), grau(128));
  EXPECT_EQ(px(b, 3, 1), grau(128));
  ASSERT_EQ(Grafik_Viereck_Einfaerben(b, Trapez{20, 0, 5, 20, 9, 5}, rot, 64), 1);
  int r = 0, g = 0, bl = 0;
  Grafik_Farbe_Zerlegen(px(b, 22, 5), 16, &r, &g, &bl);
  // Strength 64 is half of 128, so picture and colour count equally: 64 + 124 = 188, cut to 184 by
  // the five bits of red. Green has nothing to add to its 64.
  EXPECT_EQ(r, (128 / 2 + 248 / 2) & ~7);
  EXPECT_EQ(g, 64);
  Bitmap_Befreien(b);
}

TEST(KleineBildRoutinen, ColourReplacementZeroToOneAndTheFrame) {
  Bitmap* b = flach(6, 4, 5);
  reinterpret_cast<uint16_t*>(b->pixel)[0] = 0;
  // 4 + 3 columns exceed the width of 6. The whole call is refused, not cut to fit, so even column
  // 5 inside the bitmap keeps its colour.
  EXPECT_EQ(Bitmap_Farbe_Ersetzen(b, 4, 0, 3, 2, 5, 9), 0);  // leaves the bitmap
  EXPECT_EQ(px(b, 5, 0), 5);
  // Replaces within columns 2 to 4 and rows 1 to 2; (1, 1) is the neighbour just outside.
  EXPECT_EQ(Bitmap_Farbe_Ersetzen(b, 2, 1, 3, 2, 5, 9), 1);
  EXPECT_EQ(px(b, 2, 1), 9);
  EXPECT_EQ(px(b, 4, 2), 9);
  EXPECT_EQ(px(b, 1, 1), 5);
  Bitmap_Null_Zu_Eins(b);
  // Has to be read before the frame is drawn, which overwrites this corner.
  EXPECT_EQ(px(b, 0, 0), 1);
  Bitmap_Rahmen(b, 0x12);
  // The frame's byte fills both halves of a 16-bit pixel, so 0x12 becomes 0x1212. It is one pixel
  // wide, and (2, 1) inside keeps its 9.
  EXPECT_EQ(px(b, 3, 0), 0x1212);
  EXPECT_EQ(px(b, 0, 2), 0x1212);
  EXPECT_EQ(px(b, 5, 3), 0x1212);
  EXPECT_EQ(px(b, 2, 1), 9);
  Bitmap_Befreien(b);
}

TEST(KleineBildRoutinen, ReductionByFiveWeighsTheSetBytesOfEachBlock) {
  // 11 / 5 = 2 and 6 / 5 = 1, so the last column and the last row belong to no block.
  Bitmap* b = Bitmap_Anlegen(11, 6, 8);  // two whole blocks; the rest is dropped
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) b->pixel[y * 11 + x] = 255;
  // The two set bytes differ, 1 and 9, because just being set counts, not the value.
  b->pixel[2 * 11 + 7] = 1;   // the centre of the second block
  b->pixel[4 * 11 + 9] = 9;   // and its corner
  b->pixel[5 * 11 + 10] = 9;  // outside every block
  Bitmap* k = Bitmap_Verkleinern_5(b);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->breite, 2);
  EXPECT_EQ(k->hoehe, 1);
  EXPECT_EQ(k->pixel[0], 255);  // 468 capped
  // 52 is the weight of the block's centre, 4 that of a corner. The fully set first block adds up
  // all the weights and so reaches the cap.
  EXPECT_EQ(k->pixel[1], 52 + 4);
  Bitmap_Befreien(k);
  Bitmap_Befreien(b);
}

}  // namespace
