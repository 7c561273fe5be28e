// The pointer the player sees while the game runs its course: the arrow where
// he may act, the hourglass while days pass, a short flash that answers a
// cheat. The game loop says what is going on; which picture of the set that
// is stays with the screens.
#pragma once

enum class Menue_Zeiger { Bereit, Warten };

// Shows the pointer of the state (nothing is redrawn when it shows already).
void Menue_Zeiger_Zeigen(Menue_Zeiger art);
// Shows the flash for a moment (50 ms), then the pointer shown before.
void Menue_Zeiger_Blitzen();
