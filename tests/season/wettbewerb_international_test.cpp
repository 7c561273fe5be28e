// A club entering an international competition at the start of a game: it
// takes the place of a club of its country in the first stage of a cup that
// has played nothing yet, and only the international competitions change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "records/team.h"
#include "records/wert_zugriff.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "wettbewerb_bau.h"

namespace {

constexpr int kManager = 1;  // the manager's club, in the top league of country 1
Manager_Daten* const kManagerDaten = reinterpret_cast<Manager_Daten*>(0x10);

// Record `index`, not started yet, with `teams` as its entrants (list B).
Wettbewerb_Daten* unbegonnen(int index, const std::vector<int>& teams, int wichtig = 50) {
  Wettbewerb_Daten* w = Wettbewerb_Record(index);
  Wettbewerb_Standard_Record(*w);
  std::snprintf(w->Name, sizeof w->Name, "W%d", index);
  w->Id = w->Art = w->Haupt = index;
  w->TEAMS = w->Teams_Gemeldet = static_cast<int32_t>(teams.size());
  int i = 0;
  for (int t : teams) w->Liste_B[i++] = static_cast<uint16_t>(t);
  w->SPIELTAGE = 2;
  w->WICHTIG = wichtig;
  return w;
}

std::vector<int> entrants(int32_t id) {
  int32_t teams[MAX_TEAMS_PRO_WETTBEWERB];
  const int n = Wettbewerb_Get_Teams(id, teams);
  return std::vector<int>(teams, teams + std::max(n, 0));
}

class International : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Team_Tabelle_Anlegen(40));
    ASSERT_TRUE(Wettbewerb_Init());
    // Country 1: clubs 1-4 in its top league (record 0), 5-8 in the second
    // (record 1), 20 in no league; country 2: clubs 9-12 in its league (record 2).
    for (int t = 1; t <= 8; ++t) Team_Wert(TEAM_NATION, t, 1, WERT_SCHREIBEN);
    Team_Wert(TEAM_NATION, 20, 1, WERT_SCHREIBEN);
    for (int t = 9; t <= 12; ++t) Team_Wert(TEAM_NATION, t, 2, WERT_SCHREIBEN);
    bau::record(0, {1, 2, 3, 4}, 0, 6);
    bau::record(1, {5, 6, 7, 8}, 0, 6);
    bau::ligabaum({0, 1});
    bau::record(2, {9, 10, 11, 12}, 0, 6);
    bau::ligabaum({2});
    // The national cup of country 1.
    unbegonnen(3, {1, 3, 6, 20});
    Team_Zeiger(TEAM_MANAGER, kManager, kManagerDaten, WERT_SCHREIBEN);
  }
  void TearDown() override {
    Team_Zeiger(TEAM_MANAGER, kManager, nullptr, WERT_SCHREIBEN);
    Wettbewerb_Exit();
    Team_Freigeben(1);
  }
};

struct Fall {
  const char* name;
  std::vector<int> cup;      // entrants of the international cup (record 4)
  std::vector<int> zweiter;  // of a second one (record 5), empty: none
  int wichtig_zweiter;       // its importance (the first's is 70)
  int gespielt;              // match days the cup's first stage has played
  int mit_manager;           // a further club with a human manager, -1 none
  int partner;               // the club whose place is taken, -1 none
  int32_t ziel;              // the record entered
  std::vector<int> cup_danach;
};

