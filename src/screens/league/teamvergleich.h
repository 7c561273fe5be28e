// The club comparison "Teamvergleich": every club of the competition chosen
// on the league table screen ranked by one value and shown as a chart, each
// club an icon with its crest standing the higher the better its value, with
// value scales on both sides. The value is the average player strength over
// chosen strength groups (Kondition, Intelligenz, Technik, Form) or one of
// the club statistics; players can be limited to position groups and to the
// fielded ones; the clubs stand left to right by table place or by value.
//
// Every setting lives in the manager's icon block, so each manager finds the
// screen as he left it. The screen is the second entry (2503) of the
// planning sub-menu; its button stands beside the frame under the calendar's.
//
// The menu frame of this program keeps its tab bar at the bottom (y 440 to
// 480): the chart stands TEAMVERGLEICH_DY pixels higher than its first
// layout; above it the table screen's own upper half (its competition
// buttons, the fixtures' buttons and the fixtures of the compared
// competition, left) and the settings (right, where the table's graph would
// stand).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Menue_Icon;

// --- Icon numbers (and the manager's icon-block entries of the same number) ---

constexpr int TEAMVERGLEICH_ICON_MENUE = 2503;  // the planning sub-menu entry
constexpr int TEAMVERGLEICH_ICON_PANEL = 2573;  // while it stands the screen is up
constexpr int TEAMVERGLEICH_ICON_TITEL = 2574;
constexpr int TEAMVERGLEICH_ICON_TORHUETER = 2575;  // 2575..2578: position groups, bits 1, 2, 4, 8
constexpr int TEAMVERGLEICH_ICON_ALLE = 2579;
constexpr int TEAMVERGLEICH_ICON_NUR_EINGESETZTE = 2580;
constexpr int TEAMVERGLEICH_ICON_STAERKEN = 2581;   // word: strength bits
constexpr int TEAMVERGLEICH_ICON_KRITERIUM = 2582;  // word: criterion code 3..31
constexpr int TEAMVERGLEICH_ICON_ROLLEN = 2583;
constexpr int TEAMVERGLEICH_ICON_SKALA_LINKS = 2585, TEAMVERGLEICH_ICON_SKALA_RECHTS = 2586;
constexpr int TEAMVERGLEICH_ICON_NACH_PLATZ = 2587;
constexpr int TEAMVERGLEICH_ICON_NACH_WERT = 2588;
constexpr int TEAMVERGLEICH_ICON_VEREIN = 2640;  // 2640..2652: the visible chart columns
constexpr int TEAMVERGLEICH_SPALTEN = 13;
constexpr int TEAMVERGLEICH_DY = 38;
// The chart: a club's column is 43 pixels wide; its icon's top lies between
// TEAMVERGLEICH_Y_OBEN (best value) and TEAMVERGLEICH_Y_UNTEN (worst).
constexpr int TEAMVERGLEICH_SPALTE = 43;
constexpr int TEAMVERGLEICH_Y_UNTEN = 383 - TEAMVERGLEICH_DY;
constexpr int TEAMVERGLEICH_HUB = 110;
constexpr int TEAMVERGLEICH_Y_OBEN = TEAMVERGLEICH_Y_UNTEN - TEAMVERGLEICH_HUB;

// Strength bits of the strength mode.
constexpr int TEAMVERGLEICH_KONDITION = 1, TEAMVERGLEICH_INTELLIGENZ = 2, TEAMVERGLEICH_TECHNIK = 4,
              TEAMVERGLEICH_FORM = 8;
// The kind of the transfers criterion.
constexpr int TEAMVERGLEICH_TRANSFERS = 99;

// One criterion: its menu text, its statistics kind and its caption.
struct Teamvergleich_Kriterium {
  int code;
  const char* text;
  int art;
  const char* beschriftung;
};
// The criterion of a code 3..31, null for any other.
const Teamvergleich_Kriterium* Ligen_Teamvergleich_Kriterium(int code);

