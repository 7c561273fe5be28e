// The player lists beside the line-up pitch: which players a list shows, in
// which order, and the colour value 0..100 that sums up the properties the
// manager chose to sort by. The lighter a row, the better the player is for
// what the manager cares about; inside each position class the rows stand in
// the order of that value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Colour-sort bits: 0..8 the nine main attributes, 9..19 and 21..23 the special
// attributes, 20 experience, 24 height, 25 age, 26 exhaustion, 27 form,
// 28..31 goals, appearances, salary and scores.
constexpr int FARBSORT_BITS = 32;
// The bits the quick sort chooses from: one property at a time.
constexpr uint32_t FARBSORT_SCHNELL = 0xF3FFFE00u;
constexpr int FARBSORT_FORM = 27, FARBSORT_ERSCHOEPFUNG = 26;

// The four statistics properties (bits 28..31).
enum Liste_Statistik : int { STATISTIK_TORE, STATISTIK_EINSAETZE, STATISTIK_GEHALT, STATISTIK_SCORES };

// Lowest and highest of the four statistics over the listed players.
struct Farbwert_Bereich {
  int32_t min[4] = {0, 0, 0, 0};
  int32_t max[4] = {0, 0, 0, 0};
};

// One statistics value of a player of a team (goals and appearances of his
// record, the salary in thousands).
int32_t Spieler_Einsetzen_Statistik(int art, int team, int spnr);

// The percentage 0..100 one sort bit gives a player; low and high are the
// strength range of the list, used by the main attributes.
int Spieler_Einsetzen_Prozent(int bit, int spnr, int team, int low, int high, const Farbwert_Bereich& bereich);
// The colour value: the whole-number average of the percentages of the set
// bits, 0 (logged) when none is set.
int Spieler_Einsetzen_Sort_Farbwert(int spnr, int team, int low, int high, uint32_t bits,
                                    const Farbwert_Bereich& bereich);
// The colour values of all rows: a first pass finds the statistics' range, the
// second computes each row's value.
void Spieler_Einsetzen_Server_Send_Scrollscreen_Data(int low, int high, uint32_t bits, int anzahl, int* farben,
                                                     const int32_t* spieler, const int32_t* teams);

// The bits that count for a list: with quick sort only the quick-sort bits,
// else only the others; bit 0 when no other bit is set.
uint32_t Spieler_Einsetzen_Farbsort_Wirksam(uint32_t bits, bool schnell);

struct Liste_Zeile {
  int32_t spnr = -1;
  int32_t team = -1;
  int farbe = 0;
};

// Orders the rows: forwards, midfielders, defenders, goalkeepers; inside a
// class the higher colour value first, equal values in their given order.
void Spieler_Einsetzen_Zeilen_Ordnen(std::vector<Liste_Zeile>& zeilen);

// The strength range of a team's list: its overall strength -80 and +80,
// within 0..999; the transfer market's 750..999.
void Spieler_Einsetzen_Staerke_Bereich(int team, int* low, int* high);

// The rows of a team's list: the players of the classes in `positionen` (bit
// per class), only the fielded with `nur_eingesetzt`, coloured by `bits`, in
// the order of Spieler_Einsetzen_Zeilen_Ordnen. At most `max` rows: with more
// players the ordered list is cut and its last place left for the row that
// says the list is full (`voll` set).
std::vector<Liste_Zeile> Spieler_Einsetzen_Liste_Zeilen(int team, int positionen, bool nur_eingesetzt, uint32_t bits,
                                                        int max, bool* voll);

// The players of a managed club's left line-up list as its manager set it
// up (position filters, "only the fielded", colour sort and quick sort), in
// the list's row order; the row that says the list is full has no player.
std::vector<int32_t> Spieler_Einsetzen_Liste_Spieler(int team);

// The colour-sort picker "Farbliche Sortierung nach:": each entry's text and
// the sort bit it toggles (-1 a heading, -2 "Alle aus").
constexpr int LISTE_FARBSORT_EINTRAEGE = 16;
const char* Spieler_Einsetzen_Farbsort_Eintrag(int eintrag, int* bit);
// The quick-sort picker "Nur farblich sortieren nach:": each entry's text
// and the one sort bit it chooses.
constexpr int LISTE_SCHNELL_EINTRAEGE = 21;
const char* Spieler_Einsetzen_Schnell_Eintrag(int eintrag, int* bit);

// --- What the rows show -----------------------------------------------------------
//
// The display bits, one per entry of the picker "Anzeige von:": entries 0 and
// 14 are headings, the others a value column each, in the picker's order.
constexpr int ANZEIGE_EINTRAEGE = 30;
constexpr int ANZEIGE_FORM = 18;
// A manager who chose nothing sees the form.
constexpr uint32_t ANZEIGE_STANDARD = 1u << ANZEIGE_FORM;

// The picker's entry text.
const char* Spieler_Einsetzen_Anzeige_Name(int eintrag);
// Whether an entry can be chosen: the headings cannot. The face is drawn as
// a picture at the row's start and has no cell.
bool Spieler_Einsetzen_Anzeige_Waehlbar(int eintrag);
// The display bits after a click on an entry: its bit toggled; an entry that
// cannot be chosen, and the last bit left on, stay as they are.
uint32_t Spieler_Einsetzen_Anzeige_Umschalten(uint32_t bits, int eintrag);
// The cell of one display entry for a player of a team ("K 512", "24 J.",
// "120 TDM", ...); `sortbits` name the quick-sort property of the last
// column. Empty where the entry shows nothing.
std::string Spieler_Einsetzen_Zelle(int eintrag, int spnr, int team, uint32_t sortbits);
