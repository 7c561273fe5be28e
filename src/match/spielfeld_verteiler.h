// The actor dispatcher: every engine step each actor that has to think gets
// the one behaviour that fits its role and the state of the match. Also the
// running and sprint speeds the behaviours hand to the movement, and each
// player's heat map of where he has been.
#pragma once

#include <cstdint>

struct Spielfeld;
struct Spielfeld_Spieler;

// The behaviours an actor can be given.
enum class Spielfeld_Verhalten {
  Keins,           // nothing this step
  Bank,            // a substitute on the bench
  Abgang,          // the players walk off at half-time and at the end
  Standard,        // a set-piece role: throw-in, kick, substitution, injury
  Ballfuehrer,     // he has the ball, or claims it
  Torwart,         // the goalkeeper, unless he holds the ball
  Freilaufen,      // his side has the ball, or the pass is meant for him
  Verteidigen,     // the other side has the ball
  Schiedsrichter,  // actor 32
  Linienrichter,   // actors 33, 34 and 36
  Trainer,         // actors 49 and 50
};

// Which behaviour actor i (0..50) gets when he thinks now; Keins also for the
// ball and the pitch objects.
Spielfeld_Verhalten Spielfeld_Verhalten_Waehlen(const Spielfeld* s, int32_t i);

// Runs the behaviour of actor i, who has to think. A player on the pitch is
// entered in his heat map first; outside open play a player without a role
// gives up his claim on the ball. The ball and the pitch objects only lose
// their think flag.
void Spielfeld_Akteur_Verteiler(Spielfeld* s, int32_t i);

// Running speed of a player in cm/s: his agility and how aggressively he is
// told to play; below 70 % energy he slows down. At least 10 km/h.
float Spielfeld_Spieler_Tempo(const Spielfeld_Spieler* p);
// Sprint speed in cm/s with the side's commitment as bonus; below 10 % energy
// he slows down unless `muedigkeit_egal`. At least 10 km/h.
float Spielfeld_Spieler_Sprinttempo(const Spielfeld_Spieler* p, bool muedigkeit_egal, int32_t bonus);

// The heat map has 10 x 10 cells over the pitch, each counting 0..3 visits.
constexpr int HEATMAP_SPALTEN = 10;
constexpr int HEATMAP_ZEILEN = 10;
// A visit of the cell at (x, y): counted once until he leaves the cell, and
// never beyond 3. A null player is ignored.
void Spielfeld_Heatmap_Eintragen(Spielfeld* s, Spielfeld_Spieler* p, int32_t x, int32_t y);
// The count of one cell of a heat map.
int32_t Spielfeld_Heatmap_Zelle(const Spielfeld_Spieler* p, int32_t spalte, int32_t zeile);
// Turns every player's heat map by 180 degrees for the change of ends.
void Spielfeld_Heatmap_Spiegeln(Spielfeld* s);
