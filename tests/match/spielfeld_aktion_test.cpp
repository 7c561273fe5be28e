// The actors' ring of four queued actions: finding a slot, holding and
// appending, the speed and the animation chosen by it, placing an actor.
#include "match/spielfeld_aktion.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/host.h"
#include "match/spielfeld.h"

namespace {

constexpr int kSpieler = 5;

std::vector<uint8_t> satz(const Spielfeld& s) {
  std::vector<uint8_t> b(SPIELFELD_BYTES);
  Spielfeld_Satz_Schreiben(s, b.data());
  return b;
}

class Aktionen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Spielfeld_Init());
    s = std::make_unique<Spielfeld>();
    for (Spielfeld_Akteur& a : s->akteur)
      for (Spielfeld_Aktion& e : a.aktion) e.animation = -1;
    s->ballhalter = -1;
  }
  void TearDown() override { Spielfeld_Exit(); }

  // Queues a held walk to (x, 100) behind what is queued.
  bool anhaengen(float x) {
    return Spielfeld_Aktion_Setzen(s.get(), kSpieler, x, 100.0f, 0.0f, 0, ANIMATION_GEHEN, 0, 120.0f, 0, -1, 1, -1,
                                   AKTION_AKTUELL, AKTION_ANHAENGEN | AKTION_HALTEN);
  }
  Spielfeld_Aktion& slot(int akteur, int n) {
    Spielfeld_Akteur& a = s->akteur[akteur];
    return a.aktion[(a.aktion_index + n) % SPIELFELD_AKTIONEN];
  }

  std::unique_ptr<Spielfeld> s;
};

TEST_F(Aktionen, FourHeldActionsFillTheRingAndAFifthIsRefused) {
  s->akteur[kSpieler].aktion_index = 2;
  s->akteur[kSpieler].denken = 1;
  for (int n = 0; n < SPIELFELD_AKTIONEN; ++n) ASSERT_TRUE(anhaengen(1000.0f * (n + 1))) << n;
  for (int n = 0; n < SPIELFELD_AKTIONEN; ++n) {
    EXPECT_FLOAT_EQ(slot(kSpieler, n).ziel_x, 1000.0f * (n + 1)) << n;
    EXPECT_EQ(slot(kSpieler, n).halten, 2) << n;  // held, without the caller's mark
    // A standing entry with one behind it ends after its loop.
    EXPECT_EQ(slot(kSpieler, n).schleifen, n < 3 ? 1 : -1) << n;
  }
  EXPECT_EQ(s->akteur[kSpieler].denken, 0);

  EXPECT_FALSE(anhaengen(5000.0f));
  for (int n = 0; n < SPIELFELD_AKTIONEN; ++n) {
    EXPECT_EQ(slot(kSpieler, n).schleifen, 1) << n;  // each finishes its loop and frees the ring
    EXPECT_FLOAT_EQ(slot(kSpieler, n).ziel_x, 1000.0f * (n + 1)) << n;
  }

  // Without appending a held current entry is not replaced; slot mode -1 replaces it anyway.
  EXPECT_FALSE(Spielfeld_Aktion_Setzen(s.get(), kSpieler, 7.0f, 7.0f, 0.0f, 0, ANIMATION_STEHEN, 0, 0.0f, 0, -1, 1, -1,
                                       AKTION_AKTUELL, 0));
  EXPECT_TRUE(Spielfeld_Aktion_Setzen(s.get(), kSpieler, 7.0f, 7.0f, 0.0f, 0, ANIMATION_STEHEN, 0, 0.0f, 0, -1, 1, -1,
                                      AKTION_AKTUELL_IMMER, 0));
  EXPECT_FLOAT_EQ(slot(kSpieler, 0).ziel_x, 7.0f);
  EXPECT_EQ(slot(kSpieler, 1).animation, -1);  // the entry behind a new one is emptied

  const auto vorher = satz(*s);
  for (int akteur : {-1, SPIELFELD_AKTEURE}) {
    EXPECT_FALSE(Spielfeld_Aktion_Setzen(s.get(), akteur, 1.0f, 1.0f, 0.0f, 100, ANIMATION_GEHEN, 0, -1.0f, 0, -1, 1,
                                         -1, AKTION_AKTUELL, 0));
    EXPECT_EQ(Spielfeld_Aktion_Platz(s.get(), akteur, 1.0f, 1.0f, 0.0f, AKTION_AKTUELL, 0), -1);
    Spielfeld_Akteur_Setzen(s.get(), akteur, 1, 1, 1);
  }
  EXPECT_EQ(satz(*s), vorher);
}

