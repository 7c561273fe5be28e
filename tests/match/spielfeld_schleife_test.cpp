// The engine's main loop: pacing, the match clock, energy, think turns, fouls,
// whistles and the clock advance it hands to the match day.
#include "match/spielfeld_schleife.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "match/spielfeld.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_ereignis.h"
#include "host/clock.h"
#include "match/haken.h"
#include "platform/fenster.h"
#include "platform/timer.h"
#include "platform/zufall.h"
#include "records/spiele.h"
#include "spielfeld_hilfe.h"

namespace {

using spielfeld_hilfe::satz;

class Schleife : public spielfeld_hilfe::Spieltag {
 protected:
  // One step of every match, unseen.
  static float schritt() { return Spielfeld_Hauptschleife(0, 0, false, nullptr, nullptr, false); }
  static void schritte(int n) {
    for (int i = 0; i < n; ++i) schritt();
  }
};

TEST_F(Schleife, AnOpenPlayStepIsTwoCounterUnitsAndAMinuteIsThirtyFiveSteps) {
  Spielfeld& s = laufend(0);
  Spielfeld_Spieler& dabei = s.spieler[4];
  dabei.status = SPIELER_AUF_DEM_FELD;
  dabei.dabei = 1;
  s.spieler[5].status = SPIELER_AUF_DER_BANK;
  s.spieler[5].dabei = 1;
  s.akteur[2].aktiv = 1;
  s.akteur[2].warte_timer = 100.0f;
  s.akteur[2].reaktion = 0.5f;

  EXPECT_EQ(schritt(), VORSCHUB_SCHRITT);
  EXPECT_FLOAT_EQ(s.minuten_zaehler, 68.0f);
  EXPECT_EQ(s.sekunde, 1);  // trunc(2 * 60 / 70)
  EXPECT_FLOAT_EQ(s.akteur[2].warte_timer, 61.0f);
  EXPECT_FLOAT_EQ(s.akteur[2].reaktion, 0.539f);
  schritte(2);
  EXPECT_FLOAT_EQ(s.akteur[2].warte_timer, 0.0f);

  schritte(31);
  EXPECT_EQ(s.minute, 0);
  schritt();
  EXPECT_EQ(s.minute, 1);
  EXPECT_EQ(s.sekunde, 0);
  EXPECT_FLOAT_EQ(s.minuten_zaehler, 70.0f);
  EXPECT_EQ(dabei.minuten, 1);
  EXPECT_EQ(s.spieler[5].minuten, 0);
  EXPECT_EQ(Spiele_Get_Spiel(lock(0), true)->minute, 1);

  // While play stands the clock of an unseen match keeps pace with the day's,
  // so that its players are on the pitch for as long as the match lasts.
  s.Zustand = ZUSTAND_EINWURF;
  schritt();
  EXPECT_FLOAT_EQ(s.minuten_zaehler, 68.0f);
}

// A shown match whistles its halves by its own minute: while play stands its
// clock runs at the interruption factor, 5 / 10.
TEST_F(Schleife, AShownMatchsClockSlowsWhilePlayStands) {
  Spielfeld& s = laufend(0, 1);
  s.Zustand = ZUSTAND_EINWURF;
  schritt();
  EXPECT_FLOAT_EQ(s.minuten_zaehler, 69.0f);
  s.Zustand = ZUSTAND_SPIEL;
  schritt();
  EXPECT_FLOAT_EQ(s.minuten_zaehler, 67.0f);
}

TEST_F(Schleife, AShownMatchStepsOnlyWhenFiftySixMillisecondsHavePassed) {
  Spielfeld& s = laufend(0);
  Spielfeld_Modul.echtzeit = 1;
  const auto jetzt = static_cast<int32_t>(Win95_Get_Zeit());
  Spielfeld_Modul.werte.letzter_echtzeit_schritt = jetzt - 55;
  EXPECT_EQ(schritt(), VORSCHUB_NICHTS);
  EXPECT_FLOAT_EQ(s.minuten_zaehler, 70.0f);
  EXPECT_EQ(Spielfeld_Modul.werte.takt_ausgelassen, 1);
  // The match day waits the one millisecond left instead of counting the minute on.
  EXPECT_EQ(Spielfeld_Warten_Ms(), 1);

  Spielfeld_Modul.werte.letzter_echtzeit_schritt = jetzt - 56;
  EXPECT_EQ(schritt(), VORSCHUB_SCHRITT);
  EXPECT_EQ(Spielfeld_Warten_Ms(), 0);
  EXPECT_FLOAT_EQ(s.minuten_zaehler, 68.0f);
  EXPECT_EQ(s.startzeit, jetzt);

  // A clock that ran backwards steps at once.
  Spielfeld_Modul.werte.letzter_echtzeit_schritt = jetzt + 5000;
  EXPECT_EQ(schritt(), VORSCHUB_SCHRITT);
  EXPECT_FLOAT_EQ(s.minuten_zaehler, 66.0f);
}

TEST_F(Schleife, RestingPlayersRegainEnergyEachTurnOfTheThinkAccumulator) {
  Spielfeld& s = laufend(0);
  s.denk_akku = s.denk_intervall = 1.0f;
  s.spieler[0].status = SPIELER_AUF_DEM_FELD;
  s.spieler[0].Kraft = 9000;
  s.spieler[1].status = SPIELER_AUF_DEM_FELD;
  s.spieler[1].Kraft = 9990;
  s.spieler[2].status = SPIELER_AUF_DER_BANK;
  s.spieler[2].Kraft = 9000;
  s.spieler[3].status = SPIELER_AUF_DEM_FELD;
  s.spieler[3].Kraft = 9000;
  for (int i = 0; i < 4; ++i) {
    s.akteur[i].aktiv = 1;
    s.akteur[i].warte_timer = 100000.0f;  // nobody is sent after the ball
  }
  s.akteur[3].aktion[0].bild_zeit = 80.0f;  // his animation plays: no rest
  s.akteur[3].bild_timer = 1000.0f;         // and no frame of it ends in these steps

  schritt();
  EXPECT_EQ(s.spieler[0].Kraft, 9036);
  EXPECT_EQ(s.spieler[1].Kraft, 10000);
  EXPECT_EQ(s.spieler[2].Kraft, 9000);
  EXPECT_EQ(s.spieler[3].Kraft, 9000);
  schritt();
  EXPECT_EQ(s.spieler[0].Kraft, 9072);

  // At twice the steps per minute the turn comes every other step.
  s.denk_akku = s.denk_intervall = 2.0f;
  schritt();
  EXPECT_EQ(s.spieler[0].Kraft, 9072);
  schritt();
  EXPECT_EQ(s.spieler[0].Kraft, 9108);
}

TEST_F(Schleife, AKickOffStartsTheHalfAndGivesBackPartOfTheLostEnergy) {
  ASSERT_TRUE(anlegen(0));
  Spielfeld& s = *Spielfeld_Zeiger(lock(0));
  // As before its first kick-off.
  s.halbzeit = 0;
  s.seiten_getauscht = 0;
  s.seed = 2024;
  s.anstoss_wechsel = 1;
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) s.spieler[i].Kraft = 6000 + 100 * i;
  s.spieler[31].Kraft = SPIELFELD_KRAFT_VOLL;
  s.spieler[2].heatmap[3] = 0xFF;
  s.statistik[2][5] = 4;
  s.statistik[2][4] = 4;
  s.halbzeit_flag = 2;
  s.foul = 7;
  s.standard_offen = 3;
  s.akteur[AKTEUR_BALL].x = 300.0f;

