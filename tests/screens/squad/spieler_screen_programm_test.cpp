// The player screen in the whole program: a player's "Spieler-Informationen"
// opens it from the line-up screen's row menu, a chart tab shows his strength
// per season and the insurance tab the companies.
// The player comparison, sorted by age with its menu, lists a computer club's
// young player; his menu opens the screen for him, and the contract page
// takes an offer above what the club and the player ask. The offer list's
// menu withdraws it by a right click, the rockers keep its terms, and it is
// handed in again; the manager ends his turns until the arbiter has decided,
// and the player joins his squad with the fee paid and the salary he was
// offered. The card, the chart, the insurance and the contract page go into
// the build folder as pictures. The detail page's best attributes carry bars
// of their values (kader_spieler_attribute.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "records/bank.h"
#include "economy/richter.h"
#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "host/skript.h"
#include "menu/hilfe.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "model/spieler_bewertung.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "records/kalender.h"
#include "setup/zeit.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/squad/spieler_entwicklung.h"
#include "screens/squad/spieler_kontext.h"
#include "screens/squad/spieler_screen.h"
#include "squad/spieler_versicherung.h"
#include "screens/squad/spieler_versicherung_seite.h"
#include "screens/squad/spieler_vertrag.h"
#include "screens/squad/spielervergleich.h"
#include "support/angebot_weg.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

struct Lauf {
  int schritt = 0, team = -1;
  int eigener = -1;                 // the own player whose card is looked at
  int spnr = -1, besitzer = -1;     // the computer club's player offered for
  int32_t abloese = 0, gehalt = 0;  // what was offered (thousands)
  bool karte = false, kurve = false, versicherung = false, vertrag = false;
  // The first best attribute's bar on the detail page: its value, and
  // whether the bar is filled up to it and dark beyond.
  int balken_wert = -1;
  bool balken_gefuellt = false, balken_rest_dunkel = false;
  std::vector<std::string> namen_abgeschnitten;  // company names wider than their button
  bool eingereicht = false;
  bool zurueckgezogen = false;    // the offer list's menu took the offer back
  bool entwurf_behalten = false;  // ... and the rockers kept what was offered
  std::string liste_hilfe;        // the help that opens over the offer list's arrow
  // The rockers as the page stands after the first offer went in, and what
  // that offer was (thousands).
  int32_t gehalt_nach_abgabe = -1, abloese_nach_abgabe = -1;
  int32_t gehalt_geboten = -2, abloese_geboten = -2;
  int warten = 0;
  int32_t letzter_tag = -1;
  int runden = 0;
  bool gewechselt = false;
  int32_t gebucht = 0;  // transfer payments of the manager's club (thousands)
  int32_t gehalt_danach = -1;
  std::string stand;  // what the contract step found, for the message
};
Lauf lauf;

using testhilfe::am_zug;
using testhilfe::klicken;
using testhilfe::rechts_klicken;

