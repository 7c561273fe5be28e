// What a played match leaves in the match records: the eternal table, runs,
// head-to-head records and winners, appearances and suspensions, the season
// statistics and the match data texts.
#include "season/spiele_statistik.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "host/host.h"
#include "records/statistik.h"
#include "menu/menue_kontextmenue.h"
#include "records/spieler.h"
#include "model/spieler_routinen.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/liste.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/spiele_abfragen.h"
#include "records/spiele_tabelle.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "season/wettbewerb_ergebnis.h"
#include "demo_saison.h"
#include "wettbewerb_bau.h"

namespace {

struct Ereignis {
  uint32_t code;
  int spieler, zweiter, minute;
};

// Competitions 0 and 5 (leagues of clubs 0-5), clubs 0-5 named "Club <n>",
// players 0-29 named "Spieler<n>": 0-9 in club 1, 10-19 in club 2, 20-29 in club 3.
class Statistik : public ::testing::Test {
 protected:
  void SetUp() override {
    Zufall_Init();
    Zufall_Set_Seed(7);
    Spieler_Daten* s = Spieler_Array_Anfordern(30);
    for (int i = 0; i < 30; ++i) {
      std::snprintf(s[i].name, sizeof s[i].name, "Spieler%d", i);
      s[i].status = SP_STATUS_NEU;
    }
    Spieler_Array_Setzen(s, 30);
    ASSERT_TRUE(Team_Tabelle_Anlegen(6));
    for (int t = 0; t < 6; ++t) {
      const std::string name = "Club " + std::to_string(t);
      Team_String(TEAM_NAME, t, name.c_str(), WERT_SCHREIBEN);
    }
    for (int sp = 0; sp < 30; ++sp) Teamspieler_Kommt_Oder_Geht(sp, 1 + sp / 10, 1, 10, 0, 12, -1, false);
    ASSERT_TRUE(Wettbewerb_Init());
    liga = bau::record(0, {0, 1, 2, 3, 4, 5}, ENGLISCHE_TABELLE, 10);
    liga->ERSTE_GELBSPERRE = 2;
    liga->INTERVALL_GELBSPERRE = 2;
    bau::record(5, {0, 1, 2, 3, 4, 5}, 0, 10);
    Kalender_Init(nullptr);
    host::log_clear_captured();
  }
  void TearDown() override {
    Spiele_Unlock(-1);
    Wettbewerb_Exit();
    Kalender_Exit();
    Team_Freigeben(0);
    Spieler_Freigeben();
  }
  // A played match of match day `tag` of competition `id`, its score made by its
  // events (home events carry bit 0). Returns the match, still locked.
  static int spiel(int32_t id, int tag, int heim, int gast, std::initializer_list<Ereignis> ereignisse,
                   int paarung = 0) {
    const int lock = Spiele_Lock_Spiel(Wettbewerb_Zeiger(id)->Spiele_Nummer, tag, 0, paarung);
    EXPECT_NE(lock, 0);
    Spiele_Set_Teams(lock, heim, gast);
    Spiele_Tore_Nullen(lock);
    Spiele_Ereignisse_Vorbereiten(lock);
    for (const Ereignis& e : ereignisse) Spiele_Ereignis_Eintragen(lock, e.code, e.spieler, e.zweiter, e.minute);
    return lock;
  }
  // The same, booked and released.
  static void gebucht(int32_t id, int tag, int heim, int gast, int tore_heim, int tore_gast, int paarung = 0) {
    const int lock = spiel(id, tag, heim, gast, {}, paarung);
    Spiele_Set_Ergebnis(lock, tore_heim, tore_gast, 0);
    Spiele_Statistik_Nach_Spiel(lock);
    Spiele_Unlock(lock);
  }
  static std::vector<int32_t> serie(int32_t id, int team, int sicht) {
    std::vector<int32_t> l(SPIELE_SERIEN, -1);
    EXPECT_TRUE(Spiele_Get_Serie(id, team, l.data(), sicht));
    return l;
  }
  Wettbewerb_Daten* liga = nullptr;
};

// Runs: without scoring, without conceding, defeats, wins, draws, without a
// win, without a defeat.
TEST_F(Statistik, ADrawWithoutGoalsRaisesItsRunsAndEndsTheOthers) {
  gebucht(0, 0, 1, 2, 2, 0);
  gebucht(0, 1, 1, 2, 0, 0);
  using V = std::vector<int32_t>;
  EXPECT_EQ(serie(0, 1, 0), (V{1, 2, 0, 0, 1, 1, 2}));
  EXPECT_EQ(serie(0, 2, 1), (V{2, 1, 0, 0, 1, 2, 1}));
  // Club 1 never played away.
  EXPECT_EQ(serie(0, 1, 1), (V{0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(serie(0, 1, 2), serie(0, 1, 0));
  int punkte = 0, tore = 0, gegentore = 0, siege = 0, remis = 0, niederlagen = 0;
  ASSERT_TRUE(Spiele_Ewige_Tabelle_Get(0, 2, &punkte, &tore, &gegentore, &siege, &remis, &niederlagen, 2));
  EXPECT_EQ(std::vector<int>({punkte, tore, gegentore, siege, remis, niederlagen}),
            (std::vector<int>{1, 0, 2, 0, 1, 1}));
  ASSERT_TRUE(Spiele_Ewige_Tabelle_Get(0, 1, &punkte, nullptr, nullptr, nullptr, nullptr, nullptr, 0));
  EXPECT_EQ(punkte, 4);

  // Over all competitions a win in competition 5 ends the draw run; the
  // competition's own runs know nothing of it.
  gebucht(5, 0, 1, 3, 1, 0);
  EXPECT_EQ(serie(SPIELE_ALLE_WETTBEWERBE, 1, 2), (V{0, 3, 0, 1, 0, 0, 3}));
  EXPECT_EQ(serie(0, 1, 2), (V{1, 2, 0, 0, 1, 1, 2}));
  EXPECT_FALSE(Spiele_Get_Serie(0, 3, nullptr, 2));
  // An unplayed match books nothing.
  const int lock = Spiele_Lock_Spiel(liga->Spiele_Nummer, 2, 0, 0);
  Spiele_Set_Teams(lock, 4, 5);
  Spiele_Statistik_Nach_Spiel(lock);
  EXPECT_FALSE(Spiele_Get_Serie(0, 4, nullptr, 2));
}

TEST_F(Statistik, HeadToHeadKeepsTheLastFiveResultsPackedNewestFirst) {
  const int ergebnisse[6][2] = {{1, 0}, {2, 2}, {0, 3}, {4, 1}, {17, 3}, {3, 17}};
  for (int i = 0; i < 6; ++i) gebucht(0, i, 1, 2, ergebnisse[i][0], ergebnisse[i][1]);
  int siege = 0, remis = 0, niederlagen = 0;
  uint8_t letzte[5];
  ASSERT_TRUE(Spiele_Get_Gegen(0, 1, 2, &siege, &remis, &niederlagen, letzte, 5));
  EXPECT_EQ(siege, 3);
  EXPECT_EQ(remis, 1);
  EXPECT_EQ(niederlagen, 2);
  // 3:17 is stored as 3 + 16 x 15, 17:3 as 15 + 16 x 3; 1:0 has dropped out.
  EXPECT_EQ(std::vector<int>(letzte, letzte + 5), (std::vector<int>{3 + 16 * 15, 15 + 16 * 3, 4 + 16, 3 * 16, 2 + 32}));
  // The other way round is another record; over all competitions they add up.
  EXPECT_FALSE(Spiele_Get_Gegen(0, 2, 1, &siege, &remis, &niederlagen, letzte, 5));
  EXPECT_EQ(siege, 0);
  EXPECT_EQ(letzte[0], SPIELE_KEIN_ERGEBNIS);
  gebucht(5, 0, 1, 2, 0, 1);
  uint8_t alle[8];
  ASSERT_TRUE(Spiele_Get_Gegen(SPIELE_ALLE_WETTBEWERBE, 1, 2, &siege, &remis, &niederlagen, alle, 8));
  EXPECT_EQ(niederlagen, 3);
  EXPECT_EQ(alle[5], 16);
  EXPECT_EQ(alle[6], SPIELE_KEIN_ERGEBNIS);
}

TEST_F(Statistik, WinnersAreListedYearByYear) {
  Spiele_Set_Sieger(0, 1999, 3, 0, 2, 1);
  Spiele_Set_Sieger(0, 2001, 4, -1, 0, 0);
  Spiele_Set_Sieger(5, 2000, 2, 1, 0, 0);
  int zweiter = -2, wert_1 = -1, wert_2 = -1;
  EXPECT_EQ(Spiele_Get_Sieger(0, 1999, &zweiter, &wert_1, &wert_2), 3);
  // Club 0 can be the runner-up.
  EXPECT_EQ(zweiter, 0);
  EXPECT_EQ(wert_1, 2);
  EXPECT_EQ(wert_2, 1);
  EXPECT_EQ(Spiele_Get_Sieger(0, 2001, &zweiter, nullptr, nullptr), 4);
  EXPECT_EQ(zweiter, -1);
  EXPECT_EQ(Spiele_Get_Sieger(0, 2000, &zweiter, nullptr, nullptr), -1);
  // The list runs from the game's first year to today's.
  Kalender_Datum heute;
  heute.Tagnummer = Kalender_Tag_Von_Datum(1, 9, 2001);
  Kalender_Init(&heute);
  int32_t teams[4], jahre[4];
  ASSERT_EQ(Spiele_Sieger_Liste(0, teams, jahre, 4), 2);
  EXPECT_EQ(std::vector<int>(teams, teams + 2), (std::vector<int>{3, 4}));
  EXPECT_EQ(std::vector<int>(jahre, jahre + 2), (std::vector<int>{1999, 2001}));
  EXPECT_EQ(Spiele_Sieger_Liste(0, teams, jahre, 1), 1);
  Kalender_Init(nullptr);
  EXPECT_EQ(Spiele_Sieger_Liste(0, teams, jahre, 4), 1);
}

// Club 1's player 3 collects cards in match day 0 (club 1 at home to club 2)
// and sits out match day 1.
TEST_F(Statistik, ASuspensionStartsWithTheMatchAfterTheCard) {
  struct Fall {
    const char* name;
    std::vector<uint32_t> karten;
    uint32_t code;
    bool nach_spiel_1, nach_spiel_2;  // code still set
  } const faelle[] = {
      {"second yellow card of the competition", {EREIGNIS_GELB, EREIGNIS_GELB}, TEAMSP_GESPERRT_GELB, true, false},
      {"yellow-red card", {EREIGNIS_GELBROT}, TEAMSP_GESPERRT_GELBROT, true, false},
      {"one yellow card", {EREIGNIS_GELB}, TEAMSP_GESPERRT_GELB, false, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Spiele_Init();
    Wettbewerb_Daten* w = bau::record(0, {0, 1, 2, 3, 4, 5}, 0, 10);
    w->ERSTE_GELBSPERRE = w->INTERVALL_GELBSPERRE = 2;
    Teamspieler_Wert(TEAMSP_FLAGS, 1, 3, TEAMSP_GESPERRT_GELB | TEAMSP_GESPERRT_GELBROT, WERT_BITS_LOESCHEN);
    const int lock = spiel(0, 0, 1, 2, {});
    for (uint32_t karte : f.karten) Spiele_Ereignis_Eintragen(lock, karte | EREIGNIS_HEIM, 3, -1, 30);
    Spiele_Karten_Auswerten(lock, 1, true);
    EXPECT_EQ((Teamspieler_Wert(TEAMSP_FLAGS, 1, 3, 0, WERT_LESEN) & f.code) != 0, f.nach_spiel_1);
    const int naechstes = spiel(0, 1, 2, 1, {});
    Spiele_Karten_Auswerten(naechstes, 1, true);
    EXPECT_EQ((Teamspieler_Wert(TEAMSP_FLAGS, 1, 3, 0, WERT_LESEN) & f.code) != 0, f.nach_spiel_2);
    EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, 3, ERWEITERT_SPERRE) & 0x1F, 0);
    Spiele_Unlock(-1);
  }
}

// Cards on top of a suspension already earned add to it: each one earned is
// served, match by match, and the marks go with the last.
TEST_F(Statistik, NoEarnedSuspensionIsLost) {
  // clang-format off
  struct Fall {
    const char* name;
    std::vector<std::vector<uint32_t>> karten;  // per match of club 1, in order
    int gesperrt;                               // matches he then sits out
  } const faelle[] = {
      {"a yellow card after the one that made a suspension due", {{EREIGNIS_GELB, EREIGNIS_GELB, EREIGNIS_GELB}}, 1},
      {"a yellow-red card in the match he was meant to sit out for yellow cards",
       {{EREIGNIS_GELB}, {EREIGNIS_GELB}, {EREIGNIS_GELBROT}},
       2},
      {"a yellow suspension on top of a yellow-red one",
       {{EREIGNIS_GELB}, {EREIGNIS_GELBROT}, {EREIGNIS_GELB}},
       2},
      // The yellow card a yellow-red grows out of is part of the sending-off:
      // it neither completes a yellow suspension nor counts towards a later one.
      {"the yellow card of a yellow-red makes no yellow suspension due",
       {{EREIGNIS_GELB}, {EREIGNIS_GELB, EREIGNIS_GELBROT}},
       1},
      // (The second match, played while suspended, serves the yellow-red's.)
      {"nor does it count towards a later one", {{EREIGNIS_GELB, EREIGNIS_GELBROT}, {EREIGNIS_GELB}}, 0},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Spiele_Init();
    Wettbewerb_Daten* w = bau::record(0, {0, 1, 2, 3, 4, 5}, 0, 10);
    w->ERSTE_GELBSPERRE = w->INTERVALL_GELBSPERRE = 2;
    constexpr int32_t kMarken = TEAMSP_GESPERRT_GELB | TEAMSP_GESPERRT_GELBROT | TEAMSP_GESPERRT_ROT;
    Teamspieler_Wert(TEAMSP_FLAGS, 1, 3, kMarken, WERT_BITS_LOESCHEN);
    // The matches with cards; the player may be booked in one he was meant to
    // sit out (a manager fielding him anyway): that match still counts.
    int tag = 0;
    for (const std::vector<uint32_t>& spiel_karten : f.karten) {
      const int lock = spiel(0, tag++, 1, 2, {});
      for (uint32_t karte : spiel_karten) Spiele_Ereignis_Eintragen(lock, karte | EREIGNIS_HEIM, 3, -1, 30);
      Spiele_Karten_Auswerten(lock, 1, true);
      Spiele_Unlock(lock);
    }
    const int offen = Spiele_Get_Erweitertes_Ereignis(0, 3, ERWEITERT_SPERRE) & 0x1F;
    int gesperrt = 0;
    while ((Teamspieler_Wert(TEAMSP_FLAGS, 1, 3, 0, WERT_LESEN) & kMarken) != 0 && tag < 10) {
      ++gesperrt;
      const int lock = spiel(0, tag++, 1, 2, {});
      Spiele_Karten_Auswerten(lock, 1, true);
      Spiele_Unlock(lock);
    }
    EXPECT_EQ(offen, f.gesperrt);
    EXPECT_EQ(gesperrt, f.gesperrt);
    EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, 3, ERWEITERT_SPERRE), 0);
  }
}

TEST_F(Statistik, ARedCardServesItsFirstMatchAtOnceAndOnlyWhenTheClubPlays) {
  const int lock = spiel(0, 0, 1, 2, {{EREIGNIS_ROT | EREIGNIS_HEIM, 4, -1, 20}});
  const int sperre = Spiele_Get_Erweitertes_Ereignis(0, 4, ERWEITERT_SPERRE);
  ASSERT_EQ(sperre & 0xE0, SPERRE_ROT);
  const int spiele = sperre & 0x1F;
  ASSERT_GE(spiele, 2);
  Spiele_Karten_Auswerten(lock, 1, false);
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, 4, ERWEITERT_SPERRE), sperre);
  for (int n = 1; n <= spiele; ++n) {
    Spiele_Karten_Auswerten(lock, 1, true);
    EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, 4, ERWEITERT_SPERRE) & 0x1F, spiele - n);
    EXPECT_EQ((Teamspieler_Wert(TEAMSP_FLAGS, 1, 4, 0, WERT_LESEN) & TEAMSP_GESPERRT_ROT) != 0, n < spiele);
  }
}

