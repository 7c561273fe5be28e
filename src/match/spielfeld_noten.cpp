/*
 * Counts what each player does during a match and turns the counts into a mark once it is wanted.
 * The counters live in the match record, one row per player, and counting touches nothing else.
 * The mark starts from 100 and subtracts a penalty for each field of play, weighted by position
 * group, with further penalties for goalkeepers. The remaining score is then looked up in a
 * falling list of thresholds. Raising a player value is a separate path that hands over to the
 * strength model.
 */
#include "match/spielfeld_noten.h"

#include <algorithm>
#include <cmath>

#include "match/spielfeld.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_parallel.h"
#include "records/spieler.h"
#include "model/spieler_staerke.h"
#include "model/spieler_training.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/zufall.h"

namespace {

// Weights by position group: 0 goalkeeper, 1 defender, 2 midfielder, 3 striker.
constexpr int32_t kPassGewicht[4] = {10, 25, 35, 5};
constexpr int32_t kZweikampfGewicht[4] = {10, 40, 15, 20};
constexpr int32_t kSchussBasis[4] = {40, 40, 40, 55};
constexpr int32_t kSchussGewicht[4] = {0, 15, 20, 45};
constexpr int32_t kBallBasis[4] = {50, 40, 60, 40};
constexpr int32_t kBallGewicht[4] = {0, 20, 30, 30};
// What a counter without anything to count costs: 30 % of its weight.
constexpr int32_t kOhneAnteil = 30;
constexpr int32_t kParadenGewicht = 50;
constexpr int32_t kGehaltenBasis = 50;
constexpr int32_t kGehaltenGewicht = 30;
// A score above the first threshold is mark 1, each threshold passed one more.
constexpr float kNotenGrenzen[] = {96.0f, 85.0f, 74.0f, 63.0f, 50.0f, 0.0f};

}  // namespace

void Spielfeld_Statistik_Zaehlen(Spielfeld* s, int32_t spieler, int32_t element) {
  if (!s || element < 0 || element >= SPIELFELD_STATISTIK) {
    // Inside a parallel round this waits for the task's turn before anything is logged; outside a
    // round it returns at once.
    Spielfeld_Der_Reihe_Nach();
    Debug_Printf("Falsches Statistik-Element\n");
    return;
  }
  if (spieler < 0 || spieler >= SPIELFELD_SPIELER) {
    Spielfeld_Der_Reihe_Nach();
    Debug_Printf("Falscher Statistik-Spieler\n");
    return;
  }
  uint8_t& zaehler = s->statistik[spieler][element];
  // Without the stop a 256th event would wrap the byte to 0, which the mark reads as nothing done.
  if (zaehler < 255) ++zaehler;
}

int32_t Spielfeld_Get_Spielernote(const Spielfeld* s, int32_t spieler, float* prozent) {
  if (prozent) *prozent = 0.0f;
  if (!Spielfeld_Modul_Bereit()) return -1;
  if (!s || spieler < 0 || spieler >= SPIELFELD_SPIELER) {
    Debug_Printf("Spielfeld_Get_Spielernote: Falsche Parameter\n");
    return -1;
  }
  const uint8_t* c = s->statistik[spieler];
  const bool feldspieler_bewertet = c[1] || c[2] || c[4] || c[5];
  const bool torwart_bewertet = c[6] || c[7];
  const int32_t nummer = s->spieler[spieler].nummer;
  // A place without a player, or a player without anything he did, gets no mark;
  // the club is asked for his position group only when there is something to rate.
  if (nummer < 0 || (!feldspieler_bewertet && !torwart_bewertet)) return -1;
  const int32_t team = s->team[spieler < SPIELFELD_SPIELER / 2 ? 0 : 1];
  const int k = std::clamp(Teamspieler_Wert(TEAMSP_ART, team, nummer, 0, WERT_LESEN), 0, 3);
  // Saves and shots on goal alone rate only a goalkeeper.
  if (!feldspieler_bewertet && k != 0) return -1;
  // At least 1, so the divisions below can neither hit zero nor enlarge a value.
  const float t = std::max(1.0f, s->tempo_faktor);

  float strafe = 0.0f;
  // Passes and duels weigh in full only when every one of them failed.
  strafe += c[1] == 0 ? static_cast<float>(kPassGewicht[k] * kOhneAnteil / 100)
                      : static_cast<float>(c[0] / c[1] * kPassGewicht[k]);
  strafe += c[4] == 0 ? static_cast<float>(kZweikampfGewicht[k] * kOhneAnteil / 100)
                      : static_cast<float>(c[3] / c[4] * kZweikampfGewicht[k]);
  // Each hard kick takes 15 off the base. A striker with one: 55 - 15 = 40, times 45 / 100 is a
  // penalty of 18 at t = 1; with four he pays nothing.
  const int32_t x = std::max(0, static_cast<int32_t>(std::trunc(static_cast<float>(kSchussBasis[k] - 15 * c[2]))));
  strafe += static_cast<float>(x * kSchussGewicht[k]) / t / 100.0f;
  // A higher t makes each ball won count for less. A midfielder with three: 60 - 30 = 30 costs 9
  // at t = 1, but 60 - 15 = 45 costs 13 at t = 2.
  const int32_t y = std::max(0, static_cast<int32_t>(std::trunc(static_cast<float>(kBallBasis[k]) - 10.0f * c[5] / t)));
  strafe += static_cast<float>(y * kBallGewicht[k] / 100);
  if (k == 0) {
    if (c[7] > 0) {
      // The 3 on both sides softens small numbers: one shot, no save gives 300 / 4 = 75, so z = 25
      // and the penalty is 12 instead of 50.
      const float anteil = static_cast<float>((c[6] + 3) * 100) / static_cast<float>(c[7] + 3);
      const auto z = static_cast<int32_t>(std::trunc(100.0f - anteil));
      strafe += static_cast<float>(z * kParadenGewicht / 100);
    } else {
      strafe += static_cast<float>(kParadenGewicht * kOhneAnteil / 100);
    }
    const int32_t w = std::max(0, kGehaltenBasis - 10 * c[6]);
    strafe += static_cast<float>(w * kGehaltenGewicht / 100);
  }

  const float p = 100.0f - strafe;
  int32_t note = 1;
  for (float grenze : kNotenGrenzen) {
    // Reaching a threshold is enough. A score of 80 passes under 96 and 85 and stops at 74: mark
    // 3. A negative score runs through all six to mark 7.
    if (!(grenze > p)) break;
    ++note;
  }
  if (prozent) *prozent = p;
  return note;
}

void Spieler_Attribut_Steigern(int code, int32_t attribut, int32_t team, int32_t spnr, int32_t betrag, Spielfeld* s,
                               int32_t index) {
  Spieler_Wert_Steigern(code, attribut, team, spnr, betrag,
                        s && index >= 0 && index < SPIELFELD_SPIELER ? &s->spieler[index].neues_attribut : nullptr);
}
