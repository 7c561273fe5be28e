// The options: the ten global options and the turn's time limit, which hold
// for every manager and travel in the toolkit's save section; the options
// menu that a right click outside every icon opens ("Optionen (%s):", settings
// for all managers and for the current one, credits and quitting); the
// "Menü einblenden..." menu and the mailbox's properties menu.
//
// The global options, by number:
//   0 autosaves (bit 0 weekly, bit 1 monthly)     1 the manager's live automatic
//   2 live match duration 0..9                     3, 4, 5 motivation before the
//   match and at half time, statistics after it    6, 7, 8 choosing the taker of
//   corners, free kicks and penalties              9 the action control pad
#pragma once

#include <cstdint>

#include "menu/menue.h"

constexpr int GLOBALE_OPTIONEN = 10;
constexpr int OPTION_AUTOSAVE = 0;
constexpr int OPTION_LIVE_DAUER = 2;
constexpr int OPTIONEN_EINTRAEGE = 19;
constexpr int OPTIONEN_ZEITLIMIT_MAX_MINUTEN = 30;
constexpr int MUSIK_TITEL = 7;
constexpr int BRIEFKASTEN_EINBLENDEN = 2600;  // the manager's button: show every new message
constexpr int CREDITS_BILD = 1237;

// The option's byte as a signed value; 0 (and a log line) outside 0..9.
int Globale_Optionen(int nummer);
// The start values of a new game.
void Globale_Optionen_Vorbelegen();
// Brings options and time limit read from a save game into their ranges.
void Globale_Optionen_Begrenzen();
int Menue_Musikstueck_Aus_Option(int wert);
void Menue_Icon_Hilfe_Sound();

// Null while no game has started (the options switch of the game start is off).
Menue_Kontextmenue* Menue_Optionen_Kontextmenue();
Menue_Kontextmenue* Menue_Optionen_Kontext_Untermenue_Erzeugen(Menue_Kontextmenue* liste, int eintrag);
uint8_t Menue_Optionen_Kontext_Prozedur(int eintrag, int32_t wert, int32_t index_1, int32_t index_2);
// Item procedure of every submenu; the value is the submenu's number.
uint8_t Menue_Optionen_Untermenue_Prozedur(int eintrag, int32_t untermenue, int32_t index_1, int32_t index_2);

Menue_Kontextmenue* Menue_Einblenden_Kontextmenue(Menue_Icon* icon);
Menue_Kontextmenue* Menue_Briefkasten_Kontextmenue(Menue_Icon* icon);
void Menue_Briefkasten_Anzeige(int neue_post, int zeichnen);

// Entry 0..46 of the menu's colour table, a pair of a colour (in the display's
// format) and a size; false for another index. Entries 23, 45 and 46 and every
// size are 0: nothing in the game gives them a value.
constexpr int MENUE_WERTEPAARE = 47;

// The managers' event flags: with 1 every manager's three option bytes are
// cleared and the flags are reset, with 0 the two global flags are cleared,
// with -1 they are only asked. True while manager events are pending (before
// the reset).
bool Menue_Ereignis_Flags_Zuruecksetzen(int modus);
// Sets one of the two global flags (0, 1): a manager event is pending.
void Menue_Ereignis_Flag_Setzen(int flag);
bool Menue_Wertepaar_Lesen(int index, int32_t* erster, int32_t* zweiter);
