// The forecast of an unplayed match weighs the two line-ups against each other.
#include <gtest/gtest.h>

#include <string>

#include "model/kleine_welt.h"
#include "records/spiele.h"
#include "records/spiele_tabelle.h"

namespace {

using welt::kGegner;
using welt::kVerein;

class SpieleTipp : public welt::KleineWelt {
 protected:
  // Eleven players in the line-up: a keeper, four defenders, four midfielders, two forwards.
  static void elf(int team, int erster) {
    const int positionen[11] = {SP_POSITION_TORWART, 40, 42, 44, 46, 200, 202, 204, 206, 400, 402};
    for (int i = 0; i < 11; ++i) {
      const int spnr = erster + i;
      Spieler_Wert(SP_LIEBLINGSPOS, spnr, positionen[i], WERT_SCHREIBEN);
      ASSERT_TRUE(kommt(spnr, team));
      Teamspieler_Wert(TEAMSP_POSITION, team, spnr, positionen[i], WERT_SCHREIBEN);
      Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, static_cast<int32_t>(TEAMSP_FLAG_AUFGESTELLT), WERT_BITS_SETZEN);
    }
  }
  static void staerke(int erster, int32_t wert) {
    for (int spnr = erster; spnr < erster + 11; ++spnr)
      for (int k = 0; k < 9; ++k) Spieler_Wert(SP_KRAFT + k, spnr, wert, WERT_SCHREIBEN);
  }
  // The home side's goal margin over forecasts whose seeds differ by the home team's name.
  static int vorsprung() {
    int summe = 0;
    for (int n = 0; n < 20; ++n) {
      Team_String(TEAM_NAME, kVerein, ("Heim " + std::to_string(n)).c_str(), WERT_SCHREIBEN);
      Spiele_Spiel spiel{};
      spiel.heim = kVerein;
      spiel.gast = kGegner;
      spiel.tore_heim = -1;
      int h = 0, g = 0;
      EXPECT_TRUE(Spiele_Tipp_Berechnen(&spiel, &h, &g, nullptr));
      summe += h - g;
    }
    return summe;
  }
};

TEST_F(SpieleTipp, TheStrongerSideIsForecastToWinAndTheMainSequenceStays) {
  elf(kVerein, 100);
  elf(kGegner, 200);
  staerke(100, 900);
  staerke(200, 150);
  Zufall_Set_Seed(4711);
  const int stark = vorsprung();
  EXPECT_EQ(Zufall_Get_Seed(), 4711);
  staerke(100, 150);
  staerke(200, 900);
  const int schwach = vorsprung();
  EXPECT_EQ(Zufall_Get_Seed(), 4711);
  EXPECT_GT(stark, 0);
  EXPECT_GT(stark, schwach + 10);
}

}  // namespace
