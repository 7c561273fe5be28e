// Run-length sprite decoders onto plain pixel memory.
//
// Every decoder takes (data, row-end table, width, height, destination pixels,
// destination x, destination y, destination pitch[, tables]). A row is a
// sequence of control units: with 8-bit control a byte below 128 skips that
// many pixels and a byte c of 128 or more is followed by c - 128 entries; with
// 16-bit control (little-endian words) bit 15 clear skips the word's value and
// bit 15 set is followed by word & 0x7FFF entries. The row closes once its
// units cover the width; entries of a run reaching past the width are read
// but not written, so a row never spills into the next one. With a row-end
// table (entry r - 1 = where row r starts, counted in bytes, or in words for
// 16-bit pixel entries) each row starts where the table says; with null the
// rows follow each other.
//
// Entries are 16-bit pixels (_Direkt), 8-bit indexes into a table of 256
// pixels (_Pal), indexes through a byte remap table and then the palette
// (_Remap), or bytes for 8-bit destinations (_Byte, _Byte_Remap). _Gespiegelt
// draws each row right to left from column x + width - 1. _Clip takes y as a
// first row that may be negative: rows above row 0 are decoded, not drawn.
// _Halb draws half size. Each returns 1 (the buffered half-size ones 0 for a
// sprite wider than their 1024-entry line buffer).
#pragma once

#include <cstdint>

int Blit_RLE16_Direkt(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe, uint16_t* ziel,
                      int32_t x, int32_t y, int32_t pitch);
int Blit_RLE16_Direkt_Gespiegelt(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe,
                                 uint16_t* ziel, int32_t x, int32_t y, int32_t pitch);
int Blit_RLE8_Pal(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe, uint16_t* ziel,
                  int32_t x, int32_t y, int32_t pitch, const uint16_t* palette);
int Blit_RLE8_Pal_Gespiegelt(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe,
                             uint16_t* ziel, int32_t x, int32_t y, int32_t pitch, const uint16_t* palette);
int Blit_RLE16_Pal(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe, uint16_t* ziel,
                   int32_t x, int32_t y, int32_t pitch, const uint16_t* palette);
int Blit_RLE16_Pal_Gespiegelt(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe,
                              uint16_t* ziel, int32_t x, int32_t y, int32_t pitch, const uint16_t* palette);
int Blit_RLE8_Remap(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe, uint16_t* ziel,
                    int32_t x, int32_t y, int32_t pitch, const uint8_t* remap, const uint16_t* palette);
int Blit_RLE8_Remap_Gespiegelt(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe,
                               uint16_t* ziel, int32_t x, int32_t y, int32_t pitch, const uint8_t* remap,
                               const uint16_t* palette);

// Half size, drawn directly: the even source rows only, and of them the odd
// columns, column c landing on destination column c / 2 (mirrored: the k-th
// odd column on x + width / 2 - k).
int Blit_RLE8_Pal_Halb(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe, uint16_t* ziel,
                       int32_t x, int32_t y, int32_t pitch, const uint16_t* palette);
int Blit_RLE8_Pal_Halb_Gespiegelt(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe,
                                  uint16_t* ziel, int32_t x, int32_t y, int32_t pitch, const uint16_t* palette);
int Blit_RLE16_Pal_Halb_Gespiegelt(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe,
                                   uint16_t* ziel, int32_t x, int32_t y, int32_t pitch, const uint16_t* palette);
// Half size through a line buffer: each row is decoded into the buffer, and
// rows whose number has bit 1 clear (0, 1, 4, 5, ...) give width / 2 pixels
// from the buffer's even positions; places the row left empty keep the
// destination.
int Blit_RLE16_Pal_Halb(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe, uint16_t* ziel,
                        int32_t x, int32_t y, int32_t pitch, const uint16_t* palette);
int Blit_RLE8_Pal_Halb_Clip(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe,
                            uint16_t* ziel, int32_t x, int32_t erste_zeile, int32_t pitch, const uint16_t* palette);
int Blit_RLE8_Remap_Halb(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe, uint16_t* ziel,
                         int32_t x, int32_t y, int32_t pitch, const uint8_t* remap, const uint16_t* palette);
int Blit_RLE8_Remap_Halb_Gespiegelt(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe,
                                    uint16_t* ziel, int32_t x, int32_t y, int32_t pitch, const uint8_t* remap,
                                    const uint16_t* palette);

// 8-bit destinations.
int Blit_RLE16_Byte_Clip(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe, uint8_t* ziel,
                         int32_t x, int32_t erste_zeile, int32_t pitch);
int Blit_RLE8_Byte_Clip(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe, uint8_t* ziel,
                        int32_t x, int32_t erste_zeile, int32_t pitch);
int Blit_RLE8_Byte_Gespiegelt(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe,
                              uint8_t* ziel, int32_t x, int32_t y, int32_t pitch);
int Blit_RLE16_Byte_Gespiegelt(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe,
                               uint8_t* ziel, int32_t x, int32_t y, int32_t pitch);
int Blit_RLE8_Byte_Gespiegelt_Clip(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe,
                                   uint8_t* ziel, int32_t x, int32_t erste_zeile, int32_t pitch);
int Blit_RLE8_Byte_Remap(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe, uint8_t* ziel,
                         int32_t x, int32_t y, int32_t pitch, const uint8_t* remap);
int Blit_RLE8_Byte_Remap_Gespiegelt(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe,
                                    uint8_t* ziel, int32_t x, int32_t y, int32_t pitch, const uint8_t* remap);

// Cut to a destination of `spalten` x `zeilen` pixels, for pictures that
// cross its edges: the picture's top-left corner at (x, y) may lie anywhere;
// only destination columns 0 .. spalten - 1 and rows 0 .. zeilen - 1 are
// written, rows and runs outside are passed over undecoded, and pixels that
// come out 0 are left as they were, as a transparent blit of the decoded
// picture would leave them. The palette form takes 8-bit entries with byte or
// (wort_steuerung) word control, through `remap` first when it is not null.
int Blit_RLE16_Direkt_Schnitt(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe,
                              uint16_t* ziel, int32_t x, int32_t y, int32_t pitch, bool gespiegelt, int32_t spalten,
                              int32_t zeilen);
int Blit_RLE_Pal_Schnitt(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe,
                         bool wort_steuerung, uint16_t* ziel, int32_t x, int32_t y, int32_t pitch, bool gespiegelt,
                         int32_t spalten, int32_t zeilen, const uint8_t* remap, const uint16_t* palette);

// Palette sprite rows (16-bit control words, 8-bit indexes through `palette`)
// into a 16-bit bitmap whose rows are `zeilen_breite` pixels, with the sprite's
// top-left corner at (x, y); the rows follow each other in the data. No
// clipping. 1.
// Uncalled: the match view draws its figures with clipping (Sprite_Zeichnen_Pal and
// its remap and half-size forms).
int Bitmap_RLE16_Pal_Zeichnen(const uint8_t* daten, int32_t breite, int32_t hoehe, uint16_t* pixel, int32_t x,
                              int32_t y, int32_t zeilen_breite, const uint16_t* palette);
