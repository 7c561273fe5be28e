// The effect slots, the background sound and the menu sound list, heard
// through the mixer's capture. Every sound of the test's resource file and
// menu folder is a steady value of its own, so the capture tells which one
// plays and how loud.
#include "graphics/sound_slots.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/audio.h"
#include "platform/haken.h"
#include "platform/menue_sound.h"
#include "platform/registry.h"
#include "graphics/resf_schreiber.h"
#include "graphics/resfile.h"
#include "platform/sound.h"
#include "platform/temp.h"
#include "platform/disk.h"
#include "support/umgebung.h"
#include "support/wav.h"

namespace {

int16_t effekt_wert(int slot) { return static_cast<int16_t>(1000 + 100 * slot); }
int16_t musik_wert(int n) { return static_cast<int16_t>(3000 + 500 * n); }
int16_t eigener_wert(int i) { return static_cast<int16_t>(8000 + 50 * i); }

int resource_nummer(int slot) {
  if (slot < 7) return SOUND_SLOT_RESOURCE_ERSTE + slot;
  return slot == 7 ? SOUND_SLOT_RESOURCE_SCHLEIFE : SOUND_SLOT_RESOURCE_ZWEITE + slot - 8;
}

// Level of a steady value at a volume in hundredths of a decibel.
int pegel(int16_t wert, int32_t lautstaerke) {
  return static_cast<int>(std::lround(wert * std::pow(10.0, lautstaerke / 2000.0)));
}

class Slots : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner = testhilfe::temp_ordner("sound-slots");
    Resf_Schreiber w;
    for (int s = 0; s < SOUND_SLOT_ANZAHL; ++s)
      w.Setzen(static_cast<uint32_t>(resource_nummer(s)), RESF_SOUND,
               Resf_Sound_Payload(testhilfe::wav_gleichwert(effekt_wert(s), 400)));
    for (int n = 0; n < MUSIK_EINGEBAUT; ++n)
      w.Setzen(static_cast<uint32_t>(MUSIK_RESOURCE_ERSTE + n), RESF_SOUND,
               Resf_Sound_Payload(testhilfe::wav_gleichwert(musik_wert(n), 400)));
    ASSERT_TRUE(w.Schreiben(ordner + "/resf_scr.res"));
    menue_ordner = ordner + "/menu_sounds";
    std::filesystem::create_directories(menue_ordner);
    std::snprintf(App_Pfade.menu_sounds, sizeof App_Pfade.menu_sounds, "%s", menue_ordner.c_str());

    host::audio_capture_begin();
    ASSERT_EQ(Sound_Init(), 1);
    // The test's file stands in for the main resource file while it runs, in
    // a slot of its own whose entries are numbered from 0.
    handle = Init_ResFile_Zeile((ordner + "/resf_scr.res").c_str(), kSlot);
    ASSERT_EQ(handle, kSlot);
    vorher = Resource_Datei_Tabelle[0].handle;
    Resource_Datei_Tabelle[0].handle = handle;
  }
  void TearDown() override {
    Sound_Slots_Deinit();
    DeInit_ResFile(handle);
    Resource_Datei_Tabelle[0].handle = vorher;
    Sound_DeInit();
    host::audio_capture_end();
    App_Pfade.menu_sounds[0] = '\0';
    std::filesystem::remove_all(ordner);
  }

  static void init() { ASSERT_EQ(Sound_Slots_Init(Resource_Datei_Tabelle[0].handle), 1); }
  // Left and right of the next frames of the mix.
  static std::pair<int, int> hoeren() {
    const std::vector<int16_t> mix = host::audio_capture(4);
    return {mix[4], mix[5]};
  }
  static int spielende_samples() {
    int n = 0;
    for (int s = 0; s < SOUND_SLOTS; ++s) n += Sound_Laeuft(s);
    return n;
  }
  void eigene_datei(const std::string& name, const testhilfe::Bytes& b) const {
    ASSERT_TRUE(testhilfe::bytes_schreiben(menue_ordner + "/" + name, b));
  }

  std::string ordner, menue_ordner;
  static constexpr int kSlot = 5;
  int handle = -1, vorher = -1;
};

