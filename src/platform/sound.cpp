#include "platform/sound.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/audio.h"
#include "host/host.h"
#include "platform/debug.h"
#include "platform/le_bytes.h"

namespace {

constexpr int32_t kVolumeMin = -10000;
constexpr int32_t kVolumeMax = 0;
constexpr int32_t kPanLinks = -10000;
constexpr int32_t kPanRechts = 10000;
constexpr uint32_t kHaelfte = SOUND_STREAM_PUFFER / 2;
constexpr uint32_t kViertel = SOUND_STREAM_PUFFER / 4;

struct Slot {
  int puffer = -1;  // the mixer's buffer, -1 when the slot is free
  uint32_t groesse = 0;
};

Slot slots[SOUND_SLOTS];
bool bereit = false;  // the device is open (layer)

struct Stream {
  std::FILE* datei = nullptr;
  int slot = -1;
  uint32_t rest = 0;  // data bytes still to read
  bool beschaeftigt = false;
  int faellig = 0;        // the half due for refilling: 0 first, 1 second
  int ende_zaehler = 0;   // times the cursor reached the end quarter
  int ende_viertel = -1;  // -1 while data is left
  uint8_t stille = 0;
};
Stream stream;

int lautstaerke_wechsel = 0;

// Front-end state.
bool verfuegbar = false;
int slot_anzahl = 0;
int stream_slot = -1;

bool slot_belegt(int slot) { return slot >= 0 && slot < SOUND_SLOTS && slots[slot].puffer >= 0; }

int freier_slot() {
  for (int i = 0; i < SOUND_SLOTS; ++i)
    if (slots[i].puffer < 0) return i;
  return -1;
}

int32_t volume_klemmen(int32_t v) { return std::clamp(v, kVolumeMin, kVolumeMax); }
int32_t pan_klemmen(int32_t p) { return std::clamp(p, kPanLinks, kPanRechts); }

// A buffer for the format in the lowest free slot; the slot or -1.
int puffer_anlegen(const Sound_Wav_Format& f, uint32_t groesse) {
  const int slot = freier_slot();
  if (slot < 0) return -1;
  const int puffer = host::audio_buffer_create(f.kanaele, f.bits, static_cast<int>(f.rate), groesse);
  if (puffer < 0) return -1;
  slots[slot].puffer = puffer;
  slots[slot].groesse = groesse;
  return slot;
}

// Silence, then up to half a buffer of the stream's data, into half `haelfte`.
void haelfte_fuellen(int haelfte) {
  const int puffer = slots[stream.slot].puffer;
  const uint32_t start = static_cast<uint32_t>(haelfte) * kHaelfte;
  std::vector<uint8_t> daten(kHaelfte, stream.stille);
  const uint32_t soll = std::min(stream.rest, kHaelfte);
  if (soll > 0) std::fread(daten.data(), 1, soll, stream.datei);
  host::audio_buffer_write(puffer, start, daten.data(), kHaelfte);
  stream.rest -= soll;
}

bool daten_da() { return stream.rest > 0 && !std::feof(stream.datei); }

void stream_vergessen() { stream = Stream{}; }

}  // namespace

bool Sound_Wav_Kopf_Pruefen(const uint8_t* k, Sound_Wav_Format* format) {
  if (k == nullptr) return false;
  if (std::memcmp(k, "RIFF", 4) != 0 || std::memcmp(k + 8, "WAVE", 4) != 0 || std::memcmp(k + 12, "fmt ", 4) != 0 ||
      std::memcmp(k + 36, "data", 4) != 0)
    return false;
  Sound_Wav_Format f;
  const uint16_t tag = static_cast<uint16_t>(k[20] | k[21] << 8);
  f.kanaele = static_cast<uint16_t>(k[22] | k[23] << 8);
  f.rate = Le32_Lesen(k + 24);
  f.bytes_pro_sekunde = Le32_Lesen(k + 28);
  f.block = static_cast<uint16_t>(k[32] | k[33] << 8);
  f.bits = static_cast<uint16_t>(k[34] | k[35] << 8);
  f.daten_groesse = Le32_Lesen(k + 40);
  if (tag != 1 || f.kanaele < 1 || f.kanaele > 2 || (f.bits != 8 && f.bits != 16)) return false;
  // The sound device takes no other frame layout, nor rates it cannot play.
  if (f.block != f.kanaele * f.bits / 8 || f.rate < 100 || f.rate > 200000) return false;
  if (format) *format = f;
  return true;
}

