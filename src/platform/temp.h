// Temporary texts, the team requester and small utilities.
//
// Texts that accessors and formatting functions hand out live in a ring of 100
// buffers of 400 bytes and stay valid until the ring comes round again.
#pragma once

#include <cstdint>
#include "platform/haken.h"

constexpr int TEMP_STRING_ANZAHL = 100;
constexpr int TEMP_STRING_LAENGE = 400;

// The team whose manager is being served; -1 while no club's manager is
// (before a game is set up, between turns).
extern int32_t Aktuelles_Team;

char* Temp_String_Buffer();
// Formats into the next ring buffer; a longer text is cut to 399 characters.
char* Temp_Sprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A decimal figure as German writes it, with a decimal comma ("16,74"),
// rounded to `stellen` places.
char* Temp_Dezimal(double wert, int stellen);
void Temp_Strings_Loeschen();

// What the requester asks of the layers above: Team_Requester_Haken (platform/haken.h).

int Team_Requester_Start(int team, int* team_gewechselt);
int Team_Requester(int modus, int team, const char* format, ...) __attribute__((format(printf, 3, 4)));

char* String_Kopieren_Max(char* ziel, const char* quelle, int n);
// Copies the first text into the target (null: the next ring buffer, where the
// result is cut to its size) and, unless the flag is 1, appends the second;
// returns the target. Callers pick singular or plural words with the flag.
char* String_Kopieren(char* ziel, const char* erster, const char* zweiter, int flag);
// Blanks that fill the text up to `breite` characters (none when it is as long
// or longer), in a static string the next call overwrites.
const char* String_Leerzeichen(const char* text, int breite);

// Formats into a fixed buffer of `groesse` bytes; a longer text is cut there.
void Text_Formatieren_Max(char* ziel, int groesse, const char* format, ...) __attribute__((format(printf, 3, 4)));

// Makes a text from outside (configuration files, save games, the user) harmless
// for the text output's mark-up: the carets in front of every "x" and "g" are
// taken out ("^x", "^^g" ...), so that the letters print and no font or picture
// handle is followed; every other code stays.
void Text_Markup_Entschaerfen(char* text);

void Paar_Stack_Push(int32_t a, int32_t b);
void Paar_Stack_Pop();
int32_t Paar_Stack_Erster();
int32_t Paar_Stack_Zweiter();
void Paar_Stack_Fehler(const char* text);
