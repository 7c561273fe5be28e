// Who plays whom: league fixtures, knock-out rounds, draws and their match lists.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "host/host.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/array.h"
#include "platform/ende.h"
#include "platform/zufall.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_spielplan.h"

namespace {

using Spiel = std::pair<int, int>;  // home, away

// Each test builds its competition by writing the fields of record 0 directly, lets
// Wettbewerbe_Vorbereiten set it up, and then reads the fixtures back out of the match list. Draw
// positions run from 0 while club numbers start at 100, so a position entered where a club belongs
// shows up at once. The fixed seed in SetUp makes draws repeatable, and TearDown frees the club
// table even for tests that never created one.
class Spielplan : public ::testing::Test {
 protected:
  void SetUp() override {
    Zufall_Init();  // seeds from the clock on its first use otherwise
    Zufall_Set_Seed(77);
    ASSERT_TRUE(Wettbewerb_Init());
    host::log_clear_captured();
  }
  void TearDown() override {
    Wettbewerb_Exit();
    Team_Freigeben(1);
  }

  // A started competition in record 0 whose list A holds the clubs 100, 101, ...
  static Wettbewerb_Daten* wettbewerb(int teams, uint32_t modus, int spieltage, int best_of = 1) {
    // Calling Wettbewerb_Init again lets a test loop over several competitions without leftovers
    // from the previous one. EXPECT is used because ASSERT can't be used in a function that
    // returns a value.
    EXPECT_TRUE(Wettbewerb_Init());
    Wettbewerb_Daten* w = Wettbewerb_Record(0);
    Wettbewerb_Standard_Record(*w);
    std::strcpy(w->Name, "Test");
    w->Id = 0;
    w->TEAMS = teams;
    w->Modus = modus;
    w->SPIELTAGE = spieltage;
    w->BEST_OF_X = best_of;
    for (int i = 0; i < teams; ++i) {
      w->Liste_A[i] = static_cast<uint16_t>(100 + i);
      w->Los_Reihenfolge[i] = static_cast<uint8_t>(i);
    }
    w->Teams_Aktuell = teams;
    w->Gestartet = 1;
    // Comes last because it works on the fields filled above. The match list has its full size
    // once this helper returns, as the knock-out test counts it without entering any match.
    Wettbewerbe_Vorbereiten();
    return w;
  }
  static Wettbewerb_Daten* liga(int teams, uint32_t modus = 0) {
    // An odd count plays as if one club more were there, the extra one meaning a free day: 4 clubs
    // need 2 * 3 = 6 match days, 5 clubs need 2 * 5 = 10.
    Wettbewerb_Daten* w = wettbewerb(teams, modus | RUECKSPIELE | HEIMRECHT, 2 * (teams + teams % 2 - 1));
    Wettbewerb_Spiele_Eintragen(w);
    return w;
  }
  // The matches of a match day and leg as the match list holds them.
  static std::vector<Spiel> spiele(const Wettbewerb_Daten* w, int spieltag, int leg = 0) {
    std::vector<Spiel> s;
    for (int i = 0; i < Wettbewerb_Spiele_Pro_Spieltag(w, spieltag); ++i) {
      const int lock = Spiele_Lock_Spiel(w->Spiele_Nummer, spieltag, leg, i);
      EXPECT_NE(lock, 0);
      // A lock of 0 means no match was found, and reading on would use an invalid handle. The
      // early end leaves the result short, so a size check by the caller fails too.
      if (!lock) break;
      const Spiele_Spiel* p = Spiele_Get_Spiel(lock, true);
      // The clubs are copied while the lock is held; the pointer must not be used after
      // Spiele_Unlock.
      s.emplace_back(p->heim, p->gast);
      Spiele_Unlock(lock);
    }
    return s;
  }
  static std::vector<Spiel> getauscht(std::vector<Spiel> s) {
    for (Spiel& p : s) std::swap(p.first, p.second);
    return s;
  }
};

TEST_F(Spielplan, EveryTeamCountPlaysAValidDoubleRoundRobin) {
  for (uint32_t modus : {0u, static_cast<uint32_t>(RUECKSPIEL_SOFORT)}) {
    for (int teams = 2; teams <= WETTBEWERB_MAX_LIGA_TEAMS; ++teams) {
      SCOPED_TRACE(testing::Message() << teams << " teams, immediate return legs " << (modus != 0));
      const Wettbewerb_Daten* w = liga(teams, modus);
      const int tage = 2 * (teams + teams % 2 - 1);
      ASSERT_EQ(w->SPIELTAGE, tage);
      // Ordered pairs, so home and away count separately. With 5 clubs there are 10 days of 2
      // matches, 20 in all, and 5 * 4 = 20 ordered pairs: the set only reaches that size if no
      // fixture repeats.
      std::set<Spiel> paare;
      std::map<int, int> spieltage_pro_team;
      for (int d = 0; d < tage; ++d) {
        const std::vector<Spiel> tag = spiele(w, d);
        ASSERT_EQ(static_cast<int>(tag.size()), teams / 2);
        std::set<int> heute;
        for (const Spiel& s : tag) {
          EXPECT_TRUE(heute.insert(s.first).second && heute.insert(s.second).second) << "match day " << d;
          EXPECT_NE(s.first, s.second);
          paare.insert(s);
          ++spieltage_pro_team[s.first];
          ++spieltage_pro_team[s.second];
        }
        // With immediate return legs the days go in twos: day 1 mirrors day 0, day 3 mirrors day
        // 2.
        if (modus && d % 2 == 1) {
          EXPECT_EQ(tag, getauscht(spiele(w, d - 1)));
        }
      }
      // Each pair once at home and once away: every ordered pair of the clubs.
      EXPECT_EQ(static_cast<int>(paare.size()), teams * (teams - 1));
      // The lower bound also catches an entry left at -1, the value of a match whose clubs are
      // still open.
      for (const Spiel& s : paare) {
        EXPECT_GE(std::min(s.first, s.second), 100);
        EXPECT_LT(std::max(s.first, s.second), 100 + teams);
      }
      // An odd count leaves each club one free match day in each half.
      for (const auto& [team, n] : spieltage_pro_team) EXPECT_EQ(n, tage - 2 * (teams % 2)) << team;
    }
  }
}

TEST_F(Spielplan, FourTeamsFollowTheBuiltInPattern) {
  EXPECT_EQ(Wettbewerb_Spielplan_Muster(4), 4);
  for (int teams : {6, 10, 16, 18, 20}) EXPECT_EQ(Wettbewerb_Spielplan_Muster(teams), teams);
  // Zero means only that there is no built-in pattern, not that the count can't play: 24 is in
  // this list, and the last test plays a league of 24.
  for (int teams : {5, 8, 12, 14, 24}) EXPECT_EQ(Wettbewerb_Spielplan_Muster(teams), 0);

  const Wettbewerb_Daten* w = liga(4);
  EXPECT_EQ(w->Spielplan_Muster, 4);
  // Which club is a, b, c and d is drawn; the first match day names them.
  const std::vector<Spiel> erster = spiele(w, 0);
  // Must stop the test here, since the next line reads both matches.
  ASSERT_EQ(erster.size(), 2u);
  const int a = erster[0].first, b = erster[0].second, c = erster[1].first, d = erster[1].second;
  const std::vector<std::vector<Spiel>> hinrunde = {{{a, b}, {c, d}}, {{c, a}, {d, b}}, {{a, d}, {b, c}}};
  for (int tag = 0; tag < 3; ++tag) {
    EXPECT_EQ(spiele(w, tag), hinrunde[tag]) << tag;
    EXPECT_EQ(spiele(w, tag + 3), getauscht(hinrunde[tag])) << tag + 3;
  }
}

TEST_F(Spielplan, KnockOutRoundsHalveAndFillTheirMatchList) {
  struct Fall {
    int teams;
    std::vector<int> spiele;  // per match day
  } faelle[] = {
      {16, {8, 4, 2, 1}},
      {64, {32, 16, 8, 4, 2, 1}},
      {12, {6, 3, 1}},
  };
  // Each round takes half the ties of the one before, rounded down: 12 clubs give 6 ties, their
  // winners 3, and the 3 winners left give a single one.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.teams);
    const int runden = static_cast<int>(f.spiele.size());
    const Wettbewerb_Daten* w = wettbewerb(f.teams, KO_SYSTEM, runden, 2);
    int davor = 0;
    for (int d = 0; d < runden; ++d) {
      EXPECT_EQ(Wettbewerb_Spiele_Pro_Spieltag(w, d), f.spiele[d]);
      EXPECT_EQ(Wettbewerb_Anz_Spiele_Spieltag(0, d), f.spiele[d]);
      // A tie takes two draw positions, so a round starts at twice the ties played before it. With
      // 16 clubs the second round starts at position 16, the third at 24.
      EXPECT_EQ(Wettbewerb_Los_Versatz(w, d), 2 * davor);
      // Counts single matches with leg 1 as the starting point: both legs of the earlier ties plus
      // the first legs of this round. For 16 clubs on day 1 that is 2 * 8 + 4 = 20.
      EXPECT_EQ(Wettbewerb_Spiele_Davor(w, d, 1), 2 * davor + f.spiele[d]);
      davor += f.spiele[d];
    }
    EXPECT_EQ(Spiele_Anzahl(w->Spiele_Nummer), 2 * davor);
  }
  // A negative match day and a record this test never filled both answer -1, not 0.
  EXPECT_EQ(Wettbewerb_Anz_Spiele_Spieltag(0, -2), -1);
  EXPECT_EQ(Wettbewerb_Anz_Spiele_Spieltag(55, 0), -1);
}

