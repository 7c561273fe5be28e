// The team table: every club, national team and country entry, plus the two
// pseudo teams TRANSFERMARKT (players on the transfer market) and JUGENDTEAM
// (the youth players of all clubs). Other modules reach a team only through
// its number and these accessors.
#pragma once

#include <cstdint>

#include "records/wert_zugriff.h"
#include "platform/liste.h"
#include "records/haken.h"

struct Disk_Datei;
struct Manager_Daten;

// Field codes of Team_Wert, Team_String and Team_Zeiger.
enum Team_Code : int {
  TEAM_NAME = 150,  // text: decorated copy of the name
  TEAM_LIGA = 151,  // id of the team's league competition, read only
  TEAM_WERT_152 = 152,
  TEAM_MANAGER = 153,
  TEAM_STAERKE_TOR = 154,
  TEAM_STAERKE_ABW = 155,
  TEAM_STAERKE_MIT = 156,
  TEAM_STAERKE_STU = 157,
  TEAM_MORAL = 158,
  TEAM_KONDITION = 159,
  TEAM_TECHNIK = 160,
  TEAM_INTELLIGENZ = 161,
  TEAM_SPIELERANZAHL = 162,
  TEAM_STADION_STEHPLAETZE = 163,
  TEAM_STADION_SITZPLAETZE = 164,
  TEAM_STADION_NAME = 165,
  TEAM_STADT = 166,
  TEAM_NATION = 167,
  TEAM_STATUS = 168,
  TEAM_FLAGS = 169,
  TEAM_WERT_170 = 170,
  TEAM_WERT_171 = 171,
  TEAM_KURZNAME = 172,
  TEAM_WAPPEN_NR = 173,  // crest number
  TEAM_STAERKE_VARIANZ = 174,
  TEAM_KONTINENT = 175,
  TEAM_NAME_WAPPEN = 176,  // 176..189: decorated names, read only
  TEAM_KURZNAME_NATION_WAPPEN_MARKE = 189,
  TEAM_ASSISTENT_DATEN = 190,
  TEAM_LIGA_NR = 191,
  TEAM_LIGA_NR_SAISONSTART = 192,
  TEAM_NAME_FELD = 193,
  TEAM_KURZNAME_FELD = 194,
  TEAM_FINANZKRAFT = 195,
  TEAM_KLIMA = 196,
  TEAM_STAERKE_GESAMT = 198,
  TEAM_WERT_200 = 200,
  TEAM_WERT_201 = 201,
  TEAM_JUGEND_BETRAG = 202,
  TEAM_JUGENDARBEIT = 203,
  // Areas of Team_Zeiger.
  TEAM_FARBEN = 803,
  TEAM_SUCHPROFILE = 804,
  TEAM_TRAINING = 805,
  TEAM_EINZELTRAINING = 806,
  TEAM_SPIEL_TAKTIK = 807,  // the tactics the team plays its matches with
  TEAM_BASIS_TAKTIK = 808,  // the basic tactics it has trained
  TEAM_PRAEMIEN = 809,
  TEAM_BEOBACHTET = 810,
  TEAM_PERSONAL = 811,
  TEAM_ASSISTENTEN = 812,
  TEAM_TAKTIK_GEWOHNHEIT = 813,
  TEAM_TORWART_TRAINING = 814,
  TEAM_JUGEND_PERSONAL = 815,
  TEAM_JUGEND_ERGEBNISSE = 816,
  // 300..311 belong to the team's human manager.
  TEAM_MANAGER_ERSTER = 300,
  TEAM_MANAGER_LETZTER = 311,
};

