// The statistics module: the career record of every player who has ever been
// entered (goals, appearances, international appearances, minutes played and
// short histories of his last matches and seasons), kept in one array sorted
// by player number, and the archive of final tables. The match engine, the
// after-match report, the match set-up and the yearly player step add to the
// records; the player screens read them. Both travel in the save game.
#pragma once

#include <cstdint>

struct Disk_Datei;

constexpr int STATISTIK_SAISONS = 8;
constexpr int STATISTIK_SPIELE = 16;
constexpr int STATISTIK_EINTRAG_BYTES = 68;  // one record in the save game
constexpr int STATISTIK_START_KAPAZITAET = 1500;

// A match flags byte: the mark (1..6) in bits 0-2, then:
constexpr uint8_t STATISTIK_EINGEWECHSELT = 0x08;
constexpr uint8_t STATISTIK_AUSGEWECHSELT = 0x10;
constexpr uint8_t STATISTIK_ABGESCHLOSSEN = 0x20;  // the mark is in, the next match opens a new slot
constexpr uint8_t STATISTIK_NOTE_MASKE = 0x07;

// "No value" in a history slot, and in a delta every field left out.
constexpr uint8_t STATISTIK_LEER_8 = 0xFF;
constexpr uint16_t STATISTIK_LEER_16 = 0xFFFF;

// A player's record, and in the same form a delta to add to it: a delta holds
// "no value" in every field it does not report, and only the first slot of
// each history counts.
struct Statistik_Spieler {
  uint32_t spieler;
  uint16_t tore;
  uint16_t einsaetze;
  uint16_t int_einsaetze;  // in competitions whose clubs come from more than one country
  uint16_t minuten;
  uint8_t saison_tore[STATISTIK_SAISONS];   // newest first
  uint16_t saison_wert[STATISTIK_SAISONS];  // newest first
  uint8_t spiel_flags[STATISTIK_SPIELE];    // per match taken part in, newest first
  uint8_t spiel_minuten[STATISTIK_SPIELE];  // per match of his club, newest first
};

// A delta that reports nothing yet: callers set the fields they report.
Statistik_Spieler Statistik_Spieler_Delta();

void Statistik_Spieler_Init();
void Statistik_Spieler_Exit();
// The module check of every operation; logs when the module is not initialised.
bool Statistik_Initialisiert();

// The index of the player's record, -1 when he has none.
int Statistik_Spieler_Suchen(int spnr);
// Adds the delta to the player's record; with `anlegen` a player without a
// record gets an empty one first, else he is skipped.
void Statistik_Spieler_Eintragen(int spnr, const Statistik_Spieler* delta, bool anlegen);
// Copies the player's record; false (and `eintrag` untouched) when he has none.
bool Statistik_Spieler_Get(int spnr, Statistik_Spieler* eintrag);
bool Statistik_Spieler_Loeschen(int spnr);
// Records in use and room for them.
int Statistik_Spieler_Anzahl();
int Statistik_Spieler_Kapazitaet();

// Save-game section: the archive list, the count and capacity, the records.
bool Statistik_Spieler_Speichern(Disk_Datei* datei);
bool Statistik_Spieler_Laden(Disk_Datei* datei);

// ---- the archive of final tables ----
//
// A league's final table is kept packed (16-bit words) and compressed under
// the key competition + 384 × year; the last 21 seasons of a competition stay.

struct Spiele_Tabelle;

constexpr uint32_t STATISTIK_ARCHIV_JAHR_FAKTOR = 384;
constexpr int STATISTIK_ARCHIV_SAISONS = 21;

// Stores the competition's final table under the current year; a second one
// in the same year replaces the first. True when it was stored.
bool Statistik_Saison_Tabelle_Archivieren(const Spiele_Tabelle* tabelle);
// The archived table of a competition and year into `tabelle`; false when there
// is none or it is damaged (the table is then left as it was).
bool Statistik_Archiv_Tabelle_Holen(Spiele_Tabelle* tabelle, int32_t wettbewerb, int jahr);
// The years, ascending, with an archived table of the competition; at most `max`.
int Statistik_Archiv_Jahre(int32_t wettbewerb, int32_t* jahre, int max);
// Every archived table in which the club has a row, in the archive's order;
// each out array may be null. Places are 0-based; minus points are -1 for a
// competition counting three points for a win.
int Statistik_Archiv_Team_Platzierungen(int team, int32_t* jahre, int32_t* wettbewerbe, int32_t* plaetze,
                                        int32_t* punkte, int32_t* minuspunkte, int32_t* tore, int32_t* gegentore,
                                        int max);
// One club's total row read straight from a packed table of `laenge` bytes;
// false when the club has no row or the block is damaged.
bool Statistik_Archiv_Team_Zeile(int team, const uint8_t* gepackt, uint32_t laenge, int32_t* platz, int32_t* punkte,
                                 int32_t* minuspunkte, int32_t* tore, int32_t* gegentore);
// The packed form of a table: the byte size written into `ziel` (room for
// Statistik_Tabelle_Packen_Groesse bytes), 0 for an unknown competition or a
// table too large for it.
uint32_t Statistik_Tabelle_Packen(const Spiele_Tabelle* tabelle, uint8_t* ziel);
// The bytes read from a packed block of `laenge` bytes into `tabelle`, 0 when
// the block does not fit the competition's table.
uint32_t Statistik_Tabelle_Entpacken(Spiele_Tabelle* tabelle, const uint8_t* gepackt, uint32_t laenge);
// The packed size of n rows over m match days.
uint32_t Statistik_Tabelle_Packen_Groesse(int n, int m);
// The club's titles from the winners' records, newest year first; filter -1 for all.
int Statistik_Team_Erfolge(int team, int32_t wettbewerb, int32_t* wettbewerbe, int32_t* jahre, int32_t* wert_1,
                           int32_t* wert_2, int32_t* wert_3, int max);
int Statistik_Team_Spieleranzahl(int team);
