#include "host/input.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "host/clock.h"
#include "host/cp1252.h"
#include "host/ending.h"
#include "host/host.h"
#include "host/video.h"
#include "host/x11.h"

namespace host {

namespace {

std::mutex script_mutex;
std::deque<Input> script;
// Headless, a screen at rest waits on this for the script's next item.
std::condition_variable script_grown;
// How long it rests at most before it looks for an end from outside again:
// a signal cannot wake it (its handler may take no lock).
constexpr uint32_t kRuheMs = 100;

// Read by the timer thread (the pointer follows the mouse), written by the program thread.
std::atomic<int> pointer_x{0}, pointer_y{0};
std::atomic<bool> buttons[4];
std::atomic<bool> keys[256];
// Taken and read on the program thread only.
std::deque<Button_Event> button_events;
std::deque<unsigned char> typed;
bool text_seen = false;
constexpr std::size_t TYPED_MAX = 256;
// Set while the program thread waits in input_wait.
std::atomic<bool> waiting{false};
// Items marked by input_mark_shown and not yet taken: SDL's events and the
// script's items. Program thread only.
std::size_t arrived_sdl = 0, arrived_script = 0;

// Who holds each button down: the hand on the real mouse (a press that came
// from SDL) or the script's. Program thread only.
bool held_by_window[4];
// A release made up from the real state: the window's own release of that
// press, should it still come, is not a second one.
bool release_made_up[4];
// SDL's real state of the buttons is asked again after this long at the
// latest while a button is held, at once after the pointer left the window.
constexpr uint32_t kEchtPruefenMs = 50;
uint32_t real_checked_at = 0;
bool real_check_due = false;

bool pop(Input& item) {
  std::lock_guard<std::mutex> lock(script_mutex);
  if (script.empty()) return false;
  item = std::move(script.front());
  script.pop_front();
  if (arrived_script > 0) --arrived_script;
  return true;
}

// One event out of SDL's queue, counted against the marked ones.
bool sdl_take(SDL_Event& e) {
  if (!SDL_PollEvent(&e)) return false;
  if (arrived_sdl > 0) --arrived_sdl;
  return true;
}

int sdl_button(uint8_t b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return 0;
  }
}

bool poll_sdl(Input& item) {
  // A windowless run has no SDL window and no events: its input is the script's.
  if (!sdl_window() || !window_usable()) return false;
  SDL_Event e;
  while (sdl_take(e)) {
    if (e.type == SDL_SYSWMEVENT) x11_system_event(e);
    // Outside the window a release may never reach it: the real state is asked.
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_LEAVE) real_check_due = true;
    if (!sdl_input(e, item)) continue;
    if (item.kind == Input::move) {
      // A run of moves is one move to where it ended, as a message queue keeps it.
      SDL_Event next;
      while (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
             next.type == SDL_MOUSEMOTION && sdl_take(next))
        item.a = next.motion.x, item.b = next.motion.y;
    }
    return true;
  }
  return false;
}

// The Windows-1252 bytes of UTF-8 text; control characters, broken sequences
// and characters the game's text cannot hold are left out.
std::vector<int> typed_bytes(const std::string& text) {
  std::vector<int> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 1;
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = (len > 1 || c < 0x80) && i + len <= text.size();
    for (std::size_t k = 1; ok && k < len; ++k) {
      const auto f = static_cast<unsigned char>(text[i + k]);
      ok = (f & 0xC0) == 0x80;
      cp = (cp << 6) | (f & 0x3F);
    }
    i += ok ? len : 1;
    if (!ok || cp < 32 || cp == 127) continue;
    const int b = veltra::detail::cp1252_byte(cp);
    if (b >= 32 && b != 127 && !(b >= 0x80 && b < 0xA0 && cp < 0x100)) out.push_back(b);
  }
  return out;
}

void button_event(int button, bool down) {
  if (button_events.size() >= BUTTON_EVENTS_MAX) button_events.pop_front();
  button_events.push_back(Button_Event{button, down, pointer_x, pointer_y});
}

// The message of a press or release of the button where the pointer is.
bool button_message(int button, bool down, int clicks, Message& m) {
  m.param2 = ((pointer_y & 0xFFFF) << 16) | (pointer_x & 0xFFFF);
  if (button == 1) m.id = down ? (clicks >= 2 ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN) : WM_LBUTTONUP;
  if (button == 2) m.id = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
  return m.id != 0;
}

// The held button is no longer held, though no release of it came: let go
// of as if it had come, its release taken like any other.
bool make_up_release(int button, Message& m) {
  buttons[button] = false;
  release_made_up[button] = true;
  button_event(button, false);
  return button_message(button, false, 1, m);
}

