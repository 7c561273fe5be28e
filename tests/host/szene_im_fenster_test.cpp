// The display lost while the program runs in its real window: during a
// cut-scene of the day's events, and while a manager sits at his menus. Either
// way the program ends in order with the lost display's status, and saves
// nothing more: an end from outside asks nobody, so what the saves folder held
// when the display went is what it holds after.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>

#include "menu/menue.h"
#include "records/kalender.h"
#include "setup/spielstand.h"
#include "setup/zeit.h"
#include "support/programm.h"
#include "support/umgebung.h"
#include "x_anzeige.h"

namespace {

using x_anzeige::log_warten;

// The headless run that finds a day whose events bring a cut-scene to the
// manager's club, and leaves the game saved at his turn the day before.
struct Vorlauf {
  int tage = 0;
  int32_t letzter_tag = -1;
  bool gespeichert = false;
  bool szene = false;
  testhilfe::Programmlauf lauf;
};
Vorlauf vorlauf;

bool bis_zur_szene() {
  if (testhilfe::szene_offen()) {
    vorlauf.szene = true;
    return false;
  }
  if (!testhilfe::am_zug() || Kalender_Get_Tag() == vorlauf.letzter_tag) return true;
  if (vorlauf.tage >= 60) return false;
  // The menus come back every day, the saved game says so too.
  Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
  vorlauf.gespeichert = Disk_Spiel_Speichern_Unter("vor_der_szene") == 1;
  vorlauf.letzter_tag = Kalender_Get_Tag();
  ++vorlauf.tage;
  testhilfe::klicken(580, 460);  // the turn's end
  return true;
}

// The save at the manager's turn on the day before a scene, made once for
// the suite.
const Vorlauf& vor_der_szene() {
  if (vorlauf.lauf.ergebnis == -1) {
    testhilfe::szenen_selbst = true;
    vorlauf.lauf = testhilfe::schrittweise_laufen_lassen("szene_im_fenster", &bis_zur_szene, 400000);
  }
  return vorlauf;
}

class SzeneImFenster : public x_anzeige::Fenster_Test {
 protected:
  void SetUp() override {
    Fenster_Test::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    const Vorlauf& v = vor_der_szene();
    ASSERT_TRUE(v.szene) << "no scene came in " << v.tage << " days";
    ASSERT_TRUE(v.gespeichert);
    ordner = std::filesystem::path(v.lauf.app).parent_path().string();
    spielstaende = v.lauf.app + "/spielstand";
    log = ordner + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log";
    std::filesystem::remove(log);
  }

  // The program on the saved game, at the manager's menus.
  void an_den_menues() {
    programm = x_anzeige::programm_starten(server, ordner + "/registry.txt", log, spielstaende + "/vor_der_szene");
    ASSERT_TRUE(x_anzeige::fenster_warten(server, x_anzeige::PROGRAMM_FENSTER));
    ASSERT_TRUE(log_warten(log, "Menue_Screen_Ganz_Neu_Zeichnen")) << testhilfe::datei_lesen(log);
  }

  // The program must end in order with the status, having saved nothing
  // since `vorher` was taken. The seconds it took after the display went are
  // said for the record.
  void ende_pruefen(const std::map<std::string, std::pair<std::uintmax_t, int64_t>>& vorher, int status,
                    const char* grund, const char* wo) {
    const auto t0 = std::chrono::steady_clock::now();
    const int ende = x_anzeige::ende_abwarten(programm.pid);
    EXPECT_EQ(ende, status);
    // Ended and reaped: its number may soon be another process's.
    if (ende >= 0) programm.pid = -1;
    std::fprintf(stderr, "The display lost %s: the program ended %.3f s after the server.\n", wo,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    const std::string text = testhilfe::datei_lesen(log);
    EXPECT_NE(text.find(grund), std::string::npos) << text;
    EXPECT_NE(text.find("**** ALLES IM LOT, JUNGS !!! ****"), std::string::npos) << text;
    // Only the log grew.
    auto nachher = x_anzeige::stand_von(ordner);
    nachher.erase(log);
    auto erwartet = vorher;
    erwartet.erase(log);
    EXPECT_EQ(nachher, erwartet);
  }

  std::string ordner, spielstaende, log;
};

// The manager ends his turn, the day's events bring the scene, and the
// display goes while it plays: alone, or while the program already ends on a
// signal (as at logout). Waiting on the lost display there once held the end
// up for seconds to minutes.
TEST_F(SzeneImFenster, ADisplayLostDuringACutSceneEndsTheProgramAndSavesNothingMore) {
  struct Fall {
    const char* name;
    bool signal_zuerst;
    int status;
    const char* grund;
  };
  const Fall faelle[] = {
      {"the display lost", false, 1, "End from outside: the connection to the display was lost"},
      {"a signal, then the display lost", true, 128 + SIGTERM, "End from outside: signal 15"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    if (server.pid < 0) {
      ASSERT_TRUE(x_anzeige::starten(server));
    }
    std::filesystem::remove(log);
    an_den_menues();
    if (HasFatalFailure()) return;
    // The turn's end, once the program took it the day runs: no click more,
    // one would end the scene.
    const auto frist = std::chrono::steady_clock::now() + std::chrono::milliseconds(x_anzeige::GEDULD_MS);
    const int tage = x_anzeige::log_zaehlen(log, "Stopuhr...Richter");
    while (x_anzeige::log_zaehlen(log, "Stopuhr...Richter") == tage && std::chrono::steady_clock::now() < frist) {
      ASSERT_TRUE(x_anzeige::klicken(server, x_anzeige::PROGRAMM_FENSTER, 580, 460));
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    ASSERT_TRUE(log_warten(log, "Animation_Abspielen: Szene")) << testhilfe::datei_lesen(log);
    const auto vorher = x_anzeige::stand_von(ordner);
    if (f.signal_zuerst) {
      ASSERT_EQ(::kill(programm.pid, SIGTERM), 0);
      ASSERT_TRUE(log_warten(log, f.grund));
    }
    x_anzeige::beenden(server);
    ende_pruefen(vorher, f.status, f.grund, "during a cut-scene");
    TearDown();
  }
}

// The manager sits at his menus and does nothing when the display goes.
TEST_F(SzeneImFenster, ADisplayLostWhileTheMenusWaitEndsTheProgramAndSavesNothingMore) {
  an_den_menues();
  if (HasFatalFailure()) return;
  const auto vorher = x_anzeige::stand_von(ordner);
  x_anzeige::beenden(server);
  ende_pruefen(vorher, 1, "End from outside: the connection to the display was lost", "at the menus");
}

}  // namespace
