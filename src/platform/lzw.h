// Method 1 of the compression library: LZW with codes of 9 to 15 bits.
//
// Codes 0..255 are bytes, 256 ends the stream, 257 widens the codes by one bit,
// 258 clears the dictionary, 259 and up are dictionary strings. The dictionary
// is shared by packer and unpacker and lives from Datei_Packer_Init to
// Datei_Packer_Exit (datei_packer.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/cmp.h"

constexpr int32_t LZW_EINTRAEGE = 35023;  // a prime, for the packer's hashing
constexpr int32_t LZW_ENDE = 256;
constexpr int32_t LZW_BREITER = 257;
constexpr int32_t LZW_LEEREN = 258;
constexpr int32_t LZW_ERSTER_CODE = 259;

// Allocates the dictionary in blocks of 256 entries: 1, or 0 ("Zuwenig Speicher")
// with nothing allocated. An existing dictionary is kept.
int LZW_Woerterbuch_Anlegen();
void LZW_Woerterbuch_Befreien();
int LZW_Woerterbuch_Bereit();

// Without a dictionary both refuse with -1.
int32_t LZW_Packen(DataStream* ein, DataStream* aus);
int32_t LZW_Entpacken(DataStream* ein, DataStream* aus);

// Tests replace the allocation of the dictionary's blocks to see it fail; null restores it.
void LZW_Anforderung_Setzen(void* (*anfordern)(std::size_t groesse));
