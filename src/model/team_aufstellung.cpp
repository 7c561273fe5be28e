/*
 * Passes line-up and tactics requests on to the assistants with fixed defaults, hands out a
 * manager's stored line-ups and draws a random club. The line-up requests drop invalid and pseudo
 * clubs before the assistant is called.
 */
#include "model/team_aufstellung.h"

#include <vector>

#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/zufall.h"
#include "squad/assi_aufstellung.h"
#include "squad/assi_taktik.h"

// Returns a pointer into the manager's own record, so a caller's writes change the stored line-up
// directly. The club number is checked before the record is looked up.
Manager_Aufstellung* Team_Aufstellungsarray(int modus, int aufstnr, int teamnr) {
  Manager_Daten* m = teamnr >= 0 && teamnr < Team_Anzahl()
                         ? static_cast<Manager_Daten*>(Team_Zeiger(TEAM_MANAGER, teamnr, nullptr, WERT_LESEN))
                         : nullptr;
  if (m == nullptr || (modus != 0 && modus != 1) || aufstnr < 0 || aufstnr > 5) {
    Debug_Printf("Team_Aufstellungsarray: modus || aufstnr || adr falsch!");
    return nullptr;
  }
  return modus == 0 ? &m->aufstellung_a[aufstnr] : &m->aufstellung_b[aufstnr];
}

void Team_Aufstellung_Melden(int teamnr, int wert) {
  if (teamnr < 0 || teamnr >= Team_Anzahl() || Team_Ist_Pseudo(teamnr)) return;
  // Without today's match: home, the middle of the season, no opponent.
  Assi_Mannschaftsaufstellung(teamnr, -1, wert, 0, 50, -1, 0);
}

void Team_Vor_Spiel_Aufstellung(int teamnr, int ort) {
  if (teamnr < 0 || teamnr >= Team_Anzahl() || Team_Ist_Pseudo(teamnr)) return;
  Assi_Mannschaftsaufstellung(teamnr, -1, ASSI_ANFRAGE_AUFFUELLEN, ort, 50, -1, 0);
}

void Team_Vor_Spiel_Taktik(int teamnr, int gegner, int ort) {
  if (gegner >= 0) Assis_Setze_Spiel_Taktik(teamnr, gegner, ort, -1);
}

// Collects the matching clubs first, so each has the same chance in a single draw. An `ausser` of
// -1 excludes nobody, and the empty list must return before the draw, whose upper bound would be
// -1.
int Team_Zufall_Nach_Flags(int flags, int ausser) {
  std::vector<int> kandidaten;
  for (int t = 0; t < Team_Anzahl(); ++t)
    if (t != ausser && Team_Ist_Normal(t, 0) && Team_Ist_Auswaehlbar(t, flags)) kandidaten.push_back(t);
  if (kandidaten.empty()) return -1;
  return kandidaten[static_cast<std::size_t>(Zufall_Bereich(0, static_cast<int32_t>(kandidaten.size()) - 1))];
}
