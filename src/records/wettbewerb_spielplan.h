// Who plays whom on every match day of a competition: the league fixture
// template (built-in patterns for some team counts, a round robin for the
// others), home and away of second halves and second legs, the knock-out draw,
// the number of matches per match day, the entry of a match day's pairings into
// the competition's match list and the home right of amateur clubs.
//
// Pairings are positions ("slots") in team list A of the record; the team
// numbers are looked up in list A when the matches are written.
#pragma once

#include <cstdint>
#include "records/haken.h"

struct Wettbewerb_Daten;

// Leagues of more teams have no fixtures: the game cannot start with one.
constexpr int WETTBEWERB_MAX_LIGA_TEAMS = 24;
// The pairing buffer holds this many pairs (home slot, away slot).
constexpr int WETTBEWERB_MAX_PAARUNGEN = 64;
constexpr uint8_t WETTBEWERB_KEIN_SLOT = 255;

// After reading the configuration and after loading a game: every league's
// fixture pattern and template, and every competition's match list.
void Wettbewerbe_Vorbereiten();
// The built-in pattern for a team count (the count itself), 0 when there is none.
int Wettbewerb_Spielplan_Muster(int teams);
// The league template of one half-season; nothing for knock-out competitions
// or more than 24 teams.
void Wettbewerb_Spielplan_Bauen(Wettbewerb_Daten* w);
// The round robin of `teams` (2..24) slots: teams + teams % 2 - 1 match days of
// teams / 2 pairs, written match day by match day as (home, away) into `aus`
// (when given). An odd count leaves one team free on each match day. Returns
// the number of match days, 0 for a count outside 2..24.
int Wettbewerb_Rundenplan_Erzeugen(int teams, uint8_t* aus);

// Matches of a match day (-1 = the current one).
int Wettbewerb_Spiele_Pro_Spieltag(const Wettbewerb_Daten* w, int spieltag);
// The same by id; -1 for an unknown id or a match day below -1.
int Wettbewerb_Anz_Spiele_Spieltag(int32_t id, int spieltag);
// The first draw position of a match day: twice the matches of the match days before it.
int Wettbewerb_Los_Versatz(const Wettbewerb_Daten* w, int spieltag);
// Matches of the earlier match days and of the earlier legs (-1 = current) of
// this one: the place of a match day's first match in the competition's list,
// for a caller that locks its matches by index (the game locks them by round,
// leg and pairing).
int Wettbewerb_Spiele_Davor(const Wettbewerb_Daten* w, int spieltag, int spiel);
// The pairs of a match day and leg, in the module's pairing buffer (valid until
// the next call); a slot of 255 is no slot. Null record: the buffer zeroed.
const uint8_t* Wettbewerb_Paarungen_Holen(const Wettbewerb_Daten* w, int spieltag, int spiel);

// Writes the teams of the pairings into the match list: a knock-out
// competition's current match day, a league's whole season while it stands at
// its first match day.
void Wettbewerb_Spiele_Eintragen(Wettbewerb_Daten* w);
// The knock-out draw of the current match day.
void Wettbewerb_Auslosen(Wettbewerb_Daten* w);
// Hands the draw to the draw screen when the manager wants to see it.
void Wettbewerb_Auslosung_Zeigen(Wettbewerb_Daten* w);
// The current match day's draw, its matches into the match list, the draw
// shown and the ties put in order: what a started competition does before
// each match day it enters at once.
void Wettbewerb_Spieltag_Vorbereiten(Wettbewerb_Daten* w);
// An amateur club plays a single match at home against a professional one.
void Wettbewerb_Spiele_Ordnen(Wettbewerb_Daten* w);
// A club of the home country that plays in no league, or one of an amateur league.
bool Wettbewerb_Team_Amateur(int team);
