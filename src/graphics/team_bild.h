// Shirt pictures: small shirts in a club's colours with the player's shirt
// number on them, for line-up and team screens. The three shirt shapes and the
// hundred number pictures are loaded from the graphics resource file (row 0 of
// the start-up table) on first use and kept until Bild_Cache_Freigeben.
#pragma once

#include <cstdint>

struct Bitmap;

// Flags of Team_Bild_Zeichnen.
enum : uint32_t {
  TEAM_BILD_FORM_139 = 0x01,
  TEAM_BILD_FORM_328 = 0x02,
  TEAM_BILD_EIGENE_FARBE = 0x04,  // the given colour instead of the club's
  TEAM_BILD_FORM_212 = 0x08,
  TEAM_BILD_OHNE_NUMMER = 0x10,
};

constexpr int TEAM_BILD_NUMMERN = 100;
constexpr int TEAM_BILD_NUMMER_RESOURCE = 1838;  // picture k shows the number k

// Paints a shirt of the chosen shape (0x02 before 0x01 before 0x08; 139 when
// none is chosen) into the target at (0, 0), or into a new bitmap of the
// shape's size that the caller frees. The shirt takes the club's colour (the
// goalkeeper's for a goalkeeper) unless the flags give one; a target smaller
// than the shape keeps the shape's own colour. The player's number goes on it
// unless the player is -1 or the flags say no. Null when nothing could be drawn.
Bitmap* Team_Bild_Zeichnen(Bitmap* ziel, int spnr, int team, uint32_t flags, uint32_t farbe);
// Draws the player's shirt number picture (number modulo 100) at (x, y).
int Bild_Cache_Zeichnen(Bitmap* bitmap, int spnr, int team, int32_t x, int32_t y);
// Frees the shapes and the number pictures.
void Bild_Cache_Freigeben();
