// The screen pages and the page loops, on the real (headless) display surface.
#include "graphics/seite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/blit.h"
#include "graphics/screen.h"
#include "host/video.h"

namespace {

constexpr int W = 640, H = 480;

class Seite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(host::window_create("Veltra test")); }

  void SetUp() override { ASSERT_EQ(Screen_Oeffnen(W, H, 16), 1); }
  void TearDown() override { Screen_Schliessen(); }

  static uint16_t* speicher() { return Screen_Seiten.speicher; }
  static uint16_t& m(int x, int y) { return speicher()[y * W + x]; }
  static uint16_t anzeige(int x, int y) { return host::display_pixels()[static_cast<size_t>(y) * W + x]; }

  // Where the memory copy and the display surface differ, as "x,y" texts.
  static std::vector<std::string> unterschiede() {
    const std::vector<uint16_t> flaeche = host::display_pixels();
    std::vector<std::string> aus;
    for (int i = 0; i < W * H && aus.size() < 5; ++i)
      if (flaeche[i] != speicher()[i]) aus.push_back(std::to_string(i % W) + "," + std::to_string(i / W));
    return aus;
  }
};

// A 9 x 6 source: a colour ramp with a transparent (0) column and a mask that
// drops another column and keeps the zeros of the first.
struct Quelle {
  static constexpr int B = 9, Ho = 6;
  std::vector<uint16_t> pixel = std::vector<uint16_t>(B * Ho);
  std::vector<uint8_t> maske = std::vector<uint8_t>(B * Ho / 8 + 4);
  Quelle() {
    for (int y = 0; y < Ho; ++y)
      for (int x = 0; x < B; ++x) {
        pixel[y * B + x] = x == 2 ? 0 : static_cast<uint16_t>(0x1234 * (x + 1) + 0x0841 * y);
        if (x != 4) maske[(y * B + x) / 8] |= static_cast<uint8_t>(1 << ((y * B + x) % 8));
      }
  }
};

TEST_F(Seite, EveryLoopLeavesTheMemoryCopyEqualToTheDisplay) {
  Quelle q;
  const uint16_t* p = q.pixel.data();
  const uint8_t* mk = q.maske.data();
  std::vector<uint16_t> zweite(Quelle::B * Quelle::Ho, 0x7BEF);
  // A background that every loop draws over: not what the loops write.
  for (int i = 0; i < W * H; ++i) speicher()[i] = static_cast<uint16_t>(0x4208 + (i % 7));
  ASSERT_EQ(Seite_Vollbild_16(speicher()), 1);
  ASSERT_TRUE(unterschiede().empty());

  struct Fall {
    const char* name;
    std::function<int()> zeichnen;
  };
  const int S = Quelle::B, Ho = Quelle::Ho;
  // clang-format off
  const Fall faelle[] = {
      {"opaque", [&] { return Seite_Kopie_16(p, 1, 1, 7, 4, S, 13, 21); }},
      {"transparent key", [&] { return Seite_Transparent_16(p, 0, 0, S, Ho, S, 101, 31, nullptr); }},
      {"transparent mask", [&] { return Seite_Transparent_16(p, 0, 0, S, Ho, S, 117, 41, mk); }},
      {"one colour", [&] { return Seite_Einfarbig_16(p, 0, 0, S, Ho, S, 133, 51, 0xF81F, nullptr); }},
      {"brightness", [&] { return Seite_Helligkeit(p, 0, 0, S, Ho, S, 149, 61, 40); }},
      {"brightness masked", [&] { return Seite_Helligkeit_Transparent(p, 0, 0, S, Ho, S, 150, 62, 40, mk); }},
      {"darkening", [&] { return Seite_Abdunkeln(p, 0, 0, S, Ho, S, 165, 71, 60); }},
      {"darkening keyed", [&] { return Seite_Abdunkeln_Transparent(p, 0, 0, S, Ho, S, 166, 72, 60, nullptr); }},
      {"mixing", [&] { return Seite_Farbe_Mischen(p, 0, 0, S, Ho, S, 181, 81, 0x07E0, 50); }},
      {"painting keyed", [&] { return Seite_Farbig(p, 0, 0, S, Ho, S, 197, 91, 0x001F, 30, nullptr); }},
      {"painting full", [&] { return Seite_Farbig(p, 0, 0, S, Ho, S, 198, 92, 0x001F, 0, nullptr); }},
      {"painting masked", [&] { return Seite_Farbig(p, 0, 0, S, Ho, S, 213, 101, 0x001F, 30, mk); }},
      {"shade", [&] { return Seite_Schatten(p, 0, 0, S, Ho, S, 229, 111, 0x8410, 20, nullptr); }},
      {"tint", [&] { return Seite_Einfaerben(p, 0, 0, S, Ho, S, 245, 121, 0xFC00); }},
      {"tint masked", [&] { return Seite_Einfaerben_Transparent(p, 0, 0, S, Ho, S, 261, 131, 0xFC00, mk); }},
      {"cross-fade", [&] { return Seite_Ueberblenden(p, 0, 0, S, Ho, S, 277, 141, 70, zweite.data(), 0, 0, S); }},
      {"cross-fade page", [&] { return Seite_Ueberblenden(p, 0, 0, S, Ho, S, 293, 151, 70, nullptr, 0, 0, 0); }},
      {"cross-fade masked",
       [&] { return Seite_Ueberblenden_Transparent(p, 0, 0, S, Ho, S, 309, 161, 70, mk, nullptr, 0, 0, 0); }},
      {"grey", [&] { return Seite_Grau(p, 0, 0, S, Ho, S, 325, 171); }},
      {"two layers", [&] { return Seite_Zwei_Ebenen_16(p, 0, 0, S, Ho, S, 341, 181, p, 1, 1, 5, 5, S, 345, 183); }},
      {"whole page", [&] {
         std::vector<uint16_t> bild(W * H);
         for (int i = 0; i < W * H; ++i) bild[i] = static_cast<uint16_t>(i * 7);
         return Seite_Vollbild_16(bild.data());
       }},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::vector<uint16_t> vorher(speicher(), speicher() + W * H);
    EXPECT_EQ(f.zeichnen(), 1);
    EXPECT_NE(std::memcmp(vorher.data(), speicher(), W * H * 2), 0) << "nothing was drawn";
    EXPECT_EQ(unterschiede(), std::vector<std::string>{});
  }
}

