// Glow halos of icons: the icon the mouse rests on lights up with a soft
// coloured halo that grows step by step and fades out when the mouse leaves.
// One engine of 20 slots, each keyed by the icon (or hot-spot element) it
// belongs to; the icon screens keep a list of the icons glowing together and
// the common step of their glow.
//
// A slot keeps the icon's glow plane and the screen under its halo (with the
// icon's own pixels left out), both made once. Step 1..7 draws that screen
// tinted by the glow; step 8 keeps what step 7 drew; drawing step 0 puts the
// screen back. Frames are paced: 100 ms, halved once for every slot in use.
#pragma once

#include <cstdint>

struct Bitmap;
struct Menue_Icon;

constexpr int GLOW_SLOTS = 20;
constexpr int GLOW_LISTE_MAX = 20;
constexpr int GLOW_VOLL = 8;  // the step at which a glow has grown fully

// Draws the next step of the key's glow (its slot taken on first use) for the
// rectangle (sx, sy, breite, hoehe) of the picture shown at (x, y); the halo
// reaches 14 pixels left and 12 above it. The new step, or -1 when all slots
// are taken or no glow can be made of the picture. With `ausblenden` every
// slot fades out instead (the other arguments unused) and 0 is returned.
int Icon_Glow_Zeichnen(int32_t schluessel, Bitmap* bild, int sx, int sy, int breite, int hoehe, int x, int y,
                       int schritt, int ausblenden);
// The key's slot, taken when it has none unless `nicht_anlegen`; -1 when none.
int Icon_Glow_Slot(int32_t schluessel, int nicht_anlegen);
// Frees every slot's bitmaps (a picture's own glow plane stays its picture's)
// without drawing anything.
void Icon_Glow_Alle_Befreien();
// Frees the key's slot, first putting its screen back at (x - 14, y - 12) when asked.
void Icon_Glow_Entfernen(int32_t schluessel, int x, int y, int zurueck);
// Saves the screen under the key's halo anew.
void Icon_Glow_Hintergrund_Auffrischen(int32_t schluessel);

// The icon screens' entry. Mode 1: every glow fades out and the slots, the
// glow list and the step are cleared. Otherwise the icon (switched on, not
// disabled, glowing, within its clip rectangle and, with a modal rectangle,
// on a modal layer or clear of it) joins the glow list and its glow is drawn
// at the step; at step 0 its refresh procedure runs first.
struct Menue_Glow_Rechteck {
  int x, y, breite, hoehe;
};
void Menue_Icon_Glow_Schritt(Menue_Icon* icon, int modus, const Menue_Glow_Rechteck* modal, int schritt);
// Takes the glows off at once (their screen put back, no fading): before a
// click, a context menu or a drag changes what lies under them.
void Menue_Icon_Glow_Loeschen();
// The event loop's glow for this pass: while the step is below 8 every
// contender is drawn at it and the step goes up, once, or to the end with `alle`.
void Menue_Icons_Gluehen(Menue_Icon* const* icons, int anzahl, bool alle, const Menue_Glow_Rechteck* modal);
// The common step (0..8) of the glowing icons.
int Menue_Glow_Schritt_Holen();
// An icon leaves the screen: a glow it is part of goes with it, and a glow
// running while the screen is replaced is forgotten without drawing.
void Menue_Glow_Icon_Weg(const Menue_Icon* icon);
void Menue_Glow_Vergessen();
