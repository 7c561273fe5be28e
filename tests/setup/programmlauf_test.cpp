// The whole program in this process, driven by the input script.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host/skript.h"
#include "platform/anzeige.h"
#include "platform/fenster.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

TEST(Programmlauf, WindowClosedWhileTheScreenOpensEndsTheRunNormally) {
  testhilfe::eingabe_neu();
  std::vector<uint16_t> seite;
  int tiefe = 0;
  skript::warten(50);
  skript::aufruf([&] {
    seite = skript::seite();
    tiefe = Win95_Anzeige_Tiefe;
  });
  skript::schliessen();

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("schliessen");

  EXPECT_EQ(lauf.ergebnis, 0);
  EXPECT_NE(lauf.log.find("**** ALLES IM LOT, JUNGS !!! ****"), std::string::npos);
  EXPECT_EQ(skript::offen(), 0u);
  EXPECT_EQ(Beenden_Flag, 1);
  // The page was open, black and 16 bits deep while the script ran, and is closed after.
  ASSERT_EQ(seite.size(), 640u * 480u);
  EXPECT_TRUE(std::all_of(seite.begin(), seite.end(), [](uint16_t p) { return p == 0; }));
  EXPECT_EQ(tiefe, 16);
  EXPECT_TRUE(skript::seite().empty());
  testhilfe::eingabe_neu();
}

}  // namespace
