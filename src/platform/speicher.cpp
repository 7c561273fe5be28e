/*
 * Allocation goes through the C heap, and a request of zero bytes still gets a block, so null
 * means only that memory ran out. A simulated shortage can make requests fail after a set number
 * of blocks. The reuse store keeps freed blocks in order of age and poisons them while they rest;
 * a block taken from it bypasses the shortage, and only a miss asks the heap. The diagnostics
 * answer with fixed values.
 */
#include "platform/speicher.h"
#include "platform/speicher_allokator.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "platform/debug.h"

namespace {
uint32_t allocation_counter = 0;  // kept for Speicher_Zaehler; this heap does not count
// Blocks still granted before every request fails; -1: no shortage.
std::atomic<int32_t> mangel_nach{-1};

// Counts one request against the shortage. With 2 set, two requests pass (2 to 1, 1 to 0) and the
// third fails, the counter staying at 0. A lost exchange reloads n, so threads cannot spend the
// same grant twice.
bool mangel() {
  int32_t n = mangel_nach.load(std::memory_order_relaxed);
  while (n >= 0) {
    if (n == 0) return true;
    if (mangel_nach.compare_exchange_weak(n, n - 1, std::memory_order_relaxed)) return false;
  }
  return false;
}
}  // namespace

void* Speicher_Anfordern(std::size_t groesse, int32_t) {
  return mangel() ? nullptr : std::malloc(groesse ? groesse : 1);
}

void* Speicher_Anfordern_Leer(std::size_t groesse) {
  return mangel() ? nullptr : std::calloc(groesse ? groesse : 1, 1);
}

void Speicher_Mangel_Simulieren(int32_t bloecke) { mangel_nach.store(bloecke < 0 ? -1 : bloecke); }

void* Speicher_Befreien(void* zeiger, int32_t) {
  std::free(zeiger);
  return nullptr;
}

void* Speicher_Vorrat_Nehmen(Speicher_Vorrat& v, std::size_t groesse) {
  for (std::size_t i = v.anzahl; i-- > 0;) {
    if (v.groesse[i] != groesse) continue;
    void* block = v.block[i];
    std::copy(v.block + i + 1, v.block + v.anzahl, v.block + i);
    std::copy(v.groesse + i + 1, v.groesse + v.anzahl, v.groesse + i);
    --v.anzahl;
    v.block[v.anzahl] = nullptr;
    // The poison must go first, or the memset below would itself be reported.
    ASAN_UNPOISON_MEMORY_REGION(block, groesse);
    std::memset(block, 0, groesse);
    return block;
  }
  return Speicher_Anfordern_Leer(groesse);
}

void Speicher_Vorrat_Abgeben(Speicher_Vorrat& v, void* block, std::size_t groesse) {
  if (block == nullptr) return;
  const std::size_t plaetze = std::min(v.hoechstens, Speicher_Vorrat::kPlaetze);
  if (plaetze == 0) {
    Speicher_Befreien(block);
    return;
  }
  // Entry 0 is the oldest, since new blocks are appended and gaps closed by shifting down.
  if (v.anzahl == plaetze) {
    ASAN_UNPOISON_MEMORY_REGION(v.block[0], v.groesse[0]);
    Speicher_Befreien(v.block[0]);
    std::copy(v.block + 1, v.block + v.anzahl, v.block);
    std::copy(v.groesse + 1, v.groesse + v.anzahl, v.groesse);
    --v.anzahl;
  }
  ASAN_POISON_MEMORY_REGION(block, groesse);
  v.block[v.anzahl] = block;
  v.groesse[v.anzahl] = groesse;
  ++v.anzahl;
}

void Speicher_Vorrat_Leeren(Speicher_Vorrat& v) {
  for (std::size_t i = 0; i < v.anzahl; ++i) {
    ASAN_UNPOISON_MEMORY_REGION(v.block[i], v.groesse[i]);
    Speicher_Befreien(v.block[i]);
    v.block[i] = nullptr;
  }
  v.anzahl = 0;
}

int Speicher_Test(int) { return 1; }

int Speicher_Ende() { return 1; }

void Speicher_Info(int32_t*, int32_t*, int32_t*) {}

uint32_t Speicher_Zaehler() { return allocation_counter; }

int Speicher_Statistik() {
  // Speicher_Info writes nothing, so these zeros are what gets printed.
  int32_t frei = 0, groesster = 0, anzahl = 0;
  Speicher_Info(&frei, &groesster, &anzahl);
  Debug_Ausgabe("Frei: %dK MaxBlk: %dK AnzBlk: %d AnzFrag.: %d", frei / 1024, groesster / 1024, anzahl, 0);
  return 0;
}
