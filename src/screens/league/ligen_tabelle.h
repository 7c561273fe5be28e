// The league table screen "Tabelle & Paarungen": for the competition the
// manager chose with one of seven competition buttons, the pairings and
// results of one match day or cup round at the top, a table-position graph
// of his club beside them and, below, the league table over a range of match
// days in one of several modes (current season, home or away only, one half
// only, projected, eternal, past final tables, past winners).
//
// Every choice lives in the current manager's icon block, keyed by icon
// number, so that each manager at the machine finds the screen as he left
// it, also after loading a game. The frame's league tab opens the screen
// through the first entry (2502) of the five-entry league sub-menu.
//
// The menu frame of this program keeps its tab bar at the bottom (y 440 to
// 480): the screen fills x 0..596, y 40..440 with fixtures, graph and table
// stacked, or fixtures and table side by side in the split layout.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Bitmap;
struct Menue_Icon;
struct Menue_Kontextmenue;
struct Spiele_Tabelle;

// --- Icon numbers (and the manager's icon-block entries of the same number) ---

constexpr int LIGA_ICON_TABELLE_MENUE = 2502;  // the sub-menu entry that opens the screen
constexpr int LIGA_ICON_KALENDER_MODUS = 2504;
constexpr int LIGA_ICON_SPIELTAG_LEISTE = 2509;
constexpr int LIGA_ICON_SPIELTAG = 2510;         // word: the match day, 1-based over all stages
constexpr int LIGA_ICON_PAARUNGEN_KNAUF = 2508;  // the knob of the fixtures' scroll bar
constexpr int LIGA_ICON_TABELLEN_KNAUF = 2512;   // the knob of the table's scroll bar
constexpr int LIGA_ICON_TABELLE_TITEL = 2513;
constexpr int LIGA_ICON_PAARUNGEN_TITEL = 2514;
constexpr int LIGA_ICON_AKTUELL = 2515;  // jump to the current match day
constexpr int LIGA_ICON_TIPP = 2516;
constexpr int LIGA_ICON_NUR_TEAM = 2517;  // button: the club filter; word: its club (0xFFFF none)
constexpr int LIGA_ICON_MARKE_BESTER = 2518;
constexpr int LIGA_ICON_GRAFIK_TITEL = 2519;
constexpr int LIGA_ICON_VON = 2520;  // word: first match day of the range, 1-based in the stage
constexpr int LIGA_ICON_BIS = 2521;  // word: last match day of the range
constexpr int LIGA_ICON_HEIM = 2522;
constexpr int LIGA_ICON_AUSWAERTS = 2523;
constexpr int LIGA_ICON_TORDIFFERENZ = 2524;
constexpr int LIGA_ICON_TORE = 2525;
constexpr int LIGA_ICON_GEGENTORE = 2526;
constexpr int LIGA_ICON_HALBZEIT_1 = 2527;
constexpr int LIGA_ICON_HALBZEIT_2 = 2528;
constexpr int LIGA_ICON_SAISON = 2529;
constexpr int LIGA_ICON_EWIG = 2530;
constexpr int LIGA_ICON_PROGNOSE = 2531;
constexpr int LIGA_ICON_HISTORISCH = 2532;  // word: the year of the final table
constexpr int LIGA_ICON_WETTBEWERB = 2533;  // 2533..2539: the seven competition buttons
constexpr int LIGA_WETTBEWERB_KNOEPFE = 7;
constexpr int LIGA_ICON_GRAFIK = 2540;
constexpr int LIGA_ICON_ZWEI_SPALTEN = 2541;
constexpr int LIGA_ICON_DETAILS = 2542;
constexpr int LIGA_ICON_SPLIT = 2544;  // fixtures and table side by side
constexpr int LIGA_ICON_PAARUNG_DETAILS = 2545;
constexpr int LIGA_ICON_NAECHSTES_SPIEL = 2550;  // set by the game loop, consumed on opening
constexpr int LIGA_ICON_GRUPPE = 2565;           // word: the parallel group, 0-based
constexpr int LIGA_ICON_POKAL = 2558;            // 2558..2563: cups the manager's club is still in
constexpr int LIGA_POKALE = 6;
constexpr int LIGA_ICON_GRUPPEN_LEISTE = 2564;
constexpr int LIGA_ICON_SIEGER = 2566;
constexpr int LIGA_ICON_KALENDER_RUECKSPIEL = 2567;  // calendar mode: the second leg's date
constexpr int LIGA_ICON_KALENDER_HINSPIEL = 2568;    // calendar mode: the (first leg's) date
constexpr int LIGA_SLAVE_KALENDER_BILD = 43;         // the calendar buttons' small picture
constexpr int LIGA_ICON_MARKE_SCHLECHTESTER = 2570;
constexpr int LIGA_ICON_VON_BIS_LEISTE = 2571;  // the track of the range markers
constexpr int LIGA_ICON_KNOPF_WORT = 1687;      // 1687..1693: competition id of button 2533 + i
// The rows: one icon per table line and per fixtures line. Their numbers are
// their own: the registry gives one record per number, and the search
// page's controls stand on 1385..1474.
constexpr int LIGA_ICON_TABELLENZEILE = 1743;  // 1743..1782
constexpr int LIGA_TABELLENZEILEN = 40;
constexpr int LIGA_ICON_PAARUNGSZEILE = 1783;  // 1783..1812
constexpr int LIGA_PAARUNGSZEILEN = 30;
// The fixtures list holds at most 66 lines (three cells each from a pool of
// 200): every match of one club over a season of 34 match days, and a cup
// round of 32 pairings with their detail lines, fit whole.
constexpr int LIGA_PAARUNGEN_MAX = 66;

