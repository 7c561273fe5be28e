// The pitch as the match sees it and the 2-D view shows it: the pitch record
// with its lines, the oblique projection of pitch points (centimetres) into the
// large scene picture and back, the direction and depth of moving figures, and
// the camera whose window of 640 x 480 pixels shows part of that scene.
// Everything here is arithmetic on the match object; nothing draws.
#pragma once

#include <cstdint>

struct Spielfeld;
struct Spielfeld_Werte;

constexpr int32_t SPIELFELD_LAENGE = 10800;
constexpr int32_t SPIELFELD_BREITE = 6806;

// Pairs hold one value per goal, the goal at x = 0 first.
struct Spielfeld_Masse {
  int32_t laenge;
  int32_t breite;
  int32_t pfosten_unten[2];  // y of the lower goal post
  int32_t pfosten_oben[2];   // y of the upper goal post
  int32_t latte[2];          // crossbar height
  int32_t elfmeter_x[2];
  int32_t elfmeter_y[2];
  int32_t strafraum_unten[2];  // y limits of the penalty area
  int32_t strafraum_oben[2];
  int32_t strafraum_x[2];  // x of the penalty-area line
  int32_t torraum_unten[2];
  int32_t torraum_oben[2];
  int32_t torraum_x[2];
  int32_t mittelkreis_unten;  // lowest and highest y of the centre circle
  int32_t mittelkreis_oben;
};

// Fills the record; returns the last value written.
int32_t Spielfeld_Masse_Init(Spielfeld_Masse* masse);

// The window onto the small-scale scene: its size and how far it may scroll.
constexpr int32_t SZENE_FENSTER_BREITE = 640;
constexpr int32_t SZENE_FENSTER_HOEHE = 480;
constexpr int32_t SZENE_SCROLL_MAX_X = 1757;
constexpr int32_t SZENE_SCROLL_MAX_Y = 190;

// Nearest whole number, halves away from zero.
int32_t Spielszene_Runden(float v);

// A pitch point (cm, height upward) to scene pixels, in the match's
// orientation (Ansicht_Gedreht); a null match counts as not turned. The small
// scale is the running view's, the large one the pitch-line picture's. Both
// return 0.
int32_t Spielfeld_Nach_Screen_Klein(const Spielfeld* s, float x, float y, float z, int32_t* aus_x, int32_t* aus_y);
int32_t Spielfeld_Nach_Screen_Gross(const Spielfeld* s, float x, float y, float z, int32_t* aus_x, int32_t* aus_y);
// A scene pixel back to the pitch point at height 0. Both return 0.
int32_t Spielfeld_Screen_Klein_Zurueck(const Spielfeld* s, int32_t bild_x, int32_t bild_y, int32_t* aus_x,
                                       int32_t* aus_y);
int32_t Spielfeld_Screen_Gross_Zurueck(const Spielfeld* s, int32_t bild_x, int32_t bild_y, int32_t* aus_x,
                                       int32_t* aus_y);

// 100 x atan(dy / dx), the fraction cut off; 156 when dx is zero.
int32_t Spielszene_Winkel(float dx, float dy);
// The direction of a move from point 1 to point 2, clockwise from 0 = toward
// smaller y: 0 up, 1 up-right, 2 right, ... 7 up-left. No move gives 2.
int32_t Spielszene_Richtung(float x1, float y1, float x2, float y2);
float Spielszene_Abstand(float x1, float y1, float x2, float y2);
// For qsort over pointers to actors: those with the larger pitch y come later
// (they stand nearer the viewer and are drawn over the others).
int Spielszene_Tiefe_Vergleich(const void* a, const void* b);

// Moves the match's camera a step toward its target and puts the window over
// it; stands while `ueberspringen` is set or the matches are paused. The loop
// state gives the frame rate and the fast-forward flag, with which the camera
// jumps.
void Spielszene_Kamera_Folgen(Spielfeld* s, const Spielfeld_Werte* werte, bool ueberspringen);
// Puts the camera on a point and the window over it.
void Spielszene_Kamera_Setzen(Spielfeld* s, int32_t x, int32_t y, int32_t z);
// While the matches are paused, the mouse in a 10-pixel strip along an edge of
// the view's rectangle (x, y, breite, hoehe) scrolls the window that way.
void Spielszene_Rand_Scrollen(int32_t x, int32_t y, int32_t breite, int32_t hoehe, Spielfeld* s,
                              const Spielfeld_Werte* werte, bool ueberspringen);

// Starts the calling thread's scene draws at the match's scene seed and
// returns that seed. The crowd (stadion_szene.cpp) does not use these two: it
// draws from the same seed word with a generator of its own per stand and
// frame, so that drawing a view never takes numbers from a generator the
// match or the season draws from, and a watched match ends as an unwatched one.
uint32_t Spielszene_Zufall_Start(const Spielfeld* s);
// A number from a to b inclusive (a when the range is empty), the next of the
// scene's draws; it takes nothing from the game's sequence.
int32_t Spielszene_Zufall_Bereich(int32_t a, int32_t b);

// Questions the view asks to choose its markers. Team t is the player places
// 16t to 16t + 15.
// Place i belongs to the view's own side (0 or 1; -1 none).
bool Spielansicht_Spieler_Im_Block(int32_t eigene_seite, int32_t i);
// Place i waits in a substitution list, going in or out.
bool Spielfeld_Spieler_Wechsel_Geplant(const Spielfeld* s, int32_t i);
bool Spielfeld_Team_Wechsel_Geplant(const Spielfeld* s, int32_t t);
// A player of team t on the pitch is out of play after an injury.
bool Spielfeld_Team_Status_Bits(const Spielfeld* s, int32_t t);
// A player of team t on the pitch has been sent off.
bool Spielfeld_Team_Status_Flags(const Spielfeld* s, int32_t t);
