// The managers' career records: one record per managed club with its starting
// values, the points the other modules award for a manager's decisions, the
// competitions played and medals won, its match counter and a score history of
// 38 months, and the table of clubs that would take a manager on. Kept here
// with their save block; the results and the training write their entries and
// counters here, the career rules (economy/highscore) score them.
#pragma once

#include <cstdint>

struct Disk_Datei;

constexpr int HIGHSCORE_BYTES = 4528;  // one career record, as saved
constexpr int HIGHSCORE_EINTRAEGE = 200;
constexpr int HIGHSCORE_EINTRAG_BYTES = 20;
constexpr int HIGHSCORE_MONATE = 38;
constexpr int HIGHSCORE_ANGEBOTE = 100;
constexpr int HIGHSCORE_ANGEBOT_BYTES = 24;
constexpr int HIGHSCORE_MEDAILLE = 639;     // competition id of a medal entry
constexpr int HIGHSCORE_TEXT_LAENGE = 152;  // the mission text with its ending zero

// Offsets of the record's fields.
enum Highscore_Feld : int {
  HS_ERSTE_SAISON = 0,
  HS_ERSTES_JAHR = 4,
  HS_PLATZ = 8,
  HS_PLATZ_WETTBEWERB = 12,
  HS_EINTRAEGE = 16,
  HS_VERLAUF = 4016,
  HS_UEBERTRAG = 4168,
  HS_PSYCHOLOGE = 4172,
  HS_LAGER = 4176,
  HS_FEST = 4180,
  HS_WERBUNG = 4184,
  HS_VERTRAEGE = 4188,
  HS_TRANSFERS = 4192,
  HS_LIGA_PROZENT = 4196,
  HS_POKAL_PROZENT = 4200,
  HS_SAISONENDE = 4204,
  HS_SPIELZAEHLER = 4208,
  HS_START_STAERKE = 4212,
  HS_START_VERMOEGEN = 4216,
  HS_ERWARTETER_PLATZ = 4220,
  HS_BEWERTUNG = 4224,
  HS_ZIEL = 4228,
  HS_TAKT = 4232,
  HS_KLICKS = 4246,
  HS_BONI = 4256,
  HS_GEWICHTE = 4266,
  HS_AUFGABE_AKTIV = 4276,
  HS_AUFGABE_GEZEIGT = 4277,
  HS_AUFGABE_ERGEBNIS = 4278,
  HS_AUFGABEN_ERFUELLT = 4280,
  HS_AUFGABE_LIGA = 4284,
  HS_AUFGABE_INTERNATIONAL = 4292,
  HS_AUFGABE_VERMOEGEN = 4296,
  HS_AUFGABE_STAERKE = 4300,
  HS_AUFGABE_ALTER = 4304,
  HS_AUFGABE_SAISON = 4308,
  HS_AUFGABE_TAG = 4312,
  HS_AUFGABE_SIEGE_1 = 4316,
  HS_AUFGABE_SIEGE_2 = 4336,
  HS_AUFGABE_TEXT = 4376,
};

// A history entry.
struct Highscore_Historie_Eintrag {
  int16_t wettbewerb = 0;  // main id; HIGHSCORE_MEDAILLE for a medal
  int32_t wert = 0;        // the club of the entry's season + 1; 0 unknown (older games)
  int32_t jahr = 0;
  int16_t saison = 0;
  uint8_t flag = 0;
  uint8_t runde = 0;  // round reached, or the medal kind 0..2
  uint8_t benutzt = 0;
};

// A row of the club-change offers.
struct Highscore_Angebot_Zeile {
  int32_t punkte = 0;
  int32_t medaillen[3] = {};
  int32_t ordnung = 0;
  int16_t team = -1;  // -1: an empty row
};

void Highscore_Init();
void Highscore_Liste_Befreien();
bool Highscore_Initialisiert();
bool Highscore_Speichern(Disk_Datei* datei);
// Refuses records of another size or of no club of the game, and offer rows
// naming no club; the careers then stay as they were.
bool Highscore_Laden(Disk_Datei* datei);

bool Highscore_Team_Loeschen(int team);
// The record as stored (HIGHSCORE_BYTES, fields at the offsets above), null when none.
uint8_t* Highscore_Daten_Holen(int team);

bool Highscore_Eintrag(int team, int n, Highscore_Historie_Eintrag* eintrag);
int Highscore_Eintraege_Anzahl(const uint8_t* daten);
// The club the manager of `team` played that season's year with: the club
// its history entries name, else `team` itself.
int Highscore_Verein_Im_Jahr(int team, int32_t jahr);

void Highscore_Saisonende_Platz(int32_t wettbewerb);
void Highscore_Wettbewerb_Runde_Eintragen(int team, int32_t wettbewerb, int runde);
// The match counter: the days off a manager promised for wins, which the
// club's training takes one a day. 0 without a career record.
int32_t Highscore_Zaehler(int team);
void Highscore_Zaehler_Addieren(int team, int32_t n);
void Highscore_Zaehler_Abziehen(int team);
