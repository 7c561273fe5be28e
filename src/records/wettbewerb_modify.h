// The editor's session on the competition configuration: a set's
// "wettbewerb.cfg" is read into the competition table, changed record by
// record and written back as a whole file. Records are named by competition id;
// every call answers false (or -1) outside a session, without a table or for an
// id that names no record, and then changes nothing.
#pragma once

#include <cstdint>

// Ends a running session first. False when the set's file is missing or names
// a club the club data do not have (the table is then shut).
bool Config_Modify_Init(int set);
void Config_Modify_Free();
bool Config_Modify_Aktiv();
// The set being edited, -1 outside a session.
int Config_Modify_Set();

// Club count 0..24: a double round robin of that many clubs, the places beyond
// the count qualify for nothing.
bool Config_Modify_Teamanzahl(int32_t id, int32_t teams);
bool Config_Modify_Set_Spieltage(int32_t id, int32_t spieltage);  // 1..50
// Home and away legs with home advantage stay set whatever is given.
bool Config_Modify_Set_Modus(int32_t id, uint32_t modus);
bool Config_Modify_Set_Name(int32_t id, const char* name);
bool Config_Modify_Set_Grafik_Nummer(int32_t id, int32_t nummer);
// Country -1: the first country from the home country on that no competition has.
bool Config_Modify_Land(int32_t id, int32_t land);
bool Config_Modify_Tauschen(int32_t id_a, int32_t id_b);
// A club out of league `alt` into league `neu` (either -1 for none): the
// session's list of entrants that the writer writes follows the registered
// clubs of both. False when `neu` cannot take it.
bool Config_Modify_Team_Wechseln(int team, int32_t alt, int32_t neu);
// A new league behind `nach_id` (or its parent, or first); its id, -1 when the
// table is full.
int32_t Config_Modify_Einfuegen(int32_t nach_id, int32_t eltern_id);
// Refused for the last base league.
bool Config_Modify_Loeschen(int32_t id);
bool Config_Modify_Verschieben(int32_t id, int32_t nach_id, int32_t eltern_id);
// Writes the table as the file of set `set` (1..19; set 0 is the configuration
// delivered with the game and is never written), with the info text when one
// is given. The file is made whole beside the old one and then takes its
// place; a set without an alias list gets a copy of the session's.
constexpr int CONFIG_MODIFY_SAETZE = 20;
bool Config_Modify_Schreiben(int set, const char* infotext);

// Checks on the loaded table.
bool Wettbewerb_Teamnummern_Gueltig();
bool Wettbewerb_Internationale_Vorhanden();
