// A field player whose side has the ball: he goes for a loose ball he can
// reach first, offers himself in space or in front of goal, makes forward
// runs, keeps onside and takes his place at set pieces.
#pragma once

#include <cstdint>

struct Spielfeld;

// The think routine of field player `akteur` (0..31) of `seite` while his side
// has the ball: queues at most one run, sets his think timer and clears his
// think request. Reaching the ball before the player sent after it makes him
// that player.
void Spielfeld_Feldspieler_Freilaufen(Spielfeld* s, int32_t akteur, int32_t seite);
