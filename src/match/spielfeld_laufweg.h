// What a field player without the ball settles in one think, whether his side
// has the ball or not: where he runs, how fast, how urgently and with which
// action, and when he thinks again. Also the steps the two think routines
// share: cutting out the ball's path, the header or overhead kick for a high
// ball, a free spot at a distance from the ball, his place in the box at a
// free kick or a corner, his part in the other restarts, and queuing the run.
// Centimetres, cm/s and seconds.
#pragma once

#include <cstdint>

struct Spielfeld;

// The action every run starts with: the animation follows the speed.
constexpr int32_t LAUFWEG_SPRINT = 4;

// Priorities: 0 queues nothing; from LAUFWEG_VORRANG on a short run keeps its
// speed and its template.
constexpr int32_t LAUFWEG_VORRANG = 101;

struct Spielfeld_Laufweg {
  float x;  // target
  float y;
  float tempo;  // cm/s
  int32_t prioritaet;
  float reaktion;     // the think timer's start; 0 leaves it off
  int32_t vorlage;    // action template
  float bild_zeit;    // ms per frame, -1 for the template's own
  int32_t schleifen;  // 1 for a tackle, else -1
};

// A player who stays where he is, unless his think decides otherwise.
Spielfeld_Laufweg Spielfeld_Laufweg_Beginnen(const Spielfeld* s, int32_t akteur);

// The think's test whether the match loop's pacing tick falls in this step:
// only then does a player look for the ball anew.
bool Spielfeld_Denktakt(const Spielfeld* s);

// Cutting the ball's path: the foot of the perpendicular from player `akteur`
// onto the ball's line of motion, when it lies between 70 cm and 10 m from him
// and nearer the goal line at `tor_x` than he is (farther with `weiter`). The
// point is moved to where a ball in the air comes down low enough. Running at
// `tempo` he meets the ball there, or where his run has taken him by the time
// the ball gets there; true when that is within 0.4 s and on the pitch. Then
// (aus_x, aus_y) is the meeting point and *abstand his distance from the
// path. *versatz (may be null) gets the meeting point's distance from the foot
// whenever the meeting point was worked out, and stays as it is otherwise.
bool Spielfeld_Passweg_Abfangen(Spielfeld* s, int32_t akteur, float tor_x, bool weiter, float tempo, float* aus_x,
                                float* aus_y, float* abstand, float* versatz);

// The header or overhead kick for a ball that is `hoehe` high (above 2.10 m)
// where player `akteur` meets it, at the target of `w`, with reach value `weg`
// and the ball `versatz` to his side; nothing when his current action allows
// no contact. A height below -2.10 m stands for a meeting point found by
// cutting the path: the height there follows from the flight. He thinks again
// in a second; a fitting action becomes the template of `w` with its frame
// time.
void Spielfeld_Laufweg_Kontakt(Spielfeld* s, int32_t akteur, Spielfeld_Laufweg* w, float weg, float hoehe,
                               float versatz, bool fallrueckzieher);

// A free spot on the circle `radius` + 10 cm around the ball for player
// `akteur`; with `rueckwaerts` on his own goal's side of it.
void Spielfeld_Laufweg_Zufallsziel(Spielfeld* s, int32_t akteur, float radius, bool rueckwaerts, Spielfeld_Laufweg* w);

// His place in the box in front of the goal at `tor_x`: 8 to 9 m out, up to
// 18 m either side of the middle; `richtung` +1 for the goal at x = 0, -1 for
// the one at x = L.
void Spielfeld_Laufweg_Strafraum(int32_t tor_x, int32_t richtung, Spielfeld_Laufweg* w);

// His part in a restart, by the match state: keeping the distance from the
// ball at a throw-in, a corner and a kick-off, leaving the penalty area at a
// goal kick or a penalty, staying in his half at a kick-off, waiting in the
// centre circle during a shoot-out, strolling while play stands after a foul;
// at every restart he gives up his claim on the ball. `richtung` is +1 when
// his side attacks the goal at x = 0, `ball_abstand` his distance from the
// ball and `tempo` his speed. With `verteidigt` the rules of the side without
// the ball: at a throw-in every run that keeps a speed comes first, at a kick-off
// only a target in the other half is corrected (and thinks anew at once) and
// a run already at priority 100 goes round the circle, and in a shoot-out he
// thinks anew at once. The free kick each side handles itself.
void Spielfeld_Laufweg_Standard(Spielfeld* s, int32_t akteur, int32_t richtung, float ball_abstand, float tempo,
                                bool verteidigt, Spielfeld_Laufweg* w);

// Queues the run when its priority is not 0: the target kept on the pitch, a
// run of under 50 cm (the two axes added) walked, under 10 cm stood. With
// `nur_sprint` that holds only for a plain run below LAUFWEG_VORRANG.
void Spielfeld_Laufweg_Ausgeben(Spielfeld* s, int32_t akteur, Spielfeld_Laufweg* w, bool nur_sprint);