// The pointer out of the way, so that no button's help covers the picture.
void bild(const std::string& name) {
  skript::maus_bewegen(620, 20);
  skript::warten(20);
  testhilfe::bild(name);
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
    case 1: {  // the first player of the squad list: his menu's information
      if (!Spieler_Einsetzen_Offen()) break;
      const Menue_Icon* zeile = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ZEILE);
      Menue_Kontextmenue* m = zeile && zeile->frei_1 != 0xFFFF ? Spieler_Kontext_Menue_Fuer(zeile->frei_1, lauf.team)
                                                               : nullptr;
      if (m == nullptr) return ++lauf.warten < 3000;
      lauf.eigener = zeile->frei_1;
      const Menue_Kontextmenue kopie = *m;
      const int x = zeile->x + 30, y = zeile->y + zeile->hoehe / 2;
      rechts_klicken(x, y);
      testhilfe::menue_eintrag_waehlen(kopie, KONTEXT_INFORMATIONEN, x, y);
      lauf.schritt = 2;
      break;
    }
    case 2:  // the card; then the chart of his strength per season
      if (!Spieler_Screen_Offen()) break;
      lauf.karte = Spieler_Screen_Seite_Lesen() == SPIELER_SEITE_ALLGEMEIN && Spieler_Screen_Spieler() == lauf.eigener;
      bild("spieler_karte.png");
      klicken(525, testhilfe::spieler_tab_y(SPIELER_SEITE_DETAIL));
      lauf.schritt = 22;
      break;
    case 22: {  // the detail page: the bars of the best attributes; then the chart
      if (Spieler_Screen_Seite_Lesen() != SPIELER_SEITE_DETAIL) return ++lauf.warten < 3000;
      const std::vector<std::string> zeilen = Spieler_Screen_Detail_Zeilen(lauf.team, lauf.eigener);
      const Bitmap* b = Menue_Screen.bitmap[SPIELER_SCREEN_ICON_SEITE];
      for (std::size_t i = 0; b && i < zeilen.size(); ++i) {
        const std::size_t p = zeilen[i].find("^tl0168(");
        if (p == std::string::npos) continue;
        lauf.balken_wert = std::atoi(zeilen[i].c_str() + p + 8);
        // Lines stand 15 pixels apart from y 155 of the page, the body at y 143.
        const int y = 155 - 143 + 15 * static_cast<int>(i) - 2 - ATTRIBUT_BALKEN_H / 2;
        const auto* px = reinterpret_cast<const uint16_t*>(b->pixel) + y * b->breite;
        const int ende = ATTRIBUT_BALKEN_X + lauf.balken_wert * ATTRIBUT_BALKEN_B / 99;
        lauf.balken_gefuellt = px[ATTRIBUT_BALKEN_X] == px[ende - 1];
        lauf.balken_rest_dunkel = ende >= ATTRIBUT_BALKEN_X + ATTRIBUT_BALKEN_B ||
                                  (px[ende] != px[ATTRIBUT_BALKEN_X] &&
                                   px[ATTRIBUT_BALKEN_X + ATTRIBUT_BALKEN_B - 1] == px[ende] &&
                                   px[ATTRIBUT_BALKEN_X + ATTRIBUT_BALKEN_B] != px[ende]);
        break;
      }
      bild("kader_spieler_attribute.png");
      klicken(525, testhilfe::spieler_tab_y(DIAGRAMM_STAERKE_SAISON));
      lauf.schritt = 21;
      break;
    }
    case 21:  // the chart; then the insurance tab
      if (Spieler_Screen_Seite_Lesen() != DIAGRAMM_STAERKE_SAISON) return ++lauf.warten < 3000;
      lauf.kurve = true;
      bild("spieler_kurve.png");
      klicken(525, testhilfe::spieler_tab_y(SPIELER_SEITE_VERSICHERUNG));
      lauf.schritt = 3;
      break;
    case 3:  // the companies, each name whole on its button; then the screen closed
      lauf.versicherung = Spieler_Screen_Seite_Lesen() == SPIELER_SEITE_VERSICHERUNG &&
                          Menue_Screen_Icon_Ist_Vorhanden(VERSICHERUNG_ICON_FIRMA + 5);
      for (int i = 0; i < 6; ++i) {
        const Menue_Icon* knopf = Menue_Screen_Icon_Aus_Nummer(VERSICHERUNG_ICON_FIRMA + i);
        const Versicherung_Gesellschaft* g = Spieler_Versicherung_Gesellschaft(i);
        if (knopf == nullptr || g == nullptr) continue;
        // Each line in the largest small font it fits, as the button draws it.
        for (const std::string& z : Spieler_Versicherung_Name_Zeilen(Font_Get(2), g->name, knopf->breite - 6))
          if (Text_Breite(seiten::passend(z, knopf->breite - 4), z.c_str()) > knopf->breite - 4)
            lauf.namen_abgeschnitten.push_back(z);
      }
      bild("spieler_versicherung.png");
      klicken(573, 462);
      lauf.schritt = 31;
      break;
    case 31:  // the squad strip's comparison button
      if (Spieler_Screen_Offen() || !Spieler_Einsetzen_Offen()) return ++lauf.warten < 3000;
      klicken(603 + 17, 310 + 17);
      lauf.schritt = 32;
      break;
    case 32: {  // sorted by age from the sort button's menu: the young and cheap come first
      if (!Spieler_Spielervergleich_Offen()) return ++lauf.warten < 3000;
      if (!testhilfe::icon_menue_waehlen(VERGLEICH_ICON_SORTIEREN, 6)) {
        lauf.stand = "kein Sortiermenü";
        return false;
      }
      lauf.schritt = 33;
      break;
    }
    case 33: {  // a computer club's player of the list; his menu's information
      if (Manager_Icon_Word_Data_Lesen(lauf.team, VERGLEICH_ICON_KRITERIUM) != 6) return ++lauf.warten < 3000;
      const int r = testhilfe::angebot_kandidat_zeile(lauf.team, &lauf.spnr, &lauf.besitzer);
      const Menue_Icon* liste = Menue_Screen_Icon_Aus_Nummer(VERGLEICH_ICON_LISTE);
      if (r < 0 || liste == nullptr) {
        lauf.stand = "kein Spieler in der Liste";
        return false;
      }
      Menue_Kontextmenue* m = Spieler_Kontext_Menue_Fuer(lauf.spnr, lauf.besitzer);
      if (m == nullptr) return false;
      const int x = liste->x + 40, y = liste->y + 3 + 14 * r + 7;
      const Menue_Kontextmenue kopie = *m;
      rechts_klicken(x, y);
      testhilfe::menue_eintrag_waehlen(kopie, KONTEXT_INFORMATIONEN, x, y);
      lauf.schritt = 34;
      break;
    }
    case 34:  // his screen; the contract tab
      if (!Spieler_Screen_Offen() || Spieler_Screen_Spieler() != lauf.spnr) return ++lauf.warten < 3000;
      klicken(525, testhilfe::spieler_tab_y(SPIELER_SEITE_VERTRAG));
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
      testhilfe::wippe_erhoehen(15, e.werte[WIPPE_GEHALT], e.werte[WIPPE_GEHALT] * 5 / 4 + 1);
      testhilfe::wippe_erhoehen(125, e.werte[WIPPE_ABLOESE], wert * 5 / 4 + 1);
      lauf.schritt = 5;
      break;
    }
    case 5:  // the page as it goes out; the offer handed in
      if (!lauf.zurueckgezogen) bild("spieler_vertrag.png");
      skript::aufruf([] {
        lauf.abloese = Spieler_Vertrag_Entwurf().werte[WIPPE_ABLOESE];
        lauf.gehalt = Spieler_Vertrag_Entwurf().werte[WIPPE_GEHALT];
        Bank_Beobachter_Setzen([](int32_t zahler, int32_t, Betrag betrag, uint8_t kategorie, int8_t) {
          if (zahler == lauf.team && kategorie == BUCHUNG_TRANSFERAUSGABEN)
            lauf.gebucht += static_cast<int32_t>(betrag / 1000);
        });
      });
      klicken(432, 428);
      lauf.schritt = lauf.zurueckgezogen ? 62 : 6;
      break;
    case 6: {  // the offer in the list: its menu takes it back
      lauf.eingereicht = Richter_Angebot_Suchen(lauf.spnr, lauf.besitzer, lauf.team, -1);
      if (!lauf.eingereicht) return false;
      lauf.gehalt_nach_abgabe = Spieler_Vertrag_Entwurf().werte[WIPPE_GEHALT];
      lauf.abloese_nach_abgabe = Spieler_Vertrag_Entwurf().werte[WIPPE_ABLOESE];
      lauf.gehalt_geboten = lauf.gehalt, lauf.abloese_geboten = lauf.abloese;
      Menue_Icon* zeile = Menue_Screen_Icon_Aus_Nummer(VERTRAG_ICON_ZEILE);
      Menue_Kontextmenue* m = zeile && zeile->kontext ? zeile->kontext(zeile) : nullptr;
      if (m == nullptr) {
        lauf.stand = "keine Angebotszeile mit Menü";
        return false;
      }
      const int x = zeile->x + zeile->breite / 2, y = zeile->y + zeile->hoehe / 2;
      rechts_klicken(x, y);
      testhilfe::menue_eintrag_waehlen(*m, 0, x, y);
      lauf.schritt = 61;
      break;
    }
    case 61: {  // withdrawn, the terms still in the rockers; handed in once more
      if (Richter_Angebot_Suchen(lauf.spnr, lauf.besitzer, lauf.team, -1)) return ++lauf.warten < 3000;
      lauf.zurueckgezogen = true;
      const Vertrag_Entwurf& e = Spieler_Vertrag_Entwurf();
      lauf.entwurf_behalten = e.werte[WIPPE_ABLOESE] == lauf.abloese && e.werte[WIPPE_GEHALT] == lauf.gehalt;
      // The pointer rests on the offer list's down arrow until its help opens.
      const Menue_Icon* pfeil = Menue_Screen_Icon_Aus_Nummer(874);
      if (pfeil == nullptr) return false;
      skript::maus_bewegen(pfeil->x + pfeil->breite / 2, pfeil->y + pfeil->hoehe / 2);
      lauf.warten = 0;
      lauf.schritt = 63;
      break;
    }
    case 63: {  // the arrow's help over the page
      if (!Hilfe_Text_Aktiv()) return ++lauf.warten < 3000;
      testhilfe::bild("kader_vertrag_liste_hilfe.png");
      Menue_Icon* pfeil = Menue_Screen_Icon_Aus_Nummer(874);
      const char* h = pfeil && pfeil->hilfe ? pfeil->hilfe(pfeil) : nullptr;
      lauf.liste_hilfe = h ? h : "";
      lauf.schritt = 4;
      break;
    }
    case 62:  // the screen closed, the turn ended
      if (!Richter_Angebot_Suchen(lauf.spnr, lauf.besitzer, lauf.team, -1)) return ++lauf.warten < 3000;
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
  EXPECT_TRUE(lauf.kurve);
  EXPECT_GE(lauf.balken_wert, 0);
  EXPECT_TRUE(lauf.balken_gefuellt) << "the bar is filled from its start to the value";
  EXPECT_TRUE(lauf.balken_rest_dunkel) << "beyond the value the groove stays dark";
  EXPECT_TRUE(lauf.versicherung);
  EXPECT_TRUE(lauf.namen_abgeschnitten.empty()) << lauf.namen_abgeschnitten.front();
  ASSERT_TRUE(lauf.vertrag) << lauf.stand;
  ASSERT_TRUE(lauf.eingereicht) << ergebnis.log;
  // The page set up again after the offer keeps its rockers on what was offered.
  EXPECT_EQ(lauf.gehalt_nach_abgabe, lauf.gehalt_geboten);
  EXPECT_EQ(lauf.abloese_nach_abgabe, lauf.abloese_geboten);
  EXPECT_TRUE(lauf.zurueckgezogen) << lauf.stand;
  EXPECT_TRUE(lauf.entwurf_behalten);
  EXPECT_EQ(lauf.liste_hilfe, "Sehen Sie sich ruhig die ganze Liste an...");
  ASSERT_TRUE(lauf.gewechselt) << lauf.runden << " turns\n" << ergebnis.log;
  EXPECT_EQ(lauf.gebucht, lauf.abloese);
  EXPECT_EQ(lauf.gehalt_danach, lauf.gehalt);
  EXPECT_EQ(ergebnis.bilder.size(), 6u);
}

}  // namespace
