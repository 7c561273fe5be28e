// The configuration file writers: the players and the clubs of the club data
// model written as the numbered player file "<n>_spieler.cfg" and team file
// "<n>_team.cfg" (with the set's alias file) in the game's own text format,
// which the player and team loaders read back into the same model.
//
// A file is written whole into a temporary file beside it and put in its place
// only when every byte arrived, so a failed save never leaves half a file over
// a good one. Set number 1 is the configuration delivered with the game: it is
// never written.
#pragma once

// Set index n writes the files of set number n + 1. The info text is the one
// the configuration lists show. With `umnummerieren` the players get new
// numbers without gaps in the order in which the team file lists them (the
// team writer hands them out, so it runs first); players in no club are left
// out. True when the file was written.
bool Convert_Spieler_Config_Speichern(int set, const char* infotext, bool umnummerieren);
// Also writes the alias file of the set, also after a failed team file.
bool Convert_Team_Config_Speichern(int set, const char* infotext, bool umnummerieren);