// --- Texts of the table (pure, for the screen and for tests) ------------------

// n printed with "%#4d"; a positive n gets a plus sign right before its first
// digit. The text stays until the next call.
const char* Ligen_Tabelle_Zahl_Mit_Vorzeichen(int n);
// The match days d with von <= d <= bis (0-based; von raised to 0) on which the
// row's result code is `art` (0 win, 1 draw, 2 defeat); `wo` 0 all, 1 home
// only, 2 away only.
int Ligen_Tabelle_Ergebnisse_Zaehlen(const Spiele_Tabelle* tabelle, int zeile, int art, int von, int bis, int wo);
// The trend letter of a club on a match day (0-based) of a stage: "s", "u", "n"
// at home, "S", "U", "N" away, "-" without a result; its colour in `farbe`.
// Goals are those of the minute range when one is given (-1, -1 = all), the
// forecast when `prognose` is set and the match is unplayed; a second leg adds
// its goals with the sides exchanged.
char Ligen_Tabelle_Trend_Buchstabe(int32_t wettbewerb, int spieltag, int team, int von_minute, int bis_minute,
                                   bool prognose, uint32_t* farbe);
// The sort flags the option buttons ask for (31 less what they take away).
int Ligen_Tabelle_Sortier_Flags(bool heim, bool auswaerts, bool tordifferenz, bool tore, bool gegentore);

// One line of the table or of the fixtures: its cells (mark-up of the text
// output, tab stops relative to the cell's x, which is relative to the line),
// its column shift and row, the club it stands for (-1 none) and, for a
// pairing, the away club and the stored match.
struct Ligen_Zelle {
  int x = 0, breite = 0;
  std::string text;
};
struct Ligen_Zeile {
  std::vector<Ligen_Zelle> zellen;
  int x = 0, reihe = 0;
  int team = -1;
  int zweites_team = -1;
  int32_t wettbewerb = -1;
  int runde = -1, paarung = -1;
  bool gespielt = false, zwei_spiele = false;
  int leg = 0;  // the leg whose record a line of one record shows (0 first, 1 second)
  int art = 0;  // 0 club row or pairing, 1 gap marker, 2 plain text, 3 winner row
  // The text of the cell at `x` (relative to the line), "" when none.
  const std::string& text_bei(int x) const;
};

// What the table half shows, built by Ligen_Tabelle_Tabelle_Text.
struct Ligen_Tabelle_Inhalt {
  std::string titel;
  std::vector<Ligen_Zeile> zeilen;
  int torklasse = 1;
};
// What the fixtures half shows, built by Ligen_Tabelle_Paarungen_Text.
struct Ligen_Paarungen_Inhalt {
  std::string titel;
  std::vector<Ligen_Zeile> zeilen;
};

// The table half as the current manager's options ask for it.
const Ligen_Tabelle_Inhalt& Ligen_Tabelle_Tabelle_Text();
// The fixtures half.
const Ligen_Paarungen_Inhalt& Ligen_Tabelle_Paarungen_Text();
// The index of the club's pairing on a match day (0-based) of a stage, -1 when none.
int Ligen_Tabelle_Paarung_Von_Team(int32_t wettbewerb, int spieltag, int team);
// The stored matches of the club over every stage and group of the competition.
int Ligen_Tabelle_Anz_Spiele_Team(int32_t wettbewerb, int team);

// --- Lists of competitions ---------------------------------------------------

// Each fills `liste` (LIGA_LISTE_MAX entries, first all set to -1, ended by -1)
// and returns the count.
constexpr int LIGA_LISTE_MAX = 128;
// The competitions of one display level: those of `id`'s display group, in
// table order (the competition alone when it has no group).
int Ligen_Tabelle_Horizontale_Liste(int32_t id, int32_t* liste);
// Whether `a` stands above `b` in their league tree (met before it walking
// the levels from the root and, within a level, its display group), or below
// it; both false when either is outside the tree of the other.
bool Ligen_Tabelle_Steht_Ueber(int32_t a, int32_t b);
bool Ligen_Tabelle_Steht_Unter(int32_t a, int32_t b);

