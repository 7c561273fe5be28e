#include "records/wettbewerb_abfragen.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "records/team.h"
#include "records/wert_zugriff.h"
#include "squad/team_mittel.h"
#include "records/wettbewerb.h"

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
  Wettbewerb_Teams_Zuordnen();
  const int stufe[6] = {0, 1, 2, 3, 3, 0};
  const int32_t divisor[6] = {250000, 150000, 100000, 60000, 60000, 250000};
  for (int team = 0; team < 6; ++team) {
    EXPECT_EQ(Team_Liga_Stufe(team), stufe[team]) << team;
    EXPECT_EQ(Team_Liga_Divisor(team), divisor[team]) << team;
  }
  // A league whose record above is not in use stands at the top.
  Wettbewerb_Record(0)->Name[0] = 0;
  Wettbewerb_Teams_Zuordnen();
  EXPECT_EQ(Team_Liga_Stufe(1), 0);
  Team_Freigeben(1);
  Wettbewerb_Exit();
}

}  // namespace
