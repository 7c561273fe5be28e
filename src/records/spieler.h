// The player table: every footballer of the game world in one array indexed by
// the player number, reached only through the accessors below by field code.
//
// The access protocol of Spieler_Wert (mode byte, clamping to the field's
// limits, bit modes) is the one that the team, team-player and manager
// accessors follow as well.
#pragma once

#include <cstdint>

#include "records/wert_zugriff.h"

struct Disk_Datei;

// Field codes of Spieler_Wert / Spieler_String / Spieler_Zeiger.
enum Spieler_Code : int {
  SP_NAME = 45,
  SP_VORNAME = 46,
  SP_GESICHT = 47,
  SP_FORMTENDENZ = 48,
  SP_TRANSFERSPERRE = 49,
  SP_ART = 50,
  SP_KO = 51,
  SP_IN = 52,
  SP_TE = 53,
  SP_NATION = 54,
  SP_GROESSE = 55,
  SP_ALTER = 56,
  SP_LIEBLINGSPOS = 57,
  SP_KRAFT = 58,
  SP_AUSDAUER = 59,
  SP_ZWEIKAMPF = 60,
  SP_UEBERSICHT = 61,
  SP_TAKT_VERST = 62,
  SP_TEAMGEIST = 63,
  SP_SPRITZIGKEIT = 64,
  SP_DRIBBLING = 65,
  SP_TORSCHUSS = 66,
  SP_FLANKEN = 67,
  SP_FREISTOSS = 68,
  SP_ELFMETER = 69,
  SP_ECKEN = 70,
  SP_KOPFBALLST = 71,
  SP_TORINSTINKT = 72,
  SP_ROBUSTHEIT = 73,
  SP_NERVENST = 74,
  SP_AGGRESSIV = 75,
  SP_VEREINSTREUE = 76,
  SP_ALLROUNDER = 77,
  SP_ERFAHRUNG = 78,
  SP_REFLEXE = 79,
  SP_HERAUSLAUFEN = 80,
  SP_STRAFRAUM = 81,
  SP_FORM = 82,
  SP_SPIELERSCHOEPFUNG = 83,
  SP_VERLETZUNG_BEHANDLUNG = 84,
  SP_VERLETZUNG = 85,
  SP_VERLETZUNG_TAGE = 86,
  SP_ERSCHOEPFUNG = 87,
  SP_VORNAME_2_STELLIG = 88,
  SP_STAERKE = 89,
  SP_STAERKE_FORM = 90,
  SP_HAARFARBE = 91,
  SP_HAUTFARBE = 92,
  SP_TORWART_STAERKE = 93,
  SP_RUECKENNUMMER = 94,
  SP_GRAFIK_NR = 95,
  SP_TALENT = 96,
  SP_NAME_LAND = 97,
  SP_NAME_BEOBACHTET = 98,
  SP_NAME_LAND_BEOBACHTET = 99,
  SP_VOLLNAME = 100,
  SP_LIGASYSTEM = 101,
  SP_ANGEBOTSZAEHLER = 102,
  SP_VOLLNAME_LAND = 103,
  SP_STATUS = 104,
  SP_ATTRIBUT128 = 105,
  SP_ATTRIBUT1024 = 106,
  SP_ZAEHLER_A = 107,
  SP_ZAEHLER_B = 108,
  SP_ZAEHLER_C = 109,
};

// Bits of the status byte (SP_STATUS).
constexpr int SP_STATUS_KARRIEREENDE = 0x01;  // retires when his contract runs out
constexpr int SP_STATUS_ANGEBOT = 0x04;       // an offer lies with the arbiter of offers
constexpr int SP_STATUS_JUGEND = 0x10;        // belongs to the youth team
constexpr int SP_STATUS_NEU = 0x20;           // new record, not yet in any team

constexpr int SP_POSITION_TORWART = 459;
constexpr int SP_ANZAHL_HAUPTATTRIBUTE = 9;
constexpr int SP_ANZAHL_SPEZIALATTRIBUTE = 15;
constexpr int SP_ANZAHL_TALENTE = 14;
constexpr int SP_ATTRIBUT_BLOCK = 28;  // elements of the Spieler_Attribut block
constexpr int SP_DATEN_GROESSE = 136;  // bytes of one record in the save game

struct Spieler_Daten {
  char name[20];
  char vorname[16];
  int16_t grafik_nr;
  int16_t nation;  // team number of the national team of his country
  uint8_t groesse;
  uint32_t gesicht;  // face parts; bit 31: a user picture exists
  uint8_t alter;
  uint8_t farben;                               // hair colour high nibble, skin colour low nibble; 0xFF unset
  int16_t haupt[SP_ANZAHL_HAUPTATTRIBUTE];      // 1..999; a keeper uses [0] only
  uint8_t spezial[SP_ANZAHL_SPEZIALATTRIBUTE];  // 0..99; [10], [11] unused
  int16_t lieblingspos;                         // row * 17 + column, 459 keeper, -1 unset
  uint8_t allrounder;
  uint8_t spiel_erschoepfung;
  uint8_t training_erschoepfung;
  int16_t erfahrung;
  uint8_t form;
  uint8_t formtendenz;
  uint16_t zaehler_a;
  uint16_t zaehler_b;
  uint8_t zaehler_c;
  // The limits allow 0..384, so the field is wider than a byte.
  int16_t ligasystem;
  int8_t angebotszaehler;
  int8_t transfersperre;
  uint8_t status;
  uint8_t verletzung;
  uint8_t verletzung_tage;
  uint8_t verletzung_behandlung;
  uint8_t rueckennummer;
  int16_t talent[SP_ANZAHL_TALENTE];
};

