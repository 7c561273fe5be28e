// The demo league system read in this process the way a new game reads it,
// for the tests of the modules that work on a whole league system.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace testhilfe {

// Reads the configuration of the installation at `app` (demo_app(),
// demo_app_gross()): the dice started and seeded with `seed`, the clubs and
// players, a new calendar and the competitions of set 0; with `planen` the
// first season planned as well. The captured log starts afresh just before the
// competitions. Fails when the clubs or the players do not load.
::testing::AssertionResult demo_welt_anlegen(const std::string& app, int32_t seed, bool planen);
// Frees what demo_welt_anlegen built, the last first.
void demo_welt_freigeben();

}  // namespace testhilfe
