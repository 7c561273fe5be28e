// A whole match of the demo league in the engine, headless, from a seed.
#include "match/spielfeld_partie.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "demo_spiel.h"
#include "host/host.h"
#include "support/umgebung.h"

namespace {

class Partie : public ::testing::Test {
 protected:
  void TearDown() override { demo_spiel::abbauen(); }

  // Plays the first match of the demo league from `seed`; its events.
  std::string spielen(int32_t seed) {
    demo_spiel::abbauen();
    const int lock = demo_spiel::aufbauen(testhilfe::demo_app(), testhilfe::temp_ordner("partie"), seed);
    EXPECT_NE(lock, 0);
    bool elfer = true;
    EXPECT_TRUE(Spielfeld_Spiel_Austragen(lock, &elfer));
    EXPECT_FALSE(elfer);
    return demo_spiel::ereignisse(lock);
  }
};

TEST_F(Partie, Drucken) {
  const std::string e = spielen(4711);
  std::printf("%s", e.c_str());
  const std::string log = host::log_captured();
  std::printf("%s\n", log.substr(log.size() > 3000 ? log.size() - 3000 : 0).c_str());
}

}  // namespace
