// A player's match values: before a match his attributes become 22 values on
// one 0..999 scale, corrected for the difficulty, the weather, his side's
// match strength, home advantage and his form; with them his starting energy
// and fitness counter.
#pragma once

#include <cstdint>

struct Spielfeld;

// The player codes behind the 22 match values, in value order.
constexpr int SPIELFELD_WERT_CODES[22] = {58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68,
                                          69, 70, 72, 73, 71, 74, 75, 79, 80, 81, 83};

// Fills the match values, energy and fitness of squad record `index` (0..31),
// whose player plays for `team`.
void Spielfeld_Get_Spielerstaerke(Spielfeld* s, int team, int index);

// Scales one side's match values to p percent, with 70 % of each value kept.
void Spielfeld_Team_Werte_Skalieren(Spielfeld* s, int seite, int prozent);