// Status bits (TEAM_STATUS).
constexpr int TEAM_STATUS_NATIONALTEAM = 0x01;
constexpr int TEAM_STATUS_LAND = 0x02;            // a country's entry for the national lists
constexpr int TEAM_STATUS_EIGENES_WAPPEN = 0x08;  // the crest is a user picture
// Flag bits (TEAM_FLAGS).
constexpr int TEAM_FLAG_AUFSTELLUNG_ASSI = 0x01;
constexpr int TEAM_FLAG_KADER_GEAENDERT = 0x02;  // set by every join or leave of a player
constexpr int TEAM_FLAG_MARKE_A = 0x08;          // marker picture; match shown in the 2-D view
constexpr int TEAM_FLAG_MARKE_B = 0x10;          // marker picture; match shown as a ticker
constexpr int TEAM_FLAG_TAKTIK_ASSI = 0x20;

// Filter bits of Team_Ist_Normal.
constexpr int TEAM_FILTER_TRANSFERMARKT = 1;
constexpr int TEAM_FILTER_JUGENDTEAM = 2;
constexpr int TEAM_FILTER_NATION_MIT_WETTBEWERB = 8;
constexpr int TEAM_FILTER_UMKEHREN = 16;
constexpr int TEAM_FILTER_LAENDER = 32;
constexpr int TEAM_FILTER_OHNE_LIGA = 64;

constexpr int TEAM_ANZAHL_LIGEN = 384;
constexpr int TEAM_LIGA_BLOCK = 30;
constexpr int TEAM_BEOBACHTET_PLAETZE = 30;
constexpr int TEAM_DATEN_GROESSE = 984;  // bytes of one record in the save game

// The four search profiles of a team, stored column by column.
struct Team_Suchprofile {
  uint16_t alter_min[4];
  uint16_t alter_max[4];
  uint16_t staerke_min[4];
  uint16_t staerke_max[4];
  uint16_t zone_von[4];
  uint16_t zone_bis[4];
  uint16_t spieler[4];     // player held by the profile, 0xFFFF none
  uint16_t prioritaet[4];  // how much the club wants the player; 0xFFFF: a free profile
  uint8_t torwart[4];      // the profile looks for a goalkeeper
  uint8_t aktiv[4];
  uint8_t rest[84];  // per profile 21 bytes of the running search
};
static_assert(sizeof(Team_Suchprofile) == 156);

struct Team_Daten {
  Liste liste;  // the team's Teamspieler_Daten records, keyed by player number
  char name[24];
  char kurzname[10];
  char stadt[16];
  int16_t nation;  // team number of the country entry
  int8_t kontinent;
  int16_t wappen_nr;
  uint8_t klima[3];
  uint8_t status;
  uint8_t flags;
  int8_t wert_152;
  uint8_t staerke_varianz;
  int8_t wert_170;
  int8_t wert_171;
  uint8_t training[14];
  uint8_t torwart_training[3];
  uint16_t einzeltraining[17][3];  // player numbers, 0xFFFF free
  uint8_t spiel_taktik[8];
  uint8_t basis_taktik[8];
  int8_t moral;
  uint16_t beobachtet[TEAM_BEOBACHTET_PLAETZE];  // player numbers, 0xFFFF free
  uint8_t assistent_daten[94];
  // League numbers reach 383, so these are wider than a byte.
  int16_t liga_nr;
  int16_t liga_nr_saisonstart;
  uint8_t finanzkraft;
  int8_t wert_200;
  int8_t wert_201;
  uint8_t jugendarbeit;
  uint16_t jugend_betrag;  // in thousands
  uint8_t farben[12][3];
  Team_Suchprofile suchprofile;
  uint8_t praemien[32];
  int32_t spieleranzahl;
  uint8_t assistenten[136];
  uint8_t personal[96];
  uint8_t jugend_personal[24];
  uint8_t jugend_ergebnisse[46];
  uint8_t taktik_gewohnheit[24];
  Manager_Daten* manager;
  int32_t staerke[4];  // keeper, defence, midfield, attack
  int32_t kti[3];      // condition, technique, intelligence
  uint16_t nummer;
  // Where the competitions' lists have the club (Team_Erster_Wettbewerb and its
  // neighbours below); written by the competition code, never saved.
  int32_t wettbewerb;
  int32_t basisliga;
  int32_t liga_stufe;
  int32_t wettbewerbe_gewicht;
};

