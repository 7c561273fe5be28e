// The start screen: a background picture, the logo and four buttons in one
// hot-spot list. It runs until a button is chosen or the program is asked to
// quit, then darkens the screen and returns the choice.
#pragma once

#include <cstdint>

struct Hotspot_Element;

constexpr int INTRO_NEUES_SPIEL = 0;
constexpr int INTRO_LADEN = 1;
constexpr int INTRO_FORTSETZEN = 2;
constexpr int INTRO_EDITOR = 3;

constexpr uint32_t INTRO_GRUPPE = 4;
// Pictures of the main resource file.
constexpr int INTRO_BILD_HINTERGRUND = 3691;
constexpr int INTRO_BILD_LOGO = 3692;
constexpr int INTRO_BILD_KNOPF_ERSTES = 3687;  // the four buttons, 3687..3690
constexpr int INTRO_KNOPF_Y = 434;
extern const int32_t INTRO_KNOPF_X[4];
extern const char* const INTRO_KNOPF_TEXT[4];

// 0 new game, 1 load a game, 2 continue the last game, 3 editor; -1 when the
// program was asked to quit, or when the screen's pictures did not load.
// Headless with nothing in the input script it answers "new game" at once.
int Intro_Setup();

void Intro_Button_Zeichnen(Hotspot_Element* element);
void Intro_Button_Klick(Hotspot_Element* element);
void Intro_Deko_Zeichnen(Hotspot_Element* element);
// Two small lamps at (614, 472) and (623, 472): 0 off (dark red), 1 on (green).
void Intro_Statuslampen(int lampe_a, int lampe_b);

// The screen's list, for tests.
Hotspot_Element* Intro_Liste();
