// Field players without the ball on an otherwise empty pitch: side 0 attacks
// the goal at x = L, side 1 the one at x = 0. Every player is fresh, has every
// instruction at 2 and every match value at 500; the match is in open play on
// a think tick, nobody is sent after the ball and no action is queued.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "feld_hilfe.h"
#include "match/spielfeld_verteiler.h"
#include "platform/zufall.h"

namespace feldspieler_hilfe {

class Feldspieler : public feld_hilfe::Ballfeld {
 protected:
  void SetUp() override {
    Ballfeld::SetUp();
    Zufall_Set_Seed(4711);
    for (Spielfeld_Spieler& sp : s->spieler) {
      sp.Kraft = SPIELFELD_KRAFT_VOLL;
      std::fill(std::begin(sp.anweisung), std::end(sp.anweisung), int8_t{2});
      std::fill(std::begin(sp.werte), std::end(sp.werte), int16_t{500});
    }
    leeren();
    // The sides' depth values as at program start; a loaded game may have left others.
    Spielfeld_Modul.team_werte[0] = Spielfeld_Modul.team_werte[1] = 4000.0f;
    s->jaeger[0] = s->jaeger[1] = -1;
    s->zweiter_jaeger[0] = s->zweiter_jaeger[1] = -1;
  }

  // Nothing queued for anybody.
  void leeren() {
    for (Spielfeld_Akteur& a : s->akteur) {
      a.aktion_index = 0;
      for (Spielfeld_Aktion& e : a.aktion) e = Spielfeld_Aktion{};
      for (Spielfeld_Aktion& e : a.aktion) e.animation = -1;
    }
  }

  // Player i on the pitch at (x, y), at home there (both home points) in a zone
  // of `zone` around him.
  Spielfeld_Akteur& spieler(int i, float x, float y, int32_t zone = 1000) {
    Spielfeld_Akteur& a = stellen(i, x, y);
    Spielfeld_Spieler& sp = s->spieler[i];
    sp.defensiv_x = sp.offensiv_x = static_cast<int32_t>(x);
    sp.defensiv_y = sp.offensiv_y = static_cast<int32_t>(y);
    sp.raum_x_min = static_cast<int32_t>(x) - zone;
    sp.raum_x_max = static_cast<int32_t>(x) + zone;
    sp.raum_y_min = static_cast<int32_t>(y) - zone;
    sp.raum_y_max = static_cast<int32_t>(y) + zone;
    return a;
  }

  const Spielfeld_Aktion& aktion(int i) const {
    const Spielfeld_Akteur& a = s->akteur[i];
    return a.aktion[static_cast<uint8_t>(a.aktion_index) % SPIELFELD_AKTIONEN];
  }
  bool nichts_getan(int i) const { return aktion(i).animation == -1; }

  float sprint(int i, int seite) const {
    return Spielfeld_Spieler_Sprinttempo(&s->spieler[i], false, s->Einsatz[seite]);
  }
  float zum_ball(float x, float y) { return std::hypot(x - ball().x, y - ball().y); }
};

}  // namespace feldspieler_hilfe
