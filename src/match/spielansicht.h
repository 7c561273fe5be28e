// The view slots of the 2-D match view: up to four running matches shown at
// once on the 640 x 480 page, each in a slot of its own (0 top left, 1 top
// right, 2 bottom left, 3 bottom right) as a full-screen, wide (full width,
// half height) or quarter view. The slots' types make one of five layouts.
// This module assigns matches to slots, enlarges, shrinks and closes views,
// chooses the active one, sets a view up for drawing (pitch picture, kit
// colours, the user's side) and keeps the slots in the save game.
#pragma once

#include <cstdint>
#include <string>

struct Bitmap;
struct Spielfeld;
struct Disk_Datei;

constexpr int SPIELANSICHTEN = 4;
constexpr int SPIELANSICHT_SPIELER = 32;
constexpr int SPIELANSICHT_ARBEITSBLOCK = 8192;  // 32 remap tables of 256 bytes
constexpr int SPIELANSICHT_BLOECKE = 6;

enum Spielansicht_Typ : int32_t { ANSICHT_VOLL = 0, ANSICHT_BREIT = 1, ANSICHT_VIERTEL = 2 };

// The pitch picture of a view: full size for a full-screen view, half else.
constexpr int32_t ANSICHT_BILD_BREITE_VOLL = 2397;
constexpr int32_t ANSICHT_BILD_HOEHE_VOLL = 670;
constexpr int32_t ANSICHT_BILD_BREITE_HALB = 1198;
constexpr int32_t ANSICHT_BILD_HOEHE_HALB = 335;

// Background pictures of the pitch: per stadium type (0..4) 24 pictures, the
// first 12 for full-screen views, the next 12 for the others.
constexpr int32_t ANSICHT_HINTERGRUND_ERSTER = 1999;
constexpr int32_t ANSICHT_HINTERGRUND_PRO_STADION = 24;
constexpr int32_t ANSICHT_HINTERGRUND_HALB = 12;
constexpr int32_t ANSICHT_HINTERGRUND_LETZTER = ANSICHT_HINTERGRUND_ERSTER + 5 * ANSICHT_HINTERGRUND_PRO_STADION - 1;

// The name bar over a view: picture 1768 + the own side (0 home, 1 away, 2
// none), + 3 for a quarter view; the bar is as wide as its view.
constexpr int32_t ANSICHT_NAMENSLEISTE_BILD = 1768;
constexpr int32_t ANSICHT_NAMENSLEISTE_HOEHE = 24;
// The stadium's colours in the scene palette: 18 bytes from this offset (six
// entries by the ground's size, then the seats' four and the stands' eight).
constexpr int SPIELSZENE_STADION_FARBEN = 270;
constexpr int SPIELSZENE_STADION_FARBEN_BYTES = 54;

// The slot's match object is called by its type's name.
using Spielansicht_Spielfeld = Spielfeld*;

struct Spielansicht {
  int32_t Spiel_Id;  // game handle of the shown match, -1 empty
  int32_t Sichtbar;  // drawn in the current layout
  int32_t X, Y, Breite, Hoehe;
  int32_t Typ;
  int32_t Aktiv;                     // receives the input and the panels; at most one slot
  Bitmap* Bild;                      // the view's pitch picture in the screen depth
  int32_t Eingerichtet;              // 0: set up again before it is drawn
  Spielansicht_Spielfeld Spielfeld;  // resolved from Spiel_Id every frame
  uint8_t Palette[768];              // scene palette with both clubs' kits (6-bit values)
  uint16_t Farbtabelle[256];         // pixels of the figure pictures' palette entries
  int32_t Trikot_Wahl;               // which of the away club's kits is worn (0..2)
  uint8_t* Arbeitsblock;             // the players' remap tables, 256 bytes each
  uint8_t* Zweiter_Block;
  void* Bloecke[SPIELANSICHT_BLOECKE];  // the scene's caches, freed with the slot
  Bitmap* Namensleiste;
  uint8_t Anzeige_Bits[SPIELANSICHT_SPIELER];
  uint32_t Zeiger_Zeit[SPIELANSICHT_SPIELER];
  int32_t Hintergrund;   // resource number of the loaded background, -1 none
  int32_t Eigene_Seite;  // side of the human manager's club, -1 none
  int32_t Beide_Menschlich;
  int32_t Taktik_Offen;
  int32_t Steuer_Panel_An;
  int32_t Steuerung_Aktiv;
  Bitmap* Team_Bild[2];
  char Meldung[256];
  uint32_t Meldung_Zeit;
  uint8_t Standard_Wahl;
  uint8_t Tabelle_An;
  uint8_t Ticker_An;
  uint8_t Ergebnisse_An;
  uint8_t Tabelle_Klein;
};

