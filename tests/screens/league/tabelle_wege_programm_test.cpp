// The league table screen's roads to more, in the whole program as a player
// takes them: after two match days the club filter lists every match of the
// club's season, a right click on a played result opens its match data, a
// competition button's menu puts another league on it, and the frame's crest
// boxes show the clubs of the name panels. Each view goes into the build
// folder as a picture.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "screens/league/ligen_tabelle.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "support/liga_weg.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

namespace skript = host::skript;
using testhilfe::bild;
using testhilfe::klicken;

struct Lauf {
  int schritt = 0;
  int warten = 0;
  testhilfe::Ligaweg weg;
  int team = -1;
  int32_t liga = -1;
  // The club's season: its matches in the competition and the lines listed.
  int spiele = 0, zeilen = 0;
  std::string spielplan_titel;
  // The match data of a played result.
  int ergebnis_x = -1, ergebnis_y = -1;
  std::string daten_titel, erwarteter_titel;
  int daten_zeilen = 0;
  // The chooser of a competition button.
  int32_t andere_liga = -1, gezeigt = -1;
  int knopf_wort = -1, knoepfe_mit_liga = 0, liga_vorher_auf = -1;
  bool knopf_an = false;
  // The crest boxes beside the name panels: their clubs and drawn pixels.
  int wappen_team[2] = {-1, -1};
  int wappen_pixel[2] = {0, 0};
  std::string gekuerzt;
  int gekuerzt_breite = 0, titel_breite = 0;
  std::string stand;
};
Lauf lauf;

// The pixels of a frame box that differ from its own picture: what the crest
// and its shadow drew over it.
int gemalte_pixel(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  const Bitmap* seite = Menue_Screen_Seite();
  if (i == nullptr || seite == nullptr || i->bitmap == nullptr || seite->pixel == nullptr) return 0;
  const Bitmap* b = i->bitmap;
  if (b->bits != seite->bits || b->gepackt || b->pixel == nullptr) return 0;
  int n = 0;
  for (int y = 0; y < b->hoehe && i->y + y < seite->hoehe; ++y)
    for (int x = 0; x < b->breite && i->x + x < seite->breite; ++x) {
      uint16_t p = 0, q = 0;
      std::memcpy(&p, seite->pixel + 2 * ((i->y + y) * seite->breite + i->x + x), 2);
      std::memcpy(&q, b->pixel + 2 * (y * b->breite + x), 2);
      n += p != q;
    }
  return n;
}

