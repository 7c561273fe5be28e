// The player configuration file "spieler.cfg" of a numbered configuration set:
// it fills the player table and completes every record the file leaves open
// with random values.
#pragma once

#include <cstdint>

constexpr int SPIELER_STANDARD_KONFIGURATION = 0;  // the set the game falls back to
constexpr int SPIELER_JUGEND_KONFIGURATION = 98;   // youth players for old team files ("99_spieler.cfg")
constexpr int SPIELER_MAX_ANZAHL = 65000;          // player numbers are 16-bit; 0xFFFF marks "none"

// Reads configuration set `set`; 1 on success. A faulty file shows its
// requester, falls back once to another set and gives 0.
int Spieler(int set);
// LETZTER_SPIELER + 1 of the set's player file, 0 when it has none.
int Spieler_Anzahl_Aus_Config(int set);
int Spieler_Letzte_Konfiguration();
// Sets appearance bit 31 of every player who has a user picture file, clears it for the others.
void Spieler_Markierungen_Setzen();
// A composed face of random parts (the appearance word, no user picture).
uint32_t Spieler_Gesicht_Zufaellig();
// Derives the hair colour from the face type of a composed face.
void Spieler_Gesicht_Klasse(int spnr, int flag);
