#include "model/team_liga.h"

#include <algorithm>

#include "records/bank.h"
#include "economy/werbung.h"
#include "records/teamspieler.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "squad/team_mittel.h"

int32_t Team_Gehalt_Interesse(int teamnr, int32_t interesse) {
  if (Team_Hat_Manager(teamnr)) return interesse;
  // A computer club pays a player more than his normal salary only as far as
  // its means allow: at full strength the whole premium its interest asks, in
  // debt none. Paying every renewal and signing a fifth or more above the
  // normal salary whatever the balance made wages outgrow income season on
  // season.
  return interesse * std::clamp(Team_Finanzkraft(teamnr), 0, 99) / 99;
}

int64_t Team_Lohnbudget(int teamnr) {
  // A computer club takes in about twice its advertising lump sum a year
  // (crowds and season tickets the rest); its players' wages may take some
  // nine tenths of that, and a quarter of what it has saved (or less by a
  // quarter of its debt). Without a budget its wages grew with every mark it
  // had, and a third of the top league's clubs ended below their credit line.
  const int32_t stand = Bank_Kontostand(teamnr, false, -1);
  return static_cast<int64_t>(Werbung_Computer_Pauschale(teamnr)) * 22 + (stand == BANK_AUS ? 0 : int64_t{stand} / 4);
}

int64_t Team_Lohnsumme(int teamnr) {
  int32_t spieler[MAX_SPIELER_PRO_TEAM];
  const int n = std::clamp(Teamspieler_Ins_Array(teamnr, spieler, MAX_SPIELER_PRO_TEAM, 0), 0, MAX_SPIELER_PRO_TEAM);
  int64_t summe = 0;
  for (int i = 0; i < n; ++i) summe += Teamspieler_Wert(TEAMSP_GEHALT, teamnr, spieler[i], 0, WERT_LESEN);
  return summe;
}

bool Team_Gehaelter_Ueber_Budget(int teamnr, int64_t zusatz) {
  if (teamnr < 0 || teamnr >= Team_Anzahl() || Team_Hat_Manager(teamnr) || Team_Ist_Pseudo(teamnr)) return false;
  return Team_Lohnsumme(teamnr) + zusatz > Team_Lohnbudget(teamnr);
}

bool Team_Gehalt_Fuer_Den_Bedarf(int teamnr, int64_t gehalt) {
  if (teamnr < 0 || teamnr >= Team_Anzahl() || Team_Hat_Manager(teamnr) || Team_Ist_Pseudo(teamnr)) return true;
  return gehalt <= Team_Lohnbudget(teamnr) / TEAM_KADER_BEDARF;
}
