// One frame of the 2-D match view. While matches are watched the match module
// calls Spielszene_Frame once per pass of its frame loop, after it has
// stepped them: the frame reads this frame's input, carries out what the
// panels recorded in the previous frame, keeps the view slots up to date,
// draws every visible view onto the page and shows it, and switches to and
// from the in-match team screen.
//
// Panels draw and hit-test in one call and only record a command, which the
// next frame carries out; a panel that had the mouse in the previous frame
// keeps a click from also acting on the view under it.
#pragma once

#include <cstdint>

struct Bitmap;
struct Spielfeld;
struct Spielfeld_Werte;

// Ansicht_Zustand: the match view, or the in-match team screen being opened,
// running or closed.
constexpr int32_t ANSICHT_SZENE = 4000;
constexpr int32_t ANSICHT_TEAM_OEFFNEN = 5001;
constexpr int32_t ANSICHT_TEAM_SCHLIESSEN = 5002;
constexpr int32_t ANSICHT_TEAM_LAEUFT = 5003;

// Panel_Klick: which panel took this frame's click.
constexpr int32_t PANEL_KEINS = 0;
constexpr int32_t PANEL_ANSICHT = 6;  // view panel or menu column
constexpr int32_t PANEL_STEUERUNG = 7;
constexpr int32_t PANEL_STANDARD = 10;

constexpr int32_t KEIN_BEFEHL = -1;
constexpr int STEUER_BEFEHLE = 14;
// The match module's option byte that lets the manager steer his players.
constexpr int SPIELFELD_OPTION_STEUERUNG = 3;
// The player label modes run 0, -1 .. -7 and round again.
constexpr int8_t BESCHRIFTUNG_LETZTE = -7;
// The frame pictures of the five layouts: 1735 + variant.
constexpr int32_t ANSICHT_RAHMEN_BILD = 1735;
// The frames round the active view, a sprite for each kind of view (full
// screen, wide, quarter): 5092 + kind.
constexpr int32_t ANSICHT_MARKIERUNG_BILD = 5092;

struct Spielszene_Zustand {
  int32_t Ansicht_Zustand;
  int32_t Panel_Getroffen;
  int32_t Panel_Getroffen_Vorher;
  int32_t Panel_Klick;
  int32_t Ansicht_Befehl;  // 1-5, view panel
  int32_t Steuer_Befehl;   // 1-14, steering panel
  int32_t Menue_Befehl;    // 1-12, menu column
  int32_t Taktik_Befehl;   // 1, tactics panel
  int32_t Spieler_Befehl;  // 0 or 2, a click on a player in a paused view
  int32_t Team_Seite_Wunsch;
  int32_t Team_Spieler_Wunsch;
  int32_t Team_Seite;
  int32_t Neu_Laden;      // after loading and after the team screen: full redraw, crowd sounds
  int32_t Ueber_Spieler;  // the pointer was over a player in the last drawing
  int32_t Maus_Alt_X, Maus_Alt_Y;
  // The blink clocks of the markers: flags and the match time of their last turn.
  uint8_t Blink_Schnell, Blink_Langsam;
  uint32_t Blink_Schnell_Zeit, Blink_Langsam_Zeit;
};
extern Spielszene_Zustand Spielszene;

// What the loader resets: the view state, no command pending, a full redraw.
void Spielszene_Zuruecksetzen();
// The view's end: its state as at a start, and the pictures of the windows
// over it (team screen, live table, set-piece taker) freed.
void Spielszene_Beenden();

// One frame of the match view for the shown match `s` with the match module's
// values block; `wiederholung` is set while stored scenes are replayed.
void Spielszene_Frame(Spielfeld* s, Spielfeld_Werte* werte, int wiederholung);

// A right click in a view: the match-day picker lets the player choose the
// match that view shows. 1 when the view took another match.
int Spielszene_Spiel_Waehlen();

// The steering panel's commands: the action code written into the match's
// steering byte and the line shown in the view. Null outside 1..14.
struct Spielszene_Steuerung {
  uint8_t code;
  const char* text;
};
const Spielszene_Steuerung* Spielszene_Steuer_Befehl(int befehl);

// The next player label mode after `modus`: one down, below -7 back to 0.
int8_t Spielszene_Beschriftung_Weiter(int8_t modus);

// The flip of the turned view: the match's pitch picture variant and its
// projection are one flag.
void Spielszene_Drehen(Spielfeld* s);

// The blink clocks from the match's time (ms): the fast one turns every 100,
// the slow one every 250.
void Spielszene_Blink_Takt(uint32_t zeit);
// How long after `zeit` the slow blink flag turns next (0 when it is due).
uint32_t Spielszene_Blink_Ruhe_Ms(uint32_t zeit);

// The match time the view counts in (ms of the match's last step).
uint32_t Spielszene_Uhr(const Spielfeld* s);

// Where a view's window starts in its pitch picture for the camera's scroll
// position: the full-size window itself; a wide view's half-size window
// centred on it (its left edge never left of 0); a quarter's at half.
void Spielszene_Fenster(int32_t typ, int32_t scroll_x, int32_t scroll_y, int32_t* x, int32_t* y);
// A wide view never runs past the right edge of its pitch picture: the
// scroll position that keeps it in, for a picture and a view that wide.
int32_t Spielszene_Breit_Begrenzen(int32_t scroll_x, int32_t bild_breite, int32_t ansicht_breite);

// The view's drawing surface of a slot, its size (null while not drawn).
Bitmap* Spielszene_Leinwand(int slot);
// Draws all visible views onto the current drawing target (one pass, back to front).
void Spielszene_Ansichten_Zeichnen();
