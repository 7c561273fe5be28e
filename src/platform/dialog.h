// The dialogs the game opens outside its own screens: loading and saving a
// game, a choice from a list, a text entry; and the system's mouse cursor in
// the full-screen display modes.
//
// The file dialogs are drawn by the toolkit once it has handed them in.
// Headless (or without it) they and the list choice answer as a player would
// with the dialog's default button and log question and answer: the file
// dialogs take the proposed name (a game to load only when that file is
// there), the list choice its preselected entry. The text entry is drawn by
// the graphics layer's entry field once the top layer has handed it in; headless
// (or without it) it takes the proposed text.
#pragma once

#include <cstdint>
#include "platform/haken.h"

// The path buffer of the file dialogs holds up to 255 characters and its end.
constexpr int DATEI_DIALOG_PFAD = 256;

// In: the proposed path; out: the chosen one. The filter shows one kind of
// file: its name and its pattern (a star, a point and the extension), whose
// extension is added to a name without one. Nonzero when a file was chosen;
// cancelled, the buffer keeps its start name.
int Datei_Dialog_Laden(char* pfad, const char* filter_name, const char* filter_muster);
int Datei_Dialog_Speichern(char* pfad, const char* filter_name, const char* filter_muster);
// The file dialog drawn on the screen is Datei_Dialog_Feld (platform/haken.h).
// Headless runs answer with the proposal unless a test drives the drawn dialog
// through the input script.
void Datei_Dialog_Skript_Bedienen(bool an);
// The chosen index, or -1 when cancelled. The choice is the start of the next call.
int Dialog_Liste_Auswahl(const char (*eintraege)[256], int anzahl);
// The number of characters entered into the buffer (its text is the
// proposal), 0 when cancelled.
int Dialog_Text_Eingabe(char* puffer, int groesse);
// The drawn text entry is Dialog_Text_Eingabe_Feld (platform/haken.h).
// Only in the full-screen modes 101..103: shows or hides the system's cursor; always 1.
int Win95_Show_Windows_Cursor();
int Win95_Hide_Windows_Cursor();
