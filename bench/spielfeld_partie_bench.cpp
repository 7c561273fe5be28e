// A whole match of the demo league in the engine without the view: 90 minutes
// of two teams, the referee and the ball, step by step on the match day's
// clock. The counter "Echtzeit" is how many times faster than real time the
// match runs; a match day wants at least 10,000 (90 minutes in 0.54 s).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "demo_spiel.h"
#include "match/spielfeld_partie.h"
#include "setup/start.h"

namespace {

constexpr int32_t kSeed = 4711;
constexpr double kSpielSekunden = 90.0 * 60.0;

void BM_Spielfeld_Partie(benchmark::State& state) {
  const std::filesystem::path ordner = std::filesystem::temp_directory_path() / "veltra_bench_partie";
  std::filesystem::create_directories(ordner);
  const std::string app = std::string(VELTRA_BENCH_DEMO) + "/app";
  // The leagues plan their matches through the game's hooks, as start-up sets
  // them; without them the demo league has no match to play.
  Spiel_Haken_Setzen();
  for (auto _ : state) {
    // Every match starts from the same world, so every run plays the same match.
    state.PauseTiming();
    demo_spiel::abbauen();
    const int lock = demo_spiel::aufbauen(app, ordner.string(), kSeed);
    if (lock == 0) {
      state.SkipWithError("the demo league has no match");
      break;
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(Spielfeld_Spiel_Austragen(lock, nullptr));
  }
  state.counters["Echtzeit"] = benchmark::Counter(kSpielSekunden, benchmark::Counter::kIsIterationInvariantRate);
  demo_spiel::abbauen();
  std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_Spielfeld_Partie)->Unit(benchmark::kMillisecond);

}  // namespace
