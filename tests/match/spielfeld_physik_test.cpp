// Movement and ball physics: aiming at a target, running there and stopping,
// the animation frames and the ring of actions, energy, the ball's friction,
// flight and bounce, the dribbler and the pass receiver.
#include "match/spielfeld_physik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "feld_hilfe.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_schleife.h"

namespace {

constexpr int kSpieler = 5;
constexpr int kSchritt = 39;
constexpr int32_t kPassen = 32;

class Physik : public feld_hilfe::Feld {
 protected:
  void SetUp() override {
    Feld::SetUp();
    for (Spielfeld_Akteur& a : s->akteur)
      for (Spielfeld_Aktion& e : a.aktion) e.animation = -1;
    s->passempfaenger = -1;
    s->boden_faktor = 1.2f;
    s->denk_akku = 1.0f;  // no pacing tick unless a test asks for one
    Spielfeld_Akteur& ball = s->akteur[AKTEUR_BALL];
    ball.ist_ball = 1;
    ball.aktiv = 1;
  }

  Spielfeld_Akteur& ball() { return s->akteur[AKTEUR_BALL]; }
  Spielfeld_Aktion& aktuell(int i) {
    Spielfeld_Akteur& a = s->akteur[i];
    return a.aktion[a.aktion_index % SPIELFELD_AKTIONEN];
  }

  // What the main loop does for one actor in a step.
  void schritt(int i) {
    Spielfeld_Akteur& a = s->akteur[i];
    if (aktuell(i).bild_zeit != 0.0f) Spielfeld_Aktion_Schritt(s.get(), i, &a, kSchritt);
    if (aktuell(i).tempo != 0.0f || aktuell(i).vz0 != 0.0f)
      Spielfeld_Physik_Schritt(s.get(), i, &a, kSchritt, i == AKTEUR_BALL);
  }

  // The ball kicked from (x, y) toward (zx, zy) at `tempo`.
  void schiessen(float x, float y, float zx, float zy, int32_t tempo) {
    Spielfeld_Akteur_Setzen(s.get(), AKTEUR_BALL, static_cast<int32_t>(x), static_cast<int32_t>(y), 0);
    ASSERT_TRUE(Spielfeld_Aktion_Setzen(s.get(), AKTEUR_BALL, zx, zy, 0.0f, tempo, 10, 0, -1.0f, 0, -1, 1, -1,
                                        AKTION_AKTUELL, 0));
  }
};

TEST_F(Physik, TheVelocityAimsAtTheTargetAndTheBallBrakesAlongIt) {
  // clang-format off
  const struct {
    const char* name;
    float zx, zy;
    float vx, vy, boden_x, boden_y;
  } faelle[] = {
      {"rechts", 2000, 1000, 500, 0, 90, 0},
      {"links", 0, 1000, -500, 0, -90, 0},
      {"rechts oben", 1300, 1400, 300, 400, 54, 72},
      {"links unten", 700, 600, -300, -400, -54, -72},
      {"quer", 1000, 2000, 0, 500, 0, 90},
  };
  // clang-format on
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Spielfeld_Akteur& b = ball();
    b.x = b.y = 1000.0f;
    b.brems_boden_x = 1.0f;  // a ball brakes
    aktuell(AKTEUR_BALL).ziel_x = f.zx;
    aktuell(AKTEUR_BALL).ziel_y = f.zy;
    Spielfeld_Geschwindigkeit_Setzen(&b, 500.0f);
    EXPECT_NEAR(b.vx, f.vx, 0.01f);
    EXPECT_NEAR(b.vy, f.vy, 0.01f);
    EXPECT_NEAR(b.brems_boden_x, f.boden_x, 0.01f);
    EXPECT_NEAR(b.brems_boden_y, f.boden_y, 0.01f);
    EXPECT_NEAR(std::hypot(b.brems_luft_x, b.brems_luft_y), 5.0f, 0.01f);
  }
  // A target closer than a square can tell gives no direction and no NaN.
  Spielfeld_Akteur& b = ball();
  b.x = 0.0f;
  b.y = 9.2e-41f;
  aktuell(AKTEUR_BALL).ziel_x = 0.0f;
  aktuell(AKTEUR_BALL).ziel_y = 0.0f;
  Spielfeld_Geschwindigkeit_Setzen(&b, 500.0f);
  EXPECT_EQ(b.vx, 500.0f);
  EXPECT_EQ(b.vy, 0.0f);
  EXPECT_TRUE(std::isfinite(b.brems_boden_x));
  // A player has no friction and gets none.
  Spielfeld_Akteur& a = stellen(kSpieler, 1000.0f, 1000.0f);
  aktuell(kSpieler).ziel_x = 1300.0f;
  aktuell(kSpieler).ziel_y = 1400.0f;
  Spielfeld_Geschwindigkeit_Setzen(&a, 500.0f);
  EXPECT_NEAR(a.vx, 300.0f, 0.01f);
  EXPECT_EQ(a.brems_boden_x, 0.0f);
  EXPECT_EQ(a.brems_luft_y, 0.0f);
}

