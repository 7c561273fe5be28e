/*
 * Exercises the display layer on the host's simulated screen: opening a 640x480 page of 16 bits,
 * locking rectangles of it, waiting for the vertical blank and reporting failures in message
 * boxes. The fixture creates the window, and a test that needs a page opens it with oeffnen().
 * Pixels written through the pointer from Win95_Screen_Lock are read back through skript::seite(),
 * and the timing checks measure with skript::uhr().
 */
#include "platform/anzeige.h"

#include <gtest/gtest.h>

#include <thread>

#include "host/host.h"
#include "host/skript.h"
#include "platform/fenster.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

class Anzeige : public ::testing::Test {
 protected:
  void SetUp() override {
    testhilfe::eingabe_neu();
    host::message_boxes_clear();
    ASSERT_EQ(Fenster_Anlegen(nullptr, 1), 1);
  }
  // Closes the screen even where a test never opened one or has already closed it itself, so the
  // close has to bear being repeated.
  void TearDown() override {
    Win95_Close_Screen(1);
    testhilfe::eingabe_neu();
  }
  // The depth is passed by address, so the helper also checks that the call left it at 16.
  static bool oeffnen() {
    int bits = 16;
    return Win95_Open_Screen(640, 480, &bits) == 1 && bits == 16;
  }
};

TEST_F(Anzeige, OpensABlackPageOfSixteenBitsAfterPumpingAHundredFiftyMilliseconds) {
  const uint32_t start = skript::uhr();
  ASSERT_TRUE(oeffnen());
  EXPECT_GE(skript::uhr() - start, 150u);
  EXPECT_EQ(Win95_Anzeige_Tiefe, 16);
  ASSERT_EQ(skript::seite_breite(), 640);
  ASSERT_EQ(skript::seite_hoehe(), 480);
  const std::vector<uint16_t> seite = skript::seite();
  ASSERT_EQ(seite.size(), 640u * 480u);
  EXPECT_EQ(std::count(seite.begin(), seite.end(), 0), 640 * 480);

  Win95_Close_Screen(1);
  EXPECT_TRUE(skript::seite().empty());
  EXPECT_EQ(Win95_Screen_Lock(0, 0, 1, 1, nullptr), nullptr);
}

TEST_F(Anzeige, LockedRectangleIsWrittenWhereItLies) {
  ASSERT_TRUE(oeffnen());
  int32_t pitch = 0;
  auto* p = static_cast<uint16_t*>(Win95_Screen_Lock(10, 20, 3, 2, &pitch));
  ASSERT_NE(p, nullptr);
  // The pitch counts bytes: 640 pixels of 2 bytes make 1280. The loop halves it to step through
  // uint16_t, so x=2, y=1 receives 0xF800 + 3 + 2 = 0xF805 and lands at page position (12, 21).
  EXPECT_EQ(pitch, 1280);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) p[y * pitch / 2 + x] = static_cast<uint16_t>(0xF800 + y * 3 + x);
  EXPECT_EQ(Win95_Screen_Unlock(), 0);
  EXPECT_NE(Win95_Screen_Unlock(), 0);  // nothing locked any more

  const std::vector<uint16_t> seite = skript::seite();
  EXPECT_EQ(seite[20 * 640 + 10], 0xF800);
  EXPECT_EQ(seite[21 * 640 + 12], 0xF805);
  // The first pixel to the right of the rectangle and the first below it must have stayed black.
  EXPECT_EQ(seite[20 * 640 + 13], 0);
  EXPECT_EQ(seite[22 * 640 + 10], 0);
}

