// The team screen's match data page: the scrollable text about the running
// match (screens/matchview/spieldaten.h) in its window above the formation pitch, and
// the slider beside it. The page's four elements keep their numbers in the
// team screen's list: the window's two frame pictures, the track and the
// slider; only the slider takes input.
#pragma once

#include "menu/hotspot.h"

enum : int {
  AE_DATEN_FENSTER_UNTEN = 97,
  AE_DATEN_FENSTER = 98,
  AE_DATEN_BAHN = 99,
  AE_DATEN_REGLER = 100,
};

// Where the text shows on the page, and how tall its window is.
constexpr int32_t DATEN_TEXT_X = 58, DATEN_TEXT_Y = 49;
constexpr int32_t DATEN_FENSTER_HOEHE = 212;

// The element of one of the page's numbers (97..100) for the screen's list.
Hotspot_Element Aufstellung_Daten_Element(int nummer);
// Page 0 shown or left: the slider takes input only on it; when shown, the
// window, the text from the slider's place on and the slider are drawn.
void Aufstellung_Daten_Seite(bool gezeigt);
// Frees the text picture (the screen closes).
void Aufstellung_Daten_Freigeben();
// The text's first row shown and whether it can scroll at all (for the
// screen's tests).
float Aufstellung_Daten_Versatz();
bool Aufstellung_Daten_Scrollbar();

// The slider's drag handlers.
void Aufstellung_Scroll_Start(Hotspot_Element* e);
void Aufstellung_Scroll_Serve(Hotspot_Element* e, int32_t x, int32_t y);
void Aufstellung_Scroll_Stop(Hotspot_Element* e);