TEST_F(Seite, PresentedRectangleStartsOnAMultipleOfFourAndIsWidened) {
  struct Fall {
    int x, w;
    int von, bis;  // presented columns [von, bis)
  } const faelle[] = {
      {5, 3, 4, 12},       // 8 + 3 - 3
      {7, 5, 4, 16},       // 4 + 12
      {8, 4, 8, 20},       // aligned: still 8 more
      {636, 3, 636, 640},  // cut at the page edge
  };
  const uint16_t punkt = 0xFFFF;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.x);
    const int y = 10;
    // Marks in the memory copy that nobody presented yet.
    for (int x = 0; x < W; ++x) m(x, y) = 0x1111;
    std::vector<uint16_t> quelle(f.w, punkt);
    ASSERT_EQ(Seite_Transparent_16(quelle.data(), 0, 0, f.w, 1, f.w, f.x, y, nullptr), 1);
    const std::vector<uint16_t> flaeche = host::display_pixels();
    for (int x = 0; x < W; ++x) {
      const bool gezeigt = x >= f.von && x < f.bis;
      const bool gezeichnet = x >= f.x && x < f.x + f.w;
      const uint16_t erwartet = gezeichnet ? punkt : gezeigt ? 0x1111 : 0;
      ASSERT_EQ(flaeche[y * W + x], erwartet) << "column " << x;
    }
    // Next case starts from a clean row on both sides.
    for (int x = 0; x < W; ++x) m(x, y) = 0;
    Seite_Vollbild_16(speicher());
  }
}