TEST_F(Spielplan, SecondLegOfADrawnTieSwapsHomeAndAway) {
  Wettbewerb_Daten* w = wettbewerb(8, KO_SYSTEM | LOSEN, 3, 2);
  // The draw has to come first: it sets Los_Reihenfolge, from which Wettbewerb_Spiele_Eintragen
  // takes the pairings.
  Wettbewerb_Auslosen(w);
  Wettbewerb_Spiele_Eintragen(w);
  const std::vector<Spiel> hin = spiele(w, 0, 0);
  ASSERT_EQ(hin.size(), 4u);
  EXPECT_EQ(spiele(w, 0, 1), getauscht(hin));
  std::set<int> teams;
  for (const Spiel& s : hin) teams.insert({s.first, s.second});
  EXPECT_EQ(teams.size(), 8u);
  EXPECT_EQ(*teams.begin(), 100);
  // Later rounds wait for their winners.
  EXPECT_EQ(spiele(w, 1, 0), (std::vector<Spiel>{{-1, -1}, {-1, -1}}));
}

TEST_F(Spielplan, PairingSchemeOfTheFileSaysWhoMeetsWhom) {
  Wettbewerb_Daten* w = wettbewerb(4, KO_SYSTEM, 2);
  // Winners of the groups meet the other group's runner-up.
  const uint8_t schema[] = {0, 3, 2, 1};
  // The bytes are positions in list A, read in twos as home and away: 0 and 3 give 100 against
  // 103, 2 and 1 give 102 against 101.
  std::memcpy(w->Paarungen, schema, sizeof schema);
  w->Anz_Wer_Gegen_Wen = 4;
  Wettbewerb_Spiele_Eintragen(w);
  EXPECT_EQ(spiele(w, 0), (std::vector<Spiel>{{100, 103}, {102, 101}}));
  // The scheme ends with its bytes: the final takes its positions in order.
  w->Aktueller_Spieltag = 1;
  // The first round's two ties use positions 0 to 3, so the final reads 4 and 5. The values 2 and
  // 0 point into list A and give 102 at home to 100.
  w->Los_Reihenfolge[4] = 2;
  w->Los_Reihenfolge[5] = 0;
  Wettbewerb_Spiele_Eintragen(w);
  EXPECT_EQ(spiele(w, 1), (std::vector<Spiel>{{102, 100}}));
}

