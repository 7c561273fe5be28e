// League tables computed from the match records: over any range of rounds, live
// up to a minute of the running round, with forecast scores for unplayed
// matches, or the eternal table of a competition; two cache slots answer a
// repeated request with a copy.
#pragma once

#include <cstdint>

constexpr int TABELLE_MAX_ZEILEN = 128;
constexpr int TABELLE_SORTIER_ZEILEN = 24;
constexpr int TABELLE_MAX_RUNDEN = 245;

// Criteria flags.
constexpr int TABELLE_PUNKTE = 1;
constexpr int TABELLE_TORE = 2;
constexpr int TABELLE_GEGENTORE = 4;
constexpr int TABELLE_HEIM = 8;
constexpr int TABELLE_AUSWAERTS = 16;
constexpr int TABELLE_NUR_TEAM = 32;

// Views of the columns: all matches, home, away.
constexpr int TABELLE_ALLE = 0;

// A match day on which a row had no match that counts (a bye, an unplayed
// match): it is neither a win nor a draw nor a defeat.
constexpr uint16_t TABELLE_KEIN_ERGEBNIS = 0xFFFF;

struct Spiele_Tabelle {
  int32_t ordnung[TABELLE_MAX_ZEILEN];  // row numbers, best first
  int32_t rang[TABELLE_MAX_ZEILEN];
  int32_t zeilen;
  int32_t team[TABELLE_MAX_ZEILEN];
  int64_t schluessel[TABELLE_MAX_ZEILEN];  // ordering key, greater is better
  int32_t spiele[3][TABELLE_MAX_ZEILEN];
  int32_t punkte[3][TABELLE_MAX_ZEILEN];
  int32_t tore[3][TABELLE_MAX_ZEILEN];
  int32_t gegentore[3][TABELLE_MAX_ZEILEN];
  // 0 win, 1 draw, 2 defeat, TABELLE_KEIN_ERGEBNIS on a day without a counted match
  uint16_t ergebnis[TABELLE_MAX_RUNDEN][TABELLE_SORTIER_ZEILEN];
  uint8_t heim[TABELLE_MAX_RUNDEN][TABELLE_SORTIER_ZEILEN];  // 1 at home
  int32_t flags;
  int32_t besitzer;
};

// The caller enters the rows (team numbers and row count) before the call.
// Returns the key of the team's row, -1 when it has none. With `live_minute`
// (not -1) the last round counts the goals scored before that minute; the
// match view's live table keeps its own running count of the day's matches,
// so every caller passes -1: a table at a minute of the running day may use it.
int64_t Spiele_Tabelle_Berechnen(int32_t besitzer, int32_t liste, int von_runde, int bis_runde, bool drei_punkte,
                                 int flags, Spiele_Tabelle* tabelle, int team, int von_minute, int bis_minute,
                                 bool tipp, bool ewig, int live_minute);
// The table the calling thread keeps for these arguments, which
// Spiele_Tabelle_Berechnen would copy out of its store as it is; null when it
// keeps none (then only Spiele_Tabelle_Berechnen makes it). Valid until the
// thread's next computation or the store is emptied. For a caller that only
// reads the table: a copy is some 16 KB.
const Spiele_Tabelle* Spiele_Tabelle_Gemerkt(int32_t liste, int von_runde, int bis_runde, bool drei_punkte, int flags,
                                             int team, int von_minute, int bis_minute, bool tipp, bool ewig,
                                             int live_minute);
// The table before the last round of the latest computation.
const Spiele_Tabelle* Spiele_Tabelle_Vorher();
void Spiele_Tabelle_Sortieren(Spiele_Tabelle* tabelle, int flags, bool drei_punkte);
// The ordering key of a row: points, then (two-point rule) fewer points lost,
// then goal difference, then goals scored, summed over the views the flags
// choose. Every criterion has a field of its own wide enough for any season,
// so no goal difference or tally spills into the criterion above it.
int64_t Spiele_Tabelle_Schluessel(const Spiele_Tabelle& tabelle, int zeile, int flags, bool drei_punkte);
void Spiele_Tabellen_Cache_Leeren();

// Forecast of an unplayed match (a played one gives its real score). The main
// random sequence is the same afterwards as before. The league table's
// forecast button and the table computation forecast from a record at hand
// (Spiele_Tipp_Berechnen); Spiele_Tipp_Ergebnis is the same for a caller that
// holds the match's lock.
bool Spiele_Tipp_Ergebnis(int lock, int* heim, int* gast, char* text, bool behalten);
struct Spiele_Spiel;
bool Spiele_Tipp_Berechnen(Spiele_Spiel* spiel, int* heim, int* gast, char* text);
