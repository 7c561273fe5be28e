// Drawing run-length sprites: where they land, how the bitmap's edges cut them,
// mirroring, the remap and palette forms, and the screen page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/screen.h"
#include "graphics/sprite.h"
#include "offene_seite.h"

namespace {

// Both bytes are 0x77, so 8-bit bitmaps can use the low byte alone. Being different from 0, it
// tells an untouched pixel from one that was drawn as 0.
constexpr uint16_t HINTERGRUND = 0x7777;

// The index counts pixels over rows without padding and is not checked, so x and y must lie inside
// the bitmap. Every depth other than 8 is read as 16-bit words.
uint32_t lesen(const Bitmap* b, int x, int y) {
  const std::size_t i = static_cast<std::size_t>(y) * b->breite + x;
  if (b->bits == 8) return b->pixel[i];
  return reinterpret_cast<const uint16_t*>(b->pixel)[i];
}
void setzen(Bitmap* b, int x, int y, uint32_t v) {
  const std::size_t i = static_cast<std::size_t>(y) * b->breite + x;
  if (b->bits == 8)
    b->pixel[i] = static_cast<uint8_t>(v);
  else
    reinterpret_cast<uint16_t*>(b->pixel)[i] = static_cast<uint16_t>(v);
}

Bitmap* flaeche(int w, int h, int tiefe) {
  Bitmap* b = Bitmap_Anlegen(w, h, tiefe);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) setzen(b, x, y, tiefe == 8 ? (HINTERGRUND & 0xFF) : HINTERGRUND);
  return b;
}

// A picture with holes, every visible pixel telling where it lies.
Bitmap* muster(int w, int h, int tiefe) {
  // Holes keep the 0 of a new bitmap: x = 0, 5, 10 in row 0 but x = 3, 8 in row 1, so a row taken
  // for its neighbour is noticed. Visible values are never 0. In 8 bits they run from 1 to 200; in
  // 16 bits the high byte is x + 1 and the low byte y + 1, for example 0x0302 at (2, 1).
  Bitmap* b = Bitmap_Anlegen(w, h, tiefe);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((x + 2 * y) % 5 != 0)
        setzen(b, x, y, tiefe == 8 ? 1 + (x * 5 + y * 3) % 200 : static_cast<uint32_t>(((x + 1) << 8) | (y + 1)));
  return b;
}

// The w x h rectangle of `gross` at (ox, oy) equals `klein`.
::testing::AssertionResult gleich(const Bitmap* klein, const Bitmap* gross, int ox, int oy) {
  // Only the size of `klein` bounds the loops, so `gross` must cover the whole rectangle from (ox,
  // oy). The first differing pixel ends the comparison and is named in the failure text.
  for (int y = 0; y < klein->hoehe; ++y)
    for (int x = 0; x < klein->breite; ++x)
      if (lesen(klein, x, y) != lesen(gross, x + ox, y + oy))
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << "): " << lesen(klein, x, y)
                                             << " instead of " << lesen(gross, x + ox, y + oy);
  return ::testing::AssertionSuccess();
}

struct Art {
  const char* name;
  int breite, hoehe, tiefe;
};
// The order matters: tests of forms that take 8-bit sprites only pick entries 0 and 1. The width
// 130 is what brings word control into play.
const Art kArten[] = {{"8 bits, byte control", 9, 7, 8}, {"8 bits, word control", 130, 4, 8}, {"16 bits", 9, 7, 16}};

// The picture packed, with its hot-spot.
Sprite* packen(const Bitmap* bild, int hx, int hy) {
  Sprite* s = Bitmap_Packen(bild, 0, 0, bild->breite, bild->hoehe);
  Sprite_Hotspot_Setzen(s, hx, hy);
  return s;
}

