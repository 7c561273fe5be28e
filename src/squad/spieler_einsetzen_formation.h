// The eight formations a stored line-up slot can take, from "5 - 4 - 1" (extreme
// defence) to "3 - 3 - 4" (extreme attack). Each gives its ten field players five
// grid places as (row, column) bytes: the middle position, the low and high zone
// corners, and the defensive and offensive positions (the layout of a stored slot).
#pragma once

#include <cstdint>

constexpr int FORMATION_ANZAHL = 8;
constexpr int FORMATION_FELDSPIELER = 10;
constexpr int FORMATION_PLAETZE = 5;

struct Formation_Platz {
  uint8_t zeile;
  uint8_t spalte;
};

struct Formation_Spieler {
  Formation_Platz platz[FORMATION_PLAETZE];
};

// The ten field players of formation `nr` (0..7), or null for another number.
const Formation_Spieler* Spieler_Einsetzen_Formation(int nr);
