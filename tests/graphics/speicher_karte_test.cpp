/*
 * Checks the memory map and the memory bar by allocating four blocks of known size and reading
 * single pixels of the page. Each test starts with a fresh input script and its own set of blocks,
 * which TearDown hands back.
 */
#include "graphics/speicher_karte.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/offene_seite.h"
#include "host/skript.h"
#include "platform/mem.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

class SpeicherKarte : public Offene_Seite {
 protected:
  void SetUp() override {
    testhilfe::eingabe_neu();
    Offene_Seite::SetUp();
    Mem_Exit();
    // The sizes add up to 2,205,010 bytes. No other block may be listed, since the map test
    // expects pixel 4 to be empty.
    for (int32_t groesse : {10, 5000, 200000, 2000000}) bloecke.push_back(Mem_Alloc(groesse));
  }
  void TearDown() override {
    for (void* b : bloecke) Mem_Free(b);
    Mem_Exit();
    Speicher_Karte_Befreien();
    Offene_Seite::TearDown();
    testhilfe::eingabe_neu();
  }
  std::vector<void*> bloecke;
};

TEST_F(SpeicherKarte, OnePixelPerBlockUntilAButtonThenTheScreenAsBefore) {
  Bitmap_Rechteck_Fuellen(seite(), 0, 0, W, H, 0x1234);
  std::vector<uint16_t> gesehen;
  // The script is queued before the call, because Speicher_Karte_Zeigen runs until the button. The
  // capture comes ahead of the press, to catch the map while it is up.
  skript::warten(20);
  skript::aufruf([&gesehen] {
    gesehen = skript::seite();
    testhilfe::png_schreiben("speicher_karte.png", gesehen.data(), W, H);
  });
  skript::maustaste(1, true);
  skript::warten(20);
  skript::maustaste(1, false);
  skript::warten(20);
  Speicher_Karte_Zeigen();
  ASSERT_EQ(gesehen.size(), std::size_t(W * H));
  // Four size classes, then nothing.
  EXPECT_NE(gesehen[0], gesehen[1]);
  EXPECT_NE(gesehen[1], gesehen[2]);
  EXPECT_NE(gesehen[2], gesehen[3]);
  EXPECT_EQ(gesehen[4], 1);
  EXPECT_EQ(gesehen[W * H - 1], 1);
  EXPECT_EQ(reinterpret_cast<const uint16_t*>(seite()->pixel)[100], 0x1234);
  EXPECT_TRUE(anzeige_gleich_speicher());
}

TEST_F(SpeicherKarte, TheBarShowsTheBytesInUseAgainstTheMost) {
  Mem_Free(bloecke[3]);  // 2,000,000 of 2,205,010 go: about 9 % stay
  // Dropped from the list so that TearDown does not free it a second time.
  bloecke.pop_back();
  Speicher_Balken_Zeigen();
  const auto* p = reinterpret_cast<const uint16_t*>(seite()->pixel);
  // 205,010 / 2,205,010 is about 0.093, so the bar has to end between columns 50 and 70.
  EXPECT_NE(p[50], 1);
  EXPECT_EQ(p[70], 1);
  EXPECT_EQ(p[6 * W], 0);  // only the top rows
}

}  // namespace
