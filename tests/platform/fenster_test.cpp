#include "platform/fenster.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/input.h"
#include "host/skript.h"
#include "platform/maus.h"
#include "platform/registry.h"
#include "platform/timer.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

// What the user does, and the value that is then to be seen.
struct Fall {
  const char* name;
  std::function<void()> eingabe;
  int erwartet;
};

class Eingabe : public ::testing::Test {
 protected:
  void SetUp() override { testhilfe::eingabe_neu(); }
  void TearDown() override { testhilfe::eingabe_neu(); }

  // The program pumps everything scripted without looking at the input in between.
  static void alles_pumpen() {
    while (skript::offen() > 0) Win95_Nachricht_Holen();
  }
};

TEST_F(Eingabe, KeyBufferHoldsOnlyWhatIsStillPressedWhenPolled) {
  // clang-format off
  const Fall faelle[] = {
      {"pressed", [] { skript::taste('A', true); }, 'A'},
      {"pressed and released between two polls is lost", [] { skript::tippen('A'); }, -1},
      {"the last press wins", [] { skript::taste('A', true), skript::taste('B', true); }, 'B'},
      {"releasing any key empties the buffer",
       [] { skript::taste('A', true), skript::taste(host::VK_SHIFT, true), skript::taste(host::VK_SHIFT, false); },
       -1},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testhilfe::eingabe_neu();
    f.eingabe();
    alles_pumpen();
    EXPECT_EQ(Taste_Wartet() != 0, f.erwartet != -1);
    EXPECT_EQ(Taste_Abholen(), f.erwartet);
    EXPECT_EQ(Taste_Abholen(), -1);
  }
}

TEST_F(Eingabe, HeldKeyIsDeliveredAgainByItsRepeats) {
  skript::taste('X', true);
  skript::taste('X', true);  // auto-repeat
  ASSERT_TRUE(Taste_Wartet());
  EXPECT_EQ(Taste_Abholen(), 'X');
  ASSERT_TRUE(Taste_Wartet());
  EXPECT_EQ(Taste_Abholen(), 'X');
  EXPECT_FALSE(Taste_Wartet());
}

TEST_F(Eingabe, ShiftStateIsTakenAtThePressAndLettersFoldToLowerCase) {
  skript::taste('K', true);
  alles_pumpen();
  EXPECT_EQ(Eingabe_Zustand.shift, 0);
  EXPECT_EQ(Taste_Shift(), 0);
  EXPECT_EQ(Taste_Klein(), 'k');

  skript::taste(host::VK_SHIFT, true);
  skript::taste('K', true);
  alles_pumpen();
  EXPECT_LT(Eingabe_Zustand.shift, 0);
  EXPECT_EQ(Taste_Shift(), 1);
  EXPECT_EQ(Taste_Klein(), 'k');

  // Only letters fold; digits and the keys beside them keep their codes.
  skript::taste('7', true);
  alles_pumpen();
  EXPECT_EQ(Taste_Klein(), '7');
  skript::taste(host::VK_OEM_7, true);
  alles_pumpen();
  EXPECT_EQ(Taste_Klein(), 0xDE);

  skript::taste('K', false);
  alles_pumpen();
  EXPECT_EQ(Eingabe_Zustand.shift, -1);
  EXPECT_EQ(Taste_Shift(), 1);  // shift itself is still down
}

