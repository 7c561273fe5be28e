// The player on the ball: when he goes after it instead of playing it, the
// keeper far from it, the shot score's threshold and the shooting order, the
// pass orders and their directions, the clearance, pass speeds and the long
// ball, a keeper's guess at a penalty, and what the state of play allows.
#include "match/spielfeld_ballfuehrer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "feld_hilfe.h"
#include "match/spielfeld_noten.h"
#include "match/spielfeld_physik.h"
#include "match/spielfeld_standard.h"
#include "match/spielfeld_verteiler.h"
#include "platform/zufall.h"

namespace {

// Side 0 attacks the goal at x = L, side 1 the goal at x = 0; nobody waits to
// come on.
class Ballfuehrer : public feld_hilfe::Spielerfeld {
 protected:
  void SetUp() override {
    Spielerfeld::SetUp();
    for (auto& seite : s->wechsel_rein) std::fill(std::begin(seite), std::end(seite), int8_t{-1});
    s->passempfaenger = -1;
    s->passgeber = -1;
    s->letzter_schuetze = -1;
    Zufall_Set_Seed(4711);
  }

  // Player i with the ball at his feet.
  void am_ball(int i, float x, float y) {
    stellen(i, x, y);
    ball_setzen(x, y);
    s->ballhalter = static_cast<int8_t>(i);
  }
  void denken(int i) { Spielfeld_Ballfuehrer(s.get(), i, i < 16 ? 0 : 1); }

  float sprint(int i, bool jagd) {
    return Spielfeld_Spieler_Sprinttempo(&s->spieler[i], jagd, s->Einsatz[i < 16 ? 0 : 1]);
  }
};

TEST_F(Ballfuehrer, AwayFromTheBallLockedOrOutOfReachHeRunsForItInsteadOfPlayingIt) {
  // clang-format off
  const struct {
    const char* name;
    float abstand;
    float sperre;
    float hoehe;
    bool jagt;
  } faelle[] = {
      {"am Fuss", 45, 0, 0, false},  {"46 weg", 46, 0, 0, true},  {"gesperrt", 30, 100, 0, true},
      {"zu hoch", 30, 0, 201, true}, {"gerade erreichbar", 30, 0, 200, false},
  };
  // clang-format on
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    stellen(5, 3000, 3403).beruehr_timer = f.sperre;
    ball_setzen(3000 + f.abstand, 3403);
    ball().hoehe = f.hoehe;
    s->ballhalter = 5;
    denken(5);
    if (f.jagt) {
      // To the ball where it lies, at his sprint speed; the ball is not played.
      EXPECT_FLOAT_EQ(aktion(5).ziel_x, 3000 + f.abstand);
      EXPECT_FLOAT_EQ(aktion(5).ziel_y, 3403.0f);
      EXPECT_FLOAT_EQ(aktion(5).tempo, std::round(sprint(5, true)));
      EXPECT_EQ(aktion(AKTEUR_BALL).tempo, 0.0f);
    } else {
      EXPECT_FLOAT_EQ(aktion(5).ziel_x, 10800.0f);  // nobody about: he runs at the goal with it
    }
  }
}

TEST_F(Ballfuehrer, ABallRunningAwayFasterThanHimIsChasedWhereItWillBeSoon) {
  // Two metres off and rolling away at 108 km/h: nowhere to meet it, so he
  // heads for where it is 0.7 s on, a tenth faster than his sprint.
  stellen(5, 3000, 3403);
  ball_setzen(3200, 3403, 3000, 0);
  s->ballhalter = 5;
  denken(5);
  EXPECT_FLOAT_EQ(aktion(5).ziel_x, 3200.0f + 0.7f * 3000.0f);
  EXPECT_FLOAT_EQ(aktion(5).tempo, static_cast<float>(static_cast<int>(std::round(sprint(5, true))) * 110 / 100));
}

TEST_F(Ballfuehrer, AChaserWhoThinksAgainOnHisWayKeepsRunning) {
  stellen(5, 3000, 3403);
  ball_setzen(5000, 3403);
  s->ballhalter = 5;
  Spielfeld_Akteur& a = s->akteur[5];
  const auto schritte = [&](int n) {
    for (int k = 0; k < n; ++k) {
      if (aktion(5).bild_zeit != 0.0f) Spielfeld_Aktion_Schritt(s.get(), 5, &a, 39);
      if (aktion(5).tempo != 0.0f) Spielfeld_Physik_Schritt(s.get(), 5, &a, 39, false);
    }
  };
  // Past the end of his run's first cycle of frames.
  denken(5);
  schritte(5);
  denken(5);
  schritte(20);
  EXPECT_NEAR(a.x, 3000.0f + 25 * 0.039f * std::round(sprint(5, true)), 1.0f);
}

