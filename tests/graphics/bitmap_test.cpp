/*
 * Checks the packing of 16-bit colours, the lookup and conversion of palettes, and the making,
 * copying and freeing of Bitmap records, mostly against values worked out by hand. The colour
 * tests pass plain numbers; the palette tests build tables of 768 bytes, three for each of 256
 * entries; the record tests allocate bitmaps and free them again. The state they share with the
 * rest of the program is the global Grafik_Ziel, whose depth decides how the two colour makers
 * pack.
 */
#include "graphics/bitmap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

TEST(Farbe, MakersPackByTheTargetDepth) {
  // A target of 8 bits, or none, still packs as 565; 15 packs as 555 and 24 gives 0. Components
  // past their range count as its top: 20 of 15 gives the same 0xF800 as 15 does.
  struct Fall {
    int ziel;  // 0: no target
    uint32_t r, g, b;
    bool vier_bit;
    Farbe_16 erwartet;
  };
  // clang-format off
  const Fall faelle[] = {
      {16, 15, 15, 15, true, 0xFFFF},  {16, 0, 0, 0, true, 0},         {16, 20, 0, 0, true, 0xF800},
      {16, 15, 0, 0, true, 0xF800},    {15, 15, 15, 15, true, 0x7FFF}, {0, 255, 0, 0, false, 0xF800},
      {0, 0, 255, 0, false, 0x07E0},   {8, 0, 0, 255, false, 0x001F},  {15, 0, 255, 0, false, 0x03E0},
      {16, 300, 300, 300, false, 0xFFFF}, {24, 255, 255, 255, false, 0},
      // 7 * 255 / 15 = 119: red 0x7000 | green 119 << 3 & 0x7E0 = 0x3A0 | blue 119 >> 3 = 14
      {16, 7, 7, 7, true, 0x73AE},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    // The old pointer goes back before the check, because ziel is gone at the end of this pass and
    // the global must not point to it.
    Bitmap* vorher = Grafik_Ziel;
    Bitmap ziel;
    ziel.bits = static_cast<uint8_t>(f.ziel);
    Grafik_Ziel = f.ziel != 0 ? &ziel : nullptr;
    const Farbe_16 p = f.vier_bit ? Grafik_Farbe(f.r, f.g, f.b) : Grafik_Farbe_256(f.r, f.g, f.b);
    Grafik_Ziel = vorher;
    EXPECT_EQ(p, f.erwartet) << "target " << f.ziel << " rgb " << f.r << "," << f.g << "," << f.b;
  }
}

TEST(Farbe, DepthPackingSplittingAndLuminance) {
  // -5 counts as 0 and 300 as 255, so green fills its six bits (0x07E0) and blue gives 8 >> 3 = 1.
  EXPECT_EQ(Grafik_Farbe_Tiefe(16, -5, 300, 8), 0x07E1u);
  EXPECT_EQ(Grafik_Farbe_Tiefe(15, 255, 0, 0), 0x7C00u);
  EXPECT_EQ(Grafik_Farbe_Tiefe(8, 255, 0, 0), 0u);

  int r = -1, g = -1, b = -1;
  Grafik_Farbe_Zerlegen(0xFFFF, 16, &r, &g, &b);
  // The channels are only shifted up, 31 << 3 = 248 and 63 << 2 = 252, so white does not come back
  // as 255.
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{248, 252, 248}));
  Grafik_Farbe_Zerlegen(0x7FFF, 15, &r, &g, &b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{248, 248, 248}));
  // The 7s show that depth 8 leaves the three outputs unwritten.
  r = g = b = 7;
  Grafik_Farbe_Zerlegen(0xFFFF, 8, &r, &g, &b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{7, 7, 7}));

  EXPECT_EQ(Grafik_Helligkeit(0xFFFF, 16), (30 * 248 + 50 * 252 + 20 * 248) / 100);
  EXPECT_EQ(Grafik_Helligkeit(0xFFFF, 8), 0);
  EXPECT_EQ(Grafik_565_Nach_555(0xFFFF), 0x7FFF);
  EXPECT_EQ(Grafik_565_Nach_555(0x0020), 0);
}

TEST(Farbe, ContrastTurnsAtLuminance181) {
  // Without these flags the test would also pass if no colour had luminance 180 or 181, since the
  // loop would then check nothing.
  bool gefunden_180 = false, gefunden_181 = false;
  for (uint32_t p = 0; p < 0x10000; ++p) {
    const int l = Grafik_Helligkeit(p, 16);
    if (l == 180) {
      EXPECT_EQ(Grafik_Farbe_Kontrast(p, 16), 0xFFFF);
      gefunden_180 = true;
    } else if (l == 181) {
      EXPECT_EQ(Grafik_Farbe_Kontrast(p, 16), 1);
      gefunden_181 = true;
    }
  }
  EXPECT_TRUE(gefunden_180 && gefunden_181);
}

