/*
 * Builds a two-level popup menu, the day's competitions and behind each one its matches, and
 * returns the match that was clicked. Liste_Wettbewerbe resets the choice, has
 * Liste_Wettbewerbe_Fuellen build the menus and shows the main one; while it is open,
 * Liste_Wettbewerbe_Spiele hands out the submenu of an entry, and the click callback stores the
 * match handle. The menus hold bare pointers into the strings of the shared entry vector, so those
 * entries must stay in place until the next fill replaces them.
 */
#include "screens/matchview/wettbewerb_liste.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "match/spielfeld.h"
#include "menu/liste_popup.h"
#include "menu/menue_kontextmenue.h"
#include "records/team.h"
#include "records/spiele.h"
#include "match/spieltag.h"
#include "records/wettbewerb.h"

namespace {

// The tab stops of a match row: the away team, then the score.
constexpr int kTabGast = 120;
constexpr int kTabStand = 245;

struct Wettbewerb_Eintrag {
  std::string name;
  Menue_Kontextmenue spiele;
  std::vector<std::string> zeilen;
};

std::vector<Wettbewerb_Eintrag> eintraege;
// Stays -1 when the popup closes without a click, which is also what the caller then gets back.
int32_t gewaehlt = -1;

uint8_t spiel_gewaehlt(int, int32_t, int32_t spiel, int32_t) {
  gewaehlt = spiel;
  return 1;
}

std::string team_name(int32_t team) {
  const char* n = team >= 0 ? Team_Name_Verziert(team) : nullptr;
  return n != nullptr ? n : "";
}

// The day's matches of a competition, as the match day keeps them.
std::vector<int32_t> spiele_von(int32_t wettbewerb) {
  // The first element receives the number of matches and the handles follow it. Every call reuses
  // the buffer, so the handles are copied out before returning.
  static int32_t puffer[1 + 4096];
  puffer[0] = 0;
  std::vector<int32_t> locks;
  if (!Spieltag_Spiele_Holen(wettbewerb, puffer)) return locks;
  // A count outside 0..4096 would otherwise read past the buffer.
  const int n = std::clamp(puffer[0], 0, 4096);
  locks.assign(puffer + 1, puffer + 1 + n);
  return locks;
}

void spiele_fuellen(Wettbewerb_Eintrag& e, int32_t wettbewerb, int32_t aktuell) {
  Menue_Init_Kontextmenue(&e.spiele, nullptr, 0, EINTRAG_PUNKT, &spiel_gewaehlt);
  e.zeilen.clear();
  const std::vector<int32_t> locks = spiele_von(wettbewerb);
  const std::size_t n = std::min<std::size_t>(locks.size(), KONTEXT_EINTRAEGE);
  e.zeilen.reserve(n);  // the list points into the rows
  for (std::size_t i = 0; i < n; ++i) {
    const int32_t lock = locks[i];
    const Spiele_Spiel* satz = Spiele_Get_Spiel(lock, true);
    const Spielfeld* feld = Spielfeld_Zeiger(lock);
    // With neither a record nor a running match the names stay empty and the score is 0:0.
    // Negative goals in the record are shown as 0.
    int heim = satz != nullptr ? satz->heim : -1, gast = satz != nullptr ? satz->gast : -1;
    int tore_heim = satz != nullptr ? std::max<int>(satz->tore_heim, 0) : 0;
    int tore_gast = satz != nullptr ? std::max<int>(satz->tore_gast, 0) : 0;
    if (feld != nullptr) {
      // A running match shows the score the engine has now.
      heim = feld->team[0], gast = feld->team[1];
      tore_heim = feld->tore[0], tore_gast = feld->tore[1];
    }
    char zeile[200];
    std::snprintf(zeile, sizeof zeile, "%s^tl%04d- %s^tl%04d^fb0006%d:%d^fe", team_name(heim).c_str(), kTabGast,
                  team_name(gast).c_str(), kTabStand, tore_heim, tore_gast);
    e.zeilen.emplace_back(zeile);
    e.spiele.text[i] = e.zeilen.back().c_str();
    e.spiele.index_1[i] = lock;
    // Only a match the engine still plays can be watched.
    const bool laeuft = feld != nullptr && !feld->beendet;
    e.spiele.status[i] = static_cast<uint16_t>(EINTRAG_PUNKT | (laeuft ? EINTRAG_AN : 0));
    // The marked match is switched on even when the engine has finished it.
    if (lock == aktuell) e.spiele.status[i] |= EINTRAG_AN | EINTRAG_MARKIERT;
  }
}

}  // namespace

int Liste_Wettbewerbe_Fuellen(Menue_Kontextmenue* liste, int32_t aktuell) {
  // From here on the pointers in a menu filled earlier no longer hold, so that menu must not be
  // shown again without a new fill.
  eintraege.clear();
  if (liste == nullptr) return 0;
  Menue_Init_Kontextmenue(liste, "Wettbewerbe:", 0, EINTRAG_AN, nullptr);
  const int anzahl = Spieltag_Anzahl_Spiele(nullptr);
  if (anzahl <= 0) return 0;
  std::vector<int32_t> ids(static_cast<std::size_t>(anzahl));
  Spieltag_Anzahl_Spiele(ids.data());
  eintraege.reserve(KONTEXT_EINTRAEGE);  // the lists point into the entries
  for (const int32_t w : ids) {
    if (eintraege.size() >= static_cast<std::size_t>(KONTEXT_EINTRAEGE)) break;
    if (spiele_von(w).empty()) continue;
    Wettbewerb_Eintrag& e = eintraege.emplace_back();
    const char* name = Wettbewerb_Get_Name(w, true);
    e.name = name != nullptr ? name : "";
    spiele_fuellen(e, w, aktuell);
  }
  // Competitions without matches were skipped above, so menu rows are numbered by the kept entries
  // and not by ids; Liste_Wettbewerbe_Spiele relies on that same numbering.
  for (std::size_t i = 0; i < eintraege.size(); ++i) {
    liste->text[i] = eintraege[i].name.c_str();
    liste->untermenue[i] = &Liste_Wettbewerbe_Spiele;
  }
  return static_cast<int>(eintraege.size());
}

Menue_Kontextmenue* Liste_Wettbewerbe_Spiele(Menue_Kontextmenue*, int eintrag) {
  if (eintrag < 0 || eintrag >= static_cast<int>(eintraege.size())) return nullptr;
  return &eintraege[static_cast<std::size_t>(eintrag)].spiele;
}

int32_t Liste_Wettbewerbe(int32_t aktuell) {
  static Menue_Kontextmenue liste;
  gewaehlt = -1;
  if (Liste_Wettbewerbe_Fuellen(&liste, aktuell) > 0) Liste_Popup(&liste);
  return gewaehlt;
}
