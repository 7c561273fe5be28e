// Zones of the line-up grid: 27 rows from the own goal line (0) to the
// opponent's (26) by 17 columns; a grid value is row * 17 + column. A field
// player's zone is four points in the team-player fields 311..314: the low
// corner, the high corner, and the defensive and offensive points.
#pragma once

#include <cstdint>

constexpr int RAUM_ZEILEN = 27;
constexpr int RAUM_SPALTEN = 17;

// Random half-sizes of a new zone: max_zeilen / 2 .. max_zeilen rows and
// max_spalten / 2 .. max_spalten columns, rows drawn first.
void Spieler_Raum_Zufaellig(int max_zeilen, int max_spalten, int32_t* halb_zeilen, int32_t* halb_spalten);

// Moves the whole zone (low corner, high corner, defensive and offensive point)
// by the smallest shift that puts the cell (zeile, spalte) between its corners.
void Spieler_Raum_Begrenzen(int zeile, int spalte, int32_t zeilen[4], int32_t spalten[4]);

// True when the player's stored zone leaves the grid or its corners are out of order.
bool Spieler_Raum_Ungueltig(int teamnr, int spnr);
// Moves the player's position and zone together to (zeile, spalte); the move
// is cut where the zone would leave the grid.
void Spieler_Raum_Anpassen(int teamnr, int spnr, int32_t zeile, int32_t spalte);
