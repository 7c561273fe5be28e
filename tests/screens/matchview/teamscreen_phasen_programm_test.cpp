// The team screen around a watched match day in the whole program, as a
// manager meets it: before kick-off it shows his side's line-up; he tells his
// team on the motivation page how hard the task is and goes on. At the break
// it shows the line-up again ("in der Kabine..."); he turns to the match data
// page and scrolls its text, makes one of his players captain from the
// player's menu (right click on his shirt, "Aufgaben", "Teamkapitän"),
// watches the motivation page's curve grow and goes back to the match. After
// the results the screen comes once more, on the statistics page. Each time
// his back button ends the phase and the day goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "graphics/font.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "match/spielfeld.h"
#include "screens/matchview/spieler_kontext_menue.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/teamscreen_daten.h"
#include "screens/matchview/teamscreen_motivation.h"
#include "menu/hotspot.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "records/kalender.h"
#include "setup/zeit.h"
#include "support/programm.h"
#include "support/teamscreen_weg.h"

namespace {

struct Lauf {
  testhilfe::Spielweg weg;
  std::vector<std::pair<int, std::string>> namen;  // the clubs' own names, while long ones stand in
  int schritt = 0;
  int warten = 0;
  // Before kick-off.
  bool vor = false, vor_mensch = false;
  uint32_t vor_seite = 99;
  int32_t motivation_vorher = -1, motivation_nachher = -1;
  // At the break.
  bool pause = false, pause_zustand = false, pause_mensch = false;
  int32_t pause_halbzeit = -1;
  uint32_t pause_seite = 99;
  bool daten_seite = false, scrollbar = false;
  float versatz_vorher = -1, versatz_nachher = -1;
  int32_t kapitaen_spnr = -1, kapitaen_team = -1;
  uint32_t flags_vorher = 0, flags_nachher = 0;
  int kapitaene_nachher = 0;
  // The rating list the motivation page's curve fills, and the second half's
  // values scaled by it when the screen closes.
  int32_t spiel = -1;
  int seite = -1;
  int eintraege_offen = -1;  // entries filled while the page was open
  int16_t wert_vorher = -1;
  int32_t wert_index = -1;
  bool nach_pause = false;
  int frei_nachher = -1, prozent = -1;
  int16_t wert_nachher = -1;
  // After the results.
  bool nach = false, nach_zustand = false;
  uint32_t nach_seite = 99;
  bool menues_wieder = false;
};
Lauf lauf;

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

// Makes the player of the shirt captain from his menu ("Aufgaben",
// "Teamkapitän").
void kapitaen_waehlen(const Hotspot_Element* t) {
  const Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  const int32_t index = a.wort2[Aufstellung_Element_Nummer(t)];
  lauf.kapitaen_spnr = a.spiel->spieler[index].nummer;
  lauf.kapitaen_team = a.spiel->team[index / 16];
  lauf.flags_vorher = static_cast<uint32_t>(
      Teamspieler_Wert(TEAMSP_FLAGS, lauf.kapitaen_team, lauf.kapitaen_spnr, 0, WERT_LESEN));
  testhilfe::spieler_menue_waehlen(t, 1, AUFGABE_EINTRAG_KAPITAEN);
}

void seite_knopf(int seite) {
  const Hotspot_Element* e = Aufstellung_Element(AE_SEITE_0 + seite);
  testhilfe::halten(e->x + e->breite / 2, e->y + e->hoehe / 2);
}

bool weiter() {
  Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  switch (lauf.schritt) {
    case 0:  // before kick-off: his side's line-up; he turns to the motivation
      if (testhilfe::runde_beendet(lauf.weg) || lauf.weg.letzter_tag < 0 || !bereit()) return true;
      if (a.vor_spiel && !lauf.vor) {
        lauf.vor = true;
        lauf.vor_mensch = a.editierbar != 0;
        lauf.vor_seite = a.seite_nr;
        lauf.motivation_vorher = a.spiel->motivation[a.seite];
        seite_knopf(SEITE_MOTIVATION);
        const Hotspot_Element* w = Aufstellung_Element(AE_VOR_SPIEL_WAHL);  // "...unlösbare Aufgabe"
        testhilfe::halten(w->x + w->breite / 2, w->y + w->hoehe / 2);
        lauf.schritt = 1;
        return true;
      }
      if (!a.pause_phase) {
        zurueck();
        return true;
      }
      lauf.pause = true;
      lauf.spiel = a.spiel->spiel;
      lauf.seite = static_cast<int>(a.seite);
      lauf.pause_zustand = Zeit_Get_Zustand() == ZEIT_PAUSENANSICHT;
      lauf.pause_mensch = a.editierbar != 0;
      lauf.pause_seite = a.seite_nr;
      lauf.pause_halbzeit = a.spiel->halbzeit;
      testhilfe::bild("teamscreen_pause.png");
      // The match data page with clubs named as long as a name may be: its
      // lines must keep to its width (their own names come back after it).
      for (int seite = 0; seite < 2; ++seite)
        lauf.namen.emplace_back(a.spiel->team[seite], Team_Name(a.spiel->team[seite]));
      Team_String(TEAM_NAME_FELD, a.spiel->team[0], "Sportfreunde Wendelsteg", WERT_SCHREIBEN);
      Team_String(TEAM_NAME_FELD, a.spiel->team[1], "TuS Mirelnaer Hochfeld", WERT_SCHREIBEN);
      testhilfe::klicken(5 + 50, 414 + 7);
      lauf.schritt = 2;
      return true;
    case 1:  // the choice stands; back, and on to the break
      if (!bereit()) return true;
      lauf.motivation_nachher = a.spiel->motivation[a.seite];
      testhilfe::bild("teamscreen_vor_dem_spiel.png");
      zurueck();
      lauf.schritt = 0;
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
      for (const auto& [team, name] : lauf.namen) Team_String(TEAM_NAME_FELD, team, name.c_str(), WERT_SCHREIBEN);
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
      seite_knopf(SEITE_MOTIVATION);
      lauf.warten = 0;
      lauf.schritt = 5;
      return true;
    }
    case 5: {  // the motivation page: its curve grows while he looks
      if (!bereit() || a.seite_nr != SEITE_MOTIVATION) return ++lauf.warten < 20000;
      const int8_t* liste = a.spiel->praemien[lauf.seite];
      if (liste[1] < 0) return ++lauf.warten < 200000;
      lauf.eintraege_offen = static_cast<int>(std::count_if(liste, liste + 38, [](int8_t e) { return e >= 0; }));
      lauf.wert_index = lauf.seite * 16 + 5;
      lauf.wert_vorher = a.spiel->spieler[lauf.wert_index].werte[0];
      testhilfe::bild("teamscreen_pause_motivation.png");
      zurueck();
      lauf.schritt = 51;
      return true;
    }
    case 51: {  // the break is over: the list filled, the values scaled
      if (testhilfe::phase_offen()) return true;
      const Spielfeld* s = Spielfeld_Zeiger(lauf.spiel);
      lauf.nach_pause = s != nullptr;
      if (s != nullptr) {
        const int8_t* liste = s->praemien[lauf.seite];
        lauf.frei_nachher = static_cast<int>(std::count_if(liste, liste + 38, [](int8_t e) { return e < 0; }));
        lauf.prozent = s->praemien_prozent[lauf.seite];
        lauf.wert_nachher = s->spieler[lauf.wert_index].werte[0];
      }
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
  // No internal error text reached a page of the run.
  EXPECT_TRUE(l.fehlertexte.empty()) << l.fehlertexte.front();
  // No text on the way ran past its box (player labels leaving the view
  // excepted: the view's edge cuts them as it cuts the players).
  EXPECT_EQ(testhilfe::ueberlaeufe_zeilen(l), "");
  ASSERT_TRUE(lauf.vor) << "no team screen before kick-off; step " << lauf.schritt;
  EXPECT_TRUE(lauf.vor_mensch) << "the screen before kick-off opened on the computer's side";
  EXPECT_EQ(lauf.vor_seite, SEITE_AUFSTELLUNG);
  EXPECT_EQ(lauf.motivation_vorher, 2);
  EXPECT_EQ(lauf.motivation_nachher, 4) << "the choice before kick-off did not reach the match";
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
  // The curve took entries while the page was open; the rest came when it
  // closed, and the second half plays with the values the break earned.
  EXPECT_GE(lauf.eintraege_offen, 2);
  ASSERT_TRUE(lauf.nach_pause);
  EXPECT_EQ(lauf.frei_nachher, 0);
  EXPECT_GE(lauf.prozent, 90);
  EXPECT_LE(lauf.prozent, 110);
  EXPECT_EQ(lauf.wert_nachher, (70 * lauf.wert_vorher + 30 * (lauf.wert_vorher * lauf.prozent / 100)) / 100);
  ASSERT_TRUE(lauf.nach) << "no team screen after the results; step " << lauf.schritt;
  EXPECT_TRUE(lauf.nach_zustand);
  EXPECT_EQ(lauf.nach_seite, SEITE_STATISTIK);
  EXPECT_TRUE(lauf.menues_wieder);
}

}  // namespace
