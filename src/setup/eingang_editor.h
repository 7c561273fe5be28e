// The configuration editor: the league system of the competition
// configuration shown level by level, each league a symbol that is selected
// by a click, changed through its context menu and inserted, moved or thrown
// away by drag and drop, under a light that says whether promotion and
// relegation of neighbouring levels fit together; the save dialog that stores
// an edited kind as a numbered configuration set; and leaving the editor,
// which asks first when something is not saved. The edits go to the edited
// copy of the competition table (records/wettbewerb_modify.h).
#pragma once

#include <cstdint>
#include <string>

struct Font;

struct Menue_Icon;

enum : int {
  EDITOR_ICON_LIGA = 893,   // 893..932: the forty league slots
  EDITOR_ICON_EBENE = 933,  // 933..937: the level rows, 937 the foreign leagues
  EDITOR_ICON_BEENDEN = 938,
  EDITOR_ICON_SPEICHERN = 949,  // 949..951: save players, teams, leagues
  EDITOR_ICON_DIALOG = 955,     // the save dialog: panel, description, new, overwrite
  EDITOR_ICON_BESCHREIBUNG = 956,
  EDITOR_ICON_NEU = 957,
  EDITOR_ICON_UEBERSCHREIBEN = 958,
  EDITOR_ICON_ABBRECHEN = 961,
  EDITOR_ICON_NAME_PANEL = 962,  // the league-name dialog
  EDITOR_ICON_NAME_OKAY = 963,
  EDITOR_ICON_NAME_EINGABE = 964,
  EDITOR_ICON_NEUE_LIGA = 1019,  // the symbol dragged onto a level to insert a league
  EDITOR_ICON_DETAILS = 1020,    // the selected league's values
  EDITOR_ICON_MUELL = 1025,
  EDITOR_ICON_ANZAHL = 1049,     // switch: the club count shown on each symbol
  EDITOR_ICON_NEU_PANEL = 1050,  // the create-league dialog: panel, two rockers, okay
  EDITOR_ICON_WIPPE_TEAMS = 1051,
  EDITOR_ICON_WIPPE_SPIELER = 1052,
  EDITOR_ICON_NEU_OKAY = 1053,
  EDITOR_ICON_AMPEL = 1054,
};
constexpr int EDITOR_LIGA_SLOTS = 40;
// The pictures of the league symbols: one per graphic number of a competition.
constexpr int EDITOR_SYMBOLE = 22;
constexpr int32_t EDITOR_BILD_SYMBOL = 4600;

// The editor as a whole, from the set-up of the start screen's editor road:
// runs until "Editor beenden" and leaves the competition table as the edited
// set says. 1 when it ended through its exit, 0 when the window was closed.
int Eingang_Editor_Starten();

// The editor's state as at a program start (no league chosen, nothing
// changed, every kind from set 0). For a start of the program within one process.
void Eingang_Editor_Zuruecksetzen();

// The league view anew (with the structure warnings when `warnen`), then the check.
void Eingang_Ligasystem_Bauen(bool warnen);
// Checks every league shown: its info text and colour, and the league-system-ok flag.
bool Eingang_Absteiger_Aufsteiger_Check();
bool Eingang_Ligasystem_Ok();
// The league of a slot (-1 free) and its info text.
int32_t Eingang_Editor_Slot_Liga(int slot);
const char* Eingang_Editor_Slot_Info(int slot);
int32_t Eingang_Editor_Aktuelle_Liga();
// Makes a league (or the pool marker of the club rows) the current one.
void Eingang_Editor_Liga_Setzen(int32_t id);

// A line of text as far as it fits `breite` pixels of the font; a line that
// had to be cut ends in "..." so that the reader sees it goes on.
std::string Eingang_Editor_Zeile_Passend(Font* font, const char* text, int breite);

// The changed flags, in the order players, teams, leagues.
enum : int { EDITOR_SPIELER = 0, EDITOR_TEAMS = 1, EDITOR_LIGEN = 2, EDITOR_ARTEN = 3 };
bool Eingang_Editor_Geaendert(int art);
void Eingang_Editor_Aenderung(int art);
// The set a kind's data came from (0 the delivered configuration).
int Eingang_Editor_Set(int art);
// The first set number of a kind that has no file and is not the current
// set, -1 when all twenty are taken.
int Eingang_Editor_Freier_Set(int art);
// Writes a kind as set `set`: true when written (the kind's changed flag is
// cleared and the set becomes the current one). Leagues are written only with
// the league system in order; set 0 is never written.
bool Eingang_Editor_Set_Schreiben(int art, int set, const char* beschreibung);
// Deletes the stored set behind an entry of a kind's configuration list,
// after the question. The delivered set 1 is refused with its message, the
// set in use is not offered. True when the file went (the lists are read anew).
bool Eingang_Config_Loeschen(int art, int eintrag);
// Leaving the editor: false while the league system is faulty (with the
// message); otherwise every changed kind is offered for saving. True when
// the editor may close.
bool Eingang_Editor_Verlassen();

// The create-league dialog of a league just inserted: how many clubs it takes
// and how many players each new club gets (both preset to 20; without anyone
// to answer the presets stand). The league's club count is set to the first;
// returns it.
int Eingang_Neue_Liga_Dialog(int32_t id);
// A new club in a pool of clubs without a league (0 home country, 1 a
// country with a league system, 2 one without): the dialog asks how many
// players it gets (preset 20). The transfer market's and the youth team's
// pools refuse with their message, as does a pool without room. The new
// club's number, or -1.
int Eingang_Neuer_Verein_Dialog(int pool);
// The rockers' values while the dialog is open (clubs 1..24, players 1..40).
int Eingang_Neue_Liga_Teams();
int Eingang_Neue_Liga_Spieler();
// Refresh of a rocker: "%d Teams" or "%d Spieler" with its value.
void Eingang_Wippe_Refresh(Menue_Icon* icon, uint32_t flags);

// The counts switch (icon 1049): club counts on the league symbols, squad
// sizes on the crests.
bool Eingang_Editor_Anzahl_Zeigen();
// The save dialog's description as it stands.
const char* Eingang_Editor_Beschreibung();
// Refresh of a competition symbol icon.
void Eingang_Pokal_Refresh(Menue_Icon* icon, uint32_t flags);