TEST_F(Spielplan, InternationalDrawIsRedoneForClubsOfOneCountryOnlyBeyondFourTies) {
  // Clubs 100.. of one country, or each of its own.
  ASSERT_TRUE(Team_Tabelle_Anlegen(130));
  struct Fall {
    int spiele;
    bool ein_land;
    int mischungen;  // one draw and up to four more
  } faelle[] = {{4, true, 1}, {8, true, 5}, {8, false, 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.spiele << " ties, one country " << f.ein_land);
    // Using the club's own number as its country guarantees that no two clubs share one.
    for (int t = 100; t < 130; ++t) Team_Wert(TEAM_NATION, t, f.ein_land ? 1 : t, WERT_SCHREIBEN);
    Wettbewerb_Daten* w = wettbewerb(2 * f.spiele, KO_SYSTEM | LOSEN, 1);
    w->Anz_Quali_Land = 1;  // clubs come from abroad
    ASSERT_TRUE(Wettbewerb_Ist_International(0));
    Zufall_Set_Seed(5);
    Wettbewerb_Auslosen(w);
    uint8_t erwartet[16];
    for (int i = 0; i < 16; ++i) erwartet[i] = static_cast<uint8_t>(i);
    // The same seed replays the random numbers of the draw, so the expected order matches only if
    // the draw shuffled exactly as often. Any other use of the generator inside the draw would
    // break this comparison.
    Zufall_Set_Seed(5);
    // The shuffles build on each other in one array. With all clubs from one country no draw can
    // separate them, so eight ties use up all five.
    for (int m = 0; m < f.mischungen; ++m) Array_Mischen_Byte(erwartet, 2 * f.spiele);
    EXPECT_EQ(std::memcmp(w->Los_Reihenfolge, erwartet, static_cast<std::size_t>(2 * f.spiele)), 0);
  }
}

