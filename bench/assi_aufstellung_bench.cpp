// The line-up assistant's full run for a club of 50 players: the evaluation
// rates every player at up to 17 x 9 cells with a random draw each, then picks
// the formation, the eleven, the bench and the markers. The daily pass runs it
// for every club whose squad changed, so a season pays it thousands of times.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "squad/assi_aufstellung.h"

namespace {

void volle_aufstellung(benchmark::State& state) {
  constexpr int kSpieler = 50;
  Spieler_Daten* s = Spieler_Array_Anfordern(kSpieler);
  for (int i = 0; i < kSpieler; ++i) {
    std::snprintf(s[i].name, sizeof s[i].name, "Spieler%d", i);
    s[i].lieblingspos = i < 3 ? SP_POSITION_TORWART : static_cast<int16_t>((i * 7) % 27 * 17 + (i * 5) % 17);
    for (int16_t& h : s[i].haupt) h = static_cast<int16_t>(300 + (i * 37) % 600);
  }
  Spieler_Array_Setzen(s, kSpieler);
  Team_Tabelle_Anlegen(1);
  Team_String(TEAM_NAME, 0, "Verein", WERT_SCHREIBEN);
  Team_Standardwerte_Setzen(0);
  Team_Wert(TEAM_LIGA_NR, 0, 0, WERT_SCHREIBEN);
  for (int i = 0; i < kSpieler; ++i) Teamspieler_Kommt_Oder_Geht(i, 0, 1, 10, 0, 24, -1, false);

  for (auto _ : state)
    Assi_Mannschaftsaufstellung(0, -1, ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_GROBFELD, 0, 50, -1, 0);

  Team_Freigeben(1);
  Spieler_Freigeben();
}

BENCHMARK(volle_aufstellung)->Unit(benchmark::kMicrosecond);

}  // namespace
