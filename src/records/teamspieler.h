// The team-player relation: a player belongs to a team through one record in
// the team's list (keyed by his player number) that carries everything that
// depends on the club: shirt number, contract, salary, position, zone,
// instructions and flags. Teamspieler_Kommt_Oder_Geht is the only way in or out
// of a list. The module also keeps the transfer list, the competition player
// list, the transfer priority list and the youth development entries.
#pragma once

#include <cstdint>
#include "records/haken.h"

#include "records/wert_zugriff.h"

struct Disk_Datei;

// Field codes of Teamspieler_Wert.
enum Teamspieler_Code : int {
  TEAMSP_RUECKENNUMMER = 300,
  TEAMSP_GEHALT = 301,              // in currency units, stored in thousands
  TEAMSP_VERSICHERUNGSSUMME = 302,  // stored in units of 500
  TEAMSP_WERT_303 = 303,
  TEAMSP_VERTRAGSART = 304,  // 2 = loan
  TEAMSP_VERTRAG_MONATE = 305,
  TEAMSP_WERT_306 = 306,
  TEAMSP_VERSICHERER = 307,           // -1 not insured
  TEAMSP_VERSICHERUNG_PRAEMIE = 308,  // stored in units of 500
  TEAMSP_WERT_309 = 309,
  TEAMSP_POSITION = 310,
  TEAMSP_ZONE_1 = 311,  // 311..314: the four zone corners
  TEAMSP_ZONE_4 = 314,
  TEAMSP_SPNR = 315,
  TEAMSP_WERT_316 = 316,
  TEAMSP_FLAGS = 317,
  TEAMSP_VON_TEAM = 318,
  TEAMSP_ART = 319,  // position class, read only
  TEAMSP_TRANSFERLISTE = 320,
  TEAMSP_SPIELER_WETTBEWERB_LISTE = 321,
  TEAMSP_TRANSFER_PRIORITY_LISTE = 322,
  TEAMSP_EINTRITT = 323,  // day number of joining
  TEAMSP_WERT_324 = 324,
  TEAMSP_LEIH_MONATE = 326,
  TEAMSP_VERSICHERUNG_BEZAHLT = 327,  // stored in units of 500
  TEAMSP_VERSICHERUNG_TAGE = 328,
  TEAMSP_ANWEISUNGEN = 329,  // five 3-bit fields, 330..334
  TEAMSP_ANWEISUNG_1 = 330,
  TEAMSP_ANWEISUNG_5 = 334,
  TEAMSP_ANWEISUNG_1B = 335,  // 335..337 read and write the fields of 330..332
  TEAMSP_ANWEISUNG_3B = 337,
};

// Flag bits (TEAMSP_FLAGS).
constexpr uint32_t TEAMSP_FLAG_AUFGESTELLT = 0x10;
constexpr uint32_t TEAMSP_FLAG_ERSATZBANK = 0x20;
constexpr uint32_t TEAMSP_FLAG_VERLETZT = 0x40;
constexpr uint32_t TEAMSP_FLAG_PROBESPIELER = 0x1000;
constexpr uint32_t TEAMSP_FLAG_KAPITAEN = 0x2000;
constexpr uint32_t TEAMSP_FLAG_ZUM_VERKAUF = 0x20000;  // released for transfer
constexpr uint32_t TEAMSP_FLAG_BLEIBT = 0x80000000u;   // kept through a join

// Filter bits of Teamspieler_Ins_Array.
constexpr int TEAMSP_FILTER_POSITIONEN = 0x0000F;  // bit n: position class n
constexpr int TEAMSP_FILTER_FLAGS = 0xFFFF0;       // at least one of these flag bits
constexpr int TEAMSP_FILTER_NICHT_VERFUEGBAR = 0x40000;
constexpr int TEAMSP_FILTER_OHNE_AUFSTELLUNG = 0x100000;  // skip line-up and bench

