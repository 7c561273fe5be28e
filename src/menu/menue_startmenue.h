// The start menu of a manager's turn: the main panel between the frame's name
// panels and its tabs. It shows the picture of the section the manager has
// chosen (the system tab that is on and, in that tab's group, the button that
// is on), or the entry picture; the screens' own panels take its place as
// soon as a screen opens.
#pragma once

#include <cstdint>

#include "menu/menue.h"

struct Bitmap;

constexpr int MENUE_ICON_HAUPTFELD = 761;
// The icons of the game's screens are numbered from here on.
constexpr int MENUE_ICON_SCREENS_ERSTES = 801;

// The buttons of each system tab's group, as the tabs open their screens.
// Every one of the frame's five tabs has its group: "Team" (703) the squad
// strip's 801..804 and "Statistik" (707) its one screen, the statistics
// entry 1134, so that the picture shown is always that of the section under
// the tab the manager sees switched on.
struct Menue_Tab_Gruppe {
  int tab, erster, letzter;
};
constexpr Menue_Tab_Gruppe MENUE_TAB_GRUPPEN[] = {
    {703, 801, 804}, {704, 1058, 1061}, {705, 2001, 2003}, {706, 2502, 2506}, {707, 1134, 1134}};

// Puts the start menu on the screen and gives its main panel the refresh
// procedure to draw: without `nach_tab` the entry picture; with it, the
// picture of the chosen section (the entry picture where the section has
// none of its own, or no tab is chosen).
void Menue_Startmenue_Prozedur_Setzen(int nach_tab);
// Takes the start menu off the screen.
void Menue_Startmenue_Icons_Entfernen();
// The start menu is on the screen.
bool Menue_Startmenue_Offen();
// The button whose section the panel would show now (0: the entry picture).
int Menue_Startmenue_Knopf();

// Draws picture `nummer` of resource file row `zeile` transparent, centred on
// the 640 x 480 page, into `ziel`, whose top left corner lies at (x, y) of the
// page; false when the picture cannot be loaded (nothing is drawn).
bool Menue_Bild_Zentriert(int zeile, int nummer, Bitmap* ziel, int x, int y);
// The panel procedures' common part: the panel's bitmap filled with its own
// colour, then picture `nummer` (toolkit numbering, 4000 and up: resource file
// row nummer / 4000) centred on the page.
void Menue_Panel_Bild_Zentriert(Menue_Icon* icon, int32_t nummer);
