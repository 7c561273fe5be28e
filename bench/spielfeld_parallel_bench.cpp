// The rounds in which the day's unseen matches step side by side: a day's
// worth of rounds (a step of every match each) whose tasks are as short as a
// match's step, one part of each waiting for its turn as the shared writes
// do. The argument is the number of threads, also more than the machine has
// cores: such a run must never be much slower than one thread, and the
// waiting threads must not burn the processor. Counters: "sys_anteil", the
// process's system time as a share of its user time (aim below 0.05), and
// "cpu_je_runde_us", user and system time of all threads per round; with
// both benchmarks "wall_s", "cpu_s", "cpu_ms_je_partie" (CPU time per match
// of a half) and "kerne" (the cores used on average, CPU over wall time).
//
// BM_Spielfeld_Ganze_Partien plays the same day as the match day does when
// nobody looks: each match's steps of a half in a row on one thread, the
// shared writes under the round's lock.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <utility>

#include "match/spielfeld_parallel.h"

namespace {

// A day's matches of the large league system, and the steps of one half.
constexpr int kSpiele = 40;
constexpr int kRunden = 90 * 35 / 2;
// About a match step's work, and about the share of a step that must wait
// for its turn.
constexpr int kArbeit = 4000;

struct Tag {
  std::atomic<uint64_t> summe{0};
  uint64_t reihe = 0;
};

uint64_t rechnen(uint64_t x) {
  for (int k = 0; k < kArbeit; ++k) x = x * 6364136223846793005u + 1442695040888963407u;
  return x;
}

void aufgabe(int i, void* p) {
  auto& tag = *static_cast<Tag*>(p);
  tag.summe += rechnen(static_cast<uint64_t>(i));
  if (i % 8 == 0) {
    // The rare shared write, in the tasks' order.
    Spielfeld_Der_Reihe_Nach();
    tag.reihe = tag.reihe * 31 + static_cast<uint64_t>(i);
  }
}

// Task i at its step: a match's step, now and then a shared write, given
// back at the step's end as the match day does.
void schritt(int i, int t, void* p) {
  auto& tag = *static_cast<Tag*>(p);
  tag.summe += rechnen(static_cast<uint64_t>(i) * kRunden + static_cast<uint64_t>(t));
  if ((i + t) % 8 == 0) {
    Spielfeld_Der_Reihe_Nach();
    tag.reihe += static_cast<uint64_t>(i);
    Spielfeld_Reihe_Freigeben();
  }
}

// Task i of a round of whole matches: all the steps of its half.
void ganze_partie(int i, int, void* p) {
  for (int t = 0; t < kRunden; ++t) schritt(i, t, p);
}

double sekunden(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

// The process's time over a benchmark's loop, from its making to `ende`,
// which gives the counters both benchmarks share.
struct Messung {
  rusage vorher{};
  std::chrono::steady_clock::time_point beginn;

  Messung() {
    getrusage(RUSAGE_SELF, &vorher);
    beginn = std::chrono::steady_clock::now();
  }

  // Sets "wall_s", "cpu_s", "cpu_ms_je_partie" and "kerne"; gives back the
  // user and the system seconds.
  std::pair<double, double> ende(benchmark::State& state) const {
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
    rusage nachher{};
    getrusage(RUSAGE_SELF, &nachher);
    const double user = sekunden(nachher.ru_utime) - sekunden(vorher.ru_utime);
    const double sys = sekunden(nachher.ru_stime) - sekunden(vorher.ru_stime);
    const double partien = static_cast<double>(state.iterations()) * kSpiele;
    state.counters["wall_s"] = wall;
    state.counters["cpu_s"] = user + sys;
    state.counters["cpu_ms_je_partie"] = partien > 0 ? (user + sys) * 1e3 / partien : 0.0;
    state.counters["kerne"] = wall > 0 ? (user + sys) / wall : 0.0;
    return {user, sys};
  }
};

void BM_Spielfeld_Runden(benchmark::State& state) {
  Spielfeld_Threads_Setzen(static_cast<int>(state.range(0)));
  Tag tag;
  // The pool comes up outside the measured part.
  Spielfeld_Parallel(kSpiele, aufgabe, &tag);
  const Messung messung;
  for (auto _ : state) {
    for (int r = 0; r < kRunden; ++r) Spielfeld_Parallel(kSpiele, aufgabe, &tag);
  }
  const auto [user, sys] = messung.ende(state);
  const double runden = static_cast<double>(state.iterations()) * kRunden;
  state.counters["sys_anteil"] = user > 0 ? sys / user : 0.0;
  state.counters["cpu_je_runde_us"] = runden > 0 ? (user + sys) * 1e6 / runden : 0.0;
  benchmark::DoNotOptimize(tag.summe.load());
  benchmark::DoNotOptimize(tag.reihe);
  Spielfeld_Threads_Setzen(0);
}
BENCHMARK(BM_Spielfeld_Runden)
    ->Arg(1)
    ->Arg(4)
    ->Arg(8)
    ->Arg(static_cast<int>(std::max(2u, std::thread::hardware_concurrency()) * 2))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Spielfeld_Ganze_Partien(benchmark::State& state) {
  Spielfeld_Threads_Setzen(static_cast<int>(state.range(0)));
  Tag tag;
  Spielfeld_Parallel(kSpiele, aufgabe, &tag);
  const Messung messung;
  for (auto _ : state) Spielfeld_Parallel_Schritte(kSpiele, 1, ganze_partie, &tag);
  messung.ende(state);
  benchmark::DoNotOptimize(tag.summe.load());
  benchmark::DoNotOptimize(tag.reihe);
  Spielfeld_Threads_Setzen(0);
}
BENCHMARK(BM_Spielfeld_Ganze_Partien)
    ->Arg(1)
    ->Arg(4)
    ->Arg(8)
    ->Arg(static_cast<int>(std::max(2u, std::thread::hardware_concurrency()) * 2))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
