// The club's staff. A club run by a human manager hires up to four of eight
// assistants, each given some of six tasks, up to four of eight doctors, each
// treating some of eleven kinds of injury, and youth scouts. Whenever the game
// decides in one of the tasks it asks here who covers the task and how able he
// is. Clubs run by the computer have no staff records: they act as if one
// all-round assistant covered every task, abler on harder difficulty levels.
//
// The module keeps no state: the staff travel in the clubs' team records, the
// catalogues are static. Its save-game section is therefore empty.
#pragma once

#include <cstdint>

#include "records/bank.h"

struct Disk_Datei;

enum Assi_Aufgabe : int {
  ASSI_AUFSTELLUNG = 0,
  ASSI_TAKTIK = 1,
  ASSI_TRAINING = 2,
  ASSI_TRANSFERS = 3,
  ASSI_WERBUNG = 4,
  ASSI_STADION = 5,
};

constexpr int ASSI_AUFGABEN = 6;
constexpr int ASSI_VERLETZUNGSARTEN = 11;
constexpr int ASSI_PLAETZE = 8;  // catalogue rows of the assistants and of the doctors
constexpr int ASSI_SCOUTS = 4;
// The catalogue row a computer club answers for every task: equally able in all six.
constexpr int ASSI_COMPUTER_PLATZ = 6;

// The task names of the staff screens, once in one line each and once with the
// first broken over two lines.
extern const char* const Assi_Aufgabe_Text[ASSI_AUFGABEN];
extern const char* const Assi_Aufgabe_Text_Zweizeilig[ASSI_AUFGABEN];
// Names of the injury kinds the doctors treat.
extern const char* const Assi_Verletzungsart_Text[ASSI_VERLETZUNGSARTEN];

struct Assistenten_Profil {
  const char* name;
  const char* info;  // begins with the name, lines separated by "^l"
  int32_t gehalt;    // yearly, in thousands
  uint8_t faehigkeit[ASSI_AUFGABEN];
};

struct Arzt_Profil {
  const char* name;
  const char* info;  // ends with a line naming his specialities
  int32_t gehalt;
  uint8_t wunder;  // chance of a miracle cure, in units of 1/10000 per day
  uint8_t faehigkeit[ASSI_VERLETZUNGSARTEN];
};

struct Scout_Profil {
  const char* name;
  const char* info;
  int32_t gehalt;
  uint8_t faehigkeit;
};

// Catalogue rows; null outside the catalogue.
const Assistenten_Profil* Assis_Assistent_Profil(int slot);
const Arzt_Profil* Assis_Arzt_Profil(int slot);
const Scout_Profil* Assis_Scout_Profil(int slot);

// A club's staff block, field by field: the assistants (six task ticks per slot)
// or the doctors (eleven injury-kind ticks per slot). The slot is the catalogue
// row, so a club holds each catalogue entry at most once.
struct Assis_Stab {
  uint8_t* block;  // null when the club cannot be reached
  int haken;
};
Assis_Stab Assis_Assistenten(int team);
Assis_Stab Assis_Aerzte(int team);
bool Assis_Stab_Eingestellt(const Assis_Stab& stab, int slot);
int Assis_Stab_Monate(const Assis_Stab& stab, int slot);
int32_t Assis_Stab_Gehalt(const Assis_Stab& stab, int slot);  // yearly, in thousands
// What a hired member costs a year, in DM, as the weekly wages book it: the
// agreed salary, or for staff the club was given at the start (no salary
// agreed) the catalogue salary at the club's league level (`liga_stufe` in
// percent).
int64_t Assis_Stab_Jahreslohn(const Assis_Stab& stab, int slot, bool aerzte, int32_t liga_stufe);
bool Assis_Stab_Haken(const Assis_Stab& stab, int slot, int nr);
void Assis_Stab_Setzen(const Assis_Stab& stab, int slot, bool eingestellt, int monate, int32_t gehalt);
void Assis_Stab_Haken_Setzen(const Assis_Stab& stab, int slot, int nr, bool an);

// The slot of the first hired assistant covering the task, -1 when none; always
// ASSI_COMPUTER_PLATZ for a club without a human manager.
int Assis_Finde_Assistent(int team, int aufgabe);
// The ability 0..99 of assistant `slot` for the task; 75 + 5 x difficulty for a
// computer club; -1 (logged) when the slot is not hired or does not cover it.
int Assistent_Faehigkeit(int team, int slot, int aufgabe);
// The staff record that covers the task (its catalogue row), -1 when none.
int Assis_Record_Holen(int team, int aufgabe);
// The first hired doctor treating injury kind `art`, -1 when none; 0 for a computer club.
int Assis_Finde_Arzt(int team, int art);
// The first hired doctor treating the kind of the player's current injury, -1
// when none; the kind goes to `art` (-1 for an injury number outside the table).
int Assis_Arzt_Fuer_Spieler(int team, int spnr, int* art);
// The first hired youth scout (0..3) and his ability, or -1 and ability 25.
int Assis_Finde_Personal(int team, int* faehigkeit);
// A youth scout's contract: the scouts' block holds, per catalogue row, the
// hired flag, the months left and the yearly salary (in thousands).
bool Assis_Scout_Eingestellt(int team, int slot);
int Assis_Scout_Monate(int team, int slot);
void Assis_Scout_Setzen(int team, int slot, bool eingestellt, int monate, int32_t gehalt);

// One day of healing of an injured player with the doctors' help: `tage` is his
// injury days, shortened in place and kept within 0..255.
void Assi_Arzt_Verletzung(int team, int spnr, int* tage);
// The staff a club gets with its new human manager, by the difficulty level.
void Assistenten_Managerpersonal_Vorbelegen(int team);
// The transfer assistant's permission to commit to spending `betrag`: refused
// without the reserve the club's league expects (unless `prozent` is 100 or
// more), for a sum above the league's divisor while the balance holds fewer than
// eight of them, and while the club is in debt. Yes without a transfer assistant.
bool Assis_Ausgabe_Erlaubt(int team, Betrag betrag, int prozent);
// After a match day a club with a tactics assistant plays its trained tactics again.
void Assis_Taktik_Zuruecksetzen(int team);

void Assis_Init();
void Assis_Exit();
void Assis_Jeden_Tag();
void Assis_Jede_Woche();
void Assis_Jeden_Monat();

// The assistants' save-game section holds nothing: the staff travel in the team records.
bool Assis_Speichern(Disk_Datei* datei);
bool Assis_Laden(Disk_Datei* datei);