// A button held by the hand on the real mouse that the real state of the
// buttons (asked of the window system) shows up: its release never reached
// the window, and is made up. Asked at most every kEchtPruefenMs while such a
// button is held, at once after the pointer left the window; never while a
// press or release waits in SDL's queue (a release on its way goes first).
bool lost_release(Message& m) {
  if (!sdl_window() || !window_usable()) return false;
  bool held = false;
  for (int b = 1; b <= 3; ++b) held |= buttons[b] && held_by_window[b];
  if (!held) return false;
  const uint32_t now = SDL_GetTicks();
  if (!real_check_due && now - real_checked_at < kEchtPruefenMs) return false;
  real_check_due = false;
  real_checked_at = now;
  SDL_PumpEvents();
  if (SDL_HasEvents(SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP)) return false;
  // The server's own state where there is X; else SDL's.
  unsigned real = 0;
  if (!x11_buttons_held(real)) {
    const uint32_t sdl = SDL_GetGlobalMouseState(nullptr, nullptr);
    real = ((sdl & SDL_BUTTON_LMASK) ? 1u : 0u) | ((sdl & SDL_BUTTON_RMASK) ? 2u : 0u) |
           ((sdl & SDL_BUTTON_MMASK) ? 4u : 0u);
  }
  const unsigned mask[4] = {0, 1, 2, 4};
  for (int b = 1; b <= 3; ++b) {
    m = Message{};
    if (buttons[b] && held_by_window[b] && !(real & mask[b])) return make_up_release(b, m);
  }
  return false;
}

// Applies the item to the reported state and makes its message; `from_window`
// for an item that came from SDL, not from the script.
bool apply(Input& item, Message& m, bool from_window) {
  m = Message{};
  switch (item.kind) {
    case Input::move:
      pointer_x = item.a, pointer_y = item.b;
      m.id = WM_MOUSEMOVE;
      m.param2 = ((item.b & 0xFFFF) << 16) | (item.a & 0xFFFF);
      return true;
    case Input::button: {
      if (item.a < 1 || item.a > 3) return false;
      const bool down = item.b != 0;
      // The late release of a press already let go of.
      if (!down && !buttons[item.a] && release_made_up[item.a]) {
        release_made_up[item.a] = false;
        return false;
      }
      release_made_up[item.a] = false;
      buttons[item.a] = down;
      held_by_window[item.a] = down && from_window;
      button_event(item.a, down);
      return button_message(item.a, down, item.c, m);
    }
    case Input::unheard_release:
      if (item.a < 1 || item.a > 3) return false;
      // The script's hand is the real state of its presses: it is seen at once.
      if (buttons[item.a] && !held_by_window[item.a]) return make_up_release(item.a, m);
      return false;
    case Input::key:
      if (item.a <= 0 || item.a > 255) return false;
      keys[item.a] = item.b != 0;
      if (item.von_tastatur) {
        // Its characters come as text: the key itself types nothing, also
        // before the first text has come (else the first one came twice).
        text_seen = true;
        // Shift as the key's modifiers tell it: a shift pressed before the
        // window heard it (or one a program sent along) still counts, and
        // the other shift key still held after one is let go.
        keys[VK_SHIFT] = item.shift;
      }
      m.id = item.b ? WM_KEYDOWN : WM_KEYUP;
      m.param1 = item.a;
      return true;
    case Input::wheel: {
      // One notch of 120, towards the user (down) negative.
      const int16_t delta = static_cast<int16_t>(item.a > 0 ? -120 : 120);
      m.id = WM_MOUSEWHEEL;
      m.param1 = static_cast<int64_t>(static_cast<uint16_t>(delta)) << 16;
      return true;
    }
    case Input::close: m.id = WM_CLOSE; return true;
    case Input::wait: sleep_ms(static_cast<uint32_t>(item.a > 0 ? item.a : 0)); return false;
    case Input::activate:
      // Without the focus the window hears no release: what was held is let
      // go now, and a release that still comes is not a second one.
      if (item.a == 0)
        for (int b = 1; b <= 3; ++b)
          if (buttons[b]) {
            Message release;
            make_up_release(b, release);
          }
      m = Message{};
      m.id = WM_ACTIVATEAPP;
      m.param1 = item.a;
      return true;
    case Input::paint: m.id = WM_PAINT; return true;
    case Input::set_cursor: m.id = WM_SETCURSOR; return true;
    case Input::call:
      if (item.action) item.action();
      return false;
    case Input::text:
      text_seen = true;
      for (const int b : typed_bytes(item.characters))
        if (typed.size() < TYPED_MAX) typed.push_back(static_cast<unsigned char>(b));
      return false;
  }
  return false;
}

}  // namespace

