/*
 * Turns a mode number into one figure for one club, along one of two paths. Event modes become one
 * to three event masks, whose counts for every club are fetched in one query, kept in `letzte` and
 * combined by weights or a division. Player modes walk the club's squad and sum or average a value
 * per player, while morale is read straight from the club. The kept table does not notice changed
 * match records, so the first call of a series has to set `erster_aufruf`; later calls with the
 * same arguments only pick another club's entry.
 */
#include "league/team_statistik.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "records/spiele.h"
#include "records/spiele_abfragen.h"
#include "records/wettbewerb.h"

namespace {

// The per-player counters the after-match report keeps: the sum of the
// marks, the rated matches, the team-of-the-day nominations.
constexpr int kNotenSumme = 5;
constexpr int kBenotet = 6;
constexpr int kElfDesTages = 7;

// The event masks of the modes 0..24 and how a mode's counts combine.
struct Modus {
  // Each mask is counted separately; only the first `anzahl` entries go into the query, the rest
  // stay 0.
  uint32_t masken[3];
  int anzahl;
};
// Returns false and leaves `*aus` untouched when the mode is not an event mode. The zeros in the
// table at 3, 19, 23 and 24 are never used as masks, because those modes are handled before the
// lookup.
bool modus_von(int m, Modus* aus) {
  static constexpr uint32_t kEinzeln[25] = {0x1,
                                            0x2,
                                            0x4,
                                            0,
                                            0x10,
                                            0x20,
                                            0x40,
                                            0x84,
                                            0x100,
                                            0x204,
                                            0x400,
                                            0x800,
                                            0x1000,
                                            0x2004,
                                            0x4004,
                                            0x8004,
                                            0x10000,
                                            0x20000,
                                            0x40000,
                                            0,
                                            ABFRAGE_SPIELE,
                                            ABFRAGE_HEIMSPIELE,
                                            ABFRAGE_ZWEITER_SPIELER,
                                            0,
                                            0};
  if (m < 0 || m > 24 || m == 3) return false;
  // The order matters: the caller divides the first count by the second, giving spectators per
  // home match.
  if (m == 19) *aus = {{ABFRAGE_ZUSCHAUER, ABFRAGE_HEIMSPIELE, 0}, 2};
  // Scores: goals count twice, assists once.
  else if (m == 23)
    *aus = {{0x4, ABFRAGE_ZWEITER_SPIELER | 0x4, 0}, 2};
  // All cards weighed: red three, yellow-red two, yellow one.
  else if (m == 24)
    *aus = {{0x40, 0x20, 0x10}, 3};
  else
    *aus = {{kEinzeln[m], 0, 0}, 1};
  return true;
}

// One query with its answer. `werte` holds one block of `teams` counts per mask, so with 18 clubs
// the second mask's count for club 5 is at 1 * 18 + 5 = 23.
struct Abfrage {
  std::vector<uint32_t> masken;
  std::vector<int32_t> wettbewerbe;
  int von = -1, bis = -1, teams = 0;
  std::vector<int32_t> werte;
  // Compares the arguments only, not the answer. The vectors compare element by element, so the
  // same competitions in another order would count as a different query.
  bool gleich(const Abfrage& a) const {
    return masken == a.masken && wettbewerbe == a.wettbewerbe && von == a.von && bis == a.bis && teams == a.teams;
  }
};
Abfrage letzte;
bool gueltig = false;

// Returns a reference to the single kept query; the next call that fetches anew overwrites what it
// refers to.
const Abfrage& abfrage(Abfrage neu, bool erster_aufruf) {
  if (gueltig && !erster_aufruf && letzte.gleich(neu)) return letzte;
  neu.werte.assign(neu.masken.size() * static_cast<std::size_t>(neu.teams), 0);
  // A failed query is kept as all zeros, so repeated calls with the same arguments get 0 without
  // asking again until `erster_aufruf` is set.
  if (neu.teams > 0 &&
      !Spiele_Get_Statistik(false, true, neu.wettbewerbe.data(), static_cast<int>(neu.wettbewerbe.size()),
                            neu.masken.data(), static_cast<int>(neu.masken.size()), neu.von, neu.bis, -1, -1,
                            neu.werte.data(), 0))
    neu.werte.assign(neu.werte.size(), 0);
  letzte = std::move(neu);
  gueltig = true;
  return letzte;
}

// The club's players of the position groups, only those in the line-up when asked.
std::vector<int32_t> spieler_von(int team, int positionen, bool nur_eingesetzt) {
  int32_t alle[MAX_SPIELER_PRO_TEAM];
  const int n = std::clamp(Teamspieler_Ins_Array(team, alle, MAX_SPIELER_PRO_TEAM, 0), 0, MAX_SPIELER_PRO_TEAM);
  std::vector<int32_t> v;
  for (int i = 0; i < n; ++i) {
    const int art = Spieler_Wert(SP_ART, alle[i], 0, WERT_LESEN);
    // The range check comes before the shift, so an unexpected group is skipped. Group 2, for
    // example, tests bit 4, the midfielders.
    if (art < 0 || art > 3 || !(positionen & (1 << art))) continue;
    if (nur_eingesetzt && !(static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, team, alle[i], 0, WERT_LESEN)) &
                            TEAMSP_FLAG_AUFGESTELLT))
      continue;
    v.push_back(alle[i]);
  }
  return v;
}

}  // namespace

