// The player list of the in-match team screen: the eleven players of the
// shown side who hold a place, with their match statistics in columns. A
// line chooses the player for the instruction and motivation pages, and a
// substitute dropped on it replaces him. Names and strengths are coloured on
// one scale from the side's weakest (deep blue) to its strongest (white).
#pragma once

#include <cstdint>

struct Hotspot_Element;
struct Spielfeld;

enum : int {
  AE_LISTE_KOPF = 54,
  AE_LISTE_ZEILE = 55,  // 55..65
};
constexpr int AUFSTELLUNG_LISTE_ZEILEN = 11;

// Puts the list's elements into the screen's list (while it is built).
void Aufstellung_Liste_Elemente();
// Hides the lines (page 0) or shows them.
void Aufstellung_Liste_Zeigen(bool zeigen);

// Fills and draws the eleven lines; then the statistics columns.
void Update_Liste();
void Update_Liste_Variabel();
// The columns again, only when something they show has changed since they
// were last drawn.
void Update_Liste_Variabel_Wenn_Geaendert();
// The columns were drawn over (the page's background): the next look draws them.
void Aufstellung_Liste_Spalten_Vergessen();
void Aufstellung_Listenkopf_Zeichnen(Hotspot_Element* e);

void Liste_LB(Hotspot_Element* e);
void Liste_Mouse_Over_Start(Hotspot_Element* e);
void Liste_Mouse_Over_Stop(Hotspot_Element* e);

// The colour level 3..16 of a value on a scale from `kleinster` over
// `spanne` (at least 1): 3 the weakest, 16 the strongest.
int32_t Aufstellung_Farbstufe(int32_t wert, int32_t kleinster, int32_t spanne);
// The text colour of a level.
uint32_t Aufstellung_Stufen_Farbe(int32_t stufe);
// The colour of a player's match strength among his side's 16 records, an
// empty record counted with its strength (0) like the others.
uint32_t Aufstellung_Bank_Farbe(const Spielfeld* s, int32_t index);
int32_t Aufstellung_Staerke_Stufe(const Spielfeld* s, int32_t index);
// The running column's distance of player `index` (tenths as the column
// shows them): nothing before the kick-off, the walk on counts for nothing.
int32_t Aufstellung_Laufpensum(const Spielfeld* s, int32_t index);
// For the columns erste..ende-1: the smallest and largest value of player
// value code codes[c] over the side's players, and their difference; from
// column 18 on (the goalkeepers' skills) only goalkeepers count.
void Aufstellung_Werte_Spannen(const Spielfeld* s, int erste, int ende, int seite, const int32_t* codes, int32_t* tief,
                               int32_t* hoch, int32_t* spanne);
// Goals of the player (by number) in the match's stored events.
int32_t Aufstellung_Tore_Von(const Spielfeld* s, int32_t spnr);
