// Small competitions built by hand for the tests of match-day results and
// match rules: started records with their clubs and a match list, results
// entered match by match, league trees.
#pragma once

#include <cstdio>
#include <initializer_list>

#include "records/spiele.h"
#include "records/wettbewerb.h"

namespace bau {

// Record `index` (id = index, its own kind), named "W<index>", started with
// the clubs in list A (in draw order) and a match list for its match days.
inline Wettbewerb_Daten* record(int index, std::initializer_list<int> teams, uint32_t modus = 0, int spieltage = 1,
                                int best_of = 1) {
  Wettbewerb_Daten* w = Wettbewerb_Record(index);
  Wettbewerb_Standard_Record(*w);
  std::snprintf(w->Name, sizeof w->Name, "W%d", index);
  w->Id = w->Art = w->Haupt = index;
  w->Modus = modus;
  w->TEAMS = w->Teams_Aktuell = static_cast<int32_t>(teams.size());
  int i = 0;
  for (int t : teams) {
    w->Liste_A[i] = static_cast<uint16_t>(t);
    w->Los_Reihenfolge[i] = static_cast<uint8_t>(i);
    ++i;
  }
  w->SPIELTAGE = spieltage;
  w->BEST_OF_X = best_of;
  w->Gestartet = 1;
  if (spieltage > 0)
    w->Spiele_Nummer = Spiele_Wettbewerb_Anlegen(!(modus & KO_SYSTEM), w->TEAMS, spieltage, best_of, index, -1);
  // The clubs' records learn their new competition, as the competition code's own changes tell them.
  Wettbewerb_Teams_Zuordnen();
  return w;
}

// One match of the record's list: its clubs and, unless the home goals are -1, its result.
inline void spiel(const Wettbewerb_Daten* w, int spieltag, int leg, int paarung, int heim, int gast, int tore_heim,
                  int tore_gast) {
  const int lock = Spiele_Lock_Spiel(w->Spiele_Nummer, spieltag, leg, paarung);
  Spiele_Set_Teams(lock, heim, gast);
  if (tore_heim >= 0) Spiele_Set_Ergebnis(lock, tore_heim, tore_gast, 0);
  Spiele_Unlock(lock);
}

// Records (by index) one below the other in a league tree, the top first.
inline void ligabaum(std::initializer_list<int> indizes) {
  int oben = -1;
  for (int i : indizes) {
    Wettbewerb_Daten* w = Wettbewerb_Record(i);
    w->BASISLIGA = 1;
    w->Visueller_Vorgaenger = oben;
    if (oben != -1) Wettbewerb_Record(oben)->Visueller_Nachfolger = i;
    oben = i;
  }
  Wettbewerb_Teams_Zuordnen();
}

}  // namespace bau