  ASSERT_EQ(Spielfeld_Halbzeit_Anpfiff(lock(0)), &s);
  EXPECT_FLOAT_EQ(s.akteur[AKTEUR_BALL].x, SPIELFELD_LAENGE / 2);  // on the centre spot
  EXPECT_FLOAT_EQ(s.akteur[AKTEUR_BALL].y, SPIELFELD_BREITE / 2);
  EXPECT_EQ(s.halbzeit, 1);
  EXPECT_FLOAT_EQ(s.minuten_zaehler, 70.0f);
  EXPECT_EQ(s.seiten_getauscht, 1);
  EXPECT_EQ(s.tor_x[0], 0);  // the home side now attacks the goal at x = 0
  EXPECT_EQ(s.tor_x[1], SPIELFELD_LAENGE);
  EXPECT_EQ(s.ballbesitz, 0);  // the side 1 - alternation byte kicks off
  EXPECT_EQ(s.anstoss_wechsel, 0);
  EXPECT_EQ(s.halbzeit_flag, 0);
  EXPECT_EQ(s.foul, 0);
  EXPECT_EQ(s.standard_offen, 0);
  EXPECT_EQ(s.neue_halbzeit, 1);
  for (int i = 0; i < SPIELFELD_SPIELER - 1; ++i) {
    const int fehlt = 4000 - 100 * i;
    EXPECT_GE(s.spieler[i].Kraft, 6000 + 100 * i + fehlt / 4) << i;
    EXPECT_LE(s.spieler[i].Kraft, 6000 + 100 * i + fehlt / 2) << i;
  }
  EXPECT_EQ(s.spieler[31].Kraft, SPIELFELD_KRAFT_VOLL);
  EXPECT_EQ(s.spieler[2].heatmap[3], 0);
  EXPECT_EQ(s.statistik[2][5], 0);
  EXPECT_EQ(s.statistik[2][4], 4);
  EXPECT_NE(s.seed, 2024u);