TEST_F(Physik, APlayerRunsToHisTargetStopsThereAndThinks) {
  const struct {
    const char* name;
    float zx, zy;
  } faelle[] = {
      {"geradeaus", 1600, 1000},
      // vx = -vy all the way: a run at 45 degrees is not taken for a stop.
      {"schraeg", 1300, 700},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Spielfeld_Akteur& a = stellen(kSpieler, 1000.0f, 1000.0f);
    a.aktion_index = 0;
    a.denken = 0;
    ASSERT_TRUE(Spielfeld_Aktion_Setzen(s.get(), kSpieler, f.zx, f.zy, 0.0f, 400, ANIMATION_NACH_TEMPO, 0, -1.0f, 0, -1,
                                        1, -1, AKTION_AKTUELL, 0));
    EXPECT_EQ(aktuell(kSpieler).animation, ANIMATION_LAUFEN);
    EXPECT_FLOAT_EQ(aktuell(kSpieler).bild_zeit, 100.0f);  // running at 400 cm/s plays at its own rate

    schritt(kSpieler);
    EXPECT_NEAR(std::hypot(a.x - 1000.0f, a.y - 1000.0f), 400.0f * 0.039f, 0.01f);
    EXPECT_EQ(a.fertig, 0);
    int n = 0;
    while (a.denken == 0 && n++ < 200) schritt(kSpieler);
    EXPECT_FLOAT_EQ(a.x, f.zx);
    EXPECT_FLOAT_EQ(a.y, f.zy);
    EXPECT_EQ(a.vx, 0.0f);
    EXPECT_EQ(a.vy, 0.0f);
    EXPECT_LE(n, 45);  // about 600 cm at 400 cm/s, a step 39 ms
  }
}

TEST_F(Physik, AHeldActionPlaysItsFramesThenTheQueuedOneTakesOver) {
  Spielfeld_Akteur& a = stellen(kSpieler, 1000.0f, 1000.0f);
  ASSERT_TRUE(Spielfeld_Aktion_Setzen(s.get(), kSpieler, 1000.0f, 1000.0f, 0.0f, 0, kPassen, 0, 60.0f, 0, -1, 1, 1,
                                      AKTION_AKTUELL, 0));
  ASSERT_TRUE(Spielfeld_Aktion_Setzen(s.get(), kSpieler, 3000.0f, 1000.0f, 0.0f, 400, ANIMATION_LAUFEN, 0, -1.0f, 0, -1,
                                      1, -1, AKTION_AKTUELL, AKTION_ANHAENGEN));
  const Spielfeld_Aktion& pass = a.aktion[0];
  EXPECT_EQ(pass.halten, 1);     // a one-shot action is not replaced before it ends
  EXPECT_EQ(pass.bild_byte, 7);  // its last frame
  EXPECT_EQ(a.aktion[1].animation, ANIMATION_LAUFEN);

  std::vector<int> bilder;
  int n = 0;
  while (a.aktion_index == 0 && n++ < 100) {
    bilder.push_back(pass.bild);
    schritt(kSpieler);
  }
  ASSERT_EQ(a.aktion_index, 1);
  for (std::size_t k = 1; k < bilder.size(); ++k) EXPECT_LE(bilder[k - 1], bilder[k]);
  EXPECT_EQ(bilder.back(), 7);
  EXPECT_NEAR(n * 39.0f, 8 * 60.0f, 39.0f);  // eight frames of 60 ms
  EXPECT_EQ(pass.animation, -1);             // the slot is free again
  EXPECT_FLOAT_EQ(a.vx, 400.0f);             // the run starts at once
  EXPECT_EQ(a.fertig, 0);

  // Nothing queued behind the run: at its end he stands and thinks.
  a.denken = 0;
  n = 0;
  while (aktuell(kSpieler).bild_zeit != 0.0f && n++ < 300) schritt(kSpieler);
  EXPECT_FLOAT_EQ(a.x, 3000.0f);
  EXPECT_EQ(a.vx, 0.0f);
  EXPECT_EQ(aktuell(kSpieler).tempo, 0.0f);
  EXPECT_EQ(a.denken, 1);
}

