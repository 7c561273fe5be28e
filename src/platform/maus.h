// Mouse input: buttons, position and the double click, as the operating system
// reports them when asked.
#pragma once

// 1 when the left button is down, else 2 when the right one is, else 0.
int Win95_Maustasten();
int Win95_Maus_X();
int Win95_Maus_Y();

// Pumps one window message, then the buttons as Win95_Maustasten.
int Maus_Tasten();
int Maus_X();
int Maus_Y();
int Maus_Doppelklick();
void Maus_Doppelklick_Loeschen();
