// The match records: every fixture and result of every competition, the events
// of each played match, per-player counters per competition and the long-running
// statistics arrays. Callers reach a match only through a lock id (slot + 1 of a
// 500-slot handle table) and release it with Spiele_Unlock.
#pragma once

#include <cstddef>
#include <cstdint>

struct Disk_Datei;

constexpr int SPIELE_LOCK_SLOTS = 500;
constexpr int SPIELE_EREIGNISSE_PRO_SPIEL = 160;
constexpr int SPIELE_EREIGNISSE_START = 60000;
constexpr int SPIELE_ERWEITERT_START = 7000;

// Result flags of a match.
constexpr uint8_t SPIEL_NACH_VERLAENGERUNG = 1;
constexpr uint8_t SPIEL_NACH_ELFMETERN = 2;
constexpr uint8_t SPIEL_ABGESAGT = 4;
constexpr uint8_t SPIEL_ABGEBROCHEN = 8;
constexpr uint8_t SPIEL_TIPP = 16;
// Lost 2:0 by one side's forfeit (a match both sides forfeit is called off);
// the result text has no suffix for it.
constexpr uint8_t SPIEL_KAMPFLOS = 32;

// Event code bits.
// An event's player number for nobody (-1 stands for nobody too).
constexpr int SPIELE_KEIN_SPIELER = 32767;
constexpr uint32_t EREIGNIS_HEIM = 1;
constexpr uint32_t EREIGNIS_ZUSATZ = 2;  // counted on its own by the statistics
constexpr uint32_t EREIGNIS_TOR = 4;
constexpr uint32_t EREIGNIS_ART_MASKE = 0x70;
constexpr uint32_t EREIGNIS_GELB = 16;
constexpr uint32_t EREIGNIS_GELBROT = 32;
constexpr uint32_t EREIGNIS_ROT = 64;

// Kinds of the per-player counters.
constexpr int ERWEITERT_GELB = 1;
constexpr int ERWEITERT_GELBROT = 2;
constexpr int ERWEITERT_ROT = 3;
constexpr int ERWEITERT_EINSATZ = 4;
constexpr int ERWEITERT_SPERRE = 8;
// Reasons in the suspension counter, beside the remaining matches in bits 0-4.
constexpr uint8_t SPERRE_GELB = 32;
constexpr uint8_t SPERRE_GELBROT = 64;
constexpr uint8_t SPERRE_ROT = 128;
constexpr uint8_t SPERRE_SPIELE = 0x1F;
constexpr uint8_t GELB_SPERRE_AUSGELOEST = 128;
// A suspended player's code in his team-player flags, by the reason.
constexpr uint32_t TEAMSP_GESPERRT_GELB = 128;
constexpr uint32_t TEAMSP_GESPERRT_GELBROT = 256;
constexpr uint32_t TEAMSP_GESPERRT_ROT = 512;

// One stored match (28 bytes in the save game).
struct Spiele_Spiel {
  uint32_t zuschauer;
  uint32_t erstes_ereignis;  // 0 = no event block reserved
  int16_t heim;              // -1 = not yet drawn
  int16_t gast;
  uint8_t wettbewerb;
  uint8_t runde;
  uint8_t spiel;  // leg
  uint8_t paarung;
  uint8_t minute;
  uint8_t ereignisse;
  int8_t tore_heim;  // -1 = not played
  int8_t tore_gast;
  uint8_t flags;
  int8_t temperatur;
  int8_t wetter;  // -1 = no match data yet
  uint8_t frei_1;
  int16_t schiedsrichter;
  uint16_t frei_2;
};
constexpr std::size_t SPIELE_SPIEL_BYTES = 28;
constexpr std::size_t SPIELE_KOPF_BYTES = 20;

// One event (9 bytes in the save game).
struct Spiele_Ereignis {
  int16_t spieler;
  int16_t zweiter_spieler;
  uint32_t code;
  uint8_t minute;
};

// The walk of a match's events hands out these four values.
struct Spiele_Ereignis_Daten {
  int32_t spieler;
  int32_t zweiter_spieler;
  int32_t code;
  int32_t minute;
};

