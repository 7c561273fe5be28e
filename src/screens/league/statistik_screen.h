// The club statistics screen "Informationen %s": one club at a time on
// fourteen pages chosen by a column of buttons (series facts, coming
// matches, history, a comparison with another club, squad figures, the
// table-place curve, four quarter-hour charts and four player lists), under
// a header with the club's crest, manager, place, the places still within
// reach and a prognosis. Two toggles keep only home or away matches and a
// button keeps one competition. The frame's statistics tab opens it for the
// manager's club; the selection stays between openings.
//
// The menu frame of this program keeps its tab bar at the bottom (y 440 to
// 480): the screen fills x 0..596, y 40..440, its filters and the club
// stepping buttons in a strip along its bottom edge.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Bitmap;
struct Menue_Icon;
struct Menue_Kontextmenue;

constexpr int STATISTIK_ICON_MENUE = 1134;  // the sub-menu entry the statistics tab opens
constexpr int STATISTIK_ICON_FERTIG = 1135;
constexpr int STATISTIK_ICON_WAPPEN = 1145;
constexpr int STATISTIK_ICON_HEIM = 1154;
constexpr int STATISTIK_ICON_AUSWAERTS = 1155;
constexpr int STATISTIK_ICON_WETTBEWERB = 1156;  // word: the chosen competition
constexpr int STATISTIK_ICON_SEITE = 1163;       // 1163..1176: the page buttons
constexpr int STATISTIK_SEITEN = 14;
constexpr int STATISTIK_ICON_ZURUECK = 1209, STATISTIK_ICON_VOR = 1210;
constexpr int STATISTIK_ICON_HINTERGRUND = 1162;

// The pictures (second resource file).
constexpr int STATISTIK_BILD_FERTIG = 4494;
constexpr int STATISTIK_BILD_ZURUECK = 4496, STATISTIK_BILD_VOR = 4497;
constexpr int STATISTIK_BILD_SEITE = 4500;  // 4500..4513
constexpr int STATISTIK_BILD_HEIM = 4514, STATISTIK_BILD_AUSWAERTS = 4515;
constexpr int STATISTIK_BILD_WETTBEWERB = 4440;
// The frame's decorations, the table-place curve's board, the charts' axes,
// and the comparison's strength-ratio bar with the two sides' lines beside it.
constexpr int STATISTIK_BILD_ZIER_LINKS = 4492, STATISTIK_BILD_ZIER_OBEN = 4493;
constexpr int STATISTIK_BILD_KURVENBRETT = 4517;
constexpr int STATISTIK_BILD_ACHSE_HOCH = 4521, STATISTIK_BILD_ACHSE_QUER = 4522;
constexpr int STATISTIK_BILD_TEILE_GAST = 4523, STATISTIK_BILD_TEILE_HEIM = 4524;
constexpr int STATISTIK_BILD_BALKEN = 4525;

// The page labels in button order.
extern const char* const Statistik_Seiten_Namen[STATISTIK_SEITEN];

// The value of a strength-ratio bar, 0..20 (10 balance), from the home
// club's share 0..100 of a pair of lines.
int Statistik_Balken_Wert(int anteil);

// The player lists: the figures of a row and the key it is ranked by.
enum Statistik_Liste { LISTE_ZWEIKAEMPFE = 0, LISTE_FOULS = 1, LISTE_SCORER = 2, LISTE_KARTEN = 3 };
struct Statistik_Listenzeile {
  int spieler = -1;
  int32_t werte[4] =
      {};  // duels: duels, won, percentage; fouls; goals, assists, scores; yellow, yellow-red, red, total
  int64_t schluessel = 0;
};
// Fills the derived figures and the key of a row whose first figures are set
// (duels and duels won; fouls; goals and assists; the three cards).
void Statistik_Listenzeile_Rechnen(Statistik_Liste liste, Statistik_Listenzeile* z);
// Ranks rows by their key, highest first, equal keys in their order.
void Statistik_Liste_Ordnen(std::vector<Statistik_Listenzeile>* zeilen);

// The lines of the series page's layout: the distance between rows for n lines.
int Statistik_Serien_Abstand(int n);

// Makes the club the selected one with today's opponent (or itself) as the
// comparison pair and its league, and builds the screen.
void Statistik_Team_Setzen(int team);
// The selection set again and the page that is on rebuilt.
void Statistik_Auswahl_Setzen(bool aus_menue, int team);
void Statistik_Seite_Bauen();
// The competition (-1 all) and venue (0 all, 1 home, 2 away) the filters ask for.
void Statistik_Filter_Lesen(int32_t* wettbewerb, int* ort);
void Statistik_Screen_Schliessen();
bool Statistik_Screen_Offen();
// The selected club and the comparison pair.
int Statistik_Team();
void Statistik_Vergleich(int* heim, int* gast);
// The texts the page that is on shows, line by line, for tests.
const std::vector<std::string>& Statistik_Seiten_Text();

// Opens the screen for a club from anywhere (the club menu of club icons).
void Statistik_Screen_Oeffnen(int team);

// The club's crest 3 pixels smaller than the target over a soft shadow of
// five one-colour copies; `hell` takes the light shadow for dark grounds.
void Statistik_Wappen_Zeichnen(Bitmap* ziel, int team, bool hell);
// The competition chooser "Liga auswählen:": the top-level competitions, the
// one of `aktuell` ticked; a choice calls `gewaehlt` with its id.
Menue_Kontextmenue* Statistik_Liga_Kontextmenue(int32_t aktuell, void (*gewaehlt)(int32_t id));
// The menu of a club icon: the clubs of the club's league, the club ticked;
// choosing one opens its "Informationen". The icon version reads the club
// from the icon's third word, as the club help does.
Menue_Kontextmenue* Team_Kontextmenue_Fuer(int team);
Menue_Kontextmenue* Team_Kontextmenue_Bauen(Menue_Icon* icon);

void Statistik_Screen_Prozedur(Menue_Icon* icon, uint32_t flags);
void Statistik_Screen_Init();
void Statistik_Screen_Exit();
