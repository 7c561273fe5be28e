// The first click on the program's real window when a window manager gives
// the focus on a click: the click that activates the window is a click of
// the game as well.
#include <gtest/gtest.h>

#include <string>

#include "menu/intro.h"
#include "support/umgebung.h"
#include "x_anzeige.h"

namespace {

class FokusKlickImFenster : public x_anzeige::Fenster_Test {};

// The start screen waits; the focus is elsewhere. The click on "Neues Spiel
// starten" that brings the focus back starts the new game.
TEST_F(FokusKlickImFenster, TheClickThatGivesTheWindowTheFocusCounts) {
  const std::string ordner = testhilfe::temp_ordner("fokus_klick");
  ASSERT_TRUE(testhilfe::demo_installation(ordner + "/app", ordner + "/registry.txt"));
  programm = x_anzeige::programm_starten(server, ordner + "/registry.txt", ordner + "/veltra.log");
  ASSERT_TRUE(x_anzeige::fenster_warten(server, x_anzeige::PROGRAMM_FENSTER));
  ASSERT_TRUE(x_anzeige::log_warten(programm.log, "Intro_Setup 2")) << testhilfe::datei_lesen(programm.log);
  ASSERT_TRUE(x_anzeige::fokus_klicken(server, x_anzeige::PROGRAMM_FENSTER, INTRO_KNOPF_X[0] + 60, INTRO_KNOPF_Y + 20));
  // The first start converts the installation's manager pictures: the new game has begun.
  EXPECT_TRUE(x_anzeige::log_warten(programm.log, "wurden erfolgreich konvertiert"))
      << testhilfe::datei_lesen(programm.log);
}

}  // namespace
