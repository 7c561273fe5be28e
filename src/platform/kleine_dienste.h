// Small services of the system beside the dialogs: global memory blocks, the
// platform question, a keyword's value in a parameter text, and handing a file
// to the desktop's program for it.
#pragma once

#include <cstdint>

// A block of `groesse` bytes, or null. Uncalled, with its freeing: the display
// keeps no buffers of its own (the host draws the page itself).
void* Win95_Global_Anfordern(uint32_t groesse);
// Frees the block; null, for the caller's pointer.
void* Win95_Global_Befreien(void* block);
// 1: the system is of the NT line (the one this host stands for).
int Win95_Ist_NT();
// The word behind the keyword in the text, up to the next blank, in a static
// 256-byte buffer (empty when the keyword is missing or ends the text); cut to
// `maximum` - 1 characters when the maximum is below 256.
const char* Text_Parameter_Wert(const char* schluessel, const char* text, int maximum);
// Opens the file with the desktop's program; 1 when that started. Headless it does nothing.
int Datei_Oeffnen_Shell(const char* pfad);
int Win95_Eins_Liefern();
// 0. Meant as a pass's call point with nothing to do; the game loop's pass
// needs no such call, so nothing calls it.
int Leer_Null();
