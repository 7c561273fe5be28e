// The questions the players' behaviour asks about the pitch: how far one actor
// is from another or from the goal, who stands within a radius or inside a
// rectangle, how crowded it is around him, which opponent to pick up, and who
// could take a pass. Every search looks only at players who are on the pitch
// and nothing else (state word exactly 0x10) and leaves out the asking actor.
// Players are the places 0-15 (side 0) and 16-31 (side 1).
#pragma once

#include <cstdint>

struct Spielfeld;
struct Spielfeld_Akteur;

// The side of the ball holder; 0 without one.
int32_t Spielfeld_Ballbesitz_Seite(const Spielfeld* s);
// From the actor (coordinates cut to whole centimetres) to the goal that the
// side in possession attacks. The behaviours measure their own distances to
// the goal they mean; this one is for a question about the side on the ball.
int32_t Spielfeld_Torentfernung(const Spielfeld* s, int32_t akteur);
// Distance of two actors.
int32_t Spielfeld_Abstand(const Spielfeld* s, int32_t a, int32_t b);
// Halfway between the actor and the target of his current action, and how far
// that is from him (half his remaining run): for a behaviour that meets a
// runner on his way (no behaviour does that).
void Spielfeld_Aktion_Mitte(const Spielfeld_Akteur* a, float* aus_x, float* aus_y);
float Spielfeld_Abstand_Aktion_Mitte(const Spielfeld_Akteur* a);

// The lowest-numbered opponent of `akteur` without a set-piece role who stands
// closer than r to (x, y) - the first found, not the nearest; -1 when none.
// x = -1 with an actor given measures from the actor.
int32_t Spielfeld_Gegner_Im_Radius(const Spielfeld* s, int32_t akteur, float x, float y, float r);
// The same over the players of both sides.
int32_t Spielfeld_Spieler_Im_Radius(const Spielfeld* s, int32_t akteur, float x, float y, float r);
// How many players stand strictly inside the rectangle (its edges excluded,
// corners in any order); `letzter` (may be null) gets the last one found, or
// keeps its value when there is none.
int32_t Spielfeld_Spieler_Im_Umkreis(const Spielfeld* s, int32_t akteur, float x1, float y1, float x2, float y2,
                                     int32_t* letzter);

constexpr int32_t SUCHE_SEITE_0 = 0;
constexpr int32_t SUCHE_SEITE_1 = 1;
constexpr int32_t SUCHE_ALLE = 2;
// The crowd around the actor: each player of `welche` within r along both axes
// counts 1, or 2 within r / 3 across. With `voraus` the players are looked at
// where the actor's velocity will have carried him a second on. With
// `markieren` each such player notes the actor as the one coming for him and,
// in open play, thinks again.
int32_t Spielfeld_Spieler_Nah(Spielfeld* s, int32_t akteur, int32_t welche, float r, bool voraus, bool markieren);

// The opponents of `seite` inside the rectangle. The reference point is its edge
// nearest the side's own goal and, across, the middle of the pitch or the edge
// nearest to it; with aus_x given the rectangle first loses t per cent at its
// far end. `bester` (may be null) gets the opponent best to pick up, -1 when
// none.
int32_t Spielfeld_Position_Zwischen(Spielfeld* s, int32_t seite, float x1, float y1, float x2, float y2,
                                    int32_t* bester, float* aus_x, float* aus_y, int32_t t);

// The receiver search's metre grid: row k holds the players about k metres
// along the pitch from the point, ended by 0xFF.
constexpr int ANSPIEL_ZEILEN = 128;
constexpr int ANSPIEL_SPALTEN = 32;
struct Spielfeld_Anspiel_Raster {
  uint8_t zeile[ANSPIEL_ZEILEN][ANSPIEL_SPALTEN];
  uint8_t fuellung[ANSPIEL_ZEILEN];
};
constexpr int32_t ANSPIEL_ALLE = 0;
constexpr int32_t ANSPIEL_EIGENE = 1;
constexpr int32_t ANSPIEL_GEGNER = 2;
// The players within r of the actor (or, with akteur -1, of (x, y) for the
// side in possession). The first `max` go into `indizes` with their distance
// in `abstaende`, made negative for one not far enough ahead toward the goal
// the side attacks. The grid sorts them by metres along the pitch; zaehler[k]
// (ANSPIEL_ZEILEN entries) counts those within about k metres, where with
// `streng` one not far enough ahead counts only when he is within a metre.
// All outputs may be null. Returns how many players lie within r.
int32_t Spielfeld_Anspielstation(Spielfeld* s, float r, int32_t welche, bool streng, int32_t akteur, float x, float y,
                                 int32_t* indizes, float* abstaende, Spielfeld_Anspiel_Raster* raster, int32_t* zaehler,
                                 int32_t max);
