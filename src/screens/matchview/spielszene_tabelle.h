// The live table of a match view: the table of the shown match's competition
// as it stands with today's running scores, or today's results of that
// competition, each as a large floating window or a small list in the view's
// corner. A row of a match that runs unseen is lit under the pointer, and a
// click on it brings that match into the view.
#pragma once

#include <cstddef>
#include <cstdint>

struct Bitmap;

// Table commands, carried out right after the drawing.
constexpr int TABELLE_ZU = 1;
constexpr int TABELLE_SPIEL_ZEIGEN = 2;
constexpr int TABELLE_ERGEBNISSE = 3;
constexpr int TABELLE_ZURUECK = 4;
constexpr int TABELLE_KLEIN = 5;

constexpr int32_t TABELLE_GROSS_BREITE = 274;
constexpr int32_t TABELLE_KLEIN_BREITE = 146;
constexpr int32_t ERGEBNISSE_GROSS_BREITE = 350;
constexpr int32_t ERGEBNISSE_KLEIN_BREITE = 180;
constexpr int32_t TABELLE_TITEL_HOEHE = 18;
constexpr int32_t TABELLE_LEISTE_HOEHE = 20;  // the button strip below a large window
// The competitions' small pictures: this plus the competition's picture number.
constexpr int32_t TABELLE_WETTBEWERB_BILD = 6250;

// Draws and runs the live table of a slot while its Tabelle_An is set; 1 when
// it drew a window, large or small.
int Spielszene_Tabelle(int slot, Bitmap* seite);
// Frees the club picture cache (the window is closed or the views change size).
void Spielszene_Tabelle_Freigeben();
// The picture beside the title of the large window the slot drew last: its
// resource number and top left; -1 when the window showed none.
int32_t Spielszene_Tabelle_Titel_Bild(int slot, int32_t* x, int32_t* y);

// The bracket of a row's previous place: "-" unless the previous order has an
// entry at this place; then the place (from 1) where the previous order holds
// the row's club, "-" when it does not hold it.
void Spielszene_Tabelle_Vorplatz(const int32_t* vorher, int zeilen, int platz, int32_t zeile, char* ziel,
                                 std::size_t groesse);

// A row's colour: white; light blue for a human manager's club; yellow when
// its match today is the shown one; grey when that match is over (the later
// rule wins). Values on the 0-15 scale.
struct Tabelle_Farbe {
  uint32_t r, g, b;
};
Tabelle_Farbe Spielszene_Tabelle_Farbe(bool mensch, bool gezeigt, bool fertig);

// The league tag behind a club's name on the results page: the first letter
// of its base league's name and "L"; two blanks for an unnamed league; empty
// without a base league.
void Spielszene_Liga_Kuerzel(int team, char* ziel, std::size_t groesse);

// Rows of the results pages: the height of a row of the large and the small
// page by the number of matches.
int32_t Spielszene_Ergebnis_Zeilenhoehe(int spiele, bool klein);

// Where the large window of a slot stands (its list's top left).
void Spielszene_Tabelle_Position(int slot, int32_t breite, int32_t hoehe, int32_t* x, int32_t* y);
