#include <gtest/gtest.h>

#include <cstdio>

#include "host/skript.h"
#include "host/video.h"
#include "support/umgebung.h"

namespace {

TEST(Seite, CaptureWritesTheSurfaceAsATopDownTrueColourPicture) {
  ASSERT_TRUE(host::window_create("test"));
  ASSERT_TRUE(host::display_open(640, 480));
  int pitch = 0;
  uint16_t* p = host::display_lock(0, 0, 2, 1, &pitch);
  ASSERT_NE(p, nullptr);
  p[0] = 0xF800;  // red
  p[1] = 0x07E0;  // green
  host::display_unlock();

  const std::string pfad = testhilfe::temp_ordner("seite") + "/seite.tga";
  ASSERT_TRUE(host::skript::seite_speichern(pfad));
  host::display_close();
  EXPECT_FALSE(host::skript::seite_speichern(pfad));  // nothing to capture

  const std::string bild = testhilfe::datei_lesen(pfad);
  ASSERT_EQ(bild.size(), 18u + 640u * 480u * 3u);
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bild[i]); };
  EXPECT_EQ(byte(2), 2);                      // uncompressed true colour
  EXPECT_EQ(byte(12) | byte(13) << 8, 640);   // width
  EXPECT_EQ(byte(14) | byte(15) << 8, 480);   // height
  EXPECT_EQ(byte(16), 24);                    // bits per pixel
  EXPECT_EQ(byte(17), 0x20);                  // first row at the top
  // Blue, green, red per pixel: red, green, then black.
  const std::string erwartet = {0, 0, '\xFF', 0, '\xFF', 0, 0, 0, 0};
  EXPECT_EQ(bild.substr(18, 9), erwartet);
}

}  // namespace
