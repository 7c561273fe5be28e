#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "host/host.h"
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
  EXPECT_EQ(byte(2), 2);                     // uncompressed true colour
  EXPECT_EQ(byte(12) | byte(13) << 8, 640);  // width
  EXPECT_EQ(byte(14) | byte(15) << 8, 480);  // height
  EXPECT_EQ(byte(16), 24);                   // bits per pixel
  EXPECT_EQ(byte(17), 0x20);                 // first row at the top
  // Blue, green, red per pixel: red, green, then black.
  const std::string erwartet = {0, 0, '\xFF', 0, '\xFF', 0, 0, 0, 0};
  EXPECT_EQ(bild.substr(18, 9), erwartet);
}

}  // namespace

namespace {

// Exit code of the windowless run below: 0 when all held, else the first check that failed.
int ohne_fenster() {
  host::set_windowless(true);
  if (!host::headless()) return 2;
  if (!host::window_create("test") || !host::window_exists()) return 3;
  // Nothing of SDL's video: no window, so no renderer and no texture either.
  if (host::sdl_window() != nullptr || SDL_WasInit(SDL_INIT_VIDEO) != 0) return 4;
  if (!host::display_open(640, 480)) return 5;
  int pitch = 0;
  uint16_t* p = host::display_lock(10, 20, 1, 1, &pitch);
  if (p == nullptr || pitch != 1280) return 6;
  *p = 0xF800;
  host::display_unlock();
  host::display_present(true);
  host::display_wait_vblank();
  // The page in memory holds the drawing, and a capture still reads it.
  const std::vector<uint16_t> seite = host::display_pixels();
  if (seite.size() != 640u * 480u || seite[20 * 640 + 10] != 0xF800) return 7;
  if (!host::skript::seite_speichern(testhilfe::temp_ordner("ohne_fenster") + "/seite.tga")) return 8;
  host::window_close();
  if (host::window_exists() || host::display_is_open() || SDL_WasInit(SDL_INIT_VIDEO) != 0) return 9;
  return 0;
}

TEST(OhneFenster, DrawsIntoThePageOnlyWithNoSdlWindow) {
  // In a process of its own, started afresh (as every death test's child is):
  // the window is one per process, and an earlier test of this program may
  // have made it.
  EXPECT_EXIT(std::exit(ohne_fenster()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
