// The cut-scenes: a short animation or a single picture with a caption, shown
// to a human manager when something notable happens to his club. The screen
// is darkened behind a 320 x 240 frame, the frames run at their rate with an
// optional loop, the caption is printed into the picture, and three buttons
// below it pause, restart or end the scene. A right click, a left click
// anywhere else than on pause and restart, or a key end it too, and it ends by
// itself a while after its caption shows.
//
// Whether a scene is shown depends on the club's manager playing at this
// machine and on his event-animation option (bit 0 frequent, bit 1 rare
// scenes).
#pragma once

#include <cstdint>

struct Bitmap;
struct Hotspot_Element;

constexpr int ANIMATION_SZENEN = 29;
constexpr int ANIMATION_FILM = 2;
constexpr int ANIMATION_BILD = 1;
constexpr int ANIMATION_LEER = -1;

// Resource numbers of the main resource file: the sounds 3730..3732, the
// frame decoration and the buttons (each followed by its picture at rest).
constexpr int ANIMATION_SOUND_ERSTER = 3730;
constexpr int ANIMATION_BILD_RAHMEN = 3713;
constexpr int ANIMATION_BILD_PAUSE = 3714;
constexpr int ANIMATION_BILD_NEUSTART = 3716;
constexpr int ANIMATION_BILD_ENDE = 3718;
constexpr uint32_t ANIMATION_GRUPPE = 0xABFD4982;

// Where the scene stands on the page.
constexpr int32_t ANIMATION_X = 138, ANIMATION_Y = 86;
constexpr int32_t ANIMATION_BREITE = 320, ANIMATION_HOEHE = 240;
constexpr int32_t ANIMATION_RAHMEN_X = 100, ANIMATION_RAHMEN_Y = 60;
constexpr int32_t ANIMATION_KNOPF_Y = 336;
constexpr int32_t ANIMATION_PAUSE_X = 250, ANIMATION_NEUSTART_X = 290, ANIMATION_ENDE_X = 436;
// How much the page under the frame is darkened (Bitmap_Blit_Abdunkeln's weight).
constexpr int32_t ANIMATION_ABDUNKELN = 60;
// How long a scene stays once its caption shows, unless paused or ended sooner.
constexpr uint32_t ANIMATION_SELBST_ENDE_MS = 8000;

struct Animation_Eintrag {
  int32_t art;           // 2 frame animation, 1 single picture, -1 empty
  int32_t maske;         // tested against the manager's event-animation option
  int32_t nummer;        // the scene's own number; -1 empty
  int32_t resfile;       // row of the start-up table of resource files
  int32_t palette;       // frames: palette of 256 x 6-bit red, green, blue; -1 for pictures
  int32_t erstes_bild;   // frame i is this number + i; a picture's number
  int32_t anzahl;        // frames (1 for pictures)
  int32_t sound;         // the sound is ANIMATION_SOUND_ERSTER + this
  int32_t schleife_von;  // -1: no loop
  int32_t schleife_bis;
  int32_t aktuell;  // run time: the frame drawn next
  int32_t fps;
  Bitmap** bilder;          // run time: the frames
  uint16_t* pixel_tabelle;  // run time: 256 pixels made from the palette
};

// By scene number. Run-time fields are set during a scene only.
extern Animation_Eintrag Animation_Tabelle[ANIMATION_SZENEN];

// Plays the scene for the club's manager with the caption formatted
// printf-style (a temporary text). 1 when it was shown, 0 when not: no such
// scene, no local manager, his option excludes it, or its pictures do not
// load. Headless with nothing in the input script it is only logged (and
// counts as shown).
int Animation_Abspielen(int team, int szene, const char* format, ...) __attribute__((format(printf, 3, 4)));
// How many scenes came onto the screen so far: a wait that one interrupted
// was no wait without a sign.
int Animation_Gezeigt();

// 256 palette entries of three 6-bit channels as pixels of the current page's
// format; an 8-bit page leaves the table alone. 1.
int Palette_Tabelle_Erzeugen(const uint8_t* palette, uint16_t* tabelle);

// The screen's list: the frame decoration and the pause, restart and end buttons.
Hotspot_Element* Animation_Liste();
void Animation_Knopf_Klick(Hotspot_Element* element);
