#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "host/input.h"
#include "host/skript.h"
#include "host/video.h"
#include "support/umgebung.h"

namespace {

TEST(Tasten, KeysBecomeVirtualKeyCodesLettersByLayoutTheRestByPosition) {
  struct Fall {
    const char* name;
    int scancode, keycode, code;
  };
  const Fall faelle[] = {
      {"letter", SDL_SCANCODE_A, 'a', 'A'},
      {"German Z sits where the US Y is", SDL_SCANCODE_Y, 'z', 'Z'},
      {"letter of a non-Latin layout", SDL_SCANCODE_Q, 0x439, 'Q'},
      {"digit", SDL_SCANCODE_7, '7', '7'},
      {"zero", SDL_SCANCODE_0, '0', '0'},
      {"return", SDL_SCANCODE_RETURN, SDLK_RETURN, 13},
      {"keypad enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13},
      {"escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27},
      {"backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 8},
      {"tab", SDL_SCANCODE_TAB, SDLK_TAB, 9},
      {"left", SDL_SCANCODE_LEFT, SDLK_LEFT, 37},
      {"up", SDL_SCANCODE_UP, SDLK_UP, 38},
      {"right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, 39},
      {"down", SDL_SCANCODE_DOWN, SDLK_DOWN, 40},
      {"delete", SDL_SCANCODE_DELETE, SDLK_DELETE, 46},
      {"home", SDL_SCANCODE_HOME, SDLK_HOME, 36},
      {"end", SDL_SCANCODE_END, SDLK_END, 35},
      {"shift", SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 16},
      {"u umlaut", SDL_SCANCODE_LEFTBRACKET, 0xFC, 0xBA},
      {"plus", SDL_SCANCODE_RIGHTBRACKET, '+', 0xBB},
      {"comma", SDL_SCANCODE_COMMA, ',', 0xBC},
      {"minus", SDL_SCANCODE_SLASH, '-', 0xBD},
      {"period", SDL_SCANCODE_PERIOD, '.', 0xBE},
      {"o umlaut", SDL_SCANCODE_SEMICOLON, 0xF6, 0xC0},
      {"sharp s", SDL_SCANCODE_MINUS, 0xDF, 0xDB},
      {"a umlaut", SDL_SCANCODE_APOSTROPHE, 0xE4, 0xDE},
      {"same position on a US layout", SDL_SCANCODE_APOSTROPHE, '\'', 0xDE},
      {"no code", SDL_SCANCODE_APPLICATION, SDLK_APPLICATION, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(host::virtual_key(f.scancode, f.keycode), f.code);
  }
}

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
