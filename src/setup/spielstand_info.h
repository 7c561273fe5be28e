// What the file dialogs show of a save game without loading it: the club whose
// manager saved it and the day of the game.
#pragma once

// "club|day of the game" in a temporary string (either part may be empty),
// or null when the file is no save game of this version.
const char* Spielstand_Kurzinfo(const char* pfad);
