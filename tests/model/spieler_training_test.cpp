// The daily training effect: the plan against the difficulty's target moves
// attributes up or down, talents cap them, a special attribute that reaches
// 75 is announced, and clubs outside every competition only rest.
#include "model/spieler_training.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/highscore.h"
#include "host/cp1252.h"
#include "records/manager.h"
#include "model/spieler_erzeugen.h"
#include "records/wettbewerb_abfragen.h"
#include "model/team_routinen.h"
#include "model/team_saison.h"
#include "records/team_staerke.h"
#include "model/team_transfer.h"
#include "season/demo_saison.h"
#include "spieler_welt.h"
#include "support/zwischenszenen.h"

namespace {

using welt::kGegner;
using welt::kVerein;

constexpr int kErster = 5;
constexpr int kAnzahl = 12;

class SpielerTraining : public welt::SpielerWelt {
 protected:
  void SetUp() override {
    SpielerWelt::SetUp();
    Manager_Schwierigkeit_Setzen(2);
    for (int spnr = kErster; spnr < kErster + kAnzahl; ++spnr) {
      ASSERT_TRUE(kommt(spnr, kVerein));
      Spieler_Wert(SP_FORM, spnr, 90, WERT_SCHREIBEN);
      Spieler_Wert(SP_ERSCHOEPFUNG, spnr, 40, WERT_SCHREIBEN);
      auto* talent = static_cast<int16_t*>(Spieler_Zeiger(SP_TALENT, spnr, nullptr, WERT_LESEN));
      for (int i = 0; i < SP_ANZAHL_TALENTE; ++i) talent[i] = i < SP_ANZAHL_HAUPTATTRIBUTE ? 999 : 99;
    }
    testhilfe::zwischenszenen_an([](int team) { return team == kVerein ? 1 : 0; });
  }
  void TearDown() override {
    testhilfe::zwischenszenen_aus();
    SpielerWelt::TearDown();
  }
  static void einheiten(int team, uint8_t n) {
    auto* plan = static_cast<uint8_t*>(Team_Zeiger(TEAM_TRAINING, team, nullptr, WERT_LESEN));
    for (int i = 0; i < 14; ++i) plan[i] = n;
  }
  static int32_t summe(int code) {
    int32_t s = 0;
    for (int spnr = kErster; spnr < kErster + kAnzahl; ++spnr) s += Spieler_Wert(code, spnr, 0, WERT_LESEN);
    return s;
  }
  static void tage(int n) {
    for (int tag = 1; tag <= n; ++tag) Spieler_Training_Auswirken(tag % 365);
  }
};

TEST_F(SpielerTraining, APlanAboveTheTargetBuildsUpAndOneBelowItWearsDown) {
  const int32_t vorher = summe(SP_STAERKE);
  einheiten(kVerein, 5);
  tage(60);
  const int32_t nach_viel = summe(SP_STAERKE);
  EXPECT_GT(nach_viel, vorher + kAnzahl * 5);
  einheiten(kVerein, 0);
  tage(60);
  EXPECT_LT(summe(SP_STAERKE), nach_viel - kAnzahl * 5);
  // Days without training rest the players.
  EXPECT_LT(summe(SP_ERSCHOEPFUNG), kAnzahl * 10);
}

// Age works beside the plan: on a plan that holds a player where he is, a
// young one grows into his strength and one past thirty loses his. Without
// it every age gained alike and the leagues grew stronger every season.
TEST_F(SpielerTraining, OnAPlanThatHoldsTheYoungGrowAndTheOldDecline) {
  struct Fall {
    int32_t alter;
    int32_t min, max;  // change of the overall strength over a year
  } faelle[] = {{18, 6, 30}, {26, -8, 12}, {34, -50, -15}};
  einheiten(kVerein, 2);  // the target of difficulty 2
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.alter);
    for (int spnr = kErster; spnr < kErster + kAnzahl; ++spnr) {
      Spieler_Wert(SP_ALTER, spnr, f.alter, WERT_SCHREIBEN);
      Spieler_Wert(SP_ERSCHOEPFUNG, spnr, 40, WERT_SCHREIBEN);
      for (int i = 0; i < SP_ANZAHL_HAUPTATTRIBUTE; ++i) Spieler_Wert(SP_KRAFT + i, spnr, 500, WERT_SCHREIBEN);
    }
    const int32_t vorher = summe(SP_STAERKE);
    tage(365);
    const int32_t schnitt = (summe(SP_STAERKE) - vorher) / kAnzahl;
    EXPECT_GE(schnitt, f.min);
    EXPECT_LE(schnitt, f.max);
  }
}