// The numeric accessor: protocol of the access modes above. Returns the field,
// the value as given for writes, -1 for refused attribute codes, 0 for a bad
// player number.
int32_t Spieler_Wert(int code, int spnr, int32_t wert, int modus);
// Texts: mode 1 writes `text` into the name fields (cut to their length); other
// modes read. Composed texts live in the temporary string ring.
const char* Spieler_String(int code, int spnr, const char* text, int modus);
// Sub-areas (SP_TALENT, SP_ATTRIBUT128, SP_ATTRIBUT1024), read only.
void* Spieler_Zeiger(int code, int spnr, void* zeiger, int modus);
// Copies a player's attribute set to (mode 1) or from the block of 28 values.
void Spieler_Attribut(int spnr, int32_t* block, int modus);
void Spieler_Wert_Min_Max(int code, int32_t* min, int32_t* max);
// Weight in percent of an attribute on a line (0 keeper .. 3 attack, -1 the
// player's own line); 0 when the line does not have it.
int Spieler_Attribut_Vorhanden(int spnr, int attr_nr, int linie);

// Table management.
int Spieler_Anzahl();  // -1 when there is no table
void Spieler_Freigeben();
int Spieler_Array_Erweitern(int anzahl);  // -> the first new player number
Spieler_Daten* Spieler_Array_Anfordern(int anzahl);
void Spieler_Array_Setzen(Spieler_Daten* array, int anzahl);
// Takes the table out of the module: the caller owns it and its count, the
// module has none (to put it back with Spieler_Array_Setzen or to free it).
Spieler_Daten* Spieler_Array_Abgeben(int* anzahl);

// The tables of the training effect, which travel in the player's save block.
struct Spieler_Training_Tabellen {
  uint8_t a[384];
  uint8_t b[768];
  uint8_t c[384];
  uint8_t d[768];
  int32_t wert;
};
Spieler_Training_Tabellen* Spieler_Training();

bool Spieler_Write_Bin_Block(Disk_Datei* datei);
bool Spieler_Read_Bin_Block(Disk_Datei* datei);

// Watched players of a team (its 30 watched-player slots). Beobachten is true
// when the player is watched afterwards, false when every slot is taken.
bool Team_Spieler_Beobachten(int teamnr, int spnr);
bool Team_Spieler_Wird_Beobachtet(int teamnr, int spnr);
void Team_Spieler_Beobachtung_Loeschen(int teamnr, int spnr);

// Typed reads of the fields the screens show most: each gives exactly what the
// field code gives through Spieler_Wert / Spieler_String (the same checks, the
// same value for a bad player number), under a name instead of a code.
inline const char* Spieler_Name(int spnr) { return Spieler_String(SP_NAME, spnr, nullptr, WERT_LESEN); }
inline const char* Spieler_Vorname(int spnr) { return Spieler_String(SP_VORNAME, spnr, nullptr, WERT_LESEN); }
inline const char* Spieler_Vollname(int spnr) { return Spieler_String(SP_VOLLNAME, spnr, nullptr, WERT_LESEN); }
// Position class: 0 keeper, 1 defence, 2 midfield, 3 attack.
inline int32_t Spieler_Art(int spnr) { return Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN); }
// The word for his position class, as the pages and messages write it
// ("Torwart" .. "Stürmer"); a class out of range counts as the nearest one.
const char* Spieler_Positionswort(int spnr);
inline int32_t Spieler_Staerke(int spnr) { return Spieler_Wert(SP_STAERKE, spnr, 0, WERT_LESEN); }
inline int32_t Spieler_Staerke_Form(int spnr) { return Spieler_Wert(SP_STAERKE_FORM, spnr, 0, WERT_LESEN); }
inline int32_t Spieler_Alter(int spnr) { return Spieler_Wert(SP_ALTER, spnr, 0, WERT_LESEN); }
inline int32_t Spieler_Lieblingspos(int spnr) { return Spieler_Wert(SP_LIEBLINGSPOS, spnr, 0, WERT_LESEN); }
// Team number of his country's national team.
inline int32_t Spieler_Nation(int spnr) { return Spieler_Wert(SP_NATION, spnr, 0, WERT_LESEN); }
inline int32_t Spieler_Form(int spnr) { return Spieler_Wert(SP_FORM, spnr, 0, WERT_LESEN); }
inline int32_t Spieler_Groesse(int spnr) { return Spieler_Wert(SP_GROESSE, spnr, 0, WERT_LESEN); }
// Number of his injury (0 none) and the days it still lasts.
inline int32_t Spieler_Verletzung_Nr(int spnr) { return Spieler_Wert(SP_VERLETZUNG, spnr, 0, WERT_LESEN); }
inline int32_t Spieler_Verletzung_Tage(int spnr) { return Spieler_Wert(SP_VERLETZUNG_TAGE, spnr, 0, WERT_LESEN); }
// Exhaustion from training.
inline int32_t Spieler_Erschoepfung(int spnr) { return Spieler_Wert(SP_ERSCHOEPFUNG, spnr, 0, WERT_LESEN); }
inline int32_t Spieler_Rueckennummer(int spnr) { return Spieler_Wert(SP_RUECKENNUMMER, spnr, 0, WERT_LESEN); }
inline int32_t Spieler_Grafik_Nr(int spnr) { return Spieler_Wert(SP_GRAFIK_NR, spnr, 0, WERT_LESEN); }
inline int32_t Spieler_Haarfarbe(int spnr) { return Spieler_Wert(SP_HAARFARBE, spnr, 0, WERT_LESEN); }
inline int32_t Spieler_Hautfarbe(int spnr) { return Spieler_Wert(SP_HAUTFARBE, spnr, 0, WERT_LESEN); }