// The drawing position that puts the sprite's left edge at x and top at y.
int aufruf_x(const Sprite* s, int x) { return s->gespiegelt ? x + s->hotspot_x + s->breite : x - s->hotspot_x; }
// Mirroring reverses columns and not rows, so the flag plays no part here. With a hot-spot y of
// -1, a top edge at 2 is asked for as 3.
int aufruf_y(const Sprite* s, int y) { return y - s->hotspot_y; }

TEST(SpriteZeichnen, AWholeSpriteShowsItsPictureAndMirroredItsRowsReversed) {
  for (const Art& art : kArten) {
    Bitmap* bild = muster(art.breite, art.hoehe, art.tiefe);
    Sprite* s = packen(bild, 2, -1);
    ASSERT_NE(s, nullptr);
    for (bool gespiegelt : {false, true}) {
      SCOPED_TRACE(std::string(art.name) + (gespiegelt ? ", mirrored" : ""));
      s->gespiegelt = gespiegelt;
      // Placed at (3, 2), the sprite has three free columns on each side and two free rows above
      // and below. The loops visit these too, so a pixel written outside the sprite's rectangle
      // fails as well.
      Bitmap* ziel = flaeche(art.breite + 6, art.hoehe + 4, art.tiefe);
      EXPECT_EQ(Sprite_Zeichnen(s, ziel, aufruf_x(s, 3), aufruf_y(s, 2)), 1);
      for (int y = 0; y < ziel->hoehe; ++y)
        for (int x = 0; x < ziel->breite; ++x) {
          const int bx = x - 3, by = y - 2;
          const bool drin = bx >= 0 && by >= 0 && bx < art.breite && by < art.hoehe;
          // A 0 stands both for a place outside the sprite and for a hole, and in either case the
          // background must still be there. Mirrored, a 9 wide sprite shows source column 8 at bx
          // = 0.
          const uint32_t q = drin ? lesen(bild, gespiegelt ? art.breite - 1 - bx : bx, by) : 0;
          const uint32_t erwartet = q != 0 ? q : (art.tiefe == 8 ? HINTERGRUND & 0xFF : HINTERGRUND);
          ASSERT_EQ(lesen(ziel, x, y), erwartet) << "at " << x << ", " << y;
        }
      Bitmap_Befreien(ziel);
    }
    Sprite_Befreien(s);
    Bitmap_Befreien(bild);
  }
}

// Each position is drawn twice, once into a small bitmap that cuts the sprite and once into a
// large one that does not. The matching window of the large one must then equal the small one, so
// no clipped result has to be worked out by hand.
TEST(SpriteZeichnen, CutAtEveryEdgeDrawsTheUncutRowsCut) {
  for (const Art& art : kArten) {
    Bitmap* bild = muster(art.breite, art.hoehe, art.tiefe);
    Sprite* s = packen(bild, 2, -1);
    ASSERT_NE(s, nullptr);
    const int W = art.breite + 11, H = art.hoehe + 5, w = art.breite, h = art.hoehe;
    // For the 9 x 7 sprite W is 20, H is 12 and M is 18. The farthest positions below, such as x =
    // W - 1 or y = -h, still leave the sprite wholly inside the large bitmap once M is added.
    const int M = w + h + 2;  // margin of the uncut drawing
    struct Lage {
      const char* name;
      int x, y;
    };
    const Lage lagen[] = {{"inside", 1, 1},
                          {"left", -3, 2},
                          {"right", W - w + 3, 2},
                          {"top", 2, -3},
                          {"bottom", 2, H - h + 2},
                          {"top left", -4, -2},
                          {"bottom right", W - w + 2, H - h + 1},
                          {"one row left at the top", 1, -(h - 1)},
                          {"one column left on the right", W - 1, 0},
                          {"wholly above", 1, -h}};
    for (bool gespiegelt : {false, true}) {
      s->gespiegelt = gespiegelt;
      for (const Lage& l : lagen) {
        SCOPED_TRACE(std::string(art.name) + (gespiegelt ? ", mirrored, " : ", ") + l.name);
        Bitmap* klein = flaeche(W, H, art.tiefe);
        Bitmap* gross = flaeche(W + 2 * M, H + 2 * M, art.tiefe);
        // The result is 1 for every position in the table, even for "wholly above", where no row
        // is left to draw.
        EXPECT_EQ(Sprite_Zeichnen(s, klein, aufruf_x(s, l.x), aufruf_y(s, l.y)), 1);
        EXPECT_EQ(Sprite_Zeichnen(s, gross, aufruf_x(s, l.x + M), aufruf_y(s, l.y + M)), 1);
        EXPECT_TRUE(gleich(klein, gross, M, M));
        if (art.tiefe == 16 && !gespiegelt) {
          // The cut-first form draws the same rows.
          Bitmap* geschnitten = flaeche(W, H, art.tiefe);
          Sprite_Zeichnen_Clip16(s, geschnitten, aufruf_x(s, l.x), aufruf_y(s, l.y));
          EXPECT_TRUE(gleich(geschnitten, gross, M, M));
          Bitmap_Befreien(geschnitten);
        }
        Bitmap_Befreien(klein);
        Bitmap_Befreien(gross);
      }
    }
    Sprite_Befreien(s);
    Bitmap_Befreien(bild);
  }
}

