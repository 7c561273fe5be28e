// A test fixture with the screen open on the headless display: 640 x 480 at
// 16 bits, page 0 the drawing target.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/screen.h"
#include "host/video.h"

class Offene_Seite : public ::testing::Test {
 public:
  static constexpr int W = 640, H = 480;

 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(host::window_create("Veltra test")); }
  void SetUp() override { ASSERT_EQ(Screen_Oeffnen(W, H, 16), 1); }
  void TearDown() override { Screen_Schliessen(); }

  static Bitmap* seite() { return Screen_Seiten.seite[0]; }
  // The display shows exactly what the memory copy holds.
  static bool anzeige_gleich_speicher() {
    const std::vector<uint16_t> flaeche = host::display_pixels();
    return std::memcmp(flaeche.data(), Screen_Seiten.speicher, flaeche.size() * 2) == 0;
  }
};
