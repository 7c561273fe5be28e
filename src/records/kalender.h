// The game's date and the season's match-day calendar.
//
// A date is a day number counted from Thursday 1 July 1999 (day 0). A season
// runs from 1 July to 30 June; the calendar keeps the current date, the day
// number of the current season's 1 July and a season counter. Leap years are
// the multiples of 4 from 2000 on, except those divisible by 100 but not by
// 1000 (2100 has no 29 February, 3000 has).
//
// The match-day calendar holds, for each of 128 calendar slots, one bit per
// day of the season (days 0..365 after the season start). A competition's
// slot is its `Termin` field. Days are handed out to planning groups: a day
// that one group has taken is closed to another group's slots of the same
// 32-slot word.
#pragma once

#include <cstdint>
#include "records/haken.h"

constexpr int KALENDER_SLOTS = 128;
constexpr int KALENDER_SAISONTAGE = 366;  // season days 0..365
constexpr int KALENDER_WORTE = KALENDER_SLOTS / 32;
constexpr int32_t KALENDER_WOCHENTAG_TAG_0 = 5;  // day 0 is a Thursday
constexpr int KALENDER_HEUTE = -1;               // "today" wherever a day is asked for

// Weekday numbers of a date record.
enum Kalender_Wochentag : int32_t {
  SAMSTAG = 0,
  SONNTAG,
  MONTAG,
  DIENSTAG,
  MITTWOCH,
  DONNERSTAG,
  FREITAG,
};

// A date with its German texts. In the save game it is a 132-byte record in
// the order of the fields.
struct Kalender_Datum {
  int32_t Tagnummer = 0;
  int32_t Tag = 1;  // day of the month, 1..31
  int32_t Wochentag = KALENDER_WOCHENTAG_TAG_0;
  int32_t Monat = 7;  // 1..12
  int32_t Jahr = 1999;
  uint8_t Schaltjahr = 0;     // the twelve months from 1 July of the season's year hold a 29 February
  char Text[50] = "";         // "1.Juli 1999", with weekday "Donnerstag, 1.Juli 1999"
  char Text_Zahlen[30] = "";  // "1.7.1999", with weekday "Donnerstag, 1.7.1999"
  char Wochentag_Name[15] = "";
  char Monat_Name[16] = "";
};
constexpr int KALENDER_DATUM_BYTES = 132;
// The calendar's block of the save game: season start, its weekday, season
// counter, current date, planning-group counter, match-day table, day owners.
constexpr int KALENDER_BLOCK_BYTES = 4 + 4 + 4 + KALENDER_DATUM_BYTES + 4 + KALENDER_WORTE * KALENDER_SAISONTAGE * 4 +
                                     KALENDER_SAISONTAGE * 4;
static_assert(KALENDER_BLOCK_BYTES == 7468);

// Life cycle. With a date the calendar starts on it, else on day 0. Init also
// puts the game loop's state back to the start of a new game.
void Kalender_Init(const Kalender_Datum* datum);
void Kalender_Exit();
bool Kalender_Ist_Initialisiert();

// The date of a day number, in the next of two result buffers used in turn:
// a result stays valid until the second call after it.
Kalender_Datum* Kalender_Get_Datum(int32_t tag, bool mit_wochentag);
int32_t Kalender_Get_Tag();
// The day a game saved now goes on at, the day its save is listed under:
// today, but the next day for the autosaves of the day step, which hold the
// game before the step, so that loading one replays the coming day.
int32_t Kalender_Spielstand_Tag();
int32_t Kalender_Get_Saisonstart();
int32_t Kalender_Get_Saison();
// A copy of the current date in a buffer of its own.
Kalender_Datum* Kalender_Get_Datum_Kopie();
// The day number of a date; 0 for dates before 1 July 1999 and for a month
// outside 1..12 or a day below 1. A day past the month's end (31 February)
// means the month's last day.
int32_t Kalender_Tag_Von_Datum(int32_t tag, int32_t monat, int32_t jahr);
// The texts of Kalender_Get_Datum's record (same buffers).
const char* Kalender_Datum_Text_Monatsname(int32_t tag, bool mit_wochentag);
const char* Kalender_Datum_Text_Zahlen(int32_t tag, bool mit_wochentag);
const char* Kalender_Wochentag_Name(int32_t n);  // weekday n mod 7
// "3 Tage", "2 Wochen", "1 Monat" for the span between two day numbers (a
// negative span counts as 0); empty when either is missing. Temporary text.
const char* Kalender_Dauer_Text(const int32_t* von, const int32_t* bis);
// The weather word of a match: weather 0 (dry) .. 100 (heaviest rain), with
// snow for the two wettest steps below 2 degrees.
const char* Kalender_Wetter_Text(int32_t temperatur, int32_t wetter);

// Season. Re-initialising with a configuration set (set-up and editor) starts
// the calendar anew and plans the season; only when forced or when the set changed.
void Kalender_Re_Init_Manager(int32_t set, int32_t alias_set, bool zwingen);
void Kalender_Re_Init_Ohne_Planung(int32_t set, int32_t alias_set);
int Kalender_Saison_Neu_Planen();
// Empties the match-day calendar and plans the new season.
void Kalender_Jedes_Jahr();
// Empties the match-day calendar.
void Kalender_Re_Init();

