// A field player while the other side has the ball: he tackles the ball
// holder, presses the ball, cuts out a pass, marks his man or covers his
// zone, steps up for the offside trap and takes his place at set pieces.
#pragma once

#include <cstdint>

struct Spielfeld;

// The think routine of field player `akteur` (0..31) of `seite` while the
// other side has the ball: queues at most one action (a run or a tackle), sets
// his think timer and clears his think request.
void Spielfeld_Feldspieler_Verteidigen(Spielfeld* s, int32_t akteur, int32_t seite);
