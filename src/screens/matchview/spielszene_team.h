// The match view's side of the in-match team screen: opening it over the
// shown match with the requests of the click that asked for it, one pass of
// it per frame while it is up, and closing it again.
#pragma once

struct Spielfeld;
struct Spielfeld_Werte;

// Opens the screen for the active view's match (or `s` without one) and
// applies the requested page, side and player; the view state becomes
// "running". Without its pictures the request is dropped and the view stays.
void Spielszene_Teamscreen_Oeffnen(Spielfeld* s);
// One frame of the running screen: its update and one input step.
void Spielszene_Teamscreen_Schritt(Spielfeld_Werte* werte);
// Frees the screen and waits until the buttons are let go, so that the click
// that left it does not act on the view.
void Spielszene_Teamscreen_Schliessen();
// A screen still open from a view that ended is closed when the next view
// starts (its match is gone by then).
void Spielszene_Teamscreen_Aufraeumen();
