// The actors who do not play: where the referee and the linesmen run, the
// substitutes' bench and warm-up, the coaches' seats, and the walk off the
// pitch at the end of a half.
#include "match/spielfeld_offizielle.h"

#include <gtest/gtest.h>

#include "feld_hilfe.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_standard_verhalten.h"
#include "match/spielfeld_verhalten.h"
#include "platform/zufall.h"

namespace {

class Offizielle : public feld_hilfe::Spielerfeld {
 protected:
  void SetUp() override {
    Spielerfeld::SetUp();
    for (int k = 0; k < 7; ++k) s->wechsel_rein[0][k] = s->wechsel_rein[1][k] = -1;
    Zufall_Set_Seed(4711);
  }

  // An official, a coach or the ball standing at (x, y).
  Spielfeld_Akteur& hinstellen(int i, float x, float y) {
    Spielfeld_Akteur& a = s->akteur[i];
    a.x = x;
    a.y = y;
    a.vx = a.vy = 0.0f;
    return a;
  }
};

struct Schirifall {
  const char* name;
  float ball_x, ball_y, ball_vx;
  bool laeuft;
  float ziel_x, ziel_y, tempo;
};

TEST_F(Offizielle, TheRefereeRunsAheadOfTheBallButNeverIntoAPenaltyArea) {
  const Schirifall faelle[] = {
      {"Ball nah", 5600, 3403, 0, false, 0, 0, 0},
      {"Ball tief links", 300, 3403, -100, true, 1632, 4403, 830},
      {"Ball tief rechts", 10500, 1000, 0, true, 9168, 2000, 830},
      {"Ball im Lauf, halbe Strecke", 6300, 4000, 300, true, 6200, 3000, 415},
      {"fast am Ziel", 5850, 4300, 0, true, 5450, 3300, 111},
      {"am Ziel", 5810, 4250, 0, true, 5410, 3250, 0},
  };
  for (const Schirifall& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    ball_setzen(f.ball_x, f.ball_y, f.ball_vx);
    Spielfeld_Akteur& schiri = hinstellen(AKTEUR_SCHIEDSRICHTER, 5400.0f, 3253.0f);
    schiri.vx = 5.0f;  // below walking pace: he stands
    schiri.aktion[0].animation = ANIMATION_SCHIRI_PFEIFT;
    schiri.aktion[0].halten = 1;
    schiri.denken = 1;
    Spielfeld_Schiedsrichter_Steuern(s.get(), AKTEUR_SCHIEDSRICHTER);
    EXPECT_EQ(schiri.denken, 0);
    EXPECT_FLOAT_EQ(schiri.reaktion, 0.5f);
    // Either way his whistle no longer holds up the restart.
    EXPECT_EQ(aktion(AKTEUR_SCHIEDSRICHTER).halten, 0);
    if (!f.laeuft) {
      EXPECT_EQ(schiri.vx, 0.0f);
      EXPECT_EQ(aktion(AKTEUR_SCHIEDSRICHTER).animation, ANIMATION_SCHIRI_PFEIFT);
      continue;
    }
    EXPECT_FLOAT_EQ(aktion(AKTEUR_SCHIEDSRICHTER).ziel_x, f.ziel_x);
    EXPECT_FLOAT_EQ(aktion(AKTEUR_SCHIEDSRICHTER).ziel_y, f.ziel_y);
    EXPECT_FLOAT_EQ(aktion(AKTEUR_SCHIEDSRICHTER).tempo, f.tempo);
  }
}

struct Linienfall {
  const char* name;
  float linie;  // the offside line's distance from the goal line, 0 none
  int akteur;
  float x;                      // where he stands
  float ziel_x, ziel_y, tempo;  // tempo -1: he stays
};

TEST_F(Offizielle, TheLinesmenKeepLevelWithTheOffsideLineInTheirHalf) {
  const Linienfall faelle[] = {
      {"ohne Linie, vorn", 0, AKTEUR_LINIENRICHTER_1, 2700, 4400, -20, 830},
      {"ohne Linie, hinten", 0, AKTEUR_LINIENRICHTER_2, 8100, 6400, 6826, 830},
      {"ohne Linie, der dritte", 0, AKTEUR_LINIENRICHTER_3, 8100, 6400, 6826, 830},
      {"Linie 20 m, vorn", 2000, AKTEUR_LINIENRICHTER_1, 2700, 2000, -20, 415},
      {"Linie 20 m, hinten", 2000, AKTEUR_LINIENRICHTER_2, 8100, 8800, 6826, 415},
      {"Linie jenseits der Mitte", 6000, AKTEUR_LINIENRICHTER_1, 2700, 5400, -20, 830},
      {"schon auf Hoehe", 2000, AKTEUR_LINIENRICHTER_1, 1850, 0, 0, -1},
  };
  for (const Linienfall& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    s->abseitslinie = f.linie;
    Spielfeld_Akteur& a = hinstellen(f.akteur, f.x, f.akteur == AKTEUR_LINIENRICHTER_1 ? -20.0f : 6826.0f);
    Spielfeld_Linienrichter_Steuern(s.get(), f.akteur);
    EXPECT_FLOAT_EQ(a.reaktion, 0.1f);
    if (f.tempo < 0.0f) {
      EXPECT_EQ(aktion(f.akteur).animation, -1);
      continue;
    }
    EXPECT_FLOAT_EQ(aktion(f.akteur).ziel_x, f.ziel_x);
    EXPECT_FLOAT_EQ(aktion(f.akteur).ziel_y, f.ziel_y);
    EXPECT_FLOAT_EQ(aktion(f.akteur).tempo, f.tempo);
  }

  // While his flag is up he stays.
  SetUp();
  hinstellen(AKTEUR_LINIENRICHTER_1, 2700.0f, -20.0f).warte_timer = 500.0f;
  Spielfeld_Linienrichter_Steuern(s.get(), AKTEUR_LINIENRICHTER_1);
  EXPECT_EQ(aktion(AKTEUR_LINIENRICHTER_1).animation, -1);
}

TEST_F(Offizielle, ASubstituteWarmsUpAlongTheTouchLineAwayFromTheHalfwayLine) {
  const struct {
    int seite, platz, x, y;
  } punkte[] = {{0, 3, 4278 - 1100, -248}, {1, 3, 6630 + 1100, -248}, {0, 4, 4398 - 1300, -188}, {0, 0, 3418, -248}};
  for (const auto& p : punkte) {
    int32_t x = 0;
    int32_t y = 0;
    Spielfeld_Aufwaermpunkt(p.seite, p.platz, &x, &y);
    EXPECT_EQ(x, p.x) << p.seite << "/" << p.platz;
    EXPECT_EQ(y, p.y) << p.seite << "/" << p.platz;
  }

  // Player 5 of side 0 sits on bench place 3.
  Spielfeld_Spieler& sp = s->spieler[5];
  sp.status = SPIELER_AUF_DER_BANK;
  sp.bankplatz = 3;
  Spielfeld_Akteur& a = s->akteur[5];
  Spielfeld_Ersatzspieler_Steuern(s.get(), 5, true);
  EXPECT_FLOAT_EQ(a.x, 4278.0f);
  EXPECT_FLOAT_EQ(a.y, -348.0f);
  EXPECT_EQ(aktion(5).animation, 97);  // "ERSATZSPIELER SITZT"
  EXPECT_EQ(aktion(5).ruhe, 35);
  Spielfeld_Ersatzspieler_Steuern(s.get(), 5, false);
  EXPECT_EQ(aktion(5).animation, 97);  // nobody has called him

  // Due to come on: to his warm-up spot, and the bench signals the change.
  s->wechsel_rein[0][0] = 5;
  Spielfeld_Ersatzspieler_Steuern(s.get(), 5, false);
  EXPECT_FLOAT_EQ(aktion(5).ziel_x, 3178.0f);
  EXPECT_FLOAT_EQ(aktion(5).ziel_y, -248.0f);
  EXPECT_FLOAT_EQ(aktion(5).tempo, 430.0f);
  EXPECT_EQ(s->wechsel_stufe[0], 1);
  Spielfeld_Akteur_Setzen(s.get(), 5, -1, -1, -1);
  a.vx = a.vy = 0.0f;
  Spielfeld_Ersatzspieler_Steuern(s.get(), 5, false);
  EXPECT_GE(aktion(5).animation, 114);  // "AUFWAERMEN 1" to "3"
  EXPECT_LE(aktion(5).animation, 116);
  EXPECT_GE(aktion(5).schleifen, 3);
  EXPECT_LE(aktion(5).schleifen, 8);

  // Called off again: he stays on his spot and warms up on.
  s->wechsel_rein[0][0] = -1;
  a.aktion[a.aktion_index].bild_zeit = 0.0f;  // his last warm-up has ended
  Spielfeld_Ersatzspieler_Steuern(s.get(), 5, false);
  EXPECT_FLOAT_EQ(a.x, 3178.0f);
  EXPECT_GE(aktion(5).animation, 114);
  EXPECT_LE(aktion(5).animation, 116);
  EXPECT_FLOAT_EQ(aktion(5).ziel_x, 3178.0f);
}

TEST_F(Offizielle, APlayerWhoHasLeftThePitchWalksBackToHisPlaceAndSitsDown) {
  // Player 21 of side 1 came off; his bench place is 2, he stands on the pitch side.
  Spielfeld_Spieler& sp = s->spieler[21];
  sp.status = SPIELER_AUF_DER_BANK | SPIELER_HAT_FELD_VERLASSEN;
  sp.bankplatz = 2;
  Spielfeld_Akteur& a = s->akteur[21];
  Spielfeld_Akteur_Setzen(s.get(), 21, 6000, 100, 0);
  a.vx = a.vy = 0.0f;
  Spielfeld_Ersatzspieler_Steuern(s.get(), 21, false);
  // Beside his place at a run, the last steps walking.
  EXPECT_FLOAT_EQ(aktion(21).ziel_x, 6510.0f);
  EXPECT_FLOAT_EQ(aktion(21).ziel_y, -328.0f);
  EXPECT_FLOAT_EQ(aktion(21).tempo, 430.0f);
  const Spielfeld_Aktion& danach = a.aktion[(a.aktion_index + 1) % SPIELFELD_AKTIONEN];
  EXPECT_EQ(danach.animation, 2);  // "GEHEN"
  EXPECT_FLOAT_EQ(danach.ziel_y, -348.0f);
  feld_hilfe::ausspielen(s.get(), 21, 400);
  EXPECT_FLOAT_EQ(a.x, 6510.0f);
  EXPECT_FLOAT_EQ(a.y, -348.0f);
  Spielfeld_Ersatzspieler_Steuern(s.get(), 21, false);
  EXPECT_EQ(aktion(21).animation, 97);  // "ERSATZSPIELER SITZT"
  EXPECT_EQ(aktion(21).ruhe, 35);

  // One sent off leaves through the gap behind the touch line.
  sp.status |= SPIELER_ROT;
  Spielfeld_Akteur_Setzen(s.get(), 21, 6000, 100, 0);
  a.aktion[a.aktion_index].animation = 4;
  a.aktion[a.aktion_index].halten = 0;
  Spielfeld_Ersatzspieler_Steuern(s.get(), 21, false);
  EXPECT_FLOAT_EQ(aktion(21).ziel_x, 5400.0f);
  EXPECT_FLOAT_EQ(aktion(21).ziel_y, -1000.0f);
}

TEST_F(Offizielle, TheCoachesTakeTheLastBenchPlaceOfTheirSide) {
  for (int seite = 0; seite < 2; ++seite) {
    SCOPED_TRACE(seite);
    const int trainer = AKTEUR_TRAINER + seite;
    int32_t x = 0;
    int32_t y = 0;
    Spielfeld_Bankplatz_Punkt(seite, BANKPLATZ_TRAINER, &x, &y);
    Spielfeld_Trainer_Steuern(s.get(), trainer, true);
    EXPECT_FLOAT_EQ(s->akteur[trainer].x, static_cast<float>(x));
    EXPECT_FLOAT_EQ(s->akteur[trainer].y, static_cast<float>(y));
    EXPECT_EQ(aktion(trainer).animation, 99);  // "TRAINER SITZT"

    // On his seat he does nothing; anywhere else he walks back.
    s->akteur[trainer].aktion_index = 2;
    Spielfeld_Trainer_Steuern(s.get(), trainer, false);
    EXPECT_EQ(aktion(trainer).animation, -1);
    hinstellen(trainer, 5400.0f, -300.0f);
    Spielfeld_Trainer_Steuern(s.get(), trainer, false);
    EXPECT_EQ(aktion(trainer).animation, 99);
    EXPECT_FLOAT_EQ(aktion(trainer).ziel_x, static_cast<float>(x));
    EXPECT_FLOAT_EQ(aktion(trainer).tempo, 430.0f);
  }
}

TEST_F(Offizielle, AtTheEndOfAHalfThePlayersWalkOffAndTheBallGoesToTheCentre) {
  ball_setzen(8000.0f, 1000.0f, 500.0f);
  Spielfeld_Akteur& a = stellen(3, 3000.0f, 2000.0f);
  Spielfeld_Spieler_Abgang(s.get(), 3);
  EXPECT_FLOAT_EQ(ball().x, 5400.0f);
  EXPECT_FLOAT_EQ(ball().y, 3403.0f);
  EXPECT_EQ(ball().vx, 0.0f);
  EXPECT_FLOAT_EQ(aktion(3).ziel_x, 5400.0f);
  EXPECT_FLOAT_EQ(aktion(3).ziel_y, -500.0f);
  EXPECT_FLOAT_EQ(a.reaktion, 1.0f);

  // Through the gap he goes out of sight.
  Spielfeld_Akteur_Setzen(s.get(), 3, -1, -1, -1);
  Spielfeld_Spieler_Abgang(s.get(), 3);
  EXPECT_FLOAT_EQ(a.x, 5400.0f);
  EXPECT_FLOAT_EQ(a.y, -4000.0f);
}

}  // namespace