  // The second half keeps what the first one gathered, turned for the change
  // of ends: cells 12..15 become cells 87..84.
  s.spieler[2].heatmap[3] = 0xFF;
  Spielfeld_Halbzeit_Anpfiff(lock(0));
  EXPECT_EQ(s.halbzeit, 2);
  EXPECT_EQ(s.seiten_getauscht, 0);
  EXPECT_EQ(s.tor_x[0], SPIELFELD_LAENGE);
  EXPECT_EQ(s.ballbesitz, 1);
  EXPECT_EQ(s.spieler[2].heatmap[21], 0xFF);

  EXPECT_EQ(Spielfeld_Halbzeit_Anpfiff(lock(1)), nullptr);

  // A finished match takes no steps: its kick-off cannot wait for the players.
  Spielfeld& aus = laufend(2);
  aus.beendet = 1;
  ASSERT_EQ(Spielfeld_Halbzeit_Anpfiff(lock(2)), &aus);
  EXPECT_EQ(aus.Zustand, ZUSTAND_ANSTOSS);
}

struct Vorschubfall {
  const char* name;
  std::function<void(Spielfeld&)> vorbereiten;
  bool zeichnen;
  float vorschub;
};

TEST_F(Schleife, TheClockAdvanceTellsTheMatchDayHowFarToMove) {
  const Vorschubfall faelle[] = {
      {"ein Schritt", [](Spielfeld&) {}, false, VORSCHUB_SCHRITT},
      {"angehalten", [](Spielfeld&) { Spielfeld_Modul.werte.Pause = 1; }, false, VORSCHUB_STEHT},
      {"angehalten mit Anzeige", [](Spielfeld&) { Spielfeld_Modul.werte.Pause = 1; }, true, VORSCHUB_STEHT},
      {"nur ruhende Spiele", [](Spielfeld& s) { s.aktiv = 0; }, true, VORSCHUB_MINUTE},
      {"ruhende Spiele mit Regel 4",
       [](Spielfeld& s) {
         s.aktiv = 0;
         Spielfeld_Modul.werte.regel_4 = 1;
       },
       true, VORSCHUB_SCHRITT},
      {"alle beendet", [](Spielfeld& s) { s.beendet = 1; }, true, VORSCHUB_NICHTS},
      {"noch nicht faellig",
       [](Spielfeld&) {
         // The last step now, read as the case starts: the cases before it
         // may move the clock on.
         Spielfeld_Modul.echtzeit = 1;
         Spielfeld_Modul.werte.letzter_echtzeit_schritt = static_cast<int32_t>(Win95_Get_Zeit());
       },
       false, VORSCHUB_NICHTS},
      {"Betrachter schliesst",
       [](Spielfeld&) {
         Spielfeld_Modul.werte.betrachter_schliessen = 1;
         Spielfeld_Modul.werte.Pause = 1;
       },
       true, VORSCHUB_SCHLIESSEN},
      {"Spieler sind vom Platz",
       [](Spielfeld& s) {
         s.ansicht = 1;
         s.Zustand = ZUSTAND_ABGANG;
         for (int i = 0; i < SPIELFELD_SPIELER; ++i) s.akteur[i].y = i < 17 ? 100.0f : -50.0f;
       },
       false, VORSCHUB_MINUTE},
  };
  for (const Vorschubfall& f : faelle) {
    SCOPED_TRACE(f.name);
    ASSERT_TRUE(Spielfeld_Init());
    Spielfeld_Modul.echtzeit = 0;
    f.vorbereiten(laufend(0));
    EXPECT_EQ(Spielfeld_Hauptschleife(3, 20, f.zeichnen, nullptr, nullptr, false), f.vorschub);
  }

  ASSERT_TRUE(Spielfeld_Init());
  Spielfeld_Modul.echtzeit = 0;
  EXPECT_EQ(schritt(), VORSCHUB_KEIN_SPIEL);
  Spielfeld_Exit();
  EXPECT_EQ(schritt(), VORSCHUB_NICHTS);
}

