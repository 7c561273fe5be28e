// The player lists beside the line-up pitch: which players a list shows, in
// which order, and the colour value 0..100 that sums up the properties the
// manager chose to sort by. The lighter a row, the better the player is for
// what the manager cares about; inside each position class the rows stand in
// the order of that value.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct Bitmap;
struct Font;
struct Menue_Kontextmenue;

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
// The quick-sort button's caption: the name of the property chosen in
// `bits`, "Schnell" while none is.
const char* Spieler_Einsetzen_Schnell_Name(uint32_t bits);

// The two pickers of a list's colour-sort field, set up with their title,
// entries and marks for the field `bits`; `eintrag` and `schluss` are the
// list's own procedures.
using Liste_Eintrag_Prozedur = uint8_t (*)(int, int32_t, int32_t, int32_t);
using Liste_Schluss_Prozedur = void (*)(int, int32_t, int32_t, int32_t);
void Spieler_Einsetzen_Farbsort_Menue_Bauen(Menue_Kontextmenue* menue, uint32_t bits, Liste_Eintrag_Prozedur eintrag,
                                            Liste_Schluss_Prozedur schluss);
void Spieler_Einsetzen_Schnell_Menue_Bauen(Menue_Kontextmenue* menue, uint32_t bits, Liste_Eintrag_Prozedur eintrag,
                                           Liste_Schluss_Prozedur schluss);
// A click on a picker's entry: the colour-sort picker toggles the entry's
// bit ("Alle aus" leaves only the quick sort), the quick-sort picker puts
// its one property in place of the last. False (the field unchanged) on a
// heading or an entry out of range.
bool Spieler_Einsetzen_Farbsort_Waehlen(uint32_t* bits, int eintrag);
bool Spieler_Einsetzen_Schnell_Waehlen(uint32_t* bits, int eintrag);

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
// The picker "Anzeige von:" set up for the display bits `bits`; a chosen
// entry whose column the list has no room for (a bit of `ohne_platz`) says
// so behind its text.
void Spieler_Einsetzen_Anzeige_Menue_Bauen(Menue_Kontextmenue* menue, uint32_t bits, Liste_Eintrag_Prozedur eintrag,
                                           Liste_Schluss_Prozedur schluss, uint32_t ohne_platz = 0);
// What a list says when newly chosen columns (the bits of `ohne_platz`) found
// no room in its rows: which ones, and how to make room.
std::string Spieler_Einsetzen_Ohne_Platz_Meldung(uint32_t ohne_platz);

// Where a list's cells stand: the names from `name_x`, as wide as the widest
// (the eleven's bold names an eighth wider, the marks behind a name 7 pixels
// each, a watched player's eye for the club `beobachter` among them), then
// one column per display bit, as wide as its widest cell over the rows. The
// display entry and the x of its cell, in display order; an entry empty on
// every row has no column. Every cell stands whole in the row's `breite`
// pixels: the gaps between the columns narrow where that makes them fit, and
// a column that still does not is left out (`ohne_platz`, when given, gets
// the display bits of the columns left out so).
std::vector<std::pair<int, int>> Spieler_Einsetzen_Spalten_Messen(Font* font, int name_x, uint32_t anzeige,
                                                                  uint32_t sortbits, int beobachter,
                                                                  const std::vector<Liste_Zeile>& zeilen, int breite,
                                                                  uint32_t* ohne_platz = nullptr);
// The small marks behind a row's name for what keeps a player out or sets
// him apart (hurt, suspended, on trial, captain ...) from x `mx`, and an eye
// when his club is watched; a mark that would reach past `bis` is left out.
void Spieler_Einsetzen_Marken_Malen(Bitmap* b, int mx, int bis, uint32_t flags, bool beobachtet);
