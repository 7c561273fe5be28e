// The club comparison in the whole program, as a player reaches it: the
// frame's league tab opens the table, the chart button on the planning strip
// beside the frame the comparison of the league's clubs by their players'
// strength, under the table screen's own upper half (its competition
// buttons and fixtures). Then the clubs are put in table order and only the
// goalkeepers are counted. The chart goes into the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/font.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "screens/league/ligen_tabelle.h"
#include "screens/league/teamvergleich.h"
#include "screens/squad/spielervergleich.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "records/wettbewerb.h"
#include "records/option.h"
#include "records/wettbewerb_abfragen.h"
#include "support/liga_weg.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

struct Lauf {
  int schritt = 0;
  int team = -1;
  int32_t wettbewerb = -1;
  int vereine = 0;
  bool offen = false;
  Teamvergleich_Chart nach_werten, nach_platz, torhueter;
  std::vector<int32_t> plaetze;
  int positionen = -1;
  bool platz_knopf = false, wert_knopf = true;
  // The names under the clubs' arms and the widest of them in the chart's font.
  std::vector<std::vector<std::string>> namen;
  std::vector<std::string> volle_namen;
  int spaltenbreite_text = 0;
  // A club renamed to one word too long for two lines of a column, and what
  // its column shows.
  int langer_verein = -1;
  std::vector<std::string> langer_name;
  std::string langer_voll;
  // The transfers criterion's title; the club clicked in the chart and the
  // table's club filter after the click.
  std::string transfer_titel;
  // The second competition button on this screen: the competition it holds,
  // the one the chart then compares, and the chart's clubs.
  int32_t knopf_wettbewerb = -1, verglichen = -1;
  int knopf_vereine = -1, chart_vereine = -2;
  std::string knopf_titel;
  int geklickt = -1, filter = -1;
  bool filter_an = false, vergleich_danach = false;
  int fremde_spiele = 0;
  // The upper half on the comparison: the table screen's own icons, without
  // its table, graph, cups and split button; the table screen afterwards.
  std::vector<int> obere_haelfte_fehlt, tabelle_da;
  bool tabelle_wieder = false, tabelle_zeilen = false, vergleich_zu = false;
  // A chart column's help and the chart's value of its club; a club outside.
  int hilfe_verein = -1, draussen = -1;
  int32_t hilfe_wert = -1, draussen_wert = -1;
  std::string hilfe;
};
Lauf lauf;

constexpr int kChartFont = 9;  // the chart's small font
const char* const kLangerName = "Kaltenbrunnerhausenfeldwegerhofen";

int spalten_text_breite() {
  int breite = 0;
  for (const auto& zeilen : lauf.namen)
    for (const std::string& z : zeilen) breite = std::max(breite, Text_Breite(Font_Get(kChartFont), z.c_str()));
  return breite;
}

// A click in the middle of an icon as it stands on the screen.
void icon_klicken(int nummer) {
  if (const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer)) klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

