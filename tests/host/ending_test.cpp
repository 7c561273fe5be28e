// Ends of a run that are not the player's: the window destroyed by another
// program, the display gone, a signal. In this process through the recorded
// cause and the message queue; with the real program on a private X server
// where one can be started.
#include "host/ending.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "host/host.h"
#include "host/input.h"
#include "support/png.h"
#include "support/umgebung.h"
#include "x_anzeige.h"

namespace {

class End : public ::testing::Test {
 protected:
  void SetUp() override {
    host::end_reset();
    host::input_reset();
    host::log_clear_captured();
  }
  void TearDown() override { host::end_reset(); }
};

TEST_F(End, EachCauseBecomesOneMessageItsLogLineAndItsStatus) {
  struct Fall {
    const char* name;
    host::End_Cause ursache;
    int signal;
    uint32_t nachricht;
    int status;
    bool fenster_bleibt;
    const char* log;
  };
  const Fall faelle[] = {
      {"window destroyed", host::End_Cause::window_destroyed, 0, host::WM_DESTROY, 1, false,
       "End from outside: the window was destroyed from outside\n"},
      {"display lost", host::End_Cause::display_lost, 0, host::WM_DESTROY, 1, false,
       "End from outside: the connection to the display was lost\n"},
      {"terminated", host::End_Cause::signal, SIGTERM, host::WM_CLOSE, 128 + SIGTERM, true,
       "End from outside: signal 15\n"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    host::end_reset();
    host::log_clear_captured();
    // A key waiting in the queue comes after the end.
    host::Input taste;
    taste.kind = host::Input::key, taste.a = 'A', taste.b = 1;
    host::input_push(taste);
    EXPECT_EQ(host::end_status(), 0);

    host::end_from_outside(f.ursache, f.signal);
    EXPECT_EQ(host::window_usable(), f.fenster_bleibt);
    // A second cause does not replace the first, but a display lost late in
    // the end (as at logout) is never used again.
    host::end_from_outside(host::End_Cause::display_lost);

    host::Message m;
    ASSERT_TRUE(host::take_message(m));
    EXPECT_EQ(m.id, f.nachricht);
    ASSERT_TRUE(host::take_message(m));
    EXPECT_EQ(m.id, host::WM_KEYDOWN);
    EXPECT_EQ(host::end_cause(), f.ursache);
    EXPECT_EQ(host::end_status(), f.status);
    EXPECT_FALSE(host::window_usable());
    EXPECT_EQ(host::log_captured(), f.log);
  }
}

// `timeout` and a terminal send one request to the process and to its group,
// so it arrives twice at once: that is one request, and the run still ends in
// order (before, the second one ended the process on the spot).
TEST_F(End, ASignalThatArrivesTwiceAtOnceIsOneRequestToEndInOrder) {
  struct sigaction vorher[3];
  const int nummern[3] = {SIGTERM, SIGINT, SIGHUP};
  for (int i = 0; i < 3; ++i) ::sigaction(nummern[i], nullptr, &vorher[i]);
  host::install_signal_handlers();
  ::raise(SIGTERM);
  ::raise(SIGTERM);
  EXPECT_EQ(host::end_cause(), host::End_Cause::signal);
  EXPECT_EQ(host::end_status(), 128 + SIGTERM);
  host::Message m;
  ASSERT_TRUE(host::take_message(m));
  EXPECT_EQ(m.id, host::WM_CLOSE);
  for (int i = 0; i < 3; ++i) ::sigaction(nummern[i], &vorher[i], nullptr);
}

// ---- The real program on a private X server --------------------------------

constexpr const char* kFenster = x_anzeige::PROGRAMM_FENSTER;
constexpr const char* kMeldung = "Meldung:";

using x_anzeige::ende_abwarten;
using x_anzeige::log_warten;
using x_anzeige::Programm;
using x_anzeige::programm_starten;

// These tests act on the window as other clients do, not through the test
// extension.
class AufDemBildschirm : public x_anzeige::Fenster_Test {
 public:
  AufDemBildschirm() : Fenster_Test(false) {}
  void SetUp() override {
    Fenster_Test::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ordner = testhilfe::temp_ordner(::testing::UnitTest::GetInstance()->current_test_info()->name());
  }

  // The cases' acts reach them through the fixture.
  using Fenster_Test::programm;
  using Fenster_Test::server;
  std::string ordner;

 protected:
  // A case's own folder with a fresh demo installation, on a display (a case
  // before may have ended the last one).
  ::testing::AssertionResult fall_anlegen(const std::string& lauf) {
    if (server.pid < 0 && !x_anzeige::starten(server)) return ::testing::AssertionFailure() << "no display";
    std::filesystem::create_directories(lauf);
    if (!testhilfe::demo_installation(lauf + "/app", lauf + "/registry.txt"))
      return ::testing::AssertionFailure() << "no demo installation in " << lauf;
    return ::testing::AssertionSuccess();
  }
};

// Each case waits for the end it expects, not for a time: a hang (or a crash
// in exit) shows as a status other than the expected one, or at the outer bound.
TEST_F(AufDemBildschirm, WindowOrDisplayGoneIsNoticedAndEndsTheRunInOrder) {
  struct Fall {
    const char* name;
    std::function<bool(AufDemBildschirm&)> tat;
    int status;
    const char* grund;  // the log line of an end from outside; null for the player's own
  };
  const Fall faelle[] = {
      {"closed by the player", [](AufDemBildschirm& t) { return x_anzeige::fenster_schliessen(t.server, kFenster); }, 0,
       nullptr},
      {"destroyed by another program",
       [](AufDemBildschirm& t) { return x_anzeige::fenster_zerstoeren(t.server, kFenster); }, 1,
       "End from outside: the window was destroyed from outside"},
      {"display gone",
       [](AufDemBildschirm& t) {
         x_anzeige::beenden(t.server);
         return true;
       },
       1, "End from outside: the connection to the display was lost"},
      {"terminated", [](AufDemBildschirm& t) { return ::kill(t.programm.pid, SIGTERM) == 0; }, 128 + SIGTERM,
       "End from outside: signal 15"},
      // The display goes while the program ends on the signal (as at logout):
      // it must not wait on a display that is gone.
      {"terminated, then the display gone",
       [](AufDemBildschirm& t) {
         if (::kill(t.programm.pid, SIGTERM) != 0 || !log_warten(t.programm.log, "End from outside: signal 15"))
           return false;
         x_anzeige::beenden(t.server);
         return true;
       },
       128 + SIGTERM, "End from outside: signal 15"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string lauf = ordner + "/" + f.name;
    ASSERT_TRUE(fall_anlegen(lauf));
    // Whatever ended it, the program frees what it took (a leak shows as LECK_STATUS).
    programm = programm_starten(server, lauf + "/registry.txt", lauf + "/veltra.log", "", true);
    ASSERT_TRUE(x_anzeige::fenster_warten(server, kFenster));
    // The program waits on its start screen for the player's choice.
    ASSERT_TRUE(log_warten(programm.log, "Intro_Setup 2")) << testhilfe::datei_lesen(programm.log);

    ASSERT_TRUE(f.tat(*this));
    if (f.grund) {
      EXPECT_TRUE(log_warten(programm.log, f.grund));
    }
    EXPECT_EQ(ende_abwarten(programm.pid), f.status);
    const std::string log = testhilfe::datei_lesen(programm.log);
    EXPECT_NE(log.find("**** ALLES IM LOT, JUNGS !!! ****"), std::string::npos);
    if (f.grund) {
      EXPECT_NE(log.find(f.grund), std::string::npos);
    } else {
      EXPECT_EQ(log.find("End from outside"), std::string::npos);
    }
    if (HasFailure()) {
      std::fprintf(stderr, "The program's log ends:\n%s\n",
                   log.substr(log.size() - std::min<std::size_t>(log.size(), 600)).c_str());
    }
    TearDown();
  }
}

// The display goes away while the program starts: before it has a window,
// while SDL makes the window and its renderer (Xlib's requests on the dead
// connection once crashed it there, and SDL's waits for the server's answer
// never end), and while the game loads. Each time the program ends with the
// lost display's status and writes nothing into its installation.
TEST_F(AufDemBildschirm, ADisplayLostAtAnyPointOfTheStartEndsTheProgramInOrder) {
  struct Fall {
    const char* name;
    const char* log;  // the log line the server is ended at; null: at the window's appearance
    bool sofort = false;
  };
  // clang-format off
  const Fall faelle[] = {
      {"at once", nullptr, true},
      {"window 1", nullptr},
      {"window 2", nullptr},
      {"window 3", nullptr},
      {"resources", "Init_Resfile"},
      {"intro", "Intro_Setup 1"},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string lauf = ordner + "/" + f.name;
    ASSERT_TRUE(fall_anlegen(lauf));
    const auto vorher = x_anzeige::stand_von(lauf + "/app");
    programm = programm_starten(server, lauf + "/registry.txt", lauf + "/veltra.log");
    if (f.log) {
      ASSERT_TRUE(log_warten(programm.log, f.log)) << testhilfe::datei_lesen(programm.log);
    } else if (!f.sofort) {
      ASSERT_TRUE(x_anzeige::fenster_warten(server, kFenster));
    }
    x_anzeige::beenden(server);
    // A crash shows as 128 + SIGSEGV, a hang at the outer bound.
    EXPECT_EQ(ende_abwarten(programm.pid), 1);
    const std::string log = testhilfe::datei_lesen(programm.log);
    if (!f.sofort) {
      EXPECT_NE(log.find("End from outside: the connection to the display was lost"), std::string::npos) << log;
    }
    EXPECT_EQ(x_anzeige::stand_von(lauf + "/app"), vorher);
    TearDown();
  }
}

TEST_F(AufDemBildschirm, SignalClosesAnOpenStartUpMessageAndEndsTheProgram) {
  // No installation: the program shows its message and waits for OK.
  programm = programm_starten(server, ordner + "/keine_registry.txt", ordner + "/veltra.log");
  ASSERT_TRUE(x_anzeige::fenster_warten(server, kMeldung));

  ASSERT_EQ(::kill(programm.pid, SIGTERM), 0);
  EXPECT_EQ(ende_abwarten(programm.pid), 128 + SIGTERM);
  // The box went with it: no process of ours is left showing it (the server
  // takes the window down once it sees the connection closed).
  EXPECT_TRUE(x_anzeige::fenster_warten(server, kMeldung, false));
}

// The desktop shows the program under its own class and with its own icon, a
// football: opaque white and dark inside the ball, nothing outside it.
TEST_F(AufDemBildschirm, TheWindowCarriesTheProgramsClassAndIcon) {
  ASSERT_TRUE(testhilfe::demo_installation(ordner + "/app", ordner + "/registry.txt"));
  programm = programm_starten(server, ordner + "/registry.txt", ordner + "/veltra.log");
  ASSERT_TRUE(x_anzeige::fenster_warten(server, kFenster));
  ASSERT_TRUE(log_warten(programm.log, "Intro_Setup 2")) << testhilfe::datei_lesen(programm.log);

  x_anzeige::Fenster_Angaben a;
  ASSERT_TRUE(x_anzeige::fenster_angaben(server, kFenster, a));
  // The tests run the program in a window, which has the windowed modes' class.
  EXPECT_EQ(a.klasse_name, "testClass");
  EXPECT_EQ(a.klasse, "testClass");
  ASSERT_EQ(a.icon_breite, 32);
  ASSERT_EQ(a.icon_hoehe, 32);
  ASSERT_EQ(a.icon.size(), 32u * 32u);
  auto pixel = [&a](int x, int y) { return a.icon[static_cast<std::size_t>(y * 32 + x)]; };
  int weiss = 0, dunkel = 0;
  for (unsigned long p : a.icon) {
    if ((p >> 24) != 0xFF) continue;
    ((p & 0xFF) > 0xC0 ? weiss : dunkel) += 1;
  }
  EXPECT_GT(weiss, 350);
  EXPECT_GT(dunkel, 80);
  for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}})
    EXPECT_EQ(pixel(x, y) >> 24, 0u) << x << "," << y;
  EXPECT_EQ(pixel(15, 15) >> 24, 0xFFu);  // the centre patch
  // The icon as the desktop shows it, over a grey title bar, four times enlarged.
  std::vector<uint16_t> bild(128 * 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x) {
      const unsigned long p = pixel(x / 4, y / 4);
      const unsigned alpha = p >> 24;
      auto kanal = [&](int schub) { return (((p >> schub) & 0xFF) * alpha + 0x80 * (255 - alpha)) / 255; };
      bild[static_cast<std::size_t>(y * 128 + x)] = static_cast<uint16_t>(((kanal(16) >> 3) << 11) |
                                                                          ((kanal(8) >> 2) << 5) | (kanal(0) >> 3));
    }
  EXPECT_TRUE(testhilfe::png_schreiben("fenster_icon.png", bild.data(), 128, 128));

  ASSERT_TRUE(x_anzeige::fenster_schliessen(server, kFenster));
  EXPECT_EQ(ende_abwarten(programm.pid), 0);
}

}  // namespace
