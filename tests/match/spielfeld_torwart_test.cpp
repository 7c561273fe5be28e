// The goalkeeper: his place in front of the line and on the penalty spot, when
// he walks and when he stands, coming off the line, cutting a shot on his goal
// line at either end, the penalty guess, a catch and the release behind it,
// and how soon he looks again.
#include "match/spielfeld_torwart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "feld_hilfe.h"
#include "match/spielfeld_verteiler.h"
#include "platform/zufall.h"

namespace {

// Side 0 defends the goal at x = 0 with keeper 0, side 1 the goal at x = L
// with keeper 16. Fresh players at full energy, every instruction 2.
class Torwart : public feld_hilfe::Spielerfeld {
 protected:
  void SetUp() override {
    Spielerfeld::SetUp();
    s->akteur[0].torwart = 1;
    s->akteur[16].torwart = 1;
  }

  // An opponent on the ball who has just played it.
  void halter(int i, float x, float y) {
    stellen(i, x, y);
    s->ballhalter = static_cast<int8_t>(i);
    s->abschuss_x = x;
    s->abschuss_y = y;
  }

  // The animations queued for actor i, the current one first.
  std::vector<int32_t> warteschlange(int i) {
    std::vector<int32_t> v;
    const Spielfeld_Akteur& a = s->akteur[i];
    for (int k = 0; k < SPIELFELD_AKTIONEN; ++k) {
      const int32_t n = a.aktion[(a.aktion_index + k) % SPIELFELD_AKTIONEN].animation;
      if (n == -1) break;
      v.push_back(n);
    }
    return v;
  }
};

TEST_F(Torwart, ABallOnThePenaltySpotNeverBringsHimOut) {
  // An opponent on the ball 11 m out, nobody else between him and the goal: a
  // keeper told to come out early and reaching 10 m would go for it, but not
  // for a ball lying on the penalty spot.
  s->spieler[0].werte[20] = 500;
  s->spieler[0].anweisung[6] = 0;
  const struct { float ball_x, ziel_x; } faelle[] = {{1100, 80}, {1150, 1150}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.ball_x);
    stellen(0, 300, 3403);
    ball_setzen(f.ball_x, 3403);
    halter(20, f.ball_x, 3403);
    Spielfeld_Torwart(s.get(), 0, 0);
    EXPECT_FLOAT_EQ(aktion(0).ziel_x, f.ziel_x);
    EXPECT_FLOAT_EQ(aktion(0).ziel_y, 3403.0f);
    EXPECT_EQ(s->akteur[0].denken, 0);
  }
}

TEST_F(Torwart, NearHisPlaceHeWalksAndOnItHeStands) {
  // A ball lying 30 m out puts him 4.5 m in front of his line; the dispatcher
  // hands him to his routine.
  ball_setzen(3000, 3403);
  // clang-format off
  const struct {
    const char* name;
    float x, y;
    int32_t zustand;
    int32_t tempo;  // -1: his running speed
    int32_t animation;
  } faelle[] = {
      {"weit weg", 900, 3403, ZUSTAND_SPIEL, -1, 43},
      {"nah", 550, 3403, ZUSTAND_SPIEL, 278, 43},
      {"da", 455, 3403, ZUSTAND_SPIEL, 0, 36},
      {"da, Spiel steht", 455, 3403, ZUSTAND_ABSTOSS, 0, 42},
      {"seitlich", 460, 3303, ZUSTAND_SPIEL, 278, 56},
  };
  // clang-format on
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    s->Zustand = f.zustand;
    stellen(0, f.x, f.y);
    Spielfeld_Akteur_Verteiler(s.get(), 0);
    const Spielfeld_Aktion& e = aktion(0);
    EXPECT_FLOAT_EQ(e.ziel_x, 450.0f);
    EXPECT_FLOAT_EQ(e.ziel_y, 3403.0f);
    EXPECT_EQ(e.tempo, f.tempo == -1 ? std::round(Spielfeld_Spieler_Tempo(&s->spieler[0])) : f.tempo);
    EXPECT_EQ(e.animation, f.animation);
  }
  EXPECT_EQ(s->akteur[0].ziel_akteur, AKTEUR_BALL);  // side steps keep him facing the ball
}

TEST_F(Torwart, AShotBesideTheGoalIsCutOnHisGoalLineAtEitherEnd) {
  const struct {
    int keeper;
    float x, y;        // the keeper
    float bx, by, vx;  // the ball, just kicked along the pitch
    float ziel_x, ziel_y;
  } faelle[] = {
      {0, 300, 3403, 600, 2000, -1500, 50, 2000},
      {16, 10500, 3403, 10200, 4800, 1500, 10750, 4800},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.keeper);
    stellen(f.keeper, f.x, f.y);
    ball_setzen(f.bx, f.by, f.vx, 0);
    s->abschuss_x = f.bx - 1400 * f.vx / std::fabs(f.vx);
    s->abschuss_y = f.by;
    Spielfeld_Torwart(s.get(), f.keeper, f.keeper / 16);
    EXPECT_FLOAT_EQ(aktion(f.keeper).ziel_x, f.ziel_x);
    EXPECT_FLOAT_EQ(aktion(f.keeper).ziel_y, f.ziel_y);
    EXPECT_FLOAT_EQ(s->akteur[f.keeper].reaktion, 1.0f);  // the ball is going out: he looks again at once
  }
}

