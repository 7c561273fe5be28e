/*
 * Condenses the values of a team's players into team strengths and works back from a desired
 * average to the players. Team_Staerke is the core: it sums the chosen values per part of the team
 * and for the whole, then divides by the number of players; the line comparison and the two-team
 * value read their figures from its result array. Other functions derive the strength range a
 * league level allows, weigh morale against bonuses and sum a single player value.
 * Team_K_I_T_Variieren is the one that writes: it changes player attributes in place until their
 * average is near a target.
 */
#include "records/team_staerke.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "records/haken.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"

namespace {

// The low four bits of the selection choose the parts 0 to 3, the next one the whole team, and the
// three after that the strengths. The bits in kStaerkeBits and the codes in kStaerkeCodes belong
// together by index.
constexpr int kTeilBits = 0x0F;
constexpr int kGesamtBit = 16;
constexpr int kGruppeGesamt = 4;
constexpr int kStaerkeBits[3] = {32, 64, 128};
constexpr int kStaerkeCodes[3] = {SP_KO, SP_IN, SP_TE};
// Slots within a group: the three strengths come first, then form and average. The count has to
// come last, because the final division runs over the slots before it.
constexpr int kForm = 3;
constexpr int kSchnitt = TEAM_STAERKE_MITTEL;
constexpr int kAnzahl = 5;

// Without the position option the player's own type decides; with it, the place he is lined up in.
// An outfield position of 200 gives 200 / 153 + 1 = 2. Results above 3 are possible, and the
// caller drops them.
int teil_von(int teamnr, int spnr, int optionen) {
  if (!(optionen & TEAM_STAERKE_NACH_POSITION)) return Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN);
  const int32_t position = Teamspieler_Wert(TEAMSP_POSITION, teamnr, spnr, 0, WERT_LESEN);
  return position == SP_POSITION_TORWART ? 0 : position / 153 + 1;
}

// Adds one player to a group. Strengths and form that were not selected stay 0, while average and
// count are kept in any case.
void eintragen(int32_t* gruppe, const int32_t (&staerken)[3], int auswahl, int32_t form, int32_t schnitt) {
  for (int k = 0; k < 3; ++k)
    if (auswahl & kStaerkeBits[k]) gruppe[k] += staerken[k];
  if (auswahl & TEAM_STAERKE_FORM) gruppe[kForm] += form;
  gruppe[kSchnitt] += schnitt;
  ++gruppe[kAnzahl];
}

}  // namespace

void Team_Staerke(int teamnr, int auswahl, int optionen, int32_t* out) {
  if (!out) {
    Debug_Printf("Team_Staerke: NULL-Pointer!\n");
    return;
  }
  // Cleared before the team number is checked, so the caller gets zeros rather than undefined
  // values for a bad number.
  std::fill(out, out + TEAM_STAERKE_FELDER, 0);
  if (teamnr < 0 || teamnr >= Team_Anzahl()) {
    Debug_Printf("Team_Staerke: Teamnr %d falsch!\n", teamnr);
    return;
  }
  int32_t spieler[MAX_TRANSFERMARKTSPIELER];
  const int n = std::min(Teamspieler_Ins_Array(teamnr, spieler, MAX_TRANSFERMARKTSPIELER, 0), MAX_TRANSFERMARKTSPIELER);
  for (int i = 0; i < n; ++i) {
    const int spnr = spieler[i];
    if ((optionen & TEAM_STAERKE_NUR_AUFGESTELLT) &&
        !(Teamspieler_Wert(TEAMSP_FLAGS, teamnr, spnr, 0, WERT_LESEN) & TEAMSP_FLAG_AUFGESTELLT))
      continue;
    const int teil = teil_von(teamnr, spnr, optionen);
    // A player whose part is not selected is left out altogether, so the whole-team group covers
    // the selected parts only.
    if (teil < 0 || teil > 3 || !(auswahl & (1 << teil))) continue;

    // A keeper has no Kondition, Intelligenz or Technik of his own: his
    // keeper strength stands for all three.
    const bool torwart = Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN) == 0;
    int32_t staerken[3] = {};
    int32_t summe = 0;
    int gewaehlt = 0;
    for (int k = 0; k < 3; ++k) {
      if (!(auswahl & kStaerkeBits[k])) continue;
      // Decided by the player's type, not by the part counted: a keeper lined up in the field
      // still brings his keeper strength.
      staerken[k] = Spieler_Wert(torwart ? SP_TORWART_STAERKE : kStaerkeCodes[k], spnr, 0, WERT_LESEN);
      summe += staerken[k];
      ++gewaehlt;
    }
    const int32_t form = Spieler_Wert(SP_FORM, spnr, 0, WERT_LESEN);
    int32_t schnitt = gewaehlt ? summe / gewaehlt : 0;
    // An average of 500 with form 50 loses 50 * 20 / 100 = 10 percent and becomes 450; with form
    // 100 it stays 500.
    if (auswahl & TEAM_STAERKE_FORM) {
      // With strengths the form takes up to a fifth off their average; alone it
      // is the value itself.
      if (gewaehlt)
        schnitt -= schnitt * ((100 - form) * 20 / 100) / 100;
      else
        schnitt = form;
    }
    eintragen(out + teil * TEAM_STAERKE_WERTE, staerken, auswahl, form, schnitt);
    if (auswahl & kGesamtBit) eintragen(out + kGruppeGesamt * TEAM_STAERKE_WERTE, staerken, auswahl, form, schnitt);
  }

  for (int g = 0; g < TEAM_STAERKE_GRUPPEN; ++g) {
    const bool gewaehlt = g == kGruppeGesamt ? (auswahl & kGesamtBit) != 0 : (auswahl & kTeilBits & (1 << g)) != 0;
    if (!gewaehlt) continue;
    int32_t* gruppe = out + g * TEAM_STAERKE_WERTE;
    // Also prevents a division by zero; the group keeps its zeros.
    if (gruppe[kAnzahl] == 0) {
      Debug_Printf("Team_Staerke: FEHLER!\n");
      continue;
    }
    // The count remains in its slot, so the caller can still form averages from the sums.
    if (optionen & TEAM_STAERKE_NUR_SUMMEN) continue;
    for (int k = 0; k < kAnzahl; ++k) gruppe[k] /= gruppe[kAnzahl];
  }
}

