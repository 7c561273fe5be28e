// Run-length sprites: rows of transparent skips and visible runs with a hot-spot
// and a mirror flag. One allocation holds the record, the row-end table and the
// run-length data; the stored form (resource files) is read field by field.
//
// Encodings of the data, by depth and control width:
//   15/16 bits: u16 words; bit 15 clear = skip n pixels, set = n pixels follow.
//   8 bits, control width 1 (width above 124): u16 little-endian control words
//     as above, followed by n index bytes.
//   8 bits, control width 0: bytes; below 128 = skip n, n + 128 = n indexes follow.
// Row r's data starts at row-end entry r - 1 (row 0 at 0); entries count units
// (bytes for 8-bit sprites, words for 15/16-bit sprites).
#pragma once

#include <cstddef>
#include <cstdint>

struct Bitmap;

struct Sprite {
  int16_t breite = 0;
  int16_t hoehe = 0;
  int16_t hotspot_x = 0;  // added to the drawing position
  int16_t hotspot_y = 0;
  uint32_t anzahl = 0;                // length of the data in units
  uint8_t steuer_breite = 0;          // 1: 16-bit control words with 8-bit pixels
  uint8_t gespiegelt = 0;             // non-zero: drawn mirrored left to right
  uint8_t tiefe = 0;                  // 8, 15 or 16
  uint8_t* daten = nullptr;           // run-length data, inside the sprite's block
  uint32_t* zeilen_enden = nullptr;   // one entry per row, inside the block
  uint16_t* pixel_tabelle = nullptr;  // own 256 pixel values (palette sprites), else null
};

// Byte size of the stored record's fixed header.
constexpr std::size_t SPRITE_KOPF_GROESSE = 36;
constexpr int32_t SPRITE_LAUF_MAX_WORT = 32700;
constexpr int32_t SPRITE_LAUF_MAX_BYTE = 126;
// 8-bit sprites wider than this use 16-bit control words.
constexpr int32_t SPRITE_BYTE_STEUERUNG_MAX_BREITE = 124;

constexpr int Sprite_Einheit(int tiefe) { return tiefe == 8 ? 1 : 2; }

Sprite* Sprite_Anlegen(int32_t breite, int32_t hoehe, int tiefe, const void* daten, uint32_t anzahl,
                       const uint32_t* zeilen_enden);
Sprite* Sprite_Befreien(Sprite* sprite);
// Packs a rectangle of the bitmap (clipped; a packed bitmap is unpacked first).
Sprite* Bitmap_Packen(const Bitmap* bitmap, int32_t sx, int32_t sy, int32_t w, int32_t h);
// Data room in units that packing the bitmap's pixels needs.
uint32_t Sprite_Packen_Messen(const Bitmap* bitmap);
// Packs the bitmap into `daten` (Sprite_Packen_Messen units) and fills one
// row-end entry per row; returns the units written.
uint32_t Sprite_Packen_Daten(const Bitmap* bitmap, uint8_t* daten, uint32_t* zeilen_enden);
void Sprite_Hotspot_Setzen(Sprite* sprite, int32_t x, int32_t y);
void Sprite_Hotspot_Verschieben(Sprite* sprite, int32_t dx, int32_t dy);
// A 16-bit sprite turned into RGB555 in place for a 15-bit screen.
void Sprite_565_Nach_555(Sprite* sprite);

