// The file dialogs of loading and saving a game, drawn on the screen page in
// the game's own look: the folder's games of the filter's kind listed with
// when they were saved, club and day of the game; for saving a name to type
// and a question before a file is overwritten. Modal, with a loop of its own
// that takes each press from the queue once.
#pragma once

#include "menu/haken.h"

// In: the proposed path (folder and name); out: the chosen path, with the
// filter's extension added to a typed name. `muster` is "*.ext". 1 when a
// file was chosen, 0 when cancelled (the buffer then keeps its start), -1
// when the dialog cannot be shown (no screen page).
int Menue_Datei_Dialog(char* pfad, const char* titel, const char* muster, bool laden);

// True while a file dialog is up.
bool Menue_Datei_Dialog_Offen();

// What a row shows of a save game beside its name comes from
// Menue_Datei_Dialog_Info (menu/haken.h).

// Places of the dialog's parts on the page, for the scripts of tests. The
// dialog ends left of the frames' side column (its widest tab, the money
// frame's "Werbung", starts at x 591): a tab it covered in part was left with
// a cut caption beside it.
constexpr int DATEI_DIALOG_X = 40, DATEI_DIALOG_Y = 40, DATEI_DIALOG_BREITE = 550, DATEI_DIALOG_HOEHE = 400;
constexpr int DATEI_DIALOG_ZEILEN = 12;
constexpr int DATEI_DIALOG_ZEILE_Y = 112;  // top of the first row
constexpr int DATEI_DIALOG_ZEILE_HOEHE = 18;
constexpr int DATEI_DIALOG_NAME_X = 150, DATEI_DIALOG_NAME_Y = 348;  // the name field (saving)
constexpr int DATEI_DIALOG_OK_X = 90, DATEI_DIALOG_KNOPF_Y = 392;    // "Speichern" / "Laden"
constexpr int DATEI_DIALOG_ABBRUCH_X = 410;                          // "Abbrechen"
constexpr int DATEI_DIALOG_KNOPF_BREITE = 140, DATEI_DIALOG_KNOPF_HOEHE = 28;