// A league above its band declines even on a plan above the target: the
// band's pull lowered R, but the decline followed the plan's pull, which such
// a plan makes negative, so a league above its band only stopped growing.
TEST_F(SpielerTraining, ALeagueAboveItsBandDeclinesOnAnyPlan) {
  const int32_t liga = Team_Liga_Nr(kVerein);
  ASSERT_GE(liga, 0);
  Team_Ligen()->staerke[liga][TEAM_STAERKE_SCHNITT] = 990;
  einheiten(kVerein, 3);
  for (int spnr = kErster; spnr < kErster + kAnzahl; ++spnr) {
    Spieler_Wert(SP_ALTER, spnr, 26, WERT_SCHREIBEN);
    for (int i = 0; i < SP_ANZAHL_HAUPTATTRIBUTE; ++i) Spieler_Wert(SP_KRAFT + i, spnr, 600, WERT_SCHREIBEN);
  }
  const int32_t vorher = summe(SP_STAERKE);
  tage(120);
  const int32_t nachher = summe(SP_STAERKE);
  Team_Ligen()->staerke[liga][TEAM_STAERKE_SCHNITT] = 0;
  *Spieler_Training() = Spieler_Training_Tabellen{};
  EXPECT_LT(nachher, vorher - kAnzahl * 3);
}

TEST_F(SpielerTraining, NoAttributeGrowsBeyondItsTalent) {
  for (int spnr = kErster; spnr < kErster + kAnzahl; ++spnr) {
    auto* talent = static_cast<int16_t*>(Spieler_Zeiger(SP_TALENT, spnr, nullptr, WERT_LESEN));
    for (int i = 0; i < SP_ANZAHL_HAUPTATTRIBUTE; ++i) talent[i] = 500;
  }
  einheiten(kVerein, 5);
  tage(60);
  for (int spnr = kErster; spnr < kErster + kAnzahl; ++spnr)
    for (int code = SP_KRAFT; code <= SP_TORSCHUSS; ++code) ASSERT_LE(Spieler_Wert(code, spnr, 0, WERT_LESEN), 500);
}

TEST_F(SpielerTraining, ASpecialAttributeThatReaches75JumpsTo99AndIsAnnounced) {
  for (int spnr = kErster; spnr < kErster + kAnzahl; ++spnr) Spieler_Wert(SP_FLANKEN, spnr, 74, WERT_SCHREIBEN);
  einheiten(kVerein, 5);
  tage(120);
  int neu = 0;
  for (int spnr = kErster; spnr < kErster + kAnzahl; ++spnr) {
    const int32_t flanken = Spieler_Wert(SP_FLANKEN, spnr, 0, WERT_LESEN);
    ASSERT_TRUE(flanken < 75 || flanken == 99) << flanken;
    neu += flanken == 99;
  }
  ASSERT_GT(neu, 0);
  std::vector<std::string> gemeldet;
  for (const std::string& t : nachrichten(kVerein))
    if (t.find("hat es geschafft: ab sofort verfügt er über das Attribut \"^bbFlanken^be\""_w) != std::string::npos)
      gemeldet.push_back(t);
  EXPECT_EQ(static_cast<int>(gemeldet.size()), neu);
  // Each announcement comes with its cut-scene.
  EXPECT_EQ(testhilfe::zwischenszenen(21), gemeldet);
}