// Which loops guard visible pixels against turning into the key 0: the memory
// routines do, the page loops write 0 (black) as it comes.
TEST_F(Seite, PageLoopsWriteZeroWhereMemoryRoutinesKeepPixelsVisible) {
  const uint16_t quelle[4] = {0x0001, 0x0800, 0x0000, 0x0020};
  const uint8_t alle_gesetzt[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  struct Fall {
    const char* name;
    std::function<void(uint16_t*)> speicher_routine;
    std::function<int()> seiten_schleife;  // draws at (0, 0)
    uint16_t speicher_erwartet[4];
    uint16_t seite_erwartet[4];
  } const faelle[] = {
      {"darkening to nothing",
       [&](uint16_t* z) { Blit_Abdunkeln(quelle, 0, 0, 4, 1, 4, z, 0, 0, 4, 0, 16); },
       [&] { return Seite_Abdunkeln(quelle, 0, 0, 4, 1, 4, 0, 0, 0); },
       {1, 1, 0, 1},
       {0, 0, 0, 0}},
      {"darkening by mask, a zero included",
       [&](uint16_t* z) { Blit_Abdunkeln_Transparent(quelle, 0, 0, 4, 1, 4, z, 0, 0, 4, 0, 16, alle_gesetzt); },
       [&] { return Seite_Abdunkeln_Transparent(quelle, 0, 0, 4, 1, 4, 0, 0, 0, alle_gesetzt); },
       {1, 1, 1, 1},
       {0, 0, 0, 0}},
      {"mixing with the key colour",
       [&](uint16_t* z) { Blit_Farbe_Mischen(quelle, 0, 0, 4, 1, 4, z, 0, 0, 4, 0, 0, 16); },
       [&] { return Seite_Farbe_Mischen(quelle, 0, 0, 4, 1, 4, 0, 0, 0, 0); },
       {1, 1, 0, 1},
       {0, 0, 0, 0}},
      {"painting by mask in the key colour",
       [&](uint16_t* z) { Blit_Farbig(quelle, 0, 0, 4, 1, 4, z, 0, 0, 4, 0, 0, 16, alle_gesetzt); },
       [&] { return Seite_Farbig(quelle, 0, 0, 4, 1, 4, 0, 0, 0, 40, alle_gesetzt); },
       {1, 1, 1, 1},
       {0, 0, 0, 0}},
      {"tinting dark grey keeps dark pixels visible on both sides",
       [&](uint16_t* z) { Blit_Einfaerben(quelle, 0, 0, 4, 1, 4, z, 0, 0, 4, 0x0841, 16); },
       [&] { return Seite_Einfaerben(quelle, 0, 0, 4, 1, 4, 0, 0, 0x0841); },
       {1, 1, 0, 1},
       {1, 1, 0, 1}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    uint16_t ziel[4] = {0x5555, 0x5555, 0x5555, 0x5555};
    f.speicher_routine(ziel);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(ziel[i], f.speicher_erwartet[i]) << "memory " << i;
      m(i, 0) = 0x5555;
    }
    ASSERT_EQ(f.seiten_schleife(), 1);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(m(i, 0), f.seite_erwartet[i]) << "page " << i;
      EXPECT_EQ(anzeige(i, 0), f.seite_erwartet[i]) << "display " << i;
    }
  }
}

TEST_F(Seite, WithoutMirroringOnlyDirectLoopsDrawAndTheyLeaveTheMemoryCopyAlone) {
  const uint16_t quelle[8] = {0xFFFF, 0xF800, 0x07E0, 0x001F, 0xFFFF, 0xF800, 0x07E0, 0x001F};
  Screen_Spiegeln_Aus();
  EXPECT_EQ(Seite_Transparent_16(quelle, 0, 0, 4, 2, 4, 20, 20, nullptr), 0);
  EXPECT_EQ(Seite_Farbe_Mischen(quelle, 0, 0, 4, 2, 4, 20, 20, 0x1234, 64), 0);
  EXPECT_EQ(Seite_Einfarbig_16(quelle, 0, 0, 4, 2, 4, 20, 20, 0x1234, nullptr), 0);
  for (int x = 16; x < 32; ++x) EXPECT_EQ(anzeige(x, 20), 0);

  ASSERT_EQ(Seite_Kopie_16(quelle, 0, 0, 4, 2, 4, 40, 20), 1);
  ASSERT_EQ(Seite_Abdunkeln(quelle, 0, 0, 4, 2, 4, 60, 20, 64), 1);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(anzeige(40 + i, 21), quelle[4 + i]);
    EXPECT_EQ(anzeige(60 + i, 20), (quelle[i] >> 1) & 0x7BEF);
    EXPECT_EQ(m(40 + i, 21), 0);
    EXPECT_EQ(m(60 + i, 20), 0);
  }
  // A whole page shows its source, not the memory copy, while mirroring is off.
  std::vector<uint16_t> bild(W * H, 0x0F0F);
  ASSERT_EQ(Seite_Vollbild_16(bild.data()), 1);
  EXPECT_EQ(anzeige(300, 300), 0x0F0F);
  EXPECT_EQ(m(300, 300), 0);
  // Repainting from the memory copy puts its (empty) pixels back.
  Screen_Rechteck_Auffrischen(38, 19, 30, 4);
  EXPECT_EQ(anzeige(40, 21), 0);
  EXPECT_EQ(anzeige(37, 21), 0x0F0F);
  EXPECT_EQ(Screen_Spiegel_Aktiv, 0);
  Screen_Spiegeln_Ein();
}

