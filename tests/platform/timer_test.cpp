#include "platform/timer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <vector>

#include "host/clock.h"
#include "host/skript.h"
#include "platform/fenster.h"
#include "support/programm.h"

namespace {

std::mutex aufrufe_mutex;
std::vector<uint32_t> aufrufe;  // clock of each call of the recording slot

void aufzeichnen() {
  std::lock_guard<std::mutex> lock(aufrufe_mutex);
  aufrufe.push_back(Win95_Get_Zeit());
}

void nichts() {}

// A slot that records its calls only while it has work, as its check says.
std::atomic<bool> ruhen{true};

void ruhend_aufzeichnen() {
  if (!ruhen) aufzeichnen();
}

std::vector<uint32_t> aufrufe_zwischen(uint32_t von, uint32_t bis) {
  std::lock_guard<std::mutex> lock(aufrufe_mutex);
  std::vector<uint32_t> r;
  for (uint32_t t : aufrufe)
    if (static_cast<int32_t>(t - von) > 0 && static_cast<int32_t>(bis - t) >= 0) r.push_back(t);
  return r;
}

class Timer : public ::testing::Test {
 protected:
  void SetUp() override {
    testhilfe::eingabe_neu();
    {
      std::lock_guard<std::mutex> lock(aufrufe_mutex);
      aufrufe.clear();
    }
  }
  void TearDown() override {
    Timer_Thread_Beenden();
    testhilfe::eingabe_neu();
  }

