// The bitmap record, the 16-bit pixel format and the colour conversions.
//
// Every picture, drawing target and screen page is a Bitmap: one zero-filled
// allocation holding the record, the pixel block (rows without gaps, pitch =
// width) and, when present, the one-bit mask. A packed bitmap holds a compressed
// resource picture in its pixel block instead and is unpacked by every blit.
#pragma once

#include <cstddef>
#include <cstdint>

// A 16-bit pixel in the screen's format: RGB565 on 16-bit targets, RGB555 on
// 15-bit ones. 0 is the transparent key, 1 the darkest visible colour.
using Farbe_16 = uint16_t;

struct Bitmap {
  int32_t breite = 0;                 // pixels
  int32_t hoehe = 0;                  // rows
  uint8_t bits = 0;                   // 8, 15 or 16; bytes per pixel = (bits + 1) / 8
  uint8_t palette_tiefe = 0;          // 15 or 16 in a palette bitmap, else 0
  uint8_t gepackt = 0;                // 1: the pixel block holds a compressed picture
  uint8_t pack_methode = 0;           // set by the resource loader for packed bitmaps
  uint32_t pack_groesse = 0;          // bytes of compressed data in the pixel block
  uint8_t pack_tiefe = 0;             // depth of the compressed pixels
  uint8_t* pixel = nullptr;           // always points into the record's own allocation
  uint8_t* maske = nullptr;           // bit n = row * width + column, LSB first; set = visible
  Bitmap* begleit_bitmap = nullptr;   // owned companion 8-bit picture, or null
  uint16_t* ebene_16 = nullptr;       // owned extra plane of width * height values, or null
  uint8_t* rgb_palette = nullptr;     // 768 bytes in a palette bitmap, else null
  uint16_t* pixel_tabelle = nullptr;  // 256 pixel values in a palette bitmap, else null
};

// Bytes per pixel of a depth: 1 for 8 bits, 2 for 15 and 16 bits.
constexpr int Bitmap_Bytes_Pro_Pixel(int bits) { return (bits + 1) / 8; }
// Bytes of the mask block of a width x height bitmap.
std::size_t Bitmap_Masken_Groesse(int32_t breite, int32_t hoehe);
// Bytes of the pixel block (width * height * bytes per pixel) of an unpacked bitmap.
std::size_t Bitmap_Pixel_Groesse(const Bitmap* bitmap);

// The current drawing target; null while no screen is open. Its depth selects the
// packing of Grafik_Farbe and Grafik_Farbe_256.
extern Bitmap* Grafik_Ziel;

Bitmap* Bitmap_Anlegen(int32_t breite, int32_t hoehe, int bits);
Bitmap* Bitmap_Anlegen_Maske(int32_t breite, int32_t hoehe, int bits);
Bitmap* Bitmap_Anlegen_Gepackt(int32_t breite, int32_t hoehe, int bits, uint32_t daten_groesse);
Bitmap* Bitmap_Anlegen_Gepackt_Maske(int32_t breite, int32_t hoehe, int bits, uint32_t daten_groesse);
Bitmap* Bitmap_Anlegen_Palette(int32_t breite, int32_t hoehe, int bits, int palette_tiefe);
// Frees the companion bitmap, the extra plane and the record; returns null.
Bitmap* Bitmap_Befreien(Bitmap* bitmap);
// Same size and depth with the pixels copied; no mask. Null in, null out.
Bitmap* Bitmap_Kopieren(const Bitmap* bitmap);
Bitmap* Screen_Seite_Anlegen(int32_t breite, int32_t hoehe, int bits);
Bitmap* Screen_Seite_Befreien(Bitmap* bitmap);

// Keep-packed switch of the resource loader: on, packable pictures stay
// compressed in memory and are unpacked at every blit.
void Grafik_Gepackt_Halten_Setzen();
void Grafik_Gepackt_Halten_Loeschen();
int Grafik_Gepackt_Halten();

// Components 0..15 (above 15 taken as 15), packed for the current target.
Farbe_16 Grafik_Farbe(uint32_t r, uint32_t g, uint32_t b);
// Components 0..255 (above 255 taken as 255), packed for the current target.
Farbe_16 Grafik_Farbe_256(uint32_t r, uint32_t g, uint32_t b);
// Components 0..31 (above 31 taken as 31), packed for the current target: the
// five-bit colours of the text entry field.
Farbe_16 Grafik_Farbe_32(uint32_t r, uint32_t g, uint32_t b);
// Components clamped to 0..255, packed for depth 16 or 15; other depths give 0.
uint32_t Grafik_Farbe_Tiefe(int tiefe, int r, int g, int b);
// Splits a pixel into 0..255 components; other depths leave the outputs alone.
void Grafik_Farbe_Zerlegen(uint32_t pixel, int tiefe, int* r, int* g, int* b);
int Grafik_Helligkeit(uint32_t pixel, int tiefe);
// A text colour readable on the pixel: 1 on light pixels, 0xFFFF on dark ones.
Farbe_16 Grafik_Farbe_Kontrast(uint32_t pixel, int tiefe);
Farbe_16 Grafik_565_Nach_555(uint32_t pixel);

// Palettes are 256 x (red, green, blue) with 6-bit components.
void Palette_Zeile_555(const uint8_t* indizes, uint16_t* ziel, int32_t breite, int32_t hoehe, const uint8_t* palette);
void Palette_Zeile_565(const uint8_t* indizes, uint16_t* ziel, int32_t breite, int32_t hoehe, const uint8_t* palette);
// Nearest entry 1..255 of a palette with 8-bit components; never 0.
int Grafik_Palette_Index(uint32_t pixel, int tiefe, const uint8_t* palette);
// A new bitmap of the target depth converted through the palette (6-bit
// components), or null. The source is kept.
Bitmap* Bitmap_Palette_Wandeln(const Bitmap* quelle, int ziel_tiefe, const uint8_t* palette);
int Blit_Indizes_Palette_16(const uint8_t* indizes, int32_t sx, int32_t sy, int32_t breite, int32_t hoehe,
                            int32_t index_pitch, uint16_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch,
                            const uint16_t* tabelle);
