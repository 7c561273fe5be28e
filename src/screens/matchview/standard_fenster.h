// The set-piece taker window of the match view. When the engine awards a free
// kick, a penalty or a corner to the side the active view's manager plays, the
// view can stop the match and let him choose the taker among his players on
// the pitch: up to eleven rows in group order with strength, nerve and the
// skill for this kind of set piece, as numbers and bars. A click on a player
// makes him the taker and lets the match go on; the window floats over the
// view and is dragged by its title bar.
#pragma once

#include <cstdint>

struct Bitmap;
struct Spielfeld;
struct Spielfeld_Werte;

// Kinds of set piece, and the window's size.
constexpr int STANDARD_ART_ELFMETER = 0;
constexpr int STANDARD_ART_FREISTOSS = 1;
constexpr int STANDARD_ART_ECKE = 2;
constexpr int32_t STANDARD_BREITE = 292;
constexpr int32_t STANDARD_LISTE_HOEHE = 150;
constexpr int STANDARD_ZEILEN = 11;

// The ranges of one side's values over its players on the pitch: strength,
// then free-kick, penalty and corner skill and nerve; each range at least 1.
struct Standard_Spanne {
  int32_t min[5];
  int32_t spanne[5];
};

// Each frame for the active view (no replay): opens the window when a set
// piece of the view's own side is due, as the match module's options ask, or
// when the manager presses the mouse at that moment.
void Standard_Pruefen(int slot, Spielfeld_Werte* werte, int wiederholung);
// Draws and runs the window while the view's Standard_Wahl is set; the index
// of the player picked in this frame, else -1.
int Standard_Fenster(int slot, Spielfeld_Werte* werte, Bitmap* seite);
// Computes the ranges of a side.
Standard_Spanne Standard_Spannen(const Spielfeld* s, int seite);
// One list row of player record `spieler` for a kind of set piece, baseline y.
void Standard_Zeile(Bitmap* seite, int32_t x, int32_t y, const Spielfeld* s, int spieler, int art,
                    const Standard_Spanne& sp, uint32_t farbe);
void Standard_Fenster_Freigeben();

// Whether a set piece of the view's own side was noticed (the module's flag).
int Standard_Anstehend();
// The kind of set piece the match's flags name (free kick before penalty before
// corner), -1 none.
int Standard_Art(const Spielfeld* s);
// The records of a side's players on the pitch in group order (keeper,
// defence, midfield, attack), at most eleven; their count.
int Standard_Liste(const Spielfeld* s, int seite, int* spieler);
// Where the window stands (its list's top left) and its setter, which keeps
// it inside the views.
void Standard_Position(int32_t* x, int32_t* y);
void Standard_Position_Setzen(int32_t x, int32_t y);
