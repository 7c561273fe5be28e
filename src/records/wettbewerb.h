// The competition table: every league, cup, international competition,
// qualification stage, group and the friendlies of a game is one of 128
// records, found by competition id. The configuration reader fills it
// (wettbewerb_config.h), the save game stores it whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Disk_Datei;

constexpr int MAX_WETTBEWERBE = 128;
constexpr int MAX_TEAMS_PRO_WETTBEWERB = 128;
constexpr int WETTBEWERB_QUALI_LISTEN = 5;
constexpr int WETTBEWERB_MAX_RUNDEN = 46;
constexpr int WETTBEWERB_MAX_AUFFUELLEN = 32;
constexpr int WETTBEWERB_MAX_QUALI_LAND = 32;
constexpr int WETTBEWERB_LOS_BYTES = 510;
constexpr int WETTBEWERB_PAARUNG_BYTES = 1026;
constexpr uint16_t WETTBEWERB_LISTE_ENDE = 0xFFFF;
// Run-time records (dummies) take ids from here upward.
constexpr int32_t WETTBEWERB_ERSTE_DUMMY_ID = 179;

// The bits of the mode word, in the order of the MODUS keywords.
enum Wettbewerb_Modus : uint32_t {
  RUECKSPIELE = 1u << 0,
  HEIMRECHT = 1u << 1,
  KO_SYSTEM = 1u << 2,
  VERLAENGERUNG = 1u << 3,
  AUSWTORE_DOPPELT = 1u << 4,
  LOSEN = 1u << 5,
  ENGLISCHE_TABELLE = 1u << 6,
  OHNE_SCHIRI = 1u << 7,
  RUECKSPIEL_SOFORT = 1u << 8,
  AMATEUR_HEIMRECHT = 1u << 9,
  SUDDEN_DEATH = 1u << 10,
  ELFMETERSCHIESSEN = 1u << 11,
  AUSRICHTER_DABEI = 1u << 12,
  EINNAHMEN_TEILEN = 1u << 13,
  SPIELE_PRO_SPIELTAG_VARIABEL = 1u << 14,
  SCHIRI_NICHT_AUS_TEAMLAND = 1u << 15,
  QUALIFIKANTEN_AUS_LIGABAUM = 1u << 16,
};
constexpr int WETTBEWERB_MODUS_ANZAHL = 17;
extern const char* const Wettbewerb_Modus_Namen[WETTBEWERB_MODUS_ANZAHL];

struct Wettbewerb_Auffuellen {
  uint16_t von_team;
  uint16_t bis_team;
  uint16_t anzahl;
};

struct Wettbewerb_Quali_Land {
  uint16_t land;
  uint16_t plaetze;
};

