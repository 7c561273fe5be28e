// The goalkeeper who does not play the ball himself: he stands between ball
// and goal, comes off his line when the ball is his to take, cuts the flight
// of a shot or a cross and chooses his save, and after a catch decides how he
// gives the ball back into play.
#pragma once

#include <cstdint>

struct Spielfeld;

// The think routine of goalkeeper `akteur` (0..31) of `seite`: queues his next
// action (and, after a catch, the release behind it), sets his think timer and
// clears his think request.
void Spielfeld_Torwart(Spielfeld* s, int32_t akteur, int32_t seite);
