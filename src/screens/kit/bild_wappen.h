// Crest pictures: a club's crest drawn into a box, for team texts (the inline
// "^gl" pictures carry a team number), lists and the editors.
//
// With the user-crest bit of the club's status the crest is the club's user
// picture (crest pictures) of its crest number; otherwise it is the resource
// picture 5530 + number of the graphics resource file, numbers of 600 and
// above drawn as 599. No club (-1) draws picture 598, the empty crest.
#pragma once

#include <cstdint>

struct Bitmap;

constexpr int BILD_WAPPEN_RESOURCE = 5530;
constexpr int BILD_WAPPEN_LEER = 598;
constexpr int BILD_WAPPEN_LETZTES = 599;

// Width and height -1 mean the picture's own size; when only one is given the
// other takes the same value. With a target the crest is drawn at (x, y),
// through its transparent pixels when the flag is set, and the result is null;
// without one the picture is returned for the caller to free. A missing
// picture draws nothing and gives null.
Bitmap* Bild_Wappen_Zeichnen(int team, Bitmap* ziel, int32_t x, int32_t y, int transparent, int32_t breite,
                             int32_t hoehe);
