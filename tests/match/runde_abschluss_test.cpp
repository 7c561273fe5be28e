// The end of a manager's turn in the whole program: the line-up he leaves is
// made ready for the day. On the club's match day a club without a captain
// gets one from its eleven; more than five individual training units are
// warned about once, not at every turn.
#include "match/runde_abschluss.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "menu/menue.h"
#include "model/spieler.h"
#include "model/team.h"
#include "model/teamspieler.h"
#include "model/wert_zugriff.h"
#include "season/kalender.h"
#include "match/spieltag.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace {

struct Lauf {
  int schritt = 0;
  int team = -1;
  int32_t letzter_tag = -1;
  bool spielt_heute = false;  // the second turn is on the club's match day
  int kapitaene_vorher = -1;  // at the end of that turn, before the finish
  int kapitaene = -1;         // at the next turn
};
Lauf lauf;

// The end-of-turn button.
void runde_beenden() {
  lauf.letzter_tag = Kalender_Get_Tag();
  testhilfe::klicken(580, 460);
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

// One look at the program; false once the next turn after the match day is seen.
bool weiter() {
  const bool neuer_zug = testhilfe::am_zug() && Kalender_Get_Tag() != lauf.letzter_tag;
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
      return false;
    default: break;
  }
  return true;
}

int vorkommen(const std::string& text, const std::string& teil) {
  int n = 0;
  for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
  return n;
}

TEST(RundeAbschluss, AClubThatPlaysGetsACaptainAndTooMuchTrainingIsWarnedAboutOnce) {
  lauf = Lauf{};
  Runde_Abschluss_Zuruecksetzen();
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("runde-abschluss", &weiter, 30000);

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
