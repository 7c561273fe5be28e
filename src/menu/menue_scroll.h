// Scrollscreens and scroll bars. A scrollscreen is a window on the screen onto
// a larger off-screen bitmap, its scroll rastport; icons may live in it and
// move with it. A scroll bar is a scroll-button icon sliding along a bar icon
// (the button's default icon); dragging it, clicking the bar or turning the
// wheel changes the scroll position. Each manager finds his lists where he left
// them: the button's position is kept as its value in his icon block.
#pragma once

#include <cstdint>

#include "menu/menue.h"

struct Bitmap;

using Menue_Scroll_Blit_Prozedur = void (*)(int nummer);

struct Menue_Scrollscreen {
  Bitmap* rastport = nullptr;
  int32_t inhalt_breite = 0, inhalt_hoehe = 0;
  int32_t fenster_breite = 0, fenster_hoehe = 0;
  int32_t fenster_x = 0, fenster_y = 0;
  int32_t rand_x = 0, rand_y = 0;
  Menue_Scroll_Blit_Prozedur blit = nullptr;
  int16_t scrollbutton = -1, hintergrund_slave = -1;
  uint32_t flags = 0;  // 0x1 horizontal, 0x2 vertical offset, 0x4 content transparent, 0x8 clear first
  int32_t position_vorher = -1, position = 0;
  int32_t erste_zeile = 0, laenge = 0;
  int16_t ueber_icons[5] = {-1, -1, -1, -1, -1};
};

constexpr uint32_t SCROLLSCREEN_HORIZONTAL = 0x1;

// Binds the descriptors and marks each empty.
void Menue_Scrollscreens_Init();
Menue_Scrollscreen* Menue_Get_Scrollscreen(int nummer);
Bitmap* Menue_Screen_Icon_Scroll_Bitmap(int nummer);
void Menue_Kill_Scrollscreen(int nummer, int wiederherstellen);
// Uncalled by the game: no screen here shows its rows through a scrollscreen
// (the lists draw the rows their bar picks, Menue_Listen_Scrollbar below, and
// the sliders keep their own scales), so the scrollscreen routines from here
// to the conversions serve only the toolkit's icons that live in one.
void Menue_Scrollscreen_Leeren(int nummer);
void Menue_Scrollscreen_Rasterbreite_Festlegen(int nummer, int scrollbutton);
void Menue_Dynamischen_Scrollbar_Korrigieren(Menue_Scrollscreen* ss);
int32_t Menue_Abs_Balkenpos(Menue_Icon* button, int32_t wert);
void Menue_Scrollbuttonpos_Zuweisen(Menue_Icon* button);
void Menue_Scrollbar_Klick(Menue_Icon* balken, uint32_t flags);
// One wheel step of a scroll button by `raster` wheel notches.
void Menue_Scrollbar_Schritt(Menue_Icon* button, int raster);
void Menue_Universale_Scroll_Prozedur(Menue_Icon* button, int32_t eins, uint32_t modus);
void Menue_Universale_Scroll_Blit_Prozedur(int nummer);
void Menue_Scrollscreen_Icons_Verschieben(int nummer);
int32_t Menue_Scroll_Verhaeltnis(int32_t wert, int direkt, int32_t von_min, int32_t von_max, int32_t nach_min,
                                 int32_t nach_max);
int32_t Menue_Wert_In_Scrollpos_Umrechnen(int team, int button_nr, Menue_Icon* button, int32_t wert, int32_t wert_min,
                                          int32_t wert_max, int32_t pixel_min, int32_t pixel_max);
int32_t Menue_Scrollpos_In_Wert_Umrechnen(int button_nr, Menue_Icon* button, int32_t wert_min, int32_t wert_max,
                                          int32_t pixel_min, int32_t pixel_max);
// The wheel step in pixels per notch for a bar of this scroll data (never a division by 0).
int Menue_Scroll_Radschritt(const Menue_Icon* button);
// Moves a scroll button to `pos` along its axis (clamped), redraws and scrolls.
void Menue_Scrollbutton_Setzen(Menue_Icon* button, int pos);

// A list's vertical scroll bar without a scrollscreen: the list draws its
// rows itself from the first row the knob's position picks. Binds the bar
// `balken` (placed and sized) and the knob `knauf` (numbered, sized) through
// `sc`: the knob slides from the bar's top to its foot, the bar's click puts
// the knob under the mouse, and `prozedur` runs whenever the knob moved.
void Menue_Listen_Scrollbar(Menue_Icon* balken, Menue_Icon* knauf, Menue_Scrollbar_Daten* sc,
                            Menue_Scroll_Prozedur prozedur);
// The first of `zeilen` rows shown `sichtbar` at a time for the knob's
// position: the one kept in the manager's icon block (a position beyond the
// bar stands at its end), without a manager the knob's own. Sets the wheel's
// step to a row's share of the bar (12 pixels at least).
int Menue_Listen_Erste_Zeile(int team, int knauf, Menue_Scrollbar_Daten* sc, int zeilen, int sichtbar);
// The wheel's step for a list with `mehr` rows beyond its window on a bar of
// `spanne` pixels: a row's share of the bar (12 pixels at least).
float Menue_Listen_Radrate(int mehr, int spanne);
