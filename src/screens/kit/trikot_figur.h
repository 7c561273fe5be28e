// A player's kit figure: the frames of one of the match view's figure
// pictures (the eight viewing directions of a pose) in his club's kit and his
// own skin and hair, side by side in one picture of the screen's depth, so
// that a panel can turn him round frame by frame.
#pragma once

#include <cstdint>

struct Bitmap;

constexpr int32_t TRIKOT_FIGUR_FELDSPIELER = 2881;  // a step of the walk
constexpr int32_t TRIKOT_FIGUR_TORWART = 3170;      // the keeper bouncing the ball

// The figure picture that fits a favourite position: the keeper's for a
// goalkeeper, else the field player's.
int32_t Trikot_Figur_Ressource(int32_t lieblingsposition);

// The frames of `ressource` (TRIKOT_FIGUR_...) for player `spnr` in the kit
// of `team`, each as wide as the widest frame, the frame count through
// `bilder`. With a second club the kit is chosen against that club's, as a
// match would show it, and `farbpaar` gets the kits used (low half the
// player's club, high half the other). The background is transparent (0);
// a visible pixel never is. Null when the picture does not load or the club
// has no colours; the caller frees the result.
Bitmap* Spieler_Portrait_Trikot_Zeichnen(int32_t spnr, int* bilder, int team, int gegner, int32_t ressource,
                                         uint32_t* farbpaar);

// The figure in one of the club's three kits (0 home, 1 away, 2 the
// alternative), with the plain skin and hair, as the club editor shows its
// kits; null as above.
Bitmap* Trikot_Figur_Im_Satz(int team, int satz, int32_t ressource, int* bilder);