TEST_F(Anzeige, RectangleLeavingTheSurfaceIsNotLocked) {
  ASSERT_TRUE(oeffnen());
  struct Fall {
    int x, y, w, h;
  };
  // The last three cases miss by a single pixel, as 631 + 10 = 641 and 471 + 10 = 481. The
  // accepted lock further down ends exactly at 640 and 480.
  for (const Fall& f :
       {Fall{-1, 0, 10, 10}, Fall{0, -1, 10, 10}, Fall{631, 0, 10, 1}, Fall{0, 471, 1, 10}, Fall{0, 0, 641, 1}}) {
    SCOPED_TRACE(testing::Message() << f.x << "," << f.y << " " << f.w << "x" << f.h);
    EXPECT_EQ(Win95_Screen_Lock(f.x, f.y, f.w, f.h, nullptr), nullptr);
  }
  // A refused lock leaves nothing held.
  EXPECT_NE(Win95_Screen_Lock(630, 470, 10, 10, nullptr), nullptr);
  EXPECT_EQ(Win95_Screen_Unlock(), 0);
}

TEST_F(Anzeige, TwoThreadsNeverHoldTheLockTogether) {
  ASSERT_TRUE(oeffnen());
  constexpr int RUNDEN = 20000;
  auto zaehlen = [] {
    // Reading, yielding and writing back loses an increment as soon as both threads are inside
    // together. The expected total of 40000 still fits the 16-bit pixel.
    for (int i = 0; i < RUNDEN; ++i) {
      auto* p = static_cast<volatile uint16_t*>(Win95_Screen_Lock(0, 0, 1, 1, nullptr));
      if (!p) return;
      const uint16_t v = *p;
      std::this_thread::yield();
      *p = static_cast<uint16_t>(v + 1);
      Win95_Screen_Unlock();
    }
  };
  std::thread zweiter(zaehlen);
  zaehlen();
  zweiter.join();
  EXPECT_EQ(skript::seite()[0], static_cast<uint16_t>(2 * RUNDEN));
}

TEST_F(Anzeige, VerticalBlankWaitsForTheNextFrame) {
  EXPECT_EQ(Win95_Warte_Vertikal(), 0);  // no display
  ASSERT_TRUE(oeffnen());
  const int paritaet = Win95_Frame_Paritaet();
  const uint32_t vorher = skript::uhr();
  ASSERT_EQ(Win95_Warte_Vertikal(), 1);
  const uint32_t nachher = skript::uhr();
  // A wait begun at some point within a frame ends at the next one, after 17 ms at most. A wait
  // begun right at a frame lasts a whole one, at least 16 ms.
  EXPECT_GT(nachher, vorher);
  EXPECT_LE(nachher - vorher, 17u);
  EXPECT_NE(Win95_Frame_Paritaet(), paritaet);
  // Two waits in a row are one frame apart.
  Win95_Warte_Vertikal();
  EXPECT_GE(skript::uhr() - nachher, 16u);
}

TEST_F(Anzeige, FailuresNameTheStepAndTheResult) {
  int bits = 8;
  EXPECT_EQ(Win95_Open_Screen(640, 480, &bits), 0);
  ASSERT_EQ(host::message_boxes_shown().size(), 1u);
  EXPECT_EQ(host::message_boxes_shown()[0], "SetDisplayMode: Error (Step 30): DDERR_UNSUPPORTEDMODE");

  struct Fall {
    uint32_t code;
    const char* text;
  };
  // The trailing blanks belong to the expected texts, and a code without a name of its own is
  // reported as UNKNOWN.
  const Fall faelle[] = {
      {0x80004005, "CreateSurface: Error (Step 40): DDERR_GENERIC"},
      {0x88760082, "CreateSurface: Error (Step 40): DDERR_INVALIDOBJECT "},
      {0x887601AE, "CreateSurface: Error (Step 40): DDERR_SURFACEBUSY"},
      {0x12345678, "CreateSurface: Error (Step 40): UNKNOWN "},
  };
  for (const Fall& f : faelle) {
    host::message_boxes_clear();
    Win95_DDraw_Fehler("CreateSurface", f.code, 40);
    ASSERT_EQ(host::message_boxes_shown().size(), 1u);
    EXPECT_EQ(host::message_boxes_shown()[0], f.text);
  }
}

}  // namespace
