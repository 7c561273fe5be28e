// The lines of the pitch, tested for the ball after every physics step: a
// goal, a shot wide or over, a post or the crossbar, the net that holds the
// ball, the outside of the net, a ball over a touch line; and the restart each
// of them leads to (kick-off, goal kick, corner, throw-in). This is the only
// place where the engine finds goals and balls out of play.
#pragma once

#include <cstdint>

struct Spielfeld;
struct Spielfeld_Akteur;

// Where the ball is in relation to the lines (Ballphase).
constexpr int32_t BALLPHASE_IM_SPIEL = 0;
constexpr int32_t BALLPHASE_IM_NETZ = 1;
constexpr int32_t BALLPHASE_NEBEN_DEM_TOR = 2;  // over the goal line beside or above the goal
constexpr int32_t BALLPHASE_ABPRALLER = 3;      // off a post or the crossbar
constexpr int32_t BALLPHASE_SEITENAUS = 4;      // over a touch line
constexpr int32_t BALLPHASE_ENTSCHIEDEN = 5;    // out by a decision

// The tests for the ball `ball` of the match, which has just moved from
// (x0, y0, z0) to its present position.
void Spielfeld_Linien_Pruefen(Spielfeld* s, Spielfeld_Akteur* ball, float x0, float y0, float z0);

// The ball lies still on the ground where it is: no height, speed, launch
// speed or flight.
void Spielfeld_Ball_Anhalten(Spielfeld_Akteur* ball);

// The depth of the net behind the goal line at height h, for a crossbar at `latte`:
// 175 on the ground, 105 under the bar.
float Spielfeld_Netz_Tiefe(float h, float latte);
