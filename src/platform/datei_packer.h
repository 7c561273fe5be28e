// Packed memory blocks: a u32 unpacked length n, then an LZW stream (method 1)
// that unpacks to exactly n bytes. The statistics pack their daily records with
// it. Datei_Packer_Init prepares the LZW dictionary for the whole run.
#pragma once

#include <cstdint>

// 1 when the dictionary is ready, 0 when it could not be allocated (the packer
// then stays unready and every call below refuses).
int Datei_Packer_Init();
int Datei_Packer_Exit();

// A new packed block (free with Speicher_Befreien) or null; *groesse = its size.
uint8_t* Datei_Packen(const void* daten, uint32_t laenge, uint32_t* groesse);
// A new block of the n unpacked bytes or null when the block is damaged; *groesse = n.
uint8_t* Datei_Entpacken(const void* block, uint32_t block_groesse, uint32_t* groesse);
