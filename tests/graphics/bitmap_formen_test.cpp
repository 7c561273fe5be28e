// Fills, pixels, lines, mask copies and rounded corners, on memory bitmaps and
// on the screen page.
#include "graphics/bitmap_formen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/screen.h"
#include "host/video.h"
#include "offene_seite.h"

namespace {

using Punkte = std::set<std::pair<int, int>>;

// Draws shapes with the fill, line, corner and mask functions and compares the exact set of pixels
// that changed. mit_wert collects the points holding a value and rechteck builds the expected
// ones, so a missing pixel fails a test just as an extra one does. Tables of cases run on fresh
// bitmaps, and the fills and lines are repeated on the screen page, where the display must match
// its memory as well. Bitmaps of 8 bits, packed bitmaps and null pointers are tried separately,
// because the functions treat them differently or refuse them.
uint16_t& px(Bitmap* b, int x, int y) { return reinterpret_cast<uint16_t*>(b->pixel)[y * b->breite + x]; }

// The pixels of a 16-bit bitmap that hold the value.
Punkte mit_wert(Bitmap* b, uint16_t wert) {
  // Reads 16-bit words, so it must not be given an 8-bit or packed bitmap. The value searched for
  // must also differ from the background, or untouched pixels would be counted.
  Punkte p;
  for (int y = 0; y < b->hoehe; ++y)
    for (int x = 0; x < b->breite; ++x)
      if (px(b, x, y) == wert) p.insert({x, y});
  return p;
}

Punkte rechteck(int x0, int y0, int x1, int y1) {  // inclusive corners
  Punkte p;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) p.insert({x, y});
  return p;
}

using Formen = Offene_Seite;

