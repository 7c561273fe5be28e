// Goals, cards and the events of a match. Everything the engine reports passes
// through one classifier, which stores it in the match records, leaves it in
// the match object for the view and the in-match team screen to announce, and
// marks a sent-off player. Around it: the crowd's and the players' reactions
// when the ball crosses the goal line, the goal itself once the ball rests in
// the net, and the referee's card decision after a foul.
#pragma once

#include <cstdint>

struct Spielfeld;

// Bits of an event word.
constexpr uint32_t SPIELFELD_EREIGNIS_SEITE_0 = 0x1;      // set by the classifier: side 0's event
constexpr uint32_t SPIELFELD_EREIGNIS_TOR = 0x2;          // also a save: 0x402
constexpr uint32_t SPIELFELD_EREIGNIS_TORSCHUETZE = 0x4;  // the goal is credited to the player
constexpr uint32_t SPIELFELD_EREIGNIS_GELB = 0x10;
constexpr uint32_t SPIELFELD_EREIGNIS_GELBROT = 0x20;
constexpr uint32_t SPIELFELD_EREIGNIS_ROT = 0x40;
constexpr uint32_t SPIELFELD_EREIGNIS_KOPFBALL = 0x80;  // the goal came from a high ball
constexpr uint32_t SPIELFELD_EREIGNIS_EIGENTOR = 0x200;
constexpr uint32_t SPIELFELD_EREIGNIS_PARADE = 0x400;
constexpr uint32_t SPIELFELD_EREIGNIS_KURZ_1 = 0x2000;  // set by the classifier from the short counters
constexpr uint32_t SPIELFELD_EREIGNIS_KURZ_2 = 0x4000;
constexpr uint32_t SPIELFELD_EREIGNIS_DENKPAUSE = 0x8000;
constexpr uint32_t SPIELFELD_EREIGNIS_FOUL = 0x10000;
// A player is hurt and play stops. The second value of the event is the injury
// number (0..41), not a player: the view names the injury by it.
constexpr uint32_t SPIELFELD_EREIGNIS_VERLETZUNG = 0x20000;
constexpr uint32_t SPIELFELD_EREIGNIS_WECHSEL = 0x40000;
constexpr uint32_t SPIELFELD_EREIGNIS_ABSEITS = 0x80000;  // with the most advanced attacker
constexpr uint32_t SPIELFELD_EREIGNIS_FOUL_OHNE_OPFER = 0x100000;

// Card states of a player.
constexpr uint8_t KARTE_KEINE = 0;
constexpr uint8_t KARTE_VERWARNT = 8;
constexpr uint8_t KARTE_GELB = 0x10;
constexpr uint8_t KARTE_GELBROT = 0x20;
constexpr uint8_t KARTE_ROT = 0x40;

// State-word bits of a sent-off player.
constexpr uint32_t SPIELER_GELBROT = 0x100;
constexpr uint32_t SPIELER_ROT = 0x200;

// Classifies and books event word `wort` of player `spieler` (actor 0..31, -1
// none) with the second player `zweiter` (-1 none; the injury number with an
// injury). Announced kinds go into the match object's last event with its
// `Neu` flag; stored kinds go into the stored match's events.
void Spielfeld_Statistik_Ereignis(Spielfeld* s, uint32_t wort, int32_t spieler, int32_t zweiter);

// The weight of a goal for side `seite`'s team (its club number `team`) in a
// tie, from the tie evaluation before the goal (`vorher`), with this goal
// (`danach`) and with two more goals of the side (`zwei_mehr`): the club that
// goes through, -1 or -2 while open. 5 when the goal turns the tie, 4 when the
// team is through, 3 when two more goals would take it through, 1 when the tie
// stays open, else 0.
int32_t Spielfeld_Tor_Gewicht(int32_t vorher, int32_t danach, int32_t zwei_mehr, int32_t team);

// The reactions to a goal of side `seite` at the moment the ball crosses the
// line: the crowd by the goal's weight, the players' celebrations.
void Spielfeld_Torjubel(Spielfeld* s, int32_t seite);
// The same with the weight `gewicht` (0..5) and the tie's answer `danach` with
// this goal (-2: no knock-out decision, as in a league match).
void Spielfeld_Torjubel_Gewichtet(Spielfeld* s, int32_t seite, int32_t gewicht, int32_t danach);

// The ball rests in the net at end `ende` (1 for the goal line at x = 10800):
// the score, the goal event, the keeper's counter.
void Spielfeld_Tor_Zaehlen(Spielfeld* s, int32_t ende);

// The referee's decision after a foul: a card or a warning, a sending-off into
// the substitution list, and the foul event.
void Spielfeld_Foul_Ahnden(Spielfeld* s);
