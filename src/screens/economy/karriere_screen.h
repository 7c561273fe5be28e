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
constexpr int KARRIERE_ICON_ANGEBOT = 2302;  // 2302..2306, the first offer rows
constexpr int KARRIERE_KATEGORIEN = 7;
constexpr int KARRIERE_ANGEBOTE = 5;

// The category shown on row 0..6 and its name.
int Karriere_Kategorie(int zeile);
const char* Karriere_Kategorie_Name(int zeile);
// The medal lamp of a category is lit from 90 % on.
bool Karriere_Lampe_An(int32_t prozent);
// The help text of a category at that percentage.
std::string Karriere_Kategorie_Hilfe(int zeile, int32_t prozent);
// The help text of the offer row of that rank for the club's manager.
std::string Karriere_Angebot_Hilfe(int team, int rang);

// The help text of a row of the cup history: how far the club came in a cup,
// or its place in a league.
std::string Karriere_Pokal_Hilfe(const Highscore_Historie_Eintrag& eintrag);

// Opens the page in the frame (the frame's page button), or refreshes it.
void Karriere_Screen_Bauen(Menue_Icon* icon, uint32_t flags);
bool Karriere_Screen_Offen();
void Karriere_Screen_Init();
