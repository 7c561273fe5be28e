// The large league system of the installation tool (eight nations with four or
// five levels, about a thousand clubs) read by start-up's own configuration
// loaders: no warning, and as many clubs, leagues and cups as were generated.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "records/bank.h"
#include "host/host.h"
#include "records/personal.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/team_config.h"
#include "records/wert_zugriff.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "setup/start.h"
#include "support/umgebung.h"

namespace {

// What the generator builds: per nation leagues of 18, 18, 20, 20 (and 20)
// clubs by level and clubs only in the national cup, seven nations of 128
// clubs, all in a cup of 128, and one of 84 whose cup of 64 leaves out its
// fourth level; every team number within the bank's.
constexpr int kNationen = 8;
constexpr int kVereine = 7 * 128 + 84;
constexpr int kLigen = 4 * 5 + 4 * 4;
// The continental cup (qualification, one group per nation, knock-out) and the second one.
constexpr int kInternational = 1 + kNationen + 1 + 1;

class GrossesLigasystem : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string app = testhilfe::demo_app_gross();
    std::snprintf(App_Pfade.config, sizeof App_Pfade.config, "%s/config_files", app.c_str());
    std::snprintf(App_Pfade.spieler_bilder, sizeof App_Pfade.spieler_bilder, "%s/spieler_bilder", app.c_str());
    Zufall_Init();
    Zufall_Set_Seed(1234);
    Kalender_Init(nullptr);
    Personal_Init();
    host::log_clear_captured();
  }
  void TearDown() override {
    Personal_Freigeben();
    Wettbewerb_Exit();
    Kalender_Exit();
    Team_Freigeben(1);
    Team_Config_Array_Freigeben();
    Spieler_Freigeben();
  }
};

TEST_F(GrossesLigasystem, LoadsThroughStartUpWithoutWarningAndAsGenerated) {
  Konfiguration_Laden(0);
  const std::string log = host::log_captured();
  for (const char* warnung :
       {"Requester_Printf", "Warning", "Syntax-Error", "Falscher", "zu voll", "zu lang", "unbekannt", "nicht gefunden",
        "fehlerhaft", "Alias '", "Alias-Liste", "FEHLER", "angehalten", "Programm_Ende"}) {
    const std::size_t stelle = log.find(warnung);
    EXPECT_EQ(stelle, std::string::npos) << log.substr(stelle < 300 ? 0 : stelle - 300, 600);
  }

  int nationen = 0, vereine = 0, ohne_liga = 0;
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (Team_Ist_Pseudo(t)) continue;
    if (Team_Wert(TEAM_STATUS, t, 0, WERT_LESEN) & TEAM_STATUS_NATIONALTEAM) {
      ++nationen;
      continue;
    }
    ++vereine;
    const int kader = static_cast<int>(Team_Wert(TEAM_SPIELERANZAHL, t, 0, WERT_LESEN));
    EXPECT_EQ(kader, 22) << Team_Satz(t)->name;
    ohne_liga += Team_Satz(t)->liga_nr < 0;
  }
  EXPECT_EQ(nationen, kNationen);
  EXPECT_EQ(vereine, kVereine);
  EXPECT_EQ(ohne_liga, 4 * (128 - 96) + 3 * (128 - 76) + 8);
  EXPECT_LE(Team_Anzahl(), BANK_TEAMS);

  int ligen = 0, pokale = 0, kleine_pokale = 0, international = 0;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten& w = *Wettbewerb_Record(i);
    // The friendlies' record is the game's own.
    if (!w.Name[0] || w.Dummy) continue;
    if (w.BASISLIGA) {
      ++ligen;
      EXPECT_EQ(w.Teams_Gemeldet, w.TEAMS) << w.Name;
    } else if (w.KALENDER_POSITION == 1) {
      ++pokale;
      const bool klein = w.TEAMS == 64;
      kleine_pokale += klein;
      EXPECT_EQ(w.TEAMS, klein ? 64 : 128) << w.Name;
      EXPECT_EQ(w.SPIELTAGE, klein ? 6 : 7) << w.Name;
    } else {
      ++international;
    }
  }
  EXPECT_EQ(ligen, kLigen);
  EXPECT_EQ(pokale, kNationen);
  EXPECT_EQ(kleine_pokale, 1);
  EXPECT_EQ(international, kInternational);
}

}  // namespace
