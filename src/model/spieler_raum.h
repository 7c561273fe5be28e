// A player's zone on the line-up grid (27 rows of 17 columns, a place being
// row * 17 + column): the four zone points of his team-player record. The first
// two are the top-left and the bottom-right corner, the last two the middle
// points of the top and the bottom row; the zone always holds his position.
#pragma once

#include <cstdint>

constexpr int SP_RAUM_ZEILEN = 27;
constexpr int SP_RAUM_SPALTEN = 17;

// Random half-sizes of a new zone, 1..max_zeilen rows and 1..max_spalten columns.
void Spieler_Raum_Zufaellig(int32_t max_zeilen, int32_t max_spalten, int32_t* halbe_zeilen, int32_t* halbe_spalten);
// Moves the zone points (elements 1..4) by whole rows and columns until the
// position (element 0) lies inside, keeping the zone's shape.
void Spieler_Raum_Begrenzen(int32_t zeilen[5], int32_t spalten[5]);
// True when the stored zone leaves the grid or its corners are out of order.
bool Spieler_Raum_Ungueltig(int teamnr, int spnr);
// Moves position and zone together to (zeile, spalte); the move is cut where
// the zone would leave the grid.
void Spieler_Raum_Anpassen(int teamnr, int spnr, int32_t zeile, int32_t spalte);
