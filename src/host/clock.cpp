#include "host/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "host/host.h"

namespace host {

namespace {

// A background thread that does not go back to sleep within this much real
// time is left behind rather than hanging the program.
constexpr auto kIdleLimit = std::chrono::seconds(5);

std::mutex clock_mutex;
std::condition_variable clock_changed;
uint64_t virtual_now = 0;  // never wraps; clock_ms() hands out its low 32 bits
std::atomic<uint32_t> virtual_low{0};
int background_threads = 0;
std::multiset<uint64_t> wake_times;  // one entry per sleeping background thread
uint64_t wake_generation = 0;

// A background thread asleep with a rest check: at its wake time the program
// thread asks the check first and, while it says the thread's pass would do
// nothing, moves the wake time on by the period instead of waking it.
struct Resting_Sleeper {
  uint64_t wake;
  uint32_t period;
  bool (*resting)();
  std::multiset<uint64_t>::iterator entry;
};
std::vector<Resting_Sleeper*> resting_sleepers;

// Only the background sleepers wait for the clock itself: a step that passes
// none of their wake times wakes nobody. The game loop pumps its messages with
// a step of 1 ms in every pass, and waking every thread each time was the most
// of what a headless season cost beside its matches.
void publish(uint64_t now) {
  virtual_now = now;
  virtual_low = static_cast<uint32_t>(now);
  if (!wake_times.empty() && *wake_times.begin() <= now) clock_changed.notify_all();
}

bool all_asleep() {
  return static_cast<int>(wake_times.size()) >= background_threads &&
         (wake_times.empty() || *wake_times.begin() > virtual_now);
}

bool wait_all_asleep(std::unique_lock<std::mutex>& lock) {
  return clock_changed.wait_for(lock, kIdleLimit, all_asleep);
}

// The sleeper due at `now` whose pass would do nothing sleeps on, unwoken: a
// headless season passed most of its system time and many of its waits in
// waking the timer thread for passes with nothing to draw. The check sees the
// clock at `now`, as the woken thread would.
bool let_rest(uint64_t now) {
  for (Resting_Sleeper* s : resting_sleepers) {
    if (s->wake != now) continue;
    virtual_now = now;
    virtual_low = static_cast<uint32_t>(now);
    if (!s->resting()) return false;
    wake_times.erase(s->entry);
    s->wake = now + s->period;
    s->entry = wake_times.insert(s->wake);
    return true;
  }
  return false;
}

}  // namespace

bool clock_is_virtual() {
  static const bool is_virtual = headless();
  return is_virtual;
}

uint32_t clock_ms() {
  if (clock_is_virtual()) return virtual_low;
  using namespace std::chrono;
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void sleep_ms(uint32_t ms) {
  log_flush();
  if (!clock_is_virtual()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  std::unique_lock<std::mutex> lock(clock_mutex);
  const uint64_t target = virtual_now + ms;
  for (;;) {
    if (!wait_all_asleep(lock)) break;
    if (wake_times.empty() || *wake_times.begin() > target) break;
    if (let_rest(*wake_times.begin())) continue;
    // Let the earliest sleeper run its turn at its own time before going on.
    publish(*wake_times.begin());
  }
  publish(target);
}

void background_begin() {
  std::lock_guard<std::mutex> lock(clock_mutex);
  ++background_threads;
}

void background_end() {
  std::lock_guard<std::mutex> lock(clock_mutex);
  --background_threads;
  clock_changed.notify_all();
}

void background_sleep_ms(uint32_t ms) {
  if (!clock_is_virtual()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  std::unique_lock<std::mutex> lock(clock_mutex);
  const uint64_t wake = virtual_now + (ms ? ms : 1);
  const uint64_t generation = wake_generation;
  auto entry = wake_times.insert(wake);
  clock_changed.notify_all();
  clock_changed.wait(lock, [&] { return virtual_now >= wake || wake_generation != generation; });
  wake_times.erase(entry);
  clock_changed.notify_all();
}

void background_sleep_ms(uint32_t ms, bool (*resting)()) {
  if (!clock_is_virtual() || resting == nullptr) {
    background_sleep_ms(ms);
    return;
  }
  std::unique_lock<std::mutex> lock(clock_mutex);
  Resting_Sleeper self{virtual_now + (ms ? ms : 1), ms ? ms : 1u, resting, {}};
  const uint64_t generation = wake_generation;
  self.entry = wake_times.insert(self.wake);
  resting_sleepers.push_back(&self);
  clock_changed.notify_all();
  clock_changed.wait(lock, [&] { return virtual_now >= self.wake || wake_generation != generation; });
  wake_times.erase(self.entry);
  resting_sleepers.erase(std::find(resting_sleepers.begin(), resting_sleepers.end(), &self));
  clock_changed.notify_all();
}

void background_wake() {
  std::lock_guard<std::mutex> lock(clock_mutex);
  ++wake_generation;
  clock_changed.notify_all();
}

void background_wait_idle() {
  if (!clock_is_virtual()) return;
  std::unique_lock<std::mutex> lock(clock_mutex);
  wait_all_asleep(lock);
}

void clock_set(uint32_t ms) {
  if (!clock_is_virtual()) return;
  std::lock_guard<std::mutex> lock(clock_mutex);
  // Sleeping threads wait for times of the old clock: only a quiet clock is set.
  if (background_threads != 0) return;
  publish(ms);
}

}  // namespace host