// Morale counts 60 percent and bonuses 40, so 70 and 50 give 42 + 20 = 62. Both inputs are held
// within 0 to 100, which keeps the result there too; a morale outside that range is replaced by
// 50.
int32_t Team_Spielfeld_Staerke(int teamnr, bool pokal, bool national, bool international) {
  int32_t moral = Team_Wert(TEAM_MORAL, teamnr, 0, WERT_LESEN);
  if (moral < 0 || moral > 100) {
    Debug_Printf("Team_Spielfeld_Staerke: moral falsch!\n");
    moral = 50;
  }
  const int32_t praemien = std::clamp(Team_Praemien_Motivation(teamnr, pokal, national, international), 0, 100);
  return moral * 60 / 100 + praemien * 40 / 100;
}

// Divides the scale up to 999 evenly among the levels, with stufe 0 at the top, and widens each
// band so that neighbours overlap. Four levels give steps of 249 and a margin of 26: the top level
// runs from 721 to 999, the lowest from 1 to 275. The return value is the step without the margin.
int32_t Team_Staerke_Band(int ebenen, int stufe, int32_t* min, int32_t* max) {
  // A league system without levels would divide by zero: it has one.
  const int l = std::max(ebenen, 1);
  stufe = std::clamp(stufe, 0, l - 1);
  const int32_t schritt = 999 / l;
  const int32_t weite = 1 + 100 / l;
  const int32_t unten = (l - stufe - 1) * schritt;
  if (min) *min = std::max(unten - weite, 1);
  if (max) *max = std::min(unten + schritt + weite, 999);
  return schritt;
}

int32_t Team_Staerke_Grenzen(int teamnr, int32_t* min, int32_t* max) {
  const bool gueltig = teamnr >= 0 && teamnr < Team_Anzahl() && !Team_Ist_Pseudo(teamnr);
  // A bad number is passed on with league -1 instead of being looked up; the called function then
  // reports it and supplies the full range.
  return Team_Staerke_Grenzen_In_Liga(teamnr, gueltig ? Wettbewerb_Von_Team(teamnr, true) : -1, min, max);
}

