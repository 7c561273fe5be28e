// The stock exchange: two exchanges of firms and one of the clubs of a
// league. Prices take a random walk pulled toward a target every day, a
// club's share is set to its fundamental value after its matches, the season
// end delists the clubs outside the best places, and the exchanges' reference
// shares set the currency factors.
#pragma once

#include <cstdint>

#include "records/bank.h"

struct Liste_Element;

constexpr int BANK_BOERSE_LIGA = 2;  // the league's exchange
constexpr int BANK_KEIN_VEREIN = 255;
constexpr float BANK_KURS_MIN = 15.0f;
constexpr float BANK_KURS_MAX = 99999.0f;  // no traded share costs more

// At game start, after Bank_Listen_Anlegen: the league of the first manager
// goes on the league exchange, thirty days of prices fill the histories, and
// the firms' targets start at their prices.
void Bank_Init();
// One exchange (0..2), null for another number or while the bank is off.
const Boerse* Bank_Boerse(int nummer);

// The daily move of every price and the currency factors that follow.
void Bank_Kurse_Tagesschritt();

// anzahl > 0 buys, anzahl < 0 sells -anzahl; still: no questions, messages
// or cut-scenes. False when nothing could be traded (the bank screen's count
// then holds what would go); true when traded or declined at the question.
bool Bank_Aktien_Handel(int32_t team, int32_t anzahl, int boerse, int slot, bool still);
// The most shares the club can buy now (balance and credit line, the limit
// per firm) or sell (its holding).
int32_t Bank_Aktien_Max(int32_t team, int boerse, int slot, bool verkaufen);
// The most shares of one firm a club may hold on that exchange (0 for another number).
int32_t Bank_Aktien_Limit(int boerse);
// The current price; -1 for a bad exchange or slot.
float Bank_Aktienkurs(int boerse, int slot);
// A club's fundamental value: its table place and that of its league's
// expectations, and its strength.
float Bank_Aktienkurs_Team(int32_t team);
// The same from the figures: in_liga false counts the club as middling;
// platz 1 is the top of `teams` clubs (-1 not placed yet), erwartet the
// club's place in per cent (0 the top), staerke its overall strength (700 to
// 1000 make 0 to 100).
float Bank_Aktienwert(bool in_liga, int32_t platz, int32_t teams, int32_t erwartet, int32_t staerke);
Betrag Bank_Waehrung_Umrechnen(Betrag betrag, int von, int nach);
// After a match of a listed club: art 1 it won, 2 it lost.
void Bank_Aktien_Nach_Ergebnis(int32_t team, int art);
// At the end of the league's season, with its clubs in table order.
void Bank_Aktien_Saisonende(const int32_t* beste, int anzahl);
// The club's next holding after the cursor (null at the start) on that
// exchange and slot (-1 any); null at the end.
const Bank_Aktie* Bank_Aktien_Naechste(int32_t team, Liste_Element** cursor, int boerse, int slot);
