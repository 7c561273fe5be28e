// The season calendar of the league screens: the whole season in 104
// columns side by side (half-weeks, or single days under the magnifier),
// each showing the competitions that play in its days, the club's matches
// and the manager's appointments. Above the columns the appointments and
// matches of the chosen column are listed. A click on a competition opens
// its table at that match day; the right button lists the column's
// appointments and matches, a match row the pairings of its match day.
//
// The screen is the third entry (2504, "Kalender") of the planning sub-menu;
// the column of buttons beside the frame switches between it and the table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Font;

struct Menue_Icon;

constexpr int KALENDER_ICON_MENUE = 2504;
constexpr int KALENDER_ICON_TABELLE_KNOPF = 2598;  // the strip's button back to the table
constexpr int KALENDER_ICON_PANEL = 2590;          // while it stands the screen is up
constexpr int KALENDER_ICON_TITEL = 2591;
constexpr int KALENDER_ICON_LUPE = 2592;  // button: the magnifier on
constexpr int KALENDER_ICON_INFO = 2593;
constexpr int KALENDER_ICON_SPALTEN = 2594;
constexpr int KALENDER_ICON_LINKS = 2595;
constexpr int KALENDER_ICON_RECHTS = 2596;
// Button state of the manager's icon block holding the magnifier's day.
constexpr int KALENDER_ICON_LUPE_TAG = 2240;

// Where the column strip lies and how a column is cut into rows.
constexpr int KALENDER_SPALTE_BREITE = 35;
constexpr int KALENDER_ZEILE_HOEHE = 23;
constexpr int KALENDER_SICHTBARE_SPALTEN = 16;
constexpr int KALENDER_STREIFEN_X = 18, KALENDER_STREIFEN_Y = 272;

// One competition in a column: its id (as the calendar plays it), its main
// competition, the day it plays and its match day there (0-based), the row
// it is drawn in and whether the manager's club takes part.
struct Kalender_Eintrag {
  int32_t wettbewerb = -1;
  int32_t haupt = -1;
  int32_t tag = 0;
  int32_t spieltag = -1;
  int zeile = 0;
  bool eigener = false;
};
// The competitions of the days erster..letzter (day numbers), from the last
// day backwards, each main competition once per day.
std::vector<Kalender_Eintrag> Kalender_Spalte_Eintraege(int32_t erster, int32_t letzter, int team);

// The column's text for its hover help and for the list above the strip:
// "Termine vom %s bis zum %s:" or "Termine am %s:", then one "^l" row per
// appointment and per match, "^l   ..." when cut short.
std::string Kalender_Spalte_Info(int32_t erster, int32_t letzter, int team);

// The rows the column menu offers: the club's appointments (not clickable),
// then each day's competitions (clickable, carrying day and competition).
struct Kalender_Menue_Zeile {
  std::string text;
  uint16_t flags = 8;  // 8 not clickable, 1 clickable, 2 separator after it
  int32_t tag = -1;
  int32_t wettbewerb = -1;
};
std::vector<Kalender_Menue_Zeile> Kalender_Spalte_Menue_Zeilen(int32_t erster, int32_t letzter, int team);
// The pairings of a competition's match day: its title and one row a match;
// "Die Paarungen stehen noch nicht fest." without fixtures yet and "Keine
// Informationen!" for an unknown competition.
std::vector<std::string> Kalender_Paarungen_Zeilen(int32_t wettbewerb, int32_t tag, std::string* titel);
// The date rows of a calendar text ("^tr0060dd.mm.yyyy^tl0070") with their
// tab stops moved for a font wider than the lists' own, so that the date
// stands whole before its text.
std::string Kalender_Datum_Tabs(const std::string& text, Font* f);
// The match day of a column the screen lists the pairings of beside its
// appointments: the first one of the club's competitions in the column, else
// the first one of any; false when no competition plays there.
bool Kalender_Spalte_Spieltag(int32_t erster, int32_t letzter, int team, Kalender_Eintrag* eintrag);

// The column click: the entry drawn in `zeile` of the column; a repeated
// click on the same column and row moves on to the next entry of that row.
// -1 when the column has none (then the club's own competition of the
// column, if any).
int Kalender_Spalte_Klick_Wahl(const std::vector<Kalender_Eintrag>& eintraege, int zeile, int wiederholung);

// The magnifier: on/off and the first day (offset from the season start)
// its columns show, following the chosen day.
bool Kalender_Lupe_An();
int32_t Kalender_Lupe_Starttag();
// The chosen day (a day number): outside the season it becomes today.
void Kalender_Lupe_Refresh(int32_t tag);
// Stores the day as the magnifier's day of the club's manager.
void Kalender_Lupe_Tag_Setzen(int team, int32_t tag);
// The day range (day numbers) of column i (0..103) as the screen shows it.
bool Kalender_Spalte_Tage(int i, int32_t* erster, int32_t* letzter);
// The first column in view.
int Kalender_Erste_Sichtbare_Spalte();
// The column under the mouse, drawn lit; -1 when the mouse is off the strip.
int Kalender_Markierte_Spalte();

// Procedures of the screen.
void Kalender_Screen_Prozedur(Menue_Icon* icon, uint32_t flags);
bool Kalender_Screen_Offen();
// The two buttons beside the frame (table and calendar), the shown one lit;
// the table screen puts them up too.
void Kalender_Planungsknoepfe_Zeigen();
void Kalender_Screen_Init();
void Kalender_Screen_Exit();