TEST(SpriteZeichnen, PlacesRefusalsAndNothingToDraw) {
  Bitmap* bild = muster(10, 4, 8);
  Sprite* s = Bitmap_Packen(bild, 0, 0, 10, 4);
  Bitmap* b16 = muster(10, 4, 16);
  Sprite* s16 = Bitmap_Packen(b16, 0, 0, 10, 4);
  Bitmap* ziel = flaeche(80, 20, 8);
  Bitmap* gepackt = Bitmap_Anlegen_Gepackt(80, 20, 8, 16);

  // A mirrored sprite with hot-spot x 3 and width 10 drawn at x = 50 starts at 37.
  Sprite_Hotspot_Setzen(s, 3, 0);
  s->gespiegelt = 1;
  EXPECT_EQ(Sprite_Zeichnen(s, ziel, 50, 0), 1);
  EXPECT_EQ(lesen(ziel, 36, 0), HINTERGRUND & 0xFF);
  EXPECT_EQ(lesen(ziel, 37, 0), lesen(bild, 9, 0));
  // Column 46 is the last of the ten and shows source column 0. That is a hole in row 0, so the
  // background is expected there, while column 37 above shows the visible source column 9.
  EXPECT_EQ(lesen(ziel, 46, 0), lesen(bild, 0, 0) != 0 ? lesen(bild, 0, 0) : (HINTERGRUND & 0xFF));
  s->gespiegelt = 0;
  // With the flag and the hot-spot back at 0, the x and y in the table below are the sprite's top
  // left corner.
  Sprite_Hotspot_Setzen(s, 0, 0);

  struct Fall {
    const char* name;
    const Sprite* sprite;
    Bitmap* ziel;
    int x, y, ergebnis;
  };
  // clang-format off
  const Fall faelle[] = {
      {"height rows above the top", s, ziel, 5, -4, 1},  {"one row further up", s, ziel, 5, -5, 0},
      {"at the bottom edge", s, ziel, 5, 20, 0},         {"wholly left", s, ziel, -40, 0, 1},
      {"16-bit sprite, 8-bit bitmap", s16, ziel, 0, 0, 0}, {"packed bitmap", s, gepackt, 0, 0, 0},
      {"no sprite", nullptr, ziel, 0, 0, 0},             {"no bitmap", s, nullptr, 0, 0, 0},
  };
  // clang-format on
  const std::vector<uint8_t> vorher(ziel->pixel, ziel->pixel + 80 * 20);
  for (const Fall& f : faelle) {
    EXPECT_EQ(Sprite_Zeichnen(f.sprite, f.ziel, f.x, f.y), f.ergebnis) << f.name;
    // The result 1 does not mean that pixels changed: the sprite 4 rows high at y = -4 and the one
    // wholly to the left both give 1. Whatever the result, the target must stay byte for byte as
    // the mirrored drawing left it.
    EXPECT_EQ(std::vector<uint8_t>(ziel->pixel, ziel->pixel + 80 * 20), vorher) << f.name;
  }
  for (Bitmap* b : {bild, b16, ziel, gepackt}) Bitmap_Befreien(b);
  Sprite_Befreien(s);
  Sprite_Befreien(s16);
}

