// The finance overview's figures: the categories of the account bookings
// gathered into five groups of rows, each row an income and an expense, summed
// for one week of the season or the whole season so far.
#pragma once

#include <cstdint>

constexpr int FINANZEN_GRUPPEN = 5;
constexpr int FINANZEN_ZEILEN = 10;

struct Finanzen_Zeile {
  // Up to four categories packed in the bytes of each word, 0 = none; -1
  // (every byte set) stands for every category.
  uint32_t einnahmen;
  uint32_t ausgaben;
  const char* einnahmen_name;
  const char* ausgaben_name;
};

struct Finanzen_Gruppe {
  const char* name;
  // A row with both words 0 ends the group.
  Finanzen_Zeile zeilen[FINANZEN_ZEILEN];
};

const Finanzen_Gruppe& Finanzen_Gruppe_Von(int gruppe);
int Finanzen_Zeilen_Anzahl(int gruppe);

struct Finanzen_Summe {
  float einnahmen = 0;
  float ausgaben = 0;
};
// The sums of one row for week `woche` of the season (-1: the whole season);
// with `prognose` instead what the modules expect the club to book in a week.
Finanzen_Summe Finanzen_Zeile_Summe(int32_t team, int gruppe, int zeile, int32_t woche, bool prognose = false);
// The sums of a whole group.
Finanzen_Summe Finanzen_Gruppe_Summe(int32_t team, int gruppe, int32_t woche, bool prognose = false);
// The weekly figure expected of one category (with BUCHUNG_EINGANG for
// income): the stadium's, the sponsors' and agencies', the club's weekly
// costs (wages, insurance, staff, youth) and the bank's own (interest,
// deposits, loans, the season-ticket fund); what no week can foresee
// (transfers, bonuses, prize money) and a side a category is never booked on
// give 0.
float Finanzen_Prognose(int32_t team, uint8_t kategorie);
