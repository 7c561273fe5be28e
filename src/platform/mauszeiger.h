// The software mouse pointer's side of the screen-page protocol.
//
// Whoever draws directly onto the visible page hides the pointer first when
// their rectangle overlaps it (Mauszeiger_Im_Rechteck, Mauszeiger_Verstecken)
// and shows it again afterwards (Mauszeiger_Zeigen). Whoever presents a
// rectangle of the page's memory copy draws the pointer into the memory copy
// before (Mauszeiger_Einzeichnen) and puts the saved pixels back after
// (Mauszeiger_Hintergrund_Zurueck), so that the pointer never flickers.
//
// The pointer pictures, the timer callback and the drawing itself are not here
// yet: with no pointer loaded there is nothing on the page to protect, and every
// call below leaves the page as it is.
#pragma once

#include <cstdint>

// 1 when the rectangle (edges included) overlaps the pointer as last drawn;
// 0 while there is no pointer or no pointer timer.
int Mauszeiger_Im_Rechteck(int32_t x, int32_t y, int32_t breite, int32_t hoehe);
// Takes the pointer off the visible page (its background put back).
void Mauszeiger_Verstecken();
// Draws the pointer onto the visible page again after Mauszeiger_Verstecken.
void Mauszeiger_Zeigen();
// Draws the pointer into the page's memory copy before a rectangle of it is
// presented; the pointer's timer stays off until Mauszeiger_Hintergrund_Zurueck.
void Mauszeiger_Einzeichnen(uint16_t* speicher_seite);
// Puts the memory copy's pixels under the pointer back after presenting.
void Mauszeiger_Hintergrund_Zurueck(uint16_t* speicher_seite);
