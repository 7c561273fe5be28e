// A whole match of the demo league in the engine without the view: 90 minutes
// of two teams, the referee and the ball, step by step on the match day's
// clock. The counter "Echtzeit" is how many times faster than real time the
// match runs; a match day wants at least 10,000 (90 minutes in 0.54 s).
// BM_Spielfeld_Partie_Gross plays the first match of the large league system
// the same way: an engine match alone, to set against the season benchmark's
// CPU time per engine match (aim: at most 8 ms alone on a quiet 8-core
// machine, within 1.2 times of it inside a season).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "demo_spiel.h"
#include "host/scratch_file.h"
#include "match/spielfeld_partie.h"
#include "setup/start.h"

namespace {

constexpr int32_t kSeed = 4711;
constexpr double kSpielSekunden = 90.0 * 60.0;

void partie_spielen(benchmark::State& state, const std::string& app) {
  // A folder of this run's own for the news file: runs at once never share one.
  const std::string ordner = host::make_scratch_folder("veltra-bench-partie-");
  if (ordner.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  // The tests' small demo exists only in a build with the tests; without it
  // there is nothing to play, which is no fault of the engine.
  if (!std::filesystem::is_directory(app)) {
    state.SkipWithError(("no installation at " + app + " (the small demo needs VELTRA_TESTS=ON)").c_str());
    std::filesystem::remove_all(ordner);
    return;
  }
  // The leagues plan their matches through the game's hooks, as start-up sets
  // them; without them the demo league has no match to play.
  Spiel_Haken_Setzen();
  for (auto _ : state) {
    // Every match starts from the same world, so every run plays the same match.
    state.PauseTiming();
    demo_spiel::abbauen();
    const int lock = demo_spiel::aufbauen(app, ordner, kSeed);
    if (lock == 0) {
      state.SkipWithError("the league has no match");
      break;
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(Spielfeld_Spiel_Austragen(lock, nullptr));
  }
  state.counters["Echtzeit"] = benchmark::Counter(kSpielSekunden, benchmark::Counter::kIsIterationInvariantRate);
  demo_spiel::abbauen();
  std::filesystem::remove_all(ordner);
}

void BM_Spielfeld_Partie(benchmark::State& state) { partie_spielen(state, std::string(VELTRA_BENCH_DEMO) + "/app"); }
void BM_Spielfeld_Partie_Gross(benchmark::State& state) { partie_spielen(state, std::string(VELTRA_GROSS) + "/app"); }

BENCHMARK(BM_Spielfeld_Partie)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Spielfeld_Partie_Gross)->Unit(benchmark::kMillisecond);

}  // namespace
