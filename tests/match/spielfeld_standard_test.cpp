// Set pieces and ball chasers: the free kick's wall, the penalty and the
// shoot-out kick, the chasers and takers of every restart, and the restart step.
#include "match/spielfeld_standard.h"

#include <gtest/gtest.h>

#include <cmath>

#include "feld_hilfe.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_linien.h"
#include "match/spielfeld_noten.h"
#include "match/spielfeld_standard_verhalten.h"
#include "platform/zufall.h"
#include "spielwelt.h"

namespace {

class Standard : public feld_hilfe::Feld {
 protected:
  void SetUp() override {
    Feld::SetUp();
    for (Spielfeld_Spieler& sp : s->spieler) sp.nummer = -1;
    for (Spielfeld_Akteur& a : s->akteur)
      for (Spielfeld_Aktion& e : a.aktion) e.animation = -1;
    for (int seite = 0; seite < 2; ++seite) {
      for (int k = 0; k < 7; ++k) s->wechsel_rein[seite][k] = s->wechsel_raus[seite][k] = -1;
      for (int32_t& t : s->schuetzen[seite]) t = -1;
    }
    s->ausfuehrender = s->zweiter_ausfuehrender = -1;
    s->balljaeger = -1;
    s->tempo_faktor = 1.0f;
    Spielfeld_Tore_Setzen(s.get());  // side 0 attacks the goal at x = 10800
    s->akteur[AKTEUR_BALL].ist_ball = 1;
    Zufall_Set_Seed(4711);
  }

  Spielfeld_Akteur& spieler(int i, float x, float y) {
    s->spieler[i].nummer = 100 + i;
    return stellen(i, x, y);
  }
  Spielfeld_Akteur& ball() { return s->akteur[AKTEUR_BALL]; }
  void ball_liegt(float x, float y) {
    ball().x = x;
    ball().y = y;
    ball().vx = ball().vy = 0.0f;
  }
  int mauer() const {
    int n = 0;
    for (const Spielfeld_Akteur& a : s->akteur)
      if (a.rolle >= ROLLE_MAUER && a.rolle < ROLLE_MAUER + STANDARD_MAUER_MAX) ++n;
    return n;
  }
};

TEST_F(Standard, TheWallGrowsTheNearerTheFreeKickIsToTheGoal) {
  const float abwehr[6][2] = {{10000, 3000}, {10100, 3200}, {10200, 3400}, {10300, 3600}, {10400, 3800}, {10500, 4000}};
  for (int k = 0; k < 6; ++k) spieler(16 + k, abwehr[k][0], abwehr[k][1]);
  // clang-format off
  const struct {
    const char* name;
    float x, y;
    int mauer;
  } faelle[] = {
      {"19 m", 8900, 3403, 4},  {"20 m", 8800, 3403, 3},  {"26 m", 8200, 3403, 3},
      {"27 m", 8100, 3403, 2},  {"32 m", 7601, 3403, 2},  {"32 m genau", 7600, 3403, 1},
      {"48 m", 6000, 3403, 1},  {"weit aussen", 9300, 5903, 1},
      {"an der Torlinie", 9700, 2403, 1},
  };
  // clang-format on
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Spielfeld_Freistoss(s.get(), f.x + 0.7f, f.y + 0.7f, 0);
    EXPECT_EQ(mauer(), f.mauer);
    EXPECT_FLOAT_EQ(ball().x, f.x);  // whole centimetres
    EXPECT_FLOAT_EQ(ball().y, f.y);
    EXPECT_EQ(s->Zustand, ZUSTAND_FREISTOSS);
    EXPECT_EQ(s->standard_seite, 0);
    EXPECT_EQ(s->letzte_seite, 1);
    EXPECT_EQ(s->Ballphase, BALLPHASE_IM_SPIEL);
  }
  // The nearest defender stands first in the wall.
  Spielfeld_Freistoss(s.get(), 8900.0f, 3100.0f, 0);
  EXPECT_EQ(s->akteur[16].rolle, ROLLE_MAUER);
  EXPECT_EQ(s->akteur[17].rolle, ROLLE_MAUER + 1);
  EXPECT_EQ(s->akteur[18].rolle, ROLLE_MAUER + 2);
}

