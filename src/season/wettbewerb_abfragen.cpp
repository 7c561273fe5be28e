/*
 * Follows the visual predecessor and successor links of a competition to count the levels of its
 * tree, turns the depth found into a percentage for a club's league, and looks up the
 * qualification targets of a table place. The percentage builds on the tree walk and inherits its
 * fallback values. Competition records are only read; the qualification lookup writes its result
 * into one shared static array.
 */
#include "season/wettbewerb_abfragen.h"

#include <algorithm>

#include "platform/debug.h"
#include "season/wettbewerb.h"

namespace {

// A tree longer than this is a chain that loops (a damaged file).
constexpr int kMaxSchritte = 50000;
constexpr int32_t kEbenenBeiUeberlauf = 4;

int32_t qualifikationen[WETTBEWERB_QUALI_LISTEN];

// A record with an empty name counts as absent, so it ends a walk just as a null pointer does.
const Wettbewerb_Daten* benutzt(const Wettbewerb_Daten* w) { return w && w->Name[0] ? w : nullptr; }

}  // namespace

void Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(int32_t id, int32_t* ebenen, int32_t* position) {
  int32_t e = 1, p = 0;
  if (!Wettbewerbe_Geladen()) {
    Debug_Printf("Anz_Hierarchien: Falscher Aufruf\n");
  } else if (const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id)) {
    int oben = 0, unten = 0;
    const Wettbewerb_Daten* r = w;
    bool ueberlauf = false;
    while (const Wettbewerb_Daten* vor = benutzt(Wettbewerb_Record(r->Visueller_Vorgaenger))) {
      r = vor;
      if (++oben > kMaxSchritte) {
        Debug_Printf("Wettbewerb_Visuell_Vertikal_Anz: Counter-Overflow #1!\n");
        // Position stays 0 here, so Wettbewerb_Liga_Stufe rates a looping tree at 100.
        e = kEbenenBeiUeberlauf;
        ueberlauf = true;
        break;
      }
    }
    r = w;
    while (!ueberlauf) {
      const Wettbewerb_Daten* nach = benutzt(Wettbewerb_Record(r->Visueller_Nachfolger));
      if (!nach) break;
      r = nach;
      if (++unten > kMaxSchritte) {
        Debug_Printf("Wettbewerb_Visuell_Vertikal_Anz: Counter-Overflow #2!\n");
        e = r->BASISLIGA ? kEbenenBeiUeberlauf : 1;
        ueberlauf = true;
      }
    }
    // The downward walk has left r on the lowest competition, which decides for the whole tree:
    // two above and one below give 4 levels, position 2.
    if (!ueberlauf) {
      e = 1 + oben + unten;
      // Only a tree of leagues has levels; other trees are shown side by side.
      p = r->BASISLIGA ? oben : 0;
    }
  }
  if (ebenen) *ebenen = e;
  if (position) *position = p;
}

int32_t Wettbewerb_Liga_Stufe(int team) {
  if (!Wettbewerbe_Geladen()) return 0;
  const int32_t liga = Wettbewerb_Von_Team(team, true);
  if (liga == -1) return 100;
  int32_t ebenen = 1, position = 0;
  Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(liga, &ebenen, &position);
  // Integer division: position 5 of 6 levels gives 100 - 5 * 16 = 20.
  return 100 - position * (100 / std::max(ebenen, 4));
}

const int32_t* Wettbewerb_Get_Qualifikationen(int32_t id, int platz) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w || platz < 0 || platz >= w->TEAMS || platz >= MAX_TEAMS_PRO_WETTBEWERB) return nullptr;
  bool ende = false;
  for (int l = 0; l < WETTBEWERB_QUALI_LISTEN; ++l) {
    const Wettbewerb_Daten* ziel = ende ? nullptr : benutzt(Wettbewerb_Record(w->Quali_Fuer[l][platz]));
    // Once set, this stays set, so a later list's target is reported as -1 even if present.
    ende = ende || !ziel;
    qualifikationen[l] = ziel ? ziel->Id : -1;
  }
  return qualifikationen;
}
