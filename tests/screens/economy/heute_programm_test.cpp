// The planning pages that plan from today, in the whole program: the planning
// menu's key opens the training camp, its "Motivation" tab the motivation
// page. Both ask the calendar for today: the log holds no fault for that
// (the page captured as motivation_heute.png).
#include <gtest/gtest.h>

#include <string>

#include "host/skript.h"
#include "menu/menue.h"
#include "records/kalender.h"
#include "screens/economy/motivation_screen.h"
#include "screens/economy/trainingslager_screen.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

struct Lauf {
  int schritt = 0, warten = 0;
  bool lager = false, motivation = false;
};
Lauf lauf;

bool warten() { return ++lauf.warten < 3000; }

bool weiter() {
  switch (lauf.schritt) {
    case 0:  // the first turn: the planning menu's key
      if (!testhilfe::am_zug()) return true;
      skript::taste('L', true);
      for (int k = 0; k < 5; ++k) skript::warten(20);
      skript::taste('L', false);
      lauf.schritt = 1;
      return true;
    case 1: {  // the camp's page; its "Motivation" tab
      if (!Trainingslager_Screen_Offen()) return warten();
      lauf.lager = true;
      const Menue_Icon* tab = Menue_Screen_Icon_Aus_Nummer(MOTIVATION_TAB);
      if (tab == nullptr) return false;
      testhilfe::klicken(tab->x + tab->breite / 2, tab->y + tab->hoehe / 2);
      lauf.schritt = 2;
      return true;
    }
    case 2:  // the motivation page
      if (!Menue_Screen_Icon_Ist_Vorhanden(MOTIVATION_VORSCHLAG)) return warten();
      lauf.motivation = true;
      skript::maus_bewegen(620, 20);
      testhilfe::bild("motivation_heute.png");
      skript::aufruf([] { lauf.schritt = 4; });
      lauf.schritt = 3;
      return true;
    case 3:  // once the picture is taken
      return warten();
    default: return false;
  }
}

TEST(HeuteProgramm, TheCampAndMotivationPagesAskForTodayWithoutAFaultInTheLog) {
  lauf = Lauf{};
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("heute", &weiter, 200000);
  ASSERT_EQ(l.ergebnis, 0) << l.log;
  EXPECT_TRUE(lauf.lager);
  ASSERT_TRUE(lauf.motivation) << l.log.substr(l.log.size() > 4000 ? l.log.size() - 4000 : 0);
  EXPECT_EQ(l.log.find("Kalender_Get_Datum"), std::string::npos) << l.log.substr(l.log.find("Kalender_Get_Datum"), 200);
}

}  // namespace
