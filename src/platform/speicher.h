// The one allocate/free pair of all modules (thin wrappers of the C heap) and the
// memory diagnostics, which have nothing to report on this heap.
#pragma once

#include <cstddef>
#include <cstdint>

void* Speicher_Anfordern(std::size_t groesse, int32_t unbenutzt = 0);
void* Speicher_Anfordern_Leer(std::size_t groesse);
// Frees the block and returns null, so that callers write p = Speicher_Befreien(p).
void* Speicher_Befreien(void* zeiger, int32_t unbenutzt = 0);
int Speicher_Test(int megabyte);
int Speicher_Ende();
void Speicher_Info(int32_t* frei, int32_t* groesster_block, int32_t* anzahl_bloecke);
uint32_t Speicher_Zaehler();
// Left out, the six further statistics queries: each would answer 0, and the
// statistics line and the memory-map diagnostics show their figures without them.
int Speicher_Statistik();

// Blocks freed and kept for reuse: large blocks that come and go in numbers
// (the records and arrays a load replaces; a fuzzer loads thousands of games)
// otherwise come fresh from the system each time. A kept block is poisoned,
// so AddressSanitizer reports any use of it as of a freed one. Kept in a plain
// array that is never destroyed, the blocks stay reachable for the leak check
// at exit, which runs after the static destructors.
struct Speicher_Vorrat {
  static constexpr std::size_t kPlaetze = 4;
  std::size_t hoechstens = kPlaetze;  // how many it keeps, at most kPlaetze
  void* block[kPlaetze] = {};
  std::size_t groesse[kPlaetze] = {};
  std::size_t anzahl = 0;
};
// An empty block of `groesse` bytes: the newest kept one of that size, zeroed,
// else a fresh one (null when none can be had).
void* Speicher_Vorrat_Nehmen(Speicher_Vorrat& vorrat, std::size_t groesse);
// Keeps the block; when the store is full, the oldest it keeps is freed.
void Speicher_Vorrat_Abgeben(Speicher_Vorrat& vorrat, void* block, std::size_t groesse);
// Frees every block it keeps.
void Speicher_Vorrat_Leeren(Speicher_Vorrat& vorrat);

// Typed convenience for callers that write the result back into their pointer.
template <typename T>
T* Speicher_Befreien(T* zeiger) {
  Speicher_Befreien(static_cast<void*>(zeiger));
  return nullptr;
}
