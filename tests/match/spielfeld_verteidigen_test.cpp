// A field player while the other side has the ball: when he tackles and with
// which tackle, how often the side's hardness lets him, pressing, marking his
// man from the goal side, and the band of the offside trap at either end.
#include "match/spielfeld_verteidigen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "feldspieler_hilfe.h"
#include "match/animations_satz.h"

namespace {

constexpr int32_t kGraetschen = 62;
constexpr int32_t kEinwurf = 73;
constexpr int32_t kHakeln = 101;

// Side 1 defends the goal at x = L against side 0.
class Verteidigen : public feldspieler_hilfe::Feldspieler {
 protected:
  // Defender 20 at (x, 3403) and the ball `abstand` in front of him, held by
  // player 9 when `halter`.
  Spielfeld_Akteur& lage(float x, float abstand, bool halter) {
    leeren();
    Spielfeld_Akteur& a = spieler(20, x, 3403, 100);
    ball_setzen(x - abstand, 3403);
    if (halter) {
      spieler(9, x - abstand, 3403, 100);
      s->ballhalter = 9;
    } else {
      s->ballhalter = -1;
    }
    return a;
  }
};

TEST_F(Verteidigen, HeTacklesABallAtHisFeetButNeverAThrowerAndChoosesHisTackleByDistanceAndHeight) {
  const struct {
    const char* name;
    float x;  // his place; his goal line is at 10800
    float abstand;
    float hoehe;
    bool halter;
    int32_t halter_animation;
    int32_t gegner_am_halter;
    int16_t zweikampf;
    float denk_akku;
    uint8_t kein_kontakt;
    int32_t erwartet;  // -1: no tackle
  } faelle[] = {
      {"freier Ball, flach", 6000, 200, 0, false, 0, 0, 0, 1.0f, 0, kGraetschen},
      {"freier Ball, nah", 6000, 100, 0, false, 0, 0, 0, 1.0f, 0, kHakeln},
      {"freier Ball, springt", 6000, 200, 20, false, 0, 0, 0, 1.0f, 0, kHakeln},
      {"freier Ball, zu hoch", 6000, 200, 60, false, 0, 0, 0, 1.0f, 0, -1},
      {"ausser Reichweite", 6000, 310, 0, false, 0, 0, 0, 1.0f, 0, -1},
      {"starker Zweikaempfer reicht weiter", 6000, 390, 0, false, 0, 0, 800, 1.0f, 0, kGraetschen},
      {"im Denktakt laeuft er", 6000, 200, 0, false, 0, 0, 0, 0.0f, 0, -1},
      {"keine Ballberuehrung", 6000, 200, 0, false, 0, 0, 0, 1.0f, 1, -1},
      {"Halter vor dem Tor, frei", 9000, 200, 0, true, 0, 0, 0, 1.0f, 0, kGraetschen},
      {"Halter vor dem Tor, bedraengt", 9000, 200, 0, true, 0, 1, 0, 1.0f, 0, -1},
      {"Halter im Mittelfeld", 6000, 200, 0, true, 0, 0, 0, 1.0f, 0, -1},
      {"Einwurf vor dem Tor", 9000, 200, 0, true, kEinwurf, 0, 0, 1.0f, 0, -1},
  };
  const Animations_Satz* graetsche = Animations_Satz_Holen(kGraetschen);
  ASSERT_NE(graetsche, nullptr);
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Spielfeld_Akteur& a = lage(f.x, f.abstand, f.halter);
    ball().hoehe = f.hoehe;
    ball().vx = 100.0f;
    s->denk_akku = f.denk_akku;
    s->spieler[20].werte[2] = f.zweikampf;
    a.aktion[0].kein_kontakt = f.kein_kontakt;
    if (f.halter) {
      s->akteur[9].aktion[0].animation = f.halter_animation;
      s->spieler[9].gegner_nah = f.gegner_am_halter;
    }
    // The dispatcher sends him: the other side has the ball, or nobody has.
    Spielfeld_Akteur_Verteiler(s.get(), 20);
    const Spielfeld_Aktion& e = aktion(20);
    if (f.erwartet == -1) {
      EXPECT_NE(e.animation, kGraetschen);
      EXPECT_NE(e.animation, kHakeln);
      continue;
    }
    EXPECT_EQ(e.animation, f.erwartet);
    EXPECT_EQ(e.schleifen, 1);
    EXPECT_FLOAT_EQ(e.bild_zeit, std::trunc(graetsche->Ms_Pro_Bild));  // both at the sliding tackle's pace
    EXPECT_FLOAT_EQ(e.ziel_x, std::trunc(ball().x + 30.0f));
    EXPECT_FLOAT_EQ(e.tempo, std::trunc(Spielfeld_Spieler_Tempo(&s->spieler[20]) * 1.7f));
  }
}

