// The team screen around a watched match day in the whole program, as a
// manager meets it: at the break it shows his side's line-up ("in der
// Kabine..."); he turns to the match data page and scrolls its text, makes
// one of his players captain from the player's menu (right click on his
// shirt, "Aufgaben", "Teamkapitän") and goes back to the match. After the
// results the screen comes once more, on the statistics page. Each time his
// back button ends the phase and the day goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "graphics/font.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "match/spielfeld.h"
#include "matchview/spieler_kontext_menue.h"
#include "matchview/spielszene.h"
#include "matchview/teamscreen.h"
#include "matchview/teamscreen_daten.h"
#include "menu/hotspot.h"
#include "model/spieler.h"
#include "model/teamspieler.h"
#include "model/wert_zugriff.h"
#include "season/kalender.h"
#include "season/zeit.h"
#include "support/programm.h"

namespace {

struct Lauf {
  int schritt = 0;
  int32_t letzter_tag = -1;
  int warten = 0;
  // At the break.
  bool pause = false, pause_zustand = false, pause_mensch = false;
  int32_t pause_halbzeit = -1;
  uint32_t pause_seite = 99;
  bool daten_seite = false, scrollbar = false;
  float versatz_vorher = -1, versatz_nachher = -1;
  int32_t kapitaen_spnr = -1, kapitaen_team = -1;
  uint32_t flags_vorher = 0, flags_nachher = 0;
  int kapitaene_nachher = 0;
  // After the results.
  bool nach = false, nach_zustand = false;
  uint32_t nach_seite = 99;
  bool menues_wieder = false;
};
Lauf lauf;

void runde_beenden() {
  lauf.letzter_tag = Kalender_Get_Tag();
  testhilfe::klicken(580, 460);
}

void zurueck() { testhilfe::klicken(602 + 18, 438 + 20); }

bool bereit() { return testhilfe::phase_offen() && host::skript::offen() == 0; }

// An own player's shirt: his side's first shown shirt.
Hotspot_Element* eigenes_trikot() {
  const Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  const int erstes = a.seite == 0 ? AE_TRIKOT_HEIM : AE_TRIKOT_GAST;
  for (int k = 1; k < AUFSTELLUNG_TRIKOTS; ++k) {
    Hotspot_Element* e = Aufstellung_Element(erstes + k);
    if (a.art[erstes + k] == ART_TRIKOT && !Aufstellung_Versteckt(e)) return e;
  }
  return nullptr;
}

void druecken(int taste, int x, int y) {
  host::skript::maus_bewegen(x, y);
  host::skript::warten(80);
  host::skript::maustaste(taste, true);
  for (int i = 0; i < 4; ++i) host::skript::warten(30);
  host::skript::maustaste(taste, false);
  host::skript::warten(250);
}

// The player's menu opens 20 pixels up and left of the click, as wide as its
// widest line and 45 more; its submenus open beside the row they belong to,
// so that a submenu's first row lies level with its parent row "Aufgaben".
void kapitaen_waehlen(const Hotspot_Element* t) {
  const Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  const int32_t index = a.wort2[Aufstellung_Element_Nummer(t)];
  lauf.kapitaen_spnr = a.spiel->spieler[index].nummer;
  lauf.kapitaen_team = a.spiel->team[index / 16];
  lauf.flags_vorher = static_cast<uint32_t>(
      Teamspieler_Wert(TEAMSP_FLAGS, lauf.kapitaen_team, lauf.kapitaen_spnr, 0, WERT_LESEN));
  Font* f = Font_Get(0);
  const char* name = Spieler_String(SP_NAME, lauf.kapitaen_spnr, nullptr, WERT_LESEN);
  const std::string titel = std::string("Spieler ") + (name != nullptr ? name : "");
  int32_t breit = std::max({Text_Breite(f, titel.c_str()), Text_Breite(f, "Status"), Text_Breite(f, "Aufgaben")});
  const int32_t w = breit + 45, h = 32 + 2 * 13;
  const int32_t mx = t->x + t->breite / 2, my = t->y + t->hoehe / 2;
  int32_t x = std::max(mx - 20, 0), y = std::max(my - 20, 0);
  if (x + w > 640) x = 640 - w;
  if (y + h > 480) y = 480 - h;
  int32_t unter_breit = 0;
  for (const char* e : {"Teamkapitän", "Freistoß Schütze", "Elfmeter Schütze", "Eckball Treter"})
    unter_breit = std::max(unter_breit, Text_Breite(f, veltra::utf8_to_cp1252(e).c_str()));
  const int32_t uw = unter_breit + 30;
  const int32_t ux = x + w + uw > 640 ? x - uw : x + w;
  druecken(2, mx, my);           // the menu
  druecken(1, x + 30, y + 45);   // "Aufgaben"
  druecken(1, ux + 20, y + 45);  // "Teamkapitän"
}

bool weiter() {
  const bool neuer_zug = testhilfe::am_zug() && Kalender_Get_Tag() != lauf.letzter_tag;
  Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  switch (lauf.schritt) {
    case 0:  // the menus come back on the club's match days
      if (!neuer_zug) return true;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
      runde_beenden();
      lauf.schritt = 1;
      return true;
    case 1:  // the break: the line-up of his side; he turns to the match data
      if (neuer_zug) {
        runde_beenden();
        return true;
      }
      if (!bereit()) return true;
      if (!a.pause_phase) {
        zurueck();  // a screen before kick-off, when the view chose its match early
        return true;
      }
      lauf.pause = true;
      lauf.pause_zustand = Zeit_Get_Zustand() == ZEIT_PAUSENANSICHT;
      lauf.pause_mensch = a.editierbar != 0;
      lauf.pause_seite = a.seite_nr;
      lauf.pause_halbzeit = a.spiel->halbzeit;
      testhilfe::bild("teamscreen_pause.png");
      testhilfe::klicken(5 + 50, 414 + 7);
      lauf.schritt = 2;
      return true;
    case 2: {  // the match data page: its picture, then the slider pulled down
      if (!bereit() || a.seite_nr != SEITE_DATEN) return ++lauf.warten < 20000;
      lauf.daten_seite = true;
      lauf.scrollbar = Aufstellung_Daten_Scrollbar();
      lauf.versatz_vorher = Aufstellung_Daten_Versatz();
      testhilfe::bild("spieldaten.png");
      const Hotspot_Element* r = Aufstellung_Element(AE_DATEN_REGLER);
      const int32_t x = r->x + r->breite / 2, y = r->y + r->hoehe / 2;
      host::skript::maus_bewegen(x, y);
      host::skript::warten(60);
      host::skript::maustaste(1, true);
      // Held over the slider for some passes first: the screen reads the
      // mouse once a pass, and a drag starts only where the press was seen.
      for (int i = 0; i < 4; ++i) host::skript::warten(30);
      for (int k = 1; k <= 8; ++k) {
        host::skript::maus_bewegen(x, y + 6 * k);
        host::skript::warten(40);
      }
      host::skript::warten(100);
      host::skript::maustaste(1, false);
      host::skript::warten(200);
      lauf.warten = 0;
      lauf.schritt = 3;
      return true;
    }
    case 3: {  // the captaincy from the player's menu
      if (!bereit()) return ++lauf.warten < 20000;
      lauf.versatz_nachher = Aufstellung_Daten_Versatz();
      testhilfe::bild("spieldaten_gescrollt.png");
      const Hotspot_Element* t = eigenes_trikot();
      if (t == nullptr) return false;
      kapitaen_waehlen(t);
      lauf.schritt = 4;
      return true;
    }
    case 4: {  // back to the match
      if (!bereit()) return true;
      lauf.flags_nachher = static_cast<uint32_t>(
          Teamspieler_Wert(TEAMSP_FLAGS, lauf.kapitaen_team, lauf.kapitaen_spnr, 0, WERT_LESEN));
      int32_t alle[MAX_SPIELER_PRO_TEAM];
      const int n = Teamspieler_Ins_Array(lauf.kapitaen_team, alle, MAX_SPIELER_PRO_TEAM, 0);
      for (int k = 0; k < n; ++k)
        if (Teamspieler_Wert(TEAMSP_FLAGS, lauf.kapitaen_team, alle[k], 0, WERT_LESEN) & AUFGABE_KAPITAEN)
          ++lauf.kapitaene_nachher;
      zurueck();
      lauf.schritt = 6;
      return true;
    }
    case 6:  // after the results
      if (!bereit() || !a.nach_spiel) return true;
      lauf.nach = true;
      lauf.nach_zustand = Zeit_Get_Zustand() == ZEIT_NACH_DEN_SPIELEN;
      lauf.nach_seite = a.seite_nr;
      testhilfe::bild("teamscreen_nach_dem_spiel.png");
      zurueck();
      lauf.schritt = 7;
      return true;
    case 7:  // the day is over: the menus come back
      if (!testhilfe::am_zug()) return true;
      lauf.menues_wieder = true;
      return false;
    default: return false;
  }
}

TEST(TeamscreenPhasenProgramm, TheManagerSeesHisSideAtTheBreakAndAfterTheResults) {
  lauf = Lauf{};
  testhilfe::phasen_selbst = true;
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("teamscreen_phasen", &weiter, 600000);
  ASSERT_EQ(l.ergebnis, 0) << l.log.substr(l.log.size() > 4000 ? l.log.size() - 4000 : 0);
  ASSERT_TRUE(lauf.pause) << "no team screen at the break; step " << lauf.schritt;
  EXPECT_TRUE(lauf.pause_zustand);
  EXPECT_TRUE(lauf.pause_mensch) << "the screen opened on the computer's side";
  EXPECT_EQ(lauf.pause_seite, SEITE_AUFSTELLUNG);
  EXPECT_LE(lauf.pause_halbzeit, 1);
  ASSERT_TRUE(lauf.daten_seite);
  ASSERT_TRUE(lauf.scrollbar);
  EXPECT_EQ(lauf.versatz_vorher, 0.0f);
  EXPECT_GT(lauf.versatz_nachher, 0.0f) << "the slider did not scroll the text";
  ASSERT_GE(lauf.kapitaen_spnr, 0);
  EXPECT_NE(lauf.flags_vorher & AUFGABE_KAPITAEN, lauf.flags_nachher & AUFGABE_KAPITAEN)
      << "the menu did not change the captaincy";
  EXPECT_LE(lauf.kapitaene_nachher, 1);
  ASSERT_TRUE(lauf.nach) << "no team screen after the results; step " << lauf.schritt;
  EXPECT_TRUE(lauf.nach_zustand);
  EXPECT_EQ(lauf.nach_seite, SEITE_STATISTIK);
  EXPECT_TRUE(lauf.menues_wieder);
}

}  // namespace
