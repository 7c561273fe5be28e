// The actors' queues: every actor of a match (players, officials, ball, pitch
// objects, coaches) does what its ring of four actions says, entry by entry.
// Behaviour routines never write an entry themselves; they ask for a slot and
// a target here, with a speed and an animation, and the action step and the
// physics play the ring.
#pragma once

#include <cstdint>

struct Spielfeld;
struct Spielfeld_Aktion;

// Animations chosen by the queue itself.
constexpr int32_t ANIMATION_STEHEN = 0;
constexpr int32_t ANIMATION_GEHEN = 2;
constexpr int32_t ANIMATION_LAUFEN = 3;
constexpr int32_t ANIMATION_NACH_TEMPO = 4;  // chosen by the speed of the entry
constexpr int32_t ANIMATION_ECKFAHNE = 12;   // 12..15 the four corner flags
constexpr int32_t ANIMATION_NETZ = 16;       // 16..23 the goal parts in motion
constexpr int32_t ANIMATION_NETZ_RUHE = 24;  // 24..31 the goal parts at rest
constexpr int32_t ANIMATION_SCHIRI_PFEIFT = 88;

// Flags of Spielfeld_Aktion_Setzen / _Platz.
constexpr int AKTION_ANHAENGEN = 1;     // behind the queued actions that are held
constexpr int AKTION_HALTEN = 2;        // the entry holds until its animation ends
constexpr int AKTION_NICHT_HALTEN = 4;  // the entry does not take the animation's hold

// Slot modes.
constexpr int AKTION_AKTUELL = 0;         // the current entry unless it is held
constexpr int AKTION_AKTUELL_IMMER = -1;  // the current entry even when held

// Queues an action for `akteur` (0..50): target (x, y, z), x = -1 taking the
// animation's own offsets; `tempo` in cm/s; `bild_zeit` -1 computes the frame
// time; p6, p7, p8 the action step's parameter bytes (p7 = -1: the animation's
// frame byte); `schleifen` the loop count (-1 none); `slot_modus` 0, -1 or the
// n-th slot ahead. True when a slot was found and written.
bool Spielfeld_Aktion_Setzen(Spielfeld* s, int akteur, float x, float y, float z, int32_t tempo, int32_t animation,
                             int start_bild, float bild_zeit, int p6, int p7, int p8, int schleifen, int slot_modus,
                             int flags);

// The slot finder and target writer: the slot relative to the current entry
// (0..3), or -1 when the ring is full.
int Spielfeld_Aktion_Platz(Spielfeld* s, int akteur, float x, float y, float z, int slot_modus, int flags);

// The speed of a slot; slot 0 also starts the motion toward its target.
void Spielfeld_Tempo_Setzen(Spielfeld* s, int akteur, int32_t tempo, int slot);

// The animation part of a slot; ANIMATION_NACH_TEMPO chooses by the speed.
void Spielfeld_Animation_Setzen(Spielfeld* s, int akteur, int32_t animation, int start_bild, float bild_zeit, int p6,
                                int p7, int p8, int schleifen, int slot);

// 0 at rest, 2 walking, 3 running, 4 sprinting.
int Spielfeld_Tempo_Klasse(const Spielfeld_Aktion& aktion);

// Puts an actor on a point; x = -1 takes the target of his current entry.
void Spielfeld_Akteur_Setzen(Spielfeld* s, int akteur, int32_t x, int32_t y, int32_t z);

// Starts a jump from the ground with the vertical speed vz0. No behaviour
// calls it (a flight is set with its action's vz0): one that makes an actor
// leave the ground outside an action may.
void Spielfeld_Sprung_Setzen(Spielfeld* s, int akteur, float vz0);