// The match of a red card serves its first match, also when a yellow card
// before it in that match made a yellow-card suspension due: that one starts
// with the next match, and none of the two is lost.
TEST_F(Statistik, ARedCardAfterAYellowThatMadeASuspensionDueStillServesItsFirstMatch) {
  struct Fall {
    const char* name;
    bool gelb_vorher;              // a yellow card in an earlier match
    std::vector<uint32_t> karten;  // in the match with the red card
    int gelb_spiele;               // of the yellow cards' suspension
  } const faelle[] = {
      {"a red card alone", false, {EREIGNIS_ROT}, 0},
      {"a yellow card that makes none due, then a red one", false, {EREIGNIS_GELB, EREIGNIS_ROT}, 0},
      {"a yellow card that makes one due, then a red one", true, {EREIGNIS_GELB, EREIGNIS_ROT}, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Spiele_Init();
    Wettbewerb_Daten* w = bau::record(0, {0, 1, 2, 3, 4, 5}, 0, 10);
    w->ERSTE_GELBSPERRE = w->INTERVALL_GELBSPERRE = 2;
    int tag = 0;
    if (f.gelb_vorher) {
      const int lock = spiel(0, tag++, 1, 2, {{EREIGNIS_GELB | EREIGNIS_HEIM, 3, -1, 10}});
      Spiele_Karten_Auswerten(lock, 1, true);
      Spiele_Unlock(lock);
    }
    const int lock = spiel(0, tag++, 1, 2, {});
    int minute = 39;
    for (uint32_t karte : f.karten) Spiele_Ereignis_Eintragen(lock, karte | EREIGNIS_HEIM, 3, -1, minute++);
    const int gebucht = Spiele_Get_Erweitertes_Ereignis(0, 3, ERWEITERT_SPERRE);
    const int rot_spiele = (gebucht & 0x1F) - f.gelb_spiele;
    ASSERT_GE(rot_spiele, 2);
    Spiele_Karten_Auswerten(lock, 1, true);
    Spiele_Unlock(lock);
    const int danach = Spiele_Get_Erweitertes_Ereignis(0, 3, ERWEITERT_SPERRE);
    EXPECT_EQ(danach & 0x1F, f.gelb_spiele + rot_spiele - 1);
    EXPECT_EQ(danach & ~0x1F, gebucht & ~0x1F);  // both reasons stay
  }
}

// A club knocked out of a cup plays on in its league: a suspension earned in
// the cup keeps its count there, but its mark goes with the next league match,
// or the player would sit out every match to come (a club with many such
// players could no longer field eight).
TEST_F(Statistik, AMarkFromACompetitionTheClubIsOutOfGoesWithItsNextMatch) {
  constexpr int32_t kMarken = TEAMSP_GESPERRT_GELB | TEAMSP_GESPERRT_GELBROT | TEAMSP_GESPERRT_ROT;
  struct Fall {
    const char* name;
    uint32_t karte, code;
  } const faelle[] = {
      {"yellow-red card", EREIGNIS_GELBROT, TEAMSP_GESPERRT_GELBROT},
      {"red card", EREIGNIS_ROT, TEAMSP_GESPERRT_ROT},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Spiele_Init();
    bau::record(0, {0, 1, 2, 3, 4, 5}, 0, 10);
    bau::record(5, {0, 1, 2, 3, 4, 5}, 0, 10);
    Teamspieler_Wert(TEAMSP_FLAGS, 1, 3, kMarken, WERT_BITS_LOESCHEN);
    const int pokal = spiel(5, 0, 1, 2, {{f.karte | EREIGNIS_HEIM, 3, -1, 20}});
    Spiele_Karten_Auswerten(pokal, 1, true);
    Spiele_Unlock(pokal);
    ASSERT_NE(Teamspieler_Wert(TEAMSP_FLAGS, 1, 3, 0, WERT_LESEN) & f.code, 0);
    const int im_pokal = Spiele_Get_Erweitertes_Ereignis(5, 3, ERWEITERT_SPERRE);
    ASSERT_GT(im_pokal & 0x1F, 0);

    const int liga_spiel = spiel(0, 1, 1, 2, {});
    Spiele_Karten_Auswerten(liga_spiel, 1, true);
    Spiele_Unlock(liga_spiel);
    EXPECT_EQ(Teamspieler_Wert(TEAMSP_FLAGS, 1, 3, 0, WERT_LESEN) & kMarken, 0);
    EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(5, 3, ERWEITERT_SPERRE), im_pokal);
    EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, 3, ERWEITERT_SPERRE), 0);
  }
}

