// The line-up assistant: chooses a club's formation, the ten field players on its
// slots with their zones, the goalkeeper, the five substitutes and the two
// markers of the opponent's most dangerous forwards. It sets every computer
// club's line-up before a match day, a manager's when his assistant covers the
// line-up, and the proposal the line-up screen asks for. Everything rests on one
// evaluation, how well a player suits a cell of the line-up grid, spoiled by a
// random error that shrinks with the assistant's ability. Within one game day
// the same club gets the same line-up: the assistant draws from the generator's
// side sequence seeded by the day, and the main sequence is left as it was.
#pragma once

#include <cstdint>

#include "records/assi_anfrage.h"

// The coarse pitch in the team record (Team_Zeiger 190): 5 rows of 9 cells, the
// goalkeepers' total and the mean of the non-empty cells, 16-bit values.
constexpr int ASSI_GROBFELD_SPALTEN = 9;
constexpr int ASSI_GROBFELD_ZEILEN = 5;
constexpr int ASSI_GROBFELD_TORWARTE = ASSI_GROBFELD_SPALTEN * ASSI_GROBFELD_ZEILEN;
constexpr int ASSI_GROBFELD_MITTEL = ASSI_GROBFELD_TORWARTE + 1;
constexpr int ASSI_GROBFELD_WERTE = ASSI_GROBFELD_MITTEL + 1;

// One run for `team`: `gegner` a club or -1; `flags` the request bits; `ort` 0
// home, 1 away (the stored line-up group); `spieltag` for the effort setting;
// `formation` a formation number or -1 for the club's current one; `erzwingen`
// runs it for a club without a line-up assistant. The result goes into the
// team-player records and the team record. Without any request bit the run
// completes the line-up: a whole eleven stays, one with a gap is filled.
void Assi_Mannschaftsaufstellung(int team, int gegner, int flags, int ort, int spieltag, int formation, int erzwingen);
// Fills the gaps of a club's line-up for today's match in its current
// formation, with or without a line-up assistant: the players the manager
// stored for their slots keep them, a slot whose player cannot play and the
// bench go to the best of the others.
void Assi_Aufstellung_Luecken_Fuellen(int team);
// The daily pass over all ordinary clubs: whatever their request words ask for.
void Assi_Alle_Aufstellungen();
// How well a player with favourite cell (lieb_zeile, lieb_spalte) suits the cell
// (zeile, spalte), from his attribute block (read from the player when null).
int Assi_Eignung(int spnr, int lieb_zeile, int lieb_spalte, int zeile, int spalte, bool nur_torwart,
                 const int32_t* attribute);
// Every unavailable player of the club leaves the eleven and the bench and marks nobody.
void Assi_Positionen_Zuruecksetzen(int team);
// A field player's position (zeile, spalte) and a zone around it: a new random
// zone, or the old one moved along with the position (form_behalten).
void Assi_Zone_Setzen(int team, int spnr, int zeile, int spalte, bool neue_zone, bool form_behalten);
// The coarse cell of a grid cell.
void Assi_Grobfeld_Zelle(int zeile, int spalte, int* grob_spalte, int* grob_zeile);
