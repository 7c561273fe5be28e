// What a player is worth and how he takes a salary offer.
#include "model/spieler_bewertung.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "records/bank.h"
#include "kleine_welt.h"
#include "records/manager.h"
#include "records/kalender.h"

namespace {

using welt::kFeldspieler;
using welt::kGegner;
using welt::kJugend;
using welt::kMarkt;
using welt::kVerein;

// A midfielder of strength 500 and age 25: 533 a year is his normal salary on
// a one-year contract, 800 his market value.
class SpielerBewertung : public welt::KleineWelt {
 protected:
  void SetUp() override {
    KleineWelt::SetUp();
    Manager_Schwierigkeit_Setzen(0);
    Spieler_Wert(SP_ALTER, kFeldspieler, 25, WERT_SCHREIBEN);
    Kalender_Init(nullptr);
  }
  void TearDown() override {
    Kalender_Exit();
    KleineWelt::TearDown();
  }
  // He joins `team` on a contract of `monate` months at `gehalt` thousand a year.
  static void vertrag(int team, int32_t monate, int32_t gehalt) {
    ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(kFeldspieler, team, 1, gehalt, 0, monate, -1, false));
    Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, team, kFeldspieler, monate, WERT_SCHREIBEN);
  }
  static void berechnen(int team, int32_t staerke, int32_t alter, int32_t monate, int32_t* gehalt, int32_t* wert) {
    Spieler_Marktwert_Berechnen(team, kFeldspieler, staerke, alter, monate, gehalt, wert, 1);
  }
};

TEST_F(SpielerBewertung, TheWorkedExampleAndItsVariations) {
  struct Fall {
    const char* name;
    int team;
    int32_t staerke, alter, monate;
    int32_t gehalt, wert;
  } faelle[] = {
      {"worked example", kVerein, 500, 25, 12, 533, 800},
      {"own strength and age", kVerein, -1, -1, 12, 533, 800},
      // A longer contract raises the exponent to 1.027.
      {"four years", kVerein, 500, 25, 48, 599, 899},
      {"on the transfer market", kMarkt, 500, 25, 12, 533, 0},
      {"in the youth team", kJugend, 500, 16, 12, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    int32_t gehalt = -1, wert = -1;
    berechnen(f.team, f.staerke, f.alter, f.monate, &gehalt, &wert);
    if (f.team != kJugend) {
      EXPECT_EQ(gehalt, f.gehalt);
    }
    EXPECT_EQ(wert, f.wert);
  }
}

TEST_F(SpielerBewertung, TopStrengthIsCappedAndHighSalariesAreHalvedAbove3000) {
  int32_t g995 = 0, w995 = 0, g999 = 0, w999 = 0;
  berechnen(kVerein, 995, 25, 12, &g995, &w995);
  berechnen(kVerein, 999, 25, 12, &g999, &w999);
  EXPECT_EQ(g999, g995);
  EXPECT_EQ(w999, w995);
  // The value is 1.5 times the uncapped salary; the cap halves what lies above 3000.
  EXPECT_GT(g995, 3000);
  EXPECT_NEAR(g995, (w995 * 10 / 15 - 3000) / 2 + 3000, 1);
}

TEST_F(SpielerBewertung, AFlaggedPlayerLosesAFifthOfHisValue) {
  vertrag(kVerein, 12, 500);
  Teamspieler_Wert(TEAMSP_FLAGS, kVerein, kFeldspieler, static_cast<int32_t>(TEAMSP_FLAG_WERT_GEMINDERT),
                   WERT_BITS_SETZEN);
  int32_t wert = 0;
  berechnen(kVerein, 500, 25, 12, nullptr, &wert);
  EXPECT_EQ(wert, 640);
  Spieler_Marktwert_Berechnen(kVerein, kFeldspieler, 500, 25, 12, nullptr, &wert, 0);
  EXPECT_EQ(wert, 800);
}

TEST_F(SpielerBewertung, RangeAndRandomPriceOfAValueOf800) {
  vertrag(kVerein, 12, 500);
  int32_t tief = 0, hoch = 0;
  Spieler_Marktwert_Spanne(kFeldspieler, &tief, &hoch);
  EXPECT_EQ(tief, 560);
  EXPECT_EQ(hoch, 960);
  for (int i = 0; i < 50; ++i) {
    const int32_t preis = Spieler_Zufalls_Marktwert(kFeldspieler, false);
    EXPECT_GE(preis, 760);
    EXPECT_LE(preis, 840);
    const int32_t billig = Spieler_Zufalls_Marktwert(kFeldspieler, true);
    EXPECT_GE(billig, 480);
    EXPECT_LE(billig, 680);
  }
}

TEST_F(SpielerBewertung, ASalaryOfferIsAcceptedCloseOrFar) {
  vertrag(kGegner, 12, 500);
  struct Fall {
    int32_t angebot;
    int32_t von, bis;  // of the rating
  } faelle[] = {
      {1066, 190, 210},  // twice his demand: accepted, in percent of it
      {480, -2, -2},     // about 90 %: close
      {300, -1, -1},     // about 56 %: far
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.angebot);
    for (int i = 0; i < 20; ++i) {
      const int32_t r = Spieler_Bewerte_Angebot_Gehalt(kVerein, kGegner, kFeldspieler, 12, f.angebot);
      EXPECT_GE(r, f.von);
      EXPECT_LE(r, f.bis);
    }
  }
}

