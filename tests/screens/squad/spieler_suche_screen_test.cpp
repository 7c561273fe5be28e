// The search page's sliders: a click's height gives the value (the larger at
// the top), and a knob drawn at a value's height gives that value back where
// the track has a pixel for every value. A zone's corner handle moves its own
// corner only, and never off the grid.
#include "screens/squad/spieler_suche_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(SpielerSucheEcke, EachHandleMovesItsOwnCornerWithinTheGrid) {
  // The zone rows 5..10, columns 3..8 (row 0 the own goal line, the top of
  // the small pitch the far end).
  struct Fall {
    int ecke, zeile, spalte;
    int unten, oben, links, rechts;
  };
  // clang-format off
  const Fall faelle[] = {
      {0, 20, 1, 5, 20, 1, 8},     // left top: the top row and the left column
      {1, 12, 15, 5, 12, 3, 15},   // right top
      {2, 2, 0, 2, 10, 0, 8},      // left bottom
      {3, 0, 16, 0, 10, 3, 16},    // right bottom
      {0, 40, -5, 5, 26, 0, 8},    // beyond the grid: held at its last row and column
      {3, -3, 30, 0, 10, 3, 16},
      {0, 2, 6, 2, 5, 6, 8},       // dragged below the bottom: the zone turns over, whole
  };
  // clang-format on
  for (const Fall& f : faelle) {
    uint16_t von = 5 * 17 + 8, bis = 10 * 17 + 3;  // corners given in any order
    Spieler_Suche_Ecke_Setzen(f.ecke, f.zeile, f.spalte, &von, &bis);
    EXPECT_EQ(std::min(von / 17, bis / 17), f.unten) << f.ecke << " " << f.zeile;
    EXPECT_EQ(std::max(von / 17, bis / 17), f.oben) << f.ecke << " " << f.zeile;
    EXPECT_EQ(std::min(von % 17, bis % 17), f.links) << f.ecke << " " << f.spalte;
    EXPECT_EQ(std::max(von % 17, bis % 17), f.rechts) << f.ecke << " " << f.spalte;
    EXPECT_LE(std::max(von, bis), 26 * 17 + 16);
  }
}

}  // namespace
