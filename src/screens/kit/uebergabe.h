// The hot seat: the managers of a game share one mouse and keyboard. Whenever
// the machine goes to another manager (his turn at the menus, the team screen
// of his match), a box names him and his club first, so that nobody plays
// another's club unawares.
#pragma once

#include <cstdint>

// The box that hands mouse and keyboard to the manager of `team`; he holds
// them afterwards.
void Uebergabe_Ansagen(int32_t team);
// Before a screen of the manager of `team`: the box, when several managers
// play and another one holds the mouse. True when it came.
bool Uebergabe_Wenn_Noetig(int32_t team);
// The manager of `team` holds the mouse, -1 nobody known (a game begun or
// loaded).
void Uebergabe_Am_Geraet(int32_t team);
