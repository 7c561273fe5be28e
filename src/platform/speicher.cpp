#include "platform/speicher.h"

#include <cstdlib>

#include "platform/debug.h"

namespace {
uint32_t allocation_counter = 0;  // kept for Speicher_Zaehler; this heap does not count
}

void* Speicher_Anfordern(std::size_t groesse, int32_t) { return std::malloc(groesse ? groesse : 1); }

void* Speicher_Anfordern_Leer(std::size_t groesse) { return std::calloc(groesse ? groesse : 1, 1); }

void* Speicher_Befreien(void* zeiger, int32_t) {
  std::free(zeiger);
  return nullptr;
}

int Speicher_Test(int) { return 1; }

int Speicher_Ende() { return 1; }

void Speicher_Info(int32_t*, int32_t*, int32_t*) {}

uint32_t Speicher_Zaehler() { return allocation_counter; }

int Speicher_Statistik() {
  int32_t frei = 0, groesster = 0, anzahl = 0;
  Speicher_Info(&frei, &groesster, &anzahl);
  Debug_Ausgabe("Frei: %dK MaxBlk: %dK AnzBlk: %d AnzFrag.: %d", frei / 1024, groesster / 1024, anzahl, 0);
  return 0;
}
