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
  if (!Team_Hat_Manager(teamnr)) return Team_Wert(TEAM_FINANZKRAFT, teamnr, 0, WERT_LESEN);
  const int64_t kraft = int64_t{Bank_Kontostand(teamnr, false, -1)} * 12 / Team_Liga_Divisor(teamnr);
  return static_cast<int32_t>(std::clamp<int64_t>(kraft, 0, 99));
}
