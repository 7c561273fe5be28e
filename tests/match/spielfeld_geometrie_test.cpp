// Line crossings, perpendicular feet, who cuts out a pass, free random
// targets, the ball's flight clock, the pitch test, the referee's readiness and
// idle animations.
#include "match/spielfeld_geometrie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "feld_hilfe.h"
#include "match/spielfeld_aktion.h"
#include "platform/zufall.h"

namespace {

class Geometrie : public feld_hilfe::Feld {};

TEST(Linie, TheCrossingOfALineAlsoForAVerticalPair) {
  EXPECT_FLOAT_EQ(Spielfeld_Linie_Schnitt(0, 0, 10, 20, 5), 10.0f);
  EXPECT_FLOAT_EQ(Spielfeld_Linie_Schnitt(100, 50, 300, 50, 7000), 50.0f);
  EXPECT_TRUE(std::isfinite(Spielfeld_Linie_Schnitt(400, 0, 400, 600, 400)));
}

TEST(Linie, TheFootOfAPerpendicularOnTheSegmentWithItsOverhang) {
  const struct {
    const char* name;
    float x1, y1, x2, y2, px, py;
    float abstand, fx, fy;  // abstand -1: no foot
  } faelle[] = {
      {"schraeg", 0, 0, 100, 100, 100, 0, 70.710678f, 50, 50},
      {"vor dem ersten Punkt", 0, 0, 100, 100, -50, -30, -1, 0, 0},
      {"knapp hinter dem zweiten", 0, 0, 100, 100, 103, 103, 0, 103, 103},
      {"weit hinter dem zweiten", 0, 0, 100, 100, 110, 110, -1, 0, 0},
      // A vertical or horizontal pair takes the true foot, not the segment's middle.
      {"senkrecht", 200, 0, 200, 1000, 150, 300, 50, 200, 300},
      {"waagerecht", 0, 400, 1000, 400, 900, 460, 60, 900, 400},
      {"senkrecht daneben", 200, 0, 200, 1000, 150, -300, -1, 0, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    float fx = -7.0f;
    float fy = -7.0f;
    const float d = Spielfeld_Lotfusspunkt(f.x1, f.y1, f.x2, f.y2, f.px, f.py, &fx, &fy);
    EXPECT_NEAR(d, f.abstand, 0.01f);
    if (f.abstand < 0) {
      EXPECT_FLOAT_EQ(fx, -7.0f);  // not written
    } else {
      EXPECT_NEAR(fx, f.fx, 0.01f);
      EXPECT_NEAR(fy, f.fy, 0.01f);
    }
  }
  EXPECT_NEAR(Spielfeld_Lotfusspunkt(0, 0, 100, 0, 50, 20, nullptr, nullptr), 20.0f, 0.01f);
}

TEST_F(Geometrie, TheKeeperTakesAPassHeCanReachBeforeANearerFieldPlayer) {
  // A pass from (1000, 3000) to (3000, 3000); the opponents of side 1 wait.
  stellen(5, 1000, 3000);
  s->akteur[16].torwart = 1;
  stellen(16, 2800, 3090);  // keeper, 90 off the line near the target
  stellen(20, 2000, 3040);  // nearer to the line
  stellen(21, 1050, 3050);  // beside the passer: too close to the start to get there
  stellen(22, 500, 3000);   // behind the passer
  stellen(23, 2000, 3500);  // too far off
  float bester = 0;
  int32_t wer = 0, nah = 0, ganz_nah = 0;
  const int32_t n = Spielfeld_Pass_Abfangen(s.get(), true, 5, 3000, 3000, &bester, &wer, 200, &nah, &ganz_nah);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(wer, 16);
  EXPECT_NEAR(bester, 90.0f, 0.01f);
  EXPECT_EQ(ganz_nah, 2);
  EXPECT_EQ(nah, 0);

  // Without a keeper the one nearest the line takes it; a player level with the
  // passer counts as near the start but cannot reach it.
  s->akteur[16].torwart = 0;
  stellen(24, 960, 3010);
  EXPECT_EQ(Spielfeld_Pass_Abfangen(s.get(), true, 5, 3000, 3000, &bester, &wer, 200, &nah, &ganz_nah), 2);
  EXPECT_EQ(wer, 20);
  EXPECT_NEAR(bester, 40.0f, 0.01f);
  EXPECT_EQ(nah, 1);

  // Of side 0 only the passer is there, and he does not cut out his own pass.
  EXPECT_EQ(Spielfeld_Pass_Abfangen(s.get(), false, 5, 9000, 9000, &bester, &wer, 200, &nah, &ganz_nah), 0);
  EXPECT_EQ(wer, -1);
  EXPECT_FLOAT_EQ(bester, 200.0f);
}

TEST_F(Geometrie, ARandomTargetLiesOnItsCircleOnThePitchAndFree) {
  Zufall_Set_Seed(99);
  const Spielfeld_Akteur& a = stellen(3, 5000, 3000);
  stellen(19, 5300, 3000);  // someone the targets must avoid
  std::set<std::pair<int32_t, int32_t>> punkte;
  for (int n = 0; n < 200; ++n) {
    int32_t x = 0, y = 0;
    Spielfeld_Zufallsziel(s.get(), 3, &a, 290, &x, &y, false);
    EXPECT_NEAR(std::hypot(x - a.x, y - a.y), 300.0, 1.5) << x << "," << y;
    EXPECT_GT(std::hypot(x - 5300.0, y - 3000.0), 50.0);
    punkte.insert({x, y});
  }
  EXPECT_GT(punkte.size(), 20u);

  // Backward is toward the own goal line: side 0 plays toward x = L unless ends
  // are swapped. The top and the bottom of the circle lie level with the actor,
  // neither forward nor back, so a single draw may land there.
  for (const auto& [seite, getauscht, kleiner] : {std::tuple{3, 0, true}, {3, 1, false}, {19, 0, false}}) {
    s->seiten_getauscht = static_cast<uint8_t>(getauscht);
    const auto ax = static_cast<int32_t>(s->akteur[seite].x);
    int zurueck = 0;
    for (int n = 0; n < 30; ++n) {
      int32_t x = 0, y = 0;
      Spielfeld_Zufallsziel(s.get(), seite, nullptr, 500, &x, &y, true);
      EXPECT_FALSE(kleiner ? x > ax : x < ax) << seite << " " << getauscht << ": " << x << "," << y;
      zurueck += x != ax;
    }
    EXPECT_GT(zurueck, 25) << seite << " " << getauscht;
  }
}

TEST_F(Geometrie, ARandomTargetGivesUpWhereNoCircleFitsThePitch) {
  stellen(3, 5000, 3000);
  int32_t x = -1, y = -1;
  Spielfeld_Zufallsziel(s.get(), 3, nullptr, 20000, &x, &y, false);
  EXPECT_TRUE(Spielfeld_Punkt_Im_Feld(static_cast<float>(x), static_cast<float>(y))) << x << "," << y;
}

TEST_F(Geometrie, TheBallsFlightClockStartsWhereTheFlightReachesItsHeight) {
  Spielfeld_Akteur& ball = s->akteur[AKTEUR_BALL];
  Spielfeld_Modul.ball = &ball;
  Spielfeld_Modul.ball_aktion = &ball.aktion[0];
  ball.aktion[0].vz0 = 981.0f;  // the top, 245 cm, after half a second
  const struct {
    float hoehe;
    float uhr;
  } faelle[] = {{200.0f, 300.0f}, {0.0f, 100.0f}, {300.0f, 500.0f}};
  for (const auto& f : faelle) {
    ball.hoehe = f.hoehe;
    ball.flug_start = 77.0f;
    Spielfeld_Ball_Hoehe_Anpassen();
    EXPECT_FLOAT_EQ(ball.flug_uhr, f.uhr) << f.hoehe;
    EXPECT_FLOAT_EQ(ball.flug_start, 0.0f);
  }
}

TEST(Feld, APointOnTheLinesIsOnThePitch) {
  EXPECT_TRUE(Spielfeld_Punkt_Im_Feld(0, 0));
  EXPECT_TRUE(Spielfeld_Punkt_Im_Feld(10800, 6806));
  EXPECT_FALSE(Spielfeld_Punkt_Im_Feld(-0.5f, 100));
  EXPECT_FALSE(Spielfeld_Punkt_Im_Feld(100, 6806.5f));
}

TEST_F(Geometrie, TheRefereeIsReadyWhenHeStandsWithoutWhistleOrWait) {
  Spielfeld_Akteur& schiri = s->akteur[AKTEUR_SCHIEDSRICHTER];
  EXPECT_TRUE(Spielfeld_Schiedsrichter_Bereit(s.get()));
  schiri.vy = 3.0f;
  EXPECT_FALSE(Spielfeld_Schiedsrichter_Bereit(s.get()));
  schiri.vy = 0.0f;
  schiri.aktion[0].animation = ANIMATION_SCHIRI_PFEIFT;
  EXPECT_FALSE(Spielfeld_Schiedsrichter_Bereit(s.get()));
  schiri.aktion[0].animation = 82;
  schiri.aktion[0].warten = 1;
  EXPECT_FALSE(Spielfeld_Schiedsrichter_Bereit(s.get()));
}

TEST(Ruhe, ARestingPlayerChangesOnlyAmongTheIdleAnimations) {
  Zufall_Set_Seed(7);
  Spielfeld_Akteur a{};
  std::set<int32_t> gesehen;
  for (int n = 0; n < 200; ++n) {
    Spielfeld_Ruheanimation_Wechseln(&a);
    gesehen.insert(a.aktion[0].animation);
  }
  EXPECT_EQ(gesehen, (std::set<int32_t>{0, 1, 5, 6, 7, 8}));
  a.aktion[0].animation = 3;  // running is no idle animation
  for (int n = 0; n < 50; ++n) Spielfeld_Ruheanimation_Wechseln(&a);
  EXPECT_EQ(a.aktion[0].animation, 3);
}

}  // namespace