bool weiter() {
  switch (lauf.schritt) {
    case 0: {
      if (!am_zug()) break;
      lauf.team = Menue_Screen.manager;
      int32_t teams[MAX_TEAMS_PRO_WETTBEWERB];
      const int n = Wettbewerb_Get_Teams_Super(Wettbewerb_Von_Team(lauf.team, true), teams);
      for (int i = 0; i < n && lauf.langer_verein < 0; ++i)
        if (teams[i] != lauf.team) lauf.langer_verein = teams[i];
      Team_String(TEAM_NAME_FELD, lauf.langer_verein, kLangerName, WERT_SCHREIBEN);
      lauf.langer_voll = Team_String(TEAM_NAME_FELD, lauf.langer_verein, nullptr, WERT_LESEN);
      klicken(280, 460);  // the frame's league tab
      lauf.schritt = 1;
      break;
    }
    case 1:
      if (!Ligen_Tabelle_Offen()) break;
      klicken(620, 291);  // the chart button under the calendar's
      lauf.schritt = 2;
      break;
    case 2: {
      if (!Ligen_Teamvergleich_Offen()) break;
      lauf.offen = true;
      lauf.wettbewerb = Ligen_Tabelle_Get_Aktiven_Wettbewerb();
      int32_t teams[MAX_TEAMS_PRO_WETTBEWERB];
      lauf.vereine = Wettbewerb_Get_Teams_Super(lauf.wettbewerb, teams);
      lauf.nach_werten = Ligen_Teamvergleich_Angezeigt();
      for (int32_t t : lauf.nach_werten.teams) {
        lauf.namen.push_back(Ligen_Teamvergleich_Vereinsname(t));
        lauf.volle_namen.push_back(Team_String(TEAM_NAME_FELD, t, nullptr, WERT_LESEN));
      }
      lauf.spaltenbreite_text = spalten_text_breite();
      lauf.langer_name = Ligen_Teamvergleich_Vereinsname(lauf.langer_verein);
      for (int n :
           {LIGA_ICON_WETTBEWERB, LIGA_ICON_WETTBEWERB + 6, LIGA_ICON_AKTUELL, LIGA_ICON_NUR_TEAM, LIGA_ICON_TIPP,
            LIGA_ICON_PAARUNG_DETAILS, LIGA_ICON_PAARUNGEN_TITEL, LIGA_ICON_SPIELTAG_LEISTE, LIGA_ICON_PAARUNGSZEILE})
        if (!Menue_Screen_Icon_Ist_Vorhanden(n)) lauf.obere_haelfte_fehlt.push_back(n);
      for (int n : {LIGA_ICON_TABELLENZEILE, LIGA_ICON_TABELLE_TITEL, LIGA_ICON_GRAFIK, LIGA_ICON_POKAL + 5,
                    LIGA_ICON_SPLIT, LIGA_ICON_HEIM})
        if (Menue_Screen_Icon_Ist_Vorhanden(n)) lauf.tabelle_da.push_back(n);
      skript::maus_bewegen(620, 420);
      bild("teamvergleich.png");
      icon_klicken(TEAMVERGLEICH_ICON_NACH_PLATZ);
      lauf.schritt = 3;
      break;
    }
    case 3:
      if (!Manager_Icon_Button_Lesen(lauf.team, TEAMVERGLEICH_ICON_NACH_PLATZ)) break;
      lauf.platz_knopf = true;
      lauf.wert_knopf = Manager_Icon_Button_Lesen(lauf.team, TEAMVERGLEICH_ICON_NACH_WERT) != 0;
      lauf.nach_platz = Ligen_Teamvergleich_Angezeigt();
      for (int32_t t : lauf.nach_platz.teams)
        lauf.plaetze.push_back(Wettbewerb_Get_Tabellenplatz(lauf.wettbewerb, t, -1, 0));
      icon_klicken(TEAMVERGLEICH_ICON_TORHUETER);
      lauf.schritt = 4;
      break;
    case 4:
      if (!Manager_Icon_Button_Lesen(lauf.team, TEAMVERGLEICH_ICON_TORHUETER)) break;
      Ligen_Teamvergleich_Sortierung_Holen(lauf.team, &lauf.positionen, nullptr, nullptr, nullptr);
      lauf.torhueter = Ligen_Teamvergleich_Angezeigt();
      // The second competition button, as on the table screen.
      lauf.knopf_wettbewerb = Manager_Icon_Word_Data_Lesen(lauf.team, LIGA_ICON_KNOPF_WORT + 1);
      icon_klicken(LIGA_ICON_WETTBEWERB + 1);
      lauf.schritt = 7;
      break;
    case 7: {
      if (!Manager_Icon_Button_Lesen(lauf.team, LIGA_ICON_WETTBEWERB + 1)) break;
      lauf.verglichen = Ligen_Tabelle_Get_Aktiven_Wettbewerb();
      int32_t teams[MAX_TEAMS_PRO_WETTBEWERB];
      lauf.knopf_vereine = Wettbewerb_Get_Teams_Super(lauf.verglichen, teams);
      lauf.chart_vereine = static_cast<int>(Ligen_Teamvergleich_Angezeigt().teams.size());
      lauf.knopf_titel = Ligen_Teamvergleich_Titel();
      icon_klicken(LIGA_ICON_WETTBEWERB);  // back to the league
      lauf.schritt = 8;
      break;
    }
    case 8:
      if (!Manager_Icon_Button_Lesen(lauf.team, LIGA_ICON_WETTBEWERB)) break;
      // The transfers criterion, as its menu chooses it: the code in the
      // button's word, then the button.
      Manager_Icon_Word_Data_Schreiben(lauf.team, TEAMVERGLEICH_ICON_KRITERIUM, 9);
      icon_klicken(TEAMVERGLEICH_ICON_KRITERIUM);
      lauf.schritt = 5;
      break;
    case 5: {
      if (!Manager_Icon_Button_Lesen(lauf.team, TEAMVERGLEICH_ICON_KRITERIUM)) break;
      lauf.transfer_titel = Ligen_Teamvergleich_Titel();
      // A column's help gives the value under its crest, as the chart asks
      // for it by club; a club outside the chart has none.
      for (int k = 0; k < TEAMVERGLEICH_SPALTEN && lauf.hilfe_verein < 0; ++k) {
        Menue_Icon* spalte = Menue_Screen_Icon_Aus_Nummer(TEAMVERGLEICH_ICON_VEREIN + k);
        if (spalte == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(spalte->nummer) || spalte->hilfe == nullptr) continue;
        lauf.hilfe_verein = spalte->frei_3;
        const char* h = spalte->hilfe(spalte);
        lauf.hilfe = h ? h : "";
        lauf.hilfe_wert = Ligen_Teamvergleich_Scrollscreen_Bauen(lauf.hilfe_verein);
      }
      {
        const Teamvergleich_Chart& chart = Ligen_Teamvergleich_Angezeigt();
        for (int t = 0; t < Team_Anzahl() && lauf.draussen < 0; ++t)
          if (std::find(chart.teams.begin(), chart.teams.end(), t) == chart.teams.end()) lauf.draussen = t;
        lauf.draussen_wert = Ligen_Teamvergleich_Scrollscreen_Bauen(lauf.draussen);
      }
      skript::maus_bewegen(620, 420);
      bild("liga_teamvergleich_transfers.png");
      // A club of the chart: the leftmost column.
      const Teamvergleich_Chart& c = Ligen_Teamvergleich_Angezeigt();
      for (std::size_t i = 0; i < c.teams.size(); ++i)
        if (c.spalte[i] == 0) {
          lauf.geklickt = c.teams[i];
          klicken(40 + TEAMVERGLEICH_SPALTE / 2, c.y[i] + 20);
        }
      lauf.schritt = 6;
      break;
    }
    case 6:
      if (!Manager_Icon_Button_Lesen(lauf.team, LIGA_ICON_NUR_TEAM)) break;
      lauf.vergleich_danach = Ligen_Teamvergleich_Offen();
      for (const Ligen_Zeile& l : Ligen_Tabelle_Paarungen_Text().zeilen)
        if (l.art == 0 && l.zweites_team >= 0 && l.team != lauf.geklickt && l.zweites_team != lauf.geklickt)
          ++lauf.fremde_spiele;
      lauf.filter_an = Manager_Icon_Button_Lesen(lauf.team, LIGA_ICON_NUR_TEAM) != 0;
      lauf.filter = Manager_Icon_Word_Data_Lesen(lauf.team, LIGA_ICON_NUR_TEAM);
      icon_klicken(LIGA_ICON_TABELLE_MENUE);  // the table's button on the planning strip
      lauf.schritt = 9;
      break;
    case 9:
      if (!Ligen_Tabelle_Offen()) break;
      lauf.tabelle_wieder = true;
      lauf.vergleich_zu = !Ligen_Teamvergleich_Offen();
      lauf.tabelle_zeilen = Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_TABELLENZEILE) != 0;
      lauf.schritt = 10;
      break;
    case 10: return false;
    default: break;
  }
  return true;
}

