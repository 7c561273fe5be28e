// The clip rule and the public blits: what they draw where, what they refuse,
// and that the screen page gets the same pixels as a memory bitmap.
#include "graphics/bitmap_blit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/resf_schreiber.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "host/video.h"
#include "offene_seite.h"
#include "support/umgebung.h"

namespace {

// Runs the blit functions on small pictures with known pixels and compares what lands in the
// destination with an expectation worked out separately. The clip rule is checked first from a
// table of numbers; the drawing tests then run in the fixture that supplies the screen page
// through seite(), mostly from tables whose rows wrap one call in a lambda. Pictures come from
// herkunft, whose pixels name their position, or from bild, which has a transparent column and an
// optional mask. Destinations are filled with a known value before drawing, so both a missing and
// a stray pixel show up. Where a test writes page memory directly and later calls
// anzeige_gleich_speicher, it shows the page in between. The tests free the bitmaps they create.
uint16_t& px(Bitmap* b, int x, int y) { return reinterpret_cast<uint16_t*>(b->pixel)[y * b->breite + x]; }
uint16_t px(const Bitmap* b, int x, int y) { return reinterpret_cast<const uint16_t*>(b->pixel)[y * b->breite + x]; }

// A 16-bit picture whose every pixel tells where it came from (never 0).
Bitmap* herkunft(int w, int h) {
  Bitmap* b = Bitmap_Anlegen(w, h, 16);
  // Column plus one goes into the high byte and row plus one into the low byte, so pixel (2, 3)
  // holds 0x0304. The plus one keeps 0, the transparent value, out of the picture. Positions are
  // unique only up to 255 in each direction; a larger picture repeats values.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) px(b, x, y) = static_cast<uint16_t>(((x + 1) << 8) | (y + 1));
  return b;
}

// Mid-tone pixels with a transparent (0) column 2 and a mask that drops column
// 4 and keeps the zeros of column 2: no rule's zero guard comes into play.
Bitmap* bild(int w, int h, bool mit_maske) {
  Bitmap* b = mit_maske ? Bitmap_Anlegen_Maske(w, h, 16) : Bitmap_Anlegen(w, h, 16);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The factor runs from 0 to 8, which gives nine different colours. Pixel (1, 0) has factor 7
      // and holds 0xECBD. At factor 8, as in pixel (5, 0), the sum is 0x10520 and the cast keeps
      // 0x0520, so column 2 remains the only one with zeros.
      px(b, x, y) = x == 2 ? 0 : static_cast<uint16_t>(0x4208 + 0x1863 * ((x * 7 + y * 3) % 9));
      // Mask bits are numbered across the whole picture with no padding at the end of a row,
      // lowest bit first. In a picture 9 wide, pixel (3, 1) is n = 12, which is bit 4 of byte 1.
      // Bits are only ORed in, so column 4 stays dropped because the new mask starts out clear.
      const int n = y * w + x;
      if (mit_maske && x != 4) b->maske[n / 8] |= static_cast<uint8_t>(1 << (n % 8));
    }
  return b;
}

// Writes the 16-bit words straight into the bitmap's memory, so it must not be used on 8-bit or
// packed bitmaps, whose buffers are smaller. On the page this goes past the drawing functions, and
// a test that compares the display afterwards has to show the page first.
void fuellen(Bitmap* b, uint16_t wert) {
  for (int i = 0; i < b->breite * b->hoehe; ++i) reinterpret_cast<uint16_t*>(b->pixel)[i] = wert;
}

// Takes a copy of the pixel bytes, so a state saved before a blit can still be compared after the
// bitmap has been drawn on.
std::vector<uint8_t> bytes(const Bitmap* b) { return {b->pixel, b->pixel + Bitmap_Pixel_Groesse(b)}; }

using Blits = Offene_Seite;

