// One season of the large league system (eight nations, 980 clubs, 688 of
// them in 36 leagues), started by the real program with no window and played
// by the season run: the time of the season, per club-season (clubs in a
// league), the process's peak memory ("peak_MiB"; run alone for the
// season's own figure), the wall time ("wall_s"), the CPU time of all threads
// ("cpu_s"), the cores used on average (CPU time over wall time,
// "cores_used"), the CPU time per engine match ("cpu_ms_per_engine_match")
// and the system time's share of the user time ("sys_share"). Aims: at most 1.1 s a season,
// below 100 MiB.
//
// As the game plays it: the home nation's leagues and the manager's club in
// the match engine, every other match unseen by the match day alone. One game
// per process.
//
// The second benchmark plays the same season with the match engine's rule
// switched off, every match unseen: the season's own work, day step, match
// days, squads, transfers and tables, apart from the engine. The third plays
// it as the quick game does: the engine only for the manager's club. The
// fourth is a season of the small demo installation with the default
// options. With
// VELTRA_SAISON_TABELLEN set to a file name the season's final tables and cup
// winners go into that file, to compare the results of two builds.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "host/host.h"
#include "host/registry_file.h"
#include "host/scratch_file.h"
#include "match/spielfeld_partie.h"
#include "match/spielfeld_szene.h"
#include "records/wert_zugriff.h"
#include "platform/fenster.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "season/wettbewerb_saison.h"
#include "setup/saison.h"
#include "setup/start.h"

namespace {

Saison_Bilanz bilanz;

enum class Engine { Alle, Keine, Schnellspiel };
Engine engine = Engine::Alle;

void eine_saison() {
  // The rule of the match engine (5), as the season tests switch it off; the
  // quick game keeps it for the manager's club alone.
  if (engine != Engine::Alle) Wettbewerbe_Set_Regel(5, WERT_BITS_LOESCHEN);
  if (engine == Engine::Schnellspiel) Wettbewerbe_Set_Regel_Team(Aktuelles_Team, 5, WERT_BITS_SETZEN);
  Saison_Haken haken;
  haken.saison = [](const Saison_Bilanz& b) { bilanz = b; };
  Saison_Spielen(1, haken);
  if (const char* datei = std::getenv("VELTRA_SAISON_TABELLEN"); datei && *datei) {
    if (std::FILE* f = std::fopen(datei, "wb")) {
      const std::string text = Saison_Bilanz_Text(bilanz);
      std::fwrite(text.data(), 1, text.size(), f);
      std::fclose(f);
    }
  }
}

// The large system's season whole, as the suite's test under the sanitizers
// plays only its first months: 36 leagues, each club with all its matches,
// every cup with its winner. A large season that ends otherwise fails.
bool gross_ganz(const Saison_Bilanz& b) {
  bool ganz = b.ligen.size() == 36 && b.pokale.size() >= 10;
  for (const Saison_Liga& l : b.ligen)
    for (const Saison_Zeile& z : l.zeilen) ganz = ganz && z.spiele == 2 * (static_cast<int>(l.zeilen.size()) - 1);
  for (const Saison_Pokal& p : b.pokale) ganz = ganz && p.sieger >= 0;
  return ganz;
}

// The program writes into its folder: it runs on a copy of the installation,
// registered in a registry file of its own.
void installation_kopieren(const std::filesystem::path& quelle, const std::filesystem::path& ordner) {
  namespace fs = std::filesystem;
  fs::copy(quelle, ordner / "app", fs::copy_options::recursive);
  host::registry_use_file((ordner / "registry.txt").string());
  const std::string schluessel = std::string("Software\\tarn-glade\\") + PRODUKT_SCHLUESSEL;
  host::registry_write(schluessel + "\\app_path", "", (ordner / "app").string());
  host::registry_write(schluessel + "\\extension", "", ".wqs");
  host::registry_write(schluessel + "\\a_value", "Installation", "TRUE");
}

void saison_spielen(benchmark::State& state, Engine wie, const char* installation = VELTRA_GROSS "/app") {
  engine = wie;
  const bool gross = std::string_view(installation) == VELTRA_GROSS "/app";
  host::set_windowless(true);
  // A folder of this run's own: two benchmark runs at once must not share
  // the copy they play and write into.
  const std::string ordner_name = host::make_scratch_folder("veltra-saison-bench-");
  if (ordner_name.empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path ordner = ordner_name;
  installation_kopieren(installation, ordner);
  Module_Verdrahten();
  // As the season driver: no ticker follows the match days nobody sees.
  Spielfeld_Ticker_Frame = &Spielfeld_Ticker_Frame_Standard;
  rusage vorher{};
  getrusage(RUSAGE_SELF, &vorher);
  const int64_t partien_vorher = Spielfeld_Partien_Angelegt();
  for (auto _ : state) {
    Zufall_Start_Festlegen(1999);
    Beenden_Flag = 0;
    Menue_Bildschirme_Gestartet = 0;
    Spiel_Schleife = &eine_saison;
    Saison_Neues_Spiel_Bedienen();
    WinMain(nullptr, nullptr, "", 1);
    Spiel_Schleife = nullptr;
    state.SetIterationTime(bilanz.sekunden);
    if (gross && !gross_ganz(bilanz)) state.SkipWithError("a league or cup of the season unfinished");
  }
  rusage nachher{};
  getrusage(RUSAGE_SELF, &nachher);
  Zufall_Start_Festlegen(-1);
  std::filesystem::remove_all(ordner);
  // The CPU time of all threads, and how much of it the kernel took (the
  // match threads waking and sleeping): aim below 0.05 of the user time.
  const auto sekunden = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
  };
  const double user = sekunden(nachher.ru_utime) - sekunden(vorher.ru_utime);
  const double sys = sekunden(nachher.ru_stime) - sekunden(vorher.ru_stime);
  state.counters["cpu_s"] = user + sys;
  // The season's wall time, and the cores it kept busy on average.
  state.counters["wall_s"] = bilanz.sekunden;
  state.counters["cores_used"] = bilanz.sekunden > 0 ? (user + sys) / bilanz.sekunden : 0.0;
  state.counters["sys_share"] = user > 0 ? sys / user : 0.0;
  state.counters["league_clubs"] = bilanz.vereine;
  state.counters["ms_per_club_season"] = bilanz.vereine > 0 ? bilanz.sekunden * 1000.0 / bilanz.vereine : 0.0;
  // Every engine match of the season with its share of the season's work
  // around it (day step, match days): compare with BM_Spielfeld_Partie.
  const int64_t partien = Spielfeld_Partien_Angelegt() - partien_vorher;
  state.counters["engine_matches"] = static_cast<double>(partien);
  state.counters["cpu_ms_per_engine_match"] = partien > 0 ? (user + sys) * 1000.0 / static_cast<double>(partien) : 0.0;
  state.counters["peak_MiB"] = static_cast<double>(host::peak_memory()) / (1024.0 * 1024.0);
}

void saison_grosses_ligasystem(benchmark::State& state) { saison_spielen(state, Engine::Alle); }
void saison_grosses_ligasystem_ohne_spielfeld(benchmark::State& state) { saison_spielen(state, Engine::Keine); }
void saison_grosses_ligasystem_schnellspiel(benchmark::State& state) { saison_spielen(state, Engine::Schnellspiel); }
void saison_demo(benchmark::State& state) { saison_spielen(state, Engine::Alle, VELTRA_DEMO); }

BENCHMARK(saison_grosses_ligasystem)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(saison_grosses_ligasystem_ohne_spielfeld)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(saison_grosses_ligasystem_schnellspiel)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(saison_demo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
