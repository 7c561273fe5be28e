// The league table screen in the whole program, as a player reaches it: the
// turns pass until the club's league has played two match days, the frame's
// league tab opens the screen, and the table must be the clubs' own records.
// The planning column beside it holds the training camps' button. Then "Heim"
// is switched on, the club filter lists the club's matches, the
// fixtures and the table stand side by side, and
// the mouse rests on the club's row for its table-position popup. Each view
// goes into the build folder as a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "screens/economy/trainingslager_screen.h"
#include "host/skript.h"
#include "screens/league/kalender_screen.h"
#include "screens/league/ligen_tabelle.h"
#include "menu/hilfe.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "setup/zeit.h"
#include "support/liga_weg.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

namespace skript = host::skript;

struct Lauf {
  int schritt = 0;
  std::string nur_text, nur_ganz;  // the "nur" button's caption; "nur" and the club's whole name
  int team = -1;
  int32_t liga = -1;
  testhilfe::Ligaweg weg;
  bool offen = false;
  int zeilen = 0, richtige_zeilen = 0;
  std::vector<std::string> fehler;
  bool grafik = false;
  bool heim_an = false, nur_heimbuchstaben = true;
  bool spielplan = false;
  bool fremder_wettbewerb = false;
  bool popup = false;
  bool nebeneinander = false;
  bool liga_gewaehlt = false;
  bool lager_knopf = false;  // the training camps' button stands in the planning column, uncovered
  int pokale = 0;            // cup icons shown
  bool pokal_aktiv = false;  // a click on the first one shows its cup
  int32_t gruppen_wettbewerb = -1;
  int gruppen = 0, gewaehlte_gruppe = -1;
  bool gruppe_im_titel = false;
  bool gezogen = false;  // the club's matches scrolled by dragging the knob
  // A club of the fixtures: its help shows the club's information block.
  bool verein_hilfe = false;
  int verein_hilfe_hoehe = 0, verein_hilfe_breite = 0;
  std::string verein_hilfe_text;
  // Calendar mode: the table's calendar buttons show the match day's dates
  // and a click moves the calendar's magnifier there.
  bool kalender_offen = false, hinspiel_knopf = false, rueckspiel_knopf = false, zwei_spiele = false;
  std::string hinspiel_text;
  int32_t kalender_ziel = -1, lupe_tag = -1;
};
Lauf lauf;

using testhilfe::bild;
using testhilfe::klicken;

// The table's rows against the clubs' records counted here from the matches.
void tabelle_pruefen() {
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(lauf.liga);
  if (info == nullptr) return;
  const bool drei = info->Modus & ENGLISCHE_TABELLE;
  struct Stand {
    int spiele = 0, punkte = 0, tore = 0, gegen = 0;
  };
  std::map<int, Stand> stand;
  int anzahl = 0;
  const Spiele_Spiel* spiele = Spiele_Liste_Spiele(info->Spiele_Nummer, &anzahl);
  for (int i = 0; spiele && i < anzahl; ++i) {
    const Spiele_Spiel& s = spiele[i];
    if (s.spiel != 0 || s.tore_heim < 0 || s.runde >= info->Aktueller_Spieltag) continue;
    const int h = s.tore_heim, g = s.tore_gast;
    Stand& a = stand[s.heim];
    Stand& b = stand[s.gast];
    ++a.spiele, ++b.spiele;
    a.tore += h, a.gegen += g, b.tore += g, b.gegen += h;
    a.punkte += h > g ? (drei ? 3 : 2) : h == g ? 1 : 0;
    b.punkte += g > h ? (drei ? 3 : 2) : h == g ? 1 : 0;
  }
  const Ligen_Tabelle_Inhalt& t = Ligen_Tabelle_Tabelle_Text();
  int letzter_punkte = 1 << 30;
  for (const Ligen_Zeile& z : t.zeilen) {
    if (z.art != 0 || z.zellen.size() < 5) continue;
    ++lauf.zeilen;
    const Stand& s = stand[z.team];
    char spiele_text[32], punkte_text[32], tore_text[32];
    std::snprintf(spiele_text, sizeof spiele_text, "^tr0014%2d", s.spiele);
    if (drei)
      std::snprintf(punkte_text, sizeof punkte_text, "^fb0006%3d^fe", s.punkte);
    else
      std::snprintf(punkte_text, sizeof punkte_text, "^fb0006%2d:%2d^fe", s.punkte, 2 * s.spiele - s.punkte);
    std::snprintf(tore_text, sizeof tore_text, "%d:%d", s.tore, s.gegen);
    std::string zusammen = z.zellen[3].text;
    zusammen.erase(std::remove(zusammen.begin(), zusammen.end(), ' '), zusammen.end());
    const bool gut = z.zellen[1].text.find(spiele_text) != std::string::npos &&
                     z.zellen[4].text.find(punkte_text) != std::string::npos &&
                     zusammen.find(tore_text) != std::string::npos && s.punkte <= letzter_punkte;
    letzter_punkte = s.punkte;
    if (gut)
      ++lauf.richtige_zeilen;
    else
      lauf.fehler.push_back(z.zellen[0].text + " | " + z.zellen[1].text + " | " + z.zellen[3].text + " | " +
                            z.zellen[4].text);
  }
}

