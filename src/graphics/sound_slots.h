// The fixed effect sounds of the menus and the match view, played by slot
// number, and the looping background sound: one of seven built-in tunes or a
// WAV file of the user's menu sound folder.
//
// Kind 1 slots play once, placed in the stereo field by a screen x position;
// kind 2 slots loop; kind 3 slots play once in the centre. The slots' current
// volumes travel in the save game.
#pragma once

#include <cstdint>

struct Disk_Datei;

constexpr int SOUND_SLOT_ANZAHL = 13;
constexpr int SOUND_SLOT_EINMAL = 1;
constexpr int SOUND_SLOT_SCHLEIFE = 2;
constexpr int SOUND_SLOT_MITTE = 3;

// Resource numbers in the main resource file: the effect sounds of slots 0..6,
// of slot 7 and of slots 8..12, and the first of the seven tunes.
constexpr int SOUND_SLOT_RESOURCE_ERSTE = 1584;
constexpr int SOUND_SLOT_RESOURCE_SCHLEIFE = 1603;
constexpr int SOUND_SLOT_RESOURCE_ZWEITE = 1604;
constexpr int MUSIK_RESOURCE_ERSTE = 1609;
// Background sounds 0..6 are the tunes, 7 and up the menu sound list.
constexpr int MUSIK_EINGEBAUT = 7;

// Loads the slots' sounds from the resource file once, then on every call the
// menu sound list; returns whether the slots are initialised.
int Sound_Slots_Init(int resfile);
void Sound_Slots_Deinit();
// Plays a kind-1 slot once at its volume with pan (x - 320) * 15; 0 for
// another kind, a slot outside 0..12 or before the slots are initialised.
int Sound_Slot_Spielen(int slot, int x);
int Sound_Slot_Loop_Start(int slot);
int Sound_Slot_Loop_Stop(int slot);
int Sound_Slot_Spielen_Mitte(int slot);
// Sets the volume of every slot of the kind to its base volume plus the offset.
int Sound_Slots_Lautstaerke_Setzen(int art, int32_t offset);
void Sound_Slots_Loops_Stoppen();

// The save-game block: the current volumes of slots 0..12 as 13 little-endian words.
bool Sound_Slots_Speichern(Disk_Datei* datei);
bool Sound_Slots_Laden(Disk_Datei* datei);

// Starts background sound n looping (1 when n already plays); the sample slot
// of the new sound, or -1. The flag is passed on and not used.
int Musik_Start(int nummer, int flag);
void Musik_Stop(int flag);
void Musik_Stummschalten();
void Musik_Lautstaerke_Zurueck();
