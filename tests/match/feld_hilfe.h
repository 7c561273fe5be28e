// A running match module and an empty match object in which the tests put
// players where they need them: everybody else is off the pitch.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "host/host.h"
#include "match/spielfeld.h"

namespace feld_hilfe {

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

}  // namespace feld_hilfe
