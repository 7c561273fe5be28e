#include "model/team_staerke.h"

#include <algorithm>

#include "model/spieler.h"
#include "model/team.h"
#include "model/teamspieler.h"
#include "model/wert_zugriff.h"
#include "platform/debug.h"

namespace {

constexpr int kTeilBits = 0x0F;
constexpr int kGesamtBit = 16;
constexpr int kGruppeGesamt = 4;
constexpr int kStaerkeBits[3] = {32, 64, 128};
constexpr int kStaerkeCodes[3] = {SP_KO, SP_IN, SP_TE};
constexpr int kForm = 3;
constexpr int kSchnitt = 4;
constexpr int kAnzahl = 5;

int teil_von(int teamnr, int spnr, int optionen) {
  if (!(optionen & TEAM_STAERKE_NACH_POSITION)) return Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN);
  const int32_t position = Teamspieler_Wert(TEAMSP_POSITION, teamnr, spnr, 0, WERT_LESEN);
  return position == SP_POSITION_TORWART ? 0 : position / 153 + 1;
}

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
    if (teil < 0 || teil > 3 || !(auswahl & (1 << teil))) continue;

    int32_t staerken[3] = {};
    int32_t summe = 0;
    int gewaehlt = 0;
    for (int k = 0; k < 3; ++k) {
      if (!(auswahl & kStaerkeBits[k])) continue;
      staerken[k] = Spieler_Wert(kStaerkeCodes[k], spnr, 0, WERT_LESEN);
      summe += staerken[k];
      ++gewaehlt;
    }
    const int32_t form = Spieler_Wert(SP_FORM, spnr, 0, WERT_LESEN);
    int32_t schnitt = gewaehlt ? summe / gewaehlt : 0;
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
    if (gruppe[kAnzahl] == 0) {
      Debug_Printf("Team_Staerke: FEHLER!\n");
      continue;
    }
    if (optionen & TEAM_STAERKE_NUR_SUMMEN) continue;
    for (int k = 0; k < kAnzahl; ++k) gruppe[k] /= gruppe[kAnzahl];
  }
}

int32_t Team_Spielfeld_Staerke(int teamnr, bool pokal, bool national, bool international) {
  int32_t moral = Team_Wert(TEAM_MORAL, teamnr, 0, WERT_LESEN);
  if (moral < 0 || moral > 100) {
    Debug_Printf("Team_Spielfeld_Staerke: moral falsch!\n");
    moral = 50;
  }
  // Pending the motivation screen: the premiums the club promised for this match
  // (its competition's premium flags for the cup, national or international
  // match, rated by Ligen_Motivation_Bewerte_Praemie) give the premium
  // motivation; without them it is 0.
  (void)pokal;
  (void)national;
  (void)international;
  const int32_t praemien = 0;
  return moral * 60 / 100 + praemien * 40 / 100;
}
