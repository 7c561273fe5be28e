// The sound device and our own mixer.
//
// One SDL audio device plays the sum of any number of sound buffers. A buffer
// holds PCM data (1 or 2 channels, 8-bit unsigned or 16-bit signed
// little-endian, its own sample rate) and plays once or looping from its play
// cursor, at a volume and pan in hundredths of a decibel: volume -10,000
// (silent) to 0 (full); pan -10,000 (left only) to 10,000 (right only), the
// other channel lowered by as many decibels. A buffer that plays out to its
// end stops and its cursor goes back to 0; a stopped buffer plays on from its
// cursor. The device mixes on its own thread; every call here is safe from the
// program thread while it runs.
//
// Headless, the device is SDL's dummy driver and plays silence; the play
// cursors follow the program's virtual clock, so a run repeats exactly however
// busy the machine is. Tests switch on capture: the
// device then plays silence and the mix moves only when a test takes frames,
// so what the mixer would have played can be looked at sample by sample.
#pragma once

#include <cstdint>
#include <vector>

namespace host {

// Opens the device (44,100 frames a second, 16-bit stereo); false when there is none.
bool audio_open();
// Closes it and releases every buffer.
void audio_close();
bool audio_is_open();
// Frames per second of the mix (0 while closed).
int audio_rate();

// A buffer of `bytes` bytes of silence in the format; its id, or -1 when the
// device is closed or the format is not one the mixer plays.
int audio_buffer_create(int channels, int bits, int rate, uint32_t bytes);
void audio_buffer_release(int id);
// Byte size of the buffer (0 for an unknown id).
uint32_t audio_buffer_size(int id);
// Copies into the buffer from `offset` on; false when it does not fit or the id is unknown.
bool audio_buffer_write(int id, uint32_t offset, const void* data, uint32_t n);
bool audio_buffer_fill(int id, uint32_t offset, uint8_t value, uint32_t n);

bool audio_play(int id, bool loop);
bool audio_stop(int id);
bool audio_set_volume(int id, int32_t volume);
bool audio_set_pan(int id, int32_t pan);
bool audio_is_playing(int id);
// The play cursor in bytes.
uint32_t audio_position(int id);

// Capture for tests. Begin may come before the device opens.
void audio_capture_begin();
void audio_capture_end();
// Mixes the next `frames` frames: left, right, left, right ... (empty while closed).
std::vector<int16_t> audio_capture(int frames);

}  // namespace host
