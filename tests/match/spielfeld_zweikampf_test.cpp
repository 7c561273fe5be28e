// The periodic checks after the situation analysis: the crowd's mood and the
// players who wake up, tackles on the ball holder, players going to ground,
// pushing apart, the ball spilling, foul whistles, dives, injury stops and
// players checked in their stride.
#include "match/spielfeld_zweikampf.h"

#include <gtest/gtest.h>

#include <cmath>

#include "feld_hilfe.h"
#include "match/spielfeld_standard_verhalten.h"
#include "match/spielfeld_aktion.h"
#include "platform/zufall.h"

namespace {

constexpr int32_t kHinfallen = 68;
constexpr int32_t kGraetschen = 62;
constexpr int32_t kFahne = 91;

// Seeds spread over the generator's range: small ones draw small numbers for
// a while.
int32_t gestreut(int32_t n) { return static_cast<int32_t>(int64_t{n} * 2654435761LL % ZUFALL_MODUL); }

class Zweikampf : public feld_hilfe::Spielerfeld {
 protected:
  void SetUp() override {
    Spielerfeld::SetUp();
    neu();
  }

  // A fresh match in open play at pacing factor 1, nobody on the pitch.
  void neu() {
    *s = Spielfeld{};
    for (Spielfeld_Spieler& sp : s->spieler) {
      sp.nummer = -1;
      sp.Kraft = SPIELFELD_KRAFT_VOLL;
      sp.angreifer = sp.deckt = sp.gedeckt_von = -1;
    }
    for (Spielfeld_Akteur& a : s->akteur)
      for (Spielfeld_Aktion& e : a.aktion) e.animation = -1;
    s->ballhalter = -1;
    s->gefoulter = -1;
    s->foul_spieler = -1;
    s->tempo_faktor = 1.0f;
    s->schiri_aufmerksamkeit = 3;
    s->Zustand = ZUSTAND_SPIEL;
    Spielfeld_Tore_Setzen(s.get());
    s->akteur[AKTEUR_BALL].ist_ball = 1;
    // The linesmen stand far off on their touch lines.
    s->akteur[AKTEUR_LINIENRICHTER_1].x = 0.0f;
    s->akteur[AKTEUR_LINIENRICHTER_2].x = SPIELFELD_LAENGE;
    s->akteur[AKTEUR_LINIENRICHTER_2].y = SPIELFELD_BREITE;
  }

  // Player i running at (x, y) with velocity (vx, vy) and speed `tempo`.
  Spielfeld_Akteur& laeufer(int i, float x, float y, float vx = 0.0f, float vy = 0.0f, float tempo = 300.0f) {
    Spielfeld_Akteur& a = stellen(i, x, y);
    a.vx = vx;
    a.vy = vy;
    a.aktion[0].animation = ANIMATION_LAUFEN;
    a.aktion[0].tempo = tempo;
    a.aktion[0].ziel_x = x + vx;
    a.aktion[0].ziel_y = y + vy;
    return a;
  }

  // He holds the ball at his feet.
  void halter(int i) {
    s->ballhalter = static_cast<int8_t>(i);
    Spielfeld_Akteur& b = s->akteur[AKTEUR_BALL];
    b.x = s->akteur[i].x;
    b.y = s->akteur[i].y;
  }

  // Player i is in the middle of a slide tackle, which nothing interrupts.
  void graetscht(int i) {
    Spielfeld_Aktion& e = s->akteur[i].aktion[0];
    e.animation = kGraetschen;
    e.halten = 1;
    e.bild_zeit = 60.0f;
  }

  // One run of the every-third-step check over players a and b.
  void pruefen(int a, int b) {
    const int32_t liste[2] = {a, b};
    s->zaehler_3 = 1;
    Spielfeld_Zweikaempfe_Pruefen(s.get(), liste, 2);
  }

