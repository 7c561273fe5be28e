// The fixture the league screens' tests share: a demo league system at its
// start (clubs, players, the calendar and the competitions, the dice seeded),
// freed again after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "model/spieler.h"
#include "model/spieler_config.h"
#include "model/team.h"
#include "model/team_config.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "season/kalender.h"
#include "season/wettbewerb.h"
#include "support/umgebung.h"

class DemoWettbewerbe : public ::testing::Test {
 protected:
  // The small demo league set, or the full one.
  explicit DemoWettbewerbe(bool klein) : klein_(klein) {}

  void SetUp() override {
    const std::string app = testhilfe::demo_app(klein_);
    std::snprintf(App_Pfade.config, sizeof App_Pfade.config, "%s/config_files", app.c_str());
    Zufall_Init();
    Zufall_Set_Seed(1234);
    ASSERT_EQ(Team(0), 1);
    ASSERT_EQ(Spieler(0), 1);
    Kalender_Init(nullptr);
    Wettbewerbe_Starten(0, 0);
  }
  void TearDown() override {
    Wettbewerb_Exit();
    Kalender_Exit();
    Team_Freigeben(1);
    Team_Config_Array_Freigeben();
    Spieler_Freigeben();
  }

 private:
  bool klein_;
};
