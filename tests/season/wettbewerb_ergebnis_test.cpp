// What follows a match day: ties over their legs, a knock-out round's lists,
// the qualified clubs sent on, prizes, promotion and relegation, and a whole
// season of the demo league system.
#include "season/wettbewerb_ergebnis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "records/bank.h"
#include "records/bank_intern.h"
#include "economy/highscore.h"
#include "screens/economy/karriere_screen.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "platform/haken.h"
#include "records/haken.h"
#include "records/statistik.h"
#include "model/kleine_welt.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/datei_packer.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/spiele_tabelle.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "season/wettbewerb_saison.h"
#include "records/wettbewerb_spielplan.h"
#include "support/umgebung.h"
#include "support/zwischenszenen.h"
#include "demo_saison.h"
#include "wettbewerb_bau.h"

namespace {

int zaehlen(const std::string& text) {
  const std::string log = host::log_captured();
  int n = 0;
  for (std::size_t p = log.find(text); p != std::string::npos; p = log.find(text, p + 1)) ++n;
  return n;
}

std::vector<int> liste_b(const Wettbewerb_Daten* w) { return {w->Liste_B, w->Liste_B + w->Teams_Gemeldet}; }

class Ergebnis : public ::testing::Test {
 protected:
  void SetUp() override {
    Zufall_Init();
    Zufall_Set_Seed(4711);
    ASSERT_TRUE(Team_Tabelle_Anlegen(200));
    ASSERT_TRUE(Wettbewerb_Init());
    host::log_clear_captured();
  }
  void TearDown() override {
    Wettbewerb_Exit();
    Team_Freigeben(1);
  }
  // A group of a finished stage without match list: its final order (list C)
  // and place values as given.
  static Wettbewerb_Daten* gruppe(int index, std::initializer_list<int> ordnung, std::initializer_list<int> werte) {
    Wettbewerb_Daten* w = bau::record(index, ordnung, 0, 0);
    std::copy(w->Liste_A, w->Liste_A + w->TEAMS, w->Liste_C);
    std::copy(werte.begin(), werte.end(), w->Platz_Wert);
    return w;
  }
  // A competition not started yet that takes qualified clubs.
  static Wettbewerb_Daten* ziel(int index, int teams) {
    Wettbewerb_Daten* w = bau::record(index, {}, 0, 0);
    w->TEAMS = teams;
    w->Gestartet = 0;
    return w;
  }
  static void parallel(std::initializer_list<int> indizes) {
    int vor = -1;
    for (int i : indizes) {
      Wettbewerb_Record(i)->Vorgruppe = vor;
      if (vor != -1) Wettbewerb_Record(vor)->Parallelgruppe = i;
      vor = i;
    }
  }
};

// Clubs 10 (at home in the first leg) and 20; each leg's score is home:away,
// the home side changing from leg to leg.
TEST_F(Ergebnis, TieIsDecidedByWinsThenGoalsThenAwayGoalsOverItsLegs) {
  // clang-format off
  struct Fall {
    const char* name;
    int legs;
    uint32_t modus;
    std::vector<std::pair<int, int>> spiele;  // -1: not played yet
    int extra_leg, extra_heim, extra_gast;
    int erwartet;
  } const faelle[] = {
      {"away goals count double", 2, KO_SYSTEM | AUSWTORE_DOPPELT, {{2, 1}, {1, 0}}, -1, 0, 0, 20},
      {"level after both legs needs a decision", 2, KO_SYSTEM, {{2, 1}, {1, 0}}, -1, 0, 0,
       WETTBEWERB_KEINE_ENTSCHEIDUNG},
      {"level without a rule to decide it", 2, 0, {{2, 1}, {1, 0}}, -1, 0, 0, WETTBEWERB_OFFEN},
      {"after the first leg the tie is open", 2, KO_SYSTEM, {{3, 0}, {-1, -1}}, -1, 0, 0, WETTBEWERB_OFFEN},
      {"more wins count before more goals", 3, KO_SYSTEM, {{5, 0}, {1, 0}, {0, 1}}, -1, 0, 0, 20},
      {"two wins of three need no third leg", 3, KO_SYSTEM, {{1, 0}, {0, 1}, {-1, -1}}, -1, 0, 0, 10},
      {"one more goal of the away side", 1, KO_SYSTEM, {{1, 1}}, 0, 0, 1, 20},
      {"one more goal of the home side", 1, KO_SYSTEM, {{1, 1}}, 0, 1, 0, 10},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Wettbewerb_Daten* w = bau::record(0, {10, 20}, f.modus, 1, f.legs);
    for (int l = 0; l < f.legs; ++l) {
      const bool a_heim = l % 2 == 0;
      bau::spiel(w, 0, l, 0, a_heim ? 10 : 20, a_heim ? 20 : 10, f.spiele[l].first, f.spiele[l].second);
    }
    int verlierer = -1, sieger = -1;
    EXPECT_EQ(Wettbewerb_Paarung_Pruefen(w, 0, 0, f.extra_leg, f.extra_heim, f.extra_gast, &verlierer, &sieger),
              f.erwartet);
    EXPECT_EQ(sieger, f.erwartet >= 0 ? f.erwartet : -1);
    EXPECT_EQ(verlierer, f.erwartet >= 0 ? 30 - f.erwartet : -1);
  }
}

// The first round of a cup of 16 clubs (100..115 in draw order): the home side
// wins the even ties, the away side the odd ones, and tie 7 ends level.
TEST_F(Ergebnis, CupRoundListsItsWinnersThenItsLosersAndDrawsTheWinnersOn) {
  Wettbewerb_Daten* w = bau::record(0, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115},
                                    KO_SYSTEM, 4);
  Wettbewerb_Spiele_Eintragen(w);
  for (int i = 0; i < 8; ++i) {
    const int lock = Spiele_Lock_Spiel(w->Spiele_Nummer, 0, 0, i);
    ASSERT_EQ(Spiele_Get_Spiel(lock, true)->heim, 100 + 2 * i);
    Spiele_Set_Ergebnis(lock, i == 7 ? 1 : i % 2 == 0 ? 2 : 0, 1, 0);
    Spiele_Unlock(lock);
  }
  Wettbewerb_Spieltag_Abschliessen(0);
  EXPECT_EQ(w->Aktueller_Spieltag, 1);
  EXPECT_EQ(w->Spiel_Nr, 0);
  for (int i = 0; i < 7; ++i) {
    const int sieger = i % 2 == 0 ? 100 + 2 * i : 101 + 2 * i;
    EXPECT_EQ(w->Liste_C[i], sieger) << i;
    EXPECT_EQ(w->Liste_C[i + 8], sieger % 2 == 0 ? sieger + 1 : sieger - 1) << i;
  }
  // The level tie went to a coin, with a line in the log.
  EXPECT_EQ((std::set<int>{w->Liste_C[7], w->Liste_C[15]}), (std::set<int>{114, 115}));
  EXPECT_EQ(zaehlen("Fehler: Kein Sieger in Wettbewerb W0\n"), 1);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(w->Platz_Wert[i], 16 - i % 8 - (i < 8 ? 0 : 8)) << i;
    EXPECT_EQ(w->Platz_Team[i], i);
  }
  // The eight draw positions of the second round hold the winners in tie order,
  // and without a draw winner 0 meets winner 1, and so on.
  for (int j = 0; j < 8; ++j) EXPECT_EQ(w->Liste_A[w->Los_Reihenfolge[16 + j]], w->Liste_C[j]) << j;
  for (int i = 0; i < 4; ++i) {
    const int lock = Spiele_Lock_Spiel(w->Spiele_Nummer, 1, 0, i);
    const Spiele_Spiel s = *Spiele_Get_Spiel(lock, true);
    Spiele_Unlock(lock);
    EXPECT_EQ(s.heim, w->Liste_C[2 * i]);
    EXPECT_EQ(s.gast, w->Liste_C[2 * i + 1]);
  }
}

