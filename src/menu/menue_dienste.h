// Small services the game's screens share: making sure the menu panel icon
// stands, the five-entry planning sub-menu (icons 2502..2506: "Tabelle &
// Paarungen", "Teamvergleich", "Kalender", "Trainingslager", "Motivation")
// and its icons' state in the save game.
#pragma once

#include <cstdint>

struct Disk_Datei;

constexpr int MENUE_PANEL_ICON = 603;
constexpr int MENUE_FUENF_ERSTES = 2502;
constexpr int MENUE_FUENF_ANZAHL = 5;
constexpr int MENUE_FUENF_TAB = 706;
// The flags word the chosen screen's procedure is opened with.
constexpr uint32_t MENUE_OEFFNEN = 0x20000000;

// When the panel icon is not on the screen, takes off what lies in its place
// and puts it up; either way it is redrawn.
void Menue_Icon_Sicherstellen();
// Registers the five entries as the sub-menu of the clicked icon (tab 706),
// switches the chosen one on and opens its screen (its click procedure with
// MENUE_OEFFNEN). The chosen entry 0..4, or the sub-menu's own result
// (-1: nothing to open, the entry is already shown).
int Menue_Untermenue_Fuenf(int icon, uint32_t flags);

// The save-game section of the menu screens: the plain fields of the five
// entries' records (92 bytes each, in number order), as far as their screens
// registered them; an entry without a record is stored empty and left alone
// on loading. The reader refuses a record stored under another number.
bool Menue_Spielstand_Speichern(Disk_Datei* datei);
bool Menue_Spielstand_Laden(Disk_Datei* datei);