TEST_F(Torwart, AGuessedPenaltyCornerSendsHimTheOtherWay) {
  // The penalty is struck from the spot toward the goal line 3 m beside the centre.
  s->Zustand = ZUSTAND_ELFMETER;
  for (const uint8_t tipp : {0, 1}) {
    SCOPED_TRACE(int{tipp});
    s->elfer_tipp = tipp;
    stellen(0, 100, 3403);
    ball_setzen(1000, 3403, -2000, 594);
    halter(20, 1080, 3403);
    s->abschuss_x = 1100;
    Spielfeld_Torwart(s.get(), 0, 0);
    EXPECT_FLOAT_EQ(aktion(0).ziel_x, 50.0f);
    EXPECT_FLOAT_EQ(aktion(0).ziel_y, tipp ? 3106.0f : 3700.0f);
  }
}

// A ball at 2 m shot from 3 m in front of his goal line straight at him, 20 cm
// from the line, beside the goal: he catches it standing and then gives the
// ball back, with an opponent in the penalty area.
class Fangen : public Torwart {
 protected:
  void szene() {
    for (Spielfeld_Aktion& e : s->akteur[0].aktion) e = Spielfeld_Aktion{};
    for (Spielfeld_Aktion& e : s->akteur[0].aktion) e.animation = -1;
    s->akteur[0].aktion_index = 0;
    s->akteur[0].rolle = 0;
    stellen(0, 100, 1900);
    ball_setzen(400, 1900, -2000, 0);
    ball().aktion[0].vz0 = 1000;
    ball().flug_start = 0;
    ball().flug_uhr = 100;
    ball().hoehe = 90;
    halter(20, 420, 1900);
    s->torwart_bereit = 1;
  }
};

TEST_F(Fangen, ToldToKickLongHeKicksLongBehindTheCatch) {
  s->spieler[0].anweisung[5] = 0;  // "Schlage weit ab"
  szene();
  Spielfeld_Torwart(s.get(), 0, 0);
  const Spielfeld_Aktion& e = aktion(0);
  EXPECT_EQ(e.animation, 44);
  EXPECT_FLOAT_EQ(e.ziel_x, 50.0f);
  EXPECT_FLOAT_EQ(e.ziel_y, 1900.0f);
  EXPECT_FLOAT_EQ(e.ziel_hoehe, 300.0f);  // the dive plays out where he lands
  EXPECT_EQ(s->akteur[0].ziel_akteur, AKTEUR_BALL);
  EXPECT_EQ(s->torwart_bereit, 0);
  const std::vector<int32_t> folge = warteschlange(0);
  ASSERT_GE(folge.size(), 2u);
  EXPECT_EQ(folge.back(), 54);  // "TORWART ABCHLAG"
  EXPECT_EQ(s->akteur[0].rolle, 41);
  EXPECT_FLOAT_EQ(ball().aktion[0].ziel_x, 5400.0f);
  EXPECT_FLOAT_EQ(ball().aktion[0].ziel_y, 3403.0f);
}

TEST_F(Fangen, ToldToPlayShortHeNeverKicksLong) {
  s->spieler[0].anweisung[5] = 1;  // "Schlage kurz ab"
  for (int32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    Zufall_Set_Seed(seed);
    szene();
    Spielfeld_Torwart(s.get(), 0, 0);
    const std::vector<int32_t> folge = warteschlange(0);
    ASSERT_GE(folge.size(), 2u);
    EXPECT_EQ(folge.front(), 44);
    if (folge.back() == 57) {  // "TORWART ABWURF"
      EXPECT_EQ(s->akteur[0].rolle, 42);
    } else {
      EXPECT_EQ(folge.back(), 41);  // "TORW BALL AUFNEHMEN"
      EXPECT_EQ(s->akteur[0].rolle, 0);
    }
  }
}

TEST_F(Torwart, HowSoonHeLooksAgainDependsOnTheBall) {
  const struct {
    const char* name;
    float ball_x;
    int halter;
    float reaktion;
    bool anspruch;
  } faelle[] = {
      {"Ball nah", 3000, -1, 0.7f, true},
      {"Ball weit", 4000, -1, 0.5f, false},
      {"eigener Ball", 3000, 5, 0.0f, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    stellen(0, 450, 3403);
    ball_setzen(f.ball_x, 3403);
    s->ballhalter = -1;
    if (f.halter >= 0) halter(f.halter, f.ball_x, 3403);
    s->akteur[0].ball_anspruch = 1;
    Spielfeld_Torwart(s.get(), 0, 0);
    EXPECT_FLOAT_EQ(s->akteur[0].reaktion, f.reaktion);
    EXPECT_EQ(s->akteur[0].ball_anspruch != 0, f.anspruch);
  }
}

}  // namespace
