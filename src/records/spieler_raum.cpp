/*
 * Draws, shifts and checks the rectangular zones that field players cover on the line-up grid.
 * Stored zones are loaded by lesen as the rows and columns of five points, the position first;
 * both functions that take a team and player number start there, and Spieler_Raum_Anpassen writes
 * the moved points back. Spieler_Raum_Begrenzen changes only its caller's arrays.
 */
#include "records/spieler_raum.h"

#include <algorithm>

#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/zufall.h"

void Spieler_Raum_Zufaellig(int max_zeilen, int max_spalten, int32_t* halb_zeilen, int32_t* halb_spalten) {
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
  // Both shifts are taken before the loop alters the corners they depend on. Rows 5..10 and cell
  // row 12 give 2, so the zone becomes 7..12.
  const int32_t dz = verschiebung(zeile, zeilen[0], zeilen[1]);
  const int32_t ds = verschiebung(spalte, spalten[0], spalten[1]);
  for (int i = 0; i < 4; ++i) {
    zeilen[i] += dz;
    spalten[i] += ds;
  }
}

namespace {

constexpr int kPunkte = 5;  // position and the four zone points
constexpr int32_t kLetzterPlatz = RAUM_ZEILEN * RAUM_SPALTEN - 1;

bool lesen(int teamnr, int spnr, int32_t zeilen[kPunkte], int32_t spalten[kPunkte]) {
  for (int i = 0; i < kPunkte; ++i) {
    const int32_t wert = Teamspieler_Wert(TEAMSP_POSITION + i, teamnr, spnr, 0, WERT_LESEN);
    // The last cell is 27 * 17 - 1 = 458, so a keeper's 459 fails here.
    if (wert < 0 || wert > kLetzterPlatz) return false;
    zeilen[i] = wert / RAUM_SPALTEN;
    spalten[i] = wert % RAUM_SPALTEN;
  }
  return true;
}

// How far the zone points may move by `d` before one of them leaves 0..grenze.
int32_t erlaubt(int32_t d, const int32_t punkte[kPunkte], int32_t grenze) {
  // The position at index 0 is left out. Zone rows 4..20 allow shifts of -4..6; as lesen keeps the
  // points on the grid, the range includes 0, and a shift is shortened but never reversed.
  const int32_t lo = *std::min_element(punkte + 1, punkte + kPunkte);
  const int32_t hi = *std::max_element(punkte + 1, punkte + kPunkte);
  return std::clamp(d, -lo, grenze - hi);
}

}  // namespace

bool Spieler_Raum_Ungueltig(int teamnr, int spnr) {
  int32_t zeilen[kPunkte], spalten[kPunkte];
  if (!lesen(teamnr, spnr, zeilen, spalten)) return true;
  return zeilen[1] > zeilen[2] || spalten[1] > spalten[2];
}

void Spieler_Raum_Anpassen(int teamnr, int spnr, int32_t zeile, int32_t spalte) {
  int32_t zeilen[kPunkte], spalten[kPunkte];
  if (!lesen(teamnr, spnr, zeilen, spalten)) {
    Debug_Printf("Spieler_Raum_Anpassen: NULL-Zeiger!");
    return;
  }
  const int32_t dz = erlaubt(std::clamp(zeile, 0, RAUM_ZEILEN - 1) - zeilen[0], zeilen, RAUM_ZEILEN - 1);
  const int32_t ds = erlaubt(std::clamp(spalte, 0, RAUM_SPALTEN - 1) - spalten[0], spalten, RAUM_SPALTEN - 1);
  for (int i = 0; i < kPunkte; ++i)
    Teamspieler_Wert(TEAMSP_POSITION + i, teamnr, spnr, (zeilen[i] + dz) * RAUM_SPALTEN + spalten[i] + ds,
                     WERT_SCHREIBEN);
}
