// A menu screen in a test: the headless display open, the toolkit started, and
// the player's input from the script, one message per pass of the event loop
// (as the game loop pumps one message per pass).
#pragma once

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "graphics/screen.h"
#include "host/host.h"
#include "host/skript.h"
#include "host/video.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "platform/fenster.h"
#include "support/programm.h"

namespace menu_test {

namespace skript = host::skript;

class Bildschirm : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(host::window_create("Veltra test")); }

  void SetUp() override {
    testhilfe::eingabe_neu();
    ASSERT_EQ(Screen_Oeffnen(640, 480, 16), 1);
    Menue_Init(1);
    host::log_clear_captured();
  }
  void TearDown() override {
    Menue_DeInit();
    Screen_Schliessen();
    testhilfe::eingabe_neu();
  }

  // One pass: the game loop pumps one message, then the event loop runs.
  static int pass() {
    Win95_Nachricht_Holen();
    return Menue_Icons_Check(-1);
  }
  // Passes until the script is used up; the result of each.
  static std::vector<int> alle_passes() {
    std::vector<int> r;
    while (skript::offen() > 0) r.push_back(pass());
    return r;
  }
  // A screen table that lives as long as the test's screen, ended by its end record.
  std::vector<Menue_Icon>& tabelle(std::vector<Menue_Icon> icons) {
    icons.push_back(Menue_Icon{});
    return tabellen.emplace_back(std::move(icons));
  }
  std::list<std::vector<Menue_Icon>> tabellen;

  static bool geloggt(const std::string& text) { return host::log_captured().find(text) != std::string::npos; }
};

// A plain icon of a test screen.
inline Menue_Icon icon(int16_t nummer, int16_t x, int16_t y, int16_t breite, int16_t hoehe, uint8_t ebene = 5) {
  Menue_Icon i;
  i.nummer = nummer;
  i.flags = ICON_TABELLE;
  i.x = x, i.y = y;
  i.breite = breite, i.hoehe = hoehe;
  i.ebene = ebene;
  i.fuellung = 6;
  return i;
}

}  // namespace menu_test
