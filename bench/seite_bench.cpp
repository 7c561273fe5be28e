// Whole-page copies onto the screen page, by the page loops and through the
// public blits, against a plain memcpy of the same 640 x 480 x 2 bytes. Each
// benchmark reports its time per copy; the ratio counter of a page copy is its
// time over the memcpy measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/screen.h"
#include "graphics/seite.h"
#include "host/video.h"

namespace {

constexpr int W = 640, H = 480;
constexpr std::size_t BYTES = static_cast<std::size_t>(W) * H * 2;

std::vector<uint16_t> bild() {
  std::vector<uint16_t> b(W * H);
  for (int i = 0; i < W * H; ++i) b[i] = static_cast<uint16_t>((i * 2654435761u) >> 16);
  // A transparent quarter, as pictures have.
  for (int i = 0; i < W * H; i += 4) b[i] = 0;
  return b;
}

// Nanoseconds of one memcpy of the page, measured once per process.
double memcpy_ns() {
  static double ns = [] {
    std::vector<uint16_t> a = bild(), b(W * H);
    for (int i = 0; i < 50; ++i) std::memcpy(b.data(), a.data(), BYTES);
    const auto t0 = std::chrono::steady_clock::now();
    constexpr int N = 2000;
    for (int i = 0; i < N; ++i) {
      std::memcpy(b.data(), a.data(), BYTES);
      benchmark::ClobberMemory();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / N;
  }();
  return ns;
}

bool seite_oeffnen() {
  static bool offen = host::window_create("Veltra bench") && Screen_Oeffnen(W, H, 16) == 1;
  return offen;
}

template <class Kopie>
void seite_messen(benchmark::State& state, Kopie kopie) {
  if (!seite_oeffnen()) {
    state.SkipWithError("no display");
    return;
  }
  const std::vector<uint16_t> quelle = bild();
  const double bezug = memcpy_ns();
  double ns = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(kopie(quelle.data()));
    benchmark::ClobberMemory();
    ns += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(BYTES));
  state.counters["x_memcpy"] = ns / static_cast<double>(state.iterations()) / bezug;
}

void BM_Memcpy(benchmark::State& state) {
  std::vector<uint16_t> a = bild(), b(W * H);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), BYTES);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(BYTES));
  state.counters["x_memcpy"] = 1.0;
}
BENCHMARK(BM_Memcpy);

// A page-sized bitmap onto the page: into the memory copy and onto the surface.
void BM_Seite_Opak(benchmark::State& state) {
  seite_messen(state, [](const uint16_t* q) { return Seite_Kopie_16(q, 0, 0, W, H, W, 0, 0); });
}
BENCHMARK(BM_Seite_Opak);

// The memory page shown again (Screen_Seite_Zeigen(0)): one copy onto the surface.
void BM_Seite_Zeigen(benchmark::State& state) {
  seite_messen(state, [](const uint16_t*) { return Screen_Seite_Zeigen(0); });
}
BENCHMARK(BM_Seite_Zeigen);

// Transparent by colour key: into the memory copy, then the page presented.
void BM_Seite_Transparent(benchmark::State& state) {
  seite_messen(state, [](const uint16_t* q) { return Seite_Transparent_16(q, 0, 0, W, H, W, 0, 0, nullptr); });
}
BENCHMARK(BM_Seite_Transparent);

// Darkened (the backgrounds behind panels and requesters): each pixel onto the
// surface and into the memory copy.
void BM_Seite_Abdunkeln(benchmark::State& state) {
  seite_messen(state, [](const uint16_t* q) { return Seite_Abdunkeln(q, 0, 0, W, H, W, 0, 0, 68); });
}
BENCHMARK(BM_Seite_Abdunkeln);

// Mixed with a colour (memory-copy style): into the memory copy, then presented.
void BM_Seite_Farbe_Mischen(benchmark::State& state) {
  seite_messen(state, [](const uint16_t* q) { return Seite_Farbe_Mischen(q, 0, 0, W, H, W, 0, 0, 0x0010, 68); });
}
BENCHMARK(BM_Seite_Farbe_Mischen);

// The same page-sized picture as a bitmap, for the public blits.
Bitmap* bild_bitmap() {
  static Bitmap* b = [] {
    Bitmap* neu = Bitmap_Anlegen(W, H, 16);
    const std::vector<uint16_t> p = bild();
    std::memcpy(neu->pixel, p.data(), BYTES);
    return neu;
  }();
  return b;
}

// The public blits over the whole page: clip, routing and the page loop.
void BM_Bitmap_Blit_Transparent(benchmark::State& state) {
  seite_messen(state,
               [](const uint16_t*) { return Bitmap_Blit_Transparent(bild_bitmap(), 0, 0, W, H, Grafik_Ziel, 0, 0); });
}
BENCHMARK(BM_Bitmap_Blit_Transparent);

void BM_Bitmap_Blit_Abdunkeln(benchmark::State& state) {
  seite_messen(state,
               [](const uint16_t*) { return Bitmap_Blit_Abdunkeln(bild_bitmap(), 0, 0, W, H, Grafik_Ziel, 0, 0, 60); });
}
BENCHMARK(BM_Bitmap_Blit_Abdunkeln);

void BM_Bitmap_Blit_Farbe_Mischen(benchmark::State& state) {
  seite_messen(state, [](const uint16_t*) {
    return Bitmap_Blit_Farbe_Mischen(bild_bitmap(), 0, 0, W, H, Grafik_Ziel, 0, 0, 0x0010, 60);
  });
}
BENCHMARK(BM_Bitmap_Blit_Farbe_Mischen);

}  // namespace
