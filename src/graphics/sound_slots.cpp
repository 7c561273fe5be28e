/*
 * Keeps the effect samples with their volumes in one table and, apart from it, a single looping
 * background sound, and passes both to the sound layer. Sound_Slots_Init fills the table; before
 * it, and again after Sound_Slots_Deinit, the slot players return 0. Volume changes and the save
 * game touch only the stored volumes, which are read when a slot is next started. The background
 * sound has its own state and does not look at the initialisation flag; it is replaced through
 * Musik_Stop, which Sound_Slots_Deinit calls too.
 */
#include "graphics/sound_slots.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "graphics/resfile.h"
#include "host/host.h"
#include "platform/datei.h"
#include "platform/disk.h"
#include "platform/le_bytes.h"
#include "platform/menue_sound.h"
#include "platform/registry.h"
#include "platform/sound.h"
#include "platform/speicher.h"

namespace {

// A negative sample stands for nothing loaded. The base volume stays fixed, so offsets are always
// added to it and do not pile up; the current volume is the one played and saved. The loop flag
// notes that a start was requested, whatever Sound_Play returned.
struct Slot {
  int32_t resource;
  int32_t art;
  int32_t sample;
  int32_t basis;
  int32_t lautstaerke;
  int32_t schleife_laeuft;
};

// clang-format off
constexpr std::array<Slot, SOUND_SLOT_ANZAHL> kStart = {{
    {1584, 1, -1, -500, -500, 0}, {1585, 1, -1, -500, -500, 0}, {1586, 1, -1, -500, -500, 0},
    {1587, 1, -1, -500, -500, 0}, {1588, 1, -1, -500, -500, 0}, {1589, 1, -1, -500, -500, 0},
    {1590, 1, -1, -500, -500, 0}, {1603, 2, -1, -800, -800, 0}, {1604, 1, -1, -500, -500, 0},
    {1605, 1, -1, -500, -500, 0}, {1606, 1, -1, -500, -500, 0}, {1607, 1, -1, -500, -500, 0},
    {1608, 1, -1, -500, -500, 0}}};
// clang-format on

std::array<Slot, SOUND_SLOT_ANZAHL> slots = kStart;
bool initialisiert = false;

int musik_sample = -1;
int musik_nummer = -1;
constexpr int32_t kMusikLautstaerke = 0;  // full volume; nothing changes it

bool gueltig(int slot) { return initialisiert && slot >= 0 && slot < SOUND_SLOT_ANZAHL; }

// A sample of a sound resource, or -1; the resource data is freed at once.
int resource_sample(int resfile, int nummer) {
  uint32_t groesse = 0;
  void* daten = Load_Resource(resfile, nummer, 16, &groesse);
  if (daten == nullptr) return -1;
  const int sample = Sound_Load_Wav(daten, groesse);
  Speicher_Befreien(daten);
  return sample;
}

// The whole file, or nothing when it cannot be read whole.
bool datei_lesen(const char* pfad, std::vector<uint8_t>& block) {
  const uint32_t laenge = Datei_Laenge_Holen(pfad);
  // A length of 0 counts as unreadable, so an empty file never reaches the WAV loader.
  if (laenge == 0) return false;
  std::FILE* f = host::open_file(pfad, "rb");
  if (f == nullptr) return false;
  block.resize(laenge);
  const bool ok = std::fread(block.data(), 1, laenge, f) == laenge;
  std::fclose(f);
  return ok;
}

void musik_abspielen(int sample) {
  musik_sample = sample;
  if (sample >= 0) Sound_Play(sample, 1, 0, kMusikLautstaerke, 0);
}

}  // namespace

int Sound_Slots_Init(int resfile) {
  if (!initialisiert) {
    // Without sound every slot stays without a sample.
    const bool mit_sound = Sound_Slot_Gueltig(0) != 0;
    for (Slot& s : slots) s.sample = mit_sound ? resource_sample(resfile, s.resource) : -1;
    // Set even when there is no sound, so loading is not tried again until Sound_Slots_Deinit has
    // cleared the flag.
    initialisiert = true;
  }
  Menue_Sound_Liste_Laden();
  return initialisiert ? 1 : 0;
}

void Sound_Slots_Deinit() {
  Musik_Stop(0);
  if (initialisiert) {
    for (Slot& s : slots) {
      s.sample = Sound_Free(s.sample);
      s.schleife_laeuft = 0;
    }
    initialisiert = false;
  }
  // The next start begins at the base volumes, not at the offsets of this run.
  for (Slot& s : slots) s.lautstaerke = s.basis;
  Menue_Sound_Liste_Freigeben();
}

int Sound_Slot_Spielen(int slot, int x) {
  if (!gueltig(slot) || slots[slot].art != SOUND_SLOT_EINMAL) return 0;
  // The middle of a 640 pixel wide screen gives pan 0: x = 0 gives -4800 and x = 640 gives 4800.
  return Sound_Play(slots[slot].sample, 0, 0, slots[slot].lautstaerke, (x - 320) * 15);
}

