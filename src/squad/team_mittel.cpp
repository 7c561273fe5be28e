#include "squad/team_mittel.h"

#include <algorithm>

#include "records/bank.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "records/wettbewerb_abfragen.h"

namespace {

// Lower leagues handle smaller sums: a quarter of a million at the top.
constexpr int32_t kDivisor[TEAM_LIGA_STUFEN] = {250000, 150000, 100000, 60000};

}  // namespace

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
