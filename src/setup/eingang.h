// The entry screens of a game: the set-up of a new game, on which up to twelve
// human managers one after the other give their name, pick a head, a nation, a
// start league and a club, and choose the difficulty, their starting money and
// their team's starting strength; the start options that say how the
// configuration's players are treated; and the initialisation that turns the
// choices into a running game. The same screen lets a further manager join a
// running game. The choice among the numbered configuration sets and the small
// dialogs of the configuration editor share this module's state
// (setup/eingang_konfig.h).
#pragma once

#include <cstdint>

struct Disk_Datei;
struct Menue_Icon;
struct Menue_Kontextmenue;

constexpr int EINGANG_SLOTS = 12;

// The set-up screen's icons.
enum : int {
  EINGANG_ICON_START = 939,
  EINGANG_ICON_NAECHSTER = 940,
  EINGANG_ICON_VORIGER = 941,
  EINGANG_ICON_LOESCHEN = 942,
  EINGANG_ICON_KOPF_ZURUECK = 943,
  EINGANG_ICON_KOPF = 944,
  EINGANG_ICON_KOPF_VOR = 945,
  EINGANG_ICON_NAME = 989,
  EINGANG_ICON_NATION = 990,  // 990..1001: six choices, a button and its value text each
  EINGANG_ICON_NATION_TEXT = 991,
  EINGANG_ICON_LIGA = 992,
  EINGANG_ICON_LIGA_TEXT = 993,
  EINGANG_ICON_VEREIN = 994,
  EINGANG_ICON_VEREIN_TEXT = 995,
  EINGANG_ICON_SCHWIERIGKEIT = 996,
  EINGANG_ICON_SCHWIERIGKEIT_TEXT = 997,
  EINGANG_ICON_GELD = 998,
  EINGANG_ICON_GELD_TEXT = 999,
  EINGANG_ICON_STAERKE = 1000,
  EINGANG_ICON_STAERKE_TEXT = 1001,
  // The list of heads that a click on the head opens.
  // Numbers of their own: an icon is found, refreshed and drawn by its number.
  EINGANG_ICON_KOEPFE_PANEL = 1034,
  EINGANG_ICON_KOEPFE = 1035,  // 1035..1040: the heads shown, two to a row
  EINGANG_ICON_KOEPFE_HOCH = 1041,
  EINGANG_ICON_KOEPFE_RUNTER = 1042,
  EINGANG_ICON_KOEPFE_ZU = 1043,
  // The screen's background: a number of its own, as the editor's exit
  // button (938) can stand on screen beside it.
  EINGANG_ICON_HINTERGRUND = 1044,
};
constexpr int EINGANG_KOEPFE_SICHTBAR = 6;

// What the per-manager screen ended with.
enum : int { EINGANG_ENDE_START = 0, EINGANG_ENDE_VORIGER = 1, EINGANG_ENDE_NAECHSTER = 2, EINGANG_ENDE_LOESCHEN = -1 };

// Modes of Eingang_Manager_Kontextmenue.
constexpr int EINGANG_BEITRITT = 1;  // a manager joins a running game
constexpr int EINGANG_EDITOR = 2;    // the editor was chosen on the start screen

// The start options (context menu of icon 974).
enum : int {
  START_OPTION_MISCHEN = 0,
  START_OPTION_STAERKEN = 1,
  START_OPTION_RAEUME = 2,
  START_OPTION_ATTRIBUTE = 3,
  START_OPTION_STADIEN = 4,
  START_OPTION_ALTER = 5,
  START_OPTION_DAUERKARTEN = 6,
  START_OPTION_STAERKEN_HALTEN = 7,
  START_OPTIONEN = 8,
};
// Scopes of the first six start options.
constexpr int START_BEREICH_AUS = 0;
constexpr int START_BEREICH_MANAGER = 4;  // only the managers' teams
constexpr int START_BEREICH_ANDERE = 8;   // all but the managers' teams
constexpr int START_BEREICH_ALLE = 16;

// The starting money of the three choices.
int32_t Eingang_Startgeld(int wahl);

// The set-up screen as a whole: 1 when it ended with a start, 0 when it was
// left (window closed, a join cancelled, no club for the first manager), 99
// when a scenario was chosen.
int Eingang_Manager_Kontextmenue(int modus);
// The window was closed while a new game is set up: what was entered for the
// managers would be lost, so the player is asked. True when he leaves (or an
// end from outside asks no one), false when nothing was closed or the set-up
// goes on, the close forgotten.
bool Eingang_Verlassen();

// The list of manager heads: the twelve built-in heads, a user picture 1..12 in
// the place of the built-in head of its number, then the user's pictures 13..45.
void Eingang_Managerkoepfe_Liste();
// What the list says of a head: the built-in heads' own words, the user's
// pictures as loaded ones.
const char* Eingang_Managerkopf_Info(int kopf);
// The club whose manager wears head `kopf`, leaving out club `ausser`; -1 none.
int Eingang_Managerkopf_Traeger(int kopf, int ausser);
// A click on head `kopf` of the list for the manager of the current slot: when
// another manager wears it, both are asked first and on yes the other takes
// the current manager's head. True when the current manager wears it then.
bool Eingang_Managerkopf_Tauschen(int kopf);
// The list of heads over the set-up screen, until a head is chosen or the list
// is closed; the first head shown.
void Eingang_Managerkoepfe_Zeigen();
int Eingang_Managerkoepfe_Erster();
int Eingang_Managerkoepfe_Anzahl();

