// The set-piece taker's steps: who and what holds up a throw-in, a corner, a
// kick-off, a penalty and a free kick, the wall, substitutes changing places
// at the touch line, an injured player leaving, and a whole match that plays
// on from its kick-off.
#include "match/spielfeld_standard_verhalten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "feld_hilfe.h"
#include "host/host.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_schleife.h"
#include "match/spielfeld_standard.h"
#include "match/spielfeld_verteiler.h"
#include "match/spielfeld_wechsel.h"
#include "records/spieler.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/zufall.h"
#include "spielwelt.h"

namespace {

// Steps of the set pieces as the routine walks through them.
constexpr uint8_t kAbstossWarten = 5;
constexpr uint8_t kEckeWarten = 8;
constexpr uint8_t kEinwurfWarten = 11;
constexpr uint8_t kAnstossAmPunkt = 17;
constexpr uint8_t kElfmeterWarten = 19;
constexpr uint8_t kElfmeterAnlauf = 20;
constexpr uint8_t kFreistossAmAnlauf = 22;
constexpr uint8_t kFreistossSchuss = 23;
constexpr uint8_t kMauerSteht = 35;
constexpr uint8_t kKommtReinLaeuft = 37;
constexpr uint8_t kGehtRausLaeuft = 39;
constexpr uint8_t kVerletztGeht = 46;
constexpr uint8_t kVerletztWeg = 48;

constexpr int32_t kWandDirigieren = 61;
constexpr int32_t kWaelzen = 69;
constexpr int32_t kAufstehen = 67;

// Side 0 attacks the goal at x = L, side 1 the goal at x = 0; keepers 0 and 16.
class Standardschritt : public feld_hilfe::Spielerfeld {
 protected:
  void SetUp() override {
    Spielerfeld::SetUp();
    s->akteur[0].torwart = 1;
    s->akteur[16].torwart = 1;
    s->animation_ballhalter = -1;
    s->passempfaenger = -1;
    Zufall_Set_Seed(4711);
  }

