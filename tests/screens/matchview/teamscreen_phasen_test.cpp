// Which match days have team-screen phases: only those with a shown match of
// a human manager's club, each phase only with its option on, and the break
// only between the halves. Without the screen's pictures (no installation
// here) a phase that wants to open says so in the log and is over at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "host/host.h"
#include "match/spielfeld.h"
#include "match/spielfeld_abfragen.h"
#include "match/spielwelt.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/teamscreen_phasen.h"
#include "menu/menue.h"
#include "records/manager.h"

namespace {

class TeamscreenPhasen : public spielwelt::Spielwelt {
 protected:
  void SetUp() override {
    Spielwelt::SetUp();
    std::copy(std::begin(Menue_Screen.optionen), std::end(Menue_Screen.optionen), std::begin(optionen));
    phasen_optionen(1);
    Spielszene.Ansicht_Zustand = ANSICHT_SZENE;
  }
  void TearDown() override {
    Spielansicht_Phase_Abbrechen();
    std::copy(std::begin(optionen), std::end(optionen), std::begin(Menue_Screen.optionen));
    Spielwelt::TearDown();
  }
  // The saved block holds options 1..9 first (option n at n - 1), option 0 last.
  static void phasen_optionen(uint8_t an) {
    for (int n : {OPTION_VOR_DEM_SPIEL, OPTION_PAUSE, OPTION_NACH_DEM_SPIEL}) Menue_Screen.optionen[n - 1] = an;
  }
  // Every phase's start and first step.
  void keine_phase(const char* fall) {
    SCOPED_TRACE(fall);
    EXPECT_FALSE(Spielansicht_Szene_Start());
    EXPECT_TRUE(Spielansicht_Szene_Schritt());
    EXPECT_FALSE(Spielansicht_Modus2_Start());
    EXPECT_TRUE(Spielansicht_Modus2_Schritt());
    EXPECT_FALSE(Spielansicht_Modus3_Start());
    EXPECT_TRUE(Spielansicht_Modus3_Schritt());
    EXPECT_EQ(Spielansicht_Phase_Spiele(nullptr), 0);
    const Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
    EXPECT_EQ(a.vor_spiel + a.pause_phase + a.nach_spiel, 0u);
    EXPECT_EQ(a.spiel, nullptr);
    EXPECT_EQ(Spielszene.Ansicht_Zustand, ANSICHT_SZENE);
  }
  decltype(Menue_Screen.optionen) optionen{};
};

TEST_F(TeamscreenPhasen, OnlyAShownMatchOfAHumanClubHasPhasesEachByItsOption) {
  keine_phase("no match at all");
  Spielfeld* s = anlegen();
  ASSERT_NE(s, nullptr);
  keine_phase("a match nobody watches");
  ASSERT_TRUE(Spielfeld_Ansicht_Setzen(lock, 1));
  keine_phase("a shown match of two computer clubs");

  Manager_Neuer_Mitspieler(welt::kVerein, "Anna");
  phasen_optionen(0);
  keine_phase("the options off");

  // The options on: each phase wants the screen (whose pictures are missing here).
  phasen_optionen(1);
  host::log_clear_captured();
  EXPECT_FALSE(Spielansicht_Szene_Start());
  EXPECT_NE(host::log_captured().find("Teamscreen-Phase: Grafik fehlt"), std::string::npos);
  host::log_clear_captured();
  s->halbzeit = 2;  // the break before extra time
  EXPECT_FALSE(Spielansicht_Modus2_Start());
  EXPECT_EQ(host::log_captured().find("Teamscreen-Phase"), std::string::npos);
  s->halbzeit = 1;  // half-time
  EXPECT_FALSE(Spielansicht_Modus2_Start());
  EXPECT_NE(host::log_captured().find("Teamscreen-Phase: Grafik fehlt"), std::string::npos);
  EXPECT_EQ(Spielszene.Ansicht_Zustand, ANSICHT_SZENE);
  Manager_Loeschen(welt::kVerein);
}

// Before kick-off the view has shown nothing yet: a manager's match that the
// view will show (a contender for it) has the screen, one left to the ticker
// has none; the break and the results still need a match the view showed.
TEST_F(TeamscreenPhasen, BeforeKickOffAManagersMatchForTheViewHasTheScreenOneForTheTickerNone) {
  Spielfeld* s = anlegen();
  ASSERT_NE(s, nullptr);
  Manager_Neuer_Mitspieler(welt::kVerein, "Anna");
  keine_phase("a manager's match on the ticker");

  ASSERT_TRUE(Spielfeld_Ansicht_Setzen(lock, 2));
  host::log_clear_captured();
  EXPECT_FALSE(Spielansicht_Szene_Start());
  EXPECT_NE(host::log_captured().find("Teamscreen-Phase: Grafik fehlt"), std::string::npos);
  host::log_clear_captured();
  EXPECT_FALSE(Spielansicht_Modus2_Start());
  EXPECT_FALSE(Spielansicht_Modus3_Start());
  EXPECT_EQ(host::log_captured().find("Teamscreen-Phase"), std::string::npos);
  Manager_Loeschen(welt::kVerein);
}

}  // namespace
