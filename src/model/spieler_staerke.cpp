#include "model/spieler_staerke.h"

#include <algorithm>
#include <cmath>

#include "records/spieler.h"
#include "model/spieler_training.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/zufall.h"

namespace {

constexpr int kSpalten = 17;  // a position is row * 17 + column
constexpr int kWeitesteEntfernung = 10;
constexpr int kTorwartStrafe = 30;
constexpr int kAllrounderAttribut = 19;
constexpr int32_t kAttributGrenze = 75;
constexpr int32_t kAttributWert = 99;

// Form after a match: by the ratio of strength and stamina to agility and dribbling.
constexpr int32_t kFormFaktor[20] = {130, 130, 125, 125, 120, 115, 115, 110, 110, 105,
                                     100, 95,  95,  90,  90,  85,  85,  80,  80,  75};
constexpr int32_t kFormZufall[21] = {-4, -4, -5, -6, -7, -7, -8, -9, -10, -10, -9, -7, -6, -4, 0, 4, 8, 12, 16, 20, 26};

bool spezial(int code) { return code >= SP_FLANKEN && code <= SP_STRAFRAUM; }

bool torwart_feld(int code) { return code == SP_REFLEXE || code == SP_HERAUSLAUFEN || code == SP_STRAFRAUM; }

int32_t lesen(int code, int spnr) { return Spieler_Wert(code, spnr, 0, WERT_LESEN); }

// What every field of one player reads alike: the penalty of his form,
// whether he keeps goal, and for a field player how far his line-up position
// lies from his favourite place. Asking for a field changes none of them.
struct Grundlage {
  int32_t form_strafe;
  bool torwart;
  int32_t entfernung;
};

Grundlage grundlage(int teamnr, int spnr) {
  Grundlage g{};
  g.form_strafe = std::min<int32_t>(100 - lesen(SP_FORM, spnr), 60);
  g.torwart = lesen(SP_ART, spnr) == 0;
  if (g.torwart) return g;
  const int32_t position = Teamspieler_Wert(TEAMSP_POSITION, teamnr, spnr, 0, WERT_LESEN);
  const int32_t liebling = lesen(SP_LIEBLINGSPOS, spnr);
  const int32_t zeilen = position / kSpalten - liebling / kSpalten;
  const int32_t spalten = position % kSpalten - liebling % kSpalten;
  g.entfernung = static_cast<int32_t>(std::sqrt(static_cast<double>(zeilen * zeilen + spalten * spalten)));
  return g;
}

// The position penalty: how far a field player stands from his favourite place.
int32_t positions_strafe(int teamnr, int spnr, int code, int32_t d) {
  if (d > kWeitesteEntfernung) {
    // Asked for his strength, a player this far from his place learns to play
    // anywhere: his all-rounder value grows.
    if (code == SP_KRAFT) Spieler_Wert_Steigern(SP_ALLROUNDER, kAllrounderAttribut, teamnr, spnr, 2, nullptr);
    d = kWeitesteEntfernung;
  }
  return lesen(SP_ALLROUNDER, spnr) == 99 ? d * 2 : d * 6;
}

int32_t spiel_staerke(int teamnr, int spnr, int code, const Grundlage& g) {
  int32_t grenze = 999;
  const int32_t form_strafe = g.form_strafe;
  const bool torwart = g.torwart;
  const int32_t strafe = torwart ? kTorwartStrafe : positions_strafe(teamnr, spnr, code, g.entfernung);

  int32_t wert;
  if (!torwart && code == SP_TORWART_STAERKE) {
    wert = lesen(SP_STAERKE, spnr);
  } else if (!torwart && torwart_feld(code)) {
    wert = lesen(SP_ALLROUNDER, spnr) / 4;
    grenze = 99;
  } else if (torwart && code != SP_TORWART_STAERKE && !torwart_feld(code)) {
    wert = lesen(SP_TORWART_STAERKE, spnr);
    if (spezial(code)) {
      wert /= 10;
      grenze = 99;
    }
  } else {
    wert = lesen(code, spnr);
    if (spezial(code)) {
      grenze = 99;
      if (wert >= 75) wert = 100;
    }
  }

  const int32_t q = (strafe + form_strafe) / 2;
  if (spezial(code) || code == SP_SPIELERSCHOEPFUNG) {
    wert += Zufall(5, 10) - q / 2;
  } else {
    // Main attributes and strengths lose up to a tenth of the scale to the
    // same penalty, taken onto the 0..999 scale.
    wert -= q * 999 / 60 / 10;
  }
  return std::clamp(wert, int32_t{0}, grenze);
}

}  // namespace

