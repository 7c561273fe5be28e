// The start screen in the whole program as a player leaves it standing: the
// mouse rests on the picture, away from the buttons, and the screen's loop
// rests between its looks, waiting for his hand; over a button the glow
// rises at the pace of its steps, and then the loop rests again.
#include <gtest/gtest.h>

#include <cstdint>

#include "host/skript.h"
#include "menu/hotspot.h"
#include "menu/intro.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

TEST(StartbildRuheProgramm, TheStillStartScreenRestsUntilThePlayerMoves) {
  static Hotspot_Ruhe_Stand ruhig, gluehen, gegluehte;
  ruhig = gluehen = gegluehte = Hotspot_Ruhe_Stand{};
  testhilfe::eingabe_neu();
  skript::warten(300);
  skript::maus_bewegen(320, 250);  // on the picture, between logo and buttons
  skript::warten(100);
  skript::aufruf([] { Hotspot_Ruhe_Abholen(); });
  for (int i = 0; i < 30; ++i) skript::warten(100);
  skript::aufruf([] { ruhig = Hotspot_Ruhe_Abholen(); });
  skript::maus_bewegen(INTRO_KNOPF_X[1] + 60, INTRO_KNOPF_Y + 20);
  skript::aufruf([] { Hotspot_Ruhe_Abholen(); });
  // Looked at step by step until the glow is full.
  static void (*beobachten)() = [] {
    const Hotspot_Element* knopf = Intro_Liste()->naechstes->naechstes->naechstes;
    if (knopf->glow_stufe < HOTSPOT_GLOW_MAX) {
      skript::aufruf(beobachten);
      return;
    }
    gluehen = Hotspot_Ruhe_Abholen();
    for (int i = 0; i < 10; ++i) skript::warten(100);
    skript::aufruf([] { gegluehte = Hotspot_Ruhe_Abholen(); });
    skript::schliessen();
  };
  skript::aufruf(beobachten);
  const testhilfe::Programmlauf l = testhilfe::programm_laufen_lassen("startbild_ruhe", "", nullptr,
                                                                      testhilfe::SKRIPT_VON_ANFANG);
  EXPECT_TRUE(l.fehlertexte.empty());

  // Every step at rest asks for the longest rest: nothing of the screen is due.
  ASSERT_GT(ruhig.schritte, 0u);
  EXPECT_EQ(ruhig.ms, ruhig.schritte * HOTSPOT_RUHE_MS) << ruhig.schritte << " steps asked " << ruhig.ms << " ms";
  // The glow keeps its pace: one level a step, no rest between.
  ASSERT_GT(gluehen.schritte, 0u);
  EXPECT_EQ(gluehen.ms, 0u);
  // Lit, the button waits for the click.
  ASSERT_GT(gegluehte.schritte, 0u);
  EXPECT_EQ(gegluehte.laengste, HOTSPOT_RUHE_MS);
}

}  // namespace
