// The frame of the manager's administration pages: a column of page buttons
// beside the screen switches between the career page, the staff page, the
// stadium page and the youth page. A page opens the frame through
// Sonstige_Screen_Oeffnen and hands every message it does not handle itself
// to the page selector. The frame's state (its buttons, the staff page's
// wished contract years and offers) travels in the save game.
#pragma once

#include <cstdint>

struct Menue_Icon;
struct Disk_Datei;

constexpr int SONSTIGE_ICON_RAHMEN = 1057;  // present while the frame is shown
constexpr int SONSTIGE_ICON_KARRIERE = 1058;
constexpr int SONSTIGE_ICON_PERSONAL = 1059;
constexpr int SONSTIGE_ICON_STADION = 1060;
constexpr int SONSTIGE_ICON_JUGEND = 1061;
constexpr int SONSTIGE_ICON_ANALYSE = 1133;
constexpr int SONSTIGE_TAB = 704;  // the frame's tab whose group the page buttons are

// Unless the frame is shown, clears the page area and puts up the page buttons.
void Sonstige_Screen_Oeffnen();
bool Sonstige_Screen_Offen();
// A page button's click: registers the buttons as one group and opens the page.
void Seiten_Auswahl_Requester(Menue_Icon* icon, uint32_t flags);

void Sonstige_Screens_Init();
bool Sonstige_Screens_Speichern(Disk_Datei* datei);
bool Sonstige_Screens_Laden(Disk_Datei* datei);
