// The player screen in the whole program: a player's "Spieler-Informationen"
// opens it from the line-up screen, the insurance tab shows the companies,
// and for a computer club's player the contract page takes an offer above
// what the club and the player ask; the manager ends his turns until the
// arbiter has decided, and the player joins his squad with the fee paid and
// the salary he was offered. The card, the insurance and the contract page
// go into the build folder as pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "economy/bank.h"
#include "economy/richter.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "model/spieler.h"
#include "model/spieler_bewertung.h"
#include "model/team.h"
#include "model/teamspieler.h"
#include "model/wert_zugriff.h"
#include "season/kalender.h"
#include "season/zeit.h"
#include "squad/spieler_einsetzen.h"
#include "squad/spieler_kontext.h"
#include "squad/spieler_screen.h"
#include "squad/spieler_versicherung_seite.h"
#include "squad/spieler_vertrag.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

struct Lauf {
  int schritt = 0, team = -1;
  int eigener = -1;                 // the own player whose card is looked at
  int spnr = -1, besitzer = -1;     // the computer club's player offered for
  int32_t abloese = 0, gehalt = 0;  // what was offered (thousands)
  bool karte = false, versicherung = false, vertrag = false;
  bool eingereicht = false;
  int32_t letzter_tag = -1;
  int runden = 0;
  bool gewechselt = false;
  int32_t gebucht = 0;  // transfer payments of the manager's club (thousands)
  int32_t gehalt_danach = -1;
  std::string stand;  // what the contract step found, for the message
};
Lauf lauf;

// A short press on a rocker's arrow (held longer it counts on).
void tippen(int x, int y) {
  skript::maus_bewegen(x, y);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(1, true);
  skript::warten(10);
  skript::maustaste(1, false);
  skript::warten(60);
}

using testhilfe::am_zug;
using testhilfe::klicken;

// The pointer out of the way, so that no button's help covers the picture.
void bild(const std::string& name) {
  skript::maus_bewegen(620, 20);
  skript::warten(20);
  testhilfe::bild(name);
}

// The player's menu entry "Spieler-Informationen", as his icon's menu offers it.
void informationen(int spnr, int team) {
  Menue_Kontextmenue* m = Spieler_Kontext_Menue_Fuer(spnr, team);
  if (m && m->prozedur[KONTEXT_INFORMATIONEN])
    m->prozedur[KONTEXT_INFORMATIONEN](KONTEXT_INFORMATIONEN, 0, m->index_1[KONTEXT_INFORMATIONEN],
                                       m->index_2[KONTEXT_INFORMATIONEN]);
}

// The centre of the tab of a page (tabs top to bottom: 0, 1, 4, 2, 3, 5...).
int tab_y(int seite) {
  const int reihe[5] = {0, 1, 4, 2, 3};
  return 129 + 23 * reihe[seite] + 10;
}

// The computer club's player a manager would go for: above his club's squad
// minimum (no surcharge), healthy, with a year and more left, and cheap.
void kandidat_waehlen() {
  int32_t bester = INT32_MAX;
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (t == lauf.team || Team_Ist_Pseudo(t) || Team_Hat_Manager(t) || Team_Wert(TEAM_LIGA_NR, t, 0, WERT_LESEN) < 0)
      continue;
    int32_t alle[MAX_SPIELER_PRO_TEAM];
    const int n = Teamspieler_Ins_Array(t, alle, MAX_SPIELER_PRO_TEAM, 0);
    for (int i = 0; i < n; ++i) {
      const int spnr = alle[i];
      const uint32_t f = static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, t, spnr, 0, WERT_LESEN));
      if ((f & (0xFC0 | TEAMSP_FLAG_PROBESPIELER)) ||
          (Teamspieler_Wert(TEAMSP_VON_TEAM, t, spnr, 0, WERT_LESEN) >= 0 &&
           Teamspieler_Wert(TEAMSP_VON_TEAM, t, spnr, 0, WERT_LESEN) != t) ||
          Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, t, spnr, 0, WERT_LESEN) < 12 ||
          (Spieler_Wert(SP_STATUS, spnr, 0, WERT_LESEN) & (SP_STATUS_KARRIEREENDE | SP_STATUS_ANGEBOT)))
        continue;
      if (Spieler_Vertrag_Aufschlag(t, spnr, lauf.team) != 100) continue;
      int32_t wert = 0;
      Spieler_Screen_Marktwert(t, spnr, nullptr, &wert);
      if (wert > 0 && wert < bester) bester = wert, lauf.spnr = spnr, lauf.besitzer = t;
    }
  }
}

// Raises a rocker at (x, 369) to at least `ziel` by its +100, +10 and +1 arrows.
void erhoehen(int x, int32_t jetzt, int32_t ziel) {
  int32_t d = std::max(ziel - jetzt, 0);
  for (; d >= 100; d -= 100) tippen(x + 92, 369 + 19);
  for (; d > 0; d -= 10) tippen(x + 70, 369 + 19);
}

