// Filling a new match object: the competition, both clubs with their staff,
// tactics and line-ups, the players' instructions, set-piece takers,
// man-marking and match values; the ball, the officials and the fixed pitch
// objects in place; then the first kick-off. Also the small routines every
// engine routine shares: the initialised check, the goals each side attacks,
// the neutral state, the pitch objects and the nets.
#pragma once

#include <cstdint>

#include "match/spielfeld.h"

struct Spiele_Spiel;

// Actors of the pitch objects.
constexpr int AKTEUR_ECKFAHNE = 37;  // 37..40
constexpr int AKTEUR_NETZ = 41;      // 41..48, the parts of the two goals

// Set-piece takers per side, in this order.
constexpr int SCHUETZE_FREISTOSS = 0;
constexpr int SCHUETZE_ELFMETER = 1;
constexpr int SCHUETZE_ECKE = 2;

// `erzwingen` of Spielfeld_Daten_Eintragen.
constexpr int8_t SPIELFELD_NIE_AKTIV = -1;
constexpr int8_t SPIELFELD_AKTIV_BEI_BEDARF = 0;  // shown, or in a competition that plays every match

// Logs that the match module is not initialised; false.
bool Spielfeld_Modul_Nicht_Bereit();
// True when the match module is initialised; otherwise logs it. Inline, as
// nearly every engine routine asks first.
inline bool Spielfeld_Modul_Bereit() { return Spielfeld_Modul.initialisiert != 0 || Spielfeld_Modul_Nicht_Bereit(); }

// Fills `s` (kept: its view mode) from the stored match `spiel` with handle
// `spiel_id`, and runs the first kick-off when the match module holds the
// object. Every draw of the set-up comes from the match's own random stream;
// the game's main sequence stands where it was.
void Spielfeld_Daten_Eintragen(Spielfeld* s, const Spiele_Spiel* spiel, int32_t spiel_id, int8_t erzwingen);
// The same; without `anpfiff` the first kick-off is left to the caller
// (Spielfeld_Halbzeit_Anpfiff_Allein), which then draws on from the stream
// the object keeps.
void Spielfeld_Daten_Eintragen(Spielfeld* s, const Spiele_Spiel* spiel, int32_t spiel_id, int8_t erzwingen,
                               bool anpfiff);
// The same in two parts, for a match whose filling runs on a task of its own.
// Beginnen, in the day's order on the calling thread: the cleared object, its
// stream, the players' appearances booked (the statistics' sorted array grows
// and moves for a player's first record), and the sides' match strength
// (their premiums read the league tables, which a forfeit later in the day's
// set-up changes); false when there is nothing to fill. Fuellen, then, on any
// thread: the rest, which reads records the day's set-up leaves as they are
// and writes the object and its players' own values alone. Both draw from the
// match's stream the object keeps; the thread's stands where it was.
bool Spielfeld_Daten_Beginnen(Spielfeld* s, const Spiele_Spiel* spiel, int32_t spiel_id, int8_t erzwingen);
void Spielfeld_Daten_Fuellen(Spielfeld* s, const Spiele_Spiel* spiel);

// The part of the set-up for the squad records that hold a player: his
// instructions, his match values, the set-piece takers and the man-marking.
// Draws from the match's own stream, like the set-up.
void Spielfeld_Spieler_Eintragen(Spielfeld* s);

// The goal each side attacks, by the ends-swapped flag.
void Spielfeld_Tore_Setzen(Spielfeld* s);

// State 9 while a set piece is being prepared, else open play.
void Spielfeld_Zustand_Neutral(Spielfeld* s);

// The eight parts of the two goals at rest.
void Spielfeld_Szene_Objekte_Setzen(Spielfeld* s);

// Where the eight goal parts stand along the pitch (their resting and moving
// animations alike), then the match's goal parts placed there again; the
// first four swing when the ball hits the net of the end they stand at.
void Spielfeld_Torteile_Setzen(Spielfeld* s, const float (&pos_x)[8]);

// Clears the players' wait timers and their set-piece roles, except a
// goalkeeper's stance, walk or dive.
void Spielfeld_Rollen_Loeschen(Spielfeld* s);

// The ball is in the net at `ende`: that goal's four parts swing and come to rest.
void Spielfeld_Netz_Bewegen(Spielfeld* s, int32_t ende);