struct Tempofall {
  const char* name;
  int akteur;
  bool torwart;
  int32_t tempo;
  int32_t animation;
};

TEST_F(Aktionen, TheAutomaticAnimationFollowsTheSpeedAndTheActorsRole) {
  const Tempofall faelle[] = {
      {"Spieler steht", kSpieler, false, 0, ANIMATION_STEHEN},
      {"Spieler geht", kSpieler, false, 222, ANIMATION_GEHEN},
      {"Spieler laeuft", kSpieler, false, 223, ANIMATION_LAUFEN},
      {"Spieler laeuft schnell", kSpieler, false, 555, ANIMATION_LAUFEN},
      {"Spieler sprintet", kSpieler, false, 556, 4},
      {"Torwart steht", 0, true, 0, 36},
      {"Torwart geht", 0, true, 150, 38},
      {"Torwart laeuft", 0, true, 400, 43},
      {"Schiedsrichter steht", AKTEUR_SCHIEDSRICHTER, false, 0, 82},
      {"Schiedsrichter laeuft", AKTEUR_SCHIEDSRICHTER, false, 300, 78},
      {"Schiedsrichter sprintet", AKTEUR_SCHIEDSRICHTER, false, 830, 80},
      {"Linienrichter geht", AKTEUR_LINIENRICHTER_2, false, 100, 77},
      {"Linienrichter sprintet", AKTEUR_LINIENRICHTER_1, false, 600, 81},
  };
  for (const Tempofall& f : faelle) {
    SCOPED_TRACE(f.name);
    s->akteur[f.akteur].torwart = f.torwart;
    ASSERT_TRUE(Spielfeld_Aktion_Setzen(s.get(), f.akteur, 3000.0f, 2000.0f, 0.0f, f.tempo, ANIMATION_NACH_TEMPO, 0,
                                        -1.0f, 0, -1, 1, -1, AKTION_AKTUELL, 0));
    const Spielfeld_Aktion& e = slot(f.akteur, 0);
    EXPECT_EQ(e.animation, f.animation);
    EXPECT_FLOAT_EQ(e.tempo, static_cast<float>(f.tempo));
    EXPECT_EQ(e.ruhe, f.tempo == 0 ? 35 : -1);  // a rest is marked for the idle animations
  }
  // A keeper never takes the ball on his chest: he stands.
  ASSERT_TRUE(
      Spielfeld_Aktion_Setzen(s.get(), 0, 3000.0f, 2000.0f, 0.0f, 0, 71, 0, 0.0f, 0, -1, 1, -1, AKTION_AKTUELL, 0));
  EXPECT_EQ(slot(0, 0).animation, 36);
}

