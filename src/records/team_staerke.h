// A club's strengths computed from its players: by part of the pitch and in
// all, the band of strengths that fits its league, the comparison of two
// clubs line against line, and its playing strength in a match.
#pragma once

#include <cstdint>

// The five groups of Team_Staerke: keeper, defence, midfield, attack, all.
constexpr int TEAM_STAERKE_GRUPPEN = 5;
constexpr int TEAM_STAERKE_WERTE = 6;  // per group: A, B, C, form, average, players
constexpr int TEAM_STAERKE_FELDER = TEAM_STAERKE_GRUPPEN * TEAM_STAERKE_WERTE;
constexpr int TEAM_STAERKE_MITTEL = 4;  // within a group: its players' average strength
constexpr int TEAM_STAERKE_SCHNITT = 4 * TEAM_STAERKE_WERTE + TEAM_STAERKE_MITTEL;  // the average over all players

// `auswahl`: bits 0-3 the parts counted (keeper .. attack), 16 the group of all,
// 32, 64, 128 the strength values A, B, C (Kondition, Intelligenz, Technik),
// 0x100 the form.
constexpr int TEAM_STAERKE_KIT = 32 | 64 | 128;  // the strength values A, B and C
constexpr int TEAM_STAERKE_ALLES = 255;          // every part and the total, A, B and C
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

// The band of player strengths that fits the club's league: a league system of
// L levels (at least four for a club with a league number) is cut into L equal
// steps of 999 / L, the top league taking the highest, each band widened by
// 1 + 100 / L on both sides and kept within 1..999. The transfer market, the
// youth team and a club with neither a base league nor a league number take
// the whole range (0..999 for the two pseudo teams). Returns the step.
int32_t Team_Staerke_Grenzen(int teamnr, int32_t* min, int32_t* max);
// The same with the club's base league already known (Wettbewerb_Von_Team(teamnr, true)).
int32_t Team_Staerke_Grenzen_In_Liga(int teamnr, int32_t basisliga, int32_t* min, int32_t* max);
// The same band for level `stufe` (0 = top) of a league system of `ebenen` levels.
int32_t Team_Staerke_Band(int ebenen, int stufe, int32_t* min, int32_t* max);

// The sum of player field `wert` over the club's players that pass `filter`
// (the filter bits of Teamspieler_Ins_Array), divided by their number when
// `mittel` is set. `reserve` is unused (callers pass -1).
int32_t Team_Spieler_Summen_Staerke(int teamnr, int wert, int reserve, int filter, bool mittel);

// Compares two clubs line against line, each value 0..100 with 50 for equal:
// defence (55 % of it) against the other's attack, midfield against midfield,
// attack (55 %) against the other's defence. `teile` is the Team_Staerke
// option word that chooses the players (-1: all). False on bad input.
bool Team_Vergleiche_Abw_Mit_Stu(int team1, int team2, int32_t* abw, int32_t* mit, int32_t* stu, int teile);

// The average club strength of the club's league system when the game began;
// 0 when it is not known.
int32_t Team_Get_Liga_Start_Mittelwert(int teamnr);
// The two clubs' average player strength (team2 -1: team1's alone), in tenths.
int32_t Team_Staerke_Wert(int team1, int team2);

// Moves one group of the nine word attributes of the club's field players so
// that their average becomes `ziel`: SP_KO, SP_IN, SP_TE, SP_STAERKE (all
// nine), SP_TORWART_STAERKE (the first; keepers take `ziel` as their strength)
// or SP_KRAFT .. SP_TORSCHUSS (one attribute).
// `gruppen`: bit g takes in the players of position group g (field 50).
void Team_K_I_T_Variieren(int code, int teamnr, int32_t ziel, int gruppen = 0xF);