// One record. The members stand in the order and at the offsets of the save
// block (7,272 bytes); Wettbewerb_Record_Schreiben/_Lesen move it field by field.
struct Wettbewerb_Daten {
  char Name[25];
  char Gruppen_Name[20];
  uint8_t reserviert_45[11];
  uint8_t Los_Reihenfolge[WETTBEWERB_LOS_BYTES];
  uint8_t Paarungen[WETTBEWERB_PAARUNG_BYTES];
  int32_t Spielplan_Muster;
  int32_t Spiele_Nummer;
  int32_t reserviert_1600;
  uint32_t Modus;
  int32_t Vorrunde;
  int32_t Nachfolgerunde;
  int32_t Vorgruppe;
  int32_t Parallelgruppe;
  int32_t Visueller_Nachfolger;
  int32_t Visueller_Vorgaenger;
  int32_t Visuell_Gruppe;
  int32_t Termin;
  int32_t Art;
  int32_t WOCHENTAG;
  int32_t QUOTE_WOCHENTAG;
  int8_t STARTWOCHE;
  uint8_t ANZ_QUALI_AUS_LIGABAUM;
  uint8_t reserviert_1654[2];
  int8_t ENDWOCHE;
  uint8_t reserviert_1657[2];
  int8_t QUALIWOCHE;
  int32_t SPIELFREI_START;
  int32_t SPIELFREI_ENDE;
  int32_t TEAMS;
  int32_t SIEG_PRAEMIE;
  int32_t UNENTSCHIEDEN_PRAEMIE;
  int32_t Spiele_Pro_Spieltag;
  int32_t Teams_Aktuell;
  int32_t SPIELTAGE;
  int32_t Aktueller_Spieltag;
  int32_t Spiel_Nr;
  int32_t ANZ_PARALLEL_GRUPPEN;
  int32_t Gruppen_Nr;
  int32_t WEITERKOMM_ANZ[WETTBEWERB_QUALI_LISTEN];
  int32_t Quali_Fuer[WETTBEWERB_QUALI_LISTEN][MAX_TEAMS_PRO_WETTBEWERB];
  uint8_t reserviert_4288[12];
  int32_t RUNDENTEXT[WETTBEWERB_MAX_RUNDEN];
  int32_t BEST_OF_X;
  int32_t SIEGER;
  int32_t Zweiter;  // runner-up of the last season, written by the season's end
  int32_t Teams_Gemeldet;
  int32_t HALBZEIT_LAENGE;
  int32_t HALBZEIT_LAENGE_VERL;
  int32_t ANZ_HALBZEITEN;
  int32_t ANZ_HALBZEITEN_VERL;
  int32_t ALLE_X_JAHRE;
  int32_t STARTJAHR;
  int32_t LAND;
  int32_t Anz_Auffuellen;
  int32_t Anz_Quali_Land;
  int32_t AUSRICHTER;
  int32_t Ausrichter_Aktuell;
  int32_t AUSRICHTER_STADION;
  int32_t Anz_Aliase;
  int32_t Anz_Wer_Gegen_Wen;
  int32_t GRAFIK_NUMMER;
  int32_t AUDIO_NUMMER;
  int32_t WICHTIG;
  int32_t Id;
  Wettbewerb_Auffuellen Auffuellen[WETTBEWERB_MAX_AUFFUELLEN];
  Wettbewerb_Quali_Land Quali_Land[WETTBEWERB_MAX_QUALI_LAND];
  int32_t Spieltage_Gesamt;
  int32_t Spieltage_Davor;
  int32_t Haupt;
  int32_t Platz_Team[MAX_TEAMS_PRO_WETTBEWERB];
  uint16_t Liste_A[MAX_TEAMS_PRO_WETTBEWERB];
  uint16_t Liste_B[MAX_TEAMS_PRO_WETTBEWERB];
  uint16_t Liste_C[MAX_TEAMS_PRO_WETTBEWERB];
  int32_t Platz_Wert[MAX_TEAMS_PRO_WETTBEWERB];
  uint8_t ERSTE_GELBSPERRE;
  uint8_t INTERVALL_GELBSPERRE;
  uint8_t KALENDER_POSITION;
  uint8_t Meldung_Offen;
  uint8_t Gestartet;
  uint8_t GOLDEN_GOAL;
  uint8_t RUECKSPIEL_NACH_ZWEI_WOCHEN;
  uint8_t MEHRMALS_PRO_JAHR;
  uint8_t QUALIFIKANTEN_MISCHEN;
  uint8_t BASISLIGA;
  uint8_t AMATEUR_LIGA;
  uint8_t POKAL_PRAEMIE;
  uint8_t QUALI_ZU_SAISONSTART;
  uint8_t Regel_1;
  uint8_t Regel_2;
  uint8_t Regel_3;
  uint8_t Regel_Bits;
  uint8_t Dummy;
  uint8_t reserviert_6714[2];
  int32_t Herkunft[MAX_TEAMS_PRO_WETTBEWERB];
  uint8_t reserviert_7228[44];
};

constexpr std::size_t WETTBEWERB_RECORD_BYTES = 7272;
// Older save games (up to version 1.20) end each record before Herkunft.
constexpr std::size_t WETTBEWERB_RECORD_BYTES_ALT = 6716;
constexpr std::size_t WETTBEWERB_TABELLE_BYTES = WETTBEWERB_RECORD_BYTES * MAX_WETTBEWERBE;

// The block Wettbewerb_Get_Info refills on every call.
struct Wettbewerb_Info {
  uint32_t Modus;
  int32_t TEAMS;
  int32_t SPIELTAGE;
  int32_t Aktueller_Spieltag;
  int32_t Spieltage_Gesamt;
  int32_t Spieltage_Davor;
  int32_t Haupt_Id;
  int32_t Spiel_Nr;
  int32_t HALBZEIT_LAENGE;
  int32_t HALBZEIT_LAENGE_VERL;
  int32_t ANZ_HALBZEITEN;
  int32_t ANZ_HALBZEITEN_VERL;
  int32_t BEST_OF_X;
  int32_t Spiele_Nummer;
  int32_t LAND;
  int32_t AUSRICHTER;
  int32_t AUSRICHTER_STADION;
  int32_t GRAFIK_NUMMER;
  int32_t AUDIO_NUMMER;
  int32_t SIEGER;
  uint8_t BASISLIGA;
};

