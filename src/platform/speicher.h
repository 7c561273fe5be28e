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
int Speicher_Statistik();

// Typed convenience for callers that write the result back into their pointer.
template <typename T>
T* Speicher_Befreien(T* zeiger) {
  Speicher_Befreien(static_cast<void*>(zeiger));
  return nullptr;
}
