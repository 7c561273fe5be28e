#include "model/team_routinen.h"

#include <gtest/gtest.h>

#include <cstring>

#include "squad/assi_aufstellung.h"
#include "squad/assis.h"
#include "squad/kleine_liga.h"

namespace {

class TeamWoche : public liga::KleineLiga {
 protected:
  // The weekly block of week `w` of the game (day 7 is the first).
  static void woche(int w) {
    Kalender_Exit();
    Kalender_Datum tag;
    tag.Tagnummer = 7 * (w + 1);
    Kalender_Init(&tag);
    Team_Assistenten_Jede_Woche();
  }
  static constexpr int kAnfrage =
      ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_GROBFELD | ASSI_ANFRAGE_SPIELTAKTIK | ASSI_ANFRAGE_MIT_TAKTIK;
};

TEST_F(TeamWoche, ClubsTakeTurnsToRedoLineUpTransferSearchAndMatchTactics) {
  for (int w = 0; w < 10; ++w) {
    for (int team = 0; team < liga::kVereine; ++team) Team_Wert(TEAM_FLAGS, team, kAnfrage, WERT_BITS_LOESCHEN);
    woche(w);
    for (int team = 0; team < liga::kVereine; ++team)
      EXPECT_EQ(Team_Wert(TEAM_FLAGS, team, 0, WERT_LESEN) & kAnfrage, team == w % 8 ? kAnfrage : 0)
          << "week " << w << ", club " << team;
  }
  // The weekly plan of a club with players is its assistant's.
  for (int i = 0; i < 11; ++i) spieler(0, 4 + 2 * i, 8);
  auto* plan = static_cast<uint8_t*>(Team_Zeiger(TEAM_TRAINING, 0, nullptr, WERT_LESEN));
  std::memset(plan, 0, 14);
  woche(20);
  int einheiten = 0;
  for (int k = 0; k < 14; ++k) einheiten += plan[k];
  EXPECT_GT(einheiten, 0);
}

TEST_F(TeamWoche, ASquadGrowsUsedToTheTacticsItTrainsAndForgetsTheRest) {
  // The manager sets his basic tactics himself, so they stay as they are.
  constexpr int kManager = 3;
  Manager_Neuer_Mitspieler(kManager, "Trainer");
  const uint8_t basis[8] = {0, 1, 2, 0, 1, 2, 0, 1};
  std::memcpy(Team_Zeiger(TEAM_BASIS_TAKTIK, kManager, nullptr, WERT_LESEN), basis, sizeof basis);
  for (int w = 0; w < 60; ++w) woche(w);
  const auto* gewohnheit =
      static_cast<const uint8_t*>(Team_Zeiger(TEAM_TAKTIK_GEWOHNHEIT, kManager, nullptr, WERT_LESEN));
  for (int k = 0; k < 8; ++k) {
    for (int option = 0; option < 3; ++option) {
      const uint8_t wert = gewohnheit[3 * k + option];
      if (option == basis[k]) {
        EXPECT_GT(wert, 60) << k;
        EXPECT_LE(wert, 99) << k;
      } else {
        EXPECT_LT(wert, 33) << k << "/" << option;
        EXPECT_GE(wert, 5) << k << "/" << option;
      }
    }
  }
}

}  // namespace
