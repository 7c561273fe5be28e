// The lookups of a start (key, application path, extension, installation
// value) on a registry file that holds one very long line: the file is read
// once, not once per lookup.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/registry_file.h"
#include "platform/registry.h"

namespace {

void start_lookups(benchmark::State& state) {
  const std::string pfad =
      (std::filesystem::temp_directory_path() / ("veltra-bench-registry-" + std::to_string(::getpid()))).string();
  {
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus << "[Software\\tarn-glade\\Veltra_Vororaza_Manager\\app_path]\n@=/spiele/veltra\n"
        << "[Software\\tarn-glade\\Veltra_Vororaza_Manager\\a_value]\nInstallation=TRUE\n"
        << "Lang=" << std::string(static_cast<std::size_t>(state.range(0)), 'x') << "\n";
  }
  ::setenv("VELTRA_REGISTRY", pfad.c_str(), 1);
  for (auto _ : state) {
    host::registry_reload();
    char wert[10];
    benchmark::DoNotOptimize(Registry_Schluessel_Vorhanden("Veltra_Vororaza_Manager"));
    benchmark::DoNotOptimize(Registry_Pfade_Lesen());
    benchmark::DoNotOptimize(Registry_Extension_Lesen());
    benchmark::DoNotOptimize(Registry_A_Value_Lesen("Installation", wert, sizeof wert));
  }
  std::filesystem::remove(pfad);
}

BENCHMARK(start_lookups)->Arg(100)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
