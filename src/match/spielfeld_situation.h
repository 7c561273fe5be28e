// The situation on the pitch after the actors of a match have moved: who is
// nearest to the ball on each side, where the offside line lies, who touches
// the ball, whether it bounces off a player or a keeper parries it, when it
// changes its holder and how a challenge for it ends. The decisions are draws
// from the match's random stream, weighted by the players' match values and
// the sides' tactics.
#pragma once

#include <cstdint>

struct Spielfeld;

// One analysis step of the match.
void Spielfeld_Situation_Auswerten(Spielfeld* s);

// The three short counters (the first, the second and the no-think counter)
// are cleared: a restart or a dead ball ends what they were counting.
void Spielfeld_Kurz_Zaehler_Loeschen(Spielfeld* s);

// Gives the ball to player p (0..31), or to nobody with -1: the pass receiver
// is cleared, the old holder thinks again, the assist and the failed pass are
// settled. False when p already holds the ball or a restart keeps it (the ball
// is not in play).
bool Spielfeld_Ballbesitz_Wechsel(Spielfeld* s, int32_t p);
