// The progress bar on the headless screen with the installation's fonts.
#include "graphics/fortschritt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo_fonts.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/text.h"
#include "host/skript.h"
#include "offene_seite.h"
#include "platform/fenster.h"
#include "platform/timer.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

// Every test starts with fresh input and a patterned page whose copy is kept in muster, so it can
// check both what the bar draws and what it puts back.
class Fortschritt : public Offene_Seite {
 protected:
  void SetUp() override {
    Offene_Seite::SetUp();
    testhilfe::eingabe_neu();
    ASSERT_NE(testhilfe::demo_font(0), nullptr);
    // A screen with something on it, different in every pixel's neighbourhood.
    Bitmap* bild = Bitmap_Anlegen(W, H, 16);
    auto* p = reinterpret_cast<uint16_t*>(bild->pixel);
    // The OR with 0x0821 sets the lowest bit of red, green and blue, so no pattern pixel is 0 and
    // the bar's black frame cannot be mistaken for background.
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) p[y * W + x] = static_cast<uint16_t>(((x * 7) ^ (y * 13)) | 0x0821);
    Bitmap_Blit(bild, 0, 0, W, H, seite(), 0, 0);
    Bitmap_Befreien(bild);
    // Copied from the page after the blit, so it is what the screen really holds.
    muster = page();
  }
  // Some tests leave a bar open or a button down. Closing, allowing and resetting here keeps that
  // out of the next test; closing with no bar open does nothing harmful, as tests that closed
  // theirs show.
  void TearDown() override {
    Fortschritt_Ende();
    Fortschritt_Erlauben();
    testhilfe::eingabe_neu();
    Offene_Seite::TearDown();
  }
  static std::vector<uint16_t> page() { return {Screen_Seiten.speicher, Screen_Seiten.speicher + W * H}; }
  static uint16_t pixel(int x, int y) { return Screen_Seiten.speicher[y * W + x]; }
  // Whole segments from the left, and the colour of the one after them.
  static int segmente(int32_t x, int32_t y, uint16_t* danach) {
    // Segment n begins at x + 10 + 11 * n. Both tested corners, 7 pixels apart each way, must be
    // white, so a segment that is merely begun does not count. The bound of 30 ends the search on
    // any page.
    int n = 0;
    while (n < 30 && pixel(x + 10 + 11 * n, y + 42) == 0xFFFF && pixel(x + 17 + 11 * n, y + 49) == 0xFFFF) ++n;
    // n now names the first segment that is not full, and its top left pixel tells begun from
    // untouched.
    if (danach) *danach = pixel(x + 10 + 11 * n, y + 42);
    return n;
  }
  std::vector<uint16_t> muster;
};

TEST_F(Fortschritt, SegmentsFollowThePercentage) {
  struct Fall {
    int32_t prozent;
    int ergebnis;
    int ganze;
    int grau;  // grey level of a begun segment, 0 for none
  };
  // Width 240: 220 pixels of bar, 15 steps of fill per 11 pixels.
  // clang-format off
  const Fall faelle[] = {{0, 0, 0, 0},  {1, 0, 0, 0},   {2, 1, 0, 5},
                         {6, 1, 1, 0},  {37, 1, 7, 5},  {100, 1, 20, 0}};
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.prozent);
    // Each percentage gets a new bar, so nothing drawn for the case before can be counted. The two
    // -1 leave the place to the bar.
    ASSERT_EQ(Fortschritt_Start("Spielstand laden...", -1, -1, 0), 1);
    int32_t x = 0, y = 0, breite = 0;
    ASSERT_TRUE(Fortschritt_Lage(&x, &y, &breite));
    EXPECT_EQ(breite, 240);
    // Taken after opening and before the update: an unfilled segment must still look like this,
    // not like the pattern.
    const std::vector<uint16_t> offen = page();
    // For 37 percent, 220 * 37 / 100 = 81 pixels, which is 7 whole segments of 11 and 4 pixels
    // over, so the eighth appears as begun in grey 5. At 1 percent just 2 pixels are due; nothing
    // is drawn and the result is 0.
    EXPECT_EQ(Fortschritt_Setzen(f.prozent, nullptr), f.ergebnis);
    uint16_t danach = 0;
    EXPECT_EQ(segmente(x, y, &danach), f.ganze);
    if (f.grau)
      EXPECT_EQ(danach, Grafik_Farbe(f.grau, f.grau, f.grau));
    else
      EXPECT_EQ(danach, offen[(y + 42) * W + x + 10 + 11 * f.ganze]);
    Fortschritt_Ende();
  }
}

