// Frames of the 2-D match view, headless: one full-screen view and four
// quarter views of the demo league's first match day, the matches a few
// hundred steps into play so that every figure stands somewhere. A frame is
// the whole of it: the pitch copied into the views, the figures drawn in
// their kits, the frame around the views and the page shown. At 18 frames a
// second a shown match should cost a small share of a core: aim at 2 ms a
// frame for one view and 5 ms for four.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "demo_spiel.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "host/scratch_file.h"
#include "host/video.h"
#include "match/spielfeld.h"
#include "match/spielfeld_schleife.h"
#include "match/spielansicht.h"
#include "screens/matchview/spielszene.h"
#include "match/spielszene_ressourcen.h"

namespace {

constexpr int32_t kSeed = 4711;
constexpr int kSchritte = 400;

// The first league's first match day in the engine, its matches stepped into
// play, and the view's pictures loaded; the matches, or none with what failed.
std::vector<Spielfeld*> aufbauen(const std::string& ordner, std::string* fehler) {
  const std::string app = std::string(VELTRA_BENCH_DEMO) + "/app";
  demo_spiel::abbauen();
  *fehler = "the demo league has no match";
  if (demo_spiel::aufbauen(app, ordner, kSeed) == 0) return {};
  std::vector<Spielfeld*> spiele;
  for (int32_t id = Wettbewerb_Get_Erster(); id != -1 && spiele.empty(); id = Wettbewerb_Get_Naechster(id)) {
    const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
    if (!w->BASISLIGA) continue;
    for (int p = 0; p < 4; ++p) {
      const int lock = Spiele_Lock_Spiel(w->Spiele_Nummer, 0, 0, p);
      if (lock == 0) break;
      const Spiele_Spiel* s = Spiele_Get_Spiel(lock, false);
      if (Spielfeld_Anlegen(lock, 0, 0, nullptr, s->heim, 0)) spiele.push_back(Spielfeld_Zeiger(lock));
    }
  }
  for (int i = 0; i < kSchritte; ++i) Spielfeld_Hauptschleife(0, 0, false, nullptr, nullptr, false);
  static bool seite = host::window_create("Veltra bench") && Screen_Oeffnen(640, 480, 16) == 1;
  *fehler = "no 640 x 480 page in 16 bits";
  if (spiele.empty() || !seite) return {};
  for (int zeile : {0, 2}) {
    if (Resource_Datei_Tabelle[zeile].handle >= 0) continue;
    const std::string datei = app + (zeile == 0 ? "/resfile/resf_scr.res" : "/resfile/werbung.res");
    Resource_Datei_Tabelle[zeile].handle = Init_ResFile_Zeile(datei.c_str(), zeile);
  }
  *fehler = "the view's pictures did not load";
  if (!Spielszenen_Laden()) return {};
  return spiele;
}

void BM_Spielszene_Frame(benchmark::State& state) {
  // A folder of this run's own: runs at once never share one.
  const std::filesystem::path ordner = host::make_scratch_folder("veltra-bench-szene-");
  std::string fehler = "no temporary folder";
  std::vector<Spielfeld*> spiele = ordner.empty() ? std::vector<Spielfeld*>{} : aufbauen(ordner.string(), &fehler);
  const auto ansichten = static_cast<int>(state.range(0));
  if (spiele.empty()) {
    state.SkipWithError(fehler.c_str());
  } else {
    // A small league's day may have fewer matches than views: a match can be
    // watched in two views.
    std::vector<Spielfeld*> gezeigt;
    for (int i = 0; i < ansichten; ++i) gezeigt.push_back(spiele[static_cast<std::size_t>(i) % spiele.size()]);
    Spielszene_Ansichten_Setzen(gezeigt.data(), ansichten);
    Spielszene_Zuruecksetzen();
    // The first frame sets the views up; the measured ones only draw.
    Spielszene_Frame(spiele[0], &Spielfeld_Modul.werte, 0);
    for (auto _ : state) Spielszene_Frame(spiele[0], &Spielfeld_Modul.werte, 0);
  }
  Spielszenen_Freigeben();
  demo_spiel::abbauen();
  if (!ordner.empty()) std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_Spielszene_Frame)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
