// The situation analysis: the nearest players and the offside line, taking a
// loose ball, balls that bounce off a player or are parried, the duel for the
// ball, and every change of the ball holder.
#include "match/spielfeld_situation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "feld_hilfe.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_linien.h"
#include "platform/zufall.h"

namespace {

class Situation : public feld_hilfe::Feld {
 protected:
  void SetUp() override {
    Feld::SetUp();
    for (Spielfeld_Spieler& sp : s->spieler) sp.nummer = -1;
    for (Spielfeld_Akteur& a : s->akteur) {
      a.aktiv = 1;
      for (Spielfeld_Aktion& e : a.aktion) e.animation = -1;
    }
    s->passempfaenger = -1;
    s->vorlage = -1;
    s->letzter_ballhalter = -1;
    s->naechster[0] = s->naechster[1] = -1;
    s->jaeger[0] = s->jaeger[1] = -1;
    s->schiri_aufmerksamkeit = 3;
    Spielfeld_Tore_Setzen(s.get());
    ball().ist_ball = 1;
    Zufall_Set_Seed(1234);
  }

  Spielfeld_Akteur& ball() { return s->akteur[AKTEUR_BALL]; }
  Spielfeld_Aktion& ball_aktion() { return ball().aktion[ball().aktion_index]; }

