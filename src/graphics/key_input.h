// The keyboard text entry field: one line of text (or an unsigned number)
// edited in a field on the screen page, in a modal loop of its own with a
// blinking cursor, a selection by keyboard or mouse and the German keyboard's
// characters. The buffer holds the edited text at every moment; Escape puts
// back the text of the call.
#pragma once

#include <cstdint>

struct Bitmap;
struct Font;

// Flags of a call.
constexpr uint32_t KEY_INPUT_NAMEN = 0x1;       // letters, blank, umlauts and the apostrophe
constexpr uint32_t KEY_INPUT_ZAHL = 0x2;        // an unsigned number in and out through the pointer
constexpr uint32_t KEY_INPUT_ALLGEMEIN = 0x4;   // the general set (also without any set flag)
constexpr uint32_t KEY_INPUT_MARKIERT = 0x10;   // start with the whole text selected
constexpr uint32_t KEY_INPUT_NUR_ENTER = 0x20;  // only Enter ends the input
constexpr uint32_t KEY_INPUT_MAUS = 0x80;       // the mouse places the cursor and selects
constexpr uint32_t KEY_INPUT_RECHTS_ENDE = 0x100;
constexpr uint32_t KEY_INPUT_RAHMEN = 0x200;   // framed field over a blurred background, font slot 3
constexpr uint32_t KEY_INPUT_ZURUECK = 0x400;  // the background goes back on the screen at the end

// How the last input ended.
enum class Key_Input_Ende { Enter, Tab, Escape, Maus, Beenden };

// Edits the text in the buffer in the field (x, y, breite, hoehe) of the screen
// page. The field's background comes from `hintergrund` at (hx, hy), or from the
// page at (x, y) when it is null. At most min(max_zeichen, groesse - 1)
// characters are taken, and none that would make the text wider than the field.
// 1 when the input ended, 0 for bad arguments, -1 without memory.
int Key_Input_String(Font* font, char* text, int32_t groesse, int32_t max_zeichen, uint32_t flags, int32_t x, int32_t y,
                     int32_t breite, int32_t hoehe, int32_t text_x, int32_t text_y, const Bitmap* hintergrund,
                     int32_t hx, int32_t hy, uint32_t* zahl);
Key_Input_Ende Key_Input_Letztes_Ende();

// Width of the first n characters in the font.
int32_t Text_Breite_N(const Font* font, const char* text, int32_t n);
// The largest index whose width up to it does not pass x (the text's length at its end).
int32_t Text_Index_Unter_Maus(const Font* font, const char* text, int32_t x);
// From the position back to the blank before it and on to the next blank or the end.
void Text_Wort_Grenzen(const char* text, int32_t position, int32_t* anfang, int32_t* ende);

// The character a key makes on the German keyboard (shift held or not), or 0
// for a key that types nothing.
int Key_Input_Zeichen(int taste, bool shift);

// The text dialog drawn on the screen: a framed field in the middle of the
// page, with the buffer's text selected. The number of characters entered,
// 0 when Escape cancelled it.
int Key_Input_Dialog(char* puffer, int groesse);
