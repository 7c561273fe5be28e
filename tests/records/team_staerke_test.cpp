// A club's strengths by part of the pitch and in all, and its playing strength.
#include "records/team_staerke.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "model/kleine_welt.h"
#include "records/wettbewerb.h"

namespace {

using welt::kGegner;
using welt::kMarkt;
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
  // The keeper counts with his keeper strength (300) in all three values.
  const int32_t alle[6] = {300, 500, 700, 0, 500, 3};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(gruppe(werte, 4)[k], alle[k]) << k;
  EXPECT_EQ(werte[TEAM_STAERKE_SCHNITT], 500);
  EXPECT_FALSE(geloggt("nicht beschreibbar"));
  EXPECT_EQ(gruppe(werte, 0)[5], 1);              // the keeper
  EXPECT_EQ(gruppe(werte, 1)[5], 2);              // the defenders
  EXPECT_TRUE(geloggt("Team_Staerke: FEHLER!"));  // nobody in midfield or attack

  // With the form the average loses (100 - 80) * 20 / 100 = 4 %; sums are not divided.
  Team_Staerke(kVerein, TEAM_STAERKE_ALLES | TEAM_STAERKE_FORM, TEAM_STAERKE_NUR_SUMMEN, werte);
  EXPECT_EQ(gruppe(werte, 4)[3], 240);
  EXPECT_EQ(gruppe(werte, 4)[4], 288 + 2 * 576);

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

TEST(TeamStaerkeBand, EachLevelOfTheLeagueSystemTakesItsShareOfTheStrengths) {
  const struct {
    int ebenen, stufe;
    int32_t schritt, min, max;
  } faelle[] = {
      {4, 0, 249, 747 - 26, 999},  // the top of four levels: 999 / 4, widened by 1 + 100 / 4
      {4, 3, 249, 1, 249 + 26},    // the lowest
      {4, 1, 249, 498 - 26, 747 + 26},
      {1, 0, 999, 1, 999},
      {0, 0, 999, 1, 999},  // a league system without levels counts as one level
  };
  for (const auto& f : faelle) {
    int32_t min = -1, max = -1;
    EXPECT_EQ(Team_Staerke_Band(f.ebenen, f.stufe, &min, &max), f.schritt) << f.ebenen << "/" << f.stufe;
    EXPECT_EQ(min, f.min) << f.ebenen << "/" << f.stufe;
    EXPECT_EQ(max, f.max) << f.ebenen << "/" << f.stufe;
  }
}

TEST_F(TeamStaerke, TheBandFollowsTheClubsLeagueInItsTree) {
  ASSERT_TRUE(Wettbewerb_Init());
  // Two leagues one below the other; the club plays in the lower one.
  for (int i = 0; i < 2; ++i) {
    Wettbewerb_Daten* w = Wettbewerb_Record(i);
    Wettbewerb_Standard_Record(*w);
    std::snprintf(w->Name, sizeof w->Name, "Liga %d", i + 1);
    w->Id = 20 + i;
    w->BASISLIGA = 1;
    w->Visueller_Vorgaenger = i == 1 ? 0 : -1;
    w->Visueller_Nachfolger = i == 0 ? 1 : -1;
    w->Liste_A[0] = static_cast<uint16_t>(i == 1 ? kVerein : kGegner);
    w->Liste_A[1] = WETTBEWERB_LISTE_ENDE;
    w->Teams_Aktuell = 1;
  }
  Wettbewerb_Teams_Zuordnen();
  int32_t min = 0, max = 0;
  // A system of two levels counts as four: the second level from the top.
  EXPECT_EQ(Team_Staerke_Grenzen(kVerein, &min, &max), 249);
  EXPECT_EQ(min, 498 - 26);
  EXPECT_EQ(max, 747 + 26);
  EXPECT_EQ(Team_Staerke_Grenzen(kMarkt, &min, &max), 999);
  EXPECT_EQ(min, 0);
  EXPECT_EQ(max, 999);
  Wettbewerb_Exit();
}

// A club without league counts with the nation filter when its country has
// a competition of its own; a club whose country has none is of kind 8.
TEST_F(TeamStaerke, TheNationFilterAsksForACompetitionOfTheClubsCountry) {
  ASSERT_TRUE(Wettbewerb_Init());
  Wettbewerb_Daten* liga = Wettbewerb_Record(0);
  Wettbewerb_Standard_Record(*liga);
  std::snprintf(liga->Name, sizeof liga->Name, "Liga");
  liga->Id = 40;
  liga->BASISLIGA = 1;
  liga->LAND = 5;
  liga->Liste_A[0] = static_cast<uint16_t>(kVerein);
  liga->Liste_A[1] = WETTBEWERB_LISTE_ENDE;
  liga->Teams_Aktuell = 1;
  Wettbewerb_Teams_Zuordnen();
  Team_Wert(TEAM_LIGA_NR, kGegner, -1, WERT_SCHREIBEN);

  struct Fall {
    int nation;
    bool mit_filter;
    int art;
  };
  const Fall faelle[] = {{5, true, 0}, {6, false, 8}};
  for (const Fall& f : faelle) {
    Team_Wert(TEAM_NATION, kGegner, f.nation, WERT_SCHREIBEN);
    EXPECT_EQ(Team_Ist_Normal(kGegner, TEAM_FILTER_NATION_MIT_WETTBEWERB), f.mit_filter) << f.nation;
    EXPECT_EQ(Team_Ist_Normal(kGegner, TEAM_FILTER_NATION_MIT_WETTBEWERB | TEAM_FILTER_UMKEHREN), !f.mit_filter)
        << f.nation;
    EXPECT_FALSE(Team_Ist_Normal(kGegner, 0)) << f.nation;
    EXPECT_EQ(Team_Get_Art(kGegner), f.art) << f.nation;
  }
  // The pseudo teams keep their own kinds; the filter does not take them in.
  EXPECT_EQ(Team_Get_Art(kMarkt), 1);
  EXPECT_FALSE(Team_Ist_Normal(kMarkt, TEAM_FILTER_NATION_MIT_WETTBEWERB));
  Wettbewerb_Exit();
}

// The league code reads the base league the club plays in, as the
// competitions say; it cannot be written, and the pseudo teams have none.
TEST_F(TeamStaerke, TheLeagueCodeReadsTheClubsBaseLeague) {
  ASSERT_TRUE(Wettbewerb_Init());
  Wettbewerb_Daten* pokal = Wettbewerb_Record(0);
  Wettbewerb_Standard_Record(*pokal);
  std::snprintf(pokal->Name, sizeof pokal->Name, "Pokal");
  pokal->Id = 30;
  pokal->Liste_A[0] = static_cast<uint16_t>(kVerein);
  pokal->Liste_A[1] = WETTBEWERB_LISTE_ENDE;
  pokal->Teams_Aktuell = 1;
  Wettbewerb_Daten* liga = Wettbewerb_Record(1);
  Wettbewerb_Standard_Record(*liga);
  std::snprintf(liga->Name, sizeof liga->Name, "Liga");
  liga->Id = 31;
  liga->BASISLIGA = 1;
  liga->Liste_A[0] = static_cast<uint16_t>(kVerein);
  liga->Liste_A[1] = WETTBEWERB_LISTE_ENDE;
  liga->Teams_Aktuell = 1;
  Wettbewerb_Teams_Zuordnen();

  EXPECT_EQ(Team_Wert(TEAM_LIGA, kVerein, 0, WERT_LESEN), 31);
  EXPECT_EQ(Team_Wert(TEAM_LIGA, kGegner, 0, WERT_LESEN), -1);
  host::log_clear_captured();
  EXPECT_EQ(Team_Wert(TEAM_LIGA, kVerein, 5, WERT_SCHREIBEN), -1);
  EXPECT_NE(host::log_captured().find("Team_Wert: Liga nicht beschreibbar!"), std::string::npos);
  EXPECT_EQ(Team_Wert(TEAM_LIGA, kVerein, 0, WERT_LESEN), 31);
  EXPECT_EQ(Team_Wert(TEAM_LIGA, kMarkt, 0, WERT_LESEN), -1);
  Wettbewerb_Exit();
}

TEST_F(TeamStaerke, LinesAreComparedAgainstTheOpponentsLines) {
  // A midfielder and a forward for the club; the opponent the same five players.
  auto spieler = [](int spnr, int pos, int team, int32_t wert) {
    Spieler_Wert(SP_LIEBLINGSPOS, spnr, pos, WERT_SCHREIBEN);
    for (int k = 0; k < 9; ++k) Spieler_Wert(SP_KRAFT + k, spnr, wert > 0 ? wert : 300 * (k / 3 + 1), WERT_SCHREIBEN);
    return kommt(spnr, team);
  };
  ASSERT_TRUE(spieler(3, 200, kVerein, 0));
  ASSERT_TRUE(spieler(4, 400, kVerein, 0));
  const int positionen[5] = {SP_POSITION_TORWART, 40, 40, 200, 400};
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(spieler(10 + i, positionen[i], kGegner, 0));

  // Even lines: midfield 50; a defence counted at 55 % against an equal attack 35.
  int32_t abw = -1, mit = -1, stu = -1;
  ASSERT_TRUE(Team_Vergleiche_Abw_Mit_Stu(kVerein, kGegner, &abw, &mit, &stu, -1));
  EXPECT_EQ(abw, 35);
  EXPECT_EQ(mit, 50);
  EXPECT_EQ(stu, 35);
  // A far stronger forward of the opponent: the club's defence loses ground.
  for (int k = 0; k < 9; ++k) Spieler_Wert(SP_KRAFT + k, 14, 999, WERT_SCHREIBEN);
  ASSERT_TRUE(Team_Vergleiche_Abw_Mit_Stu(kVerein, kGegner, &abw, &mit, &stu, -1));
  EXPECT_LT(abw, 35);
  EXPECT_EQ(mit, 50);

  // The keeper's strength is his first attribute (300), the others' their average.
  EXPECT_EQ(Team_Spieler_Summen_Staerke(kVerein, SP_STAERKE, -1, 0, true), (300 + 4 * 600) / 5);
  EXPECT_EQ(Team_Spieler_Summen_Staerke(kVerein, SP_STAERKE, -1, 0, false), 300 + 4 * 600);
  EXPECT_EQ(Team_Spieler_Summen_Staerke(kVerein, SP_STAERKE, -1, TEAMSP_FLAG_AUFGESTELLT, true), 600);

  host::log_clear_captured();
  EXPECT_FALSE(Team_Vergleiche_Abw_Mit_Stu(kVerein, -1, &abw, &mit, &stu, -1));
  EXPECT_TRUE(geloggt("Team_Vergleiche_Abw_Mit_Stu: Teamnr==NIX!"));
  EXPECT_FALSE(Team_Vergleiche_Abw_Mit_Stu(kVerein, kGegner, nullptr, &mit, &stu, -1));
  EXPECT_TRUE(geloggt("Team_Vergleiche_Abw_Mit_Stu: NULL-Pointer!"));
  EXPECT_EQ(Team_Spieler_Summen_Staerke(kGegner, -1, -1, 0, true), 0);
  EXPECT_TRUE(geloggt("Team_Spieler_Summen_Staerke: falscher Parameter!"));
}

TEST_F(TeamStaerke, AGroupIsMovedToItsTargetAverage) {
  Team_K_I_T_Variieren(SP_KO, kVerein, 450);
  for (int spnr : {1, 2}) EXPECT_NEAR(Spieler_Wert(SP_KO, spnr, 0, WERT_LESEN), 450, 2) << spnr;
  EXPECT_EQ(Spieler_Wert(SP_IN, 1, 0, WERT_LESEN), 600);  // the other groups stay
  // The keeper takes the target as his strength.
  Team_K_I_T_Variieren(SP_TORWART_STAERKE, kVerein, 700);
  EXPECT_EQ(Spieler_Wert(SP_TORWART_STAERKE, 0, 0, WERT_LESEN), 700);

  host::log_clear_captured();
  Team_K_I_T_Variieren(SP_FORM, kVerein, 50);
  EXPECT_TRUE(geloggt("Team_K_I_T_Variieren: error!!!"));
  Team_K_I_T_Variieren(SP_KO, kMarkt, 50);
  EXPECT_TRUE(geloggt("Team_K_I_T_Variieren: Error!"));
}

// The editor sets a value for the position groups switched on: the others
// keep theirs, and the average is taken over the chosen ones alone.
TEST_F(TeamStaerke, OnlyThePositionGroupsAskedForAreMoved) {
  Spieler_Wert(SP_LIEBLINGSPOS, 2, 22 * 17 + 8, WERT_SCHREIBEN);  // a forward
  const int abwehr = Spieler_Art(1), sturm = Spieler_Art(2);
  ASSERT_NE(abwehr, sturm);
  const int32_t vorher = Spieler_Wert(SP_KO, 2, 0, WERT_LESEN);
  Team_K_I_T_Variieren(SP_KO, kVerein, 450, 1 << abwehr);
  EXPECT_NEAR(Spieler_Wert(SP_KO, 1, 0, WERT_LESEN), 450, 2);
  EXPECT_EQ(Spieler_Wert(SP_KO, 2, 0, WERT_LESEN), vorher);
  Team_K_I_T_Variieren(SP_TORWART_STAERKE, kVerein, 700, 1 << abwehr);
  EXPECT_NE(Spieler_Wert(SP_TORWART_STAERKE, 0, 0, WERT_LESEN), 700);
}

// League trees of base leagues, each league linked to the one below; club i plays in league i.
class TeamStaerkeGrenzen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Wettbewerb_Init());
    ASSERT_TRUE(Team_Tabelle_Anlegen(10));
  }
  void TearDown() override {
    Team_Freigeben(1);
    Wettbewerb_Exit();
  }
  // Leagues erste .. erste + anzahl - 1 make one tree, the first at the top.
  static void baum(int erste, int anzahl) {
    for (int i = erste; i < erste + anzahl; ++i) {
      Wettbewerb_Daten* w = Wettbewerb_Record(i);
      Wettbewerb_Standard_Record(*w);
      std::snprintf(w->Name, sizeof w->Name, "Liga %d", i);
      w->Id = 10 + i;
      w->BASISLIGA = 1;
      w->Visueller_Vorgaenger = i > erste ? i - 1 : -1;
      w->Visueller_Nachfolger = i + 1 < erste + anzahl ? i + 1 : -1;
      w->Liste_B[0] = static_cast<uint16_t>(i);
      w->Liste_B[1] = WETTBEWERB_LISTE_ENDE;
      w->Teams_Gemeldet = 1;
    }
    Wettbewerb_Teams_Zuordnen();
  }
};

