#include "model/team_liga.h"

#include <algorithm>

#include "economy/bank.h"
#include "model/team.h"
#include "model/wert_zugriff.h"
#include "season/wettbewerb.h"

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
  // A computer club keeps its stored strength while it is not in debt; a club
  // in debt has no strength to spend, whatever its standing says, or
  // it bids and pays on as if its money had never run out. A balance of 0 is
  // a club that has not been paid its start money yet.
  return stand == BANK_AUS || stand >= 0 ? gespeichert : 0;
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
