// Small geometry the behaviour, the physics and the line tests share: where a
// path crosses a line, the foot of a perpendicular, who can cut out a pass, a
// free random point around a player, the ball's flight clock at its present
// height, whether a point lies on the pitch, whether the referee is ready, and
// a resting player's change of idle animation. Centimetres, cm/s and ms.
#pragma once

#include <cstdint>

struct Spielfeld;
struct Spielfeld_Akteur;

// The y at x = c of the line through (x1, y1) and (x2, y2); callers ask with
// the axes exchanged for the crossing of a touch line. A vertical pair is
// nudged so that the answer stays finite.
float Spielfeld_Linie_Schnitt(float x1, float y1, float x2, float y2, float c);

// The distance from P to the foot of its perpendicular on the segment from
// point 1 to point 2, which may overshoot point 2 by a twenty-fifth of its
// length; -1 when the foot lies outside, and then the foot is not written.
// The foot outputs may be null.
float Spielfeld_Lotfusspunkt(float x1, float y1, float x2, float y2, float px, float py, float* fuss_x, float* fuss_y);

// Who of side 0 (or side 1 with `gegner`) on the pitch, other than the passer
// himself, can cut out a pass from `akteur` to (tx, ty): within r of its line,
// and the nearer to it the closer to the passer. The interceptor is the one nearest the line, but a goalkeeper
// who can reach it always takes it. Outputs (each may be null): his distance
// (r when nobody), his index (-1), how many reach it near the start, how many
// within a metre of the line. Returns how many can reach it.
int32_t Spielfeld_Pass_Abfangen(Spielfeld* s, bool gegner, int32_t akteur, float tx, float ty, float* bester_abstand,
                                int32_t* abfaenger, float r, int32_t* nah_am_start, int32_t* ganz_nah);

// A point on the circle of radius r + 10 around the actor (`a` is actor `i`;
// null takes it from the match) that lies on the pitch with nobody within half
// a metre. With `rueckwaerts` it lies toward the actor's own goal line, else on
// a random side. Gives up after a bounded number of draws; the last point then
// stands, moved onto the pitch.
void Spielfeld_Zufallsziel(Spielfeld* s, int32_t i, const Spielfeld_Akteur* a, float r, int32_t* aus_x, int32_t* aus_y,
                           bool rueckwaerts);

// Restarts the flight clock of the match module's current ball where a flight
// with the current action's launch speed reaches the ball's present height.
void Spielfeld_Ball_Hoehe_Anpassen();

// On the pitch, its lines included.
bool Spielfeld_Punkt_Im_Feld(float x, float y);

// The referee stands still and neither whistles nor waits for an animation.
// The restarts wait on their own conditions (the taker in place, the whistle's
// countdown); a restart that must wait for the referee may ask it.
bool Spielfeld_Schiedsrichter_Bereit(const Spielfeld* s);

// Now and then a resting player changes to another idle animation.
void Spielfeld_Ruheanimation_Wechseln(Spielfeld_Akteur* a);
