// The break of a match between two human managers in the whole program: on
// the match day a friend takes over the opponent's club at the shared
// machine. At the break the team screen opens on the home side; its manager
// watches his motivation curve fill to the end and promises a bonus, and the
// back button hands the screen to the away side, whose curve must start its
// own sweep and take the away manager's promise; the next back button ends
// the break.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "host/skript.h"
#include "match/spielfeld.h"
#include "menu/hotspot.h"
#include "menu/menue.h"
#include "records/manager.h"
#include "records/haken.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/teamscreen_motivation.h"
#include "records/team.h"
#include "records/kalender.h"
#include "setup/zeit.h"
#include "support/programm.h"
#include "support/teamscreen_weg.h"

namespace {

struct Seite {
  bool gezeigt = false;
  bool mensch = false;
  int eintraege = 0;       // curve entries when he promised
  bool voll = false;       // the curve reached its end
  int32_t ansprache = -1;  // talk line 0's count after his click
};

struct Lauf {
  int schritt = 0;
  int warten = 0;
  int32_t tag = -1, manager = -1;  // the turn last ended
  bool rueckkehr = false;
  int32_t freund = -1;  // the club the second manager took over
  int32_t spiel = -1;
  Seite seite[2];
  int32_t ansprache_vorher[2] = {-1, -1};
  bool pause_vorbei = false;
  uint8_t prozent[2] = {0, 0};
};
Lauf lauf;

void zurueck() { testhilfe::klicken(602 + 18, 438 + 20); }
bool bereit() { return testhilfe::phase_offen() && host::skript::offen() == 0; }

void seite_knopf(int seite) {
  const Hotspot_Element* e = Aufstellung_Element(AE_SEITE_0 + seite);
  testhilfe::halten(e->x + e->breite / 2, e->y + e->hoehe / 2);
}

int eintraege(const Spielfeld* s, int seite) {
  const int8_t* liste = s->praemien[seite];
  return static_cast<int>(std::count_if(liste, liste + 38, [](int8_t e) { return e >= 0; }));
}

// Every manager's turn ended as it comes; on the first match day of the
// first manager's club a friend takes the opponent's club.
bool zuege_beenden() {
  if (!testhilfe::am_zug() || host::skript::offen() > 0) return false;
  const int32_t tag = Kalender_Get_Tag(), manager = Menue_Screen.manager;
  if (tag == lauf.tag && manager == lauf.manager) return false;
  if (!lauf.rueckkehr) {
    lauf.rueckkehr = true;
    Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
  }
  if (lauf.freund < 0) {
    int seite = 0, bedeutung = 0;
    const int gegner = Team_Heutiger_Gegner(manager, &seite, &bedeutung);
    if (gegner >= 0) {
      Manager_Neuer_Mitspieler(gegner, "Bert");
      if (Team_Manager(gegner) != nullptr) lauf.freund = gegner;
    }
  }
  lauf.tag = tag, lauf.manager = manager;
  testhilfe::klicken(580, 460);  // the frame's end-of-turn button
  return true;
}

// At the break, on the side shown: the motivation page, the curve watched
// until it is full, then talk line 0 clicked once.
bool seite_schauen(int nr) {
  Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  Seite& s = lauf.seite[nr];
  if (!s.gezeigt) {
    s.gezeigt = true;
    s.mensch = a.editierbar != 0;
    lauf.ansprache_vorher[nr] = a.spiel->ansprache[nr][0];
    seite_knopf(SEITE_MOTIVATION);
    lauf.warten = 0;
    return true;
  }
  if (!bereit() || a.seite_nr != SEITE_MOTIVATION) return ++lauf.warten < 20000;
  if (!Aufstellung_Kurve.voll) return ++lauf.warten < 400000;
  s.voll = true;
  s.eintraege = eintraege(a.spiel, nr);
  testhilfe::halten(117 + 100, 288 + 8);  // talk line 0
  return true;
}

bool weiter() {
  Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  if (zuege_beenden()) return true;
  switch (lauf.schritt) {
    case 0:  // the day goes on to the break of the friends' match
      if (!bereit()) return true;
      if (!a.pause_phase || lauf.freund < 0 || (a.spiel->team[0] != lauf.freund && a.spiel->team[1] != lauf.freund)) {
        zurueck();
        return true;
      }
      lauf.spiel = a.spiel->spiel;
      if (a.seite != 0) return false;
      lauf.schritt = 1;
      return seite_schauen(0);
    case 1:  // the home side
      if (!lauf.seite[0].voll) return seite_schauen(0);
      if (!bereit()) return true;
      lauf.seite[0].ansprache = a.spiel->ansprache[0][0];
      testhilfe::bild("spielansicht_pause_heim.png");
      zurueck();
      lauf.warten = 0;
      lauf.schritt = 2;
      return true;
    case 2:  // the back button gave the screen to the away side
      if (!bereit()) return ++lauf.warten < 20000;
      if (a.seite != 1) return false;
      lauf.schritt = 3;
      return seite_schauen(1);
    case 3:
      if (!lauf.seite[1].voll) return seite_schauen(1);
      if (!bereit()) return true;
      lauf.seite[1].ansprache = a.spiel->ansprache[1][0];
      testhilfe::bild("spielansicht_pause_gast.png");
      zurueck();
      lauf.schritt = 4;
      return true;
    case 4: {  // the break is over: both sides' ratings reached the match
      if (testhilfe::phase_offen() && a.pause_phase) return true;
      lauf.pause_vorbei = true;
      if (const Spielfeld* s = Spielfeld_Zeiger(lauf.spiel)) {
        lauf.prozent[0] = s->praemien_prozent[0];
        lauf.prozent[1] = s->praemien_prozent[1];
      }
      return false;
    }
    default: return false;
  }
}

TEST(TeamscreenZweiManagerProgramm, AtTheBreakBothHumanSidesGetTheirSweepAndTheirTalk) {
  lauf = Lauf{};
  testhilfe::phasen_selbst = true;
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("teamscreen_zwei_manager", &weiter, 1500000);
  ASSERT_EQ(l.ergebnis, 0) << l.log.substr(l.log.size() > 4000 ? l.log.size() - 4000 : 0);
  EXPECT_TRUE(l.fehlertexte.empty()) << l.fehlertexte.front();
  // No text on the way ran past its box (player labels leaving the view
  // excepted: the view's edge cuts them as it cuts the players).
  EXPECT_EQ(testhilfe::ueberlaeufe_zeilen(l), "");
  ASSERT_GE(lauf.freund, 0) << "no opponent found for the friend";
  ASSERT_GE(lauf.spiel, 0) << "no break of the friends' match; step " << lauf.schritt;
  for (int seite = 0; seite < 2; ++seite) {
    SCOPED_TRACE(seite);
    const Seite& s = lauf.seite[seite];
    ASSERT_TRUE(s.gezeigt) << "step " << lauf.schritt;
    EXPECT_TRUE(s.mensch) << "the side could not be changed";
    ASSERT_TRUE(s.voll) << "the sweep never filled the curve";
    EXPECT_GE(s.eintraege, 27);
    EXPECT_EQ(s.ansprache, lauf.ansprache_vorher[seite] + 1) << "the talk took no click";
  }
  ASSERT_TRUE(lauf.pause_vorbei);
  for (int seite = 0; seite < 2; ++seite) {
    EXPECT_GE(lauf.prozent[seite], 90) << seite;
    EXPECT_LE(lauf.prozent[seite], 110) << seite;
  }
}

}  // namespace
