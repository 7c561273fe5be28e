// The stadium module: every club's stadium of 19 blocks (six stands and
// thirteen facilities), each empty or holding one model of a fixed catalogue
// built by one of five firms; the module's list of stadiums, the scratch
// record for a club without one, and the save-game section.
#pragma once

#include <cstdint>
#include "records/haken.h"

struct Disk_Datei;

constexpr int STADION_BLOECKE = 19;
constexpr int STADION_TRIBUENEN = 6;  // blocks 0..5
constexpr int STADION_MODELLE = 36;   // row 0 is the empty block
constexpr int STADION_BAUHERREN = 5;
constexpr int STADION_SLOTS = 6;      // competition slots of the season record
constexpr int STADION_HISTORIE = 46;  // home matches kept in the history
constexpr int STADION_HISTORIE_REIHEN = 5;
constexpr int STADION_NAME_LAENGE = 30;

// The record's parts in the save game.
constexpr uint32_t STADION_DATEN_BYTES = 456;
constexpr uint32_t STADION_ZUSATZ_BYTES = 12;
constexpr uint32_t STADION_SAISON_BYTES = 1688;

// The facilities by block number.
enum Stadion_Block_Nummer : int {
  STADION_ANZEIGETAFEL = 6,
  STADION_FLUTLICHT = 7,
  STADION_RASENHEIZUNG = 8,
  STADION_VIP = 9,
  STADION_PARKPLATZ = 10,
  STADION_SICHERHEIT = 11,
  STADION_RASEN = 12,
  STADION_SPORTSCHULE = 13,
  STADION_TRAININGSGELAENDE = 14,
  STADION_REHAZENTRUM = 15,
  STADION_FANSHOP = 16,
  STADION_IMBISS = 17,
  STADION_FLUGHAFEN = 18,
};

// Kind bits of a stand's model.
constexpr uint8_t STADION_ART_SITZE = 1;
constexpr uint8_t STADION_ART_STEHPLAETZE = 2;
constexpr uint8_t STADION_ART_DACH = 4;
constexpr uint8_t STADION_ART_OFFEN = 8;
constexpr uint8_t STADION_MASKE_ALLE = 15;
constexpr uint8_t STADION_MASKE_SITZE = 13;
constexpr uint8_t STADION_MASKE_STEHPLAETZE = 14;

struct Stadion_Block {
  int32_t arbeit_ende = 0;  // day the current work ends; wear counts from it
  int32_t fertig = 0;       // completion day: usable when not after today
  float zustand = 0.0f;     // condition in percent
  int32_t plaetze = 0;      // seats, stalls, or 1 for a facility
  uint8_t bauherr = 0;
  int8_t modell = 0;     // 0 = empty
  int8_t qualitaet = 0;  // 20..127
  uint8_t frei = 0;
};

struct Stadion_Modell {
  const char* name;
  const char* beschreibung;
  float verschleiss;  // condition points a week
  int32_t bild;
  uint8_t komfort;  // 1..12
  int32_t plaetze;  // standard capacity, 0 for facilities
  int32_t preis;    // per 500 seats for stands and parking, per block otherwise
  int32_t frei;
  uint8_t block;  // 0 for every stand
  uint8_t bauherren[STADION_BAUHERREN];
  uint8_t art;     // kind bits of a stand
  uint8_t wochen;  // build time
};

struct Stadion_Bauherr {
  const char* name;
  const char* beschreibung;
  int32_t qualitaet;  // percent
  int32_t zeit;       // build-time factor, percent
  int32_t preis;      // price factor, percent
  int32_t rabatt;     // live: discount in percent
  int32_t angebot;    // live: model on special offer, 0 none
  int32_t frei;
};

// The top-match surcharge settings.
struct Stadion_Zusatz {
  float zuschlag = 0.0f;  // percent on every ticket
  int32_t ab_platz = 0;   // from this table place of the guest on
  uint8_t immer = 0;
  uint8_t nur_top = 0;
  uint8_t randale = 0;  // crowd trouble at the last home match, fined weekly
  uint8_t frei = 0;
};

// The statistics of the club's home matches per competition slot (slot 0:
// the club's base competition).
struct Stadion_Saison {
  uint8_t frei = 0;
  int8_t wettbewerb[STADION_SLOTS] = {};  // -1 = free
  float hoechste_einnahme[STADION_SLOTS] = {};
  int32_t hoechste_zuschauer[STADION_SLOTS] = {};
  int32_t tag_zuschauer[STADION_SLOTS] = {};
  int32_t tag_einnahme[STADION_SLOTS] = {};
  char gast_zuschauer[STADION_SLOTS][STADION_NAME_LAENGE] = {};
  char gast_einnahme[STADION_SLOTS][STADION_NAME_LAENGE] = {};
  uint8_t tore_zuschauer[STADION_SLOTS][2] = {};  // 0xFF 0xFF while awaited
  uint8_t tore_einnahme[STADION_SLOTS][2] = {};
  int32_t heimspiele[STADION_SLOTS] = {};
  int32_t zuschauer[STADION_SLOTS] = {};
  int32_t einnahmen[STADION_SLOTS] = {};
  // Slot 0's last home matches: spectators, gate figure, mean ticket price,
  // stadium rating, mean stand condition.
  int32_t historie[STADION_HISTORIE_REIHEN][STADION_HISTORIE] = {};
  uint32_t historie_spiel[STADION_HISTORIE] = {};  // round low, match day high
  int32_t historie_anzahl = 0;
  uint8_t auslastung[STADION_TRIBUENEN] = {};  // mean occupancy in percent
  uint8_t raten[12] = {};                      // season-ticket instalment flags
};