TEST_F(Ballfuehrer, AKeeperMoreThanFiveMetresFromTheBallIsAKeeperAgainAndNobodyHoldsIt) {
  s->akteur[16].torwart = 1;
  for (const float abstand : {501.0f, 500.0f}) {
    SCOPED_TRACE(abstand);
    stellen(16, 10300, 3403);
    ball_setzen(10300 - abstand, 3403);
    s->ballhalter = 16;
    denken(16);
    if (abstand > 500.0f) {
      EXPECT_EQ(s->ballhalter, -1);
      EXPECT_EQ(s->akteur[16].denken, 0);
    } else {
      EXPECT_EQ(s->ballhalter, 16);
      EXPECT_FLOAT_EQ(aktion(16).ziel_x, 10300 - abstand);
    }
  }
}

TEST_F(Ballfuehrer, AShotScoreOfSeventyFiveShootsAndTheShootingOrderReachesFiftyMetres) {
  // A forward with nobody around: 47.5 m from goal only the order to shoot
  // makes it worth a try, and then the score is exactly 75; a centimetre
  // farther it falls below.
  const struct {
    float x;
    uint8_t anweisung;
    bool schiesst;
  } faelle[] = {
      {6050, ANWEISUNG_SCHIESSEN, true},
      {6049, ANWEISUNG_SCHIESSEN, false},
      {6050, ANWEISUNG_KEINE, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.x);
    SetUp();
    s->spieler[9].defensiv_stufe = 4;
    am_ball(9, f.x, 3403);
    s->steuerung = f.anweisung;
    denken(9);
    if (f.schiesst) {
      EXPECT_EQ(s->letzter_schuetze, 9);
      EXPECT_EQ(s->steuerung, ANWEISUNG_KEINE);  // the order is carried out
      EXPECT_FLOAT_EQ(aktion(AKTEUR_BALL).ziel_x, 10810.0f);
      EXPECT_GT(aktion(AKTEUR_BALL).tempo, 0.0f);
      EXPECT_TRUE(aktion(9).animation == 33 || aktion(9).animation == 34);
      EXPECT_EQ(s->statistik[9][STATISTIK_SCHUSS], 1);
      EXPECT_EQ(s->statistik[9][STATISTIK_PASS], 1);
    } else {
      EXPECT_EQ(s->letzter_schuetze, -1);
      EXPECT_EQ(s->steuerung, f.anweisung);
      EXPECT_EQ(s->statistik[9][STATISTIK_SCHUSS], 0);
    }
  }
}

TEST_F(Ballfuehrer, PressedInFrontOfGoalFromTwentyMetresHeTriesHisLuck) {
  // Twenty-odd metres out with nobody between him and the goal he would carry
  // the ball on; an opponent at his side makes him shoot, but only in front of
  // the goal, not from out by the corner flag's side.
  const struct {
    float x, y;
    bool schiesst;
  } faelle[] = {
      {8600, 3403, true},
      {9000, 1300, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.y);
    SetUp();
    am_ball(9, f.x, f.y);
    stellen(20, f.x + 200, f.y + 400);
    denken(9);
    EXPECT_EQ(s->letzter_schuetze, f.schiesst ? 9 : -1);
    EXPECT_EQ(s->statistik[9][STATISTIK_SCHUSS], f.schiesst ? 1 : 0);
  }
}