TEST(TeamvergleichProgramm, ThePlanningStripOpensTheChartOfTheLeaguesClubs) {
  lauf = Lauf{};
  // The frame as a game played before in this process left it: pictures and
  // values on, its opponent a club of a larger world. A new game's set-up
  // must not name him.
  Option_Vorbelegen();
  Menue_Screen.gegner = Menue_Screen.erster_gegner = 900;
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("teamvergleich", &weiter, 200000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  // No text of an internal error reached a page.
  EXPECT_TRUE(ergebnis.fehlertexte.empty()) << ergebnis.fehlertexte.front();
  ASSERT_TRUE(lauf.offen) << "step " << lauf.schritt;
  EXPECT_EQ(ergebnis.bilder.size(), 2u);
  // Above the chart the table screen's own upper half stands, its table half
  // (rows, options, graph), its cups and its split layout do not.
  EXPECT_TRUE(lauf.obere_haelfte_fehlt.empty()) << lauf.obere_haelfte_fehlt.front();
  EXPECT_TRUE(lauf.tabelle_da.empty()) << lauf.tabelle_da.front();

  // Every club of the league stands on the chart with its players' strength,
  // the strongest on top, ranked left to right.
  const Teamvergleich_Chart& c = lauf.nach_werten;
  ASSERT_GT(lauf.vereine, 1);
  ASSERT_EQ(static_cast<int>(c.teams.size()), lauf.vereine);
  EXPECT_NE(std::find(c.teams.begin(), c.teams.end(), lauf.team), c.teams.end());
  for (int32_t w : c.werte) EXPECT_GT(w, 0);
  for (std::size_t i = 0; i < c.teams.size(); ++i) {
    EXPECT_GE(c.y[i], TEAMVERGLEICH_Y_OBEN);
    EXPECT_LE(c.y[i], TEAMVERGLEICH_Y_UNTEN);
    for (std::size_t j = 0; j < c.teams.size(); ++j)
      if (c.spalte[i] < c.spalte[j]) {
        EXPECT_GE(c.werte[i], c.werte[j]);
      }
  }
  EXPECT_EQ(*std::min_element(c.y.begin(), c.y.end()), TEAMVERGLEICH_Y_OBEN);

  // Each club's name fits its column, on one or two lines: the name broken
  // at a blank, or its longest word whole or hyphenated, as read from the name.
  ASSERT_EQ(lauf.namen.size(), c.teams.size());
  ASSERT_EQ(lauf.volle_namen.size(), c.teams.size());
  EXPECT_LE(lauf.spaltenbreite_text, TEAMVERGLEICH_SPALTE - 2);
  int zweizeilig = 0;
  for (std::size_t i = 0; i < c.teams.size(); ++i) {
    const std::vector<std::string>& n = lauf.namen[i];
    const std::string& voll = lauf.volle_namen[i];
    ASSERT_GE(n.size(), 1u);
    ASSERT_LE(n.size(), 2u);
    EXPECT_FALSE(n[0].empty());
    if (n.size() == 1) {
      EXPECT_NE(voll.find(n[0]), std::string::npos) << n[0] << " for " << voll;
      continue;
    }
    ++zweizeilig;
    const bool getrennt = n[0].back() == '-';
    // A name cut behind "..." reads as the start of the rest.
    const bool gekuerzt = n[1].size() > 3 && n[1].compare(n[1].size() - 3, 3, "...") == 0;
    const std::string zweite = gekuerzt ? n[1].substr(0, n[1].size() - 3) : n[1];
    const std::string gelesen = getrennt ? n[0].substr(0, n[0].size() - 1) + zweite : n[0] + " " + zweite;
    EXPECT_NE(voll.find(gelesen), std::string::npos) << n[0] << "|" << n[1] << " for " << voll;
  }
  // The demo league's names are too wide for one line of a column.
  EXPECT_GT(zweizeilig, 0);
  // A word too long for two lines: hyphenated, then cut behind "...".
  ASSERT_EQ(lauf.langer_name.size(), 2u);
  const std::string& l0 = lauf.langer_name[0];
  const std::string& l1 = lauf.langer_name[1];
  ASSERT_GE(l1.size(), 4u);
  EXPECT_EQ(l0.back(), '-');
  EXPECT_EQ(l1.substr(l1.size() - 3), "...");
  const std::string gelesen = l0.substr(0, l0.size() - 1) + l1.substr(0, l1.size() - 3);
  EXPECT_EQ(lauf.langer_voll.rfind(gelesen, 0), 0u) << l0 << "|" << l1 << " for " << lauf.langer_voll;
  EXPECT_LT(gelesen.size(), lauf.langer_voll.size());

  // In table order the columns are the table's places; the two sort buttons
  // exclude each other.
  EXPECT_TRUE(lauf.platz_knopf);
  EXPECT_FALSE(lauf.wert_knopf);
  ASSERT_EQ(lauf.nach_platz.teams.size(), c.teams.size());
  ASSERT_EQ(lauf.plaetze.size(), c.teams.size());
  for (std::size_t i = 0; i < c.teams.size(); ++i)
    if (lauf.plaetze[i] >= 0) {
      EXPECT_EQ(lauf.nach_platz.spalte[i], lauf.plaetze[i]);
    }

  // Only the goalkeepers: "all" goes off and the values change.
  EXPECT_EQ(lauf.positionen, 1);
  EXPECT_NE(lauf.torhueter.werte, lauf.nach_platz.werte);

  // The competition buttons switch the compared competition.
  ASSERT_GE(lauf.knopf_wettbewerb, 0);
  EXPECT_EQ(lauf.verglichen, lauf.knopf_wettbewerb);
  EXPECT_EQ(lauf.chart_vereine, lauf.knopf_vereine);
  EXPECT_NE(lauf.knopf_titel.find(Wettbewerb_Get_Name(lauf.knopf_wettbewerb, false)), std::string::npos)
      << lauf.knopf_titel;

  // Counting transfers, the title says since when.
  EXPECT_NE(lauf.transfer_titel.find("Transfers seit dem "), std::string::npos) << lauf.transfer_titel;
  // A column's help names the value under the crest.
  ASSERT_GE(lauf.hilfe_verein, 0);
  EXPECT_NE(lauf.hilfe.find(": Transfers=" + std::to_string(lauf.hilfe_wert)), std::string::npos) << lauf.hilfe;
  ASSERT_GE(lauf.draussen, 0);
  EXPECT_EQ(lauf.draussen_wert, 0);
  EXPECT_NE(ergebnis.log.find("Ligen_Teamvergleich_Scrollscreen_Bauen: team nicht gefunden!"), std::string::npos);
  // A click on a club of the chart: the fixtures above show that club's
  // matches only; the chart stays.
  ASSERT_GE(lauf.geklickt, 0);
  EXPECT_TRUE(lauf.vergleich_danach);
  EXPECT_EQ(lauf.fremde_spiele, 0);
  EXPECT_TRUE(lauf.filter_an);
  EXPECT_EQ(lauf.filter, lauf.geklickt);
  // The table's button leads back to the whole table screen.
  EXPECT_TRUE(lauf.tabelle_wieder);
  EXPECT_TRUE(lauf.vergleich_zu);
  EXPECT_TRUE(lauf.tabelle_zeilen);
}

// --- The table's fixtures above the chart -------------------------------------------

struct Spiele_Lauf {
  testhilfe::Ligaweg weg;
  int warten = 0;
  int schritt = 0;
  int team = -1;
  int32_t wettbewerb = -1;
  int vereine = 0;
  // The match day's pairings: how many, and how often each club of the
  // league stands in them.
  int paarungen = -1;
  std::vector<int> vorkommen;
  bool liste_ueber_chart = false;
  std::vector<std::string> ueberlappungen;
  // The club clicked in the list, the lines then, and the scroll strip.
  int geklickt = -1;
  int filter = -1, spiele = -1, spiele_erwartet = -2, fremde = 0, oben_nach_rollen = -1;
  // The match-day bar at its right end.
  int tag = -1, gesamt = -2, paarungen_letzter = -1;
  // "%d. Spieltag": the match day it jumps to, the one after the played ones,
  // and whether its pairings are unplayed.
  int aktuell_tag = -1, aktuell_erwartet = -2, ungespielt = -1, paarungen_aktuell = -1;
  // "Spieltag-Tip": unplayed pairings still without a score; "Details": the
  // strength lines; the home cells' width; the group bar; the split button.
  int ohne_tipp_vorher = -1, ohne_tipp = -1, staerke_zeilen = -1, heim_breite = -1;
  bool gruppen_leiste = true, split_knopf = true;
  // A competition chosen for the second button by its chooser: the chart
  // compares its clubs.
  int32_t gewaehlt = -1, verglichen = -2;
  // The player comparison's trophy chooser on the third button.
  int32_t pokal_gewaehlt = -1, pokal_verglichen = -2;
  int pokal_knoepfe = -1;
  bool pokal_knopf = false;
};
Spiele_Lauf sl;

int paarungen_zaehlen(std::vector<int>* vorkommen) {
  int n = 0;
  for (const Ligen_Zeile& l : Ligen_Tabelle_Paarungen_Text().zeilen) {
    if (l.art != 0 || l.zweites_team < 0) continue;
    ++n;
    if (vorkommen == nullptr) continue;
    for (int t : {l.team, l.zweites_team})
      if (t >= 0 && t < static_cast<int>(vorkommen->size())) ++(*vorkommen)[static_cast<std::size_t>(t)];
  }
  return n;
}

// Pairings of the list that are not played yet: all of them, or (with
// `ohne_tipp`) those that show no score either.
int ohne_ergebnis(bool ohne_tipp) {
  int n = 0;
  for (const Ligen_Zeile& l : Ligen_Tabelle_Paarungen_Text().zeilen)
    if (l.art == 0 && l.zweites_team >= 0 && !l.gespielt && l.zellen.size() >= 3)
      if (!ohne_tipp || l.zellen[2].text.find("-:-") != std::string::npos) ++n;
  return n;
}

int erste_heim_breite() {
  for (const Ligen_Zeile& l : Ligen_Tabelle_Paarungen_Text().zeilen)
    if (l.art == 0 && l.zweites_team >= 0 && !l.zellen.empty()) return l.zellen[0].breite;
  return -1;
}

bool ueberlappen(const Menue_Icon* a, const Menue_Icon* b) {
  return a->x < b->x + b->breite && b->x < a->x + a->breite && a->y < b->y + b->hoehe && b->y < a->y + a->hoehe;
}

// The fixtures' row icon that shows row `reihe` of the list, null when none.
const Menue_Icon* zeilen_icon(int reihe) {
  for (int i = 0; i < LIGA_PAARUNGSZEILEN; ++i)
    if (Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_PAARUNGSZEILE + i))
      if (const Menue_Icon* z = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_PAARUNGSZEILE + i); z && z->frei_1 == reihe)
        return z;
  return nullptr;
}

