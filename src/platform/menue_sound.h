// The menu sound list: the WAV files the user has put into the menu sound
// folder, which the background sound can play and the options menu offers.
#pragma once

constexpr int MENUE_SOUND_MAX = 14;

// Builds the list anew from the folder; the number of entries (at most 14,
// the first ones in the listing's order).
int Menue_Sound_Liste_Laden();
void Menue_Sound_Liste_Freigeben();
// The i-th file name (without folder), or null outside 0..count - 1.
const char* Menue_Sound_Name(int i);
int Menue_Sound_Index_Gueltig(int i);