// --- The screen's state -------------------------------------------------------

// The competition id of the competition button that is on (0 when none is).
int32_t Ligen_Tabelle_Get_Aktiven_Wettbewerb();
// The stage (plus the group) shown: the one holding the selected match day.
int32_t Ligen_Tabelle_Aktive_Runde(int* a, int* gesamt);
// The current stage of the active competition; current = its played match
// days plus those of the stages before it, gesamt = all match days.
int32_t Ligen_Tabelle_Get_Spieltag_Info(int* aktuell, int* gesamt);
// Makes a competition active at a match day (1-based, counted over its stages).
void Ligen_Tabelle_Wettbewerb_Buttons(int32_t wettbewerb, int spieltag, bool neu_zeichnen);
// The letters competition button i (0..6) shows for the current manager;
// empty while it holds no competition.
std::string Ligen_Tabelle_Knopf_Kuerzel(int i);
void Ligen_Tabelle_Wettbewerb_Setzen(int32_t wettbewerb);
// The game loop's "show my next match" at the start of a manager's turn
// (the current manager's, or the given club's).
void Ligen_Tabelle_Button_An_Aus(int team = -1);
// Whether the table-position graph applies to the shown stage and club.
bool Ligen_Tabelle_Grafik_Moeglich();
// The club the graph and the popup are about: the filter club while the
// filter is on, else the manager's.
int Ligen_Tabelle_Grafik_Team();
// The label of the past final tables' button: "Hist. Tab. 2000", its year
// replaced by the one chosen.
std::string Ligen_Tabelle_Hist_Beschriftung();
// The option buttons greyed or enabled by the mode that is on.
void Ligen_Tabelle_Optionen_Sperren();
// The range check: with `zuruecksetzen` "von" back to 1 when it lies beyond
// the played match days and "bis" on the last played one.
void Ligen_Tabelle_Tabelle_Scrollbar_Check(bool zuruecksetzen);

// --- Procedures of the icons --------------------------------------------------

void Ligen_Tabelle_Screen_Prozedur(Menue_Icon* icon, uint32_t flags);
void Ligen_Tabelle_Screen_Oeffnen();
void Ligen_Tabelle_Neu_Aufbauen();
// After a competition button took another competition (its chooser, or the
// player comparison's trophy buttons, which share the words): the seven
// buttons re-read, the given one clicked, everything rebuilt.
void Ligen_Tabelle_Refresh(int knopf_nummer);
// A result's click: in calendar mode the calendar's magnifier moves to the
// date of that match day (0-based in the stage).
void Ligen_Tabelle_Spiel_Im_Kalender(int32_t wettbewerb, int runde);
void Ligen_Tabelle_Wettbewerb_Button_Klick(Menue_Icon* icon, uint32_t flags);
void Ligen_Tabelle_Optionen_Klick(Menue_Icon* icon, uint32_t flags);
void Ligen_Tabelle_Paarungen_Optionen_Klick(Menue_Icon* icon, uint32_t flags);
void Ligen_Tabelle_Team_Klick(Menue_Icon* icon, uint32_t flags);
// The graph, its title and the markers of the places still within reach.
void Ligen_Tabelle_Tabplatzgrafik_Refresh(Menue_Icon* icon, uint32_t flags);
void Ligen_Tabelle_Grafik_Titel_Refresh(Menue_Icon* icon, uint32_t flags);
void Ligen_Tabelle_Erreichbare_Plaetze_Refresh(Menue_Icon* icon, uint32_t flags);
// The help of a club row: a picture of the club's header, next opponent and
// its curves of table place and home and away trend ("°rp" and the picture's
// handle), or its name.
const char* Team_Hilfetext_Team_Vund(Menue_Icon* icon);
// The best and worst place (0-based) a club can still reach in a league stage
// with its remaining matches; false for a club outside it.
bool Ligen_Tabelle_Erreichbare_Plaetze(int32_t wettbewerb, int team, int* bester, int* schlechtester);
// The y of a place band's top (0-based place p of n) in the graph: the scale
// never divides by zero, a stage of one club is one band.
int Ligen_Tabelle_Band_Y(int p, int n);
// The baseline of a reachable-place marker's number in the graph (0 its
// top): the best place 2 pixels above its height on a scale of 98 pixels
// over the stage's clubs, the worst 10 below it; never outside the graph.
int Ligen_Tabelle_Marke_Y(int platz, int teams, bool schlechtester);
// The graph's 5 x 5 pictures, one row of five pixels a byte (the high bit
// leftmost): the dot pattern of a bar, the round cap on its top and the tick
// of the base line under it.
using Ligen_Tabelle_Muster = std::array<uint8_t, 5>;
const Ligen_Tabelle_Muster& Ligen_Tabelle_Punkt_Muster();
const Ligen_Tabelle_Muster& Ligen_Tabelle_Kappen_Muster();
const Ligen_Tabelle_Muster& Ligen_Tabelle_Strich_Muster();
// A pattern at (x, y), its rows repeated down `hoehe` pixels, in one colour.
void Ligen_Tabelle_Muster_Zeichnen(Bitmap* ziel, int x, int y, const Ligen_Tabelle_Muster& muster, int hoehe,
                                   uint16_t farbe);