TEST(BitmapClip, CutsBothSidesAndMovesTheOtherPositionAlong) {
  struct Fall {
    const char* name;
    // Source position and size come first, then the source's extent, the destination position and
    // its extent. The names ending in 2 are the values expected back; they are compared only in
    // rows whose ergebnis is 1.
    int32_t sx, sy, w, h, sw, sh, dx, dy, dw, dh;
    int ergebnis;
    int32_t sx2, sy2, w2, h2, dx2, dy2;
  };
  // The source side is cut first, then the destination side, and each cut moves the other position
  // too. For "left of the source and of the destination", sx = -2 becomes 0, the width drops from
  // 10 to 8 and dx moves from -3 to -1. Cutting that last column off the destination gives sx = 1,
  // width 7 and dx = 0, as the row expects.
  const Fall faelle[] = {
      {"inside both", 2, 3, 4, 5, 20, 20, 1, 1, 30, 30, 1, 2, 3, 4, 5, 1, 1},
      {"over the destination's left edge", 0, 0, 20, 10, 40, 40, -5, 7, 100, 100, 1, 5, 0, 15, 10, 0, 7},
      {"above the source", 0, -3, 8, 10, 40, 40, 10, 20, 100, 100, 1, 0, 0, 8, 7, 10, 23},
      {"left of the source, over the destination's right edge", -4, 0, 10, 2, 40, 40, 95, 0, 100, 100, 1, 0, 0, 1, 2,
       99, 0},
      {"left of the source and of the destination", -2, 0, 10, 1, 40, 40, -3, 0, 100, 100, 1, 1, 0, 7, 1, 0, 0},
      {"over the source's right and bottom edge", 35, 38, 10, 10, 40, 40, 0, 0, 100, 100, 1, 35, 38, 5, 2, 0, 0},
      {"over the destination's bottom edge", 0, 0, 10, 10, 40, 40, 0, 95, 100, 100, 1, 0, 0, 10, 5, 0, 95},
      {"above the destination", 0, 0, 10, 10, 40, 40, 0, -4, 100, 100, 1, 0, 4, 10, 6, 0, 0},
      {"no width", 0, 0, 0, 5, 40, 40, 1, 1, 100, 100, 0, 0, 0, 0, 5, 1, 1},
      {"no height", 0, 0, 5, 0, 40, 40, 1, 1, 100, 100, 0, 0, 0, 5, 0, 1, 1},
      {"negative height", 0, 0, 5, -2, 40, 40, 1, 1, 100, 100, 0, 0, 0, 5, -2, 1, 1},
      {"at the destination's right edge", 0, 0, 5, 5, 40, 40, 100, 0, 100, 100, 0, 0, 0, 5, 5, 100, 0},
      {"at the destination's bottom edge", 0, 0, 5, 5, 40, 40, 0, 100, 100, 100, 0, 0, 0, 5, 5, 0, 100},
      {"at the source's right edge", 40, 0, 5, 5, 40, 40, 0, 0, 100, 100, 0, 40, 0, 5, 5, 0, 0},
      {"wholly left of the source", -10, 0, 10, 5, 40, 40, 0, 0, 100, 100, 0, -10, 0, 10, 5, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Bitmap_Clip changes its arguments through the pointers, so each row is copied into locals
    // and the table stays as written.
    int32_t sx = f.sx, sy = f.sy, w = f.w, h = f.h, dx = f.dx, dy = f.dy;
    EXPECT_EQ(Bitmap_Clip(&sx, &sy, &w, &h, f.sw, f.sh, &dx, &dy, f.dw, f.dh), f.ergebnis);
    // After a refusal only the answer counts. What the clip leaves in the six variables then is
    // not pinned down here, and callers should not draw from them.
    if (f.ergebnis) {
      EXPECT_EQ(sx, f.sx2);
      EXPECT_EQ(sy, f.sy2);
      EXPECT_EQ(w, f.w2);
      EXPECT_EQ(h, f.h2);
      EXPECT_EQ(dx, f.dx2);
      EXPECT_EQ(dy, f.dy2);
    }
  }
  // A rectangle wholly left of the destination is refused once the source side is cut.
  int32_t sx = 0, sy = 0, w = 5, h = 5, dx = -5, dy = 0;
  // Cutting the five columns left of the destination uses up the whole width, 5 - 5 = 0, so the
  // emptiness check has to come after the cuts and not only before them.
  EXPECT_EQ(Bitmap_Clip(&sx, &sy, &w, &h, 40, 40, &dx, &dy, 100, 100), 0);
}

// Destination pixel (X, Y) of a copy of rectangle (sx, sy, w, h) to (dx, dy)
// is the source pixel it lies over, when that exists, else what was there.
uint16_t erwartet(const Bitmap* quelle, int sx, int sy, int w, int h, int dx, int dy, int X, int Y, uint16_t vorher) {
  // u and v are the place inside the requested rectangle, i and j the source pixel there. With sx
  // = -4 and dx = 26, X = 30 gives u = 4 and i = 0, the first source column, while X = 29 gives i
  // = -1 and keeps the old value. Nothing is cut step by step, so this expectation does not share
  // a mistake with Bitmap_Clip.
  const int u = X - dx, v = Y - dy, i = sx + u, j = sy + v;
  if (u < 0 || v < 0 || u >= w || v >= h || i < 0 || j < 0 || i >= quelle->breite || j >= quelle->hoehe) return vorher;
  return px(quelle, i, j);
}

TEST_F(Blits, CopiesDrawTheClippedRectangleOnBitmapsAndOnThePage) {
  struct Fall {
    const char* name;
    int sx, sy, w, h, dx, dy;
  };
  // The rows are meant for a 24 by 16 source and a 32 by 20 bitmap, and on the larger page some
  // end differently. "Over the corners" fills rows 17 to 19 of the bitmap but 17 to 20 of the
  // page, and "at the destination's right edge" draws nothing on the bitmap yet a full 5 by 5
  // block on the page.
  const Fall faelle[] = {
      {"inside", 2, 3, 5, 4, 6, 7},
      {"over the left edge", 0, 0, 20, 5, -5, 2},
      {"above the source", 4, -3, 6, 10, 8, 5},
      {"left of the source, at the right edge", -4, 1, 12, 3, 26, 0},
      {"left of both", -2, 0, 10, 2, -3, 4},
      {"over the source's and the destination's corners", 20, 12, 10, 10, 27, 17},
      {"no width", 0, 0, 0, 5, 1, 1},
      {"at the destination's right edge", 0, 0, 5, 5, 32, 0},
      {"wholly above", 0, 0, 5, 5, 0, -5},
  };
  Bitmap* quelle = herkunft(24, 16);
  // herkunft holds no 0, so the transparent copy has nothing to skip and must give the same pixels
  // as the opaque one. That lets both share one table and one expectation.
  const std::function<int(Bitmap*, const Fall&)> blits[] = {
      [&](Bitmap* z, const Fall& f) { return Bitmap_Blit(quelle, f.sx, f.sy, f.w, f.h, z, f.dx, f.dy); },
      [&](Bitmap* z, const Fall& f) { return Bitmap_Blit_Transparent(quelle, f.sx, f.sy, f.w, f.h, z, f.dx, f.dy); },
  };
  for (const auto& blit : blits) {
    for (const Fall& f : faelle) {
      SCOPED_TRACE(f.name);
      Bitmap* ziel = Bitmap_Anlegen(32, 20, 16);
      // The source's values end at 0x1810, so 0xAAAA cannot be mistaken for a copied pixel. The
      // page is filled the same way and then shown, since fuellen writes only its memory.
      fuellen(ziel, 0xAAAA);
      fuellen(seite(), 0xAAAA);
      Screen_Seite_Zeigen(0);
      // Whether anything lands inside a destination of w x h.
      auto zeichnet = [&](int w, int h) {
        // Passing 0 as the old value turns the expectation into a yes or no: a source pixel is not
        // 0 here, so any other result means that something is drawn. The size is a parameter
        // because the answer can differ between the bitmap and the page.
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x)
            if (erwartet(quelle, f.sx, f.sy, f.w, f.h, f.dx, f.dy, x, y, 0) != 0) return 1;
        return 0;
      };
      EXPECT_EQ(blit(ziel, f), zeichnet(32, 20));
      EXPECT_EQ(blit(seite(), f), zeichnet(64, 40));  // the cases reach no further on the page
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 64; ++x) {
          const uint16_t soll = erwartet(quelle, f.sx, f.sy, f.w, f.h, f.dx, f.dy, x, y, 0xAAAA);
          // The loop covers the larger page area, while ziel ends at 32 by 20; without this
          // condition px would read past its buffer.
          if (x < 32 && y < 20) {
            ASSERT_EQ(px(ziel, x, y), soll) << x << "," << y;
          }
          ASSERT_EQ(px(seite(), x, y), soll) << x << "," << y;
        }
      Bitmap_Befreien(ziel);
    }
  }
  EXPECT_TRUE(anzeige_gleich_speicher());
  Bitmap_Befreien(quelle);
}