bool sdl_input(const SDL_Event& e, Input& item) {
  item = Input{};
  switch (e.type) {
    case SDL_QUIT: item.kind = Input::close; return true;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: item.kind = Input::close; return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED: item.kind = Input::activate, item.a = 1; return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: item.kind = Input::activate, item.a = 0; return true;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: item.kind = Input::paint; return true;
        case SDL_WINDOWEVENT_ENTER: item.kind = Input::set_cursor; return true;
        default: return false;
      }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const int code = virtual_key(e.key.keysym.scancode, e.key.keysym.sym);
      item.kind = Input::key, item.a = code, item.b = e.type == SDL_KEYDOWN;
      item.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
      item.von_tastatur = true;
      return code != 0;
    }
    case SDL_TEXTINPUT: item.kind = Input::text, item.characters = e.text.text; return item.characters[0] != '\0';
    case SDL_MOUSEMOTION: item.kind = Input::move, item.a = e.motion.x, item.b = e.motion.y; return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      item.kind = Input::button, item.a = sdl_button(e.button.button), item.b = e.type == SDL_MOUSEBUTTONDOWN;
      item.c = e.button.clicks;
      return item.a != 0;
    case SDL_MOUSEWHEEL: {
      const int y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      item.kind = Input::wheel, item.a = y > 0 ? -1 : 1;  // away from the user is up
      return y != 0;
    }
    default: return false;
  }
}

void input_push(Input item) {
  {
    std::lock_guard<std::mutex> lock(script_mutex);
    script.push_back(std::move(item));
  }
  script_grown.notify_all();
  input_wake();
}

std::vector<Input> input_take_all() {
  std::lock_guard<std::mutex> lock(script_mutex);
  std::vector<Input> items(std::make_move_iterator(script.begin()), std::make_move_iterator(script.end()));
  script.clear();
  arrived_script = 0;
  return items;
}

void input_clear() {
  std::lock_guard<std::mutex> lock(script_mutex);
  script.clear();
  arrived_script = 0;
}

void input_reset() {
  input_clear();
  pointer_x = 0, pointer_y = 0;
  for (auto& b : buttons) b = false;
  for (int b = 0; b < 4; ++b) held_by_window[b] = release_made_up[b] = false;
  for (auto& k : keys) k = false;
  button_events.clear();
  typed.clear();
  text_seen = false;
}

bool text_take(int& character) {
  if (typed.empty()) return false;
  character = typed.front();
  typed.pop_front();
  return true;
}

void text_clear() { typed.clear(); }

// Real input from SDL sends every typed character as text as well.
bool text_input_live() { return text_seen || (sdl_window() && window_usable() && !headless()); }

bool button_event_peek(Button_Event& event) {
  if (button_events.empty()) return false;
  event = button_events.front();
  return true;
}

void button_event_pop() {
  if (!button_events.empty()) button_events.pop_front();
}

void button_events_clear() { button_events.clear(); }

std::size_t input_pending() {
  std::lock_guard<std::mutex> lock(script_mutex);
  return script.size();
}

bool take_message(Message& message) {
  // An end from outside goes before whatever else is waiting.
  if (const uint32_t id = take_end_message()) {
    message = Message{};
    message.id = id;
    return true;
  }
  if (lost_release(message)) return true;
  Input item;
  bool from_window = false;
  if (!pop(item)) {
    if (clock_is_virtual()) {
      sleep_ms(1);
      return false;
    }
    if (!poll_sdl(item)) return false;
    from_window = true;
  }
  return apply(item, message, from_window);
}

void input_mark_shown() {
  {
    std::lock_guard<std::mutex> lock(script_mutex);
    // The script's items made early have arrived, and so has every item
    // before them.
    arrived_script = 0;
    for (std::size_t i = 0; i < script.size(); ++i)
      if (script[i].early) arrived_script = i + 1;
  }
  arrived_sdl = 0;
  // On the virtual clock the window's queue is never read: input is the script's.
  if (clock_is_virtual() || !sdl_window() || !window_usable()) return;
  // What the window system holds for the window comes into SDL's queue,
  // where it waits behind what came before.
  SDL_PumpEvents();
  const int n = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  arrived_sdl = n > 0 ? static_cast<std::size_t>(n) : 0;
}

bool input_arrived_pending() {
  // A window gone, or its queue emptied another way: nothing marked is left.
  if (arrived_sdl > 0 && (!sdl_window() || !window_usable() ||
                          SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0))
    arrived_sdl = 0;
  return arrived_sdl > 0 || arrived_script > 0;
}

