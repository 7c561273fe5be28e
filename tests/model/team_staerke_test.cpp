// A club's strengths by part of the pitch and in all, and its playing strength.
#include "model/team_staerke.h"

#include <gtest/gtest.h>

#include "kleine_welt.h"

namespace {

using welt::kVerein;

class TeamStaerke : public welt::KleineWelt {
 protected:
  // Keeper 0 and defenders 1, 2, each with Kondition 300, Intelligenz 600,
  // Technik 900; defender 2 in the line-up, the others not.
  void SetUp() override {
    KleineWelt::SetUp();
    for (int spnr = 0; spnr < 3; ++spnr) {
      if (spnr > 0) Spieler_Wert(SP_LIEBLINGSPOS, spnr, 40, WERT_SCHREIBEN);
      for (int k = 0; k < 9; ++k) Spieler_Wert(SP_KRAFT + k, spnr, 300 * (k / 3 + 1), WERT_SCHREIBEN);
      Spieler_Wert(SP_FORM, spnr, 80, WERT_SCHREIBEN);
      ASSERT_TRUE(kommt(spnr, kVerein));
    }
    Teamspieler_Wert(TEAMSP_FLAGS, kVerein, 2, 0x10, WERT_BITS_SETZEN);
    host::log_clear_captured();
  }
  static const int32_t* gruppe(const int32_t (&werte)[TEAM_STAERKE_FELDER], int g) {
    return werte + g * TEAM_STAERKE_WERTE;
  }
};

TEST_F(TeamStaerke, GroupsHoldTheAveragesOfTheirPlayers) {
  int32_t werte[TEAM_STAERKE_FELDER];
  Team_Staerke(kVerein, TEAM_STAERKE_ALLES, 0, werte);
  const int32_t alle[6] = {300, 600, 900, 0, 600, 3};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(gruppe(werte, 4)[k], alle[k]) << k;
  EXPECT_EQ(werte[TEAM_STAERKE_SCHNITT], 600);
  EXPECT_EQ(gruppe(werte, 0)[5], 1);  // the keeper
  EXPECT_EQ(gruppe(werte, 1)[5], 2);  // the defenders
  EXPECT_TRUE(geloggt("Team_Staerke: FEHLER!"));  // nobody in midfield or attack

  // With the form the average loses (100 - 80) * 20 / 100 = 4 %; sums are not divided.
  Team_Staerke(kVerein, TEAM_STAERKE_ALLES | TEAM_STAERKE_FORM, TEAM_STAERKE_NUR_SUMMEN, werte);
  EXPECT_EQ(gruppe(werte, 4)[3], 240);
  EXPECT_EQ(gruppe(werte, 4)[4], 3 * 576);

  // The form alone is the value; only the line-up counts when asked.
  Team_Staerke(kVerein, 0x1F | TEAM_STAERKE_FORM, TEAM_STAERKE_NUR_AUFGESTELLT, werte);
  EXPECT_EQ(gruppe(werte, 4)[4], 80);
  EXPECT_EQ(gruppe(werte, 4)[5], 1);

  // By the line-up position a defender placed in attack counts there.
  Teamspieler_Wert(TEAMSP_POSITION, kVerein, 1, 2 * 153 + 5, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_POSITION, kVerein, 2, 40, WERT_SCHREIBEN);
  Team_Staerke(kVerein, TEAM_STAERKE_ALLES, TEAM_STAERKE_NACH_POSITION, werte);
  EXPECT_EQ(gruppe(werte, 0)[5], 1);
  EXPECT_EQ(gruppe(werte, 1)[5], 1);
  EXPECT_EQ(gruppe(werte, 3)[5], 1);

  host::log_clear_captured();
  Team_Staerke(999, TEAM_STAERKE_ALLES, 0, werte);
  EXPECT_EQ(werte[TEAM_STAERKE_SCHNITT], 0);
  Team_Staerke(kVerein, TEAM_STAERKE_ALLES, 0, nullptr);
  EXPECT_TRUE(geloggt("Team_Staerke"));
}

TEST_F(TeamStaerke, PlayingStrengthIsSixTenthsOfTheMorale) {
  const struct {
    int32_t moral;
    int32_t staerke;
  } faelle[] = {{0, 0}, {50, 30}, {99, 59}};
  for (const auto& f : faelle) {
    Team_Wert(TEAM_MORAL, kVerein, f.moral, WERT_SCHREIBEN);
    EXPECT_EQ(Team_Spielfeld_Staerke(kVerein, false, true, false), f.staerke) << f.moral;
  }
}

}  // namespace
