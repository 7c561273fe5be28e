// The game's own random generator. Every chance decision goes through it, and its
// state travels in the save game, so a loaded game draws the same numbers as the
// running one would have. The exact step and the order of draws are behaviour:
// replays and save games depend on them.
//
// The state is one 32-bit word (the seed) that steps by a fixed odd constant,
// so it runs through every word before it repeats (a period of 2^32); each draw
// is the step's word mixed by an avalanche function, so consecutive draws are
// independent of each other.
#pragma once

#include <cstdint>

struct Disk_Datei;

// The range of a start put down by hand (a season run's --seed): 0 to
// ZUFALL_MODUL - 1. Every 32-bit word is a valid seed.
constexpr int32_t ZUFALL_MODUL = 4000000;

// A number in lo..hi (callers pass lo <= hi).
int32_t Zufall(int32_t lo, int32_t hi);
int32_t Zufall_Zahl(int32_t lo, int32_t hi);
int32_t Zufall_Kopie(int32_t lo, int32_t hi);
// A number in lo..hi for any range, also negative ones and wide spans.
int32_t Zufall_Bereich(int32_t lo, int32_t hi);
// lo + rand() mod (hi - lo + 1) from the C library's generator, never the
// game's own: for the few draws that need not repeat and must leave the game's
// sequence alone (the crowd's mood, the daily share prices). lo when the range
// is empty.
int32_t Zufall_Von_Bis(int32_t lo, int32_t hi);

void Zufall_Init();
void Zufall_Init_Stub(int unbenutzt);
// For a run that must repeat (a season run with a seed): the generator starts
// at `start` (brought into range), the C library's generator is seeded with
// it, and every later Zufall_Init takes its warm-up draws from that instead of
// the clock. A negative start gives the clock back to later inits.
void Zufall_Start_Festlegen(int32_t start);
bool Zufall_Start_Ist_Fest();  // a start is put down
void Zufall_Seitenseed_Neu();
// The seed of the calling thread's sequence (every thread has its own; the
// others start at 0 and are meant to be set before they draw).
void Zufall_Set_Seed(int32_t seed);
int32_t Zufall_Get_Seed();
// True once the generator is initialised: a draw no longer runs the warm-up.
bool Zufall_Bereit();
// Brackets a computation that must repeat exactly: it runs on the side seed,
// which itself never advances; the main sequence continues afterwards.
void Zufall_Seed_Merken();
void Zufall_Seed_Wiederherstellen();

// The save-game block: seed, saved main seed, side seed (three little-endian
// words; any word is a state the generator goes on from).
bool Zufall_Schreiben(Disk_Datei* datei);
bool Zufall_Lesen(Disk_Datei* datei);
