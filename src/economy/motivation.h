// The premiums a manager promises his players and the friendly opponent he
// chose, as the motivation screen edits them: the rating of a premium against
// what the club's level makes usual, the working copy the rockers change, the
// lamps that say whether a rocker shows the confirmed amount, and whether the
// friendly symbols may be dragged onto the calendar.
#pragma once

#include <cstdint>

struct Menue_Icon;

constexpr int MOTIVATION_WIPPE_ERSTE = 2252;   // the eight rockers 2252..2259
constexpr int MOTIVATION_LAMPE_ERSTE = 2270;   // the eight lamps 2270..2277
constexpr int MOTIVATION_FREUNDSCHAFT = 2248;  // friendly symbols 2248 and 2249
constexpr int MOTIVATION_GEGNER = 2249;        // its state: the chosen opponent, -1 none

// Rates `betrag` of premium `nummer` (0..7) for the club 0..100: 50 at the
// usual amount, 100 at twice it or more, 0 at half or less. The usual amount
// goes to `referenz` when given. The salary base is the players' average
// salary with `gehalt_von_spielern`, else the league's salary divisor.
int32_t Ligen_Motivation_Bewerte_Praemie(int team, int nummer, int32_t betrag, bool gehalt_von_spielern,
                                         int32_t* referenz);

// What the club's confirmed premiums promise its players for a match of that
// kind, rated 0..100: the best rating among the premiums the match can earn
// (the cup premium in a national cup, the international one abroad; in the
// league the win and point premiums and the season's goals still within
// reach). 0 when none is promised.
int32_t Ligen_Motivation_Spiel(int team, bool pokal, bool national, bool international);

// The amounts the eight rockers show (not yet confirmed).
int32_t* Ligen_Motivation_Arbeitskopie();
// The club's confirmed amounts into the working copy; false without a table.
bool Ligen_Motivation_Arbeitskopie_Laden(int team);
// A proposal from the usual amounts, rounded, never below the confirmed ones.
void Ligen_Motivation_Vorschlag(int team);
// The confirmation answered yes: only raised amounts are taken, since a
// promise cannot be lowered during the season.
void Ligen_Motivation_Praemien_Check(int team);

// Lamp k is on when the confirmed premium k is not 0 and the rocker shows it.
void Ligen_Motivation_Lampen_Setzen();
// A friendly symbol may be dragged only once an opponent is chosen.
void Ligen_Motivation_Gegner_Ziehbar(Menue_Icon* icon);
