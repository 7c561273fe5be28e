// The save dialog over the money frame, as a player opens it there (the
// options menu's "Speichern unter neuem Namen", or its key): the frame's side column beside it
// stays as it was, its widest tab "Werbung" whole, where the dialog used to
// cover the tab's left edge and leave "erbung" standing beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/skript.h"
#include "menu/datei_dialog.h"
#include "menu/menue.h"
#include "platform/dialog.h"
#include "screens/economy/werbung_screen.h"
#include "screens/economy/wirtschaft_screens.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

struct Lauf {
  int schritt = 0, blicke = 0;
  std::vector<uint16_t> vorher, dialog;
  int tab_x = 0, tab_y = 0, tab_b = 0, tab_h = 0;
  bool dialog_offen = false;
};
Lauf lauf;

// What the player does in the dialog: a look, and "Abbrechen".
void im_dialog() {
  skript::warten(100);
  bild("speichern_dialog_werbung.png");
  skript::aufruf([] {
    lauf.dialog_offen = Menue_Datei_Dialog_Offen();
    lauf.dialog = skript::seite();
  });
  klicken(DATEI_DIALOG_ABBRUCH_X + 20, DATEI_DIALOG_KNOPF_Y + 10);
}

bool weiter() {
  if (++lauf.blicke > 20000) return false;
  switch (lauf.schritt) {
    case 0:  // the first turn: the money tab
      if (!am_zug()) break;
      klicken(200, 460);
      lauf.schritt = 1;
      break;
    case 1: {  // the money frame with its side column, looked at
      if (!Menue_Screen_Icon_Ist_Vorhanden(WERBUNG_ICON_SEITE)) break;
      const Menue_Icon* tab = Menue_Screen_Icon_Aus_Nummer(WERBUNG_ICON_SEITE);
      lauf.tab_x = tab->x, lauf.tab_y = tab->y, lauf.tab_b = tab->breite, lauf.tab_h = tab->hoehe;
      skript::maus_bewegen(300, 20);
      skript::warten(100);
      skript::aufruf([] { lauf.vorher = skript::seite(); });
      lauf.schritt = 2;
      break;
    }
    case 2:  // then saving under a new name, by its key (the options menu asks the same of the loop)
      if (skript::offen() > 0) break;
      // The dialog runs its own loop on the script, so what the player does
      // in it follows the key at once.
      skript::taste('I', true);
      for (int i = 0; i < 5; ++i) skript::warten(10);
      skript::taste('I', false);
      im_dialog();
      lauf.schritt = 4;
      break;
    case 4:  // back at the menus
      if (Menue_Datei_Dialog_Offen() || !am_zug() || skript::offen() > 0) break;
      return false;
    default: break;
  }
  return true;
}

TEST(SpeichernDialogProgramm, TheMoneyFramesSideColumnStaysWholeBesideTheSaveDialog) {
  lauf = Lauf{};
  Datei_Dialog_Skript_Bedienen(true);
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("speichern_dialog_werbung", &weiter,
                                                                                 200000);
  Datei_Dialog_Skript_Bedienen(false);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_TRUE(lauf.dialog_offen) << "step " << lauf.schritt << ", looks " << lauf.blicke;
  ASSERT_EQ(lauf.schritt, 4);
  ASSERT_EQ(lauf.vorher.size(), 640u * 480u);
  ASSERT_EQ(lauf.dialog.size(), 640u * 480u);
  ASSERT_GT(lauf.tab_b, 0);
  // Every pixel of the sponsors' tab is as it was before the dialog opened.
  int anders = 0;
  for (int y = lauf.tab_y; y < lauf.tab_y + lauf.tab_h; ++y)
    for (int x = lauf.tab_x; x < lauf.tab_x + lauf.tab_b; ++x)
      anders += lauf.vorher[static_cast<std::size_t>(y) * 640 + x] !=
                lauf.dialog[static_cast<std::size_t>(y) * 640 + x];
  EXPECT_EQ(anders, 0) << "tab at x " << lauf.tab_x << ", " << lauf.tab_b << " wide";
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

}  // namespace
