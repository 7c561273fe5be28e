// Plain text between the game and the desktop's clipboard.
#pragma once

#include <cstdint>

// Puts the first `laenge` bytes of the text (up to its end) on the clipboard; 1 or 0.
int Clipboard_Text_Setzen(const char* text, int32_t laenge);
// Copies the clipboard's text with its end into the buffer, but never more than
// `groesse` bytes (a longer text then has no end in the buffer); 1, or 0 when
// the clipboard holds no text.
int Clipboard_Text_Holen(char* puffer, int32_t groesse);