// The options' slower ticker keeps each frame of the results viewer on the
// screen till 55 ms after the call began; the steps that draw no frame and the
// ordinary ticker do not wait, and a clock that runs backwards while the frame
// is drawn does not make the wait longer.
TEST_F(Schleife, TheSlowerTickerHoldsEachFrameFiftyFiveMilliseconds) {
  static int bilder = 0;
  static bool zurueck = false;
  static uint32_t bild_zeit = 0;
  const auto vorher = Spielfeld_Ticker_Frame;
  Spielfeld_Ticker_Frame = [](Spielfeld_Werte*, int32_t, int32_t) {
    ++bilder;
    if (zurueck) host::clock_set(Win95_Get_Zeit() - 1000);
    bild_zeit = Win95_Get_Zeit();
    return 0;
  };
  struct Fall {
    const char* name;
    bool regel_4;
    int32_t sekunde;  // 20 draws a frame (a new tenth of the minute), 21 none
    bool zurueck;
    int bilder;
    bool wartet;
  };
  const Fall faelle[] = {
      {"ohne Regel 4", false, 20, false, 1, false},
      {"mit Regel 4", true, 20, false, 1, true},
      {"mit Regel 4, kein neues Bild", true, 21, false, 0, false},
      {"mit Regel 4, die Uhr laeuft zurueck", true, 20, true, 1, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ASSERT_TRUE(Spielfeld_Init());
    laufend(0);
    Spielfeld_Modul.werte.regel_4 = f.regel_4 ? 1 : 0;
    // The last frame showed the tenth before (20, 21: the third of the minute).
    Spielfeld_Modul.letztes_zehntel = f.sekunde == 21 ? 2 : 1;
    bilder = 0;
    zurueck = f.zurueck;
    const uint32_t start = Win95_Get_Zeit();
    bild_zeit = start;
    EXPECT_EQ(Spielfeld_Hauptschleife(3, f.sekunde, true, nullptr, nullptr, false), VORSCHUB_SCHRITT);
    const uint32_t ende = Win95_Get_Zeit();
    EXPECT_EQ(bilder, f.bilder);
    if (!f.wartet) {
      EXPECT_LT(ende - start, 55u);
    } else if (!f.zurueck) {
      EXPECT_GE(ende - start, 55u);
    } else if (host::clock_is_virtual()) {
      // The wait starts afresh at the frame: 55 ms from there, not 1055.
      EXPECT_EQ(ende - bild_zeit, 55u);
    }
  }
  zurueck = false;
  Spielfeld_Ticker_Frame = vorher;
}

// A match whose steps draw from its own random stream: a penalty is pending
// (the crowd's chance is drawn each step) and a tense keeper rests until his
// think turn comes.
void zufallsspiel(Spielfeld& s, uint32_t seed) {
  s.seed = seed;
  s.denk_cursor = 1;
  s.abseits = 2;
  s.strafstoss_x = 9500.0f;
  s.strafstoss_y = 3403.0f;
  s.akteur[0].aktiv = 1;
  s.akteur[0].torwart = 1;
  s.akteur[0].aktion[0].animation = 42;
  s.akteur[20].aktiv = 1;
  s.akteur[20].reaktion = 0.1f;
}

TEST_F(Schleife, MatchesDevelopAlikeInEitherOrderAndWithOrWithoutSound) {
  // Other modules draw between the steps; the matches must not notice.
  auto lauf = [this](bool umgekehrt, bool ton) {
    Spielfeld_Init();
    Zufall_Set_Seed(4711);  // each day starts from the same state of the game
    const int a = lock(0), b = lock(1);
    for (int spiel : umgekehrt ? std::vector<int>{b, a} : std::vector<int>{a, b}) {
      EXPECT_TRUE(Spielfeld_Anlegen(spiel, 0, 0, nullptr, -1, 0));
      Spielfeld& s = *Spielfeld_Zeiger(spiel);
      s.aktiv = 1;
      s.minuten_zaehler = 70.0f;
      s.animation_ballhalter = -1;
      s.balljaeger = -1;
      zufallsspiel(s, spiel == a ? 1111u : 2222u);
    }
    Spielfeld& sa = *Spielfeld_Zeiger(a);
    for (int n = 0; n < 120; ++n) {
      sa.sound = ton;
      schritt();
      Zufall(0, 99);
    }
    std::vector<uint8_t> zustand;
    for (int spiel : {a, b}) {
      Spielfeld s = *Spielfeld_Zeiger(spiel);
      s.startzeit = 0;
      const auto z = satz(s);
      zustand.insert(zustand.end(), z.begin(), z.end());
    }
    return zustand;
  };
  const auto vorwaerts = lauf(false, false);
  EXPECT_EQ(lauf(true, false), vorwaerts);
  EXPECT_EQ(lauf(false, true), vorwaerts);
}

struct Foulfall {
  uint8_t seiten_getauscht;
  uint8_t seite;  // awarded the foul
  float x;
  float y;
  bool elfmeter;
};

TEST_F(Schleife, AFoulInsideThePenaltyAreaGivesAPenaltyElseAFreeKick) {
  // clang-format off
  const Foulfall faelle[] = {
      {0, 0, 9200.0f, 3403.0f, true},   {0, 0, 9167.0f, 3403.0f, false}, {0, 0, 10000.0f, 1387.0f, false},
      {0, 0, 10000.0f, 1388.0f, true},  {0, 0, 10000.0f, 5418.0f, true}, {0, 0, 10000.0f, 5419.0f, false},
      {1, 0, 1000.0f, 3403.0f, true},   {1, 0, 9200.0f, 3403.0f, false}, {0, 1, 1632.0f, 3403.0f, true},
      {0, 1, 1633.0f, 3403.0f, false},
  };
  // clang-format on
  for (const Foulfall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "Enden " << int(f.seiten_getauscht) << " Seite " << int(f.seite) << " bei ("
                                    << f.x << ", " << f.y << ")");
    ASSERT_TRUE(Spielfeld_Init());
    Spielfeld& s = laufend(0);
    // Side 0 attacks the goal at x = 10800 unless the ends are swapped.
    s.seiten_getauscht = f.seiten_getauscht;
    s.tor_x[0] = f.seiten_getauscht ? 0 : 10800;
    s.tor_x[1] = f.seiten_getauscht ? 10800 : 0;
    s.foul = 1;
    s.foul_seite = f.seite;
    s.foul_spieler = f.seite == 0 ? 20 : 3;
    s.foul_x = f.x;
    s.foul_y = f.y;
    s.ball_ereignis = 3;
    schritt();
    EXPECT_EQ(s.elfmeter[f.seite], f.elfmeter ? 1 : 0);
    EXPECT_EQ(s.freistoesse[f.seite], f.elfmeter ? 0 : 1);
    EXPECT_EQ(s.fouls[1 - f.seite], 1);
    EXPECT_EQ(s.ball_ereignis, 0);
    EXPECT_EQ(s.foul, 0);  // the ball lies on the ground
  }
}