extern Spielansicht Spielansichten[SPIELANSICHTEN];
extern int32_t Ansicht_Layout;  // 0..4
extern int32_t Neu_Zeichnen;    // the whole page is drawn again

// Empties every slot (freeing what it holds) and gives each a fresh work block.
void Spielszene_Ansichten_Leeren();
// Frees what the slots hold and leaves them empty, without work blocks.
void Spielszene_Ansichten_Freigeben();

// Assigns the matches to the slots: 1 a full-screen view; 2 two wide views one
// above the other (slots 0 and 2); 3 a wide view above two quarters; 4 or more
// the first four as quarters. Slot 0 becomes active.
void Spielszene_Ansichten_Setzen(Spielfeld* const* spiele, int anzahl);
void Spielszene_Rechtecke_Setzen(int slot);
// The layout the slots' types make: 0 a full-screen view; 1 wide above wide;
// 2 four quarters; 3 wide above quarters; 4 quarters above wide.
int Spielszene_Layout_Bestimmen();
// Resolves every non-empty slot's match object; the number of non-empty slots.
int Spielszene_Spielfelder_Holen();
void Spielszene_Sichtbarkeit();
void Spielszene_Beobachtet_Setzen();
// Sets up every slot marked for it that shows a match: pitch picture and
// background, kit colours and the players' remap tables, the user's side.
void Spielszene_Ansicht_Einrichten();
// Writes the stadium's colours for a stadium type into a 768-byte palette of
// 6-bit values (bytes 270-323).
void Spielszene_Stadion_Farben(int32_t stadion_typ, uint8_t* palette);
// The name bar picture for a view of that type and own side (-1 none).
int32_t Spielszene_Namensleiste_Nummer(int32_t typ, int32_t eigene_seite);
// Builds the slot's name bar: its picture, both clubs' names cut to their
// room and their pictures at both ends.
void Spielszene_Namensleiste_Bauen(int slot);
// The resource number of a view's background picture.
int32_t Spielszene_Hintergrund_Nummer(int32_t typ, int32_t stadion_typ, int32_t variante, int32_t muster,
                                      int32_t streifen);
int Spielszene_Aktive_Ansicht();
Spielfeld* Spielszene_Aktives_Spiel();
// A left click inside a visible view that is not active makes it the only
// active one: 1 when it did.
int Spielszene_Klick_Aktivieren();
void Spielszene_Ansicht_Groesser(int slot);
void Spielszene_Ansicht_Kleiner(int slot);
// Today's matches as the view walks them, in match-day order: the matches of
// each competition of the day in turn.
// Today's running matches that a view shows (view mode 1 or 2): how many.
int32_t Spielszene_Anzahl_Beobachtet();
// The same matches into `spiele`, at most `max` of them; how many were
// filled (with no array, how many there are).
int32_t Spielszene_Beobachtete_Holen(Spielfeld** spiele, int32_t max);
// The first active match of a human manager's club; else the last watched
// match in the 2-D view; else the last active one; -1 when none.
int32_t Spielszene_Eigenes_Spiel();
// The first active, unfinished match after `id`, after the last the first;
// -1 when `id` is not among them.
int32_t Spielszene_Naechstes_Spiel(int32_t id);
// The active, unfinished match before `id`; the last one when `id` is the
// first or not among them; -1 when there is none.
int32_t Spielszene_Voriges_Spiel(int32_t id);
// Puts match `id` into the slot: the old match leaves the view and the slot
// is set up anew. False when there is nothing to change.
bool Spielszene_Spiel_Setzen(int slot, int32_t id);
// The view a right click at (x, y) asks about, found by the layout: the
// full-screen view; in rows of two quarters the quarter under the pointer,
// in a wide row that row's wide view. -1 when the pointer is on no view.
int Spielszene_Ansicht_Unter(int32_t x, int32_t y);
// The match the picker chose for a view: a match other than its own goes
// into it and the view becomes the only active one; a view whose row partner
// is empty grows to the row's width, and to full screen when the other row is
// empty too. Layout and rectangles are recomputed either way. True when the
// view changed its match.
bool Spielszene_Spiel_Gewaehlt(int slot, int32_t id);

// Called by the match module at each kick-off and after goals; nothing to do.
void Spielszene_Leer();

// Save-game section: the loaded flag and, while the view is loaded, the match,
// rectangle, type and background of each slot (4 or 116 bytes).
bool Spielszene_Speichern(Disk_Datei* datei);
bool Spielszene_Laden_Spielstand(Disk_Datei* datei);

// A club's name for a name bar of `breite` pixels as `messen` measures it:
// whole when it fits, else cut and ended with "..." (nothing when not even
// one letter fits with the dots).
std::string Spielansicht_Name_Kuerzen(const char* name, int32_t breite, int32_t (*messen)(const char*));
