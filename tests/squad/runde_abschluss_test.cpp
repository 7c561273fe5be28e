// The end of a manager's turn in the whole program: the line-up he leaves is
// made ready for the day. On the club's match day a club without a captain
// gets one from its eleven; more than five individual training units are
// warned about once, not at every turn.
#include "squad/runde_abschluss.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "model/spieler.h"
#include "model/team.h"
#include "model/teamspieler.h"
#include "model/wert_zugriff.h"
#include "season/kalender.h"
#include "season/spieltag.h"
#include "season/zeit.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

struct Lauf {
  int schritt = 0;
  int blicke = 0;
  int team = -1;
  int32_t letzter_tag = -1;
  bool spielt_heute = false;  // the second turn is on the club's match day
  int kapitaene_vorher = -1;  // at the end of that turn, before the finish
  int kapitaene = -1;         // at the next turn
};
Lauf lauf;

bool am_zug() {
  return Zeit_Ist_Menue_Phase() && Menue_Screen.aktiv && Menue_Screen.manager >= 0 &&
         Menue_Screen_Icon_Ist_Vorhanden(MENUE_ICON_RUNDE_ENDE);
}

// The end-of-turn button, pressed and held over a few passes.
void runde_beenden() {
  lauf.letzter_tag = Kalender_Get_Tag();
  skript::maus_bewegen(580, 460);
  skript::warten(20);
  skript::maustaste(1, true);
  for (int i = 0; i < 5; ++i) skript::warten(10);
  skript::maustaste(1, false);
  skript::warten(40);
}

void beenden() {
  skript::aufruf([] { Menue_Requester_Unterdrueckt = 1; });
  skript::schliessen();
}

uint32_t flags(int spnr) {
  return static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, lauf.team, spnr, 0, WERT_LESEN));
}

int kapitaene() {
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(lauf.team, kader, MAX_SPIELER_PRO_TEAM, 0);
  int k = 0;
  for (int i = 0; i < n && i < MAX_SPIELER_PRO_TEAM; ++i) {
    if (flags(kader[i]) & TEAMSP_FLAG_KAPITAEN) ++k;
  }
  return k;
}

// Six players of the club in individual training: one unit more than is good.
void sechs_einzeltrainings() {
  auto* einzel = static_cast<uint16_t*>(Team_Zeiger(TEAM_EINZELTRAINING, lauf.team, nullptr, WERT_LESEN));
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(lauf.team, kader, MAX_SPIELER_PRO_TEAM, 0);
  for (int i = 0; einzel && i < 6 && i < n; ++i) einzel[3 * i] = static_cast<uint16_t>(kader[i]);
}

void weiter() {
  if (++lauf.blicke > 30000) {
    beenden();
    return;
  }
  const auto nochmal = [] {
    skript::warten(5);
    skript::aufruf(&weiter);
  };
  if (testhilfe::szene_offen()) {
    testhilfe::szene_beenden();
    nochmal();
    return;
  }
  const bool neuer_zug = am_zug() && Kalender_Get_Tag() != lauf.letzter_tag;
  switch (lauf.schritt) {
    case 0:  // the first turn: the menus come back on the club's match days
      if (!neuer_zug) break;
      lauf.team = Menue_Screen.manager;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
      sechs_einzeltrainings();
      runde_beenden();
      lauf.schritt = 1;
      break;
    case 1:  // the match day: nobody is captain when the turn ends
      if (!neuer_zug) break;
      lauf.spielt_heute = Spieltag_Get_Gegner(lauf.team, nullptr, nullptr, nullptr, nullptr) >= 0;
      for (int32_t spnr = 0; spnr < Spieler_Anzahl(); ++spnr)
        if (Teamspieler_Ist_Im_Team(lauf.team, spnr) == lauf.team)
          Teamspieler_Wert(TEAMSP_FLAGS, lauf.team, spnr, static_cast<int32_t>(TEAMSP_FLAG_KAPITAEN),
                           WERT_BITS_LOESCHEN);
      lauf.kapitaene_vorher = kapitaene();
      runde_beenden();
      lauf.schritt = 2;
      break;
    case 2:  // the next turn
      if (!neuer_zug) break;
      lauf.kapitaene = kapitaene();
      beenden();
      return;
    default: break;
  }
  nochmal();
}

int vorkommen(const std::string& text, const std::string& teil) {
  int n = 0;
  for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
  return n;
}

TEST(RundeAbschluss, AClubThatPlaysGetsACaptainAndTooMuchTrainingIsWarnedAboutOnce) {
  testhilfe::eingabe_neu();
  lauf = Lauf{};
  Runde_Abschluss_Zuruecksetzen();
  skript::warten(200);
  skript::aufruf(&weiter);
  const testhilfe::Programmlauf ergebnis = testhilfe::programm_laufen_lassen("runde-abschluss", "");
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();

  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(lauf.schritt, 2) << ergebnis.log;
  EXPECT_TRUE(lauf.spielt_heute);
  EXPECT_EQ(lauf.kapitaene_vorher, 0);
  EXPECT_EQ(lauf.kapitaene, 1);
  // Two turns ended with six units: the two notices came once.
  EXPECT_EQ(vorkommen(ergebnis.log, "mehr als 5 Einzeltraining-Einheiten"), 1) << ergebnis.log;
  EXPECT_EQ(vorkommen(ergebnis.log, "Diese Warnung erscheint nur einmal pro Spiel."), 1);
}

}  // namespace
