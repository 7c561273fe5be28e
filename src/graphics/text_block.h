// Paragraphs set inside a rectangle: words filled into lines, a word that does
// not fit broken at a German syllable boundary, lines justified by spreading
// spaces over the gaps, each line drawn with Text_Ausgabe. One paragraph is
// laid out at a time (module state: start, words, flush).
#pragma once

#include <cstdint>

struct Bitmap;
struct Font;

// Layout flags.
constexpr uint8_t TEXT_BLOCK_ZENTRIERT = 0x1;
constexpr uint8_t TEXT_BLOCK_ENGER = 0x2;  // below row 93 each line moves up by 7
constexpr uint8_t TEXT_BLOCK_BLOCKSATZ = 0x4;
constexpr uint8_t TEXT_BLOCK_TRENNEN = 0x8;

// Modes of Text_Block_Wort.
constexpr int TEXT_BLOCK_WORT = 0;
constexpr int TEXT_BLOCK_START = 1;
constexpr int TEXT_BLOCK_ENDE = 2;

// Sets the text between left and right from the top y down; a bottom y above 0
// is the limit that no line may cross. A text starting with "#" is set
// left-aligned. "^l" and a carriage return end a line; a carriage return
// followed by "#l" or "#m" switches to left-aligned or centred lines. Returns
// the y of the line after the last one drawn.
int32_t Text_Block_Zeichnen(Bitmap* bitmap, Font* font, const char* text, int32_t links, int32_t rechts, int32_t oben,
                            int32_t unten, int32_t farbe, uint8_t flags);
// One step of the layout: start a block at (links, y), add a word, or draw the
// pending line. Returns the current y.
int32_t Text_Block_Wort(Bitmap* bitmap, const char* wort, int32_t breite, int32_t links, int32_t y, int modus,
                        uint8_t flags, int32_t farbe);
// 1 when the last line tried was stopped by the bottom limit.
int Text_Block_Ueberlauf();
void Text_Block_Umfluss_Setzen(int32_t rechts, int32_t oben, int32_t weiter_x, int32_t unten);
void Text_Block_Umfluss_Loeschen();
void Text_Block_Zeile_Zeichnen(Bitmap* bitmap, const char* text, int32_t x, int32_t y, int32_t farbe);
void Text_Block_Zeile_Zentriert(Bitmap* bitmap, const char* text, int32_t links, int32_t rechts, int32_t y,
                                int32_t farbe);

// The last position p (0-based) of the word after which it may be broken so
// that used + the width of characters 0..p stays below `maximum`; false when
// there is none. A "ck" broken at its "c" becomes "k-k": the "c" is rewritten.
// Measured in the block's font; the _In form in the one given.
bool Trennstelle_Suchen(char* wort, int32_t maximum, int32_t benutzt, int32_t* stelle);
bool Trennstelle_Suchen_In(Font* font, char* wort, int32_t maximum, int32_t benutzt, int32_t* stelle);
// Whether the word may be broken after position p (last: index of its last
// character): at a German syllable boundary, where the last consonant
// between two vowels begins the next syllable together with the consonants
// that begin one together ("sch", "ch", "st", "sp", "tr", ...; "ck" breaks as
// "k-k"), with two letters at least on each side, or after the word's own
// hyphen. Mark-up codes are no letters.
bool Trennung_Erlaubt(const char* wort, int32_t p, int32_t letzter);
