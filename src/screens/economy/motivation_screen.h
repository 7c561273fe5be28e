// The motivation screen of the planning tabs: eight rockers for the premiums
// the players get for sporting successes, a lamp beside each that says
// whether the rocker shows the confirmed amount, a proposal and a
// confirmation that only ever raises amounts, and the symbols of the friendly,
// the club party and the psychologist.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Menue_Icon;

constexpr int MOTIVATION_TAB = 2506;          // the "Motivation" entry of the planning tabs
constexpr int MOTIVATION_VORSCHLAG = 2263;    // "Prämien-Vorschlag"
constexpr int MOTIVATION_UEBERNEHMEN = 2264;  // "Eingabefelder übernehmen"
constexpr int MOTIVATION_BILD = 2265;         // the premiums' panel
constexpr int MOTIVATION_BEWERTUNG = 2280;    // the ratings 2280..2287
constexpr int MOTIVATION_TABELLE = 2288;      // back to "Tabelle & Paarungen"
constexpr int MOTIVATION_GEGNER_WAHL = 2289;  // "Freundschaftsspiel gegen:", the club chooser
constexpr int MOTIVATION_HINTERGRUND = 2266;  // the screen's background (picture 1234)
constexpr int MOTIVATION_BILD_HINTERGRUND = 1234;
constexpr int MOTIVATION_TERMINE = 2260;         // the list of the season's appointments
constexpr int MOTIVATION_TERMINE_BALKEN = 2261;  // its scroll bar
constexpr int MOTIVATION_TERMINE_KNAUF = 2262;   // the bar's knob (its position kept in the manager's block)
constexpr int MOTIVATION_KAL_TAG = 2660;         // the calendar's days 2660..2694
constexpr int MOTIVATION_KAL_TAGE = 35;
constexpr int MOTIVATION_KAL_MONAT = 2695;
constexpr int MOTIVATION_KAL_ZURUECK = 2696;
constexpr int MOTIVATION_KAL_VOR = 2697;
constexpr int MOTIVATION_VEREINSFEST = 2250;  // the club party's symbol
constexpr int MOTIVATION_PSYCHOLOGE = 2251;   // the psychologist's symbol

// Opens the screen: called with MENUE_OEFFNEN by the planning tabs, else it
// chooses its tab first.
void Ligen_Motivation_Screen(Menue_Icon* icon, uint32_t flags);
bool Ligen_Motivation_Offen();
// The rockers' click: the toolkit stepped the amount, the lamps follow.
void Ligen_Motivation_Wippe_Klick(Menue_Icon* icon, uint32_t flags);
void Ligen_Motivation_Wippe_Refresh(Menue_Icon* icon, uint32_t flags);
// The friendly symbol: draggable only with an opponent chosen.
void Ligen_Motivation_Gegner_Refresh(Menue_Icon* icon, uint32_t flags);
// Asks and, on yes, takes the working copy over.
void Ligen_Motivation_Bestaetigen(int32_t team);
// The background: picture 1234 of the screen resources, drawn transparent
// and centred on the page; nothing when it is missing.
void Ligen_Motivation_Hintergrund(Menue_Icon* icon, uint32_t flags);

// A symbol (friendly 2248/2249, club party 2250, psychologist 2251) dropped
// on a day: the day is checked for the appointment; a friendly is asked of
// its opponent, a party or the psychologist after the question of its cost.
// The appointment's entry, -1 when none was made.
int Ligen_Motivation_Ablegen(int32_t team, int symbol, int32_t tag);
// The calendar's first shown day.
int32_t Ligen_Motivation_Erster_Tag();
// The season's appointments of the club, in the order of their days: the
// rows of the appointments list and their hover texts.
struct Ligen_Motivation_Termin {
  int32_t tag = 0;
  std::string text, hilfe;
};
std::vector<Ligen_Motivation_Termin> Ligen_Motivation_Termine(int32_t team);
// The rows the appointments list shows at once.
int Ligen_Motivation_Termine_Sichtbar();

// The tab entry, so that the planning tabs find the screen.
void Ligen_Motivation_Init();