bool weiter() {
  switch (lauf.schritt) {
    case 0:  // the turns pass until the league has played two match days
      if (!testhilfe::zur_ligatabelle(lauf.weg)) break;
      lauf.team = lauf.weg.team;
      lauf.liga = Wettbewerb_Get_Haupt_Id(lauf.weg.liga);
      lauf.schritt = 1;
      break;
    case 1: {  // the league's button; then "nur" the club
      if (!Ligen_Tabelle_Offen()) return ++lauf.warten < 20000;
      if (Ligen_Tabelle_Get_Aktiven_Wettbewerb() != lauf.liga) {
        for (int i = 0; i < LIGA_WETTBEWERB_KNOEPFE; ++i)
          if (Manager_Icon_Word_Data_Lesen(lauf.team, LIGA_ICON_KNOPF_WORT + i) == lauf.liga) {
            klicken(8 + 33 * i + 15, 55);
            break;
          }
        return ++lauf.warten < 20000;
      }
      klicken(358, 55);
      lauf.schritt = 2;
      break;
    }
    case 2: {  // every match of the club's season listed; the mouse onto a played result
      if (!Manager_Icon_Button_Lesen(lauf.team, LIGA_ICON_NUR_TEAM)) return ++lauf.warten < 20000;
      const Ligen_Paarungen_Inhalt& p = Ligen_Tabelle_Paarungen_Text();
      lauf.spielplan_titel = p.titel;
      lauf.spiele = Ligen_Tabelle_Anz_Spiele_Team(lauf.liga, lauf.team);
      const Ligen_Zeile* gespielt = nullptr;
      for (const Ligen_Zeile& z : p.zeilen)
        if (z.art == 0) {
          ++lauf.zeilen;
          if (z.gespielt && gespielt == nullptr) gespielt = &z;
        }
      skript::maus_bewegen(620, 300);
      bild("tabelle_alle_spiele.png");
      if (gespielt == nullptr) {
        lauf.stand = "no played result in the club's list";
        return false;
      }
      // Its line on the screen (the list starts at its top).
      const Menue_Icon* zeile = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_PAARUNGSZEILE + gespielt->reihe);
      if (zeile == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(zeile->nummer) || zeile->frei_1 != gespielt->reihe) {
        lauf.stand = "the played result's line is not on the screen";
        return false;
      }
      lauf.ergebnis_x = zeile->x + gespielt->zellen[2].x + 12;
      lauf.ergebnis_y = zeile->y + zeile->hoehe / 2;
      lauf.erwarteter_titel = std::string("Daten zum Spiel ") +
                              Team_String(TEAM_NAME_FELD, gespielt->team, nullptr, WERT_LESEN) + " gegen " +
                              Team_String(TEAM_NAME_FELD, gespielt->zweites_team, nullptr, WERT_LESEN);
      skript::maus_bewegen(lauf.ergebnis_x, lauf.ergebnis_y);
      lauf.schritt = 3;
      break;
    }
    case 3: {  // the right click: the match data
      Menue_Icon* zeile = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_PAARUNGSZEILE);
      for (int i = 0; i < LIGA_PAARUNGSZEILEN; ++i) {
        Menue_Icon* r = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_PAARUNGSZEILE + i);
        if (r && lauf.ergebnis_y >= r->y && lauf.ergebnis_y < r->y + r->hoehe) zeile = r;
      }
      const Menue_Kontextmenue* m = zeile && zeile->kontext ? zeile->kontext(zeile) : nullptr;
      if (m != nullptr) {
        lauf.daten_titel = m->titel ? m->titel : "";
        for (int k = 0; k < KONTEXT_EINTRAEGE && m->text[k]; ++k) ++lauf.daten_zeilen;
      }
      testhilfe::rechts_klicken(lauf.ergebnis_x, lauf.ergebnis_y);
      for (int i = 0; i < 8; ++i) skript::warten(50);
      bild("tabelle_spieldaten.png");
      // Away from the list: it closes.
      skript::maus_bewegen(620, 300);
      for (int i = 0; i < 20; ++i) skript::warten(50);
      lauf.schritt = 4;
      break;
    }
    case 4: {  // the second competition button's menu: another league goes onto it
      Menue_Icon* knopf = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_WETTBEWERB + 1);
      const Menue_Kontextmenue* m = knopf && knopf->kontext ? knopf->kontext(knopf) : nullptr;
      if (m == nullptr) {
        lauf.stand = "no menu on the competition button";
        return false;
      }
      int eintrag = -1;
      for (int k = 0; k < KONTEXT_EINTRAEGE && m->text[k] && eintrag < 0; ++k) {
        const Wettbewerb_Info* info = Wettbewerb_Get_Info(m->wert[k]);
        if (m->wert[k] != lauf.liga && info && !(info->Modus & KO_SYSTEM) &&
            m->wert[k] != Manager_Icon_Word_Data_Lesen(lauf.team, LIGA_ICON_KNOPF_WORT + 1))
          eintrag = k;
      }
      if (eintrag < 0) {
        lauf.stand = "no other league in the chooser";
        return false;
      }
      lauf.andere_liga = m->wert[eintrag];
      for (int k = 0; k < LIGA_WETTBEWERB_KNOEPFE; ++k)
        if (Manager_Icon_Word_Data_Lesen(lauf.team, LIGA_ICON_KNOPF_WORT + k) == lauf.andere_liga)
          lauf.liga_vorher_auf = k;
      const Menue_Kontextmenue kopie = *m;
      const int x = knopf->x + knopf->breite / 2, y = knopf->y + knopf->hoehe / 2;
      // The club filter off first, so that the table shows the whole league.
      klicken(358, 55);
      testhilfe::rechts_klicken(x, y);
      testhilfe::menue_eintrag_waehlen(kopie, eintrag, x, y);
      lauf.schritt = 5;
      break;
    }
    case 5:  // the league is shown; the crest boxes beside the name panels
      if (Ligen_Tabelle_Get_Aktiven_Wettbewerb() != lauf.andere_liga) return ++lauf.warten < 20000;
      lauf.gezeigt = Ligen_Tabelle_Get_Aktiven_Wettbewerb();
      // The button that holds the league is the one lit, and it is the only
      // one holding it (the chooser's own button, unless another one had it).
      for (int k = 0; k < LIGA_WETTBEWERB_KNOEPFE; ++k)
        if (Manager_Icon_Word_Data_Lesen(lauf.team, LIGA_ICON_KNOPF_WORT + k) == lauf.andere_liga) {
          ++lauf.knoepfe_mit_liga;
          lauf.knopf_an = Manager_Icon_Button_Lesen(lauf.team, LIGA_ICON_WETTBEWERB + k) != 0;
          lauf.knopf_wort = k;
        }
      // A title longer than the fixtures' title box: cut behind "...", its
      // closing mark-up kept, within the box.
      if (const Menue_Icon* titel = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_PAARUNGEN_TITEL)) {
        const std::string lang = "^ub" + std::string(120, 'W') + " (1.Spieltag), 21.8.1999:^ue";
        lauf.gekuerzt = Ligen_Tabelle_Titel_Kuerzen(lang, titel->breite - 4, Font_Get(4), Font_Get(9));
        lauf.gekuerzt_breite = Text_Breite(Font_Get(9), lauf.gekuerzt.c_str());
        lauf.titel_breite = titel->breite - 4;
      }
      skript::maus_bewegen(620, 300);
      bild("tabelle_andere_liga.png");
      skript::aufruf([] {
        for (int k = 0; k < 2; ++k) {
          const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(MENUE_ICON_WAPPENRAHMEN_HEIM + k);
          lauf.wappen_team[k] = i ? i->laufzeit[0] : -1;
          lauf.wappen_pixel[k] = gemalte_pixel(MENUE_ICON_WAPPENRAHMEN_HEIM + k);
        }
      });
      lauf.schritt = 6;
      break;
    case 6: return false;
    default: break;
  }
  return true;
}