TEST_F(Formen, FillsAreCutToTheBitmap) {
  struct Fall {
    const char* name;
    int x, y, w, h;
    Punkte erwartet;
  };
  // The expected sets hold for the 50 by 40 bitmap only. Width and height count pixels while
  // rechteck takes inclusive corners, so x = 3 with w = 5 ends at column 7.
  const Fall faelle[] = {
      {"inside", 3, 4, 5, 2, rechteck(3, 4, 7, 5)},
      {"over the left edge", -10, 2, 30, 1, rechteck(0, 2, 19, 2)},
      {"over the bottom-right corner", 45, 35, 10, 10, rechteck(45, 35, 49, 39)},
      {"larger than the bitmap", -5, -5, 100, 100, rechteck(0, 0, 49, 39)},
      {"at the right edge", 50, 0, 5, 5, {}},
      {"below", 0, 40, 5, 5, {}},
      {"wholly left", -5, 0, 5, 5, {}},
      {"no width", 5, 5, 0, 5, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Bitmap* b = Bitmap_Anlegen(50, 40, 16);
    // The answer is tied to the drawing: 1 exactly when at least one pixel is left after the cut.
    EXPECT_EQ(Bitmap_Rechteck_Fuellen(b, f.x, f.y, f.w, f.h, 0xF00F), f.erwartet.empty() ? 0 : 1);
    EXPECT_EQ(mit_wert(b, 0xF00F), f.erwartet);
    Bitmap_Befreien(b);
    // The page takes the same cut at its own edges.
    Bitmap_Rechteck_Fuellen(seite(), 0, 0, W, H, 0);
    // The page is larger, so its set is worked out anew. The ends here are exclusive, hence the -
    // 1 below. "At the right edge" starts at column 50, which is outside the bitmap but draws
    // columns 50 to 54 on the page.
    const int x0 = std::max(f.x, 0), y0 = std::max(f.y, 0);
    const int x1 = std::min(f.x + f.w, W), y1 = std::min(f.y + f.h, H);
    const Punkte auf_seite = x1 > x0 && y1 > y0 ? rechteck(x0, y0, x1 - 1, y1 - 1) : Punkte{};
    EXPECT_EQ(Bitmap_Rechteck_Fuellen(seite(), f.x, f.y, f.w, f.h, 0xF00F), auf_seite.empty() ? 0 : 1);
    EXPECT_EQ(mit_wert(seite(), 0xF00F), auf_seite);
    EXPECT_TRUE(anzeige_gleich_speicher());
  }

  Bitmap* acht = Bitmap_Anlegen(6, 4, 8);
  // Only the low byte of the colour fits an 8-bit pixel, so 0x1F7 is stored as 0xF7. The width of
  // 5 is cut to columns 4 and 5, and column 3 must stay 0.
  EXPECT_EQ(Bitmap_Rechteck_Fuellen(acht, 4, 1, 5, 2, 0x1F7), 1);
  EXPECT_EQ(acht->pixel[1 * 6 + 4], 0xF7);
  EXPECT_EQ(acht->pixel[1 * 6 + 3], 0);
  EXPECT_EQ(Bitmap_Punkt(acht, 0, 3, 9), 1);
  EXPECT_EQ(acht->pixel[3 * 6], 9);
  Bitmap* gepackt = Bitmap_Anlegen_Gepackt(6, 4, 16, 4);
  EXPECT_EQ(Bitmap_Rechteck_Fuellen(gepackt, 0, 0, 1, 1, 5), 0);
  EXPECT_EQ(Bitmap_Rechteck_Fuellen(nullptr, 0, 0, 1, 1, 5), 0);
  Bitmap_Befreien(acht);
  Bitmap_Befreien(gepackt);
}

TEST_F(Formen, ReadingAPixel) {
  Bitmap* b16 = Bitmap_Anlegen(4, 3, 16);
  Bitmap* b15 = Bitmap_Anlegen(4, 3, 15);
  Bitmap* b8 = Bitmap_Anlegen(4, 3, 8);
  Bitmap* gepackt = Bitmap_Anlegen_Gepackt(4, 3, 16, 4);
  px(b16, 3, 2) = 0xBEEF;
  px(b15, 3, 2) = 0x7EEF;
  b8->pixel[2 * 4 + 3] = 0x42;
  // 0 is the answer for everything that cannot be read: outside the bitmap, packed, null, and also
  // 15 bits, although 0x7EEF is stored there. A caller cannot tell this 0 from a pixel that really
  // holds 0.
  const struct {
    const Bitmap* b;
    int x, y;
    uint32_t wert;
  } faelle[] = {
      {b16, 3, 2, 0xBEEF}, {b8, 3, 2, 0x42}, {b15, 3, 2, 0},     {b16, 4, 0, 0},
      {b16, 0, 3, 0},      {b16, -1, 0, 0},  {gepackt, 0, 0, 0}, {nullptr, 0, 0, 0},
  };
  for (const auto& f : faelle) EXPECT_EQ(Bitmap_Punkt_Lesen(f.b, f.x, f.y), f.wert) << f.x << "," << f.y;
  for (Bitmap* b : {b16, b15, b8, gepackt}) Bitmap_Befreien(b);
}

TEST_F(Formen, LinesAreClampedOntoTheBitmapAndRunsLeaveOutTheirFarEnd) {
  struct Fall {
    const char* name;
    int x1, y1, x2, y2;
    int ergebnis;
    Punkte erwartet;
  };
  // Horizontal and vertical lines leave out the end with the larger coordinate, whichever way they
  // are given: from -5 to 20 draws 0 to 19. If both ends are clamped to the same point, no length
  // is left and the answer is 0. Slanted lines include both ends and round to the nearest row:
  // from (0, 0) to (5, 2), column 2 is at 0.8 and so takes row 1.
  const Fall faelle[] = {
      {"horizontal from outside", -5, 10, 20, 10, 1, rechteck(0, 10, 19, 10)},
      {"the same backwards", 20, 10, -5, 10, 1, rechteck(0, 10, 19, 10)},
      {"vertical past the bottom", 7, 90, 7, 200, 1, rechteck(7, 90, 7, 98)},
      {"one point", 3, 3, 3, 3, 0, {}},
      {"both ends outside on one side", -8, 5, -3, 5, 0, {}},
      {"flat", 0, 0, 5, 2, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {"flat backwards", 5, 2, 0, 0, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      {"falling", 0, 2, 5, 0, 1, {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {4, 0}, {5, 0}}},
      {"steep", 2, 5, 0, 0, 1, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}, {2, 5}}},
      {"diagonal", 10, 10, 13, 13, 1, {{10, 10}, {11, 11}, {12, 12}, {13, 13}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Bitmap* b = Bitmap_Anlegen(100, 100, 16);
    EXPECT_EQ(Bitmap_Linie(b, f.x1, f.y1, f.x2, f.y2, 0x07E0), f.ergebnis);
    EXPECT_EQ(mit_wert(b, 0x07E0), f.erwartet);
    Bitmap_Befreien(b);
  }

  // An end far outside is moved onto the edge: the line bends, it is not cut.
  Bitmap* b = Bitmap_Anlegen(100, 100, 16);
  // Only the far end's column is clamped, from 150 to 99, and its row stays 50. A line cut at the
  // edge would leave at row 33 instead. One pixel per column makes the 100 points.
  EXPECT_EQ(Bitmap_Linie(b, 0, 0, 150, 50, 0xFFFF), 1);
  const Punkte p = mit_wert(b, 0xFFFF);
  EXPECT_EQ(p.size(), 100u);
  EXPECT_TRUE(p.count({0, 0}) && p.count({99, 50}));
  Bitmap_Befreien(b);

  // 8-bit bitmaps: horizontal lines only, and they answer 0.
  Bitmap* acht = Bitmap_Anlegen(10, 10, 8);
  // The run from 8 back to 2 covers columns 2 to 7 and leaves out 8. The answer is 0 although
  // pixels were drawn, so it cannot be used to tell whether an 8-bit line appeared.
  EXPECT_EQ(Bitmap_Linie(acht, 8, 4, 2, 4, 0x33), 0);
  EXPECT_EQ(acht->pixel[4 * 10 + 2], 0x33);
  EXPECT_EQ(acht->pixel[4 * 10 + 7], 0x33);
  EXPECT_EQ(acht->pixel[4 * 10 + 8], 0);
  EXPECT_EQ(Bitmap_Linie(acht, 1, 0, 1, 9, 0x44), 0);
  EXPECT_EQ(Bitmap_Linie(acht, 0, 0, 9, 9, 0x44), 0);
  for (int i = 0; i < 100; ++i) EXPECT_NE(acht->pixel[i], 0x44);
  Bitmap_Befreien(acht);
  Bitmap* gepackt = Bitmap_Anlegen_Gepackt(10, 10, 16, 4);
  EXPECT_EQ(Bitmap_Linie(gepackt, 0, 0, 5, 5, 1), 0);
  Bitmap_Befreien(gepackt);
}

TEST_F(Formen, LinesOnThePageReachTheDisplayInFull) {
  // Slanted lines down to the last row and column, and runs from outside.
  const int linien[][4] = {{3, 5, 70, 41}, {W + 20, H + 20, W - 40, H - 9}, {-4, 100, 30, 100}, {600, -3, 600, 40}};
  // The second line starts beyond the corner and is clamped to (W - 1, H - 1), which is why that
  // pixel is expected below. The last two are runs, so their far ends at column 30 and row 40 stay
  // out and 29 and 39 are the last ones drawn.
  for (const auto& l : linien) EXPECT_EQ(Bitmap_Linie(seite(), l[0], l[1], l[2], l[3], 0xF800), 1);
  EXPECT_EQ(px(seite(), 3, 5), 0xF800);
  EXPECT_EQ(px(seite(), 70, 41), 0xF800);
  EXPECT_EQ(px(seite(), W - 1, H - 1), 0xF800);
  EXPECT_EQ(px(seite(), W - 40, H - 9), 0xF800);
  EXPECT_EQ(mit_wert(seite(), 0xF800).count({29, 100}), 1u);
  EXPECT_EQ(mit_wert(seite(), 0xF800).count({600, 39}), 1u);
  EXPECT_TRUE(anzeige_gleich_speicher());
}

TEST_F(Formen, RoundedCornersCutSevenPixelsFromEachCorner) {
  // The corner pattern, rows from the corner in: 3, 2, 1, 1 pixels.
  auto ecken = [](int x1, int y1, int x2, int y2) {
    Punkte p;
    const int laenge[4] = {3, 2, 1, 1};
    // Each step mirrors one pixel into all four corners. For (5, 4) to (20, 15) the first row
    // loses columns 5 to 7 and 18 to 20.
    for (int i = 0; i < 4; ++i)
      for (int n = 0; n < laenge[i]; ++n) {
        p.insert({x1 + n, y1 + i});
        p.insert({x2 - n, y1 + i});
        p.insert({x1 + n, y2 - i});
        p.insert({x2 - n, y2 - i});
      }
    return p;
  };
  struct Fall {
    const char* name;
    int w, h, x1, y1, x2, y2;
    Punkte erwartet;
  };
  // Four times -1 means the whole picture. Other corners have to lie inside it: x2 = 40 is already
  // past the last column, 39, and leaves the picture untouched. The pattern needs four rows, so a
  // height of 3 is not cut either.
  const Fall faelle[] = {
      {"the whole picture", 40, 30, -1, -1, -1, -1, ecken(0, 0, 39, 29)},
      {"a rectangle inside", 40, 30, 5, 4, 20, 15, ecken(5, 4, 20, 15)},
      {"three rows high", 40, 3, -1, -1, -1, -1, {}},
      {"right end beyond the picture", 40, 30, 0, 0, 40, 20, {}},
      {"left end before the picture", 40, 30, -2, 0, 20, 20, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Bitmap* b = Bitmap_Anlegen(f.w, f.h, 16);
    for (int y = 0; y < f.h; ++y)
      for (int x = 0; x < f.w; ++x) px(b, x, y) = 0x1234;
    Bitmap_Ecken_Abrunden(b, f.x1, f.y1, f.x2, f.y2);
    EXPECT_EQ(mit_wert(b, 0), f.erwartet);
    Bitmap_Befreien(b);
  }
  // 4 corners of 7 pixels make 28. The set would merge duplicates, so this also shows that the
  // corners do not overlap in the expectation.
  EXPECT_EQ(ecken(0, 0, 39, 29).size(), 28u);
  Bitmap* acht = Bitmap_Anlegen(10, 10, 8);
  std::memset(acht->pixel, 5, 100);
  Bitmap_Ecken_Abrunden(acht, -1, -1, -1, -1);
  EXPECT_EQ(acht->pixel[0], 5);
  Bitmap_Befreien(acht);
  // Nothing can be compared here; the call only has to return.
  Bitmap_Ecken_Abrunden(nullptr, -1, -1, -1, -1);
}

TEST_F(Formen, MaskCopiesSetAndClearBits) {
  auto bit = [](const Bitmap* b, int x, int y) {
    const int n = y * b->breite + x;
    return (b->maske[n / 8] >> (n % 8)) & 1;
  };
  Bitmap* q = Bitmap_Anlegen_Maske(6, 5, 16);
  // A checkerboard gives neighbouring pixels opposite bits, so a copy that is off by one column or
  // row shows at once.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x)
      if ((x + y) % 2 == 0) q->maske[(y * 6 + x) / 8] |= static_cast<uint8_t>(1 << ((y * 6 + x) % 8));
  Bitmap* z = Bitmap_Anlegen_Maske(9, 7, 16);
  // All bits start set, so the copy has to clear bits as well as set them. Source pixel (2, 1) is
  // 0 and must clear the bit at (0, 4).
  std::memset(z->maske, 0xFF, Bitmap_Masken_Groesse(9, 7));

  // Over the destination's left edge: source columns 2.. land at column 0.
  EXPECT_EQ(Bitmap_Maske_Kopieren(q, 0, 1, 6, 3, z, -2, 4), 1);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 9; ++x) {
      // With dx = -2 the first two columns fall off and 4 of the 6 remain; rows 1 to 3 land at 4
      // to 6. That gives the offsets x + 2 and y - 3, and outside this block the bits must still
      // be 1.
      const bool innen = x < 4 && y >= 4 && y < 7;
      EXPECT_EQ(bit(z, x, y), innen ? bit(q, x + 2, y - 3) : 1) << x << "," << y;
    }
  Bitmap* ohne = Bitmap_Anlegen(6, 5, 16);
  // Without a mask on either side there is nothing to copy, and column 9 is just past the last
  // one, 8. Each of these calls must answer 0.
  EXPECT_EQ(Bitmap_Maske_Kopieren(ohne, 0, 0, 6, 5, z, 0, 0), 0);
  EXPECT_EQ(Bitmap_Maske_Kopieren(q, 0, 0, 6, 5, ohne, 0, 0), 0);
  EXPECT_EQ(Bitmap_Maske_Kopieren(q, 0, 0, 6, 5, z, 9, 0), 0);
  for (Bitmap* b : {q, z, ohne}) Bitmap_Befreien(b);
}

}  // namespace