int32_t Spieler_Spiel_Staerke(int teamnr, int spnr, int code) {
  return spiel_staerke(teamnr, spnr, code, grundlage(teamnr, spnr));
}

void Spieler_Spiel_Staerken(int teamnr, int spnr, const int* codes, int anzahl, int32_t* aus) {
  if (!codes || !aus) return;
  const Grundlage g = grundlage(teamnr, spnr);
  for (int i = 0; i < anzahl; ++i) aus[i] = spiel_staerke(teamnr, spnr, codes[i], g);
}

int32_t Spieler_Staerke_Nach_Gruppen(int spnr, int maske) {
  const bool torwart = lesen(SP_ART, spnr) == 0;
  int32_t summe = 0;
  for (int g = 0; g < 3; ++g) {
    if (!(maske & (1 << g))) continue;
    if (torwart) {
      summe += 3 * lesen(SP_TORWART_STAERKE, spnr);
      continue;
    }
    for (int i = 0; i < 3; ++i) summe += lesen(SP_KRAFT + 3 * g + i, spnr);
  }
  if (!(maske & SP_GRUPPE_FORM)) return summe;
  const int32_t form = lesen(SP_FORM, spnr);
  if ((maske & 7) == 0) return 3 * form;
  return summe * (100 - (100 - form) * 20 / 100) / 100;
}

int Spieler_Beste_Attribute_Ermitteln(int spnr, int32_t* aus, int max) {
  struct Attribut {
    int32_t nr;
    int32_t wert;
  };
  Attribut beste[SP_ANZAHL_SPEZIALATTRIBUTE];
  int n = 0;
  int32_t block[SP_ATTRIBUT_BLOCK] = {};
  Spieler_Attribut(spnr, block, WERT_LESEN);
  for (int nr = 9; nr <= 23; ++nr) {
    if (Spieler_Attribut_Vorhanden(spnr, nr, -1) == 0) continue;
    const int32_t wert = nr == 20 ? block[nr] / 3 : block[nr];
    if (wert > 75) beste[n++] = {nr, wert};
  }
  std::stable_sort(beste, beste + n, [](const Attribut& a, const Attribut& b) { return a.wert > b.wert; });
  n = std::min(n, std::max(max, 0));
  for (int i = 0; aus && i < n; ++i) aus[i] = beste[i].nr;
  return n;
}

void Spieler_Form_Nach_Spiel(int32_t, int32_t spnr, int32_t alter, int32_t wert, bool erzwingen) {
  // The draw and what it weighs are only needed without the force.
  const auto gezogen = [spnr, alter] {
    const int32_t a = Spieler_Wert(SP_KRAFT, spnr, 0, WERT_LESEN) + Spieler_Wert(SP_AUSDAUER, spnr, 0, WERT_LESEN);
    const int32_t b = Spieler_Wert(SP_SPRITZIGKEIT, spnr, 0, WERT_LESEN) +
                      Spieler_Wert(SP_DRIBBLING, spnr, 0, WERT_LESEN);
    int32_t r = b != 0 ? a * 150 / b : 200;
    r = std::clamp(r - 50, 0, 190) / 10;
    const int32_t q = std::clamp(kFormFaktor[r] * alter / 100 - 15, 0, 20);
    return Zufall(0, 29 + kFormZufall[q]) < 15;
  };
  if (!(erzwingen || gezogen()) || wert == 0) return;
  const int32_t d = std::min(std::max((wert - 30) / 10, 1), wert);
  Spieler_Wert(SP_SPIELERSCHOEPFUNG, spnr, wert - d, WERT_SCHREIBEN);
}

void Spieler_Wert_Steigern(int code, int32_t attribut, int32_t team, int32_t spnr, int32_t betrag, uint8_t* vermerk) {
  const int32_t alt = lesen(code, spnr);
  if (alt == -1) return;
  int32_t neu = std::clamp(alt + betrag, 0, kAttributWert);
  if (neu >= kAttributGrenze && alt < kAttributGrenze) {
    neu = kAttributWert;
    if (vermerk)
      *vermerk = static_cast<uint8_t>(attribut + 1);
    else
      Spieler_Neues_Attribut_Melden(team, spnr, attribut);
  }
  Spieler_Wert(code, spnr, neu, WERT_SCHREIBEN);
}
