// The start screen on the installation's pictures, driven by the input script.
#include "menu/intro.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <vector>

#include "bildschirm.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/mauszeiger.h"
#include "host/ending.h"
#include "menu/hotspot.h"
#include "platform/fenster.h"
#include "platform/timer.h"

namespace {

namespace skript = host::skript;

// Every test queues its input first and then calls Intro_Setup, which works through the script in
// its own loop and returns the button's number, or -1 without a choice.
class Startbild : public menu_test::Bildschirm_Mit_Installation {
 protected:
  void SetUp() override {
    Bildschirm_Mit_Installation::SetUp();
    Mauszeiger_Laden(0);
  }
  // Undoes SetUp in reverse: the pointers loaded on top of the base fixture go before the base is
  // torn down.
  void TearDown() override {
    Mauszeiger_Alle_Befreien();
    Bildschirm_Mit_Installation::TearDown();
  }
  // Aims 60 right of and 20 below the button's corner, and only queues the click.
  static void knopf(int i) { skript::klicken(INTRO_KNOPF_X[i] + 60, INTRO_KNOPF_Y + 20); }
  static uint16_t pixel(int x, int y) { return Screen_Seiten.speicher[y * 640 + x]; }
};

TEST_F(Startbild, EachButtonIsChosenAndTheScreenWaitsASecondBeforeItGoes) {
  for (int i = INTRO_NEUES_SPIEL; i <= INTRO_EDITOR; ++i) {
    SCOPED_TRACE(i);
    knopf(i);
    const uint32_t start = Win95_Get_Zeit();
    EXPECT_EQ(Intro_Setup(), i);
    EXPECT_GE(Win95_Get_Zeit() - start, 1000u);
    // Gone: the pictures are freed, the darkened screen shows on the front page.
    EXPECT_EQ(Intro_Liste()->bild, nullptr);
    EXPECT_EQ(Screen_Ist_Seite(), 1);
  }
}

TEST_F(Startbild, AQuitRequestReturnsMinusOneAfterTheWait) {
  skript::maus_bewegen(300, 200);
  skript::schliessen();
  const uint32_t start = Win95_Get_Zeit();
  EXPECT_EQ(Intro_Setup(), -1);
  EXPECT_GE(Win95_Get_Zeit() - start, 1000u);
}

// A signal (or the window or display gone) ends the program without the
// second's wait: a logout or shutdown waits on it.
TEST_F(Startbild, AnEndFromOutsideGoesWithoutTheWait) {
  skript::maus_bewegen(300, 200);
  // Called directly, not queued, so the end is already pending when Intro_Setup starts.
  host::end_from_outside(host::End_Cause::signal, SIGTERM);
  const uint32_t start = Win95_Get_Zeit();
  EXPECT_EQ(Intro_Setup(), -1);
  EXPECT_LT(Win95_Get_Zeit() - start, 1000u);
  // Both the recorded end and Beenden_Flag outlive the test, so they are cleared here for the
  // tests that follow.
  host::end_reset();
  Beenden_Flag = 0;
}

TEST_F(Startbild, PicturesThatDoNotLoadSkipTheLoopAndDarkenTheScreen) {
  // A white page makes the darkening checkable: each channel goes from 255 to 255 * 68 / 128 = 135
  // in whole numbers, 68 being 128 - 60.
  Bitmap_Rechteck_Fuellen(Screen_Seiten.seite[0], 0, 0, 640, 480, 0xFFFF);
  DeInit_ResFile(handles[0]);
  // The fixture and the resource table each hold the handle; both become -1 so that neither still
  // names the closed file.
  handles[0] = Resource_Datei_Tabelle[0].handle = -1;
  const uint32_t start = Win95_Get_Zeit();
  EXPECT_EQ(Intro_Setup(), -1);
  EXPECT_LT(Win95_Get_Zeit() - start, 1000u);
  // A quit request also returns -1; the flag still at 0 tells this case apart.
  EXPECT_EQ(Beenden_Flag, 0);
  // White darkened by 60 of 128.
  EXPECT_EQ(pixel(320, 240), Grafik_Farbe_256(255 * 68 / 128, 255 * 68 / 128, 255 * 68 / 128));
}

TEST_F(Startbild, TheButtonUnderTheMouseGlowsAndShowsTheClickingHand) {
  std::vector<uint16_t> ruhig, gluehend;
  // No pointer has the number -1, so a callback that never ran fails the checks below.
  int zeiger_knopf = -1, zeiger_feld = -1;
  skript::maus_bewegen(300, 200);
  skript::warten(20);
  skript::aufruf([&] { ruhig.assign(Screen_Seiten.speicher, Screen_Seiten.speicher + 640 * 480); });
  skript::maus_bewegen(INTRO_KNOPF_X[1] + 60, INTRO_KNOPF_Y + 20);
  // Ten short waits instead of one long one, because a hot spot's glow climbs one level per step.
  for (int i = 0; i < 10; ++i) skript::warten(20);
  skript::aufruf([&] {
    gluehend.assign(Screen_Seiten.speicher, Screen_Seiten.speicher + 640 * 480);
    zeiger_knopf = Mauszeiger_Aktuell();
  });
  skript::maus_bewegen(300, 200);
  skript::warten(20);
  skript::aufruf([&] { zeiger_feld = Mauszeiger_Aktuell(); });
  // Queued last, so the loop ends only after both looks at the pointer.
  skript::schliessen();
  Intro_Setup();

  EXPECT_EQ(zeiger_knopf, 6);
  EXPECT_EQ(zeiger_feld, 0);
  ASSERT_EQ(gluehend.size(), ruhig.size());
  // The halo reaches above the second button; the third stays as it was.
  const int ueber = (INTRO_KNOPF_Y - 4) * 640;
  EXPECT_NE(gluehend[ueber + INTRO_KNOPF_X[1] + 70], ruhig[ueber + INTRO_KNOPF_X[1] + 70]);
  EXPECT_EQ(gluehend[ueber + INTRO_KNOPF_X[2] + 70], ruhig[ueber + INTRO_KNOPF_X[2] + 70]);
}

TEST_F(Startbild, HeadlessWithoutAScriptTheNewGameIsChosenAtOnce) {
  const uint32_t start = Win95_Get_Zeit();
  EXPECT_EQ(Intro_Setup(), INTRO_NEUES_SPIEL);
  // The bound lies above 1000 to leave room for the second's wait after a choice.
  EXPECT_LT(Win95_Get_Zeit() - start, 1500u);
  EXPECT_TRUE(geloggt("Intro_Setup: keine Eingabe"));
}

TEST_F(Startbild, TheStatusLampsShowTheirTwoStates) {
  Intro_Statuslampen(0, 1);
  const uint16_t aus = pixel(617, 475), an = pixel(626, 475);
  EXPECT_NE(aus, an);
  EXPECT_EQ(pixel(614, 472), 1);  // a dark rim
  // Swapping the arguments swaps the colours: the first sets the left lamp, the second the right.
  Intro_Statuslampen(1, 0);
  EXPECT_EQ(pixel(617, 475), an);
  EXPECT_EQ(pixel(626, 475), aus);
}

}  // namespace
