#include "model/team_liga.h"

#include <algorithm>

#include "records/bank.h"
#include "economy/werbung.h"
#include "records/teamspieler.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "records/wettbewerb.h"

namespace {

// Lower leagues handle smaller sums: a quarter of a million at the top.
constexpr int32_t kDivisor[TEAM_LIGA_STUFEN] = {250000, 150000, 100000, 60000};

}  // namespace

int Team_Liga_Stufe(int teamnr) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(Wettbewerb_Von_Team(teamnr, true));
  int stufe = 0;
  // Up the tree record by record, as far as the records above are in use.
  while (w && stufe < TEAM_LIGA_STUFEN - 1) {
    w = Wettbewerb_Record(w->Visueller_Vorgaenger);
    if (w == nullptr || w->Name[0] == 0) break;
    ++stufe;
  }
  return stufe;
}

int32_t Team_Liga_Divisor(int teamnr) { return kDivisor[Team_Liga_Stufe(teamnr)]; }

int32_t Team_Finanzkraft(int teamnr) {
  const int32_t stand = Bank_Kontostand(teamnr, false, -1);
  const int64_t kraft = int64_t{stand} * 12 / Team_Liga_Divisor(teamnr);
  const auto nach_konto = static_cast<int32_t>(std::clamp<int64_t>(kraft, 0, 99));
  if (Team_Hat_Manager(teamnr)) return nach_konto;
  const int32_t gespeichert = Team_Wert(TEAM_FINANZKRAFT, teamnr, 0, WERT_LESEN);
  // A computer club spends as its standing says only with a reserve of some
  // twenty league divisors (five million at the top) in the bank; below it
  // its strength falls with its balance, and in debt it has none, or it bids
  // and pays on as if its money had never run out. Spending at full strength
  // down to the last mark and then not at all let wages outgrow income in
  // good years, and the clubs could not get out of the debt that followed.
  // A balance of 0 is a club that has not been paid its start money yet.
  if (stand == BANK_AUS || stand == 0) return gespeichert;
  const int64_t reserve = int64_t{Team_Liga_Divisor(teamnr)} * 20;
  return static_cast<int32_t>(gespeichert * std::clamp<int64_t>(stand, 0, reserve) / reserve);
}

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
