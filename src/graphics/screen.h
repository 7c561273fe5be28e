// The two screen pages, the current drawing target and the page operations.
//
// Page 0, the back page, is the screen page proper: its pixel block is the
// memory copy of the display surface. Whatever is drawn onto it reaches the
// display surface through the page loops (graphics/seite.h) and, while
// Screen_Spiegel_Aktiv is set, the memory copy too, so that the memory copy
// equals the display. Page 1, the front page, exists on 15/16-bit screens only:
// a plain memory bitmap in which a whole frame is composed out of sight and
// then shown in one copy. Grafik_Ziel (graphics/bitmap.h) is the bitmap all
// screens draw on: the back page, the front page or, for a while, another one.
#pragma once

#include <atomic>
#include <cstdint>

struct Bitmap;

struct Screen_Seiten_Zustand {
  Bitmap* seite[2] = {nullptr, nullptr};  // back page (0) and front page (1)
  uint16_t* speicher = nullptr;           // the back page's pixels: the display's memory copy
  int32_t breite = 0;                     // also the memory copy's row width
  int32_t hoehe = 0;
  int32_t tiefe = 0;  // 8, 15 or 16; 0 while closed
};

extern Screen_Seiten_Zustand Screen_Seiten;
// 1: drawing on the screen page also writes the memory copy. Program thread only.
extern int32_t Screen_Spiegel_Aktiv;
// 1: 8-bit pictures are shown on a 15/16-bit display through a pixel table.
// The display here never runs at 8 bits, so nothing sets it.
extern int32_t Grafik_Palette_Emulation;

// Refused (0) while a target exists. Creates the pages (the front page only at
// 15 bits or more), opens the display and turns mirroring on; 1 on success.
int Screen_Oeffnen(int32_t breite, int32_t hoehe, int32_t tiefe);
// Clears the target, closes the display and frees both pages; 0 when closed.
int Screen_Schliessen();
int Screen_Modus_Wechseln(int32_t breite, int32_t hoehe, int32_t tiefe);
int Screen_Seite_Paritaet();
// 0 selects the back page, 1 the front page, anything else keeps the target;
// 1, or 0 on an 8-bit (or closed) screen.
int Screen_Ziel_Setzen(int32_t seite);
// 1 when the target is the front page.
int Screen_Ist_Seite();
// Shows page 0 or 1 on the display with the whole-page copy; 0 on 8 bits.
int Screen_Seite_Zeigen(int32_t seite);
// (0, 1) copies the memory page into the front page; (1, 0) shows page 0 again.
int Screen_Seite_Kopieren(int32_t von, int32_t nach);
// Puts a rectangle of the memory page back onto the display (the window was
// uncovered), leaving the memory page alone.
void Screen_Rechteck_Auffrischen(int32_t x, int32_t y, int32_t breite, int32_t hoehe);
void Screen_Spiegeln_Aus();
void Screen_Spiegeln_Ein();
// The depth of the open screen, 0 when closed.
int Screen_Bits();
// 1 when the bitmap is the screen page (its pixels are the memory page).
int Screen_Ist_Speicherseite(const Bitmap* bitmap);

// Copies a rectangle of the memory page into a memory bitmap (a is the screen
// page) or of a memory bitmap onto the display surface only (b is); between two
// memory bitmaps or two pages nothing. Holds the screen-drawing lock; 0.
int Screen_Bitmap_Tauschen(const Bitmap* a, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* b, int32_t dx,
                           int32_t dy);
// Draws a memory bitmap onto the display surface only, pixels 0 left out.
// Holds the screen-drawing lock; 0.
int Screen_Bitmap_Zeichnen(const Bitmap* bitmap, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* seite,
                           int32_t dx, int32_t dy);

// Copies a rectangle of the memory page to the display surface, cut at the
// page edges; 1, or 0 when the surface lock fails.
int Screen_Rechteck_Zeigen(int32_t x, int32_t y, int32_t breite, int32_t hoehe);
// Shows the front page on the display surface (match view frames); no pointer
// handling; 1.
int Screen_Seite_Darstellen();
