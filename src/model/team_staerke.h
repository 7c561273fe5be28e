// A club's strengths computed from its players: by part of the pitch and in
// all, and its playing strength in a match.
#pragma once

#include <cstdint>

// The five groups of Team_Staerke: keeper, defence, midfield, attack, all.
constexpr int TEAM_STAERKE_GRUPPEN = 5;
constexpr int TEAM_STAERKE_WERTE = 6;  // per group: A, B, C, form, average, players
constexpr int TEAM_STAERKE_FELDER = TEAM_STAERKE_GRUPPEN * TEAM_STAERKE_WERTE;
constexpr int TEAM_STAERKE_SCHNITT = 4 * TEAM_STAERKE_WERTE + 4;  // the average over all players

// `auswahl`: bits 0-3 the parts counted (keeper .. attack), 16 the group of all,
// 32, 64, 128 the strength values A, B, C (Kondition, Intelligenz, Technik),
// 0x100 the form.
constexpr int TEAM_STAERKE_ALLES = 255;  // every part and the total, A, B and C
constexpr int TEAM_STAERKE_FORM = 0x100;
// `optionen`.
constexpr int TEAM_STAERKE_NUR_SUMMEN = 1;
constexpr int TEAM_STAERKE_NUR_AUFGESTELLT = 2;  // only the players of the line-up
constexpr int TEAM_STAERKE_NACH_POSITION = 4;    // the part from the line-up position

// Fills `out` (TEAM_STAERKE_FELDER values, cleared first); nothing but a log
// line for a null table or a bad team.
void Team_Staerke(int teamnr, int auswahl, int optionen, int32_t* out);

// The club's playing strength in a match, 0..99: its morale and what the
// premiums it promised for the match make of it.
int32_t Team_Spielfeld_Staerke(int teamnr, bool pokal, bool national, bool international);
