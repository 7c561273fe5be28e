/*
 * Checks a glow step by step on tiny hand-made pictures: the brush table, the silhouette of a
 * picture, the plane made by stamping the brush, and the picture tinted through that plane at a
 * given level. Pictures have 16 bits, silhouettes and planes one byte per pixel. A step hands back
 * a new bitmap for the caller to free, or null when it refuses or gives up. The mouse state
 * outlives a test, so the held-button test resets it first and again before its second attempt.
 */
#include "graphics/glow.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "host/skript.h"
#include "platform/fenster.h"
#include "support/programm.h"

namespace {

uint16_t grau(int v) { return static_cast<uint16_t>(Grafik_Farbe_Tiefe(16, v, v, v)); }

uint16_t px(const Bitmap* b, int x, int y) { return reinterpret_cast<const uint16_t*>(b->pixel)[y * b->breite + x]; }

// A picture from rows of characters: '#' a grey pixel, '.' transparent.
Bitmap* bild(const std::vector<const char*>& zeilen, bool mit_maske) {
  // The first row sets the width, so the other rows must be at least as long.
  const int w = static_cast<int>(std::string(zeilen[0]).size()), h = static_cast<int>(zeilen.size());
  Bitmap* b = mit_maske ? Bitmap_Anlegen_Maske(w, h, 16) : Bitmap_Anlegen(w, h, 16);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Skipped pixels keep the 0 of the new bitmap, which stands for transparent.
      if (zeilen[y][x] != '#') continue;
      reinterpret_cast<uint16_t*>(b->pixel)[y * w + x] = grau(128);
      // The mask is one run of bits across all rows, lowest bit first and without padding at row
      // ends. In a picture 3 wide, (2, 1) is pixel 5: byte 0, bit 5.
      if (mit_maske) b->maske[(y * w + x) / 8] |= static_cast<uint8_t>(1 << ((y * w + x) % 8));
    }
  return b;
}

// Reduces a silhouette to set and unset, so failures print as readable rows; how strong a byte is
// gets lost.
std::vector<std::string> als_zeilen(const Bitmap* s) {
  std::vector<std::string> z;
  for (int y = 0; y < s->hoehe; ++y) {
    std::string zeile;
    for (int x = 0; x < s->breite; ++x) zeile += s->pixel[y * s->breite + x] ? '#' : '.';
    z.push_back(zeile);
  }
  return z;
}

TEST(Glow, BrushIsAConeSymmetricBothWays) {
  // Arguments are column, then row. The peak at (13, 11) is the middle of 27 columns and 23 rows,
  // hence the mirrors 26 - s and 22 - z below. Column 27 lies just outside and reads as 0.
  EXPECT_EQ(Glow_Pinsel(13, 11), 11);
  EXPECT_EQ(Glow_Pinsel(0, 0), 0);
  EXPECT_EQ(Glow_Pinsel(0, 11), 1);
  EXPECT_EQ(Glow_Pinsel(27, 11), 0);
  int summe = 0;
  for (int z = 0; z < GLOW_PINSEL_HOEHE; ++z)
    for (int s = 0; s < GLOW_PINSEL_BREITE; ++s) {
      EXPECT_EQ(Glow_Pinsel(s, z), Glow_Pinsel(s, 22 - z)) << s << "," << z;
      EXPECT_EQ(Glow_Pinsel(s, z), Glow_Pinsel(26 - s, z)) << s << "," << z;
      EXPECT_LE(Glow_Pinsel(s, z), 11);
      summe += Glow_Pinsel(s, z);
    }
  // The peak lies only at the centre of rows 10 and 12 and on three points of row 11.
  int elfen = 0;
  for (int z = 0; z < GLOW_PINSEL_HOEHE; ++z)
    for (int s = 0; s < GLOW_PINSEL_BREITE; ++s) elfen += Glow_Pinsel(s, z) == 11;
  EXPECT_EQ(elfen, 5);
  EXPECT_GT(summe, 0);
}

TEST(Glow, SilhouetteIsARingWithAMaskAndTheWholeShapeWithout) {
  struct Fall {
    const char* name;
    bool maske;
    std::vector<std::string> erwartet;
  };
  // The result is one pixel larger on each side, 3 x 2 becoming 5 x 4. With a mask the shape's own
  // pixels stay clear and the notch at its lower edge is filled; without one the shape is set too
  // and the notch stays open.
  const std::vector<const char*> form = {"###", "#.#"};
  const Fall faelle[] = {
      {"mask", true, {"#####", "#...#", "#.#.#", "#####"}},
      {"no mask", false, {"#####", "#####", "##.##", "#####"}},
  };
  for (const Fall& f : faelle) {
    Bitmap* b = bild(form, f.maske);
    Bitmap* s = Silhouette_Rand(b, 8);
    ASSERT_NE(s, nullptr) << f.name;
    EXPECT_EQ(als_zeilen(s), f.erwartet) << f.name;
    Bitmap_Befreien(s);
    Bitmap_Befreien(b);
  }
  Bitmap* b = bild(form, false);
  EXPECT_EQ(Silhouette_Rand(b, 15), nullptr);
  Bitmap_Befreien(b);
}