// --- Layer -------------------------------------------------------------------

int Sound_DirectSound_Init() {
  for (Slot& s : slots) s = Slot{};
  stream_vergessen();
  bereit = host::audio_open();
  return bereit ? 1 : 0;
}

int Sound_DirectSound_Exit() {
  host::audio_close();
  for (Slot& s : slots) s = Slot{};
  stream_vergessen();
  bereit = false;
  return 1;
}

int Sound_Wav_Laden(const void* bild, uint32_t laenge, int32_t lautstaerke, int32_t pan, int) {
  if (bild == nullptr || !bereit || laenge < SOUND_WAV_KOPF) return -1;
  const auto* b = static_cast<const uint8_t*>(bild);
  Sound_Wav_Format f;
  if (!Sound_Wav_Kopf_Pruefen(b, &f)) return -1;
  // The data must lie inside the image: a cut or lying file is refused whole.
  if (f.daten_groesse == 0 || f.daten_groesse > laenge - SOUND_WAV_KOPF) return -1;
  const int slot = puffer_anlegen(f, f.daten_groesse);
  if (slot < 0) return -1;
  host::audio_buffer_write(slots[slot].puffer, 0, b + SOUND_WAV_KOPF, f.daten_groesse);
  host::audio_set_volume(slots[slot].puffer, volume_klemmen(lautstaerke));
  host::audio_set_pan(slots[slot].puffer, pan_klemmen(pan));
  return slot;
}

int Sound_Abspielen(int slot, int schleife, int32_t lautstaerke, int32_t pan) {
  if (!slot_belegt(slot)) return 0;
  const int p = slots[slot].puffer;
  host::audio_set_volume(p, volume_klemmen(lautstaerke));
  host::audio_set_pan(p, pan_klemmen(pan));
  host::audio_play(p, schleife != 0);
  return 1;
}

int Sound_Anhalten(int slot) {
  if (!slot_belegt(slot)) return 0;
  host::audio_stop(slots[slot].puffer);
  return 1;
}

int Sound_Lautstaerke(int slot, int32_t lautstaerke) {
  if (!slot_belegt(slot) || lautstaerke_wechsel > 0) return 0;
  ++lautstaerke_wechsel;
  host::audio_set_volume(slots[slot].puffer, volume_klemmen(lautstaerke));
  --lautstaerke_wechsel;
  return 1;
}

int Sound_Balance(int slot, int32_t pan) {
  if (slot_belegt(slot)) host::audio_set_pan(slots[slot].puffer, pan_klemmen(pan));
  return 1;
}

// Buffers of the mixer are never lost.
int Sound_Status_Pruefen(int) { return 1; }

int Sound_Spielt(int slot) { return slot_belegt(slot) && host::audio_is_playing(slots[slot].puffer) ? 1 : 0; }

uint32_t Sound_Position(int slot) { return slot_belegt(slot) ? host::audio_position(slots[slot].puffer) : 0; }

int Sound_Freigeben(int slot) {
  if (!slot_belegt(slot)) return -1;
  host::audio_stop(slots[slot].puffer);
  host::audio_buffer_release(slots[slot].puffer);
  slots[slot] = Slot{};
  if (slot == stream.slot) stream_vergessen();
  return -1;
}

