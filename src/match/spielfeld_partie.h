// A whole match in the engine without the view: a stored match is set up,
// kicked off and stepped half by half on the match day's clock, as the match
// day plays a match nobody watches, until the referee ends it.
#pragma once

#include <cstdint>

// Plays the stored match `lock` in the engine from kick-off to final whistle,
// with the extra time its competition calls for when a knock-out tie is still
// open after the regular time. Its events and score go into the match
// records; its match object stays in the match module until the module ends,
// for the reports after the match (Spielfeld_Spielbericht), which the caller
// runs once for all matches of the day.
//
// `elfmeterschiessen` (may be null) says that the tie still needs a penalty
// shoot-out, which the caller then holds. The game's random sequence is where
// it was before. False when the match module is not initialised, the record
// cannot be fetched, the match has been played in the engine already, or its
// match object cannot be created.
bool Spielfeld_Spiel_Austragen(int32_t lock, bool* elfmeterschiessen);

// How many of the match objects set up in this process the engine plays
// (the others' events are drawn by the match day), for the benchmarks' CPU
// time per engine match of a season.
int64_t Spielfeld_Partien_Angelegt();
