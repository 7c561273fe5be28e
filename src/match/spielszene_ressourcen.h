// The pictures and sounds of the 2-D match view, loaded once when the first
// watched match of a match day starts and freed when the view ends: the
// frames of the 123 animation sets (one sub-picture per viewing direction),
// the goal parts in the screen depth, the advertising boards, the scene's
// single pictures, the spectator sets, the panels' pictures and the effect
// sounds. The tables say which resource numbers make up each of them.
#pragma once

#include <cstdint>

#include "match/animations_satz.h"

struct Bitmap;
struct Sprite;

constexpr int ANIMATION_BILDER_MAX = 10;
constexpr int TOR_SAETZE = 16;
constexpr int SZENEN_BILDGRUPPEN = 20;
constexpr int SZENEN_BILDER_MAX = 186;
constexpr int ZUSCHAUER_SAETZE = 84;
constexpr int ZUSCHAUER_BILDER_MAX = 4;
constexpr int WERBUNG_BILDER = 32;
constexpr int STADION_SOUNDS = 35;
constexpr int STADION_EFFEKTE = 17;
constexpr int SPIELSZENE_EINZELBILDER = 8;
constexpr int32_t SPIELSZENE_PALETTE_BILD = 1998;
constexpr int32_t TOR_SAETZE_ERSTE = 1982;
constexpr int32_t WERBUNG_VOLL_ERSTE = 47;
constexpr int32_t WERBUNG_HALB_ERSTE = 79;

// The loaded frames of a set: frame i is a table of sub-pictures, one per
// viewing direction. Each frame keeps its own count, so that a set whose
// frames differ (or whose last frame failed to load) is drawn and freed by
// what each frame really holds.
struct Animations_Bilder {
  Sprite** Bild[ANIMATION_BILDER_MAX];
  int32_t Unterbilder[ANIMATION_BILDER_MAX];
  // The highest sub-picture index of the last frame loaded (kept in the save
  // game's sense: restored from the saved counters).
  int32_t Max_Unterbild;
};

struct Szenen_Bildgruppe {
  int32_t Erste_Ressource;
  int32_t Anzahl;
};

struct Zuschauer_Satz {
  Sprite** Bild[ZUSCHAUER_BILDER_MAX];
  int32_t Nummer;
  int32_t Unterbilder;  // sub-pictures of the frames (the last one loaded)
  int32_t Erste_Ressource;
  int32_t Bilder;
  char Name[44];
  int32_t Bild_Unterbilder[ZUSCHAUER_BILDER_MAX];  // each frame's own count
};

struct Stadion_Sound {
  uint32_t Ressource;
  int32_t Lautstaerke;  // hundredths of a decibel, 0 full
  uint8_t Endlos;
  uint32_t Startzeit;
  int32_t Abblenden;
  uint8_t Abblendbar;
  uint8_t Laeuft;
  void* Daten;
  int32_t Sample;  // -1 not loaded
  char Name[52];
};

extern Stadion_Sound Stadion_Sounds[STADION_SOUNDS];

// The goal parts drawn in the screen depth: entry i is animation set 16 + i's.
const Animations_Satz* Tor_Animation_Holen(int32_t nummer);
const Szenen_Bildgruppe* Szenen_Bildgruppe_Holen(int32_t nummer);
const Zuschauer_Satz* Zuschauer_Satz_Holen(int32_t nummer);

// Loads everything once: 1 loaded (or already loaded), 0 when the screen is
// not 15 or 16 bits deep. Also sets the view slots up from the running
// matches of the human managers' clubs.
int Spielszenen_Laden();
// Frees every picture and sound there is (a picture that failed to load is
// skipped), empties the view slots and marks the view unloaded.
void Spielszenen_Freigeben();
int Spielszene_Geladen();
// Copies the saved highest sub-picture index of each set back into the set.
void Animation_Zaehler_Wiederherstellen();
int Spielszene_Speicher_Pruefen();

// The loaded pictures; null where none is (not loaded, out of range, failed).
// A frame beyond the set's count is its last frame.
const Sprite* Spielszene_Animation_Bild(int32_t satz, int32_t bild, int32_t richtung);
int32_t Spielszene_Animation_Unterbilder(int32_t satz, int32_t bild);
const Animations_Bilder* Spielszene_Animation_Bilder(int32_t satz);
const Sprite* Spielszene_Tor_Bild(int32_t satz, int32_t richtung);
const Sprite* Spielszene_Zuschauer_Bild(int32_t satz, int32_t bild, int32_t unterbild);
// Boards: `halb` false the full-size set (47..78), true the half-size one.
const Sprite* Spielszene_Werbung_Bild(bool halb, int32_t nummer);
// The scene's single pictures in group order (0..185).
const Sprite* Spielszene_Szenen_Bild(int32_t index);
int32_t Spielszene_Szenen_Bilder_Anzahl();
// The scene palette that came with picture 1998 (entry 0 black).
const uint8_t* Spielszene_Palette();
// A loose picture loaded as a bitmap (the panels' masks, the menu column), by
// its resource number; null when it is none or did not load.
const Bitmap* Spielszene_Los_Bitmap(int32_t nummer);