int Sound_Slot_Anzahl() { return SOUND_SLOTS; }
int Sound_Wav_Kopf_Laenge() { return static_cast<int>(SOUND_WAV_KOPF); }
int32_t Sound_Volume_Min() { return kVolumeMin; }
int32_t Sound_Volume_Max() { return kVolumeMax; }
int32_t Sound_Pan_Links() { return kPanLinks; }
int32_t Sound_Pan_Rechts() { return kPanRechts; }
int Sound_Datei_Gueltig(const char* name) {
  // Only a file the layer will load: one it refuses, offered in the options,
  // would stop the tune that plays and put nothing in its place.
  if (name == nullptr) return 0;
  std::FILE* f = host::open_file(name, "rb");
  if (f == nullptr) return 0;
  uint8_t kopf[SOUND_WAV_KOPF];
  const bool gelesen = std::fread(kopf, 1, sizeof kopf, f) == sizeof kopf;
  long laenge = -1;
  if (gelesen && std::fseek(f, 0, SEEK_END) == 0) laenge = std::ftell(f);
  std::fclose(f);
  Sound_Wav_Format format;
  if (!gelesen || laenge < static_cast<long>(SOUND_WAV_KOPF) || !Sound_Wav_Kopf_Pruefen(kopf, &format)) return 0;
  return format.daten_groesse > 0 && format.daten_groesse <= static_cast<uint64_t>(laenge) - SOUND_WAV_KOPF ? 1 : 0;
}

int Sound_Stream_Oeffnen(std::FILE* datei, uint32_t datei_laenge) {
  if (datei == nullptr || stream.datei != nullptr || !bereit || freier_slot() < 0) return -1;
  uint8_t kopf[SOUND_WAV_KOPF];
  // A header that cannot be read whole is refused like a bad one: a result
  // that could be a sample's slot would have that sample freed at the stop.
  if (std::fread(kopf, 1, sizeof kopf, datei) != sizeof kopf) return -1;
  Sound_Wav_Format f;
  if (!Sound_Wav_Kopf_Pruefen(kopf, &f)) return -1;
  const int slot = puffer_anlegen(f, SOUND_STREAM_PUFFER);
  if (slot < 0) return -1;
  stream = Stream{};
  stream.datei = datei;
  stream.slot = slot;
  // What follows the data chunk is no sound and is never played.
  stream.rest = std::min(datei_laenge > SOUND_WAV_KOPF ? datei_laenge - SOUND_WAV_KOPF : 0, f.daten_groesse);
  // Silence is the middle of the sample range: 8-bit WAV samples are unsigned
  // (0x80 is the zero line), 16-bit ones signed (0).
  stream.stille = f.bits == 8 ? 0x80 : 0;
  haelfte_fuellen(0);
  stream.faellig = 1;
  if (!daten_da()) stream.ende_viertel = 1;
  host::audio_set_volume(slots[slot].puffer, 0);
  host::audio_set_pan(slots[slot].puffer, 0);
  host::audio_play(slots[slot].puffer, true);
  return slot;
}

int Sound_Stream_Bedienen(int slot) {
  if (stream.beschaeftigt) {
    Log_Ausgabe(0, "Stream Sound: Reentrant!");
    return 0;
  }
  if (stream.datei == nullptr || slot != stream.slot || !slot_belegt(slot)) {
    Log_Ausgabe(0, "Stream Sound: stream_fp?");
    return 0;
  }
  stream.beschaeftigt = true;
  int ergebnis = 1;
  const int viertel = static_cast<int>(std::min<uint32_t>(Sound_Position(slot) / kViertel, 3));
  if (daten_da()) {
    if (viertel == 2 && stream.faellig == 0) {
      haelfte_fuellen(0);
      stream.faellig = 1;
      if (!daten_da()) stream.ende_viertel = 1;
    } else if (viertel == 0 && stream.faellig == 1) {
      haelfte_fuellen(1);
      stream.faellig = 0;
      if (!daten_da()) stream.ende_viertel = 3;
    }
  } else {
    if (stream.ende_viertel < 0) stream.ende_viertel = viertel;  // the file ended early
    if (viertel == stream.ende_viertel) {
      if (stream.ende_zaehler == 0) {
        stream.ende_zaehler = 1;
        stream.ende_viertel = (stream.ende_viertel + 1) % 4;
        const uint32_t start = stream.ende_viertel < 2 ? 0 : kHaelfte;
        host::audio_buffer_fill(slots[slot].puffer, start, stream.stille, kHaelfte);
      } else {
        host::audio_stop(slots[slot].puffer);
        stream.datei = nullptr;
        ergebnis = 0;
      }
    }
  }
  stream.beschaeftigt = false;
  return ergebnis;
}

