// The game loop: the one thread of control of a running game. Each pass takes
// at most one key or mouse press, lets the global key handler see it (quit,
// save and load requests, the typed cheat words) and runs one step of the
// state machine: let a day pass, let the human managers take their turns at
// their menus one after the other, or run a match day.
//
// The loop's state is started by Kalender_Init and saved with the calendar.
#pragma once

#include <cstdint>

struct Disk_Datei;

// States of the loop (Zeit_Get_Zustand). Other values do nothing but poll the keys.
enum : int32_t {
  ZEIT_TAG_LAEUFT = 0,         // one day step per pass
  ZEIT_MENUES = 1,             // the managers at their menus
  ZEIT_SPIELTAG = 2,           // a match day is due
  ZEIT_SPIELE_LAUFEN = 4,      // the matches run
  ZEIT_SPIELTAG_ENDE = 6,      // the match day is closed
  ZEIT_SZENEN = 15,            // intro scenes of the managers' matches
  ZEIT_NACH_DEN_SPIELEN = 16,  // the view after the matches
  ZEIT_PAUSENANSICHT = 17,     // the view during a break
};

// When the managers' menus come back (Zeit_Set_Menue_Rueckkehr).
enum : int32_t {
  RUECKKEHR_NICHT_GEWAEHLT = 0,
  RUECKKEHR_JEDEN_TAG = 1,
  RUECKKEHR_SPIELTAGE = 2,        // days on which any competition plays
  RUECKKEHR_EIGENES_SPIEL = 3,    // days on which the manager's club plays
  RUECKKEHR_SPIEL_ODER_POST = 4,  // ... or he has unread news
};

// Called when a manager's turn starts, before his menus are entered; set at
// start-up by the screens that prepare something for the turn.
extern void (*Zeit_Runde_Beginnt)(int32_t team);

constexpr int ZEIT_MAX_MANAGER = 12;
constexpr int ZEIT_MAX_WETTBEWERBE = 128;
// The icon that must be active for the money and strength cheats.
constexpr int ZEIT_MOGEL_ICON = 763;

// Runs until the player quits: -2 then; -1 at once when the calendar is not
// initialised or the game has no human manager.
int32_t Zeit_Hauptschleife();
// Runs the same loop headless for `tage` day steps, with no screen: each
// manager's turn ends as it begins, and nothing waits for a key. Returns the
// day steps run (fewer when the player quit), -1 when the calendar is not initialised.
int32_t Zeit_Hauptschleife_Tage(int32_t tage);
// The global key handler: -1 leave the loop, 1 the key is used up, 0 the key
// goes on to the state step. `start_ms` is when the loop began (play time).
int32_t Zeit_Tasten_Global(int taste, uint32_t start_ms, uint32_t* status_timer);
// The step of state 0: one day, and the managers' turns or the match day when due.
void Zeit_Schritt();
// The menu icon a key presses at the menus, -1 for none.
int16_t Zeit_Tasten_Zu_Icons(int taste);

// 1..4 (RUECKKEHR_*): stored and returned; 1 without storing for other values;
// 0 when the calendar is not initialised.
int32_t Zeit_Set_Menue_Rueckkehr(int32_t modus);
int32_t Zeit_Get_Geschwindigkeit();  // the menu-return mode, -1 when not initialised
// 1 load dialog, 2 save dialog, 3 save under the last name, 4 the same keeping
// the quick-save flag, 5 quit question. The key handler carries the request
// out in the loop's next pass. 1 when accepted.
int8_t Zeit_Disk_Anforderung(int32_t anforderung);
bool Zeit_Ist_Menue_Phase();
// The game loop runs with its screens (not the season driver's days without one).
bool Zeit_Mit_Bildschirm();
int32_t Zeit_Get_Status_Byte();
void Zeit_Dummy(uint8_t);
void Zeit_Abgelaufen(int32_t modus, int32_t wert);
// Called by the match day when every game has stopped for a break: from the
// running matches to the break view.
void Zeit_Spielansicht_Wechseln();

int32_t Zeit_Get_Zustand();
void Zeit_Set_Zustand(int32_t zustand);
// The managers' teams in the order of this stop's turns; returns the count.
int Zeit_Get_Reihe(int32_t* teams);
// "1 Stunde, 2 Minuten, 5 Sekunden" (temporary text).
const char* Zeit_Spielzeit_Text(uint32_t sekunden);

// The calendar's section of the save game: the calendar and the loop's state.
bool Zeit_Speichern(Disk_Datei* datei);
bool Zeit_Laden(Disk_Datei* datei);
// After a whole load: the competitions of today and the clubs whose managers
// take their turns exist in the game loaded (a section of another game's save
// would name others). False with the reason logged.
bool Zeit_Zusammenhang_Pruefen();

// For the calendar: a new game's state, and today's competitions.
void Zeit_Neues_Spiel();
void Zeit_Heutige_Wettbewerbe_Setzen(const int32_t* ids, int anzahl);
int Zeit_Heutige_Wettbewerbe(int32_t* ids);