TEST_F(Eingabe, WheelKeepsTheLastStepNotTheirSum) {
  const Fall faelle[] = {
      {"two steps down give one", [] { skript::rad(2); }, 1},
      {"one step up", [] { skript::rad(-1); }, -1},
      {"down then up: the last one", [] { skript::rad(1), skript::rad(-1); }, -1},
      {"scroll bar line up", [] { Fenster_Prozedur(nullptr, host::WM_VSCROLL, 0, 0); }, -1},
      {"scroll bar line down", [] { Fenster_Prozedur(nullptr, host::WM_VSCROLL, 1, 0); }, 1},
      {"old wheel driver, towards the user", [] { Fenster_Prozedur(nullptr, host::WM_MSWHEEL_ROLLMSG, -120, 0); }, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Eingabe_Zustand.rad = 0;
    f.eingabe();
    alles_pumpen();
    EXPECT_EQ(Eingabe_Zustand.rad, f.erwartet);
  }
}

TEST_F(Eingabe, MouseButtonsPositionAndDoubleClick) {
  skript::maus_bewegen(100, 50);
  skript::maustaste(2, true);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  skript::maustaste(2, false);
  Win95_Nachricht_Holen();
  EXPECT_EQ(Maus_X(), 100);
  EXPECT_EQ(Maus_Y(), 50);
  EXPECT_EQ(Maus_Tasten(), 2);
  EXPECT_EQ(Maus_Tasten(), 1);  // left wins while both are down
  EXPECT_EQ(Maus_Tasten(), 2);
  EXPECT_EQ(Maus_Tasten(), 0);

  skript::klicken(10, 10);
  alles_pumpen();
  EXPECT_EQ(Maus_Doppelklick(), 0);
  skript::doppelklick(10, 10);
  alles_pumpen();
  EXPECT_EQ(Maus_Doppelklick(), 1);
  Maus_Doppelklick_Loeschen();
  EXPECT_EQ(Maus_Doppelklick(), 0);
}

TEST_F(Eingabe, ClosingTheWindowSetsTheQuitFlagAndKeepsTheWindow) {
  EXPECT_EQ(Fenster_Prozedur(nullptr, host::WM_CLOSE, 0, 0), 1);
  EXPECT_EQ(Beenden_Flag, 1);
  testhilfe::eingabe_neu();
  skript::schliessen();
  EXPECT_EQ(Win95_Nachricht_Holen(), 1);
  EXPECT_EQ(Beenden_Flag, 1);
}

TEST_F(Eingabe, QuitFlagMakesTheMenusSeeTheRightButtonOnFourOfSixPolls) {
  EXPECT_EQ(Maus_Tasten_Oder_Abbruch(), 0);
  skript::schliessen();
  Win95_Nachricht_Holen();
  ASSERT_EQ(Beenden_Flag, 1);
  std::vector<int> antworten;
  for (int i = 0; i < 12; ++i) antworten.push_back(Maus_Tasten_Oder_Abbruch());
  for (int start = 0; start <= 6; ++start) {
    int zweien = 0;
    for (int i = start; i < start + 6; ++i) {
      EXPECT_TRUE(antworten[i] == 0 || antworten[i] == 2);
      zweien += antworten[i] == 2;
    }
    EXPECT_EQ(zweien, 4) << "six polls from " << start;
  }
}

TEST_F(Eingabe, QuitFlagMakesKeyReadersAnswerQuestionMarkOnTwoOfFourCalls) {
  Beenden_Flag = 1;
  int fragezeichen = 0;
  for (int i = 0; i < 8; ++i) fragezeichen += Eingabe_Taste_Holen() == '?';
  EXPECT_EQ(fragezeichen, 4);
  // The wait for a key unwinds instead of waiting for a user who has gone.
  for (int i = 0; i < 20; ++i) skript::warten(1000);
  Eingabe_Warte_Auf_Taste();
  EXPECT_GT(skript::offen(), 10u);
}

TEST_F(Eingabe, WaitForKeyReturnsWithTheNextKey) {
  skript::taste('A', true);
  skript::taste('A', false);
  skript::warten(40);
  skript::taste('B', true);
  const uint32_t start = skript::uhr();
  Eingabe_Warte_Auf_Taste();
  EXPECT_EQ(skript::offen(), 0u);
  EXPECT_GE(skript::uhr() - start, 40u);
  // With nothing scripted nobody will press a key: no endless wait.
  Eingabe_Warte_Auf_Taste();
  // Nor when the script runs out without a key while it waits.
  skript::maus_bewegen(10, 10);
  skript::warten(40);
  Eingabe_Warte_Auf_Taste();
  EXPECT_EQ(skript::offen(), 0u);
}

// A click whose press and release are both taken before the buttons are
// looked at (the press read while looking for a key) still ends the wait; a
// click from before the wait does not.
TEST_F(Eingabe, WaitForKeyEndsWithAClickShorterThanALook) {
  skript::klicken(5, 5);
  Maus_Tasten();
  Maus_Tasten();
  skript::warten(40);
  skript::maus_bewegen(5, 5);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  skript::warten(40);
  skript::taste('Z', true);
  Eingabe_Warte_Auf_Taste();
  // The release, the wait and the key are left.
  EXPECT_EQ(skript::offen(), 3u) << "the wait ended only at the key";
}

TEST_F(Eingabe, KeyReaderGivesTheLowerCaseKeyOrAByteForAButton) {
  skript::taste('Q', true);
  EXPECT_EQ(Eingabe_Taste_Holen(), 'q');
  EXPECT_EQ(Eingabe_Taste_Holen(), 0);
  skript::maustaste(1, true);
  EXPECT_EQ(Eingabe_Taste_Holen(), 255);
}

TEST_F(Eingabe, MessagePumpWaitsAHundredFiftyMillisecondsOfTheClock) {
  const uint32_t start = skript::uhr();
  Win95_Read_Message_Cue_Eine_Halbe_Sekunde();
  EXPECT_EQ(skript::uhr() - start, 150u);
}

// A wait for the right button's release (a menu opened by its press) ends
// when it is let go, also where the window never hears the release, and on
// other input; only what the script does last, the end of the program,
// would otherwise end it.
TEST_F(Eingabe, WaitingForAReleaseEndsWithoutTheReleaseMessageToo) {
  // clang-format off
  const Fall faelle[] = {
      {"released", [] { skript::maustaste(2, false); }, 0},
      {"let go where the window hears nothing", [] { skript::maustaste_ungehoert_loslassen(2); }, 0},
      {"focus lost", [] {
         skript::aktivieren(false);
         skript::aktivieren(true);
       }, 0},
      {"a key", [] { skript::tippen('A'); }, 2},
      {"the other button", [] { skript::maustaste(1, true); }, 1},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testhilfe::eingabe_neu();
    skript::maus_bewegen(100, 50);
    skript::maustaste(2, true);
    alles_pumpen();
    skript::warten(100);
    f.eingabe();
    skript::warten(100);
    skript::aufruf([] { Beenden_Flag = 1; });
    Maus_Loslassen_Abwarten(2);
    EXPECT_EQ(Beenden_Flag.load(), 0);
    EXPECT_EQ(Win95_Maustasten(), f.erwartet);
  }
  testhilfe::eingabe_neu();
}

TEST_F(Eingabe, ActivationFollowsTheWindow) {
  skript::aktivieren(false);
  alles_pumpen();
  EXPECT_EQ(Eingabe_Zustand.aktiv, 0);
  skript::aktivieren(true);
  alles_pumpen();
  EXPECT_EQ(Eingabe_Zustand.aktiv, 1);
}

TEST(Meldung, NamesAFileOfTheLongestFolderWhole) {
  // The start-up's messages name a file in a folder of up to 255 characters.
  const std::string ordner(APP_PFAD_LAENGE - 1, 'o');
  host::message_boxes_clear();
  Win95_Meldung("Fehler: Kann das File %s\\1_wettbewerb.cfg nicht finden.", ordner.c_str());
  ASSERT_EQ(host::message_boxes_shown().size(), 1u);
  EXPECT_EQ(host::message_boxes_shown()[0], "Fehler: Kann das File " + ordner + "\\1_wettbewerb.cfg nicht finden.");
  EXPECT_EQ(Eingabe_Zustand.meldung_offen, 0);
  host::message_boxes_clear();
}

}  // namespace
