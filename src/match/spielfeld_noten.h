// What each player did in a match, counted in eight small counters, and the
// mark those counters give him after the match (1 best .. 7). Also the loss of
// match exhaustion a player suffers after a match.
#pragma once

#include <cstdint>

struct Spielfeld;

// The eight counters of a player.
constexpr int STATISTIK_FEHLPASS = 0;  // his pass went out of play or to an opponent
constexpr int STATISTIK_PASS = 1;      // passes and shots played
constexpr int STATISTIK_SCHUSS = 2;    // hard kicks at goal
constexpr int STATISTIK_ZWEIKAMPF_VERLOREN = 3;
constexpr int STATISTIK_ZWEIKAMPF = 4;
constexpr int STATISTIK_BALL_ERHALTEN = 5;  // he became the ball holder
constexpr int STATISTIK_GEHALTEN = 6;       // a goalkeeper's save
constexpr int STATISTIK_AUFS_TOR = 7;       // a shot on a goalkeeper's goal: a save or a goal

// Raises counter `element` (0..7) of player `spieler` (0..31) by one; a bad
// argument is logged and ignored. A counter stops at 255.
void Spielfeld_Statistik_Zaehlen(Spielfeld* s, int32_t spieler, int32_t element);

// The mark 1..7 of player `spieler` (0..31), or -1 when he did nothing that is
// rated. `prozent` (may be null) receives his score 100 - penalties, 0.0 when
// he is not rated.
int32_t Spielfeld_Get_Spielernote(const Spielfeld* s, int32_t spieler, float* prozent);

// Raises player value `code` of player `spnr` (of club `team`) by `betrag`,
// clamped to 0..99. A value that reaches 75 from below becomes 99 and wins
// the player attribute number `attribut`: with a match given (`s`, his record
// `index`) it is noted there for the report after the match, else announced
// at once (model/spieler_staerke.h without a match).
void Spieler_Attribut_Steigern(int code, int32_t attribut, int32_t team, int32_t spnr, int32_t betrag, Spielfeld* s,
                               int32_t index);