// Three groups of a stage: each group's winner qualifies for competition 5,
// without a limit on the number.
TEST_F(Ergebnis, EveryGroupWinnerGoesOnWhenPlacesAreUnlimited) {
  gruppe(0, {11, 12, 13}, {30, 20, 10});
  gruppe(1, {21, 22, 23}, {50, 20, 10});
  gruppe(2, {31, 32, 33}, {40, 20, 10});
  parallel({0, 1, 2});
  for (int g = 0; g < 3; ++g) {
    Wettbewerb_Record(g)->WEITERKOMM_ANZ[0] = -1;
    Wettbewerb_Record(g)->Quali_Fuer[0][0] = 5;
  }
  const Wettbewerb_Daten* x = ziel(5, 8);
  Wettbewerb_Qualifikanten_Verteilen(Wettbewerb_Record(0));
  EXPECT_EQ(liste_b(x), (std::vector<int>{21, 31, 11}));  // the best placed first
  for (int i = 0; i < 3; ++i) EXPECT_EQ(x->Herkunft[i], 0);
  for (int g = 0; g < 3; ++g) EXPECT_EQ(Wettbewerb_Record(g)->Meldung_Offen, 1);
}

// A league's places 0 and 1 qualify for competition 5, where the champion has
// already been entered: the club on place 2 takes the free place.
TEST_F(Ergebnis, ClubAlreadyEnteredLeavesItsPlaceToTheNextInTheTable) {
  Wettbewerb_Daten* liga = gruppe(0, {11, 12, 13, 14}, {40, 30, 20, 10});
  liga->WEITERKOMM_ANZ[0] = 2;
  liga->Quali_Fuer[0][0] = liga->Quali_Fuer[0][1] = 5;
  Wettbewerb_Daten* x = ziel(5, 8);
  x->Liste_B[x->Teams_Gemeldet++] = 11;
  Wettbewerb_Qualifikanten_Verteilen(liga);
  EXPECT_EQ(liste_b(x), (std::vector<int>{11, 12, 13}));
}

// Two mixed groups of which three clubs go on: both winners and the better runner-up.
TEST_F(Ergebnis, MixedGroupsSendTheirBestOnAcrossTheGroupsUpToTheCount) {
  Wettbewerb_Daten* a = gruppe(0, {11, 12, 13}, {30, 18, 10});
  gruppe(1, {21, 22, 23}, {50, 25, 10});
  parallel({0, 1});
  a->QUALIFIKANTEN_MISCHEN = 1;
  a->WEITERKOMM_ANZ[0] = 3;
  a->Quali_Fuer[0][0] = a->Quali_Fuer[0][1] = 5;
  const Wettbewerb_Daten* x = ziel(5, 8);
  Wettbewerb_Qualifikanten_Verteilen(a);
  EXPECT_EQ(liste_b(x), (std::vector<int>{21, 11, 22}));
}

