// What the three parts of the league table screen (screen, texts, graph)
// share: the current manager's icon-block entries and the shown stage.
#pragma once

#include <cstdint>

struct Wettbewerb_Info;

namespace ligen_tabelle {

// The team of the manager whose screen it is (-1 outside a turn).
int manager();
uint32_t knopf(int icon);
void knopf_setzen(int icon, uint32_t wert);
// Words; 0xFFFF reads as -1.
int wort(int icon);
void wort_setzen(int icon, int wert);
// The stage shown and a copy of its info block; false without one.
struct Runde {
  int32_t id = -1;     // stage (or its group)
  int32_t haupt = -1;  // the competition
  int spieltage = 1;   // match days of the stage
  int gespielt = 0;    // match days of the stage played
  int davor = 0;       // match days of the stages before it
  int gesamt = 1;      // match days of the whole competition
  int teams = 0;
  uint32_t modus = 0;
  int zwei_spiele = 0;  // more than one leg
  int liste = -1;       // match list
  int halbzeit = 45, halbzeiten = 2, halbzeit_verl = 15, halbzeiten_verl = 0;
  bool ko() const;
};
bool runde_holen(Runde* r);
// A club's name by team text code, "" for none.
const char* team_text(int code, int team);
// The fixtures and the table to be rebuilt; the screen redrawn.
void alles_neu();

}  // namespace ligen_tabelle
