// The season calendar in the whole program, as a player reaches it: the turns
// pass until the club's league has played two match days, the frame's league
// tab opens the table, the calendar button beside the frame the calendar.
// The columns must cover the season, today's in view, the one under the
// mouse lit; the magnifier shows one
// day a column around the chosen day; a click on a competition of a match day
// opens its table at that match day; the right button lists the column's
// matches and the pairings beside them. Above the calendar stand the table's
// competition buttons and fixtures; a button switches the competition shown.
// The views go into the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "graphics/font.h"
#include "graphics/text.h"
#include "host/skript.h"
#include "screens/league/kalender_screen.h"
#include "records/kalender_spalten.h"
#include "screens/league/ligen_tabelle.h"
#include "menu/liste_popup.h"
#include "menu/menue.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "records/kalender.h"
#include "records/kalender_bilder.h"
#include "records/wettbewerb.h"
#include "setup/zeit.h"
#include "support/liga_weg.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::bild;
using testhilfe::klicken;

struct Lauf {
  int schritt = 0;
  int team = -1;
  int32_t liga = -1;
  testhilfe::Ligaweg weg;
  int blaettern = 0;
  bool tabelle_offen = false, kalender_offen = false;
  bool spalten_decken_saison = false, heute_sichtbar = false;
  bool lupe_an = false, lupe_tageweise = false, lupe_um_tag = false;
  // The match day clicked under the magnifier, and what the table then showed.
  int32_t geklickt_wettbewerb = -1, geklickt_spieltag = -1;
  int32_t tabelle_wettbewerb = -1, tabelle_spieltag = -1;
  bool zurueck_in_tabelle = false;
  int ueber = -1, markiert = -2, markiert_danach = -2;
  std::vector<Kalender_Menue_Zeile> menue;
  std::vector<std::string> paarungen;
  std::string team_name;
  std::string info;
  // The hover help of a column, and the match day whose pairings the
  // screen lists beside the chosen column's appointments.
  std::string hilfe;
  bool spieltag = false, spieltag_eigener = false;
  std::vector<std::string> tag_paarungen;
  int datum_breite = 0;
  // The competitions' logos the columns drew, kept in the calendar's cache.
  int cache_belegt = 0;
  bool cache_behaelt = false;
  // Calendar mode: the table's competition buttons and fixtures above the
  // calendar, clear of its own icons; a competition button switches them.
  bool knoepfe_da = false, paarungen_da = false, tabelle_da = true;
  std::vector<std::string> ueberlappungen;
  int obere_paarungen = -1;
  int knopf_liga = -1, knopf_fremd = -1;
  int32_t fremd = -1, gezeigt_fremd = -1, gezeigt_liga = -1;
  std::string titel_fremd;
  bool kalender_bleibt = false;
};
Lauf lauf;

// A click in the middle of an icon as it stands on the screen.
void icon_klicken(int nummer) {
  if (const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer)) klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

bool ueberlappen(const Menue_Icon* a, const Menue_Icon* b) {
  return a->x < b->x + b->breite && b->x < a->x + a->breite && a->y < b->y + b->hoehe && b->y < a->y + a->hoehe;
}

// Where a visible column lies on the page.
int spalte_x(int i) {
  return KALENDER_STREIFEN_X + (i - Kalender_Erste_Sichtbare_Spalte()) * KALENDER_SPALTE_BREITE +
         KALENDER_SPALTE_BREITE / 2;
}

