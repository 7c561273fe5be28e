// A hasty hand in the program's real window: clicks made while the program
// is still busy (held still here, so that they wait in its queue as on a
// loaded machine) before a question or a dialog stands on the screen answer
// nothing. The window closed and at once a click on "Okay": the question
// waits for its answer, and the player's right click answers "Abbruch".
// "Spielstand laden" and at once a click where "Laden" is to come: the
// dialog stands, the player's right click cancels it, and his own click on
// "Laden" loads the game, which comes to the frame by itself.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "menu/datei_dialog.h"
#include "menu/intro.h"
#include "setup/spielstand.h"
#include "support/programm.h"
#include "support/umgebung.h"
#include "x_anzeige.h"

namespace {

using x_anzeige::log_warten;
using x_anzeige::log_zaehlen;

bool gespeichert = false;

// The headless run that leaves a save game at the manager's first turn.
bool erster_zug() {
  if (!testhilfe::am_zug()) return true;
  gespeichert = Disk_Spiel_Speichern_Unter("am_zug.wqs") == 1;
  return false;
}

// The question's yellow text in its room on the panel.
bool frage_steht(const std::vector<uint16_t>& bild) { return x_anzeige::frage_text(bild) > 150; }
// The load dialog's empty list rows, in the list's own dark blue.
bool dialog_steht(const std::vector<uint16_t>& bild) {
  return x_anzeige::pixel_der_farbe(bild, 100, 300, 400, 20, 0, 17, 68) > 7000;
}

class FruehImFenster : public x_anzeige::Fenster_Test {
 protected:
  // Waits until the window shows what `steht` looks for.
  bool abwarten(bool (*steht)(const std::vector<uint16_t>&)) {
    std::vector<uint16_t> bild;
    const auto frist = std::chrono::steady_clock::now() + std::chrono::milliseconds(x_anzeige::GEDULD_MS);
    while (std::chrono::steady_clock::now() < frist) {
      if (x_anzeige::fenster_bild(server, x_anzeige::PROGRAMM_FENSTER, bild) && steht(bild)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // The player's right click, given again until the log says one of the
  // answers: a click of his that came in the very moment the page was shown
  // counts among those made before.
  std::string rechts_antworten(const std::string& log, const std::vector<std::string>& antworten) {
    const auto frist = std::chrono::steady_clock::now() + std::chrono::milliseconds(x_anzeige::GEDULD_MS);
    while (std::chrono::steady_clock::now() < frist) {
      x_anzeige::klicken(server, x_anzeige::PROGRAMM_FENSTER, 320, 360, 3);
      for (int i = 0; i < 25; ++i) {
        for (const std::string& a : antworten)
          if (log_zaehlen(log, a) > 0) return a;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    return "";
  }
  // A game saved headless at the manager's first turn; the run's installation.
  std::string vorbereiten(const char* name) {
    gespeichert = false;
    const testhilfe::Programmlauf p = testhilfe::schrittweise_laufen_lassen(name, &erster_zug, 200000);
    EXPECT_TRUE(gespeichert);
    return p.app;
  }
};

TEST_F(FruehImFenster, TheQuitQuestionTakesNoClickMadeBeforeItStood) {
  const std::string app = vorbereiten("frueh_fenster_frage");
  const std::string ordner = std::filesystem::path(app).parent_path().string();
  const std::string log = ordner + "/veltra.log";
  programm = x_anzeige::programm_starten(server, ordner + "/registry.txt", log, app + "/spielstand/am_zug.wqs");
  ASSERT_TRUE(x_anzeige::fenster_warten(server, x_anzeige::PROGRAMM_FENSTER));
  ASSERT_TRUE(log_warten(log, "Menue_Screen_Ganz_Neu_Zeichnen: Icons 2")) << testhilfe::datei_lesen(log);

  // Closed, and a click on the place of "Okay" while the question is not yet there.
  ASSERT_TRUE(x_anzeige::anhalten(programm.pid));
  ASSERT_TRUE(x_anzeige::fenster_schliessen(server, x_anzeige::PROGRAMM_FENSTER));
  ASSERT_TRUE(x_anzeige::klicken(server, x_anzeige::PROGRAMM_FENSTER, 150, 293));
  x_anzeige::weiterlaufen(programm.pid);
  ASSERT_TRUE(abwarten(&frage_steht)) << testhilfe::datei_lesen(log);
  const std::string antwort = rechts_antworten(
      log, {"Menue_Requester: Antwort \"Ja\"", "Menue_Requester: Antwort \"Nein\""});
  EXPECT_EQ(antwort, "Menue_Requester: Antwort \"Nein\"") << testhilfe::datei_lesen(log);

  ASSERT_TRUE(x_anzeige::fenster_schliessen(server, x_anzeige::PROGRAMM_FENSTER));
  ASSERT_TRUE(log_warten(log, "Menue_Requester (Team", 2)) << testhilfe::datei_lesen(log);
  ASSERT_TRUE(abwarten(&frage_steht));
  ASSERT_TRUE(x_anzeige::klicken(server, x_anzeige::PROGRAMM_FENSTER, 150, 293));
  ASSERT_TRUE(log_warten(log, "Menue_Datei_Dialog:")) << testhilfe::datei_lesen(log);
  ASSERT_TRUE(x_anzeige::fenster_schliessen(server, x_anzeige::PROGRAMM_FENSTER));
  EXPECT_EQ(x_anzeige::ende_abwarten(programm.pid), 0) << testhilfe::datei_lesen(log);
  programm.pid = -1;
  EXPECT_EQ(log_zaehlen(log, "Menue_Requester: Antwort \"Ja\""), 1);
}

TEST_F(FruehImFenster, TheLoadDialogTakesNoClickMadeBeforeItStoodAndTheLoadGoesOnByItself) {
  const std::string ordner = std::filesystem::path(vorbereiten("frueh_fenster_laden")).parent_path().string();
  const std::string log = ordner + "/veltra.log";
  programm = x_anzeige::programm_starten(server, ordner + "/registry.txt", log);
  ASSERT_TRUE(x_anzeige::fenster_warten(server, x_anzeige::PROGRAMM_FENSTER));
  ASSERT_TRUE(log_warten(log, "Intro_Setup 2")) << testhilfe::datei_lesen(log);

  // "Spielstand laden", and at once a click where "Laden" is to come.
  ASSERT_TRUE(x_anzeige::anhalten(programm.pid));
  ASSERT_TRUE(
      x_anzeige::klicken(server, x_anzeige::PROGRAMM_FENSTER, INTRO_KNOPF_X[INTRO_LADEN] + 60, INTRO_KNOPF_Y + 20));
  ASSERT_TRUE(
      x_anzeige::klicken(server, x_anzeige::PROGRAMM_FENSTER, DATEI_DIALOG_OK_X + 20, DATEI_DIALOG_KNOPF_Y + 10));
  x_anzeige::weiterlaufen(programm.pid);
  ASSERT_TRUE(abwarten(&dialog_steht)) << testhilfe::datei_lesen(log);
  const std::string antwort = rechts_antworten(log, {"Menue_Datei_Dialog: gew", "Menue_Datei_Dialog: abgebrochen"});
  EXPECT_EQ(antwort, "Menue_Datei_Dialog: abgebrochen") << testhilfe::datei_lesen(log);

  // Back on the start screen: the player's own road loads the game, which
  // comes to the frame with nothing more done.
  ASSERT_TRUE(log_warten(log, "Intro_Setup 2", 2)) << testhilfe::datei_lesen(log);
  ASSERT_TRUE(
      x_anzeige::klicken(server, x_anzeige::PROGRAMM_FENSTER, INTRO_KNOPF_X[INTRO_LADEN] + 60, INTRO_KNOPF_Y + 20));
  ASSERT_TRUE(abwarten(&dialog_steht)) << testhilfe::datei_lesen(log);
  ASSERT_TRUE(
      x_anzeige::klicken(server, x_anzeige::PROGRAMM_FENSTER, DATEI_DIALOG_OK_X + 20, DATEI_DIALOG_KNOPF_Y + 10));
  ASSERT_TRUE(log_warten(log, "Menue_Screen_Ganz_Neu_Zeichnen: Icons 2")) << testhilfe::datei_lesen(log);
  EXPECT_EQ(log_zaehlen(log, "Menue_Datei_Dialog: gew"), 1);
}

}  // namespace
