// The player editor of the configuration editor: one player of a club at a
// time, his names, nation, shirt number and favourite position, and the look
// of his portrait (face parts, skin and hair colour, or a picture of the
// user's own from a PCX file or the clipboard). A modal panel drawn straight
// onto the screen page with its own input loop; it steps through the club's
// players and puts everything back on "Undo".
#pragma once

#include <cstdint>
#include <string>

#include "setup/panel_rechteck.h"

// The panel's place on the screen and its controls (relative to its corner).
constexpr int SPIELER_EDIT_X = 160, SPIELER_EDIT_Y = 140;
constexpr int SPIELER_EDIT_BREITE = 224, SPIELER_EDIT_HOEHE = 236;
enum Spieler_Edit_Knopf : int {
  SPEDIT_TEIL = 0,  // 0..7: the face-part buttons
  SPEDIT_CLIPBOARD = 8,
  SPEDIT_PCX,
  SPEDIT_STANDARD,
  SPEDIT_UNDO,
  SPEDIT_NAME,
  SPEDIT_VORNAME,
  SPEDIT_HAUT,
  SPEDIT_HAAR,
  SPEDIT_NATION,
  SPEDIT_NUMMER,
  SPEDIT_ZURUECK,
  SPEDIT_WEITER,
  SPEDIT_FERTIG,
  SPEDIT_FELD,     // the favourite-position pitch
  SPEDIT_TORWART,  // the goalkeeper spot beside it
  SPEDIT_KNOEPFE,
};
Panel_Rechteck Spieler_Edit_Platz(int knopf);
// The control under a point of the panel, -1 for none; controls that are not
// shown (face parts of a user picture, "Standard-Bild" of a composed face,
// "Clipboard" without a picture there) are not hit.
int Spieler_Edit_Knopf_Bei(int x, int y, uint32_t gesicht, bool clipboard);

// Face parts: the largest value of part 0..6 (-1 for the eighth, which the
// editor leaves alone), and one step of a part, cyclic between 0 and it.
int Spieler_Edit_Teil_Max(int teil);
uint32_t Spieler_Edit_Teil_Schritt(uint32_t gesicht, int teil, int schritt);
int Spieler_Edit_Teil(uint32_t gesicht, int teil);

// The favourite-position pitch: a grid value for a point of the panel
// (clamped to the nearest cell), and the cell a value is shown in (a keeper
// or a value below 0 in the middle).
int Spieler_Edit_Position_Bei(int x, int y);
void Spieler_Edit_Zelle(int32_t position, int* x, int* y);

// What "Undo" puts back: the look, the numbers and the names as they were
// when the player came up, with a backup of his own picture.
struct Spieler_Edit_Stand {
  int spnr = -1;
  uint32_t gesicht = 0;
  int32_t bild = 0, nummer = 0, position = 0, haar = 0, haut = 0, nation = 0;
  std::string name, vorname;
};
Spieler_Edit_Stand Spieler_Edit_Merken(int spnr);
void Spieler_Edit_Zuruecknehmen(const Spieler_Edit_Stand& stand);
// A user picture read at 36 x 41 from the file (PCX) or the clipboard (null
// file) becomes the player's picture; false when it could not be read, and
// the look stays as it was.
bool Spieler_Edit_Bild_Importieren(int spnr, const char* datei);
// Back to the composed face: the player's picture file goes.
void Spieler_Edit_Standard_Bild(int spnr);

// The country list over the screen, the current country marked; the country
// chosen, or -1 when the list closed without a choice. The club editor asks
// for a club's nation with it too.
int32_t Spieler_Edit_Land_Waehlen(int32_t aktuell);

// The editor over the players of one club, from the first given one; returns
// 0 when "done" is clicked or the program is asked to quit.
int Spieler_Edit(const int32_t* spieler, int anzahl, int erster, int flag, int team);
