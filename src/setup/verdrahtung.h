// The one place where the hooks of every layer (platform/haken.h,
// graphics/haken.h, menu/haken.h, records/haken.h, match/haken.h) are pointed at
// the modules above them. A hook left alone keeps its default: the answer of a
// game without that module.
#pragma once

// Every hook, once before the program runs (Module_Verdrahten calls it);
// `aufraeumen` is the start-up's clean-up that the program's end calls.
void Haken_Verdrahten(void (*aufraeumen)(bool fatal));
// The hooks by which the game's logic calls up through its own layers (the
// calendar to its routines and the game loop, the match day to the loop, the
// line-ups to the match day, the club players and stadiums to their rules).
// Haken_Verdrahten sets them; every test program sets them before its first
// test, as its tests play days and match days without the program's start-up.
void Spiel_Haken_Setzen();
// The hooks into the screens that leave with them: the program's clean-up
// puts them back to their defaults once the screens are freed.
void Haken_Bildschirme_Loesen();
