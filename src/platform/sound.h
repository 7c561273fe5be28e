// Sound samples and the streamed sound.
//
// Short sounds (effects, crowd, menu clicks) are kept whole in one of 100
// sample slots, each a buffer of the host's mixer; one streamed sound at a time
// is read piece by piece from an open WAV file into a buffer of two halves that
// is refilled while it plays. The layer functions work on the slots directly;
// the rest of the game calls the guarded front-end below them, which refuses
// everything quietly while there is no sound device, so the game then runs
// silently. Volumes and pans are in hundredths of a decibel.
//
// A WAV image is read only in the canonical layout: "RIFF", size, "WAVE",
// "fmt ", chunk size, PCM tag 1, 1 or 2 channels, rate, bytes per second, block
// alignment, 8 or 16 bits, then "data" at offset 36 and its size at 40, the
// samples from 44 on. Anything else (another chunk before "data", other
// formats) is refused, and so is an image whose data runs past its end.
#pragma once

#include <cstdint>
#include <cstdio>

constexpr int SOUND_SLOTS = 100;
constexpr uint32_t SOUND_WAV_KOPF = 44;
constexpr uint32_t SOUND_STREAM_PUFFER = 88000;

// The fields of a WAV header that passed the checks.
struct Sound_Wav_Format {
  uint16_t kanaele = 0;
  uint32_t rate = 0;
  uint32_t bytes_pro_sekunde = 0;
  uint16_t block = 0;
  uint16_t bits = 0;
  uint32_t daten_groesse = 0;
};

// Checks the 44 header bytes at `kopf`; false for any other layout.
bool Sound_Wav_Kopf_Pruefen(const uint8_t* kopf, Sound_Wav_Format* format);

// Layer operations (slots 0..99; a slot without a buffer does nothing).
int Sound_DirectSound_Init();
int Sound_DirectSound_Exit();
// The image and its length in bytes; the slot, or -1. Kind 0 asks for a static buffer.
int Sound_Wav_Laden(const void* bild, uint32_t laenge, int32_t lautstaerke, int32_t pan, int art);
int Sound_Abspielen(int slot, int schleife, int32_t lautstaerke, int32_t pan);
int Sound_Anhalten(int slot);
int Sound_Lautstaerke(int slot, int32_t lautstaerke);
int Sound_Balance(int slot, int32_t pan);
int Sound_Status_Pruefen(int slot);
int Sound_Spielt(int slot);
uint32_t Sound_Position(int slot);
// Always -1, for the caller's slot variable.
int Sound_Freigeben(int slot);
int Sound_Slot_Anzahl();
int Sound_Wav_Kopf_Laenge();
int32_t Sound_Volume_Min();
int32_t Sound_Volume_Max();
int32_t Sound_Pan_Links();
int32_t Sound_Pan_Rechts();
// 1 for a WAV file that Sound_Wav_Laden would take whole (its header and its
// data inside the file), else 0; the menu sound list offers only those.
int Sound_Datei_Gueltig(const char* name);

// The stream reads from the file's current position; the caller keeps the file
// open while it plays and closes it afterwards. `datei_laenge` counts from there.
int Sound_Stream_Oeffnen(std::FILE* datei, uint32_t datei_laenge);
int Sound_Stream_Bedienen(int slot);
void Sound_Stream_Schliessen(int slot);

// Front-end.
int Sound_Init();
int Sound_DeInit();
int Sound_Play(int slot, int schleife, int unbenutzt, int32_t lautstaerke, int32_t pan);
int Sound_Stop(int slot);
int Sound_Volume_Setzen(int slot, int32_t lautstaerke);
int Sound_Load_Wav(const void* bild, uint32_t laenge);
int Sound_Load_Wav_Datei(const char* name);
int Sound_Free(int slot);
int Sound_Laeuft(int slot);
uint32_t Sound_Position_Holen(int slot);
int Sound_Slot_Gueltig(int slot);
int Sound_Slot_Pruefen(int slot);
int Sound_Stream_Start(std::FILE* datei, uint32_t datei_laenge);
int Sound_Stream_Service();
int Sound_Stream_Stop();
