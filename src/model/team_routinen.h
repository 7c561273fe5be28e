// The team module's share of the day step: every day the league strength
// tables, injuries with their insurance and treatment, the youth scouts' finds
// and the drift of morale; every week the training plan, the wages and
// premiums, the assistants' turns and tactic familiarity; every month the
// managers' staff contracts.
#pragma once

#include <cstdint>
#include <map>

#include "records/bank.h"

// Places of a league's block in the team module's league tables: the five
// strength groups of Team_Staerke averaged over the league's clubs, and the
// balance of strength against form in the last place.
constexpr int TEAM_LIGA_BALANCE = 29;

void Team_Jeden_Tag();

// What the daily routine saw since the program started (not saved), for the
// season driver's figures: the days each club of a league began with no
// goalkeeper at all in its squad, by club.
struct Team_Zaehler {
  std::map<int32_t, int32_t> tage_ohne_torwart;
};
Team_Zaehler& Team_Zaehler_Schreiben();
inline Team_Zaehler Team_Zaehler_Lesen() { return Team_Zaehler_Schreiben(); }
// Every seventh day: the youth players' pre-contract salaries; for every
// ordinary club the weekly training plan, the players' week, the week's wages
// and premiums, in turn a fresh line-up, transfer search and match tactics or
// fresh basic tactics, the squad growing used to the tactics it trains, and a
// manager's youth work. Each club's own week is a task of its own
// (Vereine_Einzeln); the bank books what the clubs owe after them, in club
// order.
void Team_Assistenten_Jede_Woche();
// The monthly contract notices of every manager's staff.
void Team_Jeden_Monat();
void Team_Personal_Vertraege_Pruefen(int teamnr);

// What the club pays in one week in one booking category, as the weekly
// routine books it: 26 salaries, 27 insurance premiums, 33 doctors, 34
// assistants, 35 youth scouts, 37 youth players under pre-contract, 38 the
// youth work of a manager's club; 0 for any other category.
Betrag Team_Wochenkosten_Berechnen(int teamnr, int kategorie);

// How robust the player is today against an injury outside a match: higher is
// safer. Robustness counts 40 %, freshness 45 %, youth 15 %.
int32_t Team_Verletzungsrisiko(int spnr);
