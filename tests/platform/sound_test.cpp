// Sound samples and the streamed sound, heard through the mixer's capture:
// which WAV images load, the volume and pan a slot plays at, a stream played
// once to its end, and a game without a sound device.
#include "platform/sound.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/audio.h"
#include "support/umgebung.h"
#include "support/wav.h"

namespace {

using testhilfe::Bytes;

class Klang : public ::testing::Test {
 protected:
  void SetUp() override {
    host::audio_capture_begin();
    ASSERT_EQ(Sound_Init(), 1);
  }
  void TearDown() override {
    Sound_DeInit();
    host::audio_capture_end();
  }
  static int laden(const Bytes& b) { return Sound_Load_Wav(b.data(), static_cast<uint32_t>(b.size())); }
};

struct Wav_Fall {
  const char* name;
  std::function<Bytes()> bild;
  bool laedt;
};

Bytes mit(Bytes b, std::size_t stelle, std::initializer_list<uint8_t> neu) {
  std::copy(neu.begin(), neu.end(), b.begin() + static_cast<std::ptrdiff_t>(stelle));
  return b;
}

Bytes zwei_kanaele() { return testhilfe::wav_bild(2, 16, 44100, Bytes(400, 1)); }

// clang-format off
const Wav_Fall kWavFaelle[] = {
    {"Mono8Bit", [] { return testhilfe::wav_bild(1, 8, 22050, Bytes(100, 0x90)); }, true},
    {"Stereo16Bit", zwei_kanaele, true},
    {"ListChunkBeforeData",
     [] {
       // A "LIST" chunk where "data" must stand; the data chunk follows it.
       Bytes b = zwei_kanaele();
       const Bytes list = {'L', 'I', 'S', 'T', 4, 0, 0, 0, 'I', 'N', 'F', 'O'};
       b.insert(b.begin() + 36, list.begin(), list.end());
       return b;
     },
     false},
    {"Bits24", [] { return testhilfe::wav_bild(1, 24, 44100, Bytes(300, 1)); }, false},
    {"ThreeChannels", [] { return testhilfe::wav_bild(3, 16, 44100, Bytes(600, 1)); }, false},
    {"FloatSamples", [] { return mit(zwei_kanaele(), 20, {3, 0}); }, false},
    {"BlockAlignmentNotTheFrame", [] { return mit(zwei_kanaele(), 32, {2, 0}); }, false},
    {"DataRunsPastTheImage", [] { Bytes b = zwei_kanaele(); b.resize(b.size() - 10); return b; }, false},
    {"ShorterThanItsHeader", [] { Bytes b = zwei_kanaele(); b.resize(40); return b; }, false},
};
// clang-format on

class Wav_Bilder : public Klang, public ::testing::WithParamInterface<Wav_Fall> {};

TEST_P(Wav_Bilder, LoadOnlyInTheCanonicalLayout) {
  const int slot = laden(GetParam().bild());
  if (GetParam().laedt)
    EXPECT_GE(slot, 0);
  else
    EXPECT_EQ(slot, -1);
}

INSTANTIATE_TEST_SUITE_P(Klang, Wav_Bilder, ::testing::ValuesIn(kWavFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Klang, AFreedSlotIsTheNextOneTaken) {
  const Bytes b = testhilfe::wav_gleichwert(1000, 50);
  const int a = laden(b), mitte = laden(b), c = laden(b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(c, 2);
  EXPECT_EQ(Sound_Free(mitte), -1);
  EXPECT_EQ(laden(b), mitte);
}

TEST_F(Klang, VolumeAndPanAreClampedAndHeard) {
  const int slot = laden(testhilfe::wav_gleichwert(10000, 500));
  // 500 is above full volume and -20000 beyond the left end.
  ASSERT_EQ(Sound_Play(slot, 1, 0, 500, -20000), 1);
  std::vector<int16_t> mix = host::audio_capture(8);
  EXPECT_EQ(mix[8], 10000);
  EXPECT_EQ(mix[9], 0);

  ASSERT_EQ(Sound_Play(slot, 1, 0, 0, 0), 1);
  EXPECT_EQ(Sound_Volume_Setzen(slot, -600), 1);
  mix = host::audio_capture(8);
  EXPECT_NEAR(mix[8], 5012, 60);
  EXPECT_NEAR(mix[9], 5012, 60);
  EXPECT_EQ(Sound_Lautstaerke(slot, -20000), 1);
  EXPECT_EQ(host::audio_capture(8)[8], 0);
  EXPECT_EQ(Sound_Lautstaerke(slot, 500), 1);
  EXPECT_EQ(host::audio_capture(8)[8], 10000);

  EXPECT_EQ(Sound_Stop(slot), 1);
  EXPECT_EQ(Sound_Laeuft(slot), 0);
  EXPECT_EQ(host::audio_capture(8)[8], 0);
}

// A WAV file of a stream: 16-bit mono at 22,050 frames a second of a steady
// value, followed by a chunk of loud bytes that is no sound.
class Stream : public Klang, public ::testing::WithParamInterface<uint32_t> {
 protected:
  void SetUp() override {
    Klang::SetUp();
    ordner = testhilfe::temp_ordner("stream");
    pfad = ordner + "/hilfe.wav";
    Bytes b = testhilfe::wav_gleichwert(kWert, GetParam(), 22050);
    const Bytes anhang = {'L', 'I', 'S', 'T', 0xD0, 0x07, 0, 0};
    b.insert(b.end(), anhang.begin(), anhang.end());
    b.insert(b.end(), 2000, 0x7F);
    ASSERT_TRUE(testhilfe::bytes_schreiben(pfad, b));
    laenge = static_cast<uint32_t>(b.size());
  }
  void TearDown() override {
    Klang::TearDown();
    std::filesystem::remove_all(ordner);
  }
  static constexpr int16_t kWert = 6000;
  std::string ordner, pfad;
  uint32_t laenge = 0;
};

TEST_P(Stream, PlaysItsDataOnceAndStopsByItself) {
  std::FILE* f = std::fopen(pfad.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  const int slot = Sound_Stream_Start(f, laenge);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(Sound_Stream_Start(f, laenge), -1);  // one stream at a time

  int gehoert = 0, fremd = 0, dienste = 0;
  bool zu_ende = false;
  while (!zu_ende && dienste < 400) {
    const std::vector<int16_t> mix = host::audio_capture(2048);
    for (std::size_t i = 0; i < mix.size(); i += 2) {
      if (mix[i] == kWert) ++gehoert;
      if (mix[i] > kWert) ++fremd;
    }
    zu_ende = Sound_Stream_Service() == 0;
    ++dienste;
  }
  EXPECT_TRUE(zu_ende);
  EXPECT_EQ(Sound_Laeuft(slot), 0);
  // Every frame of the data twice over (the mix runs at twice its rate), give
  // or take the frames blended into the silence at its ends.
  EXPECT_NEAR(gehoert, 2 * static_cast<int>(GetParam()), 3);
  EXPECT_EQ(fremd, 0);

  EXPECT_EQ(Sound_Stream_Stop(), 1);
  std::fclose(f);
  f = std::fopen(pfad.c_str(), "rb");
  EXPECT_EQ(Sound_Stream_Start(f, laenge), slot);
  Sound_Stream_Stop();
  std::fclose(f);
}

// Within the first half of the stream's buffer, and across several refills.
INSTANTIATE_TEST_SUITE_P(Klang, Stream, ::testing::Values(5000u, 70000u));

TEST(OhneKlang, EveryCallGivesItsNeutralResult) {
  Sound_DeInit();
  const Bytes b = testhilfe::wav_gleichwert(1000, 50);
  EXPECT_EQ(Sound_Load_Wav(b.data(), static_cast<uint32_t>(b.size())), -1);
  EXPECT_EQ(Sound_Load_Wav_Datei("irgendwas.wav"), 0);
  EXPECT_EQ(Sound_Play(0, 0, 0, 0, 0), 0);
  EXPECT_EQ(Sound_Stop(0), 0);
  EXPECT_EQ(Sound_Free(0), -1);
  EXPECT_EQ(Sound_Laeuft(0), 0);
  EXPECT_EQ(Sound_Slot_Gueltig(0), 0);
  EXPECT_EQ(Sound_Slot_Pruefen(0), 0);
  EXPECT_EQ(Sound_Stream_Start(stdin, 100), -1);
  EXPECT_EQ(Sound_Stream_Service(), 0);
  EXPECT_EQ(Sound_Stream_Stop(), -1);
}

TEST_F(Klang, SlotsOutsideTheTableAreRefused) {
  EXPECT_EQ(Sound_Slot_Pruefen(SOUND_SLOTS), -1);
  EXPECT_EQ(Sound_Slot_Pruefen(-1), -1);
  EXPECT_EQ(Sound_Slot_Gueltig(SOUND_SLOTS), 0);
  EXPECT_EQ(Sound_Play(SOUND_SLOTS, 0, 0, 0, 0), 0);
  EXPECT_EQ(Sound_Load_Wav_Datei("/nicht/da.wav"), -1);
}

}  // namespace
