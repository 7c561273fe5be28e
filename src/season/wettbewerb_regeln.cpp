/*
 * Answers match questions from a competition's record, which each public function looks up again
 * by id, so nothing is kept between calls. An unknown id gives a neutral answer: 0, false or "play
 * on". The whistle builds on the half's end minute, and the shoot-out check leaves the score to
 * the tie evaluation over all legs. Importance combines the record's own weight with progress
 * through the chained stages and the place in the league tree.
 */
#include "season/wettbewerb_regeln.h"

#include <algorithm>
#include <cstdlib>

#include "platform/mathe.h"
#include "platform/zufall.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "season/wettbewerb_ergebnis.h"

namespace {

// Bounds the walk back through earlier stages, so that a chain leading back into itself still
// ends.
constexpr int kKette = MAX_WETTBEWERBE;
// What a match gains in importance as the competition goes on, by tenths of it played.
constexpr int kFortschrittBonus[11] = {0, 0, 0, 0, 2, 4, 5, 6, 7, 9, 12};
constexpr int kBonusNorm = 100 + 12;  // the highest importance with the bonus
constexpr int kMinEbenen = 4;
// Splits 100 per cent among the levels of the league tree. Counting at least four keeps a small
// tree's step at 25 or less.
int ebenen_abstand(int32_t id, int32_t* position) {
  int32_t ebenen = 1;
  Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(id, &ebenen, position);
  return 100 / std::max(ebenen, kMinEbenen);
}

}  // namespace

// With two halves of 45 and extra time of 15, half 2 ends at 2 * 45 + 1 * 15 = 105.
int32_t Wettbewerb_Halbzeit_Ende(int32_t id, int minute, int halbzeit) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w) return 0;
  const int regulaer = w->ANZ_HALBZEITEN;
  int32_t ende;
  if (halbzeit >= 0 && halbzeit < regulaer)
    ende = (halbzeit + 1) * w->HALBZEIT_LAENGE;
  else if (halbzeit >= regulaer && halbzeit < regulaer + w->ANZ_HALBZEITEN_VERL)
    ende = regulaer * w->HALBZEIT_LAENGE + (halbzeit - regulaer + 1) * w->HALBZEIT_LAENGE_VERL;
  else
    return -1;
  return minute >= ende ? ende : -1;
}

int32_t Wettbewerb_Anz_Halbzeiten(int32_t id) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w) return 0;
  return w->ANZ_HALBZEITEN + ((w->Modus & VERLAENGERUNG) ? w->ANZ_HALBZEITEN_VERL : 0) +
         ((w->Modus & (ELFMETERSCHIESSEN | KO_SYSTEM)) ? 1 : 0);
}

bool Wettbewerb_Sudden_Death(int32_t id, int halbzeit) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  return w && (w->Modus & SUDDEN_DEATH) && halbzeit >= w->ANZ_HALBZEITEN;
}

bool Wettbewerb_Elfmeterschiessen_Faellig(int32_t id, int halbzeit, int spieltag, int paarung) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w || !(w->Modus & ELFMETERSCHIESSEN)) return false;
  const int halbzeiten = w->ANZ_HALBZEITEN + ((w->Modus & VERLAENGERUNG) ? w->ANZ_HALBZEITEN_VERL : 0);
  // Halves count from 0, so with two halves and no extra time, half 1 is the first to pass.
  if (halbzeit + 1 < halbzeiten) return false;
  // Only a tie that is level after its last leg goes to penalties; a first leg
  // that ends level leaves the tie open.
  return Wettbewerb_Paarung_Pruefen(w, spieltag, paarung, -1, 0, 0, nullptr, nullptr) == WETTBEWERB_KEINE_ENTSCHEIDUNG;
}

int Wettbewerb_Abpfiff(int32_t id, int minute, int halbzeit, bool erzwungen, bool ruhig) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w) return WETTBEWERB_WEITER;
  const int32_t ende = Wettbewerb_Halbzeit_Ende(id, minute, halbzeit);
  // Even a forced whistle has no effect before the half's end minute.
  if (ende == -1) return WETTBEWERB_WEITER;
  const int ueber = std::min(std::abs(ende - minute), 5);
  // Drawn even when the whistle is forced, so moving this changes the random sequence.
  const bool zufall = Zufall(ueber, 5) == 5 || Zufall(0, 2) == 0;
  if (!(zufall && ruhig) && !erzwungen && ueber <= 4) return WETTBEWERB_WEITER;
  const int naechste = halbzeit + 1;
  return naechste == w->ANZ_HALBZEITEN || naechste == w->ANZ_HALBZEITEN + w->ANZ_HALBZEITEN_VERL ? WETTBEWERB_SPIELENDE
                                                                                                 : WETTBEWERB_HALBZEIT;
}

int32_t Wettbewerb_Spiel_Bedeutung(int32_t id, int spieltag) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w) return 0;
  if (spieltag == -1 || spieltag > w->SPIELTAGE) spieltag = w->Aktueller_Spieltag;
  int wichtig = w->WICHTIG;
  // Match days count over all stages of the competition.
  int davor = 0;
  const Wettbewerb_Daten* vor = Wettbewerb_Vorige_Runde(w);
  for (int n = 0; n < kKette && vor; ++n, vor = Wettbewerb_Vorige_Runde(vor)) davor += std::max(vor->SPIELTAGE, 0);
  const int gesamt = w->SPIELTAGE + davor;
  spieltag += davor;
  // More than two match days here also keeps the divisor above zero.
  if (w->SPIELTAGE > 2) wichtig += kFortschrittBonus[std::clamp(spieltag * 100 / gesamt / 10, 0, 10)];
  wichtig = wichtig * 100 / kBonusNorm;
  int32_t position = 0;
  const int schritt = ebenen_abstand(id, &position);
  const int basis = 100 - position * schritt - schritt / 2;
  // Importance 50 leaves the base unchanged. Weight 80 on day 30 of 34 gives (80 + 7) * 100 / 112
  // = 77; at position 1 of four levels the base is 63, and the result 63 + 34 = 97.
  return Wert_Begrenzen(basis + basis * (2 * wichtig - 100) / 100, 0, 100, -1);
}
