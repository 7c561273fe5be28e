// The match-day ticker: while the matches of a day run and nobody watches one
// in the 2-D view, the engine's frame loop shows this screen once per frame.
// Its overview page shows one competition of the day (the results with their
// live scores, or the table); its detail page one match (teams, crowd, a map
// of the players on the pitch, live statistics or the goals and cards).
// Buttons switch competitions, results and table, pause the matches, open a
// match, send it to the 2-D view and leave once the matches are over.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Spielfeld_Werte;

constexpr int SPIELTAG_KNOEPFE = 10;  // 5 of the overview page, 5 of the detail page
constexpr int SPIELTAG_WETTBEWERBE_MAX = 34;
constexpr int SPIELTAG_MODUS_ERGEBNISSE = 9;
constexpr int SPIELTAG_MODUS_TABELLE = 12;
constexpr int SPIELTAG_SOUND = 2512;        // the crowd's murmur under the screen (scene resource file)
constexpr int SPIELTAG_BILD_ERSTES = 5660;  // the screen's pictures, 5660.. (scene resource file)

// One frame of the screen, opening it on its first call; `minute` is the
// clock shown (the lowest running minute + 1). 1 when the screen closed
// itself (leave or the 2-D view button), else 0.
int Wettbewerb_Screen(Spielfeld_Werte* werte, int32_t minute, int32_t sekunde);
// Frees the pictures, the sound and the choice list; `wiederherstellen` puts
// the page's background back. Nothing when the screen is closed.
void Wettbewerb_Screen_Schliessen(int wiederherstellen);
bool Wettbewerb_Screen_Offen();

// The index of the first of the day's competitions that holds a running match
// of a club with a human manager, else 0.
int Spiel_Suchen_Bedingung(const int32_t* wettbewerbe, int anzahl);

// The geometry of the list: in table mode 14-pixel rows; otherwise 16 rows
// take 22 pixels, more than 16 take 10, fewer take 24; centred on y 240.
struct Spieltag_Layout {
  int zeilen_hoehe;
  int oben;  // the first row's top
};
Spieltag_Layout Spieltag_Tabelle_Layout(int zeilen, bool tabelle);

// The competition after `index` in `richtung` (-1 back, +1 on), wrapping at
// both ends of `anzahl`; 0 when there is none.
int Spieltag_Wettbewerb_Blaettern(int index, int anzahl, int richtung);

// What the screen shows, for the match day's own checks.
struct Spieltag_Ticker_Stand {
  bool offen = false;
  int seite = 0;        // 0 overview, 1 detail
  int wettbewerb = -1;  // index into the day's competitions
  int32_t wettbewerb_id = -1;
  int modus = SPIELTAG_MODUS_ERGEBNISSE;
  int spiel = -1;  // the detail page's match (lock), -1 none
  int zeilen = 0;  // rows of the list on the overview page
  int zeilen_hoehe = 0;
  int zeilen_oben = 0;
  int knopf_zustand[SPIELTAG_KNOEPFE] = {};  // 0 normal, 1 under the mouse, 2 disabled
  int anzahl_wettbewerbe = 0;
  int uhr = -1;  // the clock the last frame showed
};
Spieltag_Ticker_Stand Spieltag_Ticker_Zustand();
// A button's rectangle (0..4 overview, 5..9 detail); false for another number.
bool Spieltag_Knopf_Rechteck(int knopf, int* x, int* y, int* w, int* h);

// A row of the results list: the colour (the user's own with "^ic"), home club
// and goals, the dash, away goals and club, and once the first half is over
// the half-time score in the font registered as `klein`.
std::string Spieltag_Ergebnis_Zeile(int farbe, bool eigen, const char* heim, int tore_heim, const char* gast,
                                    int tore_gast, bool halbzeit, int pause_heim, int pause_gast, uint32_t klein);

// The event lines of a match as the detail page and the match data page show
// them (goals with the running score, cards), in stored order; `karten`
// receives each line's card kind (0 for a goal).
void Spieltag_Ereignis_Zeilen(int lock, std::vector<std::string>* zeilen, std::vector<uint32_t>* karten);
