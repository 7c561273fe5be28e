// Questions about where a competition stands: its level in its league tree,
// the level of a club's league and the competitions its table places qualify for.
#pragma once

#include <cstdint>

// Levels of the league tree a competition belongs to (1 + the competitions
// above it + those below it) and its position counted from the top (0). A tree
// whose lowest competition is no base league has every member at position 0.
// An unknown competition is one level at position 0.
void Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(int32_t id, int32_t* ebenen, int32_t* position);
// The level of the club's base league in percent: 100 - position x (100 /
// levels), counting at least four levels; 100 for a club in no base league,
// 0 without a competition table.
int32_t Wettbewerb_Liga_Stufe(int team);
// The competitions (ids) a table place qualifies for in the five
// qualification lists, up to the first list without a target (the rest -1);
// null for a place outside the competition's team count. The five ids stay
// valid until the next call.
const int32_t* Wettbewerb_Get_Qualifikationen(int32_t id, int platz);
