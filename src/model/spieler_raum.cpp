/*
 * Draws random half-sizes for a zone, and shifts an existing zone just far enough to take in a
 * position.
 */
#include "model/spieler_raum.h"

#include "platform/zufall.h"

void Spieler_Raum_Zufaellig(int max_zeilen, int max_spalten, int32_t* halb_zeilen, int32_t* halb_spalten) {
  // Integer halving: a maximum of 5 gives the lower bound 2, a maximum of 1 gives 0.
  const int32_t z = Zufall_Bereich(max_zeilen / 2, max_zeilen);
  const int32_t s = Zufall_Bereich(max_spalten / 2, max_spalten);
  if (halb_zeilen) *halb_zeilen = z;
  if (halb_spalten) *halb_spalten = s;
}

namespace {

// The shift that brings `wert` between the corners `von` and `bis`.
int32_t verschiebung(int wert, int32_t von, int32_t bis) {
  if (wert < von) return wert - von;
  if (wert > bis) return wert - bis;
  return 0;
}

}  // namespace

void Spieler_Raum_Begrenzen(int zeile, int spalte, int32_t zeilen[4], int32_t spalten[4]) {
  // Corner rows 5 and 9 with row 12 give 3, so the loop moves them to 8 and 12.
  const int32_t dz = verschiebung(zeile, zeilen[0], zeilen[1]);
  const int32_t ds = verschiebung(spalte, spalten[0], spalten[1]);
  for (int i = 0; i < 4; ++i) {
    zeilen[i] += dz;
    spalten[i] += ds;
  }
}