TEST_F(Standard, APenaltyIsTakenAtTheSpotOfTheEndWhereTheBallLies) {
  const struct {
    float ball_x;
    uint8_t getauscht;
    float punkt_x;
    int8_t seite;
  } faelle[] = {{9000, 0, 9700, 0}, {2000, 0, 1100, 1}, {9000, 1, 9700, 1}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.ball_x << " " << int(f.getauscht));
    s->seiten_getauscht = f.getauscht;
    s->abseits = 1;
    s->kurz_zaehler[0] = 5;
    ball_liegt(f.ball_x, 3000.0f);
    ball().hoehe = 80.0f;
    Spielfeld_Elfmeter(s.get());
    EXPECT_FLOAT_EQ(ball().x, f.punkt_x);
    EXPECT_FLOAT_EQ(ball().y, 3403.0f);
    EXPECT_EQ(ball().hoehe, 0.0f);
    EXPECT_EQ(s->standard_seite, f.seite);
    EXPECT_EQ(s->letzte_seite, 1 - f.seite);
    EXPECT_EQ(s->Zustand, ZUSTAND_ELFMETER);
    EXPECT_EQ(s->standard_flag[STANDARD_ELFMETER], 1);
    EXPECT_EQ(s->abseits, 0);
    EXPECT_EQ(s->kurz_zaehler[0], 0);
    EXPECT_EQ(s->schuss_phase, 2);
  }
}

