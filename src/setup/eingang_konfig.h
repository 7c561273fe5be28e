// The choice among the numbered configuration sets: the sets of players, teams
// and competitions found in the configuration folder, the set chosen and the
// set loaded per kind, the consistency light that tells whether the three
// chosen sets fit together, and loading them into the running set-up; the
// start-options screen of a new game that shows them; the club-swap dialog of
// the game's start; new players for a club.
#pragma once

#include <cstdint>

struct Menue_Icon;
struct Menue_Kontextmenue;

enum : int { KONFIG_SPIELER = 0, KONFIG_TEAMS = 1, KONFIG_WETTBEWERBE = 2, KONFIG_ARTEN = 3 };
constexpr int KONFIG_MAX_SAETZE = 20;

// The start-options screen's icons.
enum : int {
  KONFIG_ICON_SPIELER = 946,  // 946..948: the lists of the three kinds
  KONFIG_ICON_TEAMS = 947,
  KONFIG_ICON_WETTBEWERBE = 948,
  KONFIG_ICON_HINTERGRUND = 970,
  KONFIG_ICON_START_OPTIONEN = 974,
  KONFIG_ICON_SCHNELLSPIEL = 975,
  KONFIG_ICON_AMPEL = 976,
  KONFIG_ICON_WEITER = 977,
  KONFIG_ICON_LADEN = 978,
  KONFIG_ICON_SZENARIO = 979,
};
// The club-swap dialog's icons.
enum : int { TAUSCH_ICON_PANEL = 952, TAUSCH_ICON_KNOPF = 953, TAUSCH_ICON_VEREIN = 954 };

// A new game starts from the sets its start-up read: the players' and teams'
// last sets and the first competition set.
void Eingang_Konfigurationen_Neues_Spiel();
// Lists the sets of the three kinds in the configuration folder (at most 20
// each, by set number) with their info texts. The set loaded stays chosen.
void Eingang_Konfigurationen_Lesen();
int Eingang_Konfigurationen_Anzahl(int art);
// Set index (0-based, the file's number - 1) of a list entry, -1 for none.
int32_t Eingang_Konfiguration_Set(int art, int eintrag);
const char* Eingang_Konfiguration_Info(int art, int eintrag);
// The entry chosen, and the set index loaded.
int Eingang_Konfiguration_Gewaehlt(int art);
int32_t Eingang_Konfiguration_Geladen(int art);
void Eingang_Konfiguration_Waehlen(int art, int eintrag);

// Why the chosen sets do not fit, for the light and its messages.
enum class Konfig_Passung { Ja, Teams_Fehlen, Spieler_Fehlen, Unbekannt };
// The chosen sets fit when the team set holds every team the competition set
// names and the player set every player the team set lists. The team and
// number of the first missing player go to the out values when asked.
Konfig_Passung Eingang_Konfigurationen_Passen(const char** team = nullptr, int32_t* spieler = nullptr);
// The help text of the button that ends the start settings: while the light
// is not green it says that the button waits for green.
const char* Eingang_Weiter_Info();
// Makes entry `eintrag` of the kind the chosen one and loads what is chosen;
// a set that does not fit is refused with its message and the chosen entry
// goes back. True when the chosen sets are the loaded ones afterwards.
bool Eingang_Config_Kontext_Menue_Call(int art, int eintrag);
// Loads the chosen sets where they differ from the loaded ones. A player set
// goes into the game only once it has been read whole; a faulty file leaves the
// players as they were. False (nothing changed) when they do not fit.
bool Eingang_Konfigurationen_Laden();

// The start-options screen: the configuration lists with the light, the start
// options, the quick-game button and the button that ends the start settings
// (only with the light green). 0 when it ended, 99 for a scenario.
int Eingang_Startoptionen_Screen();
// The scenarios of the scenario folder (".vsz" files, at most 30, by name
// without the extension) that the screen offers, and the one chosen there
// for the start to load: its file name without extension, empty for none.
constexpr int EINGANG_SZENARIEN_MAX = 30;
int Eingang_Szenarien_Lesen();
const char* Eingang_Szenario_Name(int nr);
const char* Eingang_Szenario_Gewaehlt();
void Eingang_Szenario_Vergessen();
void Eingang_Konfig_Liste_Refresh(Menue_Icon* icon, uint32_t flags);

// The club-swap dialog of a manager whose club does not play in his chosen
// start league: proposes the last club of that league without a manager, lets
// him pick another one and returns the club to swap with (-1 none).
int Eingang_Verein_Tauschen_Dialog(int team, int32_t liga);

// Every club's players out of its list (one club, or all with -1).
void Eingang_Teams_Leeren(int team);
// New players for a club (the transfer market and the youth team refuse them).
// The number of players made.
int Eingang_Spieler_Hinzufuegen(int anzahl, int team);
// One new player in the club's thinnest line: the number of the record, -1 when
// none could be made.
int Eingang_Neuer_Spieler(int team);
// A new club of a country ("Neuer Verein %d"), put into league `liga` (a
// competition id; none keeps it without a league) with the middle of that
// level's strength band and `spieler` new players: its number, -1 when the team
// table could not grow.
int Eingang_Neuer_Verein(int32_t land, int32_t liga, int spieler);