// The cups (main ids) the manager's club is still in, as the cup icons show
// them from the right: the first one stands in the last icon.
std::vector<int32_t> Ligen_Tabelle_Pokale();
void Ligen_Tabelle_Pokal_Klick(Menue_Icon* icon, uint32_t flags);

// The calendar buttons: in calendar mode (the calendar stands where the table
// was) they show the date of the selected match day, the first leg's
// ("H: ") and the second leg's ("R: ") for a competition of two legs, and a
// click moves the calendar's magnifier to that date.
// The day number of a leg (0 first, 1 second) of the selected match day; -1
// without a competition, or for a second leg the competition does not play.
int32_t Ligen_Tabelle_Kalender_Tag(int leg);
// The buttons' text (the small calendar picture, then the date).
std::string Ligen_Tabelle_Kalender_Text(int leg);
// Puts the buttons up in calendar mode (the second leg's only for two legs)
// and takes them off otherwise.
void Ligen_Tabelle_Kalender_Buttons_Zeigen();
void Ligen_Tabelle_Kalender_Button_Refresh(Menue_Icon* icon, uint32_t flags);
void Ligen_Tabelle_Kalender_Button_Klick(Menue_Icon* icon, uint32_t flags);

// A title for a width: as it is when it fits in `font`, else in `klein`, else
// cut behind "..." (its closing mark-up kept) until it fits in `klein`.
struct Font;
std::string Ligen_Tabelle_Titel_Kuerzen(const std::string& titel, int breite, Font* font, Font* klein);

// The match data of a result line as a list (the table's and the team
// comparison's right click): a tie of two legs shows the first leg's, each
// further call on the same tie the other leg's. Null when there are none.
Menue_Kontextmenue* Ligen_Tabelle_Spiel_Daten(const Ligen_Zeile& zeile);

// Draws row `reihe` of a list of lines (the table's or the fixtures') into
// `b` at height `y`, `breite` wide and `hoehe` high: the row's ground in
// alternating colours, the lines of club `team` underlaid (over
// `markierung_breite` pixels when above 0, else to the row's end), gap
// markers as gold dashes and the cells' texts. The table screen's rows and
// the team comparison's fixtures both draw through it.
void Ligen_Tabelle_Zeile_Zeichnen(Bitmap* b, int y, int breite, int hoehe, const std::vector<Ligen_Zeile>& zeilen,
                                  int reihe, int team, int markierung_breite);

// The action of the "%d. Spieltag" button without the screen's rebuild:
// the match day after the played ones, the table's range from the first to
// the last played, the calendar's magnifier to that match day's date.
void Ligen_Tabelle_Aktueller_Spieltag();
// That button's caption: the shown stage's next match day.
std::string Ligen_Tabelle_Aktuell_Text();
// The caption the "nur" button (a club's matches only) was last drawn with.
const std::string& Ligen_Tabelle_Nur_Team_Beschriftung();

// Calendar mode (the calendar chosen in the planning strip): puts the
// screen's competition buttons, the fixtures' buttons and the fixtures of
// the chosen competition and match day above the calendar; their clicks
// work as on the table screen, the table half stays idle.
void Ligen_Tabelle_Kalender_Haelfte_Oeffnen();
// The same upper half above the team comparison's chart (the comparison
// screen opened from the planning strip): the comparison compares the clubs
// of the competition whose button is on, and a club clicked in its chart
// filters the fixtures as a club of the table does.
void Ligen_Tabelle_Vergleich_Haelfte_Oeffnen();

// Whether the screen is up.
bool Ligen_Tabelle_Offen();
// Registers the sub-menu entry (the frame's league tab opens it).
void Ligen_Tabelle_Init();
void Ligen_Tabelle_Exit();

// The pictures of the screen (second resource file).
constexpr int LIGA_BILD_PANEL = 5280;
constexpr int LIGA_BILD_AKTUELL = 5281;     // 5281..5285: fixture options
constexpr int LIGA_BILD_OPTION = 5286;      // 5286..5299: table options in button order
constexpr int LIGA_BILD_GRAFIK = 5300;      // graph background
constexpr int LIGA_BILD_WETTBEWERB = 5301;  // competition button face
constexpr int LIGA_BILD_POKAL = 5302;       // cup icon face