TEST(SpriteZeichnen, RemapTranslatesEveryIndexAndKeepsTheHoles) {
  Bitmap* bild = muster(9, 5, 8);
  Sprite* s = Bitmap_Packen(bild, 0, 0, 9, 5);
  uint8_t remap[256];
  // The table sends index 0 to 255, so a hole that went through the remap by mistake would show as
  // 255 instead of the background.
  for (int i = 0; i < 256; ++i) remap[i] = static_cast<uint8_t>(255 - i);
  for (bool gespiegelt : {false, true}) {
    SCOPED_TRACE(gespiegelt ? "mirrored" : "plain");
    s->gespiegelt = gespiegelt;
    Bitmap* ziel = flaeche(15, 9, 8);
    EXPECT_EQ(Sprite_Zeichnen_Remap(s, ziel, aufruf_x(s, 4), 2, remap), 1);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 9; ++x) {
        const uint32_t q = lesen(bild, gespiegelt ? 8 - x : x, y);
        EXPECT_EQ(lesen(ziel, x + 4, y + 2), q != 0 ? remap[q] : (HINTERGRUND & 0xFF)) << x << ", " << y;
      }
    // Only wholly inside.
    EXPECT_EQ(Sprite_Zeichnen_Remap(s, ziel, aufruf_x(s, 7), 0, remap), 0);
    EXPECT_EQ(Sprite_Zeichnen_Remap(s, ziel, aufruf_x(s, 0), -1, remap), 0);
    Bitmap_Befreien(ziel);
  }
  // Word-control sprites have no remapping decoder.
  Bitmap* breit = muster(130, 2, 8);
  Sprite* sb = Bitmap_Packen(breit, 0, 0, 130, 2);
  Bitmap* ziel = flaeche(140, 4, 8);
  // At (0, 0) the 130 x 2 sprite fits into the 140 x 4 bitmap, so its position cannot be the
  // reason for the refusal.
  EXPECT_EQ(Sprite_Zeichnen_Remap(sb, ziel, 0, 0, remap), 0);
  for (Bitmap* b : {bild, breit, ziel}) Bitmap_Befreien(b);
  Sprite_Befreien(s);
  Sprite_Befreien(sb);
}

