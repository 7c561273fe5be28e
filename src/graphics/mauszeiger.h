// The software mouse pointer: drawn by the program itself onto the visible
// page in the full-screen modes, moved by the timer thread every 30 ms so that
// it follows the mouse while the program thread is busy.
//
// The timer thread and the program thread share the visible page, so the two
// keep to one protocol. Whoever draws directly onto the visible page hides the
// pointer first when their rectangle overlaps it (Mauszeiger_Im_Rechteck,
// Mauszeiger_Verstecken) and shows it again afterwards (Mauszeiger_Zeigen).
// Whoever presents a rectangle of the page's memory copy draws the pointer into
// the memory copy before (Mauszeiger_Einzeichnen) and puts the saved pixels back
// after (Mauszeiger_Hintergrund_Zurueck), so that the pointer never flickers.
// Exclusion rests on the pointer's timer slot being switched off (Timer_Aus
// waits for a callback in progress) and on a redraw counter that the program
// thread waits on before it touches the pointer's pixels.
//
// The pointer's hot spot is its picture's top-left pixel; pixels 0 of the
// picture are transparent. The background bitmap holds what the page shows
// under the pointer as last drawn.
#pragma once

#include <cstdint>

struct Bitmap;

struct Mauszeiger {
  int32_t breite = 0;
  int32_t hoehe = 0;
  int32_t wort_1 = 0;             // unused, 0
  int32_t wort_2 = 0;             // unused, 0
  Bitmap* bild = nullptr;         // the picture, in the screen's depth
  Bitmap* hintergrund = nullptr;  // the page's pixels under the drawn pointer
};

constexpr int MAUSZEIGER_ANZAHL = 20;
// Pointer n of the set is resource MAUSZEIGER_ERSTE_NUMMER + n of the main resource file.
constexpr int MAUSZEIGER_ERSTE_NUMMER = 6213;

// Only while no set is loaded and for a handle of 0 or more: makes a pointer
// of each of the 20 pictures that loads in the screen's depth, selects pointer
// 0 and switches the pointer on. 0.
int Mauszeiger_Laden(int resfile);
// Selects pointer n of the set; 0 (nothing changed) outside the set.
int Mauszeiger_Setzen(int nummer);
// The selected number; 0 while no set is loaded.
int Mauszeiger_Aktuell();
// Switches the pointer off and frees the set; 1, or 0 when none was loaded.
int Mauszeiger_Alle_Befreien();

// A pointer made of a copy of the picture (which must have the screen's depth)
// with an empty background; null when it cannot be made.
Mauszeiger* Mauszeiger_Anlegen(const Bitmap* bild, int32_t breite, int32_t hoehe, int32_t wort_1, int32_t wort_2);
// Takes the pointer off the page first when it is the current one; returns null.
Mauszeiger* Mauszeiger_Befreien(Mauszeiger* zeiger);
// Makes the pointer the current one, taking the old one off the page; 1.
int Mauszeiger_Wechseln(Mauszeiger* zeiger);

// Registers the 30 ms callback once; 1 when it is registered.
int Mauszeiger_Timer_Starten();
// Removes the callback and forgets the current pointer and its position; 1,
// or 0 when none was registered.
int Mauszeiger_Timer_Beenden();
// The timer callback: moves the pointer on the visible page to the mouse, and
// does nothing at all while the mouse has not moved. Also called directly.
void Mauszeiger_Zeichnen();

void Mauszeiger_Aus();
void Mauszeiger_Ein();
// Takes the pointer off the visible page (its background put back). Nothing
// while it is hidden already.
void Mauszeiger_Verstecken();
// Draws the pointer onto the visible page again at the mouse.
void Mauszeiger_Zeigen();
// Draws the pointer into the page's memory copy before a rectangle of it is
// presented; the pointer's timer stays off until Mauszeiger_Hintergrund_Zurueck.
void Mauszeiger_Einzeichnen(uint16_t* speicher_seite);
// Puts the memory copy's pixels under the pointer back after presenting.
void Mauszeiger_Hintergrund_Zurueck(uint16_t* speicher_seite);
// Keeps the pointer where it is (its timer off) until Mauszeiger_Auftauen, through
// any number of hide and show pairs. A second freeze needs no second thaw.
void Mauszeiger_Einfrieren();
void Mauszeiger_Auftauen();
int Mauszeiger_Nicht_Eingefroren();
// The hit test of the mouse on a picture: 1 when the mouse lies over a visible pixel of the bitmap drawn at (x, y): by
// its mask when it has one, else a pixel not 0; a packed bitmap without mask
// counts whole. The right and bottom edge lie outside. Pumps one message first.
int Maus_Ueber_Bitmap(const Bitmap* bitmap, int32_t x, int32_t y);

// 1 when the rectangle (edges included) overlaps the pointer as last drawn;
// 0 while there is no pointer or no pointer timer.
int Mauszeiger_Im_Rechteck(int32_t x, int32_t y, int32_t breite, int32_t hoehe);
