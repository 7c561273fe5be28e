// Mouse input: buttons, position, hit tests and the double click, as the
// operating system reports them when asked.
#pragma once

#include <cstdint>

// 1 when the left button is down, else 2 when the right one is, else 0.
int Win95_Maustasten();
// The cursor position; the window covers the screen from (0, 0).
int Win95_Maus_X();
int Win95_Maus_Y();

// Waits, pumping messages, while a button of `tasten` (1 left, 2 right, 3
// both) is held: until it is let go, the program is to end, or other input
// comes (a key pressed, the other button pressed). A release the window never
// hears of holds nothing either: the host lets go of the button when its real
// state, a leave of the window or the loss of focus says it is up.
void Maus_Loslassen_Abwarten(int tasten);

// Pumps one window message, then the buttons as Win95_Maustasten.
int Maus_Tasten();
int Maus_X();
int Maus_Y();
// 1 when the mouse lies in the rectangle, its right and bottom edge included
// (w + 1 pixels wide). Reads the position, then pumps one message.
int Maus_In_Rechteck(int32_t x, int32_t y, int32_t breite, int32_t hoehe);
// The presses and releases of the buttons, each once, in order (also those
// shorter than a look): the oldest not yet taken, with where it was made.
// `taste` 1 left, 2 right. False when none waits.
struct Maus_Klick {
  int taste = 0;
  bool runter = false;
  int x = 0, y = 0;
};
bool Maus_Klick_Ansehen(Maus_Klick* klick);
void Maus_Klick_Nehmen();
// Forgets the waiting ones: a new screen, or a loop that read the buttons
// itself, leaves none of its presses to the next.
void Maus_Klicks_Verwerfen();
int Maus_Doppelklick();
void Maus_Doppelklick_Loeschen();
// The position as a debug line.
void Maus_Position_Zeigen();
