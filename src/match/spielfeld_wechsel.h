// The substitution queue of a match: per side seven incoming and seven
// outgoing places (player-record indexes, -1 empty), filled in pairs by the
// manager, the co-trainer and a sending-off, and carried out when play stops.
#pragma once

#include <cstdint>

struct Spielfeld;

constexpr int SPIELFELD_WECHSEL_PLAETZE = 7;

// Kinds of the co-trainer's check: which lines he strengthens first.
constexpr int32_t WECHSEL_DEFENSIV = 0;  // a defender comes on, a forward goes off
constexpr int32_t WECHSEL_MITTELFELD = 1;
constexpr int32_t WECHSEL_ZUFALL = 2;  // the lines in a random order

// Player `i` (0..31) stands in one of the two sides' outgoing lists.
bool Spielfeld_Geht_Raus(const Spielfeld* s, int32_t i);
// Player `i` (0..31) stands in one of the two sides' incoming lists.
bool Spielfeld_Kommt_Rein(const Spielfeld* s, int32_t i);

// Carries out every queued pair of both sides. At a kick-off the player going
// off is on the bench at once; at any other restart both walk, and play waits
// for them. A pair with an index outside -1..31 stays queued.
void Spielfeld_Auswechseln(Spielfeld* s);

// The co-trainer of side `seite` (0 or 1) looks for a substitution of kind
// `art` (WECHSEL_*; kinds above 2 take the lines in a random order) and queues
// it: per line the strongest bench player and the weakest on the pitch, the
// lines tried in the kind's order. `raus` names the player to take off, -1 to
// let him choose. Nothing happens without a co-trainer, while the ball is not
// in play, or when the side's substitutions are used up.
void Spielfeld_Auswechslung_Pruefen(Spielfeld* s, int32_t seite, int32_t art, int32_t raus);

// At a stoppage, before the queue is carried out: the co-trainer of a side
// brings a substitute on for every hurt player of it who has left the pitch
// with nobody queued for him, as he would have when the player went, had he
// been let then (the half-time whistle cut his walk off short, or a restart
// was being set up). Kinds and limits as in Spielfeld_Auswechslung_Pruefen,
// the kind by the side's attitude.
void Spielfeld_Verletzte_Ersetzen(Spielfeld* s);

// The line of player `i` by the middle of his two anchor points in his side's
// direction of play: 1 defence, 2 midfield, 3 attack.
int32_t Spielfeld_Spieler_Linie(const Spielfeld* s, int32_t i);