bool weiter() {
  switch (lauf.schritt) {
    case 0:  // the turns pass until the club's league has played two match days
      if (!testhilfe::zur_ligatabelle(lauf.weg)) break;
      lauf.team = lauf.weg.team;
      lauf.team_name = Team_String(TEAM_NAME_FELD, lauf.team, nullptr, WERT_LESEN);
      lauf.liga = lauf.weg.liga;
      lauf.schritt = 1;
      break;
    case 1:  // the table with the planning buttons beside the frame: on to the calendar
      if (!Ligen_Tabelle_Offen()) break;
      lauf.tabelle_offen = Menue_Screen_Icon_Ist_Vorhanden(KALENDER_ICON_MENUE) != 0;
      klicken(620, 255);
      lauf.schritt = 2;
      break;
    case 2: {
      if (!Kalender_Screen_Offen()) break;
      lauf.kalender_offen = true;
      const int32_t start = Kalender_Get_Saisonstart();
      int32_t erster = 0, letzter = 0, vorher = 0;
      bool lueckenlos = Kalender_Spalte_Tage(0, &erster, &vorher) && erster == start;
      for (int i = 1; i < KALENDER_SPALTEN && lueckenlos; ++i) {
        Kalender_Spalte_Tage(i, &erster, &letzter);
        lueckenlos = erster == vorher + 1 && letzter >= erster && letzter - erster <= 4;
        vorher = letzter;
      }
      lauf.spalten_decken_saison = lueckenlos && (vorher == start + 364 || vorher == start + 365);
      const int32_t heute = Kalender_Get_Tag();
      int heute_spalte = -1;
      for (int i = Kalender_Erste_Sichtbare_Spalte();
           i < Kalender_Erste_Sichtbare_Spalte() + KALENDER_SICHTBARE_SPALTEN; ++i)
        if (Kalender_Spalte_Tage(i, &erster, &letzter) && heute >= erster && heute <= letzter) {
          lauf.heute_sichtbar = true;
          heute_spalte = i;
        }
      int32_t tag_erster = 0, tag_letzter = 0;
      for (int i = 0; i < KALENDER_SPALTEN; ++i)
        if (Kalender_Spalte_Tage(i, &erster, &letzter) && heute >= erster && heute <= letzter)
          tag_erster = erster, tag_letzter = letzter;
      Kalender_Eintrag e;
      lauf.spieltag = Kalender_Spalte_Spieltag(tag_erster, tag_letzter, lauf.team, &e);
      lauf.spieltag_eigener = lauf.spieltag && e.eigener;
      if (lauf.spieltag) lauf.tag_paarungen = Kalender_Paarungen_Zeilen(e.wettbewerb, e.tag, nullptr);
      lauf.cache_belegt = Kalender_Cache_Belegt();
      lauf.knoepfe_da = true;
      for (int i = 0; i < LIGA_WETTBEWERB_KNOEPFE; ++i)
        lauf.knoepfe_da = lauf.knoepfe_da && Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_WETTBEWERB + i);
      lauf.paarungen_da = Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_PAARUNGEN_TITEL) &&
                          Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_PAARUNGSZEILE) &&
                          Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_AKTUELL);
      lauf.tabelle_da = Ligen_Tabelle_Offen() || Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_TABELLENZEILE);
      for (const Ligen_Zeile& l : Ligen_Tabelle_Paarungen_Text().zeilen)
        if (l.art == 0 && l.zweites_team >= 0) lauf.obere_paarungen = std::max(lauf.obere_paarungen, 0) + 1;
      {
        std::vector<int> tabelle = {LIGA_ICON_AKTUELL,          LIGA_ICON_NUR_TEAM,        LIGA_ICON_TIPP,
                                    LIGA_ICON_PAARUNG_DETAILS,  LIGA_ICON_PAARUNGEN_TITEL, LIGA_ICON_SPIELTAG_LEISTE,
                                    LIGA_ICON_KALENDER_HINSPIEL};
        for (int i = 0; i < LIGA_WETTBEWERB_KNOEPFE; ++i) tabelle.push_back(LIGA_ICON_WETTBEWERB + i);
        for (int i = 0; i < 9; ++i) tabelle.push_back(LIGA_ICON_PAARUNGSZEILE + i);
        for (int k : {KALENDER_ICON_TITEL, KALENDER_ICON_LUPE, KALENDER_ICON_INFO, KALENDER_ICON_SPALTEN})
          for (int t : tabelle) {
            const Menue_Icon* a = Menue_Screen_Icon_Aus_Nummer(k);
            const Menue_Icon* b = Menue_Screen_Icon_Aus_Nummer(t);
            if (a && b && Menue_Screen_Icon_Ist_Vorhanden(k) && Menue_Screen_Icon_Ist_Vorhanden(t) && ueberlappen(a, b))
              lauf.ueberlappungen.push_back(std::to_string(k) + " under " + std::to_string(t));
          }
      }
      {
        const int32_t haupt = Wettbewerb_Get_Haupt_Id(lauf.liga);
        const int32_t logo = KALENDER_WETTBEWERB_BILD +
                             Wettbewerb_Get_Grafik_Nummer(haupt >= 0 ? haupt : lauf.liga, nullptr);
        const Bitmap* erstes = Kalender_Cache_Bild(logo);
        lauf.cache_behaelt = erstes != nullptr && Kalender_Cache_Bild(logo) == erstes &&
                             Kalender_Cache_Belegt() == lauf.cache_belegt;
      }
      skript::maus_bewegen(620, 420);
      bild("kalender.png");
      // The mouse over a column lights it, and off the strip again not. Today's
      // column, where the league plays, has matches in its help.
      lauf.ueber = heute_spalte >= 0 ? heute_spalte : Kalender_Erste_Sichtbare_Spalte() + 3;
      skript::maus_bewegen(spalte_x(lauf.ueber), KALENDER_STREIFEN_Y + 3 * KALENDER_ZEILE_HOEHE);
      skript::warten(60);
      skript::aufruf([] {
        lauf.markiert = Kalender_Markierte_Spalte();
        Menue_Icon* spalten = Menue_Screen_Icon_Aus_Nummer(KALENDER_ICON_SPALTEN);
        const char* h = spalten && spalten->hilfe ? spalten->hilfe(spalten) : nullptr;
        lauf.hilfe = h ? h : "";
        // The widest date in the help font.
        if (Font* f = Font_Get(3))
          for (const char* d : {"28.08.1999", "30.11.1999", "31.12.1999", "20.08.2000"})
            lauf.datum_breite = std::max(lauf.datum_breite, Text_Breite(f, d));
      });
      skript::maus_bewegen(620, 420);
      skript::warten(60);
      skript::aufruf([] { lauf.markiert_danach = Kalender_Markierte_Spalte(); });
      icon_klicken(KALENDER_ICON_LUPE);
      lauf.schritt = 3;
      break;
    }
    case 3: {  // one day a column, from 34 days before the chosen one
      lauf.lupe_an = Kalender_Lupe_An();
      const int32_t start = Kalender_Get_Saisonstart();
      int32_t erster = 0, letzter = 0;
      lauf.lupe_tageweise = true;
      for (int i = 0; i < KALENDER_SPALTEN; ++i) {
        Kalender_Spalte_Tage(i, &erster, &letzter);
        lauf.lupe_tageweise = lauf.lupe_tageweise && erster == letzter &&
                              erster == start + Kalender_Lupe_Starttag() + i;
      }
      const int32_t heute = Kalender_Get_Tag();
      lauf.lupe_um_tag = Kalender_Lupe_Starttag() == Kalender_Lupe_Erster_Tag(heute - start, false) ||
                         Kalender_Lupe_Starttag() == Kalender_Lupe_Erster_Tag(heute - start, true);
      skript::maus_bewegen(620, 420);
      bild("kalender_lupe.png");
      // A competition button of the table, on the calendar: another
      // competition than the league.
      const int32_t liga = Wettbewerb_Get_Haupt_Id(lauf.liga);
      for (int i = 0; i < LIGA_WETTBEWERB_KNOEPFE; ++i) {
        const int32_t w = Manager_Icon_Word_Data_Lesen(lauf.team, LIGA_ICON_KNOPF_WORT + i);
        if (w == liga && lauf.knopf_liga < 0) lauf.knopf_liga = i;
        if (w != liga && lauf.knopf_fremd < 0) lauf.knopf_fremd = i, lauf.fremd = w;
      }
      if (lauf.knopf_liga < 0 || lauf.knopf_fremd < 0) {
        lauf.schritt = 5;
        break;
      }
      icon_klicken(LIGA_ICON_WETTBEWERB + lauf.knopf_fremd);
      lauf.schritt = 30;
      break;
    }
    case 30:  // the other competition's fixtures above the calendar; back to the league
      if (!Manager_Icon_Button_Lesen(lauf.team, LIGA_ICON_WETTBEWERB + lauf.knopf_fremd)) break;
      lauf.gezeigt_fremd = Ligen_Tabelle_Get_Aktiven_Wettbewerb();
      lauf.titel_fremd = Ligen_Tabelle_Paarungen_Text().titel;
      lauf.kalender_bleibt = Kalender_Screen_Offen() && Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_PAARUNGSZEILE);
      skript::maus_bewegen(620, 420);
      bild("liga_kalender_paarungen.png");
      icon_klicken(LIGA_ICON_WETTBEWERB + lauf.knopf_liga);
      lauf.schritt = 31;
      break;
    case 31:
      if (!Manager_Icon_Button_Lesen(lauf.team, LIGA_ICON_WETTBEWERB + lauf.knopf_liga)) break;
      lauf.gezeigt_liga = Ligen_Tabelle_Get_Aktiven_Wettbewerb();
      lauf.schritt = 5;
      break;
    case 5: {  // the first coming match day of the club's league in view, else on to the right
      const int32_t heute = Kalender_Get_Tag();
      int32_t erster = 0, letzter = 0;
      for (int i = Kalender_Erste_Sichtbare_Spalte();
           i < Kalender_Erste_Sichtbare_Spalte() + KALENDER_SICHTBARE_SPALTEN; ++i) {
        Kalender_Spalte_Tage(i, &erster, &letzter);
        if (erster <= heute) continue;
        for (const Kalender_Eintrag& e : Kalender_Spalte_Eintraege(erster, letzter, lauf.team)) {
          if (e.haupt != Wettbewerb_Get_Haupt_Id(lauf.liga) || lauf.geklickt_wettbewerb >= 0) continue;
          lauf.geklickt_wettbewerb = e.haupt;
          lauf.geklickt_spieltag = e.spieltag;
          lauf.menue = Kalender_Spalte_Menue_Zeilen(erster, letzter, lauf.team);
          lauf.info = Kalender_Spalte_Info(erster, letzter, lauf.team);
          std::string titel;
          lauf.paarungen = Kalender_Paarungen_Zeilen(e.wettbewerb, e.tag, &titel);
          const int x = spalte_x(i), y = KALENDER_STREIFEN_Y + e.zeile * KALENDER_ZEILE_HOEHE + 10;
          // The right button: the column's matches, the pairings beside the row.
          skript::maus_bewegen(x, y);
          skript::warten(20);
          skript::warten(20);
          skript::maustaste(2, true);
          skript::maustaste(2, false);
          skript::warten(100);
          bild("kalender_termine.png");
          skript::maus_bewegen(20, 120);
          skript::warten(POPUP_AUSSEN_MS + 100);
          skript::warten(POPUP_AUSSEN_MS + 100);
          klicken(x, y);
        }
      }
      if (lauf.geklickt_wettbewerb >= 0) {
        lauf.schritt = 4;
      } else if (++lauf.blaettern > 12) {
        lauf.schritt = 9;
      } else {
        klicken(588, 350);  // ">"
      }
      break;
    }
    case 4:  // the table of the clicked match day
      if (!Ligen_Tabelle_Offen()) break;
      lauf.zurueck_in_tabelle = true;
      lauf.tabelle_wettbewerb = Ligen_Tabelle_Get_Aktiven_Wettbewerb();
      lauf.tabelle_spieltag = Manager_Icon_Word_Data_Lesen(lauf.team, LIGA_ICON_SPIELTAG);
      lauf.schritt = 9;
      break;
    case 9: return false;
    default: break;
  }
  return true;
}

