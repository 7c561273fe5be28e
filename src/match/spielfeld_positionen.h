// The formation on the pitch: the line-up screens keep each player's place,
// room and two anchor points as cells of a grid over the pitch; here they
// become centimetres for the match. At set-up a side's squad places are filled
// from the club (the goalkeeper first, then the line-up column by column, then
// the bench) and the players stand on their start points; at every later
// kick-off of a half the side's rooms are mirrored for the change of ends.
#pragma once

#include <cstdint>

struct Spielfeld;

// The grid value of the goalkeeper's place.
constexpr int32_t POSITION_TORWART = 459;
constexpr int SPIELFELD_FELDSPIELER_MAX = 11;
constexpr int SPIELFELD_RESERVE_MAX = 5;

// Grid value to pitch centimetres: v / 17 counts along the pitch, v mod 17
// across it. The room mapping keeps a margin to the lines; the start point
// spreads the grid over the whole pitch.
void Spielfeld_Raster_Nach_Raum(int32_t wert, int32_t* x, int32_t* y);
void Spielfeld_Raster_Nach_Start(int32_t wert, int32_t* x, int32_t* y);

// Places side 0 or 1, mirrored when it plays toward x = 0. The first call for a
// side fills its places from the club; every later one mirrors the side for
// the change of ends.
void Spielfeld_Team_An_Positionen(Spielfeld* s, int32_t seite, bool gespiegelt);
// Reads the rooms and anchor points of the side's players on the pitch again
// from the club, after the line-up changed during the match. The in-match
// team screen sets the rooms it changes in the match object itself and leaves
// the club's values as the line-up screen made them; a change made to the
// club's values during a match must be followed by this.
void Spielfeld_Raeume_Neu(Spielfeld* s, int32_t seite, bool gespiegelt);

// The last placement made on the main thread, per squad place. No screen calls
// this: each in-match screen reads the shown match's own player records.
struct Spielfeld_Aufstellung {
  uint8_t status[32];  // low byte of the state word
  int32_t nummer[32];
  uint8_t trikot[32];
};
const Spielfeld_Aufstellung& Spielfeld_Aufstellung_Holen();
