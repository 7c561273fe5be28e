// The youth page of the administration frame: the youth players of the
// club's own youth side and those its scout watches, each with his
// pre-contract state. A click on a free player offers him a pre-contract (he
// joins the club on his 18th birthday); a click on one of the club's own
// cancels it against a penalty of three monthly salaries. The club's yearly
// youth budget stands above the list on a rocker; taken over, it can rise in
// the season but not fall. A button below the list turns the page to the
// youth scouts for hire: a club may have one under contract, hired for one to
// three years; he finds the talents the list then shows. A bar panel under
// the list sets the youth work's yearly costs side by side.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Menue_Icon;

constexpr int JUGEND_ICON_TITEL = 1710;
constexpr int JUGEND_ICON_BUDGET = 1711;
constexpr int JUGEND_ICON_ZEILE = 1712;  // 1712..1716: the visible rows
constexpr int JUGEND_SICHTBAR = 5;
constexpr int JUGEND_ICON_HOCH = 1718;
constexpr int JUGEND_ICON_RUNTER = 1719;
constexpr int JUGEND_ICON_UEBERNEHMEN = 1720;  // takes the rocker's budget over
constexpr int JUGEND_ICON_SPAEHER = 1721;      // turns between the players and the scouts
// The scouts' page: per catalogue row his card, his contract and the three
// contract lengths he is offered for.
constexpr int JUGEND_ICON_SPAEHER_KARTE = 1722;     // 1722..1725
constexpr int JUGEND_ICON_SPAEHER_VERTRAG = 1726;   // 1726..1729
constexpr int JUGEND_ICON_SPAEHER_DAUER = 1730;     // 1730..1741: three a scout
constexpr int JUGEND_SPAEHER_JAHRE = 3;             // the longest contract offered
constexpr int JUGEND_SPAEHER_VERTRAG_BREITE = 104;  // room for "1.440.000 DM / J."
// Below the list: the youth work's yearly figures as columns.
constexpr int JUGEND_ICON_BALKEN = 1742;

// The youth players the club's page lists: its own youth side's and those it
// watches, the strongest first.
std::vector<int> Jugendarbeit_Liste(int team);
// The list entry's text (three lines) and the pre-contract text beside it.
std::string Jugendarbeit_Eintrag_Text(int team, int spnr, int nummer);
std::string Jugendarbeit_Vorvertrag_Text(int team, int spnr);
// The yearly salary (in currency units) a youth player asks of the club.
int32_t Jugendarbeit_Gehalt(int team, int spnr);
// Takes the yearly youth budget set on the rocker over, after the manager's
// yes; it cannot fall below the club's budget of the season. True when taken.
bool Jugendarbeit_Budget_Uebernehmen(int team, int32_t betrag);
// The click on a player: offers or cancels the pre-contract, after the
// manager's yes; true when it changed.
bool Jugendarbeit_Spieler_Klick(int team, int spnr);

// The scout offered for `jahre` years at his catalogue salary, after the
// manager's yes; refused (with a word why) while another scout is under
// contract. His own club may renew the one it has. True when hired.
bool Jugendarbeit_Spaeher_Anheuern(int team, int slot, int jahre);
// The offer's text on its button: years and yearly price.
std::string Jugendarbeit_Spaeher_Angebot_Text(int team, int slot, int jahre);
// The youth work's yearly figures the bar panel shows, in currency units:
// the budget, the salaries of the pre-contracts the club holds and its
// scout's salary (0 without one).
struct Jugendarbeit_Zahlen {
  int32_t budget = 0, vorvertraege = 0, spaeher = 0;
};
Jugendarbeit_Zahlen Jugendarbeit_Jahreszahlen(int team);
// Whether the page shows the scouts in place of the players.
bool Jugendarbeit_Spaeher_Gezeigt();

void Jugendarbeit_Screen_Bauen(Menue_Icon* icon, uint32_t flags);
bool Jugendarbeit_Screen_Offen();
void Jugendarbeit_Init();
