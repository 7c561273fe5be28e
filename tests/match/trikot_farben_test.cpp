/*
 * Checks the two halves of kit colouring, which meet in shared entry numbers. One half fills a
 * 256-entry table per figure that redirects colour entries by side, skin tone and hair step; the
 * other writes the clubs' colours into a 768-byte palette at the entries the table points to. So
 * an away figure's entry 236 is sent to 222, where the palette holds the away main colour. A
 * club's colours are RGB triples: the main colours of three kits, then their second colours, then
 * further parts.
 */
#include "match/trikot_farben.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

using Farben = std::array<uint8_t, TRIKOT_FARBEN_BYTES>;

// Packs the triples one after another in list order; triples left out stay zero, which is black.
// The copy has no bounds check, so a list must not hold more triples than fit in
// TRIKOT_FARBEN_BYTES.
Farben farben(std::initializer_list<std::array<uint8_t, 3>> kits) {
  Farben f{};
  int i = 0;
  for (const auto& k : kits) std::memcpy(f.data() + 3 * i++, k.data(), 3);
  return f;
}

// The channel is quartered with integer division before the step is subtracted: 200 at step 12
// gives 50 - 12 = 38, and 23 at step 6 gives 5 - 6, held at 0.
TEST(TrikotFarben, ShadesDarkenInStepsOfSixAndStopAtBlack) {
  struct Fall {
    int kanal, k, erwartet;
  } faelle[] = {{200, 12, 38}, {200, 0, 50}, {255, 6, 57}, {23, 6, 0}, {24, 6, 0}, {28, 6, 1}, {0, 0, 0}};
  for (const Fall& f : faelle) EXPECT_EQ(Farbe_Schattieren(f.kanal, f.k), f.erwartet) << f.kanal << " " << f.k;
}

// The tone is added to the entry number and the sum is capped at 174: with tone 7, entry 167 just
// reaches 174 and 168 would be 175, so both end there.
TEST(TrikotFarben, SkinShadesMoveByTheToneAndStopAtTheLastSkinEntry) {
  uint8_t t[256];
  struct Fall {
    int haut;
    std::array<int, 7> erwartet;  // entries 162..168
  } faelle[] = {{0, {162, 163, 164, 165, 166, 167, 168}},
                {5, {167, 168, 169, 170, 171, 172, 173}},
                {7, {169, 170, 171, 172, 173, 174, 174}},
                {15, {174, 174, 174, 174, 174, 174, 174}}};
  for (const Fall& f : faelle) {
    Trikot_Farben_Waehlen(Farbe_Nibble_Setzen_Niedrig(0, f.haut), t, 0, 0);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(t[162 + i], f.erwartet[i]) << "tone " << f.haut << " entry " << 162 + i;
  }
}

TEST(TrikotFarben, HairNeverTakesAKitEntryOfEitherSide) {
  uint8_t t[256];
  // Covers the skin entries 162 to 174 as well as the kit ranges of both sides.
  auto im_trikot = [](int e) {
    return (e >= 154 && e <= 161) || (e >= 177 && e <= 191) || (e >= 200 && e <= 206) || (e >= 218 && e <= 245) ||
           (e >= 162 && e <= 174);
  };
  for (int haar = 0; haar < 16; ++haar)
    for (int seite = 0; seite < 2; ++seite) {
      Trikot_Farben_Waehlen(Farbe_Nibble_Setzen_Hoch(0, haar), t, seite, 0);
      EXPECT_EQ(t[TRIKOT_HAAR_BILD], TRIKOT_HAAR_ERSTE + haar);
      EXPECT_FALSE(im_trikot(t[TRIKOT_HAAR_BILD])) << "hair step " << haar;
    }
}

