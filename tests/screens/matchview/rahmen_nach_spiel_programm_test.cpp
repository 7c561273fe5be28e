// The menus after a left match view, in the whole program, as a manager plays
// his match day: the frame's statistics tab opens the club statistics, a
// click where the frame's "Weiter" lies closes them with their "Fertig",
// the next one ends the turn; the team screen before kick-off starts the
// match, and the view is left with its last button. When the menus come back
// with the day's mail, the frame is whole: its tabs, "Weiter" and the side
// column are on the screen, nothing of the statistics is left over them, and
// the tab bar shows as drawn whole (rahmen_nach_spiel.png).
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "host/skript.h"
#include "match/spielansicht.h"
#include "match/spielfeld.h"
#include "match/spielfeld_szene.h"
#include "match/spielszene_ressourcen.h"
#include "match/spieltag.h"
#include "menu/menue.h"
#include "records/kalender.h"
#include "screens/league/statistik_screen.h"
#include "setup/zeit.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::klicken;

struct Lauf {
  int schritt = 0;
  int32_t letzter_tag = -1;
  bool verlassen = false;  // the view was left with its button
  std::vector<uint16_t> bild;
  std::set<int> fehlend;  // frame icons not on the screen when the menus came back
  std::set<int> reste;    // icons on the modal layers then
  int anders = 0;         // pixels of the tab bar that differ from it drawn whole
};
Lauf lauf;

Spielfeld* gezeigt() {
  if (!Spielszene_Geladen() || !Spielfeld_Echtzeit()) return nullptr;
  Spielfeld* s = Spielansichten[0].Spielfeld;
  return s != nullptr && Spielansichten[0].Sichtbar ? s : nullptr;
}

void weiter_klicken() {
  lauf.letzter_tag = Kalender_Get_Tag();
  klicken(580, 460);
}

bool spielt_heute() {
  int seite = 0;
  return Spieltag_Get_Gegner(Menue_Screen.manager, &seite, nullptr, nullptr, nullptr) >= 0;
}

bool weiter() {
  const bool neuer_zug = am_zug() && Kalender_Get_Tag() != lauf.letzter_tag;
  switch (lauf.schritt) {
    case 0:  // the menus come back on the club's match days; a day before the first goes by
      if (!neuer_zug) break;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
      if (!spielt_heute()) {
        weiter_klicken();
        break;
      }
      lauf.letzter_tag = Kalender_Get_Tag();
      klicken(360, 460);  // the match day's turn: the frame's statistics tab
      lauf.schritt = 2;
      break;
    case 2:  // "Weiter" where the statistics have their "Fertig": it closes them
      if (!Statistik_Screen_Offen()) break;
      klicken(580, 460);
      lauf.schritt = 3;
      break;
    case 3:  // "Weiter" again: the turn ends
      if (Statistik_Screen_Offen() || !am_zug() || skript::offen() > 0) break;
      klicken(580, 460);
      lauf.schritt = 4;
      break;
    case 4: {  // the match shown (the team screen before kick-off was left), then the view left
      Spielfeld* s = gezeigt();
      if (s == nullptr || s->minute < 3) break;
      klicken(612 + 14, 445 + 14);
      lauf.verlassen = true;
      lauf.schritt = 5;
      break;
    }
    case 5:  // the next match day's menus, with the day's mail, as the player finds them
      if (!am_zug() || Kalender_Get_Tag() == lauf.letzter_tag) break;
      skript::maus_bewegen(5, 300);
      for (int i = 0; i < 10; ++i) skript::warten(50);
      lauf.schritt = 6;
      break;
    case 6:
      if (skript::offen() > 0) break;
      skript::aufruf([] {
        lauf.bild = skript::seite();
        for (int n : {703, 704, 705, 706, 707, MENUE_ICON_RUNDE_ENDE, 712, 713, 708, 721, 722})
          if (!Menue_Screen_Icon_Ist_Vorhanden(n)) lauf.fehlend.insert(n);
        // Nothing of a screen is left on the modal layers over the frame,
        // and the tab bar the player sees is the tab bar drawn whole.
        for (int e = MENUE_EBENE_MODAL; e < MENUE_EBENEN; ++e)
          for (int slot = 0; slot <= Menue_Screen.hoechster[e]; ++slot)
            if (const Menue_Icon* i = Menue_Screen.ebene[e][slot]) lauf.reste.insert(i->nummer);
        Menue_Screen_Ganz_Neu_Zeichnen();
        const std::vector<uint16_t> ganz = skript::seite();
        for (int y = 440; y < 480; ++y)
          for (int x = 0; x < 640; ++x) {
            const std::size_t p = static_cast<std::size_t>(y * 640 + x);
            if (p < lauf.bild.size() && ganz[p] != lauf.bild[p]) ++lauf.anders;
          }
      });
      lauf.schritt = 7;
      break;
    case 7: return skript::offen() > 0;
    default: return false;
  }
  return true;
}

TEST(RahmenNachSpielProgramm, AfterTheLeftViewTheMenusComeBackInAWholeFrame) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("rahmen_nach_spiel", &weiter, 400000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  EXPECT_TRUE(ergebnis.fehlertexte.empty()) << ergebnis.fehlertexte.front();
  ASSERT_TRUE(lauf.verlassen);
  ASSERT_EQ(lauf.schritt, 7);
  ASSERT_EQ(lauf.bild.size(), 640u * 480u);
  // The page as the player saw it, before the test drew it whole.
  testhilfe::png_schreiben("rahmen_nach_spiel.png", lauf.bild.data(), 640, 480);
  EXPECT_TRUE(lauf.fehlend.empty()) << "frame icons missing, the first " << *lauf.fehlend.begin();
  EXPECT_TRUE(lauf.reste.empty()) << "left over the frame: icon " << *lauf.reste.begin();
  EXPECT_EQ(lauf.anders, 0);
}

}  // namespace