int32_t Team_Get_Team_Statistik(int modus, int team, const int32_t* wettbewerbe, int anzahl, int von_spieltag,
                                int bis_spieltag, int positionen, bool nur_eingesetzt, int32_t* anzahl_aus,
                                bool erster_aufruf) {
  if (anzahl_aus) *anzahl_aus = 0;
  // Splits off the opponent flag: 0x8017 is mode 23 for the opponents. Only the event modes look
  // at the flag.
  const int m = modus & 0x7FFF;
  const bool gegner = (modus & TEAM_STATISTIK_GEGNER) != 0;
  Modus md{};
  const bool ereignisse = modus_von(m, &md);
  if (!ereignisse && (m < 26 || m > 33)) {
    Debug_Printf("Team_Get_Team_Statistik: modus falsch (%d)\n", modus);
    return 0;
  }
  if (wettbewerbe == nullptr && anzahl > 0) {
    Debug_Printf("Team_Get_Team_Statistik: NULL-Pointer-Aufruf!");
    return 0;
  }
  if (team < 0 || team >= Team_Anzahl()) return 0;
  std::vector<int32_t> wurzeln;
  for (int i = 0; wettbewerbe && i < anzahl; ++i) {
    const int32_t w = Wettbewerb_Get_Haupt_Id(wettbewerbe[i]);
    // Two stages of one competition share a root; without this check the player modes would add
    // its marks and nominations twice.
    if (w >= 0 && std::find(wurzeln.begin(), wurzeln.end(), w) == wurzeln.end()) wurzeln.push_back(w);
  }
  // Sorting makes the kept query match whatever order the caller lists the competitions in.
  std::sort(wurzeln.begin(), wurzeln.end());

  if (ereignisse) {
    Abfrage neu;
    for (int q = 0; q < md.anzahl; ++q) {
      uint32_t maske = md.masken[q];
      if (gegner) maske |= ABFRAGE_GEGNER;
      neu.masken.push_back(maske);
    }
    neu.wettbewerbe = wurzeln;
    neu.von = von_spieltag, neu.bis = bis_spieltag;
    neu.teams = Team_Anzahl();
    const Abfrage& a = abfrage(std::move(neu), erster_aufruf);
    int32_t e[3] = {0, 0, 0};
    for (std::size_t q = 0; q < a.masken.size() && q < 3; ++q)
      e[q] = a.werte[q * static_cast<std::size_t>(a.teams) + static_cast<std::size_t>(team)];
    switch (m) {
      case 19:
        if (anzahl_aus) *anzahl_aus = e[1];
        return e[1] > 0 ? e[0] / e[1] : 0;
      case 23: return 2 * e[0] + e[1];
      // One red, two yellow-red and five yellow cards give 3 + 4 + 5 = 12.
      case 24: return 3 * e[0] + 2 * e[1] + e[2];
      default: return e[0];
    }
  }

  // Morale belongs to the club, so it returns before the squad is read and `anzahl_aus` stays 0.
  if (m == 32) return Team_Wert(TEAM_MORAL, team, 0, WERT_LESEN);
  const std::vector<int32_t> spieler = spieler_von(team, positionen, nur_eingesetzt);
  const int32_t n = static_cast<int32_t>(spieler.size());
  if (anzahl_aus) *anzahl_aus = n;
  if (m == 33) return n;
  // The squad's team-of-the-day nominations: the match records sum them.
  if (m == 31 && !nur_eingesetzt && positionen != 0) {
    // Limited to the line-up, this mode is instead summed player by player below.
    int64_t summe = 0;
    for (int32_t w : wurzeln) summe += Spiele_Get_Wettbewerb_Ereignis(w, -1, team, positionen, kElfDesTages);
    return static_cast<int32_t>(summe);
  }
  int64_t summe = 0, teiler = 0;
  for (int32_t sp : spieler) {
    switch (m) {
      case 26: summe += Teamspieler_Wert(TEAMSP_GEHALT, team, sp, 0, WERT_LESEN); break;
      case 27: summe += Spieler_Wert(SP_ALTER, sp, 0, WERT_LESEN); break;
      case 28: summe += Spieler_Wert(SP_SPIELERSCHOEPFUNG, sp, 0, WERT_LESEN); break;
      case 29: summe += Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, team, sp, 0, WERT_LESEN); break;
      default:
        // Only modes 30 and 31 get here; without competitions both come out as 0.
        for (int32_t w : wurzeln) {
          if (m == 30) {
            summe += Spiele_Get_Erweitertes_Ereignis(w, sp, kNotenSumme);
            teiler += Spiele_Get_Erweitertes_Ereignis(w, sp, kBenotet);
          } else {
            summe += Spiele_Get_Erweitertes_Ereignis(w, sp, kElfDesTages);
          }
        }
        break;
    }
  }
  // The marks: the average over every rated match, in tenths.
  if (m == 30) {
    if (anzahl_aus) *anzahl_aus = static_cast<int32_t>(teiler);
    // Adding half the divisor rounds to the nearest tenth: marks summing to 71 over 20 matches
    // give (710 + 10) / 20 = 36, that is 3.6.
    return teiler > 0 ? static_cast<int32_t>((summe * 10 + teiler / 2) / teiler) : 0;
  }
  if (m == 31) return static_cast<int32_t>(summe);
  // Modes 26 to 29 are averages cut to whole numbers: ages 24, 25 and 27 give 76 / 3 = 25. An
  // empty selection gives 0.
  return n > 0 ? static_cast<int32_t>(summe / n) : 0;
}

// Clearing `gueltig` forces the next event mode to query afresh, even without `erster_aufruf`.
void Team_Statistik_Vergessen() {
  letzte = Abfrage{};
  gueltig = false;
}
