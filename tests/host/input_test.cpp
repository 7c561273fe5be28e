/*
 * Checks how SDL events become the game's input and how that input waits until the game asks for
 * it. Two tests run tables of cases through the conversions virtual_key and sdl_input, with no
 * queue between. The others script input through host::skript, let alles_nehmen pump the messages,
 * and only then read what has arrived as button events or as text. That pending input and the held
 * buttons outlive a single test, so these tests call input_reset before each run and again at
 * their end.
 */
#include "host/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/cp1252.h"
#include "host/skript.h"

namespace {

// A Latin letter takes its code from the keycode, so the key at the US Y position that yields 'z'
// gives 'Z'. Where the layout's letter is not Latin, as with 0x439, the position decides and gives
// 'Q'. Punctuation and umlaut keys go by position alone: the apostrophe key gives 0xDE whether its
// keycode is 0xE4 or a quote mark.
TEST(Tasten, KeysBecomeVirtualKeyCodesLettersByLayoutTheRestByPosition) {
  struct Fall {
    const char* name;
    // The first two are SDL's position and layout name of the key; the last is the result
    // expected, where 0 means the key has no code.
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

TEST(Ereignisse, SdlEventsBecomeTheInputTheyStandFor) {
  struct Fall {
    const char* name;
    std::function<void(SDL_Event&)> ereignis;
    // What sdl_input must return. When false, the expected values after it are mere filler and are
    // not compared.
    bool gilt;
    host::Input::Kind art;
    // Their meaning depends on the kind: a button has number, down and click count; a key has code
    // and down; activate has 1 for gained and 0 for lost; the wheel has its direction.
    int a, b, c;
  };
  // SDL counts y as positive away from the user, and a flipped wheel reverses that. Only the
  // direction is expected, not the distance: -2 gives 1, just as a flipped 1 does.
  auto rad = [](int y, bool umgedreht) {
    return [=](SDL_Event& e) {
      e.type = SDL_MOUSEWHEEL, e.wheel.y = y;
      e.wheel.direction = umgedreht ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    };
  };
  auto fenster = [](uint8_t art) { return [=](SDL_Event& e) { e.type = SDL_WINDOWEVENT, e.window.event = art; }; };
  // clang-format off
  const Fall faelle[] = {
      {"wheel away from the user is up", rad(1, false), true, host::Input::wheel, -1, 0, 0},
      {"wheel towards the user is down", rad(-2, false), true, host::Input::wheel, 1, 0, 0},
      {"flipped wheel", rad(1, true), true, host::Input::wheel, 1, 0, 0},
      {"sideways only", rad(0, false), false, host::Input::wheel, 1, 0, 0},
      {"second click of a double click",
       [](SDL_Event& e) {
         // A double click adds no kind of its own: its second press is an ordinary button event
         // whose click count of 2 ends up in c.
         e.type = SDL_MOUSEBUTTONDOWN, e.button.button = SDL_BUTTON_LEFT, e.button.clicks = 2;
       },
       true, host::Input::button, 1, 1, 2},
      {"right button released",
       [](SDL_Event& e) { e.type = SDL_MOUSEBUTTONUP, e.button.button = SDL_BUTTON_RIGHT, e.button.clicks = 1; },
       true, host::Input::button, 2, 0, 1},
      {"key",
       [](SDL_Event& e) {
         e.type = SDL_KEYDOWN, e.key.keysym.scancode = SDL_SCANCODE_SEMICOLON, e.key.keysym.sym = 0xF6;
       },
       true, host::Input::key, 0xC0, 1, 0},
      {"key without a code",
       [](SDL_Event& e) { e.type = SDL_KEYUP, e.key.keysym.scancode = SDL_SCANCODE_APPLICATION; }, false,
       host::Input::key, 0, 0, 0},
      {"window closed", fenster(SDL_WINDOWEVENT_CLOSE), true, host::Input::close, 0, 0, 0},
      {"program asked to end", [](SDL_Event& e) { e.type = SDL_QUIT; }, true, host::Input::close, 0, 0, 0},
      {"focus lost", fenster(SDL_WINDOWEVENT_FOCUS_LOST), true, host::Input::activate, 0, 0, 0},
      {"focus gained", fenster(SDL_WINDOWEVENT_FOCUS_GAINED), true, host::Input::activate, 1, 0, 0},
      {"uncovered", fenster(SDL_WINDOWEVENT_EXPOSED), true, host::Input::paint, 0, 0, 0},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Zeroed, because each case sets only the fields it is about; the rest must not vary from run
    // to run.
    SDL_Event e{};
    f.ereignis(e);
    host::Input item;
    ASSERT_EQ(host::sdl_input(e, item), f.gilt);
    if (!f.gilt) continue;
    EXPECT_EQ(item.kind, f.art);
    EXPECT_EQ(item.a, f.a);
    EXPECT_EQ(item.b, f.b);
    EXPECT_EQ(item.c, f.c);
  }
}

// Takes what the script holds, as the message pump does.
void alles_nehmen() {
  host::Message m;
  // The bound ends the loop even if the pending count never reaches zero, so a fault shows as a
  // failed expectation and not as a hang.
  for (int i = 0; i < 10000 && host::input_pending() > 0; ++i) host::take_message(m);
}

// Every press and release waits in order with where it was made, also when
// both came between two looks; the middle of a long press adds nothing.
TEST(Knopfereignisse, PressesAndReleasesWaitInOrderWithTheirPlace) {
  host::input_reset();
  host::skript::klicken(10, 20);
  host::skript::maus_bewegen(30, 40);
  host::skript::maustaste(2, true);
  host::skript::warten(200);
  host::skript::maus_bewegen(50, 60);
  host::skript::maustaste(2, false);
  alles_nehmen();
  // The click puts both its events at 10, 20, while button 2 moved between press and release and
  // so has two places.
  const host::Button_Event erwartet[] = {{1, true, 10, 20}, {1, false, 10, 20}, {2, true, 30, 40}, {2, false, 50, 60}};
  for (const host::Button_Event& e : erwartet) {
    host::Button_Event b;
    ASSERT_TRUE(host::button_event_peek(b));
    EXPECT_EQ(b.button, e.button);
    EXPECT_EQ(b.down, e.down);
    EXPECT_EQ(b.x, e.x);
    EXPECT_EQ(b.y, e.y);
    // Peeking leaves the event at the front, so each one must be popped before the next can be
    // seen.
    host::button_event_pop();
  }
  host::Button_Event b;
  EXPECT_FALSE(host::button_event_peek(b));
  // A flood keeps only the newest.
  for (int i = 0; i < 100; ++i) host::skript::klicken(i, i);
  alles_nehmen();
  ASSERT_TRUE(host::button_event_peek(b));
  // Every click makes two events, so the queue holds half its limit in clicks. A limit of 64, say,
  // would keep 32 and make click 68 the oldest. The sum holds for an even limit of at most 200.
  EXPECT_EQ(b.x, 100 - static_cast<int>(host::BUTTON_EVENTS_MAX) / 2);
  host::input_reset();
  EXPECT_FALSE(host::button_event_peek(b));
}

// A release the window never hears of (made outside it, lost by the window
// system, or while the focus was elsewhere) lets go of the button all the
// same, with a release in the queue; the window's own release of that press,
// should it still come, is no second one.
TEST(Knopfereignisse, AReleaseTheWindowNeverHearsLetsGoOfTheButtonOnce) {
  struct Fall {
    const char* name;
    int taste;
    // The way the press ends without a release event reaching the window.
    std::function<void()> ungehoert;
  };
  const Fall faelle[] = {
      {"let go outside the window", 2, [] { host::skript::maustaste_ungehoert_loslassen(2); }},
      {"focus lost", 1, [] { host::skript::aktivieren(false); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    host::input_reset();
    host::skript::maus_bewegen(30, 40);
    host::skript::maustaste(f.taste, true);
    f.ungehoert();
    alles_nehmen();
    // The held state must agree with the queue, or the game would go on seeing a pressed button.
    EXPECT_FALSE(host::mouse_button(f.taste));
    for (const bool runter : {true, false}) {
      host::Button_Event b;
      ASSERT_TRUE(host::button_event_peek(b));
      EXPECT_EQ(b.button, f.taste);
      EXPECT_EQ(b.down, runter);
      host::button_event_pop();
    }
    // The release itself, late: nothing more; the next press counts.
    host::skript::aktivieren(true);
    // If this late release were queued as well, it would stand before the new press, and the check
    // for a press at the front would fail.
    host::skript::maustaste(f.taste, false);
    host::skript::maustaste(f.taste, true);
    alles_nehmen();
    host::Button_Event b;
    ASSERT_TRUE(host::button_event_peek(b));
    EXPECT_TRUE(b.down);
    host::button_event_pop();
    EXPECT_FALSE(host::button_event_peek(b));
    EXPECT_TRUE(host::mouse_button(f.taste));
  }
  // The last case ends with its button still held; the reset keeps that from the next test.
  host::input_reset();
}

// Typed text arrives character by character in the game's 8-bit text:
// umlauts whole, what it cannot hold (and control characters) left out.
TEST(Texteingabe, TypedTextKeepsItsUmlautsAndDropsWhatTheGameCannotShow) {
  struct Fall {
    const char* name;
    // Typed text goes in as UTF-8 and is expected in Windows-1252: ü enters as two bytes and
    // arrives as the single 0xFC. In the broken sequence only the stray lead byte is lost; the z
    // after it stays.
    std::string getippt, erwartet;
  };
  // clang-format off
  const Fall faelle[] = {
      {"umlauts and sharp s", "Jürgen Großmann", "Jürgen Großmann"_w},
      {"accents of another layout", "Ça va, José", "Ça va, José"_w},
      {"euro sign", "5 €", "5 €"_w},
      {"emoji and CJK left out", "A\xF0\x9F\x98\x80" "B\xE4\xB8\xAD" "C", "ABC"},
      {"broken sequence left out", "a\xC3z", "az"},
      {"control characters left out", "a\tb\x7F", "ab"},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    host::input_reset();
    // Text input does not count as live after a reset, only once typed text has come through.
    EXPECT_FALSE(host::text_input_live());
    host::skript::text(f.getippt);
    alles_nehmen();
    EXPECT_TRUE(host::text_input_live());
    std::string angekommen;
    // text_take returns false once nothing is left, which ends the loop.
    for (int c = 0; host::text_take(c);) angekommen.push_back(static_cast<char>(c));
    EXPECT_EQ(angekommen, f.erwartet);
  }
  host::input_reset();
}

}  // namespace
