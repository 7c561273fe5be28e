/*
 * Sets up a seeded game world from an application folder and releases it again. Clubs and players
 * load first; if either fails, the function returns before the calendar and competitions are
 * started.
 */
#include "support/demo_welt.h"

#include <cstdio>

#include "host/host.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "records/team.h"
#include "records/team_config.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"

namespace testhilfe {

::testing::AssertionResult demo_welt_anlegen(const std::string& app, int32_t seed, bool planen) {
  std::snprintf(App_Pfade.config, sizeof App_Pfade.config, "%s/config_files", app.c_str());
  Zufall_Init();  // seeds from the clock on its first use otherwise
  Zufall_Set_Seed(seed);
  if (Team(0) != 1) return ::testing::AssertionFailure() << "the clubs of " << app << " do not load";
  if (Spieler(0) != 1) return ::testing::AssertionFailure() << "the players of " << app << " do not load";
  Kalender_Init(nullptr);
  // Drops what loading has logged, so the captured log begins with the start of the competitions.
  host::log_clear_captured();
  Wettbewerbe_Starten(0, 0);
  if (planen) Kalender_Jedes_Jahr();
  return ::testing::AssertionSuccess();
}

void demo_welt_freigeben() {
  // Competitions and calendar, started last, are released before the clubs and players.
  Wettbewerb_Exit();
  Kalender_Exit();
  Team_Freigeben(1);
  Team_Config_Array_Freigeben();
  Spieler_Freigeben();
}

}  // namespace testhilfe