TEST(KalenderProgramm, FromTheTableTheCalendarShowsTheSeasonAndItsMatchDays) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("kalender", &weiter, 400000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  // No text of an internal error reached a page.
  EXPECT_TRUE(ergebnis.fehlertexte.empty()) << ergebnis.fehlertexte.front();
  EXPECT_TRUE(lauf.tabelle_offen);
  ASSERT_TRUE(lauf.kalender_offen);
  EXPECT_TRUE(lauf.spalten_decken_saison);
  EXPECT_TRUE(lauf.heute_sichtbar);
  EXPECT_EQ(lauf.markiert, lauf.ueber);
  EXPECT_EQ(lauf.markiert_danach, -1);
  EXPECT_TRUE(lauf.lupe_an);
  EXPECT_TRUE(lauf.lupe_tageweise);
  EXPECT_TRUE(lauf.lupe_um_tag);

  // The clicked league match day opened the table on it.
  ASSERT_GE(lauf.geklickt_wettbewerb, 0);
  EXPECT_TRUE(lauf.zurueck_in_tabelle);
  EXPECT_EQ(lauf.tabelle_wettbewerb, lauf.geklickt_wettbewerb);
  EXPECT_EQ(lauf.tabelle_spieltag, lauf.geklickt_spieltag + 1);

  // Its column lists the league among the matches, clickable, and the
  // pairings are the league's (not yet played).
  bool liga_zeile = false;
  for (const Kalender_Menue_Zeile& z : lauf.menue)
    liga_zeile = liga_zeile || (z.flags & 1 && Wettbewerb_Get_Haupt_Id(z.wettbewerb) == lauf.geklickt_wettbewerb);
  EXPECT_TRUE(liga_zeile);
  EXPECT_EQ(lauf.info.rfind("Termine ", 0), 0u) << lauf.info;
  ASSERT_FALSE(lauf.paarungen.empty());
  EXPECT_NE(lauf.paarungen[0].find("-:-"), std::string::npos) << lauf.paarungen[0];
  // The manager's club stands in another colour than the clubs of the
  // computer: the colour word in front of its name differs.
  // (Home: "^cNNNNN^tl0005name", away: "^tl0165^cNNNNNname".)
  auto farbe_vor = [](const std::string& z, std::size_t p) {
    if (p >= 7 && z.compare(p - 7, 2, "^c") == 0) return z.substr(p - 7, 7);
    if (p >= 14 && z.compare(p - 14, 2, "^c") == 0) return z.substr(p - 14, 7);
    return std::string();
  };
  std::string eigene, fremde;
  for (const std::string& z : lauf.paarungen) {
    const std::size_t eigen = lauf.team_name.empty() ? std::string::npos : z.find(lauf.team_name);
    if (eigen != std::string::npos) {
      eigene = farbe_vor(z, eigen);
    } else if (const std::size_t heim = z.find("^tl0005"); heim != std::string::npos) {
      fremde = farbe_vor(z, heim + 7);
    }
  }
  EXPECT_FALSE(eigene.empty());
  EXPECT_FALSE(fremde.empty());
  EXPECT_NE(eigene, fremde);
  EXPECT_EQ(ergebnis.bilder.size(), 4u);

  // The columns drew the competitions' logos from the cache, which keeps
  // each picture once.
  EXPECT_GT(lauf.cache_belegt, 0);
  EXPECT_TRUE(lauf.cache_behaelt);

  // Today's column (the league plays today) lists the pairings of the club's
  // match day beside its appointments.
  EXPECT_TRUE(lauf.spieltag);
  EXPECT_TRUE(lauf.spieltag_eigener);
  bool eigene_paarung = false;
  for (const std::string& z : lauf.tag_paarungen)
    eigene_paarung = eigene_paarung || z.find(lauf.team_name) != std::string::npos;
  EXPECT_TRUE(eigene_paarung);

  // The hover help's date rows, in the help font, show the date whole before
  // its text: it fits before its tab stop, and the text starts after it.
  ASSERT_GT(lauf.datum_breite, 0);
  int d = 0, m = 0, j = 0, st[2] = {};
  const std::size_t zeile = lauf.hilfe.find("^l^tr");
  ASSERT_NE(zeile, std::string::npos) << lauf.hilfe;
  ASSERT_EQ(std::sscanf(lauf.hilfe.c_str() + zeile, "^l^tr%4d%2d.%2d.%4d^tl%4d", &st[0], &d, &m, &j, &st[1]), 5)
      << lauf.hilfe;
  EXPECT_LE(lauf.datum_breite, st[0]);
  EXPECT_GT(st[1], st[0]);

  // The calendar stands under the table screen's upper half: its competition
  // buttons and fixtures, the table itself idle; they work as on the table.
  EXPECT_TRUE(lauf.knoepfe_da);
  EXPECT_TRUE(lauf.paarungen_da);
  EXPECT_FALSE(lauf.tabelle_da);
  EXPECT_GT(lauf.obere_paarungen, 0);
  EXPECT_TRUE(lauf.ueberlappungen.empty()) << lauf.ueberlappungen.front();
  // The other competition's button: its fixtures, the calendar still up;
  // the league's button brings the league back.
  ASSERT_GE(lauf.knopf_fremd, 0);
  EXPECT_EQ(lauf.gezeigt_fremd, lauf.fremd);
  EXPECT_TRUE(lauf.kalender_bleibt);
  const char* name = Wettbewerb_Get_Name(lauf.fremd, false);
  ASSERT_NE(name, nullptr);
  EXPECT_NE(lauf.titel_fremd.find(name), std::string::npos) << lauf.titel_fremd;
  EXPECT_EQ(lauf.gezeigt_liga, Wettbewerb_Get_Haupt_Id(lauf.liga));
}

}  // namespace
