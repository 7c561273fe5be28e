// The running-match queries: the strength ratio before the matches, the
// matches of the human managers, the lowest minute, the exhaustion a match
// leaves and the match options.
#include "match/spielfeld_abfragen.h"

#include <gtest/gtest.h>

#include "match/spielfeld.h"
#include "menu/menue.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "match/spieltag.h"
#include "platform/zufall.h"
#include "spielwelt.h"

namespace {

// The factor by attitude and strength: a side at attitude 2 keeps its values;
// an excess over the attitude's expectation up to 20 raises them, a larger
// excess (above 30 always, 21..30 when the draw is below it) and a shortfall
// lower them, never below half; attitude 4 is never lowered.
TEST(StaerkeFaktor, FollowsTheAttitudesExpectation) {
  struct Fall {
    const char* name;
    int haltung;
    int32_t staerke, gegner, moral;
    bool heim;
    int32_t r, faktor;
  } faelle[] = {
      {"attitude 2 keeps its values", 2, 3000, 1000, 50, false, 20, 100},
      {"excess 15 over 110", 1, 1250, 1000, 50, false, 20, 115},
      {"excess 35 over 90", 3, 1250, 1000, 50, false, 30, 65},
      {"excess 50 over 90", 3, 1400, 1000, 50, false, 30, 50},
      {"excess 50 at attitude 4", 4, 1000, 1000, 50, false, 30, 100},
      {"excess 25, draw 27", 0, 1550, 1000, 50, false, 27, 100},
      {"excess 25, draw 22", 0, 1550, 1000, 50, false, 22, 75},
      {"excess 25, draw 22, attitude 4", 4, 750, 1000, 50, false, 22, 100},
      {"shortfall 30", 0, 1000, 1000, 50, false, 20, 70},
      {"shortfall 80 stops at half", 0, 500, 1000, 50, false, 20, 50},
      {"shortfall at attitude 4", 4, 300, 1000, 50, false, 20, 100},
      {"home bonus 150", 1, 1000, 1000, 50, true, 20, 105},
      {"morale counts from 40", 1, 1160, 1000, 10, false, 20, 100},
      {"high morale", 1, 1090, 1000, 60, false, 20, 105},
      {"no opponent strength", 0, 800, 0, 50, false, 20, 50},
      {"attitude above 4 is 4", 7, 1000, 1000, 50, false, 30, 100},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Spielfeld_Staerke_Faktor(f.haltung, f.staerke, f.gegner, f.moral, f.heim, f.r), f.faktor) << f.name;
}

class Abfragen : public spielwelt::Spielwelt {};

TEST_F(Abfragen, TheStrengthRatioMovesAQuarterOfEachMatchValueByTheFactor) {
  Spielfeld* s = anlegen();
  ASSERT_NE(s, nullptr);
  s->haltung[0] = 1;  // the home side at 1150 against 1000: factor 105
  s->haltung[1] = 2;
  s->team_staerke[0] = s->team_staerke[1] = 1000;
  for (Spielfeld_Spieler& sp : s->spieler) {
    sp.werte[0] = 500;
    sp.werte[21] = 999;
  }
  Spiele_Staerke_Verhaeltnis();
  EXPECT_EQ(s->spieler[0].werte[0], (500 * 105 / 100 * 25 + 500 * 75) / 100);
  EXPECT_EQ(s->spieler[15].werte[21], 999);  // clamped
  EXPECT_EQ(s->spieler[16].werte[0], 500);
}

// Only a side whose attitude differs from 2 draws its number; two sides at 2
// leave the generator where it was.
TEST_F(Abfragen, TheStrengthRatioDrawsOnlyForASideThatDoesNotPlayNeutral) {
  Spielfeld* s = anlegen();
  ASSERT_NE(s, nullptr);
  const struct Fall {
    int8_t haltung[2];
    int ziehungen;
  } faelle[] = {{{2, 2}, 0}, {{1, 2}, 1}, {{2, 4}, 1}, {{0, 3}, 2}, {{9, 2}, 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << int{f.haltung[0]} << "/" << int{f.haltung[1]});
    s->haltung[0] = f.haltung[0];
    s->haltung[1] = f.haltung[1];
    Zufall_Set_Seed(4711);
    for (int k = 0; k < f.ziehungen; ++k) Zufall(0, 10);
    const int32_t erwartet = Zufall_Get_Seed();
    Zufall_Set_Seed(4711);
    Spiele_Staerke_Verhaeltnis();
    EXPECT_EQ(Zufall_Get_Seed(), erwartet);
  }
}

TEST_F(Abfragen, ManagersMatchesAreThoseShownOrOfTheirClubs) {
  Spielfeld* s = anlegen();
  ASSERT_NE(s, nullptr);
  Manager_Neuer_Mitspieler(welt::kVerein, "Anna");
  int32_t spiele[4] = {};
  // Without a match in the scene nothing counts, a manager's match neither.
  EXPECT_EQ(Spiele_Mit_Manager(spiele, 4, false), 0);
  EXPECT_EQ(Spiele_Mit_Manager(spiele, 4, true), 0);
  ASSERT_TRUE(Spielfeld_Ansicht_Setzen(lock, 1));
  EXPECT_EQ(Spiele_Mit_Manager(spiele, 4, true), 1);
  EXPECT_EQ(spiele[0], lock);
  EXPECT_FALSE(Spielfeld_Ansicht_Setzen(lock + 1, 1));

  s->aktiv = 1;
  EXPECT_EQ(Spiele_Laufende_Sammeln(spiele, 4), 1);
  s->halbzeit_flag = 2;
  EXPECT_EQ(Spiele_Laufende_Sammeln(spiele, 4), 0);
}

TEST_F(Abfragen, TheLowestMinuteIsThatOfTheUnfinishedMatchesAndKept) {
  Spielfeld* s = anlegen();
  ASSERT_NE(s, nullptr);
  s->minute = 37;
  EXPECT_EQ(Spiele_Min_Minute(), 37);
  s->beendet = 1;
  s->minute = 90;
  EXPECT_EQ(Spiele_Min_Minute(), 37);
}

// A match's exhaustion goes to the players of a side who took part in it,
// on the pitch at its end or taken off after some minutes: 8 at the lowest
// league level (no competitions at all count as that) down to 4 at the top,
// never above 99. A substitute left on the bench, a player of the club
// outside the squad and the other side's players are spared.
TEST_F(Abfragen, AMatchExhaustsThoseOfTheSideWhoTookPartByTheirLeagueLevel) {
  struct Fall {
    const char* wer;
    int platz;
    uint32_t status;
    uint8_t minuten;
    int32_t vorher, unten, oben;  // after a match at the lowest level, at the top
  };
  const Fall faelle[] = {
      {"played it through", 3, SPIELER_AUF_DEM_FELD, 90, 50, 58, 54},
      {"near the ceiling", 4, SPIELER_AUF_DEM_FELD, 90, 95, 99, 99},
      {"taken off", 5, SPIELER_AUF_DER_BANK, 60, 20, 28, 24},
      {"came on late", 12, SPIELER_AUF_DEM_FELD, 10, 0, 8, 4},
      {"on the bench throughout", 13, SPIELER_AUF_DER_BANK, 0, 40, 40, 40},
      {"outside the squad", 14, 0, 0, 40, 40, 40},
      {"the other side", 20, SPIELER_AUF_DEM_FELD, 90, 30, 30, 30},
  };
  const auto spielen = [this, &faelle](bool oben) {
    if (oben) wettbewerbe();
    Spielfeld* s = anlegen();
    ASSERT_NE(s, nullptr);
    aufstellen(*s);
    for (const Fall& f : faelle) {
      s->spieler[f.platz].status = f.status;
      s->spieler[f.platz].minuten = f.minuten;
      Spieler_Wert(SP_SPIELERSCHOEPFUNG, f.platz, f.vorher, WERT_SCHREIBEN);
    }
    s->spieler[14].nummer = -1;
    Spielfeld_Team_Form_Anheben(*s, 0);
  };
  spielen(false);
  for (const Fall& f : faelle) EXPECT_EQ(Spieler_Wert(SP_SPIELERSCHOEPFUNG, f.platz, 0, WERT_LESEN), f.unten) << f.wer;
  spielen(true);
  for (const Fall& f : faelle) EXPECT_EQ(Spieler_Wert(SP_SPIELERSCHOEPFUNG, f.platz, 0, WERT_LESEN), f.oben) << f.wer;
}

TEST_F(Abfragen, TheMatchOptionsAndTheStepsPerMinuteComeFromTheGlobalOptions) {
  // Options 1..9 lie at 0..8 of the saved block.
  Menue_Screen.optionen[6] = 1;  // 7
  Menue_Screen.optionen[7] = 0;  // 8
  Menue_Screen.optionen[5] = 1;  // 6
  Menue_Screen.optionen[8] = 1;  // 9
  Menue_Screen.optionen[1] = 9;  // 2
  Spielfeld_Optionen_Uebernehmen();
  const uint8_t erwartet[4] = {1, 0, 1, 1};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Spielfeld_Modul.werte.optionen[i], erwartet[i]) << i;
  EXPECT_EQ(Spieltag_Schritte_Pro_Minute(), 280);
  Menue_Screen.optionen[1] = 0;
  Spielfeld_Optionen_Uebernehmen();
  EXPECT_EQ(Spieltag_Schritte_Pro_Minute(), 70);
  for (int n : {1, 5, 6, 7, 8}) Menue_Screen.optionen[n] = 0;
}

}  // namespace