TEST_F(Statistik, TheMatchSquadGetsItsAppearances) {
  Teamspieler_Wert(TEAMSP_FLAGS, 2, 11, TEAMSP_FLAG_AUFGESTELLT, WERT_BITS_SETZEN);
  Teamspieler_Wert(TEAMSP_FLAGS, 2, 12, TEAMSP_FLAG_AUFGESTELLT, WERT_BITS_SETZEN);
  Spiele_Einsaetze_Eintragen(0, 2);
  Spiele_Einsaetze_Eintragen(0, 2);
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, 11, ERWEITERT_EINSATZ), 2);
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, 12, ERWEITERT_EINSATZ), 2);
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, 13, ERWEITERT_EINSATZ), 0);
}

// Club 1's season: a 2:1 home win after being behind, a 1:2 defeat at club 3
// after leading, a 0:0 at home. Players 5 and 6 score for club 1.
class TeamStatistik : public Statistik {
 protected:
  void SetUp() override {
    Statistik::SetUp();
    constexpr uint32_t H = EREIGNIS_HEIM, T = EREIGNIS_TOR, C = EREIGNIS_ZUSATZ;
    spiel(0, 0, 1, 2, {{T, 11, -1, 10}, {T | H, 5, 6, 50}, {C | H, 6, -1, 60}, {T | H, 6, -1, 80}});
    spiel(0, 1, 3, 1, {{T, 5, -1, 5}, {T | H, 21, -1, 60}, {T | H, 22, 21, 70}});
    spiel(0, 2, 1, 4, {{C | H, 5, -1, 30}});
    Spiele_Unlock(-1);
  }
};

