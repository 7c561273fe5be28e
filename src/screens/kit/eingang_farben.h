// The set-up screens' own look, warmer than the game's pages: the gold of
// what is chosen and the light of frames and texts.
#pragma once

#include "graphics/bitmap.h"

namespace eingang_farben {

inline Farbe_16 gold() { return Grafik_Farbe_256(232, 184, 48); }
inline Farbe_16 hell() { return Grafik_Farbe_256(240, 238, 222); }

}  // namespace eingang_farben
