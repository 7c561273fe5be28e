// Help texts and spoken help. A help text is shown in a small soft-edged
// panel beside the mouse, fading in over the screen, and fades out again when
// it is closed; one panel is open at a time, and it must be closed before the
// screen under it changes (closing puts the saved screen back).
//
// Forms of a help text (font slot 3):
//   plain text                      drawn in white over a dark shadow
//   0xB0 "rp0x" + 8 hex digits      a picture handed over to the text output
//                                   (Text_Bild_Anmelden with `uebergeben`); the
//                                   panel shows it and frees it
//   0xB0 "vh" + 4 digits + text     a club's information block with the text below
//
// Spoken help is streamed from its own handle on the resource file, so that
// loads from the shared handle cannot move the stream's file position.
#pragma once

#include <cstdint>

#include "menu/haken.h"

struct Bitmap;

constexpr uint8_t HILFE_ZEICHEN = 0xB0;
constexpr int HILFE_LAUTSPRECHER_BILD = 489;  // the speaker symbol (resource file 0)
constexpr int HILFE_SOUND_VERSATZ = 6265;     // spoken help n is entry n + 6265
constexpr int HILFE_VEREIN_BREITE_MAX = 200;

// A club's help text shows the club's information block above its text:
// Hilfe_Verein_Info_Zeichnen (menu/haken.h) draws it.

// x or y -1 places the panel at the mouse.
void Hilfe_Text_Ausgabe(const char* text, int x, int y, int lautsprecher, int ohne_blenden);
void Hilfe_Text_Schliessen(int ohne_blenden);
int Hilfe_Text_Aktiv();
// Where the open panel lies; false when none is open.
bool Hilfe_Panel_Lage(int* x, int* y, int* breite, int* hoehe);
// The number of "^l" codes in a text.
int Hilfe_Zeilen_Zaehlen(const char* text);

// Opens and closes the resource file of spoken help on a handle of its own.
void Hilfe_Sound_Datei_Oeffnen(const char* pfad);
void Hilfe_Sound_Datei_Schliessen();
// The stream of spoken help n, or -1 when there is none.
int Hilfe_Sound_Play(int nummer);
void Hilfe_Sound_Stop();