// Module.
void Spiele_Init();
void Spiele_Free();
bool Spiele_Initialisiert();
bool Spiele_Speichern(Disk_Datei* datei);
bool Spiele_Laden(Disk_Datei* datei);

// Match lists.
int32_t Spiele_Wettbewerb_Anlegen(bool liga, int teams, int runden, int spiele, int wettbewerb,
                                  int paarungen_pro_runde);
int32_t Spiele_Spiel_Anhaengen(bool liga, int32_t liste, int wettbewerb, int runde, bool neue_runde, int heim,
                               int gast);
int Spiele_Anzahl(int32_t liste);
void Spiele_Wettbewerb_Loeschen(int32_t liste);
void Spiele_Team_Tauschen(int32_t liste, int team_a, int team_b);
void Spiele_Ergebnisse_Zuruecksetzen(int32_t liste);
// The header values of a list (false when it does not exist).
bool Spiele_Liste_Kopf(int32_t liste, int32_t* liga, int32_t* teams, int32_t* runden, int32_t* spiele);

// Locks.
int Spiele_Lock_Spiel(int32_t liste, int runde, int spiel, int paarung);
int Spiele_Lock_Index(int32_t liste, int index);
int Spiele_Get_Hinspiel(int lock);
void Spiele_Unlock(int lock);
Spiele_Spiel* Spiele_Get_Spiel(int lock, bool direkt);

// Record accessors.
void Spiele_Set_Zuschauer(int lock, uint32_t zuschauer);
void Spiele_Set_Teams(int lock, int heim, int gast);
void Spiele_Tore_Nullen(int lock);
void Spiele_Set_Ergebnis(int lock, int tore_heim, int tore_gast, int flags);
void Spiele_Set_Zaehler(int lock, int wert);
int Spiele_Team_Seite(int lock, int team);
void Spiele_Spiel_Loeschen(int lock);
bool Spiele_Tore_Im_Zeitraum(int lock, int von_minute, int bis_minute, int* heim, int* gast);

// Result texts (one static buffer).
const char* Spiele_Ergebnis_Text(int lock);
const char* Spiele_Ergebnis_Text_Mit_Elfmeter(int lock, bool tipp);

// Events.
bool Spiele_Ereignisse_Vorbereiten(int lock);
// Argument order: lock, code, player, second player, minute (255 = the record's).
bool Spiele_Ereignis_Eintragen(int lock, uint32_t code, int spieler, int zweiter_spieler, int minute);
void Spiele_Ereignisse_Verdichten(int lock);
bool Spiele_Erstes_Ereignis(int lock, Spiele_Ereignis_Daten* daten);
bool Spiele_Naechstes_Ereignis(Spiele_Ereignis_Daten* daten);
// The card kinds (EREIGNIS_GELB, _GELBROT, _ROT, or-ed) the player has been
// shown so far in the locked match; 0 for none.
uint32_t Spiele_Karten_Im_Spiel(int lock, int spieler);
const Spiele_Spiel* Spiele_Ereignisse_Summe(int lock, int von_minute, int bis_minute);
void Spiele_Ereignisse_Leeren();
int Spiele_Ereignis_Anzahl();
int Spiele_Ereignis_Kapazitaet();

// For the table computation: the records of a list in their order (valid until
// the list changes), the goals of a match counted from its events between two
// minutes (-1 = open), and the result text of a record.
const Spiele_Spiel* Spiele_Liste_Spiele(int32_t liste, int* anzahl);
// The events of such a record in their order, at most `max`; returns the count.
int Spiele_Ereignisse_Kopieren(const Spiele_Spiel& s, Spiele_Ereignis_Daten* aus, int max);
void Spiele_Tore_Aus_Ereignissen(const Spiele_Spiel& s, int von, int bis, int* heim, int* gast);
const char* Spiele_Ergebnis_Text_Von(const Spiele_Spiel& s);

