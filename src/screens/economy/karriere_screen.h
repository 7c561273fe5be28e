// The career page of the manager's administration frame: how his work is
// rated in seven categories with their medal chances, his medals of the last
// fifteen seasons, the curve of his monthly points, the cups he played, and
// the clubs that would take him on, from whose list he starts a club change.
#pragma once

#include <cstdint>
#include <string>

struct Highscore_Historie_Eintrag;
struct Menue_Icon;

constexpr int KARRIERE_ICON_KATEGORIE = 2290;  // 2290..2296, one per category
constexpr int KARRIERE_ICON_MEDAILLEN = 2297;
constexpr int KARRIERE_ICON_KURVE = 2298;
constexpr int KARRIERE_ICON_TABELLE = 2299;
constexpr int KARRIERE_ICON_POKAL = 2300;
constexpr int KARRIERE_ICON_ANGEBOT_TITEL = 2301;
constexpr int KARRIERE_ICON_ANGEBOT = 2302;  // 2302..2306, the offer rows shown
constexpr int KARRIERE_ICON_ANGEBOT_BALKEN = 2307;
constexpr int KARRIERE_ICON_ANGEBOT_KNAUF = 2308;
constexpr int KARRIERE_ICON_POKAL_BALKEN = 2380;
constexpr int KARRIERE_ICON_POKAL_KNAUF = 2381;
constexpr int KARRIERE_KATEGORIEN = 7;
constexpr int KARRIERE_ANGEBOTE = 5;      // offer rows shown at a time
constexpr int KARRIERE_POKAL_REIHEN = 4;  // cup history rows shown at a time

// The category shown on row 0..6 and its name.
int Karriere_Kategorie(int zeile);
const char* Karriere_Kategorie_Name(int zeile);
// The medal lamp of a category is lit from 90 % on.
bool Karriere_Lampe_An(int32_t prozent);
// The help text of a category at that percentage.
std::string Karriere_Kategorie_Hilfe(int zeile, int32_t prozent);
// The help text of the offer row of that rank for the club's manager.
std::string Karriere_Angebot_Hilfe(int team, int rang);
// The offer rows the list holds: those up to the first empty rank.
int Karriere_Angebote_Anzahl();
// The rank the offer row `reihe` (0..KARRIERE_ANGEBOTE-1) of the open page
// shows with the list scrolled as its knob stands; -1 for no offer there.
int Karriere_Angebot_Rang(int reihe);

// The season's first year of the cup history row `reihe`
// (0..KARRIERE_POKAL_REIHEN-1) of the open page, the list scrolled as its
// knob stands; -1 for an empty row.
int32_t Karriere_Pokal_Jahr(int reihe);

// The help text of a row of the cup history: how far the club came in a cup,
// or its place in a league.
std::string Karriere_Pokal_Hilfe(const Highscore_Historie_Eintrag& eintrag);

// Opens the page in the frame (the frame's page button), or refreshes it.
void Karriere_Screen_Bauen(Menue_Icon* icon, uint32_t flags);
bool Karriere_Screen_Offen();
void Karriere_Screen_Init();
