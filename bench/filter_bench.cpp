// The picture work behind popups and glowing icons: the soft blur of a popup
// panel's background (once per list opened), a glow plane made from an icon
// (once per glowing icon) and one tinted halo frame (every glow step).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "graphics/bitmap.h"
#include "graphics/glow.h"
#include "graphics/grafik_filter.h"

namespace {

Bitmap* muster(int w, int h) {
  Bitmap* b = Bitmap_Anlegen(w, h, 16);
  auto* p = reinterpret_cast<uint16_t*>(b->pixel);
  for (int i = 0; i < w * h; ++i) p[i] = static_cast<uint16_t>((i * 2654435761u) >> 16) | 1;
  return b;
}

// A panel of a long list: 200 x 480.
void BM_Weichzeichnen_Panel(benchmark::State& state) {
  Bitmap* b = muster(200, 480);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Grafik_Filter(b, Filter_Weich));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 200 * 480);
  Bitmap_Befreien(b);
}
BENCHMARK(BM_Weichzeichnen_Panel);

// The glow plane of a tab of the menu frame (80 x 40).
void BM_Glow_Ebene(benchmark::State& state) {
  Bitmap* b = muster(80, 40);
  for (auto _ : state) {
    Bitmap* e = Icon_Glow_Bitmap(b);
    benchmark::DoNotOptimize(e);
    Bitmap_Befreien(e);
  }
  Bitmap_Befreien(b);
}
BENCHMARK(BM_Glow_Ebene);

// One frame of that tab's halo at full strength.
void BM_Glow_Bild(benchmark::State& state) {
  Bitmap* b = muster(80, 40);
  Bitmap* e = Icon_Glow_Bitmap(b);
  Bitmap* h = muster(e->breite, e->hoehe);
  for (auto _ : state) {
    Bitmap* g = Icon_Glow_Erzeugen(h, e, 0xFFE0, 0xF800, 11);
    benchmark::DoNotOptimize(g);
    Bitmap_Befreien(g);
  }
  Bitmap_Befreien(h);
  Bitmap_Befreien(e);
  Bitmap_Befreien(b);
}
BENCHMARK(BM_Glow_Bild);

}  // namespace
