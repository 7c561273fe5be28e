// The transfer market's search page, behind the squad strip's "Transfermarkt"
// button: the sources and simple filters of the player search at the top,
// the four search positions below (each a zone on a small pitch, or the goal,
// with an age and a strength range), and on the right the players that the
// search shows, strongest first.
//
// Every setting is the manager's own: the buttons in his icon block, the
// search positions in his club's search profiles. While an assistant looks
// after the transfers the search positions are his, shown and not changeable.
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "screens/squad/spieler_einsetzen_liste.h"

struct Menue_Icon;

constexpr int SUCHE_ICON_KNOPF = 803;          // the squad strip's button
constexpr int SUCHE_ICON_PANEL = 1358;         // the page's ground: while it stands the page is up
constexpr int SUCHE_ICON_UEBERSCHRIFT = 1353;  // "Suchpositionen:"
constexpr int SUCHE_ICON_LISTE_TITEL = 1359;
constexpr int SUCHE_ICON_ZEILE = 1360;                           // 1360..1381: the list's rows
constexpr int SUCHE_ZEILEN = 22;                                 // rows shown at once
constexpr int SUCHE_ICON_HOCH = 1346, SUCHE_ICON_RUNTER = 1347;  // page through the list
// The list holds at most this many rows; with more players its last row says
// that it is full.
constexpr int SUCHE_MAX_ZEILEN = 200;
// The list's own buttons, kept per manager as the line-up lists keep theirs:
// the colour sort (its button state the low half of the sort bits, its word
// the high half), the display eye (the display bits, stored alike), the quick
// sort and "only the fielded players".
constexpr int SUCHE_ICON_FARBSORT = 1330, SUCHE_ICON_ANZEIGE = 1332, SUCHE_ICON_SCHNELL = 1333;
constexpr int SUCHE_ICON_NUR_ELF = 1334;
// The portraits of the club's hired assistants above the list, at most four.
constexpr int SUCHE_ICON_ASSI[4] = {1331, 1335, 1336, 1345};
// A search position's icons: slot 0's numbers plus 23 for each further slot.
constexpr int SUCHE_ICON_SLOT_ABSTAND = 23;
constexpr int SUCHE_ICON_FELD = 1385;  // the small pitch with the slot's zone
constexpr int SUCHE_ICON_ALTER_MAX = 1387, SUCHE_ICON_ALTER_MIN = 1388;
constexpr int SUCHE_ICON_ALTER = 1389;                                               // the age slider
constexpr int SUCHE_ICON_ALTER_KNAUF_MIN = 1390, SUCHE_ICON_ALTER_KNAUF_MAX = 1391;  // its knobs
constexpr int SUCHE_ICON_STAERKE_MAX = 1393, SUCHE_ICON_STAERKE_MIN = 1394;
constexpr int SUCHE_ICON_STAERKE = 1395;                                                 // the strength slider
constexpr int SUCHE_ICON_STAERKE_KNAUF_MAX = 1396, SUCHE_ICON_STAERKE_KNAUF_MIN = 1397;  // its knobs
constexpr int SUCHE_ICON_TOR = 1402;
constexpr int SUCHE_ICON_AKTIV = 1403;
// The zone's corner handles: left top, right top, left bottom, right bottom.
constexpr int SUCHE_ICON_ECKE = 1404;

// One row of the list: a player, the club in whose list he stands, and his
// colour value 0..100 by the properties the manager sorts by; a row as the
// line-up's lists have it.
using Suche_Zeile = Liste_Zeile;

// The players the active team's search shows, from the sources its buttons
// choose (the chosen club, or the clubs of the chosen league or of all
// leagues, and the transfer market), as the line-up lists order theirs:
// forwards, midfielders, defenders, goalkeepers, inside each class the
// higher colour value first. At most `max`; `gesamt` counts all found.
std::vector<Suche_Zeile> Spieler_Suche_Liste(int aktiv_team, int max, int* gesamt);
// The sort bits that colour the search list: the chosen properties, or the
// quick-sort property while the quick sort is on.
uint32_t Spieler_Suche_Farbsort_Bits(int aktiv_team);
// The list's heading: the club's name, "Nur TM", the league's name or "Alle
// Ligen", with "+TM" where the transfer market is added.
std::string Spieler_Suche_Listen_Titel(int aktiv_team);
// A button of the source group switched: the other sources follow the rules
// (club and league exclude each other, one of the three stays on).
void Spieler_Suche_Quelle_Schalten(int aktiv_team, int icon);
// A button of the "nur" group switched: the other three go off.
void Spieler_Suche_Nur_Schalten(int aktiv_team, int icon);

// The value of a slider position: `y` pixels from the top of a track of
// `hoehe` pixels for the range min..max, the larger values at the top.
int Spieler_Suche_Regler_Wert(int y, int hoehe, int min, int max);
int Spieler_Suche_Regler_Y(int wert, int hoehe, int min, int max);

bool Spieler_Suche_Screen_Offen();
// The player menu's "Spielerkopf zentrieren": the list moves so that the
// player's row stands in the middle of the page; false when the page is not
// up or does not list him.
bool Spieler_Suche_Zentrieren(int spnr);
// A club's players changed (the player menu, an offer): the list is built
// anew while the page is up and shows players of that club (any, -1).
void Spieler_Suche_Neu(int team);
// Where the corner handle `ecke` (0 left top .. 3 right bottom) put the
// zone of a slot whose corners were `von` and `bis`, for the grid cell
// (zeile, spalte) under the pointer, clamped to the grid: the new corners.
void Spieler_Suche_Ecke_Setzen(int ecke, int zeile, int spalte, uint16_t* von, uint16_t* bis);
// The list as the page holds it (every player the search shows) and the
// first of its rows shown.
const std::vector<Suche_Zeile>& Spieler_Suche_Angezeigt();
int Spieler_Suche_Erste_Zeile();
void Spieler_Suche_Screen_Bauen(Menue_Icon* icon, uint32_t flags);
// The squad strip's button, for the other squad pages to show.
Menue_Icon* Spieler_Suche_Leiste();
void Spieler_Suche_Screen_Init();
