// The configuration set that the demo generator writes must load as it stands:
// no requester, no warning, every value inside its limits.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/host.h"
#include "konfig_ordner.h"
#include "records/personal.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "records/team.h"
#include "records/team_config.h"
#include "records/wert_zugriff.h"
#include "platform/read_config.h"
#include "platform/registry.h"
#include "support/umgebung.h"

namespace {

// Runs the loading test on a generated set instead of hand-written files: the parameter picks the
// small set (true) or the full one (false), and the base fixture supplies the log capture and
// frees teams and players.
class DemoKonfiguration : public konfig::KonfigOrdner, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    KonfigOrdner::SetUp();
    const std::string app = testhilfe::demo_app(GetParam());
    // Must follow the base SetUp, which points the config path at its own temporary folder and
    // would overwrite this one.
    std::snprintf(App_Pfade.config, sizeof App_Pfade.config, "%s/config_files", app.c_str());
    // Cleared again so that only messages logged from here on count in the test.
    host::log_clear_captured();
    Personal_Init();
  }
  void TearDown() override {
    // Staff goes here because the base TearDown frees only teams, their configurations and
    // players.
    Personal_Freigeben();
    KonfigOrdner::TearDown();
  }
};

TEST_P(DemoKonfiguration, LoadsWithoutWarningOrRequester) {
  ASSERT_EQ(Team(0), 1);
  ASSERT_EQ(Spieler(0), 1);
  Personal_Laden(0);
  // Fragments of messages, searched for anywhere in the captured log; a hit prints the whole log.
  for (const char* warnung : {"Requester_Printf", "Falscher", "zu voll", "unbekannt", "nicht gefunden", "Grenzen",
                              "TW-Attribut", "Syntax-Error", "Alias", "fehlerhaft"})
    EXPECT_FALSE(geloggt(warnung)) << warnung << "\n" << log();

  EXPECT_TRUE(Team_Wert(TEAM_STATUS, 0, 0, WERT_LESEN) & TEAM_STATUS_NATIONALTEAM);
  EXPECT_TRUE(Team_Ist_Deutschland(0));
  // Fatal on a negative index, since both results index Team_Config below.
  ASSERT_GE(Team_Transfermarkt(), 0);
  ASSERT_GE(Team_Jugendteam(), 0);
  EXPECT_FALSE(Team_Jugenddaten_Neu());
  EXPECT_EQ(Team_Config(Team_Jugendteam())->spieleranzahl, 100);
  EXPECT_GT(Team_Config(Team_Transfermarkt())->spieleranzahl, 20);

  const int spieler = Spieler_Anzahl();
  int vereine = 0;
  for (int t = 0; t < Team_Anzahl(); ++t) {
    const Team_Config_Daten& k = *Team_Config(t);
    // Pseudo teams and national teams are left out, so vereine counts clubs only: 16 in the small
    // set, 128 in the full one.
    if (Team_Ist_Pseudo(t) || (Team_Wert(TEAM_STATUS, t, 0, WERT_LESEN) & TEAM_STATUS_NATIONALTEAM)) continue;
    ++vereine;
    EXPECT_GE(k.spieleranzahl, 18) << t;
    int torhueter = 0;
    for (int i = 0; i < k.spieleranzahl; ++i) {
      // Fatal, because the entry is used as a player index two lines on.
      ASSERT_GE(k.spieler[i], 0);
      ASSERT_LT(k.spieler[i], spieler);
      torhueter += Spieler_Wert(SP_LIEBLINGSPOS, k.spieler[i], 0, WERT_LESEN) == SP_POSITION_TORWART;
    }
    EXPECT_GE(torhueter, 2) << t;
    for (int s = 0; s < 4; ++s) {
      EXPECT_GE(k.staerke[s], 10);
      EXPECT_LE(k.staerke[s], 990);
    }
    EXPECT_EQ(Team_Wert(TEAM_NATION, t, 0, WERT_LESEN) <= 1, true);
    EXPECT_NE(Team_Stadion(t)->sitzplaetze, 0);
  }
  EXPECT_EQ(vereine, GetParam() ? 16 : 128);
  EXPECT_GE(Personal_Anzahl(PERSONAL_SCHIEDSRICHTER), 8);
  // Two assistants for each referee: 8 referees need at least 16.
  EXPECT_GE(Personal_Anzahl(PERSONAL_ASSISTENT), 2 * Personal_Anzahl(PERSONAL_SCHIEDSRICHTER));

  // Each file carries the checksum of its content.
  for (int art : {CONFIG_SPIELER, CONFIG_TEAM, CONFIG_PERSONAL}) {
    ASSERT_TRUE(Read_Config_Open(art, 0, -1));
    // Reads on to the first empty line returned; the checksum is tested after that and before
    // closing.
    while (Read_Config_Next_Line(nullptr, true)[0]) {
    }
    EXPECT_TRUE(Read_Config_Checksumme_Pruefen()) << art;
    Read_Config_Close();
  }
}

// The suffix shows in the report which set failed.
INSTANTIATE_TEST_SUITE_P(Groessen, DemoKonfiguration, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Klein" : "Voll"); });

}  // namespace
