// The search page's sliders: a click's height gives the value (the larger at
// the top), and a knob drawn at a value's height gives that value back where
// the track has a pixel for every value.
#include "screens/squad/spieler_suche_screen.h"

#include <gtest/gtest.h>

namespace {

TEST(SpielerSucheRegler, TheEndsOfTheTrackAreTheEndsOfTheRange) {
  struct Fall {
    int hoehe, min, max;
  };
  for (const Fall& f : {Fall{57, 16, 42}, Fall{57, 1, 999}, Fall{2, 1, 999}}) {
    EXPECT_EQ(Spieler_Suche_Regler_Wert(0, f.hoehe, f.min, f.max), f.max) << f.max;
    EXPECT_EQ(Spieler_Suche_Regler_Wert(f.hoehe - 1, f.hoehe, f.min, f.max), f.min) << f.max;
    // Beyond the track: clamped, not past the range.
    EXPECT_EQ(Spieler_Suche_Regler_Wert(-20, f.hoehe, f.min, f.max), f.max);
    EXPECT_EQ(Spieler_Suche_Regler_Wert(f.hoehe + 20, f.hoehe, f.min, f.max), f.min);
    EXPECT_EQ(Spieler_Suche_Regler_Y(f.max, f.hoehe, f.min, f.max), 0);
    EXPECT_EQ(Spieler_Suche_Regler_Y(f.min, f.hoehe, f.min, f.max), f.hoehe - 1);
  }
}

TEST(SpielerSucheRegler, EveryAgeComesBackFromTheHeightItIsDrawnAt) {
  for (int alter = 16; alter <= 42; ++alter)
    EXPECT_EQ(Spieler_Suche_Regler_Wert(Spieler_Suche_Regler_Y(alter, 57, 16, 42), 57, 16, 42), alter);
  // Strengths, more than the pixels: higher values never sit lower.
  for (int s = 2; s <= 999; ++s)
    EXPECT_LE(Spieler_Suche_Regler_Y(s, 57, 1, 999), Spieler_Suche_Regler_Y(s - 1, 57, 1, 999));
}

}  // namespace