TEST_F(TeamStatistik, ASeasonAddsUpFromTheNewestMatchBack) {
  Spiele_Team_Statistik s;
  ASSERT_TRUE(Spiele_Get_Team_Statistik(1, -1, 0, -1, STATISTIK_HEIM_UND_AUSWAERTS, &s));
  EXPECT_EQ(std::vector<int>({s.spiele, s.siege, s.unentschieden, s.niederlagen}), (std::vector<int>{3, 1, 1, 1}));
  EXPECT_EQ(std::vector<int>({s.tore, s.gegentore, s.chancen, s.gegner_chancen}), (std::vector<int>{3, 3, 2, 0}));
  EXPECT_EQ(s.tore_minute[80], 1);
  EXPECT_EQ(s.gegentore_minute[10], 1);
  EXPECT_EQ(s.chancen_minute[30], 1);
  // Positions count from the newest match (the 0:0).
  EXPECT_EQ(std::vector<int>({s.erstes_tor, s.erstes_tor_position, s.erstes_gegentor, s.erstes_gegentor_position}),
            (std::vector<int>{1, 1, 1, 2}));
  EXPECT_EQ(s.sieg_nach_rueckstand_position, 2);
  EXPECT_EQ(s.niederlage_nach_fuehrung_position, 1);
  EXPECT_EQ(std::vector<int>({s.letzter_sieg_nummer, s.letzter_sieg_position, s.letzte_niederlage_nummer,
                              s.letzte_niederlage_position}),
            (std::vector<int>{1, 2, 2, 1}));
  // Last goals at 80 and 5, none in the 0:0: 10 + 85 + 90 minutes.
  EXPECT_EQ(s.minuten_nach_tor, 185);
  EXPECT_EQ(std::vector<int>(s.spiele_mit_toren, s.spiele_mit_toren + 3), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(std::vector<int>(s.spiele_mit_gegentoren, s.spiele_mit_gegentoren + 3), (std::vector<int>{1, 1, 1}));

  // One player's goals; home matches only; every competition (no positions).
  ASSERT_TRUE(Spiele_Get_Team_Statistik(1, 5, 0, -1, STATISTIK_HEIM_UND_AUSWAERTS, &s));
  EXPECT_EQ(s.tore, 2);
  EXPECT_EQ(s.gegentore, 3);
  ASSERT_TRUE(Spiele_Get_Team_Statistik(1, -1, 0, -1, STATISTIK_NUR_HEIM, &s));
  EXPECT_EQ(s.spiele, 2);
  EXPECT_EQ(s.niederlagen, 0);
  ASSERT_TRUE(Spiele_Get_Team_Statistik(1, -1, -1, -1, STATISTIK_HEIM_UND_AUSWAERTS, &s));
  EXPECT_EQ(s.spiele, 3);
  EXPECT_EQ(s.erstes_tor, 1);
  EXPECT_EQ(s.erstes_tor_position, -1);
  EXPECT_EQ(s.letzter_sieg_position, -1);
  EXPECT_FALSE(Spiele_Get_Team_Statistik(99, -1, 0, -1, 0, &s));
}

TEST_F(TeamStatistik, QueriesCountEventsPerClubOrPerPlayer) {
  const int32_t wettbewerbe[2] = {0, 0};
  const uint32_t team_abfragen[] = {EREIGNIS_TOR, EREIGNIS_TOR | ABFRAGE_GEGNER, ABFRAGE_SPIELE, ABFRAGE_HEIMSPIELE,
                                    ABFRAGE_SPIELE | EREIGNIS_ZUSATZ};
  std::vector<int32_t> e(5 * 6, -1);
  ASSERT_TRUE(Spiele_Get_Statistik(false, true, wettbewerbe, 2, team_abfragen, 5, -1, -1, -1, -1, e.data(), 0));
  auto zeile = [&](int q) { return std::vector<int32_t>(e.begin() + q * 6, e.begin() + (q + 1) * 6); };
  using V = std::vector<int32_t>;
  EXPECT_EQ(zeile(0), (V{0, 3, 1, 2, 0, 0}));
  EXPECT_EQ(zeile(1), (V{0, 3, 2, 1, 0, 0}));
  EXPECT_EQ(zeile(2), (V{0, 3, 1, 1, 1, 0}));
  EXPECT_EQ(zeile(3), (V{0, 2, 0, 1, 0, 0}));
  // Matches, and the chances on top.
  EXPECT_EQ(zeile(4), (V{0, 5, 1, 1, 1, 0}));

  // Per player: goals, assists (the second player), home goals after minute 40 of match day 0.
  const uint32_t spieler_abfragen[] = {EREIGNIS_TOR, EREIGNIS_TOR | ABFRAGE_ZWEITER_SPIELER};
  std::vector<int32_t> p(2 * 30);
  ASSERT_TRUE(Spiele_Get_Statistik(true, false, wettbewerbe, 1, spieler_abfragen, 2, -1, -1, -1, -1, p.data(), 0));
  EXPECT_EQ(p[5], 2);
  EXPECT_EQ(p[6], 1);
  EXPECT_EQ(p[30 + 6], 1);
  EXPECT_EQ(p[30 + 21], 1);
  ASSERT_TRUE(Spiele_Get_Statistik(true, false, wettbewerbe, 1, spieler_abfragen, 1, 0, 0, 40, -1, p.data(), 1));
  EXPECT_EQ(p[5], 1);
  EXPECT_EQ(p[6], 1);
  EXPECT_EQ(p[11], 0);

  EXPECT_FALSE(Spiele_Get_Statistik(true, false, wettbewerbe, 1, spieler_abfragen, 0, -1, -1, -1, -1, p.data(), 0));
  EXPECT_NE(host::log_captured().find("Cl: Spiele Get_Statistik"), std::string::npos);
  EXPECT_FALSE(Spiele_Get_Statistik(true, true, wettbewerbe, 1, spieler_abfragen, 1, -1, -1, -1, -1, p.data(), 0));
}

// The yearly player step: each player's record gets the season's goals and his strength.
TEST_F(TeamStatistik, TheSeasonsGoalsGoIntoThePlayersHistory) {
  Statistik_Spieler_Init();
  Statistik_Spieler einsatz = Statistik_Spieler_Delta();
  einsatz.einsaetze = 1;
  for (int sp : {5, 7}) Statistik_Spieler_Eintragen(sp, &einsatz, true);
  Spieler_Statistik_Jedes_Jahr();
  Statistik_Spieler e;
  ASSERT_TRUE(Statistik_Spieler_Get(5, &e));
  EXPECT_EQ(e.saison_tore[0], 2);
  const bool torwart = Spieler_Wert(SP_ART, 5, 0, WERT_LESEN) == 0;
  EXPECT_EQ(e.saison_wert[0], Spieler_Wert(torwart ? SP_TORWART_STAERKE : SP_STAERKE, 5, 0, WERT_LESEN));
  ASSERT_TRUE(Statistik_Spieler_Get(7, &e));
  EXPECT_EQ(e.saison_tore[0], 0);
  // A player without a record gets none.
  EXPECT_EQ(Statistik_Spieler_Suchen(6), -1);
  Statistik_Spieler_Exit();
}

TEST_F(Statistik, MatchDataListsWeatherSpectatorsAndEvents) {
  Menue_Kontextmenue liste;
  Spiele_Daten_Screen(0, &liste);
  EXPECT_STREQ(liste.titel, "Daten zum Spiel:");
  EXPECT_EQ(liste.text[0], nullptr);

  const int lock = Spiele_Lock_Spiel(liga->Spiele_Nummer, 0, 0, 0);
  Spiele_Set_Teams(lock, 1, 2);
  Spiele_Daten_Screen(lock, &liste);
  EXPECT_STREQ(liste.titel, "Daten zum Spiel Club 1 gegen Club 2");
  EXPECT_STREQ(liste.text[0], "Noch keine Daten zum Spiel verf\xFCgbar.");
  EXPECT_EQ(liste.text[1], nullptr);

  Spiele_Spiel* s = Spiele_Get_Spiel(lock, true);
  s->wetter = 10;
  s->temperatur = 18;
  s->zuschauer = 12000;
  Spiele_Daten_Screen(lock, &liste);
  ASSERT_NE(liste.text[1], nullptr);
  EXPECT_NE(std::string(liste.text[0]).find(": 18 Grad"), std::string::npos);
  EXPECT_NE(std::string(liste.text[1]).find(": ???^tl0160"), std::string::npos);
  EXPECT_EQ(liste.text[2], nullptr);

  Spiele_Tore_Nullen(lock);
  Spiele_Ereignisse_Vorbereiten(lock);
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR | EREIGNIS_HEIM, 5, 0, 12);
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_GELB, 11, -1, 30);
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR, 11, 32767, 44);
  Spiele_Daten_Screen(lock, &liste);
  EXPECT_NE(std::string(liste.text[1]).find(": 12000^tl0160"), std::string::npos);
  EXPECT_NE(std::string(liste.text[2]).find("^tl0125Club 1^tl0250Club 2"), std::string::npos);
  const std::string tor = liste.text[3];
  EXPECT_NE(tor.find("^tr00451^tl0047:^tl00510^c"), std::string::npos) << tor;
  EXPECT_NE(tor.find("^tr007812^tl0080.Minute^tl0125^c"), std::string::npos) << tor;
  // Player 0 assisted.
  EXPECT_NE(tor.find("Spieler5^c"), std::string::npos) << tor;
  EXPECT_NE(tor.find(" (Spieler0)"), std::string::npos) << tor;
  EXPECT_NE(std::string(liste.text[4]).find("^tr007830^tl0080.Minute^tl0250^c"), std::string::npos);
  EXPECT_NE(std::string(liste.text[4]).find("Spieler11"), std::string::npos);
  const std::string ausgleich = liste.text[5];
  EXPECT_NE(ausgleich.find("^tr00451^tl0047:^tl00511^c"), std::string::npos) << ausgleich;
  EXPECT_EQ(ausgleich.find("("), std::string::npos) << ausgleich;
  EXPECT_EQ(liste.text[6], nullptr);
}

