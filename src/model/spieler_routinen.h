// The player module's share of the day step: birthdays and old age and then
// the training effect every day, the transfer counters every week, contracts,
// insurance and retirements every month, the statistics counters every year.
// Players outside every played league system are passed by.
#pragma once

#include <cstdint>

void Spieler_Jeden_Tag();
void Spieler_Transferzaehler_Jede_Woche();
void Spieler_Jeden_Monat();
// Called by the monthly step: a computer club in debt or beyond its wage
// budget offers its best-paid player for sale (one at a time, while its squad
// is above what its match days need); beyond its credit line it lets him go
// to the transfer market at once, down to the smallest squad its assistant
// looks for (never one of its last two keepers). Its overdraft costs the
// higher rate, and the wages it had signed in better years outran its income
// for seasons: skipping renewals alone could not cut them fast enough.
void Spieler_Freistellen();
void Spieler_Statistik_Jedes_Jahr();

// A player's birthday falls on the day of the year (0..364) given by his
// name's first letter times his appearance word.
bool Spieler_Hat_Geburtstag(int spnr, int32_t jahrestag);
// Whether the player, at his present age, decides to end his career: the same
// answer every month for the same player and age. A field player may stop
// from 34 on and always does from 37, a keeper from 39 and from 42.
bool Spieler_Karriereende_Ziehen(int spnr);

// A kind-4 news item to the team, when it has a human manager.
void Spieler_Melden(int teamnr, const char* format, ...) __attribute__((format(printf, 2, 3)));
