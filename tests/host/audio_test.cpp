// The mixer as a listener would check it: how loud each channel plays at a
// volume and pan, a sound playing once and stopping, resuming where it was
// stopped, and buffers of other rates and sample formats.
#include "host/audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "host/clock.h"

namespace {

class Mischer : public ::testing::Test {
 protected:
  void SetUp() override {
    host::audio_capture_begin();
    ASSERT_TRUE(host::audio_open());
    ASSERT_EQ(host::audio_rate(), 44100);
  }
  void TearDown() override {
    host::audio_close();
    host::audio_capture_end();
  }

  // A 16-bit mono buffer at the mix rate whose every sample is `wert`.
  static int gleichwert(int16_t wert, uint32_t frames, int rate = 44100) {
    const int id = host::audio_buffer_create(1, 16, rate, frames * 2);
    std::vector<int16_t> daten(frames, wert);
    host::audio_buffer_write(id, 0, daten.data(), frames * 2);
    return id;
  }
};

struct Pegel {
  int32_t volume, pan;
  double links, rechts;  // share of the full level in each channel
};

class Pegeltabelle : public Mischer, public ::testing::WithParamInterface<Pegel> {};

TEST_P(Pegeltabelle, VolumeAndPanInHundredthsOfADecibel) {
  const Pegel p = GetParam();
  const int id = gleichwert(10000, 1000);
  host::audio_set_volume(id, p.volume);
  host::audio_set_pan(id, p.pan);
  host::audio_play(id, true);
  const std::vector<int16_t> mix = host::audio_capture(64);
  ASSERT_EQ(mix.size(), 128u);
  EXPECT_NEAR(mix[100] / 10000.0, p.links, 0.01);
  EXPECT_NEAR(mix[101] / 10000.0, p.rechts, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Mischer, Pegeltabelle,
                         ::testing::Values(Pegel{0, 0, 1.0, 1.0}, Pegel{-600, 0, 0.501, 0.501},
                                           Pegel{-2000, 0, 0.1, 0.1}, Pegel{-10000, 0, 0.0, 0.0},
                                           Pegel{0, -10000, 1.0, 0.0}, Pegel{0, 10000, 0.0, 1.0},
                                           Pegel{0, -600, 1.0, 0.501}, Pegel{-600, 600, 0.251, 0.501},
                                           // Beyond the scale counts as its end.
                                           Pegel{500, -20000, 1.0, 0.0}));

TEST_F(Mischer, PlaysOnceThenStopsWithItsCursorBackAtTheStart) {
  const int id = gleichwert(8000, 100);
  host::audio_play(id, false);
  const std::vector<int16_t> mix = host::audio_capture(150);
  EXPECT_EQ(mix[2 * 99], 8000);
  EXPECT_EQ(mix[2 * 100], 0);
  EXPECT_EQ(mix[2 * 149], 0);
  EXPECT_FALSE(host::audio_is_playing(id));
  EXPECT_EQ(host::audio_position(id), 0u);
}

TEST_F(Mischer, AStoppedBufferPlaysOnFromItsCursor) {
  const int id = gleichwert(8000, 100);
  host::audio_play(id, false);
  host::audio_capture(40);
  host::audio_stop(id);
  EXPECT_EQ(host::audio_position(id), 80u);
  EXPECT_EQ(host::audio_capture(10)[0], 0);
  host::audio_play(id, false);
  const std::vector<int16_t> rest = host::audio_capture(70);
  EXPECT_EQ(rest[2 * 59], 8000);
  EXPECT_EQ(rest[2 * 60], 0);
}

TEST_F(Mischer, LoopingBuffersWrapAndOtherRatesAndFormatsAreConverted) {
  // Half the rate: 50 frames last 100 frames of the mix, and the loop goes round.
  const int halb = gleichwert(4000, 50, 22050);
  host::audio_play(halb, true);
  host::audio_capture(120);
  EXPECT_TRUE(host::audio_is_playing(halb));
  EXPECT_EQ(host::audio_position(halb), 2u * 10);
  host::audio_buffer_release(halb);

  // 8-bit samples are unsigned around 128; a stereo buffer keeps its sides apart.
  const int acht = host::audio_buffer_create(2, 8, 44100, 20);
  std::vector<uint8_t> daten;
  for (int i = 0; i < 10; ++i) daten.insert(daten.end(), {0xFF, 0x80});
  host::audio_buffer_write(acht, 0, daten.data(), 20);
  host::audio_play(acht, false);
  const std::vector<int16_t> mix = host::audio_capture(5);
  EXPECT_EQ(mix[4], 127 * 256);
  EXPECT_EQ(mix[5], 0);

  EXPECT_EQ(host::audio_buffer_create(3, 16, 44100, 60), -1);
  EXPECT_EQ(host::audio_buffer_create(1, 24, 44100, 60), -1);
  EXPECT_FALSE(host::audio_buffer_write(acht, 16, daten.data(), 8));
}

// Headless without capture the cursors move with the program's virtual clock,
// not with the device's real-time thread: a sound lasts as long as the program
// waits, however busy the machine is.
TEST(MischerImTakt, HeadlessASoundPlaysForTheVirtualTimeTheProgramWaits) {
  if (!host::clock_is_virtual()) GTEST_SKIP() << "needs the headless clock";
  ASSERT_TRUE(host::audio_open());
  const int id = host::audio_buffer_create(1, 16, 44100, 44100 * 2);  // one second
  ASSERT_GE(id, 0);
  host::audio_play(id, false);
  std::this_thread::sleep_for(std::chrono::milliseconds(150));  // real time alone moves nothing
  EXPECT_EQ(host::audio_position(id), 0u);
  host::sleep_ms(500);
  EXPECT_TRUE(host::audio_is_playing(id));
  EXPECT_EQ(host::audio_position(id), 22050u * 2);
  host::sleep_ms(499);
  EXPECT_TRUE(host::audio_is_playing(id));
  host::sleep_ms(2);
  EXPECT_FALSE(host::audio_is_playing(id));
  EXPECT_EQ(host::audio_position(id), 0u);
  host::audio_close();
}

}  // namespace