// ---- appearances when a match starts ----

// A league (id 0) and an international cup (id 1); club 0 with players 0..4:
// three in the line-up, one on the bench, one in neither.
class SpieleStatistik : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Wettbewerb_Init());
    for (int i = 0; i < 2; ++i) {
      Wettbewerb_Daten* w = Wettbewerb_Record(i);
      Wettbewerb_Standard_Record(*w);
      std::strcpy(w->Name, i == 0 ? "Liga" : "Pokal");
      w->Id = i;
      w->BASISLIGA = i == 0;
      w->Anz_Quali_Land = i;
    }
    ASSERT_TRUE(Team_Tabelle_Anlegen(2));
    Spieler_Array_Erweitern(5);
    for (int s = 0; s < 5; ++s) Teamspieler_Kommt_Oder_Geht(s, 0, 1, 10, 0, 12, -1, false);
    for (int s = 0; s < 3; ++s) Teamspieler_Wert(TEAMSP_FLAGS, 0, s, TEAMSP_FLAG_AUFGESTELLT, WERT_BITS_SETZEN);
    Teamspieler_Wert(TEAMSP_FLAGS, 0, kBank, TEAMSP_FLAG_ERSATZBANK, WERT_BITS_SETZEN);
    Statistik_Spieler_Init();
  }
  void TearDown() override {
    Statistik_Spieler_Exit();
    Wettbewerb_Exit();
    Team_Freigeben(0);
    Spieler_Freigeben();
  }
  static void spiel(int wettbewerb) {
    const int32_t liste = Spiele_Spiel_Anhaengen(false, -1, wettbewerb, 0, false, 0, 1);
    const int lock = Spiele_Lock_Index(liste, 0);
    Spiele_Spieler_Statistik_Eintragen(lock, 0);
    Spiele_Unlock(lock);
  }
  static constexpr int kBank = 3;
  static constexpr int kTribuene = 4;
};