  void schritt(int i) { Spielfeld_Standard(s.get(), i, i < 16 ? 0 : 1); }
};

struct Wartefall {
  const char* name;
  int32_t zustand;
  uint8_t rolle;
  float ball_x, ball_y;
  float anderer_x, anderer_y;  // a player of side 1, none at x 0
  int8_t laufen;               // players still walking into place
  bool wartet;
  float ziel_x, ziel_y;  // where he goes when nothing holds him
};

TEST_F(Standardschritt, AThrowInACornerAndAGoalKickWaitForThePlayersToStandBack) {
  const Wartefall faelle[] = {
      {"Einwurf, Gegner 4,4 m", ZUSTAND_EINWURF, kEinwurfWarten, 3000, 0, 3000, 440, 0, true, 0, 0},
      {"Einwurf, Gegner 4,6 m", ZUSTAND_EINWURF, kEinwurfWarten, 3000, 0, 3000, 460, 0, false, 3100, -60},
      {"Einwurf, ein Wechsel laeuft", ZUSTAND_EINWURF, kEinwurfWarten, 3000, 0, 0, 0, 1, true, 0, 0},
      {"Ecke, Gegner 9 m", ZUSTAND_ECKE, kEckeWarten, 10800, 8, 10800, 908, 0, true, 0, 0},
      {"Ecke, Gegner 9,1 m", ZUSTAND_ECKE, kEckeWarten, 10800, 8, 10800, 918, 0, false, 10900, -22},
      {"Abstoss, einer im Strafraum", ZUSTAND_ABSTOSS, kAbstossWarten, 10250, 2487, 9300, 3000, 0, true, 0, 0},
      {"Abstoss, einer auf der Strafraumlinie", ZUSTAND_ABSTOSS, kAbstossWarten, 10250, 2487, 9168, 3000, 0, false,
       10350, 2487},
  };
  for (const Wartefall& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    s->Zustand = f.zustand;
    s->standard_offen = f.laufen;
    ball_setzen(f.ball_x, f.ball_y);
    Spielfeld_Akteur& a = stellen(3, f.ball_x, f.ball_y);
    a.rolle = f.rolle;
    if (f.anderer_x > 0.0f) stellen(20, f.anderer_x, f.anderer_y);
    schritt(3);
    if (f.wartet) {
      EXPECT_EQ(a.rolle, f.rolle);
      EXPECT_FLOAT_EQ(a.reaktion, 0.001f);
    } else {
      EXPECT_NE(a.rolle, f.rolle);
      EXPECT_FLOAT_EQ(aktion(3).ziel_x, f.ziel_x);
      EXPECT_FLOAT_EQ(aktion(3).ziel_y, f.ziel_y);
    }
  }
}

TEST_F(Standardschritt, TheThrowerHandsTheBallToHimselfAndHisMateOffersHimself) {
  s->Zustand = ZUSTAND_EINWURF;
  ball_setzen(3000.0f, 0.0f);
  Spielfeld_Akteur& werfer = stellen(3, 3100.0f, -60.0f);
  werfer.rolle = 12;
  stellen(4, 3500.0f, 800.0f).rolle = ROLLE_EINWURF_ANNAHME;
  schritt(3);
  EXPECT_EQ(aktion(3).animation, 73);  // "EINWURF", at the ball
  EXPECT_FLOAT_EQ(aktion(3).ziel_x, 3000.0f);
  EXPECT_EQ(s->ballhalter, 3);
  EXPECT_EQ(s->Zustand, ZUSTAND_SPIEL);
  EXPECT_EQ(werfer.rolle, ROLLE_EINWURF_WEG);
  EXPECT_EQ(werfer.ball_anspruch, 1);
  EXPECT_EQ(s->akteur[4].rolle, 0);
  EXPECT_EQ(s->akteur[4].ball_anspruch, 1);
}

struct Anstossfall {
  const char* name;
  float dritter_x, dritter_y;  // a player of side 1
  float ball_vx;
  int8_t laufen;
  bool wartet;
  bool vom_platz = false;  // the third player was sent off and sits on the bench
};

TEST_F(Standardschritt, TheKickOffWaitsUntilEverybodyStandsInHisHalfAndTheCircleIsClear) {
  const Anstossfall faelle[] = {
      {"ein Dritter im Kreis", 6200, 3403, 0, 0, true},
      {"der Ball rollt", 7000, 3403, 50, 0, true},
      {"ein Gegner 1 m in der anderen Haelfte", 5300, 1000, 0, 0, true},
      {"ein Gegner knapp an der Mittellinie", 5320, 1000, 0, 0, false},
      {"ein Wechsel laeuft", 7000, 3403, 0, 1, true},
      {"alles bereit", 7000, 3403, 0, 0, false},
      {"ein Gegner vom Platz gestellt, auf der Bank", 6270, -348, 0, 0, false, true},
  };
  for (const Anstossfall& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    s->Zustand = ZUSTAND_ANSTOSS;
    s->standard_offen = f.laufen;
    ball_setzen(5400.0f, 3403.0f, f.ball_vx);
    Spielfeld_Akteur& a = stellen(3, 5000.0f, 3403.0f);
    a.rolle = ROLLE_ANSTOSS;
    stellen(4, 5300.0f, 3153.0f).rolle = ROLLE_ANSTOSS_PARTNER;
    Spielfeld_Akteur& dritter = stellen(20, f.dritter_x, f.dritter_y);
    if (f.vom_platz) {
      s->spieler[20].status |= SPIELER_GELBROT | SPIELER_HAT_FELD_VERLASSEN;
      dritter.aktiv = 0;
    }
    // Standing, he is sent 30 cm behind the centre spot.
    schritt(3);
    EXPECT_EQ(a.rolle, kAnstossAmPunkt);
    EXPECT_FLOAT_EQ(aktion(3).ziel_x, 5370.0f);
    schritt(3);
    EXPECT_FLOAT_EQ(a.x, 5370.0f);
    EXPECT_FLOAT_EQ(a.y, 3403.0f);
    if (f.wartet) {
      EXPECT_EQ(a.rolle, kAnstossAmPunkt);
      EXPECT_EQ(s->Zustand, ZUSTAND_ANSTOSS);
      continue;
    }
    // The partner takes the first touch; nobody holds the ball meanwhile.
    EXPECT_EQ(s->Zustand, ZUSTAND_SPIEL);
    EXPECT_EQ(a.rolle, 0);
    EXPECT_EQ(s->akteur[4].rolle, 0);
    EXPECT_EQ(s->passempfaenger, 4);
    EXPECT_EQ(s->akteur[4].ball_anspruch, 1);
    EXPECT_EQ(s->ballhalter, -1);
    EXPECT_FLOAT_EQ(a.beruehr_timer, 500.0f);
  }
}

struct Elferfall {
  const char* name;
  float torwart_x, torwart_y, torwart_vx;
  bool torwart;
  float anderer_x;  // a field player of side 1 at y 2000, 0 none
  bool wartet;
};

TEST_F(Standardschritt, APenaltyWaitsForTheKeeperStandingOnHisLineAndAClearArea) {
  const Elferfall faelle[] = {
      {"Torwart auf der Linie", 10720, 3403, 0, true, 0, false},
      {"Torwart laeuft", 10720, 3403, 100, true, 0, true},
      {"Torwart neben der Mitte", 10720, 3503, 0, true, 0, true},
      {"Torwart vor der Linie", 10600, 3403, 0, true, 0, true},
      {"ein Spieler im Strafraum", 10720, 3403, 0, true, 9300, true},
      {"ein Spieler knapp im Strafraum", 10720, 3403, 0, true, 9210, false},
      {"ohne Torwart", 9000, 3403, 100, false, 0, false},
  };
  for (const Elferfall& f : faelle) {
    SCOPED_TRACE(f.name);
    SetUp();
    s->Zustand = ZUSTAND_ELFMETER;
    ball_setzen(9700.0f, 3403.0f);
    Spielfeld_Akteur& a = stellen(9, 9400.0f, 3403.0f);
    a.rolle = ROLLE_ELFMETER;
    Spielfeld_Akteur& tw = stellen(16, f.torwart_x, f.torwart_y);
    tw.vx = f.torwart_vx;
    tw.torwart = f.torwart;
    if (f.anderer_x > 0.0f) stellen(20, f.anderer_x, 2000.0f);
    // He takes his time: a fresh draw each look decides whether he goes now.
    for (int n = 0; n < 40 && a.rolle != kElfmeterAnlauf; ++n) schritt(9);
    if (f.wartet) {
      EXPECT_EQ(a.rolle, kElfmeterWarten);
      continue;
    }
    ASSERT_EQ(a.rolle, kElfmeterAnlauf);
    EXPECT_FLOAT_EQ(aktion(9).ziel_x, 9620.0f);
    EXPECT_FLOAT_EQ(aktion(9).ziel_y, 3393.0f);
    schritt(9);
    EXPECT_EQ(s->ballhalter, 9);
    EXPECT_EQ(a.rolle, ROLLE_SCHIESSEN);
    EXPECT_EQ(s->Zustand, ZUSTAND_SPIEL);
    EXPECT_EQ(s->standard_flag[STANDARD_ELFMETER], 1);
  }
}

TEST_F(Standardschritt, TheWallLinesUpNineFifteenTowardItsGoalAndTheTakerWaitsForIt) {
  s->Zustand = ZUSTAND_FREISTOSS;
  ball_setzen(8000.0f, 3403.0f);
  const float mauer[3][2] = {{8915, 3403}, {8915, 3343}, {8915, 3463}};
  for (int k = 0; k < 3; ++k) {
    stellen(20 + k, 8300.0f, 3000.0f).rolle = static_cast<uint8_t>(ROLLE_MAUER + k);
    schritt(20 + k);
    EXPECT_EQ(s->akteur[20 + k].rolle, kMauerSteht);
    EXPECT_NEAR(aktion(20 + k).ziel_x, mauer[k][0], 1.0f);
    EXPECT_NEAR(aktion(20 + k).ziel_y, mauer[k][1], 1.0f);
  }

  // A free kick without a partner: opponents stand back 9.05 m, the keeper
  // directs his wall meanwhile.
  s->freistoss_art = 0;
  Spielfeld_Akteur& a = stellen(9, 7700.0f, 3403.0f);
  a.rolle = kFreistossAmAnlauf;
  stellen(16, 10720.0f, 3403.0f);
  stellen(25, 8000.0f, 2500.0f);  // 9.03 m
  schritt(9);
  EXPECT_EQ(a.rolle, kFreistossAmAnlauf);
  EXPECT_EQ(aktion(16).animation, kWandDirigieren);
  stellen(25, 8000.0f, 2480.0f);
  schritt(9);
  EXPECT_EQ(a.rolle, kFreistossSchuss);
  EXPECT_FLOAT_EQ(aktion(9).ziel_x, 7970.0f);
  // At the ball: his shot, the wall held a moment longer.
  schritt(9);
  EXPECT_EQ(s->ballhalter, 9);
  EXPECT_TRUE(a.rolle == ROLLE_SCHIESSEN || a.rolle == ROLLE_LUPFEN);
  EXPECT_EQ(s->Zustand, ZUSTAND_SPIEL);
  EXPECT_EQ(s->standard_flag[STANDARD_FREISTOSS_TORNAH], 2);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(s->akteur[20 + k].rolle, 0);
    EXPECT_FLOAT_EQ(s->akteur[20 + k].warte_timer, 800.0f);
  }
}

