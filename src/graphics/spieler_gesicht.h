// Player portraits: 36 x 41 faces composed at run time from face-part pictures
// chosen by the player's appearance word, with the shirt painted in the club's
// kit colour; or the player's own user picture.
//
// Eight categories of parts, each a run of picture resources; every part sits
// at the offset its resource carries. Appearance word: bits 0-3 category 0,
// 4-7 category 1, 8-12 category 2, 13-15 category 3 (the base), 16-19 category
// 4, 20-23 category 5, 24-27 category 6; a value beyond a category's parts is
// its last part; part 0 of categories 1 and 6 is no part. Category 7 part 0 is
// the shirt mask. Bit 31 set: use the player's user picture.
#pragma once

#include <cstdint>

struct Bitmap;

constexpr int32_t SPIELER_GESICHT_BREITE = 36;
constexpr int32_t SPIELER_GESICHT_HOEHE = 41;
constexpr int SPIELER_GESICHT_KATEGORIEN = 8;
constexpr uint32_t SPIELER_GESICHT_USER_BILD = 0x80000000u;

struct Spieler_Gesicht_Kategorie_Daten {
  int erste_resource;
  int teile;
  int bit;    // lowest bit of its field in the appearance word
  int maske;  // the field's bits after the shift (0: no field)
  bool null_ist_leer;
};

extern const Spieler_Gesicht_Kategorie_Daten Spieler_Gesicht_Kategorien[SPIELER_GESICHT_KATEGORIEN];

// Loads every part from the resource file at the page's depth; when one fails,
// everything is freed again and the result is 0, else 1. The player count is
// not needed.
int Spieler_Gesicht_Init(int resfile, int spieler_anzahl);
int Spieler_Gesicht_DeInit();
// The part of a category, or null (categories 1 and 6 give none for index 0);
// its offset on the portrait through the out-arguments, which may be null.
const Bitmap* Spieler_Gesicht_Teil(int kategorie, int index, int32_t* x, int32_t* y);
// The part index of a category for an appearance word.
int Spieler_Gesicht_Index(int kategorie, uint32_t wert);
// The depth of the parts (16 while none are loaded).
int Spieler_Gesicht_Tiefe();

// Composes the portrait at (x, y) of the target, or into a new 36 x 41 bitmap
// at the page's depth when there is none. `trikot` is the club's kit colour
// block (field players' shirt at its start, the goalkeeper's 24 bytes on), or
// null for the default red. The two values are not read. Returns the bitmap
// drawn into, or null when none could be made.
Bitmap* Spieler_Gesicht_Erzeugen(Bitmap* ziel, int32_t x, int32_t y, int spnr, uint32_t wert, int32_t a, int32_t b,
                                 const uint8_t* trikot);
// Composes a portrait and makes a width x height copy of it: a target gets the
// copy drawn opaquely at (x, y), with black kept visible (result null);
// without one the copy is returned.
Bitmap* Spieler_Gesicht_Kopie(Bitmap* ziel, int32_t x, int32_t y, int spnr, uint32_t wert, int32_t a, int32_t b,
                              const uint8_t* trikot, int32_t breite, int32_t hoehe);
