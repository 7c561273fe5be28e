// What the portraits and the shirt pictures know of players and kits; what
// they ask of the club data model above them is Spieler_Bild_Daten
// (graphics/haken.h).
#pragma once

#include <cstdint>

#include "graphics/haken.h"

// The goalkeeper's place as a favourite position.
constexpr int32_t SPIELER_POSITION_TORWART = 459;
// Bytes of a club's kit colour block: one red, green, blue triple (0..255) per
// kit part; the goalkeeper's shirt is the ninth.
constexpr int TRIKOTFARBEN_GROESSE = 36;
constexpr int TRIKOTFARBEN_TORWART = 24;

// No player (-1, as for a club's shirt with no number) is no goalkeeper, and
// is not asked about.
inline bool Spieler_Ist_Torwart(int spnr) {
  return spnr >= 0 && Spieler_Bild_Daten.lieblingsposition(spnr) == SPIELER_POSITION_TORWART;
}