  const Spielfeld_Aktion& aktuell(int i) {
    const Spielfeld_Akteur& a = s->akteur[i];
    return a.aktion[static_cast<uint8_t>(a.aktion_index) % SPIELFELD_AKTIONEN];
  }
};

TEST_F(Zweikampf, TheChecksRunEveryFourthAndEveryThirdStep) {
  laeufer(3, 5000.0f, 3000.0f);
  Spielfeld_Spieler& sp = s->spieler[3];
  sp.raum_x_min = 4000;
  sp.raum_x_max = 6000;
  sp.raum_y_min = 2000;
  sp.raum_y_max = 4000;
  s->akteur[AKTEUR_BALL].x = 5500.0f;
  s->akteur[AKTEUR_BALL].y = 3500.0f;
  const int32_t liste[1] = {3};
  s->zaehler_4 = 4;
  for (int n = 1; n <= 3; ++n) {
    Spielfeld_Publikum_Pruefen(s.get(), liste, 1);
    EXPECT_EQ(s->akteur[3].reaktion, 0.0f) << n;
  }
  // On the fourth the ball in his room wakes him.
  Spielfeld_Publikum_Pruefen(s.get(), liste, 1);
  EXPECT_FLOAT_EQ(s->akteur[3].reaktion, 0.8f);
  EXPECT_EQ(s->zaehler_4, 4);

  // A player who thinks already, one who is not only on the pitch, and
  // anybody while play stands are left alone.
  struct Fall {
    const char* name;
    uint8_t denken;
    uint32_t status;
    int32_t zustand;
  };
  for (const Fall& f : {Fall{"denkt", 1, SPIELER_AUF_DEM_FELD, ZUSTAND_SPIEL},
                        Fall{"verletzt", 0, SPIELER_AUF_DEM_FELD | SPIELER_VERLETZT, ZUSTAND_SPIEL},
                        Fall{"einwurf", 0, SPIELER_AUF_DEM_FELD, ZUSTAND_EINWURF}}) {
    s->akteur[3].reaktion = 0.0f;
    s->akteur[3].denken = f.denken;
    sp.status = f.status;
    s->Zustand = f.zustand;
    s->zaehler_4 = 1;
    Spielfeld_Publikum_Pruefen(s.get(), liste, 1);
    EXPECT_EQ(s->akteur[3].reaktion, 0.0f) << f.name;
  }

  // Two players meet; only the third call examines them.
  neu();
  laeufer(3, 5000.0f, 3000.0f);
  laeufer(4, 5000.0f, 3010.0f);
  const int32_t paar[2] = {3, 4};
  s->zaehler_3 = 3;
  Spielfeld_Zweikaempfe_Pruefen(s.get(), paar, 2);
  Spielfeld_Zweikaempfe_Pruefen(s.get(), paar, 2);
  EXPECT_FLOAT_EQ(s->akteur[4].y - s->akteur[3].y, 10.0f);
  Spielfeld_Zweikaempfe_Pruefen(s.get(), paar, 2);
  EXPECT_GE(std::fabs(s->akteur[4].y - s->akteur[3].y), 50.0f);
  EXPECT_EQ(s->zaehler_3, 3);
}

TEST_F(Zweikampf, TheCrowdOfAShownMatchCalmsAndALeadDividesIt) {
  const int32_t liste[1] = {0};
  const auto viermal_hundert = [&] {
    for (int n = 0; n < 400; ++n) {
      s->zaehler_4 = 1;
      Spielfeld_Publikum_Pruefen(s.get(), liste, 0);
    }
  };
  s->publikum_stimmung[0] = 60;
  s->publikum_stimmung[1] = 10;
  viermal_hundert();
  EXPECT_EQ(s->publikum_stimmung[0], 60);  // nobody watches this match
  EXPECT_EQ(s->publikum_stimmung[1], 10);

  s->ansicht = 1;
  viermal_hundert();
  EXPECT_EQ(s->publikum_stimmung[0], 40);
  EXPECT_EQ(s->publikum_stimmung[1], 40);

  // A lead of three: now and then the leaders' end sings and the other end
  // sulks, until both calm down again.
  s->tore[1] = 3;
  bool geteilt = false;
  for (int n = 0; n < 2000; ++n) {
    s->zaehler_4 = 1;
    Spielfeld_Publikum_Pruefen(s.get(), liste, 0);
    ASSERT_LE(s->publikum_stimmung[0], s->publikum_stimmung[1]);
    geteilt = geteilt || s->publikum_stimmung[0] < s->publikum_stimmung[1];
  }
  EXPECT_TRUE(geteilt);
}

TEST_F(Zweikampf, AHolderOfDuelStrength999WithBothBoostsAlwaysKeepsTheBall) {
  for (int32_t seed = 1; seed <= 60; ++seed) {
    neu();
    Zufall_Set_Seed(gestreut(seed));
    laeufer(3, 5000.0f, 3000.0f, 300.0f, 0.0f, 500.0f);
    Spielfeld_Akteur& gegner = laeufer(20, 5020.0f, 3010.0f, -200.0f, 150.0f);
    halter(3);
    s->ballkontakt = 1;
    s->spieler[3].werte[2] = 999;
    s->spieler[20].werte[2] = 999;
    s->taktik_wert[0][6] = 0;  // the first boost: above 0
    s->taktik_wahl[0][7] = 2;  // the second boost: choice 2 and a value above every draw
    s->taktik_wert[0][7] = 101;
    pruefen(3, 20);
    EXPECT_EQ(s->ballhalter, 3) << seed;
    // The challenger is shaken off: he may not touch the ball for a while.
    EXPECT_GT(gegner.beruehr_timer, 50.0f) << seed;
    // The holder steps away from where the challenger runs.
    const float ausweichen = aktuell(3).ziel_y - 3010.0f;
    EXPECT_LE(ausweichen, -50.0f) << seed;
    EXPECT_GE(ausweichen, -120.0f) << seed;
    EXPECT_EQ(s->foul, 0) << seed;
  }
}

TEST_F(Zweikampf, BeatenInTheAreaHisSideAttacksTheHolderIsFouledForAPenalty) {
  int pfiffe = 0;
  for (int32_t seed = 1; seed <= 200 && pfiffe == 0; ++seed) {
    neu();
    Zufall_Set_Seed(gestreut(seed));
    // Side 0 attacks the goal at x = 10800; its holder stands in the area.
    laeufer(3, 10000.0f, 3400.0f, 300.0f, 0.0f, 500.0f);
    laeufer(20, 10020.0f, 3410.0f, -300.0f, 0.0f);
    halter(3);
    s->taktik_wahl[0][4] = 0;  // the side goes in hard
    s->akteur[AKTEUR_LINIENRICHTER_2].x = 10000.0f;
    s->akteur[AKTEUR_LINIENRICHTER_2].y = 5000.0f;
    pruefen(3, 20);
    if (s->foul == 0) continue;
    ++pfiffe;
    EXPECT_EQ(s->foul, 10);
    EXPECT_EQ(s->foul_strafraum, 1);
    EXPECT_EQ(s->foul_spieler, 20);  // who goes down is the fouler
    EXPECT_EQ(s->gefoulter, 3);
    EXPECT_EQ(s->foul_seite, 0);
    EXPECT_EQ(s->foul_anzahl, 1);
    EXPECT_EQ(s->foul_bilanz[0], 1);
    EXPECT_FLOAT_EQ(s->foul_x, s->akteur[20].x);  // where he lies
    EXPECT_FLOAT_EQ(s->foul_y, s->akteur[20].y);
    EXPECT_EQ(aktuell(20).animation, kHinfallen);
    EXPECT_EQ(s->Zustand, ZUSTAND_SPIEL);  // no injury stop in the area
    EXPECT_EQ(aktuell(AKTEUR_LINIENRICHTER_2).animation, kFahne);
    EXPECT_NE(aktuell(AKTEUR_LINIENRICHTER_1).animation, kFahne);  // too far off to see it
  }
  EXPECT_EQ(pfiffe, 1);
}

TEST_F(Zweikampf, ABallThatSpillsIsNeverWhistled) {
  int gesprungen = 0;
  int gepfiffen = 0;
  for (int32_t seed = 1; seed <= 200; ++seed) {
    neu();
    Zufall_Set_Seed(gestreut(seed));
    s->tempo_faktor = 4.0f;
    s->ballkontakt = 1;
    laeufer(3, 5000.0f, 3000.0f, 300.0f, 0.0f, 500.0f);
    laeufer(20, 5020.0f, 3010.0f, -300.0f, 0.0f);
    graetscht(20);
    halter(3);
    pruefen(3, 20);
    ASSERT_EQ(aktuell(20).animation, kHinfallen) << seed;
    const bool springt = aktuell(AKTEUR_BALL).tempo >= 900.0f;
    gesprungen += springt;
    gepfiffen += s->foul != 0;
    if (springt) {
      EXPECT_EQ(s->foul, 0) << seed;
    }
  }
  EXPECT_GT(gesprungen, 0);
  EXPECT_GT(gepfiffen, 0);
}

TEST_F(Zweikampf, TeamMatesArePushedApartButNeverFallOrTackle) {
  for (int32_t seed = 1; seed <= 20; ++seed) {
    neu();
    Zufall_Set_Seed(gestreut(seed));
    s->ballkontakt = 1;
    laeufer(3, 5000.0f, 3000.0f, 300.0f, 0.0f, 500.0f);
    laeufer(4, 5010.0f, 3010.0f, 300.0f, 0.0f);
    graetscht(4);
    halter(3);
    pruefen(3, 4);
    EXPECT_EQ(aktuell(4).animation, kGraetschen) << seed;
    EXPECT_EQ(s->foul, 0) << seed;
    // Running along x, they part across it; the upper one is also held back.
    EXPECT_GE(s->akteur[4].y - s->akteur[3].y, 50.0f) << seed;
    EXPECT_LT(s->akteur[4].x, 5010.0f) << seed;
  }
  // A player with a set-piece role stands where he is.
  neu();
  laeufer(3, 5000.0f, 3000.0f, 0.0f, 300.0f);
  laeufer(4, 5010.0f, 3010.0f).rolle = 29;
  pruefen(3, 4);
  EXPECT_FLOAT_EQ(s->akteur[4].x, 5010.0f);
  EXPECT_LT(s->akteur[3].x, 5000.0f);
}

TEST_F(Zweikampf, NoSecondFoulWhileOneIsBeingSettled) {
  for (int32_t seed = 1; seed <= 50; ++seed) {
    neu();
    Zufall_Set_Seed(gestreut(seed));
    s->ballkontakt = 1;
    s->foul = 5;
    s->foul_spieler = 7;
    s->gefoulter = 22;
    laeufer(20, 5000.0f, 3000.0f, 300.0f, 0.0f);
    laeufer(5, 5010.0f, 3010.0f, -300.0f, 0.0f);
    graetscht(20);
    pruefen(20, 5);
    EXPECT_EQ(aktuell(20).animation, kHinfallen);
    EXPECT_EQ(s->foul, 5);
    EXPECT_EQ(s->foul_spieler, 7);
    EXPECT_EQ(s->gefoulter, 22);
    EXPECT_EQ(s->foul_anzahl, 0);
  }
}

TEST_F(Zweikampf, InAFastMatchHalfTheFallsInTheOwnAreaAreLetGo) {
  const auto zaehlen = [this](float faktor) {
    int pfiffe = 0;
    for (int32_t seed = 1; seed <= 900; ++seed) {
      neu();
      Zufall_Set_Seed(gestreut(seed));
      s->tempo_faktor = faktor;
      s->ballkontakt = 1;
      // Side 1 defends the goal at x = 10800, which side 0 attacks.
      laeufer(20, 10500.0f, 3400.0f, 300.0f, 0.0f);
      laeufer(5, 10510.0f, 3410.0f, -300.0f, 0.0f);
      graetscht(20);
      pruefen(20, 5);
      pfiffe += s->foul != 0;
    }
    return pfiffe;
  };
  const int langsam = zaehlen(1.0f);
  const int schnell = zaehlen(4.0f);
  // A third of the falls are whistled at factor 1, half of that at factor 4.
  EXPECT_GT(langsam, 200);
  EXPECT_LT(langsam, 400);
  EXPECT_GT(schnell, langsam * 3 / 10);
  EXPECT_LT(schnell, langsam * 7 / 10);
}

TEST_F(Zweikampf, ASideThatKeepsGoingDownIsJudgedToDive) {
  int pfiffe = 0;
  for (int32_t seed = 1; seed <= 60; ++seed) {
    neu();
    Zufall_Set_Seed(gestreut(seed));
    s->ballkontakt = 1;
    s->foul_bilanz[1] = 20;
    laeufer(5, 5000.0f, 3000.0f, 300.0f, 0.0f);
    laeufer(20, 5010.0f, 3010.0f, -300.0f, 0.0f);
    graetscht(5);
    pruefen(5, 20);
    if (s->foul == 0) continue;
    ++pfiffe;
    // Side 1 was awarded the foul, but its player is taken to have dived.
    EXPECT_EQ(s->foul_spieler, 20) << seed;
    EXPECT_EQ(s->gefoulter, -1) << seed;
    EXPECT_EQ(s->foul_seite, 0) << seed;
    EXPECT_EQ(s->Zustand, ZUSTAND_SPIEL) << seed;  // nobody is hurt by a dive
  }
  EXPECT_GT(pfiffe, 0);
}

TEST_F(Zweikampf, AHurtFieldPlayerStopsPlayAKeeperNever) {
  for (const bool torwart : {false, true}) {
    int verletzt = 0;
    for (int32_t seed = 1; seed <= 400; ++seed) {
      neu();
      Zufall_Set_Seed(gestreut(seed));
      s->ballkontakt = 1;
      laeufer(5, 5000.0f, 3000.0f, 300.0f, 0.0f);
      laeufer(20, 5010.0f, 3010.0f, -300.0f, 0.0f).torwart = torwart;
      s->spieler[20].werte[14] = 0;  // not robust at all
      graetscht(5);
      s->akteur[AKTEUR_BALL].vx = 400.0f;
      pruefen(5, 20);
      if (s->Zustand != ZUSTAND_FOUL) continue;
      ++verletzt;
      EXPECT_EQ(s->foul, 2);
      EXPECT_EQ(s->akteur[20].rolle, ROLLE_VERLETZT);
      EXPECT_TRUE(s->spieler[20].status & SPIELER_VERLETZT);
      EXPECT_EQ(s->ballhalter, -1);
      EXPECT_FLOAT_EQ(s->akteur[AKTEUR_BALL].vx, 20.0f);
    }
    if (torwart) {
      EXPECT_EQ(verletzt, 0);
    } else {
      EXPECT_GT(verletzt, 0);
    }
  }
}

// Whether a whistled foul has hurt the fouled field player is his
// robustness's to decide, for every such foul: one in two when he is not
// robust at all (no longer one foul in four drawn first, which left one
// injury in nine matches), never at the top of the scale.
TEST_F(Zweikampf, HisRobustnessDecidesWhetherAWhistledFoulHurtHim) {
  const struct Fall {
    int16_t robustheit;
    double von, bis;  // the share of the whistles that stop play for him
  } faelle[] = {{0, 0.40, 0.60}, {998, 0.0, 0.0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.robustheit);
    int pfiffe = 0, verletzt = 0;
    for (int32_t seed = 1; seed <= 3000; ++seed) {
      neu();
      Zufall_Set_Seed(gestreut(seed));
      s->ballkontakt = 1;
      laeufer(5, 5000.0f, 3000.0f, 300.0f, 0.0f);
      laeufer(20, 5010.0f, 3010.0f, -300.0f, 0.0f);
      s->spieler[20].werte[14] = f.robustheit;
      graetscht(5);
      s->akteur[AKTEUR_BALL].vx = 400.0f;
      pruefen(5, 20);
      // Only a foul on player 20, not one turned round into a dive.
      if (s->foul == 0 || s->gefoulter != 20) continue;
      ++pfiffe;
      if (s->Zustand == ZUSTAND_FOUL) ++verletzt;
    }
    ASSERT_GT(pfiffe, 300);
    const double anteil = static_cast<double>(verletzt) / pfiffe;
    EXPECT_GE(anteil, f.von);
    EXPECT_LE(anteil, f.bis);
  }
}

TEST_F(Zweikampf, OneOfTwoOpponentsRunningTheSameWayIsCheckedInHisStride) {
  for (int32_t seed = 1; seed <= 20; ++seed) {
    neu();
    Zufall_Set_Seed(gestreut(seed));
    laeufer(5, 5000.0f, 3000.0f, 300.0f, 20.0f);
    laeufer(20, 5010.0f, 3010.0f, 250.0f, -30.0f);
    s->spieler[5].werte[2] = 600;
    s->spieler[20].werte[2] = 600;
    pruefen(5, 20);
    int gestoppt = 0;
    for (int i : {5, 20}) {
      const Spielfeld_Akteur& a = s->akteur[i];
      if (a.vx != 0.0f || a.vy != 0.0f) continue;
      ++gestoppt;
      EXPECT_FLOAT_EQ(a.warte_timer, (600 + 200) >> 4);
      EXPECT_EQ(aktuell(i).animation, ANIMATION_STEHEN);
      EXPECT_EQ(aktuell(i).tempo, 0.0f);
    }
    EXPECT_EQ(gestoppt, 1) << seed;
  }
}

}  // namespace
