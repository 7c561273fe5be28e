#include "platform/maus.h"

#include "host/input.h"
#include "platform/fenster.h"

int Win95_Maustasten() {
  if (host::mouse_button(1)) return 1;
  if (host::mouse_button(2)) return 2;
  return 0;
}

// The window covers the screen from (0, 0) in the full-screen modes.
int Win95_Maus_X() { return host::mouse_x(); }
int Win95_Maus_Y() { return host::mouse_y(); }

int Maus_Tasten() {
  Win95_Nachricht_Holen();
  return Win95_Maustasten();
}

int Maus_X() { return Win95_Maus_X(); }
int Maus_Y() { return Win95_Maus_Y(); }

int Maus_Doppelklick() { return Eingabe_Zustand.doppelklick; }
void Maus_Doppelklick_Loeschen() { Eingabe_Zustand.doppelklick = 0; }
