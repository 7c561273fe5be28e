#include "model/team_liga.h"

#include <algorithm>

#include "economy/bank.h"
#include "model/team.h"
#include "model/wert_zugriff.h"
#include "season/wettbewerb.h"

namespace {

// Lower leagues handle smaller sums: a quarter of a million at the top.
constexpr int32_t kDivisor[TEAM_LIGA_STUFEN] = {250000, 150000, 100000, 60000};

bool in_benutzung(const Wettbewerb_Daten* w) { return w != nullptr && w->Name[0] != 0; }

// The levels of the club's league tree and the club's own level in it (0 = top),
// uncapped; no levels for a club in no base league.
int ebenen(int teamnr, int* stufe) {
  const Wettbewerb_Daten* liga = Wettbewerb_Zeiger(Wettbewerb_Von_Team(teamnr, true));
  *stufe = 0;
  if (liga == nullptr) return 0;
  int darunter = 0;
  // A damaged tree could close a circle: no system has more levels than records.
  for (const Wettbewerb_Daten* w = Wettbewerb_Record(liga->Visueller_Vorgaenger);
       in_benutzung(w) && *stufe < MAX_WETTBEWERBE; w = Wettbewerb_Record(w->Visueller_Vorgaenger))
    ++*stufe;
  for (const Wettbewerb_Daten* w = Wettbewerb_Record(liga->Visueller_Nachfolger);
       in_benutzung(w) && darunter < MAX_WETTBEWERBE; w = Wettbewerb_Record(w->Visueller_Nachfolger))
    ++darunter;
  return *stufe + 1 + darunter;
}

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

int32_t Team_Staerke_Grenzen(int teamnr, int32_t* min, int32_t* max) {
  int32_t lo = 0, hi = 999, schritt = 999;
  if (!Team_Ist_Pseudo(teamnr)) {
    int stufe = 0;
    int stufen = ebenen(teamnr, &stufe);
    if (Team_Wert(TEAM_LIGA_NR, teamnr, 0, WERT_LESEN) != -1) stufen = std::max(stufen, 4);
    stufen = std::max(stufen, 1);
    schritt = 999 / stufen;
    const int32_t rand = 1 + 100 / stufen;
    lo = std::max((stufen - stufe - 1) * schritt - rand, 1);
    hi = std::min((stufen - stufe - 1) * schritt + schritt + rand, 999);
  }
  if (min) *min = lo;
  if (max) *max = hi;
  return schritt;
}

int32_t Team_Finanzkraft(int teamnr) {
  if (!Team_Hat_Manager(teamnr)) return Team_Wert(TEAM_FINANZKRAFT, teamnr, 0, WERT_LESEN);
  const int64_t jahr = static_cast<int64_t>(Bank_Kontostand(teamnr, false, -1)) * 12 / Team_Liga_Divisor(teamnr);
  return static_cast<int32_t>(std::clamp<int64_t>(jahr, 0, 99));
}
