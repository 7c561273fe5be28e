// Movement and ball physics: every engine step each active actor runs toward
// the target of its current action while its animation plays, players spend
// and regain energy, and the ball rolls with friction, flies, bounces, runs
// with its dribbler and is taken by the player a pass is meant for.
// Centimetres, cm/s and milliseconds; a step is SPIELFELD_SCHRITT_ZEIT long.
#pragma once

#include <cstdint>

struct Spielfeld;
struct Spielfeld_Akteur;

// Frame times of the animation sets: milliseconds per frame and the speed at
// which a set plays at its own rate. Run once when the match module starts.
void Spielfeld_Vorlagen_Vorbereiten();

// Aims the actor's velocity at the target of his current action with the
// given speed; an actor whose ground deceleration is set (the ball) gets his
// decelerations along the same direction.
void Spielfeld_Geschwindigkeit_Setzen(Spielfeld_Akteur* a, float tempo);

// The action step of actor i (`a` is his record): advances his animation by
// `zeit` ms, frame by frame; at the end of a cycle the animation repeats, its
// loop count runs down, or the next queued action takes over. A player spends
// or regains energy on every frame of a pacing tick.
void Spielfeld_Aktion_Schritt(Spielfeld* s, int32_t i, Spielfeld_Akteur* a, int32_t zeit);

// Moves actor i by `zeit` ms: friction (the ball), the flight and its bounce,
// arriving at the target, the ball's dribbler and the pass receiver.
void Spielfeld_Physik_Schritt(Spielfeld* s, int32_t i, Spielfeld_Akteur* a, int32_t zeit, bool ist_ball);

// Credits the way the actor went since his last logged position to his
// running distance (in open play, scaled by the match's pacing) and logs the
// position anew.
void Spielfeld_Strecke_Buchen(const Spielfeld* s, Spielfeld_Akteur* a);
