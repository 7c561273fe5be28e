/*
 * Ends the process on purpose in a child process, expecting exit code 1 and the clean-up hook's
 * line, marked fatal, on stderr.
 */
#include "platform/ende.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

void module_freed(bool fatal) { std::fprintf(stderr, "modules freed%s\n", fatal ? ", fatal" : ""); }

TEST(ProgrammEnde, FatalEndFreesTheModulesAndEndsTheProcess) {
  EXPECT_EXIT(
      {
        Programm_Ende_Aufraeumen = &module_freed;
        Programm_Ende("Init_Game: managerzahl=0!\n");
      },
      ::testing::ExitedWithCode(1), "modules freed, fatal");
}

}  // namespace