TEST_F(Blits, RefusalsDrawNothing) {
  // The fills below are values that the sources do not hold: bild yields neither 0x1111 nor
  // 0x2222, and the 8-bit destination has 3 where the source has 7 and the colours passed are 9. A
  // pixel drawn despite a refusal therefore changes the comparison.
  Bitmap* q16 = bild(8, 6, false);
  Bitmap* q8 = Bitmap_Anlegen(8, 6, 8);
  std::memset(q8->pixel, 7, 48);
  Bitmap* z16 = Bitmap_Anlegen(10, 10, 16);
  Bitmap* z8 = Bitmap_Anlegen(10, 10, 8);
  Bitmap* gepackt = Bitmap_Anlegen_Gepackt(10, 10, 16, 12);
  Bitmap* klein = bild(7, 6, false);  // narrower than q16
  // Large enough as a whole, but at point (10, 12) only 6 columns and 4 rows are left of it. A
  // request of 8 by 6 must be refused there, so a check of the total size alone would not do.
  Bitmap* gross = bild(16, 16, false);
  Bitmap* zweite_gepackt = Bitmap_Anlegen_Gepackt(16, 16, 16, 12);
  fuellen(z16, 0x1111);
  std::memset(z8->pixel, 3, 100);
  fuellen(seite(), 0x2222);

  struct Fall {
    const char* name;
    // The lambdas hide the different argument lists behind one signature. They capture the bitmaps
    // by reference, so these may be freed only after the loop.
    std::function<int()> blit;
  };
  const Fall faelle[] = {
      {"null source", [&] { return Bitmap_Blit(nullptr, 0, 0, 4, 4, z16, 0, 0); }},
      {"null destination", [&] { return Bitmap_Blit_Transparent(q16, 0, 0, 4, 4, nullptr, 0, 0); }},
      {"opaque copy into a packed bitmap", [&] { return Bitmap_Blit(q16, 0, 0, 4, 4, gepackt, 0, 0); }},
      {"transparent copy into a packed bitmap",
       [&] { return Bitmap_Blit_Transparent(q16, 0, 0, 4, 4, gepackt, 0, 0); }},
      {"darkening into a packed bitmap", [&] { return Bitmap_Blit_Abdunkeln(q16, 0, 0, 4, 4, gepackt, 0, 0, 60); }},
      {"8 bits onto 16", [&] { return Bitmap_Blit(q8, 0, 0, 4, 4, z16, 0, 0); }},
      {"16 bits onto 8", [&] { return Bitmap_Blit(q16, 0, 0, 4, 4, z8, 0, 0); }},
      {"transparent 16 bits onto 8", [&] { return Bitmap_Blit_Transparent(q16, 0, 0, 4, 4, z8, 0, 0); }},
      {"one colour on 8 bits", [&] { return Bitmap_Blit_Einfarbig(q8, 0, 0, 4, 4, z8, 0, 0, 9); }},
      {"mirrored on 8 bits", [&] { return Bitmap_Blit_Gespiegelt(q8, 0, 0, 4, 4, z8, 0, 0); }},
      {"brightness on 8 bits", [&] { return Bitmap_Blit_Helligkeit(q8, 0, 0, 4, 4, z8, 0, 0, 20); }},
      {"darkening on 8 bits", [&] { return Bitmap_Blit_Abdunkeln(q8, 0, 0, 4, 4, z8, 0, 0, 60); }},
      {"mixing on 8 bits", [&] { return Bitmap_Blit_Farbe_Mischen(q8, 0, 0, 4, 4, z8, 0, 0, 9, 60); }},
      {"tinting on 8 bits", [&] { return Bitmap_Blit_Einfaerben_Maske(q8, 0, 0, 4, 4, z8, 0, 0, 9); }},
      {"cross-fade on 8 bits", [&] { return Bitmap_Blit_Ueberblenden(q8, 0, 0, 4, 4, z8, 0, 0, 60, nullptr, 0, 0); }},
      {"grey on 8 bits", [&] { return Bitmap_Blit_Grau(q8, 0, 0, 4, 4, z8, 0, 0, 1); }},
      {"coverage from 16 bits", [&] { return Bitmap_Blit_Abdeckung(q16, 0, 0, 4, 4, z16, 0, 0, 0xFFFF); }},
      {"coverage onto 8 bits", [&] { return Bitmap_Blit_Abdeckung(q8, 0, 0, 4, 4, z8, 0, 0, 9); }},
      {"second source narrower", [&] { return Bitmap_Blit_Ueberblenden(q16, 0, 0, 4, 4, z16, 0, 0, 60, klein, 0, 0); }},
      {"second source packed",
       [&] { return Bitmap_Blit_Ueberblenden_Maske(q16, 0, 0, 4, 4, z16, 0, 0, 60, zweite_gepackt, 0, 0); }},
      {"second source too short at its point",
       [&] { return Bitmap_Blit_Ueberblenden(q16, 0, 0, 8, 6, z16, 0, 0, 60, gross, 10, 12); }},
      {"mirrored onto the page", [&] { return Bitmap_Blit_Gespiegelt(q16, 0, 0, 4, 4, seite(), 0, 0); }},
      {"transparent copy from the page", [&] { return Bitmap_Blit_Transparent(seite(), 0, 0, 4, 4, z16, 0, 0); }},
      {"darkening from the page", [&] { return Bitmap_Blit_Abdunkeln(seite(), 0, 0, 4, 4, z16, 0, 0, 60); }},
      {"two layers into a memory bitmap",
       [&] { return Bitmap_Blit_Zwei_Ebenen(q16, 0, 0, 4, 4, z16, 0, 0, q16, 0, 0, 4, 4, 0, 0); }},
  };
  const std::vector<uint8_t> z16_vorher = bytes(z16), z8_vorher = bytes(z8);
  // Only 12 bytes were allocated for the packed data, so the comparison is limited to them instead
  // of going through bytes().
  const std::vector<uint8_t> gepackt_vorher(gepackt->pixel, gepackt->pixel + 12);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // All destinations are compared after each call, not just the one the case names. On the page
    // the single pixel (0, 0) is enough, because the one case that targets the page draws from
    // there.
    EXPECT_EQ(f.blit(), 0);
    EXPECT_EQ(bytes(z16), z16_vorher);
    EXPECT_EQ(bytes(z8), z8_vorher);
    EXPECT_EQ(std::vector<uint8_t>(gepackt->pixel, gepackt->pixel + 12), gepackt_vorher);
    EXPECT_EQ(px(seite(), 0, 0), 0x2222);
  }
  for (Bitmap* b : {q16, q8, z16, z8, gepackt, klein, gross, zweite_gepackt}) Bitmap_Befreien(b);
}

