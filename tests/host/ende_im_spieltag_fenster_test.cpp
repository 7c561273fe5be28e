// A signal while a match day runs in the program's real window: the program
// ends in order with the signal's status, and saves nothing of the day.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>

#include "match/spieltag.h"
#include "menu/menue.h"
#include "records/kalender.h"
#include "setup/spielstand.h"
#include "setup/zeit.h"
#include "support/programm.h"
#include "support/umgebung.h"
#include "x_anzeige.h"

namespace {

// The headless run that leaves a save game at the manager's turn on his club's
// match day, before its matches.
struct Vorlauf {
  int schritt = 0;
  int team = -1;
  int32_t letzter_tag = -1;
  bool gespeichert = false;
};
Vorlauf vorlauf;

bool bis_zum_spieltag() {
  const bool neuer_zug = testhilfe::am_zug() && Kalender_Get_Tag() != vorlauf.letzter_tag;
  if (!neuer_zug) return true;
  if (vorlauf.schritt == 0) {
    vorlauf.team = Menue_Screen.manager;
    Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
    vorlauf.schritt = 1;
  } else if (Spieltag_Get_Gegner(vorlauf.team, nullptr, nullptr, nullptr, nullptr) >= 0) {
    vorlauf.gespeichert = Disk_Spiel_Speichern_Unter("spieltag") == 1;
    return false;
  }
  vorlauf.letzter_tag = Kalender_Get_Tag();
  testhilfe::klicken(580, 460);
  return true;
}

class SpieltagImFenster : public x_anzeige::Fenster_Test {};

// The player ends his turn on the club's match day, leaves the team screen
// before kick-off, and the signal comes as the matches run: the program ends
// in the running day with the signal's status and saves nothing of it.
TEST_F(SpieltagImFenster, ASignalWhileTheMatchesRunEndsTheProgramAndSavesNothing) {
  vorlauf = Vorlauf{};
  const testhilfe::Programmlauf p = testhilfe::schrittweise_laufen_lassen("spieltag_fenster", &bis_zum_spieltag,
                                                                          200000);
  ASSERT_TRUE(vorlauf.gespeichert);
  const std::string ordner = std::filesystem::path(p.app).parent_path().string();
  const std::string spielstaende = p.app + "/spielstand";
  const std::string save = spielstaende + "/spieltag";
  ASSERT_TRUE(std::filesystem::is_regular_file(save));
  const std::string log = ordner + "/veltra.log";
  programm = x_anzeige::programm_starten(server, ordner + "/registry.txt", log, save, true);
  ASSERT_TRUE(x_anzeige::fenster_warten(server, x_anzeige::PROGRAMM_FENSTER));
  ASSERT_TRUE(x_anzeige::log_warten(log, "Menue_Screen_Ganz_Neu_Zeichnen")) << testhilfe::datei_lesen(log);

  // The end-of-turn button at the menus and the team screen's back button
  // share this point: clicked until the matches kick off.
  const auto frist = std::chrono::steady_clock::now() + std::chrono::milliseconds(x_anzeige::GEDULD_MS);
  while (x_anzeige::log_zaehlen(log, "Zeit: Anpfiff") == 0 && std::chrono::steady_clock::now() < frist) {
    ASSERT_TRUE(x_anzeige::klicken(server, x_anzeige::PROGRAMM_FENSTER, 620, 458));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
  ASSERT_GT(x_anzeige::log_zaehlen(log, "Zeit: Anpfiff"), 0) << testhilfe::datei_lesen(log);
  const auto vorher = x_anzeige::stand_von(spielstaende);

  const auto t0 = std::chrono::steady_clock::now();
  ASSERT_EQ(::kill(programm.pid, SIGTERM), 0);
  EXPECT_TRUE(x_anzeige::log_warten(log, "Zeit: Ende von aussen"));
  const auto t1 = std::chrono::steady_clock::now();
  EXPECT_TRUE(x_anzeige::log_warten(log, "ALLES IM LOT"));
  const auto t2 = std::chrono::steady_clock::now();
  EXPECT_EQ(x_anzeige::ende_abwarten(programm.pid), 128 + SIGTERM);
  const auto t3 = std::chrono::steady_clock::now();
  std::fprintf(
      stderr,
      "The windowed game ended %.3f s after the signal (the day left %.3f s, the clean-up %.3f s, exit %.3f s).\n",
      std::chrono::duration<double>(t3 - t0).count(), std::chrono::duration<double>(t1 - t0).count(),
      std::chrono::duration<double>(t2 - t1).count(), std::chrono::duration<double>(t3 - t2).count());
  const std::string text = testhilfe::datei_lesen(log);
  EXPECT_NE(text.find("Zeit: Ende von aussen im Zustand 4,"), std::string::npos) << text;
  EXPECT_NE(text.find("**** ALLES IM LOT, JUNGS !!! ****"), std::string::npos);
  EXPECT_EQ(x_anzeige::stand_von(spielstaende), vorher);
}

}  // namespace
