#include "host/clock.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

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
  if (!clock_is_virtual()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  std::unique_lock<std::mutex> lock(clock_mutex);
  const uint64_t target = virtual_now + ms;
  for (;;) {
    if (!wait_all_asleep(lock)) break;
    if (wake_times.empty() || *wake_times.begin() > target) break;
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
