// What both think routines of a field player without the ball share: the
// distance from the ball at a free kick, and how a short run is walked or
// stood; and both of them at work in a running match.
#include "match/spielfeld_laufweg.h"

#include <gtest/gtest.h>

#include <cmath>

#include "feldspieler_hilfe.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_freilaufen.h"
#include "match/spielfeld_schleife.h"
#include "match/spielfeld_verteidigen.h"
#include "spielwelt.h"

namespace {

class Laufweg : public feldspieler_hilfe::Feldspieler {};

TEST_F(Laufweg, AtAFreeKickNearPlayersLeaveTheDistanceAndTheOthersStop) {
  // Side 0 takes a free kick in its own half; the player who takes it holds
  // the ball. The defenders leave at 80 % of their speed, the kicker's
  // team-mates at 60 %; a defender already running elsewhere keeps going.
  const struct {
    const char* name;
    bool verteidigt;
    float abstand;
    bool laeuft_weg;
    int32_t prozent;  // -1: he stops, 0: he keeps what he does
  } faelle[] = {
      {"Mitspieler nah", false, 600, false, 60},
      {"Mitspieler weit", false, 1200, false, -1},
      {"Gegner nah", true, 600, false, 80},
      {"Gegner weit", true, 1200, false, -1},
      {"Gegner nah, laeuft woanders hin", true, 600, true, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    leeren();
    s->Zustand = ZUSTAND_FREISTOSS;
    s->ballkontakt = 1;
    ball_setzen(3000, 3403);
    spieler(9, 3000, 3403, 100);
    s->ballhalter = 9;
    const int i = f.verteidigt ? 20 : 5;
    const int seite = f.verteidigt ? 1 : 0;
    Spielfeld_Akteur& a = spieler(i, 3000, 3403 - f.abstand, 100);
    a.vx = 100.0f;
    a.vy = 50.0f;
    if (f.laeuft_weg) {
      a.aktion[0].animation = 4;
      a.aktion[0].bild_zeit = 80.0f;
      a.aktion[0].ziel_x = 6000.0f;
      a.aktion[0].ziel_y = 1000.0f;
    }
    a.ball_anspruch = 1;
    if (f.verteidigt)
      Spielfeld_Feldspieler_Verteidigen(s.get(), i, seite);
    else
      Spielfeld_Feldspieler_Freilaufen(s.get(), i, seite);

    EXPECT_EQ(a.ball_anspruch, 0);
    if (f.prozent > 0) {
      EXPECT_NEAR(zum_ball(aktion(i).ziel_x, aktion(i).ziel_y), 925.0f, 2.0f);
      // A defender standing still has his running pace, the others their sprint.
      const float voll = f.verteidigt ? Spielfeld_Spieler_Tempo(&s->spieler[i]) : sprint(i, seite);
      EXPECT_FLOAT_EQ(aktion(i).tempo, std::trunc(voll * static_cast<float>(f.prozent) / 100.0f));
    } else if (f.prozent == -1) {
      EXPECT_FLOAT_EQ(a.vx, 0.0f);
      EXPECT_FLOAT_EQ(a.vy, 0.0f);
      EXPECT_FLOAT_EQ(aktion(i).ziel_x, a.x);
      EXPECT_FLOAT_EQ(aktion(i).ziel_y, a.y);
      EXPECT_EQ(aktion(i).animation, -1);
    } else {
      EXPECT_FLOAT_EQ(aktion(i).ziel_x, 6000.0f);
      EXPECT_FLOAT_EQ(a.vx, 100.0f);
    }
  }
}

TEST_F(Laufweg, ShortRunsAreWalkedOrStoodUnlessTheyComeFirst) {
  // He stands just outside his zone and goes home, `weg` along the pitch.
  // Support play walks or stands a short run only below the top priority,
  // which every run of a kick-off has; defending always does.
  const struct {
    const char* name;
    bool verteidigt;
    int32_t zustand;
    float weg;
    int32_t tempo;  // -1: a run at 80 to 100 % of his speed
  } faelle[] = {
      {"steht", false, ZUSTAND_SPIEL, 5, 0},
      {"geht", false, ZUSTAND_SPIEL, 30, 111},
      {"laeuft", false, ZUSTAND_SPIEL, 300, -1},
      {"Anstoss: laeuft auch kurz", false, ZUSTAND_ANSTOSS, 30, -1},
      {"verteidigt: steht", true, ZUSTAND_SPIEL, 5, 0},
      {"verteidigt: geht", true, ZUSTAND_SPIEL, 30, 111},
      {"verteidigt, Anstoss: geht", true, ZUSTAND_ANSTOSS, 30, 111},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    leeren();
    s->Zustand = f.zustand;
    s->ballkontakt = 1;
    ball_setzen(8000, 1000);
    spieler(5, 3000, 3403);
    Spielfeld_Spieler& sp = s->spieler[5];
    sp.defensiv_x = sp.offensiv_x = static_cast<int32_t>(3000 + f.weg);
    sp.raum_x_min = sp.defensiv_x - 1;
    if (f.verteidigt)
      Spielfeld_Feldspieler_Verteidigen(s.get(), 5, 0);
    else
      Spielfeld_Feldspieler_Freilaufen(s.get(), 5, 0);
    EXPECT_FLOAT_EQ(aktion(5).ziel_x, 3000 + f.weg);
    if (f.tempo >= 0)
      EXPECT_EQ(aktion(5).tempo, static_cast<float>(f.tempo));
    else
      EXPECT_GT(aktion(5).tempo, 400.0f);
  }
}

class Spielzug : public spielwelt::Spielwelt {};

TEST_F(Spielzug, InOpenPlayEveryFieldPlayerThinksAndStaysOnThePitch) {
  Spielfeld* s = anlegen();
  ASSERT_NE(s, nullptr);
  // Two sides of ten in four lines, each with a zone around his place; the
  // ball rolls from the centre spot toward side 1's half.
  float start_x[SPIELFELD_SPIELER] = {};
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
    const int k = i % spielwelt::kKader;
    if (k == 0 || k >= spielwelt::kAufgestellt) continue;
    int32_t x = 1500 + (k - 1) / 4 * 2000;
    int32_t y = 700 + (k - 1) % 4 * 1700;
    if (i >= spielwelt::kKader) {
      x = SPIELFELD_LAENGE - x;
      y = SPIELFELD_BREITE - y;
    }
    const int32_t vor = i < spielwelt::kKader ? 1500 : -1500;
    Spielfeld_Spieler& sp = s->spieler[i];
    sp.status = SPIELER_AUF_DEM_FELD;
    sp.defensiv_x = x;
    sp.defensiv_y = sp.offensiv_y = y;
    sp.offensiv_x = x + vor;
    sp.raum_x_min = std::min(x, x + vor) - 1500;
    sp.raum_x_max = std::max(x, x + vor) + 1500;
    sp.raum_y_min = y - 1200;
    sp.raum_y_max = y + 1200;
    Spielfeld_Akteur_Setzen(s, i, x, y, 0);
    s->akteur[i].rolle = 0;
    start_x[i] = static_cast<float>(x);
  }
  s->Zustand = ZUSTAND_SPIEL;
  s->ballhalter = -1;
  s->standard_offen = -1;
  Spielfeld_Akteur_Setzen(s, AKTEUR_BALL, SPIELFELD_LAENGE / 2, SPIELFELD_BREITE / 2, 0);
  Spielfeld_Aktion_Setzen(s, AKTEUR_BALL, 7000, 2000, 0, 1500, 10, 0, -1, 0, -1, 0, -1, AKTION_AKTUELL, 0);

  for (int n = 0; n < 1500; ++n) Spielfeld_Hauptschleife(0, 0, false, nullptr, nullptr, false);

  int bewegt = 0;
  int feldspieler = 0;
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
    if (start_x[i] == 0.0f) continue;
    SCOPED_TRACE(i);
    const Spielfeld_Akteur& a = s->akteur[i];
    ASSERT_TRUE(std::isfinite(a.x) && std::isfinite(a.y));
    EXPECT_GE(a.x, -500.0f);
    EXPECT_LE(a.x, SPIELFELD_LAENGE + 500.0f);
    EXPECT_GE(a.y, -500.0f);
    EXPECT_LE(a.y, SPIELFELD_BREITE + 500.0f);
    ++feldspieler;
    if (std::fabs(a.x - start_x[i]) > 300.0f) ++bewegt;
    EXPECT_GT(a.strecke, 0);
  }
  EXPECT_EQ(feldspieler, 20);
  EXPECT_GE(bewegt, 5);
}

}  // namespace
