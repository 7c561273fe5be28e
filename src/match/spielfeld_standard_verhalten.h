// The think routine of a player with a set-piece role: the taker walks to the
// ball, waits until everybody stands where the rules want them, throws or
// kicks, and hands the ball to the player-on-the-ball routine with a role that
// makes him play it at once. The same routine walks substitutes on and off the
// pitch and plays out an injury.
#pragma once

#include <cstdint>

struct Spielfeld;
struct Spielfeld_Akteur;

// Roles that other parts of the engine hand out and this routine walks through
// (the restart's own roles are in spielfeld_standard.h).
constexpr uint8_t ROLLE_KOMMT_REIN = 36;        // a substitute walking on
constexpr uint8_t ROLLE_GEHT_RAUS = 38;         // the player he replaces, walking off
constexpr uint8_t ROLLE_GEHT_RAUS_LAEUFT = 39;  // ... on his way to the touch line
constexpr uint8_t ROLLE_VERLETZT = 44;          // a player down after a foul
constexpr uint8_t ROLLE_VERLETZT_GEHT = 46;     // ... hurt, limping off
constexpr uint8_t ROLLE_VERLETZT_WEG = 48;      // ... fading out at the touch line

// State bits of a player who is out of play.
constexpr uint32_t SPIELER_VERLETZT = 0x40;
constexpr uint32_t SPIELER_HAT_FELD_VERLASSEN = 0x100000;

// What the player-on-the-ball routine is told to do with the ball handed to him.
constexpr uint8_t ROLLE_SCHIESSEN = 1;
constexpr uint8_t ROLLE_LUPFEN = 2;
constexpr uint8_t ROLLE_WEGSPIELEN = 3;
constexpr uint8_t ROLLE_EINWURF_WEG = 40;

// Player `akteur` (0..31) of side `seite` takes his next set-piece step.
void Spielfeld_Standard(Spielfeld* s, int32_t akteur, int32_t seite);

// The first other player (0..31) walking on or off whose current action has
// exactly the target x of `akteur`'s: the man he changes places with. Null
// when there is none.
Spielfeld_Akteur* Spielfeld_Gleiches_Ziel_Suchen(Spielfeld* s, int32_t akteur);

// Player `i` (0..31), hurt, has walked off: he sits on the bench, out of play
// for the rest of the match with his marks kept, and his club takes him out of
// its line-up; with `cotrainer_fragen` a co-trainer queues a substitute for him.
void Spielfeld_Verletzter_Geht(Spielfeld* s, int32_t i, bool cotrainer_fragen);

// The ball lies still: it has no velocity and no actor carries it in an animation.
bool Spielfeld_Ball_Ruht(const Spielfeld* s);
