// File functions: listing the files of a folder, file times, copying,
// deleting, free space, file lengths and a sleep.
#pragma once

#include <cstdint>

// One entry of a name table: a file name of up to 255 characters and its end.
constexpr int DATEI_NAME_LAENGE = 256;

// Windows-style patterns: "*" any run of characters, "?" any one; case is ignored.
bool Datei_Muster_Passt(const char* muster, const char* name);
// The number of files matching "%s\%s" (folder, pattern).
int Datei_Liste_Anzahl(const char* ordner, const char* muster);
// The names of the matching files, in the order of the listing, into
// consecutive entries of the table, at most `maximum`; the number written.
int Datei_Liste_Name(const char* ordner, const char* muster, int maximum, char (*tabelle)[DATEI_NAME_LAENGE]);
// Creation time, then last-write time, as two 8-byte file times (100 ns
// steps since 1 January 1601, little-endian) into the 16-byte area, which is
// cleared first; 1, or 0 when the file cannot be opened for reading.
int Datei_Zeit_Holen(const char* pfad, uint8_t* bereich);
void Win95_Warten(uint32_t millisekunden);
// Copies a file, overwriting the target; 1 when every byte arrived, 0 when a
// file cannot be opened, a read or a write fails, or both name the same file.
int Datei_Kopieren(const char* quelle, const char* ziel);
// Free bytes for the game's data. The drive letter stands for the one file
// system the installation lives on.
uint64_t Datei_Freier_Platz(char laufwerk);
// Deletes the file; 1 on success.
int Datei_Loeschen(const char* pfad);
// The file's length in bytes, 0 when it cannot be opened.
uint32_t Datei_Laenge_Holen(const char* name);
