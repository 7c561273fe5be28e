// A field player whose side has the ball: how far he looks for a loose ball
// and who takes it over, staying onside, and his place at a kick-off.
#include "match/spielfeld_freilaufen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "feldspieler_hilfe.h"

namespace {

class Freilaufen : public feldspieler_hilfe::Feldspieler {};

TEST_F(Freilaufen, HeGoesForALooseBallWithinTheRadiusOfTheMatchState) {
  const struct {
    const char* name;
    int32_t zustand;
    uint8_t kontrolle;  // the ball is under a player's control
    bool gesandt;       // he is the player sent after the ball
    float denk_akku;    // above 0: no think tick in this step
    float abstand;
    bool geht;
  } faelle[] = {
      {"frei, nah genug", ZUSTAND_SPIEL, 0, false, 0.0f, 3900, true},
      {"frei, zu weit", ZUSTAND_SPIEL, 0, false, 0.0f, 4100, false},
      {"frei, kein Denktakt", ZUSTAND_SPIEL, 0, false, 1.0f, 1000, false},
      {"unter Kontrolle", ZUSTAND_SPIEL, 1, false, 0.0f, 1000, false},
      {"gesandt, ueber das ganze Feld", ZUSTAND_SPIEL, 1, true, 1.0f, 9000, true},
      {"Standard, nah", ZUSTAND_STANDARD, 0, false, 0.0f, 700, true},
      {"Standard, zu weit", ZUSTAND_STANDARD, 0, false, 0.0f, 900, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    leeren();
    s->Zustand = f.zustand;
    s->ballkontakt = f.kontrolle;
    s->denk_akku = f.denk_akku;
    s->balljaeger = f.gesandt ? 5 : -1;
    s->balljaeger_reichweite = f.gesandt ? 100.0f : -1.0f;
    spieler(5, 1000, 3403);
    ball_setzen(1000 + f.abstand, 3403);
    Spielfeld_Feldspieler_Freilaufen(s.get(), 5, 0);
    if (f.geht) {
      EXPECT_EQ(s->balljaeger, 5);
      EXPECT_NEAR(s->balljaeger_reichweite, f.abstand, 1.0f);
      EXPECT_FLOAT_EQ(aktion(5).ziel_x, 1000 + f.abstand);
      EXPECT_FLOAT_EQ(aktion(5).ziel_y, 3403);
      EXPECT_FLOAT_EQ(s->akteur[5].reaktion, 0.001f);  // he looks again soon
    } else {
      EXPECT_EQ(s->balljaeger, -1);
      EXPECT_TRUE(nichts_getan(5));
    }
    EXPECT_EQ(s->akteur[5].denken, 0);
  }
}

TEST_F(Freilaufen, ATeamMateWhoReachesTheBallSoonerTakesItOver) {
  ball_setzen(5000, 3403);
  spieler(5, 2000, 3403);
  spieler(6, 4000, 3403);

  Spielfeld_Feldspieler_Freilaufen(s.get(), 5, 0);
  ASSERT_EQ(s->balljaeger, 5);
  const float weit = s->balljaeger_reichweite;

  Spielfeld_Feldspieler_Freilaufen(s.get(), 6, 0);
  EXPECT_EQ(s->balljaeger, 6);
  EXPECT_LT(s->balljaeger_reichweite, weit);

  // The farther one looks again and leaves it to him; the new one keeps it
  // when he claims it anew.
  Spielfeld_Feldspieler_Freilaufen(s.get(), 5, 0);
  EXPECT_EQ(s->balljaeger, 6);
  Spielfeld_Feldspieler_Freilaufen(s.get(), 6, 0);
  EXPECT_EQ(s->balljaeger, 6);
  EXPECT_NEAR(s->balljaeger_reichweite, 1000.0f, 1.0f);
}

TEST_F(Freilaufen, APlayerBeyondTheLineGoesBackOnlyWhileTheBallIsFartherFromGoal) {
  // The defenders' line 20 m from the goal each side attacks; he is not after
  // the ball, which lies out on the wing. At home he has no run of his own and
  // stands; on his way home he runs behind the line instead.
  const struct {
    const char* name;
    int seite;
    float x, heim_x, ball_x;
    float linie;
    float ziel_x;  // -1: he does nothing
    bool steht;
  } faelle[] = {
      {"abseits, daheim", 0, 9000, 9000, 5000, 2000, 9000, true},
      {"abseits, auf dem Heimweg", 0, 9000, 9600, 5000, 2000, 8650, false},
      {"abseits, Ball naeher am Tor", 0, 9000, 9000, 10600, 2000, -1, false},
      {"hinter der Linie", 0, 8000, 8000, 5000, 2000, -1, false},
      {"keine Linie", 0, 9000, 9000, 5000, 0, -1, false},
      {"andere Richtung, daheim", 1, 1800, 1800, 5800, 2000, 1800, true},
      {"andere Richtung, auf dem Heimweg", 1, 1800, 1200, 5800, 2000, 2150, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    leeren();
    s->ballkontakt = 1;
    s->abseitslinie = f.linie;
    const int i = f.seite == 0 ? 5 : 21;
    spieler(i, f.x, 3403);
    s->spieler[i].offensiv_x = static_cast<int32_t>(f.heim_x);
    ball_setzen(f.ball_x, 1000);
    Spielfeld_Feldspieler_Freilaufen(s.get(), i, f.seite);
    if (f.ziel_x < 0) {
      EXPECT_TRUE(nichts_getan(i));
      continue;
    }
    EXPECT_FLOAT_EQ(aktion(i).ziel_x, f.ziel_x);
    EXPECT_FLOAT_EQ(aktion(i).ziel_y, 3403);
    if (f.steht) {
      EXPECT_EQ(aktion(i).tempo, 0.0f);
    } else {
      EXPECT_GT(aktion(i).tempo, 0.79f * sprint(i, f.seite));
      EXPECT_LE(aktion(i).tempo, sprint(i, f.seite));
    }
  }
}

TEST_F(Freilaufen, HeOffersHimselfNearTheBallWhenTheUpperEndOfHisZoneLiesNearTheGoalHeAttacks) {
  // Outside the first 44 m before the goal he attacks, with the ball close by
  // in x; nothing else moves him, so offering himself is the only run he has.
  const struct {
    const char* name;
    int seite;
    float x;
    bool bietet_an;
  } faelle[] = {
      // Zones 10 m deep. Side 0 attacks x = L: the upper end 6300 lies 45 m from it.
      {"Seite 0, Zone reicht in die Angriffshaelfte", 0, 5800, true},
      {"Seite 0, Zone ganz in der eigenen Haelfte", 0, 4200, false},
      // Side 1 attacks x = 0: the upper end must lie within 54 m of it.
      {"Seite 1, Zone ganz in der Angriffshaelfte", 1, 4600, true},
      {"Seite 1, Zone ueber die Mitte", 1, 5000, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    leeren();
    s->ballkontakt = 1;
    const int i = f.seite == 0 ? 5 : 21;
    spieler(i, f.x, 3403, 500);
    ball_setzen(f.x + 300, 1000);
    Spielfeld_Feldspieler_Freilaufen(s.get(), i, f.seite);
    EXPECT_EQ(!nichts_getan(i), f.bietet_an);
  }
}

TEST_F(Freilaufen, AtAKickOffHeStaysInHisHalfAndOutOfTheCircle) {
  // Side 0 attacks x = L: the other half lies beyond x = 5400.
  s->Zustand = ZUSTAND_ANSTOSS;
  ball_setzen(5400, 3403);
  s->ballkontakt = 1;

  // Standing in the other half with his place there: onto the halfway line.
  spieler(5, 6500, 1500);
  s->akteur[5].reaktion = 0.5f;
  Spielfeld_Feldspieler_Freilaufen(s.get(), 5, 0);
  EXPECT_FLOAT_EQ(aktion(5).ziel_x, 5400);
  EXPECT_FLOAT_EQ(aktion(5).ziel_y, 1500);
  EXPECT_FLOAT_EQ(s->akteur[5].reaktion, 0.0f);

  // Inside the centre circle: out to a free spot just beyond it, toward his own goal.
  spieler(6, 5000, 3403);
  Spielfeld_Feldspieler_Freilaufen(s.get(), 6, 0);
  EXPECT_NEAR(zum_ball(aktion(6).ziel_x, aktion(6).ziel_y), 960.0f, 2.0f);
  EXPECT_LT(aktion(6).ziel_x, 5400);
}

}  // namespace