// Record <-> save-block bytes (little-endian, field by field).
void Wettbewerb_Record_Schreiben(const Wettbewerb_Daten& w, uint8_t* ziel);
void Wettbewerb_Record_Lesen(Wettbewerb_Daten& w, const uint8_t* quelle, std::size_t laenge);
// The record every file block starts from.
void Wettbewerb_Standard_Record(Wettbewerb_Daten& w);

// Life cycle.
bool Wettbewerb_Init();
void Wettbewerb_Exit();
bool Wettbewerbe_Geladen();
// Reads set `set` into the table and prepares every record's fixtures. While
// the editor's session holds the table the start is refused (false): the
// session's unsaved edits and a running game stay as they are.
bool Wettbewerbe_Starten(int set, int alias_set);
// Direct access to record `index` (0..127) for the file reader and tests; null
// without table or for a bad index.
Wettbewerb_Daten* Wettbewerb_Record(int index);

// Save game (section "Wettbewerb_Laden"). The version text is the save game's.
bool Wettbewerb_Speichern(Disk_Datei* datei);
bool Wettbewerb_Laden(Disk_Datei* datei, const char* version);
// True for the save-game versions 1.00 to 1.20, whose records end before Herkunft.
bool Wettbewerb_Version_Alt(const char* version);

// The 128-byte pairing buffer (64 pairs of list-A slots) of the fixtures.
uint8_t* Wettbewerb_Paarungs_Puffer();

// The association's vote on a rule change, saved with the table: the proposal
// (1..13, 0 = none), the votes cast and the yes votes among them.
struct Wettbewerb_Abstimmung {
  int32_t vorschlag;
  int32_t stimmen;
  int32_t ja;
};
constexpr int32_t WETTBEWERB_REGEL_VORSCHLAEGE = 13;
// Null without table.
Wettbewerb_Abstimmung* Wettbewerb_Abstimmung_Zustand();

// Lookup and iteration.
int Wettbewerb_Index_Von_Id(int32_t id);
// To be called after a record's id is written (or records are moved, copied or
// read whole) outside the functions here: the look-up by id keeps the places
// it found until then.
void Wettbewerb_Ids_Geaendert();
int Wettbewerb_Index_Von_Zeiger(const Wettbewerb_Daten* w);
Wettbewerb_Daten* Wettbewerb_Zeiger(int32_t id);
int Wettbewerb_Index_Von_Termin(int32_t termin);
int32_t Wettbewerb_Id_Von_Termin(int32_t termin);
int32_t Wettbewerb_Get_Termin(int32_t id);
int32_t Wettbewerb_Get_Erster();
int32_t Wettbewerb_Get_Naechster(int32_t id);
int32_t Wettbewerb_Get_Freundschaftsspiele();
void Wettbewerb_Set_Freundschaftsspiele(int32_t id);

// Links (ids in, ids out, -1 = none).
int32_t Wettbewerb_Get_Nachfolgerunde(int32_t id);
int32_t Wettbewerb_Get_Nachfolgerunde();
int32_t Wettbewerb_Get_Erste_Runde(int32_t id);
int32_t Wettbewerb_Get_Naechste_Parallelgruppe(int32_t id);
int32_t Wettbewerb_Get_Naechste_Parallelgruppe();
int32_t Wettbewerb_Get_Erste_Parallelgruppe(int32_t id);
int Wettbewerb_Anz_Runden(int32_t id);
int Wettbewerb_Anz_Parallelgruppen(int32_t id);
int32_t Wettbewerb_Get_Haupt_Id(int32_t id);
int32_t Wettbewerb_Get_Wurzel(int32_t id);
int32_t Wettbewerb_Get_Visueller_Nachfolger(int32_t id);
Wettbewerb_Daten* Wettbewerb_Naechste_Runde(const Wettbewerb_Daten* w);
Wettbewerb_Daten* Wettbewerb_Vorige_Runde(const Wettbewerb_Daten* w);
Wettbewerb_Daten* Wettbewerb_Naechste_Gruppe(const Wettbewerb_Daten* w);
Wettbewerb_Daten* Wettbewerb_Vorige_Gruppe(const Wettbewerb_Daten* w);
// The first group of the stage a record belongs to (null for null), and the
// groups of a stage from the one given on, in order.
Wettbewerb_Daten* Wettbewerb_Erste_Gruppe(const Wettbewerb_Daten* w);
// Every competition once, by its main id, in the table's order; the friendlies left out.
std::vector<int32_t> Wettbewerb_Haupt_Ids();
std::vector<Wettbewerb_Daten*> Wettbewerb_Gruppen(Wettbewerb_Daten* erste);
void Wettbewerb_Indizes_Verschieben(int erster_index, bool einfuegen);

