// The fixture the league screens' tests share: a demo league system at its
// start (clubs, players, the calendar and the competitions, the dice seeded),
// freed again after each test.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "records/spieler.h"
#include "model/spieler_config.h"
#include "records/team.h"
#include "records/team_config.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "support/demo_welt.h"
#include "support/umgebung.h"

class DemoWettbewerbe : public ::testing::Test {
 protected:
  // The small demo league set, or the full one.
  explicit DemoWettbewerbe(bool klein) : klein_(klein) {}

  void SetUp() override { ASSERT_TRUE(testhilfe::demo_welt_anlegen(testhilfe::demo_app(klein_), 1234, false)); }
  void TearDown() override { testhilfe::demo_welt_freigeben(); }

 private:
  bool klein_;
};