// A qualification round of four clubs whose two winners play the final.
TEST_F(Ergebnis, NextStageStartsWithTheWinnersAndItsFirstMatchDayIsDrawn) {
  Wettbewerb_Daten* runde = bau::record(0, {11, 12, 13, 14}, KO_SYSTEM, 1);
  Wettbewerb_Daten* finale = ziel(1, 2);
  finale->Modus = KO_SYSTEM;
  finale->SPIELTAGE = 1;
  finale->Spiele_Nummer = Spiele_Wettbewerb_Anlegen(false, 2, 1, 1, 1, -1);
  runde->Nachfolgerunde = 1;
  finale->Vorrunde = 0;
  runde->WEITERKOMM_ANZ[0] = 2;
  runde->Quali_Fuer[0][0] = runde->Quali_Fuer[0][1] = 1;
  bau::spiel(runde, 0, 0, 0, 11, 12, 1, 0);
  bau::spiel(runde, 0, 0, 1, 13, 14, 0, 2);
  Wettbewerb_Spieltag_Abschliessen(0);
  EXPECT_EQ(runde->SIEGER, 11);
  EXPECT_TRUE(finale->Gestartet);
  EXPECT_EQ(std::vector<int>(finale->Liste_A, finale->Liste_A + finale->Teams_Aktuell), (std::vector<int>{11, 14}));
  const int lock = Spiele_Lock_Spiel(finale->Spiele_Nummer, 0, 0, 0);
  EXPECT_EQ(Spiele_Get_Spiel(lock, true)->heim, 11);
  EXPECT_EQ(Spiele_Get_Spiel(lock, true)->gast, 14);
  Spiele_Unlock(lock);
}

// A league stage followed by a play-off keeps its final table in the archive
// (the history screens show it), as a league at the end of its competition does.
TEST_F(Ergebnis, ALeagueStageBeforeAPlayOffArchivesItsFinalTable) {
  Kalender_Init(nullptr);
  Datei_Packer_Init();
  Statistik_Spieler_Init();
  Wettbewerb_Daten* liga = bau::record(0, {11, 12, 13, 14}, 0, 1);
  liga->BASISLIGA = 1;
  Wettbewerb_Daten* finale = ziel(1, 2);
  finale->Modus = KO_SYSTEM;
  finale->SPIELTAGE = 1;
  finale->Spiele_Nummer = Spiele_Wettbewerb_Anlegen(false, 2, 1, 1, 1, -1);
  liga->Nachfolgerunde = 1;
  finale->Vorrunde = 0;
  liga->WEITERKOMM_ANZ[0] = 2;
  liga->Quali_Fuer[0][0] = liga->Quali_Fuer[0][1] = 1;
  bau::spiel(liga, 0, 0, 0, 11, 12, 0, 2);
  bau::spiel(liga, 0, 0, 1, 13, 14, 3, 0);
  Wettbewerb_Spieltag_Abschliessen(0);
  ASSERT_TRUE(finale->Gestartet);

  auto t = std::make_unique<Spiele_Tabelle>();
  ASSERT_TRUE(Statistik_Archiv_Tabelle_Holen(t.get(), 0, Kalender_Get_Datum_Kopie()->Jahr));
  ASSERT_EQ(t->zeilen, 4);
  std::vector<int> ordnung;
  for (int z = 0; z < t->zeilen; ++z) ordnung.push_back(t->team[t->ordnung[z]]);
  EXPECT_EQ(ordnung, (std::vector<int>{13, 12, 11, 14}));
  Statistik_Spieler_Exit();
  Kalender_Exit();
}

// A round whose winner qualifies only when the next season is planned.
TEST_F(Ergebnis, RoundThatPassesItsClubsOnAtTheSeasonStartWaitsForThePlanning) {
  Kalender_Init(nullptr);
  Wettbewerb_Daten* runde = bau::record(0, {11, 12}, KO_SYSTEM, 1);
  runde->QUALI_ZU_SAISONSTART = 1;
  runde->WEITERKOMM_ANZ[0] = 1;
  runde->Quali_Fuer[0][0] = 1;
  const Wettbewerb_Daten* x = ziel(1, 4);
  Wettbewerb_Record(1)->QUALIWOCHE = 5;  // starts in its qualification week
  bau::spiel(runde, 0, 0, 0, 11, 12, 3, 0);
  Wettbewerb_Spieltag_Abschliessen(0);
  EXPECT_EQ(x->Teams_Gemeldet, 0);
  Wettbewerbe_Saison_Planen();
  EXPECT_EQ(liste_b(x), std::vector<int>{11});
  Kalender_Exit();
}

TEST_F(Ergebnis, RelegatedManagerTakesHisRuleSettingsIntoTheLowerLeague) {
  Team_Freigeben(1);
  ASSERT_TRUE(Team_Tabelle_Anlegen(4));
  Manager_Neuer_Mitspieler(0, "Erste");
  Wettbewerb_Daten* oben = gruppe(0, {0}, {10});
  Wettbewerb_Daten* unten = gruppe(1, {1}, {10});
  bau::ligabaum({0, 1});
  oben->Quali_Fuer[0][0] = 1;
  unten->Quali_Fuer[0][0] = 0;
  oben->Regel_1 = 1;
  Wettbewerb_Auf_Abstieg(oben);
  EXPECT_EQ(Wettbewerb_Get_Regel(1, 1), 1);
  // All of the league's managers went down: its settings are cleared.
  EXPECT_EQ(Wettbewerb_Get_Regel(0, 1), 0);
  // A league without managers passes nothing on.
  unten->Regel_2 = 1;
  Wettbewerb_Auf_Abstieg(unten);
  EXPECT_EQ(Wettbewerb_Get_Regel(0, 2), 0);
  EXPECT_EQ(Wettbewerb_Get_Regel(1, 2), 1);
}

// A qualification place left marked (-3) is mended to none, wherever in the
// record's lists it stands; every other place keeps its target.
TEST_F(Ergebnis, MarkedQualificationPlacesAreMendedWhereverTheyStand) {
  Wettbewerb_Daten* w = gruppe(0, {1, 2}, {10, 20});
  gruppe(1, {3, 4}, {10, 20});
  const struct { int liste, platz; } marken[] = {{0, 0}, {0, 3}, {1, 64}, {2, 126}, {4, 127}};
  for (const auto& m : marken) {
    for (auto& liste : w->Quali_Fuer)
      for (auto& ziel : liste) ziel = 1;
    w->Quali_Fuer[m.liste][m.platz] = -3;
    Wettbewerb_Quali_Reparieren();
    for (int l = 0; l < WETTBEWERB_QUALI_LISTEN; ++l)
      for (int p = 0; p < MAX_TEAMS_PRO_WETTBEWERB; ++p)
        ASSERT_EQ(w->Quali_Fuer[l][p], l == m.liste && p == m.platz ? -1 : 1) << m.liste << "/" << m.platz;
  }
}

