// Clicks on what looks clickable on the transfer market's search page, in the
// whole program as a manager reaches it (the team tab, then the squad strip's
// search button): "Transfermarkt", the list's only source, cannot be switched
// off, and the click says why instead of doing nothing; a left click on a
// player of the list marks him; a double click on a player opens his page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_screen.h"
#include "screens/squad/spieler_suche_screen.h"
#include "squad/assis.h"
#include "squad/spieler_suche.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::klicken;

// The list's rows: their left edge, the first one's top and their height.
constexpr int kZeileX = 304 + 60, kZeileY = 46 + 54, kZeileH = 15;
int zeile_y(int r) { return kZeileY + r * kZeileH + kZeileH / 2; }

struct Lauf {
  int schritt = 0;
  int blicke = 0;
  int team = -1;
  std::string hinweis;  // what the click on "Transfermarkt" said
  bool tm_an = false;
  bool markiert = false;  // the clicked row shows its gold frame, the others none
  int doppelt = -1;       // the player double-clicked
  int seite_von = -1;     // the player whose page opened
};
Lauf lauf;

// The gold frame's colour on the first and last pixel of a row's top line.
bool gerahmt(const std::vector<uint16_t>& bild, int r) {
  if (bild.size() != 640u * 480u) return false;
  const auto gold = static_cast<uint16_t>(Grafik_Farbe_Tiefe(16, 240, 200, 60));
  const int y = kZeileY + r * kZeileH;
  return bild[static_cast<std::size_t>(y) * 640 + 304] == gold && bild[static_cast<std::size_t>(y) * 640 + 591] == gold;
}

bool schritt() {
  if (testhilfe::blicke_erschoepft(lauf.blicke)) return false;
  if (skript::offen() != 0) return true;
  switch (lauf.schritt) {
    case 0:  // the first turn: the team tab; transfers and line-up the manager's own (rows then drag)
      if (!testhilfe::am_zug()) return true;
      lauf.team = Menue_Screen.manager;
      for (const int aufgabe : {ASSI_TRANSFERS, ASSI_AUFSTELLUNG})
        for (int slot; (slot = Assis_Finde_Assistent(lauf.team, aufgabe)) >= 0;)
          Assis_Stab_Haken_Setzen(Assis_Assistenten(lauf.team), slot, aufgabe, false);
      klicken(40, 460);
      lauf.schritt = 1;
      return true;
    case 1:  // the squad strip's search button
      if (!Spieler_Einsetzen_Offen()) return true;
      klicken(603 + 17, 274 + 17);
      lauf.schritt = 2;
      return true;
    case 2: {  // "Transfermarkt", the only source
      if (!Spieler_Suche_Screen_Offen()) return true;
      const Menue_Icon* tm = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_TRANSFERMARKT);
      Menue_Requester_Skript_Bedienen(true);
      klicken(tm->x + tm->breite / 2, tm->y + tm->hoehe / 2);
      lauf.schritt = 3;
      return true;
    }
    case 3: {  // the notice stands: read, and away with it
      if (*Menue_Requester_Frage() == '\0') return true;
      lauf.hinweis = Menue_Requester_Frage();
      testhilfe::bild("suche_transfermarkt_hinweis.png");
      klicken(470, 293);
      skript::aufruf([] { Menue_Requester_Skript_Bedienen(false); });
      // A search position over the whole pitch, every age and strength: the
      // market's players fill the list.
      auto* p = static_cast<Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, lauf.team, nullptr, WERT_LESEN));
      p->aktiv[0] = 1, p->torwart[0] = 0;
      p->alter_min[0] = 16, p->alter_max[0] = SUCHE_ALTER_OFFEN;
      p->staerke_min[0] = 1, p->staerke_max[0] = 999;
      p->zone_von[0] = 0, p->zone_bis[0] = 27 * 17 + 16;
      lauf.schritt = 4;
      return true;
    }
    case 4:  // the list anew, then a left click on its first player
      if (*Menue_Requester_Frage() != '\0') return true;
      lauf.tm_an = Manager_Icon_Button_Lesen(lauf.team, SUCHE_ICON_TRANSFERMARKT) != 0;
      Spieler_Suche_Neu(lauf.team);
      if (Spieler_Suche_Angezeigt().size() < 3) return false;
      klicken(kZeileX, zeile_y(0));
      skript::maus_bewegen(590, 430);
      skript::warten(600);
      lauf.schritt = 5;
      return true;
    case 5: {  // marked: his row framed; then a double click on the third player
      const std::vector<uint16_t> bild = skript::seite();
      lauf.markiert = gerahmt(bild, 0) && !gerahmt(bild, 1) && !gerahmt(bild, 2);
      testhilfe::bild("suche_spieler_markiert.png");
      lauf.doppelt = Spieler_Suche_Angezeigt()[static_cast<std::size_t>(Spieler_Suche_Erste_Zeile()) + 2].spnr;
      skript::maus_bewegen(kZeileX, zeile_y(2));
      skript::warten(30);
      skript::maustaste(1, true);
      skript::maustaste(1, false);
      // The second press comes while the first click is being taken, and is
      // held past the time after which a held press would drag the row.
      skript::aufruf([] { skript::doppelklick(kZeileX, zeile_y(2), 2 * CHECK_ZIEH_SCHWELLE_MS); });
      lauf.schritt = 6;
      return true;
    }
    case 6:  // his page
      if (!Spieler_Screen_Offen()) return ++lauf.blicke < 2000;
      lauf.seite_von = Spieler_Screen_Spieler();
      testhilfe::bild("suche_doppelklick_spieler.png");
      lauf.schritt = 7;
      return true;
    default: return false;
  }
}

}  // namespace

TEST(SucheKlickProgramm, TheListsPlayersAnswerALeftAndADoubleClick) {
  lauf = Lauf{};
  testhilfe::schrittweise_laufen_lassen("suche_klick", &schritt, 40000);
  Menue_Requester_Skript_Bedienen(false);
  EXPECT_NE(lauf.hinweis.find("mindestens eine Quelle"), std::string::npos) << lauf.hinweis;
  EXPECT_TRUE(lauf.tm_an);
  EXPECT_TRUE(lauf.markiert) << "step " << lauf.schritt;
  EXPECT_GE(lauf.doppelt, 0);
  EXPECT_EQ(lauf.seite_von, lauf.doppelt) << "step " << lauf.schritt;
}
