// The virtual clock of headless runs with a background sleeper: the program
// thread's small steps wake it exactly at its times, never between them.
#include "host/clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// A background sleeper that sleeps through `schlafen` until it is told to
// end, while the program thread takes a hundred steps of 1 ms and then one
// of 45 ms: the times since `start` at which it woke.
template <class Schlafen>
std::vector<uint32_t> schlaefer_wecken(uint32_t start, Schlafen schlafen) {
  std::vector<uint32_t> geweckt;
  std::atomic<bool> ende{false};
  host::background_begin();
  std::thread schlaefer([&] {
    while (!ende) {
      schlafen();
      if (!ende) geweckt.push_back(host::clock_ms() - start);
    }
    host::background_end();
  });
  // The sleeper is asleep before the clock moves.
  host::background_wait_idle();
  for (int i = 0; i < 100; ++i) host::sleep_ms(1);
  // A step over several wake times lets each happen at its own time.
  host::sleep_ms(45);
  ende = true;
  host::background_wake();
  schlaefer.join();
  return geweckt;
}

TEST(VirtuellerTakt, SmallStepsWakeASleeperAtItsTimesOnly) {
  if (!host::clock_is_virtual()) GTEST_SKIP() << "the clock is virtual in headless runs only";
  const uint32_t start = host::clock_ms();
  const std::vector<uint32_t> geweckt = schlaefer_wecken(start, [] { host::background_sleep_ms(20); });
  EXPECT_EQ(geweckt, (std::vector<uint32_t>{20, 40, 60, 80, 100, 120, 140}));
  EXPECT_EQ(host::clock_ms() - start, 145u);
}

// A sleeper whose passes would do nothing is not woken for them: the check
// runs on the program thread at each wake time, and the sleeper wakes on the
// same times as ever once the check says it has work.
TEST(VirtuellerTakt, ARestingSleeperIsNotWokenUntilItHasWork) {
  if (!host::clock_is_virtual()) GTEST_SKIP() << "the clock is virtual in headless runs only";
  static uint32_t start;
  static std::vector<uint32_t> gefragt;
  start = host::clock_ms();
  gefragt.clear();
  const std::vector<uint32_t> geweckt = schlaefer_wecken(start, [] {
    host::background_sleep_ms(20, [] {
      gefragt.push_back(host::clock_ms() - start);
      return host::clock_ms() - start < 100;
    });
  });
  EXPECT_EQ(gefragt, (std::vector<uint32_t>{20, 40, 60, 80, 100, 120, 140}));
  EXPECT_EQ(geweckt, (std::vector<uint32_t>{100, 120, 140}));
  EXPECT_EQ(host::clock_ms() - start, 145u);
}

}  // namespace
