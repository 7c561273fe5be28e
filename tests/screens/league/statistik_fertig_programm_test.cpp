// The club statistics left with "Fertig" in the whole program: the frame's
// statistics tab opens them, "Fertig" closes them onto a drawn page (the
// start menu of the section), not an empty frame, and the statistics tab
// opens them again at once. The page after "Fertig" goes into the build
// folder as vereinsinfo_fertig.png.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "host/skript.h"
#include "menu/menue.h"
#include "screens/league/statistik_screen.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::klicken;

struct Lauf {
  int schritt = 0;
  bool geoeffnet = false, geschlossen = false, wieder_offen = false;
  std::vector<uint16_t> bild;  // the page after "Fertig"
};
Lauf lauf;

bool weiter() {
  switch (lauf.schritt) {
    case 0:
      if (!am_zug()) break;
      klicken(360, 460);  // the frame's statistics tab
      lauf.schritt = 1;
      break;
    case 1:
      if (!Statistik_Screen_Offen()) break;
      lauf.geoeffnet = true;
      klicken(553 + 20, 450 + 12);  // "Fertig"
      lauf.schritt = 2;
      break;
    case 2:
      if (Statistik_Screen_Offen()) break;
      lauf.geschlossen = true;
      skript::warten(100);
      skript::aufruf([] { lauf.bild = skript::seite(); });
      klicken(360, 460);  // the statistics tab again
      lauf.schritt = 3;
      break;
    case 3:
      if (!Statistik_Screen_Offen()) break;
      lauf.wieder_offen = true;
      return false;
    default: break;
  }
  return true;
}

TEST(StatistikFertigProgramm, FertigLeavesADrawnPageAndTheTabOpensTheStatisticsAgain) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("statistik_fertig", &weiter, 20000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  EXPECT_TRUE(ergebnis.fehlertexte.empty()) << ergebnis.fehlertexte.front();
  ASSERT_TRUE(lauf.geoeffnet);
  ASSERT_TRUE(lauf.geschlossen);
  ASSERT_EQ(lauf.bild.size(), 640u * 480u);
  testhilfe::png_schreiben("vereinsinfo_fertig.png", lauf.bild.data(), 640, 480);
  // The main panel between the frame's name panels and its tabs shows a
  // picture, not the frame's plain fill.
  std::set<uint16_t> farben;
  for (int y = 60; y < 420; ++y)
    for (int x = 20; x < 580; ++x) farben.insert(lauf.bild[static_cast<std::size_t>(y * 640 + x)]);
  EXPECT_GT(farben.size(), 16u);
  EXPECT_TRUE(lauf.wieder_offen);
}

}  // namespace
