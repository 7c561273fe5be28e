// Icon numbers in the whole program: the registry gives one record per
// number, so a lookup by number on a page must give the record that stands on
// that page. A player opens the transfer market's search page (team tab,
// squad strip) and then the league table (league tab); on both pages every
// icon on the screen is the record the registry holds for its number, and no
// icon added on the way was defined twice.
// Pictures: ikonen_suche.png, ikonen_tabelle.png.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "host/skript.h"
#include "menu/menue.h"
#include "screens/league/ligen_tabelle.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_suche_screen.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

struct Lauf {
  int schritt = 0, warten = 0;
  bool suche = false, tabelle = false;
  int suche_icons = 0, tabelle_icons = 0;
  // Numbers whose record on the screen is not the registry's.
  std::set<int> fremd;
};
Lauf lauf;

bool warten_auf(bool da) {
  if (da) {
    lauf.warten = 0;
    return true;
  }
  return ++lauf.warten < 3000;
}

// Every icon on the screen against the registry; the count looked at.
int schirm_pruefen() {
  int n = 0;
  for (int e = 0; e < MENUE_EBENEN; ++e)
    for (int slot = 0; slot <= Menue_Screen.hoechster[e]; ++slot) {
      const Menue_Icon* i = Menue_Screen.ebene[e][slot];
      if (i == nullptr || i->nummer < 0) continue;
      ++n;
      if (Menue_Screen_Icon_Aus_Nummer(i->nummer) != i) lauf.fremd.insert(i->nummer);
    }
  return n;
}

bool schritt() {
  switch (lauf.schritt) {
    case 0:  // the first turn: the team tab
      if (!am_zug()) return true;
      klicken(40, 460);
      lauf.schritt = 1;
      break;
    case 1:  // the squad strip's search button
      if (!Spieler_Einsetzen_Offen()) return warten_auf(false);
      klicken(603 + 17, 274 + 17);
      lauf.schritt = 2;
      break;
    case 2:  // the search page; then the league tab
      if (!Spieler_Suche_Screen_Offen() || skript::offen() > 0) return warten_auf(false);
      lauf.suche = Menue_Screen_Icon_Ist_Vorhanden(SUCHE_ICON_TOR) && Menue_Screen_Icon_Ist_Vorhanden(SUCHE_ICON_AKTIV);
      lauf.suche_icons = schirm_pruefen();
      skript::maus_bewegen(620, 20);
      bild("ikonen_suche.png");
      klicken(280, 460);
      lauf.schritt = 3;
      break;
    case 3:  // the league table with its rows
      if (!Ligen_Tabelle_Offen() || !Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_TABELLENZEILE) || skript::offen() > 0)
        return warten_auf(false);
      lauf.tabelle = true;
      lauf.tabelle_icons = schirm_pruefen();
      skript::maus_bewegen(620, 20);
      bild("ikonen_tabelle.png");
      return false;
    default: return false;
  }
  return true;
}

TEST(IkonenNummernProgramm, TheSearchPageAndTheLeagueTableKeepTheirOwnIconRecords) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("ikonen_nummern", &schritt, 40000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_TRUE(lauf.suche);
  ASSERT_TRUE(lauf.tabelle);
  EXPECT_GT(lauf.suche_icons, 20);
  EXPECT_GT(lauf.tabelle_icons, 20);
  std::ostringstream fremd;
  for (int n : lauf.fremd) fremd << n << ' ';
  EXPECT_TRUE(lauf.fremd.empty()) << "records not the registry's: " << fremd.str();
  // The toolkit says so when an icon comes up whose number another record holds.
  EXPECT_EQ(ergebnis.log.find("doppelt definiert"), std::string::npos) << ergebnis.log;
  EXPECT_EQ(ergebnis.bilder.size(), 2u);
}

}  // namespace
