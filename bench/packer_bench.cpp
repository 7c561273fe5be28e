// Unpacking a full-screen 16-bit picture: backwards LZ runs every time a
// kept-packed picture is drawn, LZSS when a packed picture is loaded. Packing
// is measured for the demo generator's sake.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/cmp.h"
#include "platform/packer_encoder.h"

namespace {

constexpr std::size_t kBild = 640 * 480 * 2;

// A picture-like block: a gradient sky, flat areas and some detail.
std::vector<uint8_t> bild() {
  std::vector<uint8_t> aus(kBild);
  uint32_t saat = 2024;
  for (std::size_t i = 0; i < kBild / 2; ++i) {
    const std::size_t y = i / 640, x = i % 640;
    uint16_t farbe = static_cast<uint16_t>((y / 16) << 11 | (x / 40) << 5);
    if (y > 300) farbe = 0x07E0;
    if (y > 400 && x > 200 && x < 420) {
      saat = saat * 1103515245u + 12345u;
      farbe = static_cast<uint16_t>(saat >> 16);
    }
    aus[2 * i] = static_cast<uint8_t>(farbe);
    aus[2 * i + 1] = static_cast<uint8_t>(farbe >> 8);
  }
  return aus;
}

void entpacken(benchmark::State& state, int32_t methode) {
  const std::vector<uint8_t> daten = bild();
  std::vector<uint8_t> gepackt = Packer_Kodieren(methode, daten.data(), daten.size());
  std::vector<uint8_t> ziel(kBild);
  for (auto _ : state) {
    DataStream ein = CMP_Speicher_Stream(gepackt.data(), static_cast<uint32_t>(gepackt.size()));
    DataStream aus = CMP_Speicher_Stream(ziel.data(), kBild);
    benchmark::DoNotOptimize(CMP_Unpack(&ein, &aus, methode));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBild));
  state.counters["gepackt"] = static_cast<double>(gepackt.size());
}

void packen(benchmark::State& state, int32_t methode) {
  const std::vector<uint8_t> daten = bild();
  for (auto _ : state) benchmark::DoNotOptimize(Packer_Kodieren(methode, daten.data(), daten.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBild));
}

// Small blocks (an icon, a short sound): what starting a packing costs.
void packen_klein(benchmark::State& state, int32_t methode) {
  const std::vector<uint8_t> ganz = bild();
  const std::vector<uint8_t> daten(ganz.begin(), ganz.begin() + 256);
  for (auto _ : state) benchmark::DoNotOptimize(Packer_Kodieren(methode, daten.data(), daten.size()));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

BENCHMARK_CAPTURE(entpacken, lz_rueckwaerts, CMP_LZ_RUECKWAERTS)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(entpacken, lzss, CMP_LZSS)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(packen, lz_rueckwaerts, CMP_LZ_RUECKWAERTS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(packen, lzss, CMP_LZSS)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(packen_klein, lz_rueckwaerts, CMP_LZ_RUECKWAERTS)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(packen_klein, lzss, CMP_LZSS)->Unit(benchmark::kMicrosecond);

}  // namespace
