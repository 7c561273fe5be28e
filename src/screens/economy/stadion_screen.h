// The stadium page of the manager's administration frame: his blocks with
// their condition and work in progress, the build window with the block's
// models, the capacity rocker and the builders' offers, renovation, and the
// questions that confirm a building order.
#pragma once

#include <cstdint>
#include <string>

#include "records/stadion.h"

struct Menue_Icon;
struct Stadion_Block;

constexpr int STADION_ICON_STATUS = 2160;
constexpr int STADION_ICON_MODELLANSICHT = 2161;
constexpr int STADION_ICON_BAU_STATUS = 2162;
constexpr int STADION_ICON_NEUBAU = 2164;
constexpr int STADION_ICON_RENOVIEREN = 2165;
constexpr int STADION_ICON_INFO = 2166;
constexpr int STADION_ICON_KAPAZITAET = 2167;
constexpr int STADION_ICON_BLOCK = 2170;        // 2170..2188, one per block
constexpr int STADION_ICON_MODELL = 2190;       // 2190..2195, the block's models
constexpr int STADION_ICON_BAUHERR = 2196;      // 2196..2200, one per builder
constexpr int STADION_ICON_PREIS = 2201;        // 2201..2206 the stands' prices, 2207 their mean
constexpr int STADION_ICON_PREIS_TITEL = 2208;  // the price panel's heading and labels
// The top-match surcharge: its percentage, the guests' table place it starts
// from, and the switches "always" and "top matches only".
constexpr int STADION_ICON_ZUSCHLAG = 2163;
constexpr int STADION_ICON_ZUSCHLAG_PLATZ = 2168;
constexpr int STADION_ICON_ZUSCHLAG_IMMER = 2169;
constexpr int STADION_ICON_ZUSCHLAG_TOP = 2189;
constexpr int STADION_MODELL_KNOEPFE = 6;
// The window's three views, a toggle group of the manager's icon block: the
// arena with its stands together in one row of the list, the stands one by
// one, and the club's grounds around the stadium.
constexpr int STADION_ICON_ANSICHT = 2456;  // 2456..2458
constexpr int STADION_ANSICHTEN = 3;
constexpr int STADION_ICON_BILD = 2459;         // the view's picture under the blocks
constexpr int STADION_ICON_LISTE_TITEL = 2460;  // "Ihre Stadionblöcke (...)"
constexpr int STADION_ICON_ZEILE = 2461;        // 2461..2467, the list's rows
constexpr int STADION_ZEILEN = 7;
// A list row's block value for the stands together.
constexpr int32_t STADION_ZEILE_TRIBUENEN = STADION_BLOECKE;
// The pictures of the three views, 290 x 150 (the blocks' model pictures are
// the catalogue's own numbers).
constexpr int STADION_ANSICHT_BILD = 971;  // 971..973
constexpr int STADION_BILD_BREITE = 290, STADION_BILD_HOEHE = 150;
constexpr int STADION_MODELL_BILD_BREITE = 96, STADION_MODELL_BILD_HOEHE = 48;

// Which view button is on for the manager (0..2; none set: the arena).
int Stadion_Ansicht_Modus(int32_t team);
// The blocks a view's picture holds, and the rows of its list (the stands
// together as STADION_ZEILE_TRIBUENEN); each returns the count.
int Stadion_Ansicht_Bloecke(int ansicht, int32_t bloecke[STADION_BLOECKE]);
int Stadion_Ansicht_Zeilen(int ansicht, int32_t zeilen[STADION_ZEILEN]);
// A block's place in the stadium picture, relative to the picture.
struct Stadion_Bild_Platz {
  int x, y, w, h;
};
Stadion_Bild_Platz Stadion_Block_Platz(int32_t block);

// The stands together: the renovation of those not in work, and their mean
// condition over the built ones (-1 when none is built).
float Stadion_Tribuenen_Renovierungskosten(int32_t team);
float Stadion_Tribuenen_Zustand(int32_t team);

// The average attendance the club needs at home to cover its weekly expenses:
// from the weekly income and expense forecasts (without the compensation
// fund's debit), the league's season money spread over 52 weeks, the six stand
// prices and the season tickets. 0 when the income covers the expenses or the
// club plays no league; -1 while the stands have no prices.
int32_t Stadion_Schnitt_Rechnen(float einnahmen, float ausgaben, bool liga, int32_t saisongeld, const float preise[6],
                                int32_t dauerkarten);
int32_t Stadion_Benoetigter_Schnitt(int32_t team);

// What an order of that model at that capacity means for the block as it
// stands: a demolition (of the old installation, or of the seats a smaller
// stand gives up) and a building (of the new one, or of the seats added),
// each with its cost from that builder.
struct Stadion_Bau_Plan {
  bool abriss = false, bau = false;
  float abriss_kosten = 0.0f, bau_kosten = 0.0f;
};
Stadion_Bau_Plan Stadion_Bau_Planen(const Stadion_Block& jetzt, int32_t block, int32_t modell, int32_t bauherr,
                                    int32_t plaetze);
// The question that confirms the plan; with demolition only it asks to
// confirm the demolition. Empty when there is nothing to do.
std::string Stadion_Bau_Frage(int32_t team, int32_t block, int32_t modell, const Stadion_Bau_Plan& plan);
// The order as the builder line places it: nothing when the builder does not
// offer the model or nothing changes; otherwise the question, and on yes the
// order for the building and demolition costs together. True when ordered.
bool Stadion_Bau_Bestellen(int32_t team, int32_t block, int32_t modell, int32_t bauherr, int32_t plaetze);

// The mean-price rocker: moves the six stand prices together in sixths until
// their rounded mean is the new one, each kept within 0..50, then rounds each
// price. The clamping can make a mean unreachable, so the moving stops after
// a bounded number of steps. Returns the rounded mean reached.
int32_t Stadion_Preise_Mitteln(float preise[6], int32_t schnitt);

// The surcharge's choices: the percentages 5..35 in fives, and the guests'
// places 1 up to the clubs of the club's league (at most 33); each list as
// the buttons open it, with the current value marked. An entry chosen sets
// the club's settings. False when the club has no surcharge settings.
bool Stadion_Zuschlag_Setzen(int32_t team, float prozent);
bool Stadion_Zuschlag_Platz_Setzen(int32_t team, int32_t platz);
int32_t Stadion_Zuschlag_Plaetze(int32_t team);

// Opens the page in the frame (the frame's page button), or refreshes it.
void Stadion_Screen_Bauen(Menue_Icon* icon, uint32_t flags);
// The window anew for the current view: its picture's blocks, the list's
// rows and the buttons, from the record.
void Stadion_Bau_Fenster();
bool Stadion_Screen_Offen();
// The page's choices, for the screen's callers: the selected block (-1:
// none), whether the stands together are chosen, and whether the block's
// build window is open.
int32_t Stadion_Screen_Block();
bool Stadion_Screen_Tribuenen();
bool Stadion_Screen_Bau_Offen();
// The capacity the build window's rocker holds; -1 while it is shut.
int32_t Stadion_Screen_Kapazitaet();
void Stadion_Screen_Init();
