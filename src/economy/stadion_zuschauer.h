// Attendance, ticket prices and season tickets: how many come to a match and
// into which stands, what the gate and the snack bars bring, the ticket-price
// assistant, the top-match surcharge, the season-ticket sale on 1 July and
// the season's home-match statistics.
#pragma once

#include <cstdint>

struct Spiele_Spiel;
struct Stadion_Daten;

// The base ticket price of the club's league level: 24 at the top (and for a
// club without a league), 8 at level 0.
float Stadion_Preisfaktor(int32_t team);
// The standard season-ticket price: 80 % of one ticket at the base price for
// every match day of the club's league (17 without one, or when ignored).
float Stadion_Dauerkarten_Preis_Standard(int32_t team, bool liga_ignorieren);
// Season-ticket revenue at the standard or at the club's own price.
int32_t Stadion_Einnahmen(int32_t team, bool standard);
// How attractive the club's stadium is for its league level, 0..120.
int32_t Stadion_Attraktivitaet(int32_t team);
// The top-match surcharge in percent the home club asks of this match.
int32_t Stadion_Topzuschlag(int32_t heim, int32_t gast, int32_t wettbewerb);

// The demand before parking, snack bars and weather: r the drawn balance
// factor, a the match's attraction, b the same doubled when the guests play
// in a higher league, t the mix of stadium attraction and fan work.
int32_t Stadion_Nachfrage(int32_t r, int32_t a, int32_t b, int32_t t);

// The attendance of a match played in the venue's stadium (venue = a club).
// a: the match's attraction in percent; the shares: percent of the gate
// money for home and guest (0 books nothing); belegung: null or six
// occupancies in percent; schaetzen: compute only (nothing booked, drawn,
// flagged or recorded); zuschlag: percent on every ticket.
int32_t Stadion_Zuschauer_Berechnen(int32_t ort, Spiele_Spiel* spiel, int32_t a, int32_t anteil_heim,
                                    int32_t anteil_gast, int32_t* belegung, bool schaetzen, int32_t zuschlag);
// The ticket-price assistant sets the home club's six prices before a match.
void Stadion_Assistent_Preise(int32_t ort, Spiele_Spiel* spiel, int32_t a);

// The yearly sale of season tickets to every club.
void Stadion_Dauerkarten_Verkauf();
// The season start: the sale (when the game sells season tickets), then every
// season record's figures cleared for the new season.
void Stadion_Saisonstart_Dauerkarten();
// The season-ticket instalment of this month; buchen marks the month (and
// any missed before it) paid and counts them in anzahl.
int32_t Stadion_Dauerkarten_Monatsrate(int32_t team, int32_t* anzahl, bool buchen);
// The weekly figure the finance screens expect of a stadium category.
int32_t Stadion_Wert_Berechnen(int32_t team, int32_t kategorie);

// After a home match in the club's own stadium: the season record's figures
// (einnahme: the match's gate income, anteil: the home club's share of it).
void Stadion_Spiel_Statistik(Stadion_Daten* stadion, const Spiele_Spiel& spiel, const int32_t (&zuschauer)[6],
                             int32_t anteil, float einnahme);
// After the match: the records that wait for this match's result get it.
void Stadion_Spiel_Eintragen(const Spiele_Spiel& spiel);
