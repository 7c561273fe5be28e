// The records' queries over the played matches: a club's figures (results,
// goals and chances by minute, first goals, comebacks) and counts of events
// per player or per club over the competitions' stages. The screens, the
// statistics and the players' days ask them; they read the match and
// competition records and change nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "records/spiele.h"

// The events of a stored match in their order.
std::vector<Spiele_Ereignis_Daten> Spiele_Ereignisse_Von(const Spiele_Spiel& s);

constexpr int SPIELE_STATISTIK_MINUTEN = 200;
constexpr int SPIELE_STATISTIK_TORZAHLEN = 10;

// A club's figures over the played matches of a competition (or of all it
// plays in). Positions count from the newest match (0); the newest-match
// figures stay -1 unless one competition was asked for.
struct Spiele_Team_Statistik {
  int32_t spiele;
  int32_t siege;
  int32_t unentschieden;
  int32_t niederlagen;
  int32_t tore;
  int32_t gegentore;
  int32_t chancen;  // events with code bit 1
  int32_t gegner_chancen;
  // Per minute 0..199, only for matches of two halves of 45 minutes.
  int32_t tore_minute[SPIELE_STATISTIK_MINUTEN];
  int32_t chancen_minute[SPIELE_STATISTIK_MINUTEN];
  int32_t gegentore_minute[SPIELE_STATISTIK_MINUTEN];
  int32_t gegner_chancen_minute[SPIELE_STATISTIK_MINUTEN];
  int32_t erstes_tor;  // matches in which the club scored first
  int32_t erstes_tor_position;
  int32_t erstes_gegentor;  // ... in which the opponent did
  int32_t erstes_gegentor_position;
  int32_t sieg_nach_rueckstand;
  int32_t sieg_nach_rueckstand_position;
  int32_t niederlage_nach_fuehrung;
  int32_t niederlage_nach_fuehrung_position;
  int32_t letzter_sieg_nummer;  // the n-th match of the walk, counted from the oldest (1)
  int32_t letzter_sieg_position;
  int32_t letzte_niederlage_nummer;
  int32_t letzte_niederlage_position;
  // Minutes from the last goal scored (conceded) to the end of each match,
  // summed; a match without one counts whole.
  int32_t minuten_nach_tor;
  int32_t minuten_nach_gegentor;
  // Matches by goals scored and conceded (0..9), shoot-outs left out.
  int32_t spiele_mit_toren[SPIELE_STATISTIK_TORZAHLEN];
  int32_t spiele_mit_gegentoren[SPIELE_STATISTIK_TORZAHLEN];
};

// Sides of Spiele_Get_Team_Statistik.
constexpr int STATISTIK_HEIM_UND_AUSWAERTS = 0;
constexpr int STATISTIK_NUR_HEIM = 1;
constexpr int STATISTIK_NUR_AUSWAERTS = 2;

// The club's figures, from its events only (and only the player's, when one
// is given); `wettbewerb` -1 = every competition the club stands in, `leg` -1
// = every leg. False without a club or a record.
bool Spiele_Get_Team_Statistik(int team, int spieler, int32_t wettbewerb, int leg, int seiten,
                               Spiele_Team_Statistik* aus);

// Query words of Spiele_Get_Statistik, beside the event bits they count.
constexpr uint32_t ABFRAGE_GEGNER = 1u << 26;           // credit the other side (per club)
constexpr uint32_t ABFRAGE_ZUSCHAUER = 1u << 27;        // alone: spectators of the home matches
constexpr uint32_t ABFRAGE_SPIELE = 1u << 28;           // matches of both clubs
constexpr uint32_t ABFRAGE_HEIMSPIELE = 1u << 29;       // alone: home matches
constexpr uint32_t ABFRAGE_ZWEITER_SPIELER = 1u << 31;  // credit the event's second player
constexpr int ABFRAGE_MAX = 10;

// Up to ten queries at once over the played matches of the competitions (each
// for all stages and groups of its root) whose competition-wide match day lies
// in the range (-1 = open): per player or per club (exactly one), the events
// whose code holds all bits of the query, within the minutes (-1 = open) and
// of the sides (bit 0 home, bit 1 away, 0 both). `ergebnis` holds queries x N
// values (N clubs or players), query q's value for x at q x N + x; it is
// cleared first. False when the query cannot run.
bool Spiele_Get_Statistik(bool pro_spieler, bool pro_team, const int32_t* wettbewerbe, int anzahl,
                          const uint32_t* abfragen, int abfrage_anzahl, int von_runde, int bis_runde, int von_minute,
                          int bis_minute, int32_t* ergebnis, int seiten);
