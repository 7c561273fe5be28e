// The player comparison "Spielervergleich", the first button of the squad
// strip: up to 99 players of the chosen competitions ranked by one of 43
// criteria (goals, chances, cards, money, strengths, age, appearances, marks,
// team-of-the-day nominations, injuries, substitutions, transfers). Seven
// trophy buttons choose the competitions, buttons narrow the players to
// position groups, to one club, to the managers' clubs or to those who were
// fielded, and two sliders narrow the figures to a range of match days and
// of match minutes.
//
// Every setting lives in the manager's icon block, so each manager finds the
// screen as he left it. The trophy buttons' competitions are the words the
// league table screen's seven buttons keep too.
//
// The menu frame of this program keeps its tab bar at the bottom (y 440 to
// 480): the screen fills x 0..596, y 40..440.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Menue_Icon;

// --- Icon numbers (and the manager's icon-block entries of the same number) ---

constexpr int VERGLEICH_ICON_KNOPF = 801;   // the squad strip's button
constexpr int VERGLEICH_ICON_PANEL = 1665;  // while it stands the screen is up
constexpr int VERGLEICH_ICON_LISTE = 1666;  // the rows of the list, one picture
constexpr int VERGLEICH_ICON_ALLE = 1668;
constexpr int VERGLEICH_ICON_TORHUETER = 1669;  // 1669..1672: the four position groups
constexpr int VERGLEICH_ICON_EINGESETZT = 1673;
constexpr int VERGLEICH_ICON_VEREIN = 1674;  // word: the club, 0xFFFF none
constexpr int VERGLEICH_ICON_SORTIEREN = 1675;
constexpr int VERGLEICH_ICON_KOPF = 1676;  // the column headers
constexpr int VERGLEICH_ICON_HOCH = 1677, VERGLEICH_ICON_RUNTER = 1678;
constexpr int VERGLEICH_ICON_POKAL = 1687;  // 1687..1693: button on = included, word = competition
constexpr int VERGLEICH_POKALE = 7;
constexpr int VERGLEICH_ICON_MINUTEN = 1694;  // the minute slider; words 1695, 1696
constexpr int VERGLEICH_ICON_MINUTE_VON = 1695, VERGLEICH_ICON_MINUTE_BIS = 1696;
constexpr int VERGLEICH_ICON_SPIELTAGE = 1697;  // the match-day slider; words 1698, 1699
constexpr int VERGLEICH_ICON_TAG_VON = 1698, VERGLEICH_ICON_TAG_BIS = 1699;
constexpr int VERGLEICH_ICON_MANAGER = 1709;
constexpr int VERGLEICH_ICON_KRITERIUM = 1710;  // word: the sort code 5..47

constexpr int VERGLEICH_MAX_ZEILEN = 99;
// Rows shown at once: as many as the page holds above the foot bar. A list
// reaching into the bar stood over its buttons, and the page that replaced
// the comparison, which takes away what lies within the page, left it there.
constexpr int VERGLEICH_SICHTBAR = 19;

// One sort code: its menu text, the statistics kind, the header after
// "Spieler" and "Verein", the value format and the button's caption.
struct Vergleich_Kriterium {
  int code;
  const char* text;
  int art;
  const char* kopf;
  const char* format;
  const char* beschriftung;
};
// The row of a code 5..47, null for the group heads 0..4 and anything else.
const Vergleich_Kriterium* Spieler_Spielervergleich_Kriterium(int code);
// The header line of a code.
std::string Spieler_Spielervergleich_Kopf(int code);

// One row of the collection.
struct Vergleich_Zeile {
  int spieler = -1;
  int team = -1;
  int32_t werte[4] = {0, 0, 0, 0};
  int transfer = -1;  // the transfer record of a transfer row
};

// The filters of a collection.
struct Vergleich_Filter {
  int art = 0;
  bool nur_manager = false;
  bool nur_eingesetzte = false;
  int team = -1;
  bool positionen[4] = {true, true, true, true};
  std::vector<int32_t> wettbewerbe;
  int von_minute = -1, bis_minute = -1;  // 0-based, -1 open
  int von_spieltag = -1, bis_spieltag = -1;
};

// Ranks the players (or the transfers) of the competitions' clubs by the
// kind: ascending for age, contract length and marks, else descending; equal
// values keep player order. At most 99 rows; `wert_anzahl` receives the
// value count of the kind.
std::vector<Vergleich_Zeile> Spieler_Spielervergleich_Sammeln(const Vergleich_Filter& f, int* wert_anzahl);

// The value column of a row as the list shows it.
std::string Spieler_Spielervergleich_Wert_Text(int art, const Vergleich_Zeile& z, int wert_anzahl);

// The seven trophy buttons' competitions for the manager's club: his base
// league first, then the competitions he plays in, then any others.
void Spieler_Spielervergleich_Pokale_Den_Icons_Zuordnen(int team);
// The latest minute of a match in the competition (90 unless exactly one).
int Spieler_Spielervergleich_Max_Spielminute(const std::vector<int32_t>& wettbewerbe);

// The settings of the current manager as a filter.
Vergleich_Filter Spieler_Spielervergleich_Filter(int team);
// The list as the screen shows it now, and its first row shown.
const std::vector<Vergleich_Zeile>& Spieler_Spielervergleich_Angezeigt();
int Spieler_Spielervergleich_Erste_Zeile();

void Spieler_Spielervergleich_Scrollscreen_Bauen();
void Spieler_Spielervergleich_Menue(Menue_Icon* icon, uint32_t flags);
bool Spieler_Spielervergleich_Offen();
Menue_Icon* Spieler_Spielervergleich_Leiste();
void Spieler_Spielervergleich_Init();
void Spieler_Spielervergleich_Exit();
