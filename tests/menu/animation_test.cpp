// The cut-scenes as a manager meets them: who sees which scene, the frames in
// their order with the loop and the caption, the buttons and the right click,
// and the screen as it was afterwards.
#include "menu/animation.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "bildschirm.h"
#include "graphics/screen.h"
#include "host/ending.h"
#include "platform/maus.h"
#include "platform/timer.h"
#include "support/png.h"

namespace {

using namespace menu_test;

constexpr int TEAM = 3, OHNE_MANAGER = 4, FREMD = 5;

class Zwischenszene : public Bildschirm_Mit_Installation {
 protected:
  void SetUp() override {
    Bildschirm_Mit_Installation::SetUp();
    Menue_Spiel_Anbindung& spiel = Menue_Spiel_Haken;
    Team_Requester_Haken.Team_Hat_Manager = [](int team) { return team == TEAM || team == FREMD ? 1 : 0; };
    Team_Requester_Haken.Team_Ist_Lokal = [](int team) { return team == TEAM ? 1 : 0; };
    spiel.Team_String = [](int, int) -> const char* { return "FC Musterstadt"; };
    manager = std::make_unique<Test_Manager>(TEAM);
  }
  void TearDown() override {
    manager.reset();
    Menue_Spiel_Haken = {};
    Team_Requester_Haken.Team_Hat_Manager = Team_Requester_Anbindung{}.Team_Hat_Manager;
    Team_Requester_Haken.Team_Ist_Lokal = Team_Requester_Anbindung{}.Team_Ist_Lokal;
    Bildschirm_Mit_Installation::TearDown();
  }

  // White pixels inside the scene: only the caption is drawn in white.
  static int text_pixel(const std::vector<uint16_t>& seite) {
    int n = 0;
    for (int y = ANIMATION_Y; y < ANIMATION_Y + ANIMATION_HOEHE; ++y)
      for (int x = ANIMATION_X; x < ANIMATION_X + ANIMATION_BREITE; ++x) n += seite[y * 640 + x] == 0xFFFF;
    return n;
  }

  struct Probe {
    int naechstes;  // the frame drawn next
    bool text;
  };
  // A button pressed and let go, slowly enough for the player's passes to see it.
  static void druecken(int32_t knopf_x) {
    skript::maus_bewegen(knopf_x + 10, ANIMATION_KNOPF_Y + 10);
    skript::warten(20);
    skript::maustaste(1, true);
    skript::warten(30);
    skript::maustaste(1, false);
    skript::warten(20);
  }
  // What is left of the script after the scene: more than nothing means the
  // end button ended it, not the script running out.
  static void nachlauf() {
    for (int i = 0; i < 20; ++i) skript::warten(10);
  }

  // A picture of the screen when the frame drawn next comes up for the given time.
  struct Aufnahme {
    int naechstes, mal;
    const char* datei;
  };
  // Looks at the scene every 10 ms for `ms` (frames come every 40 ms), then
  // presses the end button.
  std::vector<Probe> zuschauen(int szene, uint32_t ms, std::vector<Aufnahme> aufnahmen = {}) {
    std::vector<Probe> proben;
    skript::warten(50);
    skript::maus_bewegen(600, 20);
    for (uint32_t t = 0; t < ms; t += 10) {
      skript::aufruf([&proben, szene, aufnahmen] {
        const std::vector<uint16_t> seite = skript::seite();
        const int naechstes = Animation_Tabelle[szene].aktuell;
        const bool neu = proben.empty() || proben.back().naechstes != naechstes;
        proben.push_back({naechstes, text_pixel(seite) > 0});
        if (!neu) return;
        int mal = 0;
        for (std::size_t i = 0; i < proben.size(); ++i)
          mal += proben[i].naechstes == naechstes && (i == 0 || proben[i - 1].naechstes != naechstes);
        for (const Aufnahme& a : aufnahmen)
          if (a.naechstes == naechstes && a.mal == mal) testhilfe::png_schreiben(a.datei, seite.data(), 640, 480);
      });
      skript::warten(10);
    }
    druecken(ANIMATION_ENDE_X);
    nachlauf();
    return proben;
  }
  // The frames in the order they came, each once per showing.
  static std::vector<int> folge(const std::vector<Probe>& proben) {
    std::vector<int> f;
    for (const Probe& p : proben)
      if (f.empty() || f.back() != p.naechstes) f.push_back(p.naechstes);
    return f;
  }
  static std::vector<int> von_bis(int von, int bis) {
    std::vector<int> f;
    for (int i = von; i <= bis; ++i) f.push_back(i);
    return f;
  }