TEST_F(Seite, AFailedSurfaceLockLeavesTheMemoryCopyUntouched) {
  const uint16_t quelle[4] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  // The surface refuses a rectangle reaching past its right edge.
  EXPECT_EQ(Seite_Abdunkeln(quelle, 0, 0, 4, 1, 4, W - 2, 0, 100), 0);
  EXPECT_EQ(Seite_Grau(quelle, 0, 0, 4, 1, 4, W - 2, 0), 0);
  EXPECT_EQ(m(W - 2, 0), 0);
  EXPECT_EQ(m(W - 1, 0), 0);
}

TEST_F(Seite, GreyOfWhiteAndTheCoverageThresholds) {
  const uint16_t weiss[2] = {0xFFFF, 0x7FFF};
  uint16_t grau565 = 0, grau555 = 0;
  Blit_Grau(weiss, 0, 0, 1, 1, 2, &grau565, 0, 0, 1, 16);
  Blit_Grau(weiss, 1, 0, 1, 1, 2, &grau555, 0, 0, 1, 15);
  EXPECT_EQ(grau565, 0xFFDF);  // red 31, green 62, blue 31
  EXPECT_EQ(grau555, 0x7FFF);
  ASSERT_EQ(Seite_Grau(weiss, 0, 0, 1, 1, 2, 3, 3), 1);
  EXPECT_EQ(m(3, 3), 0xFFDF);
  EXPECT_EQ(anzeige(3, 3), 0xFFDF);

  // Red laid over blue by coverage, values worked out channel by channel.
  const struct {
    uint8_t a;
    uint16_t erwartet;
  } faelle[] = {{0, 0x001F}, {1, 0x001F}, {2, 0x001F}, {3, 0x001E}, {239, 0xE001}, {240, 0xF800}, {255, 0xF800}};
  for (const auto& f : faelle) {
    uint16_t ziel = 0x001F;
    Blit_Abdeckung(&f.a, 0, 0, 1, 1, 1, &ziel, 0, 0, 1, 0xF800, 16);
    EXPECT_EQ(ziel, f.erwartet) << "coverage " << int(f.a);
  }
}

TEST_F(Seite, PagesTargetAndPageCopies) {
  Bitmap* hinten = Grafik_Ziel;
  ASSERT_NE(hinten, nullptr);
  EXPECT_EQ(Screen_Bits(), 16);
  EXPECT_EQ(Screen_Ist_Speicherseite(hinten), 1);
  EXPECT_EQ(Screen_Oeffnen(W, H, 16), 0);
  EXPECT_EQ(Grafik_Ziel, hinten);

  EXPECT_EQ(Screen_Ziel_Setzen(2), 1);
  EXPECT_EQ(Grafik_Ziel, hinten);
  EXPECT_EQ(Screen_Ist_Seite(), 0);
  EXPECT_EQ(Screen_Ziel_Setzen(1), 1);
  EXPECT_EQ(Screen_Ist_Seite(), 1);
  Bitmap* vorne = Grafik_Ziel;
  EXPECT_EQ(Screen_Ist_Speicherseite(vorne), 0);

  // A frame composed on the front page and shown in one copy.
  auto* vp = reinterpret_cast<uint16_t*>(vorne->pixel);
  for (int i = 0; i < W * H; ++i) vp[i] = 0x2222;
  EXPECT_EQ(Screen_Seite_Zeigen(1), 1);
  EXPECT_EQ(anzeige(320, 240), 0x2222);
  EXPECT_EQ(m(320, 240), 0x2222);
  EXPECT_TRUE(unterschiede().empty());

  // (1, 0) shows page 0 again; it does not copy the front page into it.
  m(5, 5) = 0x3333;
  vp[5 * W + 5] = 0x4444;
  EXPECT_EQ(Screen_Seite_Kopieren(1, 0), 1);
  EXPECT_EQ(anzeige(5, 5), 0x3333);
  EXPECT_EQ(m(5, 5), 0x3333);
  EXPECT_EQ(Screen_Seite_Kopieren(0, 1), 1);
  EXPECT_EQ(vp[5 * W + 5], 0x3333);

  // The front page shown directly (match frames) leaves the memory copy.
  vp[7 * W + 7] = 0x5555;
  EXPECT_EQ(Screen_Seite_Darstellen(), 1);
  EXPECT_EQ(anzeige(7, 7), 0x5555);
  EXPECT_EQ(m(7, 7), 0x2222);

  EXPECT_EQ(Screen_Ziel_Setzen(0), 1);
  EXPECT_EQ(Grafik_Ziel, hinten);
}

