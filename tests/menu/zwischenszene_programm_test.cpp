// A cut-scene of the day's events as a player meets it in the whole program:
// the days run from the menus until the dice bring one to the manager's club;
// it waits for the player, who ends it with its end button, and the menus come
// back. Nothing drawn on the way runs past its box. Picture: zwischenszene.png.
#include <gtest/gtest.h>

#include "host/skript.h"
#include "menu/animation.h"
#include "menu/menue.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace {

using testhilfe::am_zug;
using testhilfe::klicken;

struct Lauf {
  int tage = 0;          // turns ended with "Weiter"
  int gesehen = 0;       // looks at the scene while it stood
  bool beendet = false;  // the end button was clicked
  bool zurueck = false;  // the menus came back after it
};
Lauf lauf;

bool weiter() {
  if (testhilfe::szene_offen()) {
    // The scene waits for the player: looked at a while, then ended.
    if (++lauf.gesehen == 1) {
      testhilfe::bild("zwischenszene.png");
    } else if (lauf.gesehen == 40 && !lauf.beendet) {
      testhilfe::szene_beenden();
      lauf.beendet = true;
    }
    return true;
  }
  if (lauf.beendet) {
    if (!am_zug()) return true;
    lauf.zurueck = true;
    return false;
  }
  if (am_zug()) {
    if (lauf.tage >= 40) return false;
    // The menus come back every day.
    Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
    ++lauf.tage;
    klicken(580, 460);  // the turn's end
    host::skript::warten(100);
  }
  return true;
}

TEST(ZwischenszeneProgramm, ASceneOfTheDayStandsOverTheMenusUntilThePlayerEndsIt) {
  lauf = Lauf{};
  testhilfe::szenen_selbst = true;
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("zwischenszene", &weiter, 600000);
  ASSERT_EQ(l.ergebnis, 0);
  ASSERT_GT(lauf.gesehen, 0) << "no scene in " << lauf.tage << " days";
  EXPECT_GE(lauf.gesehen, 40) << "the scene did not wait for the player";
  EXPECT_TRUE(lauf.zurueck);
  EXPECT_EQ(testhilfe::ueberlaeufe_zeilen(l), "");
  EXPECT_EQ(l.bilder.size(), 1u);
}

}  // namespace
