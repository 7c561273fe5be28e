// Fitting a text to a pixel width in a font: cutting it down, or breaking it
// into lines.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

struct Font;

// Copies the text into the target (null: works on the text in place) and,
// while it is wider than `maximum` pixels in the font of the slot and at least
// two characters remain, takes off its last two characters; the result may so
// be one character shorter than needed. Returns the last width measured.
int32_t Text_Kuerzen_Auf_Breite(char* text, char* ziel, int font_slot, int32_t maximum);

// The text as it stands when it fits `breite` pixels in the font, else cut
// down and ended in "…" so that it fits. A mark-up code near the cut goes
// whole; with no room even for "…" the result is "…" alone. No font: the text
// as it is.
std::string Text_Mit_Punkten(Font* font, std::string text, int32_t breite);

// A text fitted to `breite` pixels, as a text too long for its box is: the
// first of its forms (the whole text, then its short forms, in order) that
// fits in one of the fonts (tried in their order, the larger first) stands
// whole in that font; where none does, the last form is cut in the last
// font and ends in "…" (Text_Mit_Punkten). Missing fonts are passed over;
// with none the first form stands, with no font.
struct Text_Eingepasst {
  Font* font = nullptr;
  std::string text;
};
Text_Eingepasst Text_Einpassen(std::initializer_list<Font*> fonts, const std::vector<std::string>& formen,
                               int32_t breite);

// The text with "^l" put in at the blank before each word that would make its
// line wider than `breite` pixels in the font. The text's own "^l" stay and
// start a line anew; a word wider than the whole width is broken by its German
// syllables (Trennung_Erlaubt, graphics/text_block.h), each line of it ended
// by a hyphen, and where it has no break that fits it stands whole on a line
// of its own. The blank that gives way to a break is dropped; the mark-up is
// measured as Text_Breite measures it. No font: the text as it is.
std::string Text_Umbrechen(Font* font, const std::string& text, int32_t breite);