TEST_F(Slots, EffectsPlayByKindPannedByTheScreenPosition) {
  EXPECT_EQ(Sound_Slot_Spielen(4, 0), 0);  // not initialised yet
  init();
  EXPECT_EQ(Sound_Slot_Spielen(7, 320), 0);  // the looping slot
  EXPECT_EQ(Sound_Slot_Spielen(SOUND_SLOT_ANZAHL, 320), 0);
  EXPECT_EQ(Sound_Slot_Spielen_Mitte(4), 0);  // no slot is of the centred kind

  // x = 0: pan -4800, so the right side is 48 dB down.
  ASSERT_EQ(Sound_Slot_Spielen(4, 0), 1);
  auto [links, rechts] = hoeren();
  EXPECT_NEAR(links, pegel(effekt_wert(4), -500), 2);
  EXPECT_NEAR(rechts, pegel(effekt_wert(4), -500 - 4800), 2);
  host::audio_capture(400);

  ASSERT_EQ(Sound_Slot_Loop_Start(7), 1);
  EXPECT_NEAR(hoeren().first, pegel(effekt_wert(7), -800), 2);
  host::audio_capture(1000);
  EXPECT_NEAR(hoeren().second, pegel(effekt_wert(7), -800), 2);  // still looping
  Sound_Slots_Loops_Stoppen();
  EXPECT_EQ(hoeren().first, 0);

  // A new offset for kind 1 moves every one-shot slot from its base volume.
  Sound_Slots_Lautstaerke_Setzen(SOUND_SLOT_EINMAL, -1000);
  Sound_Slot_Spielen(10, 320);
  EXPECT_NEAR(hoeren().first, pegel(effekt_wert(10), -1500), 2);
}

TEST_F(Slots, ABackgroundTuneStartedTwicePlaysOnceAndIsReplacedByTheNext) {
  init();
  const int sample = Musik_Start(3, 0);
  ASSERT_GE(sample, 0);
  EXPECT_EQ(Musik_Start(3, 0), 1);
  EXPECT_EQ(spielende_samples(), 1);
  EXPECT_EQ(hoeren().first, musik_wert(3));

  EXPECT_GE(Musik_Start(4, 0), 0);
  EXPECT_EQ(spielende_samples(), 1);
  EXPECT_EQ(hoeren().first, musik_wert(4));

  Musik_Stummschalten();
  EXPECT_EQ(hoeren().first, 0);
  Musik_Lautstaerke_Zurueck();
  EXPECT_EQ(hoeren().first, musik_wert(4));

  Musik_Stop(0);
  EXPECT_EQ(spielende_samples(), 0);
  EXPECT_EQ(Musik_Start(7, 0), -1);  // the menu folder is empty
}

TEST_F(Slots, TheMenuSoundListHoldsTheFirstFourteenWavFiles) {
  init();
  EXPECT_EQ(Menue_Sound_Liste_Laden(), 0);
  EXPECT_EQ(Menue_Sound_Name(0), nullptr);

  for (int i = 19; i >= 0; --i) {
    char name[32];
    std::snprintf(name, sizeof name, i % 3 ? "lied%02d.wav" : "Lied%02d.WAV", i);
    eigene_datei(name, testhilfe::wav_gleichwert(eigener_wert(i), 400));
  }
  eigene_datei("notiz.txt", {'x'});
  std::filesystem::create_directories(menue_ordner + "/alt.wav");

  ASSERT_EQ(Menue_Sound_Liste_Laden(), MENUE_SOUND_MAX);
  EXPECT_STREQ(Menue_Sound_Name(0), "Lied00.WAV");
  EXPECT_STREQ(Menue_Sound_Name(1), "lied01.wav");
  EXPECT_STREQ(Menue_Sound_Name(13), "lied13.wav");
  EXPECT_EQ(Menue_Sound_Name(14), nullptr);
  EXPECT_EQ(Menue_Sound_Index_Gueltig(-1), 0);

  // Background sound 7 + i is the i-th file of the list.
  ASSERT_GE(Musik_Start(MUSIK_EINGEBAUT + 2, 0), 0);
  EXPECT_EQ(hoeren().first, eigener_wert(2));
  EXPECT_EQ(Musik_Start(MUSIK_EINGEBAUT + 14, 0), -1);
  EXPECT_EQ(hoeren().first, eigener_wert(2));
}

std::string gemeldet;
void melden(const char* text) { gemeldet += text, gemeldet += '\n'; }