constexpr int MAX_SPIELER_PRO_TEAM = 50;
constexpr int MAX_TRANSFERMARKTSPIELER = 500;
constexpr int MAX_JUGENDSPIELER = 100;
constexpr int TEAMSP_PRIORITAETEN = 255;
constexpr int TEAMSP_WETTBEWERBE = 128;
constexpr int TEAMSP_TRANSFERS = 2500;
constexpr int TEAMSP_DATEN_GROESSE = 48;  // bytes of one record in the save game

struct Teamspieler_Daten {
  uint32_t flags;
  int32_t eintritt;
  uint8_t rueckennummer;
  int8_t wert_303;
  int8_t vertragsart;
  int8_t vertrag_monate;
  int8_t wert_324;
  int8_t wert_306;
  int8_t versicherer;
  int8_t leih_monate;
  int8_t versicherung_tage;
  int16_t versicherungssumme;    // units of 500
  int16_t versicherung_bezahlt;  // units of 500
  int16_t versicherung_praemie;  // units of 500
  int16_t gehalt;                // thousands
  int16_t wert_316;
  int16_t wert_309;
  int16_t position;
  int16_t zone[4];
  int16_t von_team;
  uint16_t anweisungen;
  uint16_t spnr;
};

struct Teamspieler_Prioritaet {
  int32_t profil;
  int32_t prioritaet;  // -1 = free entry
  int32_t team;
  int32_t ligasystem;
};

struct Teamspieler_Transfer {
  uint16_t spnr;  // 0xFFFF = free entry
  uint16_t von;
  uint16_t nach;
  uint16_t betrag;  // in thousands
  uint16_t wert;
  int32_t tag;
};

// One youth player's development entry.
struct Jugend_Entwicklung {
  uint16_t spnr;  // 0xFFFF = free entry
  uint16_t verein;
  uint16_t beobachter[10];
  uint16_t vorvertrag;
  uint16_t werte[52];
  int8_t zufall[3];
};

int32_t Teamspieler_Wert(int code, int teamnr, int spnr, int32_t wert, int modus);
// The same on the player's record itself, as the element of the club's list
// holds it (its `daten`): for a caller that already holds it, no search of
// the list. teamnr is the club of the list.
int32_t Teamspieler_Satz_Wert(Teamspieler_Daten* ts, int code, int teamnr, int32_t wert, int modus);

// modus bit 0: join, else leave. gehalt in thousands (-1 = 0), von_team -1 = the
// team itself; voll runs the full update of offers, watch lists and contracts.
bool Teamspieler_Kommt_Oder_Geht(int spnr, int teamnr, int modus, int gehalt, int art, int monate, int von_team,
                                 bool voll);
int Teamspieler_Ins_Array(int teamnr, int32_t* array, int max, int filter);
// The club's players as Teamspieler_Ins_Array without a filter gives them,
// at most `max`, each with his record in the club (valid while he stays), for
// a routine that reads and writes them player by player without a search for
// each value.
int Teamspieler_Saetze_Ins_Array(int teamnr, int32_t* array, Teamspieler_Daten** saetze, int max);
int Teamspieler_Max_Array(int flag);
int Team_Finde_Spieler(int spnr, int hinweis);
int Teamspieler_Ist_Im_Team(int teamnr, int spnr);
void* Teamspieler_Zeiger(int code, int modus);
void Teamspieler_Transfer_Eintragen(int von, int nach, int spnr, int betrag, int wert);
void Teamspieler_Tausche(int code, int teamnr, int sp1, int sp2);
// Makes `spnr` of `teamnr` mark `gegner_spnr` of `gegner_team` man to man: his
// marked player (316) and the opponent's marking player (309).
void Teamspieler_Manndeckung_Setzen(int spnr, int teamnr, int gegner_spnr, int gegner_team);
// Rows and columns of position and zone corners (codes 310..314), -1 where unset.
void Teamspieler_Raum_Lesen(int teamnr, int spnr, int32_t zeilen[5], int32_t spalten[5]);
// Gives the player his wish or a free number, stores it and returns it (0 when none).
int Teamspieler_Rueckennummer_Zuweisen(int spnr, int teamnr, int wunsch);
// Scales the stored attributes of every player of the team to p percent
// (0..100): a field player's attributes and his match exhaustion, a
// goalkeeper's keeper fields and exhaustion. Exhaustion grows as the rest shrinks.
void Teamspieler_Werte_Skalieren(int teamnr, int prozent);
int Menue_Wirklich_Raus(int teamnr, int32_t* kapitaen, int32_t* schnitt, bool mit_ersatz);