// A bitmap holding the picture compressed, as the resource loader keeps it.
Bitmap* gepackt_von(const Bitmap* roh) {
  // Packing has to come before the allocation, because the new bitmap is sized by the packed data
  // and not by the picture.
  Resf_Grafik g = Resf_Grafik_Aus_Bitmap(roh);
  Resf_Grafik_Packen(g, RESF_METHODE_LZSS, true);
  Bitmap* b = roh->maske
                  ? Bitmap_Anlegen_Gepackt_Maske(roh->breite, roh->hoehe, 16, static_cast<uint32_t>(g.daten.size()))
                  : Bitmap_Anlegen_Gepackt(roh->breite, roh->hoehe, 16, static_cast<uint32_t>(g.daten.size()));
  std::memcpy(b->pixel, g.daten.data(), g.daten.size());
  // The method is read back from g after packing, so the label describes the bytes actually
  // copied. Method and depth are what a reader needs to unpack them, and they have to be set by
  // hand here.
  b->pack_methode = static_cast<uint8_t>(g.methode);
  b->pack_tiefe = 16;
  // The mask is copied as it is; only the pixels are stored packed.
  if (roh->maske) std::memcpy(b->maske, roh->maske, Bitmap_Masken_Groesse(roh->breite, roh->hoehe));
  return b;
}