TEST_F(Schleife, ACalledOffsideIsAFreeKickForTheDefendersWhereItWasGiven) {
  // Side 1's attacker stood offside in front of side 0's goal at x = 0; the
  // referee has called it.
  Spielfeld& s = laufend(0);
  s.seiten_getauscht = 0;
  s.tor_x[0] = 10800;
  s.tor_x[1] = 0;
  s.abseits = 2;
  s.strafstoss_seite = 0;
  s.strafstoss_x = 1500.0f;
  s.strafstoss_y = 3403.0f;
  s.vorderster = 21;
  schritt();
  EXPECT_EQ(s.Zustand, ZUSTAND_FREISTOSS);
  EXPECT_EQ(s.freistoesse[0], 1);
  EXPECT_EQ(s.elfmeter[0] + s.elfmeter[1], 0);
  EXPECT_EQ(s.fouls[0] + s.fouls[1], 0);
  EXPECT_EQ(s.standard_seite, 0);
  EXPECT_FLOAT_EQ(s.akteur[AKTEUR_BALL].x, 1500.0f);
  EXPECT_EQ(s.abseits, 0);
  EXPECT_NE(s.ereignis.wort & SPIELFELD_EREIGNIS_ABSEITS, 0u);
  EXPECT_EQ(s.ereignis.spieler, 21);
}

