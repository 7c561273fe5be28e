// The set-up of a game (the entry screens and the configuration editor share
// this module). Built so far: its save-game section, which carries the two
// start options a running game keeps (season tickets, keeping team strengths),
// and the mark that a game has been set up or loaded.
#pragma once

struct Disk_Datei;

// Save-game section 26: the season-ticket byte and the team-strength byte, one
// block each.
bool Eingang_Speichern(Disk_Datei* datei);
// Reads the two bytes into the game's switches. What a load means for the
// set-up (game started, faces and true values shown) follows only once the
// whole file is in: Eingang_Spiel_Geladen.
bool Eingang_Laden(Disk_Datei* datei);
// A save game was loaded whole: the game counts as started, and face pictures
// and true values are shown.
void Eingang_Spiel_Geladen();
// 1 once a game has been set up or loaded.
int Eingang_Gestartet();
