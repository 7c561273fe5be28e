// Set pieces and ball chasers. When play stops the restart is set up: the ball
// is placed, the players who take part get their set-piece role (taker,
// partner, wall) and everybody thinks once so that the behaviours walk them to
// their places. In open play the same chooser picks, per side, the player who
// reaches the ball first.
#pragma once

#include <cstdint>

struct Spielfeld;

// Set-piece roles.
constexpr uint8_t ROLLE_ABSTOSS = 4;
constexpr uint8_t ROLLE_ECKE = 7;
constexpr uint8_t ROLLE_EINWURF = 10;
constexpr uint8_t ROLLE_EINWURF_ANNAHME = 14;
constexpr uint8_t ROLLE_ANSTOSS = 15;
constexpr uint8_t ROLLE_ANSTOSS_PARTNER = 16;
constexpr uint8_t ROLLE_ELFMETER = 18;
constexpr uint8_t ROLLE_FREISTOSS = 21;
constexpr uint8_t ROLLE_FREISTOSS_PARTNER = 25;
constexpr uint8_t ROLLE_MAUER = 29;  // 29..32, in the order chosen
constexpr int STANDARD_MAUER_MAX = 4;

// The set-piece flags of a match (Spielfeld::standard_flag).
constexpr int STANDARD_FREISTOSS_TORNAH = 0;
constexpr int STANDARD_ELFMETER = 1;
constexpr int STANDARD_ECKE = 2;

// A penalty at the end where the ball lies.
void Spielfeld_Elfmeter(Spielfeld* s);
// A free kick at (x, y) for side `seite`, with a wall of the other side: up to
// four players the nearer the kick is to the goal, one when it is far, wide or
// near the goal line.
void Spielfeld_Freistoss(Spielfeld* s, float x, float y, int32_t seite);

// One kick of a penalty shoot-out by side `seite` with the taker `schuetze`
// (a player number) in the match with handle `spiel`.
void Spielfeld_Elfmeterschiessen_Starten(int32_t spiel, int32_t seite, int32_t schuetze);
// False while a shoot-out kick of the match is under way.
bool Spielfeld_Elfmeterschiessen_Bereit(int32_t spiel);

// The ball chasers of both sides and, at a restart, its taker.
void Spielfeld_Balljaeger_Waehlen(Spielfeld* s);

// The step of a restart: substitutions, the choice of the taker, every actor
// thinks once. 0 when nothing was set up, 1 when an actor was put straight on
// his place, 2 when a player still stands more than 915 from the centre spot.
uint8_t Spielfeld_Standard_Aufstellen(Spielfeld* s);