TEST_F(Verteidigen, TheSidesHardnessLetsHimTackleOneInThreeOrOneInSeven) {
  // A holder in midfield who is not under pressure, a defender who wins every
  // value draw: only the hardness gate is left.
  s->spieler[20].werte[2] = 999;
  const struct {
    uint8_t haerte;
    double anteil;
  } faelle[] = {{0, 1.0 / 7.0}, {2, 1.0 / 3.0}};
  constexpr int kVersuche = 2100;
  for (const auto& f : faelle) {
    SCOPED_TRACE(static_cast<int>(f.haerte));
    s->taktik_wahl[1][6] = f.haerte;
    int tacklings = 0;
    for (int n = 0; n < kVersuche; ++n) {
      lage(6000, 200, true);
      s->denk_akku = 1.0f;
      Spielfeld_Feldspieler_Verteidigen(s.get(), 20, 1);
      if (aktion(20).animation == kGraetschen) ++tacklings;
    }
    EXPECT_NEAR(static_cast<double>(tacklings) / kVersuche, f.anteil * 0.999, 0.03);
  }
}

TEST_F(Verteidigen, ThePressingPlayersGoForTheBallWithinTheReachOfTheirForechecking) {
  // A loose ball rolling toward his goal; he forechecks "rechtzeitig" (2):
  // he presses while the ball is within 10 + 40 + 10 m of his goal line.
  const struct {
    const char* name;
    bool erster;
    float ball_x;
    bool presst;
  } faelle[] = {
      {"erster, nah genug", true, 5000, true},
      {"erster, zu weit weg", true, 4600, false},
      {"kein Pressingspieler", false, 5000, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    leeren();
    s->jaeger[1] = f.erster ? 20 : -1;
    s->zweiter_jaeger[1] = -1;
    spieler(20, f.ball_x + 2500, 3403);
    ball_setzen(f.ball_x, 3403, 300, 0);
    Spielfeld_Feldspieler_Verteidigen(s.get(), 20, 1);
    if (f.presst) {
      // At the pace his reach point was worked out with.
      EXPECT_FLOAT_EQ(aktion(20).tempo, std::trunc(Spielfeld_Spieler_Tempo(&s->spieler[20])));
      EXPECT_GT(aktion(20).ziel_x, f.ball_x);
      EXPECT_LT(aktion(20).ziel_x, f.ball_x + 2500);
      EXPECT_FLOAT_EQ(s->akteur[20].reaktion, 0.001f);
    } else {
      EXPECT_TRUE(nichts_getan(20));
    }
  }
}

TEST_F(Verteidigen, HeMarksHisManFromTheGoalSideUnlessTheManIsOutWide) {
  // Attacker 9 stands still 10 m in front of defender 20 (his goal at x = L);
  // the ball is far away on the other wing.
  const struct {
    const char* name;
    bool gemeldet;   // the attacker came near him
    bool zugeteilt;  // he is told to mark him
    float mann_y;
    bool deckt;
  } faelle[] = {
      {"kam nah", true, false, 3403, true},
      {"Manndeckung", false, true, 3403, true},
      {"keiner", false, false, 3403, false},
      {"auf dem Fluegel", true, false, 1500, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    leeren();
    ball_setzen(6000, 6000);
    s->ballhalter = -1;
    spieler(20, 8000, 3403, 200);
    spieler(9, 7000, f.mann_y, 200);
    s->spieler[20].angreifer = f.gemeldet ? 9 : -1;
    s->spieler[20].deckt = f.zugeteilt ? 9 : -1;
    Spielfeld_Feldspieler_Verteidigen(s.get(), 20, 1);
    if (f.deckt) {
      EXPECT_FLOAT_EQ(aktion(20).ziel_x, 7150);
      EXPECT_FLOAT_EQ(aktion(20).ziel_y, f.mann_y);
    } else {
      EXPECT_TRUE(nichts_getan(20));
    }
    EXPECT_EQ(s->spieler[20].angreifer, -1);  // he looks afresh at his next think
  }
}

TEST_F(Verteidigen, TheOffsideTrapHoldsItsDefendersJustInFrontOfTheLineAtEitherEnd) {
  // The trap is on and the defenders' line lies 15 m in front of the goal. A
  // defender whose place is 10 m out steps up a metre in front of the line,
  // but never closer than 3.5 m behind the ball.
  const struct {
    const char* name;
    int seite;
    float ball_tiefe;  // the ball's distance from his goal line
    float ziel_tiefe;
  } faelle[] = {
      {"Tor bei x = 0", 0, 5000, 1600},
      {"Tor bei x = L", 1, 5000, 1600},
      {"Ball nah an der Linie, Tor bei x = 0", 0, 1700, 1350},
      {"Ball nah an der Linie, Tor bei x = L", 1, 1700, 1350},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    leeren();
    s->abseitsfalle = 1;
    s->abseitslinie = 1500.0f;
    s->ballhalter = -1;
    const int i = f.seite == 0 ? 5 : 21;
    const auto x = [&](float tiefe) { return f.seite == 0 ? tiefe : 10800.0f - tiefe; };
    spieler(i, x(1000), 3403, 200);
    ball_setzen(x(f.ball_tiefe), 500);
    s->denk_akku = 1.0f;
    Spielfeld_Feldspieler_Verteidigen(s.get(), i, f.seite);
    EXPECT_FLOAT_EQ(aktion(i).ziel_x, x(f.ziel_tiefe));
    EXPECT_EQ(s->abseitsfalle, 1);
  }
}

}  // namespace