TEST_F(Blits, APackedSourceDrawsLikeItsPicture) {
  for (bool maske : {false, true}) {
    SCOPED_TRACE(maske ? "with mask" : "by key");
    Bitmap* roh = bild(9, 7, maske);
    Bitmap* gepackt = gepackt_von(roh);
    // The first blit also starts outside the source: with sx = -1 and dx = 2, source column 0
    // lands at column 3, and with sy = 1 only rows 1 to 6 are left. The rectangle must thus be
    // applied to the unpacked picture.
    const std::function<int(const Bitmap*, Bitmap*)> blits[] = {
        [](const Bitmap* q, Bitmap* z) { return Bitmap_Blit_Transparent(q, -1, 1, 9, 7, z, 2, 0); },
        [](const Bitmap* q, Bitmap* z) { return Bitmap_Blit_Abdunkeln_Maske(q, 0, 0, 9, 7, z, 3, 3, 50); },
        [](const Bitmap* q, Bitmap* z) { return Bitmap_Blit_Farbig(q, 0, 0, 9, 7, z, 1, 2, 0xF800, 128); },
    };
    for (const auto& blit : blits) {
      Bitmap* a = Bitmap_Anlegen(12, 10, 16);
      Bitmap* b = Bitmap_Anlegen(12, 10, 16);
      fuellen(a, 0x3333);
      fuellen(b, 0x3333);
      // Both calls have to report drawing. Otherwise two untouched destinations, both still
      // 0x3333, would pass the comparison of their bytes.
      EXPECT_EQ(blit(roh, a), 1);
      EXPECT_EQ(blit(gepackt, b), 1);
      EXPECT_EQ(bytes(a), bytes(b));
      Bitmap_Befreien(a);
      Bitmap_Befreien(b);
    }
    Bitmap_Befreien(gepackt);
    Bitmap_Befreien(roh);
  }
}