// A free kick played short: when the taker starts his run before his partner
// has had his turn, the partner's run-up ends with the free kick. Left over,
// it held up the next short free kick (the taker waiting for him) and every
// kick-off (he stayed where he stood, in the other half) to the match's end.
TEST_F(Standardschritt, AShortFreeKickLeavesNoPartnerRunningUp) {
  constexpr uint8_t kPartnerLaeuftAn = 27;
  s->Zustand = ZUSTAND_FREISTOSS;
  s->freistoss_art = 2;
  ball_setzen(6000.0f, 3403.0f);
  Spielfeld_Akteur& a = stellen(9, 5700.0f, 3403.0f);
  a.rolle = kFreistossAmAnlauf;
  stellen(10, 5980.0f, 3403.0f).rolle = kPartnerLaeuftAn;
  stellen(25, 8000.0f, 1000.0f);
  schritt(9);
  ASSERT_EQ(s->Zustand, ZUSTAND_SPIEL) << "the fixture's free kick was not taken";
  EXPECT_EQ(s->ballhalter, 9);
  EXPECT_EQ(s->akteur[10].rolle, 0);
}

TEST_F(Standardschritt, TheManComingOnWaitsAtTheLineForTheManGoingOff) {
  s->Zustand = ZUSTAND_STANDARD;
  s->standard_offen = 3;
  ball_setzen(2000.0f, 3000.0f);
  // Both walk to one point of the touch line, the one coming on to the line itself.
  Spielfeld_Akteur& rein = stellen(5, 4700.0f, -200.0f);
  rein.rolle = ROLLE_KOMMT_REIN;
  ASSERT_TRUE(
      Spielfeld_Aktion_Setzen(s.get(), 5, 4700.0f, 0.0f, 0.0f, 600, 4, 0, -1.0f, 0, -1, 1, -1, AKTION_AKTUELL, 0));
  Spielfeld_Akteur& raus = stellen(7, 4700.0f, 1500.0f);
  raus.rolle = ROLLE_GEHT_RAUS;
  ASSERT_TRUE(
      Spielfeld_Aktion_Setzen(s.get(), 7, 4700.0f, 200.0f, 0.0f, 600, 4, 0, -1.0f, 0, -1, 1, -1, AKTION_AKTUELL, 0));
  EXPECT_EQ(Spielfeld_Gleiches_Ziel_Suchen(s.get(), 5), &raus);
  schritt(5);
  EXPECT_EQ(rein.rolle, ROLLE_KOMMT_REIN);

  Spielfeld_Akteur_Setzen(s.get(), 7, -1, -1, -1);
  raus.vx = raus.vy = 0.0f;
  schritt(5);
  EXPECT_EQ(rein.rolle, kKommtReinLaeuft);
  EXPECT_EQ(raus.ball_anspruch, 1);
  schritt(5);
  EXPECT_EQ(rein.rolle, 0);
  EXPECT_EQ(s->standard_offen, 2);

  // Without a partner the man going off goes at once: to the bench, where he fades out.
  schritt(7);
  EXPECT_EQ(raus.rolle, kGehtRausLaeuft);
  EXPECT_FLOAT_EQ(aktion(7).ziel_y, -348.0f);
  EXPECT_EQ(raus.aktion[(raus.aktion_index + 1) % SPIELFELD_AKTIONEN].animation, 96);
  schritt(7);
  EXPECT_EQ(raus.rolle, kGehtRausLaeuft);  // still on his way
  Spielfeld_Akteur_Setzen(s.get(), 7, -1, -1, -1);
  raus.aktion[raus.aktion_index].tempo = 0.0f;
  s->standard_offen = 1;
  schritt(7);
  EXPECT_EQ(raus.rolle, 0);
  EXPECT_EQ(s->spieler[7].status, SPIELER_HAT_FELD_VERLASSEN);
  EXPECT_EQ(s->standard_offen, 0);
  EXPECT_EQ(s->Zustand, ZUSTAND_SPIEL);
}

