// The competitions through a season: planning into the calendar, starts,
// qualified clubs, friendlies and the association's vote.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/host.h"
#include "model/spieler.h"
#include "model/spieler_config.h"
#include "model/team.h"
#include "model/team_config.h"
#include "model/wert_zugriff.h"
#include "platform/read_config.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "season/kalender.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"
#include "season/wettbewerb_saison.h"
#include "season/wettbewerb_spielplan.h"
#include "support/umgebung.h"

namespace {

bool benutzt(const Wettbewerb_Daten* w) { return w && w->Name[0]; }

// The demo league system, read as a new game reads it, and its first season planned.
class DemoSaison : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    const std::string app = testhilfe::demo_app(GetParam());
    std::snprintf(App_Pfade.config, sizeof App_Pfade.config, "%s/config_files", app.c_str());
    Zufall_Set_Seed(1234);
    ASSERT_EQ(Team(0), 1);
    ASSERT_EQ(Spieler(0), 1);
    Kalender_Init(nullptr);
    host::log_clear_captured();
    Wettbewerbe_Starten(0, 0);
    Kalender_Jedes_Jahr();
  }
  void TearDown() override {
    Wettbewerb_Exit();
    Kalender_Exit();
    Team_Freigeben(1);
    Team_Config_Array_Freigeben();
    Spieler_Freigeben();
  }

  // Entrants (list B) and participants (list A) of a record.
  static std::set<int> teams(const Wettbewerb_Daten& w) {
    std::set<int> t;
    for (int i = 0; i < std::min(w.Teams_Gemeldet, 128); ++i) t.insert(w.Liste_B[i]);
    for (int i = 0; i < std::min(w.Teams_Aktuell, 128); ++i) t.insert(w.Liste_A[i]);
    return t;
  }
  // Stages whose clubs are all known before the season (the rest come from
  // other competitions during it).
  static bool teams_bekannt(const Wettbewerb_Daten& w) {
    return w.Teams_Gemeldet >= w.TEAMS || w.Teams_Aktuell >= w.TEAMS;
  }
};

TEST_P(DemoSaison, EveryCompetitionHasItsDatesAndNoClubPlaysTwiceOnADay) {
  EXPECT_EQ(host::log_captured().find("Kalender_Re_Init"), std::string::npos) << "planning had to start afresh";
  std::map<int32_t, std::vector<int32_t>> tage;  // slot -> season days
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (!benutzt(w) || w->Dummy) continue;
    ASSERT_GE(w->Termin, 0) << w->Name;
    if (!tage.count(w->Termin))
      for (int32_t st = 0; st < KALENDER_SAISONTAGE; ++st)
        if (Kalender_Slot_Spielt(st, w->Termin)) tage[w->Termin].push_back(st);
    EXPECT_EQ(static_cast<int>(tage[w->Termin].size()), w->SPIELTAGE * w->BEST_OF_X) << w->Name;
    // The calendar finds the competition by its slot.
    for (int32_t st : tage[w->Termin]) EXPECT_TRUE(Kalender_Wettbewerb_Spielt_Am_Tag(st, w->Id)) << w->Name;
    // A later stage plays after the one before it.
    const Wettbewerb_Daten* vor = Wettbewerb_Vorige_Runde(w);
    if (vor) {
      EXPECT_GT(tage[w->Termin].front(), tage[vor->Termin].back()) << w->Name;
    }
  }
  for (int32_t st = 0; st < KALENDER_SAISONTAGE; ++st) {
    int32_t ids[MAX_WETTBEWERBE];
    const int n = Kalender_Get_Spieltag(st, true, ids);
    for (int a = 0; a < n; ++a) {
      const Wettbewerb_Daten* wa = Wettbewerb_Zeiger(ids[a]);
      for (int b = a + 1; b < n; ++b) {
        const Wettbewerb_Daten* wb = Wettbewerb_Zeiger(ids[b]);
        if (wa->Termin == wb->Termin) continue;  // groups of one stage
        ASSERT_TRUE(teams_bekannt(*wa) && teams_bekannt(*wb)) << wa->Name << " / " << wb->Name << " day " << st;
        for (int t : teams(*wa)) EXPECT_FALSE(teams(*wb).count(t)) << wa->Name << " / " << wb->Name << " " << t;
      }
    }
  }
}

// Through the season day by day: competitions start in their qualification
// weeks and enter their matches; on no day does a club play twice.
TEST_P(DemoSaison, ASeasonOfStartedCompetitionsPlaysEveryClubOnceADay) {
  while (!Kalender_Tag_Weiter()) {
  }
  int ligaspiele = 0, pokalspiele = 0, heimrecht_amateur = 0;
  for (int32_t st = 0; st < KALENDER_SAISONTAGE; ++st) {
    const int32_t tag = Kalender_Get_Saisonstart() + st;
    int32_t ids[MAX_WETTBEWERBE];
    const int n = Kalender_Get_Spieltag(tag, true, ids);
    std::set<int> heute;
    for (int k = 0; k < n; ++k) {
      const Wettbewerb_Daten* w = Wettbewerb_Zeiger(ids[k]);
      int32_t leg = 0;
      const int32_t spieltag = Kalender_Get_Spieltag_Nummer(tag, ids[k], &leg);
      ASSERT_GE(spieltag, 0);
      for (int i = 0; i < Wettbewerb_Spiele_Pro_Spieltag(w, spieltag); ++i) {
        const int lock = Spiele_Lock_Spiel(w->Spiele_Nummer, spieltag, leg, i);
        ASSERT_NE(lock, 0) << w->Name;
        const Spiele_Spiel s = *Spiele_Get_Spiel(lock, true);
        Spiele_Unlock(lock);
        if (s.heim < 0) continue;  // not drawn yet
        EXPECT_TRUE(heute.insert(s.heim).second) << s.heim << " twice on day " << st;
        EXPECT_TRUE(heute.insert(s.gast).second) << s.gast << " twice on day " << st;
        (w->BASISLIGA ? ligaspiele : pokalspiele)++;
        if (w->Modus & AMATEUR_HEIMRECHT) {
          EXPECT_FALSE(Wettbewerb_Team_Amateur(s.gast) && !Wettbewerb_Team_Amateur(s.heim)) << w->Name;
          heimrecht_amateur += Wettbewerb_Team_Amateur(s.heim) && !Wettbewerb_Team_Amateur(s.gast);
        }
      }
    }
  }
  // Four leagues of a whole season; the first round of both cups, the two legs
  // of the qualification's two ties and the two international groups.
  const int pro_liga = GetParam() ? 4 : 18;
  EXPECT_EQ(ligaspiele, 4 * pro_liga * (pro_liga - 1));
  const int pokal = GetParam() ? 8 : 64;
  const int gruppe = GetParam() ? 2 : 4;
  EXPECT_EQ(pokalspiele, 2 * (pokal / 2) + 2 * 2 + 2 * gruppe * (gruppe - 1));
  if (!GetParam()) {
    EXPECT_GT(heimrecht_amateur, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(KleinUndVoll, DemoSaison, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Klein" : "Voll"; });

}  // namespace
