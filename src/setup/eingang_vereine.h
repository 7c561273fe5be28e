// The lower half of the configuration editor: the clubs of the current league
// (or of a pool of clubs without a league) as a row of crests and the players
// of the current club as a row of small icons. The height of each icon shows
// a chosen value; dragging an icon up or down changes it, a crest dropped on
// another league or a pool moves the club, a player dropped on another crest
// changes his club, and the waste bin deletes.
#pragma once

#include <cstdint>
#include <string>

struct Menue_Icon;
struct Menue_Kontextmenue;

enum : int {
  VEREINE_ICON_SPIELER = 0,       // 0..299: the player icons
  VEREINE_ICON_WAPPEN = 300,      // 300..498: the crests
  VEREINE_ICON_KATEGORIE = 1009,  // 1009 player property, 1010 club value, 1011 strength
  VEREINE_ICON_POOL = 1012,       // 1012..1018: the pools of clubs without a league
  VEREINE_ICON_GRUPPE = 1027,     // 1027..1030: keepers, defenders, midfielders, forwards
  VEREINE_ICON_ALLE_FELD = 1026,  // all three field-player groups at once
  VEREINE_ICON_REIHEN = 1033,     // the field behind both rows
  VEREINE_ICON_HILFE = 1032,      // the help panel while an icon is dragged
};
constexpr int VEREINE_POOLS = 7;
constexpr int VEREINE_MAX_WAPPEN = 199;
constexpr int VEREINE_MAX_SPIELER = 300;
// The current league while a pool is shown.
constexpr int32_t EDITOR_POOL = -2;

// The geometry of the value bars: an icon's top y between the maximum and
// the minimum of its value.
constexpr int WAPPEN_Y_MAX = 335, WAPPEN_Y_MIN = 411;
constexpr int SPIELER_Y_MAX = 335, SPIELER_Y_MIN = 389;

// The state of a program start: category "Team-Wert" with the seats, every
// position group on, no pool, no club.
void Eingang_Vereine_Zuruecksetzen();
// Puts the row icons on the editor's screen and builds both rows, with `team`
// the current club; takes them off again.
void Eingang_Vereine_Starten(int team);
void Eingang_Vereine_Beenden();
// The league chosen in the league view: its clubs and the first one's players.
void Eingang_Vereine_Liga_Gewaehlt();
// Both rows anew.
void Eingang_Team_Scrollscreen_Bauen();
void Eingang_Spieler_Scrollscreen_Bauen();

int Eingang_Pool_Modus();  // 0..6, -1 none
void Eingang_Pool_Waehlen(int pool);
int Eingang_Vereine_Team();  // the club whose players are shown
void Eingang_Vereine_Team_Setzen(int team);
// The clubs of a pool (sorted like the row), at most `max`.
int Eingang_Pool_Teams(int pool, int32_t* teams, int max);

// Category 0 player property, 1 club value, 2 strength, with the entry chosen
// in its list.
void Eingang_Kategorie_Setzen(int kategorie, int eintrag);
// The club value mode: 0 seats, 1 terrace places, 2 variance, 3 and above a
// strength field's average; -1 while a player property is chosen.
int Eingang_Team_Wert_Modus();
// The player field shown by the player row, -1 while a club value is chosen.
int Eingang_Spieler_Feld();
int Eingang_Staerke_Feldcode(int eintrag);
int Eingang_Eigenschaft_Feldcode(int eintrag);
// Position group 0..3 shown and counted.
void Eingang_Gruppe_Setzen(int gruppe, bool an);
// A click on a position filter (VEREINE_ICON_GRUPPE + group, or
// VEREINE_ICON_ALLE_FELD): keepers and field players exclude each other.
void Eingang_Gruppe_Klicken(int nummer);
int Eingang_Gruppen_Bits();

// The range of a player field for a club's players.
void Eingang_Spielerbutton_Min_Max(int feld, int team, int32_t* min, int32_t* max);
// The range of a stadium's seated or terrace places on the crests' bar.
void Eingang_Min_Max_Visuell_Stadionplaetze(int32_t* min, int32_t* max);
// A club's value and range in the club value mode.
void Eingang_Team_Wert(int team, int32_t* wert, int32_t* min, int32_t* max);
// The top y of a crest or player icon for its value, and the value a drop at
// y stands for.
int Eingang_Team_Hoehe(int team);
int Eingang_Spieler_Hoehe(int spnr, int team);
// The name line of a player card: "%d %s" (shirt number and surname), or
// "?? %s" for a player of a club other than `aktuell` while other clubs'
// values are hidden.
std::string Eingang_Spielerkarte_Text(int spnr, int team, int aktuell, bool werte_zeigen);
int32_t Eingang_Wert_Aus_Hoehe(int y, int32_t min, int32_t max, bool wappen);

// Moving and deleting. A club into another league (EDITOR_POOL: out of every
// league); a player to another club or out of his. Refused for the transfer
// market and the youth team, with the message. True when done.
bool Eingang_Team_Liga_Wechseln(int team, int32_t liga);
bool Eingang_Spieler_Verschieben(int spnr, int von, int nach);
bool Eingang_Spieler_Loeschen(int spnr, int team);
// A club's players (or only `spnr`) taken from the strength range
// [omin, omax] to [nmin, nmax]: each strength keeps its place in the range.
void Eingang_Spieler_Staerken_Umrechnen(int team, int spnr, int32_t omin, int32_t omax, int32_t nmin, int32_t nmax);
// A drop of a crest at y: the value stored by the club value mode.
void Eingang_Team_Wert_Setzen(int team, int y);
// A drop of a player at y: the player field set.
void Eingang_Spieler_Wert_Setzen(int spnr, int team, int y);

// What the help panel says while a crest or a player icon is dragged to y:
// the value its height stands for (or, above a crest's bar, that the club
// goes to another league).
std::string Eingang_Hilfetext_Move_Team(int team, int y);
std::string Eingang_Hilfetext_Spieler(int spnr, int team, int y);

// The help panel: shown with `text` (a "^l" breaks the line) or taken away.
// Its text stays empty while it is hidden.
void Eingang_Hilfe(bool zeigen, const char* text);
const std::string& Eingang_Hilfe_Text();

// The menus of a crest ("Daten ändern" opens the club editor, "Verein
// löschen") and of a player icon ("Daten ändern" opens the player editor over
// the club's players, "Spieler löschen").
Menue_Kontextmenue* Eingang_Verein_Kontextmenue(Menue_Icon* icon);
// A crest's name as its top line shows it in `breite` pixels: whole, else the
// short name whole, else the one of them with letters left cut and ending in
// "...", else nothing.
std::string Eingang_Wappen_Name(int team, int breite);
Menue_Kontextmenue* Eingang_Spieler_Kontextmenue(Menue_Icon* icon);
// The menu of a pool button: "Neuen Verein hinzufügen" (not for the pools of
// countries).
Menue_Kontextmenue* Eingang_Pool_Kontextmenue(Menue_Icon* icon);

// When the editor is left: false when an ordinary club has fewer than 11
// players (after the question for each such club, which may stop the check).
bool Eingang_Spielerzahl_Pruefen();
