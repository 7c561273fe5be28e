// Two clubs with a line-up each, one stored match between them and a running
// match module: the world in which a match object is filled. Club 0 plays at
// home with players 0..15, club 1 away with 16..31; the first of each squad
// is the goalkeeper, the next ten are on the pitch, the last five on the bench.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "match/spielfeld.h"
#include "model/kleine_welt.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/read_config.h"
#include "platform/registry.h"
#include "platform/temp.h"
#include "records/spiele.h"
#include "match/spieltag.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_config.h"
#include "support/umgebung.h"

namespace spielwelt {

constexpr int kKader = 16;
constexpr int kAufgestellt = 11;
constexpr int kPosition = 200;  // every field player's favourite place, and where he plays

class Spielwelt : public welt::KleineWelt {
 protected:
  void SetUp() override {
    KleineWelt::SetUp();
    for (int spnr = 0; spnr < 2 * kKader; ++spnr) {
      spieler(spnr, spnr % kKader == 0, 600);
      const int team = spnr < kKader ? welt::kVerein : welt::kGegner;
      kommt(spnr, team);
      Teamspieler_Wert(TEAMSP_POSITION, team, spnr, spnr % kKader == 0 ? SP_POSITION_TORWART : kPosition,
                       WERT_SCHREIBEN);
      Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, spnr % kKader < kAufgestellt ? 0x10 : 0x20, WERT_BITS_SETZEN);
    }
    Team_Wert(TEAM_MORAL, welt::kVerein, 50, WERT_SCHREIBEN);
    Team_Wert(TEAM_MORAL, welt::kGegner, 50, WERT_SCHREIBEN);

    Spiele_Init();
    gespeichertes_spiel();
    Spieltag_Set_Schritte_Pro_Minute(70);
    ASSERT_TRUE(Spielfeld_Init());
    Zufall_Set_Seed(4711);
    host::log_clear_captured();
  }
  void TearDown() override {
    Wettbewerb_Exit();
    Spielfeld_Exit();
    Spiele_Free();
    KleineWelt::TearDown();
  }

  // A player of even attributes: main attributes `haupt` (for a keeper his
  // strength, and what his groups are made of), special attributes 80, form 80,
  // all-rounder 40.
  static void spieler(int spnr, bool torwart, int haupt) {
    Spieler_Wert(SP_LIEBLINGSPOS, spnr, torwart ? SP_POSITION_TORWART : kPosition, WERT_SCHREIBEN);
    for (int code = SP_KRAFT; code <= SP_TORSCHUSS; ++code) Spieler_Wert(code, spnr, haupt, WERT_SCHREIBEN);
    for (int code = SP_FLANKEN; code <= SP_AGGRESSIV; ++code) Spieler_Wert(code, spnr, 80, WERT_SCHREIBEN);
    if (torwart)
      for (int code = SP_REFLEXE; code <= SP_STRAFRAUM; ++code) Spieler_Wert(code, spnr, 80, WERT_SCHREIBEN);
    Spieler_Wert(SP_FORM, spnr, 80, WERT_SCHREIBEN);
    Spieler_Wert(SP_ALLROUNDER, spnr, 40, WERT_SCHREIBEN);
  }

  // The stored match, in competition 0, at 15 degrees. The match records start
  // afresh when the competition table does.
  void gespeichertes_spiel() {
    liste = Spiele_Wettbewerb_Anlegen(true, 2, 1, 1, 0, -1);
    lock = Spiele_Lock_Index(liste, 0);
    Spiele_Set_Teams(lock, welt::kVerein, welt::kGegner);
    Spiele_Get_Spiel(lock, true)->temperatur = 15;
  }

  // A league (id 0) and a cup (id 1), both with home right; the stored match
  // is made anew.
  void wettbewerbe() {
    const std::string ordner = testhilfe::temp_ordner("wettbewerb");
    String_Kopieren_Max(App_Pfade.config, ordner.c_str(), sizeof App_Pfade.config);
    Read_Config_Set_Checksumme(true);
    ASSERT_TRUE(Wettbewerb_Init());
    std::ofstream(ordner + "/1_wettbewerb_alias.cfg", std::ios::binary) << "DEUTSCHLAND 0\n";
    std::ofstream(ordner + "/1_wettbewerb.cfg", std::ios::binary)
        << "NEUER_WETTBEWERB\n NAME Liga\n IDENTIFIKATION LIGA\n TEAMS 18\n MODUS HEIMRECHT\n"
           "NEUER_WETTBEWERB\n NAME Pokal\n IDENTIFIKATION POKAL\n TEAMS 16\n MODUS KO_SYSTEM\n MODUS HEIMRECHT\n";
    Wettbewerb_Config_Befehle_Lesen(0, 0);
    gespeichertes_spiel();
  }

  static int team_von(int spnr) { return spnr < kKader ? welt::kVerein : welt::kGegner; }

  // The match object of the stored match, created with `erzwingen` and `ansicht`.
  Spielfeld* anlegen(int8_t erzwingen = 1, uint8_t ansicht = 0) {
    if (!Spielfeld_Anlegen(lock, ansicht, 0, nullptr, -1, erzwingen)) return nullptr;
    return Spielfeld_Zeiger(lock);
  }

  // The squads in their records, as the formation placement leaves them:
  // player number, state and the keeper's flag, no marking.
  static void aufstellen(Spielfeld& s) {
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
      Spielfeld_Spieler& sp = s.spieler[i];
      sp.nummer = i;
      sp.status = static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, team_von(i), i, 0, WERT_LESEN)) & 0x30;
      sp.angreifer = sp.deckt = sp.gedeckt_von = -1;
      s.akteur[i].torwart = i % kKader == 0;
    }
  }

  int32_t liste = -1;
  int lock = 0;
};

}  // namespace spielwelt
