// Drawing icons: the bitmap each icon is drawn from (its picture, a plain
// bitmap, a slave rastport or its scrollscreen's scroll rastport), the saved
// background under icons, the picture drawn as the icon's state asks, and the
// redraw of every icon whose refresh bits are set.
//
// Slave rastports are numbered off-screen bitmaps shared by many icons, made on
// first use from their descriptor and kept until released.
#pragma once

#include <cstdint>

struct Bitmap;
struct Menue_Icon;

struct Menue_Slave_Rastport {
  int32_t resource = -1;  // >= 4000 a picture of the resource files, -1 a plain bitmap
  int32_t breite = 0, hoehe = 0;
  uint8_t halten = 0;  // 0x80: survives a partial memory release
  int8_t farbe = -1;   // colour pair index, -1 the default colour
};

// One text of the chain drawn over a flag-0x4 icon.
struct Menue_Text_Kette {
  int8_t font = 3;
  uint8_t flags = 0;     // TEXT_* below
  int8_t farbe_an = 42;  // colour index while the manager's button for the icon is on
  int8_t farbe = 6;      // colour index otherwise
  int8_t farbe_weitere = 6;
  const char* text = nullptr;  // null: the number is printed
  int32_t zahl = 0;
  int8_t zahl_breite = 0;
  int16_t x = 0, y = 0;
  void (*prozedur)(Menue_Text_Kette* kette) = nullptr;
  Menue_Text_Kette* weiter = nullptr;
};

enum : uint8_t {
  TEXT_SCHATTEN = 0x1,
  TEXT_ZWEITER_GANG = 0x2,
  TEXT_ABSOLUT = 0x4,
  TEXT_PROZEDUR = 0x8,
  TEXT_MITTE_X = 0x10,
  TEXT_MITTE_Y = 0x20,
};

// The text of a flag-0x2 text icon, printed into its slave rastport.
struct Menue_Text_Beschreibung {
  uint16_t flags = 0;  // 0x100 shadow pass, 0x200 second pass
  int8_t farbe = 6;
  int8_t hintergrund = 1;
  const char* text = nullptr;  // null: the number is printed
  int32_t zahl = 0;
};

// The font of the icons' own texts.
constexpr int MENUE_FONT = 3;

// First and second colour of a colour pair; 0 for an index outside 0..46.
uint32_t Menue_Farbe(int index, int welche = 0);
void Menue_Farben_Init();

Bitmap* Menue_Get_Slave_Rastport(int nummer);
void Menue_Change_Slave_Rastport(int nummer, const Menue_Slave_Rastport& neu);
void Menue_Slave_Rastport_Befreien(int nummer);
// A slave rastport as an inline picture of texts ("^gnk" with its number as
// the handle): made when it is not yet, and kept under that handle while it
// lives. Returns the handle, 0 when the picture cannot be made.
uint32_t Menue_Slave_Rastport_Textbild(int nummer);
// The cards that texts show inline.
constexpr int SLAVE_KARTE_ROT = 57, SLAVE_KARTE_GELB_ROT = 58, SLAVE_KARTE_GELB = 59;
// The marks behind player names: watched and not watched by the club. They
// are text pictures from the toolkit's start on.
constexpr int SLAVE_BEOBACHTET = 55, SLAVE_NICHT_BEOBACHTET = 52;

// A picture of the resource files by icon picture number (row n / 4000, entry
// n mod 4000), unpacked, or null.
Bitmap* Menue_Bild_Laden(int32_t nummer);

void Menue_Icon_Bitmap_Zuweisen(Menue_Icon* icon, int slave);
Bitmap* Menue_Screen_Icon_Bitmap(Menue_Icon* icon);
Bitmap* Menue_Screen_Icon_Orig_Bitmap(Menue_Icon* icon);
Bitmap* Menue_Screen_Icon_Hintergrund_Holen(Menue_Icon* icon);
int Menue_Screen_Icon_Hintergrund_Wurde_Gesichert(Menue_Icon* icon);
void Menue_Screen_Icon_Hintergrund_Freigeben(Menue_Icon* icon);
void Menue_Screen_Icon_Hintergrund_Anlegen(Menue_Icon* icon);
void Menue_Screen_Icon_Hintergrund_Sichern(Menue_Icon* icon);
void Menue_Screen_Icon_Hintergrund_Neu(Menue_Icon* icon);
void Menue_Screen_Icon_Hintergrund_Zeichnen(Menue_Icon* icon);

// The bitmap to draw the icon into and its position there.
Bitmap* Menue_Blit_Rastport(Menue_Icon* icon, int* x, int* y);
void Menue_Icon_Blit(Menue_Icon* icon);
void Menue_Icon_Bitmap_Zeichnen(Menue_Icon* icon, uint32_t zeichen_flags, int breite, int hoehe, Bitmap* ziel, int x,
                                int y);
// Refresh procedure of text icons: the icon's bitmap filled with the
// background colour and the text printed into it.
void Menue_Universaler_Text_Refresh(Menue_Icon* icon, uint32_t flags);
void Menue_Icon_Passgroesse_Ermitteln(Menue_Icon* icon, int* x1, int* x2, int* y1, int* y2);

// first_row -1: the whole screen.
void Menue_Screen_Refresh(uint32_t flags, int x, int erste_zeile, int letzte_zeile);
void Menue_Screen_Icon_Refresh_Anfordern(uint8_t bits, int nummer);
void Menue_Icons_Refresh_Anfordern(uint8_t bits, Menue_Icon* tabelle);
void Menue_Screen_Icons_Im_Bereich_Zeichnen(uint32_t flags, uint8_t bits, int x1, int y1, int x2, int y2);
// Marks every visible text icon whose run-time words match (each compared only when asked).
void Menue_Screen_Icons_Refresh_An_Position(uint8_t bits, int16_t wert_1, int vergleich_1, int16_t wert_2,
                                            int vergleich_2);
void Menue_Icon_Multilayer_Refresh(Menue_Icon* icon, int erste_ebene, int zwingen);

// Copies a rectangle of the menu background picture onto the target at (x + dx, y + dy).
void Menue_Blit_Offset(Bitmap* ziel, int x, int y, int breite, int hoehe, int dx, int dy);
void Menue_Hintergrund_Zeichnen(int flag);
Bitmap* Menue_Get_Hintergrundbild();
void Menue_Hintergrundbild_Laden();
void Menue_Einzel_Icon_Speicher_Befreien(Menue_Icon* icon);
void Menue_Speicher_Befreien(uint32_t flags);

// The screen page (back page), or null while no screen is open.
Bitmap* Menue_Screen_Seite();