// The managers of both clubs sit at this machine: each sees his club go down or up.
TEST_F(Ergebnis, ManagersSeeTheCutSceneOfTheirRelegationOrPromotion) {
  Team_Freigeben(1);
  ASSERT_TRUE(Team_Tabelle_Anlegen(4));
  for (int t : {0, 1}) Team_String(TEAM_NAME, t, t == 0 ? "FC Oben" : "SV Unten", WERT_SCHREIBEN);
  Manager_Neuer_Mitspieler(0, "Erste");
  Manager_Neuer_Mitspieler(1, "Zweite");
  testhilfe::zwischenszenen_an([](int team) { return team <= 1 ? 1 : 0; });
  Wettbewerb_Daten* oben = gruppe(0, {0}, {10});
  Wettbewerb_Daten* unten = gruppe(1, {1}, {10});
  std::strcpy(oben->Name, "Oberliga");
  std::strcpy(unten->Name, "Unterliga");
  bau::ligabaum({0, 1});
  oben->Quali_Fuer[0][0] = 1;
  unten->Quali_Fuer[0][0] = 0;
  Wettbewerb_Auf_Abstieg(oben);
  Wettbewerb_Auf_Abstieg(unten);
  EXPECT_EQ(testhilfe::zwischenszenen(1), std::vector<std::string>{"FC Oben steigt in die Unterliga ab"});
  EXPECT_EQ(testhilfe::zwischenszenen(16), std::vector<std::string>{"SV Unten steigt in die Oberliga auf"});
  testhilfe::zwischenszenen_aus();
}

// The rounds a club reached in a cup of two stages go to its career: a first
// round of eight clubs (10..17, the home sides win) and a final stage of the
// four winners, semi-finals and final, which club 10 wins. The rounds count
// over the whole cup: 1 the first round, 2 the semi-final, 3 the final, 4 won.
TEST_F(Ergebnis, ACupRoundReachedCountsInTheCareer) {
  Kalender_Init(nullptr);
  Highscore_Init();
  Wettbewerb_Daten* runde = bau::record(0, {10, 11, 12, 13, 14, 15, 16, 17}, KO_SYSTEM, 1);
  Wettbewerb_Daten* endrunde = ziel(1, 4);
  endrunde->Modus = KO_SYSTEM;
  endrunde->SPIELTAGE = 2;
  endrunde->Spiele_Nummer = Spiele_Wettbewerb_Anlegen(false, 4, 2, 1, 1, -1);
  endrunde->Haupt = 0;
  runde->Spieltage_Gesamt = endrunde->Spieltage_Gesamt = 3;
  endrunde->Spieltage_Davor = 1;
  runde->Nachfolgerunde = 1;
  endrunde->Vorrunde = 0;
  runde->WEITERKOMM_ANZ[0] = 4;
  for (int p = 0; p < 4; ++p) runde->Quali_Fuer[0][p] = 1;
  runde->RUNDENTEXT[0] = 1;     // "1.Runde"
  endrunde->RUNDENTEXT[0] = 6;  // "Halbfinale"
  endrunde->RUNDENTEXT[1] = 7;  // "Finale"
  for (int t : {10, 11, 12, 13}) ASSERT_TRUE(Highscore_Team_Anlegen(t));
  // Careers are the managers': club 13's record stays as it was, with no manager there.
  for (int t : {10, 11, 12}) Manager_Neuer_Mitspieler(t, "Trainer");
  // The careers know the cup from the season's start on, no round reached yet.
  const auto runde_von = [](int team) {
    Highscore_Historie_Eintrag e;
    for (int i = 0; Highscore_Eintrag(team, i, &e); ++i)
      if (e.wettbewerb == 0) return static_cast<int>(e.runde);
    return -1;
  };
  EXPECT_EQ(runde_von(11), 0);

  // Only the first round is noted when the cup starts.
  runde->Gestartet = 0;
  std::copy(runde->Liste_A, runde->Liste_A + 8, runde->Liste_B);
  runde->Teams_Gemeldet = 8;
  ASSERT_TRUE(Wettbewerb_Starten(runde, false));
  for (int t : {10, 11, 12}) EXPECT_EQ(runde_von(t), 1) << t;
  EXPECT_EQ(runde_von(13), 0);
  for (int i = 0; i < 4; ++i) bau::spiel(runde, 0, 0, i, 10 + 2 * i, 11 + 2 * i, 2, 0);
  Wettbewerb_Spieltag_Abschliessen(0);
  ASSERT_TRUE(endrunde->Gestartet);

  // Club 10 wins its semi-final and the final, club 12 loses its semi-final.
  const auto spielen = [&](int spieltag) {
    for (int i = 0; i < 2; ++i) {
      const int lock = Spiele_Lock_Spiel(endrunde->Spiele_Nummer, spieltag, 0, i);
      ASSERT_NE(lock, 0);
      const Spiele_Spiel s = *Spiele_Get_Spiel(lock, true);
      const bool heim_gewinnt = s.heim == 10 || (s.gast != 10 && s.heim != 12);
      Spiele_Set_Ergebnis(lock, heim_gewinnt ? 1 : 0, heim_gewinnt ? 0 : 1, 0);
      Spiele_Unlock(lock);
      if (spieltag == 1) break;  // one final
    }
    Wettbewerb_Spieltag_Abschliessen(1);
  };
  EXPECT_EQ(runde_von(12), 2);
  spielen(0);
  EXPECT_EQ(runde_von(10), 3);
  EXPECT_EQ(runde_von(12), 2);
  spielen(1);
  EXPECT_EQ(endrunde->SIEGER, 10);
  EXPECT_EQ(runde_von(10), 4);
  EXPECT_EQ(runde_von(11), 1);
  EXPECT_EQ(runde_von(13), 0);

  // The career page names the round of each.
  EXPECT_STREQ(Wettbewerb_Runden_Name(0, 1), "1.Runde");
  EXPECT_STREQ(Wettbewerb_Runden_Name(0, 2), "Halbfinale");
  EXPECT_STREQ(Wettbewerb_Runden_Name(0, 3), "Finale");
  EXPECT_STREQ(Wettbewerb_Runden_Name(0, 4), "Finale");
  Highscore_Historie_Eintrag e;
  int n = 0;
  while (Highscore_Eintrag(12, n, &e) && e.wettbewerb != 0) ++n;
  ASSERT_LT(n, Highscore_Eintraege_Anzahl(Highscore_Daten_Holen(12)));
  EXPECT_EQ(Karriere_Pokal_Hilfe(e), "In der Saison " + std::to_string(e.jahr) + "/" + std::to_string(e.jahr + 1) +
                                         " spielten Sie im Wettbewerb 'W0' bis zur Runde 'Halbfinale'");

  // Noting a round draws nothing from the game's random numbers.
  Zufall_Set_Seed(99);
  const int32_t ohne = Zufall(0, 1000000);
  Zufall_Set_Seed(99);
  Wettbewerb_Runde_Erreicht(endrunde, 10);
  EXPECT_EQ(Zufall(0, 1000000), ohne);
  Highscore_Liste_Befreien();
  Kalender_Exit();
}