// The first row the fixtures show, -1 without rows.
int erste_reihe() {
  const Menue_Icon* z = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_PAARUNGSZEILE);
  return z && Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_PAARUNGSZEILE) ? z->frei_1 : -1;
}

bool spiele_weiter() {
  switch (sl.schritt) {
    case 0:  // the turns pass until the league has played two match days
      if (!testhilfe::zur_ligatabelle(sl.weg)) break;
      sl.team = sl.weg.team;
      sl.schritt = 1;
      break;
    case 1: {  // the league's button, then the chart button under the calendar's
      if (!Ligen_Tabelle_Offen()) return ++sl.warten < 20000;
      const int32_t liga = Wettbewerb_Get_Haupt_Id(sl.weg.liga);
      if (Ligen_Tabelle_Get_Aktiven_Wettbewerb() != liga) {
        for (int i = 0; i < LIGA_WETTBEWERB_KNOEPFE; ++i)
          if (Manager_Icon_Word_Data_Lesen(sl.team, LIGA_ICON_KNOPF_WORT + i) == liga) {
            icon_klicken(LIGA_ICON_WETTBEWERB + i);
            break;
          }
        return ++sl.warten < 20000;
      }
      klicken(620, 291);
      sl.schritt = 2;
      break;
    }
    case 2: {
      if (!Ligen_Teamvergleich_Offen() || erste_reihe() < 0) break;
      sl.wettbewerb = Ligen_Tabelle_Get_Aktiven_Wettbewerb();
      int32_t teams[MAX_TEAMS_PRO_WETTBEWERB];
      sl.vereine = Wettbewerb_Get_Teams_Super(sl.wettbewerb, teams);
      sl.vorkommen.assign(static_cast<std::size_t>(Team_Anzahl()), 0);
      sl.paarungen = paarungen_zaehlen(&sl.vorkommen);
      for (int i = 0; i < sl.vereine; ++i)
        if (sl.vorkommen[static_cast<std::size_t>(teams[i])] != 1) sl.vorkommen[0] = -1000;
      // The table's upper half stands above the chart, clear of every icon of
      // the comparison.
      // clang-format off
      std::vector<int> oben = {LIGA_ICON_AKTUELL,          LIGA_ICON_NUR_TEAM,        LIGA_ICON_TIPP,
                               LIGA_ICON_PAARUNG_DETAILS,  LIGA_ICON_PAARUNGEN_TITEL, LIGA_ICON_SPIELTAG_LEISTE,
                               LIGA_ICON_PAARUNGEN_KNAUF - 1};
      // clang-format on
      for (int i = 0; i < LIGA_WETTBEWERB_KNOEPFE; ++i) oben.push_back(LIGA_ICON_WETTBEWERB + i);
      for (int i = 0; i < LIGA_PAARUNGSZEILEN; ++i) oben.push_back(LIGA_ICON_PAARUNGSZEILE + i);
      sl.liste_ueber_chart = true;
      for (int m : oben)
        if (const Menue_Icon* o = Menue_Screen_Icon_Aus_Nummer(m); o && Menue_Screen_Icon_Ist_Vorhanden(m)) {
          if (o->y + o->hoehe > TEAMVERGLEICH_Y_OBEN) sl.liste_ueber_chart = false;
          for (int n : {TEAMVERGLEICH_ICON_TITEL, TEAMVERGLEICH_ICON_ALLE, TEAMVERGLEICH_ICON_TORHUETER,
                        TEAMVERGLEICH_ICON_TORHUETER + 3, TEAMVERGLEICH_ICON_NUR_EINGESETZTE,
                        TEAMVERGLEICH_ICON_STAERKEN, TEAMVERGLEICH_ICON_KRITERIUM, TEAMVERGLEICH_ICON_NACH_PLATZ,
                        TEAMVERGLEICH_ICON_NACH_WERT, TEAMVERGLEICH_ICON_SKALA_LINKS, TEAMVERGLEICH_ICON_SKALA_RECHTS,
                        TEAMVERGLEICH_ICON_VEREIN, TEAMVERGLEICH_ICON_ROLLEN})
            if (const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(n); i && Menue_Screen_Icon_Ist_Vorhanden(n))
              if (ueberlappen(i, o)) sl.ueberlappungen.push_back(std::to_string(n) + " over " + std::to_string(m));
        }
      skript::maus_bewegen(620, 420);
      bild("liga_teamvergleich_spiele.png");
      // The home club of the first pairing shown: its name at the line's left.
      for (const Ligen_Zeile& l : Ligen_Tabelle_Paarungen_Text().zeilen)
        if (l.art == 0 && l.zweites_team >= 0 && l.team != sl.team && l.zellen.size() >= 3)
          if (const Menue_Icon* z = zeilen_icon(l.reihe)) {
            sl.geklickt = l.team;
            klicken(z->x + l.x + l.zellen[0].x + 6, z->y + 5);
            break;
          }
      sl.schritt = 3;
      break;
    }
    case 3: {
      if (!Manager_Icon_Button_Lesen(sl.team, LIGA_ICON_NUR_TEAM)) break;
      sl.filter = Manager_Icon_Word_Data_Lesen(sl.team, LIGA_ICON_NUR_TEAM);
      sl.spiele = paarungen_zaehlen(nullptr);
      sl.spiele_erwartet = Ligen_Tabelle_Anz_Spiele_Team(sl.wettbewerb, sl.filter);
      for (const Ligen_Zeile& l : Ligen_Tabelle_Paarungen_Text().zeilen)
        if (l.art == 0 && l.zweites_team >= 0 && l.team != sl.filter && l.zweites_team != sl.filter) ++sl.fremde;
      // The list is longer than its window: its knob is dragged to the foot.
      if (Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_PAARUNGEN_KNAUF)) {
        const Menue_Icon* knauf = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_PAARUNGEN_KNAUF);
        const Menue_Icon* leiste = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_PAARUNGEN_KNAUF - 1);
        testhilfe::menue_ziehen(knauf->x + knauf->breite / 2, knauf->y + 4, knauf->x + knauf->breite / 2,
                                leiste->y + leiste->hoehe - 2);
      }
      sl.schritt = 4;
      break;
    }
    case 4:
      if (erste_reihe() <= 0) return ++sl.warten < 40000;
      sl.oben_nach_rollen = erste_reihe();
      icon_klicken(LIGA_ICON_NUR_TEAM);  // the filter off
      sl.schritt = 5;
      break;
    case 5: {
      if (Manager_Icon_Button_Lesen(sl.team, LIGA_ICON_NUR_TEAM)) break;
      // The match-day bar at its right end: the season's last match day.
      const Menue_Icon* leiste = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_SPIELTAG_LEISTE);
      klicken(leiste->x + leiste->breite - 2, leiste->y + 4);
      sl.schritt = 6;
      break;
    }
    case 6: {
      int aktuell = 0, gesamt = 0;
      Ligen_Tabelle_Get_Spieltag_Info(&aktuell, &gesamt);
      if (Manager_Icon_Word_Data_Lesen(sl.team, LIGA_ICON_SPIELTAG) != gesamt) break;
      sl.tag = Manager_Icon_Word_Data_Lesen(sl.team, LIGA_ICON_SPIELTAG);
      sl.gesamt = gesamt;
      sl.paarungen_letzter = paarungen_zaehlen(nullptr);
      icon_klicken(LIGA_ICON_AKTUELL);
      sl.schritt = 7;
      break;
    }
    case 7: {
      int aktuell = 0, gesamt = 0;
      Ligen_Tabelle_Get_Spieltag_Info(&aktuell, &gesamt);
      if (Manager_Icon_Word_Data_Lesen(sl.team, LIGA_ICON_SPIELTAG) == sl.gesamt) break;
      sl.aktuell_tag = Manager_Icon_Word_Data_Lesen(sl.team, LIGA_ICON_SPIELTAG);
      sl.aktuell_erwartet = aktuell + 1;
      sl.paarungen_aktuell = paarungen_zaehlen(nullptr);
      sl.ungespielt = ohne_ergebnis(false);
      sl.ohne_tipp_vorher = ohne_ergebnis(true);
      sl.gruppen_leiste = Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_GRUPPEN_LEISTE) != 0;
      sl.split_knopf = Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_SPLIT) != 0;
      icon_klicken(LIGA_ICON_TIPP);
      sl.schritt = 8;
      break;
    }
    case 8:
      if (!Manager_Icon_Button_Lesen(sl.team, LIGA_ICON_TIPP)) break;
      sl.ohne_tipp = ohne_ergebnis(true);
      icon_klicken(LIGA_ICON_PAARUNG_DETAILS);
      sl.schritt = 9;
      break;
    case 9: {
      if (!Manager_Icon_Button_Lesen(sl.team, LIGA_ICON_PAARUNG_DETAILS)) break;
      sl.staerke_zeilen = 0;
      for (const Ligen_Zeile& l : Ligen_Tabelle_Paarungen_Text().zeilen)
        if (l.art == 2 && !l.zellen.empty() && l.zellen[0].text.find("Stärke:"_w) != std::string::npos)
          ++sl.staerke_zeilen;
      sl.heim_breite = erste_heim_breite();
      skript::maus_bewegen(620, 420);
      bild("liga_teamvergleich_knoepfe.png");
      // The second competition button's chooser, as the table's: a
      // competition other than the compared league.
      Menue_Icon* k = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_WETTBEWERB + 1);
      const Menue_Kontextmenue* m = k && k->kontext ? k->kontext(k) : nullptr;
      if (m == nullptr) return false;
      const int32_t liga = Ligen_Tabelle_Get_Aktiven_Wettbewerb();
      int eintrag = -1;
      for (int e = 0; e < KONTEXT_EINTRAEGE && m->text[e] && eintrag < 0; ++e) {
        const Wettbewerb_Info* info = Wettbewerb_Get_Info(m->wert[e]);
        if (m->wert[e] != liga && info && !(info->Modus & KO_SYSTEM)) eintrag = e;
      }
      if (eintrag < 0) return false;
      sl.gewaehlt = Wettbewerb_Get_Haupt_Id(m->wert[eintrag]);
      const Menue_Kontextmenue kopie = *m;
      const int x = k->x + k->breite / 2, y = k->y + k->hoehe / 2;
      testhilfe::rechts_klicken(x, y);
      testhilfe::menue_eintrag_waehlen(kopie, eintrag, x, y);
      sl.schritt = 10;
      break;
    }
    case 10: {
      if (Ligen_Tabelle_Get_Aktiven_Wettbewerb() != sl.gewaehlt) return ++sl.warten < 40000;
      sl.verglichen = Ligen_Teamvergleich_Angezeigt().teams.empty() ? -1 : sl.gewaehlt;
      // The player comparison's trophy chooser shares the buttons' words:
      // its choice for the third one reaches the table's buttons here.
      Menue_Icon* pokal = Menue_Screen_Icon_Aus_Nummer(VERGLEICH_ICON_POKAL + 2);
      const Menue_Kontextmenue* m = pokal && pokal->kontext ? pokal->kontext(pokal) : nullptr;
      if (m == nullptr) return false;
      // A competition neither shown now nor on the third button already.
      const int32_t gezeigt = Ligen_Tabelle_Get_Aktiven_Wettbewerb();
      const int32_t auf_knopf = Manager_Icon_Word_Data_Lesen(sl.team, LIGA_ICON_KNOPF_WORT + 2);
      for (int e = 0; e < KONTEXT_EINTRAEGE && m->text[e] && sl.pokal_gewaehlt < 0; ++e) {
        if (m->wert[e] == gezeigt || m->wert[e] == auf_knopf || m->prozedur[e] == nullptr) continue;
        sl.pokal_gewaehlt = m->wert[e];
        m->prozedur[e](e, m->wert[e], m->index_1[e], m->index_2[e]);
      }
      sl.schritt = 11;
      break;
    }
    case 11:
      // The button that holds the choice is lit, and only one holds it.
      sl.pokal_knoepfe = 0;
      for (int k = 0; k < LIGA_WETTBEWERB_KNOEPFE; ++k)
        if (Manager_Icon_Word_Data_Lesen(sl.team, LIGA_ICON_KNOPF_WORT + k) == sl.pokal_gewaehlt) {
          ++sl.pokal_knoepfe;
          sl.pokal_knopf = Manager_Icon_Button_Lesen(sl.team, LIGA_ICON_WETTBEWERB + k) != 0;
        }
      sl.pokal_verglichen = Ligen_Tabelle_Get_Aktiven_Wettbewerb();
      sl.schritt = 12;
      break;
    case 12: return false;
    default: break;
  }
  return true;
}