// An opponent who checks the man going off in his stride stops him on the
// pitch, his walk cleared (as the tackle check leaves him). He walks on and
// leaves from the bench: taken to have left where he stood, he stood on the
// pitch, out of play, to the final whistle.
TEST_F(Standardschritt, TheManGoingOffStoppedOnHisWayWalksOnToTheBench) {
  s->Zustand = ZUSTAND_STANDARD;
  s->standard_offen = 1;
  ball_setzen(2000.0f, 3000.0f);
  Spielfeld_Akteur& raus = stellen(7, 4700.0f, 1500.0f);
  raus.aktiv = 1;
  raus.rolle = ROLLE_GEHT_RAUS;
  ASSERT_TRUE(
      Spielfeld_Aktion_Setzen(s.get(), 7, 4700.0f, 200.0f, 0.0f, 600, 4, 0, -1.0f, 0, -1, 1, -1, AKTION_AKTUELL, 0));
  schritt(7);
  ASSERT_EQ(raus.rolle, kGehtRausLaeuft);
  feld_hilfe::ausspielen(s.get(), 7, 10);

  raus.vx = raus.vy = 0.0f;
  Spielfeld_Aktion& e = raus.aktion[static_cast<uint8_t>(raus.aktion_index) % SPIELFELD_AKTIONEN];
  e.bild_zeit = 0.0f;
  e.bild = 0;
  e.animation = 0;
  e.tempo = 0.0f;
  e.halten = 0;
  ASSERT_GT(raus.y, 0.0f);
  schritt(7);
  EXPECT_EQ(raus.rolle, kGehtRausLaeuft);
  EXPECT_EQ(s->spieler[7].status, SPIELER_AUF_DEM_FELD);
  EXPECT_FLOAT_EQ(aktion(7).ziel_y, -348.0f);
  EXPECT_FLOAT_EQ(aktion(7).tempo, 600.0f);

  feld_hilfe::ausspielen(s.get(), 7, 1000);
  schritt(7);
  EXPECT_EQ(raus.rolle, 0);
  EXPECT_EQ(s->spieler[7].status, SPIELER_HAT_FELD_VERLASSEN);
  EXPECT_FLOAT_EQ(raus.y, -348.0f);
  EXPECT_EQ(s->standard_offen, 0);
}

// ---- In a match of two real clubs ----

class Standardspiel : public spielwelt::Spielwelt {
 protected:
  // A seed whose first draw of Zufall(0, 1) is `wert`.
  static void ziehung(int32_t wert) {
    for (int32_t seed = 1;; ++seed) {
      Zufall_Set_Seed(seed);
      if (Zufall(0, 1) == wert) {
        Zufall_Set_Seed(seed);
        return;
      }
    }
  }
  static const Spielfeld_Aktion& aktion(const Spielfeld_Akteur& a) {
    return a.aktion[static_cast<uint8_t>(a.aktion_index) % SPIELFELD_AKTIONEN];
  }
};

TEST_F(Standardspiel, AnInjuredPlayerGetsUpAndWalksOffOrPlaysOn) {
  Spielfeld* s = anlegen();
  ASSERT_NE(s, nullptr);
  int i = -1;
  for (int k = 1; k < 16 && i < 0; ++k)
    if (s->spieler[k].status == SPIELER_AUF_DEM_FELD) i = k;
  ASSERT_GE(i, 1);
  Spielfeld_Akteur& a = s->akteur[i];
  Spielfeld_Spieler& sp = s->spieler[i];
  const int32_t team = s->team[0];

  for (const int32_t verletzt : {0, 1}) {
    SCOPED_TRACE(verletzt ? "verletzt" : "nur am Boden");
    s->Zustand = ZUSTAND_FOUL;
    sp.status |= SPIELER_VERLETZT;
    a.rolle = ROLLE_VERLETZT;
    Spielfeld_Standard(s, i, 0);
    EXPECT_EQ(aktion(a).animation, kWaelzen);
    Spielfeld_Standard(s, i, 0);
    EXPECT_EQ(aktion(a).animation, kWaelzen);  // still down
    feld_hilfe::ausspielen(s, i, 1000);
    EXPECT_EQ(aktion(a).animation, kAufstehen);

    ziehung(verletzt);
    Spielfeld_Standard(s, i, 0);
    if (!verletzt) {
      EXPECT_EQ(a.rolle, 0);
      EXPECT_EQ(sp.status, SPIELER_AUF_DEM_FELD);
      EXPECT_EQ(s->Zustand, ZUSTAND_SPIEL);
      continue;
    }
    ASSERT_EQ(a.rolle, kVerletztGeht);
    EXPECT_GT(Spieler_Wert(SP_VERLETZUNG_TAGE, sp.nummer, 0, WERT_LESEN), 0);
    EXPECT_EQ(s->ereignis.wort & SPIELFELD_EREIGNIS_VERLETZUNG, SPIELFELD_EREIGNIS_VERLETZUNG);
    EXPECT_EQ(s->ereignis.zweiter_spieler, Spieler_Wert(SP_VERLETZUNG, sp.nummer, 0, WERT_LESEN));
    // He walks off toward the nearer touch line, and fades out there, also
    // while the free kick for the foul is set up.
    EXPECT_EQ(aktion(a).animation, 2);
    EXPECT_FLOAT_EQ(aktion(a).tempo, 416.0f);
    EXPECT_FLOAT_EQ(aktion(a).ziel_y, a.y < 3403.0f ? 0.0f : 6806.0f);
    s->Zustand = ZUSTAND_FREISTOSS;
    Spielfeld_Standard(s, i, 0);
    EXPECT_EQ(a.rolle, kVerletztWeg);
    Spielfeld_Standard(s, i, 0);
    EXPECT_EQ(a.rolle, kVerletztWeg);  // still walking
    feld_hilfe::ausspielen(s, i, 1000);
    Spielfeld_Standard(s, i, 0);
    EXPECT_EQ(a.rolle, 0);
    EXPECT_NE(sp.status & SPIELER_VERLETZT, 0u);
    EXPECT_EQ(s->Zustand, ZUSTAND_FREISTOSS);
    EXPECT_NE(s->ballhalter, i);
    // His club takes him out of its line-up.
    EXPECT_EQ(Teamspieler_Wert(TEAMSP_FLAGS, team, sp.nummer, 0, WERT_LESEN) & 0x10, 0);
  }
}