  static void starten(uint32_t uhr) {
    host::skript::uhr_setzen(uhr);
    Timer_Thread_Starten();
  }
  static void aktiv(bool a) {
    host::skript::aktivieren(a);
    Win95_Nachricht_Holen();
  }
};

TEST_F(Timer, ThirtyMillisecondSlotRunsOnEverySecondPassOfTwentyFour) {
  starten(10000);
  ASSERT_EQ(Timer_Anmelden(&aufzeichnen, 30), 0);
  host::sleep_ms(200);
  EXPECT_EQ(aufrufe_zwischen(10000, 10200), (std::vector<uint32_t>{10048, 10096, 10144, 10192}));
}

// The pointer's thread runs below the program thread; a level other than 1
// and 2 changes nothing, and without a thread there is nothing to set.
TEST_F(Timer, TheThreadRunsBelowNormalPriority) {
  EXPECT_EQ(Timer_Thread_Prioritaet_Lesen(), 0);
  EXPECT_FALSE(Timer_Thread_Prioritaet(1));
  starten(10000);
  EXPECT_EQ(Timer_Thread_Prioritaet_Lesen(), 1);
  EXPECT_FALSE(Timer_Thread_Prioritaet(3));
  EXPECT_FALSE(Timer_Thread_Prioritaet(0));
  EXPECT_EQ(Timer_Thread_Prioritaet_Lesen(), 1);
  EXPECT_TRUE(Timer_Thread_Prioritaet(1));
  EXPECT_EQ(Timer_Thread_Prioritaet_Lesen(), 1);
  Timer_Thread_Beenden();
  EXPECT_EQ(Timer_Thread_Prioritaet_Lesen(), 0);
}

TEST_F(Timer, SlotKeepsRunningAcrossTheClockWrap) {
  // A call 28 ms before the wrap is due again only 48 ms later, after it.
  starten(0xFFFFFFB4u);
  Timer_Anmelden(&aufzeichnen, 30);
  host::sleep_ms(200);
  EXPECT_EQ(aufrufe_zwischen(0xFFFFFFB4u, 0xFFFFFFB4u + 200), (std::vector<uint32_t>{0xFFFFFFE4u, 20, 68, 116}));
}

TEST_F(Timer, ThirtyMillisecondSlotIsNotCalledInABurstAfterAPause) {
  struct Fall {
    const char* name;
    std::function<void(int slot)> anhalten, weiter;
  };
  const Fall faelle[] = {
      {"application inactive", [](int) { aktiv(false); }, [](int) { aktiv(true); }},
      {"thread paused", [](int) { Timer_Thread_Anhalten(0); }, [](int) { Timer_Thread_Anhalten(1); }},
      {"slot switched off", [](int s) { Timer_Aus(s); }, [](int s) { Timer_Ein(s); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Timer_Thread_Beenden();
    {
      std::lock_guard<std::mutex> lock(aufrufe_mutex);
      aufrufe.clear();
    }
    starten(5000);
    const int slot = Timer_Anmelden(&aufzeichnen, 30);
    host::sleep_ms(100);
    f.anhalten(slot);
    const uint32_t pause = Win95_Get_Zeit();
    host::sleep_ms(500);
    EXPECT_TRUE(aufrufe_zwischen(pause, pause + 500).empty());
    f.weiter(slot);
    const uint32_t weiter = Win95_Get_Zeit();
    host::sleep_ms(150);
    const std::vector<uint32_t> danach = aufrufe_zwischen(weiter, weiter + 150);
    ASSERT_FALSE(danach.empty());
    EXPECT_LE(danach.front() - weiter, 24u);  // the first pass after the pause
    for (std::size_t i = 1; i < danach.size(); ++i) EXPECT_GE(danach[i] - danach[i - 1], 30u);
    EXPECT_LE(danach.size(), 4u);
  }
}

// A pass whose callback would do nothing counts as a call: once the slot has
// work again it runs on the times of a slot that was called all along (every
// second pass of 24 ms), not at the first pass after its rest.
TEST_F(Timer, ARestingSlotKeepsTheRhythmOfOneCalledAllAlong) {
  ruhen = true;
  starten(7000);
  const int slot = Timer_Anmelden(&ruhend_aufzeichnen, 30);
  EXPECT_EQ(Timer_Ruht_Setzen(slot, [] { return ruhen.load(); }), 1);
  host::sleep_ms(200);
  ruhen = false;
  host::sleep_ms(200);
  Timer_Thread_Beenden();
  std::lock_guard<std::mutex> lock(aufrufe_mutex);
  EXPECT_EQ(aufrufe, (std::vector<uint32_t>{7240, 7288, 7336, 7384}));
  EXPECT_EQ(Timer_Ruht_Setzen(TIMER_SLOTS, nullptr), 0);
}

TEST_F(Timer, SlotRegisteredWhileInactiveStartsWithActivation) {
  starten(2000);
  aktiv(false);
  Timer_Anmelden(&aufzeichnen, 30);
  host::sleep_ms(300);
  EXPECT_TRUE(aufrufe_zwischen(2000, 2300).empty());
  aktiv(true);
  host::sleep_ms(60);
  EXPECT_EQ(aufrufe_zwischen(2300, 2360).size(), 2u);
}

TEST_F(Timer, SlotNumbersOutsideTheTableAreRefused) {
  for (int slot : {-1, TIMER_SLOTS}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(Timer_Aus(slot), 0);
    EXPECT_EQ(Timer_Ein(slot), 0);
    EXPECT_EQ(Timer_Entfernen(slot), 0);
  }
}

TEST_F(Timer, SwitchingAndRegistration) {
  starten(0);
  const int slot = Timer_Anmelden(&nichts, 30);
  EXPECT_EQ(Timer_Ein(slot), 0);  // already on
  EXPECT_EQ(Timer_Aus(slot), 1);
  EXPECT_EQ(Timer_Aus(slot), 0);  // already off: no wait, refused
  EXPECT_EQ(Timer_Ein(slot), 1);

  // A freed slot is taken again first, and registration switches it on.
  for (int i = 1; i < TIMER_SLOTS; ++i) EXPECT_EQ(Timer_Anmelden(&nichts, 30), i);
  EXPECT_EQ(Timer_Anmelden(&nichts, 30), -1);
  Timer_Aus(3);
  EXPECT_EQ(Timer_Entfernen(3), 1);
  EXPECT_EQ(Timer_Slots[3].aktiv, 0);
  EXPECT_EQ(Timer_Anmelden(&nichts, 30), 3);
  EXPECT_EQ(Timer_Slots[3].aktiv, 1);
}

TEST_F(Timer, MessageBoxPausesTheThreadAndLetsItGoOnAfter) {
  starten(1000);
  Timer_Anmelden(&aufzeichnen, 30);
  Win95_Meldung("Test %d", 1);
  EXPECT_EQ(Eingabe_Zustand.meldung_offen, 0);
  host::sleep_ms(100);
  EXPECT_FALSE(aufrufe_zwischen(1000, 1100).empty());
}

TEST(TimerEnde, ThreadEndsBeforeTheStaticsWhenTheProcessExits) {
  // Whoever calls exit() while the thread runs: the process ends with its code,
  // not in std::terminate over a thread left running among the statics.
  EXPECT_EXIT(
      {
        testhilfe::eingabe_neu();
        Timer_Thread_Starten();
        Timer_Anmelden(&nichts, 30);
        std::exit(3);
      },
      ::testing::ExitedWithCode(3), "");
}

}  // namespace