TEST_F(Aktionen, ATargetWhereTheActorStandsGivesNoSpeed) {
  Spielfeld_Akteur_Setzen(s.get(), kSpieler, 1500, 800, 0);
  ASSERT_TRUE(Spielfeld_Aktion_Setzen(s.get(), kSpieler, 1500.0f, 800.0f, 0.0f, 400, ANIMATION_LAUFEN, 0, 50.0f, 0, -1,
                                      1, -1, AKTION_AKTUELL, 0));
  EXPECT_FLOAT_EQ(slot(kSpieler, 0).tempo, 0.0f);
  ASSERT_TRUE(Spielfeld_Aktion_Setzen(s.get(), kSpieler, 1200.0f, 800.0f, 0.0f, 0, ANIMATION_STEHEN, 0, 50.0f, 0, -1, 1,
                                      -1, AKTION_AKTUELL, 0));
  EXPECT_EQ(slot(kSpieler, 0).warten, 1);  // asked to stand, it waits for its animation

  ASSERT_TRUE(Spielfeld_Aktion_Setzen(s.get(), kSpieler, 1000.0f, 900.0f, 0.0f, -30, ANIMATION_LAUFEN, 0, 50.0f, 0, -1,
                                      1, -1, AKTION_AKTUELL, 0));
  EXPECT_FLOAT_EQ(slot(kSpieler, 0).tempo, 0.0f);  // no negative speed
  EXPECT_EQ(slot(kSpieler, 0).ziel_links, 1);
  EXPECT_EQ(slot(kSpieler, 0).ziel_unten, 0);

  ASSERT_TRUE(Spielfeld_Aktion_Setzen(s.get(), kSpieler, 1000.9f, 900.5f, 7.2f, 400, ANIMATION_LAUFEN, 0, 50.0f, 0, -1,
                                      1, -1, AKTION_AKTUELL, 0));
  EXPECT_FLOAT_EQ(slot(kSpieler, 0).tempo, 400.0f);
  EXPECT_EQ(slot(kSpieler, 0).warten, 0);
  Spielfeld_Akteur_Setzen(s.get(), kSpieler, -1, -1, -1);  // onto the target, in whole centimetres
  EXPECT_FLOAT_EQ(s->akteur[kSpieler].x, 1000.0f);
  EXPECT_FLOAT_EQ(s->akteur[kSpieler].y, 900.0f);
  EXPECT_FLOAT_EQ(s->akteur[kSpieler].hoehe, 7.0f);

  s->akteur[kSpieler].hoehe = 40.0f;
  s->akteur[kSpieler].flug_uhr = 300.0f;
  Spielfeld_Sprung_Setzen(s.get(), kSpieler, 250.0f);
  EXPECT_FLOAT_EQ(s->akteur[kSpieler].hoehe, 0.0f);
  EXPECT_FLOAT_EQ(s->akteur[kSpieler].flug_uhr, 0.0f);
  EXPECT_FLOAT_EQ(slot(kSpieler, 0).vz0, 250.0f);
  EXPECT_FLOAT_EQ(slot(kSpieler, 0).tempo, 0.0f);
}

TEST_F(Aktionen, AKickOfTheBallNotesWhereItWasKickedFrom) {
  Spielfeld_Akteur_Setzen(s.get(), AKTEUR_BALL, 3000, 2000, 0);
  ASSERT_TRUE(Spielfeld_Aktion_Setzen(s.get(), AKTEUR_BALL, 5000.0f, 2500.0f, 0.0f, 1500, 10, 0, -1.0f, 0, -1, 1, -1,
                                      AKTION_AKTUELL, 0));
  EXPECT_FLOAT_EQ(s->abschuss_x, 3000.0f);
  EXPECT_FLOAT_EQ(s->abschuss_y, 2000.0f);
  EXPECT_FLOAT_EQ(s->ball_voraus_x, 5000.0f);

  // What is queued behind the kick is no kick from here.
  Spielfeld_Akteur_Setzen(s.get(), AKTEUR_BALL, 3500, 2100, 0);
  ASSERT_TRUE(
      Spielfeld_Aktion_Setzen(s.get(), AKTEUR_BALL, 6000.0f, 2500.0f, 0.0f, 900, 10, 0, -1.0f, 0, -1, 1, -1, 1, 0));
  EXPECT_FLOAT_EQ(s->abschuss_x, 3000.0f);
}