TEST_F(SpielerBewertung, HisOwnClubIsMeasuredByHisSalaryUntilTheContractIsTwoYearsOld) {
  // He earns twice his demand; loyalty and mood leave the offer as it is.
  vertrag(kVerein, 12, 1066);
  Spieler_Wert(SP_VEREINSTREUE, kFeldspieler, 50, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_WERT_306, kVerein, kFeldspieler, 50, WERT_SCHREIBEN);
  EXPECT_EQ(Spieler_Bewerte_Angebot_Gehalt(kVerein, kVerein, kFeldspieler, 12, 600), -1);
  // 700 days later only his normal salary counts.
  Teamspieler_Wert(TEAMSP_EINTRITT, kVerein, kFeldspieler, Kalender_Get_Tag() - 700, WERT_SCHREIBEN);
  const int32_t r = Spieler_Bewerte_Angebot_Gehalt(kVerein, kVerein, kFeldspieler, 12, 600);
  EXPECT_GE(r, 110);
  EXPECT_LE(r, 115);
}

TEST_F(SpielerBewertung, AClubIsRatedByItsPlayersUpTo30AndItsMoneyAgainstThat) {
  vertrag(kVerein, 12, 500);
  ASSERT_TRUE(kommt(6, kVerein));  // 31 years old: not counted
  Spieler_Wert(SP_ALTER, 6, 31, WERT_SCHREIBEN);
  EXPECT_EQ(Teamspieler_Staerke_Bewertung(kVerein), 400000);  // 800 * 2 * 25 %, in currency
  Manager_Schwierigkeit_Setzen(2);
  EXPECT_EQ(Teamspieler_Staerke_Bewertung(kVerein), 560000);

  Bank_Listen_Anlegen();
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 0, 0));
  const int32_t staerke = Team_Wert(TEAM_STAERKE_GESAMT, kVerein, 0, WERT_LESEN);
  EXPECT_EQ(Teamspieler_Wert_Bewertung(kVerein), 1);  // no money at all
  Bank_Buchen(-1, kVerein, 280000.0f, BUCHUNG_SPENDEN, 0, -1);
  EXPECT_EQ(Teamspieler_Wert_Bewertung(kVerein), std::max(1, staerke / 2));
  Bank_Buchen(-1, kVerein, 1000000.0f, BUCHUNG_SPENDEN, 0, -1);
  EXPECT_EQ(Teamspieler_Wert_Bewertung(kVerein), std::min(999, staerke + 150));
  Bank_Listen_Befreien();
}

}  // namespace