// A player hurt in a foul limps off on the engine's own walk and is gone
// for the rest of the match: he sits on the bench, still injured, and takes no
// part in open play, restarts or the kick-off of the next half. With a
// co-trainer and substitutions left he is the one taken off, and the
// strongest bench player comes on for him; without a co-trainer his side
// plays on a man short until the manager brings somebody on for him.
enum class Kommt { Niemand, Staerkster, Erster };  // who comes on for him

struct Verletztenfall {
  const char* name;
  bool cotrainer;
  bool manager_wechselt;  // the manager drags the first bench player onto him once he has gone
  Kommt kommt;
};

TEST_F(Standardspiel, TheHurtPlayerLeavesThePitchAndIsTheOneSubstituted) {
  const Verletztenfall faelle[] = {
      {"Co-Trainer", true, false, Kommt::Staerkster},
      {"ohne Co-Trainer", false, false, Kommt::Niemand},
      {"ohne Co-Trainer, der Manager wechselt", false, true, Kommt::Erster},
  };
  for (const Verletztenfall& f : faelle) {
    SCOPED_TRACE(f.name);
    Spielfeld* s = anlegen();
    ASSERT_NE(s, nullptr);
    s->cotrainer[0] = f.cotrainer ? 1 : 0;
    s->cotrainer[1] = 0;
    // The bench players all play one position, so all stand in one line
    // whatever kind the co-trainer looks for; the strongest of them, made so
    // here, comes on.
    std::vector<int> bank;
    int verletzter = -1;
    for (int j = 1; j < 16; ++j) {
      if (s->spieler[j].status == SPIELER_AUF_DER_BANK) bank.push_back(j);
      if (s->spieler[j].status == SPIELER_AUF_DEM_FELD && !s->akteur[j].torwart && verletzter < 0) verletzter = j;
    }
    ASSERT_GE(bank.size(), 2u);
    ASSERT_GE(verletzter, 1);
    for (int j : bank) ASSERT_EQ(Spielfeld_Spieler_Linie(s, j), Spielfeld_Spieler_Linie(s, bank[0]));
    const int staerkster = bank[1];
    for (int16_t& w : s->spieler[staerkster].werte) w = static_cast<int16_t>(w + 50);
    const int32_t rein = f.kommt == Kommt::Staerkster ? staerkster : f.kommt == Kommt::Erster ? bank[0] : -1;
    const int foulender = 16 + 8;
    const int uebrig = s->wechsel_uebrig[0];
    const auto spielt = [s](int j) { return s->spieler[j].status == SPIELER_AUF_DEM_FELD && s->akteur[j].aktiv; };
    int anfangs = 0;
    for (int j = 0; j < 16; ++j) anfangs += spielt(j) ? 1 : 0;
    ASSERT_GT(uebrig, 0);

    Spielfeld_Akteur& a = s->akteur[verletzter];
    Spielfeld_Spieler& sp = s->spieler[verletzter];
    // The foul has put him down, as the tackle check leaves it. Should he get
    // up unhurt he is brought down again, until one foul has hurt him.
    const auto foul = [s, &a, &sp, verletzter] {
      Spielfeld_Zustand_Neutral(s);
      s->Zustand = ZUSTAND_FOUL;
      s->foul = 2;
      s->ballhalter = -1;
      s->foul_spieler = static_cast<int8_t>(foulender);
      s->gefoulter = static_cast<int8_t>(verletzter);
      s->foul_seite = 0;
      s->foul_x = a.x;
      s->foul_y = a.y;
      s->foul_strafraum = 0;
      a.rolle = ROLLE_VERLETZT;
      sp.status |= SPIELER_VERLETZT;
    };
    foul();
    for (int n = 0; n < 4000 && a.aktiv; ++n) {
      Spielfeld_Hauptschleife(0, 0, false, nullptr, nullptr, false);
      if (a.rolle == 0 && !(sp.status & SPIELER_VERLETZT)) foul();
    }
    ASSERT_EQ(a.aktiv, 0) << "he never left the pitch";
    EXPECT_GT(Spieler_Wert(SP_VERLETZUNG_TAGE, sp.nummer, 0, WERT_LESEN), 0);
    // He sits on the bench and keeps his marks for the records: his injury,
    // and that he has left the pitch (a substitute made for him puts him
    // back on the bench).
    EXPECT_LT(a.y, 0.0f);
    EXPECT_NE(sp.status & SPIELER_VERLETZT, 0u);
    EXPECT_NE(sp.status & (f.cotrainer ? SPIELER_AUF_DER_BANK : SPIELER_HAT_FELD_VERLASSEN), 0u);
    EXPECT_EQ(Spielfeld_Verhalten_Waehlen(s, verletzter), Spielfeld_Verhalten::Keins);
    // Taken off is he, not a fit teammate. Play stood for him and still
    // stands: his substitute comes on at once, before the restart for the
    // foul is whistled. Made at that restart, he came too late whenever the
    // final whistle fell in between.
    for (int j = 1; j < 16; ++j) EXPECT_FALSE(Spielfeld_Geht_Raus(s, j)) << "Spieler " << j;
    EXPECT_EQ(s->akteur[staerkster].rolle == ROLLE_KOMMT_REIN, f.cotrainer);
    EXPECT_EQ(s->spieler[staerkster].status == SPIELER_AUF_DEM_FELD, f.cotrainer);
    if (f.manager_wechselt) {
      // As the team screen queues it when a substitute is dropped on him.
      s->wechsel_rein[0][0] = static_cast<int8_t>(rein);
      s->wechsel_raus[0][0] = static_cast<int8_t>(verletzter);
    }

    // Play goes on with the restart for the foul, where a substitution the
    // manager queued is made, and on to the half-time whistle and the next
    // kick-off.
    const float bank_x = a.x;
    const float bank_y = a.y;
    const auto weg = [&] {
      EXPECT_EQ(a.aktiv, 0);
      EXPECT_EQ(a.rolle, 0);
      EXPECT_EQ(a.ball_anspruch, 0);
      EXPECT_NE(s->ballhalter, verletzter);
      EXPECT_FLOAT_EQ(a.x, bank_x);
      EXPECT_FLOAT_EQ(a.y, bank_y);
      return !::testing::Test::HasFailure();
    };
    for (int n = 0; n < 800 && weg(); ++n) Spielfeld_Hauptschleife(0, 0, false, nullptr, nullptr, false);
    Spielfeld_Halbzeitpfiff(lock);
    for (int n = 0; n < 600 && weg(); ++n) Spielfeld_Hauptschleife(0, 0, false, nullptr, nullptr, false);
    ASSERT_EQ(Spielfeld_Halbzeit_Anpfiff(lock), s);
    for (int n = 0; n < 200 && weg(); ++n) Spielfeld_Hauptschleife(0, 0, false, nullptr, nullptr, false);
    EXPECT_EQ(s->Zustand, ZUSTAND_SPIEL);

    EXPECT_EQ(sp.status & SPIELER_AUF_DEM_FELD, rein >= 0 ? 0u : SPIELER_AUF_DEM_FELD);
    EXPECT_NE(sp.status & SPIELER_VERLETZT, 0u);
    EXPECT_EQ(s->wechsel_uebrig[0], rein >= 0 ? uebrig - 1 : uebrig);
    int spielen = 0;
    for (int j = 0; j < 16; ++j) {
      if (!spielt(j)) continue;
      ++spielen;
      EXPECT_NE(j, verletzter);
      EXPECT_TRUE(std::find(bank.begin(), bank.end(), j) == bank.end() || j == rein) << "Spieler " << j;
    }
    EXPECT_EQ(spielen, rein >= 0 ? anfangs : anfangs - 1);
    if (rein >= 0) {
      EXPECT_GE(s->akteur[rein].y, 0.0f);
      EXPECT_EQ(s->wechsel_zaehler[0], 1);
    }
    Spielfeld_Exit();
    ASSERT_TRUE(Spielfeld_Init());
  }
}