int Sound_Slot_Loop_Start(int slot) {
  if (!gueltig(slot) || slots[slot].art != SOUND_SLOT_SCHLEIFE) return 0;
  slots[slot].schleife_laeuft = 1;
  return Sound_Play(slots[slot].sample, 1, 0, slots[slot].lautstaerke, 0);
}

int Sound_Slot_Loop_Stop(int slot) {
  if (!gueltig(slot) || slots[slot].art != SOUND_SLOT_SCHLEIFE) return 0;
  slots[slot].schleife_laeuft = 0;
  return Sound_Stop(slots[slot].sample);
}

int Sound_Slot_Spielen_Mitte(int slot) {
  if (!gueltig(slot) || slots[slot].art != SOUND_SLOT_MITTE) return 0;
  return Sound_Play(slots[slot].sample, 0, 0, slots[slot].lautstaerke, 0);
}

// Only stores the volume; a loop already running is not adjusted here. With a base of -500, an
// offset of -300 gives -800, and an offset of 600 would give 100 and is held at 0.
int Sound_Slots_Lautstaerke_Setzen(int art, int32_t offset) {
  if (!initialisiert) return 0;
  for (Slot& s : slots)
    if (s.art == art) s.lautstaerke = std::clamp(s.basis + offset, -10000, 0);
  return 1;
}

void Sound_Slots_Loops_Stoppen() {
  for (Slot& s : slots) {
    if (s.art != SOUND_SLOT_SCHLEIFE || !s.schleife_laeuft) continue;
    Sound_Stop(s.sample);
    s.schleife_laeuft = 0;
  }
}

bool Sound_Slots_Speichern(Disk_Datei* datei) {
  if (datei == nullptr) return false;
  uint8_t block[4 * SOUND_SLOT_ANZAHL];
  for (int i = 0; i < SOUND_SLOT_ANZAHL; ++i)
    Le32_Schreiben(block + 4 * i, static_cast<uint32_t>(slots[i].lautstaerke));
  return Disk_Block_Schreiben(datei, block, sizeof block);
}

bool Sound_Slots_Laden(Disk_Datei* datei) {
  if (datei == nullptr) return false;
  // The slots have to be initialised before the volumes are read, because the players refuse to
  // use them otherwise.
  if (!initialisiert) Sound_Slots_Init(Resource_Datei_Tabelle[0].handle);
  uint8_t block[4 * SOUND_SLOT_ANZAHL];
  // The block is read whole before a slot is changed, so a failed read keeps the present volumes.
  if (!Disk_Block_Lesen(datei, block, sizeof block)) return false;
  // A volume from the file outside the scale is brought back onto it.
  for (int i = 0; i < SOUND_SLOT_ANZAHL; ++i)
    slots[i].lautstaerke = std::clamp(static_cast<int32_t>(Le32_Lesen(block + 4 * i)), -10000, 0);
  return true;
}

int Musik_Start(int nummer, int) {
  if (nummer == musik_nummer) return 1;
  if (Sound_Slot_Gueltig(0) == 0) return -1;
  if (nummer >= 0 && nummer < MUSIK_EINGEBAUT) {
    Musik_Stop(0);
    musik_abspielen(resource_sample(Resource_Datei_Tabelle[0].handle, MUSIK_RESOURCE_ERSTE + nummer));
  } else {
    // Number 9 is entry 2 of the user's list, since the first seven numbers belong to the built-in
    // tunes.
    const int eigene = nummer - MUSIK_EINGEBAUT;
    if (nummer < 0 || !Menue_Sound_Index_Gueltig(eigene)) return -1;
    char pfad[2 * 256 + 2];
    std::snprintf(pfad, sizeof pfad, "%s\\%s", App_Pfade.menu_sounds, Menue_Sound_Name(eigene));
    std::vector<uint8_t> block;
    // A file that cannot be read, or that the sound layer refuses (changed
    // since the list was made), leaves the current sound playing.
    if (!datei_lesen(pfad, block)) return -1;
    const int sample = Sound_Load_Wav(block.data(), static_cast<uint32_t>(block.size()));
    if (sample < 0) return -1;
    // The new sample is already loaded at this point; stopping earlier would silence the current
    // sound even when the file turns out to be unusable.
    Musik_Stop(0);
    musik_abspielen(sample);
  }
  // Must follow Musik_Stop, which resets the number to -1. The stored number is what makes a
  // repeated request return 1 without a restart.
  musik_nummer = nummer;
  return musik_sample;
}

void Musik_Stop(int) {
  musik_sample = Sound_Free(musik_sample);
  musik_nummer = -1;
}

// Only the volume drops to the bottom of the scale; sample and number stay, so the sound remains
// the current one and Musik_Lautstaerke_Zurueck can bring it back.
void Musik_Stummschalten() {
  if (musik_sample >= 0) Sound_Volume_Setzen(musik_sample, -10000);
}

void Musik_Lautstaerke_Zurueck() {
  if (musik_sample >= 0) Sound_Volume_Setzen(musik_sample, kMusikLautstaerke);
}
