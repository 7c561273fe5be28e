// The scene ring and the hooks between the engine and the 2-D view. While a
// match is shown the engine may run ahead of the view: every step of the
// shown match goes into a ring of 100 compact scenes, which the view replays
// at its own pace, the oldest scene giving way to the newest. The hooks open
// and close the view, draw one frame of it, and tell whether matches run in
// real time.
#pragma once

#include <cstdint>
#include "match/haken.h"

struct Spielfeld;
struct Spielfeld_Werte;

// Stores the match's present state at the ring's write index and moves the
// index on; the reader's index stays. A null match is logged.
void Spielfeld_Szene_Speichern(Spielfeld* s);
// Lays the scene at the read index into the replay's copy of the match when
// it is one of this match (with `init` the copy's pitch objects are set up
// again and a frame is drawn) and moves the read index on once 83 ms of the
// match's clock have passed or the scene is another match's. The match itself
// is not written: it goes on after the replay as it would have unseen. False
// for a null match or while no replay runs.
bool Spielfeld_Szene_Abspielen(Spielfeld* s, bool init);
// Starts replaying the oldest stored scene of the match, if the ring holds
// one; the replay's copy starts as the match stands.
void Spielfeld_Szene_Suchen(Spielfeld* s);
// The match whose scenes are being replayed, null while no replay runs.
Spielfeld* Spielfeld_Szene_Wiederholt();
// What the view draws for a match: while its scenes are replayed the
// replay's copy, else the match itself.
Spielfeld* Spielfeld_Szene_Bild(Spielfeld* s);
// Ends a replay (the match is not looked at).
void Spielfeld_Szene_Loeschen(Spielfeld* s);

// Matches step in real time: the pacing is on and the 2-D scene is loaded.
bool Spielfeld_Echtzeit();
// Opens the 2-D view: its graphics are loaded once, and the matches step in
// real time while it is shown.
void Spielfeld_Ansicht_Starten();
// Ends the match-day view: the ticker closes, the graphics are freed and the
// pacing is off.
void Spielfeld_Ansicht_Beenden();
// One frame of the 2-D scene of the match, while the view is loaded.
void Spielfeld_Ansicht_Frame(Spielfeld* s);

// The tooltip of a player on the pitch: five lines of a text and a number
// (his name and shirt number, "Kraft:" and his energy, "Fitness:" and his
// fitness counter, two empty ones).
constexpr int SPIELFELD_INFO_ZEILEN = 5;
struct Spielfeld_Info_Zeile {
  const char* text;
  int32_t wert;
};
// False, and `aus` untouched, when the module is not initialised, the match
// is null or `i` is no player record (0..31). The 2-D view shows no tooltip
// over its players: a view that shows one takes its lines from here.
bool Spielfeld_Spieler_Info(const Spielfeld* s, int32_t i, Spielfeld_Info_Zeile (&aus)[SPIELFELD_INFO_ZEILEN]);