TEST_F(Ballfuehrer, OnlyPassOrdersLeaveAPassAndThoseFavourTheMateInTheirDirection) {
  // Player 20 of side 1 attacks x = 0; two team-mates stand 15 m ahead, one
  // up the pitch (smaller y), one down it, each worth a pass of its own.
  // clang-format off
  const struct {
    uint8_t anweisung;
    int32_t empfaenger;  // -2: either mate
  } faelle[] = {
      {ANWEISUNG_KEINE, -2},
      {ANWEISUNG_LAUFEN + 2, -1},      // a run order (RU)
      {ANWEISUNG_SCHIESSEN, -1},       // 70 m out there is no shot
      {ANWEISUNG_PASSEN + 3, 21},      // LO: up and toward x = 0
      {ANWEISUNG_PASSEN + 5, 22},      // LU: down and toward x = 0
  };
  // clang-format on
  for (const auto& f : faelle) {
    SCOPED_TRACE(int{f.anweisung});
    SetUp();
    s->taktik_wahl[1][0] = 1;         // mixed pass lengths
    s->taktik_wahl[1][2] = 2;         // over the wings
    s->spieler[20].anweisung[1] = 4;  // "Spiele sofort ab"
    s->spieler[20].werte[3] = 500;    // vision: sees 22 m
    am_ball(20, 7000, 3403);
    stellen(21, 5500, 2403);
    stellen(22, 5500, 4403);
    s->steuerung = f.anweisung;
    denken(20);
    if (f.empfaenger == -1) {
      EXPECT_EQ(s->passempfaenger, -1);
      EXPECT_EQ(s->pass_offen, 0);
      continue;
    }
    if (f.empfaenger == -2)
      EXPECT_TRUE(s->passempfaenger == 21 || s->passempfaenger == 22);
    else
      EXPECT_EQ(s->passempfaenger, f.empfaenger);
    EXPECT_EQ(s->akteur[s->passempfaenger].ball_anspruch, 1);
    EXPECT_EQ(s->passgeber, 20);
    EXPECT_EQ(s->pass_offen, 1);
    EXPECT_EQ(s->steuerung, ANWEISUNG_KEINE);
    EXPECT_EQ(aktion(20).animation, 32);  // "PASSEN"
  }
}

TEST_F(Ballfuehrer, AClearanceGoesFiftyMetresUpfieldAndTwentyToThirtyTowardHisTouchLine) {
  const struct {
    int spieler;
    float x, y;
    float ziel_x;
    float richtung;  // toward his touch line: -1 to y = 0
  } faelle[] = {
      {5, 3000, 1000, 8000, -1},
      {5, 3000, 5000, 8000, 1},
      {20, 6000, 3000, 1000, -1},
  };
  for (const auto& f : faelle) {
    for (int32_t seed : {1, 2, 3, 4, 5}) {
      SCOPED_TRACE(f.y);
      SetUp();
      Zufall_Set_Seed(seed);
      am_ball(f.spieler, f.x, f.y);
      s->akteur[f.spieler].rolle = 3;  // he has to play the ball away
      denken(f.spieler);
      EXPECT_EQ(s->passempfaenger, -1);
      EXPECT_EQ(s->passgeber, f.spieler);
      EXPECT_EQ(s->akteur[f.spieler].rolle, 0);
      const Spielfeld_Aktion& b = aktion(AKTEUR_BALL);
      EXPECT_FLOAT_EQ(b.ziel_x, f.ziel_x);
      const float seitlich = (b.ziel_y - f.y) * f.richtung;
      EXPECT_GE(seitlich, 2000.0f);
      EXPECT_LE(seitlich, 3000.0f);
      EXPECT_EQ(std::fmod(seitlich, 200.0f), 0.0f);
    }
  }
}

TEST_F(Ballfuehrer, PassSpeedsAndTheLongBallChangeAtTheirBoundaries) {
  // A flat pass to a mate standing still, straight ahead: under 5 m it is
  // rolled at 15-25 km/h, from 5 m on 60-80 km/h plus 1 km/h per 3 m, flat
  // passes up to 33 m 15 % harder; from 33.01 m on it is a long ball.
  const struct {
    float weite;
    float min, max;  // cm/s
    uint8_t lang;
  } faelle[] = {
      {499, 416, 694, 0},
      {500, 1944, 2583, 0},
      {3300, 2250, 2800, 0},
      {3301, 1972, 2527, 1},
  };
  for (const auto& f : faelle) {
    for (int32_t seed : {11, 12, 13, 14, 15, 16}) {
      SCOPED_TRACE(f.weite);
      SetUp();
      Zufall_Set_Seed(seed);
      am_ball(5, 3000, 3403);
      s->akteur[5].rolle = 3;
      stellen(6, 3000 + f.weite, 3403);
      denken(5);
      ASSERT_EQ(s->passempfaenger, 6);
      EXPECT_GE(aktion(AKTEUR_BALL).tempo, f.min);
      EXPECT_LE(aktion(AKTEUR_BALL).tempo, f.max);
      EXPECT_EQ(s->pass_sound, f.lang);
    }
  }
}

