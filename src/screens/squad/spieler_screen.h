// The player screen: one player of one club on a panel with his card, his
// portrait, the club's crest and the page tabs (general information, detail
// information, strength development, insurance, contract negotiation and the
// statistics charts). It lies over the screen it was opened from, on the
// modal layers, and closing it gives that screen back. It shows any player,
// own or other; what a page offers depends on whether the club is the active
// manager's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Bitmap;
struct Menue_Icon;
struct Disk_Datei;

// Icons of the screen.
constexpr int SPIELER_SCREEN_ICON_PANEL = 923;
constexpr int SPIELER_SCREEN_ICON_SCHLIESSEN = 907;
constexpr int SPIELER_SCREEN_ICON_ZURUECK = 905;
constexpr int SPIELER_SCREEN_ICON_VOR = 906;
constexpr int SPIELER_SCREEN_ICON_TAB_ERSTER = 908;  // 908..920
constexpr int SPIELER_SCREEN_TABS = 13;
constexpr int SPIELER_SCREEN_ICON_KARTE = 889;
constexpr int SPIELER_SCREEN_ICON_TITEL = 888;
constexpr int SPIELER_SCREEN_ICON_SEITE = 890;
constexpr int SPIELER_SCREEN_ICON_WAPPEN = 891;
constexpr int SPIELER_SCREEN_ICON_PORTRAIT = 892;
constexpr int SPIELER_SCREEN_ICON_LIEBLINGSPOSITION = 928;

// Pages.
enum Spieler_Screen_Seite : int {
  SPIELER_SEITE_ALLGEMEIN = 0,
  SPIELER_SEITE_DETAIL = 1,
  SPIELER_SEITE_ENTWICKLUNG = 2,
  SPIELER_SEITE_VERSICHERUNG = 3,
  SPIELER_SEITE_VERTRAG = 4,
  SPIELER_SEITE_NOTEN = 9,
  SPIELER_SEITE_MINUTEN = 10,
};

// Pictures of the screen (icon picture numbers).
constexpr int SPIELER_SCREEN_BILD_PANEL = 5467;
constexpr int SPIELER_SCREEN_BILD_KNOPF = 5468;  // 5468..5470: previous, next, close

// Opens or refreshes the screen for the player of the club on a page (0 to
// 12; -1 keeps the tab that is on). `wieder` reopens it on the stored club,
// player and page.
void Spieler_Screen_Buttons(int team, int spnr, int seite, bool wieder);
bool Spieler_Screen_Offen();
// Club, player and page of the screen.
int Spieler_Screen_Team();
int Spieler_Screen_Spieler();
int Spieler_Screen_Seite_Lesen();
// Removes every icon of the screen; the screen below is brought up to date.
void Spieler_Screen_Schliessen();
// Redraws the page body (after a change on the page).
void Spieler_Screen_Seite_Neu();
// The page's icons taken off and put on again, and the body drawn anew.
void Spieler_Screen_Seite_Aufbauen();

// The texts of the pages, line by line, in the game's code page.
// "1 Jahr und 1 Monat", "11 Monate", "2 Jahre".
std::string Spieler_Screen_Vertragsdauer_Text(int32_t monate);
// The satisfaction line of team-player field 306.
const char* Spieler_Screen_Zufriedenheit_Text(int32_t zufriedenheit);
// The contract block (left out for a transfer-market player).
std::vector<std::string> Spieler_Screen_Vertragsblock(int team, int spnr);
// The card above the pages: two columns of three lines.
std::vector<std::string> Spieler_Screen_Karte_Zeilen(int team, int spnr);
std::vector<std::string> Spieler_Screen_Allgemein_Zeilen(int team, int spnr);
std::vector<std::string> Spieler_Screen_Detail_Zeilen(int team, int spnr);
// Market valuation: the salary the player expects and the fee estimate
// (thousands), at his club or, for a trial player, at his club of origin.
void Spieler_Screen_Marktwert(int team, int spnr, int32_t* gehalt, int32_t* abloese);
// The club whose contract the player holds: his club of origin for a trial player.
int Spieler_Screen_Vertrags_Team(int team, int spnr);
// Position class words.
const char* Spieler_Screen_Position_Wort(int32_t art);
// "Jahr"/"Jahre", "Monat"/"Monate" and the like by the count.
const char* Spieler_Screen_Einheit(int32_t anzahl, const char* einzahl, const char* mehrzahl);

// The save game's section of the screen: the records of the squad strip's
// four buttons (comparison, training, transfer market, line-up) and the
// closing record of their table, 92 bytes each, then one byte of the line-up
// screen: 1 when its two modes were explained already. The reader changes
// nothing until the whole section was read and refuses records of other
// numbers.
bool Spieler_Screen_Speichern(Disk_Datei* datei);
bool Spieler_Screen_Laden(Disk_Datei* datei);

// The bar of a best attribute's value on the detail page: a dark groove of
// ATTRIBUT_BALKEN_B pixels from ATTRIBUT_BALKEN_X, filled to value / 99,
// standing on the text line whose baseline is `grundlinie`.
constexpr int ATTRIBUT_BALKEN_X = 284, ATTRIBUT_BALKEN_B = 100, ATTRIBUT_BALKEN_H = 6;
void Spieler_Screen_Attribut_Balken(Bitmap* b, int grundlinie, int wert);
