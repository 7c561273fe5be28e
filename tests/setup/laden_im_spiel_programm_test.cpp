// A game loaded from the options menu while a manager is at his menus: every
// tab of the frame still opens its screen afterwards, as before the load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/skript.h"
#include "menu/datei_dialog.h"
#include "menu/menue.h"
#include "menu/menue_optionen.h"
#include "platform/dialog.h"
#include "platform/registry.h"
#include "setup/spielstand.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

struct Weg {
  int schritt = 0;
  int blicke = 0;
  bool gespeichert = false;
  bool geladen = false;
  int tab = MENUE_ICON_SYSTEMTAB_ERSTER;
  std::vector<int> geoeffnet;  // the tabs whose screen came up
  std::vector<uint16_t> dialog;
};
Weg weg;

void tab_klicken(int nummer) {
  const Menue_Icon* tab = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (tab == nullptr) return;
  testhilfe::klicken(tab->x + tab->breite / 2, tab->y + tab->hoehe / 2);
}

// Icons of the game's screens (the frame's own are 701..768) on the screen.
int screen_icons() {
  int n = 0;
  for (int i = 801; i < MENUE_ICONS; ++i) n += Menue_Screen.auf_schirm[i] != 0;
  return n;
}

// Clicks each tab in turn and notes the ones whose screen came up.
void tabs_durchgehen() {
  if (weg.tab > MENUE_ICON_SYSTEMTAB_LETZTER) return;
  const int nummer = weg.tab++;
  tab_klicken(nummer);
  host::skript::warten(60);
  host::skript::aufruf([nummer] {
    if (screen_icons() > 0) weg.geoeffnet.push_back(nummer);
  });
}

bool weiter() {
  if (++weg.blicke > 6000) return false;
  switch (weg.schritt) {
    case 0:
      if (!testhilfe::am_zug()) return true;
      // The game as it stands, saved, then the options menu's "Laden".
      weg.gespeichert = Disk_Spielstand_Speichern((std::string(App_Pfade.spielstand) + "\\im_spiel.wqs").c_str(), 1) ==
                        1;
      Menue_Optionen_Untermenue_Prozedur(2, 1, 0, 0);
      weg.schritt = 1;
      return weg.gespeichert;
    case 1:
      if (!Menue_Datei_Dialog_Offen()) return true;
      host::skript::warten(60);
      host::skript::aufruf([] { weg.dialog = host::skript::seite(); });
      // The only save, then "Laden".
      testhilfe::klicken(DATEI_DIALOG_X + 60, DATEI_DIALOG_ZEILE_Y + DATEI_DIALOG_ZEILE_HOEHE / 2);
      testhilfe::klicken(DATEI_DIALOG_OK_X + DATEI_DIALOG_KNOPF_BREITE / 2,
                         DATEI_DIALOG_KNOPF_Y + DATEI_DIALOG_KNOPF_HOEHE / 2);
      weg.schritt = 2;
      return true;
    case 2:
      if (Menue_Datei_Dialog_Offen() || !testhilfe::am_zug()) return true;
      weg.geladen = true;
      weg.schritt = 3;
      [[fallthrough]];
    case 3:
      if (!testhilfe::am_zug() || host::skript::offen() > 0) return true;
      if (weg.tab > MENUE_ICON_SYSTEMTAB_LETZTER) return false;
      tabs_durchgehen();
      testhilfe::bild("laden_im_spiel_tab_" + std::to_string(weg.tab - 1) + ".png");
      return true;
  }
  return false;
}

TEST(LadenImSpielProgramm, AfterALoadFromTheOptionsMenuEveryTabOpensItsScreen) {
  weg = Weg{};
  // The game's own dialog, as a player sees it.
  Datei_Dialog_Skript_Bedienen(true);
  const testhilfe::Programmlauf lauf = testhilfe::schrittweise_laufen_lassen("laden_im_spiel", &weiter, 20000);
  Datei_Dialog_Skript_Bedienen(false);
  ASSERT_TRUE(weg.gespeichert);
  ASSERT_FALSE(weg.dialog.empty());
  testhilfe::png_schreiben("laden_im_spiel_dialog.png", weg.dialog.data(), 640, 480);
  EXPECT_TRUE(weg.geladen);
  EXPECT_NE(lauf.log.find("im_spiel.wqs"), std::string::npos);
  EXPECT_EQ(lauf.log.find("Menue_Noch_Nicht_Da"), std::string::npos);
  EXPECT_EQ(weg.geoeffnet.size(),
            static_cast<std::size_t>(MENUE_ICON_SYSTEMTAB_LETZTER - MENUE_ICON_SYSTEMTAB_ERSTER + 1));
}

}  // namespace