TEST_F(Aktionen, TheAnimationSetGivesFrameTimeLastFrameAndPlace) {
  const struct {
    const char* name;
    int32_t tempo;
    int32_t animation;
    float bild_zeit;  // asked for; -1 from the set
    int p7, p8;
    float erwartet;
    uint8_t letztes;
  } faelle[] = {
      // "LAUFEN" plays at its own 100 ms a frame at 400 cm/s, twice as fast at 800.
      {"eigenes Tempo", 400, ANIMATION_LAUFEN, -1.0f, -1, 1, 100.0f, 7},
      {"doppelt so schnell", 800, ANIMATION_LAUFEN, -1.0f, -1, 1, 50.0f, 7},
      {"steht", 0, ANIMATION_LAUFEN, -1.0f, -1, 1, 0.0f, 7},
      {"vorgegeben", 800, ANIMATION_LAUFEN, 70.0f, 3, 1, 70.0f, 3},
      {"ohne Bildschritt", 800, ANIMATION_LAUFEN, 70.0f, -1, 0, 0.0f, 7},
      {"Bank", 0, 97, 250.0f, -1, 1, 250.0f, 1},  // two frames
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    ASSERT_TRUE(Spielfeld_Aktion_Setzen(s.get(), kSpieler, 3000.0f, 100.0f, 0.0f, f.tempo, f.animation, 0, f.bild_zeit,
                                        0, f.p7, f.p8, -1, AKTION_AKTUELL_IMMER, 0));
    EXPECT_FLOAT_EQ(slot(kSpieler, 0).bild_zeit, f.erwartet);
    EXPECT_EQ(slot(kSpieler, 0).parameter_2, f.letztes);
  }
  // The speed of the current entry sets him moving toward its target.
  EXPECT_FLOAT_EQ(s->akteur[kSpieler].vx, 0.0f);
  ASSERT_TRUE(Spielfeld_Aktion_Setzen(s.get(), kSpieler, 3000.0f, 0.0f, 0.0f, 300, ANIMATION_LAUFEN, 0, -1.0f, 0, -1, 1,
                                      -1, AKTION_AKTUELL_IMMER, 0));
  EXPECT_FLOAT_EQ(s->akteur[kSpieler].vx, 300.0f);

  // Without a target a fixed object goes where its set puts it.
  ASSERT_TRUE(
      Spielfeld_Aktion_Setzen(s.get(), 38, -1.0f, -1.0f, 0.0f, 0, 13, 0, 0.0f, 0, -1, 1, -1, AKTION_AKTUELL, 0));
  EXPECT_FLOAT_EQ(slot(38, 0).ziel_x, 10800.0f);
  EXPECT_FLOAT_EQ(slot(38, 0).ziel_y, 0.0f);
}

TEST_F(Aktionen, ThePlayersRunInOpenPlayCountsAsHisDistance) {
  Spielfeld_Akteur& a = s->akteur[kSpieler];
  auto laufen = [&](int x, int y) {
    Spielfeld_Akteur_Setzen(s.get(), kSpieler, x, y, 0);
    Spielfeld_Aktion_Setzen(s.get(), kSpieler, 0.0f, 0.0f, 0.0f, 300, ANIMATION_LAUFEN, 0, 50.0f, 0, -1, 1, -1,
                            AKTION_AKTUELL_IMMER, 0);
  };
  laufen(1000, 1000);  // the first position is only logged
  EXPECT_EQ(a.strecke, 0);
  laufen(1300, 1400);  // 300 along, 400 across
  EXPECT_EQ(a.strecke, 700);
  s->Zustand = ZUSTAND_EINWURF;  // out of play: logged, not counted
  laufen(1300, 2400);
  EXPECT_EQ(a.strecke, 700);
  s->Zustand = ZUSTAND_SPIEL;
  laufen(1300, 2600);
  EXPECT_EQ(a.strecke, 900);
  EXPECT_FLOAT_EQ(a.letzte_y, 2600.0f);
  s->tempo_faktor = 2.0f;  // twice the steps per match minute: each counts half
  laufen(1300, 3000);
  EXPECT_EQ(a.strecke, 1100);
}

}  // namespace