TEST_F(SpieleStatistik, AMatchCountsForTheElevenAndLeavesAGapForThoseLeftOut) {
  spiel(0);
  spiel(1);
  for (int s = 0; s < 3; ++s) {
    Statistik_Spieler e;
    ASSERT_TRUE(Statistik_Spieler_Get(s, &e));
    EXPECT_EQ(e.einsaetze, 2);
    EXPECT_EQ(e.int_einsaetze, 1);
    EXPECT_EQ(e.spiel_minuten[0], 0xFF);
  }
  // The bench waits for the match: a substitution or the report books him.
  EXPECT_EQ(Statistik_Spieler_Suchen(kBank), -1);
  Statistik_Spieler e;
  ASSERT_TRUE(Statistik_Spieler_Get(kTribuene, &e));
  EXPECT_EQ(e.einsaetze, 0);
  EXPECT_EQ(e.spiel_minuten[0], 0);
  EXPECT_EQ(e.spiel_minuten[1], 0);
  EXPECT_EQ(e.spiel_minuten[2], 0xFF);
}

TEST_F(SpieleStatistik, ThoseLeftOutShedMatchExhaustionTheElevenKeepTheirs) {
  for (int s : {0, kBank, kTribuene}) Spieler_Wert(SP_SPIELERSCHOEPFUNG, s, 60, WERT_SCHREIBEN);
  for (int i = 0; i < 20; ++i) spiel(0);
  EXPECT_EQ(Spieler_Wert(SP_SPIELERSCHOEPFUNG, 0, 0, WERT_LESEN), 60);
  EXPECT_EQ(Spieler_Wert(SP_SPIELERSCHOEPFUNG, kBank, 0, WERT_LESEN), 60);
  EXPECT_LT(Spieler_Wert(SP_SPIELERSCHOEPFUNG, kTribuene, 0, WERT_LESEN), 60);
}

