// The youth players: always 100 players in the list of the pseudo team
// JUGENDTEAM, each playing in the youth side of a club. The scouts of human
// managers discover them, a manager may offer one a pre-contract, and on his
// 18th birthday a youth player joins the club that holds it (or makes room for
// a new youth player). Each youth player has a development entry: his youth
// club, the managers' teams that watch him, the pre-contract team and his
// weekly development values.
#pragma once

#include <cstdint>

struct Jugend_Entwicklung;

constexpr int JUGEND_PRO_MANAGERTEAM = 5;  // youth players each manager's club owns
constexpr int JUGEND_BEOBACHTER = 10;      // watcher places of an entry
constexpr int JUGEND_ERGEBNISSE = 46;      // youth match results of a club (Team_Zeiger 816)
// Team-player flag of a youth player whose pre-contract is with his own youth club.
constexpr uint32_t TEAMSP_FLAG_EIGENER_VORVERTRAG = 0x200000;

// Game start: every youth player is without club; logs unless there are exactly 100.
void Teamspieler_Init_Jugendteam();
// Game start (or a configuration without youth team): every manager's club gets
// its five youth players, every youth player still without club goes to a
// random computer club.
void Teamspieler_Set_Jugendspieler();
// Youth players per club into `anzahl_pro_team` (Team_Anzahl() entries);
// `fehler` is set when a manager's club owns another number than five.
// Returns the number of youth players counted.
int Teamspieler_Check_Manager_Jugendspieler(bool* fehler, int32_t* anzahl_pro_team);

// The daily discovery of a youth player by the scout of a manager's club.
void Teamspieler_Change_Jugendspieler(int teamnr);
// The weekly look at the manager's own youth side: now and then one of its
// players joins the circle of his talents.
void Teamspieler_Bewerte_Jugendtraining(int teamnr);

// A new youth player of the youth club `teamnr` in development entry
// `array_nr` (whose player is already in the youth team).
void Teamspieler_Erzeuge_Jugendspieler(int teamnr, int array_nr);
// A new young identity for player record `spnr` (name, face, age, values);
// with -1 a new record is made. Returns the player number, -1 when no record
// can be had.
int Transferspieler_Erzeuge_Neuen_Jugendspieler(int spnr);

// The strength the youth player is expected to reach at 18. No screen shows
// it (the youth page shows his talent stars): a scout's report may call it.
int32_t Teamspieler_Jugend_Position(int spnr);
void Teamspieler_Jugend_Entwicklung_Setzen(int array_nr, int spnr);
bool Teamspieler_Get_Jugendspielerentwicklungs_Array(int spnr, Jugend_Entwicklung* aus);
int Teamspieler_Jugend_Array_Nr(int spnr);  // -1 when he has no entry
// The youth player whose youth club is `wert`, or the first without club;
// -1 when there is none. `aus` (when given) receives the entry's index. The
// dealing at the start walks the entries itself; a caller that needs one
// club's youth player may call it.
int Teamspieler_Jugend_Suchen(int teamnr, int wert, int* aus);

// Whether `teamnr` (-1: anybody) watches the youth player.
bool Teamspieler_Jugendspieler_Wird_Beobachtet(int teamnr, int spnr);
// Every watcher with a manager hears that the player is lost; all watcher places become free.
void Teamspieler_Loesche_Jugendspieler_Beobachtung(int spnr);
// The youth player best replaced by a new one, into `spnr` (which holds the one
// to spare); false when there is none. The game's hundred youth entries are
// renewed one for one (a player who turns 18 makes room), so nothing needs a
// victim: a rule that brings a youth player in while all entries are taken
// may call it.
bool Teamspieler_Suche_Bestes_Jugendspieler_Opfer(int* spnr);
// A random ordinary club without a manager, -1 when there is none.
int Teamspieler_Zufall_Computerteam();

// Gives `teamnr` the pre-contract of the youth player, -1 cancels it.
void Teamspieler_Jugendspieler_Vorvertrag(int spnr, int teamnr);
// The club that holds his pre-contract, -1 when none.
int Teamspieler_Jugendspieler_Angebot_Von_Team(int spnr);

// The player turns 18 and joins the club of his pre-contract.
void Teamspieler_Uebernehme_Jugendspieler(int spnr);
// The player turns 18 without pre-contract: a new youth player of a random
// computer club takes his record.
void Teamspieler_Replace_18_Jaehrigen(int spnr);

// The result of the club's youth match on a match day (0..45).
void Teamspieler_Set_Jugendspieler_Ergebnis(int teamnr, int spieltag, int ergebnis);