// What the chart shows: per club (in the competition's order) its value, the
// y of its icon and its column, the extremes for the scales, whether smaller
// values stand at the top and whether labels show tenths.
struct Teamvergleich_Chart {
  std::vector<int32_t> teams, werte;
  std::vector<int> y, spalte;
  int32_t min = 999999, max = -999999;
  bool kleiner_oben = false;
  bool zehntel = false;
};

// Places given values: sorts them by the direction of the kind (smaller on
// top for cards, age and match marks), gives each club its icon y and its
// column (its 0-based table place, or its rank when `nach_werten` is set or
// the place is -1) and records the extremes. `plaetze` may be empty.
void Ligen_Teamvergleich_Platzieren(Teamvergleich_Chart* c, int art, bool nach_werten,
                                    const std::vector<int32_t>& plaetze);

// A club's average player strength over the strength groups in `bits`, of the
// players of the position groups in `positionen` (bits 1, 2, 4, 8), only the
// fielded ones when `nur_eingesetzt` is set; 0 without such players.
int32_t Ligen_Teamvergleich_Staerke(int team, int bits, int positionen, bool nur_eingesetzt);
// The number of recorded transfers into or out of the club.
int32_t Ligen_Teamvergleich_Transfers(int team);
// "Transfers seit dem <date>": the day of the oldest transfer the list holds.
std::string Ligen_Teamvergleich_Transfers_Titel();

// Computes and places the values of the clubs of a competition for the kind
// (-1: the strength mode with `bits`); the club statistics come from
// Team_Get_Team_Statistik over the whole season of the competition.
Teamvergleich_Chart Ligen_Teamvergleich_Werte_Holen(int32_t wettbewerb, int art, int bits, int positionen,
                                                    bool nur_eingesetzt, bool nach_werten);

// The scale: a label text and its y per line.
struct Teamvergleich_Skala_Zeile {
  int y;
  std::string text;
};
// A value's short label: tenths "4.7", millions "1.2M", thousands " 45T", else "%3d".
std::string Ligen_Teamvergleich_Skala_Text(int32_t wert, bool zehntel);
std::vector<Teamvergleich_Skala_Zeile> Ligen_Teamvergleich_Skala(const Teamvergleich_Chart& c);

// The caption of the strength button for the bits, and of the criterion button.
std::string Ligen_Teamvergleich_Staerke_Beschriftung(int bits);

// The help text of a club icon: the club's information block (the help's
// "°vh" form) with its name, place and league, then its average strengths by
// part of the pitch and in all, over the strength groups the current
// manager chose on the comparison screen, and the value of the comparison's
// criterion when one is on. `nur_eingesetzte` 1 counts only the fielded
// players, 0 all, -1 as the comparison is set. A club that is not an
// ordinary one gives its name; a bad number null. The text stays until the
// temporary texts come round again.
const char* Team_Hilfetext_Bauen(int team, int nur_eingesetzte);

// --- The screen ---------------------------------------------------------------

// The settings of the current manager (position bits 15 with "all", kind -1
// in the strength mode).
void Ligen_Teamvergleich_Sortierung_Holen(int team, int* positionen, int* bits, bool* nur_eingesetzt, int* art);
// The chart as the screen shows it now.
const Teamvergleich_Chart& Ligen_Teamvergleich_Angezeigt();
// The screen's title as it shows it now.
const std::string& Ligen_Teamvergleich_Titel();
// The lines of name a club's column shows under its arms, each within the
// column's width: the whole name on one line or broken at a blank onto two,
// else its longest word, on one line or hyphenated onto two, cut behind
// "..." when even two lines cannot hold it.
std::vector<std::string> Ligen_Teamvergleich_Vereinsname(int team);
// With -1 the chart rebuilt for the competition on the table screen's button
// that is on (0 returned); with a club the value the chart shows for it (0,
// logged, when the chart does not hold it).
int32_t Ligen_Teamvergleich_Scrollscreen_Bauen(int team = -1);
void Ligen_Teamvergleich_Klick(Menue_Icon* icon, uint32_t flags);
void Ligen_Teamvergleich_Menue(Menue_Icon* icon, uint32_t flags);
bool Ligen_Teamvergleich_Offen();
void Ligen_Teamvergleich_Init();
void Ligen_Teamvergleich_Exit();
