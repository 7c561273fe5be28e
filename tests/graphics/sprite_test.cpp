/*
 * Checks the stored form of run-length sprites: small bitmaps are packed, and the control values,
 * row ends and sizes that result are compared with numbers worked out by hand. The packed rows are
 * then decoded again, whole, from a chosen row or with clipped columns, and must show the source
 * pixels. Further cases turn 565 colours into 555, move the hot-spot, and pass a sprite through a
 * byte block and back. That block is then damaged in one place at a time, and each damaged copy
 * must be refused with a null pointer.
 */
#include "graphics/sprite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/resf_schreiber.h"
#include "graphics/zeilen.h"

namespace {

Bitmap* bild_16(int w, int h, const std::vector<uint16_t>& px) {
  Bitmap* bm = Bitmap_Anlegen(w, h, 16);
  // The length comes from px alone, so px must not hold more than w * h values. Rows follow one
  // another without padding.
  std::memcpy(bm->pixel, px.data(), px.size() * 2);
  return bm;
}

Bitmap* bild_8(int w, int h, const std::vector<uint8_t>& px) {
  Bitmap* bm = Bitmap_Anlegen(w, h, 8);
  std::memcpy(bm->pixel, px.data(), px.size());
  return bm;
}

std::vector<uint16_t> worte(const Sprite* s, std::size_t n) {
  std::vector<uint16_t> w(n);
  std::memcpy(w.data(), s->daten, n * 2);
  return w;
}

TEST(Sprite, PackingWritesTheStoredEncodings) {
  Bitmap* b16 = bild_16(5, 1, {0, 0, 5, 6, 0});
  Sprite* s16 = Bitmap_Packen(b16, 0, 0, 5, 1);
  ASSERT_NE(s16, nullptr);
  // Two zeros become the skip 2, then 0x8000 | 2 announces a run and is followed by its two
  // pixels, and the last zero becomes the skip 1. Only these five words are compared, because
  // anzahl below is the larger measured room.
  EXPECT_EQ(worte(s16, 5), (std::vector<uint16_t>{2, 0x8002, 5, 6, 1}));
  EXPECT_EQ(s16->zeilen_enden[0], 5u);
  EXPECT_EQ(s16->anzahl, 2u + 4 + 2);  // measured room: 2 per skip, 2 + n per run
  EXPECT_EQ(s16->tiefe, 16);

  Bitmap* b8 = bild_8(10, 1, {0, 0, 0, 7, 7, 0, 0, 0, 0, 0});
  Sprite* s8 = Bitmap_Packen(b8, 0, 0, 10, 1);
  ASSERT_NE(s8, nullptr);
  // In byte control 128 is added to a run's length, so 130 is a run of two. Here anzahl matches
  // the bytes written exactly.
  EXPECT_EQ(std::vector<uint8_t>(s8->daten, s8->daten + s8->anzahl), (std::vector<uint8_t>{3, 130, 7, 7, 5}));
  EXPECT_EQ(s8->steuer_breite, 0);
  for (Sprite* s : {s16, s8}) Sprite_Befreien(s);
  Bitmap_Befreien(b16);
  Bitmap_Befreien(b8);
}

TEST(Sprite, ControlWidthAndRunLimitsFollowTheWidth) {
  struct Fall {
    int breite, tiefe;
    uint8_t steuer;
  };
  // 124 and 125 lie on either side of the switch to word control for 8-bit pixels. A 16-bit sprite
  // keeps steuer_breite at 0 even when 300 wide.
  for (const Fall& f : {Fall{124, 8, 0}, Fall{125, 8, 1}, Fall{300, 16, 0}}) {
    Bitmap* bm = Bitmap_Anlegen(f.breite, 2, f.tiefe);
    // Row 0 all visible, row 1 all transparent.
    for (int x = 0; x < f.breite; ++x) {
      if (f.tiefe == 8)
        bm->pixel[x] = 9;
      else
        reinterpret_cast<uint16_t*>(bm->pixel)[x] = 0x1234;
    }
    Sprite* s = Bitmap_Packen(bm, 0, 0, f.breite, 2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->steuer_breite, f.steuer) << f.breite;
    EXPECT_TRUE(Sprite_Daten_Pruefen(s));
    if (f.tiefe == 8 && f.steuer == 0) {
      // 124 visible pixels in byte control: one run of 124 (limit 126), one skip of 124.
      EXPECT_EQ(s->daten[0], 128 + 124);
      // The run takes byte 0 for its control and bytes 1 to 124 for its pixels, so the skip of row
      // 1 follows at 125.
      EXPECT_EQ(s->daten[125], 124);
    }
    // Decoding gives the picture back.
    std::vector<uint8_t> aus(static_cast<std::size_t>(f.breite) * 2 * Bitmap_Bytes_Pro_Pixel(f.tiefe), 0);
    // Depth and control width together choose the decoder. Skips write nothing, so aus has to
    // start zeroed for row 1 to match.
    if (f.tiefe == 16)
      Bitmap_RLE16_Zeichnen(reinterpret_cast<const uint16_t*>(s->daten), s->zeilen_enden, 0, f.breite, 2,
                            reinterpret_cast<uint16_t*>(aus.data()), 0, 0, f.breite);
    else if (f.steuer)
      Zeilen_RLE16_Byte(s->daten, aus.data(), f.breite, 2, 0);
    else
      Zeilen_RLE8_Byte(s->daten, aus.data(), f.breite, 2, 0);
    EXPECT_EQ(std::memcmp(aus.data(), bm->pixel, aus.size()), 0) << f.breite;
    Sprite_Befreien(s);
    Bitmap_Befreien(bm);
  }

  // Byte control splits runs at 126, word control goes to 32,700.
  Bitmap* lang = Bitmap_Anlegen(32767, 1, 16);
  for (int x = 0; x < 32767; ++x) reinterpret_cast<uint16_t*>(lang->pixel)[x] = 1;
  Sprite* s = Bitmap_Packen(lang, 0, 0, 32767, 1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(worte(s, 1)[0], 0x8000 | 32700);
  // The first run fills words 0 to 32700, one control word and 32,700 pixels. The remaining 32767
  // - 32700 = 67 pixels start a new run right behind it.
  EXPECT_EQ(reinterpret_cast<uint16_t*>(s->daten)[32701], 0x8000 | 67);
  Sprite_Befreien(s);
  Bitmap_Befreien(lang);
}

TEST(Sprite, PackingTakesAClippedRectangleAndRowsDecodeFromAnyRow) {
  // 4 x 3 picture; the rectangle (2, 1, 4, 3) reaches outside on the right and bottom.
  Bitmap* bm = bild_16(4, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  // Only columns 2 and 3 of rows 1 and 2 lie inside the picture, which leaves the pixels 7, 8 and
  // 11, 12.
  Sprite* s = Bitmap_Packen(bm, 2, 1, 4, 3);
  ASSERT_NE(s, nullptr);
  std::vector<uint16_t> aus(4 * 3, 0xEEEE);
  // Row 1 alone, through the row-end table.
  Bitmap_RLE16_Zeichnen(reinterpret_cast<const uint16_t*>(s->daten), s->zeilen_enden, 1, 4, 1, aus.data(), 0, 0, 4);
  EXPECT_EQ(std::vector<uint16_t>(aus.begin(), aus.begin() + 4), (std::vector<uint16_t>{11, 12, 0xEEEE, 0xEEEE}));
  // Columns 1..1 only.
  std::fill(aus.begin(), aus.end(), 0);
  Bitmap_RLE16_Zeichnen_Clip(reinterpret_cast<const uint16_t*>(s->daten), s->zeilen_enden, 0, 4, 2, aus.data(), 0, 0, 4,
                             1, 2);
  EXPECT_EQ(aus, (std::vector<uint16_t>{0, 8, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0}));
  Sprite_Befreien(s);
  Bitmap_Befreien(bm);
  EXPECT_EQ(Bitmap_Packen(nullptr, 0, 0, 1, 1), nullptr);
}

TEST(Sprite, To555RewritesRunsAndLeavesSkips) {
  Bitmap* bm = bild_16(4, 1, {0, 0xFFFF, 0x0020, 0});
  Sprite* s = Bitmap_Packen(bm, 0, 0, 4, 1);
  Sprite_565_Nach_555(s);
  EXPECT_EQ(s->tiefe, 15);
  // 0x0020 is the lowest bit of the six-bit green and is lost in five bits. The pixel becomes 0
  // but stays inside its run, so the counts do not change and it does not turn into a skip.
  EXPECT_EQ(worte(s, 5), (std::vector<uint16_t>{1, 0x8002, 0x7FFF, 0x0000, 1}));
  Sprite_Hotspot_Setzen(s, -3, 4);
  Sprite_Hotspot_Verschieben(s, 1, 1);
  EXPECT_EQ(s->hotspot_x, -2);
  EXPECT_EQ(s->hotspot_y, 5);
  Sprite_Befreien(s);
  Bitmap_Befreien(bm);
}

TEST(Sprite, StoredRecordsAreCheckedBeforeUse) {
  Bitmap* bm = bild_8(6, 2, {0, 3, 3, 0, 0, 0, 4, 4, 4, 4, 4, 4});
  Sprite* s = Bitmap_Packen(bm, 0, 0, 6, 2);
  Sprite_Hotspot_Setzen(s, 2, -1);
  const Resf_Bytes gut = Resf_Sprite_Block(s);
  Sprite* zurueck = Sprite_Aus_Block(gut.data(), gut.size(), -1, 0);
  ASSERT_NE(zurueck, nullptr);
  EXPECT_EQ(zurueck->breite, 6);
  EXPECT_EQ(zurueck->hotspot_x, 2);
  EXPECT_EQ(zurueck->hotspot_y, -1);
  EXPECT_EQ(std::memcmp(zurueck->daten, s->daten, s->anzahl), 0);
  Sprite_Befreien(zurueck);

  struct Schaden {
    const char* was;
    std::size_t stelle;
    uint8_t wert;
    std::size_t kuerzer;
  };
  // Two row ends of 4 bytes start at byte 36, so the data starts at 44. Byte 45 holds 130, the run
  // of two; 0x80 + 7 claims seven pixels in a row of six.
  const Schaden faelle[] = {
      {"height beyond the block", 2, 0x7F, 0},
      {"negative width", 1, 0x80, 0},
      {"data count beyond the block", 12, 0xFF, 0},
      {"depth 24", 21, 24, 0},
      {"row-end entry off its row", 36, 1, 0},
      {"run longer than the row", 36 + 8 + 1, 0x80 + 7, 0},
      {"block cut short", 0, 0, 3},
  };
  for (const Schaden& f : faelle) {
    Resf_Bytes b = gut;
    // A non-zero kuerzer shortens the block and leaves stelle and wert unused.
    if (f.kuerzer == 0)
      b[f.stelle] = f.wert;
    else
      b.resize(b.size() - f.kuerzer);
    EXPECT_EQ(Sprite_Aus_Block(b.data(), b.size(), -1, 0), nullptr) << f.was;
  }
  Sprite_Befreien(s);
  Bitmap_Befreien(bm);
}

}  // namespace