TEST_F(Schleife, OneActorThinksPerStepAndAPreparedSetPieceWaitsForTheKeeper) {
  Spielfeld& s = laufend(0);
  schritte(3);
  EXPECT_EQ(s.denk_cursor, 3);
  EXPECT_TRUE(s.akteur[0].denken && s.akteur[2].denken);
  EXPECT_FALSE(s.akteur[3].denken);

  s.akteur[3].warte_timer = 50.0f;  // inactive: his timer does not run down
  schritte(2);
  EXPECT_EQ(s.denk_cursor, 3);
  s.akteur[3].warte_timer = 0.0f;

  s.standard_offen = 2;
  s.Zustand = ZUSTAND_STANDARD;
  // A substituted player still walks off.
  Spielfeld_Akteur& geht = s.akteur[9];
  geht.rolle = 39;
  ASSERT_TRUE(Spielfeld_Aktion_Setzen(&s, 9, geht.x, geht.y - 3000.0f, 0.0f, 600, 4, 0, -1.0f, 0, -1, 1, -1,
                                      AKTION_AKTUELL, 0));
  s.denk_cursor = 32;
  schritt();
  EXPECT_EQ(s.denk_cursor, 0);
  EXPECT_EQ(s.standard_offen, 2);
  EXPECT_EQ(s.Zustand, ZUSTAND_STANDARD);

  s.akteur[9].rolle = 0;
  s.denk_cursor = 32;
  schritt();
  EXPECT_EQ(s.standard_offen, -1);
  EXPECT_EQ(s.Zustand, ZUSTAND_SPIEL);
}

TEST_F(Schleife, AKickedBallRollsStepByStepUntilAPlayerInItsWayTakesIt) {
  Spielfeld& s = laufend(0);
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) s.spieler[i].status = 0;
  s.spieler[20].status = SPIELER_AUF_DEM_FELD;
  s.akteur[20].aktiv = 1;
  Spielfeld_Akteur_Setzen(&s, 20, 2600, 1000, 0);
  s.akteur[20].warte_timer = 100000.0f;  // he stands and waits for it
  Spielfeld_Akteur_Setzen(&s, AKTEUR_BALL, 2000, 1000, 0);
  ASSERT_TRUE(Spielfeld_Aktion_Setzen(&s, AKTEUR_BALL, 6000.0f, 1000.0f, 0.0f, 1200, 10, 0, -1.0f, 0, -1, 1, -1,
                                      AKTION_AKTUELL, 0));
  std::vector<float> wege;
  for (int n = 0; n < 100 && s.ballhalter == -1; ++n) {
    schritt();
    wege.push_back(s.akteur[AKTEUR_BALL].x);
  }
  ASSERT_EQ(s.ballhalter, 20);
  EXPECT_EQ(s.letzte_seite, 1);
  ASSERT_GE(wege.size(), 2u);
  EXPECT_NEAR(wege[0], 2000.0f + 1200.0f * 0.039f, 1.0f);
  EXPECT_EQ(s.akteur[AKTEUR_BALL].vx, 0.0f);  // stopped at his feet
  EXPECT_NEAR(s.akteur[AKTEUR_BALL].x, 2620.0f, 1.0f);
}