// ---- a whole season ----

class StatistikSaison : public demo::Saison {
 protected:
  // Today's matches of every started competition as the match day collects
  // them, with results, booked; then each competition closes its match day.
  void spieltag_spielen() {
    int32_t ids[MAX_WETTBEWERBE];
    const int n = Kalender_Get_Spieltag(Kalender_Get_Tag(), true, ids);
    Liste heute{};
    Liste_Neu(&heute);
    for (int k = n - 1; k >= 0; --k) {
      const Wettbewerb_Daten* w = Wettbewerb_Zeiger(ids[k]);
      if (!w->Dummy && w->Gestartet) Wettbewerb_Spiele_Sammeln(ids[k], &heute);
    }
    for (Liste_Element* e = Liste_Erstes_Element(&heute); e; e = Liste_Next_Element(&heute, e)) {
      const auto* werte = static_cast<const int32_t*>(e->daten);
      for (int i = 0; i < werte[0]; ++i) {
        const int lock = werte[2 + i];
        const Spiele_Spiel s = *Spiele_Get_Spiel(lock, true);
        int h = (s.heim * 7 + s.runde) % 4, g = (s.gast * 3 + s.spiel) % 3;
        if ((Wettbewerb_Get_Info(s.wettbewerb)->Modus & KO_SYSTEM) && h == g) ++h;
        Spiele_Set_Ergebnis(lock, h, g, 0);
        Spiele_Statistik_Nach_Spiel(lock);
        Spiele_Unlock(lock);
      }
      Wettbewerb_Spieltag_Abschliessen(static_cast<int32_t>(e->schluessel));
    }
    Liste_Alle_Loeschen(&heute);
  }
};