TEST_F(Standard, AtARestartOnlyTheSideAwardedTheBallGetsItsTakerAndHisPartner) {
  const struct {
    const char* name;
    int32_t zustand;
    uint8_t freistoss_art;
    uint8_t rolle, zweite_rolle;
    bool zweiter_denkt;
  } faelle[] = {
      {"Einwurf", ZUSTAND_EINWURF, 0, ROLLE_EINWURF, ROLLE_EINWURF_ANNAHME, true},
      {"Ecke", ZUSTAND_ECKE, 0, ROLLE_ECKE, 0, false},
      {"Freistoss kurz", ZUSTAND_FREISTOSS, 1, ROLLE_FREISTOSS, ROLLE_FREISTOSS_PARTNER, true},
      {"Freistoss direkt", ZUSTAND_FREISTOSS, 0, ROLLE_FREISTOSS, 0, false},
      {"Elfmeter", ZUSTAND_ELFMETER, 0, ROLLE_ELFMETER, 0, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    for (Spielfeld_Akteur& a : s->akteur) a.rolle = a.denken = a.ball_anspruch = 0;
    spieler(5, 5100.0f, 3000.0f);
    spieler(6, 5600.0f, 3000.0f);
    spieler(20, 4990.0f, 3000.0f);  // the other side stands nearest
    s->statistik[5][STATISTIK_BALL_ERHALTEN] = 0;
    s->ballhalter = -1;
    s->Zustand = f.zustand;
    s->freistoss_art = f.freistoss_art;
    s->letzte_seite = 1;
    ball_liegt(5000.0f, 3000.0f);
    Spielfeld_Balljaeger_Waehlen(s.get());
    EXPECT_EQ(s->akteur[5].rolle, f.rolle);
    EXPECT_EQ(s->ballhalter, 5);
    EXPECT_EQ(s->statistik[5][STATISTIK_BALL_ERHALTEN], 1);
    EXPECT_TRUE(s->akteur[5].ball_anspruch && s->akteur[5].denken);
    EXPECT_EQ(s->akteur[6].rolle, f.zweite_rolle);
    EXPECT_EQ(s->akteur[6].denken, f.zweiter_denkt ? 1 : 0);
    EXPECT_EQ(s->akteur[20].rolle, 0);
    EXPECT_EQ(s->akteur[20].ball_anspruch, 0);
    EXPECT_EQ(s->jaeger[0], 5);
    EXPECT_EQ(s->jaeger[1], -1);
    EXPECT_EQ(s->balljaeger, 5);
  }
}

TEST_F(Standard, AGoalKeeperTakesTheGoalKickUnlessATakerIsNamed) {
  spieler(0, 300.0f, 3403.0f).torwart = 1;
  spieler(5, 560.0f, 2490.0f);
  s->Zustand = ZUSTAND_ABSTOSS;
  s->letzte_seite = 1;
  ball_liegt(550.0f, 2487.0f);
  Spielfeld_Balljaeger_Waehlen(s.get());
  EXPECT_EQ(s->akteur[0].rolle, ROLLE_ABSTOSS);
  EXPECT_EQ(s->ballhalter, 0);
  EXPECT_EQ(s->akteur[5].rolle, 0);
  EXPECT_FLOAT_EQ(s->balljaeger_reichweite, 2.0f);

  s->akteur[0].rolle = 0;
  s->ausfuehrender = 105;
  Spielfeld_Balljaeger_Waehlen(s.get());
  EXPECT_EQ(s->akteur[5].rolle, ROLLE_ABSTOSS);
  EXPECT_EQ(s->ballhalter, 5);
  EXPECT_EQ(s->ausfuehrender, -1);  // named for one restart only
}

TEST_F(Standard, InOpenPlayBothSidesChaseAndTheQuickerIsTheFirstChaser) {
  spieler(3, 5100.0f, 3000.0f);
  spieler(4, 5500.0f, 3000.0f);
  spieler(20, 4950.0f, 3000.0f);
  spieler(21, 4000.0f, 3000.0f);
  s->wechsel_raus[1][0] = 20;  // about to go off: he chases nothing
  ball_liegt(5000.0f, 3000.0f);
  Spielfeld_Balljaeger_Waehlen(s.get());
  EXPECT_EQ(s->jaeger[0], 3);
  EXPECT_EQ(s->jaeger[1], 21);
  EXPECT_EQ(s->balljaeger, 3);
  EXPECT_FLOAT_EQ(s->balljaeger_reichweite, 102.0f);
  EXPECT_EQ(s->ballhalter, -1);
  EXPECT_TRUE(s->akteur[3].ball_anspruch && s->akteur[21].ball_anspruch);
  EXPECT_EQ(s->akteur[4].ball_anspruch, 0);
  EXPECT_EQ(s->akteur[3].rolle, 0);
}

TEST_F(Standard, AKickOffWithoutASecondChaserStillGetsAPartner) {
  spieler(9, 5350.0f, 3403.0f).vx = 300.0f;
  spieler(10, 5000.0f, 3000.0f).rolle = 37;  // a keeper's stance: no chaser
  spieler(11, 5300.0f, 3000.0f);
  s->wechsel_raus[0][0] = 11;
  s->akteur[25].rolle = ROLLE_ANSTOSS;  // left from the last kick-off
  s->Zustand = ZUSTAND_ANSTOSS;
  s->letzte_seite = 1;
  ball_liegt(5400.0f, 3403.0f);
  Spielfeld_Balljaeger_Waehlen(s.get());
  EXPECT_EQ(s->akteur[9].rolle, ROLLE_ANSTOSS);
  EXPECT_EQ(s->akteur[9].vx, 0.0f);
  EXPECT_FLOAT_EQ(s->akteur[9].aktion[0].ziel_x, 5350.0f);
  EXPECT_EQ(s->ballhalter, 9);
  EXPECT_EQ(s->akteur[10].rolle, ROLLE_ANSTOSS_PARTNER);
  EXPECT_EQ(s->akteur[10].ball_anspruch, 1);
  EXPECT_EQ(s->akteur[25].rolle, 0);
}

// A player who walked off hurt or sent off keeps his on-the-pitch mark for
// the records, but he takes no restart: chosen as the thrower, he stood on the
// bench with the ball and the match waited for him to its end. His state is
// the one his walk leaves (his marks, out of play); he stands by the ball
// here so that only that state keeps him out.
TEST_F(Standard, APlayerWhoWalkedOffHurtOrSentOffTakesNoRestart) {
  const struct {
    const char* name;
    int32_t zustand;
    uint8_t rolle;
    uint32_t grund;
  } faelle[] = {{"Einwurf, verletzt", ZUSTAND_EINWURF, ROLLE_EINWURF, SPIELER_VERLETZT},
                {"Einwurf, vom Platz gestellt", ZUSTAND_EINWURF, ROLLE_EINWURF, SPIELER_ROT},
                {"Anstoss, verletzt", ZUSTAND_ANSTOSS, ROLLE_ANSTOSS, SPIELER_VERLETZT}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    for (Spielfeld_Akteur& a : s->akteur) a.rolle = a.denken = a.ball_anspruch = 0;
    spieler(5, 5050.0f, 3000.0f);
    s->spieler[5].status |= f.grund | SPIELER_HAT_FELD_VERLASSEN;
    s->akteur[5].aktiv = 0;
    spieler(6, 5600.0f, 3000.0f);
    spieler(7, 5900.0f, 3000.0f);
    s->ballhalter = -1;
    s->Zustand = f.zustand;
    s->letzte_seite = 1;
    ball_liegt(5000.0f, 3000.0f);
    Spielfeld_Balljaeger_Waehlen(s.get());
    EXPECT_EQ(s->akteur[5].rolle, 0);
    EXPECT_EQ(s->akteur[5].ball_anspruch, 0);
    EXPECT_EQ(s->akteur[6].rolle, f.rolle);
    EXPECT_EQ(s->ballhalter, 6);
  }
}

// Nor does he stand in a wall: chosen, he walked from the bench into it and,
// his role over after the kick, stood there out of play to the final whistle.
TEST_F(Standard, APlayerWhoWalkedOffHurtOrSentOffStandsInNoWall) {
  for (const uint32_t grund : {SPIELER_VERLETZT, SPIELER_ROT}) {
    SCOPED_TRACE(grund);
    for (Spielfeld_Akteur& a : s->akteur) a.rolle = 0;
    // A free kick for side 1 far from goal: a wall of one from side 0.
    spieler(5, 5050.0f, 3000.0f);
    s->spieler[5].status |= grund | SPIELER_HAT_FELD_VERLASSEN;
    s->akteur[5].aktiv = 0;
    spieler(6, 5600.0f, 3000.0f);
    spieler(7, 5900.0f, 3000.0f);
    Spielfeld_Freistoss(s.get(), 5000.0f, 3000.0f, 1);
    EXPECT_EQ(s->akteur[5].rolle, 0);
    EXPECT_EQ(s->akteur[6].rolle, ROLLE_MAUER);
    EXPECT_EQ(mauer(), 1);
  }
}

// A kick-off ends every role left from before: a wall member, a free kick's
// partner running up or a shooter had no kick-off step, stood where they were
// and held up the kick-off to the match's end. A player walking on keeps his.
TEST_F(Standard, AKickOffEndsTheRolesLeftFromEarlierSetPieces) {
  spieler(9, 5350.0f, 3403.0f);
  spieler(10, 5300.0f, 3000.0f);
  spieler(5, 1100.0f, 3100.0f).rolle = 35;   // a wall member still standing
  spieler(27, 2700.0f, 2500.0f).rolle = 27;  // a free kick's partner running up
  spieler(28, 9000.0f, 4000.0f).rolle = ROLLE_SCHIESSEN;
  spieler(12, 5400.0f, 0.0f).rolle = ROLLE_KOMMT_REIN;
  s->Zustand = ZUSTAND_ANSTOSS;
  s->letzte_seite = 1;
  ball_liegt(5400.0f, 3403.0f);
  Spielfeld_Balljaeger_Waehlen(s.get());
  EXPECT_EQ(s->akteur[9].rolle, ROLLE_ANSTOSS);
  EXPECT_EQ(s->akteur[5].rolle, 0);
  EXPECT_EQ(s->akteur[27].rolle, 0);
  EXPECT_EQ(s->akteur[28].rolle, 0);
  EXPECT_EQ(s->akteur[12].rolle, ROLLE_KOMMT_REIN);
}

TEST_F(Standard, TheRestartStepWaitsForTheRefereeThenPutsEveryoneInPlace) {
  spieler(5, 9000.0f, 1000.0f).vx = 200.0f;
  s->Zustand = ZUSTAND_ECKE;
  s->letzte_seite = 1;
  ball_liegt(10800.0f, 8.0f);

  s->akteur[AKTEUR_SCHIEDSRICHTER].aktion[0].halten = 1;  // still whistling
  EXPECT_EQ(Spielfeld_Standard_Aufstellen(s.get()), 0);
  EXPECT_EQ(s->neustart, 0);
  s->akteur[AKTEUR_SCHIEDSRICHTER].aktion[0].halten = 0;

  // The taker is sent behind the corner for his run-up: put straight there.
  EXPECT_EQ(Spielfeld_Standard_Aufstellen(s.get()), 1);
  EXPECT_NE(s->akteur[5].rolle, 0);
  EXPECT_FLOAT_EQ(s->akteur[5].x, 11100.0f);
  EXPECT_FLOAT_EQ(s->akteur[5].y, -92.0f);
  EXPECT_EQ(s->neustart, 1);
  EXPECT_EQ(Spielfeld_Standard_Aufstellen(s.get()), 0);  // once per restart

  // While the goal is celebrated nobody jumps; a player far from the centre says so.
  s->neustart = 0;
  s->Zustand = ZUSTAND_TOR;
  s->akteur[5].vx = s->akteur[5].vy = 0.0f;
  EXPECT_EQ(Spielfeld_Standard_Aufstellen(s.get()), 2);
  s->neustart = 0;
  stellen(5, 5400.0f, 3000.0f);
  EXPECT_EQ(Spielfeld_Standard_Aufstellen(s.get()), 0);
  EXPECT_EQ(s->neustart, 1);
}

class Elfmeterschiessen : public spielwelt::Spielwelt {};

TEST_F(Elfmeterschiessen, EveryKickGoesAtTheGoalAtXZero) {
  Spielfeld* s = anlegen();
  ASSERT_NE(s, nullptr);
  aufstellen(*s);
  EXPECT_TRUE(Spielfeld_Elfmeterschiessen_Bereit(lock));

  for (int32_t seite = 0; seite < 2; ++seite) {
    SCOPED_TRACE(seite);
    const int32_t schuetze = seite == 0 ? 7 : 23;
    s->ball_ereignis = 1;
    Spielfeld_Elfmeterschiessen_Starten(lock, seite, schuetze);
    EXPECT_EQ(s->tor_x[seite], 0);
    EXPECT_EQ(s->seiten_getauscht, seite ^ 1);
    EXPECT_FLOAT_EQ(s->akteur[AKTEUR_BALL].x, 1100.0f);
    EXPECT_FLOAT_EQ(s->akteur[AKTEUR_BALL].y, 3403.0f);
    EXPECT_EQ(s->letzte_seite, 1 - seite);
    EXPECT_EQ(s->Zustand, ZUSTAND_ELFMETERSCHIESSEN);
    EXPECT_EQ(s->elfer_stand, 1);
    EXPECT_EQ(s->elfer_countdown, 15);
    EXPECT_EQ(s->ball_ereignis, 0);
    EXPECT_FALSE(Spielfeld_Elfmeterschiessen_Bereit(lock));
    // The named taker steps up.
    Spielfeld_Balljaeger_Waehlen(s);
    EXPECT_EQ(s->akteur[schuetze].rolle, ROLLE_ELFMETER);
    EXPECT_EQ(s->ballhalter, schuetze);
    s->elfer_stand = 2;
    EXPECT_TRUE(Spielfeld_Elfmeterschiessen_Bereit(lock));
    s->akteur[schuetze].rolle = 0;
  }
  EXPECT_TRUE(Spielfeld_Elfmeterschiessen_Bereit(lock + 1));
}

}  // namespace