// A hurt player the half-time whistle catches limping off leaves the pitch
// with it. The whistle may come from the match day, outside the match's own
// step, and asks nobody; at the break the co-trainer brings a substitute on
// for him, in the kick-off of the next half, which the match's own random
// numbers play.
TEST_F(Standardspiel, AHurtPlayerTheHalfTimeWhistleCatchesWalkingOffIsReplacedAtTheBreak) {
  Spielfeld* s = anlegen();
  ASSERT_NE(s, nullptr);
  s->cotrainer[0] = 1;
  s->cotrainer[1] = 0;
  const auto spielt = [s](int j) { return s->spieler[j].status == SPIELER_AUF_DEM_FELD && s->akteur[j].aktiv; };
  int verletzter = -1;
  int anfangs = 0;
  std::vector<int> bank;
  for (int j = 0; j < 16; ++j) {
    if (s->spieler[j].status == SPIELER_AUF_DER_BANK) bank.push_back(j);
    if (!spielt(j)) continue;
    ++anfangs;
    if (!s->akteur[j].torwart && verletzter < 0) verletzter = j;
  }
  ASSERT_GE(verletzter, 1);
  const int uebrig = s->wechsel_uebrig[0];
  ASSERT_GT(uebrig, 0);

  Spielfeld_Spieler& sp = s->spieler[verletzter];
  sp.status |= SPIELER_VERLETZT;
  s->akteur[verletzter].rolle = kVerletztGeht;
  Spielfeld_Halbzeitpfiff(lock);
  EXPECT_EQ(s->akteur[verletzter].aktiv, 0);
  EXPECT_FALSE(Spielfeld_Geht_Raus(s, verletzter));
  for (int n = 0; n < 600; ++n) Spielfeld_Hauptschleife(0, 0, false, nullptr, nullptr, false);
  ASSERT_EQ(Spielfeld_Halbzeit_Anpfiff(lock), s);
  for (int n = 0; n < 200; ++n) Spielfeld_Hauptschleife(0, 0, false, nullptr, nullptr, false);
  EXPECT_EQ(s->Zustand, ZUSTAND_SPIEL);

  EXPECT_EQ(sp.status & SPIELER_AUF_DEM_FELD, 0u);
  EXPECT_NE(sp.status & SPIELER_VERLETZT, 0u);
  EXPECT_EQ(s->wechsel_uebrig[0], uebrig - 1);
  int spielen = 0;
  for (int j = 0; j < 16; ++j) spielen += spielt(j) ? 1 : 0;
  EXPECT_EQ(spielen, anfangs);
  // The substitute plays from the kick-off on.
  for (int j : bank)
    if (spielt(j)) EXPECT_GE(s->akteur[j].y, 0.0f) << "Spieler " << j;
}

