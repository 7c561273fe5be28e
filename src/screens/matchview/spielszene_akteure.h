// The actors of a view: the ball and its shadow, the players, the referee,
// the linesmen, the coaches and the goal parts of a match, each one frame of
// one of the 123 animation sets seen from one of its eight directions,
// placed through the camera's projection and drawn back to front into the
// view. Players wear their own kit, skin and hair through their remap tables.
#pragma once

#include <cstdint>

struct Sprite;
struct Spielfeld;

// Below this frame rate every frame shows the current frame of each player's
// action; at it or above a player's picture is held.
constexpr int32_t BILDHALT_MIN_FPS = 18;
constexpr uint32_t BILDHALT_ZEIT = 70;    // units of the match clock a picture is held
constexpr uint32_t ZEIGER_HALTEN = 1600;  // the hover mark stays this long after the pointer left
constexpr float BALL_LUFT_HOEHE = 20.0f;
constexpr int32_t ANIMATION_BALL_LUFT = 9;
constexpr int32_t ANIMATION_BALL_BODEN = 10;
constexpr int32_t ANIMATION_BALL_SCHATTEN = 11;
constexpr int32_t ANIMATION_TOR_ERSTE = 16;
constexpr int32_t ANIMATION_TOR_LETZTE = 31;

// Display bits of a player in a view.
constexpr uint8_t ANZEIGE_GESTEUERT = 0x01;
constexpr uint8_t ANZEIGE_MARKIERT = 0x02;
constexpr uint8_t ANZEIGE_ZEIGER = 0x04;

// How near the viewer an actor stands: the scene row of the ground point
// under him (his height left out). The actor pass draws the smaller first.
int32_t Spielszene_Tiefe(const Spielfeld& s, int akteur);
// The actor pass of one view into its drawing surface.
void Spielszene_Akteure_Zeichnen(int slot);
// One picture at a position of the view's pitch picture, as it is: a
// screen-depth picture directly, an 8-bit one through its own pixel table
// (the scene's table when it has none).
void Spielszene_Sprite_Zeichnen(const Sprite* bild, int slot, int32_t x, int32_t y);
// An 8-bit animation picture through the view's pixel table: full size in
// full-screen views, half size in the others.
void Spielszene_Spieler_Zeichnen(int slot, const Sprite* bild, int32_t x, int32_t y);
// The same through the player's remap table first.
void Spielszene_Remap_Zeichnen(int slot, const Sprite* bild, int32_t x, int32_t y, int spieler);
// The goal parts' pictures turned with the view, and where they stand.
void Spielszene_Torpfosten_Setzen(int slot);
// Where goal part `teil` (0..7: top, back, left and right of the goal at 0,
// then of the goal at 10800) stands along the pitch in a view of type `typ`:
// the back nets stand behind the goal lines so that a player in the goal
// is drawn in front of them; the half-size views set the first goal's back
// net further back.
float Spielszene_Torteil_X(int32_t typ, int teil);

// Which picture a player shows now, and whether the hold keeps the last one:
// with at least 18 frames a second, a hold that has not run out (the clock
// compared without sign) and the same animation and direction as the held
// picture was chosen for, the held animation, frame and direction come back
// unchanged; otherwise the current ones are taken and held for 70 units.
struct Spielszene_Bildwahl {
  int32_t animation, bild, richtung;
};
Spielszene_Bildwahl Spielszene_Bild_Halten(Spielfeld* s, int akteur, int32_t animation, int32_t bild, int32_t richtung,
                                           int32_t fps, uint32_t uhr);

// A tired player's marker shows: below 2000 of energy while the fast blink
// is on, below a third of the full 10000 while the slow one is.
bool Spielszene_Muede_Zeichen(int32_t kraft, bool blink_schnell, bool blink_langsam);
