#include "model/team_liga.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "model/team.h"
#include "model/wert_zugriff.h"
#include "season/wettbewerb.h"

namespace {

TEST(TeamLiga, TheLevelCountsTheLeaguesAboveUpToThree) {
  ASSERT_TRUE(Wettbewerb_Init());
  ASSERT_TRUE(Team_Tabelle_Anlegen(6));
  // Five base leagues one below the other; club i plays in league i, club 5 in none.
  for (int i = 0; i < 5; ++i) {
    Wettbewerb_Daten* w = Wettbewerb_Record(i);
    std::snprintf(w->Name, sizeof w->Name, "Liga %d", i);
    w->Id = 10 + i;
    w->BASISLIGA = 1;
    w->Visueller_Vorgaenger = i - 1;
    w->Liste_B[0] = static_cast<uint16_t>(i);
    w->Liste_B[1] = WETTBEWERB_LISTE_ENDE;
    w->Teams_Gemeldet = 1;
  }
  const int stufe[6] = {0, 1, 2, 3, 3, 0};
  const int32_t divisor[6] = {250000, 150000, 100000, 60000, 60000, 250000};
  for (int team = 0; team < 6; ++team) {
    EXPECT_EQ(Team_Liga_Stufe(team), stufe[team]) << team;
    EXPECT_EQ(Team_Liga_Divisor(team), divisor[team]) << team;
  }
  // A league whose record above is not in use stands at the top.
  Wettbewerb_Record(0)->Name[0] = 0;
  EXPECT_EQ(Team_Liga_Stufe(1), 0);
  Team_Freigeben(1);
  Wettbewerb_Exit();
}

}  // namespace

namespace {

// League trees of base leagues, each league linked to the one below; club i plays in league i.
class TeamStaerkeGrenzen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Wettbewerb_Init());
    ASSERT_TRUE(Team_Tabelle_Anlegen(10));
  }
  void TearDown() override {
    Team_Freigeben(1);
    Wettbewerb_Exit();
  }
  // Leagues erste .. erste + anzahl - 1 make one tree, the first at the top.
  static void baum(int erste, int anzahl) {
    for (int i = erste; i < erste + anzahl; ++i) {
      Wettbewerb_Daten* w = Wettbewerb_Record(i);
      Wettbewerb_Standard_Record(*w);
      std::snprintf(w->Name, sizeof w->Name, "Liga %d", i);
      w->Id = 10 + i;
      w->BASISLIGA = 1;
      w->Visueller_Vorgaenger = i > erste ? i - 1 : -1;
      w->Visueller_Nachfolger = i + 1 < erste + anzahl ? i + 1 : -1;
      w->Liste_B[0] = static_cast<uint16_t>(i);
      w->Liste_B[1] = WETTBEWERB_LISTE_ENDE;
      w->Teams_Gemeldet = 1;
    }
  }
};

TEST_F(TeamStaerkeGrenzen, TheBandNarrowsWithTheLevelsOfTheLeagueSystem) {
  baum(0, 5);  // clubs 0..4
  baum(5, 2);  // clubs 5 and 6
  for (int team = 0; team < 10; ++team) Team_Wert(TEAM_LIGA_NR, team, team < 5 ? 0 : -1, WERT_SCHREIBEN);
  Team_Wert(TEAM_LIGA_NR, 6, 1, WERT_SCHREIBEN);
  struct Fall {
    int team;
    int32_t schritt, min, max;
  };
  for (const Fall f : {
           Fall{0, 199, 775, 999},  // top of five levels
           Fall{2, 199, 377, 618},
           Fall{4, 199, 1, 220},
           Fall{5, 499, 448, 999},  // two levels and no league number
           Fall{6, 249, 472, 773},  // with a league number a club counts at least four levels
           Fall{7, 999, 1, 999},    // a club in no league
       }) {
    int32_t min = -5, max = -5;
    EXPECT_EQ(Team_Staerke_Grenzen(f.team, &min, &max), f.schritt) << f.team;
    EXPECT_EQ(min, f.min) << f.team;
    EXPECT_EQ(max, f.max) << f.team;
  }
}

TEST_F(TeamStaerkeGrenzen, TheTransferMarketAndTheYouthTeamTakeEveryStrength) {
  Team_String(TEAM_NAME, 8, "TRANSFERMARKT", WERT_SCHREIBEN);
  Team_String(TEAM_NAME, 9, "JUGENDTEAM", WERT_SCHREIBEN);
  Team_Pseudo_Teams_Suchen();
  for (int team : {8, 9}) {
    int32_t min = -5, max = -5;
    EXPECT_EQ(Team_Staerke_Grenzen(team, &min, &max), 999);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 999);
  }
}

}  // namespace
