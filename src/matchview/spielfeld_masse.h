// The pitch's dimensions and lines, in centimetres: x runs along the length from
// the goal line of side 0, y across from one touch line to the other. The match
// engine keeps one copy of the record, the pitch-line picture another.
#pragma once

#include <cstdint>

constexpr int32_t SPIELFELD_LAENGE = 10800;
constexpr int32_t SPIELFELD_BREITE = 6806;

// Pairs hold one value per goal, the goal at x = 0 first.
struct Spielfeld_Masse {
  int32_t laenge;
  int32_t breite;
  int32_t pfosten_unten[2];  // y of the lower goal post
  int32_t pfosten_oben[2];   // y of the upper goal post
  int32_t latte[2];          // crossbar height
  int32_t elfmeter_x[2];
  int32_t elfmeter_y[2];
  int32_t strafraum_unten[2];  // y limits of the penalty area
  int32_t strafraum_oben[2];
  int32_t strafraum_x[2];      // x of the penalty-area line
  int32_t torraum_unten[2];
  int32_t torraum_oben[2];
  int32_t torraum_x[2];
  int32_t mittelkreis_unten;  // lowest and highest y of the centre circle
  int32_t mittelkreis_oben;
};

// Fills the record; returns the last value written.
int32_t Spielfeld_Masse_Init(Spielfeld_Masse* masse);