// After a league match day each managed club's career knows its place in the
// whole league system: the clubs of the league above count before it.
TEST_F(Ergebnis, ALeaguePlaceCountsInTheCareerAsAPlaceInTheWholeSystem) {
  Kalender_Init(nullptr);
  Highscore_Init();
  bau::record(0, {20, 21, 22, 23}, 0, 6);
  Wettbewerb_Daten* unten = bau::record(1, {10, 11, 12, 13}, 0, 6);
  bau::ligabaum({0, 1});
  for (int t : {10, 12}) ASSERT_TRUE(Highscore_Team_Anlegen(t));
  // Club 12 wins, club 10 loses: 12 tops the lower league, 10 is last.
  bau::spiel(unten, 0, 0, 0, 12, 10, 3, 0);
  bau::spiel(unten, 0, 0, 1, 11, 13, 1, 1);
  Wettbewerb_Spieltag_Abschliessen(1);
  const auto eintrag_von = [](int team, Highscore_Historie_Eintrag* aus) {
    for (int i = 0; Highscore_Eintrag(team, i, aus); ++i)
      if (aus->wettbewerb == 1) return true;
    return false;
  };
  Highscore_Historie_Eintrag e;
  ASSERT_TRUE(eintrag_von(12, &e));
  EXPECT_EQ(e.runde, 4 + 1);
  ASSERT_TRUE(eintrag_von(10, &e));
  EXPECT_EQ(e.runde, 4 + 4);
  EXPECT_EQ(Karriere_Pokal_Hilfe(e), "In der Saison " + std::to_string(e.jahr) + "/" + std::to_string(e.jahr + 1) +
                                         " spielten Sie im Wettbewerb 'W1'. Sie landeten auf Platz 8.");
  Highscore_Liste_Befreien();
  Kalender_Exit();
}

// The league the stock exchange lists hands its final table, in order, to the
// exchange once, after its last match day; a match day before it and another
// league's last one hand nothing.
TEST_F(Ergebnis, TheExchangesLeagueHandsItsFinalTableToTheExchangeAfterItsLastMatchDay) {
  Kalender_Init(nullptr);
  Bank_Listen_Anlegen();
  static std::vector<std::vector<int32_t>> uebergeben;
  uebergeben.clear();
  Haken_Fuer h(
      Wettbewerb_Aktien_Saisonende,
      +[](const int32_t* beste, int anzahl) { uebergeben.emplace_back(beste, beste + anzahl); });
  Wettbewerb_Daten* boerse = bau::record(0, {10, 11, 12, 13}, 0, 2);
  Wettbewerb_Daten* andere = bau::record(1, {20, 21, 22, 23}, 0, 1);
  bank_intern::z.boersen_wettbewerb = boerse->Id;
  bau::spiel(andere, 0, 0, 0, 20, 21, 1, 0);
  bau::spiel(andere, 0, 0, 1, 22, 23, 1, 0);
  Wettbewerb_Spieltag_Abschliessen(1);
  bau::spiel(boerse, 0, 0, 0, 12, 10, 3, 0);
  bau::spiel(boerse, 0, 0, 1, 11, 13, 2, 1);
  Wettbewerb_Spieltag_Abschliessen(0);
  EXPECT_TRUE(uebergeben.empty());
  bau::spiel(boerse, 1, 0, 0, 13, 12, 4, 0);
  bau::spiel(boerse, 1, 0, 1, 10, 11, 0, 5);
  Wettbewerb_Spieltag_Abschliessen(0);
  ASSERT_EQ(uebergeben.size(), 1u);
  EXPECT_EQ(uebergeben[0], (std::vector<int32_t>{11, 13, 12, 10}));
  Bank_Listen_Befreien();
  Kalender_Exit();
}

