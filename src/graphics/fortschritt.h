// The progress bar: a small blurred panel with a title and a bar of square
// segments, shown straight on the screen page over whatever is there while a
// long operation runs (reading configuration files, loading a game, building
// competitions). One bar at a time; closing it fades it out and puts the
// screen back. While it is open the pointer shows the waiting hourglass and
// background tune 1 plays.
//
// A caller that wants a long operation to run silently suppresses the bar
// around it; open, update and close then do nothing.
#pragma once

#include <cstdint>

// Panel width at least, and its height.
constexpr int FORTSCHRITT_BREITE_MIN = 240;
constexpr int FORTSCHRITT_HOEHE = 60;
// Default place: centred, at this row.
constexpr int FORTSCHRITT_Y_STANDARD = 190;

void Fortschritt_Unterdruecken();
void Fortschritt_Erlauben();

// Opens the bar with the title; x < 0 centres it, y < 0 puts it at row 190. An
// open bar is closed first. 1 when open; 0 while suppressed, without a 15/16-bit
// screen or without memory.
int Fortschritt_Start(const char* titel, int32_t x, int32_t y, int32_t unbenutzt);
// Redraws the bar at the percentage (0..100) with the status text (null: none),
// at most once per millisecond; pumps one window message. 1 when at least one
// segment was drawn.
int Fortschritt_Setzen(int32_t prozent, const char* status);
void Fortschritt_Ende();
// Closes it without the fade: the page gets back what stood under the bar at
// once, for a screen that is about to show in its place.
void Fortschritt_Ende_Sofort();

// A bar left open over a page that others draw on while it waits (the game
// loop's days): true when the panel no longer stands on the page as the bar
// last drew it, because a screen was drawn over it. Such a bar is given up,
// leaving the page as it now is: closing it would put back what stood there
// before.
bool Fortschritt_Uebermalt();
void Fortschritt_Aufgeben();

// 1 while a bar is open; its panel's place and width.
int Fortschritt_Offen();
bool Fortschritt_Lage(int32_t* x, int32_t* y, int32_t* breite);