TEST(SpriteZeichnen, PaletteFormsMatchTheIndexedPictureThroughThePalette) {
  uint16_t palette[256];
  uint8_t remap[256];
  uint16_t umgesetzt[256];  // the palette seen through the remap table
  for (int i = 0; i < 256; ++i) {
    // 255 * 37 is 9435 and stays below 0x8000, so the entries are all different. None of them is 0
    // or the background, which makes each drawn pixel recognisable.
    palette[i] = static_cast<uint16_t>(0x8000 | i * 37);
    remap[i] = static_cast<uint8_t>((i * 7) & 0xFF);
  }
  // This needs a loop of its own: remap[1] is 7, and palette[7] is not yet filled when the loop
  // above reaches i = 1.
  for (int i = 0; i < 256; ++i) umgesetzt[i] = palette[remap[i]];
  for (const Art& art : {kArten[0], kArten[1]}) {
    Bitmap* bild = muster(art.breite, art.hoehe, 8);
    Sprite* s = packen(bild, 1, 1);
    for (bool gespiegelt : {false, true}) {
      s->gespiegelt = gespiegelt;
      const int W = art.breite + 8, H = art.hoehe + 4;
      // W is 8 wider than the sprite, so the three values put it inside, cut off three columns on
      // the left, and cut off two on the right. The y values add a cut of two rows at the top.
      for (int x : {2, -3, W - art.breite + 2}) {
        for (int y : {1, -2}) {
          SCOPED_TRACE(std::string(art.name) + (gespiegelt ? ", mirrored at " : " at ") + std::to_string(x) + ", " +
                       std::to_string(y));
          Bitmap* ziel = flaeche(W, H, 16);
          EXPECT_EQ(Sprite_Zeichnen_Pal(s, ziel, aufruf_x(s, x), aufruf_y(s, y), palette), 1);
          Bitmap* erwartet = flaeche(W, H, 16);
          for (int by = 0; by < art.hoehe; ++by)
            for (int bx = 0; bx < art.breite; ++bx) {
              const uint32_t q = lesen(bild, gespiegelt ? art.breite - 1 - bx : bx, by);
              // The expected picture is cut here pixel by pixel, independently of the sprite code.
              // Holes are skipped by their index 0, before the palette is looked at.
              if (q != 0 && x + bx >= 0 && x + bx < W && y + by >= 0 && y + by < H)
                setzen(erwartet, x + bx, y + by, palette[q]);
            }
          EXPECT_TRUE(gleich(ziel, erwartet, 0, 0));
          if (!s->steuer_breite) {  // remapping needs byte control
            Bitmap* ueber_remap = flaeche(W, H, 16);
            Bitmap* vorab = flaeche(W, H, 16);
            // Drawing with both tables must equal drawing with the single palette that was put
            // together from them beforehand.
            EXPECT_EQ(Sprite_Zeichnen_Remap_Pal(s, ueber_remap, aufruf_x(s, x), aufruf_y(s, y), remap, palette), 1);
            Sprite_Zeichnen_Pal(s, vorab, aufruf_x(s, x), aufruf_y(s, y), umgesetzt);
            EXPECT_TRUE(gleich(ueber_remap, vorab, 0, 0));
            Bitmap_Befreien(ueber_remap);
            Bitmap_Befreien(vorab);
          }
          Bitmap_Befreien(ziel);
          Bitmap_Befreien(erwartet);
        }
      }
    }
    Sprite_Befreien(s);
    Bitmap_Befreien(bild);
  }
}

