// The menu column at the right edge of the match view: twelve buttons over
// the column picture. A left press records the button's menu command for the
// next frame (the match view carries it out); while the pointer is over the
// column the view below takes no click.
#pragma once

#include <cstdint>

struct Bitmap;

constexpr int MENUE_KNOEPFE = 12;
constexpr int32_t MENUE_SPALTE_X = 612;
constexpr int32_t MENUE_KNOPF_BREITE = 28, MENUE_KNOPF_HOEHE = 29;
extern const int32_t Menue_Knopf_Y[MENUE_KNOEPFE];

// The button (0..11) under the point, -1 none.
int Spielszene_Menue_Knopf(int32_t x, int32_t y);
// Draws the column onto the page and takes this frame's press.
void Spielszene_Menue_Spalte(Bitmap* seite);
// Frees the column picture.
void Spielszene_Menue_Freigeben();
