// The team configuration file "team.cfg" of a numbered configuration set: it
// builds the team table and, per team, the configured strengths and player list
// from which the player module places the players into their teams.
#pragma once

#include <cstdint>

struct Disk_Datei;

constexpr int TEAM_CONFIG_SPIELER = 500;
constexpr int TEAM_CONFIG_MAX_VEREIN = 50;          // players a club may list
constexpr int TEAM_CONFIG_MAX_TRANSFERMARKT = 300;  // players the transfer market may list
constexpr int TEAM_CONFIG_MAX_JUGEND = 100;         // players the youth team may list
constexpr int TEAM_STADION_NAME_LAENGE = 30;        // 29 characters and the terminator

struct Team_Config_Daten {
  int32_t staerke[4];  // keeper, defence, midfield, attack
  uint8_t kondition;
  uint8_t technik;
  uint8_t intelligenz;
  int32_t spieleranzahl;
  int32_t spieler[TEAM_CONFIG_SPIELER];
};

// The stadium a team's configuration describes, for the stadium module.
struct Team_Stadion_Vorgabe {
  char name[TEAM_STADION_NAME_LAENGE];
  int32_t sitzplaetze;
  int32_t stehplaetze;
};

// Reads configuration set `set` (0-based; the file is "<set + 1>_team.cfg").
// 1 on success; 0 after the requester of a faulty file.
int Team(int set);
// Team(set), and when that fails once more with the set used last; a second
// failure ends the program, since there is no game without teams.
void Team_Laden(int set);
// Reloads the teams of the set used last and gives the managers back their teams.
int Team_Lade_Neues_Teamfile();

Team_Config_Daten* Team_Config(int teamnr);  // null when absent
const Team_Stadion_Vorgabe* Team_Stadion(int teamnr);
// The configuration editor's change of a club's places (false for a bad number).
bool Team_Stadion_Plaetze_Setzen(int teamnr, int32_t sitzplaetze, int32_t stehplaetze);
// ... and of its stadium's name (cut to 29 characters; false for a bad number).
bool Team_Stadion_Name_Setzen(int teamnr, const char* name);
void Team_Config_Array_Freigeben();
// A new ordinary club at the end of the team table, for the configuration
// editor: named ("TEAM <n>" by a running count when the name is null or
// empty), with its country (itself when -1), city "Stadtname", a
// stadium "Neues Stadion" of 1000 seats and 1000 terrace places, a kit drawn
// at random, the defaults of a new team and no players or league. Its number,
// -1 when the table could not grow.
int Team_Config_Neues_Team(const char* name, int32_t nation);
// The lowest crest number no team uses (numbers up to ten per team); 0 when
// all are taken.
int32_t Team_Get_Free_Grafik_Nummer();
// The kit check of the game start: every club in a league whose colours are
// all black (or the old editors' placeholder set) gets a kit drawn at random;
// two clubs sharing a crest number are logged, then the highest crest number
// and the sum of the colour checksums.
void Team_Grafik_Pruefen();
void Team_Set_Temp_Team_Spieler(int teamnr, int erster, int anzahl);
// True when the file had no youth team: the youth players come from the youth file.
bool Team_Jugenddaten_Neu();
// Writes the identifier list of the teams (the alias file of a configuration
// set): per team but the pseudo teams an identifier and its number, one line
// each. False when a block could not be written.
bool Team_Config_Schreiben(Disk_Datei* datei);
int Team_Letzte_Konfiguration();
