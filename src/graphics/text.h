// Formatted text output: printf into a 512-byte buffer, then the text drawn
// glyph by glyph with its mark-up, and the measuring that sizes texts.
//
// Mark-up codes ("^" and one to three letters, digits fixed in number and
// padded with zeros):
//   ^cNNNNN colour (00000: back to the colour it replaced)   ^icNNNNN locked colour
//   ^tlNNNN ^trNNNN ^tzNNNN tab stops left, right, centred    ^taNNNN move right
//   ^fbNNNN ^fe fixed advance on, off    ^bb ^be bold    ^ub ^ue underline
//   ^l new line of 10 rows   ^zNNNN new line of N rows   ^yNNNN font slot N
//   ^x0xHHHHHHHH font by handle    ^g<kind><keep>... inline picture    ^pNNNN ^s
// A letter after "^" that starts no code is drawn as text.
//
// "^x" and the inline pictures other than kind "l" carry a 32-bit handle from
// the table below, never a memory address: a handle that names nothing draws
// nothing. Handles 1..0xFFFF are fixed numbers that the toolkit gives its own
// pictures (texts of the game write them as "^gnk%#010x"); the table hands out
// the others. A picture is freed by the keep letter "l" only when its owner
// handed it over with the text; texts from files, save games or the user go
// through Text_Markup_Entschaerfen (platform/temp.h) and so never carry a
// live handle.
#pragma once

#include <cstdarg>
#include <cstdint>
#include "graphics/haken.h"

struct Bitmap;
struct Font;

constexpr int TEXT_PUFFER_GROESSE = 512;
constexpr uint32_t TEXT_HANDLE_FEST_MAX = 0xFFFF;

// Draws the formatted text at (x, y), y naming the baseline row; 1 done, 0
// refused (no bitmap, font, sheet or format, an empty format, or a sheet of
// another depth than the bitmap unless the font is a mask font). An expanded
// text longer than 511 characters is cut there.
int Text_Ausgabe(Bitmap* bitmap, Font* font, const char* format, int32_t x, int32_t y, ...)
    __attribute__((format(printf, 3, 6)));
int Text_Ausgabe_V(Bitmap* bitmap, Font* font, const char* format, int32_t x, int32_t y, va_list werte);

// While one lives, texts that run past their bitmap's edge do so on purpose
// (a label that follows a figure out of a view, which the edge cuts as it
// cuts the figure): the overflow hook (Text_Ueberlauf) is not told of them.
struct Text_Ueberlauf_Gewollt {
  Text_Ueberlauf_Gewollt();
  ~Text_Ueberlauf_Gewollt();
  Text_Ueberlauf_Gewollt(const Text_Ueberlauf_Gewollt&) = delete;
  Text_Ueberlauf_Gewollt& operator=(const Text_Ueberlauf_Gewollt&) = delete;
};

// Width of the whole marked-up text (the widest line).
int32_t Text_Breite(Font* font, const char* text);
// Width up to the next "^t" or "^z" code or the end; also the plain width of a text.
int32_t Text_Breite_Bis_Tab(Font* font, const char* text);
// Glyph width + extra advance + letter spacing; 0 below code 32.
int32_t Text_Zeichen_Breite(const Font* font, int zeichen);
// The length of the mark-up code at the text's "^", caret included, as the
// drawing reads it (a letter that starts no code is not part of it); 0 when
// the text does not start with "^".
int32_t Text_Code_Laenge(const char* text);
int32_t Text_Zahl_Lesen(const char* text);   // first 4 characters, decimal
int32_t Text_Farbe_Lesen(const char* text);  // first 5 characters, decimal
int32_t Text_Hex_Lesen(const char* text, int anzahl);
// Ink height of a glyph + 6, and its first ink row - 2 through `oben`; 0 below
// code 32 or for a glyph without ink.
int32_t Font_Glyph_Hoehe(const Font* font, int zeichen, int32_t* oben);

// Pictures by number ("^gl") are clubs' crests: Text_Bild_Wappen_Zeichnen
// (graphics/haken.h) draws them.

// Pictures that texts show inline. Setzen puts a picture under a fixed number
// (1..0xFFFF; null removes it); Anmelden hands out a new handle, and with
// `uebergeben` the text that shows it with keep letter "l" frees it.
int Text_Bild_Setzen(uint32_t handle, Bitmap* bild);
uint32_t Text_Bild_Anmelden(Bitmap* bild, bool uebergeben);
void Text_Bild_Abmelden(uint32_t handle);
Bitmap* Text_Bild_Holen(uint32_t handle);
// A picture handed over under the handle, taken out of the table: the caller
// owns it now. Null for a handle that names nothing or a picture that was not
// handed over.
Bitmap* Text_Bild_Uebernehmen(uint32_t handle);
// Fonts that texts switch to with "^x".
uint32_t Text_Font_Anmelden(Font* font);
void Text_Font_Abmelden(uint32_t handle);
