// A club's means as the computer's management measures them: the money scale
// of the club's league level and the club's financial strength, which measures
// its balance against that scale.
#pragma once

#include <cstdint>

// The divisor of the club's league level, in whole currency units.
int32_t Team_Liga_Divisor(int teamnr);
// A club's financial strength 0..99: a manager's is his balance times twelve
// against his league's divisor; a computer club's is its stored value (team
// field 195), but in debt never more than its balance gives the same way.
int32_t Team_Finanzkraft(int teamnr);
