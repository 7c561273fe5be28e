// The road a player takes to an offer for a computer club's contracted player
// in the whole program: the line-up screen's squad comparison, sorted by age,
// lists the young players of every club; such a player's menu opens his
// screen, whose contract page takes the raised terms. Used from a step of
// schrittweise_laufen_lassen (programm.h).
#pragma once

#include <cstdint>

namespace testhilfe {

// The centre of the player screen's tab of a page (tabs top to bottom: 0, 1, 4, 2, 3, 5...).
int spieler_tab_y(int seite);

// A computer club's player the manager of `team` would go for: above his
// club's squad minimum (no surcharge), healthy, with a year and more left;
// his fee estimate, 0 for any other.
int32_t angebot_kandidat_wert(int team, int t, int spnr);

// The cheapest such player among the rows the comparison shows: his row, -1
// for none, with the player and his club.
int angebot_kandidat_zeile(int team, int* spnr, int* besitzer);

// Raises a rocker of the contract page at (x, 369) to at least `ziel` by its
// +100 and +10 arrows.
void wippe_erhoehen(int x, int32_t jetzt, int32_t ziel);

}  // namespace testhilfe