void Sound_Stream_Schliessen(int slot) {
  // The service runs on this thread only, so it is never busy here.
  if (slot != stream.slot) return;
  stream.datei = nullptr;
  Sound_Freigeben(slot);
}

// --- Front-end ---------------------------------------------------------------

int Sound_Init() {
  if (verfuegbar) return 0;
  if (!Sound_DirectSound_Init()) return 0;
  verfuegbar = true;
  slot_anzahl = Sound_Slot_Anzahl();
  stream_slot = -1;
  return 1;
}

int Sound_DeInit() {
  if (verfuegbar) Sound_DirectSound_Exit();
  // Cleared, so that nothing reaches a closed device and sound can start again.
  verfuegbar = false;
  stream_slot = -1;
  return 1;
}

int Sound_Slot_Gueltig(int slot) { return verfuegbar && slot >= 0 && slot < slot_anzahl ? 1 : 0; }

int Sound_Slot_Pruefen(int slot) {
  if (!verfuegbar) return 0;
  return slot >= 0 && slot < slot_anzahl ? 1 : -1;
}

int Sound_Play(int slot, int schleife, int, int32_t lautstaerke, int32_t pan) {
  return Sound_Slot_Gueltig(slot) ? Sound_Abspielen(slot, schleife, lautstaerke, pan) : 0;
}

int Sound_Stop(int slot) {
  if (!Sound_Slot_Gueltig(slot)) return 0;
  Sound_Anhalten(slot);
  return 1;
}

int Sound_Volume_Setzen(int slot, int32_t lautstaerke) {
  if (!Sound_Slot_Gueltig(slot)) return 0;
  Sound_Lautstaerke(slot, lautstaerke);
  return 1;
}

int Sound_Load_Wav(const void* bild, uint32_t laenge) {
  if (!verfuegbar) return -1;
  return Sound_Wav_Laden(bild, laenge, -1, -1, 1);
}

int Sound_Load_Wav_Datei(const char* name) {
  if (!verfuegbar) return 0;
  std::FILE* f = name ? host::open_file(name, "rb") : nullptr;
  if (f == nullptr) return -1;
  std::vector<uint8_t> block;
  uint8_t puffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) block.insert(block.end(), puffer, puffer + n);
  const bool fehler = std::ferror(f) != 0;
  std::fclose(f);
  if (fehler) return -1;
  return Sound_Wav_Laden(block.data(), static_cast<uint32_t>(block.size()), -1, -1, 1);
}

int Sound_Free(int slot) {
  if (Sound_Slot_Gueltig(slot)) Sound_Freigeben(slot);
  return -1;
}

int Sound_Laeuft(int slot) { return Sound_Slot_Gueltig(slot) ? Sound_Spielt(slot) : 0; }

uint32_t Sound_Position_Holen(int slot) { return Sound_Slot_Gueltig(slot) ? Sound_Position(slot) : 0; }

int Sound_Stream_Start(std::FILE* datei, uint32_t datei_laenge) {
  if (!verfuegbar || stream_slot != -1) return -1;
  stream_slot = Sound_Stream_Oeffnen(datei, datei_laenge);
  return stream_slot;
}

int Sound_Stream_Service() {
  if (!verfuegbar) return 0;
  return Sound_Stream_Bedienen(stream_slot);
}

int Sound_Stream_Stop() {
  if (!verfuegbar) return -1;
  if (stream_slot >= 0) Sound_Stream_Schliessen(stream_slot);
  stream_slot = -1;
  return 1;
}
