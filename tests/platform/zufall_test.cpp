#include "platform/zufall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/disk.h"
#include "support/umgebung.h"

namespace {

// Start from a known state; the first call initialises the generator from the
// clock, so that happens here once before the seed is set.
void seed_setzen(int32_t seed) {
  Zufall(0, 0);
  Zufall_Set_Seed(seed);
}

std::vector<int32_t> ziehen(int n) {
  std::vector<int32_t> v;
  for (int i = 0; i < n; ++i) v.push_back(Zufall(0, 999));
  return v;
}

// Seeds from 123456, each step (seed * 16 + 167) mod 4,000,000:
//   123456  * 16 + 167 =  1975463
//   1975463 * 16 + 167 = 31607575 -> 3607575
//   3607575 * 16 + 167 = 57721367 -> 1721367
//   1721367 * 16 + 167 = 27542039 -> 3542039
TEST(Zufall, DrawsFollowTheStepAndTheScaledSeedComputedByHand) {
  seed_setzen(0);
  const int32_t folge[] = {167, 2839, 45591};
  for (int32_t erwartet : folge) {
    Zufall(0, 9);
    EXPECT_EQ(Zufall_Get_Seed(), erwartet);
  }

  seed_setzen(123456);
  EXPECT_EQ(Zufall(1, 6), 3);    // 1 + 6 * 1975463 / 4e6 = 1 + 2
  EXPECT_EQ(Zufall(0, 99), 90);  // 100 * 3607575 / 4e6 = 90
  EXPECT_EQ(Zufall(-5, 5), -1);  // -5 + 11 * 1721367 / 4e6 = -5 + 4
  // 2001 * 3542039 = 7087620039 does not fit 32 bits: 2792652743 / 4e6 = 698.
  EXPECT_EQ(Zufall(0, 2000), 698);

  seed_setzen(7);
  EXPECT_EQ(Zufall(5, 5), 5);
  EXPECT_EQ(Zufall_Get_Seed(), 7 * 16 + 167);
}

TEST(Zufall, WideAndNegativeRangesDrawInTheirFixedOrder) {
  struct Fall {
    int32_t lo, hi, erwartet, seed_danach;
  };
  const Fall faelle[] = {
      // low digits first: Zufall(0, 99) = 49 (seed 1975463), then Zufall(0, 50) = 45 (seed 3607575)
      {0, 5000, 4549, 3607575},
      // shifted to 0..20: 21 * 1975463 / 4e6 = 10, minus the shift 10
      {-10, 10, 0, 1975463},
      // span below 100: 150 + 31 * 1975463 / 4e6 = 150 + 15
      {150, 180, 165, 1975463},
      // 49 + 100 * (3 * 3607575 / 4e6 = 2)
      {0, 255, 249, 3607575},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.hi);
    seed_setzen(123456);
    EXPECT_EQ(Zufall_Bereich(f.lo, f.hi), f.erwartet);
    EXPECT_EQ(Zufall_Get_Seed(), f.seed_danach);
  }

  seed_setzen(1);
  bool gesehen[21] = {};
  for (int i = 0; i < 2000; ++i) {
    const int32_t z = Zufall_Bereich(-10, 10);
    ASSERT_GE(z, -10);
    ASSERT_LE(z, 10);
    gesehen[z + 10] = true;
  }
  for (bool g : gesehen) EXPECT_TRUE(g);
}

TEST(Zufall, TheSideSeedRepeatsAComputationWithoutDisturbingTheMainSequence) {
  seed_setzen(4711);
  Zufall_Seitenseed_Neu();
  const int32_t haupt = Zufall_Get_Seed();
  const std::vector<int32_t> ohne = ziehen(5);

  Zufall_Set_Seed(haupt);
  Zufall_Seed_Merken();
  const std::vector<int32_t> erste = ziehen(3);
  Zufall_Seed_Wiederherstellen();
  Zufall_Seed_Merken();
  EXPECT_EQ(ziehen(3), erste);
  Zufall_Seed_Wiederherstellen();
  EXPECT_EQ(ziehen(5), ohne);
}

// A fixed start makes everything after it repeat, the inits that would take
// their warm-up from the clock and the C library's draws included; a negative
// start gives the clock back.
TEST(Zufall, AFixedStartRepeatsInitsAndTheLibraryDraws) {
  const auto lauf = [] {
    Zufall_Start_Festlegen(777);
    std::vector<int32_t> v = ziehen(3);
    Zufall_Init();
    Zufall_Seitenseed_Neu();
    for (int32_t x : ziehen(3)) v.push_back(x);
    v.push_back(Zufall_Von_Bis(0, 1 << 30));
    return v;
  };
  const std::vector<int32_t> erster = lauf();
  EXPECT_EQ(lauf(), erster);
  Zufall_Start_Festlegen(778);
  EXPECT_NE(ziehen(3), std::vector<int32_t>(erster.begin(), erster.begin() + 3));
  // Out of range, the start is brought into it as a loaded seed is.
  Zufall_Start_Festlegen(ZUFALL_MODUL + 5);
  EXPECT_EQ(Zufall_Get_Seed(), 5);
  EXPECT_TRUE(Zufall_Start_Ist_Fest());
  Zufall_Start_Festlegen(-1);
  EXPECT_FALSE(Zufall_Start_Ist_Fest());
}

class ZufallSpielstand : public ::testing::Test {
 protected:
  void SetUp() override {
    pfad = testhilfe::temp_ordner("zufall_spielstand") + "/zufall.bin";
  }
  std::string pfad;
};

TEST_F(ZufallSpielstand, ALoadedGameDrawsWhatTheRunningGameWouldHave) {
  seed_setzen(99);
  Zufall_Seitenseed_Neu();
  Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
  Disk_Schluessel_Schreiben(d);
  EXPECT_TRUE(Zufall_Schreiben(d));
  Disk_Abschluss_Schreiben(d);
  Disk_Datei_Schliessen(d);
  const std::vector<int32_t> weiter = ziehen(10);
  Zufall_Seed_Merken();
  const std::vector<int32_t> seitenfolge = ziehen(3);

  seed_setzen(5);
  d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  Disk_Schluessel_Lesen(d);
  EXPECT_TRUE(Zufall_Lesen(d));
  EXPECT_FALSE(Disk_Abschluss_Pruefen(d));
  Disk_Datei_Schliessen(d);
  EXPECT_EQ(ziehen(10), weiter);
  Zufall_Seed_Merken();
  EXPECT_EQ(ziehen(3), seitenfolge);
}

TEST_F(ZufallSpielstand, SeedsFromAFileAreBroughtIntoRange) {
  const uint8_t woerter[12] = {0xFF, 0xFF, 0xFF, 0xFF,   // -1
                               0xFF, 0xFF, 0xFF, 0x7F,   // 2147483647
                               0x00, 0x09, 0x3D, 0x00};  // 4000000
  ASSERT_TRUE(Disk_Datei_Schreiben(pfad.c_str(), woerter, sizeof woerter));
  Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  EXPECT_TRUE(Zufall_Lesen(d));
  Disk_Datei_Schliessen(d);
  EXPECT_EQ(Zufall_Get_Seed(), 3999999);
  Zufall_Seed_Wiederherstellen();
  EXPECT_EQ(Zufall_Get_Seed(), 2147483647 % 4000000);
  Zufall_Seed_Merken();
  EXPECT_EQ(Zufall_Get_Seed(), 0);
  for (int i = 0; i < 1000; ++i) {
    const int32_t z = Zufall(0, 99);
    ASSERT_GE(z, 0);
    ASSERT_LE(z, 99);
  }
}

}  // namespace
