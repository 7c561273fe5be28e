#include "setup/zusammenhang.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "menu/menue.h"
#include "model/manager.h"
#include "model/spieler.h"
#include "model/team.h"
#include "platform/liste.h"
#include "season/kalender.h"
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

}  // namespace

const char* Spielstand_Zusammenhang_Pruefen() {
  // Before a game runs nothing was read that could disagree.
  if (Team_Anzahl() <= 0) return nullptr;
  if (const char* g = kader_pruefen()) return g;
  if (const char* g = menue_pruefen()) return g;
  if (!Kalender_Ist_Initialisiert()) return sagen("Sektion 3 (Kalender): das Datum fehlt");
  if (!Zeit_Zusammenhang_Pruefen())
    return sagen("Sektion 3 (Kalender): ein Wettbewerb von heute oder ein Verein der Reihe fehlt");
  return nullptr;
}
