// The training-camp booking page of the planning menu: the seven camps as
// pictures, the chosen camp's ratings and prices, the training programme of
// the stay (five priorities over the training items), and a calendar of five
// weeks; a camp's picture dropped on a day books a stay from that day, as
// long as the run of bookable days from it allows.
#pragma once

#include <cstdint>
#include <string>

struct Menue_Icon;

constexpr int TRAININGSLAGER_ICON_MENUE = 2505;  // the planning menu's entry
constexpr int TRAININGSLAGER_ICON_PANEL = 2310;
constexpr int TRAININGSLAGER_ICON_INFO = 2311;
constexpr int TRAININGSLAGER_ICON_PROGRAMM_TITEL = 2312;
constexpr int TRAININGSLAGER_ICON_PROGRAMM = 2313;  // 2313..2330, one per item and leisure
constexpr int TRAININGSLAGER_ICON_LAGER = 2331;     // 2331..2337, one per camp
constexpr int TRAININGSLAGER_ICON_MONAT = 2338;
constexpr int TRAININGSLAGER_ICON_ZURUECK = 2339;
constexpr int TRAININGSLAGER_ICON_VOR = 2340;
constexpr int TRAININGSLAGER_ICON_TAG = 2341;  // 2341..2375, the calendar's days
constexpr int TRAININGSLAGER_ICON_BUCHUNG = 2376;
constexpr int TRAININGSLAGER_ICON_TAGE = 2377;
constexpr int TRAININGSLAGER_ICON_BUCHEN = 2378;
constexpr int TRAININGSLAGER_ICON_ABBRECHEN = 2379;
constexpr int TRAININGSLAGER_KALENDER_TAGE = 35;
constexpr int TRAININGSLAGER_PROGRAMM_ZEILEN = 18;  // the 17 items and leisure
constexpr int TRAININGSLAGER_PRIORITAETEN = 5;

// The help text of a camp's picture; empty for a bad number.
std::string Trainingslager_Lager_Hilfe(int lager);
// The help text of a calendar day: "Offen: " and the camps open that day.
std::string Trainingslager_Tag_Hilfe(int32_t tag);
// The programme grid: the item chosen for a priority column (-1 none, 17
// leisure); choosing a row for a column clears the column's other rows.
void Trainingslager_Programm_Waehlen(int spalte, int zeile);
int Trainingslager_Programm(int spalte);
// A camp's picture dropped on a calendar day (a day outside the shown ones:
// nothing; on another camp: the hint). With bookable days the booking box
// opens with that many days at most. The bookable days found, 0 for none.
int Trainingslager_Ablegen(int lager, int32_t tag);
// The booking box: the days it may book at most (0 while shut), the days
// chosen, and the booking as its button makes it; true when booked.
int Trainingslager_Buchung_Hoechstens();
int32_t Trainingslager_Buchung_Tage();
void Trainingslager_Buchung_Tage_Setzen(int32_t tage);
bool Trainingslager_Buchen();
// The calendar's first shown day.
int32_t Trainingslager_Erster_Tag();
// The camp the information panel shows: the one the mouse has rested on for
// half a second, else the chosen one.
int Trainingslager_Panel_Lager();

void Trainingslager_Screen(Menue_Icon* icon, uint32_t flags);
bool Trainingslager_Screen_Offen();
void Trainingslager_Screen_Init();
