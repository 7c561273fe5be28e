#include "setup/zusammenhang.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "menu/menue.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "platform/liste.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "setup/zeit.h"

namespace {

std::string grund;

const char* sagen(const char* format, ...) __attribute__((format(printf, 1, 2)));
const char* sagen(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  grund = text;
  return grund.c_str();
}

// The clubs' squads (section 12) against the players (section 9): every
// player listed exists and plays for one club only. Its reader checks each
// club's list alone; a player in two clubs' lists passes it.
const char* kader_pruefen() {
  const int spieler = Spieler_Anzahl();
  std::vector<int> verein(spieler > 0 ? static_cast<std::size_t>(spieler) : 0, -1);
  for (int t = 0; t < Team_Anzahl(); ++t) {
    const Liste* liste = Team_Liste(5, t);
    if (liste == nullptr) continue;
    for (const Liste_Element* e = liste->naechstes; e; e = e->naechstes) {
      const auto spnr = static_cast<int>(e->schluessel);
      if (spnr < 0 || spnr >= spieler)
        return sagen("Sektion 12 (Teamspieler): Spieler %d von Verein %d gibt es nicht (Sektion 9 hat %d)", spnr, t,
                     spieler);
      int& bei = verein[static_cast<std::size_t>(spnr)];
      if (bei >= 0) return sagen("Sektion 12 (Teamspieler): Spieler %d steht bei den Vereinen %d und %d", spnr, bei, t);
      bei = t;
    }
  }
  return nullptr;
}

// The menu section (2) keeps the number of managers and the club whose menus
// are open: both must be those of the managers' section (11) and the clubs.
const char* menue_pruefen() {
  const int gelesen = Menue_Geladene_Manager_Anzahl();
  if (gelesen >= 0 && gelesen != Manager_Anzahl())
    return sagen("Sektion 2 (Menue): %d Manager, Sektion 11 (Manager) hat %d", gelesen, Manager_Anzahl());
  const int offen = Menue_Screen.manager;
  if (offen != -1 && (offen < 0 || offen >= Team_Anzahl() || !Team_Hat_Manager(offen)))
    return sagen("Sektion 2 (Menue): der offene Verein %d hat keinen Manager", offen);
  return nullptr;
}

// The competitions (section 4) against their match lists (section 7) and the
// clubs (section 8): a competition's fixtures exist, every club it holds and
// every club a drawn match names is one of the clubs, and each match belongs
// to a competition that exists. The readers check each section alone.
const char* wettbewerbe_pruefen() {
  const int teams = Team_Anzahl();
  bool gibt_es[256] = {};
  for (int i = 0; i < MAX_WETTBEWERBE; ++i)
    if (const Wettbewerb_Daten* w = Wettbewerb_Record(i); w && w->Name[0] && w->Id >= 0 && w->Id < 256)
      gibt_es[w->Id] = true;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (w == nullptr || w->Name[0] == '\0') continue;
    int32_t vereine[MAX_TEAMS_PRO_WETTBEWERB] = {};
    const int n = Wettbewerb_Get_Teams(w->Id, vereine);
    for (int k = 0; k < n; ++k)
      if (vereine[k] < -1 || vereine[k] >= teams)
        return sagen("Sektion 4 (Wettbewerb): %.25s nennt Verein %d (Sektion 8 hat %d)", w->Name, vereine[k], teams);
    if (w->Spiele_Nummer == -1) continue;
    int32_t liga = 0, anzahl_teams = 0, runden = 0, spiele = 0;
    if (!Spiele_Liste_Kopf(w->Spiele_Nummer, &liga, &anzahl_teams, &runden, &spiele))
      return sagen("Sektion 4 (Wettbewerb): die Spiele %d von %.25s fehlen in Sektion 7 (Spiele)", w->Spiele_Nummer,
                   w->Name);
    int anzahl = 0;
    const Spiele_Spiel* s = Spiele_Liste_Spiele(w->Spiele_Nummer, &anzahl);
    for (int k = 0; k < anzahl; ++k) {
      const Spiele_Spiel& spiel = s[k];
      if (spiel.heim < -1 || spiel.heim >= teams || spiel.gast < -1 || spiel.gast >= teams)
        return sagen("Sektion 7 (Spiele): ein Spiel von %.25s nennt die Vereine %d und %d (Sektion 8 hat %d)", w->Name,
                     spiel.heim, spiel.gast, teams);
      if (!gibt_es[spiel.wettbewerb])
        return sagen("Sektion 7 (Spiele): ein Spiel von %.25s nennt den Wettbewerb %d, den Sektion 4 nicht hat",
                     w->Name, spiel.wettbewerb);
    }
  }
  return nullptr;
}

}  // namespace

const char* Spielstand_Zusammenhang_Pruefen() {
  // Before a game runs nothing was read that could disagree.
  if (Team_Anzahl() <= 0) return nullptr;
  if (const char* g = kader_pruefen()) return g;
  if (const char* g = menue_pruefen()) return g;
  if (const char* g = wettbewerbe_pruefen()) return g;
  if (!Kalender_Ist_Initialisiert()) return sagen("Sektion 3 (Kalender): das Datum fehlt");
  if (!Zeit_Zusammenhang_Pruefen())
    return sagen("Sektion 3 (Kalender): ein Wettbewerb von heute oder ein Verein der Reihe fehlt");
  return nullptr;
}