// A picture kept packed by the resource loader is blitted as the picture that
// the loader would have unpacked at once, also where it was loaded for a
// 15-bit target while the open screen has 16 bits.
TEST_F(Blits, AKeptPackedContainerPictureBlitsLikeAnUnpackedOne) {
  Bitmap* roh = bild(23, 11, false);
  Resf_Schreiber w;
  // One entry per packing method goes into the file in this order, so entry 0 is the LZSS one and
  // entry 1 the other, matching the numbers used for loading below.
  for (uint32_t methode : {RESF_METHODE_LZSS, RESF_METHODE_LZ_RUECKWAERTS}) {
    Resf_Grafik g = Resf_Grafik_Aus_Bitmap(roh);
    Resf_Grafik_Packen(g, methode, true);
    w.Anhaengen(RESF_GRAFIK, Resf_Grafik_Payload(g));
  }
  const std::string pfad = testhilfe::temp_ordner("blit_gepackt") + "/bilder.res";
  ASSERT_TRUE(w.Schreiben(pfad));
  const int datei = Init_ResFile_Zeile(pfad.c_str(), 2);  // rows 0 and 1 number their entries from 24
  ASSERT_GE(datei, 0);
  for (int nummer : {0, 1}) {
    for (int tiefe : {16, 15}) {
      SCOPED_TRACE("entry " + std::to_string(nummer) + ", depth " + std::to_string(tiefe));
      // Whether a picture stays packed depends on a switch that outlives the call. It is cleared
      // for the reference picture, set for the packed one and cleared again at once, so that later
      // loads are not affected.
      Grafik_Gepackt_Halten_Loeschen();
      auto* sofort = static_cast<Bitmap*>(Load_Resource(datei, nummer, tiefe, nullptr));
      Grafik_Gepackt_Halten_Setzen();
      auto* gepackt = static_cast<Bitmap*>(Load_Resource(datei, nummer, tiefe, nullptr));
      Grafik_Gepackt_Halten_Loeschen();
      ASSERT_NE(sofort, nullptr);
      ASSERT_NE(gepackt, nullptr);
      // Without this check the test would still pass if the loader had unpacked both pictures, and
      // would then prove nothing about packed sources.
      ASSERT_EQ(gepackt->gepackt, 1);
      Bitmap* a = Bitmap_Anlegen(20, 14, tiefe);
      Bitmap* b = Bitmap_Anlegen(20, 14, tiefe);
      fuellen(a, 0x3333);
      fuellen(b, 0x3333);
      // The rectangle is the rest of the 23 by 11 picture from (2, 1). At dx = -1 its first column
      // falls off and the remaining 20 fill the destination; of its 10 rows, 9 fit below row 5.
      EXPECT_EQ(Bitmap_Blit(sofort, 2, 1, 21, 10, a, -1, 5), 1);
      EXPECT_EQ(Bitmap_Blit(gepackt, 2, 1, 21, 10, b, -1, 5), 1);
      EXPECT_EQ(bytes(a), bytes(b));
      // The open screen has 16 bits, so only the picture loaded for that depth is drawn on the
      // page. There it is compared with roh itself, including the zeros of column 2, which an
      // opaque copy must carry over.
      if (tiefe == 16) {
        EXPECT_EQ(Bitmap_Blit(gepackt, 0, 0, 23, 11, seite(), 40, 30), 1);
        for (int y = 0; y < 11; ++y)
          for (int x = 0; x < 23; ++x) ASSERT_EQ(px(seite(), 40 + x, 30 + y), px(roh, x, y));
        EXPECT_TRUE(anzeige_gleich_speicher());
      }
      for (Bitmap* bm : {sofort, gepackt, a, b}) Bitmap_Befreien(bm);
    }
  }
  DeInit_ResFile(datei);
  Bitmap_Befreien(roh);
}

TEST_F(Blits, WeightsAreTheShareTheCallerAskedFor) {
  Bitmap* q = bild(9, 6, false);
  // 0x0821 has the value 1 in red, green and blue alike, and half of that rounds down to 0 in
  // each.
  px(q, 0, 0) = 0x0821;  // so dark that darkening by half leaves 0 in every field
  Bitmap* z = Bitmap_Anlegen(9, 6, 16);
  // The destination is refilled before each run. Pixels left by the run before could otherwise
  // pass for drawn ones, or for background that was skipped.
  auto lauf = [&](const std::function<int()>& blit) {
    fuellen(z, 0x5555);
    EXPECT_EQ(blit(), 1);
  };

  // Darkening fully leaves visible pixels at the darkest visible colour, 0 at 0.
  lauf([&] { return Bitmap_Blit_Abdunkeln(q, 0, 0, 9, 6, z, 0, 0, 128); });
  // A visible pixel ends at 1, not 0, since 0 would make it transparent in a later blit. Column 2
  // becomes 0 and not 0x5555: this blit copies transparent pixels instead of skipping them.
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 9; ++x) EXPECT_EQ(px(z, x, y), x == 2 ? 0 : 1) << x << "," << y;
  // Not at all: the source as it is; by half, a dark pixel still stays visible.
  lauf([&] { return Bitmap_Blit_Abdunkeln(q, 0, 0, 9, 6, z, 0, 0, 0); });
  EXPECT_EQ(bytes(z), bytes(q));
  lauf([&] { return Bitmap_Blit_Abdunkeln(q, 0, 0, 9, 6, z, 0, 0, 64); });
  EXPECT_EQ(px(z, 0, 0), 1);
  // The coloured shape at full weight is the colour, over the visible pixels only.
  lauf([&] { return Bitmap_Blit_Farbig(q, 0, 0, 9, 6, z, 0, 0, 0x07E0, 128); });
  EXPECT_EQ(px(z, 0, 0), 0x07E0);
  // Column 2 is transparent in q, so the coloured shape leaves the background standing there even
  // at full weight.
  EXPECT_EQ(px(z, 2, 0), 0x5555);
  // The colour mixed in at full weight replaces every pixel.
  lauf([&] { return Bitmap_Blit_Farbe_Mischen(q, 0, 0, 9, 6, z, 0, 0, 0x001F, 128); });
  EXPECT_EQ(px(z, 5, 5), 0x001F);
  // The transparent brightness takes 128 - v: v = 128 keeps the source.
  lauf([&] { return Bitmap_Blit_Helligkeit_Maske(q, 0, 0, 9, 6, z, 0, 0, 128); });
  EXPECT_EQ(px(z, 3, 4), px(q, 3, 4));
  EXPECT_EQ(px(z, 2, 4), 0x5555);
  // Grey with the flag clear is a plain copy.
  lauf([&] { return Bitmap_Blit_Grau(q, 0, 0, 9, 6, z, 0, 0, 0); });
  EXPECT_EQ(bytes(z), bytes(q));
  // A mirrored copy reads each row from its other end.
  lauf([&] { return Bitmap_Blit_Gespiegelt(q, 0, 0, 9, 6, z, 0, 0); });
  // In a row of 9, column x lands at 8 - x. Column 0 thus arrives at 8, and the transparent column
  // 2 arrives at 6, where the background has to show through.
  EXPECT_EQ(px(z, 8, 1), px(q, 0, 1));
  EXPECT_EQ(px(z, 6, 1), 0x5555);
  Bitmap_Befreien(z);
  Bitmap_Befreien(q);
}

