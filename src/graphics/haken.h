// The calls the graphics library makes into the layers above it, as hooks
// that start-up points at the upper modules (setup/verdrahtung.cpp). Each
// starts out at its default here, which answers as a picture without the
// club data: so no hook is ever null and no caller checks one.
#pragma once

#include <cstdint>

struct Bitmap;

// Pictures by number in texts ("^gl") are clubs' crests, drawn above the
// toolkit: (team or -1, target or null, x, y, transparent, width, height) ->
// without a target a new bitmap the text output frees, or null. Default:
// nothing drawn, null.
Bitmap* Text_Bild_Wappen_Zeichnen_Standard(int team, Bitmap* ziel, int32_t x, int32_t y, int transparent,
                                           int32_t breite, int32_t hoehe);
extern Bitmap* (*Text_Bild_Wappen_Zeichnen)(int team, Bitmap* ziel, int32_t x, int32_t y, int transparent,
                                            int32_t breite, int32_t hoehe);

// What the portraits and the shirt pictures ask of the club data model.
// Defaults answer as for a player without data: no favourite position (so no
// goalkeeper), no user picture (SPIELER_BILD_KEINE), shirt number 0, no kit
// colours (null).
constexpr int32_t SPIELER_BILD_KEINE = INT32_MIN;
int32_t Spieler_Bild_Lieblingsposition_Standard(int spnr);
int32_t Spieler_Bild_Bildnummer_Standard(int spnr);
int32_t Spieler_Bild_Rueckennummer_Standard(int team, int spnr);
const uint8_t* Spieler_Bild_Trikotfarben_Standard(int team);
struct Spieler_Bild_Quellen {
  int32_t (*lieblingsposition)(int spnr) = &Spieler_Bild_Lieblingsposition_Standard;
  // The number of the player's user picture, SPIELER_BILD_KEINE without one.
  int32_t (*bildnummer)(int spnr) = &Spieler_Bild_Bildnummer_Standard;
  int32_t (*rueckennummer)(int team, int spnr) = &Spieler_Bild_Rueckennummer_Standard;
  // The club's kit colour block (TRIKOTFARBEN_GROESSE bytes), or null.
  const uint8_t* (*trikotfarben)(int team) = &Spieler_Bild_Trikotfarben_Standard;
};
extern Spieler_Bild_Quellen Spieler_Bild_Daten;

// Every text as it goes onto a bitmap, formatted: the checks of what reaches
// the screen watch it (no internal error text may). Default: nothing.
void Text_Beobachter_Standard(const char* text);
extern void (*Text_Beobachter)(const char* text);
// A text whose glyphs run past the left or right edge of the bitmap it is
// drawn into (its box): (target, formatted text, first and last column the
// glyphs cover). Called once per text output; the checks of the screens
// watch it. Default: nothing.
void Text_Ueberlauf_Standard(const Bitmap* ziel, const char* text, int32_t links, int32_t rechts);
extern void (*Text_Ueberlauf)(const Bitmap* ziel, const char* text, int32_t links, int32_t rechts);