TEST(SpriteZeichnen, HalfSizeCutAtTheEdgesDrawsTheUncutPictureCut) {
  uint16_t palette[256];
  uint8_t remap[256];
  for (int i = 0; i < 256; ++i) {
    // The entries lie between 0x4000 and 0x4AF5, so none equals the background. The count of drawn
    // pixels further down relies on this.
    palette[i] = static_cast<uint16_t>(0x4000 | i * 11);
    remap[i] = static_cast<uint8_t>(i ^ 0x55);
  }
  for (const Art& art : {kArten[0], kArten[1]}) {
    Bitmap* bild = muster(art.breite, art.hoehe, 8);
    Sprite* s = Bitmap_Packen(bild, 0, 0, art.breite, art.hoehe);
    for (bool gespiegelt : {false, true}) {
      s->gespiegelt = gespiegelt;
      const int W = art.breite / 2 + 5, H = art.hoehe / 2 + 4, M = art.breite + art.hoehe;
      for (int x : {1, -2, W - 2}) {
        for (int y : {0, -1, H - 1}) {
          SCOPED_TRACE(std::string(art.name) + (gespiegelt ? ", mirrored at " : " at ") + std::to_string(x) + ", " +
                       std::to_string(y));
          for (bool mit_remap : {false, true}) {
            if (mit_remap && s->steuer_breite) continue;
            // The coordinates are passed on without aufruf_x, since the small and the large
            // drawing only have to agree with each other. Both get the same position, apart from
            // the margin M.
            auto zeichnen = [&](Bitmap* b, int zx, int zy) {
              return mit_remap ? Sprite_Zeichnen_Remap_Halb(s, b, zx, zy, remap, palette)
                               : Sprite_Zeichnen_Halb(s, b, zx, zy, palette);
            };
            Bitmap* klein = flaeche(W, H, 16);
            Bitmap* gross = flaeche(W + 2 * M, H + 2 * M, 16);
            EXPECT_EQ(zeichnen(klein, x, y), 1);
            EXPECT_EQ(zeichnen(gross, x + M, y + M), 1);
            EXPECT_TRUE(gleich(klein, gross, M, M));
            // Two bitmaps without any drawn pixel would also compare equal. At this position the
            // sprite has to leave something visible, which rules that out.
            if (x == 1 && y == 0) {
              int gezeichnet = 0;
              for (int i = 0; i < W * H; ++i) gezeichnet += reinterpret_cast<uint16_t*>(klein->pixel)[i] != HINTERGRUND;
              EXPECT_GT(gezeichnet, 0) << "the half-size picture shows";
            }
            Bitmap_Befreien(klein);
            Bitmap_Befreien(gross);
          }
        }
      }
    }
    Sprite_Befreien(s);
    Bitmap_Befreien(bild);
  }
  // The buffered decoders hold 1024 pixels of a row.
  Bitmap* breit = Bitmap_Anlegen(1025, 1, 8);
  // One visible pixel keeps the sprite from being empty, and half of 1025 columns would fit into
  // the 600 of the target. The width of the row is therefore what the refusal depends on.
  breit->pixel[3] = 9;
  Sprite* s = Bitmap_Packen(breit, 0, 0, 1025, 1);
  Bitmap* ziel = flaeche(600, 2, 16);
  EXPECT_EQ(Sprite_Zeichnen_Halb(s, ziel, 0, 0, palette), 0);
  Sprite_Befreien(s);
  Bitmap_Befreien(breit);
  Bitmap_Befreien(ziel);
}

TEST(SpriteZeichnen, AMirroredCopyDrawsWhatTheMirrorFlagDraws) {
  for (const Art& art : {kArten[0], kArten[1]}) {
    SCOPED_TRACE(art.name);
    Bitmap* bild = muster(art.breite, art.hoehe, 8);
    Sprite* s = packen(bild, 4, 2);
    Sprite* kopie = Sprite_Spiegeln(s);
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(s->hotspot_x, 4);  // the original keeps its hot-spot
    EXPECT_EQ(kopie->gespiegelt, 0);
    EXPECT_TRUE(Sprite_Daten_Pruefen(kopie));
    s->gespiegelt = 1;
    Bitmap* a = flaeche(art.breite, art.hoehe, 8);
    Bitmap* b = flaeche(art.breite, art.hoehe, 8);
    Sprite_Zeichnen(s, a, aufruf_x(s, 0), aufruf_y(s, 0));
    // The copy is drawn at (0, 0) without aufruf_x and must still fill the bitmap from its top
    // left corner. The hot-spot (4, 2) of the original must therefore not shift it.
    Sprite_Zeichnen(kopie, b, 0, 0);
    EXPECT_TRUE(gleich(a, b, 0, 0));
    // Mirroring the mirrored sprite gives the picture back.
    Sprite* zurueck = Sprite_Spiegeln(kopie);
    Bitmap* c = flaeche(art.breite, art.hoehe, 8);
    Sprite_Zeichnen(zurueck, c, 0, 0);
    // Only visible pixels are compared, because the holes of `bild` are 0 while the same places in
    // `c` keep the background.
    for (int y = 0; y < art.hoehe; ++y)
      for (int x = 0; x < art.breite; ++x)
        if (lesen(bild, x, y) != 0) {
          EXPECT_EQ(lesen(c, x, y), lesen(bild, x, y));
        }
    for (Bitmap* bm : {bild, a, b, c}) Bitmap_Befreien(bm);
    for (Sprite* sp : {s, kopie, zurueck}) Sprite_Befreien(sp);
  }
  Bitmap* b16 = muster(3, 2, 16);
  Sprite* s16 = Bitmap_Packen(b16, 0, 0, 3, 2);
  // A 16-bit sprite cannot be copied mirrored; the result is a null pointer and not an unmirrored
  // copy.
  EXPECT_EQ(Sprite_Spiegeln(s16), nullptr);
  Sprite_Befreien(s16);
  Bitmap_Befreien(b16);
}