TEST(Glow, HaloPlaneIsStampedWithTheBrushAndLowPeaksOverThePicture) {
  // A single pixel gives a single stamp, so the plane can be checked against the brush directly.
  Bitmap* b = bild({"#"}, false);
  Bitmap* ebene = Icon_Glow_Bitmap(b);
  ASSERT_NE(ebene, nullptr);
  EXPECT_EQ(ebene->breite, 1 + GLOW_MEHR_BREITE);
  EXPECT_EQ(ebene->hoehe, 1 + GLOW_MEHR_HOEHE);
  // The picture's own point is lowered by 7 from the brush's peak; its
  // neighbours keep the peak, and the far corner is out of reach.
  EXPECT_EQ(ebene->pixel[GLOW_RAND_Y * ebene->breite + GLOW_RAND_X], 11 - 7);
  EXPECT_EQ(ebene->pixel[GLOW_RAND_Y * ebene->breite + GLOW_RAND_X - 1], 11);
  EXPECT_EQ(ebene->pixel[0], 0);
  Bitmap_Befreien(ebene);
  Bitmap_Befreien(b);
}

TEST(Glow, AHeldButtonAbandonsTheHalo) {
  testhilfe::eingabe_neu();
  host::skript::maustaste(1, true);
  // The press must be fetched before the call, or the button would not yet count as held.
  Win95_Nachricht_Holen();
  Bitmap* b = bild({"##", "##"}, true);
  EXPECT_EQ(Icon_Glow_Bitmap(b), nullptr);
  // The same picture succeeds once the button is released, so the null above came from the button
  // alone.
  testhilfe::eingabe_neu();
  Bitmap* ebene = Icon_Glow_Bitmap(b);
  EXPECT_NE(ebene, nullptr);
  Bitmap_Befreien(ebene);
  Bitmap_Befreien(b);
}

TEST(Glow, TintLevelsDecideWhichPlaneBytesShow) {
  // One row: plane bytes 0, 1, 6, 7, 11, and 200 (more than a plane should
  // hold, as a damaged picture file might bring), and a transparent pixel.
  const uint8_t werte[] = {0, 1, 6, 7, 11, 200, 11};
  Bitmap* b = Bitmap_Anlegen(7, 1, 16);
  Bitmap* e = Bitmap_Anlegen(7, 1, 8);
  // The last pixel is 0 in the picture but has the full 11 in the plane: transparent must win over
  // the glow.
  for (int i = 0; i < 7; ++i) {
    reinterpret_cast<uint16_t*>(b->pixel)[i] = i == 6 ? 0 : grau(128);
    e->pixel[i] = werte[i];
  }
  const uint32_t a = grau(88), schwarz = 0;
  struct Fall {
    int stufe;
    std::vector<bool> getoent;
  };
  // The expected rows follow one rule: a plane byte, capped at 11, shows when it exceeds 11 -
  // stufe. At level 5 the limit is 6, so 7 shows and 6 does not; at level 0 even the capped 200
  // stays hidden.
  const Fall faelle[] = {
      {0, {false, false, false, false, false, false, false}},
      {5, {false, false, false, true, true, true, false}},
      {11, {false, true, true, true, true, true, false}},
  };
  for (const Fall& f : faelle) {
    Bitmap* g = Icon_Glow_Erzeugen(b, e, a, schwarz, f.stufe);
    ASSERT_NE(g, nullptr);
    // Tinted means different from the source pixel, so the source must come through the call
    // unchanged.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(px(g, i, 0) != px(b, i, 0), f.getoent[i]) << f.stufe << " at " << i;
    // Exact colours are checked at full level alone. 88 * 14 / 11 is 112 on paper, but 111 is
    // expected, which in five bits is 104 and not 112, so rounding during the calculation shows in
    // the result.
    if (f.stufe == 11) {
      // At the heart the picture gives way to colour A, brightened by 14/11.
      EXPECT_EQ(px(g, 4, 0), Grafik_Farbe_Tiefe(16, 111, 111, 111));
      EXPECT_EQ(px(g, 5, 0), px(g, 4, 0));
      EXPECT_EQ(px(g, 6, 0), 0);
    }
    Bitmap_Befreien(g);
  }
  // A plane must match the picture's size; one column less is refused.
  Bitmap* schmal = Bitmap_Anlegen(6, 1, 8);
  EXPECT_EQ(Icon_Glow_Erzeugen(b, schmal, a, schwarz, 11), nullptr);
  Bitmap_Befreien(schmal);
  Bitmap_Befreien(e);
  Bitmap_Befreien(b);
}

}  // namespace
