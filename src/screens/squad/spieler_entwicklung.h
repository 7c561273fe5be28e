// The player screen's development page and its marks charts. The page shows
// how a player's values went over the last year: one curve of a strength
// category (overall, a group or one of the nine main attributes) and one of a
// special attribute, each over the 52 weeks the manager's development records
// keep of his own players. The two choices are the manager's, kept in his icon
// block, so every manager finds the page as he left it. The marks charts show
// the player's marks or minutes played in his last 16 matches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Bitmap;

// Icons of the page: the two choosers, the two charts, their value labels.
constexpr int ENTWICKLUNG_ICON_WAHL_STAERKE = 880;
constexpr int ENTWICKLUNG_ICON_WAHL_KATEGORIE = 881;
constexpr int ENTWICKLUNG_ICON_KURVE_STAERKE = 882;
constexpr int ENTWICKLUNG_ICON_KURVE_KATEGORIE = 883;
constexpr int ENTWICKLUNG_ICON_WERTE_STAERKE = 884;
constexpr int ENTWICKLUNG_ICON_WERTE_KATEGORIE = 885;

constexpr int ENTWICKLUNG_WOCHEN = 52;

// The two choice tables: strength categories (0 overall, 1 Kondition, 2..4
// its attributes, 5 Intelligenz, 6..8, 9 Technik, 10..12) and the special
// attributes 9..23 (entry = attribute - 9).
enum Spieler_Kurven_Tabelle : int { KURVEN_STAERKE = 0, KURVEN_KATEGORIE = 1 };
constexpr int KURVEN_STAERKE_EINTRAEGE = 13;
constexpr int KURVEN_KATEGORIE_EINTRAEGE = 15;

const char* Spieler_Kurven_Name(int tabelle, int eintrag);
// Whether the player's line has the entry's attributes (overall: always).
bool Spieler_Kurve_Angeboten(int spnr, int tabelle, int eintrag);

struct Spieler_Kurve {
  // One value a week, the oldest first; -1 for a week before his records began.
  std::vector<int32_t> wochen;
  int32_t vor_einem_jahr = -1;  // the first recorded week's value
  int32_t aktuell = 0;
  bool prozent = false;
};
// The curve of an entry for a player of the manager's club, from the
// manager's development records; false when the player is not among them.
bool Spieler_Kurve_Lesen(int manager_team, int spnr, int tabelle, int eintrag, Spieler_Kurve* kurve);

// The manager's choice of a table (an offered entry; the first when his
// stored one is not offered for the player).
int Spieler_Kurven_Wahl(int manager_team, int spnr, int tabelle);
// Stores the choice into the icons of its table (880/882/884 or 881/883/885).
void Spieler_Kurven_Icon_Daten_Setzen(int manager_team, int tabelle, int eintrag);

// The page's icons for the player of the club; the manager is the active one.
void Spieler_Entwicklung_Oeffnen(int team, int spnr);
void Spieler_Entwicklung_Schliessen();

// The attribute symbols: one for each of the 24 attributes, then the
// overall strength and the three groups, on one sheet of the screens'
// resource file.
constexpr int SPIELER_ATTRIBUT_SYMBOLE = 28;
constexpr int SPIELER_SYMBOL_GESAMT = 24;  // 25..27: Kondition, Intelligenz, Technik
constexpr int SPIELER_SYMBOL_BOGEN = 432;
constexpr int SPIELER_SYMBOL_BREITE = 18, SPIELER_SYMBOL_HOEHE = 16;
// Draws the symbol centred at (x, y) into the target; false (logged) for a
// bad number or no target, false when the installation has no sheet.
bool Spieler_Attribute_Blit(Bitmap* ziel, int attribut_nr, int x, int y);
// The symbol of a choice table's entry.
int Spieler_Kurven_Symbol(int tabelle, int eintrag);

// The marks of the player's last (at most) 16 matches in which he played, or
// his minutes in his club's last 16 matches, the oldest first.
std::vector<int> Spieler_Noten_Werte(int spnr, bool minuten);
// The bar chart into the bitmap's rectangle.
void Spieler_Noten_Zeichnen(Bitmap* b, int x, int y, int w, int h, int spnr, bool minuten);

// The statistics charts of the player screen, by the page that shows them:
// goals and chances per match day of the club's league, goals and chances
// per quarter of an hour over its league matches, strength and goals per
// season.
enum Spieler_Diagramm_Art : int {
  DIAGRAMM_TORE_SPIELTAG = 5,
  DIAGRAMM_CHANCEN_SPIELTAG = 6,
  DIAGRAMM_TORE_MINUTEN = 7,
  DIAGRAMM_CHANCEN_MINUTEN = 8,
  DIAGRAMM_STAERKE_SAISON = 11,
  DIAGRAMM_TORE_SAISON = 12,
};
struct Spieler_Diagramm {
  std::string titel;
  std::vector<int32_t> werte;      // in the order drawn, left to right
  std::vector<std::string> achse;  // a label under each value
  std::string leer;                // shown in place of a chart without values
};
// The chart of the player of the club. The seasons are the last eight of his
// records, the oldest first, then the running one (his strength today, his
// goals so far); the league charts count his events in the club's league.
Spieler_Diagramm Spieler_Diagramm_Werte(int team, int spnr, int art);
// The chart into the bitmap's rectangle: heading, axis, the line through
// the values, each value over its point and the labels below.
void Spieler_Diagramm_Zeichnen(Bitmap* b, int x, int y, int w, int h, int team, int spnr, int art);
