// The demo league system (the small set or the full one, by the test's
// parameter), read as a new game reads it, and its first season planned.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/host.h"
#include "model/spieler.h"
#include "model/spieler_config.h"
#include "model/team.h"
#include "model/team_config.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "season/kalender.h"
#include "season/wettbewerb.h"
#include "support/umgebung.h"

namespace demo {

class Saison : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    const std::string app = testhilfe::demo_app(GetParam());
    std::snprintf(App_Pfade.config, sizeof App_Pfade.config, "%s/config_files", app.c_str());
    Zufall_Init();  // seeds from the clock on its first use otherwise
    Zufall_Set_Seed(1234);
    ASSERT_EQ(Team(0), 1);
    ASSERT_EQ(Spieler(0), 1);
    Kalender_Init(nullptr);
    host::log_clear_captured();
    Wettbewerbe_Starten(0, 0);
    Kalender_Jedes_Jahr();
  }
  void TearDown() override {
    Wettbewerb_Exit();
    Kalender_Exit();
    Team_Freigeben(1);
    Team_Config_Array_Freigeben();
    Spieler_Freigeben();
  }
};

}  // namespace demo
