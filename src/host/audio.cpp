#include "host/audio.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "host/clock.h"
#include "host/host.h"

namespace host {

namespace {

constexpr int kRate = 44100;
constexpr uint32_t kMaxBytes = 0x0FFFFFFF;

struct Buffer {
  int channels = 1;
  int bits = 16;
  int frame_bytes = 2;
  double step = 1.0;  // source frames per output frame
  std::vector<uint8_t> data;
  uint32_t frames = 0;
  double pos = 0;  // in source frames
  bool playing = false;
  bool loop = false;
  int32_t volume = 0, pan = 0;
  float gain_l = 1.0f, gain_r = 1.0f;
};

std::mutex mutex;  // guards everything below; the device's thread takes it to mix
SDL_AudioDeviceID device = 0;
int rate = 0;
std::vector<std::unique_ptr<Buffer>> buffers;
std::atomic<bool> capturing{false};

// On the virtual clock of headless runs the device's thread runs in real time
// while the program's time moves only when it waits: a wait for a sound to end
// would then depend on how busy the machine is. There the device plays silence
// and the play cursors follow the program's clock instead, moved on before
// every look at or change of a buffer. Nothing is heard, so nothing is mixed.
uint32_t clock_seen = 0;
bool clock_followed = false;
uint64_t ms_followed = 0, frames_followed = 0;

bool follows_clock() { return clock_is_virtual() && !capturing; }

void follow_clock_locked() {
  if (!follows_clock() || device == 0 || rate <= 0) return;
  const uint32_t now = clock_ms();
  if (!clock_followed) {
    clock_seen = now;
    clock_followed = true;
    return;
  }
  ms_followed += now - clock_seen;  // unsigned: a wrap of the 32-bit clock counts forward
  clock_seen = now;
  const uint64_t target = ms_followed * static_cast<uint64_t>(rate) / 1000;
  const double frames = static_cast<double>(target - frames_followed);
  frames_followed = target;
  if (frames <= 0) return;
  for (auto& owned : buffers) {
    Buffer* b = owned.get();
    if (b == nullptr || !b->playing) continue;
    b->pos += b->step * frames;
    if (b->pos < b->frames) continue;
    if (b->loop && b->frames > 0) {
      b->pos = std::fmod(b->pos, static_cast<double>(b->frames));
    } else {
      b->playing = false;
      b->pos = 0;
    }
  }
}

// The lock of every call from the program: it brings the cursors up to the clock first.
struct Lock {
  std::lock_guard<std::mutex> guard{mutex};
  Lock() { follow_clock_locked(); }
};

float decibel_gain(int32_t hundredths) {
  if (hundredths <= -10000) return 0.0f;
  return static_cast<float>(std::pow(10.0, hundredths / 2000.0));
}

void update_gains(Buffer& b) {
  const float g = decibel_gain(b.volume);
  b.gain_l = b.gain_r = g;
  if (b.pan < 0) b.gain_r *= decibel_gain(b.pan);
  if (b.pan > 0) b.gain_l *= decibel_gain(-b.pan);
}

Buffer* find(int id) {
  if (id < 0 || id >= static_cast<int>(buffers.size())) return nullptr;
  return buffers[static_cast<std::size_t>(id)].get();
}

// Sample `frame` of channel `c`, scaled to -32768..32767.
float sample(const Buffer& b, uint32_t frame, int c) {
  const uint8_t* p = b.data.data() + static_cast<std::size_t>(frame) * b.frame_bytes;
  if (b.channels == 2) p += b.bits / 8 * c;
  if (b.bits == 8) return static_cast<float>((static_cast<int>(p[0]) - 128) * 256);
  return static_cast<float>(static_cast<int16_t>(p[0] | (p[1] << 8)));
}

// Adds `frames` frames of every playing buffer into `sum` (stereo pairs).
void mix_locked(float* sum, int frames) {
  for (auto& owned : buffers) {
    Buffer* b = owned.get();
    if (b == nullptr || !b->playing) continue;
    if (b->frames == 0) {
      b->playing = false;
      b->pos = 0;
      continue;
    }
    for (int i = 0; i < frames; ++i) {
      const uint32_t f0 = static_cast<uint32_t>(b->pos);
      uint32_t f1 = f0 + 1;
      if (f1 >= b->frames) f1 = b->loop ? 0 : f0;
      const float t = static_cast<float>(b->pos - f0);
      const float l = sample(*b, f0, 0) * (1 - t) + sample(*b, f1, 0) * t;
      const float r = b->channels == 2 ? sample(*b, f0, 1) * (1 - t) + sample(*b, f1, 1) * t : l;
      sum[2 * i] += l * b->gain_l;
      sum[2 * i + 1] += r * b->gain_r;
      b->pos += b->step;
      if (b->pos >= b->frames) {
        if (b->loop) {
          b->pos = std::fmod(b->pos, static_cast<double>(b->frames));
        } else {
          b->playing = false;
          b->pos = 0;
          break;
        }
      }
    }
  }
}

void mix_into(int16_t* out, int frames) {
  // Kept between the device's calls: no allocation on every buffer it asks for.
  thread_local std::vector<float> sum;
  {
    std::lock_guard<std::mutex> lock(mutex);
    // Mostly nothing plays (a menu at rest): silence, without a mix buffer.
    if (std::none_of(buffers.begin(), buffers.end(), [](const auto& b) { return b && b->playing; })) {
      std::memset(out, 0, static_cast<std::size_t>(frames) * 2 * sizeof *out);
      return;
    }
    sum.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
    mix_locked(sum.data(), frames);
  }
  for (std::size_t i = 0; i < sum.size(); ++i)
    out[i] = static_cast<int16_t>(std::clamp(std::lround(sum[i]), -32768L, 32767L));
}

void callback(void*, Uint8* stream, int len) {
  if (capturing || clock_is_virtual()) {
    std::memset(stream, 0, static_cast<std::size_t>(len));
    return;
  }
  mix_into(reinterpret_cast<int16_t*>(stream), len / 4);
}

}  // namespace

bool audio_open() {
  if (device != 0) return true;
  if (headless() && !std::getenv("SDL_AUDIODRIVER")) ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_write(std::string("SDL_InitSubSystem(audio): ") + SDL_GetError() + "\n");
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &callback;
  SDL_AudioSpec have{};
  // SDL converts to whatever the hardware takes; the mix stays as asked.
  const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id == 0) {
    log_write(std::string("SDL_OpenAudioDevice: ") + SDL_GetError() + "\n");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  {
    Lock lock;
    device = id;
    rate = kRate;
    buffers.clear();
    clock_followed = false;
    ms_followed = frames_followed = 0;
  }
  SDL_PauseAudioDevice(id, 0);
  return true;
}

void audio_close() {
  SDL_AudioDeviceID id = 0;
  {
    Lock lock;
    id = device;
    device = 0;
    rate = 0;
    buffers.clear();
  }
  if (id != 0) {
    SDL_CloseAudioDevice(id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool audio_is_open() {
  Lock lock;
  return device != 0;
}

int audio_rate() {
  Lock lock;
  return rate;
}

int audio_buffer_create(int channels, int bits, int sample_rate, uint32_t bytes) {
  if (channels < 1 || channels > 2 || (bits != 8 && bits != 16) || sample_rate < 100 || sample_rate > 200000 ||
      bytes == 0 || bytes > kMaxBytes)
    return -1;
  auto b = std::make_unique<Buffer>();
  b->channels = channels;
  b->bits = bits;
  b->frame_bytes = channels * bits / 8;
  b->data.assign(bytes, bits == 8 ? 0x80 : 0);
  b->frames = bytes / static_cast<uint32_t>(b->frame_bytes);
  Lock lock;
  if (device == 0) return -1;
  b->step = static_cast<double>(sample_rate) / rate;
  for (std::size_t i = 0; i < buffers.size(); ++i) {
    if (!buffers[i]) {
      buffers[i] = std::move(b);
      return static_cast<int>(i);
    }
  }
  buffers.push_back(std::move(b));
  return static_cast<int>(buffers.size() - 1);
}

void audio_buffer_release(int id) {
  Lock lock;
  if (find(id)) buffers[static_cast<std::size_t>(id)].reset();
}

uint32_t audio_buffer_size(int id) {
  Lock lock;
  const Buffer* b = find(id);
  return b ? static_cast<uint32_t>(b->data.size()) : 0;
}

bool audio_buffer_write(int id, uint32_t offset, const void* data, uint32_t n) {
  Lock lock;
  Buffer* b = find(id);
  if (b == nullptr || offset > b->data.size() || n > b->data.size() - offset) return false;
  if (n > 0) std::memcpy(b->data.data() + offset, data, n);
  return true;
}

bool audio_buffer_fill(int id, uint32_t offset, uint8_t value, uint32_t n) {
  Lock lock;
  Buffer* b = find(id);
  if (b == nullptr || offset > b->data.size() || n > b->data.size() - offset) return false;
  std::memset(b->data.data() + offset, value, n);
  return true;
}

bool audio_play(int id, bool loop) {
  Lock lock;
  Buffer* b = find(id);
  if (b == nullptr) return false;
  b->playing = true;
  b->loop = loop;
  return true;
}

bool audio_stop(int id) {
  Lock lock;
  Buffer* b = find(id);
  if (b == nullptr) return false;
  b->playing = false;
  return true;
}

bool audio_set_volume(int id, int32_t volume) {
  Lock lock;
  Buffer* b = find(id);
  if (b == nullptr) return false;
  b->volume = std::clamp(volume, -10000, 0);
  update_gains(*b);
  return true;
}

bool audio_set_pan(int id, int32_t pan) {
  Lock lock;
  Buffer* b = find(id);
  if (b == nullptr) return false;
  b->pan = std::clamp(pan, -10000, 10000);
  update_gains(*b);
  return true;
}

bool audio_is_playing(int id) {
  Lock lock;
  const Buffer* b = find(id);
  return b && b->playing;
}

uint32_t audio_position(int id) {
  Lock lock;
  const Buffer* b = find(id);
  return b ? static_cast<uint32_t>(b->pos) * static_cast<uint32_t>(b->frame_bytes) : 0;
}

void audio_capture_begin() { capturing = true; }
void audio_capture_end() { capturing = false; }

std::vector<int16_t> audio_capture(int frames) {
  if (frames <= 0 || !audio_is_open()) return {};
  std::vector<int16_t> out(static_cast<std::size_t>(frames) * 2);
  mix_into(out.data(), frames);
  return out;
}

}  // namespace host