// Every competition whose matches are single: its eternal table is the sum of
// its stages' tables (three points a win) over the season.
TEST_P(StatistikSaison, TheEternalTableAddsUpTheSeasonsTables) {
  while (!Kalender_Tag_Weiter()) {
    spieltag_spielen();
    if (HasFatalFailure()) return;
  }
  spieltag_spielen();
  struct Summe {
    int spiele = 0, punkte = 0, tore = 0, gegentore = 0;
    bool operator==(const Summe&) const = default;
  };
  std::map<int32_t, std::map<int, Summe>> tabellen;
  std::map<int32_t, bool> einzeln;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (!w || !w->Name[0] || w->Dummy || w->Spiele_Nummer == -1) continue;
    const int32_t wurzel = Wettbewerb_Get_Haupt_Id(w->Id);
    einzeln.try_emplace(wurzel, true);
    einzeln[wurzel] = einzeln[wurzel] && w->BEST_OF_X == 1;
    Spiele_Tabelle t{};
    Wettbewerb_Tabelle_Vorbereiten_Id(w->Id, &t);
    Spiele_Tabelle_Berechnen(w->Id, w->Spiele_Nummer, -1, -1, true, TABELLE_PUNKTE, &t, -1, -1, -1, false, false, -1);
    for (int z = 0; z < t.zeilen; ++z) {
      Summe& s = tabellen[wurzel][t.team[z]];
      s.spiele += t.spiele[0][z], s.punkte += t.punkte[0][z];
      s.tore += t.tore[0][z], s.gegentore += t.gegentore[0][z];
    }
  }
  int verglichen = 0;
  for (const auto& [wurzel, teams] : tabellen) {
    if (!einzeln[wurzel]) continue;
    for (const auto& [team, erwartet] : teams) {
      Summe ewig;
      int siege = 0, remis = 0, niederlagen = 0;
      if (Spiele_Ewige_Tabelle_Get(wurzel, team, &ewig.punkte, &ewig.tore, &ewig.gegentore, &siege, &remis,
                                   &niederlagen, 2))
        ewig.spiele = siege + remis + niederlagen;
      EXPECT_TRUE(ewig == erwartet) << Wettbewerb_Get_Name(wurzel, false) << " club " << team;
      ++verglichen;
    }
    // Its winner is stored for the year the season ends in.
    const Wettbewerb_Daten* w = Wettbewerb_Zeiger(wurzel);
    EXPECT_EQ(Spiele_Get_Sieger(wurzel, Kalender_Get_Datum_Kopie()->Jahr, nullptr, nullptr, nullptr), w->SIEGER)
        << w->Name;
  }
  EXPECT_GT(verglichen, 50);
}

INSTANTIATE_TEST_SUITE_P(Voll, StatistikSaison, ::testing::Values(false));

}  // namespace