TEST_F(Fortschritt, PercentagesOutsideTheRangeAndASecondUpdateInOneMillisecondDrawNothing) {
  ASSERT_EQ(Fortschritt_Start("Wettbewerbe werden gelesen.", -1, -1, 0), 1);
  ASSERT_EQ(Fortschritt_Setzen(50, nullptr), 1);
  const std::vector<uint16_t> halb = page();
  // Figures below 0 or above 100 are turned away, not clamped, and the page keeps its 50 percent.
  EXPECT_EQ(Fortschritt_Setzen(101, nullptr), 0);
  EXPECT_EQ(Fortschritt_Setzen(-1, nullptr), 0);
  EXPECT_EQ(page(), halb);
  // Mouse moves let no time pass: the second update within the millisecond waits.
  skript::maus_bewegen(10, 10);
  skript::maus_bewegen(11, 10);
  skript::warten(1);
  EXPECT_EQ(Fortschritt_Setzen(80, nullptr), 1);
  EXPECT_EQ(Fortschritt_Setzen(90, nullptr), 0);
  int32_t x = 0, y = 0;
  Fortschritt_Lage(&x, &y, nullptr);
  // Still the state of 80 percent: 220 * 80 / 100 = 176 pixels, 176 / 11 = 16 segments. The
  // refused 90 left no trace.
  EXPECT_EQ(segmente(x, y, nullptr), 16);
  EXPECT_EQ(Fortschritt_Setzen(90, "Status"), 1);
  // Now 90 percent has been drawn: 198 / 11 = 18.
  EXPECT_EQ(segmente(x, y, nullptr), 18);
}

TEST_F(Fortschritt, TheSameFigureAndStatusAgainDrawNothingANewBarDrawsItAgain) {
  ASSERT_EQ(Fortschritt_Start("Spieler werden gelesen.", -1, -1, 0), 1);
  ASSERT_EQ(Fortschritt_Setzen(40, "Status"), 1);
  // A millisecond passes before each repeated update, so a 0 comes from the unchanged content and
  // not from the time limit.
  skript::warten(1);
  EXPECT_EQ(Fortschritt_Setzen(40, "Status"), 0);
  skript::warten(1);
  EXPECT_EQ(Fortschritt_Setzen(40, "Anderer Status"), 1);
  skript::warten(1);
  // Dropping the status counts as a change just as a new text does.
  EXPECT_EQ(Fortschritt_Setzen(40, nullptr), 1);
  skript::warten(1);
  EXPECT_EQ(Fortschritt_Setzen(41, nullptr), 1);
  Fortschritt_Ende();
  ASSERT_EQ(Fortschritt_Start("Spieler werden gelesen.", -1, -1, 0), 1);
  skript::warten(1);
  // 41 was the last figure of the closed bar, so the 1 shows that opening forgets it.
  EXPECT_EQ(Fortschritt_Setzen(41, nullptr), 1);
  Fortschritt_Ende();
}