// A picture crossing the bitmap's edges is drawn as its own decoded picture
// would be laid on with the transparent blit: cut at the edges, and pixels
// that come out 0 (here palette entries of 0) leave the bitmap as it was,
// while inside the bitmap, or cut at its bottom only, they are drawn.
// Pictures wholly beside it draw nothing.
TEST(SpriteZeichnen, CrossingAnEdgeLaysOnWhatItsOwnPictureLaysOn) {
  uint16_t palette[256];
  uint8_t remap[256];
  for (int i = 0; i < 256; ++i) {
    // Every third entry is 0, index 3 for instance, so visible pixels of the sprite can come out
    // as colour 0. On that colour, drawing straight into the bitmap and laying on with the
    // transparent blit differ.
    palette[i] = i % 3 == 0 ? 0 : static_cast<uint16_t>(0x8000 | i * 37);
    remap[i] = static_cast<uint8_t>((i * 7 + 1) & 0xFF);
  }
  enum Form { kGleich, kPal, kRemapPal };
  for (const Art& art : kArten) {
    Bitmap* bild = muster(art.breite, art.hoehe, art.tiefe);
    Sprite* s = packen(bild, 2, -1);
    ASSERT_NE(s, nullptr);
    const int W = art.breite + 7, H = art.hoehe + 5, w = art.breite, h = art.hoehe;
    struct Lage {
      const char* name;
      int x, y;
    };
    // clang-format off
    const Lage lagen[] = {{"left", -3, 2},          {"right", W - w + 3, 1},   {"top", 2, -3},
                          {"bottom", 1, H - h + 2}, {"top left", -4, -2},      {"bottom right", W - w + 2, H - h + 1},
                          {"all four", -2, -1},     {"wholly left", -w, 1},    {"wholly right", W, 0},
                          {"wholly above", 1, -h},  {"wholly below", -1, H},    {"inside", 1, 1}};
    // clang-format on
    for (Form form : {kGleich, kPal, kRemapPal}) {
      // The palette forms are run with 8-bit sprites only, and the remapping one also needs byte
      // control. The 16-bit sprite therefore goes through kGleich alone.
      if (form != kGleich && art.tiefe != 8) continue;
      if (form == kRemapPal && s->steuer_breite) continue;
      for (bool gespiegelt : {false, true}) {
        s->gespiegelt = gespiegelt;
        auto zeichnen = [&](Bitmap* b, int x, int y) {
          if (form == kGleich) return Sprite_Zeichnen(s, b, aufruf_x(s, x), aufruf_y(s, y));
          if (form == kPal) return Sprite_Zeichnen_Pal(s, b, aufruf_x(s, x), aufruf_y(s, y), palette);
          return Sprite_Zeichnen_Remap_Pal(s, b, aufruf_x(s, x), aufruf_y(s, y), remap, palette);
        };
        const int tiefe = form == kGleich ? art.tiefe : 16;
        // The sprite's own picture: drawn whole into a cleared bitmap of its size.
        Bitmap* eigen = Bitmap_Anlegen(w, h, tiefe);
        // The new bitmap starts at 0, so holes and palette entries of 0 look the same in `eigen`.
        // The transparent blit below leaves out both, and that is the expected result at a cut
        // edge.
        ASSERT_EQ(zeichnen(eigen, 0, 0), 1);
        for (const Lage& l : lagen) {
          SCOPED_TRACE(std::string(art.name) + ", form " + std::to_string(form) + (gespiegelt ? ", mirrored, " : ", ") +
                       l.name);
          Bitmap* ziel = flaeche(W, H, tiefe);
          // Cut at the bottom only, the rows are decoded straight into the
          // bitmap: as the uncut picture in a taller one.
          const bool direkt = l.x >= 0 && l.y >= 0 && l.x + w <= W;
          // The extra h rows keep the reference drawing from being cut at the bottom. For the 9 x
          // 7 sprite H is 12 and "bottom" starts at row 7: rows 12 and 13 are lost in `ziel` but
          // fit into the 19 rows here. The comparison covers only the size of `ziel`.
          Bitmap* erwartet = flaeche(W, direkt ? H + h : H, tiefe);
          EXPECT_EQ(zeichnen(ziel, l.x, l.y), 1);
          if (direkt)
            zeichnen(erwartet, l.x, l.y);
          else
            Bitmap_Blit_Transparent(eigen, 0, 0, w, h, erwartet, l.x, l.y);
          EXPECT_TRUE(gleich(ziel, erwartet, 0, 0));
          Bitmap_Befreien(ziel);
          Bitmap_Befreien(erwartet);
        }
        Bitmap_Befreien(eigen);
      }
    }
    // Inside the bitmap an entry of colour 0 is drawn.
    if (art.tiefe == 8) {
      // The loop above ends with the flag set, so it is cleared for the upright comparison with
      // `bild`.
      s->gespiegelt = 0;
      Bitmap* ziel = flaeche(w + 2, h + 2, 16);
      Sprite_Zeichnen_Pal(s, ziel, aufruf_x(s, 1), aufruf_y(s, 1), palette);
      int nullen = 0;
      // The target was filled with a non-zero background, so a 0 at the place of a visible source
      // pixel must have been drawn by the sprite.
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) nullen += lesen(bild, x, y) != 0 && lesen(ziel, x + 1, y + 1) == 0;
      EXPECT_GT(nullen, 0);
      Bitmap_Befreien(ziel);
    }
    Sprite_Befreien(s);
    Bitmap_Befreien(bild);
  }
}

