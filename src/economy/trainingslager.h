// Training camps and a managed club's calendar of appointments: camp stays,
// friendlies, club parties and visits to the psychologist. A wanted date is
// checked against the club's fixtures and earlier appointments; camp and
// friendly requests go to the daily arbiter for an answer; on the day of an
// appointment its cost is charged and its effect applied to the players.
#pragma once

#include <cstdint>

struct Disk_Datei;
struct Richter_Anfrage;

constexpr int TRAININGSLAGER_ANZAHL = 7;
constexpr int TRAININGSLAGER_TAGE = 366;    // days of a season's calendar
constexpr int TRAININGSLAGER_BLOCK = 1092;  // the camps' save-game block
constexpr int TRAININGSLAGER_SATZ = 156;    // one camp in that block
constexpr int TRAININGSLAGER_POSTEN = 17;   // training items
constexpr int TERMIN_ANZAHL = 30;           // appointments of a club a season
constexpr int TERMIN_BYTES = 44;            // one appointment in the manager's area 307

// Kinds of appointment.
constexpr uint8_t TERMIN_TRAININGSLAGER = 1;
constexpr uint8_t TERMIN_FREUNDSCHAFT = 2;
constexpr uint8_t TERMIN_VEREINSFEST = 3;
constexpr uint8_t TERMIN_PSYCHOLOGE = 4;

struct Trainingslager_Angebot {
  uint32_t offen[12];  // bit d % 32 of word d / 32: open on season day d
  char name[40];
  char ort[40];
  uint8_t saison_byte;
  int32_t preis;  // per player and day
  int32_t basispreis;
  int32_t anreise;       // travel cost of a stay, scaled by the league level
  uint8_t bewertung[3];  // fitness equipment, pitch quality, leisure value (0..5)
  int8_t foerderung[4];  // training items supported specially this season, -1 none
  int32_t zaehler;
};

// One appointment of a managed club, kept in its manager's area 307.
struct Termin_Buchung {
  uint8_t art = 0;
  uint8_t benutzt = 0;
  int8_t anfrage = -1;                        // the entry's own index while it travels in a request
  int8_t programm[5] = {-1, -1, -1, -1, -1};  // training items, by priority
  int32_t partner = -1;                       // the other club of a friendly
  int32_t lager = -1;                         // the camp
  int32_t erster_tag = 0;
  int32_t letzter_tag = 0;
  int32_t preis = 0;   // the camp's price when booked
  int32_t punkte = 0;  // attribute points gained during the stay
  int32_t erschoepfung = 0;
  int32_t form = 0;
  int32_t staerke_vorher = 0;
};

void Trainingslager_Saison_Init();
void Trainingslager_Jedes_Jahr();
void Trainingslager_Exit();
bool Trainingslager_Initialisiert();

// The camps' calendar as the daily arbiter's answers reach it (the hook
// Richter_Termine, set at start-up). The calendar is there only while the
// camps run, from a season's start or a loaded game until
// Trainingslager_Exit; before and after, each answers as the hook's default:
// the answer is only logged, nothing is freed, every day is still free.
void Trainingslager_Richter_Antwort(int team, const Richter_Anfrage& a, bool angenommen);
void Trainingslager_Richter_Freigeben(int team, const Richter_Anfrage& a);
bool Trainingslager_Richter_Pruefen(int partner, int team, int32_t tag);

bool Trainingslager_Speichern(Disk_Datei* datei);
// Refuses a block whose texts are not ended or whose values lie outside their
// ranges; the camps then stay as they were.
bool Trainingslager_Laden(Disk_Datei* datei);

// The player attribute a training item (0..16) trains; -1 for another number.
int Trainingslager_Posten_Attribut(int posten);
// A copy of the camp (null for a bad number).
const Trainingslager_Angebot* Trainingslager_Lesen(int lager);
bool Tr_lag_L(int lager, int32_t tag);
void Trainingslager_Tag_Setzen(int lager, int32_t tag, bool offen);

// Bookable days from the first day on (0: not bookable). Messages only with
// `zeigen`; `kurzfristig` refuses dates up to four days ahead.
int Termin_Pruefen(int team, int anderer, int32_t erster_tag, int art, bool zeigen, bool kurzfristig);
// Asks (camps and friendlies), records and hands the request on; -1 when
// refused or not wanted.
int Termin_Eintragen(int art, int team, int anderer, int32_t erster_tag, int tage);
// The arbiter's answer to the camp or friendly request of entry `anfrage`.
void Termin_Antwort(int team, int anfrage, bool angenommen);
void Termin_Freigeben(int team, int anfrage);
// Moves the club party or psychologist appointment on day `von` to day `nach`
// when that day is bookable for it (its own old day stands in no way); one
// still to come only. Messages only with `zeigen`. True when it moved.
bool Termin_Verschieben(int team, int32_t von, int32_t nach, bool zeigen);
// Camp or partner of the appointment covering the day, -1 when none.
int Trainingslager_Buchung_Suchen(int team, int32_t tag, int* art);
bool Termin_Programm_Setzen(int team, int eintrag, int platz, int posten);
int Termin_Programm_Lesen(int team, int eintrag, int platz);
int Termin_Freie_Eintraege(int team);
// The club's 30 entries as stored (30 x 44 bytes), null for a club without a
// human manager; one entry read field by field.
uint8_t* Termin_Block(int team);
bool Termin_Lesen(int team, int eintrag, Termin_Buchung* buchung);

// The daily routine of a managed club: an invitation now and then, then
// today's appointment. True when an appointment was handled today.
bool Trainingslager_Termine_Abschliessen(int team);
void Trainingslager_Sonderangebot();
void Trainingslager_Mache_Team_Staerker(int team, int eintrag, int tag_index, int32_t* haupt, int32_t* neben,
                                        int32_t* erschoepfung, int32_t* moral, int32_t* form);
// 0 the club's strength, 1 its morale, 2 its players' mean form.
int32_t Termin_Team_Wert(int team, int was);
// Effect in per cent of a camp day (0-based, 15th day and later 0).
int32_t Trainingslager_Tagesfaktor(int tag_index);
