// The substitution queue of a match: per side seven incoming and seven
// outgoing places (player-record indexes, -1 empty), filled in pairs by the
// manager, the co-trainer and a sending-off, and carried out when play stops.
#pragma once

#include <cstdint>

struct Spielfeld;

// Player `i` (0..31) stands in one of the two sides' outgoing lists.
bool Spielfeld_Geht_Raus(const Spielfeld* s, int32_t i);
// Player `i` (0..31) stands in one of the two sides' incoming lists.
bool Spielfeld_Kommt_Rein(const Spielfeld* s, int32_t i);
