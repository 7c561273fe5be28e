// The transfer market's player search over the large league system (about
// 22,000 players): every player of every club and of the transfer market
// passed through a manager's filter, as the list builder does when a button
// changes. One search position over the whole pitch is active, so every
// player is read in full. Aim: within one frame (20 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "records/personal.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/team_config.h"
#include "records/teamspieler.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "setup/start.h"
#include "squad/spieler_suche.h"

namespace {

void suche_grosses_ligasystem(benchmark::State& state) {
  const char* app = VELTRA_GROSS "/app";
  std::snprintf(App_Pfade.config, sizeof App_Pfade.config, "%s/config_files", app);
  std::snprintf(App_Pfade.spieler_bilder, sizeof App_Pfade.spieler_bilder, "%s/spieler_bilder", app);
  // A new game plans its season through the game's own hooks, as start-up sets them.
  Spiel_Haken_Setzen();
  Zufall_Init();
  Zufall_Set_Seed(1999);
  Kalender_Init(nullptr);
  Personal_Init();
  Konfiguration_Laden(0);
  const int aktiv = 0;
  Suche_Filter filter = Spieler_Suche_Filter_Lesen(aktiv);
  for (Suche_Position& p : filter.position) p = Suche_Position{};
  filter.position[0].aktiv = true;
  filter.position[0].ecke_1 = 0;
  filter.position[0].ecke_2 = 26 * 17 + 16;
  filter.position[1].aktiv = true;
  filter.position[1].torwart = true;
  std::vector<int32_t> spieler(MAX_TRANSFERMARKTSPIELER);
  int gezeigt = 0, gesamt = 0;
  for (auto _ : state) {
    gezeigt = gesamt = 0;
    for (int t = 0; t < Team_Anzahl(); ++t) {
      const int n = std::min(Teamspieler_Ins_Array(t, spieler.data(), MAX_TRANSFERMARKTSPIELER, 0),
                             MAX_TRANSFERMARKTSPIELER);
      for (int i = 0; i < n; ++i) {
        gezeigt += Spieler_Suche_Zeigen(filter,
                                        Spieler_Suche_Kandidat_Lesen(aktiv, t, spieler[static_cast<std::size_t>(i)]));
        ++gesamt;
      }
    }
    benchmark::DoNotOptimize(gezeigt);
  }
  state.counters["players"] = gesamt;
  state.counters["shown"] = gezeigt;
  Personal_Freigeben();
  Wettbewerb_Exit();
  Kalender_Exit();
  Team_Freigeben(1);
  Team_Config_Array_Freigeben();
  Spieler_Freigeben();
}

BENCHMARK(suche_grosses_ligasystem)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