// Teams.
bool Wettbewerb_Team_In_Listen(int index, int team, bool gleiche_art, int liste);
bool Wettbewerb_Hat_Team(int32_t id, int team);
bool Team_In_Wettbewerb(int32_t id, int team, bool gleiche_art, int liste);
bool Team_In_Wettbewerb(int32_t id, int team);
int Wettbewerb_Team_Platz_In_Liste(const Wettbewerb_Daten* w, int team);
// The first competition that lists the team (list A of every competition
// before list B of any), with `nur_basis` the first base league; -1 for none.
// A club of the team table has it read from its record (Team_Wettbewerb,
// Team_Basisliga), any other number by a walk over the lists.
int32_t Wettbewerb_Von_Team(int team, bool nur_basis);
// The same always by the walk over every list: what the records must agree with.
int32_t Wettbewerb_Von_Team_Suchen(int team, bool nur_basis);
// Wettbewerb_Von_Team of every team 0..anzahl-1 at once, into `ids`: one walk
// over the competitions for a routine that asks it of every club.
void Wettbewerb_Von_Teams(int32_t* ids, int anzahl, bool nur_basis);
// Write onto the clubs' records where the lists now have them (competition,
// base league and its level): every club, or one club whose places alone
// changed. The competition code calls them wherever it changes a list, a
// record's order, id or name, or the league tree, and a load and a new team
// table call the first; whoever writes a record's lists by hand calls one too.
void Wettbewerb_Teams_Zuordnen();
void Wettbewerb_Team_Zuordnen(int team);
int Wettbewerb_Get_Teams(int32_t id, int32_t* teams);
int Wettbewerb_Get_Teams_Super(int32_t id, int32_t* teams);
int Wettbewerb_Get_Ligasysteme(int32_t* ids);
int Wettbewerb_Get_Ligasystem_Teams(int32_t system_id, int32_t* teams, int max);
int Wettbewerb_Get_Liste(int land, int32_t* ids);
bool Wettbewerb_Team_Entfernen(int team, int32_t quelle_id, int32_t ziel_id);
// Enters a club at the end of a competition's lists (a club that played in none).
bool Wettbewerb_Team_Anhaengen(int team, int32_t id);
void Wettbewerb_Teams_Tauschen(int32_t id_a, int32_t id_b, int team_a, int team_b);
// At the set-up of a game: in every international competition each club with a
// human manager gives its place to the first club of its country that has none
// and plays in no competition yet (it stays when there is none).
void Wettbewerb_Teams_Ersetzen();
// The club stands in list A or B of a competition (no base league) that takes
// clubs from more than one country.
bool Wettbewerb_Team_International(int team);
// The club whose international place a club may take that stands in no
// international competition: a club of its country without a human manager
// in the first stage of an international competition that has played no match
// day yet. The most important such competition comes first (the table's order
// among equals), and in it a club of the team's own league before the others.
// -1 when the team is international already or no such club exists; `id`, when
// given, gets the competition record of the place.
int Wettbewerb_Team_International_Partner(int team, int32_t* id);
// Takes that place: the two clubs exchange their places in every international
// competition (lists A, B and C and the match lists), while leagues and
// national cups stay as they were. The id of the record entered, -1 when there
// was no place to take.
int32_t Wettbewerb_Team_International_Eintragen(int team);

// Info and names.
const Wettbewerb_Info* Wettbewerb_Get_Info(int32_t id);
// The internal name of the national cup, shown as "Deutscher Pokal".
extern const char* const WETTBEWERB_POKAL_NAME;
char* Wettbewerb_Get_Name(int32_t id, bool mit_gruppe);
int32_t Wettbewerb_Get_Grafik_Nummer(int32_t id, int32_t* kalender_position);
int32_t Wettbewerb_Get_Spiele_Nummer(int32_t id);
int32_t Wettbewerb_Get_Best_Of(int32_t id);
bool Wettbewerb_Hat_Heimrecht(int32_t id);
// Teams of more than one country meet in it (never in a base league).
bool Wettbewerb_Ist_International(int32_t id);
// Rule 1..5 of the competition's main record: 1-3 its rule bytes, 4 and 5 the
// bits of its rule flags (rule 5: every match runs in the match engine); 0
// for other numbers and unknown competitions.
int Wettbewerb_Get_Regel(int32_t id, int regel);

// Run-time records.
int32_t Wettbewerb_Neu_Dummy(const char* name);
bool Wettbewerb_Dummy_Freigeben(int32_t id);