struct Stadion_Daten {
  int32_t team = -1;
  char name[STADION_NAME_LAENGE] = {};  // the stadium's name, from the club's configuration
  uint8_t stimmung = 50;                // atmosphere percent
  uint8_t frei = 0;
  Stadion_Block bloecke[STADION_BLOECKE] = {};
  float preise[STADION_TRIBUENEN] = {};  // ticket price of each stand
  int32_t dauerkarten = 0;               // season tickets sold this season
  float dauerkarten_preis = 0.0f;
  Stadion_Zusatz* zusatz = nullptr;  // null: no surcharge settings
  Stadion_Saison* saison = nullptr;  // null: no season record
};

// The catalogue (rows 0..35) and the builders (0..4); null outside.
const Stadion_Modell* Stadion_Modell_Zeiger(int32_t modell);
const Stadion_Bauherr* Stadion_Bauherr_Zeiger(int32_t bauherr);
// The block's name as shown ("Nord-Tribüne") and its article ("die"); "" outside.
const char* Stadion_Block_Name(int32_t block);
const char* Stadion_Block_Artikel(int32_t block);

void Stadion_Init();
void Stadion_Exit();
bool Stadion_Initialisiert();

// Creates the club's stadium from a filled template (its two pointers name the
// optional parts to copy, or are null); an existing one is replaced.
bool Stadion_Anlegen(int32_t team, const Stadion_Daten& vorlage);
bool Stadion_Loeschen(int32_t team);
// direct: the stored record; otherwise a copy in one static buffer that the
// next such call overwrites. Null when the club has no stadium.
Stadion_Daten* Stadion_Zeiger(int32_t team, bool direkt);
// The top-match surcharge settings of a club's stadium for who runs it: a
// manager starts with 10 % on matches against the table's top four, a
// computer club charges none. False when the club has no stadium or no
// settings.
bool Stadion_Betreiber_Setzen(int32_t team, bool manager);
// The record callers use for a club without a stadium: "Unbekanntes Stadion",
// every block empty, no prices.
const Stadion_Daten* Stadion_Unbekannt();
int32_t Stadion_Anzahl();

int32_t Stadion_Modell_Plaetze(int32_t modell);
void Stadion_Block_Modelle(int32_t block, int32_t* anzahl, int32_t* erstes);
// Whether the block holds a model whose work is complete by today.
bool Stadion_Block_Nutzbar(const Stadion_Block& b);
int32_t Stadion_Block_Plaetze(int32_t team, int32_t block);
int32_t Stadion_Plaetze_Art(int32_t team, uint8_t maske);
// The same for a record at hand.
int32_t Stadion_Plaetze_Art_Von(const Stadion_Daten& s, uint8_t maske);
// Builds a block of a template as the configuration describes it: usable at once.
void Stadion_Block_Bauen(Stadion_Daten* stadion, int32_t block, int32_t modell, int32_t plaetze);

// A template of a club's stadium: its stands hold the seated and terrace
// places given (terraces in the curves, seats in the two main stands; seats
// everywhere when there are no terraces) and its facilities fit the league
// level (0..100); prices at the level's base price. The caller keeps the
// template's surcharge settings and season record.
void Stadion_Vorlage_Bauen(Stadion_Daten* vorlage, int32_t sitzplaetze, int32_t stehplaetze, int32_t stufe,
                           float preis);

void Stadion_Prozentwert_Mitteln(int32_t team, int32_t wert);

// The live fields the weekly step changes: a builder's discount in percent and
// model on special offer, and the rotation (0..3) that spreads the computer
// clubs' building decisions over four weeks.
void Stadion_Bauherr_Setzen(int32_t bauherr, int32_t rabatt, int32_t angebot);
int32_t Stadion_Rotation();
void Stadion_Rotation_Setzen(int32_t wert);
// The clubs that own a stadium, in the list's order; at most `max` of them
// are written, the count of all is returned.
int32_t Stadion_Teams(int32_t* teams, int32_t max);

bool Stadion_Speichern(Disk_Datei* datei);
bool Stadion_Laden(Disk_Datei* datei);
