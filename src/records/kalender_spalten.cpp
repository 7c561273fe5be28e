/*
 * Lays the season's days out over the fixed number of calendar columns, either as alternating half
 * weeks or, magnified, as one day per column starting at a clamped first day.
 */
#include "records/kalender_spalten.h"

#include <algorithm>

#include "records/kalender.h"

namespace {

int32_t saisontage(bool schaltsaison) { return schaltsaison ? 366 : 365; }

}  // namespace

void Kalender_Spalten_Berechnen(int32_t saisonstart_wochentag, bool schaltsaison, bool lupe, int32_t lupe_erster_tag,
                                Kalender_Spalte* spalten) {
  if (!spalten) return;
  if (lupe) {
    const int32_t erster = std::clamp(lupe_erster_tag, 0, saisontage(schaltsaison) - KALENDER_SPALTEN);
    for (int i = 0; i < KALENDER_SPALTEN; ++i)
      spalten[i].erster_tag = spalten[i].letzter_tag = static_cast<int16_t>(erster + i);
    return;
  }
  // Thursday to Sunday is the long half of a week.
  const int32_t w = ((saisonstart_wochentag % 7) + 7) % 7;
  bool lang = w == DONNERSTAG || w == FREITAG || w == SAMSTAG || w == SONNTAG;
  int32_t tag = 0;
  for (int i = 0; i < KALENDER_SPALTEN; ++i) {
    const int32_t laenge = lang ? 4 : 3;
    spalten[i].erster_tag = static_cast<int16_t>(tag);
    spalten[i].letzter_tag = static_cast<int16_t>(tag + laenge - 1);
    tag += laenge;
    lang = !lang;
  }
  // 52 pairs of 3 and 4 days reach only offset 363, so the last column is stretched to 364, or 365
  // in a leap season.
  spalten[KALENDER_SPALTEN - 1].letzter_tag = static_cast<int16_t>(saisontage(schaltsaison) - 1);
}

int32_t Kalender_Lupe_Erster_Tag(int32_t gewaehlter_tag, bool schaltsaison) {
  // The upper limit is 261, or 262 in a leap season.
  return std::clamp(gewaehlter_tag - 34, 0, saisontage(schaltsaison) - KALENDER_SPALTEN);
}
