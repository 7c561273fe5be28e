// A small league for the squad tests: a few clubs in one league, the transfer
// market and the youth team, and a pool of players the tests give positions and
// strengths to and put into the clubs.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/host.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/kalender.h"

namespace liga {

constexpr int kVereine = 4;
constexpr int kMarkt = kVereine;
constexpr int kJugend = kVereine + 1;

class KleineLiga : public ::testing::Test {
 protected:
  static constexpr int kSpieler = 200;
  static constexpr int32_t kTag = 40;  // 10 August 1999

  void SetUp() override {
    Zufall_Set_Seed(4711);
    Spieler_Daten* s = Spieler_Array_Anfordern(kSpieler);
    for (int i = 0; i < kSpieler; ++i) {
      std::snprintf(s[i].name, sizeof s[i].name, "Spieler%d", i);
      std::snprintf(s[i].vorname, sizeof s[i].vorname, "Vn%d", i);
      s[i].lieblingspos = 200;
      for (int16_t& h : s[i].haupt) h = 500;
    }
    Spieler_Array_Setzen(s, kSpieler);
    tabelle_ = s;
    naechster_ = 0;

    ASSERT_TRUE(Team_Tabelle_Anlegen(kVereine + 2));
    for (int t = 0; t < kVereine + 2; ++t) {
      const std::string name = t == kMarkt ? "TRANSFERMARKT"
                                           : (t == kJugend ? "JUGENDTEAM" : "Verein " + std::to_string(t));
      Team_String(TEAM_NAME, t, name.c_str(), WERT_SCHREIBEN);
      Team_Standardwerte_Setzen(t);
      if (t < kVereine) Team_Wert(TEAM_LIGA_NR, t, 0, WERT_SCHREIBEN);
    }
    Team_Pseudo_Teams_Suchen();
    Team_Modul_Reset();
    Manager_Schwierigkeit_Setzen(2);
    Kalender_Datum tag;
    tag.Tagnummer = kTag;
    Kalender_Init(&tag);
    Aktuelles_Team = -1;
    host::log_clear_captured();
  }

  void TearDown() override {
    Kalender_Exit();
    Team_Freigeben(1);
    Spieler_Freigeben();
    Team_Modul_Reset();
    Manager_Schwierigkeit_Setzen(0);
    Aktuelles_Team = 0;
  }

  static bool geloggt(const std::string& text) { return host::log_captured().find(text) != std::string::npos; }

  // A player's record as a save game could bring it, past what the accessors allow.
  Spieler_Daten& satz(int spnr) { return tabelle_[spnr]; }

  // The next player of the pool joins `team` with the favourite cell and all
  // nine word attributes at `staerke`; returns his number.
  int spieler(int team, int zeile, int spalte, int staerke = 500) {
    return spieler_auf(team, zeile * 17 + spalte, staerke);
  }
  int torwart(int team, int staerke = 500) { return spieler_auf(team, SP_POSITION_TORWART, staerke); }

  // A squad of two goalkeepers, six defenders, six midfielders and four forwards.
  std::vector<int> kader(int team) {
    std::vector<int> n = {torwart(team, 600), torwart(team, 400)};
    for (int s : {2, 5, 8, 11, 14}) n.push_back(spieler(team, 4, s));
    n.push_back(spieler(team, 7, 8));
    for (int s : {2, 5, 8, 11, 14}) n.push_back(spieler(team, 13, s));
    n.push_back(spieler(team, 16, 8));
    for (int s : {4, 8, 12, 8}) n.push_back(spieler(team, 22, s));
    return n;
  }

  static int32_t flags(int team, int spnr) { return Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, 0, WERT_LESEN); }
  static int32_t tsp(int code, int team, int spnr) { return Teamspieler_Wert(code, team, spnr, 0, WERT_LESEN); }

  // The players of a club's list carrying any of the flag bits.
  static std::vector<int> mit_flag(int team, uint32_t bit) {
    std::vector<int> ergebnis;
    int32_t alle[MAX_SPIELER_PRO_TEAM];
    const int n = Teamspieler_Ins_Array(team, alle, MAX_SPIELER_PRO_TEAM, 0);
    for (int i = 0; i < n; ++i)
      if (static_cast<uint32_t>(flags(team, alle[i])) & bit) ergebnis.push_back(alle[i]);
    return ergebnis;
  }

 private:
  int spieler_auf(int team, int lieb, int staerke) {
    const int spnr = naechster_++;
    Spieler_Wert(SP_LIEBLINGSPOS, spnr, lieb, WERT_SCHREIBEN);
    int32_t block[SP_ATTRIBUT_BLOCK];
    Spieler_Attribut(spnr, block, WERT_LESEN);
    for (int i = 0; i < SP_ANZAHL_HAUPTATTRIBUTE; ++i) block[i] = staerke;
    Spieler_Attribut(spnr, block, WERT_SCHREIBEN);
    EXPECT_TRUE(Teamspieler_Kommt_Oder_Geht(spnr, team, 1, 10, 0, 24, -1, false));
    return spnr;
  }

  int naechster_ = 0;
  Spieler_Daten* tabelle_ = nullptr;
};

}  // namespace liga
