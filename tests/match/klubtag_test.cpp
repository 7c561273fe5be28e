// The clubs' day side by side: the training, the clubs' own day and the
// line-ups of the demo's clubs end alike on one thread and on several, and a
// club's result does not hang on the clubs that run beside it.
#include "match/klubtag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/spielfeld_parallel.h"
#include "model/spieler_routinen.h"
#include "model/team_routinen.h"
#include "platform/zufall.h"
#include "records/assi_anfrage.h"
#include "records/haken.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "squad/assis.h"
#include "support/demo_welt.h"
#include "support/umgebung.h"

namespace {

constexpr int kTage = 8;
constexpr int kAnfrage = ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_GROBFELD | ASSI_ANFRAGE_SPIELTAKTIK;

class Klubtag : public ::testing::Test {
 protected:
  void TearDown() override {
    Spielfeld_Threads_Setzen(0);
    welt_weg();
  }

  static void welt_weg() {
    Manager_Alle_Freigeben();
    testhilfe::demo_welt_freigeben();
  }

  // The demo afresh, with a manager at `manager` (-1 none): `kTage` days of
  // the players' day (training), the clubs' day and the line-ups, every club
  // asking for a new line-up each day, on `threads` threads.
  static std::string tage(int threads, int manager) {
    welt_weg();
    EXPECT_TRUE(testhilfe::demo_welt_anlegen(testhilfe::demo_app(false), 1357, true));
    if (manager >= 0) Manager_Neuer_Mitspieler(manager, "Anna");
    Spielfeld_Threads_Setzen(threads);
    for (int tag = 0; tag < kTage; ++tag) {
      for (int t = 0; t < Team_Anzahl(); ++t) Team_Wert(TEAM_FLAGS, t, kAnfrage, WERT_BITS_SETZEN);
      Spieler_Jeden_Tag();
      Team_Jeden_Tag();
      Assis_Jeden_Tag();
    }
    return zustand();
  }

  // Every player's attributes, exhaustion, form and injury, every club's
  // squad records, flags and morale, the leagues' strength table and the
  // game's stream where it stands.
  static std::string zustand() {
    std::string s;
    const auto dazu = [&s](int32_t w) { s.append(reinterpret_cast<const char*>(&w), sizeof w); };
    for (int spnr = 0; spnr < Spieler_Anzahl(); ++spnr) {
      int32_t block[SP_ATTRIBUT_BLOCK] = {};
      Spieler_Attribut(spnr, block, WERT_LESEN);
      for (int32_t w : block) dazu(w);
      for (int code : {SP_ERSCHOEPFUNG, SP_SPIELERSCHOEPFUNG, SP_FORMTENDENZ, SP_VERLETZUNG_TAGE, SP_VERLETZUNG})
        dazu(Spieler_Wert(code, spnr, 0, WERT_LESEN));
    }
    for (int t = 0; t < Team_Anzahl(); ++t) {
      dazu(Team_Wert(TEAM_FLAGS, t, 0, WERT_LESEN));
      dazu(Team_Wert(TEAM_MORAL, t, 0, WERT_LESEN));
      int32_t kader[MAX_SPIELER_PRO_TEAM];
      const int n = Teamspieler_Ins_Array(t, kader, MAX_SPIELER_PRO_TEAM, 0);
      for (int i = 0; i < n && i < MAX_SPIELER_PRO_TEAM; ++i) {
        dazu(kader[i]);
        for (int code = TEAMSP_RUECKENNUMMER; code <= TEAMSP_VON_TEAM; ++code)
          if (code != TEAMSP_SPNR) dazu(Teamspieler_Wert(code, t, kader[i], 0, WERT_LESEN));
      }
    }
    const Team_Liga_Tabellen* l = Team_Ligen();
    s.append(reinterpret_cast<const char*>(l->staerke), sizeof l->staerke);
    s.append(reinterpret_cast<const char*>(l->teams), sizeof l->teams);
    dazu(Zufall_Get_Seed());
    return s;
  }
};

// The days end in the same records and the same stream on one thread and on
// several, with a manager's club among them (run on the calling thread) and
// without; and the days change the squads, so that there is something to
// compare.
TEST_F(Klubtag, TheClubsDaysEndAlikeForEveryNumberOfThreads) {
  for (int manager : {-1, 3}) {
    SCOPED_TRACE(manager);
    const std::string eins = tage(1, manager);
    EXPECT_TRUE(tage(4, manager) == eins);
    EXPECT_TRUE(tage(8, manager) == eins);
  }
  welt_weg();
  ASSERT_TRUE(testhilfe::demo_welt_anlegen(testhilfe::demo_app(false), 1357, true));
  const std::string vorher = zustand();
  EXPECT_FALSE(tage(8, -1) == vorher);
}

// Each club draws from a stream of its own: which other clubs run that day
// leaves a club's draws alone, and two clubs draw differently.
TEST_F(Klubtag, AClubsStreamHangsOnTheDayAndTheClubAlone) {
  struct Zug {
    int team;
    int32_t wert;
  };
  static std::vector<Zug> zuege;
  const auto runde = [](std::vector<int32_t> teams, int threads) {
    zuege.assign(teams.size(), Zug{-1, 0});
    Spielfeld_Threads_Setzen(threads);
    Zufall_Set_Seed(4711);
    struct Daten {
      const std::vector<int32_t>* teams;
    } d{&teams};
    Klubtag_Vereine(
        teams.data(), static_cast<int>(teams.size()),
        [](int team, void* p) {
          const auto& v = *static_cast<Daten*>(p)->teams;
          for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i] == team) zuege[i] = Zug{team, Zufall(0, 1000000)};
        },
        &d);
    std::vector<Zug> z = zuege;
    return std::make_pair(z, Zufall_Get_Seed());
  };
  const auto [alle, seed_alle] = runde({0, 1, 2, 3, 4, 5, 6, 7}, 4);
  const auto [einige, seed_einige] = runde({5, 2}, 1);
  ASSERT_EQ(alle.size(), 8u);
  EXPECT_EQ(einige[0].wert, alle[5].wert);
  EXPECT_EQ(einige[1].wert, alle[2].wert);
  EXPECT_NE(alle[0].wert, alle[1].wert);
  // The game's stream goes on from one draw, whatever the clubs drew.
  EXPECT_EQ(seed_alle, seed_einige);
  Zufall_Set_Seed(4711);
  Zufall(0, 1);
  EXPECT_EQ(Zufall_Get_Seed(), seed_alle);
}

}  // namespace