// A league's match day writes its table to the log whole and in order: the
// heading, the rule, then one line per place with the earlier place ("---"
// before any match), the name, points (two for a win without the three-point
// rule) and goals.
TEST_F(Ergebnis, ALeagueMatchDayLogsItsTablePlaceByPlace) {
  Kalender_Init(nullptr);
  Wettbewerb_Daten* liga = bau::record(0, {10, 11, 12, 13}, 0, 6);
  bau::spiel(liga, 0, 0, 0, 12, 10, 3, 0);
  bau::spiel(liga, 0, 0, 1, 11, 13, 2, 1);
  Wettbewerb_Spieltag_Abschliessen(0);
  const std::string log = host::log_captured();
  const std::size_t kopf = log.find("\nTabelle W0, ");
  ASSERT_NE(kopf, std::string::npos) << log;
  std::string erwartet = log.substr(kopf, log.find('\n', kopf + 1) + 1 - kopf);
  EXPECT_EQ(erwartet, "\nTabelle W0, 1.Spieltag\n");
  erwartet += "---------------------------------------\n";
  struct Platz {
    int team, punkte, tore, gegentore;
  };
  const Platz plaetze[] = {{12, 2, 3, 0}, {11, 2, 2, 1}, {13, 0, 1, 2}, {10, 0, 0, 3}};
  for (int p = 0; p < 4; ++p) {
    const Platz& z = plaetze[p];
    char zeile[128];
    std::snprintf(zeile, sizeof zeile, "%2d.(---) %20s  %2d %2d:%2d\n", p + 1,
                  Team_String(TEAM_NAME, z.team, nullptr, WERT_LESEN), z.punkte, z.tore, z.gegentore);
    erwartet += zeile;
  }
  EXPECT_EQ(log.substr(kopf, erwartet.size()), erwartet);
  EXPECT_EQ(zaehlen("\nTabelle W0, "), 1);
  Kalender_Exit();
}

TEST_F(Ergebnis, MatchBonusesAreCreditedAsPrizeMoney) {
  Bank_Listen_Anlegen();
  Wettbewerb_Daten* w = bau::record(0, {1, 2});
  w->SIEG_PRAEMIE = 50000;
  w->UNENTSCHIEDEN_PRAEMIE = 15000;
  const int32_t vorher = Bank_Kontostand(1, false, -1);
  Wettbewerb_Praemie_Buchen(0, 1, 1);
  Wettbewerb_Praemie_Buchen(0, 1, 0);
  Wettbewerb_Praemie_Buchen(0, 1, 2);  // a defeat earns nothing
  EXPECT_EQ(Bank_Kontostand(1, false, -1) - vorher, 65000);
  Bank_Listen_Befreien();
}

// The two clubs of the small world play four leagues, one below the other, of
// one match day each; each club has one player.
class Preise : public welt::KleineWelt {
 protected:
  static constexpr int kHeimSpieler = 1;
  static constexpr int kGastSpieler = 2;
  void SetUp() override {
    KleineWelt::SetUp();
    ASSERT_TRUE(Wettbewerb_Init());
    Bank_Listen_Anlegen();
    ASSERT_TRUE(kommt(kHeimSpieler, welt::kVerein));
    ASSERT_TRUE(kommt(kGastSpieler, welt::kGegner));
    for (int liga = 0; liga < 4; ++liga) bau::record(liga, {welt::kVerein, welt::kGegner}, 0, 1);
    bau::ligabaum({0, 1, 2, 3});
    testhilfe::zwischenszenen_an([](int) { return 1; });
  }
  void TearDown() override {
    testhilfe::zwischenszenen_aus();
    Bank_Listen_Befreien();
    Wettbewerb_Exit();
    KleineWelt::TearDown();
  }
};

// The home club's player scores twice, the away club's once; an away player was
// named three times into the team of the day.
TEST_F(Preise, TopScorerAndTeamOfTheDayEarnTheirClubsThePrizeScaleOfTheirLeague) {
  const int skala[4] = {92, 67, 42, 17};
  for (int liga = 0; liga < 4; ++liga) {
    SCOPED_TRACE(liga);
    const Wettbewerb_Daten* w = Wettbewerb_Record(liga);
    const int heim = welt::kVerein, gast = welt::kGegner;
    const int lock = Spiele_Lock_Spiel(w->Spiele_Nummer, 0, 0, 0);
    Spiele_Set_Teams(lock, heim, gast);
    Spiele_Ereignisse_Vorbereiten(lock);
    Spiele_Tore_Nullen(lock);
    Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR | EREIGNIS_HEIM, kHeimSpieler, -1, 10);
    Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR, kGastSpieler, -1, 30);
    Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR | EREIGNIS_HEIM, kHeimSpieler, -1, 80);
    Spiele_Unlock(lock);
    Spiele_Erweitertes_Ereignis(liga, kGastSpieler, 7, 3);
    const int32_t heim_vorher = Bank_Kontostand(heim, false, -1);
    const int32_t gast_vorher = Bank_Kontostand(gast, false, -1);

    Wettbewerb_Spieltag_Abschliessen(liga);
    EXPECT_EQ(w->SIEGER, heim);
    EXPECT_EQ(Bank_Kontostand(heim, false, -1) - heim_vorher, skala[liga] * 10000);
    EXPECT_EQ(Bank_Kontostand(gast, false, -1) - gast_vorher, skala[liga] * 8 / 10 * 10000);
    // Both clubs' managers see their player's honour.
    const std::string liga_name = Wettbewerb_Get_Name(liga, false);
    EXPECT_EQ(testhilfe::zwischenszenen(6).back(),
              "Spieler1 (FC Nordheim) wird mit 2 Treffern Torschützenkönig der "_w + liga_name +
                  ". Die Prämie für den Club beträgt "_w + Geld_String(skala[liga] * 10000, heim, -1, 0) + ".");
    EXPECT_EQ(testhilfe::zwischenszenen(26).back(),
              "Spieler2 von (SV Suedhafen) erhielt mit 3 die meissten Berufungen in die Elf des Tages (" + liga_name +
                  "). Die Prämie für den Club beträgt "_w + Geld_String(skala[liga] * 8 / 10 * 10000, gast, -1, 0) +
                  ".");
  }
  EXPECT_EQ(testhilfe::zwischenszenen(6).size(), 4u);
  // The whole league system has the places of its four leagues.
  EXPECT_EQ(Wettbewerb_Gesamt_Plaetze(2), 8);
  EXPECT_EQ(Wettbewerb_Gesamt_Plaetze(9), 0);
}