// One look at the program; false once the run has seen all it came for.
bool weiter() {
  switch (lauf.schritt) {
    case 0:  // the turns pass until the club's league has played two match days
      if (!testhilfe::zur_ligatabelle(lauf.weg)) break;
      lauf.team = lauf.weg.team;
      lauf.liga = lauf.weg.liga;
      lauf.schritt = 1;
      break;
    case 1: {  // the table as the records have it
      if (!Ligen_Tabelle_Offen()) break;
      lauf.offen = true;
      if (const Menue_Icon* lager = Menue_Screen_Icon_Aus_Nummer(TRAININGSLAGER_ICON_MENUE)) {
        const Menue_Icon* vergleich = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_TABELLE_MENUE + 1);
        lauf.lager_knopf = Menue_Screen_Icon_Ist_Vorhanden(TRAININGSLAGER_ICON_MENUE) != 0 &&
                           (vergleich == nullptr || vergleich->y + vergleich->hoehe <= lager->y ||
                            lager->y + lager->hoehe <= vergleich->y);
      }
      // The screen opens on the competition of a match today: the league's button.
      if (Ligen_Tabelle_Get_Aktiven_Wettbewerb() != Wettbewerb_Get_Haupt_Id(lauf.liga) && !lauf.liga_gewaehlt) {
        lauf.liga_gewaehlt = true;
        for (int i = 0; i < LIGA_WETTBEWERB_KNOEPFE; ++i)
          if (Manager_Icon_Word_Data_Lesen(lauf.team, LIGA_ICON_KNOPF_WORT + i) == Wettbewerb_Get_Haupt_Id(lauf.liga)) {
            klicken(8 + 33 * i + 15, 55);
            break;
          }
        break;
      }
      lauf.grafik = Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_GRAFIK);
      tabelle_pruefen();
      // A button holds a competition of another country.
      const int32_t land = Wettbewerb_Get_Info(lauf.liga) ? Wettbewerb_Get_Info(lauf.liga)->LAND : -1;
      for (int i = 0; i < LIGA_WETTBEWERB_KNOEPFE; ++i) {
        const int id = Manager_Icon_Word_Data_Lesen(lauf.team, LIGA_ICON_KNOPF_WORT + i);
        const Wettbewerb_Info* info = Wettbewerb_Get_Info(id);
        if (info && (info->LAND != land || Wettbewerb_Ist_International(id))) lauf.fremder_wettbewerb = true;
      }
      skript::maus_bewegen(620, 300);
      bild("tabelle.png");
      lauf.nur_text = Ligen_Tabelle_Nur_Team_Beschriftung();
      lauf.nur_ganz = std::string("nur ") + Team_Name(Manager_Icon_Word_Data_Lesen(lauf.team, LIGA_ICON_NUR_TEAM));
      klicken(46, 417);  // "Heim"
      lauf.schritt = 2;
      break;
    }
    case 2:  // home matches only: only the home letters in the trend
      lauf.heim_an = Manager_Icon_Button_Lesen(lauf.team, LIGA_ICON_HEIM) != 0;
      for (const Ligen_Zeile& z : Ligen_Tabelle_Tabelle_Text().zeilen)
        if (z.art == 0 && z.zellen.size() >= 6)
          for (char c : std::string("SUN"))
            if (z.zellen[5].text.find(std::string(1, c) + "^c") != std::string::npos ||
                z.zellen[5].text.find(std::string(1, c) + "^fe") != std::string::npos)
              lauf.nur_heimbuchstaben = false;
      skript::maus_bewegen(620, 300);
      bild("tabelle_heim_auswaerts.png");
      klicken(46, 417);  // "Heim" off again
      klicken(358, 55);  // "nur" the club
      lauf.schritt = 3;
      break;
    case 3:  // the club's matches; then fixtures and table side by side
      lauf.spielplan = Ligen_Tabelle_Paarungen_Text().titel.find("Nur Spiele von") != std::string::npos;
      skript::maus_bewegen(620, 300);
      bild("spielplan.png");
      // The list is longer than its window: its knob is dragged to the foot.
      if (const Menue_Icon* knauf = Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_PAARUNGEN_KNAUF)
                                        ? Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_PAARUNGEN_KNAUF)
                                        : nullptr) {
        const Menue_Icon* leiste = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_PAARUNGEN_KNAUF - 1);
        testhilfe::menue_ziehen(knauf->x + knauf->breite / 2, knauf->y + 4, knauf->x + knauf->breite / 2,
                                leiste->y + leiste->hoehe - 2);
      }
      lauf.schritt = 13;
      break;
    case 13: {  // the list followed the knob: its first row shows a later match
      const Menue_Icon* erste = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_PAARUNGSZEILE);
      lauf.gezogen = erste && Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_PAARUNGSZEILE) && erste->frei_1 > 0;
      klicken(510, 55);  // "Zwei Spalten"
      lauf.schritt = 10;
      break;
    }
    case 10:
      lauf.nebeneinander = Manager_Icon_Button_Lesen(lauf.team, LIGA_ICON_SPLIT) != 0 &&
                           Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_TABELLE_TITEL)->x >= 290 &&
                           !Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_GRAFIK);
      skript::maus_bewegen(620, 300);
      bild("tabelle_nebeneinander.png");
      klicken(510, 55);
      lauf.schritt = 11;
      break;
    case 11: {  // the mouse rests on the club's row
      const Menue_Icon* zeile = nullptr;
      for (int i = 0; i < LIGA_TABELLENZEILEN; ++i) {
        const Menue_Icon* r = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_TABELLENZEILE + i);
        if (!r || !Menue_Screen_Icon_Ist_Vorhanden(r->nummer)) continue;
        for (const Ligen_Zeile& l : Ligen_Tabelle_Tabelle_Text().zeilen)
          if (l.reihe == r->frei_1 && l.team == lauf.team && l.art == 0) zeile = r;
      }
      if (zeile == nullptr) return false;
      skript::maus_bewegen(zeile->x + 70, zeile->y + 5);
      for (int i = 0; i < 60; ++i) skript::warten(50);
      lauf.schritt = 4;
      break;
    }
    case 4:
      // The popup has faded in.
      for (int i = 0; i < 30; ++i) skript::warten(50);
      skript::aufruf([] { lauf.popup = Hilfe_Text_Aktiv() != 0; });
      bild("tabellenkurve.png");
      lauf.schritt = 14;
      break;
    case 14: {  // the mouse rests on the home club of the first pairing
      skript::maus_bewegen(620, 300);
      const Menue_Icon* zeile = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_PAARUNGSZEILE);
      if (zeile == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_PAARUNGSZEILE)) return false;
      for (int i = 0; i < 10; ++i) skript::warten(50);
      skript::maus_bewegen(zeile->x + 20, zeile->y + 5);
      for (int i = 0; i < 60; ++i) skript::warten(50);
      lauf.schritt = 15;
      break;
    }
    case 15: {
      for (int i = 0; i < 30; ++i) skript::warten(50);
      Menue_Icon* zeile = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_PAARUNGSZEILE);
      skript::aufruf([] {
        int breite = 0, hoehe = 0;
        lauf.verein_hilfe = Hilfe_Text_Aktiv() != 0 && Hilfe_Panel_Lage(nullptr, nullptr, &breite, &hoehe);
        lauf.verein_hilfe_hoehe = hoehe;
        lauf.verein_hilfe_breite = breite;
      });
      if (zeile && zeile->hilfe)
        if (const char* t = zeile->hilfe(zeile)) lauf.verein_hilfe_text = t;
      bild("verein_hilfe.png");
      skript::maus_bewegen(620, 300);
      lauf.schritt = 5;
      break;
    }
    case 5: {  // the cup icons: the club's cups, the first at the right
      for (int i = 0; i < LIGA_POKALE; ++i) lauf.pokale += Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_POKAL + i) != 0;
      const Menue_Icon* erster = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_POKAL + LIGA_POKALE - 1);
      if (lauf.pokale == 0 || erster == nullptr) return false;
      skript::maus_bewegen(620, 300);
      // The club filter off again first: while it is on the bars are greyed.
      klicken(358, 55);
      klicken(erster->x + erster->breite / 2, erster->y + erster->hoehe / 2);
      lauf.schritt = 6;
      break;
    }
    case 6: {  // the cup is shown; then the competition with a stage of groups
      const std::vector<int32_t> pokale = Ligen_Tabelle_Pokale();
      lauf.pokal_aktiv = !pokale.empty() && Ligen_Tabelle_Get_Aktiven_Wettbewerb() == pokale.front();
      for (int i = 0; i < LIGA_WETTBEWERB_KNOEPFE && lauf.gruppen_wettbewerb < 0; ++i) {
        const int32_t id = Manager_Icon_Word_Data_Lesen(lauf.team, LIGA_ICON_KNOPF_WORT + i);
        for (int32_t stufe = Wettbewerb_Get_Erste_Runde(id); stufe != -1; stufe = Wettbewerb_Get_Nachfolgerunde(stufe))
          if (Wettbewerb_Anz_Parallelgruppen(stufe) > 1) {
            lauf.gruppen_wettbewerb = stufe;
            klicken(8 + 33 * i + 15, 55);
            break;
          }
      }
      if (lauf.gruppen_wettbewerb < 0) return false;
      lauf.schritt = 7;
      break;
    }
    case 7: {  // the match-day bar moved to the group stage's first match day
      const int32_t haupt_id = Wettbewerb_Get_Haupt_Id(lauf.gruppen_wettbewerb);
      const Wettbewerb_Info* haupt = Wettbewerb_Get_Info(haupt_id);
      const Menue_Icon* leiste = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_SPIELTAG_LEISTE);
      if (!haupt || !leiste) return false;
      const int gesamt = std::max(haupt->Spieltage_Gesamt, 2);
      // The first match day (0-based over the stages) played in groups.
      int tag = 0;
      while (tag + 1 < gesamt && Wettbewerb_Anz_Parallelgruppen(Wettbewerb_Get_Erste_Parallelgruppe(
                                     Wettbewerb_Runde_Von_Spieltag(haupt_id, tag, nullptr))) <= 1)
        ++tag;
      klicken(leiste->x + tag * (leiste->breite - 15) / (gesamt - 1) + 7, leiste->y + 4);
      lauf.schritt = 8;
      break;
    }
    case 8: {  // the group bar: the last group
      const Menue_Icon* g = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_GRUPPEN_LEISTE);
      lauf.gruppen = Wettbewerb_Anz_Parallelgruppen(lauf.gruppen_wettbewerb);
      if (g == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_GRUPPEN_LEISTE)) {
        int a = 0, gesamt = 0;
        const int32_t runde = Ligen_Tabelle_Aktive_Runde(&a, &gesamt);
        lauf.fehler.push_back(
            "no group bar: stage " + std::to_string(runde) + " of " + std::to_string(lauf.gruppen_wettbewerb) +
            ", match day " + std::to_string(Manager_Icon_Word_Data_Lesen(lauf.team, LIGA_ICON_SPIELTAG)) + " of " +
            std::to_string(gesamt) + ", groups " +
            std::to_string(Wettbewerb_Anz_Parallelgruppen(Wettbewerb_Get_Erste_Parallelgruppe(runde))) + ", " +
            Ligen_Tabelle_Paarungen_Text().titel);
        return false;
      }
      klicken(g->x + g->breite - 3, g->y + 4);
      lauf.schritt = 9;
      break;
    }
    case 9:
      lauf.gewaehlte_gruppe = static_cast<int16_t>(Manager_Icon_Word_Data_Lesen(lauf.team, LIGA_ICON_GRUPPE));
      lauf.gruppe_im_titel = Ligen_Tabelle_Paarungen_Text().titel.find("Gruppe") != std::string::npos;
      skript::maus_bewegen(620, 300);
      bild("tabelle_pokal.png");
      // The calendar takes the table's place: calendar mode.
      klicken(603 + 17, 238 + 17);
      lauf.schritt = 16;
      break;
    case 16: {  // the buttons show the selected match day's dates; the first is clicked
      lauf.kalender_offen = Manager_Icon_Button_Lesen(lauf.team, LIGA_ICON_KALENDER_MODUS) != 0;
      lauf.hinspiel_knopf = Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_KALENDER_HINSPIEL) != 0;
      lauf.rueckspiel_knopf = Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_KALENDER_RUECKSPIEL) != 0;
      lauf.zwei_spiele = Ligen_Tabelle_Kalender_Tag(1) >= 0;
      lauf.hinspiel_text = Ligen_Tabelle_Kalender_Text(0);
      lauf.kalender_ziel = Ligen_Tabelle_Kalender_Tag(0);
      const Menue_Icon* knopf = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_KALENDER_HINSPIEL);
      if (!lauf.hinspiel_knopf || knopf == nullptr) return false;
      klicken(knopf->x + knopf->breite / 2, knopf->y + knopf->hoehe / 2);
      lauf.schritt = 17;
      break;
    }
    case 17:
      lauf.lupe_tag = static_cast<int32_t>(Manager_Icon_Button_Lesen(lauf.team, KALENDER_ICON_LUPE_TAG)) - 1;
      skript::maus_bewegen(620, 300);
      bild("tabelle_kalender.png");
      lauf.schritt = 12;
      break;
    case 12: return false;
    default: break;
  }
  return true;
}

