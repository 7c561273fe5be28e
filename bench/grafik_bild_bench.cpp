// The scaled blits as lists of pictures use them: many portraits of one size
// in a row (the nearest-pixel scaler keeps its tables), sizes changing every
// picture (the tables are rebuilt each time), and the averaging scale-down of
// a portrait into a small box.
#include <benchmark/benchmark.h>

#include "graphics/bitmap.h"
#include "graphics/grafik_bild.h"

namespace {

Bitmap* bild(int w, int h) {
  Bitmap* b = Bitmap_Anlegen(w, h, 16);
  for (int i = 0; i < w * h; ++i)
    reinterpret_cast<uint16_t*>(b->pixel)[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
  return b;
}

void NaechsterPunktGleicheGroesse(benchmark::State& state) {
  Bitmap* quelle = bild(36, 41);
  Bitmap* ziel = bild(72, 82);
  for (auto _ : state) benchmark::DoNotOptimize(Grafik_Bild_Skaliert_Blit(quelle, ziel, 72, 82));
  Bitmap_Befreien(quelle);
  Bitmap_Befreien(ziel);
}
BENCHMARK(NaechsterPunktGleicheGroesse);

void NaechsterPunktWechselndeGroesse(benchmark::State& state) {
  Bitmap* quelle = bild(36, 41);
  Bitmap* ziel = bild(72, 82);
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Grafik_Bild_Skaliert_Blit(quelle, ziel, 71 + (++i & 1), 82));
  Bitmap_Befreien(quelle);
  Bitmap_Befreien(ziel);
}
BENCHMARK(NaechsterPunktWechselndeGroesse);

void MittelnPortraitKlein(benchmark::State& state) {
  Bitmap* quelle = bild(36, 41);
  Bitmap* ziel = bild(17, 19);
  for (auto _ : state) benchmark::DoNotOptimize(Grafik_Bild_Blit_Clip(quelle, ziel, 17, 19));
  Bitmap_Befreien(quelle);
  Bitmap_Befreien(ziel);
}
BENCHMARK(MittelnPortraitKlein);

void MittelnManagerbild(benchmark::State& state) {
  Bitmap* quelle = bild(170, 240);
  Bitmap* ziel = bild(85, 120);
  for (auto _ : state) benchmark::DoNotOptimize(Grafik_Bild_Blit_Clip(quelle, ziel, 85, 120));
  Bitmap_Befreien(quelle);
  Bitmap_Befreien(ziel);
}
BENCHMARK(MittelnManagerbild);

}  // namespace
