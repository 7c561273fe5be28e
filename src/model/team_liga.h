// Where a club's league stands in its league system, and the scales that go
// with it: the money scale (the spending permission and the club's financial
// strength measure a club's balance against its league's divisor) and the band
// of player strengths that fit a club of its level.
#pragma once

#include <cstdint>

constexpr int TEAM_LIGA_STUFEN = 4;  // levels 0 (the top league) .. 3 (and below)

// The level of the club's base league: the number of leagues above it in its
// league tree, at most 3; 0 for a club in no base league.
int Team_Liga_Stufe(int teamnr);
// The divisor of the club's league level, in whole currency units.
int32_t Team_Liga_Divisor(int teamnr);

// The strength band of players that fit the club: [min, max] within 1..999,
// returning the step between two levels. The band narrows with the number of
// levels of the club's league system (at least four for a club in a league);
// the transfer market and the youth team take every strength, 0..999.
int32_t Team_Staerke_Grenzen(int teamnr, int32_t* min, int32_t* max);
// The club's financial strength 0..99: a computer club's stored value, for a
// manager's club his balance over a year's worth of his league's divisor.
int32_t Team_Finanzkraft(int teamnr);