TEST_F(Physik, EnergyGoesWithSpeedOnEveryFrameOfAPacingTick) {
  const struct {
    const char* name;
    float tempo;
    int32_t kraft;
    int16_t fitness;
    float akku;  // think accumulator: at or below 0 a pacing tick
    int32_t kraft_nachher;
    int16_t fitness_nachher;
  } faelle[] = {
      // (800 - 550) / 180 + ((70 - 20) * 3.7 + 2 / 0.03) / 200 = 2.647 units of 6
      {"Sprint", 800, 10000, 0, 0.0f, 9984, 0},
      {"Sprint ohne Takt", 800, 10000, 0, 0.5f, 10000, 0},
      // (200 - 550) / 180 * (7 - 512 / 256) = -9.72 units: he recovers
      {"Gehen", 200, 9000, 512, 0.0f, 9058, 512},
      {"Gehen frisch", 200, 10000, 0, 0.0f, 10000, 0},
      // Empty and driven hard beyond 4 units he gets fitter for it.
      {"erschoepft", 1000, 4000, 10, 0.0f, 3971, 11},
  };
  s->manager_wert[0] = 70;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Spielfeld_Akteur& a = stellen(kSpieler, 1000.0f, 1000.0f);
    Spielfeld_Spieler& sp = s->spieler[kSpieler];
    sp.Kraft = f.kraft;
    sp.fitness = f.fitness;
    sp.anweisung[0] = 2;
    s->denk_akku = f.akku;
    Spielfeld_Aktion& e = aktuell(kSpieler);
    e = Spielfeld_Aktion{};
    e.animation = ANIMATION_LAUFEN;
    e.tempo = f.tempo;
    e.bild_zeit = 100.0f;
    e.parameter_2 = 7;  // last frame
    e.parameter_3 = 1;  // one frame at a time
    e.schleifen = -1;
    a.bild_timer = 10.0f;  // one frame ends in this step
    Spielfeld_Aktion_Schritt(s.get(), kSpieler, &a, kSchritt);
    EXPECT_EQ(e.bild, 1);
    EXPECT_EQ(sp.Kraft, f.kraft_nachher);
    EXPECT_EQ(sp.fitness, f.fitness_nachher);
  }
}

TEST_F(Physik, FrictionStopsTheBallWithoutTurningItInEitherDirection) {
  // clang-format off
  const struct {
    const char* name;
    float zx, zy;
  } faelle[] = {
      {"rechts", 9000, 3000}, {"links", 1000, 3000}, {"oben", 5000, 6000},
      {"unten", 5000, 100},   {"schraeg", 1500, 5900},
  };
  // clang-format on
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    schiessen(5000.0f, 3000.0f, f.zx, f.zy, 1500);
    Spielfeld_Akteur& b = ball();
    const float vx0 = b.vx;
    const float vy0 = b.vy;
    int n = 0;
    while (aktuell(AKTEUR_BALL).tempo != 0.0f && n++ < 500) {
      schritt(AKTEUR_BALL);
      EXPECT_GE(b.vx * vx0, 0.0f);
      EXPECT_GE(b.vy * vy0, 0.0f);
    }
    EXPECT_LT(n, 100);  // the friction grows with the ground factor every step
    EXPECT_EQ(b.vx, 0.0f);
    EXPECT_EQ(b.vy, 0.0f);
    EXPECT_GT(std::hypot(b.x - 5000.0f, b.y - 3000.0f), 500.0f);
  }

  // When one part of the motion stops, the ball goes on with what is left of
  // the other, whichever way it ran.
  const struct {
    const char* name;
    float vx, vy, brems_x, brems_y, tempo;
  } teile[] = {
      {"x stoppt vorwaerts", 100, 300, 3000, 10, 299.61f},
      {"x stoppt rueckwaerts", -100, 300, -3000, 10, 299.61f},
      {"y stoppt", 300, -100, 10, -3000, 299.61f},
  };
  for (const auto& f : teile) {
    SCOPED_TRACE(f.name);
    Spielfeld_Akteur& b = ball();
    b.x = b.y = 3000.0f;
    b.vx = f.vx;
    b.vy = f.vy;
    b.brems_boden_x = f.brems_x;
    b.brems_boden_y = f.brems_y;
    aktuell(AKTEUR_BALL).tempo = 316.0f;
    Spielfeld_Physik_Schritt(s.get(), AKTEUR_BALL, &b, kSchritt, true);
    EXPECT_NEAR(aktuell(AKTEUR_BALL).tempo, f.tempo, 0.01f);
  }
}

