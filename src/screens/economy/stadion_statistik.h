// The stadium's statistics page: the club's home matches of the running
// season. A board shows one statistic (attendance, income, mean ticket price,
// upkeep costs, condition) as a curve over the league home matches; the help
// of the board tells the figures of the match day nearest to the pointer.
// Beside it three gauges show the stadium's condition, its upkeep costs and
// the public's satisfaction; below, for the league and for the chosen cup,
// the number of home matches, the average attendance and income and the
// attendance and income records.
//
// The page reads the stadium's season record; it keeps only the chosen cup
// (in the manager's icon block). Its button stands on the strip of the
// administration pages while the stadium page or this page is up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Menue_Icon;
struct Stadion_Saison;

// Icon numbers (the board's buttons are a toggle group of the manager's icon block).
constexpr int STADION_STATISTIK_ICON_KNOPF = 2444;  // 2444..2448: the statistic kinds 0..4
constexpr int STADION_STATISTIK_ARTEN = 5;
constexpr int STADION_STATISTIK_ICON_BRETT = 2449;
constexpr int STADION_STATISTIK_ICON_SEITE = 2450;  // the strip's button; while the page is up: its panel 2451
constexpr int STADION_STATISTIK_ICON_PANEL = 2451;
constexpr int STADION_STATISTIK_ICON_ANZEIGE = 2209;  // 2209..2211: condition, costs, satisfaction
constexpr int STADION_STATISTIK_ICON_LIGA_LOGO = 2212, STADION_STATISTIK_ICON_POKAL_LOGO = 2213;
constexpr int STADION_STATISTIK_ICON_LIGA_SPIELE = 2214, STADION_STATISTIK_ICON_POKAL_SPIELE = 2215;
constexpr int STADION_STATISTIK_ICON_LIGA_SCHNITT = 2218, STADION_STATISTIK_ICON_POKAL_SCHNITT = 2219;
constexpr int STADION_STATISTIK_ICON_LIGA_ZUSCHAUER = 2220, STADION_STATISTIK_ICON_POKAL_ZUSCHAUER = 2221;
constexpr int STADION_STATISTIK_ICON_LIGA_EINNAHME = 2222, STADION_STATISTIK_ICON_POKAL_EINNAHME = 2223;
constexpr int STADION_STATISTIK_ICON_WERT = 2226;  // 2226/2227, 2228/2229, 2230/2231: value and label per gauge

// The curve's value range: the extremes of the values, widened by one on
// each side while ten times the range stays below the board's height - 4.
void Stadion_Statistik_Kurve_Bereich(const int32_t* werte, int n, int hoehe, int32_t* min, int32_t* max);
// A point of the curve on a board at (bx, by) of w x h, point i of n.
void Stadion_Statistik_Kurve_Punkt(int i, int n, int32_t wert, int32_t min, int32_t max, int bx, int by, int w, int h,
                                   int* x, int* y);
// "1 Spiel", "2 Spiele", "0 Spiele".
std::string Stadion_Statistik_Spiele(int32_t anzahl);
// The lines of a slot's panels for a club: its home matches, averages and the
// two records, as the panels print them (without their colour codes).
struct Stadion_Statistik_Texte {
  std::string spiele, schnitt, zuschauer, einnahme;
};
Stadion_Statistik_Texte Stadion_Statistik_Slot_Texte(const Stadion_Saison& s, int slot, int32_t team);
// The cup slots (1..5) of the record that hold a competition, in slot order.
std::vector<int> Stadion_Statistik_Pokale(const Stadion_Saison& s);
// The detail line of a statistic kind for a history value; the attendance
// names the match's temperature with it.
std::string Stadion_Statistik_Detail(int art, int32_t wert, int32_t team, int32_t temperatur);

// The page.
void Stadion_Statistik_Seite(Menue_Icon* icon, uint32_t flags);
bool Stadion_Statistik_Offen();
// The statistic kind the board shows for the current manager.
int Stadion_Statistik_Art();
// The stadium page shows the strip's button here and takes this page off.
void Stadion_Statistik_Knopf_Zeigen();
void Stadion_Statistik_Init();
// The start menu's main panel while the stadium button is chosen: the
// grounds in the manager's current view, over the whole panel.
void Stadion_Statistik_Hintergrund_Zeichnen(Menue_Icon* icon, uint32_t flags);