// ---- a season of the demo league system ----

struct Liga_Spiel {
  int runde, heim, gast, tore_heim, tore_gast;
};

uint32_t mischen(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// The first 32 rounds end in low scores, half of them drawn, so that the
// clubs stay close also where a win counts three points; the last two bring
// heavy wins, so that the tables after 32 and after 34 rounds differ where
// clubs go up and down.
std::pair<int, int> liga_ergebnis(int runde, int heim, int gast) {
  const uint32_t z = mischen(static_cast<uint32_t>(runde * 1000003 + heim * 1009 + gast));
  if (runde >= 32) return z % 2 ? std::pair{6, 0} : std::pair{0, 6};
  return {static_cast<int>(z % 2), static_cast<int>(z / 2 % 2)};
}

// A knock-out leg: the club with the lower number wins its first leg by a goal;
// later legs are drawn.
std::pair<int, int> pokal_ergebnis(int leg, int heim, int gast) {
  if (leg > 0) return {1, 1};
  return heim < gast ? std::pair{1, 0} : std::pair{0, 1};
}

// The table the test expects from the results it entered: points (two for a
// win unless the league counts three), fewer points lost, goal difference,
// goals, and the lower team number.
std::vector<int> erwartete_tabelle(const std::vector<Liga_Spiel>& spiele, const Wettbewerb_Daten& w, int runden) {
  struct Stand {
    int punkte = 0, spiele = 0, tore = 0, gegen = 0;
  };
  const int sieg = (w.Modus & ENGLISCHE_TABELLE) ? 3 : 2;
  std::map<int, Stand> stand;
  for (int i = 0; i < w.TEAMS; ++i) stand[w.Liste_A[i]];
  for (const Liga_Spiel& s : spiele) {
    if (s.runde >= runden) continue;
    Stand& h = stand[s.heim];
    Stand& g = stand[s.gast];
    h.spiele++, g.spiele++;
    h.tore += s.tore_heim, h.gegen += s.tore_gast, g.tore += s.tore_gast, g.gegen += s.tore_heim;
    h.punkte += s.tore_heim > s.tore_gast ? sieg : s.tore_heim == s.tore_gast ? 1 : 0;
    g.punkte += s.tore_gast > s.tore_heim ? sieg : s.tore_heim == s.tore_gast ? 1 : 0;
  }
  std::vector<int> ordnung;
  for (const auto& [team, s] : stand) ordnung.push_back(team);
  std::stable_sort(ordnung.begin(), ordnung.end(), [&](int a, int b) {
    const Stand& x = stand[a];
    const Stand& y = stand[b];
    if (x.punkte != y.punkte) return x.punkte > y.punkte;
    if (sieg == 2 && x.spiele * 2 - x.punkte != y.spiele * 2 - y.punkte)
      return x.spiele * 2 - x.punkte < y.spiele * 2 - y.punkte;
    if (x.tore - x.gegen != y.tore - y.gegen) return x.tore - x.gegen > y.tore - y.gegen;
    return x.tore > y.tore;
  });
  return ordnung;
}

std::set<int> teile(const std::vector<int>& v, int von, int bis) { return {v.begin() + von, v.begin() + bis}; }

class DemoLigaSaison : public demo::Saison {
 protected:
  // Today's matches of every started competition, with results, then each
  // competition closes its match day.
  void spieltag_spielen() {
    const int32_t heute = Kalender_Get_Tag();
    int32_t ids[MAX_WETTBEWERBE];
    const int n = Kalender_Get_Spieltag(heute, true, ids);
    for (int k = 0; k < n; ++k) {
      Wettbewerb_Daten* w = Wettbewerb_Zeiger(ids[k]);
      if (w->Dummy || !w->Gestartet) continue;
      int32_t leg = -1;
      ASSERT_EQ(Kalender_Get_Spieltag_Nummer(heute, w->Id, &leg), w->Aktueller_Spieltag) << w->Name;
      ASSERT_EQ(leg, w->Spiel_Nr) << w->Name;
      for (int i = 0; i < Wettbewerb_Spiele_Pro_Spieltag(w, -1); ++i) {
        const int lock = Spiele_Lock_Spiel(w->Spiele_Nummer, w->Aktueller_Spieltag, w->Spiel_Nr, i);
        ASSERT_NE(lock, 0) << w->Name;
        const Spiele_Spiel s = *Spiele_Get_Spiel(lock, true);
        ASSERT_GE(s.heim, 0) << w->Name << " match day " << w->Aktueller_Spieltag;
        const auto [h, g] = (w->Modus & KO_SYSTEM) ? pokal_ergebnis(w->Spiel_Nr, s.heim, s.gast)
                                                   : liga_ergebnis(w->Aktueller_Spieltag, s.heim, s.gast);
        Spiele_Set_Ergebnis(lock, h, g, 0);
        Spiele_Unlock(lock);
        if (w->BASISLIGA) ligaspiele[w->Id].push_back({w->Aktueller_Spieltag, s.heim, s.gast, h, g});
      }
      Wettbewerb_Spieltag_Abschliessen(w->Id);
      if (w->Aktueller_Spieltag == w->SPIELTAGE) beendet.insert(w->Id);
    }
  }

  std::map<int32_t, std::vector<Liga_Spiel>> ligaspiele;
  std::set<int32_t> beendet;
};

// Results entered by the test over all 34 match days; next season's first
// leagues hold the clubs of the first leagues' places 1-15 and the second
// leagues' places 1-3, the second leagues the rest, and the cups every league
// club again.
TEST_P(DemoLigaSaison, PromotionAndRelegationFollowTheFinalTablesAndTheNextSeasonStartsFull) {
  bool letzter_tag = false;
  while (!letzter_tag) {
    spieltag_spielen();
    if (HasFatalFailure()) return;
    letzter_tag = Kalender_Tag_Weiter();
  }
  spieltag_spielen();  // 30 June
  // Every competition of the season was played to its end, the international
  // final round with the clubs the groups sent on.
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (w && w->Name[0] && !w->Dummy && w->SPIELTAGE > 0) {
      EXPECT_TRUE(beendet.count(w->Id)) << w->Name;
    }
  }

  bool letzte_runden_zaehlen = false;
  struct Erwartet {
    const Wettbewerb_Daten *liga1, *liga2, *pokal;
    std::set<int> erste, zweite, international, quali;
  };
  std::vector<Erwartet> nationen;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* l1 = Wettbewerb_Record(i);
    if (!l1 || !l1->Name[0] || !l1->BASISLIGA || l1->Visueller_Vorgaenger != -1) continue;
    const Wettbewerb_Daten* l2 = Wettbewerb_Record(l1->Visueller_Nachfolger);
    ASSERT_TRUE(l2 && l2->BASISLIGA);
    ASSERT_EQ(l1->SPIELTAGE, 34);
    const std::vector<int> t1 = erwartete_tabelle(ligaspiele[l1->Id], *l1, 34);
    const std::vector<int> t2 = erwartete_tabelle(ligaspiele[l2->Id], *l2, 34);
    // The tables of the season stay in the records until the new season starts.
    EXPECT_EQ(std::vector<int>(l1->Liste_C, l1->Liste_C + 18), t1);
    EXPECT_EQ(std::vector<int>(l2->Liste_C, l2->Liste_C + 18), t2);
    letzte_runden_zaehlen = letzte_runden_zaehlen ||
                            teile(t1, 0, 15) != teile(erwartete_tabelle(ligaspiele[l1->Id], *l1, 32), 0, 15) ||
                            teile(t2, 0, 3) != teile(erwartete_tabelle(ligaspiele[l2->Id], *l2, 32), 0, 3);
    // Every club of both leagues qualifies for the national cup in list 2.
    Erwartet e{l1,
               l2,
               Wettbewerb_Record(l1->Quali_Fuer[2][0]),
               teile(t1, 0, 15),
               teile(t1, 15, 18),
               teile(t1, 0, 3),
               teile(t1, 3, 5)};
    for (int t : teile(t2, 0, 3)) e.erste.insert(t);
    for (int t : teile(t2, 3, 18)) e.zweite.insert(t);
    nationen.push_back(e);
  }
  ASSERT_EQ(nationen.size(), 2u);
  // The fixture's last rounds decide who goes up or down somewhere.
  ASSERT_TRUE(letzte_runden_zaehlen);

  // 1 July: the new season is planned; its entrants wait for the qualification weeks.
  Kalender_Tag_Weiter();
  std::set<int> international, quali;
  for (const Erwartet& e : nationen) {
    SCOPED_TRACE(e.liga1->Name);
    EXPECT_FALSE(e.liga1->Gestartet);
    EXPECT_EQ(std::set<int>(e.liga1->Liste_B, e.liga1->Liste_B + e.liga1->Teams_Gemeldet), e.erste);
    EXPECT_EQ(std::set<int>(e.liga2->Liste_B, e.liga2->Liste_B + e.liga2->Teams_Gemeldet), e.zweite);
    ASSERT_NE(e.pokal, nullptr);
    std::set<int> pokal = e.erste;
    pokal.insert(e.zweite.begin(), e.zweite.end());
    EXPECT_EQ(std::set<int>(e.pokal->Liste_B, e.pokal->Liste_B + e.pokal->Teams_Gemeldet), pokal);
    international.insert(e.international.begin(), e.international.end());
    quali.insert(e.quali.begin(), e.quali.end());
  }
  std::set<int> gruppen, qualifikation;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (!w || !w->Name[0] || w->BASISLIGA || !Wettbewerb_Ist_International(w->Id)) continue;
    // The qualification round, then the groups; the final round waits for the groups.
    const Wettbewerb_Daten* stufe = Wettbewerb_Zeiger(Wettbewerb_Get_Erste_Parallelgruppe(w->Id));
    if (stufe->Nachfolgerunde == -1) continue;
    std::set<int>& ziel = stufe->Vorrunde == -1 ? qualifikation : gruppen;
    ziel.insert(w->Liste_B, w->Liste_B + w->Teams_Gemeldet);
  }
  EXPECT_EQ(gruppen, international);
  EXPECT_EQ(qualifikation, quali);

  // Three weeks on, leagues and cups have started full with these clubs.
  for (int tag = 0; tag < 21; ++tag) {
    spieltag_spielen();
    if (HasFatalFailure()) return;
    Kalender_Tag_Weiter();
  }
  for (const Erwartet& e : nationen) {
    for (const Wettbewerb_Daten* w : {e.liga1, e.liga2, e.pokal}) {
      SCOPED_TRACE(w->Name);
      EXPECT_TRUE(w->Gestartet);
      EXPECT_EQ(w->Teams_Aktuell, w->TEAMS);
    }
    EXPECT_EQ(std::set<int>(e.liga1->Liste_A, e.liga1->Liste_A + 18), e.erste);
    EXPECT_EQ(std::set<int>(e.liga2->Liste_A, e.liga2->Liste_A + 18), e.zweite);
  }
}

// Leagues of 18 clubs play the 34 match days.
INSTANTIATE_TEST_SUITE_P(Voll, DemoLigaSaison, ::testing::Values(false));

}  // namespace
