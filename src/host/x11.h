// The X display under SDL's window: losing it, and the window destroyed by
// another program, become an orderly end of the run (host/ending.h) instead of
// Xlib's default, which ends the process from inside whatever call noticed it.
// Everything of X is kept in this file; without X (the dummy driver of headless
// runs, another video system) these do nothing.
#pragma once

struct SDL_Window;
union SDL_Event;

namespace host {

// Before SDL opens the display: a connection lost before the window is whole
// ends the run at once, with the lost display's message and status (there is
// nothing of the game yet, and SDL would wait on the display for ever).
void x11_prepare();

// Once the window and its renderer exist: a lost connection ends the run in
// order through the message queue, X's errors are logged, and the system's
// own window events are switched on.
void x11_watch(SDL_Window* window);

// Whether the server has closed the connection, seen on its socket without a
// request; the first look that sees it records the lost display. Before every
// drawing call: a call that meets the loss itself can take seconds to minutes
// over what the failed requests left behind. False without X.
bool x11_display_gone();

// The buttons the hand on the mouse holds now, as the server knows them (1
// left, 2 right, 4 middle), whatever window had their events; false when
// the server cannot be asked (no X).
bool x11_buttons_held(unsigned& held);

// An event of the windowing system that SDL passes on as it is; a destroy of
// our window records the end.
void x11_system_event(const SDL_Event& event);

}  // namespace host