TEST(Palette, NearestIndexNeverZeroFirstOfEqualsAndStopsBelow400) {
  std::vector<uint8_t> pal(768, 255);
  pal[0] = pal[1] = pal[2] = 0;  // entry 0 is black, never chosen
  // Black matches entry 0 exactly, yet the answer is 1: the other 255 entries are equally white
  // and the first of them is kept.
  EXPECT_EQ(Grafik_Palette_Index(0, 16, pal.data()), 1);

  // Entries 3 and 5 are equally near red; the lower wins.
  auto setze = [&](int i, uint8_t r, uint8_t g, uint8_t b) { pal[3 * i] = r, pal[3 * i + 1] = g, pal[3 * i + 2] = b; };
  // 0xF800 splits into (248, 0, 0), so this red is 48 away. 35 * 48 = 1680 is above 400, and the
  // search goes on to meet entry 5 as an equal.
  setze(3, 200, 0, 0);
  setze(5, 200, 0, 0);
  EXPECT_EQ(Grafik_Palette_Index(0xF800, 16, pal.data()), 3);

  // Entry 7 is within 400 (35 * 8 = 280) and ends the search before exact entry 9.
  setze(7, 240, 0, 0);
  setze(9, 248, 0, 0);
  EXPECT_EQ(Grafik_Palette_Index(0xF800, 16, pal.data()), 7);
}

TEST(Palette, RowsThroughSixBitPalettes) {
  std::vector<uint8_t> pal(768, 0);
  pal[3] = 63, pal[4] = 63, pal[5] = 63;  // entry 1 white
  pal[6] = 63, pal[7] = 32, pal[8] = 1;   // entry 2
  const uint8_t idx[3] = {0, 1, 2};
  uint16_t px[3];
  Palette_Zeile_565(idx, px, 3, 1, pal.data());
  EXPECT_EQ(px[0], 0);
  EXPECT_EQ(px[1], 0xFFFF);
  // Red 63 >> 1 = 31 and blue 1 >> 1 = 0 lose a bit, while green keeps all six and stays 32.
  EXPECT_EQ(px[2], (31 << 11) | (32 << 5) | 0);
  Palette_Zeile_555(idx, px, 3, 1, pal.data());
  EXPECT_EQ(px[1], 0x7FFF);
  EXPECT_EQ(px[2], (31 << 10) | (16 << 5) | 0);

  const uint16_t tabelle[3] = {0x1111, 0x2222, 0x3333};
  const uint8_t quelle[2 * 4] = {0, 1, 2, 0, 2, 2, 1, 1};
  uint16_t ziel[3 * 4] = {};
  // Takes the 2 x 2 square at column 1 of the source, indices 1 2 over 2 1, to (1, 1) of a target
  // 4 wide: elements 5, 6, 9 and 10.
  EXPECT_EQ(Blit_Indizes_Palette_16(quelle, 1, 0, 2, 2, 4, ziel, 1, 1, 4, tabelle), 1);
  EXPECT_EQ(ziel[5], 0x2222);
  EXPECT_EQ(ziel[6], 0x3333);
  EXPECT_EQ(ziel[9], 0x3333);
  EXPECT_EQ(ziel[10], 0x2222);
  EXPECT_EQ(ziel[4], 0);
}

TEST(Bitmap, RecordsAreZeroedAndMaskBlocksSized) {
  struct Fall {
    int w, h;
    std::size_t maske;
  };
  for (const Fall& f : {Fall{1, 1, 4}, Fall{7, 1, 4}, Fall{8, 1, 5}, Fall{20, 10, 29}}) {
    // The size is the pixel count / 8, rounded down, plus 4: 20 x 10 gives 200 / 8 + 4 = 29.
    EXPECT_EQ(Bitmap_Masken_Groesse(f.w, f.h), f.maske) << f.w << "x" << f.h;
    Bitmap* bm = Bitmap_Anlegen_Maske(f.w, f.h, 16);
    ASSERT_NE(bm, nullptr);
    EXPECT_EQ(bm->maske, bm->pixel + 2 * f.w * f.h);
    for (std::size_t i = 0; i < f.maske; ++i) EXPECT_EQ(bm->maske[i], 0);
    bm = Bitmap_Befreien(bm);
    EXPECT_EQ(bm, nullptr);
  }
  EXPECT_EQ(Bitmap_Anlegen(-1, 4, 16), nullptr);
  EXPECT_EQ(Bitmap_Anlegen(4, 4, 24), nullptr);
  EXPECT_EQ(Bitmap_Anlegen(60000, 60000, 16), nullptr);  // beyond any picture: refused like no memory
  // A palette bitmap needs 8-bit pixels and a 16-bit wide table: 8 with 15 is accepted below, 16
  // with 16 and 8 with 8 are not.
  EXPECT_EQ(Bitmap_Anlegen_Palette(4, 4, 16, 16), nullptr);
  EXPECT_EQ(Bitmap_Anlegen_Palette(4, 4, 8, 8), nullptr);
  EXPECT_EQ(Bitmap_Befreien(nullptr), nullptr);

  Bitmap* pal = Bitmap_Anlegen_Palette(3, 2, 8, 15);
  ASSERT_NE(pal, nullptr);
  // The parts follow each other without a gap: 768 bytes of RGB, 256 table entries of two bytes,
  // then the pixels.
  EXPECT_EQ(pal->rgb_palette + 768, reinterpret_cast<uint8_t*>(pal->pixel_tabelle));
  EXPECT_EQ(reinterpret_cast<uint8_t*>(pal->pixel_tabelle) + 512, pal->pixel);
  Bitmap_Befreien(pal);

  Bitmap* gepackt = Bitmap_Anlegen_Gepackt_Maske(10, 10, 16, 33);
  ASSERT_NE(gepackt, nullptr);
  EXPECT_EQ(gepackt->gepackt, 1);
  EXPECT_EQ(gepackt->pack_groesse, 33u);
  // The pack size replaces width * height * 2 here, so the mask starts after 33 bytes and not
  // after 200.
  EXPECT_EQ(gepackt->maske, gepackt->pixel + 33);
  Bitmap_Befreien(gepackt);
}

