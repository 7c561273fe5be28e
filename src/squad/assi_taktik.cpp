/*
 * Sets a club's match tactics, basic tactics, weekly training plan and match effort on behalf of
 * its assistant. The four routines first ask faehigkeit_fuer for the assistant's ability and leave
 * the club unchanged on -1; the ability then decides how far estimates stray and how often a
 * choice goes wrong. Results go straight into the club's own storage through pointers from
 * Team_Zeiger, so no state is kept here. The familiarity table from gewohnheit serves both tactics
 * routines: one prefers the better known option, the other tends to leave a well known one.
 */
#include "squad/assi_taktik.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "records/haken.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "platform/debug.h"
#include "platform/liste.h"
#include "platform/zufall.h"
#include "squad/assis.h"

namespace {

constexpr uint32_t kUnverfuegbar = 0xFC0;  // injured or suspended
// 229 / 17 gives row 13 and 229 % 17 column 8, so such a player adds 13 to the row sum and 1 to
// the width sum.
constexpr int kMitte = 13 * 17 + 8;        // where a player without a favourite cell counts

// The ability of the club's assistant for the task, -1 when it has none.
int faehigkeit_fuer(int team, int aufgabe) {
  const int slot = Assis_Finde_Assistent(team, aufgabe);
  return slot < 0 ? -1 : Assistent_Faehigkeit(team, slot, aufgabe);
}

// An estimate spoiled by the assistant's error, which narrows with his ability.
int32_t verrauscht(int32_t wert, int faehigkeit) {
  // Ability 50 draws 90 to 110 percent, ability 99 only 99 to 101.
  return wert * Zufall_Bereich(80 + faehigkeit / 5, 120 - faehigkeit / 5) / 100;
}

int32_t gesamtstaerke(int team) {
  int32_t staerke[TEAM_STAERKE_FELDER];
  Team_Staerke(team, TEAM_STAERKE_ALLES, 0, staerke);
  return staerke[TEAM_STAERKE_SCHNITT];
}

// 1 and 0 against a much or somewhat stronger opponent, 3 and 4 against a
// weaker one, 2 in between.
int modus_aus_abstand(int32_t d) {
  if (d < -100) return 1;
  if (d < -40) return 0;
  if (d > 100) return 4;
  if (d > 40) return 3;
  return 2;
}

const uint8_t* gewohnheit(int team) {
  return static_cast<const uint8_t*>(Team_Zeiger(TEAM_TAKTIK_GEWOHNHEIT, team, nullptr, WERT_LESEN));
}

// The array reference fixes the length at eight bytes, so a shorter buffer does not compile.
void taktik_schreiben(int code, int team, const uint8_t (&taktik)[TAKTIK_EINSTELLUNGEN]) {
  if (auto* ziel = static_cast<uint8_t*>(Team_Zeiger(code, team, nullptr, WERT_LESEN)))
    std::memcpy(ziel, taktik, TAKTIK_EINSTELLUNGEN);
}

}  // namespace

int Assi_Taktik_Wahl(const uint8_t* tabelle, int einstellung, int erste, int zweite, int faehigkeit) {
  if (tabelle == nullptr || einstellung < 0 || einstellung >= TAKTIK_EINSTELLUNGEN || erste < 0 ||
      erste >= TAKTIK_OPTIONEN || zweite < 0 || zweite >= TAKTIK_OPTIONEN)
    return 1;
  const uint8_t* werte = tabelle + TAKTIK_OPTIONEN * einstellung;
  const bool erste_besser = werte[erste] > werte[zweite];
  // The draw is compared with the ability, so 30 errs about two times in three and 90 or more not
  // at all.
  const bool irrt = Zufall_Bereich(0, 90) > faehigkeit;
  // An error swaps the result: the better option is taken without one, the other with one. On
  // equal values the second counts as the better.
  return erste_besser != irrt ? erste : zweite;
}