// League tables of the team routines, kept with the team module.
struct Team_Liga_Tabellen {
  int32_t staerke[TEAM_ANZAHL_LIGEN][TEAM_LIGA_BLOCK];
  int32_t teams[TEAM_ANZAHL_LIGEN];
  int32_t schnitt_start[TEAM_ANZAHL_LIGEN];
};

int32_t Team_Wert(int code, int teamnr, int32_t wert, int modus);
const char* Team_String(int code, int teamnr, const char* text, int modus);
void* Team_Zeiger(int code, int teamnr, void* puffer, int modus);
Liste* Team_Liste(int art, int teamnr);  // art 5: the team-player list

int Team_Anzahl();  // -1 when there is no table
int Team_Transfermarkt();
int Team_Jugendteam();
int Team_Deutschland();
bool Team_Ist_Pseudo(int teamnr);

int Team_Hat_Manager(int teamnr);
// A manager's club has a new competition: his player comparison's trophy
// buttons are handed the competitions again. The screens set the hook at
// start-up; clubs without a manager, and a game without screens, pass.
void Team_Pokale_Den_Icons_Zuordnen(int teamnr);
bool Team_Ist_Normal(int teamnr, int filter);
int Team_Get_Art(int teamnr);
int Team_Land_Teams(int nation, int32_t* array);
int Team_Laender_Teams(int32_t* array, bool nur_national);
int Team_Land_Eintraege(int32_t* array);
bool Team_Ist_Land(int teamnr);
int Team_Manager_Teams(int32_t* array);
int Team_Suche_Nach_Wert(int code, int32_t wert);
bool Team_Ist_Auswaehlbar(int teamnr, int flags);
bool Team_Ist_Deutschland(int teamnr);
void Team_Leerfunktion();

// Table management (the loaders and the editor).
// A new table of `anzahl` zeroed teams with empty player lists; an old one is freed.
bool Team_Tabelle_Anlegen(int anzahl);
// Grows the table by `anzahl` zeroed teams, keeping every list; -> first new number.
int Team_Tabelle_Erweitern(int anzahl);
// Finds TRANSFERMARKT, JUGENDTEAM and "Deutschland" again by their names.
void Team_Pseudo_Teams_Suchen();
// The values of a new team: tactics, training, profiles, random morale and means.
void Team_Standardwerte_Setzen(int teamnr);
void Team_Freigeben(int mit_manager);
// The record itself, for the team module's own configuration loader; null for a bad number.
Team_Daten* Team_Satz(int teamnr);
// Per team its own number when it is a country entry, else -1.
int16_t* Team_Laender_Tabelle();
Team_Liga_Tabellen* Team_Ligen();
int32_t* Team_Menue_Worte();  // the four words the menu screens keep here

// Where the competitions' lists have the club, kept on its record so that the
// day's routines need not walk every list for each player: the first
// competition that lists it (list A of every competition before list B of any),
// the first base league that does, and that league's level (100 at the top of
// its tree and for no league), and the weight of the important competitions
// whose list A has it (Wettbewerb_Suche_Team_Platz). -1 for none and for a bad
// number. The competition code writes them wherever a list changes
// (Wettbewerb_Teams_Zuordnen); a save holds the lists, not these.
int32_t Team_Erster_Wettbewerb(int teamnr);
int32_t Team_Basisliga(int teamnr);
int32_t Team_Basisliga_Stufe(int teamnr);
int32_t Team_Wettbewerbe_Gewicht(int teamnr);
void Team_Wettbewerbe_Setzen(int teamnr, int32_t wettbewerb, int32_t basisliga, int32_t liga_stufe, int32_t gewicht);

bool Team_Write_Bin_Block(Disk_Datei* datei);
bool Team_Read_Bin_Block(Disk_Datei* datei);

