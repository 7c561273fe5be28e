// The formation pitch of the in-match team screen: a small top view of the
// pitch with the 22 players as shirts. The manager drags a shirt to move a
// player's room, drags the four room corners and the two anchor points to
// shape it, and drops his player onto an opponent to have him marked. A
// change is written into the player's place in the match object when the
// drag ends; the engine places and moves him by it from its next step on, and
// the side's co-trainer leaves the formation to the manager from then on.
#pragma once

#include <cstdint>

struct Bitmap;
struct Hotspot_Element;
struct Spielfeld;

// The pitch element's place and its playing area inside it.
constexpr int32_t FELD_X = 113;
constexpr int32_t FELD_Y = 271;
constexpr int32_t FELD_RAND_X = 1;
constexpr int32_t FELD_RAND_Y = 10;
constexpr int32_t FELD_BREITE = 412;
constexpr int32_t FELD_HOEHE = 196;
constexpr int32_t FELD_LAENGE_CM = 10800;
constexpr int32_t FELD_QUER_CM = 6806;

// Pitch centimetres to the screen and back (whole numbers, cut off).
int32_t Feld_Nach_Screen_X(int32_t px);
int32_t Feld_Nach_Screen_Y(int32_t py);
int32_t Feld_Von_Screen_X(int32_t sx);
int32_t Feld_Von_Screen_Y(int32_t sy);

// A player's room on the screen: its rectangle, the two anchor points and
// the room's centre.
struct Screen_Raum {
  int32_t x, y, breite, hoehe;
  int32_t def_x, def_y, off_x, off_y;
  int32_t mitte_x, mitte_y;
};
Screen_Raum Aufstellung_Raum_Nach_Screen(const Spielfeld* s, int32_t index);
// Writes a screen room back into the player's place; a pair with a negative
// coordinate is left as it was.
void Aufstellung_Raum_Von_Screen(Spielfeld* s, int32_t index, int32_t x, int32_t y, int32_t breite, int32_t hoehe,
                                 int32_t def_x, int32_t def_y, int32_t off_x, int32_t off_y);

// The player is on the pitch and plays (not sent off, hurt or taken off).
bool Aufstellung_Spieler_Spielt(const Spielfeld* s, int32_t index);
bool Aufstellung_Spieler_Ist_Torwart(const Spielfeld* s, int32_t index);
// Whether the side plays towards larger x just now.
bool Aufstellung_Spielt_Nach_Rechts(const Spielfeld* s, int32_t seite);

// Man-marking: the opponent whom the player marks (-1 none), and its end.
int32_t Aufstellung_Manndeckung_Von(const Spielfeld* s, int32_t index);
void Aufstellung_Manndeckung_Aufheben(Spielfeld* s, int32_t index);
void Aufstellung_Manndeckung_Setzen(Spielfeld* s, int32_t decker, int32_t gegner);

// Fills the 22 shirts from the match and puts them on their anchors.
void Aufstellung_Trikots_Platzieren();
// Places the six markers on the selected player's room.
void Aufstellung_Marker_Setzen(Spielfeld* s, int32_t index);
// Paints a shirt element's picture (flags: 0x01 marks, 0x02 transparent,
// 0x04 opaque, 0x08 cross-faded, 0x10 the marking shirt of a marker).
// The marks a player's picture carries, in this order: hurt, sent off
// (red), sent off (yellow-red), booked, warned, in a pending substitution;
// each is a picture of its own (AUFSTELLUNG_MARKE_BILD + mark).
constexpr int AUFSTELLUNG_MARKEN = 6;
constexpr int32_t AUFSTELLUNG_MARKE_BILD = 6340;  // ..6345
constexpr int32_t AUFSTELLUNG_MARKE_HOEHE = 11;
// The marks the player in record `index` carries now; their count.
int Aufstellung_Marken(const Spielfeld* s, int32_t index, int* marken);
// Draws them one under the other at (x, y), as many as fit in `hoehe`.
void Aufstellung_Marken_Zeichnen(Bitmap* ziel, int32_t x, int32_t y, int32_t hoehe, const Spielfeld* s, int32_t index);
void Aufstellung_Marken_Freigeben();
void Aufstellung_Trikot_Zeichnen(Hotspot_Element* e, uint32_t flags);
// Hides the six markers.
void Aufstellung_Marker_Verstecken();
// The pitch drawn again onto the page.
void Update_Feld();

// Handlers of the pitch and its elements.
void Draw_Feld(Hotspot_Element* e);
void LB_Feld_Func(Hotspot_Element* e);
void Drag_Start(Hotspot_Element* e);
void Drag_Serve(Hotspot_Element* e, int32_t x, int32_t y);
void Drag_Stop(Hotspot_Element* e);
void Start_Lieblings_Pos(Hotspot_Element* e);
void Stop_Lieblings_Pos(Hotspot_Element* e);
void Aufstellung_Raumuebersicht_Links_LB(Hotspot_Element* e);
void Aufstellung_Raumuebersicht_Rechts_LB(Hotspot_Element* e);
void Aufstellung_Gegner_Trikots_LB(Hotspot_Element* e);
void Aufstellung_Portraits_LB(Hotspot_Element* e);
void Aufstellung_Alle_Defensiv_LB(Hotspot_Element* e);
void Aufstellung_Alle_Offensiv_LB(Hotspot_Element* e);

// The room overview's weight of a player with a room of that size on the screen.
int32_t Aufstellung_Raum_Gewicht(int32_t spnr, int32_t breite, int32_t hoehe);
