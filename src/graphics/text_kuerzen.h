// Cutting a text down to a pixel width in a font.
#pragma once

#include <cstdint>

// Copies the text into the target (null: works on the text in place) and,
// while it is wider than `maximum` pixels in the font of the slot and at least
// two characters remain, takes off its last two characters; the result may so
// be one character shorter than needed. Returns the last width measured.
int32_t Text_Kuerzen_Auf_Breite(char* text, char* ziel, int font_slot, int32_t maximum);
