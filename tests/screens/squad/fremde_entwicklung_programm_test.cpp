// Another club's player's development tab in the whole program, as a manager
// reaches it: the team tab, the squad strip's player comparison sorted by age,
// a computer club's player's "Informationen", his "Stärke-Entwicklung" tab.
// The manager keeps no records of him: the page says so, and the log holds
// no fault for it (captured as entwicklung_fremd.png).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cp1252.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "records/manager.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_entwicklung.h"
#include "screens/squad/spieler_kontext.h"
#include "screens/squad/spieler_screen.h"
#include "screens/squad/spielervergleich.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::klicken;

struct Lauf {
  int schritt = 0, warten = 0, team = -1;
  int spnr = -1, besitzer = -1;
  bool seite = false, eigene_daten = true;
  std::vector<std::string> texte;  // what the tab drew
};
Lauf lauf;

bool warten() { return ++lauf.warten < 3000; }

bool weiter() {
  switch (lauf.schritt) {
    case 0:  // the first turn: the team tab
      if (!testhilfe::am_zug()) return true;
      lauf.team = Menue_Screen.manager;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
      klicken(40, 460);
      lauf.schritt = 1;
      return true;
    case 1:  // the squad strip's comparison button
      if (!Spieler_Einsetzen_Offen()) return warten();
      klicken(603 + 17, 310 + 17);
      lauf.schritt = 2;
      return true;
    case 2: {  // sorted by age from the sort button's menu: other clubs' young players come first
      if (!Spieler_Spielervergleich_Offen()) return warten();
      if (!testhilfe::icon_menue_waehlen(VERGLEICH_ICON_SORTIEREN, 6)) return false;
      lauf.schritt = 3;
      return true;
    }
    case 3: {  // the first row of another club: his menu's information
      if (Manager_Icon_Word_Data_Lesen(lauf.team, VERGLEICH_ICON_KRITERIUM) != 6) return warten();
      const std::vector<Vergleich_Zeile>& zeilen = Spieler_Spielervergleich_Angezeigt();
      const int erste = Spieler_Spielervergleich_Erste_Zeile();
      int r = -1;
      for (int k = 0; k < VERGLEICH_SICHTBAR && erste + k < static_cast<int>(zeilen.size()) && r < 0; ++k) {
        const Vergleich_Zeile& z = zeilen[static_cast<std::size_t>(erste + k)];
        if (z.team >= 0 && z.team != lauf.team) r = k, lauf.spnr = z.spieler, lauf.besitzer = z.team;
      }
      const Menue_Icon* liste = Menue_Screen_Icon_Aus_Nummer(VERGLEICH_ICON_LISTE);
      Menue_Kontextmenue* m = r >= 0 ? Spieler_Kontext_Menue_Fuer(lauf.spnr, lauf.besitzer) : nullptr;
      if (m == nullptr || liste == nullptr) return false;
      const Menue_Kontextmenue kopie = *m;
      const int x = liste->x + 40, y = liste->y + 3 + 14 * r + 7;
      testhilfe::rechts_klicken(x, y);
      testhilfe::menue_eintrag_waehlen(kopie, KONTEXT_INFORMATIONEN, x, y);
      lauf.schritt = 4;
      return true;
    }
    case 4:  // his screen: the development tab (tabs top to bottom 0, 1, 4, 2: the fourth)
      if (!Spieler_Screen_Offen() || Spieler_Screen_Spieler() != lauf.spnr) return warten();
      skript::aufruf([] { testhilfe::texte_mitschreiben(); });
      klicken(525, 129 + 23 * 4 + 10);
      lauf.schritt = 5;
      return true;
    case 5:
      if (Spieler_Screen_Seite_Lesen() != SPIELER_SEITE_ENTWICKLUNG) return warten();
      lauf.seite = true;
      lauf.eigene_daten = Manager_Zusatzspieler_Vorhanden(lauf.team, lauf.spnr);
      skript::maus_bewegen(620, 20);
      skript::warten(20);
      testhilfe::bild("entwicklung_fremd.png");
      skript::aufruf([] { lauf.texte = testhilfe::mitgeschrieben(); });
      lauf.schritt = 6;
      return true;
    case 6:  // once the picture is taken
      return lauf.texte.empty() && warten();
    default: return false;
  }
}

TEST(FremdeEntwicklungProgramm, AnotherClubsPlayersDevelopmentTabSaysWhyItIsEmptyWithoutAFault) {
  lauf = Lauf{};
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("entwicklung_fremd", &weiter, 200000);
  ASSERT_EQ(l.ergebnis, 0) << l.log;
  ASSERT_TRUE(lauf.seite) << "step " << lauf.schritt << "\n"
                          << l.log.substr(l.log.size() > 4000 ? l.log.size() - 4000 : 0);
  EXPECT_FALSE(lauf.eigene_daten);
  bool gesagt = false;
  for (const std::string& t : lauf.texte)
    gesagt |= t.find("Sie können nur die Entwicklungskurven Ihrer"_w) != std::string::npos;
  EXPECT_TRUE(gesagt);
  EXPECT_EQ(l.log.find("Manager_Zusatzspieler_Array_Position"), std::string::npos);
}

}  // namespace
