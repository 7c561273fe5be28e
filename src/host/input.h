// What arrives at the window: keys, mouse, wheel, activation, closing.
//
// Input is taken one item at a time, the way a message queue is read, and each
// item becomes one window message for the window procedure. Taking an item also
// updates what the "operating system" reports when asked (mouse position,
// buttons and keys held), so a press and release taken between two polls is
// never seen by a poll. Items come from the input script when tests have filled
// one (src/host/skript.h), else from SDL's event queue; headless, an empty
// script lets a millisecond of the virtual clock pass per look.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

union SDL_Event;

namespace host {

// Window message numbers, as the window procedure knows them.
constexpr uint32_t WM_CREATE = 0x0001;
constexpr uint32_t WM_DESTROY = 0x0002;
constexpr uint32_t WM_PAINT = 0x000F;
constexpr uint32_t WM_CLOSE = 0x0010;
constexpr uint32_t WM_ACTIVATEAPP = 0x001C;
constexpr uint32_t WM_SETCURSOR = 0x0020;
constexpr uint32_t WM_KEYDOWN = 0x0100;
constexpr uint32_t WM_KEYUP = 0x0101;
constexpr uint32_t WM_VSCROLL = 0x0115;
constexpr uint32_t WM_MOUSEMOVE = 0x0200;
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr uint32_t WM_LBUTTONUP = 0x0202;
constexpr uint32_t WM_LBUTTONDBLCLK = 0x0203;
constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr uint32_t WM_RBUTTONUP = 0x0205;
constexpr uint32_t WM_MOUSEWHEEL = 0x020A;
// The number under which the older wheel drivers' "MSWHEEL_ROLLMSG" is registered.
constexpr uint32_t WM_MSWHEEL_ROLLMSG = 0xC0F0;

// Virtual-key codes.
constexpr int VK_LBUTTON = 0x01, VK_RBUTTON = 0x02, VK_MBUTTON = 0x04;
constexpr int VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12;
constexpr int VK_PAUSE = 0x13, VK_CAPITAL = 0x14, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21, VK_NEXT = 0x22;
constexpr int VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28;
constexpr int VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_NUMPAD0 = 0x60, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B;
constexpr int VK_SUBTRACT = 0x6D, VK_DECIMAL = 0x6E, VK_DIVIDE = 0x6F, VK_F1 = 0x70;
// The German keyboard's keys beside the letters, named by what they carry there.
constexpr int VK_OEM_1 = 0xBA;       // ü
constexpr int VK_OEM_PLUS = 0xBB;    // +
constexpr int VK_OEM_COMMA = 0xBC;   // ,
constexpr int VK_OEM_MINUS = 0xBD;   // -
constexpr int VK_OEM_PERIOD = 0xBE;  // .
constexpr int VK_OEM_2 = 0xBF;       // #
constexpr int VK_OEM_3 = 0xC0;       // ö
constexpr int VK_OEM_4 = 0xDB;       // ß
constexpr int VK_OEM_5 = 0xDC;       // ^
constexpr int VK_OEM_6 = 0xDD;       // ´
constexpr int VK_OEM_7 = 0xDE;       // ä
constexpr int VK_OEM_102 = 0xE2;     // <

struct Message {
  uint32_t id = 0;
  int64_t param1 = 0;
  int64_t param2 = 0;
};

// One item of input. Buttons: 1 left, 2 right, 3 middle.
//
// `unheard_release`: the hand lets go of a button where the window hears
// nothing of it (outside the window, or a release the window system lost).
// The button's real state is up from then on, and the window learns it from
// that state, as it does when SDL's real state of the buttons, a leave of
// the window or the loss of focus says a button is no longer held: the
// button is let go then as if its release had come.
struct Input {
  enum Kind {
    move,
    button,
    key,
    wheel,
    close,
    wait,
    activate,
    paint,
    set_cursor,
    call,
    text,
    unheard_release
  } kind = wait;
  int a = 0;  // move: x; button, unheard_release: button; key: code; wheel: +1 down, -1 up; wait: ms; activate: flag
  int b = 0;  // move: y; button, key: 1 down, 0 up
  int c = 0;  // button: clicks (2 = the second click of a double click)
  // key, from the keyboard through SDL: whether its modifiers held shift,
  // and that the keyboard sends its characters as text events as well.
  bool shift = false;
  bool von_tastatur = false;
  // Made while the program was busy drawing what it shows next: the item has
  // arrived by the time that picture stands on the screen (a hasty hand). A
  // script's way to say what the window system's queue holds at that moment.
  bool early = false;
  std::function<void()> action;  // call: run on the program thread when taken
  std::string characters;        // text: what was typed, UTF-8
};

void input_push(Input item);
// Takes every item not yet taken out of the script, in order.
std::vector<Input> input_take_all();
void input_clear();
// Empties the script and lets go of every key and button; the mouse at (0, 0).
void input_reset();
std::size_t input_pending();

// Takes the next item; true with a message for the window procedure, false
// when nothing was waiting or the item makes no message (a script wait or call).
// An end from outside (host/ending.h) comes first, as a destroy or close message.
bool take_message(Message& message);

// What the window is given to show now stands on the screen: marks the input
// that has arrived by this moment (the window system's queue; of the script,
// its items made early and every item before them).
void input_mark_shown();
// True while an item marked by input_mark_shown has not been taken yet.
bool input_arrived_pending();

// Waits up to `ms` for input while none waits (a screen at rest need not
// look again before something happens); returns at once when input waits,
// when the script holds items, and on the virtual clock.
void input_wait(uint32_t ms);
// Ends a wait of input_wait early, from any thread: new script input, or a
// drawing of another thread that is to be shown.
void input_wake();

// The item an SDL event stands for; false when it stands for none.
bool sdl_input(const SDL_Event& event, Input& item);

// Every press and release of a mouse button, in the order taken, with where
// the pointer was: a screen takes each one once, however short or long the
// press was. The oldest go when more than BUTTON_EVENTS_MAX wait.
struct Button_Event {
  int button = 0;  // 1 left, 2 right, 3 middle
  bool down = false;
  int x = 0, y = 0;
};
constexpr std::size_t BUTTON_EVENTS_MAX = 32;
bool button_event_peek(Button_Event& event);
void button_event_pop();
void button_events_clear();

// Typed characters as the keyboard layout (or a paste) made them, in the
// game's 8-bit text; characters it cannot show are left out. One per call;
// false when none waits.
bool text_take(int& character);
void text_clear();
// True once typed characters come as text: from then on a text field takes
// its letters from them, not from the keys' codes.
bool text_input_live();

// The state reported when asked, as of the last item taken.
int mouse_x();
int mouse_y();
bool mouse_button(int button);
bool key_held(int code);

// The virtual-key code of an SDL key: letters and digits by what the layout
// prints on them, the German keyboard's other keys by their position. 0 when
// the key has no code.
int virtual_key(int sdl_scancode, int sdl_keycode);

}  // namespace host
