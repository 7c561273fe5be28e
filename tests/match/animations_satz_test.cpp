// The animation sets: their numbering, the rows the view and the engine rely
// on, the frame times the match module derives, and resource numbers that do
// not collide.
#include "match/animations_satz.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "match/spielfeld_physik.h"

namespace {

TEST(AnimationsSatz, TheTellingRowsAndTheDerivedFrameTimes) {
  // Ms_Pro_Bild and Tempo_Faktor are derived values, so the preparation has to run before the rows
  // are compared.
  Spielfeld_Vorlagen_Vorbereiten();
  const struct {
    int32_t nummer;
    const char* name;
    int32_t ressource, bilder;
    float bps;
    int32_t art, tempo;
    // Both expected values follow from the columns before them: ms is 1000 / bps and tempo_faktor
    // is tempo * bps. For "SPRINT", 1000 / 14 is about 71.4 and 50 * 14 = 700.
    float ms, tempo_faktor;
  } faelle[] = {
      {0, "STEHEN 1", 2886, 8, 1.0f, 256, 0, 1000.0f, 0.0f},
      {2, "GEHEN", 2878, 8, 10.0f, 256, 20, 100.0f, 200.0f},
      {3, "LAUFEN", 2870, 8, 10.0f, 256, 40, 100.0f, 400.0f},
      {4, "SPRINT", 2902, 8, 14.0f, 256, 50, 1000.0f / 14.0f, 700.0f},
      {35, "TORW FAUSTABWEHR", 2966, 8, 18.0f, 257, 50, 1000.0f / 18.0f, 900.0f},
      {43, "TORW SPRINT O BALL", 3047, 8, 25.0f, 256, 20, 40.0f, 500.0f},
      {101, "HAKELN", 2958, 8, 16.0f, 257, 20, 62.5f, 320.0f},  // the frames of "SCHUSS FEST"
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const Animations_Satz* a = Animations_Satz_Holen(f.nummer);
    // A missing set ends the whole test here, because the checks below dereference the pointer.
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->Name, f.name);
    EXPECT_EQ(a->Erste_Ressource, f.ressource);
    EXPECT_EQ(a->Bilder, f.bilder);
    EXPECT_FLOAT_EQ(a->Bilder_Pro_Sekunde, f.bps);
    EXPECT_EQ(a->Art, f.art);
    EXPECT_EQ(a->Tempo, f.tempo);
    EXPECT_FLOAT_EQ(a->Ms_Pro_Bild, f.ms);
    EXPECT_FLOAT_EQ(a->Tempo_Faktor, f.tempo_faktor);
  }
  EXPECT_FLOAT_EQ(Animations_Satz_Holen(35)->Reichweite, 310.0f);
  EXPECT_EQ(Animations_Satz_Wirkbild(*Animations_Satz_Holen(35)), 3);
  EXPECT_EQ(Animations_Satz_Wirkbild(*Animations_Satz_Holen(88)), -9);  // the referee never meets the ball
  EXPECT_FLOAT_EQ(Animations_Satz_Holen(74)->Faktor, 190.0f);           // the diving header
  // The umlaut is the single Windows-1252 byte 0xC4. The escape ends there because N is no hex
  // digit.
  EXPECT_STREQ(Animations_Satz_Holen(45)->Name, "TORW F\xC4NGT SEITLICH OBEN");
  // Valid numbers run from 0 to ANIMATIONS_SAETZE - 1; one step beyond either end gives null.
  EXPECT_EQ(Animations_Satz_Holen(-1), nullptr);
  EXPECT_EQ(Animations_Satz_Holen(ANIMATIONS_SAETZE), nullptr);
}

TEST(AnimationsSatz, FixedObjectsStandOnTheCornersAndTheGoalLines) {
  // The corners span 10800 by 6806. Sets 16 and 31 stand halfway along the goal lines, 6806 / 2 =
  // 3403, at z = 300.
  const struct {
    int32_t nummer;
    float x, y, z;
  } faelle[] = {{12, 0, 0, 0},        {13, 10800, 0, 0},  {14, 0, 6806, 0},
                {15, 10800, 6806, 0}, {16, 0, 3403, 300}, {31, 10800, 3403, 300}};
  for (const auto& f : faelle) {
    const Animations_Satz& a = *Animations_Satz_Holen(f.nummer);
    EXPECT_FLOAT_EQ(a.Pos_X, f.x) << f.nummer;
    EXPECT_FLOAT_EQ(a.Pos_Y, f.y) << f.nummer;
    EXPECT_FLOAT_EQ(a.Pos_Z, f.z) << f.nummer;
  }
}

TEST(AnimationsSatz, EverySetNamesItsOwnFramesAndNoTwoSetsShareOne) {
  std::map<int32_t, int32_t> besitzer;  // resource -> set
  for (int32_t n = 0; n < ANIMATIONS_SAETZE; ++n) {
    const Animations_Satz& a = *Animations_Satz_Holen(n);
    EXPECT_EQ(a.Nummer, n);
    EXPECT_TRUE(a.Bilder == 1 || a.Bilder == 2 || a.Bilder == 8) << n;
    EXPECT_TRUE(a.Art == ANIMATION_WIEDERHOLT || a.Art == ANIMATION_EINMALIG) << n;
    EXPECT_GT(std::strlen(a.Name), 0u) << n;
    const int32_t w = Animations_Satz_Wirkbild(a);
    // The frame is an index from 0 to Bilder - 1, with -9 standing for none.
    EXPECT_TRUE(w == -9 || (w >= 0 && w < a.Bilder)) << n;
    // The hooking reuses the hard shot's frames, the four corner flags one picture.
    if (n == 101 || (n >= 13 && n <= 15)) continue;
    // A set owns Bilder consecutive numbers, so set 0 holds 2886 to 2893. Set 12 still claims the
    // flags' shared picture here.
    for (int32_t k = 0; k < a.Bilder; ++k) {
      const int32_t r = a.Erste_Ressource + k;
      EXPECT_TRUE(r >= 2870 && r <= 3665) << n;
      // emplace keeps an existing entry, so on a clash besitzer[r] still names the first owner for
      // the message.
      EXPECT_TRUE(besitzer.emplace(r, n).second) << n << " and " << besitzer[r] << " share " << r;
    }
  }
}

}  // namespace