TEST_F(Seite, PointerPageExchangeReadsTheMemoryCopyAndWritesTheSurfaceOnly) {
  Bitmap* a = Bitmap_Anlegen(4, 4, 16);
  Bitmap* b = Bitmap_Anlegen(4, 4, 16);
  auto* ap = reinterpret_cast<uint16_t*>(a->pixel);
  auto* bp = reinterpret_cast<uint16_t*>(b->pixel);
  for (int i = 0; i < 16; ++i) ap[i] = static_cast<uint16_t>(i == 5 ? 0 : 0x100 + i);

  // Between two memory bitmaps nothing is copied.
  EXPECT_EQ(Screen_Bitmap_Tauschen(a, 0, 0, 4, 4, b, 0, 0), 0);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(bp[i], 0);

  // Draw (0 left out) and restore touch the surface, never the memory copy.
  m(11, 11) = 0x0777;
  Seite_Vollbild_16(speicher());
  Screen_Bitmap_Zeichnen(a, 0, 0, 4, 4, Grafik_Ziel, 10, 10);
  EXPECT_EQ(anzeige(10, 10), 0x100);
  EXPECT_EQ(anzeige(11, 11), 0x0777);  // the pixel 0 left the surface as it was
  EXPECT_EQ(m(10, 10), 0);
  // Saving reads the memory copy, which holds no pointer image.
  Screen_Bitmap_Tauschen(Grafik_Ziel, 10, 10, 4, 4, b, 0, 0);
  EXPECT_EQ(bp[0], 0);
  EXPECT_EQ(bp[5], 0x0777);
  Screen_Bitmap_Tauschen(b, 0, 0, 4, 4, Grafik_Ziel, 10, 10);
  EXPECT_TRUE(unterschiede().empty());
  // Clipped at the page edge like every blit.
  Screen_Bitmap_Zeichnen(a, 0, 0, 4, 4, Grafik_Ziel, W - 2, H - 1);
  EXPECT_EQ(anzeige(W - 1, H - 1), 0x101);

  Bitmap_Befreien(a);
  Bitmap_Befreien(b);
}

TEST(SeiteGeschlossen, ClosedScreenRefusesAndOpensAgain) {
  ASSERT_TRUE(host::window_create("Veltra test"));
  EXPECT_EQ(Screen_Schliessen(), 0);
  EXPECT_EQ(Screen_Ziel_Setzen(0), 0);
  EXPECT_EQ(Screen_Seite_Zeigen(0), 0);
  const uint16_t p = 0xFFFF;
  EXPECT_EQ(Seite_Kopie_16(&p, 0, 0, 1, 1, 1, 0, 0), 0);
  // Only the 16-bit display exists: an 8-bit screen does not open and leaves no target.
  EXPECT_EQ(Screen_Oeffnen(W, H, 8), 0);
  EXPECT_EQ(Grafik_Ziel, nullptr);
  ASSERT_EQ(Screen_Oeffnen(W, H, 16), 1);
  EXPECT_EQ(Screen_Schliessen(), 1);
  EXPECT_EQ(Grafik_Ziel, nullptr);
  EXPECT_EQ(Screen_Bits(), 0);
}

}  // namespace