TEST_F(TeamStaerkeGrenzen, TheBandNarrowsWithTheLevelsOfTheLeagueSystem) {
  baum(0, 5);  // clubs 0..4
  baum(5, 2);  // clubs 5 and 6
  for (int team = 0; team < 10; ++team) Team_Wert(TEAM_LIGA_NR, team, team < 5 ? 0 : -1, WERT_SCHREIBEN);
  Team_Wert(TEAM_LIGA_NR, 6, 1, WERT_SCHREIBEN);
  struct Fall {
    int team;
    int32_t schritt, min, max;
  };
  for (const Fall f : {
           Fall{0, 199, 775, 999},                                                // top of five levels
           Fall{2, 199, 377, 618}, Fall{4, 199, 1, 220}, Fall{5, 499, 448, 999},  // two levels and no league number
           Fall{6, 249, 472, 773},  // with a league number a club counts at least four levels
           Fall{7, 999, 1, 999},    // a club in no league
       }) {
    int32_t min = -5, max = -5;
    EXPECT_EQ(Team_Staerke_Grenzen(f.team, &min, &max), f.schritt) << f.team;
    EXPECT_EQ(min, f.min) << f.team;
    EXPECT_EQ(max, f.max) << f.team;
  }
}

TEST_F(TeamStaerkeGrenzen, TheTransferMarketAndTheYouthTeamTakeEveryStrength) {
  Team_String(TEAM_NAME, 8, "TRANSFERMARKT", WERT_SCHREIBEN);
  Team_String(TEAM_NAME, 9, "JUGENDTEAM", WERT_SCHREIBEN);
  Team_Pseudo_Teams_Suchen();
  for (int team : {8, 9}) {
    int32_t min = -5, max = -5;
    EXPECT_EQ(Team_Staerke_Grenzen(team, &min, &max), 999);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 999);
  }
}

}  // namespace
