// A stored match of the demo league, set up as a new game sets up its world
// (clubs, players, staff, competitions, the season planned, every club's
// line-up) and ready for the engine. Shared by the match tests and the
// benchmark, so it uses no test framework.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "records/bank.h"
#include "records/news.h"
#include "economy/richter.h"
#include "records/stadion.h"
#include "records/statistik.h"
#include "match/spielfeld.h"
#include "records/personal.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "model/spieler_erzeugen.h"
#include "records/team.h"
#include "records/team_config.h"
#include "model/team_saison.h"
#include "model/team_transfer.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "match/spieltag.h"
#include "records/wettbewerb.h"
#include "squad/assis.h"

namespace demo_spiel {

// Sets up the world of the installation at `app` from `seed`, writing the news
// file into `ordner`; the lock of the first match of the first match day of
// the first league, 0 when there is none.
inline int aufbauen(const std::string& app, const std::string& ordner, int32_t seed) {
  std::snprintf(App_Pfade.config, sizeof App_Pfade.config, "%s/config_files", app.c_str());
  std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", ordner.c_str());
  Zufall_Init();
  Zufall_Set_Seed(seed);
  if (Team(0) != 1 || Spieler(0) != 1) return 0;
  Kalender_Init(nullptr);
  Wettbewerbe_Starten(0, 0);
  Personal_Laden(0);
  Kalender_Jedes_Jahr();
  Team_Saisonstart_Werte(-1, -1);
  Spieler_Anpassen();
  Assis_Init();
  Team_Startaufstellungen_Berechnen();
  Statistik_Spieler_Init();
  News_Datei_Oeffnen();
  Bank_Listen_Anlegen();
  Spieltag_Set_Schritte_Pro_Minute(70);
  if (!Spielfeld_Init()) return 0;

  // Days pass until the first league has entered its matches.
  for (int tag = 0; tag < 366; ++tag) {
    for (int32_t id = Wettbewerb_Get_Erster(); id != -1; id = Wettbewerb_Get_Naechster(id)) {
      const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
      if (!w->BASISLIGA) continue;
      const int lock = Spiele_Lock_Spiel(w->Spiele_Nummer, 0, 0, 0);
      if (lock != 0 && Spiele_Get_Spiel(lock, false)->heim >= 0) return lock;
      if (lock != 0) Spiele_Unlock(lock);
      break;
    }
    if (Kalender_Tag_Weiter()) break;
  }
  return 0;
}

// The locks of every league's first match day that is drawn, `erstes` (the
// lock aufbauen gave) first.
inline std::vector<int> erste_spieltage(int erstes) {
  const int32_t erste_liga = Spiele_Get_Spiel(erstes, false)->wettbewerb;
  std::vector<int> locks{erstes};
  for (int32_t id = Wettbewerb_Get_Erster(); id != -1; id = Wettbewerb_Get_Naechster(id)) {
    const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
    if (!w->BASISLIGA) continue;
    for (int p = id == erste_liga ? 1 : 0;; ++p) {
      const int lock = Spiele_Lock_Spiel(w->Spiele_Nummer, 0, 0, p);
      if (lock == 0) break;
      if (Spiele_Get_Spiel(lock, false)->heim < 0) {
        Spiele_Unlock(lock);
        break;
      }
      locks.push_back(lock);
    }
  }
  return locks;
}

inline void abbauen() {
  // The arbiter and the stadiums belong to a whole game; a program run before
  // may have left them up, and the days passed here would then trade players.
  Richter_Exit();
  Stadion_Exit();
  Spielfeld_Exit();
  Bank_Listen_Befreien();
  News_Datei_Schliessen();
  Statistik_Spieler_Exit();
  Assis_Exit();
  Personal_Freigeben();
  Wettbewerb_Exit();
  Kalender_Exit();
  Team_Freigeben(1);
  Team_Config_Array_Freigeben();
  Spieler_Freigeben();
  App_Pfade.anwendung[0] = 0;
}

// The match's result and its stored events, one line each: minute, event
// word, player and second player.
inline std::string ereignisse(int lock) {
  const Spiele_Spiel* s = Spiele_Get_Spiel(lock, false);
  if (!s) return {};
  char zeile[96];
  std::snprintf(zeile, sizeof zeile, "%d - %d %d:%d\n", s->heim, s->gast, s->tore_heim, s->tore_gast);
  std::string text = zeile;
  Spiele_Ereignis_Daten e{};
  for (bool weiter = Spiele_Erstes_Ereignis(lock, &e); weiter; weiter = Spiele_Naechstes_Ereignis(&e)) {
    std::snprintf(zeile, sizeof zeile, "%3d. 0x%06x %d %d\n", e.minute, static_cast<unsigned>(e.code), e.spieler,
                  e.zweiter_spieler);
    text += zeile;
  }
  return text;
}

}  // namespace demo_spiel