void input_wait(uint32_t ms) {
  if (ms == 0 || end_cause() != End_Cause::none) return;
  if (clock_is_virtual()) {
    // Headless, input comes only from the script. With nothing left in it a
    // screen at rest waits for what only the script or a signal can bring:
    // it must not spin a core meanwhile, nor wake a thousand times a second.
    // The virtual clock does not move here, so what the program does stays
    // the same however long the rest; only real time passes.
    std::unique_lock<std::mutex> lock(script_mutex);
    script_grown.wait_for(lock, std::chrono::milliseconds(std::min(ms, kRuheMs)),
                          [] { return !script.empty() || end_cause() != End_Cause::none; });
    return;
  }
  // What was drawn is shown before the wait; a drawing of the timer thread
  // or script input from here on wakes it (input_wake).
  waiting = true;
  display_flush();
  log_flush();
  if (input_pending() > 0) {
    waiting = false;
    return;
  }
  if (sdl_window() && window_usable())
    SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
  else
    sleep_ms(ms);
  waiting = false;
}

void input_wake() {
  // The wait returns when an event is queued: an empty one of the user range.
  if (!waiting.exchange(false)) return;
  SDL_Event e{};
  e.type = SDL_USEREVENT;
  SDL_PushEvent(&e);
}

int mouse_x() { return pointer_x; }
int mouse_y() { return pointer_y; }
bool mouse_button(int button) { return button >= 1 && button <= 3 && buttons[button]; }
bool key_held(int code) { return code > 0 && code < 256 && keys[code]; }

int virtual_key(int sc, int kc) {
  if (kc >= 'a' && kc <= 'z') return kc - 'a' + 'A';
  // A layout without Latin letters: the letter at that position.
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return sc - SDL_SCANCODE_A + 'A';
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return sc - SDL_SCANCODE_1 + '1';
  if (sc == SDL_SCANCODE_0) return '0';
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return VK_F1 + (sc - SDL_SCANCODE_F1);
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return VK_NUMPAD0 + 1 + (sc - SDL_SCANCODE_KP_1);
  switch (sc) {
    case SDL_SCANCODE_KP_0: return VK_NUMPAD0;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return VK_RETURN;
    case SDL_SCANCODE_ESCAPE: return VK_ESCAPE;
    case SDL_SCANCODE_BACKSPACE: return VK_BACK;
    case SDL_SCANCODE_TAB: return VK_TAB;
    case SDL_SCANCODE_SPACE: return VK_SPACE;
    case SDL_SCANCODE_LEFT: return VK_LEFT;
    case SDL_SCANCODE_UP: return VK_UP;
    case SDL_SCANCODE_RIGHT: return VK_RIGHT;
    case SDL_SCANCODE_DOWN: return VK_DOWN;
    case SDL_SCANCODE_DELETE: return VK_DELETE;
    case SDL_SCANCODE_INSERT: return VK_INSERT;
    case SDL_SCANCODE_HOME: return VK_HOME;
    case SDL_SCANCODE_END: return VK_END;
    case SDL_SCANCODE_PAGEUP: return VK_PRIOR;
    case SDL_SCANCODE_PAGEDOWN: return VK_NEXT;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return VK_SHIFT;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return VK_CONTROL;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: return VK_MENU;
    case SDL_SCANCODE_PAUSE: return VK_PAUSE;
    case SDL_SCANCODE_CAPSLOCK: return VK_CAPITAL;
    case SDL_SCANCODE_KP_MULTIPLY: return VK_MULTIPLY;
    case SDL_SCANCODE_KP_PLUS: return VK_ADD;
    case SDL_SCANCODE_KP_MINUS: return VK_SUBTRACT;
    case SDL_SCANCODE_KP_PERIOD: return VK_DECIMAL;
    case SDL_SCANCODE_KP_DIVIDE: return VK_DIVIDE;
    // The German keyboard, key by key where the US one has these.
    case SDL_SCANCODE_LEFTBRACKET: return VK_OEM_1;
    case SDL_SCANCODE_RIGHTBRACKET: return VK_OEM_PLUS;
    case SDL_SCANCODE_COMMA: return VK_OEM_COMMA;
    case SDL_SCANCODE_SLASH: return VK_OEM_MINUS;
    case SDL_SCANCODE_PERIOD: return VK_OEM_PERIOD;
    case SDL_SCANCODE_BACKSLASH:
    case SDL_SCANCODE_NONUSHASH: return VK_OEM_2;
    case SDL_SCANCODE_SEMICOLON: return VK_OEM_3;
    case SDL_SCANCODE_MINUS: return VK_OEM_4;
    case SDL_SCANCODE_GRAVE: return VK_OEM_5;
    case SDL_SCANCODE_EQUALS: return VK_OEM_6;
    case SDL_SCANCODE_APOSTROPHE: return VK_OEM_7;
    case SDL_SCANCODE_NONUSBACKSLASH: return VK_OEM_102;
    default: return 0;
  }
}

}  // namespace host
