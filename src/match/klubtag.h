// The clubs' day side by side: a day's routine whose work for one club reads
// and writes only that club's records and its players' runs one club a task
// on the match day's threads.
#pragma once

#include <cstdint>

#include "records/haken.h"

// Runs verein(team, daten) once for each of the `anzahl` clubs of `teams`: the
// computer's clubs side by side, then the managers' clubs in the list's order
// on the calling thread (what a manager's club does may show him something).
// Each club draws from a stream of its own, made from one draw of the game's
// stream and the club's number, so that every club ends alike for every
// number of threads and in every order; the game's stream goes on from that
// one draw.
void Klubtag_Vereine(const int32_t* teams, int anzahl, Verein_Aufgabe verein, void* daten);

// As Klubtag_Vereine, for work that draws nothing from the thread's stream
// (the line-up assistant draws from a side sequence of its own and restores
// the thread's seed): the game's stream is left as it was, so that a round
// moved out of an ordered loop leaves the loop's draws unchanged. A stray
// draw still comes from a stream of the club's own, alike for every number
// of threads.
void Klubtag_Vereine_Ohne_Wort(const int32_t* teams, int anzahl, Verein_Aufgabe verein, void* daten);