// Typed access to the fields the screens use most: each gives exactly what its
// field code gives through Team_Wert / Team_String / Team_Zeiger (the same
// checks, the same value for a bad team number), under a name instead of a
// code and with the area's own type instead of void*.
// The name and short name as stored; Team_Name_Verziert is the copy that marks
// the current team and the managers' clubs (TEAM_NAME).
inline const char* Team_Name(int teamnr) { return Team_String(TEAM_NAME_FELD, teamnr, nullptr, WERT_LESEN); }
inline const char* Team_Kurzname(int teamnr) { return Team_String(TEAM_KURZNAME_FELD, teamnr, nullptr, WERT_LESEN); }
inline const char* Team_Name_Verziert(int teamnr) { return Team_String(TEAM_NAME, teamnr, nullptr, WERT_LESEN); }
// The name of the club's human manager; "Computer-Manager" when it has none.
// The first of the manager's codes (TEAM_MANAGER_ERSTER) is his name.
inline const char* Team_Manager_Name(int teamnr) {
  return Team_String(TEAM_MANAGER_ERSTER, teamnr, nullptr, WERT_LESEN);
}
// Team number of the country entry.
inline int32_t Team_Nation(int teamnr) { return Team_Wert(TEAM_NATION, teamnr, 0, WERT_LESEN); }
inline int32_t Team_Spieleranzahl(int teamnr) { return Team_Wert(TEAM_SPIELERANZAHL, teamnr, 0, WERT_LESEN); }
inline int32_t Team_Liga_Nr(int teamnr) { return Team_Wert(TEAM_LIGA_NR, teamnr, 0, WERT_LESEN); }
inline int32_t Team_Status(int teamnr) { return Team_Wert(TEAM_STATUS, teamnr, 0, WERT_LESEN); }
inline int32_t Team_Wappen_Nr(int teamnr) { return Team_Wert(TEAM_WAPPEN_NR, teamnr, 0, WERT_LESEN); }
// The club's human manager, null for a computer-run club.
inline Manager_Daten* Team_Manager(int teamnr) {
  return static_cast<Manager_Daten*>(Team_Zeiger(TEAM_MANAGER, teamnr, nullptr, WERT_LESEN));
}
// The record's areas in place (null for a bad team number).
inline uint8_t* Team_Farben(int teamnr) {  // 12 colours of three bytes
  return static_cast<uint8_t*>(Team_Zeiger(TEAM_FARBEN, teamnr, nullptr, WERT_LESEN));
}
inline Team_Suchprofile* Team_Suchprofile_Von(int teamnr) {
  return static_cast<Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, teamnr, nullptr, WERT_LESEN));
}
inline uint8_t* Team_Training(int teamnr) {
  return static_cast<uint8_t*>(Team_Zeiger(TEAM_TRAINING, teamnr, nullptr, WERT_LESEN));
}
inline uint8_t* Team_Torwart_Training(int teamnr) {
  return static_cast<uint8_t*>(Team_Zeiger(TEAM_TORWART_TRAINING, teamnr, nullptr, WERT_LESEN));
}
inline uint16_t* Team_Einzeltraining(int teamnr) {  // [17][3] player numbers, 0xFFFF free
  return static_cast<uint16_t*>(Team_Zeiger(TEAM_EINZELTRAINING, teamnr, nullptr, WERT_LESEN));
}
inline uint8_t* Team_Basis_Taktik(int teamnr) {
  return static_cast<uint8_t*>(Team_Zeiger(TEAM_BASIS_TAKTIK, teamnr, nullptr, WERT_LESEN));
}
inline uint8_t* Team_Praemien(int teamnr) {
  return static_cast<uint8_t*>(Team_Zeiger(TEAM_PRAEMIEN, teamnr, nullptr, WERT_LESEN));
}
inline uint16_t* Team_Beobachtet(int teamnr) {  // player numbers, 0xFFFF free
  return static_cast<uint16_t*>(Team_Zeiger(TEAM_BEOBACHTET, teamnr, nullptr, WERT_LESEN));
}
inline uint8_t* Team_Klima(int teamnr) {
  return static_cast<uint8_t*>(Team_Zeiger(TEAM_KLIMA, teamnr, nullptr, WERT_LESEN));
}
