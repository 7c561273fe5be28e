// The match rules of a competition, asked by the match day, the match engine
// and the match records by competition id: the length and number of halves,
// extra time, sudden death, the penalty shoot-out, the final whistle,
// suspensions after yellow cards and how important a match is; and the match
// attitude that computer-run clubs take from the state of their tie.
#pragma once

#include <cstdint>

struct Spielfeld;

// The eight tactic settings of a side that an attitude level sets.
constexpr int WETTBEWERB_HALTUNG_EINSTELLUNGEN = 8;
constexpr int WETTBEWERB_HALTUNGEN = 5;  // attitude levels 0 (holding on) .. 4 (all out)
// The event word of a change of tactics in the match object's event slot.
constexpr uint32_t WETTBEWERB_TAKTIK_EREIGNIS = 0x400000;

// Whistle results.
constexpr int WETTBEWERB_WEITER = 0;
constexpr int WETTBEWERB_HALBZEIT = 1;
constexpr int WETTBEWERB_SPIELENDE = 2;  // end of regular time or of extra time

// Minutes of a match, with extra time when asked; 0 for an unknown competition.
int32_t Wettbewerb_Spieldauer(int32_t id, bool mit_verlaengerung);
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
// The yellow card that makes a player miss a match: the first threshold, then
// every interval (only the first one without an interval).
bool Wettbewerb_Gelbsperre_Faellig(int32_t id, int gelbe_karten);
// Importance of a match in per cent (0..100): the competition's own, more late
// in the season, and less the lower its league stands in the league tree.
int32_t Wettbewerb_Spiel_Bedeutung(int32_t id, int spieltag);
// The attitude of the computer-run sides of a running match from the state of
// their tie (or of the match itself while a knock-out tie is open): level and
// commitment, the level's tactic settings, and a tactics event when anything
// changed. False without the competition or the match object.
bool Wettbewerb_Haltung_Setzen(int32_t id, int spieltag, int paarung, int heim, int gast, int minute,
                               int gesamt_minuten, Spielfeld* spiel);
