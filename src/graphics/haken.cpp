/*
 * Defines the hook pointers through which drawing code calls upper layers, each preset to a
 * default that returns an empty answer or does nothing, so a call works before start-up has
 * connected anything.
 */
#include "graphics/haken.h"

Bitmap* Text_Bild_Wappen_Zeichnen_Standard(int, Bitmap*, int32_t, int32_t, int, int32_t, int32_t) { return nullptr; }
Bitmap* (*Text_Bild_Wappen_Zeichnen)(int team, Bitmap* ziel, int32_t x, int32_t y, int transparent, int32_t breite,
                                     int32_t hoehe) = &Text_Bild_Wappen_Zeichnen_Standard;

int32_t Spieler_Bild_Lieblingsposition_Standard(int) { return 0; }
int32_t Spieler_Bild_Bildnummer_Standard(int) { return SPIELER_BILD_KEINE; }
int32_t Spieler_Bild_Rueckennummer_Standard(int, int) { return 0; }
const uint8_t* Spieler_Bild_Trikotfarben_Standard(int) { return nullptr; }
// The table's entries get their defaults from the member initialisers of its type.
Spieler_Bild_Quellen Spieler_Bild_Daten;

void Text_Beobachter_Standard(const char*) {}
void (*Text_Beobachter)(const char* text) = &Text_Beobachter_Standard;

void Text_Ueberlauf_Standard(const Bitmap*, const char*, int32_t, int32_t) {}
void (*Text_Ueberlauf)(const Bitmap* ziel, const char* text, int32_t links, int32_t rechts) = &Text_Ueberlauf_Standard;
