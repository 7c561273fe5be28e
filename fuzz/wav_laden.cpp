// Feeds untrusted bytes through the WAV reader of the sound layer: as a sample
// image (loaded, played into the mixer's capture, freed) and as the file of a
// stream (started, served a few times while the mix moves on, stopped).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_ordner.h"
#include "host/audio.h"
#include "host/host.h"
#include "platform/sound.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t laenge) {
  static std::string pfad;
  static const bool bereit = [] {
    host::audio_capture_begin();
    pfad = fuzz_ordner::pfad("wav") + "/strom.wav";
    return Sound_Init() == 1;
  }();
  if (!bereit) return 0;

  Sound_Wav_Format format;
  if (laenge >= SOUND_WAV_KOPF) Sound_Wav_Kopf_Pruefen(daten, &format);

  const int slot = Sound_Load_Wav(daten, static_cast<uint32_t>(laenge));
  if (slot >= 0) {
    Sound_Play(slot, 0, 0, 0, 0);
    host::audio_capture(512);
    Sound_Free(slot);
  }

  std::FILE* f = std::fopen(pfad.c_str(), "wb+");
  if (f == nullptr) return 0;
  std::fwrite(daten, 1, laenge, f);
  std::rewind(f);
  if (Sound_Stream_Start(f, static_cast<uint32_t>(laenge)) >= 0) {
    for (int i = 0; i < 6 && Sound_Stream_Service() != 0; ++i) host::audio_capture(12000);
  }
  Sound_Stream_Stop();
  std::fclose(f);
  host::log_clear_captured();
  return 0;
}
