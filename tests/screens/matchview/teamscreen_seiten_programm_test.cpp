// The pages of the in-match team screen in the whole program, as a manager
// reaches them: his match runs in the view, he opens the team screen from
// the view's menu column and pauses the match, drags a substitute from his
// bench onto a player of the list, marks a player of the list and a
// substitute from their menus, chooses a player on the instruction page
// and makes him play harder, looks at the motivation page (during play it
// takes no clicks), lets the match run on and goes back. The engine brings
// the substitute on at the next stop of play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "match/spielfeld.h"
#include "match/spielfeld_szene.h"
#include "match/spielfeld_wechsel.h"
#include "match/spielansicht.h"
#include "records/spieler.h"
#include "records/wert_zugriff.h"
#include "screens/kit/szene_farben.h"
#include "screens/matchview/spieler_kontext_menue.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/spielszene_panels.h"
#include "match/spielszene_ressourcen.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/teamscreen_anweisungen.h"
#include "screens/matchview/teamscreen_bank.h"
#include "screens/matchview/teamscreen_liste.h"
#include "menu/hotspot.h"
#include "records/kalender.h"
#include "setup/zeit.h"
#include "support/programm.h"
#include "support/teamscreen_weg.h"

namespace {

using testhilfe::halten;
using testhilfe::ziehen;

// A picture on the page: its visible pixels, and those the page shows unchanged.
struct Deckung {
  int sichtbar = 0, gleich = 0;
};

struct Lauf {
  testhilfe::Spielweg weg;
  int schritt = 0;
  int warten = 0;
  bool geoeffnet = false;
  int seite = -1;
  int32_t rein = -1, raus = -1;  // the substitution the manager ordered
  bool auftrag = false;          // it stands in the queue
  std::string rest_text;         // the substitutions-left line after the drop
  // On that page: the baseline of the fifth bench line's strength and the
  // topmost pixel row of the substitutions-left line below it.
  int staerke_grundlinie = -1, rest_oben = -1;
  // The substitutions-left line's lowest pixel, the bench panel's lower
  // rule (over that line) and its foot, on the page.
  int rest_unten = -1, panel_linie = -1, panel_unten = -1;
  // Players marked from their menus, on a list line and on a bench line.
  int32_t markiert_liste = -1, markiert_bank = -1;
  bool liste_markiert = false, bank_markiert = false;
  int32_t gewaehlt = -1;  // the player chosen on the instruction page
  int32_t aggression_vorher = -1, aggression_nachher = -1;
  int32_t ansprache_vorher = -1, ansprache_nachher = -1;
  bool zurueck = false;
  bool eingewechselt = false, ausgewechselt = false;
  int32_t uebrig_vorher = -1, uebrig_nachher = -1;
  std::string meldung;  // the view's message line after he came on
  std::string name_rein;
  Deckung option_bild, symbol;  // the pictures on the instruction page
  int knopf_belegt = 0;         // pixels of the page buttons' pictures right of their lamps
  int namen_gold[4] = {};       // gold pixels of the pages' names beside them
};
Lauf lauf;

void seite_knopf(int seite) {
  const Hotspot_Element* e = Aufstellung_Element(AE_SEITE_0 + seite);
  halten(e->x + e->breite / 2, e->y + e->hoehe / 2);
}

// The first listed line whose player is no goalkeeper, from the bottom.
int feldspieler_zeile() {
  const Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  for (int k = AUFSTELLUNG_LISTE_ZEILEN - 1; k >= 0; --k)
    if (a.art[AE_LISTE_ZEILE + k] == ART_LISTE && Aufstellung_Spieler_Gruppe(a.spiel, a.wort2[AE_LISTE_ZEILE + k]) != 0)
      return k;
  return -1;
}

// Where the manager's substitutions-left line starts on the page, against
// the last bench line's strength above it (drawn at its element's foot).
void rest_messen(int seite) {
  const Hotspot_Element* letzte = Aufstellung_Element((seite == 0 ? AE_BANK_HEIM : AE_BANK_GAST) + 4);
  const Hotspot_Element* rest = Aufstellung_Element(seite == 0 ? AE_BANK_HEIM_REST : AE_BANK_GAST_REST);
  const std::vector<uint16_t> bild = host::skript::seite();
  const int breite = host::skript::seite_breite();
  if (letzte == nullptr || rest == nullptr || bild.empty()) return;
  lauf.staerke_grundlinie = letzte->y + 17;
  const auto farbe = static_cast<uint16_t>(aufstellung_farben::hell());
  for (int y = letzte->y + 18; y < rest->y + 24 && lauf.rest_oben < 0; ++y)
    for (int x = rest->x; x < rest->x + rest->breite; ++x)
      if (bild[static_cast<size_t>(y * breite + x)] == farbe) {
        lauf.rest_oben = y;
        break;
      }
  // Down to the page buttons, which start 27 rows below the line.
  for (int y = rest->y; y < rest->y + 27 && y < static_cast<int>(bild.size()) / breite; ++y)
    for (int x = rest->x; x < rest->x + rest->breite; ++x)
      if (bild[static_cast<size_t>(y * breite + x)] == farbe) lauf.rest_unten = y;
  // The panel's rules run across it in its frame's colour; the lower one
  // is the last row so drawn on most of its width.
  const Hotspot_Element* panel = Aufstellung_Element(seite == 0 ? AE_BANK_PANEL_HEIM : AE_BANK_PANEL_GAST);
  if (panel == nullptr || panel->bild == nullptr) return;
  const int hoehe = panel->bild->hoehe, pbreite = panel->bild->breite;
  const uint16_t rahmen = bild[static_cast<size_t>((panel->y + hoehe / 2) * breite + panel->x)];
  for (int y = panel->y + 1; y + 1 < panel->y + hoehe; ++y) {
    int gleich = 0;
    for (int x = panel->x + 3; x < panel->x + pbreite - 3; ++x)
      gleich += bild[static_cast<size_t>(y * breite + x)] == rahmen;
    if (gleich * 5 >= (pbreite - 6) * 3) lauf.panel_linie = y;
  }
  lauf.panel_unten = panel->y + hoehe - 1;
}

// How a picture of the screen's resource file (or a cell of a sheet of
// them, from column sx on) stands on the page at (x, y); {0, 0} when it is
// missing.
Deckung deckung(int32_t nummer, int sx, int breite, int hoehe, int x, int y) {
  Deckung d;
  uint8_t palette[768] = {};
  auto* b = static_cast<Bitmap*>(Load_Resource(0, nummer, Screen_Bits(), palette));
  if (b != nullptr && b->gepackt) {
    Bitmap* offen = Resource_Grafik_Entpacken(b, Screen_Bits());
    Bitmap_Befreien(b);
    b = offen;
  }
  const std::vector<uint16_t> seite = host::skript::seite();
  const int seite_breite = host::skript::seite_breite();
  if (b == nullptr || seite.empty() || b->bits < 15) {
    Bitmap_Befreien(b);
    return d;
  }
  const auto* p = reinterpret_cast<const uint16_t*>(b->pixel);
  for (int j = 0; j < std::min(hoehe, static_cast<int>(b->hoehe)); ++j)
    for (int i = 0; i < breite && sx + i < b->breite; ++i) {
      const uint16_t c = p[static_cast<size_t>(j * b->breite + sx + i)];
      if (c == 0) continue;
      ++d.sichtbar;
      d.gleich += seite[static_cast<size_t>((y + j) * seite_breite + x + i)] == c;
    }
  Bitmap_Befreien(b);
  return d;
}

bool weiter() {
  Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  switch (lauf.schritt) {
    case 0:  // his match runs: the team button of the menu column
      if (testhilfe::zum_teamscreen(lauf.weg)) lauf.schritt = 2;
      return true;
    case 2: {  // the screen is up: pause, the line-up page
      if (Spielszene.Ansicht_Zustand != ANSICHT_TEAM_LAEUFT || a.spiel == nullptr) return ++lauf.warten < 20000;
      if (!lauf.geoeffnet) {
        lauf.geoeffnet = true;
        lauf.seite = a.seite;
        halten(556 + 10, 411 + 9);
        seite_knopf(SEITE_AUFSTELLUNG);
        lauf.warten = 0;
        return true;
      }
      if (host::skript::offen() > 0 || !Spielfeld_Modul.werte.Pause) return ++lauf.warten < 20000;
      // His first substitute onto a field player of the list.
      const int bank = a.seite == 0 ? AE_BANK_HEIM : AE_BANK_GAST;
      const int zeile = feldspieler_zeile();
      if (a.art[bank] != ART_BANK || zeile < 0) return false;
      lauf.rein = a.wort2[bank];
      lauf.raus = a.wort2[AE_LISTE_ZEILE + zeile];
      lauf.uebrig_vorher = a.spiel->wechsel_uebrig[a.seite];
      const Hotspot_Element* b = Aufstellung_Element(bank);
      const Hotspot_Element* l = Aufstellung_Element(AE_LISTE_ZEILE + zeile);
      ziehen(b->x + b->breite / 2, b->y + b->hoehe / 2, l->x + l->breite / 2, l->y + l->hoehe / 2);
      lauf.schritt = 3;
      lauf.warten = 0;
      return true;
    }
    case 3: {  // the order stands; the instruction page
      if (host::skript::offen() > 0) return true;
      for (int k = 0; k < 7; ++k)
        lauf.auftrag = lauf.auftrag || (a.spiel->wechsel_rein[a.seite][k] == lauf.rein &&
                                        a.spiel->wechsel_raus[a.seite][k] == lauf.raus);
      if (!lauf.auftrag && ++lauf.warten < 5000) return true;
      lauf.rest_text = Aufstellung_Wechsel_Rest_Text(a.spiel, a.seite);
      testhilfe::bild("teamscreen_wechsel.png");
      rest_messen(a.seite);
      // He marks the list's first player and his second substitute from
      // their menus ("Status", "Spieler markieren").
      const int bank = (a.seite == 0 ? AE_BANK_HEIM : AE_BANK_GAST) + 1;
      if (a.art[AE_LISTE_ZEILE] != ART_LISTE || a.art[bank] != ART_BANK) return false;
      lauf.markiert_liste = a.wort2[AE_LISTE_ZEILE];
      lauf.markiert_bank = a.wort2[bank];
      testhilfe::spieler_menue_waehlen(Aufstellung_Element(AE_LISTE_ZEILE), 0, STATUS_MARKIEREN);
      testhilfe::spieler_menue_waehlen(Aufstellung_Element(bank), 0, STATUS_MARKIEREN);
      seite_knopf(SEITE_STATISTIK);
      const int zeile = feldspieler_zeile() - 1;
      if (zeile < 0) return false;
      lauf.gewaehlt = a.wort2[AE_LISTE_ZEILE + zeile];
      const Hotspot_Element* l = Aufstellung_Element(AE_LISTE_ZEILE + zeile);
      halten(l->x + l->breite / 2, l->y + l->hoehe / 2);
      lauf.schritt = 4;
      lauf.warten = 0;
      return true;
    }
    case 4: {  // he makes the chosen player play harder
      if (host::skript::offen() > 0) return true;
      lauf.liste_markiert = a.spiel->spieler[lauf.markiert_liste].markiert != 0;
      lauf.bank_markiert = a.spiel->spieler[lauf.markiert_bank].markiert != 0;
      if (a.spieler != lauf.gewaehlt && ++lauf.warten < 5000) return true;
      if (a.spieler != lauf.gewaehlt) return false;
      lauf.aggression_vorher = a.spiel->spieler[lauf.gewaehlt].anweisung[0];
      const Hotspot_Element* z = Aufstellung_Element(AE_ANWEISUNG);
      halten(z->x + z->breite / 2, z->y + z->hoehe / 2);
      lauf.schritt = 5;
      return true;
    }
    case 5: {  // the motivation page during play: it takes no clicks
      if (host::skript::offen() > 0) return true;
      lauf.aggression_nachher = a.spiel->spieler[lauf.gewaehlt].anweisung[0];
      testhilfe::bild("teamscreen_anweisungen.png");
      {
        // The second line (not under the mouse) shows its option's picture,
        // the skill block its first column's symbol left of the value.
        const Hotspot_Element* z = Aufstellung_Element(AE_ANWEISUNG + 1);
        const int32_t wert = a.spiel->spieler[lauf.gewaehlt].anweisung[1];
        lauf.option_bild = deckung(Aufstellung_Anweisung_Bild(false, 1, wert), 0, 32, 13, z->x + 4, z->y + 2);
        const Hotspot_Element* hg = Aufstellung_Element(AE_ANWEISUNG_SEITE);
        // The page buttons are lamps: clear right of the lamp, where the
        // page's name stands on the background, the shown page's in gold.
        const std::vector<uint16_t> seite = host::skript::seite();
        const int breite = host::skript::seite_breite();
        for (int i = 0; i < 4; ++i) {
          const Hotspot_Element* k = Aufstellung_Element(AE_SEITE_0 + i);
          if (k->bild == nullptr || k->bild->bits < 15) continue;
          const auto* p = reinterpret_cast<const uint16_t*>(k->bild->pixel);
          for (int y = 0; y < k->bild->hoehe; ++y)
            for (int x = 20; x < k->bild->breite; ++x) lauf.knopf_belegt += p[y * k->bild->breite + x] != 0;
          int golden = 0;
          for (int y = k->y; y < k->y + k->hoehe; ++y)
            for (int x = 23; x < 23 + 60; ++x)
              golden += seite[static_cast<size_t>(y * breite + x)] == static_cast<uint16_t>(aufstellung_farben::gold());
          lauf.namen_gold[i] = golden;
        }
        lauf.symbol = deckung(AUFSTELLUNG_SYMBOL_BOGEN, Aufstellung_Fertigkeit_Symbol(0) * AUFSTELLUNG_SYMBOL_BREITE,
                              AUFSTELLUNG_SYMBOL_BREITE, AUFSTELLUNG_SYMBOL_HOEHE, hg->x + 126 - 38,
                              hg->y + 24 - AUFSTELLUNG_SYMBOL_HOEHE + 1);
      }
      seite_knopf(SEITE_MOTIVATION);
      lauf.ansprache_vorher = a.spiel->ansprache[a.seite][0];
      halten(117 + 100, 288 + 8);
      lauf.schritt = 6;
      return true;
    }
    case 6: {
      if (host::skript::offen() > 0) return true;
      lauf.ansprache_nachher = a.spiel->ansprache[a.seite][0];
      testhilfe::bild("teamscreen_motivation.png");
      halten(556 + 10, 411 + 9);   // the match runs on
      halten(602 + 18, 438 + 20);  // back to the view
      lauf.schritt = 7;
      lauf.warten = 0;
      return true;
    }
    case 7: {  // the engine brings him on at the next stop of play
      Spielfeld* s = testhilfe::gezeigtes_spiel();
      if (Spielszene.Ansicht_Zustand != ANSICHT_SZENE || s == nullptr) return ++lauf.warten < 40000;
      lauf.zurueck = true;
      const bool rein = (s->spieler[lauf.rein].status & SPIELER_AUF_DEM_FELD) != 0;
      if (!rein) return ++lauf.warten < 400000;
      lauf.eingewechselt = true;
      const char* name = Spieler_String(SP_NAME, s->spieler[lauf.rein].nummer, nullptr, WERT_LESEN);
      lauf.name_rein = name != nullptr ? name : "";
      lauf.ausgewechselt = !(s->spieler[lauf.raus].status & SPIELER_AUF_DEM_FELD) || !s->akteur[lauf.raus].aktiv ||
                           Spielfeld_Geht_Raus(s, lauf.raus) == false;
      lauf.uebrig_nachher = s->wechsel_uebrig[lauf.rein / 16];
      lauf.schritt = 8;
      lauf.warten = 0;
      return true;
    }
    case 8: {  // the view's message line tells of him, whole
      const std::string m = Spielansichten[0].Meldung;
      if (m.find("wird eingewechselt.") == std::string::npos) {
        return ++lauf.warten < 40000;
      }
      lauf.meldung = m;
      testhilfe::bild("spiel_wechsel_meldung.png");
      return false;
    }
    default: return false;
  }
}

TEST(TeamscreenSeitenProgramm, TheManagerSubstitutesInstructsAndTheEngineBringsTheSubstituteOn) {
  lauf = Lauf{};
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("teamscreen_seiten", &weiter, 800000);
  ASSERT_EQ(l.ergebnis, 0) << l.log.substr(l.log.size() > 4000 ? l.log.size() - 4000 : 0);
  // No internal error text reached a page of the run.
  EXPECT_TRUE(l.fehlertexte.empty()) << l.fehlertexte.front();
  ASSERT_TRUE(lauf.geoeffnet) << "the team button never opened the screen; step " << lauf.schritt;
  ASSERT_GE(lauf.rein, 0) << "no substitute on the bench";
  EXPECT_TRUE(lauf.auftrag) << "the drop queued no order";
  EXPECT_EQ(lauf.rest_text, std::string("2 Einwechslungen^z0008^tl0004möglich"_w));
  // The substitutions-left line stands apart from the fifth substitute's
  // strength, by more than the lines of one bench line stand apart.
  ASSERT_GE(lauf.rest_oben, 0) << "no substitutions-left line on the page";
  EXPECT_GE(lauf.rest_oben - lauf.staerke_grundlinie, 4) << "the line crowds the strength above it";
  // The panel holds the line whole, its rule running between the fifth
  // substitute's strength and the line, through neither.
  EXPECT_LT(lauf.rest_unten, lauf.panel_unten) << "the line runs out of the bench panel";
  EXPECT_GT(lauf.panel_linie, lauf.staerke_grundlinie + 1) << "the rule crosses the fifth substitute's strength";
  EXPECT_LT(lauf.panel_linie, lauf.rest_oben) << "the rule crosses the substitutions-left line";
  EXPECT_TRUE(lauf.liste_markiert) << "the menu of a list line did not mark its player";
  EXPECT_TRUE(lauf.bank_markiert) << "the menu of a bench line did not mark its player";
  EXPECT_EQ(lauf.aggression_nachher, (lauf.aggression_vorher + 1) % 5);
  // The page buttons are lamps with the names beside them, the shown page's lit.
  EXPECT_EQ(lauf.knopf_belegt, 0);
  EXPECT_GT(lauf.namen_gold[SEITE_STATISTIK], 20);
  for (int i : {0, 1, 3}) EXPECT_EQ(lauf.namen_gold[i], 0) << i;
  // The option and the skill column are shown by their pictures, whole.
  EXPECT_GT(lauf.option_bild.sichtbar, 100);
  EXPECT_EQ(lauf.option_bild.gleich, lauf.option_bild.sichtbar);
  EXPECT_GT(lauf.symbol.sichtbar, 40);
  EXPECT_EQ(lauf.symbol.gleich, lauf.symbol.sichtbar);
  EXPECT_EQ(lauf.ansprache_nachher, lauf.ansprache_vorher) << "the talk took a click during play";
  ASSERT_TRUE(lauf.zurueck) << "the back button did not return to the view";
  EXPECT_TRUE(lauf.eingewechselt) << "the engine never brought the substitute on";
  EXPECT_TRUE(lauf.ausgewechselt);
  EXPECT_EQ(lauf.uebrig_nachher, lauf.uebrig_vorher - 1);
  // The message line names the substitute as the match has him.
  EXPECT_EQ(lauf.meldung, lauf.name_rein + " wird eingewechselt.");
}

}  // namespace
