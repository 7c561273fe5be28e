// Start-up of the large league system (eight nations, 980 clubs, about 22,000
// players) to its first day: start-up's own configuration loaders read the
// teams, players, competitions and officials and plan the first season. The
// time of one start and the process's peak memory ("peak_MiB"; run this
// benchmark alone for the start-up's own figure: its first iteration pays for
// the process's fresh memory, as a real start does), with the wall and CPU
// time of a start and the cores used ("wall_s", "cpu_s", "cores_used"). Aims: at most 0.2 s CPU,
// below 64 MiB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "records/personal.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/team_config.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "setup/start.h"

namespace {

double sekunden(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

// User and system time of all threads so far.
double cpu_jetzt() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return sekunden(r.ru_utime) + sekunden(r.ru_stime);
}

double spitze_mib() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return static_cast<double>(r.ru_maxrss) / 1024.0;  // KiB on Linux
}

void freigeben() {
  Personal_Freigeben();
  Wettbewerb_Exit();
  Kalender_Exit();
  Team_Freigeben(1);
  Team_Config_Array_Freigeben();
  Spieler_Freigeben();
}

void start_grosses_ligasystem(benchmark::State& state) {
  const char* app = VELTRA_GROSS "/app";
  std::snprintf(App_Pfade.config, sizeof App_Pfade.config, "%s/config_files", app);
  std::snprintf(App_Pfade.spieler_bilder, sizeof App_Pfade.spieler_bilder, "%s/spieler_bilder", app);
  // A new game plans its season through the game's own hooks, as start-up sets them.
  Spiel_Haken_Setzen();
  Zufall_Init();
  Zufall_Set_Seed(1999);
  int vereine = 0;
  double wall = 0.0, cpu = 0.0;
  for (auto _ : state) {
    const auto beginn = std::chrono::steady_clock::now();
    const double cpu_beginn = cpu_jetzt();
    Kalender_Init(nullptr);
    Personal_Init();
    Konfiguration_Laden(0);
    cpu += cpu_jetzt() - cpu_beginn;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
    state.PauseTiming();
    vereine = 0;
    for (int t = 0; t < Team_Anzahl(); ++t) vereine += Team_Ist_Normal(t, 0) ? 1 : 0;
    freigeben();
    state.ResumeTiming();
  }
  // Per start: wall and CPU time of all threads, and the cores used on
  // average (CPU over wall time).
  const auto starts = static_cast<double>(state.iterations());
  state.counters["wall_s"] = starts > 0 ? wall / starts : 0.0;
  state.counters["cpu_s"] = starts > 0 ? cpu / starts : 0.0;
  state.counters["cores_used"] = wall > 0 ? cpu / wall : 0.0;
  state.counters["league_clubs"] = vereine;
  state.counters["peak_MiB"] = spitze_mib();
}

BENCHMARK(start_grosses_ligasystem)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