  std::unique_ptr<Test_Manager> manager;
};

TEST_F(Zwischenszene, OnlyLocalManagersWhoseEventOptionAsksForTheSceneSeeIt) {
  // Nothing is scripted: a scene that passes the gates is only logged.
  const struct Fall {
    const char* name;
    int team, szene;
    uint8_t optionen[3];  // help, event animations, music
    int ergebnis;
  } faelle[] = {
      {"frequent scene, frequent option", TEAM, 1, {5, 1, 0}, 1},
      {"music off changes nothing", TEAM, 4, {5, 3, 0}, 1},
      {"events off", TEAM, 1, {5, 0, 1}, 0},
      {"rare option, frequent scene", TEAM, 1, {5, 2, 1}, 0},
      {"rare option, rare scene", TEAM, 5, {5, 2, 1}, 1},
      {"frequent option, rare scene", TEAM, 9, {5, 1, 1}, 0},
      {"empty entry 0", TEAM, 0, {5, 3, 1}, 0},
      {"empty entry 3", TEAM, 3, {5, 3, 1}, 0},
      {"empty entry 25", TEAM, 25, {5, 3, 1}, 0},
      {"beyond the table", TEAM, 29, {5, 3, 1}, 0},
      {"below the table", TEAM, -1, {5, 3, 1}, 0},
      {"a computer club", OHNE_MANAGER, 1, {5, 3, 1}, 0},
      {"another machine's manager", FREMD, 1, {5, 3, 1}, 0},
  };
  for (const Fall& f : faelle) {
    std::copy(f.optionen, f.optionen + 3, manager->optionen);
    host::log_clear_captured();
    EXPECT_EQ(Animation_Abspielen(f.team, f.szene, "%s: %d", "Test", 7), f.ergebnis) << f.name;
    EXPECT_EQ(geloggt("Test: 7"), f.ergebnis == 1) << f.name;
  }
}

// Scene 4 runs frames 0..149, then 75..149 again and again; the caption comes
// with frame 149 and stays.
TEST_F(Zwischenszene, ALoopingSceneRepeatsItsLoopAndKeepsTheCaptionFromItsEnd) {
  const std::vector<uint16_t> vorher = skript::seite();
  std::vector<Probe> proben = zuschauen(4, 13000,
                                        {{40, 1, "animation_04_film.png"}, {110, 2, "animation_04_schleife.png"}});
  EXPECT_EQ(Animation_Abspielen(TEAM, 4, "Sie haben Ihre Aufgabe erf%sllt.", "\xfc"), 1);
  EXPECT_GT(skript::offen(), 0u);

  std::vector<int> erwartet = von_bis(0, 149);
  for (int runde = 0; runde < 3; ++runde) {
    const std::vector<int> schleife = von_bis(75, 149);
    erwartet.insert(erwartet.end(), schleife.begin(), schleife.end());
  }
  const std::vector<int> gesehen = folge(proben);
  ASSERT_GT(gesehen.size(), 250u);
  EXPECT_EQ(gesehen, std::vector<int>(erwartet.begin(), erwartet.begin() + gesehen.size()));

  bool ende_erreicht = false;
  for (std::size_t i = 0; i < proben.size(); ++i) {
    // The first time 75 follows 149, frame 149 has been drawn.
    if (i > 0 && proben[i].naechstes == 75 && proben[i - 1].naechstes == 149) ende_erreicht = true;
    ASSERT_EQ(proben[i].text, ende_erreicht) << "sample " << i << ", next frame " << proben[i].naechstes;
  }
  EXPECT_EQ(skript::seite(), vorher);  // the screen is back as it was
  EXPECT_EQ(Animation_Tabelle[4].bilder, nullptr);
}

TEST_F(Zwischenszene, WithoutALoopTheSceneStopsOnItsLastFrameWithTheCaption) {
  std::vector<Probe> proben = zuschauen(1, 4000);
  EXPECT_EQ(Animation_Abspielen(TEAM, 1, "%s steigt in die %s ab", "FC Musterstadt", "Zweite Liga"), 1);
  EXPECT_EQ(folge(proben), von_bis(0, 75));
  EXPECT_TRUE(proben.back().text);
}

// Scene 18 has its 90 frames (the numbers after them belong to scene 22) and
// loops over 75..89.
TEST_F(Zwischenszene, TheCollapsingStandHasNinetyFrames) {
  EXPECT_EQ(Animation_Tabelle[18].anzahl, 90);
  std::vector<Probe> proben = zuschauen(18, 5000);
  EXPECT_EQ(Animation_Abspielen(TEAM, 18, "%s: Der Zahn der Zeit", "FC Musterstadt"), 1);
  std::vector<int> erwartet = von_bis(0, 89);
  for (int runde = 0; runde < 3; ++runde) {
    const std::vector<int> schleife = von_bis(75, 89);
    erwartet.insert(erwartet.end(), schleife.begin(), schleife.end());
  }
  const std::vector<int> gesehen = folge(proben);
  ASSERT_GT(gesehen.size(), 110u);
  EXPECT_EQ(gesehen, std::vector<int>(erwartet.begin(), erwartet.begin() + gesehen.size()));
}

// A frame that does not load stops the scene before anything is drawn: with
// 200 frames scene 18 would reach into the next scene's palette.
TEST_F(Zwischenszene, AMissingFrameShowsNothing) {
  const std::vector<uint16_t> vorher = skript::seite();
  Animation_Tabelle[18].anzahl = 200;
  skript::warten(50);
  EXPECT_EQ(Animation_Abspielen(TEAM, 18, "x"), 0);
  Animation_Tabelle[18].anzahl = 90;
  EXPECT_TRUE(geloggt("Animation_Abspielen: Bild 3901 fehlt"));
  EXPECT_EQ(skript::seite(), vorher);
  EXPECT_EQ(Animation_Tabelle[18].bilder, nullptr);
}

// A still shows its caption at once; restart does nothing to it; a right click ends it.
TEST_F(Zwischenszene, AStillShowsItsCaptionAtOnceAndARightClickEndsIt) {
  std::vector<Probe> proben;
  skript::warten(50);
  skript::maus_bewegen(600, 20);
  skript::warten(200);
  skript::aufruf([&proben] {
    const std::vector<uint16_t> seite = skript::seite();
    proben.push_back({Animation_Tabelle[5].aktuell, text_pixel(seite) > 0});
    testhilfe::png_schreiben("animation_05_bild.png", seite.data(), 640, 480);
  });
  druecken(ANIMATION_NEUSTART_X);
  skript::warten(200);
  skript::aufruf([&proben] { proben.push_back({Animation_Tabelle[5].aktuell, text_pixel(skript::seite()) > 0}); });
  skript::maustaste(2, true);
  skript::maustaste(2, false);
  skript::warten(20);
  EXPECT_EQ(Animation_Abspielen(TEAM, 5, "Leider konnten Sie Ihre Aufgabe nicht l%ssen.", "\xf6"), 1);
  ASSERT_EQ(proben.size(), 2u);
  for (const Probe& p : proben) {
    EXPECT_EQ(p.naechstes, 1);
    EXPECT_TRUE(p.text);
  }
}

// The press that ends a scene, by its end button or the right button, is the
// scene's: none is left waiting for the screen beneath, where it would be
// taken for a click or hold up the player's next one.
TEST_F(Zwischenszene, ThePressThatEndsASceneIsNotLeftForTheScreenBeneath) {
  const struct Fall {
    const char* wie;
    void (*beenden)();
  } faelle[] = {
      {"end button", [] { druecken(ANIMATION_ENDE_X); }},
      {"right button",
       [] {
         skript::maustaste(2, true);
         skript::warten(30);
         skript::maustaste(2, false);
         skript::warten(20);
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wie);
    skript::warten(50);
    skript::maus_bewegen(600, 20);
    skript::warten(200);
    f.beenden();
    EXPECT_EQ(Animation_Abspielen(TEAM, 5, "Torjaeger der Liga"), 1);
    // Whatever the script still holds reaches the program now.
    while (skript::offen() > 0) Win95_Nachricht_Holen();
    Maus_Klick klick{};
    const bool wartet = Maus_Klick_Ansehen(&klick);
    EXPECT_FALSE(wartet && klick.runter) << "a press at " << klick.x << "," << klick.y;
    Maus_Klicks_Verwerfen();
  }
}

// A signal while a scene runs ends it at the next pass, without the closing
// pause, and the scenes that come after it in the same step show nothing: the
// program ends as soon as the day lets it.
TEST_F(Zwischenszene, ASignalEndsTheSceneWithoutItsPauseAndShowsNoFurtherOne) {
  const std::vector<uint16_t> vorher = skript::seite();
  uint32_t signal_zeit = 0;
  skript::warten(50);
  skript::maus_bewegen(600, 20);
  skript::warten(300);
  skript::aufruf([&signal_zeit] {
    signal_zeit = Win95_Get_Zeit();
    host::end_from_outside(host::End_Cause::signal, SIGTERM);
  });
  nachlauf();
  EXPECT_EQ(Animation_Abspielen(TEAM, 4, "Sie haben Ihre Aufgabe erf%sllt.", "\xfc"), 1);
  const uint32_t ende = Win95_Get_Zeit();
  ASSERT_NE(signal_zeit, 0u);
  EXPECT_EQ(Beenden_Flag, 1);
  EXPECT_LT(ende - signal_zeit, 1000u);
  EXPECT_EQ(skript::seite(), vorher);
  host::log_clear_captured();
  EXPECT_EQ(Animation_Abspielen(TEAM, 1, "%s steigt ab", "FC Musterstadt"), 0);
  EXPECT_EQ(Win95_Get_Zeit(), ende);
  EXPECT_FALSE(geloggt("Animation_Abspielen: Szene 1"));
  EXPECT_EQ(Animation_Tabelle[1].bilder, nullptr);
  host::end_reset();
  Beenden_Flag = 0;
}

TEST_F(Zwischenszene, PauseHoldsTheFrameAndRestartBeginsAgain) {
  std::vector<int> gesehen;
  auto probe = [&gesehen] { gesehen.push_back(Animation_Tabelle[6].aktuell); };
  // A frame at most per pass of the player: time passes in small steps.
  auto laufen = [](uint32_t ms) {
    for (uint32_t t = 0; t < ms; t += 10) skript::warten(10);
  };
  skript::warten(50);
  skript::maus_bewegen(600, 20);
  laufen(1000);
  druecken(ANIMATION_PAUSE_X);
  skript::aufruf(probe);
  laufen(500);
  skript::aufruf(probe);
  druecken(ANIMATION_NEUSTART_X);
  skript::aufruf(probe);
  laufen(400);
  skript::aufruf(probe);
  druecken(ANIMATION_ENDE_X);
  nachlauf();
  EXPECT_EQ(Animation_Abspielen(TEAM, 6, "Torjaeger der Liga"), 1);
  EXPECT_GT(skript::offen(), 0u);
  ASSERT_EQ(gesehen.size(), 4u);
  EXPECT_GT(gesehen[0], 15);
  EXPECT_EQ(gesehen[1], gesehen[0]);  // paused
  EXPECT_LE(gesehen[2], 1);           // back at the start
  EXPECT_GT(gesehen[3], 5);           // and running, the pause lifted
}

TEST(Palette, SixBitChannelsBecomeTheScreensPixels) {
  ASSERT_TRUE(host::window_create("Veltra test"));
  ASSERT_EQ(Screen_Oeffnen(640, 480, 16), 1);
  uint8_t palette[768] = {63, 63, 63, 32, 16, 8, 1, 1, 1};
  uint16_t tabelle[256] = {};
  EXPECT_EQ(Palette_Tabelle_Erzeugen(palette, tabelle), 1);
  EXPECT_EQ(tabelle[0], 0xFFFF);
  EXPECT_EQ(tabelle[1], 0x8204);  // (32 << 10) & F800 | (16 << 5) & 07E0 | 8 >> 1
  EXPECT_EQ(tabelle[2], 0x0020);  // red and blue lose their lowest bit, green keeps all six
  Screen_Schliessen();
}

}  // namespace
