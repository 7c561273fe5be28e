// The country list: seven regions, each opening a submenu of its countries
// with their flags; choosing one gives its team number.
#pragma once

#include <cstdint>

struct Menue_Kontextmenue;

// Shows the list and gives the country chosen, -1 when the player closed it
// without a choice (or nothing could be shown).
int32_t Liste_Laender();

// The regions of the list, in their order.
constexpr int LAENDER_REGIONEN = 7;
// Fills the region list (title "Land wählen:", seven enabled entries, each
// with the submenu of its countries); returns the number of regions.
int Liste_Laender_Fuellen(Menue_Kontextmenue* liste);
// The submenu of region `eintrag`: its countries in team order, at most 33,
// each with its name, its flag (owned by the list) and the country as second
// index. Null for a region number outside 0..6.
Menue_Kontextmenue* Liste_Laender_Region(Menue_Kontextmenue* liste, int eintrag);
