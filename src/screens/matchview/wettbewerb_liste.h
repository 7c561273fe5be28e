// The match-day picker: a popup titled "Wettbewerbe:" with today's
// competitions, each opening the list of its matches of today (home team,
// away team and the score as it stands). A match still running in the engine
// can be chosen; a finished one is shown greyed; the match the asking view
// shows is marked.
#pragma once

#include <cstdint>

struct Menue_Kontextmenue;

// Shows the picker at the mouse and waits for the choice: the chosen match's
// game handle, -1 when none was chosen. `aktuell` is the match to mark.
int32_t Liste_Wettbewerbe(int32_t aktuell = -1);

// Fills the picker's records without showing them: the main list, and behind
// it one list of matches per competition (reached through the entry's submenu
// procedure). The number of competitions listed.
int Liste_Wettbewerbe_Fuellen(Menue_Kontextmenue* liste, int32_t aktuell);
// The list of matches of competition entry `eintrag` as the last fill made
// it; null outside the filled entries.
Menue_Kontextmenue* Liste_Wettbewerbe_Spiele(Menue_Kontextmenue* liste, int eintrag);