TEST_F(International, AClubTakesThePlaceOfAClubOfItsCountryInTheFirstCupThatHasPlayedNothing) {
  const Fall faelle[] = {
      {"already international", {9, 1, 3}, {}, 0, 0, -1, -1, -1, {9, 1, 3}},
      {"no club of its country there", {9, 13}, {}, 0, 0, -1, -1, -1, {9, 13}},
      {"a club of its own league first", {9, 6, 20, 3}, {}, 0, 0, -1, 3, 4, {9, 6, 20, 1}},
      {"only another league's club", {9, 6, 11}, {}, 0, 0, -1, 6, 4, {9, 1, 11}},
      {"a club without a league", {9, 20}, {}, 0, 0, -1, 20, 4, {9, 1}},
      {"a club with a manager keeps its place", {9, 3}, {}, 0, 0, 3, -1, -1, {9, 3}},
      {"the cup has played a match day", {9, 3}, {}, 0, 1, -1, -1, -1, {9, 3}},
      {"the more important cup first", {9, 2}, {10, 6}, 90, 0, -1, 6, 5, {9, 2}},
      {"a less important one when the first has no place", {9, 13}, {10, 2}, 40, 0, -1, 2, 5, {9, 13}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TearDown();
    SetUp();
    Wettbewerb_Daten* cup = unbegonnen(4, f.cup, 70);
    cup->Aktueller_Spieltag = f.gespielt;
    if (f.zweiter.size() > 0) unbegonnen(5, f.zweiter, f.wichtig_zweiter);
    if (f.mit_manager >= 0) Team_Zeiger(TEAM_MANAGER, f.mit_manager, kManagerDaten, WERT_SCHREIBEN);

    int32_t id = -2;
    EXPECT_EQ(Wettbewerb_Team_International_Partner(kManager, &id), f.partner);
    EXPECT_EQ(id, f.ziel);
    const bool vorher = Wettbewerb_Team_International(kManager);
    EXPECT_EQ(Wettbewerb_Team_International_Eintragen(kManager), f.ziel);
    EXPECT_EQ(entrants(4), f.cup_danach);
    // In a cup now, or where it was before; the leagues and the national cup as they were.
    EXPECT_EQ(Wettbewerb_Team_International(kManager), vorher || f.partner >= 0);
    EXPECT_EQ(entrants(0), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(entrants(1), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(entrants(3), (std::vector<int>{1, 3, 6, 20}));
    if (f.partner >= 0) {
      EXPECT_FALSE(Wettbewerb_Team_International(f.partner));
    }
    if (f.mit_manager >= 0) Team_Zeiger(TEAM_MANAGER, f.mit_manager, nullptr, WERT_SCHREIBEN);
  }
}

// A started first stage that has played nothing: the club takes the place in
// list A, in the draw's list and in the match list; a club of one country in a
// competition of one country is no international place.
TEST_F(International, AStartedStageChangesItsMatchListTooAndANationalCompetitionOffersNoPlace) {
  Wettbewerb_Daten* cup = bau::record(4, {9, 3, 10, 11}, KO_SYSTEM, 1);
  cup->Aktueller_Spieltag = 0;
  std::copy(cup->Liste_A, cup->Liste_A + 4, cup->Liste_C);
  bau::spiel(cup, 0, 0, 0, 9, 3, -1, 0);
  EXPECT_EQ(Wettbewerb_Team_International_Eintragen(kManager), 4);
  EXPECT_EQ(entrants(4), (std::vector<int>{9, 1, 10, 11}));
  EXPECT_EQ(cup->Liste_C[1], kManager);
  const int lock = Spiele_Lock_Spiel(cup->Spiele_Nummer, 0, 0, 0);
  ASSERT_NE(lock, -1);
  EXPECT_EQ(Spiele_Get_Spiel(lock, false)->gast, kManager);
  Spiele_Unlock(lock);

  // Country 1's clubs alone: nothing international to take part in.
  TearDown();
  SetUp();
  unbegonnen(4, {2, 3, 20});
  EXPECT_FALSE(Wettbewerb_Ist_International(4));
  EXPECT_EQ(Wettbewerb_Team_International_Partner(kManager, nullptr), -1);
  EXPECT_EQ(Wettbewerb_Team_International_Eintragen(kManager), -1);
  EXPECT_EQ(entrants(4), (std::vector<int>{2, 3, 20}));
}

}  // namespace
