// The season calendar's texts in the whole program, as a player reads them at
// his first turn: the frame's league tab, the calendar button beside the
// table. The mouse rests on the column of the continental cup's
// qualification: its help lists the column's matches, each dated as German
// writes a date ("03.08.1999", it read "3. 8.1999"). The cup's button above
// the calendar shows its fixtures under the heading "Kontinentalpokal,
// Qualifikation", the round not named twice (it read "Kontinentalpokal,
// Qualifikation (Qualifikation)"); the list above the strip dates the
// column's match as its help does. Picture: kalender_kopf.png.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "host/skript.h"
#include "menu/menue.h"
#include "records/kalender_spalten.h"
#include "records/manager.h"
#include "records/wettbewerb.h"
#include "screens/league/kalender_screen.h"
#include "screens/league/ligen_tabelle.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::bild;
using testhilfe::klicken;

struct Lauf {
  int schritt = 0, warten = 0, team = -1;
  int knopf = -1;  // the continental cup's button
  int32_t pokal = -1;
  bool spalte_da = false;
  std::string hilfe, titel;
};
Lauf lauf;

int spalte_x(int i) {
  return KALENDER_STREIFEN_X + (i - Kalender_Erste_Sichtbare_Spalte()) * KALENDER_SPALTE_BREITE +
         KALENDER_SPALTE_BREITE / 2;
}

void icon_klicken(int nummer) {
  if (const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer)) klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

bool weiter() {
  switch (lauf.schritt) {
    case 0:  // the first turn: the league tab
      if (!testhilfe::am_zug()) break;
      lauf.team = Menue_Screen.manager;
      klicken(280, 460);
      lauf.schritt = 1;
      break;
    case 1:  // the calendar button beside the table
      if (!Ligen_Tabelle_Offen()) return ++lauf.warten < 3000;
      klicken(620, 255);
      lauf.schritt = 2;
      break;
    case 2: {  // the mouse on the column of the cup's qualification, then the cup's button
      if (!Kalender_Screen_Offen()) return ++lauf.warten < 3000;
      for (int i = 0; i < LIGA_WETTBEWERB_KNOEPFE && lauf.knopf < 0; ++i) {
        const int32_t w = Manager_Icon_Word_Data_Lesen(lauf.team, LIGA_ICON_KNOPF_WORT + i);
        const char* name = Wettbewerb_Get_Name(w, false);
        if (name && std::strcmp(name, "Kontinentalpokal") == 0) lauf.knopf = i, lauf.pokal = w;
      }
      if (lauf.knopf < 0) return false;
      for (int i = Kalender_Erste_Sichtbare_Spalte();
           i < Kalender_Erste_Sichtbare_Spalte() + KALENDER_SICHTBARE_SPALTEN && !lauf.spalte_da; ++i) {
        int32_t erster = 0, letzter = 0;
        if (!Kalender_Spalte_Tage(i, &erster, &letzter)) continue;
        for (const Kalender_Eintrag& e : Kalender_Spalte_Eintraege(erster, letzter, lauf.team))
          if (Wettbewerb_Get_Haupt_Id(e.haupt) == Wettbewerb_Get_Haupt_Id(lauf.pokal) && !lauf.spalte_da) {
            lauf.spalte_da = true;
            skript::maus_bewegen(spalte_x(i), KALENDER_STREIFEN_Y + 3 * KALENDER_ZEILE_HOEHE);
          }
      }
      if (!lauf.spalte_da) return false;
      skript::warten(60);
      skript::aufruf([] {
        Menue_Icon* spalten = Menue_Screen_Icon_Aus_Nummer(KALENDER_ICON_SPALTEN);
        const char* h = spalten && spalten->hilfe ? spalten->hilfe(spalten) : nullptr;
        lauf.hilfe = h ? h : "";
      });
      icon_klicken(LIGA_ICON_WETTBEWERB + lauf.knopf);
      lauf.schritt = 3;
      break;
    }
    case 3:  // the cup's fixtures above the calendar
      if (!Manager_Icon_Button_Lesen(lauf.team, LIGA_ICON_WETTBEWERB + lauf.knopf)) return ++lauf.warten < 3000;
      lauf.titel = Ligen_Tabelle_Paarungen_Text().titel;
      skript::maus_bewegen(620, 420);
      bild("kalender_kopf.png");
      return false;
    default: return false;
  }
  return true;
}

int vorkommen(const std::string& text, const std::string& teil) {
  int n = 0;
  for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
  return n;
}

TEST(KalenderKopfProgramm, DatesReadAsGermanWritesThemAndTheRoundIsNamedOnce) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("kalender_kopf", &weiter, 100000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_GE(lauf.knopf, 0) << "the continental cup has its button";
  ASSERT_TRUE(lauf.spalte_da) << "its qualification is in view";
  // Every row of the help that begins with a date: "dd.mm.yyyy", then the text.
  int zeilen = 0;
  for (std::size_t p = lauf.hilfe.find("^l^tr"); p != std::string::npos; p = lauf.hilfe.find("^l^tr", p + 1)) {
    char datum[11] = {};
    int stop = 0;
    ASSERT_EQ(std::sscanf(lauf.hilfe.c_str() + p, "^l^tr%4d%10c^tl", &stop, datum), 2) << lauf.hilfe;
    int d = 0, m = 0, j = 0;
    EXPECT_EQ(std::sscanf(datum, "%2d.%2d.%4d", &d, &m, &j), 3) << datum;
    EXPECT_TRUE(datum[0] != ' ' && datum[2] == '.' && datum[3] != ' ' && datum[5] == '.') << datum;
    ++zeilen;
  }
  EXPECT_GT(zeilen, 0) << lauf.hilfe;
  EXPECT_NE(lauf.hilfe.find("Kontinentalpokal"), std::string::npos) << lauf.hilfe;
  // The heading names the cup, its stage and its round once.
  EXPECT_NE(lauf.titel.find("Kontinentalpokal, Qualifikation"), std::string::npos) << lauf.titel;
  EXPECT_EQ(vorkommen(lauf.titel, "Qualifikation"), 1) << lauf.titel;
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

}  // namespace
