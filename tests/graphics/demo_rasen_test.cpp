// The demo installation's pitch pictures: the six mowing looks of a stadium
// are six different pictures, in both directions of view.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/resfile.h"
#include "match/spielansicht.h"
#include "support/umgebung.h"

namespace {

// Copies the pixels into a vector of their own, because the caller frees the bitmap right after.
// The arithmetic counts 16-bit pixels, not bytes, so the bitmap must have been loaded at depth 16.
std::vector<uint16_t> pixel(const Bitmap* b) {
  const auto* p = reinterpret_cast<const uint16_t*>(b->pixel);
  return {p, p + static_cast<std::size_t>(b->breite) * b->hoehe};
}

TEST(DemoRasen, TheSixMowingLooksDifferInBothDirections) {
  const int handle = Init_ResFile((testhilfe::demo_app() + "/resfile/resf_scr.res").c_str());
  ASSERT_GE(handle, 0);
  for (int richtung = 0; richtung < 2; ++richtung) {
    SCOPED_TRACE(richtung);
    std::vector<std::vector<uint16_t>> looks;
    for (int muster = 0; muster < 6; ++muster) {
      // The two directions of a look lie next to each other: look 2 in direction 1 is entry 2 * 2
      // + 1 = 5 after the first.
      Bitmap* b = Resource_Grafik_Offen_Laden(handle, ANSICHT_HINTERGRUND_ERSTER + 2 * muster + richtung, 16);
      ASSERT_NE(b, nullptr) << muster;
      looks.push_back(pixel(b));
      Bitmap_Befreien(b);
    }
    // Starting b at a + 1 compares each pair once, 15 pairs for six looks.
    for (std::size_t a = 0; a < looks.size(); ++a)
      for (std::size_t b = a + 1; b < looks.size(); ++b) EXPECT_NE(looks[a], looks[b]) << a << " / " << b;
  }
  DeInit_ResFile(handle);
}

}  // namespace
