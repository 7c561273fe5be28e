// The insurance page of the player screen: the six companies side by side,
// each with what it pays per injury day and what a policy costs a year for
// the length chosen on its rocker. A click takes the policy out; while the
// player is insured no other can be taken. The daily club routine runs the
// policies down and books premiums and payouts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Font;

constexpr int VERSICHERUNG_ICON_FIRMA = 893;  // 893..898: companies 0..5
constexpr int VERSICHERUNG_ICON_WIPPE = 899;  // 899..904: their lengths

// Payout per injury day and price per year of company `nr` for a player of
// overall strength `staerke`, both rounded down to a multiple of 500.
int32_t Spieler_Versicherung_Zahlung(int nr, int32_t staerke);
int32_t Spieler_Versicherung_Preis(int nr, int32_t staerke, int32_t jahre);

// Adds the page's icons for the player of the club (lengths back to 1 year).
void Spieler_Versichern(int team, int spnr);
void Spieler_Versicherung_Schliessen();
// The click on company `nr`: an injured player is refused; otherwise after
// the manager's yes the policy is stored. True when a policy was taken out.
bool Spieler_Versicherung_Abschliessen(int team, int spnr, int nr, int32_t jahre);
// The page body.
std::vector<std::string> Spieler_Versicherung_Zeilen(int team, int spnr);
// A company's name on its button: one line, or two broken at the space that
// makes the longer line the shortest when it is wider than `breite`.
std::vector<std::string> Spieler_Versicherung_Name_Zeilen(Font* f, const char* name, int breite);
// The company button's help text.
std::string Spieler_Versicherung_Hilfe(int team, int spnr, int nr);
// The chosen length of company `nr` on the page.
int32_t Spieler_Versicherung_Jahre(int nr);
