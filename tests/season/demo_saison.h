// The demo league system (the small set or the full one, by the test's
// parameter), read as a new game reads it, and its first season planned.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/host.h"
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

namespace demo {

class Saison : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { ASSERT_TRUE(testhilfe::demo_welt_anlegen(testhilfe::demo_app(GetParam()), 1234, true)); }
  void TearDown() override { testhilfe::demo_welt_freigeben(); }
};

}  // namespace demo
