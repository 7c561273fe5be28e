// Where a club's league stands in its league system, and the money scale that
// goes with it: the spending permission and the club's financial strength
// measure a club's balance against its league's divisor.
#pragma once

#include <cstdint>

constexpr int TEAM_LIGA_STUFEN = 4;  // levels 0 (the top league) .. 3 (and below)

// The level of the club's base league: the number of leagues above it in its
// league tree, at most 3; 0 for a club in no base league.
int Team_Liga_Stufe(int teamnr);
// The divisor of the club's league level, in whole currency units.
int32_t Team_Liga_Divisor(int teamnr);
// A club's financial strength 0..99: a computer club's stored value (team
// field 195); a manager's is his balance times twelve against his league's divisor.
int32_t Team_Finanzkraft(int teamnr);