TEST_F(Ballfuehrer, AtAPenaltyTheOtherKeeperGuessesAndIsWrongWhenHeJumpedTheOtherWay) {
  // Jumping left (2) is right for a shot at y above the goal's centre, for
  // the side that attacks x = L; jumping right (3) for one below; guessing (1)
  // is never wrong.
  for (const int8_t vorliebe : {1, 2, 3}) {
    for (int32_t seed : {1, 2, 3, 4, 5, 6}) {
      SCOPED_TRACE(int{vorliebe});
      SetUp();
      Zufall_Set_Seed(seed);
      s->akteur[16].torwart = 1;
      stellen(16, 10750, 3403);
      s->spieler[16].anweisung[7] = vorliebe;
      s->standard_flag[STANDARD_ELFMETER] = 1;
      am_ball(9, 9700, 3403);
      s->akteur[9].rolle = 1;
      denken(9);
      ASSERT_EQ(s->letzter_schuetze, 9);
      const bool hoch = aktion(AKTEUR_BALL).ziel_y > 3403.0f;
      const uint8_t falsch = vorliebe == 1 ? 0 : ((vorliebe == 2) == hoch ? 0 : 1);
      EXPECT_EQ(s->elfer_tipp, falsch);
      if (falsch) {
        EXPECT_FLOAT_EQ(s->akteur[16].reaktion, 0.9f);
      }
      EXPECT_EQ(s->akteur[16].ball_anspruch, 0);
    }
  }
}

TEST_F(Ballfuehrer, OutOfOpenPlayTheHolderKeepsWhereTheRulesWantHim) {
  // He held the ball when play stopped; the ball lies somewhere else now.
  const struct {
    const char* name;
    int32_t zustand;
    float x, y;    // the player
    float bx, by;  // the ball
  } faelle[] = {
      {"Abstoss", ZUSTAND_ABSTOSS, 3000, 3000, 550, 2487},
      {"Elfmeterschiessen, weit weg", ZUSTAND_ELFMETERSCHIESSEN, 3000, 3403, 1100, 3403},
      {"Elfmeterschiessen, im Kreis", ZUSTAND_ELFMETERSCHIESSEN, 5400, 3000, 1100, 3403},
      {"Anstoss", ZUSTAND_ANSTOSS, 5000, 3403, 5400, 3403},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    s->Zustand = f.zustand;
    stellen(5, f.x, f.y).denken = 1;
    ball_setzen(f.bx, f.by);
    s->ballhalter = 5;
    denken(5);
    const Spielfeld_Aktion& e = aktion(5);
    const float zum_kreis = std::hypot(e.ziel_x - 5400.0f, e.ziel_y - 3403.0f);
    switch (f.zustand) {
      case ZUSTAND_ABSTOSS:
        // Not into the penalty area before the ball is kicked.
        EXPECT_FLOAT_EQ(e.ziel_x, 1632.0f);
        EXPECT_FLOAT_EQ(e.ziel_y, f.by);
        break;
      case ZUSTAND_ELFMETERSCHIESSEN:
        EXPECT_LE(zum_kreis, 915.0f);
        if (f.x == 5400) {
          EXPECT_EQ(e.animation, 0);  // he stands
          EXPECT_EQ(e.tempo, 0.0f);
        }
        break;
      default:
        // Out of the centre circle, back into his own half.
        EXPECT_GT(std::hypot(e.ziel_x - f.bx, e.ziel_y - f.by), 950.0f);
        EXPECT_LT(e.ziel_x, 5400.0f);
        break;
    }
    EXPECT_EQ(s->akteur[5].denken, 0);
  }
}

TEST_F(Ballfuehrer, TheDispatcherHandsTheBallHolderToHisRoutine) {
  am_ball(5, 3000, 3403);
  s->akteur[5].denken = 1;
  Spielfeld_Akteur_Verteiler(s.get(), 5);
  EXPECT_NE(aktion(AKTEUR_BALL).tempo, 0.0f);  // he dribbles on with it
  EXPECT_EQ(s->akteur[5].denken, 0);
}

}  // namespace