// The neutral table is built for side 1 on purpose: its single grey must win over the away
// mapping.
TEST(TrikotFarben, TheAwaySideWearsItsOwnRangeAndANeutralFigureOneGrey) {
  uint8_t heim[256], gast[256], neutral[256];
  Trikot_Farben_Waehlen(0, heim, 0, 0);
  Trikot_Farben_Waehlen(0, gast, 1, 0);
  Trikot_Farben_Waehlen(0, neutral, 1, 1);
  struct Bereich {
    int von, bis, gast;
  } bereiche[] = {{236, 240, 222}, {241, 245, 227}, {234, 235, 220}, {232, 233, 218},
                  {185, 186, 177}, {188, 191, 180}, {202, 206, 157}, {200, 201, 154}};
  for (const Bereich& b : bereiche)
    for (int i = b.von; i <= b.bis; ++i) {
      EXPECT_EQ(heim[i], i);
      EXPECT_EQ(gast[i], b.gast + i - b.von) << i;
    }
  for (int i = 232; i <= 245; ++i) EXPECT_EQ(neutral[i], TRIKOT_NEUTRAL) << i;
  EXPECT_EQ(gast[10], 10);
}

TEST(TrikotFarben, TheAwayClubChangesToTheFirstKitThatDiffersEnoughOnItsOwn) {
  // All three home main colours are the same red, so the result does not hang on which one is
  // compared. The shorter away lists leave their second colours black against white here, yet near
  // main colours still lose.
  const Farben rot = farben({{200, 0, 0}, {200, 0, 0}, {200, 0, 0}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}});
  struct Fall {
    const char* name;
    Farben gast;
    int wahl;
  } faelle[] = {
      {"a different first kit", farben({{0, 0, 200}, {200, 0, 0}, {200, 0, 0}}), 0},
      {"identical kits: the first kit", rot, 0},
      {"the second kit differs", farben({{200, 0, 0}, {0, 200, 200}, {200, 0, 0}}), 1},
      // 250 and 100 away do not add up to a kit that differs: the third one does.
      {"two near kits, a far third", farben({{200, 250, 0}, {200, 100, 0}, {0, 200, 200}}), 2},
      {"three near kits", farben({{200, 250, 0}, {200, 100, 0}, {150, 0, 0}}), 0},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Trikot_Auswaerts_Wahl(rot.data(), f.gast.data()), f.wahl) << f.name;
}

TEST(TrikotFarben, ThePaletteTakesTheChosenAwayKitInShadesAndLeavesTheRest) {
  const Farben heim = farben({{200, 0, 0},
                              {0, 0, 0},
                              {0, 0, 0},
                              {255, 255, 255},
                              {0, 0, 0},
                              {0, 0, 0},
                              {10, 20, 30},
                              {40, 50, 60},
                              {70, 80, 90},
                              {100, 110, 120},
                              {130, 140, 150},
                              {160, 170, 180}});
  // The away club's first kit stays equal to the home one, which forces the choice to the second
  // kit, main colour at triple 1 and second colour at triple 4.
  Farben gast = heim;
  const uint8_t blau[3] = {0, 0, 200}, gelb[3] = {240, 240, 0};
  std::memcpy(gast.data() + 3, blau, 3);  // second kit: blue with yellow
  std::memcpy(gast.data() + 12, gelb, 3);
  uint8_t palette[768];
  std::memset(palette, 0xAB, sizeof palette);
  Trikot_Palette_Bauen(heim.data(), gast.data(), palette);
  // Five shades, six apart: 200 runs 50, 44, 38, 32, 26 and 240 runs from 60 down to 36.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(palette[3 * (236 + i)], Farbe_Schattieren(200, 6 * i));
    EXPECT_EQ(palette[3 * (222 + i) + 2], Farbe_Schattieren(200, 6 * i)) << "away main, shade " << i;
    EXPECT_EQ(palette[3 * (227 + i)], Farbe_Schattieren(240, 6 * i)) << "away second, shade " << i;
  }
  EXPECT_EQ(palette[3 * 200 + 1], 110 / 4);  // home part 9
  EXPECT_EQ(palette[3 * 154 + 1], 110 / 4);  // away part 9
  EXPECT_EQ(palette[3 * 10], 0xAB);

  // Refilled because the first build wrote entry 222; only then does 0xAB there prove that a
  // missing away club writes nothing to it.
  std::memset(palette, 0xAB, sizeof palette);
  Trikot_Palette_Bauen(heim.data(), nullptr, palette);
  EXPECT_EQ(palette[3 * 236], 50);
  EXPECT_EQ(palette[3 * 222], 0xAB);
}

}  // namespace