TEST(Bitmap, CopyTakesPixelsNotMaskAndFreeingTakesOwnedBlocks) {
  Bitmap* bm = Bitmap_Anlegen_Maske(3, 2, 16);
  auto* px = reinterpret_cast<uint16_t*>(bm->pixel);
  for (int i = 0; i < 6; ++i) px[i] = static_cast<uint16_t>(i + 1);
  bm->maske[0] = 0x3F;
  bm->begleit_bitmap = Bitmap_Anlegen(5, 5, 8);  // freed with the record (the sanitizer sees leaks)
  Bitmap* kopie = Bitmap_Kopieren(bm);
  ASSERT_NE(kopie, nullptr);
  EXPECT_EQ(kopie->maske, nullptr);
  EXPECT_EQ(std::memcmp(kopie->pixel, bm->pixel, 12), 0);
  EXPECT_EQ(Bitmap_Kopieren(nullptr), nullptr);
  Bitmap_Befreien(kopie);
  Bitmap_Befreien(bm);
}

TEST(Bitmap, PaletteConversionByDepths) {
  std::vector<uint8_t> pal(768, 0);
  for (int i = 0; i < 256; ++i) pal[3 * i] = pal[3 * i + 1] = pal[3 * i + 2] = static_cast<uint8_t>(i / 4);
  Bitmap* acht = Bitmap_Anlegen_Maske(2, 1, 8);
  acht->pixel[0] = 0;
  acht->pixel[1] = 252;  // component 63: white

  Bitmap* b15 = Bitmap_Palette_Wandeln(acht, 15, pal.data());
  ASSERT_NE(b15, nullptr);
  EXPECT_NE(b15->maske, nullptr);
  EXPECT_EQ(reinterpret_cast<uint16_t*>(b15->pixel)[1], 0x7FFF);
  Bitmap* b16 = Bitmap_Palette_Wandeln(acht, 16, pal.data());
  ASSERT_NE(b16, nullptr);
  // The same masked source gives a mask at 15 bits but none at 16.
  EXPECT_EQ(b16->maske, nullptr);
  EXPECT_EQ(reinterpret_cast<uint16_t*>(b16->pixel)[1], 0xFFFF);
  Bitmap* b8 = Bitmap_Palette_Wandeln(acht, 8, pal.data());
  ASSERT_NE(b8, nullptr);
  EXPECT_EQ(b8->pixel[1], 252);

  // Back to 8 bits: 0 stays 0, white finds an entry within reach of white.
  Bitmap* zurueck = Bitmap_Palette_Wandeln(b16, 8, pal.data());
  ASSERT_NE(zurueck, nullptr);
  EXPECT_EQ(zurueck->pixel[0], 0);
  // This is a bound and not an index because the grey ramp repeats: entries 240 to 243 all hold
  // 60.
  EXPECT_GE(zurueck->pixel[1], 240);

  EXPECT_EQ(Bitmap_Palette_Wandeln(acht, 24, pal.data()), nullptr);
  EXPECT_EQ(Bitmap_Palette_Wandeln(nullptr, 16, pal.data()), nullptr);
  Bitmap* gepackt = Bitmap_Anlegen_Gepackt(2, 1, 8, 4);
  EXPECT_EQ(Bitmap_Palette_Wandeln(gepackt, 16, pal.data()), nullptr);
  for (Bitmap* b : {acht, b15, b16, b8, zurueck, gepackt}) Bitmap_Befreien(b);
}

}  // namespace
