// A small game world for the club data model's tests: a few players and four
// teams (two clubs, the transfer market and the youth team).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "host/host.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "platform/temp.h"
#include "platform/zufall.h"

namespace welt {

constexpr int kVerein = 0;
constexpr int kGegner = 1;
constexpr int kMarkt = 2;
constexpr int kJugend = 3;
constexpr int kTorwart = 0;      // player 0 is a goalkeeper
constexpr int kFeldspieler = 1;  // players 1.. are midfielders

class KleineWelt : public ::testing::Test {
 protected:
  static constexpr int kSpieler = 600;

  void SetUp() override {
    Zufall_Set_Seed(4711);
    Spieler_Daten* s = Spieler_Array_Anfordern(kSpieler);
    for (int i = 0; i < kSpieler; ++i) {
      std::snprintf(s[i].name, sizeof s[i].name, "Spieler%d", i);
      std::snprintf(s[i].vorname, sizeof s[i].vorname, "Vn%d", i);
      s[i].lieblingspos = i == kTorwart ? SP_POSITION_TORWART : 200;
      s[i].status = SP_STATUS_NEU;
      s[i].angebotszaehler = 3;
      s[i].ligasystem = -1;  // as the player file leaves every player
      for (int16_t& h : s[i].haupt) h = 500;
    }
    Spieler_Array_Setzen(s, kSpieler);

    ASSERT_TRUE(Team_Tabelle_Anlegen(4));
    const char* namen[4] = {"FC Nordheim", "SV Suedhafen", "TRANSFERMARKT", "JUGENDTEAM"};
    for (int t = 0; t < 4; ++t) {
      Team_String(TEAM_NAME, t, namen[t], WERT_SCHREIBEN);
      Team_Standardwerte_Setzen(t);
    }
    Team_Pseudo_Teams_Suchen();
    Team_Wert(TEAM_LIGA_NR, kVerein, 0, WERT_SCHREIBEN);
    Team_Wert(TEAM_LIGA_NR, kGegner, 0, WERT_SCHREIBEN);
    Team_Modul_Reset();
    Aktuelles_Team = -1;
    host::log_clear_captured();
  }

  void TearDown() override {
    Team_Freigeben(1);
    Spieler_Freigeben();
    Team_Modul_Reset();
    Aktuelles_Team = 0;
  }

  static bool geloggt(const std::string& text) { return host::log_captured().find(text) != std::string::npos; }

  // Joins a player with the plain arguments of a transfer: no salary, 24 months.
  static bool kommt(int spnr, int team, bool voll = false) {
    return Teamspieler_Kommt_Oder_Geht(spnr, team, 1, 10, 0, 24, -1, voll);
  }
};

}  // namespace welt
