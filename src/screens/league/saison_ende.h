// The season-end messages: full-screen pages over the competition's picture
// that name a competition's winner, and tell each manager his club's final
// place and the competition it moves into.
#pragma once

#include <cstdint>

constexpr int SAISON_ENDE_BILD = 3695;  // + the competition's graphic number
// A message ends by itself after this long without a click or a key.
constexpr uint32_t SAISON_ENDE_WARTEN_MS = 40000;

// Draws, shows and waits (at most 40 seconds) for one message, then leaves the
// page darkened. place is 1-based; next competition null for none; the third
// line only with announce and a kind (1 up, 2 another move). 1 when shown, 0
// when the picture is missing.
int Saison_Ende_Meldungen(int32_t wettbewerb, int team, int platz, const int32_t* naechster, int ankuendigen, int art);
bool Saison_Ende_Bild_Laden(int32_t grafik_nummer);
// Darkens the page through the held picture and frees it; 1.
int Saison_Ende_Bild_Freigeben();

// The lines of a message as they are drawn (tests read them): two or three.
int Saison_Ende_Zeilen(int32_t wettbewerb, int team, int platz, const int32_t* naechster, int ankuendigen, int art,
                       char zeilen[3][256]);
