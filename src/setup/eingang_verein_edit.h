// The club editor of the configuration editor: a club's names, stadium, city
// and nation, its crest (the delivered picture or one of the user's own from
// the clipboard or a PCX file) and the colours of its kits. A modal panel
// drawn straight onto the screen page with its own input loop, like the
// player editor; "Undo" puts back everything as it was when the panel opened.
#pragma once

#include <cstdint>
#include <string>

#include "setup/panel_rechteck.h"

// The panel's place on the screen and its controls (relative to its corner).
constexpr int VEREIN_EDIT_X = 120, VEREIN_EDIT_Y = 80;
constexpr int VEREIN_EDIT_BREITE = 400, VEREIN_EDIT_HOEHE = 320;
constexpr int VEREIN_EDIT_TEILE = 10;  // kit parts, in the order of the colour record
constexpr int VEREIN_EDIT_SAETZE = 3;  // home, away and alternative kit
enum Verein_Edit_Knopf : int {
  VEDIT_NAME = 0,
  VEDIT_KURZNAME,
  VEDIT_STADION,
  VEDIT_STADT,
  VEDIT_NATION,
  VEDIT_CLIPBOARD,
  VEDIT_PCX,
  VEDIT_STANDARD,
  VEDIT_UNDO,
  VEDIT_SATZ,                                     // 3 kit sets
  VEDIT_TEIL = VEDIT_SATZ + VEREIN_EDIT_SAETZE,   // 10 kit parts
  VEDIT_FARBEN = VEDIT_TEIL + VEREIN_EDIT_TEILE,  // the colour picker
  VEDIT_FERTIG,
  VEDIT_KNOEPFE,
};
Panel_Rechteck Verein_Edit_Platz(int knopf);
// The control under a point of the panel, -1 for none; "Clipboard" counts only
// while the clipboard holds a picture, "Standard-Bild" only for a user crest.
int Verein_Edit_Knopf_Bei(int x, int y, bool eigenes_wappen, bool clipboard);

// The kit parts a kit set shows on its two figures: the field player's shirt
// and shorts, and the goalkeeper's shirt and shorts.
struct Verein_Edit_Satz {
  int trikot, hose, torwart_trikot, torwart_hose;
};
Verein_Edit_Satz Verein_Edit_Satz_Teile(int satz);
// A kit part's colour: the (red, green, blue) triple of the club's colour record.
void Verein_Edit_Farbe_Setzen(int team, int teil, int r, int g, int b);
void Verein_Edit_Farbe(int team, int teil, int* r, int* g, int* b);

// The longest texts the four text rows take (club name, short name, stadium, city).
int Verein_Edit_Text_Laenge(int knopf);
// A text row's content, and its change.
std::string Verein_Edit_Text(int team, int knopf);
void Verein_Edit_Text_Setzen(int team, int knopf, const char* text);

// What "Undo" puts back: nation, status, crest number, colours and the four
// texts as they were, with a backup of the club's own crest.
struct Verein_Edit_Stand {
  int team = -1;
  int32_t nation = 0, status = 0, wappen = 0;
  uint8_t farben[36] = {};
  std::string texte[4];
};
Verein_Edit_Stand Verein_Edit_Merken(int team);
void Verein_Edit_Zuruecknehmen(const Verein_Edit_Stand& stand);
// A picture read at 40 x 40 from the file (PCX) or the clipboard (null file)
// becomes the club's own crest under its crest number; false when it could
// not be read, and the crest stays as it was.
bool Verein_Edit_Wappen_Importieren(int team, const char* datei);
// Back to the delivered crest: the club's own crest file goes.
void Verein_Edit_Standard_Wappen(int team);

// The editor over one club; returns when "Fertig" is clicked or the program
// is asked to quit.
void Eingang_Verein_Edit(int team);