// The slots of the set-up: the club of each manager slot (-1 empty), the
// current slot, and the operations of the screen's loop on them. A slot is
// filled with the first free club of a base league; false (with the message)
// when there is none.
int32_t Eingang_Slot_Team(int slot);
int Eingang_Aktueller_Slot();
void Eingang_Aktueller_Slot_Setzen(int slot);
int Eingang_Manager_Zahl();
void Eingang_Slots_Leeren();
bool Eingang_Slot_Belegen(int slot);
void Eingang_Slot_Entfernen(int slot);
// The managers moved from one club to another (-1: one has none any more) by
// a change of the team configuration, all at once; their slots follow.
void Eingang_Slots_Verlegen(const int32_t* alt, const int32_t* neu, int anzahl);
// Every manager's choices anew from his club (its league and country).
void Eingang_Vorgaben_Erneuern();
// The info texts and disabled states of the buttons for the current slot.
void Eingang_Knoepfe_Setzen();
// Refuses (with the message) a start or a next manager while the other
// managers' clubs fill every place of this manager's start league.
bool Eingang_Start_Liga_Frei(int slot);

// The set-up screen's record of an icon, null for another number.
Menue_Icon* Eingang_Icon(int nummer);
// The per-manager screen: EINGANG_ENDE_*.
int Eingang_Manager_Screen();
void Eingang_Quick_Kontextbuttons_Refresh(Menue_Icon* icon, uint32_t flags);
const char* Eingang_Hilfetext(Menue_Icon* icon);
Menue_Kontextmenue* Eingang_Kontextmenue(Menue_Icon* icon);
// The start-league menu of a country: one entry per level of its league
// system ("Ebene Nr. %d"), each opening that level's leagues, the current
// slot's league marked. Null (and a log line) for a number that is no
// country with a league system.
Menue_Kontextmenue* Eingang_Liga_Icons_Bauen(int32_t land);
// The item callback of the choice menus: the value for the choice of the icon
// (index_1) of the current slot's manager.
uint8_t Eingang_Start(int eintrag, int32_t wert, int32_t icon, int32_t);

// The start options, on and off with their scopes, as the start-options menu
// sets them; a scope for option 0 switches option 1 off and the reverse.
int Eingang_Startoption(int nummer);
int Eingang_Startoption_Bereich(int nummer);
void Eingang_Startoption_Setzen(int nummer, int bereich);
void Eingang_Startoptionen_Vorbelegen();
Menue_Kontextmenue* Eingang_Startoptionen_Kontextmenue(Menue_Icon* icon);

// After the loop of a new game: the choices become a running game. A joining
// manager's club gets its money and records alone.
void Eingang_Spiel_Einrichten();
// The start menu's entry picture (welcome to the game), drawn centred on the
// page as the refresh procedure of the menu's main panel.
constexpr int EINGANG_BILD_STARTMENUE = 4260;
void Eingang_Bild_Zeigen(Menue_Icon* icon, uint32_t flags);
void Eingang_Start_Finanzen(int team);
void Eingang_Team_Wettbewerbe_Aktualisieren(int team);
// A manager who joins a running game: his club gets its money and records as
// at a start, its stadium is run as a manager's and the competitions it
// stands in take him up, as after a change of clubs.
void Eingang_Beitritt_Einrichten(int team);
// Every club but the two pseudo teams gets its stadium (start option 4 says
// whose sizes come from the configuration); managers' clubs ask a 10 %
// surcharge against the top four.
void Eingang_Team_Stadien_Zuweisen();
// One club's fresh stadium: of its league level, or of its configured sizes.
void Eingang_Team_Stadion_Anlegen(int team, bool groessen_uebernehmen);

// 1 once a game has been set up or loaded.
int Eingang_Gestartet();
// The set-up as at a program start: no game set up or loaded, no slot taken,
// no start option chosen. For a start of the program within one process.
void Eingang_Zuruecksetzen();

// Save-game section 26: the season-ticket byte and the team-strength byte, one
// block each.
bool Eingang_Speichern(Disk_Datei* datei);
// Reads the two bytes into the game's switches. What a load means for the
// set-up (game started, faces and true values shown) follows only once the
// whole file is in: Eingang_Spiel_Geladen.
bool Eingang_Laden(Disk_Datei* datei);
// A save game was loaded whole: the game counts as started (no welcome for
// it), and face pictures and true values are shown.
void Eingang_Spiel_Geladen();
// The quick-game button of the first manager (icon 975).
bool Eingang_Schnellspiel();
void Eingang_Schnellspiel_Setzen(bool an);