Jugend_Entwicklung* Teamspieler_Jugend_Entwicklung();  // MAX_JUGENDSPIELER entries
// Clears the transfer list, the youth entries and the competition player list.
void Team_Modul_Reset();

bool Teamspieler_Write_Bin_Block(Disk_Datei* datei);
bool Teamspieler_Read_Bin_Block(Disk_Datei* datei);

// Typed access to the fields the screens use most: each gives exactly what its
// field code gives through Teamspieler_Wert (-1 when the player is not in the
// team), under a name instead of a code.
inline uint32_t Teamspieler_Flags(int teamnr, int spnr) {
  return static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, teamnr, spnr, 0, WERT_LESEN));
}
// Set or clear the given flag bits; both give what the code call gives.
inline int32_t Teamspieler_Flags_Setzen(int teamnr, int spnr, uint32_t bits) {
  return Teamspieler_Wert(TEAMSP_FLAGS, teamnr, spnr, static_cast<int32_t>(bits), WERT_BITS_SETZEN);
}
inline int32_t Teamspieler_Flags_Loeschen(int teamnr, int spnr, uint32_t bits) {
  return Teamspieler_Wert(TEAMSP_FLAGS, teamnr, spnr, static_cast<int32_t>(bits), WERT_BITS_LOESCHEN);
}
// Place on the pitch: row * 17 + column, 459 keeper, -1 unset.
inline int32_t Teamspieler_Position(int teamnr, int spnr) {
  return Teamspieler_Wert(TEAMSP_POSITION, teamnr, spnr, 0, WERT_LESEN);
}
// Position class of the place (0 keeper .. 3 attack).
inline int32_t Teamspieler_Art(int teamnr, int spnr) {
  return Teamspieler_Wert(TEAMSP_ART, teamnr, spnr, 0, WERT_LESEN);
}
inline int32_t Teamspieler_Rueckennummer(int teamnr, int spnr) {
  return Teamspieler_Wert(TEAMSP_RUECKENNUMMER, teamnr, spnr, 0, WERT_LESEN);
}
// Salary in currency units.
inline int32_t Teamspieler_Gehalt(int teamnr, int spnr) {
  return Teamspieler_Wert(TEAMSP_GEHALT, teamnr, spnr, 0, WERT_LESEN);
}
inline int32_t Teamspieler_Vertrag_Monate(int teamnr, int spnr) {
  return Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, teamnr, spnr, 0, WERT_LESEN);
}
inline int32_t Teamspieler_Von_Team(int teamnr, int spnr) {
  return Teamspieler_Wert(TEAMSP_VON_TEAM, teamnr, spnr, 0, WERT_LESEN);
}
// The club that lent the player to the team, -1 when he is not on loan there.
// The club he came from stays in TEAMSP_VON_TEAM after a purchase as well, so
// only the contract's kind tells a loan; a trial player is on no contract of
// the team's.
inline int32_t Teamspieler_Leihgeber(int teamnr, int spnr) {
  const int32_t von = Teamspieler_Von_Team(teamnr, spnr);
  const bool leihe = Teamspieler_Wert(TEAMSP_VERTRAGSART, teamnr, spnr, 0, WERT_LESEN) == 2 &&
                     !(static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, teamnr, spnr, 0, WERT_LESEN)) &
                       TEAMSP_FLAG_PROBESPIELER);
  return leihe && von >= 0 && von != teamnr ? von : -1;
}
