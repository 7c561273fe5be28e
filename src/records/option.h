// The four game-wide display switches: face pictures in player lists, other
// clubs' players' true values, season tickets at the start of a season and
// the strength mixing of computer clubs' transfer search. Every reader asks
// through its query; nothing else keeps a copy.
#pragma once

#include <cstdint>

// Turns face pictures and true values on; once when a game is set up.
void Option_Vorbelegen();
// The switches as at program start: no game runs yet.
void Option_Programmstart();
int Option_Bilder_Anzeigen();
int Option_Werte_Anzeigen();
int Option_Dauerkarten();
int Option_Staerke_Mitteln();
// The two switches a save game carries (season tickets, strength mixing).
void Option_Gespeicherte_Setzen(uint8_t dauerkarten, uint8_t staerke_mitteln);