TEST_F(Blits, ThePageGetsWhatAMemoryBitmapGets) {
  Bitmap* key = bild(9, 6, false);
  Bitmap* mask = bild(9, 6, true);
  Bitmap* zweite = bild(20, 12, false);
  Bitmap* abdeckung = Bitmap_Anlegen(9, 6, 8);
  // The coverage climbs in steps of 5 from 0 to 255 at index 51; the last two entries wrap to 4
  // and 9. Both ends of the range and many values between them are drawn this way.
  for (int i = 0; i < 54; ++i) abdeckung->pixel[i] = static_cast<uint8_t>(i * 5);
  struct Fall {
    const char* name;
    std::function<int(Bitmap*, int, int)> blit;
  };
  const Fall faelle[] = {
      {"opaque", [&](Bitmap* z, int x, int y) { return Bitmap_Blit(key, 0, 0, 9, 6, z, x, y); }},
      {"transparent by key",
       [&](Bitmap* z, int x, int y) { return Bitmap_Blit_Transparent(key, 0, 0, 9, 6, z, x, y); }},
      {"transparent by mask",
       [&](Bitmap* z, int x, int y) { return Bitmap_Blit_Transparent(mask, 0, 0, 9, 6, z, x, y); }},
      {"one colour", [&](Bitmap* z, int x, int y) { return Bitmap_Blit_Einfarbig(mask, 0, 0, 9, 6, z, x, y, 0xF81F); }},
      {"brightness", [&](Bitmap* z, int x, int y) { return Bitmap_Blit_Helligkeit(key, 0, 0, 9, 6, z, x, y, 40); }},
      {"brightness by mask",
       [&](Bitmap* z, int x, int y) { return Bitmap_Blit_Helligkeit_Maske(mask, 0, 0, 9, 6, z, x, y, 90); }},
      {"darkening", [&](Bitmap* z, int x, int y) { return Bitmap_Blit_Abdunkeln(key, 0, 0, 9, 6, z, x, y, 60); }},
      {"darkening by key",
       [&](Bitmap* z, int x, int y) { return Bitmap_Blit_Abdunkeln_Maske(key, 0, 0, 9, 6, z, x, y, 60); }},
      {"mixing",
       [&](Bitmap* z, int x, int y) { return Bitmap_Blit_Farbe_Mischen(key, 0, 0, 9, 6, z, x, y, 0x07E0, 50); }},
      {"tinting", [&](Bitmap* z, int x, int y) { return Bitmap_Blit_Einfaerben(mask, 0, 0, 9, 6, z, x, y, 0x8410); }},
      {"tinting by key",
       [&](Bitmap* z, int x, int y) { return Bitmap_Blit_Einfaerben_Maske(key, 0, 0, 9, 6, z, x, y, 0x8410); }},
      {"coloured shape",
       [&](Bitmap* z, int x, int y) { return Bitmap_Blit_Farbig(mask, 0, 0, 9, 6, z, x, y, 0x001F, 70); }},
      {"shade by mask",
       [&](Bitmap* z, int x, int y) { return Bitmap_Blit_Schatten(mask, 0, 0, 9, 6, z, x, y, 0x001F, 70); }},
      {"cross-fade over the destination",
       [&](Bitmap* z, int x, int y) { return Bitmap_Blit_Ueberblenden(key, 0, 0, 9, 6, z, x, y, 40, nullptr, 0, 0); }},
      {"cross-fade over a second source",
       [&](Bitmap* z, int x, int y) { return Bitmap_Blit_Ueberblenden(key, 1, 0, 8, 6, z, x, y, 40, zweite, 5, 3); }},
      {"cross-fade by mask",
       [&](Bitmap* z, int x, int y) {
         return Bitmap_Blit_Ueberblenden_Maske(mask, 0, 0, 9, 6, z, x, y, 90, zweite, 2, 2);
       }},
      {"grey", [&](Bitmap* z, int x, int y) { return Bitmap_Blit_Grau(key, 0, 0, 9, 6, z, x, y, 1); }},
      {"coverage",
       [&](Bitmap* z, int x, int y) { return Bitmap_Blit_Abdeckung(abdeckung, 0, 0, 9, 6, z, x, y, 0xFFE0); }},
  };
  // The page's neighbourhood of the drawing, copied into a memory bitmap of
  // the same content: both then take the same blit.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The background changes from pixel to pixel with a period of 13, so a blend that reads the
    // destination at the wrong place gives a different colour. A uniform fill would hide that.
    for (int i = 0; i < W * H; ++i) Screen_Seiten.speicher[i] = static_cast<uint16_t>(0x6318 + (i % 13) * 0x0841);
    Screen_Seite_Zeigen(0);
    Bitmap* speicher = Bitmap_Anlegen(20, 16, 16);
    // Page pixel (630, 470) becomes (0, 0) of the bitmap, so (633, 472) on the page and (3, 2) in
    // the bitmap have the same surroundings. Both blits then blend with equal old pixels.
    ASSERT_EQ(Bitmap_Blit(seite(), 630, 470, 20, 16, speicher, 0, 0), 1);
    // Over the page's bottom-right corner: the clip cuts both the same way.
    EXPECT_EQ(f.blit(speicher, 3, 2), 1);
    EXPECT_EQ(f.blit(seite(), 633, 472), 1);
    // Only the part that exists on both sides is compared. The sources are 6 rows high, so rows 6
    // and 7 also show that nothing was drawn below them.
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 7; ++x) ASSERT_EQ(px(seite(), 633 + x, 472 + y), px(speicher, 3 + x, 2 + y)) << x << "," << y;
    EXPECT_TRUE(anzeige_gleich_speicher());
    Bitmap_Befreien(speicher);
  }
  for (Bitmap* b : {key, mask, zweite, abdeckung}) Bitmap_Befreien(b);
}