// The match-day calendar. A day is a day number, or KALENDER_HEUTE.
// Competitions playing on the day: every competition whose slot bit is set,
// with all its parallel groups, in slot order. With in_array false the list
// becomes today's list of the game loop, else it goes to `ids` (when given;
// room for 128). Returns the count.
int Kalender_Get_Spieltag(int32_t tag, bool in_array, int32_t* ids);
// Number (0-based) of the competition's last match day on or before the day;
// -1 when none. For competitions with rounds of several match days the
// number of the round, with the match day within it in `rest`.
int32_t Kalender_Get_Spieltag_Nummer(int32_t tag, int32_t wettbewerb, int32_t* rest);
// Day number of the competition's match day (round) n, of its leg `leg`
// (0 the first) when a round has several; the season start when the season
// has fewer.
int32_t Kalender_Get_Spieltag_Datum(int32_t wettbewerb, int32_t n, int32_t leg = 0);
void Kalender_Spieltage_Loeschen(int32_t wettbewerb);
int32_t Kalender_Neue_Planungsgruppe();
// Enters the slot on a season day (0..365; a larger value is a day number).
// Group -1 or -2 takes no day; false when another group owns the day.
bool Kalender_Spieltag_Setzen(int32_t tag, int32_t slot, int32_t gruppe);
bool Kalender_Wettbewerb_Spielt_Am_Tag(int32_t tag, int32_t wettbewerb);

// Plans `anzahl` match days of a slot into the current season: on the wanted
// weekday (-1 = Saturday) in weeks erste_woche..letzte_woche (0-based weeks of
// the season; a last week outside 1..52 means 52) outside the blocked weeks
// sperre_von..sperre_bis (-1 = none), at least `quote` percent of them on the
// wanted weekday when other weekdays are needed; with `hin_und_rueck` in pairs
// 14 days apart. `anderswo` counts the match days of later stages that share
// the weeks. Group -1 opens a new planning group. Returns the group, or -1
// (nothing entered) when there are fewer possible dates than match days.
// `protokoll_wert` only travels along for the caller's log.
int32_t Kalender_Spieltage_Planen(int32_t anzahl, int32_t protokoll_wert, int32_t anderswo, int32_t wochentag,
                                  int32_t quote, int32_t erste_woche, int32_t letzte_woche, int32_t slot,
                                  int32_t sperre_von, int32_t sperre_bis, int32_t gruppe, bool reihenfolge_halten,
                                  bool hin_und_rueck);
// Enters `anzahl` of the `moegliche` dates of the list (pairs with `paare`:
// then `anzahl` counts pairs), spread evenly over it; entered entries become
// -1, refused ones -2. False when the list runs out first.
bool Kalender_Spieltage_Verteilen(int32_t anzahl, int32_t slot, int32_t moegliche, int32_t* liste, int32_t gruppe,
                                  bool paare = false);

// A row of the routines' table that the day step runs (match/kalender_routinen.h).
enum class Kalender_Takt : uint8_t {
  Morgens,       // every day, right after the date has moved on
  Taeglich,      // every day
  Woechentlich,  // on day numbers divisible by 7 (Thursdays)
  Monatlich,     // on the first day of a month
  Jaehrlich,     // on 1 July, after the monthly block
};

struct Kalender_Routine {
  Kalender_Takt takt;
  const char* name;
  // Rows with a log line are the long ones: the line goes to the log and the
  // window's messages are pumped before them, the stopwatch runs around them.
  const char* logzeile;
  void (*routine)();
  bool pumpen_danach;  // the window's messages are pumped after the row
};

// The day step: autosave triggers, the next date, then the routines of every
// module for the day, week, month and year. True when the next day is
// 1 July (the season ends with the new day).
bool Kalender_Tag_Weiter();
// Watches the day step: told of every autosave that falls due (with the day
// it is written on, before the step) and of every row of the routine list the
// step reaches (with the new day), whether the row's module is there to run.
using Kalender_Beobachter = void (*)(int32_t tag, const char* eintrag, bool vorhanden);
void Kalender_Beobachter_Setzen(Kalender_Beobachter beobachter);
// The autosaves due before the step from `heute` to the next day, as file
// names, weekly first; `optionen` is global option 0 (bit 0 weekly, bit 1
// monthly autosave). Returns 0..2.
int Kalender_Autosaves(int32_t heute, int optionen, const char* namen[2]);

// The calendar's parts of the save game (Zeit_Speichern writes them): the
// calendar block and the 12 month lengths. Unpacking checks both and changes
// nothing when either is damaged.
void Kalender_Block_Packen(uint8_t* block, uint8_t* monatslaengen);
bool Kalender_Block_Entpacken(const uint8_t* block, const uint8_t* monatslaengen);

// The raw table of the current season: whether the slot is entered on the
// season day, and the planning group that owns the day (-1 none).
bool Kalender_Slot_Spielt(int32_t saisontag, int32_t slot);
int32_t Kalender_Tag_Besitzer(int32_t saisontag);