// Drawing. The sprite is placed at (x + hot-spot x, y + hot-spot y), or, when
// its mirror flag is set, drawn mirrored with its left edge at
// x - (hot-spot x + width). Refused (0): a missing sprite or bitmap, a packed
// bitmap, a depth that does not fit, a sprite lying wholly above or below the
// bitmap; else 1, also when nothing of it was visible. Sprites inside the
// bitmap, or cut at its top or bottom only, are decoded straight into it; one
// crossing the left or right edge, and every sprite drawn onto the screen page,
// shows as a picture of its own laid on with the transparent blit (pixels of
// value 0 leave the bitmap as it was). Onto memory bitmaps that is done
// straight, cut row by row, wherever the decoder has a cut form; onto the
// page the picture is decoded and blitted, which keeps to the page
// discipline. A sprite wholly beside the bitmap is not decoded.
int Sprite_Zeichnen(const Sprite* sprite, Bitmap* bitmap, int32_t x, int32_t y);
// An 8-bit sprite into an 8-bit memory bitmap with every index translated
// through the 256-byte table; only where the sprite lies wholly inside (the
// portrait parts in kit colours). Sprites with word control are refused.
// Uncalled: the kit figure draws its frames straight into its 16-bit picture
// (Sprite_Zeichnen_Remap_Pal), the same picture without the 8-bit step.
int Sprite_Zeichnen_Remap(const Sprite* sprite, Bitmap* bitmap, int32_t x, int32_t y, const uint8_t* remap);
// A 15/16-bit sprite cut to the bitmap with Bitmap_Clip and decoded straight
// into it, whatever was cut; mirrored sprites and the screen page take
// Sprite_Zeichnen.
int Sprite_Zeichnen_Clip16(const Sprite* sprite, Bitmap* bitmap, int32_t x, int32_t y);
// An 8-bit sprite onto a 15/16-bit bitmap through a table of 256 pixels (null:
// the sprite's own table), alone or after the byte remap table; drawn as
// Sprite_Zeichnen draws. Remapped sprites need byte control.
int Sprite_Zeichnen_Pal(const Sprite* sprite, Bitmap* bitmap, int32_t x, int32_t y, const uint16_t* palette);
int Sprite_Zeichnen_Remap_Pal(const Sprite* sprite, Bitmap* bitmap, int32_t x, int32_t y, const uint8_t* remap,
                              const uint16_t* palette);
// The same at half size, the hot-spot halved too. Refused (0) for a sprite
// wider than the line buffer of the decoder it needs (1024 pixels).
int Sprite_Zeichnen_Halb(const Sprite* sprite, Bitmap* bitmap, int32_t x, int32_t y, const uint16_t* palette);
int Sprite_Zeichnen_Remap_Halb(const Sprite* sprite, Bitmap* bitmap, int32_t x, int32_t y, const uint8_t* remap,
                               const uint16_t* palette);
// A new 8-bit sprite showing the picture mirrored left to right, packed anew
// (hot-spot 0, mirror flag clear); null for other depths or no memory.
Sprite* Sprite_Spiegeln(const Sprite* sprite);

// Decodes `zeilen` rows of 15/16-bit run-length data from row `erste_zeile`
// into a 16-bit buffer at (x, y). The _Clip form writes only source columns
// von .. bis - 1.
int Bitmap_RLE16_Zeichnen(const uint16_t* daten, const uint32_t* zeilen_enden, int32_t erste_zeile, int32_t breite,
                          int32_t zeilen, uint16_t* ziel, int32_t x, int32_t y, int32_t ziel_pitch);
int Bitmap_RLE16_Zeichnen_Clip(const uint16_t* daten, const uint32_t* zeilen_enden, int32_t erste_zeile, int32_t breite,
                               int32_t zeilen, uint16_t* ziel, int32_t x, int32_t y, int32_t ziel_pitch, int32_t von,
                               int32_t bis);

// A stored sprite record (header, row-end table, data) turned into a sprite:
// every field is read from the bytes, the height is `hoehe` when it is 0 or
// more (else the record's own), and the row table and the data are checked to
// describe exactly `breite` pixels per row inside the block. `extra` bytes are
// reserved behind the data (zeroed). Null for a damaged record or no memory.
Sprite* Sprite_Aus_Block(const uint8_t* block, std::size_t groesse, int32_t hoehe, std::size_t extra);
// True when every row of the sprite's data covers exactly its width inside the
// data count, and the row-end table matches the rows.
bool Sprite_Daten_Pruefen(const Sprite* sprite);
