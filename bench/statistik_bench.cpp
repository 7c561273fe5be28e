// The player statistics over a long game: every match adds figures for about
// forty players, found by binary search among tens of thousands of records,
// and every new player is inserted in order by moving the tail of the array.
#include <benchmark/benchmark.h>

#include "records/statistik.h"

namespace {

// A season's worth of figures for `spieler` players entered in a scattered
// order, so that new records land all over the array.
void saison_eintragen(benchmark::State& state) {
  const int spieler = static_cast<int>(state.range(0));
  Statistik_Spieler delta = Statistik_Spieler_Delta();
  delta.einsaetze = 1;
  delta.minuten = 90;
  delta.spiel_minuten[0] = 90;
  delta.spiel_flags[0] = 3;
  for (auto _ : state) {
    Statistik_Spieler_Init();
    for (int spiel = 0; spiel < 34; ++spiel)
      for (int i = 0; i < spieler; ++i) Statistik_Spieler_Eintragen((i * 7919) % spieler, &delta, true);
    benchmark::DoNotOptimize(Statistik_Spieler_Anzahl());
  }
  Statistik_Spieler_Exit();
}

BENCHMARK(saison_eintragen)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