// Per-player counters per competition (root competition).
int Spiele_Erweitertes_Ereignis(int32_t wettbewerb, int spieler, int art, int wert);
int Spiele_Get_Erweitertes_Ereignis(int32_t wettbewerb, int spieler, int art);
// One kind (1..8) of these counters in the root of a competition, for one
// player (spieler >= 0) or summed over the players of a team; `positionen`
// keeps only the players whose position class (0 keeper .. 3 attack) has its
// bit set, 0 keeps everyone. 0 when neither a player nor a team is given.
int Spiele_Get_Wettbewerb_Ereignis(int32_t wettbewerb, int spieler, int team, int positionen, int art);
// After a load, taken or refused: keys read from a save (this section is read
// before the players') were made with the players the game now holds, the
// file's or, after a refused file, those put back, for whom the game's keys
// were written. Keys the game made itself keep the count they were made with.
void Spiele_Erweitert_Spieler_Uebernehmen();
void Spiele_Erweiterte_Ereignisse_Ordnen();

// The eternal table (points, goals for, goals against, wins, draws, defeats;
// each home and away).
void Spiele_Ewige_Tabelle_Eintragen(int32_t wettbewerb, int team, int modus, int punkte, int tore, int gegentore,
                                    int ergebnis, int seite);
bool Spiele_Ewige_Tabelle_Get(int32_t wettbewerb, int team, int* punkte, int* tore, int* gegentore, int* siege,
                              int* unentschieden, int* niederlagen, int sicht);

// The current runs of a team in the root of a competition, or over all
// competitions (SPIELE_ALLE_WETTBEWERBE), in three views each: home, away, all.
constexpr int SPIELE_SERIEN = 7;
enum Spiele_Serie : int {
  SERIE_OHNE_TOR = 0,
  SERIE_OHNE_GEGENTOR = 1,
  SERIE_NIEDERLAGEN = 2,
  SERIE_SIEGE = 3,
  SERIE_UNENTSCHIEDEN = 4,
  SERIE_OHNE_SIEG = 5,
  SERIE_OHNE_NIEDERLAGE = 6,
};
constexpr int32_t SPIELE_ALLE_WETTBEWERBE = -1;
// The side's view and the view "all" of each run go up by one where its
// condition holds, and back to 0 where it does not.
void Spiele_Serie_Eintragen(int32_t wettbewerb, int team, bool ohne_tor, bool ohne_gegentor, bool sieg,
                            bool unentschieden, bool niederlage, bool ohne_sieg, bool ohne_niederlage, int seite);
// The seven runs (Spiele_Serie order) in view 0 home, 1 away or 2 all; false
// when the team has none.
bool Spiele_Get_Serie(int32_t wettbewerb, int team, int32_t laeufe[SPIELE_SERIEN], int sicht);

// Head-to-head: the meetings of `heim` at home against `gast` in the root of a
// competition, with the last five results newest first, each as home goals +
// 16 x away goals (both at most 15; 255 = none).
constexpr int SPIELE_LETZTE_ERGEBNISSE = 5;
constexpr uint8_t SPIELE_KEIN_ERGEBNIS = 255;
void Spiele_Gegen_Eintragen(int32_t wettbewerb, int heim, int gast, int tore_heim, int tore_gast);
// Wins, draws and defeats of `heim` and up to `max` last results (the rest
// 255); with SPIELE_ALLE_WETTBEWERBE the meetings of every competition are
// summed and the last results follow competition by competition. False when
// the two never met there.
bool Spiele_Get_Gegen(int32_t wettbewerb, int heim, int gast, int* siege, int* unentschieden, int* niederlagen,
                      uint8_t* letzte, int max);

// The winner of a competition (its root) in a year, with the runner-up (-1 =
// none) and two values of the caller (a final's score, higher first).
void Spiele_Set_Sieger(int32_t wettbewerb, int jahr, int team, int zweiter, int wert_1, int wert_2);
// The winner, -1 when none is stored.
int Spiele_Get_Sieger(int32_t wettbewerb, int jahr, int* zweiter, int* wert_1, int* wert_2);
// The winners from the year of the game's first day to the current year, in
// year order, at most `max`; returns their count.
int Spiele_Sieger_Liste(int32_t wettbewerb, int32_t* teams, int32_t* jahre, int max);

// Array sizes for the save game and tests: count and capacity of array 0 =
// extended events, 1 eternal table, 2 runs, 3 head-to-head, 4 winners.
int Spiele_Array_Anzahl(int array);
int Spiele_Array_Kapazitaet(int array);
