// The full-screen message to all managers: a box in the middle of the page
// with the title "An Alle" and the text, until a key is pressed.
#pragma once

void Meldung_An_Alle(const char* format, ...) __attribute__((format(printf, 1, 2)));
