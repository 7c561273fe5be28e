// The whole program on the demo installation: the first start leaves its mark,
// the frame is drawn from the installation's pictures, and a click on the
// end-of-turn button ends the turn.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "platform/dienste.h"
#include "platform/fenster.h"
#include "platform/registry.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

namespace skript = host::skript;

int ergebnis_der_runde = -1;
std::string app_ordner;

// A turn of the first manager, pass by pass, until it ends.
void menue_runde() {
  app_ordner = App_Pfade.anwendung;
  Menue_Rein(0, 1);
  int neu = 1;
  while (!Beenden_Flag) {
    Win95_Nachricht_Holen();
    const int r = Menue_Schleife_Schritt(neu, -1);
    neu = 0;
    if (r == CHECK_RUNDE_ENDE) {
      ergebnis_der_runde = r;
      return;
    }
  }
}

TEST(MenueProgramm, FrameFromTheInstallationAndTheEndOfTurnButton) {
  testhilfe::eingabe_neu();
  std::vector<uint16_t> seite;
  skript::warten(300);
  skript::aufruf([&] { seite = skript::seite(); });
  // Onto the end-of-turn button (the loop takes a pass to leave the icon under
  // the mouse and one to settle on the new one), then a click.
  skript::maus_bewegen(580, 460);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  skript::warten(50);
  skript::schliessen();  // should the turn not end

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen(
      "menue_runde", "", [](Dienste& d) { d.Zeit_Hauptschleife = &menue_runde; });

  EXPECT_EQ(lauf.ergebnis, 0);
  EXPECT_EQ(ergebnis_der_runde, CHECK_RUNDE_ENDE);
  EXPECT_EQ(testhilfe::datei_lesen(app_ordner + "/started.txt"), "MoinMoin!");
  ASSERT_EQ(seite.size(), 640u * 480u);
  // The end-of-turn button's gold frame, the light frame of a tab and the
  // field of the menu background behind the screens.
  const uint16_t gold = seite[440 * 640 + 530], tab = seite[440 * 640 + 10], feld = seite[240 * 640 + 300];
  EXPECT_NE(gold, 0);
  EXPECT_NE(gold, tab);
  EXPECT_NE(tab, feld);
  EXPECT_NE(feld, 0);
  testhilfe::eingabe_neu();
}

}  // namespace
