// What the panels of the match view show and change: the name bar's line of
// clock, score and attendance, and the tactics panel's settings of a side
// (eight choices of three steps, the commitment slider and the substitution
// switch). A change clears the engine's flags of that side, so that it takes
// the new settings up on its next steps.
#pragma once

#include <cstddef>
#include <cstdint>

struct Spielfeld;

constexpr int TAKTIK_WAHLEN = 8;
// The choice texts by choice and value.
extern const char* const Taktik_Wahl_Texte[TAKTIK_WAHLEN][3];

// The name bar of a full-screen or wide view: clock at tab 44, score at 150
// and the attendance at 230, with 1000 or more spectators in the short form
// with a thousands point. Returns the length written (as snprintf).
int Spielszene_Anzeige_Zeile(char* ziel, std::size_t groesse, int32_t farbe, int32_t minute, int32_t sekunde,
                             int32_t tore_heim, int32_t tore_gast, int32_t zuschauer);

// A left click on choice `wahl` of `seite`: the next of its three values, the
// engine's first flag cleared; the tactics command it records (wahl + 2).
int32_t Spielszene_Taktik_Wahl_Klick(Spielfeld* s, int seite, int wahl);
// The substitution switch flipped; the engine's first flag cleared.
void Spielszene_Taktik_Wechsel_Klick(Spielfeld* s, int seite);
// The slider's knob at `knopf_x` in a panel at `fenster_x`: the knob runs from
// fenster_x + 7 to fenster_x + 195 and gives 0 to 100. Sets `Einsatz` and
// clears the engine's second flag when it changed; the value.
int32_t Spielszene_Einsatz_Schieben(Spielfeld* s, int seite, int32_t fenster_x, int32_t knopf_x);

// ---- drawing and hit-testing ------------------------------------------------
// Each panel draws itself and tests the mouse in the same call; a hit marks
// Panel_Getroffen while the pointer is over it and records a command that the
// next frame carries out. A panel takes a new press only once the buttons were
// released after the last one.

struct Spielfeld_Werte;
struct Bitmap;

// The menu column's buttons: x, width and height, and the top of each.
constexpr int32_t MENUE_SPALTE_X = 612;
constexpr int32_t MENUE_KNOPF_BREITE = 28;
constexpr int32_t MENUE_KNOPF_HOEHE = 29;
constexpr int MENUE_KNOEPFE = 12;
extern const int32_t Menue_Knopf_Y[MENUE_KNOEPFE];

// The tactics panel's size and where its parts lie inside it.
constexpr int32_t TAKTIK_BREITE = 284;
constexpr int32_t TAKTIK_HOEHE = 122;
constexpr int32_t TAKTIK_TITEL_HOEHE = 18;
constexpr int32_t TAKTIK_REGLER_Y = 35;   // the slider's track
constexpr int32_t TAKTIK_WECHSEL_Y = 43;  // the substitution switch
constexpr int32_t TAKTIK_WAHL_Y = 73;     // the first row of choice buttons
constexpr int32_t TAKTIK_WAHL_BREITE = 70;
constexpr int32_t TAKTIK_WAHL_HOEHE = 19;

// Where the tactics panel of a slot stands (its top left), set when it opens.
void Spielszene_Taktik_Position(int slot, int32_t* x, int32_t* y);
void Spielszene_Taktik_Position_Setzen(int slot, int32_t x, int32_t y);

// The mouse for this frame's panels: read once at the start of the frame,
// with a press that came and went since the last frame.
void Spielszene_Panels_Maus();
struct Spielszene_Maus_Stand {
  int32_t x, y;
  bool links, rechts;
};
Spielszene_Maus_Stand Spielszene_Maus();
// This frame's left press for the panel that asks, once; false when it was
// taken or the buttons were not released since the last one.
bool Spielszene_Druck_Nehmen();
// The name bar with clock, score and attendance of a visible view, drawn onto
// its surface; the side whose name was pressed (its club then being a human
// manager's, the view's own side turns to it), else -1.
int Spielszene_Anzeige(int slot, Bitmap* leinwand);
// The five-button view panel in the view's bottom right corner.
void Spielszene_Ansicht_Panel(int slot, Bitmap* leinwand);
// The twelve buttons right of the views, onto the page.
void Spielszene_Menue_Spalte(Bitmap* seite, const Spielfeld_Werte* werte, int wiederholung);
// The floating tactics window of a slot's own side, onto the page.
void Spielszene_Taktik_Panel(int slot, Bitmap* seite);
