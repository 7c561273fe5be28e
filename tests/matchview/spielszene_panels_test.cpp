// The name bar's line and the tactics panel's settings.
#include "matchview/spielszene_panels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/cp1252.h"
#include "match/spielfeld.h"

namespace {

TEST(SpielszenePanels, TheAttendanceShowsInFullBelowAThousandAndShortWithAThousandsPointAbove) {
  struct Fall {
    int32_t zuschauer;
    const char* ende;
  };
  const Fall faelle[] = {
      {0, "^tl02300 Zuschauer"},       {999, "^tl0230999 Zuschauer"},     {1000, "^tl02301.000 Zusch."},
      {12050, "^tl023012.050 Zusch."}, {100000, "^tl0230100.000 Zusch."},
  };
  for (const Fall& f : faelle) {
    char zeile[160];
    const int n = Spielszene_Anzeige_Zeile(zeile, sizeof zeile, 32767, 7, 5, 2, 1, f.zuschauer);
    const std::string z(zeile);
    EXPECT_EQ(n, static_cast<int>(z.size()));
    EXPECT_EQ(z, std::string("^c32767^tl00447:05^tz01502:1") + f.ende) << f.zuschauer;
  }
  // A line longer than its buffer is cut, never written past.
  char kurz[8];
  Spielszene_Anzeige_Zeile(kurz, sizeof kurz, 1, 0, 0, 0, 0, 12050);
  EXPECT_EQ(std::string(kurz), "^c00001");
}

class Taktik_Panel : public ::testing::Test {
 protected:
  void SetUp() override {
    s = std::make_unique<Spielfeld>();
    for (int seite = 0; seite < 2; ++seite) s->taktik_flags[seite][0] = s->taktik_flags[seite][1] = 1;
  }
  std::unique_ptr<Spielfeld> s;
};

TEST_F(Taktik_Panel, AChoiceStepsThroughItsThreeTextsAndBackAndTellsTheEngineOfTheChange) {
  std::string texte;
  for (int klick = 0; klick < 3; ++klick) {
    EXPECT_EQ(Spielszene_Taktik_Wahl_Klick(s.get(), 1, 7), 9);
    texte += std::string(Taktik_Wahl_Texte[7][s->taktik_wahl[1][7]]) + "|";
  }
  EXPECT_EQ(texte, std::string("Vor & zurück"_w) + "|Angreifen!|Verteidigen!|");
  EXPECT_EQ(s->taktik_flags[1][0], 0);
  EXPECT_EQ(s->taktik_flags[1][1], 1);
  // The other side and the other choices stay as they were.
  EXPECT_EQ(s->taktik_wahl[0][7], 0);
  EXPECT_EQ(s->taktik_flags[0][0], 1);
  for (int w = 0; w < 7; ++w) EXPECT_EQ(s->taktik_wahl[1][w], 0);
  EXPECT_EQ(Spielszene_Taktik_Wahl_Klick(s.get(), 1, 8), 0);
  EXPECT_EQ(Spielszene_Taktik_Wahl_Klick(s.get(), 2, 0), 0);

  Spielszene_Taktik_Wechsel_Klick(s.get(), 0);
  EXPECT_EQ(s->wechsel_auf_einmal[0], 1);
  EXPECT_EQ(s->taktik_flags[0][0], 0);
  Spielszene_Taktik_Wechsel_Klick(s.get(), 0);
  EXPECT_EQ(s->wechsel_auf_einmal[0], 0);
}

TEST_F(Taktik_Panel, TheCommitmentSliderSpansZeroToAHundredBetweenItsStops) {
  struct Fall {
    int32_t knopf;
    int32_t einsatz;
  };
  // The panel at x 100: the knob runs from 107 to 295 and stops there.
  const Fall faelle[] = {{107, 0}, {50, 0}, {201, 50}, {294, 99}, {295, 100}, {400, 100}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(Spielszene_Einsatz_Schieben(s.get(), 0, 100, f.knopf), f.einsatz) << f.knopf;
    EXPECT_EQ(s->Einsatz[0], f.einsatz) << f.knopf;
  }
  EXPECT_EQ(s->taktik_flags[0][1], 0);
  EXPECT_EQ(s->taktik_flags[0][0], 1);
  // Where the value does not change, the engine is not told.
  s->taktik_flags[0][1] = 1;
  Spielszene_Einsatz_Schieben(s.get(), 0, 100, 500);
  EXPECT_EQ(s->taktik_flags[0][1], 1);
}

}  // namespace
