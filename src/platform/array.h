// Shuffles (on the game's random generator), the quicksort that carries a
// companion array along, and small array and swap utilities.
#pragma once

#include <cstddef>
#include <cstdint>

void Array_Mischen(int32_t* feld, int32_t anzahl);
void Array_Mischen_Byte(uint8_t* feld, int32_t anzahl);
void Array_Mischen_Word(uint16_t* feld, int16_t anzahl);
// Shuffles anzahl / 2 pairs of words; an odd last word stays in place.
void Array_Mischen_Paare(int32_t* feld, int32_t anzahl);

// Sorts the keys (ascending, or descending with the flag) and applies every
// exchange to the companion array too (null = none). Not stable.
void Quicksort_Int(int32_t* begleiter, int32_t* schluessel, int32_t anzahl, int absteigend);
void Quicksort_UInt(int32_t* begleiter, uint32_t* schluessel, int32_t anzahl, int absteigend);

void Tausche_Byte(uint8_t* a, uint8_t* b);
void Tausche_Word(uint16_t* a, uint16_t* b);
void Tausche_Float(float* a, float* b);
void Speicher_Tauschen(void* a, void* b, std::size_t laenge);
// Number of equal leading bytes among the first `laenge` bytes.
std::size_t Speicher_Gleich_Anzahl(const void* a, const void* b, std::size_t laenge);

// Index of the first entry equal to the value, -1 when none.
int32_t Array_Suchen_32(const int32_t* feld, int32_t anzahl, int32_t wert);

void Array_Fuellen_32(int32_t* feld, int32_t wert, int32_t anzahl);
void Array_Fuellen_16(int16_t* feld, int16_t wert, int32_t anzahl);
