// The user's messages of the picture conversion at start-up: each message of
// the conversion, and at its end how many pictures it converted.
#pragma once

#include <cstdint>

// "%d %s-Grafiken wurden erfolgreich konvertiert und stehen nun zu Ihrer
// Verfügung." in the one-button requester of the current manager's club.
void Grafik_Import_Meldung(const char* art, int anzahl);
// The conversion's callback (graphics/pic.h): shows its message in the same
// requester. Returns 1.
uint8_t Grafik_Import_Rueckmeldung(const char* text, int flag);