int32_t Team_Staerke_Grenzen_In_Liga(int teamnr, int32_t liga, int32_t* min, int32_t* max) {
  if (teamnr < 0 || teamnr >= Team_Anzahl() || Team_Ist_Pseudo(teamnr)) {
    // Pseudo teams get the full range silently; only a number outside the table is logged.
    if (teamnr < 0 || teamnr >= Team_Anzahl()) Debug_Printf("Team_Staerke_Grenzen: Teamnr %d falsch!\n", teamnr);
    if (min) *min = 0;
    if (max) *max = 999;
    return 999;
  }
  // These values hold when there is no league: a single level, whose band is 1 to 999.
  int32_t ebenen = 1, stufe = 0;
  if (liga != -1) Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(liga, &ebenen, &stufe);
  // A club with a league number plays in a system of at least four levels.
  if (Team_Wert(TEAM_LIGA_NR, teamnr, 0, WERT_LESEN) != -1) ebenen = std::max(ebenen, 4);
  return Team_Staerke_Band(ebenen, stufe, min, max);
}

int32_t Team_Spieler_Summen_Staerke(int teamnr, int wert, int, int filter, bool mittel) {
  if (wert == -1) {
    Debug_Printf("Team_Spieler_Summen_Staerke: falscher Parameter!");
    return 0;
  }
  int32_t spieler[MAX_TRANSFERMARKTSPIELER];
  const int n = std::min(Teamspieler_Ins_Array(teamnr, spieler, MAX_TRANSFERMARKTSPIELER, filter),
                         MAX_TRANSFERMARKTSPIELER);
  int32_t summe = 0;
  for (int i = 0; i < n; ++i) summe += Spieler_Wert(wert, spieler[i], 0, WERT_LESEN);
  // An empty team yields 0 in both modes, and the mean is rounded down to a whole number for
  // positive sums.
  return mittel && n != 0 ? summe / n : summe;
}

namespace {

// One line against the other, 50 when both are equal.
int32_t verhaeltnis(int32_t mein, int32_t dein) {
  // With 600 against 400 the mean is 500 and the result 600 * 100 / 500 / 2 = 60; seen from the
  // other side it is 40. A mean of 0 counts as equal, which avoids dividing by it.
  const int32_t halb = (mein + dein) / 2;
  if (halb == 0) return 50;
  return mein * 100 / halb / 2;
}

}  // namespace

bool Team_Vergleiche_Abw_Mit_Stu(int team1, int team2, int32_t* abw, int32_t* mit, int32_t* stu, int teile) {
  if (!abw || !mit || !stu) {
    Debug_Printf("Team_Vergleiche_Abw_Mit_Stu: NULL-Pointer!");
    return false;
  }
  if (team1 < 0 || team2 < 0 || team1 >= Team_Anzahl() || team2 >= Team_Anzahl()) {
    Debug_Printf("Team_Vergleiche_Abw_Mit_Stu: Teamnr==NIX!");
    return false;
  }
  // A negative value means no options; otherwise only the two known bits are let through, so sums
  // can never be requested instead of averages.
  const int optionen = teile < 0 ? 0 : teile & (TEAM_STAERKE_NUR_AUFGESTELLT | TEAM_STAERKE_NACH_POSITION);
  int32_t a[TEAM_STAERKE_FELDER];
  int32_t b[TEAM_STAERKE_FELDER];
  Team_Staerke(team1, TEAM_STAERKE_ALLES, optionen, a);
  Team_Staerke(team2, TEAM_STAERKE_ALLES, optionen, b);
  // Reads the average of one part. Defence is set against the other team's attack and attack
  // against its defence, each with the own side at 55 percent: lines of 500 on both sides give 275
  // against 500, which results in 35, whereas equal midfields give 50.
  auto linie = [](const int32_t* w, int teil) { return w[teil * TEAM_STAERKE_WERTE + kSchnitt]; };
  *abw = verhaeltnis(linie(a, 1) * 55 / 100, linie(b, 3));
  *mit = verhaeltnis(linie(a, 2), linie(b, 2));
  *stu = verhaeltnis(linie(a, 3) * 55 / 100, linie(b, 1));
  return true;
}

int32_t Team_Get_Liga_Start_Mittelwert(int teamnr) {
  const int32_t system = Team_Wert(TEAM_LIGA_NR_SAISONSTART, teamnr, 0, WERT_LESEN);
  // The range is checked before the array is read, since a team without a league carries -1 here.
  // An average of 0 or less counts as not available.
  const int32_t wert = system >= 0 && system < TEAM_ANZAHL_LIGEN ? Team_Ligen()->schnitt_start[system] : 0;
  if (wert <= 0) {
    Debug_Printf("Team_Get_Liga_Start_Mittelwert: Liga-Mittelwert falsch!");
    return 0;
  }
  return wert;
}

