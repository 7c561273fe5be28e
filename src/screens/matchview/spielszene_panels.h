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
// The same for the right button.
bool Spielszene_Rechtsdruck_Nehmen();
// The name bar with clock, score and attendance of a visible view, drawn onto
// its surface; the side whose name was pressed (its club then being a human
// manager's, the view's own side turns to it), else -1.
int Spielszene_Anzeige(int slot, Bitmap* leinwand);
// The five-button view panel in the view's bottom right corner.
void Spielszene_Ansicht_Panel(int slot, Bitmap* leinwand);
// Where the view panel stands on the page (its top left and size).
void Spielszene_Ansicht_Panel_Rechteck(int slot, int32_t* x, int32_t* y, int32_t* w, int32_t* h);
// The twelve buttons right of the views, onto the page.
void Spielszene_Menue_Spalte(Bitmap* seite, const Spielfeld_Werte* werte, int wiederholung);
// The floating tactics window of a slot's own side, onto the page.
void Spielszene_Taktik_Panel(int slot, Bitmap* seite);

// The steering panel: seven buttons at the view's bottom left, a left press
// runs the controlled player (commands 1-7), a right press passes or shoots
// with him (8-14); recorded only while he is one of the view's own side.
// Shown for a view with an own side while the match module allows steering
// (the view's Steuer_Panel_An follows it).
void Spielszene_Steuer_Panel(int slot, Bitmap* leinwand, bool erlaubt);
// Where the steering panel stands on the page (its top left and size).
void Spielszene_Steuer_Panel_Rechteck(int slot, int32_t* x, int32_t* y, int32_t* w, int32_t* h);

// Display bits that give a player his statistics line: the engine's mark and
// the two highlight colours.
constexpr uint8_t ANZEIGE_HERVORGEHOBEN = 0x02 | 0x08 | 0x10;
// The statistics line of a player: name, distance run in kilometres with one
// decimal (the counter holds tenths of a metre), passes, failed passes,
// tackles and tackles lost. Returns the length written (as snprintf).
int Spielszene_Statistik_Zeile(char* ziel, std::size_t groesse, int32_t farbe, const char* name, int32_t strecke,
                               int32_t paesse, int32_t fehlpaesse, int32_t zweikaempfe, int32_t verloren);
// The statistics lines of a full-screen or wide view, one for each
// highlighted player, from 54 pixels below the view's top.
void Spielszene_Statistik_Zeilen(int slot, Bitmap* leinwand);
// Whether the label mode names player record i (0..31), and whether with
// his number.
bool Spielszene_Beschriftet(int8_t modus, int i, bool* mit_nummer);
// A player's label over him; (x, y) is his place in the view's surface.
void Spielszene_Spieler_Namen(int slot, int i, int32_t x, int32_t y);
// The engine's mark over a player, by his state word: the cross of a hurt
// player, the red card of one sent off; -1 for none (the scene picture's
// place otherwise).
int32_t Spielszene_Marker_Bild(uint32_t status);
// The mark over player i at his place (x, y) in the view's surface, with
// `kopf` the height of his picture; hidden while the slow blink is on.
void Spielszene_Marker(int slot, int i, int32_t x, int32_t y, int32_t kopf);
// The pause, fast-motion and replay signs of a full-screen or wide view,
// blinking with the slow blink.
void Spielszene_Blinkzeichen(int slot, Bitmap* leinwand, const Spielfeld_Werte* werte, int wiederholung);
// The camera's marks of a whole side, in turn with the players' own marks:
// for each side (home first) 2 t when one of its players on the pitch is
// hurt and 2 t + 1 when one of them is sent off; their count (0..4).
int Spielszene_Kamera_Marker_Bilder(const Spielfeld* s, int32_t (&bilder)[4]);
// Draws them in full-screen and wide views while the slow blink is on.
void Spielszene_Kamera_Marker(int slot, Bitmap* leinwand);
