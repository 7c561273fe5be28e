// What follows a competition's match day: the legs and match days counted on,
// knock-out ties decided over their legs, a league's table order stored in the
// record, the next knock-out round drawn, a finished stage with its winner and
// prizes, the qualified clubs sent into the entrant lists of the competitions
// their places lead to, and the next stage started.
#pragma once

#include <cstdint>
#include "records/haken.h"

struct Spiele_Tabelle;
struct Wettbewerb_Daten;

// A tie's evaluation: a team number when a team is through, else one of these.
constexpr int WETTBEWERB_KEINE_ENTSCHEIDUNG = -1;  // level after all legs; a decision is still needed
constexpr int WETTBEWERB_OFFEN = -2;               // legs still to play, or level where no decision is needed

// The match day of the competition has been played: results, tables,
// progression (the match day calls it for every competition of the day).
void Wettbewerb_Spieltag_Abschliessen(int32_t id);
// Every qualification target an editor left marked (-3) becomes "none" (-1).
// Run around the modules of the day step, at a match day's close and at the
// season's end, so that no season goes on with a mark in place of a target.
void Wettbewerb_Quali_Reparieren();
// The match day's order: a league's table into list C and the place values, a
// knock-out round's winners then losers into list C.
void Wettbewerb_Spieltag_Auswerten(Wettbewerb_Daten* w);

// Who is through in a tie (`paarung`) of a match day (-1 = the current one)
// over its legs, with extra goals added to the home and away side of one leg
// (-1 = the current leg): the team, WETTBEWERB_KEINE_ENTSCHEIDUNG or
// WETTBEWERB_OFFEN. Wins decide first, then goals over all legs, then, where
// away goals count double, the goals scored away. With a team through, the out
// values get winner and loser.
int Wettbewerb_Paarung_Pruefen(const Wettbewerb_Daten* w, int spieltag, int paarung, int spiel, int extra_heim,
                               int extra_gast, int* verlierer, int* sieger);
// The same by id for the current leg: which team would be through if one more
// goal fell.
int Wettbewerb_Paarung_Auswerten(int32_t id, int spieltag, int paarung, int extra_heim, int extra_gast, int* verlierer,
                                 int* sieger);

// A league's current table into list C and the place values (nothing for
// knock-out competitions and competitions without a match list).
void Wettbewerb_Tabelle_Uebernehmen(Wettbewerb_Daten* w);
// The clubs of a finished stage (`w`, its first group) go on through the five
// qualification lists into the entrant lists of the competitions their places
// lead to.
void Wettbewerb_Qualifikanten_Verteilen(Wettbewerb_Daten* w);
// Promotion and relegation of a finished league: the rule settings of managed
// clubs move with them.
void Wettbewerb_Auf_Abstieg(Wettbewerb_Daten* w);
// The places of the whole league system of a competition: its team count and
// those of every competition above and below it in its league tree; 0 when
// the tree loops or without table. No screen shows it; one that gives a
// club's place out of all places of its league system may call it.
int Wettbewerb_Gesamt_Plaetze(int32_t id);
// The round a club has reached in a competition goes to its manager's career
// record: the stage's current match day counted over the whole competition,
// from 1 (one past the final for a cup's winner). Draws no random number.
void Wettbewerb_Runde_Erreicht(const Wettbewerb_Daten* w, int team);
// A club's match bonus of the competition: result 1 a win, 0 a draw.
void Wettbewerb_Praemie_Buchen(int32_t id, int team, int ergebnis);
