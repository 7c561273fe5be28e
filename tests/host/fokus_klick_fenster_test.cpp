// The click on the program's real window that comes with its focus, as a
// window manager gives it: the click that activates the window is a click
// of the game as well, and so is one made just after the pointer arrived
// where the focus follows the pointer.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "menu/intro.h"
#include "support/umgebung.h"
#include "x_anzeige.h"

namespace {

class FokusKlickImFenster : public x_anzeige::Fenster_Test {};

// The start screen waits; the focus is elsewhere. The click on "Neues Spiel
// starten" that comes with the focus starts the new game.
TEST_F(FokusKlickImFenster, TheClickThatComesWithTheFocusCounts) {
  struct Weg {
    const char* name;
    int nach_ms;  // from the focus to the press
  };
  const Weg wege[] = {{"the click gives the focus", 0}, {"the focus follows the pointer", 30}};
  for (const Weg& weg : wege) {
    SCOPED_TRACE(weg.name);
    const std::string ordner = testhilfe::temp_ordner(std::string("fokus_klick_") + std::to_string(weg.nach_ms));
    ASSERT_TRUE(testhilfe::demo_installation(ordner + "/app", ordner + "/registry.txt"));
    programm = x_anzeige::programm_starten(server, ordner + "/registry.txt", ordner + "/veltra.log");
    ASSERT_TRUE(x_anzeige::fenster_warten(server, x_anzeige::PROGRAMM_FENSTER));
    ASSERT_TRUE(x_anzeige::log_warten(programm.log, "Intro_Setup 2")) << testhilfe::datei_lesen(programm.log);
    ASSERT_TRUE(x_anzeige::fokus_klicken(server, x_anzeige::PROGRAMM_FENSTER, INTRO_KNOPF_X[0] + 60, INTRO_KNOPF_Y + 20,
                                         weg.nach_ms));
    // The first start converts the installation's manager pictures: the new game has begun.
    EXPECT_TRUE(x_anzeige::log_warten(programm.log, "wurden erfolgreich konvertiert"))
        << testhilfe::datei_lesen(programm.log);
    ::kill(programm.pid, SIGTERM);
    x_anzeige::ende_abwarten(programm.pid);
    programm = x_anzeige::Programm{};
    ASSERT_TRUE(x_anzeige::fenster_warten(server, x_anzeige::PROGRAMM_FENSTER, false));
  }
}

}  // namespace