TEST(TabelleWegeProgramm, MatchDataWholeSeasonChooserAndCrests) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen(
      "tabelle_wege", &weiter, 400000, testhilfe::demo_app(false), testhilfe::demo_registry(false));
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  // No text of an internal error reached a page.
  EXPECT_TRUE(ergebnis.fehlertexte.empty()) << ergebnis.fehlertexte.front();
  EXPECT_EQ(lauf.stand, "");
  // All 34 matches of the club, none cut off.
  EXPECT_NE(lauf.spielplan_titel.find("Nur Spiele von"), std::string::npos) << lauf.spielplan_titel;
  EXPECT_EQ(lauf.spiele, 34);
  EXPECT_EQ(lauf.zeilen, lauf.spiele);
  // The right click on a played result: its match data, with the weather,
  // the spectators and the goals.
  EXPECT_EQ(lauf.daten_titel, lauf.erwarteter_titel);
  EXPECT_GE(lauf.daten_zeilen, 3);
  // The chooser put another league on the second button (or lit the button
  // that held it already), which shows it.
  ASSERT_GE(lauf.andere_liga, 0);
  EXPECT_EQ(lauf.gezeigt, lauf.andere_liga);
  EXPECT_EQ(lauf.knoepfe_mit_liga, 1);
  EXPECT_EQ(lauf.knopf_wort, lauf.liga_vorher_auf >= 0 ? lauf.liga_vorher_auf : 1);
  EXPECT_TRUE(lauf.knopf_an);
  // The crest boxes show the panels' clubs: the manager's among them.
  EXPECT_TRUE(lauf.wappen_team[0] == lauf.team || lauf.wappen_team[1] == lauf.team)
      << lauf.wappen_team[0] << " " << lauf.wappen_team[1];
  for (int k = 0; k < 2; ++k)
    if (lauf.wappen_team[k] >= 0) {
      EXPECT_GT(lauf.wappen_pixel[k], 200) << k;
    }
  EXPECT_GT(lauf.titel_breite, 0);
  EXPECT_LE(lauf.gekuerzt_breite, lauf.titel_breite) << lauf.gekuerzt;
  EXPECT_EQ(lauf.gekuerzt.substr(0, 4), "^ubW");
  EXPECT_EQ(lauf.gekuerzt.substr(lauf.gekuerzt.size() - 6), "...^ue") << lauf.gekuerzt;
  EXPECT_EQ(ergebnis.bilder.size(), 3u);
}

}  // namespace
