/*
 * Shuffles, sorts, swaps, fills and searches plain arrays in place. The typed shuffles of single
 * entries and the sort functions are thin entries to the templates mischen and quicksort, so a
 * change there reaches each element type. The shuffles draw from Zufall and so advance the game's
 * random generator, while the sort can reorder a companion array in step with its keys.
 */
#include "platform/array.h"

#include <cstring>
#include <utility>

#include "platform/speicher.h"
#include "platform/zufall.h"

namespace {

template <typename T>
void mischen(T* feld, int32_t anzahl) {
  if (!feld) return;
  // Each entry costs one draw over the full range, even when it is swapped with itself. With a
  // count of 0 or less nothing is drawn.
  for (int32_t i = 0; i < anzahl; ++i) std::swap(feld[i], feld[Zufall(0, anzahl - 1)]);
}

template <typename K>
void quicksort(int32_t* begleiter, K* schluessel, int32_t anzahl, int absteigend) {
  while (anzahl >= 2) {
    // The upper middle is never index 0 for two or more keys, which guarantees that i ends between
    // 1 and anzahl - 1 and both parts shrink. Ascending, 3 1 2 has pivot 1, becomes 1 3 2 and
    // splits at i = 1 into 1 and 3 2.
    const K pivot = schluessel[anzahl >> 1];
    int32_t i = -1;
    int32_t j = anzahl;
    for (;;) {
      if (absteigend) {
        do ++i;
        while (schluessel[i] > pivot);
        do --j;
        while (schluessel[j] < pivot);
      } else {
        do ++i;
        while (schluessel[i] < pivot);
        do --j;
        while (schluessel[j] > pivot);
      }
      if (i >= j) break;
      std::swap(schluessel[i], schluessel[j]);
      if (begleiter) std::swap(begleiter[i], begleiter[j]);
    }
    // The first part by recursion, the rest in this loop, so a run of unlucky
    // pivots deepens the stack only on one side.
    quicksort(begleiter, schluessel, i, absteigend);
    if (begleiter) begleiter += i;
    schluessel += i;
    anzahl -= i;
  }
}

}  // namespace

void Array_Mischen(int32_t* feld, int32_t anzahl) { mischen(feld, anzahl); }

void Array_Mischen_Byte(uint8_t* feld, int32_t anzahl) { mischen(feld, anzahl); }

void Array_Mischen_Word(uint16_t* feld, int16_t anzahl) { mischen(feld, anzahl); }

void Array_Mischen_Paare(int32_t* feld, int32_t anzahl) {
  if (!feld) return;
  const int32_t paare = anzahl / 2;
  for (int32_t i = 0; i < paare; ++i) {
    const int32_t j = Zufall(0, paare - 1);
    std::swap(feld[2 * i], feld[2 * j]);
    std::swap(feld[2 * i + 1], feld[2 * j + 1]);
  }
}

void Quicksort_Int(int32_t* begleiter, int32_t* schluessel, int32_t anzahl, int absteigend) {
  if (schluessel) quicksort(begleiter, schluessel, anzahl, absteigend);
}

void Quicksort_UInt(int32_t* begleiter, uint32_t* schluessel, int32_t anzahl, int absteigend) {
  if (schluessel) quicksort(begleiter, schluessel, anzahl, absteigend);
}

void Tausche_Byte(uint8_t* a, uint8_t* b) { std::swap(*a, *b); }

void Tausche_Word(uint16_t* a, uint16_t* b) { std::swap(*a, *b); }

void Tausche_Float(float* a, float* b) { std::swap(*a, *b); }

void Speicher_Tauschen(void* a, void* b, std::size_t laenge) {
  void* temp = Speicher_Anfordern(laenge);
  // If no temporary block can be had, both areas stay as they are and the caller is not told.
  if (!temp) return;
  std::memcpy(temp, a, laenge);
  std::memmove(a, b, laenge);
  std::memcpy(b, temp, laenge);
  Speicher_Befreien(temp);
}

std::size_t Speicher_Gleich_Anzahl(const void* a, const void* b, std::size_t laenge) {
  const auto* pa = static_cast<const uint8_t*>(a);
  const auto* pb = static_cast<const uint8_t*>(b);
  std::size_t n = 0;
  while (n < laenge && pa[n] == pb[n]) ++n;
  return n;
}

void Array_Fuellen_32(int32_t* feld, int32_t wert, int32_t anzahl) {
  for (int32_t i = 0; i < anzahl; ++i) feld[i] = wert;
}

void Array_Fuellen_16(int16_t* feld, int16_t wert, int32_t anzahl) {
  for (int32_t i = 0; i < anzahl; ++i) feld[i] = wert;
}

int32_t Array_Suchen_32(const int32_t* feld, int32_t anzahl, int32_t wert) {
  // A null array ends the loop at once and gives -1.
  for (int32_t i = 0; feld && i < anzahl; ++i)
    if (feld[i] == wert) return i;
  return -1;
}
