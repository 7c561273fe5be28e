// The window's close button while the welcome of a first start waits for the
// player, in the program's real window: the press is not lost behind the
// welcome's notices, the quit question comes at once, and the game ends in
// order after it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "menu/menue.h"
#include "setup/spielstand.h"
#include "support/programm.h"
#include "support/umgebung.h"
#include "x_anzeige.h"

namespace {

bool gespeichert = false;

// The headless run that leaves a save game at the manager's first turn.
bool erster_zug() {
  if (!testhilfe::am_zug()) return true;
  gespeichert = Disk_Spiel_Speichern_Unter("erster_zug") == 1;
  return false;
}

class WillkommenImFenster : public x_anzeige::Fenster_Test {};

// The game is loaded on an installation started for the first time (no
// "started.txt"): the welcome's first notice waits for the player, who closes
// the window. The notice goes without an answer, the two still to come give
// way to the close at once, and the quit question is asked; after its yes
// the offer to save is cancelled by another close, and the program ends
// with 0.
TEST_F(WillkommenImFenster, TheCloseButtonDuringTheWelcomeAsksToQuitAtOnce) {
  gespeichert = false;
  const testhilfe::Programmlauf p = testhilfe::schrittweise_laufen_lassen("willkommen_fenster", &erster_zug, 200000);
  ASSERT_TRUE(gespeichert);
  const std::string ordner = std::filesystem::path(p.app).parent_path().string();
  const std::string save = p.app + "/spielstand/erster_zug";
  ASSERT_TRUE(std::filesystem::is_regular_file(save));
  std::filesystem::remove(p.app + "/started.txt");
  const std::string log = ordner + "/veltra.log";
  programm = x_anzeige::programm_starten(server, ordner + "/registry.txt", log, save);
  ASSERT_TRUE(x_anzeige::fenster_warten(server, x_anzeige::PROGRAMM_FENSTER));
  constexpr const char* kWartet = "Menue_Requester (Team";
  constexpr const char* kAntwort = "Menue_Requester: Antwort";
  ASSERT_TRUE(x_anzeige::log_warten(log, kWartet)) << testhilfe::datei_lesen(log);
  ASSERT_EQ(x_anzeige::log_zaehlen(log, kAntwort), 0);

  ASSERT_TRUE(x_anzeige::fenster_schliessen(server, x_anzeige::PROGRAMM_FENSTER));
  // The three notices of the welcome are over, each without an answer, and
  // the quit question waits: four requesters, three answers.
  ASSERT_TRUE(x_anzeige::log_warten(log, kAntwort, 3)) << testhilfe::datei_lesen(log);
  ASSERT_TRUE(x_anzeige::log_warten(log, kWartet, 4)) << testhilfe::datei_lesen(log);
  const std::string text = testhilfe::datei_lesen(log);
  EXPECT_EQ(x_anzeige::log_zaehlen(log, "Menue_Requester: Antwort \"keine\""), 3) << text;
  EXPECT_EQ(x_anzeige::log_zaehlen(log, kAntwort), 3) << text;
  // Its yes button: the game is offered for saving, and a close of the
  // window cancels that offer and ends the program.
  ASSERT_TRUE(x_anzeige::klicken(server, x_anzeige::PROGRAMM_FENSTER, 150, 293));
  ASSERT_TRUE(x_anzeige::log_warten(log, "Menue_Datei_Dialog:")) << testhilfe::datei_lesen(log);
  ASSERT_TRUE(x_anzeige::fenster_schliessen(server, x_anzeige::PROGRAMM_FENSTER));
  EXPECT_EQ(x_anzeige::ende_abwarten(programm.pid), 0) << testhilfe::datei_lesen(log);
  EXPECT_EQ(x_anzeige::log_zaehlen(log, "Menue_Datei_Dialog: abgebrochen"), 1);
}

}  // namespace
