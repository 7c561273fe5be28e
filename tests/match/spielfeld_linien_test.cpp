// The lines for the ball: a goal, the woodwork, the net and its outside, a ball
// beside the goal and over a touch line, with the restarts they lead to.
#include "match/spielfeld_linien.h"

#include <gtest/gtest.h>

#include <cmath>

#include "feld_hilfe.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_physik.h"
#include "platform/zufall.h"

namespace {

constexpr float L = SPIELFELD_LAENGE;

class Linien : public feld_hilfe::Feld {
 protected:
  void SetUp() override {
    Feld::SetUp();
    for (Spielfeld_Spieler& sp : s->spieler) sp.nummer = -1;
    for (Spielfeld_Akteur& a : s->akteur)
      for (Spielfeld_Aktion& e : a.aktion) e.animation = -1;
    s->reichweite = 1;
    s->passgeber = -1;
    s->vorlage = -1;
    s->letzter_schuetze = -1;
    s->foul_spieler = -1;
    s->gefoulter = -1;
    Spielfeld_Tore_Setzen(s.get());  // side 0 attacks the goal at x = 10800
    ball().ist_ball = 1;
    ball().aktiv = 1;
    Spielfeld_Modul.ball = &ball();
    Spielfeld_Modul.ball_aktion = &aktion();
    Zufall_Set_Seed(1234);
  }

  Spielfeld_Akteur& ball() { return s->akteur[AKTEUR_BALL]; }
  Spielfeld_Aktion& aktion() { return ball().aktion[ball().aktion_index]; }

