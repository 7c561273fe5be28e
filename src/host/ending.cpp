#include "host/ending.h"

#include <dirent.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "host/host.h"
#include "host/input.h"

namespace host {

namespace {

// Written by signal handlers: plain lock-free atomics only.
std::atomic<int> cause{static_cast<int>(End_Cause::none)};
// Every cause recorded, one bit each.
std::atomic<unsigned> causes_seen{0};
std::atomic<int> cause_signal{0};
std::atomic<bool> message_pending{false};
std::atomic<int> signals_seen{0};

std::atomic<bool> box_open{false};
// On the heap and never destroyed: a process forked for the box must not meet
// a joinable thread object among its statics when it exits.
std::thread* box_watch = nullptr;

static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free &&
              std::atomic<unsigned>::is_always_lock_free);

// Monotonic milliseconds, as a signal handler may read them.
int64_t monotonic_ms() {
  timespec t{};
  ::clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

std::atomic<int64_t> first_signal_ms{0};
static_assert(std::atomic<int64_t>::is_always_lock_free);

// A second signal within this time is the same request again: `timeout` and
// a terminal's Ctrl-C reach the process and its group, so one request often
// arrives twice.
constexpr int64_t kSameRequestMs = 2000;

void on_signal(int number) {
  if (signals_seen.fetch_add(1) == 0) {
    first_signal_ms = monotonic_ms();
    end_from_outside(End_Cause::signal, number);
    return;
  }
  // Someone who asks again later means it: the orderly end did not come
  // quickly enough.
  if (monotonic_ms() - first_signal_ms.load() >= kSameRequestMs) ::_exit(128 + number);
}

// The parent process id in /proc/<pid>/stat, or -1.
long parent_of(const char* pid) {
  char pfad[64];
  std::snprintf(pfad, sizeof pfad, "/proc/%s/stat", pid);
  std::FILE* f = std::fopen(pfad, "r");
  if (!f) return -1;
  char zeile[512];
  const std::size_t n = std::fread(zeile, 1, sizeof zeile - 1, f);
  std::fclose(f);
  zeile[n] = '\0';
  // "pid (name) state ppid ...": the name may hold blanks and brackets.
  const char* ende = std::strrchr(zeile, ')');
  char zustand = 0;
  long parent = -1;
  if (!ende || std::sscanf(ende + 1, " %c %ld", &zustand, &parent) != 2) return -1;
  return parent;
}

// The box is the only child process the program has while it is open.
void end_box_processes() {
  DIR* proc = ::opendir("/proc");
  if (!proc) return;
  const long self = ::getpid();
  while (dirent* e = ::readdir(proc)) {
    char* rest = nullptr;
    const long pid = std::strtol(e->d_name, &rest, 10);
    if (pid <= 0 || *rest != '\0') continue;
    // The box process inherited our handlers: only SIGKILL ends it at once.
    if (parent_of(e->d_name) == self) ::kill(static_cast<pid_t>(pid), SIGKILL);
  }
  ::closedir(proc);
}

}  // namespace

void end_from_outside(End_Cause c, int signal_number) {
  causes_seen.fetch_or(1u << static_cast<unsigned>(c));
  int expected = static_cast<int>(End_Cause::none);
  if (!cause.compare_exchange_strong(expected, static_cast<int>(c))) return;
  cause_signal = signal_number;
  message_pending = true;
}

End_Cause end_cause() { return static_cast<End_Cause>(cause.load()); }

int end_status() {
  switch (end_cause()) {
    case End_Cause::none: return 0;
    case End_Cause::window_destroyed:
    case End_Cause::display_lost: return 1;
    case End_Cause::signal: return 128 + cause_signal.load();
  }
  return 1;
}

uint32_t take_end_message() {
  if (!message_pending.exchange(false)) return 0;
  std::string why;
  switch (end_cause()) {
    case End_Cause::window_destroyed: why = "the window was destroyed from outside"; break;
    case End_Cause::display_lost: why = "the connection to the display was lost"; break;
    case End_Cause::signal: why = "signal " + std::to_string(cause_signal.load()); break;
    case End_Cause::none: return 0;
  }
  log_write("End from outside: " + why + "\n");
  // The end may follow at once without a word more (a lost display ends by
  // _exit): the line is on the file before anything else happens.
  log_flush();
  std::fprintf(stderr, "Veltra: %s, the program ends.\n", why.c_str());
  return end_cause() == End_Cause::signal ? WM_CLOSE : WM_DESTROY;
}

bool window_usable() {
  constexpr unsigned kGone = 1u << static_cast<unsigned>(End_Cause::window_destroyed) |
                             1u << static_cast<unsigned>(End_Cause::display_lost);
  return (causes_seen.load() & kGone) == 0;
}

void install_signal_handlers() {
  struct sigaction action {};
  action.sa_handler = on_signal;
  sigemptyset(&action.sa_mask);
  for (int number : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(number, &action, nullptr);
}

void message_box_watch_begin() {
  if (box_watch) return;
  box_open = true;
  box_watch = new std::thread([] {
    while (box_open) {
      if (end_cause() != End_Cause::none) {
        end_box_processes();
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
}

void message_box_watch_end() {
  box_open = false;
  if (!box_watch) return;
  box_watch->join();
  delete box_watch;
  box_watch = nullptr;
}

void end_reset() {
  cause = static_cast<int>(End_Cause::none);
  causes_seen = 0;
  cause_signal = 0;
  message_pending = false;
  signals_seen = 0;
}

}  // namespace host
