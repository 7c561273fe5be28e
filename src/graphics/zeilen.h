// Tight routines on runs of bytes, 16-bit pixels and 32-bit words: pixel format
// conversion, transparent row copies, channel planes, one convolution point,
// run-length rows, fills and copies. They work on plain memory, never allocate
// and never fail; a count of 0 (or below) does nothing. Callers clip first.
#pragma once

#include <cstddef>
#include <cstdint>

// RGB565 -> RGB555; 0 stays 0 and a visible pixel never turns into the key 0.
void Pixel_565_Nach_555(uint16_t* ziel, const uint16_t* quelle, int32_t n);

void Speicher_Kopieren(void* ziel, const void* quelle, int32_t n);
void Speicher_Fuellen_Byte(void* ziel, uint32_t wert, int32_t n);
void Speicher_Fuellen_Word(uint16_t* ziel, uint32_t wert, int32_t n);
// Uncalled: the page fills clear their rows through Speicher_Fuellen_Word.
void Speicher_Fuellen_Long(uint32_t* ziel, uint32_t wert, int32_t n);
void Speicher_Fuellen_Byte_2(void* ziel, int32_t n, uint32_t wert);
void Speicher_Fuellen_Word_2(uint16_t* ziel, int32_t n, uint32_t wert);
void Speicher_Kopieren_Long(const uint32_t* quelle, uint32_t* ziel, int32_t n);
// Overlapping copy: the bytes arrive as they were before the call.
void Speicher_Verschieben(const void* quelle, void* ziel, int32_t n);
void Speicher_Tauschen(void* a, void* b, int32_t n);
// Uncalled, with Speicher_Verschieben: the sorts and lists exchange and move
// their values with std::swap and std::memmove.
void Speicher_Long_Tauschen(void* a, void* b);

void Zeile_Transparent_8(uint8_t* ziel, const uint8_t* quelle, int32_t n);
void Zeile_Einfarbig_8(uint8_t* ziel, const uint8_t* quelle, int32_t n, uint32_t farbe);
void Zeile_Transparent_16(uint16_t* ziel, const uint16_t* quelle, int32_t n);
void Zeile_Einfarbig_16(uint16_t* ziel, const uint16_t* quelle, int32_t n, uint32_t farbe);
void Zeile_Umfaerben_8(uint8_t* puffer, int32_t n, uint32_t farbe);
void Zeile_Umfaerben_16(uint16_t* puffer, int32_t n, uint32_t farbe);

void Ebenen_Trennen_565(const uint16_t* quelle, uint8_t* rot, uint8_t* gruen, uint8_t* blau, int32_t n);
void Ebenen_Trennen_555(const uint16_t* quelle, uint8_t* rot, uint8_t* gruen, uint8_t* blau, int32_t n);
void Ebenen_Verbinden_565(uint16_t* ziel, const uint8_t* rot, const uint8_t* gruen, const uint8_t* blau, int32_t n);
void Ebenen_Verbinden_555(uint16_t* ziel, const uint8_t* rot, const uint8_t* gruen, const uint8_t* blau, int32_t n);

// One point of a convolution: sum of (weight * plane byte) >> 7 over the kernel,
// clamped to 0..255. The plane advances by `sprung` after each kernel row.
void Filter_Punkt(uint32_t* ergebnis, const uint8_t* ebene, const int32_t* kern, int32_t kern_hoehe,
                  int32_t kern_breite, int32_t sprung);
void Ebene_Maximum(const uint8_t* quelle, uint8_t* ziel, int32_t breite, int32_t hoehe, int32_t ziel_pitch);

// Run-length rows (control bit set = copy that many units, clear = skip). A row
// closes once its pixels reach the width; a run reaching past the row end is cut
// there, so the destination row is never overrun. Each returns the data position
// after the last row.
// Uncalled, both byte forms: Sprite_Zeichnen draws into 8-bit bitmaps with the
// decoders of blit_rle.h, which also mirror and cut the rows above the top.
const uint8_t* Zeilen_RLE8_Byte(const uint8_t* daten, uint8_t* ziel, int32_t breite, int32_t hoehe,
                                int32_t ziel_sprung);
const uint8_t* Zeilen_RLE16_Byte(const uint8_t* daten, uint8_t* ziel, int32_t breite, int32_t hoehe,
                                 int32_t ziel_sprung);
const uint8_t* Zeilen_RLE16_Pal(const uint8_t* daten, uint16_t* ziel, int32_t breite, int32_t hoehe,
                                int32_t ziel_sprung, const uint16_t* palette);

void Wert_16_Umgedreht(uint32_t wert, void* ziel);
void Wert_32_Umgedreht(uint32_t wert, void* ziel);
