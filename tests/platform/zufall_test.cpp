#include "platform/zufall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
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

// The state steps by one odd constant: after n draws it stands n steps further,
// whatever the ranges drawn, so it passes every 32-bit word before it repeats.
TEST(Zufall, TheStateStepsByOneOddConstantThroughEveryWord) {
  seed_setzen(0);
  Zufall(0, 9);
  const auto schritt = static_cast<uint32_t>(Zufall_Get_Seed());
  EXPECT_EQ(schritt % 2u, 1u);  // odd: the period is 2^32
  for (const int32_t start : {0, 123456, -1, 2147483647}) {
    seed_setzen(start);
    Zufall(0, 0);
    Zufall(-5, 5);
    Zufall_Bereich(0, 50);
    EXPECT_EQ(static_cast<uint32_t>(Zufall_Get_Seed()), static_cast<uint32_t>(start) + 3u * schritt);
  }
}

// Over a million draws: consecutive draws unrelated and every value of a small
// range equally likely. The old generator's next state was sixteen times the
// last, so a rare draw fixed the next one: after a card was drawn (1 in 31)
// the home side, meant for 3 draws in 5, came about one time in five.
TEST(Zufall, AMillionDrawsAreUniformAndConsecutiveDrawsUnrelated) {
  constexpr int kZiehungen = 1000000;
  seed_setzen(4711);
  std::vector<int64_t> anzahl(10, 0);
  double summe = 0.0, summe_quadrat = 0.0, summe_paar = 0.0;
  int32_t vorher = Zufall(0, 999);
  for (int i = 0; i < kZiehungen; ++i) {
    const int32_t z = Zufall(0, 999);
    ++anzahl[static_cast<std::size_t>(z / 100)];
    summe += z;
    summe_quadrat += static_cast<double>(z) * z;
    summe_paar += static_cast<double>(vorher) * z;
    vorher = z;
  }
  const double mittel = summe / kZiehungen;
  const double varianz = summe_quadrat / kZiehungen - mittel * mittel;
  const double korrelation = (summe_paar / kZiehungen - mittel * mittel) / varianz;
  EXPECT_NEAR(korrelation, 0.0, 0.005);  // its spread is 0.001
  // Each tenth 100,000 times, spread about 300: chi-square of 9 degrees of
  // freedom far below 40 (one run in ten thousand above it).
  double chi = 0.0;
  for (int64_t n : anzahl) chi += static_cast<double>(n - kZiehungen / 10) * (n - kZiehungen / 10) / (kZiehungen / 10);
  EXPECT_LT(chi, 40.0);

  // A small range straight: every value of 0..5 within 2 % of its share.
  std::vector<int64_t> sechs(6, 0);
  for (int i = 0; i < kZiehungen; ++i) ++sechs[static_cast<std::size_t>(Zufall(0, 5))];
  for (int64_t n : sechs) EXPECT_NEAR(static_cast<double>(n) / kZiehungen, 1.0 / 6.0, 0.02 / 6.0);

  // A draw after a rare one: the card of a match minute and its side.
  int64_t karten = 0, heim = 0;
  for (int i = 0; i < kZiehungen; ++i) {
    if (Zufall(0, 30) != 0) continue;
    ++karten;
    if (Zufall(1, 5) > 2) ++heim;
  }
  ASSERT_GT(karten, 25000);
  EXPECT_NEAR(static_cast<double>(heim) / static_cast<double>(karten), 0.6, 0.02);
}

TEST(Zufall, EveryDrawStaysInItsRangeAlsoWideAndNegativeOnes) {
  seed_setzen(1);
  const std::pair<int32_t, int32_t> bereiche[] = {
      {5, 5}, {-5, 5}, {0, 2000}, {0, 1 << 30}, {-2147483647 - 1, 2147483647}};
  for (const auto& [lo, hi] : bereiche) {
    for (int i = 0; i < 1000; ++i) {
      const int32_t z = Zufall(lo, hi);
      ASSERT_GE(z, lo);
      ASSERT_LE(z, hi);
    }
  }
}

// Zufall_Bereich draws a wide range as low digits first, then the hundreds.
TEST(Zufall, WideAndNegativeRangesDrawInTheirFixedOrder) {
  for (int32_t start : {123456, 99, -7}) {
    SCOPED_TRACE(start);
    seed_setzen(start);
    const int32_t tief = Zufall(0, 99);
    const int32_t hoch = Zufall(0, 50);
    const int32_t nach_zwei = Zufall_Get_Seed();
    seed_setzen(start);
    const int32_t z = Zufall_Bereich(0, 5000);
    if (tief + 100 * hoch <= 5000) {
      EXPECT_EQ(z, tief + 100 * hoch);
      EXPECT_EQ(Zufall_Get_Seed(), nach_zwei);
    }
    // A span below 100 is one draw, shifted.
    seed_setzen(start);
    const int32_t eins = Zufall(0, 30);
    seed_setzen(start);
    EXPECT_EQ(Zufall_Bereich(150, 180), 150 + eins);
    seed_setzen(start);
    const int32_t mitte = Zufall(0, 20);
    seed_setzen(start);
    EXPECT_EQ(Zufall_Bereich(-10, 10), mitte - 10);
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
// their warm-up from the clock included; a negative start gives the clock back.
TEST(Zufall, AFixedStartRepeatsInitsAndTheDrawsOutsideTheSequence) {
  const auto lauf = [] {
    Zufall_Start_Festlegen(777);
    std::vector<int32_t> v = ziehen(3);
    Zufall_Init();
    Zufall_Seitenseed_Neu();
    for (int32_t x : ziehen(3)) v.push_back(x);
    v.push_back(Zufall_Aus(1, 2, 3, 0, 1 << 30));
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
  void SetUp() override { pfad = testhilfe::temp_ordner("zufall_spielstand") + "/zufall.bin"; }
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

// Every word of a file is a state the generator goes on from as it stands.
TEST_F(ZufallSpielstand, SeedsFromAFileAreTakenAsTheyStand) {
  const uint8_t woerter[12] = {0xFF, 0xFF, 0xFF, 0xFF,   // -1
                               0xFF, 0xFF, 0xFF, 0x7F,   // 2147483647
                               0x00, 0x09, 0x3D, 0x00};  // 4000000
  ASSERT_TRUE(Disk_Datei_Schreiben(pfad.c_str(), woerter, sizeof woerter));
  Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  EXPECT_TRUE(Zufall_Lesen(d));
  Disk_Datei_Schliessen(d);
  EXPECT_EQ(Zufall_Get_Seed(), -1);
  Zufall_Seed_Wiederherstellen();
  EXPECT_EQ(Zufall_Get_Seed(), 2147483647);
  Zufall_Seed_Merken();
  EXPECT_EQ(Zufall_Get_Seed(), 4000000);
  for (int i = 0; i < 1000; ++i) {
    const int32_t z = Zufall(0, 99);
    ASSERT_GE(z, 0);
    ASSERT_LE(z, 99);
  }
}

}  // namespace
