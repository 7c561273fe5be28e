// The road a manager takes to the in-match team screen in the whole program:
// he ends his turns, with the menus coming back on his club's match days,
// until his match runs in the 2-D view, and there presses the team button of
// the view's menu column. Also the presses a player makes on the screen. Used
// from a step of schrittweise_laufen_lassen (programm.h).
#pragma once

#include <cstdint>

struct Spielfeld;

namespace testhilfe {

struct Spielweg {
  int32_t letzter_tag = -1;  // the day of the turn last ended
};

// One look while the turns pass: at each new turn, ends it (the first time
// also asks for the menus back on the club's match days); true when it ended
// one in this look, so the step has nothing more to do.
bool runde_beendet(Spielweg& weg);

// The match the view shows in its first slot while the 2-D view runs, else
// null.
Spielfeld* gezeigtes_spiel();

// As runde_beendet until his match has run two minutes in the view, then the
// team button pressed once; true when the press is in the script (the screen
// opens some frames later).
bool zum_teamscreen(Spielweg& weg);

// A press of a mouse button held until the frames saw it: the match view and
// the team screen read the buttons once a frame, not with every message.
void halten(int32_t x, int32_t y, int taste = 1);

// A drag as a player makes it: press, move in small steps to (nach_x,
// nach_y), let go.
void ziehen(int32_t x, int32_t y, int32_t nach_x, int32_t nach_y);

}  // namespace testhilfe

struct Hotspot_Element;

namespace testhilfe {

// The player's menu of the team screen clicked through as a player does it:
// a right click on the element (a shirt, bench line or list line), then its
// submenu `unter` (0 "Status", 1 "Aufgaben") and in that the entry `eintrag`.
// The menu opens 20 pixels up and left of the click, as wide as its widest
// line and 45 more; a submenu opens beside the row it belongs to, its first
// row level with that row.
void spieler_menue_waehlen(const Hotspot_Element* e, int unter, int eintrag);

}  // namespace testhilfe
