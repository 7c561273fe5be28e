// The input script of headless runs: what a test lets the "user" do.
//
// A test fills the script before (or while) the program runs; the program's
// message pump takes one item per look, in order, exactly as if the user had
// done it: a key pressed and released between two polls is lost, two wheel
// notches between two polls count once. Waits move the virtual clock, so a run
// with the same script repeats exactly and takes no real time.
//
// The program pumps messages for 150 ms while it opens its screen; a script
// meant for what comes after the start begins with a wait of at least that.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/input.h"

namespace host::skript {

void leeren();
// Takes every item not yet taken out of the script, in order, so that a test
// can hold them back and hand them in again later with `einreihen` (at the end).
std::vector<Input> herausnehmen();
void einreihen(std::vector<Input> items);
// Empties the script and lets go of every key and button (a new user).
void zuruecksetzen();
std::size_t offen();  // items not yet taken

void maus_bewegen(int x, int y);
// Buttons: 1 left, 2 right.
void maustaste(int taste, bool runter);
// The hand lets go of a held button where the window hears no release (the
// pointer outside it, a release the window system lost): no release message
// comes, the button is up only in its real state.
void maustaste_ungehoert_loslassen(int taste);
// Move there, press and release.
void klicken(int x, int y, int taste = 1);
// The second press of a left double click, then its release `halten` ms later.
void doppelklick(int x, int y, uint32_t halten = 0);
// Virtual-key codes (host/input.h); the shift key is VK_SHIFT.
void taste(int code, bool runter);
void tippen(int code);  // press and release
// Wheel notches: positive towards the user (down), negative away (up); one item each.
void rad(int schritte);
// Characters typed as text (UTF-8), as the keyboard layout or a paste gives them.
void text(const std::string& zeichen);
void aktivieren(bool aktiv);
void schliessen();  // the user closes the window
void warten(uint32_t ms);
// The input `eingaben` puts into the script is made by a hasty hand, while
// the program is still busy drawing what it shows next: it has arrived by
// the time that picture stands on the screen.
void frueh(const std::function<void()>& eingaben);
// Runs `aufgabe` on the program thread when the pump reaches it (to look at the
// page or the game at that moment).
void aufruf(std::function<void()> aufgabe);

// The program clock (virtual in headless runs).
uint32_t uhr();
void uhr_setzen(uint32_t ms);  // only before the timer thread runs

// The display surface as the player would see it: RGB565, row by row; empty
// while the display is closed.
std::vector<uint16_t> seite();
// What the window was last given to show (RGB565, row by row): the page as
// it stood at the last present, which lags behind `seite` until the program
// presents again. Empty while the display is closed.
std::vector<uint16_t> gezeigt();
// Calls `beobachter` on the program thread each time the window is given a
// new picture to show (an empty function stops it).
void beim_zeigen(std::function<void()> beobachter);
int seite_breite();
int seite_hoehe();
// Writes the display surface as an uncompressed 24-bit TGA picture.
bool seite_speichern(const std::string& pfad);

}  // namespace host::skript