TEST_F(Schleife, AShotIntoTheGoalIsCountedOnceStoredAndPlayRestartsFromTheCentre) {
  Spielfeld& s = laufend(0);
  ASSERT_TRUE(Spiele_Ereignisse_Vorbereiten(lock(0)));
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) s.spieler[i].status = 0;
  s.seiten_getauscht = 0;  // side 0 attacks the goal at x = 10800
  Spielfeld_Tore_Setzen(&s);
  s.spieler[9].nummer = 109;
  s.letzter_schuetze = 9;
  s.letzte_seite = 0;
  Spielfeld_Akteur_Setzen(&s, AKTEUR_BALL, 10400, 3403, 0);
  ASSERT_TRUE(Spielfeld_Aktion_Setzen(&s, AKTEUR_BALL, 12000.0f, 3403.0f, 0.0f, 1600, 10, 0, -1.0f, 0, -1, 1, -1,
                                      AKTION_AKTUELL, 0));
  for (int n = 0; n < 200 && s.Zustand == ZUSTAND_SPIEL; ++n) schritt();
  ASSERT_EQ(s.Zustand, ZUSTAND_TOR);
  EXPECT_EQ(s.tore[0], 1);
  EXPECT_EQ(s.ereignis.spieler, 9);
  EXPECT_EQ(Spiele_Get_Spiel(lock(0), false)->tore_heim, 1);

  for (int n = 0; n < 40 && s.Zustand == ZUSTAND_TOR; ++n) schritt();
  EXPECT_EQ(s.Zustand, ZUSTAND_ANSTOSS);
  EXPECT_FLOAT_EQ(s.akteur[AKTEUR_BALL].x, SPIELFELD_LAENGE / 2);
  EXPECT_EQ(s.Ballphase, 0);
  EXPECT_EQ(s.tore[0] + s.tore[1], 1);
  EXPECT_EQ(Spiele_Get_Spiel(lock(0), false)->tore_heim, 1);
}

TEST_F(Schleife, IdleActorsTakeTheirRestingAction) {
  Spielfeld& s = laufend(0);
  const struct {
    int akteur;
    bool torwart;
    int32_t vorher;
    int32_t nachher;
  } faelle[] = {
      {5, false, 3, -1},  // a field player stands, or takes an idle variant
      {0, true, 38, 36},  // a keeper stands without the ball
      {AKTEUR_SCHIEDSRICHTER, false, 76, 82},
      {AKTEUR_LINIENRICHTER_2, false, 77, 84},
      {6, false, 1, 1},                 // already at rest
      {AKTEUR_TRAINER, false, 99, 99},  // coaches are not sent to rest here
  };
  for (const auto& f : faelle) {
    Spielfeld_Akteur& a = s.akteur[f.akteur];
    a.aktiv = 1;
    a.torwart = f.torwart;
    a.aktion[0].animation = f.vorher;
    a.aktion[0].bild_zeit = 0.0f;  // no animation plays
    a.aktion[0].bild = 7;
    a.aktion[0].kein_kontakt = 1;
  }
  s.akteur[7].aktiv = 1;
  s.akteur[7].denken = 1;
  s.akteur[7].aktion[0].animation = 3;
  s.denk_cursor = 20;  // nobody else gets a think turn in this step

  schritt();
  for (const auto& f : faelle) {
    const Spielfeld_Aktion& a = s.akteur[f.akteur].aktion[0];
    if (f.nachher >= 0)
      EXPECT_EQ(a.animation, f.nachher) << f.akteur;
    else
      EXPECT_NE(a.animation, f.vorher) << f.akteur;
    if (f.nachher != f.vorher) {
      EXPECT_EQ(a.ruhe, 35) << f.akteur;
      EXPECT_EQ(a.bild, 0) << f.akteur;
      EXPECT_EQ(a.kein_kontakt, 0) << f.akteur;
    }
  }
  EXPECT_EQ(s.akteur[7].aktion[0].animation, 3);  // a thinking actor decides himself
}

