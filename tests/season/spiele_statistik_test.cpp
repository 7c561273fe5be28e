#include "season/spiele_statistik.h"

#include <gtest/gtest.h>

#include <cstring>

#include "league/statistik.h"
#include "model/spieler.h"
#include "model/team.h"
#include "model/teamspieler.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"

namespace {

// A league (id 0) and an international cup (id 1); club 0 with players 0..4:
// three in the line-up, one on the bench, one in neither.
class SpieleStatistik : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Wettbewerb_Init());
    for (int i = 0; i < 2; ++i) {
      Wettbewerb_Daten* w = Wettbewerb_Record(i);
      Wettbewerb_Standard_Record(*w);
      std::strcpy(w->Name, i == 0 ? "Liga" : "Pokal");
      w->Id = i;
      w->BASISLIGA = i == 0;
      w->Anz_Quali_Land = i;
    }
    ASSERT_TRUE(Team_Tabelle_Anlegen(2));
    Spieler_Array_Erweitern(5);
    for (int s = 0; s < 5; ++s) Teamspieler_Kommt_Oder_Geht(s, 0, 1, 10, 0, 12, -1, false);
    for (int s = 0; s < 3; ++s) Teamspieler_Wert(TEAMSP_FLAGS, 0, s, TEAMSP_FLAG_AUFGESTELLT, WERT_BITS_SETZEN);
    Teamspieler_Wert(TEAMSP_FLAGS, 0, kBank, TEAMSP_FLAG_ERSATZBANK, WERT_BITS_SETZEN);
    Statistik_Spieler_Init();
  }
  void TearDown() override {
    Statistik_Spieler_Exit();
    Wettbewerb_Exit();
    Team_Freigeben(0);
    Spieler_Freigeben();
  }
  static void spiel(int wettbewerb) {
    const int32_t liste = Spiele_Spiel_Anhaengen(false, -1, wettbewerb, 0, false, 0, 1);
    const int lock = Spiele_Lock_Index(liste, 0);
    Spiele_Spieler_Statistik_Eintragen(lock, 0);
    Spiele_Unlock(lock);
  }
  static constexpr int kBank = 3;
  static constexpr int kTribuene = 4;
};

TEST_F(SpieleStatistik, AMatchCountsForTheElevenAndLeavesAGapForThoseLeftOut) {
  spiel(0);
  spiel(1);
  for (int s = 0; s < 3; ++s) {
    Statistik_Spieler e;
    ASSERT_TRUE(Statistik_Spieler_Get(s, &e));
    EXPECT_EQ(e.einsaetze, 2);
    EXPECT_EQ(e.int_einsaetze, 1);
    EXPECT_EQ(e.spiel_minuten[0], 0xFF);
  }
  // The bench waits for the match: a substitution or the report books him.
  EXPECT_EQ(Statistik_Spieler_Suchen(kBank), -1);
  Statistik_Spieler e;
  ASSERT_TRUE(Statistik_Spieler_Get(kTribuene, &e));
  EXPECT_EQ(e.einsaetze, 0);
  EXPECT_EQ(e.spiel_minuten[0], 0);
  EXPECT_EQ(e.spiel_minuten[1], 0);
  EXPECT_EQ(e.spiel_minuten[2], 0xFF);
}

TEST_F(SpieleStatistik, ThoseLeftOutShedMatchExhaustionTheElevenKeepTheirs) {
  for (int s : {0, kBank, kTribuene}) Spieler_Wert(SP_SPIELERSCHOEPFUNG, s, 60, WERT_SCHREIBEN);
  for (int i = 0; i < 20; ++i) spiel(0);
  EXPECT_EQ(Spieler_Wert(SP_SPIELERSCHOEPFUNG, 0, 0, WERT_LESEN), 60);
  EXPECT_EQ(Spieler_Wert(SP_SPIELERSCHOEPFUNG, kBank, 0, WERT_LESEN), 60);
  EXPECT_LT(Spieler_Wert(SP_SPIELERSCHOEPFUNG, kTribuene, 0, WERT_LESEN), 60);
}

}  // namespace