// A hurt player whose walk ends while a restart is being set up finds the
// co-trainer unable to choose then; at the next stoppage a substitute comes
// on for him. Left so, his side played on one short to the end.
TEST_F(Standardspiel, AHurtPlayerGoneWhileARestartIsSetUpIsReplacedAtTheNextStoppage) {
  Spielfeld* s = anlegen();
  ASSERT_NE(s, nullptr);
  s->cotrainer[0] = 1;
  s->cotrainer[1] = 0;
  const auto spielt = [s](int j) { return s->spieler[j].status == SPIELER_AUF_DEM_FELD && s->akteur[j].aktiv; };
  int verletzter = -1;
  int anfangs = 0;
  for (int j = 0; j < 16; ++j) {
    if (!spielt(j)) continue;
    ++anfangs;
    if (!s->akteur[j].torwart && verletzter < 0) verletzter = j;
  }
  ASSERT_GE(verletzter, 1);
  const int uebrig = s->wechsel_uebrig[0];

  // A throw-in is set up as his walk ends.
  s->Zustand = ZUSTAND_EINWURF;
  s->neustart = 1;
  Spielfeld_Akteur& a = s->akteur[verletzter];
  s->spieler[verletzter].status |= SPIELER_VERLETZT;
  a.rolle = kVerletztWeg;
  ASSERT_TRUE(
      Spielfeld_Aktion_Setzen(s, verletzter, a.x, a.y, 0.0f, 0, 0, 0, -1.0f, 0, -1, 1, -1, AKTION_AKTUELL_IMMER, 0));
  Spielfeld_Standard(s, verletzter, 0);
  ASSERT_EQ(a.aktiv, 0);
  EXPECT_FALSE(Spielfeld_Geht_Raus(s, verletzter));

  // The next stoppage: a throw-in for side 1, played on.
  s->neustart = 0;
  s->ballhalter = -1;
  s->letzte_seite = 0;
  Spielfeld_Akteur_Setzen(s, AKTEUR_BALL, 5400, SPIELFELD_BREITE, 0);
  s->akteur[AKTEUR_BALL].vx = s->akteur[AKTEUR_BALL].vy = 0.0f;
  for (int n = 0; n < 400 && s->Zustand != ZUSTAND_SPIEL; ++n)
    Spielfeld_Hauptschleife(0, 0, false, nullptr, nullptr, false);
  ASSERT_EQ(s->Zustand, ZUSTAND_SPIEL);

  EXPECT_EQ(s->spieler[verletzter].status & SPIELER_AUF_DEM_FELD, 0u);
  EXPECT_EQ(s->wechsel_uebrig[0], uebrig - 1);
  int spielen = 0;
  for (int j = 0; j < 16; ++j) spielen += spielt(j) ? 1 : 0;
  EXPECT_EQ(spielen, anfangs);
}

// Play stands with nobody to take the ball: a hurt player is seen to and
// limps off, a goal is cheered. The stoppage is set up once, in its first
// step; after that the players go on at every step. Set up again and again,
// it took every other step from them: they stood still, a hurt player limped
// off at half his pace, and the match clock ran on.
constexpr int32_t kHinken = 416;  // cm/s, a hurt player's pace

struct Stillstandfall {
  const char* name;
  int32_t zustand;
  // Stops play, with player `spieler` of side 0 at hand; gives the one who
  // limps off, or -1.
  std::function<int(Spielfeld*, int spieler)> anhalten;
};

TEST_F(Standardspiel, WhilePlayStandsWithNobodyToTakeTheBallEveryStepMovesThePlayers) {
  const Stillstandfall faelle[] = {
      {"ein Verletzter humpelt vom Platz", ZUSTAND_FOUL,
       [](Spielfeld* s, int i) {
         // As the foul and his injury leave him: limping toward the touch line.
         Spielfeld_Zustand_Neutral(s);
         s->Zustand = ZUSTAND_FOUL;
         s->foul = 2;
         s->ballhalter = -1;
         s->neustart = 0;
         s->spieler[i].status |= SPIELER_VERLETZT;
         Spielfeld_Akteur& a = s->akteur[i];
         a.rolle = kVerletztGeht;
         EXPECT_TRUE(Spielfeld_Aktion_Setzen(s, i, std::trunc(a.x), 0.0f, 0.0f, kHinken, 2, 0, -1.0f, 0, -1, 1, 5,
                                             AKTION_AKTUELL_IMMER, 0));
         return i;
       }},
      {"Tor", ZUSTAND_TOR,
       [](Spielfeld* s, int) {
         // As the ball goes in the players run on.
         for (int j = 0; j < SPIELFELD_SPIELER; ++j) {
           const Spielfeld_Akteur& a = s->akteur[j];
           if (s->spieler[j].status != SPIELER_AUF_DEM_FELD) continue;
           EXPECT_TRUE(Spielfeld_Aktion_Setzen(s, j, std::trunc(a.x), a.y < 3403.0f ? 6806.0f : 0.0f, 0.0f, 600, 4, 0,
                                               -1.0f, 0, -1, 1, -1, AKTION_AKTUELL_IMMER, 0));
         }
         // As the goal line leaves play.
         for (int j = 0; j < SPIELFELD_SPIELER; ++j) s->akteur[j].ball_anspruch = 0;
         s->neustart = 1;
         s->ballhalter = -1;
         s->Zustand = ZUSTAND_TOR;
         s->neustart_countdown = 30;
         return -1;
       }},
  };
  for (const Stillstandfall& f : faelle) {
    SCOPED_TRACE(f.name);
    Spielfeld* s = anlegen();
    ASSERT_NE(s, nullptr);
    int spieler = -1;
    for (int j = 1; j < 16 && spieler < 0; ++j)
      if (s->spieler[j].status == SPIELER_AUF_DEM_FELD) spieler = j;
    ASSERT_GE(spieler, 1);
    const int hinkt = f.anhalten(s, spieler);
    ASSERT_EQ(s->Zustand, f.zustand);

    float x[SPIELFELD_SPIELER];
    float y[SPIELFELD_SPIELER];
    for (int n = 0; n < 12; ++n) {
      for (int j = 0; j < SPIELFELD_SPIELER; ++j) {
        x[j] = s->akteur[j].x;
        y[j] = s->akteur[j].y;
      }
      Spielfeld_Hauptschleife(0, 0, false, nullptr, nullptr, false);
      ASSERT_EQ(s->Zustand, f.zustand) << "Schritt " << n;
      bool bewegt = false;
      for (int j = 0; j < SPIELFELD_SPIELER; ++j) bewegt = bewegt || s->akteur[j].x != x[j] || s->akteur[j].y != y[j];
      // The stoppage's set-up may take its first step.
      if (n == 0) continue;
      EXPECT_TRUE(bewegt) << "Schritt " << n;
      if (hinkt >= 0) {
        const Spielfeld_Akteur& h = s->akteur[hinkt];
        EXPECT_NEAR(std::hypot(h.x - x[hinkt], h.y - y[hinkt]), kHinken * SPIELFELD_SCHRITT_ZEIT / 1000.0f, 0.5f)
            << "Schritt " << n;
      }
    }
    Spielfeld_Exit();
    ASSERT_TRUE(Spielfeld_Init());
  }
}

