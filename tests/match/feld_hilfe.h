// A running match module and an empty match object in which the tests put
// players where they need them: everybody else is off the pitch.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "host/host.h"
#include "match/spielfeld.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_physik.h"

namespace feld_hilfe {

// Actor i's queued actions play, as the main loop plays them, until he stands
// still with nothing left to play, or for at most `schritte` steps.
inline void ausspielen(Spielfeld* s, int i, int schritte) {
  Spielfeld_Akteur& a = s->akteur[i];
  const auto aktuell = [&a]() -> const Spielfeld_Aktion& {
    return a.aktion[static_cast<uint8_t>(a.aktion_index) % SPIELFELD_AKTIONEN];
  };
  for (int n = 0; n < schritte; ++n) {
    if (aktuell().bild_zeit != 0.0f) Spielfeld_Aktion_Schritt(s, i, &a, 39);
    if (aktuell().tempo != 0.0f) Spielfeld_Physik_Schritt(s, i, &a, 39, i == AKTEUR_BALL);
    if (aktuell().bild_zeit == 0.0f && aktuell().tempo == 0.0f) return;
  }
}

class Feld : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Spielfeld_Init());
    s = std::make_unique<Spielfeld>();
    s->ballhalter = -1;
    for (Spielfeld_Spieler& sp : s->spieler) sp.angreifer = sp.deckt = sp.gedeckt_von = -1;
    host::log_clear_captured();
  }
  void TearDown() override { Spielfeld_Exit(); }

  // Player i on the pitch at (x, y).
  Spielfeld_Akteur& stellen(int i, float x, float y) {
    s->spieler[i].status = SPIELER_AUF_DEM_FELD;
    s->akteur[i].x = x;
    s->akteur[i].y = y;
    return s->akteur[i];
  }

  std::unique_ptr<Spielfeld> s;
};

// The same with the goals in place (side 0 attacks x = L), nobody sent after
// the ball, and the ball as the match module's current one.
class Ballfeld : public Feld {
 protected:
  void SetUp() override {
    Feld::SetUp();
    s->balljaeger = -1;
    s->balljaeger_reichweite = -1.0f;
    Spielfeld_Tore_Setzen(s.get());
    Spielfeld_Modul.ball = &ball();
    Spielfeld_Modul.ball_aktion = &ball().aktion[0];
  }

  Spielfeld_Akteur& ball() { return s->akteur[AKTEUR_BALL]; }

  // The ball at (x, y) with velocity (vx, vy) as a kick left it: that nominal
  // speed, its target four seconds on, its look-ahead point one second on.
  void ball_setzen(float x, float y, float vx = 0, float vy = 0) {
    Spielfeld_Akteur& b = ball();
    b.x = x;
    b.y = y;
    b.vx = vx;
    b.vy = vy;
    b.aktion[0].tempo = std::hypot(vx, vy);
    b.aktion[0].ziel_x = x + 4.0f * vx;
    b.aktion[0].ziel_y = y + 4.0f * vy;
    s->ball_voraus_x = x + vx;
    s->ball_voraus_y = y + vy;
  }
};

// The same with fresh players at full energy, every instruction 2, and no
// action queued for anybody.
class Spielerfeld : public Ballfeld {
 protected:
  void SetUp() override {
    Ballfeld::SetUp();
    for (Spielfeld_Spieler& sp : s->spieler) {
      sp.Kraft = SPIELFELD_KRAFT_VOLL;
      std::fill(std::begin(sp.anweisung), std::end(sp.anweisung), int8_t{2});
    }
    for (Spielfeld_Akteur& a : s->akteur)
      for (Spielfeld_Aktion& e : a.aktion) e.animation = -1;
  }

  // The current action of actor i.
  const Spielfeld_Aktion& aktion(int i) {
    const Spielfeld_Akteur& a = s->akteur[i];
    return a.aktion[static_cast<uint8_t>(a.aktion_index) % SPIELFELD_AKTIONEN];
  }
};

}  // namespace feld_hilfe
