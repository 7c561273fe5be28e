// Popup choice lists: every context menu and modal choice list of the game.
// A panel opens at the mouse over a blurred (or darkened) copy of the screen,
// lists the entries of a Menue_Kontextmenue with their marks, pictures,
// separators and submenu arrows, and runs its own waiting loop inside the
// caller's call until an entry is chosen, the right button is pressed, the
// window is closed, or the mouse stays away from the panel for 400 ms.
// Submenus open beside their entry.
#pragma once

#include <cstdint>

struct Bitmap;
struct Menue_Kontextmenue;

// Shows the list. 0 when its background or work bitmap cannot be made, 2 when
// an entry's item procedure was called after closing, else 1. Without an
// open screen nothing can be pointed at: the list is logged and nothing chosen.
int Liste_Popup(Menue_Kontextmenue* liste);
// The list that is up and waits for the player (the parent while a submenu
// is open beside it), or null.
const Menue_Kontextmenue* Liste_Popup_Offen();
// A submenu beside the parent's remembered row. 2 when the whole menu is to
// close (the parent's screen is then put back here, from its saved copy at
// its place), else 1, or 0 as above.
int Liste_Popup_Untermenue(Menue_Kontextmenue* liste, Bitmap* eltern_schirm, int eltern_breite, int eltern_hoehe,
                           int eltern_x, int eltern_y);

// How long the mouse may stay off a list before it closes, and how long it
// rests on an entry before that entry's submenu opens.
constexpr uint32_t POPUP_AUSSEN_MS = 400;
constexpr uint32_t POPUP_UNTERMENUE_MS = 300;
