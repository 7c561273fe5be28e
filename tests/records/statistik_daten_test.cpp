// The squad spans of a club on the demo league (ties keep the first player,
// a club without players gives the neutral values), the coming matches from
// the calendar, and the league strength text.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "records/statistik_daten.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "model/spieler_erzeugen.h"
#include "records/team.h"
#include "records/team_config.h"
#include "model/team_saison.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "records/wettbewerb_spielplan.h"
#include "support/demo_welt.h"
#include "support/umgebung.h"

namespace {

class StatistikDaten : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testhilfe::demo_welt_anlegen(testhilfe::demo_app(true), 99, true));
    Team_Saisonstart_Werte(-1, -1);
    Spieler_Anpassen();
    Team_Wettbewerb_Zuordnen();
    int32_t sp[64];
    for (int t = 0; t < Team_Anzahl() && team_ < 0; ++t)
      if (Wettbewerb_Von_Team(t, true) >= 0 && Teamspieler_Ins_Array(t, sp, 64, 0) >= 3) team_ = t;
    ASSERT_GE(team_, 0);
  }
  void TearDown() override { testhilfe::demo_welt_freigeben(); }
  int team_ = -1;
};

TEST_F(StatistikDaten, SpansKeepTheFirstOfEqualPlayersAndTheAverage) {
  int32_t sp[64];
  const int n = Teamspieler_Ins_Array(team_, sp, 64, 0);
  ASSERT_GE(n, 3);
  // Everyone 25, the second and the last 33 and the third 19: the oldest is
  // the second (the first of the two), the youngest the third.
  for (int i = 0; i < n; ++i) Spieler_Wert(SP_ALTER, sp[i], 25, WERT_SCHREIBEN);
  Spieler_Wert(SP_ALTER, sp[1], 33, WERT_SCHREIBEN);
  Spieler_Wert(SP_ALTER, sp[n - 1], 33, WERT_SCHREIBEN);
  Spieler_Wert(SP_ALTER, sp[2], 19, WERT_SCHREIBEN);
  int jung = -1, alt = -1;
  int32_t min = 0, max = 0;
  const float schnitt = Statistik_Team_Spielerwert_Spanne(team_, &jung, &min, &alt, &max);
  EXPECT_EQ(alt, sp[1]);
  EXPECT_EQ(max, 33);
  EXPECT_EQ(jung, sp[2]);
  EXPECT_EQ(min, 19);
  EXPECT_FLOAT_EQ(schnitt, static_cast<float>(25 * (n - 3) + 33 + 33 + 19) / static_cast<float>(n));

  // Salaries are monthly: the yearly one divided by 12, totalled.
  int32_t summe = 0, jahr = 0;
  for (int i = 0; i < n; ++i) jahr += Teamspieler_Wert(TEAMSP_GEHALT, team_, sp[i], 0, WERT_LESEN) / 12;
  int32_t lo = 0, hi = 0;
  Statistik_Team_Gehalt_Spanne(team_, nullptr, &lo, nullptr, &hi, &summe);
  EXPECT_EQ(summe, jahr);
  EXPECT_LE(lo, hi);
}

TEST_F(StatistikDaten, AClubWithoutPlayersGivesTheNeutralValues) {
  int jung = -7, alt = -7;
  int32_t min = 0, max = 5;
  EXPECT_EQ(Statistik_Team_Vertrag_Spanne(-1, &jung, &min, &alt, &max), 0.0f);
  EXPECT_EQ(min, INT32_MAX);
  EXPECT_EQ(max, 0);
  EXPECT_EQ(jung, -7);
  EXPECT_EQ(alt, -7);
}

TEST_F(StatistikDaten, ComingMatchesFollowTheCalendarAndStopAtTheMaximum) {
  // The first four match days of the club's league, the club at home on the
  // even ones against club `andere`, away on the odd ones.
  const int32_t liga = Wettbewerb_Von_Team(team_, true);
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(liga);
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->Modus & HEIMRECHT);
  const int32_t liste = info->Spiele_Nummer;
  int andere = -1;
  for (int t = 0; t < Team_Anzahl() && andere < 0; ++t)
    if (t != team_ && Wettbewerb_Von_Team(t, true) == liga) andere = t;
  ASSERT_GE(andere, 0);
  for (int tag = 0; tag < 4; ++tag) {
    const int lock = Spiele_Lock_Spiel(liste, tag, 0, 0);
    ASSERT_NE(lock, 0);
    Spiele_Set_Teams(lock, tag % 2 ? andere : team_, tag % 2 ? team_ : andere);
    Spiele_Unlock(lock);
  }
  int32_t gegner[40], tage[40], w[40], ha[40];
  const int n = Statistik_Team_Spielplan(liga, team_, 0, gegner, tage, w, ha, 40);
  ASSERT_EQ(n, 4);
  for (int i = 0; i < n; ++i) {
    EXPECT_EQ(gegner[i], andere);
    EXPECT_EQ(w[i], liga);
    EXPECT_EQ(ha[i], i % 2);
    EXPECT_EQ(tage[i], Kalender_Get_Spieltag_Datum(liga, i));
  }
  EXPECT_EQ(Statistik_Team_Spielplan(liga, team_, 0, nullptr, nullptr, nullptr, nullptr, 3), 3);
  // Home only and away only.
  EXPECT_EQ(Statistik_Team_Spielplan(liga, team_, 1, gegner, tage, nullptr, ha, 40), 2);
  EXPECT_EQ(tage[1], Kalender_Get_Spieltag_Datum(liga, 2));
  EXPECT_EQ(Statistik_Team_Spielplan(liga, team_, 2, nullptr, tage, nullptr, nullptr, 40), 2);
  EXPECT_EQ(tage[0], Kalender_Get_Spieltag_Datum(liga, 1));
  // The other club's view of the same matches.
  EXPECT_EQ(Statistik_Team_Spielplan(-1, andere, 1, gegner, nullptr, nullptr, nullptr, 40), 2);
  EXPECT_EQ(gegner[0], team_);
}

TEST_F(StatistikDaten, LeagueStrengthTextAndFactor) {
  std::string text;
  EXPECT_EQ(Statistik_Liga_Staerke(&text, 0, 0, team_, 0), 0);
  EXPECT_EQ(text, Wettbewerb_Get_Name(Wettbewerb_Von_Team(team_, true), false));
  const int32_t voll = Statistik_Liga_Staerke(&text, 0xE0, 11, team_, 0);
  EXPECT_GT(voll, 0);
  EXPECT_NE(text.find(", K="), std::string::npos);
  char schnitt[32];
  std::snprintf(schnitt, sizeof schnitt, ", Schnitt=%3d", voll);
  EXPECT_NE(text.find(schnitt), std::string::npos) << text;
  // Twice the factor, twice the figure (up to the cut of the division).
  EXPECT_NEAR(Statistik_Liga_Staerke(nullptr, 0xE0, 22, team_, 0), 2 * voll, 1);
  Statistik_Liga_Staerke(&text, 0, 11, -1, 0);
  EXPECT_EQ(text, "Keine Liga");
}

}  // namespace