TEST_F(Physik, ABallBouncesLowerOnSoftGroundAndNotAtAllOnHeavyGround) {
  const struct {
    float boden;
    std::vector<float> aufspruenge;  // the launch speed after each landing
  } faelle[] = {
      {1.0f, {200.0f, 100.0f, 50.0f, 25.0f, 12.5f, 0.0f}},
      {1.2f, {166.67f, 69.44f, 28.94f, 12.06f, 0.0f}},
      {1.4f, {0.0f}},
      {1.57f, {0.0f}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.boden);
    s->boden_faktor = f.boden;
    Spielfeld_Akteur& b = ball();
    b.x = b.y = 3000.0f;
    b.vx = b.vy = 0.0f;
    b.hoehe = 0.0f;
    b.flug_start = b.flug_uhr = 0.0f;
    Spielfeld_Aktion& e = aktuell(AKTEUR_BALL);
    e.vz0 = 400.0f;
    std::vector<float> aufspruenge;
    for (int n = 0; n < 2000 && e.vz0 != 0.0f; ++n) {
      const float vorher = e.vz0;
      schritt(AKTEUR_BALL);
      EXPECT_GE(b.hoehe, 0.0f);
      if (e.vz0 != vorher) aufspruenge.push_back(e.vz0);
    }
    ASSERT_EQ(aufspruenge.size(), f.aufspruenge.size());
    for (std::size_t k = 0; k < aufspruenge.size(); ++k) EXPECT_NEAR(aufspruenge[k], f.aufspruenge[k], 0.01f) << k;
    EXPECT_EQ(b.hoehe, 0.0f);
  }
}

TEST_F(Physik, APassRunningPastItsReceiverWithinHalfAMetreIsHis) {
  const struct {
    const char* name;
    float neben;  // receiver's distance from the ball's path
    float hoehe;
    bool genommen;
  } faelle[] = {
      {"nah am Weg", 30, 0, true},
      {"zu weit weg", 60, 0, false},
      {"zu hoch", 30, 211, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Spielfeld_Akteur& r = stellen(kSpieler, 1030.0f, 1000.0f + f.neben);
    r.denken = 0;
    r.warte_timer = 500.0f;
    s->passempfaenger = kSpieler;
    Spielfeld_Akteur& b = ball();
    b.x = b.y = 1000.0f;
    b.vx = 1500.0f;
    b.vy = 0.0f;
    b.hoehe = f.hoehe;
    b.flug_start = 0.0f;
    b.flug_uhr = 300.0f;
    Spielfeld_Aktion& e = aktuell(AKTEUR_BALL);
    e.tempo = 1500.0f;
    e.vz0 = f.hoehe > 0.0f ? 1000.0f : 0.0f;  // still rising above two metres
    Spielfeld_Physik_Schritt(s.get(), AKTEUR_BALL, &b, kSchritt, true);
    if (f.genommen) {
      EXPECT_FLOAT_EQ(b.x, 1050.0f);  // at his feet, a step ahead in the ball's direction
      EXPECT_FLOAT_EQ(b.y, r.y);
      EXPECT_EQ(r.denken, 1);
      EXPECT_EQ(r.warte_timer, 0.0f);
    } else {
      EXPECT_FLOAT_EQ(b.x, 1000.0f + 1500.0f * 0.039f);
      EXPECT_EQ(r.denken, 0);
    }
  }
}

TEST_F(Physik, TheBallAtTheDribblersFeetStaysBesideHimAndGainsPace) {
  for (bool pass : {false, true}) {
    SCOPED_TRACE(pass);
    stellen(kSpieler, 1000.0f, 1000.0f);
    s->ballhalter = kSpieler;
    s->passempfaenger = pass ? 7 : -1;
    s->halter_tor_x = SPIELFELD_LAENGE;
    Spielfeld_Akteur& b = ball();
    b.x = 1010.0f;
    b.y = 1005.0f;
    b.vx = 300.0f;
    b.vy = 30.0f;
    aktuell(AKTEUR_BALL).tempo = 300.0f;
    aktuell(AKTEUR_BALL).ziel_x = 5000.0f;
    Spielfeld_Physik_Schritt(s.get(), AKTEUR_BALL, &b, kSchritt, true);
    if (pass) {
      EXPECT_FLOAT_EQ(b.vx, 300.0f);
      EXPECT_FLOAT_EQ(b.y, 1005.0f + 30.0f * 0.039f);
    } else {
      EXPECT_FLOAT_EQ(b.vx, 310.0f);
      EXPECT_FLOAT_EQ(b.vy, 31.0f);
      EXPECT_FLOAT_EQ(aktuell(AKTEUR_BALL).tempo, 310.0f);
      EXPECT_FLOAT_EQ(b.y, 999.0f);
    }
  }

  // Once the holder comes within 40 m of the goal he attacks, the defending
  // side's nearest player is chosen afresh.
  s->naechster[1] = 20;
  s->halter_abstand = 4010.0f;
  Spielfeld_Akteur& b = ball();
  b.x = 6790.0f;
  stellen(kSpieler, 6790.0f, 1000.0f);
  b.vx = 1000.0f;
  Spielfeld_Physik_Schritt(s.get(), AKTEUR_BALL, &b, kSchritt, true);
  EXPECT_NEAR(s->halter_abstand, 10800.0f - b.x, 0.01f);
  EXPECT_EQ(s->naechster[1], -1);
}

}  // namespace
