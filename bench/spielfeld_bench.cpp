// The engine's step of one match: 22 players running to ever new targets, the
// officials and the ball, each moved and animated, then the situation on the
// pitch analysed. A match day steps up to 200 matches like this every 56 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "match/spielfeld.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_physik.h"
#include "match/spielfeld_situation.h"

namespace {

constexpr int kSchritt = 39;

// A fixed walk over the pitch, so that every run of the benchmark does the same.
uint32_t naechste(uint32_t& z) {
  z = z * 1664525u + 1013904223u;
  return z >> 8;
}

void neues_ziel(Spielfeld& s, int i, uint32_t& z) {
  const auto x = static_cast<float>(naechste(z) % SPIELFELD_LAENGE);
  const auto y = static_cast<float>(naechste(z) % SPIELFELD_BREITE);
  const auto tempo = static_cast<int32_t>(200 + naechste(z) % 600);
  if (i == AKTEUR_BALL)
    Spielfeld_Aktion_Setzen(&s, i, x, y, 0.0f, 1500, 10, 0, -1.0f, 0, -1, 1, -1, AKTION_AKTUELL, 0);
  else
    Spielfeld_Aktion_Setzen(&s, i, x, y, 0.0f, tempo, ANIMATION_NACH_TEMPO, 0, -1.0f, 0, -1, 1, -1, AKTION_AKTUELL, 0);
}

std::unique_ptr<Spielfeld> aufstellen(uint32_t& z) {
  auto s = std::make_unique<Spielfeld>();
  s->ballhalter = -1;
  s->passempfaenger = -1;
  s->boden_faktor = 1.2f;
  s->tempo_faktor = 1.0f;
  s->denk_akku = 1.0f;
  s->schiri_aufmerksamkeit = 3;
  s->jaeger[0] = s->jaeger[1] = -1;
  Spielfeld_Tore_Setzen(s.get());
  for (Spielfeld_Akteur& a : s->akteur)
    for (Spielfeld_Aktion& e : a.aktion) e.animation = -1;
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
    Spielfeld_Spieler& sp = s->spieler[i];
    sp.nummer = -1;
    sp.Kraft = SPIELFELD_KRAFT_VOLL;
    for (int16_t& w : sp.werte) w = 500;
    if (i % 16 < 11) sp.status = SPIELER_AUF_DEM_FELD;
  }
  for (int i = 0; i <= AKTEUR_BALL; ++i) {
    Spielfeld_Akteur& a = s->akteur[i];
    if (i < SPIELFELD_SPIELER && !s->spieler[i].status) continue;
    a.aktiv = 1;
    a.x = static_cast<float>(naechste(z) % SPIELFELD_LAENGE);
    a.y = static_cast<float>(naechste(z) % SPIELFELD_BREITE);
    a.torwart = i % 16 == 0;
  }
  s->akteur[AKTEUR_BALL].ist_ball = 1;
  return s;
}

void BM_Spielfeld_Schritt(benchmark::State& state) {
  Spielfeld_Init();
  uint32_t z = 4711;
  std::unique_ptr<Spielfeld> s = aufstellen(z);
  for (auto _ : state) {
    for (int i = 0; i < SPIELFELD_AKTEURE; ++i) {
      Spielfeld_Akteur& a = s->akteur[i];
      if (!a.aktiv) continue;
      const Spielfeld_Aktion& e = a.aktion[a.aktion_index % SPIELFELD_AKTIONEN];
      if (e.bild_zeit != 0.0f) Spielfeld_Aktion_Schritt(s.get(), i, &a, kSchritt);
      const Spielfeld_Aktion& lauf = a.aktion[a.aktion_index % SPIELFELD_AKTIONEN];
      if (lauf.tempo != 0.0f || lauf.vz0 != 0.0f)
        Spielfeld_Physik_Schritt(s.get(), i, &a, kSchritt, i == AKTEUR_BALL);
      else
        neues_ziel(*s, i, z);
    }
    Spielfeld_Situation_Auswerten(s.get());
    // Nobody keeps the ball, so that it keeps rolling.
    if (s->ballhalter != -1) Spielfeld_Ballbesitz_Wechsel(s.get(), -1);
    benchmark::ClobberMemory();
  }
  Spielfeld_Exit();
}
BENCHMARK(BM_Spielfeld_Schritt);

}  // namespace
