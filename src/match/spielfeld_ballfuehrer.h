// The player on the ball. While he does not control it yet he runs to where
// he meets it; with the ball at his feet he weighs a shot against a pass to
// each team-mate within reach (or a clearance upfield), and when neither wins
// he runs with the ball, evades a close opponent or follows his manager's run
// order. He queues at most one action for himself and one for the ball.
// Centimetres, cm/s and seconds.
#pragma once

#include <cstdint>

struct Spielfeld;

// The manager's pending order to the player on the ball (Spielfeld::steuerung).
// RO, R, RU, LO, L, LU: right/left, up (smaller y) or down (larger y).
constexpr uint8_t ANWEISUNG_KEINE = 0;
constexpr uint8_t ANWEISUNG_LAUFEN = 1;  // 1..6: run RO, R, RU, LO, L, LU
constexpr uint8_t ANWEISUNG_PASSEN = 7;  // 7..12: pass RO, R, RU, LO, L, LU
constexpr uint8_t ANWEISUNG_SCHIESSEN = 13;

// The think routine of player `akteur` (0..31) of `seite` who holds or claims
// the ball. A goalkeeper far from the ball is handed to his own routine.
void Spielfeld_Ballfuehrer(Spielfeld* s, int32_t akteur, int32_t seite);
