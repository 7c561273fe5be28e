// The match rules of a competition, asked by the match day, the match engine
// and the match records by competition id: the length and number of halves,
// extra time, sudden death, the penalty shoot-out, the final whistle,
// suspensions after yellow cards (with the competition's queries) and how
// important a match is.
#pragma once

#include <cstdint>

// Whistle results.
constexpr int WETTBEWERB_WEITER = 0;
constexpr int WETTBEWERB_HALBZEIT = 1;
constexpr int WETTBEWERB_SPIELENDE = 2;  // end of regular time or of extra time

// The end minute of a half (0-based; extra time follows the regular halves)
// once the minute has reached it, else -1; -1 for a half beyond both; 0 for an
// unknown competition.
int32_t Wettbewerb_Halbzeit_Ende(int32_t id, int minute, int halbzeit);
// Halves a match can have: regular ones, extra time where played, one more for
// a shoot-out.
int32_t Wettbewerb_Anz_Halbzeiten(int32_t id);
// A goal in this half ends the match.
bool Wettbewerb_Sudden_Death(int32_t id, int halbzeit);
// After the last half of a match the tie (`paarung` of a match day, -1 = the
// current one) still needs its decision, and the competition has shoot-outs.
bool Wettbewerb_Elfmeterschiessen_Faellig(int32_t id, int halbzeit, int spieltag, int paarung);
// Whether the referee whistles: a few minutes over the half's end he does when
// play is calm, by chance, and always five over or when forced.
int Wettbewerb_Abpfiff(int32_t id, int minute, int halbzeit, bool erzwungen, bool ruhig);
// Importance of a match in per cent (0..100): the competition's own, more late
// in the season, and less the lower its league stands in the league tree.
int32_t Wettbewerb_Spiel_Bedeutung(int32_t id, int spieltag);
