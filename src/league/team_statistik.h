// One statistics figure of a club: events of its matches counted from the
// match records (its own, or with 0x8000 added to the mode its opponents'),
// spectators and matches, and averages and counts over its players (salary,
// age, exhaustion, contracts, marks, team-of-the-day nominations, morale,
// squad size). The club comparison ranks the clubs of a competition by it.
#pragma once

#include <cstdint>

constexpr int TEAM_STATISTIK_GEGNER = 0x8000;  // added to a mode: the opponents' events

// The figure of mode `modus` (0..33 without 3 and 25) for club `team` over
// the `anzahl` competitions (each with all stages and groups of its root),
// the match days von..bis over the stages (0-based, -1 open). The player
// modes take the players of the position groups in `positionen` (bits 1
// goalkeepers, 2 defenders, 4 midfielders, 8 forwards), only those in the
// line-up when `nur_eingesetzt` is set. `anzahl_aus` (may be null) receives
// how many matches or players the figure is taken over. The event modes
// query the records of every club at once when `erster_aufruf` is set and
// answer from that until the next first call with other arguments. A bad
// mode logs and gives 0.
int32_t Team_Get_Team_Statistik(int modus, int team, const int32_t* wettbewerbe, int anzahl, int von_spieltag,
                                int bis_spieltag, int positionen, bool nur_eingesetzt, int32_t* anzahl_aus,
                                bool erster_aufruf);

// Drops the kept query (module exit, tests).
void Team_Statistik_Vergessen();
