/*
 * Holds the fixed injury table and answers lookups in it by injury number; a number outside the
 * table yields null, 0 or an empty name.
 */
#include "records/spieler_verletzungen.h"

#include "host/cp1252.h"

namespace {

// The row index is the injury number, so a row put in between would renumber those after it. The
// durations are uint8_t, so 255 days is the longest possible.
const Spieler_Verletzung_Eintrag kTabelle[SP_VERLETZUNGEN] = {
    {"Erkältung"_w, 2, 9, 4, 0, 0},
    {"Grippe", 4, 17, 4, 0, 0},
    {"Leichte Zerrung", 3, 12, 7, 9, 0},
    {"Schwere Bronchitis", 8, 19, 4, 0, 0},
    {"Schürfwunde am Bein"_w, 1, 2, 6, 0, 0},
    {"Rückenverspannung"_w, 2, 10, 4, 0, 0},
    {"Gehirnerschütterung"_w, 8, 20, 7, 5, 0},
    {"Windpockenerkrankung", 8, 25, 4, 1, 1},
    {"Scharlacherkrankung", 7, 29, 4, 1, 0},
    {"Fischvergiftung", 3, 19, 4, 2, 0},
    {"Pilzvergiftung", 7, 26, 4, 2, 0},
    {"Fleischvergiftung", 9, 30, 4, 2, 0},
    {"Zwerchfellentzündung"_w, 5, 15, 4, 0, 0},
    {"Platzwunde am Kopf", 1, 6, 7, 3, 0},
    {"Bluterguss am Knie", 2, 10, 3, 3, 0},
    {"Nasenbeinbruch", 7, 21, 3, 5, 0},
    {"Prellung am Knie", 4, 14, 3, 7, 0},
    {"Rißwunde am Bein"_w, 3, 10, 3, 3, 0},
    {"Sehnenzerrung", 7, 19, 7, 7, 0},
    {"Oberschenkelzerrung", 6, 17, 3, 7, 0},
    {"Prellung des Knöchels"_w, 4, 14, 3, 5, 0},
    {"Stauchung des Fußgelenkes"_w, 3, 10, 3, 5, 0},
    {"Sprunggelenkprellung", 5, 14, 3, 7, 0},
    {"Bänderdehnung"_w, 6, 21, 3, 9, 0},
    {"Bauchmuskelzerrung", 5, 19, 3, 7, 0},
    {"Außenbandanriß"_w, 17, 33, 3, 9, 0},
    {"Schienbeinbruch", 90, 180, 11, 6, 0},
    {"Muskelfaserriß"_w, 17, 60, 3, 10, 0},
    {"Meniskusverletzung", 85, 152, 3, 10, 0},
    {"Innenbandabriß"_w, 55, 130, 3, 10, 0},
    {"Wadenbeinbruch", 80, 190, 11, 6, 0},
    {"Kapselriß"_w, 85, 180, 11, 10, 0},
    {"Leistenbruch", 70, 95, 11, 6, 0},
    {"Kreuzbandriß"_w, 170, 255, 11, 10, 0},
    {"Ohrenerkrankung", 35, 110, 4, 0, 0},
    {"Steißbeinprellung"_w, 7, 28, 7, 0, 0},
    {"Salmonellenerkrankung", 14, 45, 4, 1, 0},
    {"Zahnwurzelentzündung"_w, 7, 21, 4, 0, 0},
    {"Angina", 4, 20, 4, 1, 0},
    {"Hydrocephalus Magnus Internus", 230, 253, 6, 5, 1},
    {"Perforierte Appendicitis", 40, 80, 4, 2, 0},
    {"Blinddarmentzündung"_w, 30, 60, 4, 1, 0},
};

}  // namespace

const Spieler_Verletzung_Eintrag* Spieler_Verletzung(int nr) {
  return nr >= 0 && nr < SP_VERLETZUNGEN ? &kTabelle[nr] : nullptr;
}

// In a match only rows with the match bit take part: Grippe has flags 4 and gets 0. Outside a
// match the flags are not tested, and Grippe gets 255 - 17 = 238.
int Spieler_Verletzung_Lose(int nr, bool im_spiel) {
  if (nr < 0 || nr >= SP_VERLETZUNGEN) return 0;
  const Spieler_Verletzung_Eintrag& v = kTabelle[nr];
  if (im_spiel && !(v.flags & SP_VERLETZUNG_IM_SPIEL)) return 0;
  // Kreuzbandriß with 255 days gets 0 places. A row gets at most 255, so 42 rows cannot exceed 42
  // * 255 = 10710, the value of SP_VERLETZUNG_LOSE.
  return 255 - v.max_tage;
}

const char* Spieler_Verletzung_Name(int nr) {
  if (nr < 0 || nr >= SP_VERLETZUNGEN) return "";
  return kTabelle[nr].name;
}