TEST(TabelleProgramm, FromTheLeagueTabTheTableIsTheClubsRecordsInEveryView) {
  lauf = Lauf{};
  // The full league system: leagues of eighteen clubs, as a player has them.
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen(
      "tabelle", &weiter, 400000, testhilfe::demo_app(false), testhilfe::demo_registry(false));

  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  // No text of an internal error reached a page.
  EXPECT_TRUE(ergebnis.fehlertexte.empty()) << ergebnis.fehlertexte.front();
  // No text ran past its box: the table's heading beside the fixtures, the
  // club popup's next opponent.
  EXPECT_EQ(testhilfe::ueberlaeufe_zeilen(ergebnis), "");
  ASSERT_TRUE(lauf.offen) << ergebnis.log;
  EXPECT_GE(lauf.weg.runden, 1);
  EXPECT_GT(lauf.zeilen, 0);
  EXPECT_EQ(lauf.richtige_zeilen, lauf.zeilen);
  for (const std::string& f : lauf.fehler) ADD_FAILURE() << f;
  EXPECT_TRUE(lauf.grafik);
  // The "nur" button names the club whole, or its cut name ends in "...".
  EXPECT_TRUE(lauf.nur_text == lauf.nur_ganz ||
              (lauf.nur_text.size() > 7 && lauf.nur_text.ends_with("...") &&
               lauf.nur_ganz.starts_with(lauf.nur_text.substr(0, lauf.nur_text.size() - 3))))
      << "\"" << lauf.nur_text << "\" for \"" << lauf.nur_ganz << "\"";
  EXPECT_TRUE(lauf.fremder_wettbewerb);
  EXPECT_TRUE(lauf.heim_an);
  EXPECT_TRUE(lauf.nur_heimbuchstaben);
  EXPECT_TRUE(lauf.spielplan);
  EXPECT_TRUE(lauf.gezogen);
  EXPECT_TRUE(lauf.popup);
  EXPECT_TRUE(lauf.nebeneinander);
  EXPECT_TRUE(lauf.lager_knopf);
  // The club's cup at the right of the fixtures' title, shown by its click;
  // the group stage's bar chooses the last group.
  EXPECT_GT(lauf.pokale, 0);
  EXPECT_TRUE(lauf.pokal_aktiv);
  ASSERT_GE(lauf.gruppen_wettbewerb, 0);
  EXPECT_GT(lauf.gruppen, 1);
  EXPECT_EQ(lauf.gewaehlte_gruppe, lauf.gruppen - 1);
  EXPECT_TRUE(lauf.gruppe_im_titel);
  // A fixtures club's help: the information block (0xB0 "vh" and the club's
  // number) above its place and strengths, in a panel tall enough for both.
  EXPECT_TRUE(lauf.verein_hilfe);
  EXPECT_EQ(lauf.verein_hilfe_text.rfind("\xB0vh", 0), 0u) << lauf.verein_hilfe_text;
  EXPECT_NE(lauf.verein_hilfe_text.find("Tor="), std::string::npos) << lauf.verein_hilfe_text;
  // The panel stays beside the pointer, at most 200 pixels wide: its rows are
  // the text's own lines, a longer line is cut at the panel's edge.
  EXPECT_LE(lauf.verein_hilfe_breite, HILFE_VEREIN_BREITE_MAX);
  if (lauf.verein_hilfe_text.size() > 7) {
    EXPECT_EQ(lauf.verein_hilfe_hoehe, 10 * Hilfe_Zeilen_Zaehlen(lauf.verein_hilfe_text.c_str() + 7) + 60);
  }
  // Calendar mode: the first leg's button with its date, the second leg's
  // only for a competition of two legs; the click moved the magnifier.
  EXPECT_TRUE(lauf.kalender_offen);
  EXPECT_TRUE(lauf.hinspiel_knopf);
  EXPECT_EQ(lauf.rueckspiel_knopf, lauf.zwei_spiele);
  ASSERT_GE(lauf.kalender_ziel, 0);
  EXPECT_NE(lauf.hinspiel_text.find(Kalender_Datum_Text_Zahlen(lauf.kalender_ziel, false)), std::string::npos)
      << lauf.hinspiel_text;
  EXPECT_EQ(lauf.lupe_tag, lauf.kalender_ziel);
  EXPECT_EQ(ergebnis.bilder.size(), 8u);
}

}  // namespace
