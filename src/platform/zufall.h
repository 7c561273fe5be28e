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

void Zufall_Init();

// The draw itself is inline: training, the assistants and the engine draw
// hundreds of millions of times a season, and a call each cost more than the
// step. What it uses is not for other callers.
namespace zufall_intern {
// Each thread draws from its own sequence: the threads that step the day's
// unseen matches side by side set the match's stream in, as the main thread
// does, and the main thread's sequence stays its own.
extern thread_local constinit int32_t seed;
extern constinit uint8_t initialisiert;

// The step: an odd constant, so the state runs through all 2^32 words.
inline constexpr uint32_t kSchritt = 0x9E3779B9u;

// A bijective avalanche mix of the state: each input bit changes about half of
// the output bits, so the draws of neighbouring states are unrelated.
inline uint32_t mischen(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return x;
}

inline int32_t schritt(int32_t lo, int32_t hi) {
  if (!initialisiert) Zufall_Init();
  const uint32_t zustand = static_cast<uint32_t>(seed) + kSchritt;
  seed = static_cast<int32_t>(zustand);
  // The draw scaled onto the span by a 64-bit product: exact for every span.
  const uint64_t spanne = uint64_t{static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo)} + 1u;
  const auto anteil = static_cast<uint32_t>((spanne * mischen(zustand)) >> 32);
  return static_cast<int32_t>(static_cast<uint32_t>(lo) + anteil);
}
}  // namespace zufall_intern

// A number in lo..hi (callers pass lo <= hi).
inline int32_t Zufall(int32_t lo, int32_t hi) { return zufall_intern::schritt(lo, hi); }
inline int32_t Zufall_Zahl(int32_t lo, int32_t hi) { return zufall_intern::schritt(lo, hi); }
inline int32_t Zufall_Kopie(int32_t lo, int32_t hi) { return zufall_intern::schritt(lo, hi); }
// A number in lo..hi for any range, also negative ones and wide spans.
int32_t Zufall_Bereich(int32_t lo, int32_t hi);
// A number in lo..hi that takes nothing from any sequence: fixed by the three
// words alone (a seed the caller keeps and where it stands, say a match's seed
// and its clock), so it is the same on every thread, in any order, and after a
// save and load that brings those words back. For draws that must leave the
// game's sequence alone. lo when the range is empty.
int32_t Zufall_Aus(uint32_t a, uint32_t b, uint32_t c, int32_t lo, int32_t hi);

void Zufall_Init_Stub(int unbenutzt);
// For a run that must repeat (a season run with a seed): the generator starts
// at `start` (brought into range), and every later Zufall_Init takes its
// warm-up count from it instead of the clock. A negative start gives the clock
// back to later inits.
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