int32_t Team_Staerke_Wert(int team1, int team2) {
  int32_t werte[TEAM_STAERKE_FELDER];
  Team_Staerke(team1, TEAM_STAERKE_ALLES, 0, werte);
  // Saved first because the second call overwrites the same array. Averages of 500 and 620 give
  // 560 / 10 = 56.
  const int32_t erster = werte[TEAM_STAERKE_SCHNITT];
  if (team2 == -1) return erster / 10;
  Team_Staerke(team2, TEAM_STAERKE_ALLES, 0, werte);
  return (erster + werte[TEAM_STAERKE_SCHNITT]) / 2 / 10;
}

// Moves the average of the chosen attributes to ziel. First all values are scaled by a common
// factor, which roughly keeps the differences between players, then single steps make up what
// rounding and the limits 1 and 999 have left over.
void Team_K_I_T_Variieren(int code, int teamnr, int32_t ziel, int gruppen) {
  int erstes = 0, anzahl = 0;
  if (code >= SP_KO && code <= SP_TE) {
    // Each of these three codes covers three neighbouring attributes, so the second code starts at
    // attribute 3. This relies on the codes being consecutive.
    erstes = (code - SP_KO) * 3, anzahl = 3;
  } else if (code == SP_STAERKE) {
    erstes = 0, anzahl = SP_ANZAHL_HAUPTATTRIBUTE;
  } else if (code == SP_TORWART_STAERKE) {
    erstes = 0, anzahl = 1;
  } else if (code >= SP_KRAFT && code <= SP_TORSCHUSS) {
    erstes = code - SP_KRAFT, anzahl = 1;
  } else {
    Debug_Printf("Team_K_I_T_Variieren: error!!!");
    return;
  }
  int32_t spieler[MAX_SPIELER_PRO_TEAM];
  const int n = teamnr >= 0 && teamnr < Team_Anzahl()
                    ? std::min(Teamspieler_Ins_Array(teamnr, spieler, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM)
                    : 0;
  if (n == 0) {
    Debug_Printf("Team_K_I_T_Variieren: Error!");
    return;
  }
  ziel = std::clamp(ziel, 1, 999);
  std::vector<int16_t*> werte;
  for (int i = 0; i < n; ++i) {
    // Points at the player's own attributes, so the assignments below change his record directly.
    auto* haupt = static_cast<int16_t*>(Spieler_Zeiger(SP_ATTRIBUT1024, spieler[i], nullptr, WERT_LESEN));
    if (haupt == nullptr) continue;
    const int32_t gruppe = Spieler_Wert(SP_ART, spieler[i], 0, WERT_LESEN);
    // gruppen is a bit mask by player type; a type outside 0 to 3 has no bit and is not filtered
    // out.
    if (gruppe >= 0 && gruppe < 4 && !(gruppen & (1 << gruppe))) continue;
    // Keepers stay out of the average. Their first attribute is set straight to the target, and
    // only when the keeper strength was asked for.
    if (gruppe == 0) {
      if (code == SP_TORWART_STAERKE) haupt[0] = static_cast<int16_t>(ziel);
      continue;
    }
    for (int k = 0; k < anzahl; ++k) werte.push_back(&haupt[erstes + k]);
  }
  if (werte.empty()) return;
  auto schnitt = [&werte] {
    double summe = 0;
    for (const int16_t* w : werte) summe += *w;
    return summe / static_cast<double>(werte.size());
  };
  // The lower bound of 1 prevents a division by zero. An average of 400 with target 500 gives the
  // factor 1.25, so a value of 320 becomes 400.
  const double faktor = ziel / std::max(schnitt(), 1.0);
  for (int16_t* w : werte) *w = static_cast<int16_t>(std::clamp(static_cast<int32_t>(*w * faktor), 1, 999));
  // Rounding leaves the average a little off; single steps close the gap.
  for (int runde = 0;; ++runde) {
    const double s = schnitt();
    // A round moves the average by at most 1, so with a tolerance of 2 it cannot jump back and
    // forth across the target.
    if (std::fabs(s - ziel) < 2) return;
    // Ends the loop after 1000 rounds if the tolerance has still not been reached; the values then
    // stay as far as they have come.
    if (runde == 1000) {
      Debug_Printf("Team_K_I_T_Variieren: Counter-Overflow!");
      return;
    }
    const int schritt = s < ziel ? 1 : -1;
    for (int16_t* w : werte) *w = static_cast<int16_t>(std::clamp(*w + schritt, 1, 999));
  }
}
