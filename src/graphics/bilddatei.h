// Picture files: the PCX and BMP pictures the user supplies, the clipboard
// picture, and uncompressed TGA files read and written for the game's own
// tools and diagnostic dumps.
//
// The readers deliver RGB565 pixels (the TGA reader also 8-bit indexes, RGB555
// or 24-bit data) into a buffer of the caller's size, which the caller took
// from the header first: the header's size must equal the size asked for.
// Picture files come from outside: every header size, run and palette index is
// checked against the file and the picture, and a damaged file gives 0.
// Nothing is reported to the user here.
#pragma once

#include <cstddef>
#include <cstdint>

// PCX: an 8-bit palette picture (version 5, 8 bits, 1 plane, the palette in the
// file's last 768 bytes) or a 24-bit picture (3 planes of 8 or 24 bits; each row
// holds its red, green and blue planes one after another). 1 when the file opens
// and is one of the two; the size is written whenever the header was read.
int PCX_Kopf_Lesen(const char* datei, int32_t* breite, int32_t* hoehe);
// Width x height RGB565 pixels into `pixel`; only depth 16 delivers.
int PCX_Laden(const char* datei, uint16_t* pixel, int32_t breite, int32_t hoehe, int tiefe);

// BMP: uncompressed 8 bits (through the colour table) or 24 bits.
int BMP_Kopf_Lesen(const char* datei, int32_t* breite, int32_t* hoehe);
int BMP_Laden(const char* datei, uint16_t* pixel, int32_t breite, int32_t hoehe, int tiefe);

// A 15/16-bit bitmap on the clipboard. The clipboard of this platform carries
// text only, so there is never a picture on it.
int Clipboard_Bild_Holen(int32_t* breite, int32_t* hoehe);
int Clipboard_Bild_Bits(uint16_t* pixel, int32_t breite, int32_t hoehe, int tiefe);

// TGA: uncompressed colour-mapped 8-bit pictures (24-bit map entries) and true
// colour of 24 or 32 bits.
int TGA_Kopf_Lesen(const char* datei, int32_t* breite, int32_t* hoehe, int32_t* tiefe);
// Output depth 8 (colour-mapped files: the indexes), 15 or 16 (the colours as
// RGB555 or RGB565) or 24 (24-bit files: the bytes as stored, blue, green,
// red). Rows arrive top row first. A colour-mapped file needs `palette` (768
// bytes), which receives its map as red, green, blue. 32-bit files deliver
// RGB565 only.
int TGA_Laden(const char* datei, int32_t breite, int32_t hoehe, int tiefe, void* pixel, uint8_t* palette);
// Depth 8 (with the 768-byte palette), 15 or 16 (written as 24-bit colour, rows
// from the bottom up) or 24 (the buffer's bytes as they lie, rows from the top).
// 0 for another depth or when the file cannot be written.
int TGA_Speichern(const char* datei, int32_t breite, int32_t hoehe, const void* pixel, int tiefe,
                  const uint8_t* palette);

// The same readers on a file's bytes, as the file functions above run them.
int PCX_Kopf_Pruefen(const uint8_t* daten, std::size_t groesse, int32_t* breite, int32_t* hoehe);
int PCX_Dekodieren(const uint8_t* daten, std::size_t groesse, uint16_t* pixel, int32_t breite, int32_t hoehe);
int BMP_Kopf_Pruefen(const uint8_t* daten, std::size_t groesse, int32_t* breite, int32_t* hoehe);
int BMP_Dekodieren(const uint8_t* daten, std::size_t groesse, uint16_t* pixel, int32_t breite, int32_t hoehe);
int TGA_Kopf_Pruefen(const uint8_t* daten, std::size_t groesse, int32_t* breite, int32_t* hoehe, int32_t* tiefe);
int TGA_Dekodieren(const uint8_t* daten, std::size_t groesse, int32_t breite, int32_t hoehe, int tiefe, void* pixel,
                   uint8_t* palette);
