// Sponsors and advertising: the market of 20 sponsors who rent a managed
// club's 17 advertising spaces (14 perimeter boards, the broadcast rights, the
// logo on the equipment and the shirt), the club's image with them, signing,
// renewal and the assistant's negotiation, the monthly income with the fan
// goods and the match bonuses, the three marketing agencies, and the boards a
// match shows. Computer clubs take no part in the market: they get a lump sum
// a month, and their boards are drawn from their name and the season.
#pragma once

#include <cstdint>

struct Disk_Datei;

constexpr int WERBUNG_SPONSOREN = 20;
constexpr int WERBUNG_ARTEN = 4;      // boards, broadcast rights, equipment logo, shirt
constexpr int WERBUNG_FLAECHEN = 17;  // contract slots of a club
constexpr int WERBUNG_BANDEN = 14;    // slots 0..13 are the boards
constexpr int WERBUNG_AGENTUREN = 5;
constexpr int WERBUNG_AUFGABEN = 3;  // public relations, fan goods, fan work
constexpr int WERBUNG_STUFEN = 5;    // difficulty levels of the prices
constexpr int WERBUNG_GEWOLLT_MAX = 250;
constexpr uint32_t WERBUNG_SPONSOR_BYTES = 76;
constexpr uint32_t WERBUNG_SEKTION_BYTES = WERBUNG_SPONSOREN * WERBUNG_SPONSOR_BYTES;  // 1520
// The club record's bytes in the manager's advertising area (code 304).
constexpr uint32_t WERBUNG_TEAM_BYTES = 304;

enum Werbung_Art : int { WERBUNG_BANDE = 0, WERBUNG_TV = 1, WERBUNG_AUSRUESTUNG = 2, WERBUNG_TRIKOT = 3 };

// One sponsor of the market.
struct Werbung_Sponsor {
  char name[30];
  uint8_t gewollt[WERBUNG_ARTEN];  // spaces of each kind it still wants to rent
  float preis[WERBUNG_ARTEN];      // monthly price of one space, a whole number
  float laufzeit[WERBUNG_ARTEN];   // months: 1, 3, 6, 12, 24, 36 or 48
  float anspruch;                  // the image it asks of a club, before the league factor
  uint8_t timer;                   // weeks until it revises its prices
};

// A managed club's advertising record. It lives in the manager's record (area
// 304) and travels with it in the save game, in the byte layout of
// Werbung_Team_Lesen / Werbung_Team_Schreiben.
struct Werbung_Team_Daten {
  int8_t sponsor[WERBUNG_FLAECHEN];
  float betrag[WERBUNG_FLAECHEN];  // monthly amount; 0 = the slot is free
  int32_t ende[WERBUNG_FLAECHEN];  // day number the contract ends on
  uint8_t ziel_bei_abschluss[WERBUNG_FLAECHEN];
  uint8_t liga_bei_abschluss[WERBUNG_FLAECHEN];
  uint8_t international_bei_abschluss[WERBUNG_FLAECHEN];
  int32_t interesse[WERBUNG_SPONSOREN];  // 80 = neutral
  int8_t agentur[WERBUNG_AUFGABEN];
  int32_t fanartikel;  // fan-goods income since the last monthly booking
  int32_t siege;       // wins since the last monthly booking
  int8_t saisonziel;   // the table place the manager announces
  uint8_t international;
};

struct Werbung_Agentur {
  const char* name;
  const char* kuerzel;
  int32_t preis[WERBUNG_AUFGABEN];
  int32_t qualitaet[WERBUNG_AUFGABEN];
};

extern const char* const WERBUNG_ART_NAMEN[WERBUNG_ARTEN];

void Werbung_Init();
void Werbung_Exit();
bool Werbung_Speichern(Disk_Datei* datei);
bool Werbung_Laden(Disk_Datei* datei);

// The sponsor 0..19 of the market, null for another number or while the module is off.
Werbung_Sponsor* Werbung_Sponsor_Zeiger(int sponsor);
const Werbung_Agentur* Werbung_Agentur_Zeiger(int agentur);
// The base monthly price of a kind at a difficulty 0..4; 0 outside.
int32_t Werbung_Basispreis(int stufe, int art);
int Werbung_Flaeche_Art(int slot);

// The club's record; false for a club without a human manager.
bool Werbung_Team_Lesen(int team, Werbung_Team_Daten* aus);
bool Werbung_Team_Schreiben(int team, const Werbung_Team_Daten& daten);

void Werbung_Team_Init(int team, bool mit_vertraegen);
void Werbung_Angebote_Erzeugen();
void Werbung_Jede_Woche();
void Werbung_Team_Vertraege_Pruefen(int team);
void Werbung_Fanartikel_Monat(int team);
// A computer club's monthly advertising lump sum (the sponsors' place).
float Werbung_Computer_Pauschale(int team);
// After a match: result 1 won, 0 drawn; the home club's call carries the
// match's spectators, the guest's 0.
void Werbung_Spiel_Bonus(int ergebnis, int team, int32_t zuschauer);

// The club's league factor F: the league level scaled by the difficulty.
float Werbung_Liga_Faktor(int team);
// The image with one sponsor (0..19) or with all of them (-1); `aus` gets the
// per-sponsor values (20) when given.
float Werbung_Berechne_Image(int team, int sponsor, float* aus);
// Whether the sponsor signs with the club at its present image.
bool Werbung_Sponsor_Akzeptiert(int team, int sponsor);
bool Werbung_Vertrag_Abschliessen(int team, int sponsor, int art, int slot);
int32_t Werbung_Platzierungswert(int32_t platz, int32_t wettbewerb, int32_t international);
int32_t Werbung_Team_Platzierungswert(int team);
int32_t Werbung_Vertrag_Zufriedenheit(int team, int slot);
int32_t Werbung_Agentur_Qualitaet(int team, int aufgabe);
// The weekly share of a monthly advertising amount: categories 4..7 the
// rented spaces of a kind, 8..10 the agency of a task.
int32_t Werbung_Wochenbetrag(int team, int kategorie);
// The 14 board sponsors (number + 1, 0 none) of the club's home matches;
// true for a managed club, false for a computer club, whose boards are drawn
// from its name and the season.
bool Werbung_Banden_Belegung(int team, uint8_t* aus, int anzahl);

const char* Werbung_Agentur_Text(int agentur, int aufgabe);
const char* Werbung_Agentur_Kuerzel(int agentur, int aufgabe);
const char* Werbung_Agentur_Preis_Text(int agentur, int aufgabe);

// The manager said yes to the renewal the daily check asked him about: the
// slot's contract runs to `ende` at `betrag` a month. False when the slot is
// no longer rented.
bool Werbung_Vertrag_Verlaengern(int team, int slot, int32_t ende, int32_t betrag);