struct Neustartfall {
  const char* name;
  int32_t zustand;
  float ball_x, ball_y;  // for side 0 attacking the goal at x = L
  int seite;             // the side awarded the ball
  float feld_x;          // where the field players of side 0 stand, side 1 500 nearer the middle
};

TEST_F(Standardspiel, EveryRestartIsPlayedOnByTheSideAwardedIt) {
  // clang-format off
  const Neustartfall faelle[] = {
      {"Einwurf", ZUSTAND_EINWURF, 7400, 6806, 0, 7900},
      {"Ecke", ZUSTAND_ECKE, 10800, 8, 0, 9700},
      {"Abstoss", ZUSTAND_ABSTOSS, 10250, 2487, 1, 7900},
      {"Freistoss", ZUSTAND_FREISTOSS, 8300, 3403, 0, 7900},
      {"Elfmeter", ZUSTAND_ELFMETER, 9700, 3403, 0, 7900},
  };
  // clang-format on
  for (const Neustartfall& f : faelle) {
    SCOPED_TRACE(f.name);
    Spielfeld* s = anlegen();
    ASSERT_NE(s, nullptr);
    // Mirrored when side 0 plays toward x = 0.
    const auto x = [s](float x) { return s->tor_x[0] == 0 ? static_cast<float>(SPIELFELD_LAENGE) - x : x; };
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
      Spielfeld_Akteur& a = s->akteur[i];
      a.rolle = 0;
      if (s->spieler[i].status != SPIELER_AUF_DEM_FELD || a.torwart) continue;
      const float feld_x = i < 16 ? f.feld_x : f.feld_x - 500.0f;
      Spielfeld_Akteur_Setzen(s, i, static_cast<int32_t>(x(feld_x)), 2000 + 200 * (i % 16), 0);
      ASSERT_TRUE(Spielfeld_Aktion_Setzen(s, i, a.x, a.y, 0.0f, 0, 0, 0, -1.0f, 0, -1, 1, -1, AKTION_AKTUELL_IMMER, 0));
    }
    Spielfeld_Akteur& ball = s->akteur[AKTEUR_BALL];
    s->ballhalter = -1;
    s->neustart = 0;
    s->letzte_seite = static_cast<uint8_t>(1 - f.seite);
    Spielfeld_Akteur_Setzen(s, AKTEUR_BALL, static_cast<int32_t>(x(f.ball_x)), static_cast<int32_t>(f.ball_y), 0);
    ball.vx = ball.vy = 0.0f;
    if (f.zustand == ZUSTAND_FREISTOSS)
      Spielfeld_Freistoss(s, ball.x, ball.y, f.seite);
    else if (f.zustand == ZUSTAND_ELFMETER)
      Spielfeld_Elfmeter(s);
    else
      s->Zustand = f.zustand;
    s->letzter_schuetze = -1;

    int32_t schuetze = -1;
    for (int n = 0; n < 400 && schuetze < 0; ++n) {
      Spielfeld_Hauptschleife(0, 0, false, nullptr, nullptr, false);
      schuetze = s->letzter_schuetze;
    }
    ASSERT_GE(schuetze, 0) << "nobody played the ball";
    EXPECT_EQ(schuetze < 16 ? 0 : 1, f.seite);
    EXPECT_EQ(s->Zustand, ZUSTAND_SPIEL);
    Spielfeld_Exit();
    ASSERT_TRUE(Spielfeld_Init());
  }
}

TEST_F(Standardspiel, AMatchPlaysOnFromItsKickOffThroughBothHalves) {
  Spielfeld* s = anlegen();
  ASSERT_NE(s, nullptr);
  // The first kick-off has been taken.
  EXPECT_EQ(s->Zustand, ZUSTAND_SPIEL);
  EXPECT_EQ(host::log_captured().find("abgebrochen"), std::string::npos);

  int wechsel = 0;
  int fortsetzungen = 0;
  int32_t halter = s->ballhalter;
  int32_t zustand = s->Zustand;
  for (int n = 0; n < 600; ++n) {
    Spielfeld_Hauptschleife(0, 0, false, nullptr, nullptr, false);
    if (s->ballhalter != halter && s->ballhalter != -1) ++wechsel;
    if (zustand != ZUSTAND_SPIEL && s->Zustand == ZUSTAND_SPIEL) ++fortsetzungen;
    halter = s->ballhalter;
    zustand = s->Zustand;
  }
  EXPECT_GE(s->minute, 10);
  EXPECT_GE(wechsel, 3);
  EXPECT_GE(fortsetzungen, 1);

  // Half-time: the players leave the pitch and the ball goes back to the centre spot.
  Spielfeld_Halbzeitpfiff(lock);
  for (int n = 0; n < 600; ++n) Spielfeld_Hauptschleife(0, 0, false, nullptr, nullptr, false);
  EXPECT_FLOAT_EQ(s->akteur[AKTEUR_BALL].x, 5400.0f);
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
    if (s->spieler[i].status == SPIELER_AUF_DEM_FELD) {
      EXPECT_LT(s->akteur[i].y, 0.0f) << "Spieler " << i;
    }
  }

  ASSERT_EQ(Spielfeld_Halbzeit_Anpfiff(lock), s);
  EXPECT_EQ(s->Zustand, ZUSTAND_SPIEL);
  EXPECT_EQ(host::log_captured().find("abgebrochen"), std::string::npos);
}

}  // namespace
