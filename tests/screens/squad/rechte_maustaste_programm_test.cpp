// The right button and the help texts on the squad screens, in the whole
// program, as a manager works them.
//
// The team list's and the search list's rows that show nobody answer a
// right click alike: nothing of theirs is there, so the options menu opens
// (rechts_leer_team.png, rechts_leer_suche.png). The eye of the team list,
// reached straight from the quick-sort button beside it and clicked at once,
// opens its own menu, not the options menu (rechts_auge.png).
//
// A player's contract page opened from the search page over a row's menu
// covers the search page: pointing where the search page has a field shows
// no help of that hidden field (vertrag_ohne_fremde_hilfe.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "host/skript.h"
#include "menu/hilfe.h"
#include "menu/liste_popup.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/menue_kontextmenue.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_kontext.h"
#include "screens/squad/spieler_screen.h"
#include "screens/squad/spieler_suche_screen.h"
#include "screens/squad/spieler_vertrag.h"
#include "squad/spieler_suche.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

int blicke = 0;
// Waits for `da`; a road that stops gives up after many looks.
bool warten_auf(bool da) {
  if (da) {
    blicke = 0;
    return true;
  }
  return ++blicke < 3000;
}

Team_Suchprofile* profil(int team) {
  return static_cast<Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, team, nullptr, WERT_LESEN));
}

// The search positions as the test wants them: the first over the whole
// pitch, any age and strength, or none at all.
void suche_setzen(int team, bool eine) {
  Team_Suchprofile* p = profil(team);
  if (p == nullptr) return;
  for (int s = 0; s < SUCHE_POSITIONEN; ++s) p->aktiv[s] = 0;
  if (!eine) return;
  p->aktiv[0] = 1;
  p->torwart[0] = 0;
  p->alter_min[0] = 16, p->alter_max[0] = 42;
  p->staerke_min[0] = 1, p->staerke_max[0] = 999;
  p->zone_von[0] = 0, p->zone_bis[0] = 26 * 17 + 16;
}

Menue_Icon* icon(int nummer) { return Menue_Screen_Icon_Aus_Nummer(nummer); }

// ---- Right clicks -------------------------------------------------------------

struct Rechts {
  int schritt = 0, team = -1;
  std::string leer_team, leer_suche, auge;  // the titles of the menus that opened
};
Rechts rechts;

// The title of the list that is up when the script gets there.
void titel_merken(std::string* ziel) {
  skript::aufruf([ziel] {
    const Menue_Kontextmenue* k = Liste_Popup_Offen();
    *ziel = k == nullptr ? "(keines)" : k->titel ? k->titel : "(ohne Titel)";
  });
}

void popup_schliessen() {
  skript::maus_bewegen(320, 20);
  skript::warten(POPUP_AUSSEN_MS + 100);
  skript::warten(POPUP_AUSSEN_MS + 100);
}

// A right click as a player makes it, the menu it opens looked at and pictured.
void rechts_klicken_und_ansehen(int x, int y, std::string* titel, const char* bildname) {
  testhilfe::rechts_klicken(x, y);
  titel_merken(titel);
  bild(bildname);
  popup_schliessen();
}

// The lowest row the team list shows.
int team_liste_unten() {
  int unten = -1;
  for (int n = EINSETZEN_ICON_ZEILE; n < EINSETZEN_ICON_ZEILE + EINSETZEN_ZEILEN; ++n)
    if (Menue_Screen_Icon_Ist_Vorhanden(n)) unten = std::max(unten, icon(n)->y + icon(n)->hoehe);
  return unten;
}

bool rechts_weiter() {
  switch (rechts.schritt) {
    case 0:  // the team tab
      if (!am_zug()) break;
      rechts.team = Menue_Screen.manager;
      klicken(40, 460);
      rechts.schritt = 1;
      break;
    case 1: {  // only the eleven: the list ends well above its foot
      if (!Spieler_Einsetzen_Offen()) return warten_auf(false);
      const Menue_Icon* elf = icon(EINSETZEN_ICON_NUR_ELF);
      if (elf == nullptr) return false;
      klicken(elf->x + elf->breite / 2, elf->y + elf->hoehe / 2);
      rechts.schritt = 2;
      break;
    }
    case 2: {  // below the last row; then the eye, straight from the quick-sort button
      if (skript::offen() > 0) break;
      const int unten = team_liste_unten();
      if (unten < 0 || unten + 30 > 412) return warten_auf(false);
      rechts_klicken_und_ansehen(60, unten + 20, &rechts.leer_team, "rechts_leer_team.png");
      const Menue_Icon* schnell = icon(EINSETZEN_ICON_SCHNELL);
      const Menue_Icon* auge = icon(EINSETZEN_ICON_ANZEIGE);
      if (schnell == nullptr || auge == nullptr) return false;
      skript::maus_bewegen(schnell->x + schnell->breite / 2, schnell->y + schnell->hoehe / 2);
      for (int i = 0; i < 10; ++i) skript::warten(20);
      skript::maus_bewegen(auge->x + auge->breite / 2, auge->y + auge->hoehe / 2);
      skript::maustaste(2, true);
      skript::maustaste(2, false);
      for (int i = 0; i < 10; ++i) skript::warten(50);
      titel_merken(&rechts.auge);
      bild("rechts_auge.png");
      popup_schliessen();
      rechts.schritt = 3;
      break;
    }
    case 3:  // the search page without a search position: its list shows nobody
      if (skript::offen() > 0) break;
      suche_setzen(rechts.team, false);
      klicken(603 + 17, 274 + 17);
      rechts.schritt = 4;
      break;
    case 4: {  // a row far below the list's note
      if (!Spieler_Suche_Screen_Offen()) return warten_auf(false);
      const Menue_Icon* r = icon(SUCHE_ICON_ZEILE + 12);
      if (r == nullptr) return false;
      rechts_klicken_und_ansehen(r->x + 40, r->y + r->hoehe / 2, &rechts.leer_suche, "rechts_leer_suche.png");
      rechts.schritt = 5;
      break;
    }
    case 5: return skript::offen() > 0;
    default: return false;
  }
  return true;
}

