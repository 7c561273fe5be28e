// The window's close button at the menus, in the program's real window: SDL
// reports one close of the window, the quit question stands in the window
// and waits for the player's answer. "Abbruch" plays on; closed again,
// "Okay" brings the offer to save, which a third close cancels; the program
// ends with 0 and the save folder is as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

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
  gespeichert = Disk_Spiel_Speichern_Unter("am_zug") == 1;
  return false;
}

using x_anzeige::frage_text;

class BeendenImFenster : public x_anzeige::Fenster_Test {
 protected:
  // Waits for the question to stand in the window.
  bool frage_abwarten() {
    std::vector<uint16_t> bild;
    const auto frist = std::chrono::steady_clock::now() + std::chrono::milliseconds(x_anzeige::GEDULD_MS);
    while (std::chrono::steady_clock::now() < frist) {
      if (x_anzeige::fenster_bild(server, x_anzeige::PROGRAMM_FENSTER, bild) && frage_text(bild) > 150) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
};

TEST_F(BeendenImFenster, OneCloseAsksOnceAndTheQuestionWaitsForItsAnswer) {
  gespeichert = false;
  const testhilfe::Programmlauf p = testhilfe::schrittweise_laufen_lassen("beenden_fenster", &erster_zug, 200000);
  ASSERT_TRUE(gespeichert);
  const std::string ordner = std::filesystem::path(p.app).parent_path().string();
  const std::string spielstaende = p.app + "/spielstand";
  const std::string log = ordner + "/veltra.log";
  programm = x_anzeige::programm_starten(server, ordner + "/registry.txt", log, spielstaende + "/am_zug");
  ASSERT_TRUE(x_anzeige::fenster_warten(server, x_anzeige::PROGRAMM_FENSTER));
  ASSERT_TRUE(log_warten(log, "Menue_Screen_Ganz_Neu_Zeichnen: Icons 2")) << testhilfe::datei_lesen(log);
  const auto vorher = x_anzeige::stand_von(spielstaende);
  constexpr const char* kWartet = "Menue_Requester (Team";
  const int wartet = log_zaehlen(log, kWartet);

  // Closed: the question stands, and "Abbruch" is its answer.
  ASSERT_TRUE(x_anzeige::fenster_schliessen(server, x_anzeige::PROGRAMM_FENSTER));
  ASSERT_TRUE(frage_abwarten()) << testhilfe::datei_lesen(log);
  ASSERT_TRUE(x_anzeige::klicken(server, x_anzeige::PROGRAMM_FENSTER, 470, 293));
  ASSERT_TRUE(log_warten(log, "Menue_Requester: Antwort")) << testhilfe::datei_lesen(log);
  EXPECT_EQ(log_zaehlen(log, "Menue_Requester: Antwort \"Nein\""), 1) << testhilfe::datei_lesen(log);
  EXPECT_EQ(log_zaehlen(log, kWartet), wartet + 1);

  // Closed again: "Okay", then the offer to save, cancelled by a third close.
  ASSERT_TRUE(x_anzeige::fenster_schliessen(server, x_anzeige::PROGRAMM_FENSTER));
  ASSERT_TRUE(log_warten(log, kWartet, wartet + 2)) << testhilfe::datei_lesen(log);
  ASSERT_TRUE(frage_abwarten()) << testhilfe::datei_lesen(log);
  ASSERT_TRUE(x_anzeige::klicken(server, x_anzeige::PROGRAMM_FENSTER, 150, 293));
  ASSERT_TRUE(log_warten(log, "Menue_Datei_Dialog:")) << testhilfe::datei_lesen(log);
  ASSERT_TRUE(x_anzeige::fenster_schliessen(server, x_anzeige::PROGRAMM_FENSTER));
  EXPECT_EQ(x_anzeige::ende_abwarten(programm.pid), 0) << testhilfe::datei_lesen(log);
  programm.pid = -1;
  const std::string text = testhilfe::datei_lesen(log);
  EXPECT_EQ(log_zaehlen(log, "Menue_Requester: Antwort \"Ja\""), 1) << text;
  EXPECT_EQ(log_zaehlen(log, "Menue_Requester: Antwort \"keine\""), 0) << text;
  EXPECT_EQ(log_zaehlen(log, "Menue_Datei_Dialog: abgebrochen"), 1) << text;
  EXPECT_EQ(x_anzeige::stand_von(spielstaende), vorher);
}

}  // namespace