void Assis_Setze_Spiel_Taktik(int team, int gegner, int ort, int modus) {
  if (gegner == -1 && modus == -1) {
    Debug_Printf("Assis_Setze_Spiel_Taktik: gegnernr=NIX && def_off==NIX");
    return;
  }
  const int a = faehigkeit_fuer(team, ASSI_TAKTIK);
  if (a < 0) return;
  const auto* aktuell = static_cast<const uint8_t*>(Team_Zeiger(TEAM_SPIEL_TAKTIK, team, nullptr, WERT_LESEN));
  if (aktuell == nullptr) return;
  uint8_t t[TAKTIK_EINSTELLUNGEN];
  std::memcpy(t, aktuell, sizeof t);

  // Equal teams at home differ by 50, which gives mode 3; away they differ by 0, mode 2. The
  // opponent is read only here, so a caller who gives a mode may pass -1 for him.
  if (modus == -1) modus = modus_aus_abstand(gesamtstaerke(team) - gesamtstaerke(gegner) + (ort == 0 ? 50 : 0));
  const uint8_t* g = gewohnheit(team);
  const auto w = [&](int einstellung, int erste, int zweite) {
    return static_cast<uint8_t>(Assi_Taktik_Wahl(g, einstellung, erste, zweite, a));
  };
  switch (modus) {
    case 0:
      t[0] = w(0, 1, 2), t[1] = w(1, 1, 2), t[2] = w(2, 0, 1), t[3] = w(3, 0, 1);
      t[4] = 2, t[5] = 2, t[6] = 1, t[7] = 0;
      break;
    case 1:
      // The commas run left to right, so t[1] repeats the option just chosen for t[0] without a
      // second draw.
      t[0] = w(0, 1, 2), t[1] = t[0], t[2] = 0, t[3] = 0;
      t[4] = 2, t[5] = 2, t[6] = 2, t[7] = 0;
      break;
    case 2: break;
    case 3:
      t[0] = w(0, 1, 2), t[1] = w(1, 1, 2), t[2] = w(2, 1, 2), t[3] = w(3, 0, 1);
      t[4] = 2, t[5] = 1, t[6] = 1, t[7] = 1;
      break;
    case 4: std::fill(std::begin(t), std::end(t), uint8_t{2}); break;
    default: return;
  }
  // Now and then the approach of a match becomes what the club trains.
  if (Zufall_Bereich(0, 3) == 0) taktik_schreiben(TEAM_BASIS_TAKTIK, team, t);
  taktik_schreiben(TEAM_SPIEL_TAKTIK, team, t);
}

void Assis_Setze_Basis_Taktik(int team) {
  const int a = faehigkeit_fuer(team, ASSI_TAKTIK);
  if (a < 0) return;

  // The field players of the eleven: their mean attributes and where they like to play.
  int64_t summen[SP_ANZAHL_HAUPTATTRIBUTE] = {};
  int32_t zeilen = 0, breite = 0;
  int anzahl = 0;
  Liste* liste = Team_Liste(5, team);
  for (Liste_Element* e = liste ? liste->naechstes : nullptr; e; e = e->naechstes) {
    const int spnr = static_cast<int>(e->schluessel);
    if (!(Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, 0, WERT_LESEN) & TEAMSP_FLAG_AUFGESTELLT) ||
        Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN) == 0)
      continue;
    int32_t attribute[SP_ATTRIBUT_BLOCK];
    Spieler_Attribut(spnr, attribute, WERT_LESEN);
    for (int k = 0; k < SP_ANZAHL_HAUPTATTRIBUTE; ++k) summen[k] += attribute[k];
    int32_t lieb = Spieler_Wert(SP_LIEBLINGSPOS, spnr, 0, WERT_LESEN);
    if (lieb < 0 || lieb >= SP_POSITION_TORWART) lieb = kMitte;
    zeilen += lieb / 17;
    breite += std::abs(lieb % 17 - 9);
    ++anzahl;
  }
  if (anzahl == 0) {
    Debug_Printf("Assis_Setze_Basis_Taktik: sp_zahl==0!");
    return;
  }
  int32_t mittel[SP_ANZAHL_HAUPTATTRIBUTE];
  int64_t gesamt = 0;
  for (int k = 0; k < SP_ANZAHL_HAUPTATTRIBUTE; ++k) gesamt += mittel[k] = static_cast<int32_t>(summen[k] / anzahl);
  const auto m = static_cast<int32_t>(gesamt / SP_ANZAHL_HAUPTATTRIBUTE);
  if (m == 0) {
    Debug_Printf("Assis_Setze_Basis_Taktik: mittelwert1024==0!");
    return;
  }
  // Each attribute against the squad's mean, in percent; k counts from 1.
  const auto rel = [&](int k) { return mittel[k - 1] * 100 / m; };
  // Both are sums over the players, not means: ten players on row 13 give 130, which ability 50
  // reads as 117 to 143.
  const int32_t r = verrauscht(zeilen, a);
  const int32_t w = verrauscht(breite, a);

  uint8_t t[TAKTIK_EINSTELLUNGEN];
  t[0] = r <= 122 ? 2 : (rel(9) > 97 ? 0 : 1);
  t[1] = static_cast<uint8_t>(Zufall_Bereich(0, 29) / 10);
  t[2] = w < 33 ? 0 : (w > 39 ? 2 : 1);
  // The sixth attribute counts double: 90 and 105 percent give (90 + 210) / 3 = 100, the middle
  // option.
  const int32_t tempo = (rel(5) + 2 * rel(6)) / 3;
  t[3] = tempo < 93 ? 0 : (tempo > 101 ? 2 : 1);
  t[4] = static_cast<uint8_t>(Zufall_Bereich(0, 29) / 10);
  t[5] = rel(8) < 95 ? 0 : (rel(8) > 103 ? 2 : 1);
  t[6] = rel(4) < 98 ? 0 : (rel(4) > 106 ? 2 : 1);
  t[7] = r <= 122 ? 0 : (r < 130 ? 1 : 2);

  // An option the club already knows well leaves room to train another one.
  if (const uint8_t* g = gewohnheit(team)) {
    // Familiarity up to 70 never triggers a new draw and above 90 always does. The new option may
    // be the old one again.
    for (int k = 0; k < TAKTIK_EINSTELLUNGEN; ++k)
      if (Zufall_Bereich(70, 90) < g[TAKTIK_OPTIONEN * k + t[k]]) t[k] = static_cast<uint8_t>(Zufall_Bereich(0, 2));
  }
  // A weak assistant spoils settings at random: each round needs a draw above his ability and then
  // one chance in three, and the same setting can be hit twice.
  while (Zufall_Bereich(0, 100) > a && Zufall_Bereich(0, 2) == 0) {
    const auto wahl = static_cast<uint8_t>(Zufall_Bereich(0, 2));
    t[Zufall_Bereich(0, TAKTIK_EINSTELLUNGEN - 1)] = wahl;
  }
  taktik_schreiben(TEAM_BASIS_TAKTIK, team, t);
}