using SpriteSeite = Offene_Seite;

TEST_F(SpriteSeite, OnThePageTheDisplayShowsWhatAMemoryBitmapGets) {
  Bitmap* bild = muster(12, 9, 16);
  Sprite* s = packen(bild, -2, 3);
  struct Lage {
    const char* name;
    int x, y;
    bool gespiegelt;
  };
  const Lage lagen[] = {{"inside", 101, 57, false},
                        {"mirrored", 230, 40, true},
                        {"left edge", -5, 20, false},
                        {"top edge", 300, -4, false},
                        {"bottom right", W - 7, H - 3, true}};
  for (const Lage& l : lagen) {
    SCOPED_TRACE(l.name);
    s->gespiegelt = l.gespiegelt;
    Bitmap* speicher = Bitmap_Anlegen(W, H, 16);
    // The page is not cleared between positions and still shows the earlier sprites. The memory
    // bitmap takes over that state first, so that afterwards the two may differ only by this one
    // drawing.
    std::memcpy(speicher->pixel, seite()->pixel, static_cast<std::size_t>(W) * H * 2);
    EXPECT_EQ(Sprite_Zeichnen(s, seite(), aufruf_x(s, l.x), aufruf_y(s, l.y)), 1);
    EXPECT_EQ(Sprite_Zeichnen(s, speicher, aufruf_x(s, l.x), aufruf_y(s, l.y)), 1);
    EXPECT_TRUE(gleich(speicher, seite(), 0, 0));
    // Matching the memory bitmap covers the page's own pixels; this second check asks whether the
    // display agrees with them.
    EXPECT_TRUE(anzeige_gleich_speicher());
    Bitmap_Befreien(speicher);
  }
  // The page did get the picture.
  EXPECT_EQ(lesen(seite(), 101 + 1, 57), lesen(bild, 1, 0));
  Sprite_Befreien(s);
  Bitmap_Befreien(bild);
}

}  // namespace
