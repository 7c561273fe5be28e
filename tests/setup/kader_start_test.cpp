// After start-up every club of the demo league holds the players its team
// file lists, with their shirt numbers and contracts; the rest stand on the
// transfer market.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/team_config.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/registry.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

struct Vertrag {
  int32_t spnr, rueckennummer, monate, gehalt;
};
std::map<int, std::vector<Vertrag>> kader_im_lauf;
int spieler_im_lauf = 0;
int managerteam = -1;
int schwierigkeit = 0;

void kader_merken() {
  spieler_im_lauf = Spieler_Anzahl();
  schwierigkeit = Manager_Schwierigkeit();
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (Team_Hat_Manager(t)) managerteam = t;
    int32_t spieler[MAX_TRANSFERMARKTSPIELER];
    const int n = Teamspieler_Ins_Array(t, spieler, MAX_TRANSFERMARKTSPIELER, 0);
    for (int i = 0; i < n; ++i)
      kader_im_lauf[t].push_back({spieler[i], Teamspieler_Wert(TEAMSP_RUECKENNUMMER, t, spieler[i], 0, WERT_LESEN),
                                  Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, t, spieler[i], 0, WERT_LESEN),
                                  Teamspieler_Wert(TEAMSP_GEHALT, t, spieler[i], 0, WERT_LESEN)});
  }
}

TEST(KaderStart, EveryClubHoldsItsListedPlayersWithNumbersAndContracts) {
  testhilfe::eingabe_neu();
  kader_im_lauf.clear();
  managerteam = -1;
  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("kader-start", "", &kader_merken);
  ASSERT_EQ(lauf.ergebnis, 0);
  ASSERT_GE(managerteam, 0);
  testhilfe::eingabe_neu();

  // The team file of the same installation, read once more.
  std::snprintf(App_Pfade.config, sizeof App_Pfade.config, "%s/config_files", testhilfe::demo_app(true).c_str());
  ASSERT_EQ(Team(0), 1);
  int vergeben = 0;
  for (int t = 0; t < Team_Anzahl(); ++t) {
    SCOPED_TRACE(Team_String(TEAM_NAME_FELD, t, nullptr, WERT_LESEN));
    const Team_Config_Daten* k = Team_Config(t);
    const std::vector<Vertrag>& kader = kader_im_lauf[t];
    ASSERT_EQ(static_cast<int>(kader.size()), k->spieleranzahl);
    const bool verein = !Team_Ist_Pseudo(t);
    for (int i = 0; i < k->spieleranzahl; ++i) {
      const Vertrag& v = kader[static_cast<std::size_t>(i)];
      EXPECT_EQ(v.spnr, k->spieler[i]);
      if (verein) {
        // The demo's clubs number their squads from 1.
        EXPECT_EQ(v.rueckennummer, i + 1);
        // A new game's contracts: a computer club's run ten months to four
        // years, the manager's the shorter the easier the game.
        const bool manager = t == managerteam;
        EXPECT_GE(v.monate, manager ? 6 + 6 * schwierigkeit : 10);
        EXPECT_LE(v.monate, manager ? 16 + 6 * schwierigkeit : 48);
        EXPECT_GT(v.gehalt, 0);
      } else {
        EXPECT_EQ(v.monate, 12);
        EXPECT_EQ(v.gehalt, 0);
      }
    }
    vergeben += k->spieleranzahl;
  }
  EXPECT_EQ(vergeben, spieler_im_lauf);
  Team_Freigeben(1);
  Team_Config_Array_Freigeben();
}

}  // namespace