  void ball_setzen(float x, float y, float vx = 0.0f, float vy = 0.0f) {
    Spielfeld_Akteur& b = ball();
    b.x = x;
    b.y = y;
    b.vx = vx;
    b.vy = vy;
    b.hoehe = 0.0f;
    ball_aktion().tempo = std::fabs(vx) + std::fabs(vy);
    s->ball_voraus_x = x + vx;
    s->ball_voraus_y = y + vy;
  }
};

TEST_F(Situation, AChangeOfHolderClearsThePassReceiverAndSettlesThePass) {
  stellen(3, 5000.0f, 3000.0f);
  stellen(5, 6000.0f, 3000.0f);
  stellen(20, 6500.0f, 3000.0f);
  stellen(0, 500.0f, 3400.0f).torwart = 1;
  s->akteur[0].aktion[0].animation = 45;  // diving for the ball
  s->ansicht = 1;
  s->publikum_stimmung[0] = 50;
  s->ballhalter = 3;
  s->akteur[3].rolle = 40;
  s->spieler[3].status |= 0x0F;
  s->passempfaenger = 5;
  s->pass_offen = 1;
  s->pass_sound = 1;
  s->passgeber = 3;
  s->kurz_zaehler[0] = 5;
  s->kurz_zaehler[1] = 3;
  s->denkpause = 1;
  s->steuerung = 3;  // the view's command for the old holder
  ball_setzen(6000.0f, 3000.0f);

  // A pass to a team-mate arrives: the view's commands now go to him.
  ASSERT_TRUE(Spielfeld_Ballbesitz_Wechsel(s.get(), 5));
  EXPECT_EQ(s->ballhalter, 5);
  EXPECT_EQ(s->gesteuerter_spieler, 5);
  EXPECT_EQ(s->steuerung, 0);
  EXPECT_EQ(s->passempfaenger, -1);
  EXPECT_EQ(s->letzter_ballhalter, 5);
  EXPECT_EQ(s->vorlage, 3);
  EXPECT_EQ(s->pass_offen, 0);
  EXPECT_EQ(s->pass_sound, 0);
  EXPECT_EQ(s->publikum_reaktion[0], 3);
  EXPECT_EQ(s->publikum_stimmung[0], 52);
  EXPECT_EQ(s->halter_tor_x, s->tor_x[0]);
  EXPECT_EQ(s->akteur[3].denken, 1);  // the old holder thinks again
  EXPECT_EQ(s->akteur[3].rolle, 0);   // his role ends in open play
  EXPECT_EQ(s->spieler[3].status, SPIELER_AUF_DEM_FELD);
  EXPECT_EQ(s->akteur[AKTEUR_SCHIEDSRICHTER].denken, 1);
  EXPECT_EQ(s->akteur[0].aktion[0].animation, 47);  // the diving keeper only parries now
  EXPECT_EQ(s->kurz_zaehler[0], 5);                 // the first counter runs down only at 1 or 2
  EXPECT_EQ(s->kurz_zaehler[1], 2);
  EXPECT_EQ(s->denkpause, 0);

  // A pass to the other side fails: the assist goes and the passer's crowd groans.
  s->passempfaenger = 5;
  s->pass_offen = 1;
  s->passgeber = 5;
  s->vorderster_x = 8000.0f;
  ASSERT_TRUE(Spielfeld_Ballbesitz_Wechsel(s.get(), 20));
  EXPECT_EQ(s->gesteuerter_spieler, 20);
  EXPECT_EQ(s->passempfaenger, -1);
  EXPECT_EQ(s->vorlage, -1);
  EXPECT_EQ(s->pass_offen, 0);
  EXPECT_EQ(s->publikum_stimmung[0], 46);
  EXPECT_FLOAT_EQ(s->vorderster_x, SPIELFELD_LAENGE / 2);
  EXPECT_EQ(s->halter_tor_x, s->tor_x[1]);

  // Nobody: the chaser is chosen afresh.
  s->passempfaenger = 7;
  s->balljaeger = 20;
  ASSERT_TRUE(Spielfeld_Ballbesitz_Wechsel(s.get(), -1));
  EXPECT_EQ(s->ballhalter, -1);
  EXPECT_EQ(s->passempfaenger, -1);
  EXPECT_EQ(s->balljaeger, -1);
  EXPECT_EQ(s->letzter_ballhalter, 20);
  EXPECT_EQ(s->gesteuerter_spieler, 20);  // the last man on the ball until the next takes it
}

TEST_F(Situation, TheSameHolderOrARestartKeepsTheBall) {
  stellen(3, 5000.0f, 3000.0f);
  stellen(20, 5500.0f, 3000.0f);
  s->ballhalter = 3;
  s->passempfaenger = 20;
  ball_setzen(5000.0f, 3000.0f);
  ball_aktion().bild_zeit = 40.0f;

  EXPECT_FALSE(Spielfeld_Ballbesitz_Wechsel(s.get(), 3));
  EXPECT_EQ(ball_aktion().bild_zeit, 0.0f);
  EXPECT_FLOAT_EQ(ball_aktion().tempo, 20.0f);  // a still ball is set rolling slowly
  EXPECT_FLOAT_EQ(ball().vx, 20.0f);
  EXPECT_EQ(s->passempfaenger, 20);

  s->Ballphase = 4;  // over a touch line
  s->wechsel_stufe[0] = s->wechsel_stufe[1] = 2;
  EXPECT_FALSE(Spielfeld_Ballbesitz_Wechsel(s.get(), 20));
  EXPECT_EQ(s->ballhalter, 3);
  EXPECT_EQ(s->passempfaenger, 20);
  EXPECT_EQ(s->Ballphase, 5);
  EXPECT_EQ(s->wechsel_stufe[0], 0);
  EXPECT_EQ(s->wechsel_stufe[1], 0);

  EXPECT_FALSE(Spielfeld_Ballbesitz_Wechsel(s.get(), 32));
  EXPECT_FALSE(Spielfeld_Ballbesitz_Wechsel(nullptr, 3));
}

TEST_F(Situation, TheOffsideLineIsTheSecondLastDefenderAtMostHalfThePitch) {
  const struct {
    const char* name;
    uint8_t getauscht;
    int32_t halter;
    float verteidiger[3];  // x of side 1's players 16..18
    float angreifer[2];    // x of side 0's players 4 and 5
    float linie;
    int32_t vorderster;
  } faelle[] = {
      {"gegen x = L", 0, 3, {10500, 9000, 8500}, {7000, 8800}, 1800, 5},
      {"tief in der eigenen Haelfte", 0, 3, {2000, 1000, 1500}, {7000, 5000}, 5400, 4},
      {"gegen x = 0", 1, 3, {300, 1500, 2000}, {3000, 2500}, 1500, 5},
      {"ohne Ballhalter", 0, -1, {10500, 9000, 8500}, {7000, 8800}, 0, -1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    s->seiten_getauscht = f.getauscht;
    s->ballhalter = static_cast<int8_t>(f.halter);
    s->vorderster = -1;
    ball_setzen(5400.0f, 3000.0f);
    stellen(3, 5400.0f, 3000.0f);
    for (int k = 0; k < 3; ++k) stellen(16 + k, f.verteidiger[k], 1000.0f + 1000.0f * k);
    stellen(4, f.angreifer[0], 500.0f);
    stellen(5, f.angreifer[1], 5500.0f);
    // A player out of play after an injury stands nowhere for the line.
    stellen(19, f.getauscht ? 100.0f : 10700.0f, 3000.0f);
    s->spieler[19].status = SPIELER_AUF_DEM_FELD | 0x40;

    Spielfeld_Situation_Auswerten(s.get());
    EXPECT_FLOAT_EQ(s->abseitslinie, f.linie);
    EXPECT_EQ(s->vorderster, f.vorderster);
    if (f.vorderster >= 0) {
      EXPECT_FLOAT_EQ(s->vorderster_x, s->akteur[f.vorderster].x);
    }
  }
}

TEST_F(Situation, TheChaserStaysNearestWhileHeIsNearestToTheBallItself) {
  for (int32_t jaeger : {4, -1}) {
    SCOPED_TRACE(jaeger);
    s->jaeger[0] = jaeger;
    // The ball runs away from player 4, a metre behind it, toward player 5.
    s->ballhalter = -1;
    ball_setzen(5000.0f, 3000.0f, 900.0f, 0.0f);
    stellen(4, 4900.0f, 3000.0f);
    stellen(5, 5900.0f, 3150.0f);
    Spielfeld_Situation_Auswerten(s.get());
    EXPECT_EQ(s->naechster[0], jaeger == 4 ? 4 : 5);
    EXPECT_FLOAT_EQ(s->naechster_abstand[0], jaeger == 4 ? 100.0f : 150.0f);
  }
}

TEST_F(Situation, APlayerTakesALooseBallAtHisFeetAndTheOthersNearLookUp) {
  // The match-wide reach flag is clear: each player still reaches by his own action.
  ASSERT_EQ(s->reichweite, 0);
  ball_setzen(5000.0f, 3000.0f, 300.0f, 0.0f);
  ball_aktion().ziel_x = 6000.0f;
  Spielfeld_Akteur& a = stellen(20, 5000.0f, 3040.0f);
  stellen(21, 5800.0f, 2300.0f).reaktion = 0.3f;  // busy: he claims nothing himself
  stellen(22, 9000.0f, 3000.0f);

  Spielfeld_Situation_Auswerten(s.get());
  EXPECT_EQ(s->ballhalter, 20);
  EXPECT_EQ(s->letzte_seite, 1);
  EXPECT_EQ(a.denken, 1);
  // At his feet, a step toward where the ball was running, and stopped.
  EXPECT_FLOAT_EQ(ball().x, 5020.0f);
  EXPECT_FLOAT_EQ(ball().y, 3020.0f);
  EXPECT_EQ(ball().vx, 0.0f);
  EXPECT_EQ(ball_aktion().tempo, 0.0f);
  EXPECT_FLOAT_EQ(ball_aktion().ziel_x, ball().x);
  EXPECT_EQ(s->akteur[21].denken, 1);  // within 10 m of the loose ball
  EXPECT_EQ(s->akteur[22].denken, 0);
}

TEST_F(Situation, TheRefereeCallsAPendingOffsideWhenTheAttackerTakesTheBall) {
  s->schiri_aufmerksamkeit = 6;  // he sees everything
  s->abseits = 1;
  ball_setzen(2000.0f, 3000.0f, 300.0f, 0.0f);
  ball_aktion().ziel_x = 3000.0f;
  stellen(20, 2000.0f, 3040.0f);
  Spielfeld_Situation_Auswerten(s.get());
  // The main loop turns this state into the defenders' free kick.
  EXPECT_EQ(s->abseits, 2);
  const Spielfeld_Akteur& schiri = s->akteur[AKTEUR_SCHIEDSRICHTER];
  EXPECT_EQ(schiri.aktion[schiri.aktion_index].animation, 88);
}

TEST_F(Situation, AFastBallBouncesOffAPlayerAndAKeeperAtFullStretchParriesIt) {
  const struct {
    const char* name;
    float tempo;
    bool torwart;
    bool prallt;
  } faelle[] = {
      {"langsamer Ball", 1500, false, false},
      {"scharfer Ball", 3500, false, true},
      // The keeper dives sideways: the ball passes two metres from him.
      {"Parade", 3500, true, true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    s->ballhalter = -1;
    s->letzte_seite = 1;
    s->Ballphase = 0;
    Spielfeld_Akteur& a = stellen(0, 500.0f, 3000.0f);
    a.torwart = f.torwart;
    a.beruehr_timer = 0.0f;
    Spielfeld_Aktion& e = a.aktion[a.aktion_index];
    e.animation = f.torwart ? 47 : -1;  // "TORW ABWEHR SEITLICH OBEN"
    e.bild = 4;                         // the frame that meets the ball
    e.ziel_links = 0;
    e.ziel_unten = 0;
    const float y = f.torwart ? 3200.0f : 3000.0f;
    ball_setzen(f.torwart ? 900.0f : 540.0f, y, -f.tempo, 0.0f);
    s->ball_voraus_x = 0.0f;  // on its way to the goal line

    Spielfeld_Situation_Auswerten(s.get());
    if (!f.prallt) {
      EXPECT_EQ(s->ballhalter, 0);
      continue;
    }
    EXPECT_EQ(s->ballhalter, -1);
    EXPECT_EQ(s->letzte_seite, 0);
    EXPECT_EQ(s->torwart_beruehrung, f.torwart ? 1 : 0);
    EXPECT_LE(std::fabs(ball().vx), f.tempo * 4.0f / 7.0f);  // it loses at least three sevenths
    EXPECT_LE(ball_aktion().tempo, f.tempo * 0.5f * 4.0f / 7.0f);
    EXPECT_FLOAT_EQ(ball_aktion().ziel_x, ball().x + 2.0f * ball().vx);
    if (f.torwart) {
      EXPECT_NEAR(ball().y, 3200.0f, 1.0f);  // parried where it passed him
    }
  }
}

TEST_F(Situation, ABallJustBehindTheGoalLineIsPutBackWhenAPlayerTouchesIt) {
  const struct {
    const char* name;
    float x;
    float voraus_x;
    bool zurueck;
  } faelle[] = {
      {"knapp dahinter", 10815, 10700, true},
      {"zu weit dahinter", 10840, 10700, false},
      {"auf dem Weg hinaus", 10815, 10900, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    s->ballhalter = -1;
    s->Ballphase = 2;  // over the goal line
    stellen(20, 10790.0f, 3000.0f).beruehr_timer = 0.0f;
    ball_setzen(f.x, 3000.0f);
    s->ball_voraus_x = f.voraus_x;
    Spielfeld_Situation_Auswerten(s.get());
    EXPECT_EQ(s->Ballphase, f.zurueck ? 0 : 2);
    EXPECT_EQ(s->ballhalter, f.zurueck ? 20 : -1);
  }
}

TEST_F(Situation, ABallOffTheWoodworkThatStaysOnThePitchIsInPlayForAnyone) {
  // A rebound that came to rest near the goal but out of the keeper's reach
  // was once untakeable for the field players: they stood round it till the
  // whistle. Over the line it stays a restart's.
  const struct {
    const char* name;
    float x;
    int32_t phase_danach;
    int32_t halter;
  } faelle[] = {
      {"auf dem Feld", 10512, BALLPHASE_IM_SPIEL, 20},
      {"hinter der Linie", 10860, BALLPHASE_ABPRALLER, -1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    s->ballhalter = -1;
    s->Ballphase = BALLPHASE_ABPRALLER;
    stellen(20, f.x - 20.0f, 4749.0f).beruehr_timer = 0.0f;
    ball_setzen(f.x, 4749.0f);
    Spielfeld_Situation_Auswerten(s.get());
    EXPECT_EQ(s->Ballphase, f.phase_danach);
    EXPECT_EQ(s->ballhalter, f.halter);
  }
}

TEST_F(Situation, EvenTheWeakestChallengerSometimesWinsTheBallAndTheStrongestNotAlways) {
  const struct {
    const char* name;
    int16_t halter;
    int16_t herausforderer;
    bool taktik;  // both sides' tactics lift their players
    double von;
    double bis;  // share of contacts won, per cent
  } faelle[] = {
      // The chance never falls below 100 or rises above 900 of 1000, and only
      // one contact in five is a real challenge.
      {"schwaechster", 999, 0, true, 1.2, 2.8},
      {"staerkster", 0, 999, true, 15.5, 20.5},
      {"gleich stark", 500, 500, false, 10.0, 14.0},
  };
  constexpr int kVersuche = 3000;
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    for (int seite = 0; seite < 2; ++seite) {
      s->taktik_wert[seite][6] = f.taktik ? 0 : 100;
      s->taktik_wert[seite][7] = f.taktik ? 100 : 0;
      s->taktik_wahl[seite][7] = seite == 0 && f.taktik ? 2 : 0;
    }
    int gewonnen = 0;
    for (int n = 0; n < kVersuche; ++n) {
      s->ballhalter = 3;
      s->letzte_seite = 0;
      s->Ballphase = 0;
      ball_setzen(5000.0f, 3000.0f);
      stellen(3, 5000.0f, 3000.0f).beruehr_timer = 0.0f;
      s->spieler[3].werte[7] = f.halter;
      stellen(20, 5040.0f, 3000.0f).beruehr_timer = 0.0f;
      s->spieler[20].werte[7] = f.herausforderer;
      Spielfeld_Situation_Auswerten(s.get());
      if (s->ballhalter == 20) ++gewonnen;
    }
    const double anteil = 100.0 * gewonnen / kVersuche;
    EXPECT_GE(anteil, f.von);
    EXPECT_LE(anteil, f.bis);
  }
}

}  // namespace
