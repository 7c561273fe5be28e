// Services of the menu frame: the name panels at the top with their two views
// (flipped every 5 seconds by the game loop), the comparison bars between
// them, the darkened screen behind a darkening panel, the mouse pointer's
// shape over icons, full-screen pictures with a text and a few small frame
// operations.
#pragma once

#include <cstdint>
#include <string>

#include "menu/menue.h"

struct Bitmap;

// Slave rastports of the comparison bars: the lit left end, a lit segment,
// the lit right end, an unlit segment and the unlit right end.
constexpr int VERGLEICH_LINKS = 10, VERGLEICH_SEGMENT = 11, VERGLEICH_RECHTS = 12;
constexpr int VERGLEICH_AUS_SEGMENT = 190, VERGLEICH_AUS_RECHTS = 191;
constexpr int VERGLEICH_SEGMENTE_MAX = 22;
constexpr int VERGLEICH_BREITE = 68;

void Menue_Rahmen_Teamfeld_Refresh(Menue_Icon* icon, uint32_t flags);
// The help of a name panel: the help text of the club it shows, from the game.
const char* Menue_Rahmen_Teamfeld_Hilfe(Menue_Icon* icon);
// The crest frames beside the name panels (759 beside 701, 760 beside 702):
// the crest of the club its panel shows (the panel's refresh leaves it in the
// frame's first run-time word) over a soft shadow; an empty frame without one.
void Menue_Rahmen_Wappen_Refresh(Menue_Icon* icon, uint32_t flags);
constexpr int MENUE_WAPPEN_GROESSE = 36;
void Menue_Rahmen_Vergleich_Refresh(Menue_Icon* icon, uint32_t flags);
// The lit segments of a bar for a comparison value v (0..100, 50 equal).
int Menue_Vergleich_Segmente(int v);
void Menue_Vergleich_Balken_Zeichnen(Bitmap* ziel, int x, int y, int segmente);
// The home and away series texts of a club: its longest current run of at
// least two matches at home and away, from its league (marked " (Liga)") or,
// without one there, over all competitions.
struct Menue_Serien_Texte {
  std::string heim, auswaerts;
};
Menue_Serien_Texte Menue_Serien_Text(int team);
// The texts of the manager's club as the last phase change found them.
const Menue_Serien_Texte& Menue_Serien_Text_Aktuell();
// The game loop's phase of the name panels (0 plain, 1 details).
void Menue_Statuszeile_Serien_Info(int phase);
int Menue_Statuszeile_Phase();

// The mouse pointer for the icon under the mouse; the image set, or -1 when
// the pointer stays as it is.
int Menue_Mauszeiger_Waehlen(Menue_Icon* gezogen, Menue_Icon* unter, int modal);

// Darkens the screen behind a darkening panel once (weight 60).
void Menue_Schirm_Abdunkeln();
// Undoes it: the saved page (when given) goes back onto the screen.
void Menue_Schirm_Abdunkeln_Aufheben(Bitmap* seite, int sperren);

// A picture of the main resource file over the whole screen with a text.
void Menue_Bild_Mit_Text_Zeigen(int resource, const char* text);
void Menue_Icon_Klick_Ausloesen(int nummer, uint32_t flags);
// The number of a random icon on the screen, 0 when there is none.
int Menue_Zufaelliges_Icon();
// Option byte k (1 help, 2 event animations, 3 music) of the team's manager; 0 without one.
int Menue_Manager_Option_Lesen(int team, int k);