  // The ball has moved from (x0, y0, z0) to (x, y, z) with velocity (vx, vy).
  void bewegt(float x0, float y0, float z0, float x, float y, float z, float vx, float vy) {
    Spielfeld_Akteur& b = ball();
    b.x = x;
    b.y = y;
    b.hoehe = z;
    b.vx = vx;
    b.vy = vy;
    aktion().tempo = std::hypot(vx, vy);
    Spielfeld_Linien_Pruefen(s.get(), &b, x0, y0, z0);
  }
  // The ball lies still at (x, y).
  void liegt(float x, float y) { bewegt(x, y, 0.0f, x, y, 0.0f, 0.0f, 0.0f); }
};

TEST_F(Linien, AShotNearAPostOrTheBarComesBackOffTheWoodworkNeverOnIntoTheGoal) {
  const struct {
    const char* name;
    float y, z;
    float post_y;  // where the ball is put: the post it hit, or where it was
  } faelle[] = {
      {"unterer Pfosten", 2960.0f, 50.0f, 2953.0f},
      {"oberer Pfosten", 3845.0f, 50.0f, 3853.0f},
      {"Latte", 3403.0f, 305.0f, 3403.0f},
  };
  for (const auto& f : faelle) {
    for (int32_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(testing::Message() << f.name << ", Seed " << seed);
      Zufall_Set_Seed(seed * 7919);
      s->Ballphase = BALLPHASE_IM_SPIEL;
      s->ballhalter = 3;
      s->spieler[3].status = SPIELER_AUF_DEM_FELD;
      s->akteur[3].ball_anspruch = 1;
      bewegt(10795.0f, f.y, f.z, 10805.0f, f.y, f.z, 1000.0f, 200.0f);
      EXPECT_EQ(s->Ballphase, BALLPHASE_ABPRALLER);
      EXPECT_FLOAT_EQ(ball().x, L - 14.0f);
      EXPECT_FLOAT_EQ(ball().y, f.post_y);
      EXPECT_FLOAT_EQ(std::fabs(ball().vx), 700.0f);
      EXPECT_FLOAT_EQ(std::fabs(ball().vy), 140.0f);
      if (f.z < 300.0f) {
        EXPECT_FALSE(ball().vx > 0.0f && ball().vy > 0.0f) << "straight on into the goal";
      } else {
        EXPECT_FLOAT_EQ(ball().hoehe, 300.0f);
      }
      EXPECT_EQ(s->ballhalter, -1);
      EXPECT_EQ(s->akteur[3].ball_anspruch, 0);
      EXPECT_FLOAT_EQ(aktion().ziel_x, ball().x + 2.0f * ball().vx);
    }
  }
}

TEST_F(Linien, ABallClearlyInsideTheFrameIsAGoalOnlyWhileTheReachFlagIsSet) {
  s->foul = 5;
  s->foul_seite = 0;
  bewegt(10800.0f, 3403.0f, 50.0f, 10820.0f, 3403.0f, 50.0f, 1500.0f, 0.0f);
  EXPECT_EQ(s->Ballphase, BALLPHASE_IM_NETZ);
  // A goal into the net of the side that did not get the foul: the advantage
  // played on, the foul is forgotten.
  EXPECT_EQ(s->foul, 0);
  EXPECT_EQ(s->akteur[AKTEUR_SCHIEDSRICHTER].aktion[0].animation, ANIMATION_SCHIRI_PFEIFT);

  const struct {
    const char* name;
    float y;
  } faelle[] = {{"ins Tor", 3403.0f}, {"daneben", 1000.0f}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    s->reichweite = 0;
    s->Ballphase = BALLPHASE_IM_SPIEL;
    bewegt(10800.0f, f.y, 50.0f, 10820.0f, f.y, 50.0f, 1500.0f, 0.0f);
    EXPECT_EQ(s->Ballphase, BALLPHASE_IM_SPIEL);
    EXPECT_EQ(s->Zustand, ZUSTAND_SPIEL);
  }
}

TEST_F(Linien, TheNetHoldsTheBallDeeperOnTheGroundThanUnderTheBar) {
  EXPECT_FLOAT_EQ(Spielfeld_Netz_Tiefe(0.0f, 300.0f), 175.0f);
  EXPECT_FLOAT_EQ(Spielfeld_Netz_Tiefe(300.0f, 300.0f), 105.0f);

  const struct {
    const char* name;
    float x, y, z;
    float x_danach, y_danach, z_danach;
    float tempo_danach;  // each side of the net the ball meets takes a sixth
  } faelle[] = {
      {"am Boden", L + 200.0f, 3403.0f, 0.0f, L + 175.0f, 3403.0f, 0.0f, 800.0f / 1.2f},
      // In the net the ball stays 25 below the bar, where the net is 110.8 deep.
      {"unter der Latte", L + 200.0f, 3403.0f, 290.0f, L + 70.0f / 300.0f * 25.0f + 105.0f, 3403.0f, 275.0f,
       800.0f / 1.2f},
      {"linkes Eck", -200.0f, 2900.0f, 0.0f, -175.0f, 2953.0f, 0.0f, 800.0f / 1.44f},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    s->Ballphase = BALLPHASE_IM_NETZ;
    bewegt(f.x, f.y, f.z, f.x, f.y, f.z, f.x > 0.0f ? 800.0f : -800.0f, 0.0f);
    EXPECT_NEAR(ball().x, f.x_danach, 0.01f);
    EXPECT_FLOAT_EQ(ball().y, f.y_danach);
    EXPECT_FLOAT_EQ(ball().hoehe, f.z_danach);
    EXPECT_NEAR(std::fabs(ball().vx), f.tempo_danach, 0.01f);
    EXPECT_EQ(s->Ballphase, BALLPHASE_IM_NETZ);
  }
  // Slower than 50 cm/s it stops.
  bewegt(L + 100.0f, 3403.0f, 0.0f, L + 100.0f, 3403.0f, 0.0f, 40.0f, -30.0f);
  EXPECT_EQ(ball().vx, 0.0f);
  EXPECT_EQ(ball().vy, 0.0f);
}

TEST_F(Linien, TheLastTouchDecidesBetweenCornerAndGoalKick) {
  const struct {
    const char* name;
    float x, y;
    uint8_t letzte_seite;
    uint8_t getauscht;
    int32_t zustand;
    float ball_x, ball_y;
    int ecken_seite;  // -1 none
  } faelle[] = {
      {"Ecke unten", L + 50.0f, 2000.0f, 1, 0, ZUSTAND_ECKE, L, 8.0f, 0},
      {"Ecke oben", L + 50.0f, 5000.0f, 1, 0, ZUSTAND_ECKE, L, 6798.0f, 0},
      {"Abstoss oben", L + 50.0f, 5000.0f, 0, 0, ZUSTAND_ABSTOSS, 10250.0f, 4319.0f, -1},
      {"Abstoss unten, anderes Tor", -50.0f, 1000.0f, 1, 0, ZUSTAND_ABSTOSS, 550.0f, 2487.0f, -1},
      {"Ecke, anderes Tor", -50.0f, 6000.0f, 0, 0, ZUSTAND_ECKE, 0.0f, 6798.0f, 1},
      {"Ecke, Seiten getauscht", L + 50.0f, 2000.0f, 0, 1, ZUSTAND_ECKE, L, 8.0f, 1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    s->Zustand = ZUSTAND_SPIEL;
    s->Ballphase = BALLPHASE_NEBEN_DEM_TOR;
    s->letzte_seite = f.letzte_seite;
    s->seiten_getauscht = f.getauscht;
    s->ecken[0] = s->ecken[1] = 0;
    s->ballhalter = 4;
    liegt(f.x, f.y);
    EXPECT_EQ(s->Zustand, f.zustand);
    EXPECT_FLOAT_EQ(ball().x, f.ball_x);
    EXPECT_FLOAT_EQ(ball().y, f.ball_y);
    EXPECT_EQ(s->Ballphase, BALLPHASE_IM_SPIEL);
    EXPECT_EQ(s->ballhalter, -1);
    EXPECT_EQ(aktion().tempo, 0.0f);
    EXPECT_EQ(s->ecken[0], f.ecken_seite == 0 ? 1 : 0);
    EXPECT_EQ(s->ecken[1], f.ecken_seite == 1 ? 1 : 0);
  }
}

TEST_F(Linien, ABallOverTheGoalLineBesideTheGoalIsOutAndAPassToItFailed) {
  s->spieler[6].status = SPIELER_AUF_DEM_FELD;
  s->pass_offen = 1;
  s->passgeber = 6;
  s->letzte_seite = 1;  // the defenders of that end: a corner
  s->publikum_stimmung[0] = s->publikum_stimmung[1] = 50;
  bewegt(10800.0f, 2000.0f, 0.0f, 10830.0f, 2000.0f, 0.0f, 1000.0f, 0.0f);
  EXPECT_EQ(s->Ballphase, BALLPHASE_NEBEN_DEM_TOR);
  EXPECT_EQ(s->statistik[6][0], 1);
  EXPECT_EQ(s->pass_offen, 0);
  EXPECT_EQ(s->standard_flag[2], 1);
  EXPECT_EQ(s->standard_seite, 0);
  EXPECT_EQ(s->kurz_zaehler[0], 12);
  // Far wide: the attackers' crowd cheers the try, the defenders' groans.
  EXPECT_EQ(s->publikum_reaktion[0], 3);
  EXPECT_EQ(s->publikum_stimmung[0], 62);
  EXPECT_EQ(s->publikum_stimmung[1], 35);
}

TEST_F(Linien, TheGoalCountsWhenTheBallRestsInTheNet) {
  s->Ballphase = BALLPHASE_IM_NETZ;
  s->letzter_schuetze = 9;
  s->letzte_seite = 0;
  s->spieler[9].nummer = 9;
  s->spieler[9].status = SPIELER_AUF_DEM_FELD;
  liegt(L + 100.0f, 3403.0f);
  EXPECT_EQ(s->tore[0], 1);
  EXPECT_EQ(s->tore[1], 0);
  EXPECT_EQ(s->Zustand, ZUSTAND_TOR);
  EXPECT_EQ(s->neustart_countdown, 30);
  EXPECT_EQ(s->neustart, 1);
  EXPECT_EQ(s->Ballphase, BALLPHASE_IM_SPIEL);
  EXPECT_EQ(s->ereignis.spieler, 9);
  EXPECT_EQ(s->ereignis.Neu, 1);

  // Offside was called: no goal.
  s->Zustand = ZUSTAND_SPIEL;
  s->Ballphase = BALLPHASE_IM_NETZ;
  s->abseits = 2;
  liegt(L + 100.0f, 3403.0f);
  EXPECT_EQ(s->tore[0], 1);
  EXPECT_EQ(s->abseits, 0);

  // During a shoot-out kick the goal waits for the countdown.
  s->Ballphase = BALLPHASE_IM_NETZ;
  s->elfer_stand = 1;
  s->elfer_countdown = 12;
  liegt(-100.0f, 3403.0f);
  EXPECT_EQ(s->tore[0] + s->tore[1], 1);
  EXPECT_EQ(s->ball_ereignis, 1);
  EXPECT_EQ(s->elfer_countdown, 11);
}

TEST_F(Linien, ABallOverTheTouchLineIsThrownInWhereItCrossedTheLine) {
  s->halbzeit_flag = 0;
  bewegt(5000.0f, 100.0f, 0.0f, 5000.0f, -20.0f, 0.0f, 300.0f, -1000.0f);
  EXPECT_EQ(s->Ballphase, BALLPHASE_SEITENAUS);
  EXPECT_EQ(s->Zustand, ZUSTAND_SPIEL);  // still rolling, just over the line

  bewegt(5000.0f, 100.0f, 40.0f, 5100.0f, -260.0f, 40.0f, 300.0f, -1000.0f);
  EXPECT_EQ(s->Zustand, ZUSTAND_EINWURF);
  EXPECT_NEAR(ball().x, 5000.0f + 100.0f * 100.0f / 360.0f, 0.01f);
  EXPECT_FLOAT_EQ(ball().y, 0.0f);
  EXPECT_EQ(ball().hoehe, 0.0f);
  EXPECT_EQ(ball().vx, 0.0f);
  EXPECT_EQ(aktion().tempo, 0.0f);
  EXPECT_EQ(s->Ballphase, BALLPHASE_IM_SPIEL);

  // On the far side, with a half-time whistle waiting: the players go off.
  s->Zustand = ZUSTAND_SPIEL;
  s->halbzeit_flag = 1;
  bewegt(2000.0f, 6700.0f, 0.0f, 2200.0f, 7100.0f, 0.0f, 500.0f, 1000.0f);
  EXPECT_NEAR(ball().x, 2000.0f + 200.0f * 106.0f / 400.0f, 0.01f);
  EXPECT_FLOAT_EQ(ball().y, 6806.0f);
  EXPECT_EQ(s->halbzeit_flag, 2);
  EXPECT_EQ(s->Zustand, ZUSTAND_SPIEL);
}

TEST_F(Linien, AShotRolledIntoTheGoalIsCountedOnceThroughThePhysicsSteps) {
  Spielfeld_Akteur_Setzen(s.get(), AKTEUR_BALL, 10500, 3403, 0);
  ASSERT_TRUE(Spielfeld_Aktion_Setzen(s.get(), AKTEUR_BALL, 12000.0f, 3403.0f, 0.0f, 1500, 10, 0, -1.0f, 0, -1, 1, -1,
                                      AKTION_AKTUELL, 0));
  s->boden_faktor = 1.2f;
  s->letzter_schuetze = 8;
  int schritte = 0;
  while (s->Zustand == ZUSTAND_SPIEL && schritte++ < 300) {
    if (aktion().tempo != 0.0f || aktion().vz0 != 0.0f)
      Spielfeld_Physik_Schritt(s.get(), AKTEUR_BALL, &ball(), 39, true);
  }
  EXPECT_EQ(s->Zustand, ZUSTAND_TOR);
  EXPECT_EQ(s->tore[0], 1);
  EXPECT_GT(ball().x, L);
  EXPECT_LE(ball().x, L + 175.0f);
  // The ball lies still: no more steps, no second goal.
  EXPECT_EQ(aktion().tempo, 0.0f);
}

}  // namespace
