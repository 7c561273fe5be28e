// Loans and fixed-term deposits, the interest on every balance, the central
// bank's rate moves and the bank's daily and monthly steps.
#pragma once

#include <cstdint>

#include "records/bank.h"

struct Liste_Element;

constexpr int BANK_LAUFZEIT_KLASSEN = 7;           // 1, 3, 6, 12, 24, 36 and 48 months
constexpr float BANK_KREDIT_GRENZE = 12000000.0f;  // what the bank lends one club in all
constexpr float BANK_REICHTUM_GRENZE = 600000000.0f;
constexpr float BANK_REICHTUM_REST = 80000000.0f;  // what a balance beyond that limit keeps
constexpr float BANK_GESCHENK = 10000000.0f;       // the unknown sponsor of the easiest level

// The class of a term of `monate` months: 6 from 48 months on, 5 from 36, 4
// from 24, 3 from 12, 2 from 6, 1 from 3, else 0.
int Bank_Laufzeit_Klasse(int32_t monate);
// The value after `monate` months at `zins` per cent a year, the interest
// added month by month; the value itself for less than one month.
Betrag Bank_Zinseszins(Betrag wert, int32_t monate, float zins);
// One of the BANK_ZINSSAETZE rates (BANK_ZINS_...); 0 for another index.
float Bank_Zinssatz(int nummer);
// What the bank would still lend the club: 12,000,000 less the principals of
// all its loans (from managers too), never below 0.
Betrag Bank_Kreditrahmen_Frei(int32_t team);

// anlage != 0: the giver puts `betrag` into a deposit (the taker is not
// used). anlage == 0: a loan of `betrag` from the giver (-1 the bank) to the
// taker. zins -1: the bank's rate of the term class. A deposit beyond balance
// and credit line, a bank loan beyond the lending limit and a club lender
// whose account does not cover the loan are refused (false, nothing booked);
// the first two set the bank screen's amount to what would go.
bool Bank_Anlage_Oder_Kredit(int32_t geber, int32_t nehmer, Betrag betrag, int32_t monate, int8_t anlage, float zins);
// The club's next loan or deposit after the caller's cursor (null at the
// start); null at the end.
const Bank_Anlage* Bank_Anlage_Naechste(int32_t team, Liste_Element** cursor);

// The central bank set its rate: the news of a cut or a rise (none when it
// stays), the first exchange's trend, and every rate of the bank derived anew.
void Bank_Leitzins_Setzen(float leitzins);
// The end of the daily step: due loans and deposits, interest on every
// balance, the cap on great wealth, the easiest level's sponsor and the audit
// of last year's tax evasion.
void Bank_Zinsen_Und_Faelligkeiten();

// The day step's bank rows: daily share prices, rate moves and interest; the
// monthly league compensation fund.
void Bank_Jeden_Tag();
void Bank_Jeden_Monat();

// What the bank expects the club to book in a week, for the finance page's
// forecast: `kategorie` with BUCHUNG_EINGANG for income. Deposits (2, income)
// and loans (3, expense) give their interest spread over their terms; 20
// and 21 seven days of interest on today's balance; 41 and 42 the month's
// league compensation when it has their sign. Other categories give 0.
Betrag Bank_Prognose(int32_t team, uint8_t kategorie);
