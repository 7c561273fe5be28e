// The stadium around the pitch of the 2-D match view: six stand sides made of
// 24 stand pieces (0..11 for the normal orientation, 12..23 for the turned
// one), the crowd sitting in them, and which of the six sectors the window
// can see. The crowd is generated once when the view builds its scene and is
// drawn every frame, only where the window looks.
#pragma once

#include <cstdint>

struct Bitmap;
struct Spielfeld;

constexpr int STADION_TEILE = 24;
constexpr int STADION_SEKTOREN = 6;
constexpr int ZUSCHAUER_MAX = 4000;
constexpr int STADION_REIHEN_MAX = 20;

struct Stadion_Teil {
  uint8_t Art;  // 0..3: the direction in which its rows run
  int32_t X, Y;
  int32_t Reihe_DX, Reihe_DY;
  int32_t Sitz_DX, Sitz_DY;
  uint8_t Reihen;
  uint8_t Sitze[STADION_REIHEN_MAX];
};
extern const Stadion_Teil Stadion_Teile[STADION_TEILE];

struct Zuschauer {
  uint8_t Typ;
  uint8_t Bild;        // animation frame
  uint8_t Satz;        // animation set
  uint8_t Art;         // kind of its stand piece
  uint8_t Rand;        // border flag 0..2
  uint32_t Zeit;       // creation, later its last frame step (match clock)
  uint32_t Intervall;  // frame interval of the current move
  uint32_t Naechste;   // before it the spectator does not change back
  int8_t Versatz_Y, Versatz_X;
  int32_t X, Y;
  int8_t Runden;  // complete runs through an animated set
};

// The stadium of one view slot.
struct Stadion_Szene {
  int32_t Stufe[STADION_TEILE];  // level of each piece, -1 no stand
  int32_t Erster[STADION_TEILE], Ende[STADION_TEILE];
  Zuschauer Liste[ZUSCHAUER_MAX];
  int32_t Anzahl;
};
Stadion_Szene& Stadion_Szene_Holen(int slot);

// The levels of the pieces from the sides' levels, for the orientation.
void Stadion_Stufen_Setzen(Stadion_Szene& z, const int32_t (&stufe)[STADION_SEKTOREN], bool gedreht);
// Generates the crowd from the pieces' levels and the sides' fills, from the
// scene seed; at most ZUSCHAUER_MAX spectators.
void Zuschauer_Verteilen(Stadion_Szene& z, const int32_t (&fuellung)[STADION_SEKTOREN], bool gedreht, uint32_t seed,
                         uint32_t uhr);
// Builds the slot's stadium for its match: levels and crowd, from the
// match's stand levels and crowd fill.
void Stadion_Aufbauen(int slot, const Spielfeld* s);

// The scene picture of a stand side 0..5 by view type, the side's level (-1
// no stand), the match's two appearance bytes and the orientation.
int32_t Stadion_Bild_Nummer(int32_t typ, int32_t stufe, const uint8_t (&aussehen)[2], bool gedreht, int seite);
constexpr int32_t TORE_BILD_VOLL = 1828;  // 1829 turned; 1830 and 1831 at half size
// Paints the six stand sides and the goals into the slot's pitch picture and
// seats the crowd; the view calls it when it sets up the view and again when
// the user turns it.
void Spielszene_Hintergrund_Bauen(int slot, Spielfeld* s);
void Spielszene_Tore_Zeichnen(int slot, Spielfeld* s);

// 1 when the 640 x 480 window at the match's scroll position shows part of
// sector 0..5; 0 for any other sector.
int Stadion_Sektor_Sichtbar(const Spielfeld* s, int sektor);

// The frame group 0..5 of an animation set, or -1.
int32_t Zuschauer_Satz_Index_A(int32_t satz);
int32_t Zuschauer_Satz_Index_B(int32_t satz);
int32_t Zuschauer_Versatz_Y(int32_t art);
int32_t Zuschauer_Versatz_X(int32_t art);

// The advertising boards of a stand piece for a view type: position in the
// pitch picture, group (0 falls, 1 rises to the right), the match's board
// slot whose number picks the picture, or a fixed picture (-1 none).
struct Stadion_Bande {
  int32_t x, y;
  int32_t gruppe, slot, fest;
};
int Stadion_Banden(int teil, int32_t typ, Stadion_Bande* aus, int max);
// Draws the boards of one piece; board numbers 0 of the match become 2.
void Stadion_Deko_Zeichnen(int slot, Spielfeld* s, int teil);

// Animates and draws the crowd and boards of the visible sectors of the slot's view.
void Stadion_Zeichnen(int slot, Spielfeld* s);

// The large stands (levels 5 and 6) of a full-screen view: a picture of their
// structure for each near sector 2..5, laid between the far crowd and the
// near one, and the seat fronts drawn over the spectators on the stands'
// edges (two per piece kind, by level).
constexpr int32_t STADION_GROSS_BILD = 6300;  // + 8 turned + 2 (sector - 2) + (level 6)
constexpr int32_t STADION_VORDERBILD = 6320;  // + 2 kind + (level 6)
// The piece whose level decides the large picture of sector 2..5, and where
// the picture goes in the scene; false for the other sectors.
bool Stadion_Gross_Ort(int sektor, bool gedreht, int* teil, int32_t* x, int32_t* y);
// The picture number for a sector at a level, -1 below level 5 or outside 2..5.
int32_t Stadion_Gross_Nummer(int sektor, bool gedreht, int32_t stufe);
// The pictures the slot's scene loaded when it was built (null none).
struct Sprite;
const Sprite* Stadion_Gross_Bild(int slot, int sektor);
const Sprite* Stadion_Vorderbild(int slot, int teil);
// Frees the pictures of every slot.
void Stadion_Bilder_Freigeben();