TEST_F(Fortschritt, TheBarIsBlurredAndFramedAndClosingPutsTheScreenBack) {
  ASSERT_EQ(Fortschritt_Start("Personal wird gelesen.", -1, -1, 0), 1);
  int32_t x = 0, y = 0, breite = 0;
  Fortschritt_Lage(&x, &y, &breite);
  // 320 is the middle column and 120 half the standard width of 240.
  EXPECT_EQ(x, 320 - 120);
  EXPECT_EQ(y, 190);
  // The frame is black, the panel's field the screen blurred and dimmed.
  EXPECT_EQ(pixel(x, y + 30), 0);
  EXPECT_EQ(pixel(x + breite - 1, y + 30), 0);
  EXPECT_EQ(pixel(x + 4, y + 20), 0);  // the separator row
  EXPECT_EQ(pixel(x + breite - 6, y + 20), 0);
  EXPECT_NE(pixel(x + 30, y + 30), muster[(y + 30) * W + x + 30]);
  // The column just left of the panel keeps the pattern, so the blur stays within the frame.
  EXPECT_EQ(pixel(x - 1, y + 30), muster[(y + 30) * W + x - 1]);
  // Puts segments and a status text on the panel, so that closing has more than an empty panel to
  // remove.
  Fortschritt_Setzen(64, "Schiedsrichter");

  Fortschritt_Ende();
  EXPECT_FALSE(Fortschritt_Offen());
  EXPECT_EQ(page(), muster);
}

TEST_F(Fortschritt, AWideTitleWidensThePanelAndAPlaceGivenIsKept) {
  // 40 wide letters need more than the 220 pixels a standard panel offers; the ASSERT below makes
  // sure this holds for the installed font.
  const std::string titel(40, 'W');
  const int32_t breite_titel = Text_Breite_Bis_Tab(Font_Get(0), titel.c_str());
  ASSERT_GT(breite_titel, 220);
  ASSERT_EQ(Fortschritt_Start(titel.c_str(), -1, -1, 0), 1);
  int32_t x = 0, y = 0, breite = 0;
  Fortschritt_Lage(&x, &y, &breite);
  // The panel keeps 10 pixels beside the title on either side.
  EXPECT_EQ(breite, breite_titel + 20);
  EXPECT_EQ(x, 320 - breite / 2);
  // Opening again closes the first bar.
  ASSERT_EQ(Fortschritt_Start("Kurz", 50, 60, 0), 1);
  Fortschritt_Lage(&x, &y, &breite);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 60);
  EXPECT_EQ(breite, 240);
  // This point lay within the first, centred panel. The second spans columns 50 to 289 and does
  // not touch it, so the pattern here proves that the first was taken away.
  EXPECT_EQ(pixel(320, 200), muster[200 * W + 320]);
}

TEST_F(Fortschritt, SuppressedItShowsNothing) {
  // While suppressed, opening and updating return 0 and closing has nothing to restore. The page
  // must equal the pattern before the bar is allowed again.
  Fortschritt_Unterdruecken();
  EXPECT_EQ(Fortschritt_Start("Spielstand laden...", -1, -1, 0), 0);
  EXPECT_EQ(Fortschritt_Setzen(50, nullptr), 0);
  Fortschritt_Ende();
  EXPECT_EQ(page(), muster);
  Fortschritt_Erlauben();
  EXPECT_EQ(Fortschritt_Start("Spielstand laden...", -1, -1, 0), 1);
}

TEST_F(Fortschritt, AButtonHeldWhileItOpensSkipsTheFadeIn) {
  uint32_t start = Win95_Get_Zeit();
  ASSERT_EQ(Fortschritt_Start("Langsam", -1, -1, 0), 1);
  // Without a button the fade takes at least 16 steps of 15, so 240 on this clock. The unsigned
  // difference also holds if the clock wraps.
  EXPECT_GE(Win95_Get_Zeit() - start, 16u * 15u);
  Fortschritt_Ende();

  skript::maustaste(1, true);
  // Fetching the message takes in the scripted press, so the button already counts as held when
  // the bar opens.
  Win95_Nachricht_Holen();
  start = Win95_Get_Zeit();
  ASSERT_EQ(Fortschritt_Start("Schnell", -1, -1, 0), 1);
  EXPECT_LT(Win95_Get_Zeit() - start, 2u * 15u);
  // The panel stands all the same.
  int32_t x = 0, y = 0;
  Fortschritt_Lage(&x, &y, nullptr);
  EXPECT_EQ(pixel(x, y + 30), 0);
}

}  // namespace