TEST_F(Blits, WholePageCopiesAndTwoLayers) {
  Bitmap* ganz = herkunft(W, H);
  EXPECT_EQ(Bitmap_Blit(ganz, 0, 0, W, H, seite(), 0, 0), 1);
  EXPECT_EQ(std::memcmp(Screen_Seiten.speicher, ganz->pixel, static_cast<size_t>(W) * H * 2), 0);
  EXPECT_TRUE(anzeige_gleich_speicher());

  // From the page into a memory bitmap: what the page holds.
  Bitmap* aus = Bitmap_Anlegen(4, 3, 16);
  EXPECT_EQ(Bitmap_Blit(seite(), 100, 200, 4, 3, aus, 0, 0), 1);
  // The copy starts at (100, 200), so its pixel (3, 2) is page pixel (103, 202), which herkunft
  // gave the value 0x68CB.
  EXPECT_EQ(px(aus, 3, 2), px(ganz, 103, 202));

  // Two layers: the foreground by key over the background, presented together.
  Bitmap* hinten = herkunft(10, 10);
  Bitmap* vorne = bild(9, 6, false);
  EXPECT_EQ(Bitmap_Blit_Zwei_Ebenen(hinten, 0, 0, 10, 10, seite(), 50, 60, vorne, 0, 0, 9, 6, 52, 61), 1);
  // The foreground starts at (52, 61), so this corner belongs to the background alone, while page
  // pixel (53, 62) is the foreground's (1, 1).
  EXPECT_EQ(px(seite(), 50, 60), px(hinten, 0, 0));
  EXPECT_EQ(px(seite(), 53, 62), px(vorne, 1, 1));
  EXPECT_EQ(px(seite(), 54, 62), px(hinten, 4, 2));  // the foreground's transparent column
  EXPECT_TRUE(anzeige_gleich_speicher());
  // A foreground clipped away entirely leaves the background alone drawn.
  EXPECT_EQ(Bitmap_Blit_Zwei_Ebenen(hinten, 0, 0, 10, 10, seite(), 200, 60, vorne, 0, 0, 9, 6, W, 0), 1);
  // The foreground starts at column W, just past the page, and is dropped. The call must still
  // answer 1 and draw the background down to its last pixel, (9, 9), at (209, 69).
  EXPECT_EQ(px(seite(), 209, 69), px(hinten, 9, 9));
  EXPECT_TRUE(anzeige_gleich_speicher());
  for (Bitmap* b : {ganz, aus, hinten, vorne}) Bitmap_Befreien(b);
}

}  // namespace