bool schritt() {
  switch (lauf.schritt) {
    case 0:  // the first turn: the team tab opens the line-up screen
      if (!am_zug()) break;
      lauf.team = Menue_Screen.manager;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
      klicken(40, 460);
      lauf.schritt = 1;
      break;
    case 1: {  // a player's information from his menu
      if (!Spieler_Einsetzen_Offen()) break;
      int32_t alle[MAX_SPIELER_PRO_TEAM];
      const int n = Teamspieler_Ins_Array(lauf.team, alle, MAX_SPIELER_PRO_TEAM, 0);
      if (n <= 0) {
        return false;
      }
      lauf.eigener = alle[0];
      informationen(lauf.eigener, lauf.team);
      lauf.schritt = 2;
      break;
    }
    case 2:  // the card; then the insurance tab
      if (!Spieler_Screen_Offen()) break;
      lauf.karte = Spieler_Screen_Seite_Lesen() == SPIELER_SEITE_ALLGEMEIN && Spieler_Screen_Spieler() == lauf.eigener;
      bild("spieler_karte.png");
      klicken(525, tab_y(SPIELER_SEITE_VERSICHERUNG));
      lauf.schritt = 3;
      break;
    case 3:  // the companies; then a computer club's player and his contract page
      lauf.versicherung = Spieler_Screen_Seite_Lesen() == SPIELER_SEITE_VERSICHERUNG &&
                          Menue_Screen_Icon_Ist_Vorhanden(VERSICHERUNG_ICON_FIRMA + 5);
      bild("spieler_versicherung.png");
      lauf.schritt = 31;
      break;
    case 31:  // once the picture is taken
      kandidat_waehlen();
      if (lauf.spnr < 0) {
        lauf.stand = "kein Spieler gefunden";
        return false;
      }
      informationen(lauf.spnr, lauf.besitzer);
      klicken(525, tab_y(SPIELER_SEITE_VERTRAG));
      lauf.schritt = 4;
      break;
    case 4: {  // salary and fee raised above what he and his club ask
      lauf.vertrag = Spieler_Screen_Seite_Lesen() == SPIELER_SEITE_VERTRAG &&
                     Menue_Screen_Icon_Ist_Vorhanden(VERTRAG_ICON_ABGEBEN) && Spieler_Screen_Spieler() == lauf.spnr;
      if (!lauf.vertrag) {
        lauf.stand = "Seite " + std::to_string(Spieler_Screen_Seite_Lesen()) + ", Spieler " +
                     std::to_string(Spieler_Screen_Spieler()) + " statt " + std::to_string(lauf.spnr) + ", Knopf " +
                     std::to_string(Menue_Screen_Icon_Ist_Vorhanden(VERTRAG_ICON_ABGEBEN));
        return false;
      }
      const Vertrag_Entwurf& e = Spieler_Vertrag_Entwurf();
      int32_t wert = 0;
      Spieler_Screen_Marktwert(lauf.besitzer, lauf.spnr, nullptr, &wert);
      erhoehen(15, e.werte[WIPPE_GEHALT], e.werte[WIPPE_GEHALT] * 5 / 4 + 1);
      erhoehen(125, e.werte[WIPPE_ABLOESE], wert * 5 / 4 + 1);
      lauf.schritt = 5;
      break;
    }
    case 5:  // the page as it goes out; the offer handed in
      bild("spieler_vertrag.png");
      skript::aufruf([] {
        lauf.abloese = Spieler_Vertrag_Entwurf().werte[WIPPE_ABLOESE];
        lauf.gehalt = Spieler_Vertrag_Entwurf().werte[WIPPE_GEHALT];
        Bank_Beobachter_Setzen([](int32_t zahler, int32_t, Betrag betrag, uint8_t kategorie, int8_t) {
          if (zahler == lauf.team && kategorie == BUCHUNG_TRANSFERAUSGABEN)
            lauf.gebucht += static_cast<int32_t>(betrag / 1000);
        });
      });
      klicken(432, 428);
      lauf.schritt = 6;
      break;
    case 6:  // the screen closed, the turn ended
      lauf.eingereicht = Richter_Angebot_Suchen(lauf.spnr, lauf.besitzer, lauf.team, -1);
      if (!lauf.eingereicht) {
        return false;
      }
      // He takes part in the auction his offer leads to: its questions are
      // answered yes.
      Menue_Requester_Unterdrueckt = 1;
      klicken(573, 462);
      lauf.letzter_tag = Kalender_Get_Tag();
      skript::warten(100);
      klicken(580, 460);
      lauf.schritt = 7;
      break;
    case 7:  // turns end until the arbiter has decided
      if (!am_zug() || Kalender_Get_Tag() == lauf.letzter_tag) break;
      ++lauf.runden;
      lauf.gewechselt = Teamspieler_Ist_Im_Team(lauf.team, lauf.spnr) >= 0;
      if (lauf.gewechselt || !Richter_Angebot_Suchen(lauf.spnr, lauf.besitzer, lauf.team, -1) || lauf.runden > 120) {
        if (lauf.gewechselt)
          lauf.gehalt_danach = Teamspieler_Wert(TEAMSP_GEHALT, lauf.team, lauf.spnr, 0, WERT_LESEN) / 1000;
        return false;
      }
      lauf.letzter_tag = Kalender_Get_Tag();
      klicken(580, 460);
      break;
    default: break;
  }
  return true;
}

TEST(SpielerScreenProgramm, AnOfferFromThePlayerScreenBringsTheComputerClubsPlayer) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("spieler_screen", &schritt, 40000);
  Bank_Beobachter_Setzen(nullptr);
  Menue_Requester_Skript_Bedienen(false);

  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  EXPECT_TRUE(lauf.karte);
  EXPECT_TRUE(lauf.versicherung);
  ASSERT_TRUE(lauf.vertrag) << lauf.stand;
  ASSERT_TRUE(lauf.eingereicht) << ergebnis.log;
  ASSERT_TRUE(lauf.gewechselt) << lauf.runden << " turns\n" << ergebnis.log;
  EXPECT_EQ(lauf.gebucht, lauf.abloese);
  EXPECT_EQ(lauf.gehalt_danach, lauf.gehalt);
  EXPECT_EQ(ergebnis.bilder.size(), 3u);
}

}  // namespace
