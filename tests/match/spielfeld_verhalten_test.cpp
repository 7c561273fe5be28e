// The routines the players' behaviours share: the clamp to the pitch, the
// keeper's saves and the contact actions with their order and limits, where a
// player meets the ball and how high it is there, the offside trap and the
// bench places.
#include "match/spielfeld_verhalten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "feld_hilfe.h"

namespace {

class Verhalten : public feld_hilfe::Ballfeld {
 protected:
  Spielfeld_Aktion& ball_aktion() { return ball().aktion[0]; }
};

TEST(Begrenzen, APointIsKeptHalfAMetreInsideTheLines) {
  const struct {
    float x, y, ex, ey;
  } faelle[] = {
      {-5.0f, 7000.0f, 50.0f, 6756.0f},
      {-0.0f, -1e9f, 50.0f, 50.0f},
      {20000.0f, 3403.0f, 10750.0f, 3403.0f},
      {5400.0f, 3403.0f, 5400.0f, 3403.0f},
      {50.0f, 6756.0f, 50.0f, 6756.0f},
      {10750.5f, 49.9f, 10750.0f, 50.0f},
      {-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(), 50.0f, 6756.0f},
  };
  for (const auto& f : faelle) {
    float x = f.x;
    float y = f.y;
    Spielfeld_Punkt_Begrenzen(&x, &y);
    EXPECT_EQ(x, f.ex) << f.x << "," << f.y;
    EXPECT_EQ(y, f.ey) << f.x << "," << f.y;
    EXPECT_FALSE(std::signbit(x));
  }
}

TEST_F(Verhalten, TheKeepersSavesAreTriedInTheirOrderWithinTheirLimits) {
  const struct {
    const char* name;
    float abstand, hoehe, zeit, ball_tempo;
    int32_t erwartet;
  } faelle[] = {
      // The catch standing comes before the parry that would fit as well.
      {"faengt vor Faustabwehr", 20, 225, 0.2f, 3000, 44},
      {"zu hoch zum Fangen im Stehen", 20, 240, 0.2f, 3000, 35},
      {"faengt oben", 3, 250, 0.2f, 2500, 40},
      {"zu schnell zum Fangen oben", 3, 250, 0.2f, 3500, 35},
      // A wide dive needs no exact frame for a ball that is already there.
      {"hechtet hoch", 240, 200, 0.05f, 5000, 47},
      {"hechtet flach", 240, 100, 0.05f, 5000, 48},
      {"ohne Abstand kein Hecht", 0, 100, 0.05f, 5000, -1},
      {"zu schnell fuer jede Abwehr", 240, 200, 0.05f, 6500, -1},
      {"zu spaet", 20, 225, 0.5f, 3000, -1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    ball_aktion().tempo = f.ball_tempo;
    EXPECT_EQ(Spielfeld_Torwart_Abwehr_Waehlen(s.get(), 0, f.abstand, f.hoehe, f.zeit), f.erwartet);
  }

  // Choosing a catch tells that the keeper no longer walks up to the ball; a parry does not.
  ball_aktion().tempo = 3000;
  s->torwart_bereit = 1;
  ASSERT_EQ(Spielfeld_Torwart_Abwehr_Waehlen(s.get(), 0, 20, 240, 0.2f), 35);
  EXPECT_EQ(s->torwart_bereit, 1);
  ASSERT_EQ(Spielfeld_Torwart_Abwehr_Waehlen(s.get(), 0, 20, 225, 0.2f), 44);
  EXPECT_EQ(s->torwart_bereit, 0);
}

TEST_F(Verhalten, NoSaveTakesABallFasterThanItsLimit) {
  const std::map<int32_t, float> grenze = {{44, 4000}, {40, 3000}, {35, 4000}, {45, 2500}, {46, 2500},
                                           {50, 4000}, {51, 4000}, {47, 6000}, {48, 6000}, {49, 4000}};
  int gewaehlt = 0;
  for (const float tempo : {2501.0f, 3001.0f, 4001.0f, 6001.0f}) {
    ball_aktion().tempo = tempo;
    for (float abstand = 0; abstand <= 500; abstand += 10)
      for (float hoehe = -10; hoehe <= 320; hoehe += 10)
        for (float zeit = 0; zeit <= 0.5f; zeit += 0.02f) {
          const int32_t v = Spielfeld_Torwart_Abwehr_Waehlen(s.get(), 0, abstand, hoehe, zeit);
          if (v == -1) continue;
          ++gewaehlt;
          ASSERT_TRUE(grenze.count(v)) << v;
          ASSERT_LE(tempo, grenze.at(v)) << v << " " << abstand << " " << hoehe << " " << zeit;
        }
  }
  EXPECT_GT(gewaehlt, 0);
}

TEST_F(Verhalten, TheContactActionIsTheFirstThatFitsItsFrameReachAndHeight) {
  // Frames that meet the ball: 4 of "SEITEN FALL ZIEHER" at 18 per second, 3 of
  // "KOPFBALL" at 15 and 3 of "FLUKOPFBALL" at 16.
  const struct {
    const char* name;
    bool erlaubt;
    int32_t gegner_nah, kopfball;
    float versatz, hoehe, zeit;
    int32_t erwartet;
  } faelle[] = {
      {"Fallrueckzieher mit Platz", true, 0, 300, 60, 100, 0.2222f, 70},
      {"Gegner nah: Kopfball", true, 1, 300, 60, 100, 0.2222f, 63},
      {"nicht erlaubt: Kopfball", false, 0, 300, 60, 100, 0.2222f, 63},
      {"Flugkopfball", false, 0, 300, 190, 150, 0.1875f, 74},
      {"Flugkopfball knapp kurz", false, 0, 300, 111, 150, 0.1875f, 74},
      {"Flugkopfball zu kurz", false, 0, 300, 110, 150, 0.1875f, -1},
      {"Flugkopfball knapp weit", false, 0, 300, 269, 150, 0.1875f, 74},
      {"Flugkopfball zu weit", false, 0, 300, 270, 150, 0.1875f, -1},
      {"zu hoch", false, 0, 300, 190, 200, 0.1875f, -1},
      {"guter Kopfballspieler kommt hoeher", false, 0, 900, 190, 200, 0.1875f, 74},
      {"zu spaet", false, 0, 300, 190, 150, 0.4f, -1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    s->spieler[5].gegner_nah = f.gegner_nah;
    s->spieler[5].werte[15] = static_cast<int16_t>(f.kopfball);
    EXPECT_EQ(Spielfeld_Ballkontakt_Waehlen(s.get(), 5, f.versatz, f.hoehe, f.zeit, f.erlaubt), f.erwartet);
  }
  EXPECT_EQ(Spielfeld_Ballkontakt_Waehlen(s.get(), 32, 190, 150, 0.1875f, false), -1);  // not a player
}

TEST_F(Verhalten, APlayerMeetsTheBallOnItsPathNoLaterThanIt) {
  // A ball rolling along y = 3000 toward high x; the player comes from the side.
  ball_setzen(5000, 3000, 1000, 0);
  Spielfeld_Akteur& a = stellen(20, 6000, 3600);
  float d = std::hypot(1000.0f, 600.0f);
  float v = 600;
  float x = 0, y = 0, h = -1;
  const int32_t t = Spielfeld_Ballannahme_Punkt(s.get(), 20, &a, &d, &v, &x, &y, &h, 4000);
  ASSERT_NE(t, -1);
  EXPECT_FLOAT_EQ(y, 3000.0f);
  EXPECT_GT(x, 5000.0f);
  EXPECT_LE(std::hypot(x - a.x, y - a.y) / v, (x - 5000.0f) / 1000.0f + 0.01f);
  EXPECT_EQ(t, static_cast<int32_t>(std::hypot(x - a.x, y - a.y)));
  EXPECT_EQ(h, 0.0f);          // on the ground
  EXPECT_FLOAT_EQ(d, 600.0f);  // the look-ahead point (6000, 3000) is nearer than the ball

  // A ball lying still is met where it lies; beyond the radius nothing is written.
  ball_setzen(3000, 3000, 0, 0);
  stellen(21, 3000, 4500);
  d = 1500;
  v = 600;
  h = -1;
  EXPECT_EQ(Spielfeld_Ballannahme_Punkt(s.get(), 21, &s->akteur[21], &d, &v, &x, &y, &h, 4000), 1500);
  EXPECT_FLOAT_EQ(x, 3000.0f);
  EXPECT_FLOAT_EQ(y, 3000.0f);
  x = y = h = -7;
  EXPECT_EQ(Spielfeld_Ballannahme_Punkt(s.get(), 21, &s->akteur[21], &d, &v, &x, &y, &h, 1000), -1);
  EXPECT_EQ(x, -7.0f);
  EXPECT_EQ(h, -7.0f);
}

// A ball from (1000, 3000) toward high x at 10 m/s that went up at 9.81 m/s a
// tenth of a second ago: 2 m high after 0.2852 s and again after 0.7148 s of
// its flight, at most 2.45 m.
class Flug : public Verhalten {
 protected:
  void SetUp() override {
    Verhalten::SetUp();
    ball_setzen(1000, 3000, 1000, 0);
    ball_aktion().vz0 = 981;
    ball().flug_start = 0;
    ball().flug_uhr = 100;
    s->ball_voraus_x = 2000;
    s->ball_voraus_y = 3000;
  }
  static constexpr float kRunter = 0.714771f;
  static constexpr float kRunterX = 1000.0f + (kRunter - 0.1f) * 1000.0f;
};

TEST_F(Flug, ABallAboveTheLimitIsTakenWhereItComesDown) {
  const struct {
    const char* name;
    float zeit, hmax, spieler_x, spieler_y;
    float ergebnis;  // -2: the time passed in, nothing changed
    float tempo;     // afterwards
  } faelle[] = {
      {"noch darunter", 0.2f, 200, 1700, 3300, -2, 600},
      {"wieder darunter", 0.8f, 200, 1700, 3300, -2, 600},
      {"kommt nie so hoch", 0.5f, 300, 1700, 3300, -2, 600},
      {"darueber, er kommt hin", 0.5f, 200, 1700, 3300, kRunter,
       std::hypot(kRunterX - 1700.0f, 300.0f) * 1000.0f / (kRunterX - 1000.0f)},
      {"darueber, er steht fast da", 0.5f, 200, kRunterX, 3050, kRunter, 138.89f},
      {"darueber, zu weit weg", 0.5f, 200, 5000, 5000, -1, 600},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Spielfeld_Akteur& a = stellen(3, f.spieler_x, f.spieler_y);
    float v = 600, x = -7, y = -7, h = -7;
    const float r = Spielfeld_Ball_Abfangzeit(&a, f.zeit, 0.1f, f.hmax, &v, &x, &y, &h);
    EXPECT_NEAR(r, f.ergebnis == -2 ? f.zeit : f.ergebnis, 1e-4f);
    EXPECT_NEAR(v, f.tempo, 0.05f);
    if (f.ergebnis > 0) {
      EXPECT_NEAR(x, kRunterX, 0.05f);
      EXPECT_FLOAT_EQ(y, 3000.0f);
      EXPECT_FLOAT_EQ(h, f.hmax);
    } else {
      EXPECT_EQ(x, -7.0f);
    }
  }
}

TEST_F(Flug, TheHeightWhereHeMeetsTheBallFollowsItsFlight) {
  Spielfeld_Akteur& a = stellen(3, 1700, 3300);
  // 3 m at 10 m/s: 0.4 s into the flight, 2.354 m high.
  float v = 1000, x = 1300, y = 3000, h = 0;
  Spielfeld_Ball_Flughoehe(s.get(), &a, 300, &v, 300, &x, &y, &h);
  EXPECT_NEAR(h, 235.44f, 0.01f);
  EXPECT_FLOAT_EQ(x, 1300.0f);
  EXPECT_FLOAT_EQ(v, 1000.0f);

  // Above a limit of 2 m he waits for it to come down.
  Spielfeld_Ball_Flughoehe(s.get(), &a, 300, &v, 200, &x, &y, &h);
  EXPECT_FLOAT_EQ(h, 200.0f);
  EXPECT_NEAR(x, kRunterX, 0.05f);

  // Too late for that: he goes to the ball's look-ahead point.
  Spielfeld_Akteur& weit = stellen(4, 5000, 6000);
  v = 600;
  x = 1300;
  Spielfeld_Ball_Flughoehe(s.get(), &weit, 300, &v, 200, &x, &y, &h);
  EXPECT_FLOAT_EQ(x, 2000.0f);
  EXPECT_FLOAT_EQ(y, 3000.0f);
}

TEST_F(Verhalten, TheOffsideTrapWakesTheDefendersBehindTheLine) {
  // Side 0 defends the goal at x = 0; its line stands 25 m out.
  s->abseitslinie = 2500;
  s->taktik_wert[0][3] = 100;  // every defender answers
  const struct {
    int i;
    float x, ziel_x;
    uint8_t rolle;
    bool bei_haltung_2, bei_haltung_4;
  } faelle[] = {
      {2, 2000, 2000, 0, true, true},     // behind the line
      {3, 2000, 2000, 36, false, false},  // busy
      {4, 3000, 2200, 0, true, false},    // on his way back behind it
      {5, 3000, 3500, 0, false, false},   // in front of it
      {20, 2000, 2000, 0, false, false},  // the other side
  };
  for (const int8_t haltung : {2, 4}) {
    s->haltung[0] = haltung;
    s->abseitsfalle = 0;
    for (const auto& f : faelle) {
      Spielfeld_Akteur& a = stellen(f.i, f.x, 3000);
      a.aktion[0].ziel_x = f.ziel_x;
      a.rolle = f.rolle;
      a.denken = 0;
    }
    Spielfeld_Abseitsfalle_Starten(s.get(), 0);
    EXPECT_EQ(s->abseitsfalle, 1);
    for (const auto& f : faelle)
      EXPECT_EQ(s->akteur[f.i].denken != 0, haltung == 2 ? f.bei_haltung_2 : f.bei_haltung_4)
          << f.i << " Haltung " << int{haltung};
  }
}

TEST_F(Verhalten, APlayerGoingToTheBenchTakesTheLowestFreePlace) {
  const auto sitzt = [&](int i, int8_t platz) {
    s->spieler[i].status = SPIELER_AUF_DER_BANK;
    s->spieler[i].bankplatz = platz;
  };
  sitzt(11, 0);
  sitzt(12, 1);
  sitzt(13, 3);
  sitzt(27, 2);            // the other side's bench
  stellen(5, 4000, 3000);  // on the pitch, with the place 0 of every new record
  int32_t x = 0, y = 0;
  Spielfeld_Bankplatz_Vergeben(s.get(), 14, &x, &y);
  EXPECT_EQ(s->spieler[14].bankplatz, 2);
  EXPECT_EQ(x, 4158);
  EXPECT_EQ(y, -348);

  // A player already on the bench does not hold his own place against himself.
  sitzt(14, 2);
  Spielfeld_Bankplatz_Vergeben(s.get(), 13, &x, &y);
  EXPECT_EQ(s->spieler[13].bankplatz, 3);

  for (int i = 0; i < SPIELFELD_BANKPLAETZE; ++i) sitzt(16 + i, static_cast<int8_t>(i));
  Spielfeld_Bankplatz_Vergeben(s.get(), 30, &x, &y);
  EXPECT_EQ(s->spieler[30].bankplatz, 0);  // all held
  EXPECT_EQ(x, 6270);
}

TEST(Bank, ThePlacesLieAlongTheTouchLineAndTheLastIsTheCoachsSeat) {
  const int32_t platz_x[2][SPIELFELD_BANKPLAETZE] = {{3918, 4038, 4158, 4278, 4398, 4418, 4538, 4658},
                                                     {6270, 6390, 6510, 6630, 6750, 6770, 6890, 7010}};
  for (int seite = 0; seite < 2; ++seite) {
    for (int platz = 0; platz < SPIELFELD_BANKPLAETZE; ++platz) {
      int32_t x = 0, y = 0;
      Spielfeld_Bankplatz_Punkt(seite, platz, &x, &y);
      EXPECT_EQ(x, platz_x[seite][platz]) << "side " << seite << " place " << platz;
      EXPECT_EQ(y, -348);
    }
  }
  int32_t x = 0, y = 0;
  Spielfeld_Bankplatz_Punkt(1, BANKPLATZ_TRAINER, &x, &y);
  EXPECT_EQ(x, 7010);
  Spielfeld_Bankplatz_Punkt(0, BANKPLATZ_TRAINER, &x, &y);
  EXPECT_EQ(x, 4658);
  Spielfeld_Bankplatz_Punkt(2, 9, &x, &y);  // no such place: the first
  EXPECT_EQ(x, 3918);
}

}  // namespace