TEST_F(Slots, UserFilesThatCannotBeReadOrAreCutStartNothing) {
  testhilfe::Bytes kurz = testhilfe::wav_gleichwert(eigener_wert(0), 400);
  kurz.resize(kurz.size() - 100);  // its data chunk runs past its end
  eigene_datei("a_kaputt.wav", kurz);
  testhilfe::Bytes fremd = testhilfe::wav_gleichwert(eigener_wert(1), 400);
  fremd[34] = 24;  // 24-bit samples
  eigene_datei("b_fremd.wav", fremd);
  eigene_datei("c_weg.wav", testhilfe::wav_gleichwert(eigener_wert(2), 400));
  eigene_datei("d_spaeter.wav", testhilfe::wav_gleichwert(eigener_wert(3), 400));
  Haken_Fuer haken(Team_Requester_Haken, Team_Requester_Anbindung{});
  Team_Requester_Haken.Meldung_An_Alle = &melden;
  gemeldet.clear();
  init();
  // Files the sound layer would refuse are named and left out.
  ASSERT_EQ(Menue_Sound_Liste_Laden(), 2);
  EXPECT_STREQ(Menue_Sound_Name(0), "c_weg.wav");
  EXPECT_STREQ(Menue_Sound_Name(1), "d_spaeter.wav");
  EXPECT_NE(gemeldet.find("a_kaputt.wav\" ist fehlerhaft und wird daher ignoriert."), std::string::npos) << gemeldet;
  EXPECT_NE(gemeldet.find("b_fremd.wav\" ist fehlerhaft"), std::string::npos) << gemeldet;
  EXPECT_EQ(gemeldet.find("c_weg.wav"), std::string::npos) << gemeldet;
  ASSERT_GE(Musik_Start(1, 0), 0);

  // A file gone since the listing: the tune plays on.
  std::filesystem::remove(menue_ordner + "/c_weg.wav");
  EXPECT_EQ(Musik_Start(MUSIK_EINGEBAUT, 0), -1);
  EXPECT_EQ(hoeren().first, musik_wert(1));
  // One cut since the listing is read, refused by the sound layer, and the tune plays on too.
  eigene_datei("d_spaeter.wav", kurz);
  EXPECT_EQ(Musik_Start(MUSIK_EINGEBAUT + 1, 0), -1);
  EXPECT_EQ(hoeren().first, musik_wert(1));
}

TEST_F(Slots, TheSavedGameRestoresTheThirteenVolumes) {
  init();
  const std::string pfad = ordner + "/spiel.bin";
  auto speichern = [&] {
    Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
    EXPECT_TRUE(Sound_Slots_Speichern(d));
    Disk_Datei_Schliessen(d);
    return testhilfe::datei_lesen(pfad);
  };
  auto laden = [&] {
    Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
    const bool ok = Sound_Slots_Laden(d);
    Disk_Datei_Schliessen(d);
    return ok;
  };

  Sound_Slots_Lautstaerke_Setzen(SOUND_SLOT_EINMAL, -300);
  Sound_Slots_Lautstaerke_Setzen(SOUND_SLOT_SCHLEIFE, -1200);
  const std::string gespeichert = speichern();
  ASSERT_EQ(gespeichert.size(), 4u * SOUND_SLOT_ANZAHL);
  Sound_Slots_Lautstaerke_Setzen(SOUND_SLOT_EINMAL, 0);
  ASSERT_TRUE(laden());
  Sound_Slot_Spielen(4, 320);
  EXPECT_NEAR(hoeren().first, pegel(effekt_wert(4), -800), 2);
  EXPECT_EQ(speichern(), gespeichert);

  // A volume above full in the file plays at full volume; a short block fails.
  std::string anders = gespeichert;
  anders[4 * 4] = static_cast<char>(0xF4), anders[4 * 4 + 1] = 0x01, anders[4 * 4 + 2] = 0, anders[4 * 4 + 3] = 0;
  ASSERT_TRUE(testhilfe::bytes_schreiben(pfad, testhilfe::Bytes(anders.begin(), anders.end())));
  ASSERT_TRUE(laden());
  host::audio_capture(800);
  Sound_Slot_Spielen(4, 320);
  EXPECT_EQ(hoeren().first, effekt_wert(4));
  ASSERT_TRUE(testhilfe::bytes_schreiben(pfad, testhilfe::Bytes(anders.begin(), anders.begin() + 20)));
  EXPECT_FALSE(laden());
}

}  // namespace
