// Memory on the screen, for diagnostic builds that track their allocations
// (platform/mem.h): a map with one pixel per recorded block, a bar of the
// bytes in use, and the bytes in use as a line of text.
#pragma once

#include <cstdint>

struct Bitmap;

// The 640 x 480 picture the map is drawn in; null when it cannot be had.
Bitmap* Speicher_Karte_Anlegen();
void Speicher_Karte_Befreien();
// Shows the recorded blocks over the whole screen, row by row, coloured by
// size (blue below 1 KB, green below 64 KB, gold below 1 MB, red above), until
// a mouse button is pressed; then the screen is as it was.
void Speicher_Karte_Zeigen();
// A bar across the top of the screen: the bytes in use against the most that
// were ever in use.
void Speicher_Balken_Zeigen();
// "label: n Bytes" (or "Mem_Belegt: n Bytes") at (0, 520) on the screen page.
void Mem_Anzeigen(const char* label);
