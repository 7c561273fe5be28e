// The optional blocks of a save game: up to four memory blocks (A, B, C, D)
// that travel in their own section. The game itself fills none, so the section
// normally holds only its 68-byte record; blocks a loaded game brought are
// kept and written back with it.
//
// Section layout: the record (16 unused bytes; u32 sizes of D, A, B and C;
// 20 unused bytes; four address words, written as 0 and never read back),
// then the contents of the blocks present (size not 0) in the order A, B, C,
// D, each exactly its recorded size with nothing in between.
#pragma once

#include <cstdint>

struct Disk_Datei;

constexpr int ZUSATZBLOECKE = 4;  // A, B, C, D
constexpr int ZUSATZBLOCK_A = 0, ZUSATZBLOCK_B = 1, ZUSATZBLOCK_C = 2, ZUSATZBLOCK_D = 3;
constexpr uint32_t ZUSATZBLOECKE_SATZ = 68;
// A block above this size is never held: on loading it is skipped like one
// whose memory could not be had.
constexpr uint32_t ZUSATZBLOCK_MAX_GROESSE = 1u << 20;

// No file: false. Writes the record and the blocks present.
bool Zusatzbloecke_Speichern(Disk_Datei* datei);
// No file: false. Frees the blocks held, reads the record and each block
// present; a block whose memory cannot be had is skipped in the file and
// dropped (size 0), so the sections after it are read where they lie. A size
// larger than the whole file is damage: false, and no block is kept.
bool Zusatzbloecke_Laden(Disk_Datei* datei);

// Puts a copy of `groesse` bytes into the block (0 or null empties it); false
// when the memory cannot be had or the size is above the limit.
bool Zusatzblock_Setzen(int block, const void* daten, uint32_t groesse);
// The block's bytes and size; null (size 0) when it is not present.
const void* Zusatzblock_Daten(int block, uint32_t* groesse);
void Zusatzbloecke_Freigeben();
