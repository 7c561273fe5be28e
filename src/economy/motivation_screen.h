// The motivation screen of the planning tabs: eight rockers for the premiums
// the players get for sporting successes, a lamp beside each that says
// whether the rocker shows the confirmed amount, a proposal and a
// confirmation that only ever raises amounts, and the symbols of the friendly,
// the club party and the psychologist.
#pragma once

#include <cstdint>

struct Menue_Icon;

constexpr int MOTIVATION_TAB = 2506;          // the "Motivation" entry of the planning tabs
constexpr int MOTIVATION_VORSCHLAG = 2263;    // "Prämien-Vorschlag"
constexpr int MOTIVATION_UEBERNEHMEN = 2264;  // "Eingabefelder übernehmen"
constexpr int MOTIVATION_BILD = 2265;         // the premiums' panel
constexpr int MOTIVATION_BEWERTUNG = 2280;    // the ratings 2280..2287
constexpr int MOTIVATION_TABELLE = 2288;      // back to "Tabelle & Paarungen"
constexpr int MOTIVATION_GEGNER_WAHL = 2289;  // "Freundschaftsspiel gegen:", the club chooser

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
// The tab entry, so that the planning tabs find the screen.
void Ligen_Motivation_Init();