TEST(TeamvergleichProgramm, TheTablesFixturesStandAboveTheChart) {
  sl = Spiele_Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen(
      "teamvergleich_spiele", &spiele_weiter, 400000, testhilfe::demo_app(false), testhilfe::demo_registry(false));
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  EXPECT_TRUE(ergebnis.fehlertexte.empty()) << ergebnis.fehlertexte.front();
  ASSERT_EQ(sl.schritt, 12) << "a button did not answer";
  EXPECT_EQ(ergebnis.bilder.size(), 2u);

  // The compared league's match day: every club once, in half as many pairings.
  ASSERT_GT(sl.vereine, 1);
  EXPECT_EQ(sl.paarungen, sl.vereine / 2);
  ASSERT_FALSE(sl.vorkommen.empty());
  EXPECT_GE(sl.vorkommen[0], 0) << "a club of the league missing or twice in the match day";
  EXPECT_TRUE(sl.liste_ueber_chart);
  EXPECT_TRUE(sl.ueberlappungen.empty()) << sl.ueberlappungen.front();

  // A club clicked in the list: all its matches of the season, and no other.
  ASSERT_GE(sl.geklickt, 0);
  EXPECT_EQ(sl.filter, sl.geklickt);
  EXPECT_EQ(sl.spiele, sl.spiele_erwartet);
  EXPECT_EQ(sl.spiele, 2 * (sl.vereine - 1));
  EXPECT_EQ(sl.fremde, 0);
  // More lines than the window: the scroll strip reaches the last ones.
  EXPECT_GT(sl.oben_nach_rollen, 0);

  // The filter off, the match-day bar picks the last match day.
  EXPECT_EQ(sl.tag, sl.gesamt);
  EXPECT_EQ(sl.paarungen_letzter, sl.vereine / 2);

  // The fixtures' other buttons. "%d. Spieltag": back to the match day after
  // the played ones, whose pairings are all still to play.
  EXPECT_EQ(sl.aktuell_tag, sl.aktuell_erwartet);
  EXPECT_EQ(sl.paarungen_aktuell, sl.vereine / 2);
  EXPECT_EQ(sl.ungespielt, sl.vereine / 2);
  // "Spieltag-Tip": each of them gets a forecast score.
  EXPECT_EQ(sl.ohne_tipp_vorher, sl.vereine / 2);
  EXPECT_EQ(sl.ohne_tipp, 0);
  // "Details": a strength line under every pairing.
  EXPECT_EQ(sl.staerke_zeilen, sl.vereine / 2);
  // The names' width of the stacked layout: the comparison offers no split
  // layout (no table stands beside the fixtures).
  EXPECT_EQ(sl.heim_breite, 138);
  EXPECT_FALSE(sl.split_knopf);
  // A league of one group shows no group bar.
  EXPECT_FALSE(sl.gruppen_leiste);
  // The competition chooser of a button: the chart compares the chosen one.
  EXPECT_EQ(sl.verglichen, sl.gewaehlt);
  // The player comparison's trophy chooser: the table's button takes the
  // choice (or the button that held it already), goes on, and the chart
  // compares it.
  ASSERT_GE(sl.pokal_gewaehlt, 0);
  EXPECT_EQ(sl.pokal_knoepfe, 1);
  EXPECT_TRUE(sl.pokal_knopf);
  EXPECT_EQ(sl.pokal_verglichen, sl.pokal_gewaehlt);
}

}  // namespace