// Days off promised for a win are taken one a day: the players rest though
// the plan is full, and train again once the days are used up.
TEST_F(SpielerTraining, PromisedDaysOffAreTakenOneADay) {
  Highscore_Init();
  ASSERT_TRUE(Highscore_Team_Anlegen(kVerein));
  einheiten(kVerein, 5);
  tage(5);  // in training
  const int32_t e0 = summe(SP_ERSCHOEPFUNG);
  tage(3);
  const int32_t e1 = summe(SP_ERSCHOEPFUNG);
  Highscore_Zaehler_Addieren(kVerein, 3);
  tage(3);
  const int32_t e2 = summe(SP_ERSCHOEPFUNG);
  EXPECT_EQ(Highscore_Zaehler(kVerein), 0);
  // Three days off rest the players more than three days of the same plan.
  EXPECT_LT(e2, e1);
  EXPECT_LT(e2 - e1, e1 - e0);
  Highscore_Liste_Befreien();
}

TEST_F(SpielerTraining, AClubOutsideEveryCompetitionOnlyRests) {
  Wettbewerb_Record(0)->Liste_A[0] = kGegner;
  Wettbewerb_Record(0)->Liste_A[1] = WETTBEWERB_LISTE_ENDE;
  Wettbewerb_Record(0)->Teams_Aktuell = 1;
  Wettbewerb_Teams_Zuordnen();
  einheiten(kVerein, 5);
  const int32_t staerke = summe(SP_STAERKE);
  tage(30);
  EXPECT_EQ(summe(SP_STAERKE), staerke);
  for (int spnr = kErster; spnr < kErster + kAnzahl; ++spnr) {
    const int32_t e = Spieler_Wert(SP_ERSCHOEPFUNG, spnr, 0, WERT_LESEN);
    EXPECT_GE(e, 20);
    EXPECT_LE(e, 65);
    EXPECT_LE(Spieler_Wert(SP_SPIELERSCHOEPFUNG, spnr, 0, WERT_LESEN), 60);
  }
}

}  // namespace

namespace {

// A league system of two levels: its start average lies between them. The
// first season measured every league against it, flagged the second
// division as below its band and pulled it up towards the first, for
// seasons, until it reached a threshold drawn up there.
class TrainingsBand : public demo::Saison {};

TEST_P(TrainingsBand, TheFirstSeasonHoldsEachLevelOfASystemWhereItIs) {
  Team_Saisonstart_Werte(-1, -1);
  Spieler_Anpassen();
  Spieler_Vereine_Anpassen();
  Team_Init_Wettbewerbsstrukturen();
  Team_Jeden_Tag();
  ASSERT_EQ(Kalender_Get_Saison(), 0);
  *Spieler_Training() = Spieler_Training_Tabellen{};
  Spieler_Training_Auswirken(1);
  // A second division inside its level's band is left alone.
  int geprueft = 0;
  for (int t = 0; t < Team_Anzahl(); ++t) {
    const int32_t liga = Team_Liga_Nr(t);
    if (!Team_Ist_Normal(t, 0) || liga < 0 || Team_Liga_Stufe(t) != 1) continue;
    int32_t lo = 0, hi = 0;
    Team_Staerke_Grenzen(t, &lo, &hi);
    const int32_t s = Team_Ligen()->staerke[liga][TEAM_STAERKE_SCHNITT];
    if (s < (lo + hi) / 2 - (hi - lo) / 10 || s > (lo + hi) / 2 + (hi - lo) / 10) continue;
    ++geprueft;
    EXPECT_EQ(Spieler_Training()->a[liga], 0) << liga << ": " << s;
  }
  EXPECT_GT(geprueft, 0);
}

INSTANTIATE_TEST_SUITE_P(Klein, TrainingsBand, ::testing::Values(true));

}  // namespace
