// After the final whistle of the matches that ran in the engine: every player's
// appearance, minutes and mark go into his statistics, his match exhaustion
// and experience change, the managers hear about strained and watched players,
// a promised bonus is paid or a fine reported, and each competition of the day
// gets its team of the day.
#pragma once

#include <cstdint>
#include "match/haken.h"

struct Spielfeld;

// Team-talk lines of a side (Spielfeld::ansprache) that the report reads.
constexpr int ANSPRACHE_PRAEMIE = 0;  // a bonus on a win
constexpr int ANSPRACHE_FREI = 1;     // days off on a win
constexpr int ANSPRACHE_STRAFE = 9;   // a fine on a defeat

// The team of the day of one competition: goalkeeper 0, defence 1-3,
// midfield 4-7, attack 8-10.
constexpr int ELF_DES_TAGES = 11;
struct Spielfeld_Elf {
  int32_t wettbewerb = -1;  // -1 free
  int32_t team[ELF_DES_TAGES];
  int32_t spieler[ELF_DES_TAGES];
  float prozent[ELF_DES_TAGES];
};
// The first slot and one past the last of a position group (0 goalkeeper ..
// 3 attack).
void Spielfeld_Elf_Slots(int32_t gruppe, int* erster, int* ende);
// Puts a player of position group `gruppe` with rating `prozent` into the team:
// among the group's slots rated no higher than he is, the lowest (the last of
// equal ones) takes him. False when every slot is rated higher.
bool Spielfeld_Elf_Eintragen(Spielfeld_Elf* elf, int32_t gruppe, int32_t team, int32_t spnr, float prozent);

// The reports of every running match that the engine played; nothing when the
// match module is not initialised. They run side by side on the pool, one
// task a match (matches sharing a club or a player in one task, in the day's
// order), each drawing from its match's own stream, so the game's stream is
// left as it was. A task changes only its match's players' values; the
// statistics, the competition counters, the team of the day, the news, the
// bookings and the morale follow on the calling thread in the matches'
// order, alike for every thread count.
void Spielfeld_Spielbericht();

// What one player gets of a bonus or pays of a fine: `zaehler` steps of the
// team-talk line, scaled by the level of the club's league in per cent. The
// one rule for the amount the manager is shown and the amount that is paid.
int32_t Spielfeld_Praemie_Pro_Spieler(int32_t zaehler, int32_t liga_stufe);

// The bonus on a win or the fine after a defeat that side `seite`'s manager
// promised, for the `spieler` players who took part; the morale's bound is
// drawn from the calling thread's stream.
void Spielfeld_Praemie_Strafe(Spielfeld* s, int32_t seite, int32_t spieler);