TEST_F(Schleife, TheCameraAimsAheadOfTheBallTowardTheMiddle) {
  Spielfeld& s = laufend(0);
  Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  ball.x = 5000.0f;
  ball.y = 1000.0f;
  ball.vx = 400.0f;
  ball.vy = 200.0f;
  s.akteur[1].aktiv = 1;
  s.akteur[1].denken = 1;  // something moves
  schritt();
  EXPECT_FLOAT_EQ(s.Kamera_Ziel[0], 5100.0f);
  EXPECT_FLOAT_EQ(s.Kamera_Ziel[1], 2226.5f);
  EXPECT_FLOAT_EQ(s.kamera_ziel_alt[1], 2226.5f);

  // While the ball is in the middle of the window the camera stays.
  ball.bild_x = s.Scroll_Position[0] + 300;
  ball.bild_y = s.Scroll_Position[1] + 200;
  ball.x = 8000.0f;
  schritt();
  EXPECT_FLOAT_EQ(s.Kamera_Ziel[0], 5100.0f);

  s.standard_offen = 1;
  schritt();
  EXPECT_FLOAT_EQ(s.Kamera_Ziel[0], 5400.0f);
  EXPECT_FLOAT_EQ(s.Kamera_Ziel[1], 500.0f);
  s.kamera_spieler = 8;
  s.akteur[8].x = 700.0f;
  s.akteur[8].y = 800.0f;
  schritt();
  EXPECT_FLOAT_EQ(s.Kamera_Ziel[0], 700.0f);
  EXPECT_FLOAT_EQ(s.kamera_ziel_alt[1], 800.0f);
}

TEST_F(Schleife, WhistlesEndTheHalfAndTheMatch) {
  Spielfeld& s = laufend(0);
  s.spieler[0].status = SPIELER_AUF_DEM_FELD | 0x4 | 0x400;
  s.akteur[0].rolle = 36;
  s.halbzeit_flag = 2;
  schritt();
  EXPECT_EQ(s.Zustand, ZUSTAND_ABGANG);
  EXPECT_EQ(s.spieler[0].status, SPIELER_AUF_DEM_FELD);
  EXPECT_EQ(s.akteur[0].rolle, 0);

  Spielfeld& t = laufend(1);
  t.elfer_stand = 1;
  t.elfer_countdown = 9;
  t.standard_flag[1] = 1;
  Spielfeld_Halbzeitpfiff(lock(1));
  EXPECT_EQ(t.halbzeit_flag, 2);
  EXPECT_EQ(t.Zustand, ZUSTAND_ABGANG);
  EXPECT_EQ(t.elfer_stand, 0);
  EXPECT_EQ(t.elfer_countdown, 0);
  EXPECT_EQ(t.standard_flag[1], 0);

  Spielfeld_Abpfiff(-1);
  Spielfeld_Abpfiff(lock(1));
  EXPECT_EQ(t.beendet, 1);
  EXPECT_EQ(t.ansicht, 0);

  // A shown match plays on while its view counts down 30 steps; then the pause ends.
  Spielfeld& g = laufend(2, 1);
  Spielfeld_Abpfiff(lock(2));
  EXPECT_EQ(g.beendet, 0);
  EXPECT_EQ(g.ansicht_countdown, 30);
  Spielfeld_Modul.werte.Pause = 1;
  schritte(29);
  EXPECT_EQ(Spielfeld_Modul.werte.Pause, 1);
  schritt();
  EXPECT_EQ(Spielfeld_Modul.werte.Pause, 0);
}

TEST_F(Schleife, SpaceLeavesTheViewWhileTheMatchesGoOn) {
  Spielfeld& gezeigt = laufend(0, 1);
  Spielfeld& weiterer = laufend(1, 2);
  Spielfeld_Modul.werte.taste = ' ';
  Spielfeld_Hauptschleife(0, 0, true, nullptr, nullptr, false);
  EXPECT_EQ(gezeigt.ansicht, 0);
  EXPECT_EQ(weiterer.ansicht, 0);
  EXPECT_EQ(Spielfeld_Modul.werte.taste, 255);
  schritt();
  EXPECT_FLOAT_EQ(gezeigt.minuten_zaehler, 66.0f);
}

}  // namespace
