// What a club may pay, measured against its means (squad/team_mittel.h): the
// interest its salary offers carry, its wage budget and the squad it needs.
#pragma once

#include <cstdint>

// The squad a club needs for its match days: eleven and seven on the bench.
// Below it a computer club beyond its wage budget still renews and signs, at
// salaries within its budget's share of one player.
constexpr int TEAM_KADER_BEDARF = 18;
// A match squad: the eleven and five on the bench. A computer club beyond its
// wage budget whose players fit to play fall short of it signs as well.
constexpr int TEAM_SPIELKADER = 16;
// The smallest squad from which a computer club beyond its credit line still
// offers a player for sale.
constexpr int TEAM_KADER_NOTVERKAUF = 15;

// The interest that a club's salary offer carries above a player's normal
// salary (the offer is 80 % of the normal salary plus 20 % times
// (100 + interest) %): a manager's club as given, a computer club's weighed
// by its financial strength.
int32_t Team_Gehalt_Interesse(int teamnr, int32_t interesse);
// What a computer club's players' wages may come to in a year.
int64_t Team_Lohnbudget(int teamnr);
// What a club's players earn in a year, all contracts together.
int64_t Team_Lohnsumme(int teamnr);
// Whether a computer club's yearly wages, with `zusatz` more, would pass
// what its income can carry (managers' clubs: never).
bool Team_Gehaelter_Ueber_Budget(int teamnr, int64_t zusatz);
// Whether a yearly salary is one a computer club beyond its budget may still
// pay to fill the squad its match days need: no more than its budget's share
// of one player of that squad (managers' clubs: any). Short of players, such
// a club had renewed and signed at whatever salary, and the stars it kept
// held its wages above its income for good.
bool Team_Gehalt_Fuer_Den_Bedarf(int teamnr, int64_t gehalt);
