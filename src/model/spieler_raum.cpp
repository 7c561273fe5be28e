#include "model/spieler_raum.h"

#include <algorithm>

#include "model/teamspieler.h"
#include "model/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/zufall.h"

namespace {

constexpr int kPunkte = 5;  // position and four zone points
constexpr int32_t kLetzterPlatz = SP_RAUM_ZEILEN * SP_RAUM_SPALTEN - 1;

bool lesen(int teamnr, int spnr, int32_t zeilen[kPunkte], int32_t spalten[kPunkte]) {
  for (int i = 0; i < kPunkte; ++i) {
    const int32_t wert = Teamspieler_Wert(TEAMSP_POSITION + i, teamnr, spnr, 0, WERT_LESEN);
    if (wert < 0 || wert > kLetzterPlatz) return false;
    zeilen[i] = wert / SP_RAUM_SPALTEN;
    spalten[i] = wert % SP_RAUM_SPALTEN;
  }
  return true;
}

// How far a range [lo, hi] may move by `d` before it leaves 0..grenze.
int32_t verschiebung(int32_t d, int32_t lo, int32_t hi, int32_t grenze) { return std::clamp(d, -lo, grenze - hi); }

}  // namespace

void Spieler_Raum_Zufaellig(int32_t max_zeilen, int32_t max_spalten, int32_t* halbe_zeilen, int32_t* halbe_spalten) {
  if (halbe_zeilen) *halbe_zeilen = Zufall(1, std::max(1, max_zeilen));
  if (halbe_spalten) *halbe_spalten = Zufall(1, std::max(1, max_spalten));
}

void Spieler_Raum_Begrenzen(int32_t zeilen[5], int32_t spalten[5]) {
  for (int32_t* achse : {zeilen, spalten}) {
    const int32_t lo = *std::min_element(achse + 1, achse + kPunkte);
    const int32_t hi = *std::max_element(achse + 1, achse + kPunkte);
    const int32_t d = achse[0] < lo ? achse[0] - lo : (achse[0] > hi ? achse[0] - hi : 0);
    for (int i = 1; i < kPunkte; ++i) achse[i] += d;
  }
}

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
  zeile = std::clamp(zeile, 0, SP_RAUM_ZEILEN - 1);
  spalte = std::clamp(spalte, 0, SP_RAUM_SPALTEN - 1);
  const int32_t dz = verschiebung(zeile - zeilen[0], *std::min_element(zeilen + 1, zeilen + kPunkte),
                                  *std::max_element(zeilen + 1, zeilen + kPunkte), SP_RAUM_ZEILEN - 1);
  const int32_t ds = verschiebung(spalte - spalten[0], *std::min_element(spalten + 1, spalten + kPunkte),
                                  *std::max_element(spalten + 1, spalten + kPunkte), SP_RAUM_SPALTEN - 1);
  for (int i = 0; i < kPunkte; ++i)
    Teamspieler_Wert(TEAMSP_POSITION + i, teamnr, spnr, (zeilen[i] + dz) * SP_RAUM_SPALTEN + spalten[i] + ds,
                     WERT_SCHREIBEN);
}