// Clubs 102-105 play in a first league, 100, 101 and 106 in the second one
// below it; the draw gave (100, 101), (102, 106) and (103, 104).
TEST_F(Spielplan, TheTieOfTheHighestPlacedClubsComesFirst) {
  ASSERT_TRUE(Team_Tabelle_Anlegen(130));
  Wettbewerb_Daten* w = wettbewerb(6, KO_SYSTEM, 2);
  const uint16_t clubs[6] = {100, 101, 102, 106, 103, 104};
  // Replaces the helper's 100 to 105 so that neighbours in the list form the ties described above;
  // 105 stays out of the cup.
  std::copy(clubs, clubs + 6, w->Liste_A);
  for (int l = 1; l <= 2; ++l) {
    Wettbewerb_Daten* liga = Wettbewerb_Record(l);
    Wettbewerb_Standard_Record(*liga);
    std::snprintf(liga->Name, sizeof liga->Name, "Liga %d", l);
    liga->Id = l;
    liga->BASISLIGA = 1;
    const std::vector<uint16_t> teams = l == 1 ? std::vector<uint16_t>{102, 103, 104, 105}
                                               : std::vector<uint16_t>{100, 101, 106};
    std::copy(teams.begin(), teams.end(), liga->Liste_A);
    liga->TEAMS = liga->Teams_Aktuell = static_cast<int32_t>(teams.size());
  }
  // The link is set in both directions, which puts league 2 one level below league 1.
  Wettbewerb_Record(1)->Visueller_Nachfolger = 2;
  Wettbewerb_Record(2)->Visueller_Vorgaenger = 1;
  // The leagues were written straight into their records, so the clubs are assigned only once
  // lists and links are complete.
  Wettbewerb_Teams_Zuordnen();
  Wettbewerb_Spiele_Eintragen(w);
  // Works on matches already entered. The tie with two first-league clubs moves to the front, then
  // the one with a single such club, then the one with none.
  Wettbewerb_Spiele_Ordnen(w);
  EXPECT_EQ(spiele(w, 0), (std::vector<Spiel>{{103, 104}, {102, 106}, {100, 101}}));
  // The clubs' slots follow their matches.
  EXPECT_EQ(std::vector<int>(w->Liste_A, w->Liste_A + 6), (std::vector<int>{103, 104, 102, 106, 100, 101}));
}

// EXPECT_EXIT runs its block in a child process, so the hook and the oversized league set there
// don't reach the league of 24 built afterwards.
TEST_F(Spielplan, LeagueOfMoreTeamsThanAnyFixtureEndsTheProgramWithItsMessage) {
  // What the player was shown goes to the dying process's error output.
  EXPECT_EXIT(
      {
        Programm_Ende_Aufraeumen = [](bool) { std::fputs(host::log_captured().c_str(), stderr); };
        Wettbewerb_Daten* w = Wettbewerb_Record(0);
        Wettbewerb_Standard_Record(*w);
        std::strcpy(w->Name, "Riesenliga");
        w->Id = 0;
        w->TEAMS = 25;
        Wettbewerbe_Vorbereiten();
      },
      ::testing::ExitedWithCode(1),
      "Wettbewerb Riesenliga kann nicht gestartet werden, Spielplan nicht vorhanden.*Schwerer Fehler aufgetreten");
  // Twenty-four still play.
  Wettbewerb_Daten* w = liga(24);
  // Day 45 is the last of 2 * 23 = 46, counted from 0, and all 24 clubs play on it.
  EXPECT_EQ(spiele(w, 45).size(), 12u);
}

}  // namespace