TEST(RechteMaustasteProgramm, EmptyRowsOpenTheOptionsMenuAndTheEyeItsOwnMenu) {
  rechts = Rechts{};
  blicke = 0;
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("rechte_maustaste", &rechts_weiter,
                                                                                 40000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  EXPECT_TRUE(ergebnis.fehlertexte.empty()) << ergebnis.fehlertexte.front();
  ASSERT_EQ(rechts.schritt, 5);
  EXPECT_EQ(rechts.leer_team.rfind("Optionen (", 0), 0u) << rechts.leer_team;
  EXPECT_EQ(rechts.leer_suche.rfind("Optionen (", 0), 0u) << rechts.leer_suche;
  EXPECT_EQ(rechts.auge, "Anzeige von:");
}

// ---- Help of a covered page ---------------------------------------------------

struct Hilfe {
  int schritt = 0, team = -1;
  int feld = -1;         // the search page's field the pointer rests over
  int aktiv = -2;        // the icon active there with the contract page up (-1 none)
  int aktiv_ebene = -1;  // its layer
  bool vertrag = false;  // the contract page was up
};
Hilfe hilfe;

bool hilfe_weiter() {
  switch (hilfe.schritt) {
    case 0:  // the team tab
      if (!am_zug()) break;
      hilfe.team = Menue_Screen.manager;
      suche_setzen(hilfe.team, true);
      klicken(40, 460);
      hilfe.schritt = 1;
      break;
    case 1:  // the squad strip's search button
      if (!Spieler_Einsetzen_Offen()) return warten_auf(false);
      klicken(603 + 17, 274 + 17);
      hilfe.schritt = 2;
      break;
    case 2: {  // the first row's menu: "Spieler-Informationen"
      if (!Spieler_Suche_Screen_Offen() || Spieler_Suche_Angezeigt().empty()) return warten_auf(false);
      Menue_Icon* r = icon(SUCHE_ICON_ZEILE);
      Menue_Kontextmenue* m = r && r->kontext ? r->kontext(r) : nullptr;
      if (m == nullptr) return false;
      const Menue_Kontextmenue kopie = *m;
      const int x = r->x + 30, y = r->y + r->hoehe / 2;
      testhilfe::rechts_klicken(x, y);
      testhilfe::menue_eintrag_waehlen(kopie, KONTEXT_INFORMATIONEN, x, y);
      hilfe.schritt = 3;
      break;
    }
    case 3: {  // its tab "Vertragsverhandlung"
      if (!Spieler_Screen_Offen()) return warten_auf(false);
      const Menue_Icon* tab = icon(SPIELER_SCREEN_ICON_TAB_ERSTER + SPIELER_SEITE_VERTRAG);
      if (tab == nullptr) return false;
      klicken(tab->x + tab->breite / 2, tab->y + tab->hoehe / 2);
      hilfe.schritt = 4;
      break;
    }
    case 4: {  // the pointer rests near the lower left, over the hidden page's lowest age field
      if (!Menue_Screen_Icon_Ist_Vorhanden(VERTRAG_ICON_ABGEBEN)) return warten_auf(false);
      hilfe.vertrag = true;
      hilfe.feld = SUCHE_ICON_ALTER_MIN + 2 * SUCHE_ICON_SLOT_ABSTAND;
      const Menue_Icon* f = icon(hilfe.feld);
      if (f == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(hilfe.feld)) return false;
      skript::maus_bewegen(f->x + f->breite / 2, f->y + f->hoehe / 2);
      for (int i = 0; i < 30; ++i) skript::warten(100);
      skript::aufruf([] {
        const Menue_Icon* a = Menue_Get_Aktives_Icon();
        hilfe.aktiv = a ? a->nummer : -1;
        hilfe.aktiv_ebene = a ? a->ebene : -1;
      });
      bild("vertrag_ohne_fremde_hilfe.png");
      hilfe.schritt = 5;
      break;
    }
    case 5: return skript::offen() > 0;
    default: return false;
  }
  return true;
}

TEST(RechteMaustasteProgramm, TheContractPageShowsNoHelpOfTheSearchPageUnderIt) {
  hilfe = Hilfe{};
  blicke = 0;
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("vertrag_hilfe", &hilfe_weiter, 40000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  EXPECT_TRUE(ergebnis.fehlertexte.empty()) << ergebnis.fehlertexte.front();
  ASSERT_TRUE(hilfe.vertrag);
  ASSERT_EQ(hilfe.schritt, 5);
  // Nothing of the search page is under the pointer: no icon, or one of the
  // contract page's own layers.
  EXPECT_TRUE(hilfe.aktiv == -1 || hilfe.aktiv_ebene >= 20)
      << "icon " << hilfe.aktiv << " on layer " << hilfe.aktiv_ebene;
}

}  // namespace
