// The sounds of the stands heard through the mixer's capture: the looping
// background that is never started twice, a chant that fades away after five
// seconds, the crowd's reactions to match events, panned effect sounds, and
// silence while no crowd sound set is current.
#include "match/stadion_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/resf_schreiber.h"
#include "graphics/resfile.h"
#include "host/audio.h"
#include "host/clock.h"
#include "match/spielszene_ressourcen.h"
#include "platform/sound.h"
#include "support/umgebung.h"
#include "support/wav.h"

namespace {

constexpr int16_t kWert = 8000;

// A screen container whose crowd sounds are each one steady value, so that the
// mix tells how loud they play.
std::string crowd_container() {
  Resf_Schreiber w;
  const testhilfe::Bytes b = testhilfe::wav_gleichwert(kWert, 44100);
  for (int k = 17; k < STADION_SOUNDS; ++k)
    w.Setzen(Stadion_Sounds[k].Ressource - RESFILE_NUMMER_VERSATZ, RESF_SOUND,
             Resf_Sound_Payload(Resf_Bytes(b.begin(), b.end())));
  const std::string pfad = testhilfe::temp_ordner("stadion_sound") + "/resf_scr.res";
  EXPECT_TRUE(w.Schreiben(pfad));
  return pfad;
}

class Stadion_Klang : public ::testing::Test {
 protected:
  void SetUp() override {
    host::audio_capture_begin();
    ASSERT_EQ(Sound_Init(), 1);
    static const std::string pfad = crowd_container();
    Resource_Datei_Tabelle[0].handle = Init_ResFile_Zeile(pfad.c_str(), 0);
    ASSERT_GE(Resource_Datei_Tabelle[0].handle, 0);
  }
  void TearDown() override {
    Spielszenen_Freigeben();
    DeInit_ResFile(Resource_Datei_Tabelle[0].handle);
    Resource_Datei_Tabelle[0].handle = -1;
    Sound_DeInit();
    host::audio_capture_end();
  }
  // The left channel's level over a few frames.
  static int links() {
    const std::vector<int16_t> mix = host::audio_capture(4);
    return mix.empty() ? 0 : std::abs(mix[0]);
  }
  static bool spielt(int k) { return Stadion_Sounds[k].Sample >= 0 && Sound_Laeuft(Stadion_Sounds[k].Sample); }
  static int32_t gedaempft(int32_t hundertstel_db) {
    return static_cast<int32_t>(kWert * std::pow(10.0, hundertstel_db / 2000.0));
  }
};

TEST_F(Stadion_Klang, WithoutACrowdSetNothingSounds) {
  Stadion_Sound_Zufall(0, 1, 320, 4, 0);
  Stadion_Sound_Zufall(1, 0, 320, 4, -1);
  Stadion_Sound_Ereignis(4, 4);
  Stadion_Sound_Play(20, 320, 320);
  EXPECT_EQ(links(), 0);
  EXPECT_EQ(Stadion_Sounds[17].Laeuft, 0);

  // Once the view has ended, the set is gone again.
  Stadion_Sound_Start();
  EXPECT_GT(links(), 0);
  Spielszenen_Freigeben();
  EXPECT_EQ(Stadion_Soundsatz_Aktuell(), -1);
  Stadion_Sound_Ereignis(4, 4);
  Stadion_Sound_Zufall(1, 0, 320, 4, -1);
  EXPECT_EQ(links(), 0);
}

TEST_F(Stadion_Klang, TheBackgroundIsNeverStartedTwiceAndNeverFades) {
  Stadion_Sound_Start();
  Stadion_Sound_Start();
  Stadion_Sound_Zufall(0, 1, 320, 4, 0);
  EXPECT_EQ(Stadion_Soundsatz_Aktuell(), 0);
  // One copy at full volume, not two on top of each other.
  EXPECT_NEAR(links(), kWert, 2);
  host::sleep_ms(20000);
  for (int i = 0; i < 200; ++i) Stadion_Sound_Abblenden();
  EXPECT_TRUE(spielt(17));
  EXPECT_NEAR(links(), kWert, 2);
}

TEST_F(Stadion_Klang, AChantAtLevelTwoPlaysQuieterAndFadesOutOnTheSixtySixthFrame) {
  ASSERT_EQ(Spielszene_Soundsatz_Laden(0), 1);
  Stadion_Sound_Zufall(1, 1, 320, 2, 0);  // the first chant
  const Stadion_Sound& s = Stadion_Sounds[19];
  ASSERT_EQ(s.Laeuft, 1);
  EXPECT_EQ(s.Abblenden, -200);
  EXPECT_NEAR(links(), gedaempft(-200), 3);
  // Started again while it plays: left alone.
  Stadion_Sound_Zufall(1, 1, 320, 4, 0);
  EXPECT_NEAR(links(), gedaempft(-200), 3);

  // For five seconds it holds its volume.
  host::sleep_ms(5000);
  Stadion_Sound_Abblenden();
  EXPECT_EQ(s.Abblenden, -200);
  host::sleep_ms(1);
  int frames = 0;
  while (s.Laeuft && frames < 1000) {
    Stadion_Sound_Abblenden();
    ++frames;
    if (frames == 30) {
      EXPECT_NEAR(links(), gedaempft(-200 - 600), 3);
    }
  }
  EXPECT_EQ(frames, 66);
  EXPECT_EQ(s.Abblenden, -1520);
  EXPECT_FALSE(spielt(19));
  EXPECT_EQ(links(), 0);
}

TEST_F(Stadion_Klang, EachMatchEventPlaysItsPairOfCrowdSounds) {
  struct Fall {
    int satz, ereignis;
    std::vector<int> sounds;
  };
  const Fall faelle[] = {
      {0, 0, {28, 24}}, {0, 1, {22}},     {1, 1, {28, 22}}, {0, 2, {25, 24}},
      {0, 3, {25, 22}}, {0, 4, {34, 24}}, {0, 5, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE("set " + std::to_string(f.satz) + " event " + std::to_string(f.ereignis));
    ASSERT_EQ(Spielszene_Soundsatz_Laden(f.satz), 1);
    for (int k = 17; k < STADION_SOUNDS; ++k)
      if (Stadion_Sounds[k].Sample >= 0) Sound_Stop(Stadion_Sounds[k].Sample);
    Stadion_Sound_Ereignis(f.ereignis, 9);
    for (int k = 17; k < STADION_SOUNDS; ++k) {
      const bool erwartet = std::find(f.sounds.begin(), f.sounds.end(), k) != f.sounds.end();
      EXPECT_EQ(spielt(k), erwartet) << Stadion_Sounds[k].Name;
    }
  }
}

TEST_F(Stadion_Klang, AnEffectSoundIsPannedByWhereItHappened) {
  ASSERT_EQ(Spielszene_Soundsatz_Laden(0), 1);
  // Sound 24 stands for an effect here: base -1610, pan (x - centre) * 15.
  Stadion_Sound_Play(24, 640, 320);
  const std::vector<int16_t> mix = host::audio_capture(4);
  ASSERT_EQ(mix.size(), 8u);
  EXPECT_NEAR(mix[1], gedaempft(-1610), 3);
  EXPECT_NEAR(mix[0], gedaempft(-1610 - 4800), 3);
  Stadion_Sound_Play(STADION_SOUNDS, 320, 320);
  Stadion_Sound_Play(-1, 320, 320);
}

}  // namespace
