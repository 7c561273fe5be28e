// A manager's head picture, for the screens that show who runs a club: the
// built-in head of its number (resources 5079..5090 of the main resource file)
// or the user's own manager picture, fitted into a box.
#pragma once

#include <cstdint>

struct Bitmap;

constexpr int MANAGER_KOPF_RESOURCE = 5079;
constexpr int MANAGER_KOPF_LETZTER = 11;            // built-in heads 0..11
constexpr uint16_t MANAGER_KOPF_BENUTZER = 0x8000;  // the head is the user's picture of the lower bits
constexpr uint32_t MANAGER_KOPF_RUND = 1u << 30;    // round the corners

// The table that turns a manager's head number into a picture (a word per
// head, MANAGER_KOPF_BENUTZER for the user's pictures), as the game's set-up
// builds it. Without one a head number is the built-in head of that number.
void Manager_Kopf_Tabelle_Setzen(const uint16_t* tabelle, int anzahl);

// The head of the club's manager at depth `tiefe`, fitted to width x height
// when that differs from the picture (a negative side takes the other one's
// value; both 0 or less keep the picture's size). With a target it is drawn
// there at (x, y) and the result is null; without one it is returned for the
// caller to free. A club without a human manager gives a transparent picture
// of the box's size, or nothing with a target. A picture that does not load
// gives null.
Bitmap* Manager_Kopf_Zeichnen(int resfile, Bitmap* ziel, int tiefe, int team, int32_t x, int32_t y, uint32_t flags,
                              int32_t breite, int32_t hoehe);
// The same for head `nummer` of the table, whoever wears it.
Bitmap* Manager_Kopf_Nummer_Zeichnen(int resfile, Bitmap* ziel, int tiefe, int nummer, int32_t x, int32_t y,
                                     uint32_t flags, int32_t breite, int32_t hoehe);
