// The reader of the text configuration files (players, teams, competitions,
// staff, schedule) and of texts in memory: a stream of keyword items with an
// optional value each, comments and bracketed remarks dropped, quotes, aliases
// ("#NAME") from alias files, line numbers for messages and the file's
// "CHECKSUMME". Sources nest up to three levels.
#pragma once

#include <cstdint>
#include "platform/haken.h"

constexpr int READ_CONFIG_EBENEN = 3;
constexpr int READ_CONFIG_PUFFER = 3000;  // keyword and value buffers; an item holds at most 2999 characters

// The kinds of configuration files.
enum Read_Config_Art : int {
  CONFIG_SPIELER = 0,
  CONFIG_TEAM = 1,
  CONFIG_WETTBEWERB = 2,
  CONFIG_PERSONAL = 3,
  CONFIG_ZEITPLAN = 4,
};

// Alias status of the last Read_Config_Get_Int.
constexpr int CONFIG_ALIAS_OK = 0;
constexpr int CONFIG_ALIAS_UNBEKANNT = 1;
constexpr int CONFIG_ALIAS_KEINE_LISTE = 2;

// Warnings about unknown aliases wait until the entry screens have started:
// Read_Config_Eingang_Gestartet (platform/haken.h) asks.

// Forgets which damaged alias file was already named: a new start of the
// program names it again (once, not at every file that opens it).
void Read_Config_Meldungen_Vergessen();

// Opens the file of kind `art` and set `set` ("%d_<name>" with set + 1 in the
// configuration folder), or with set -1 the kind's alias file of set alias_set + 1.
// With alias_set -1 no alias list is loaded. True when the file was read.
bool Read_Config_Open(int art, int set, int alias_set);
// Names a damaged configuration file and what is wrong with it ("ist leer"):
// in the requester and on standard error. Read_Config_Open does so itself for
// a file that is there but is a folder or unreadable (and fails), or is empty
// (and opens with no item).
void Read_Config_Datei_Defekt(const char* pfad, const char* was);
// Opens a private copy of a text in memory (no CHECKSUMME line), with the alias
// file of `alias_art` unless alias_set is -1.
bool Read_Config_Open_Text(const char* text, int32_t laenge, int alias_art, int set, int alias_set);
void Read_Config_Close();
// The checksum a file of this text would carry, summed as when the file is read
// (its CHECKSUMME line left out): for writers that fill the field before the file exists.
uint32_t Read_Config_Checksumme_Von_Text(const char* text, int32_t laenge);

// The next item (upper-cased); empty at the end of the source. Separators: null =
// blank, no-break space, ";", tab (line ends always separate). With mit_wert the
// next item on the same line becomes the current token.
char* Read_Config_Next_Line(const char* separatoren, bool mit_wert);
const char* Read_Config_Get_Token();
int32_t Read_Config_Get_Int();
int Read_Config_Get_Alias_Status();
int32_t Read_Config_Zeilennummer();
int32_t Read_Config_Get_Laenge();
int32_t Read_Config_Get_Position();
int32_t Read_Config_Get_Zeilenstart();

void Read_Config_Set_Checksumme(bool an);
bool Read_Config_Checksumme_Pruefen(uint32_t* laufend = nullptr);
uint32_t Read_Config_Get_Checksumme();

const char* Read_Config_Infotext(int art, int set);
const char* Read_Config_Get_Filenamen(int art, int set);

// The one global alias list, for writing aliases back instead of numbers.
void Read_Config_Alias_Laden(int art, int alias_set);
void Read_Config_Alias_Freigeben();
const char* Read_Config_Alias_Suchen(int32_t wert);

bool Read_Config_Text_Einfuegen(int32_t position, const char* text, int32_t laenge);
bool Read_Config_Text_Loeschen(int32_t von, int32_t bis);
bool Read_Config_Text_Schreiben(const char* name);

// Reads a comma-separated list of numbers into feld, at most `kapazitaet` of them;
// returns how many were stored.
int32_t Config_Int_Liste_Lesen(const char* text, int32_t* feld, int32_t kapazitaet);
