// What the portraits and the shirt pictures ask of the club data model, which
// stands above the graphics library: the top layer sets these when it wires
// the modules. An unset entry answers as for a player without data (no user
// picture, no goalkeeper, shirt number 0, no kit colours).
#pragma once

#include <cstdint>

// The goalkeeper's place as a favourite position.
constexpr int32_t SPIELER_POSITION_TORWART = 459;
// Bytes of a club's kit colour block: one red, green, blue triple (0..255) per
// kit part; the goalkeeper's shirt is the ninth.
constexpr int TRIKOTFARBEN_GROESSE = 36;
constexpr int TRIKOTFARBEN_TORWART = 24;

struct Spieler_Bild_Quellen {
  int32_t (*lieblingsposition)(int spnr) = nullptr;
  int32_t (*bildnummer)(int spnr) = nullptr;  // number of the player's user picture
  int32_t (*rueckennummer)(int team, int spnr) = nullptr;
  // The club's kit colour block (TRIKOTFARBEN_GROESSE bytes), or null.
  const uint8_t* (*trikotfarben)(int team) = nullptr;
};

inline Spieler_Bild_Quellen Spieler_Bild_Daten;

inline bool Spieler_Ist_Torwart(int spnr) {
  return Spieler_Bild_Daten.lieblingsposition != nullptr &&
         Spieler_Bild_Daten.lieblingsposition(spnr) == SPIELER_POSITION_TORWART;
}