void Assis_Wochenplan_Setzen(int team) {
  const int a = faehigkeit_fuer(team, ASSI_TRAINING);
  if (a < 0) return;
  int64_t summe = 0;
  int anzahl = 0;
  Liste* liste = Team_Liste(5, team);
  for (Liste_Element* e = liste ? liste->naechstes : nullptr; e; e = e->naechstes) {
    const int spnr = static_cast<int>(e->schluessel);
    if (static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, 0, WERT_LESEN)) & kUnverfuegbar) continue;
    summe += Spieler_Wert(SP_ERSCHOEPFUNG, spnr, 0, WERT_LESEN);
    ++anzahl;
  }
  if (anzahl == 0) {
    Debug_Printf("Assis_Setze_Basis_Taktik: sp_zahl==0!");
    return;
  }
  const int32_t m = verrauscht(static_cast<int32_t>(summe / anzahl), a);
  // Harder levels ask for more training at the same exhaustion.
  static constexpr float kTeiler[5] = {1.8f, 1.9f, 2.0f, 2.1f, 2.2f};
  const int stufe = std::clamp(Manager_Schwierigkeit(), 0, 4);
  // A mean of 62 gives 28 units, two for each kind. At 82, level 2 takes off 20 / 2.0 = 10 and
  // leaves 18, level 4 takes off 9 and leaves 19.
  int32_t p = 28 - static_cast<int32_t>(static_cast<float>(m - 62) / kTeiler[stufe]);
  // Ability 30 gives 5, ability 99 gives 1; the two draws below pull in opposite directions, so
  // small shifts are likelier than large ones.
  const int32_t streuung = 7 - a / 15;
  p += Zufall_Bereich(0, streuung);
  p -= Zufall_Bereich(0, streuung);
  // The plan holds 0..5 units of each kind; a total outside what fits would
  // make kinds negative or leave units no kind can take.
  p = std::clamp(p, 0, TRAINING_ARTEN * TRAINING_EINHEITEN_MAX);

  uint8_t plan[TRAINING_ARTEN];
  std::fill(std::begin(plan), std::end(plan), static_cast<uint8_t>(p / TRAINING_ARTEN));
  int32_t rest = p % TRAINING_ARTEN;
  const auto voll = [&] {
    return std::all_of(std::begin(plan), std::end(plan), [](uint8_t n) { return n >= TRAINING_EINHEITEN_MAX; });
  };
  do {
    // With 70 units every kind already stands at 5; without this test the loop would never find a
    // kind to raise.
    if (voll()) break;
    const int art = Zufall_Bereich(0, TRAINING_ARTEN - 1);
    if (plan[art] < TRAINING_EINHEITEN_MAX) {
      ++plan[art];
      --rest;
    }
  } while (rest > 0);
  if (auto* ziel = static_cast<uint8_t*>(Team_Zeiger(TEAM_TRAINING, team, nullptr, WERT_LESEN)))
    std::memcpy(ziel, plan, sizeof plan);
  Team_Assi_Anzeige(team);
}

void Assi_Einsatz_Setzen(int team, int spieltag) {
  const int a = faehigkeit_fuer(team, ASSI_TAKTIK);
  if (a < 0) return;
  // The error comes before the limits: 90 read by ability 50 is 81 to 99, stored as 95 at most.
  Team_Wert(TEAM_WERT_152, team, std::clamp(verrauscht(spieltag, a), 5, 95), WERT_SCHREIBEN);
  Team_Assi_Anzeige(team);
}
