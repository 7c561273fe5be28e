// The periodic checks at the end of every situation analysis, over the players
// on the pitch it has just listed: now and then the crowd's mood drifts and
// players whose room holds the ball wake up; more often every two players who
// meet are examined: the ball holder is tackled, players go to ground and are
// pushed apart, the ball spills, and the referee whistles a foul or stops play
// for a hurt player. The foul record left here is what the card decision and
// the choice between penalty and free kick read.
#pragma once

#include <cstdint>

struct Spielfeld;

// The role of the fouler while his foul is settled (the fouled player's, when
// he is hurt, is ROLLE_VERLETZT).
constexpr uint8_t ROLLE_FOULER = 43;

// Every 4th call: the crowd of a shown match, and the players (of `liste`,
// `anzahl` record indexes) whose room holds the ball while play runs.
void Spielfeld_Publikum_Pruefen(Spielfeld* s, const int32_t* liste, int anzahl);

// Every 3rd call: every two listed players closer than 50 cm along both axes.
void Spielfeld_Zweikaempfe_Pruefen(Spielfeld* s, const int32_t* liste, int anzahl);
