// The day ranges of the season calendar's 104 columns and the magnifier's
// first day: the calendar screen lays its columns out by these.
#pragma once

#include <cstdint>

constexpr int KALENDER_SPALTEN = 104;

struct Kalender_Spalte {
  int16_t erster_tag = 0;  // offsets from the season start
  int16_t letzter_tag = 0;
};

// Without the magnifier the columns alternate 3 and 4 days, two making a
// week, the 4-day one holding Thursday to Sunday; the last is longer by the
// days left over (1, 2 in a leap season), so the columns cover the season.
// With the magnifier each column is one day from `lupe_erster_tag` on.
void Kalender_Spalten_Berechnen(int32_t saisonstart_wochentag, bool schaltsaison, bool lupe, int32_t lupe_erster_tag,
                                Kalender_Spalte* spalten);

// The magnifier's first day (offset from the season start) for a chosen day:
// 34 days before it, kept so that 104 days fit into the season.
int32_t Kalender_Lupe_Erster_Tag(int32_t gewaehlter_tag, bool schaltsaison);
