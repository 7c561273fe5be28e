// The X display under SDL's window: losing it, and the window destroyed by
// another program, become an orderly end of the run (host/ending.h) instead of
// Xlib's default, which ends the process from inside whatever call noticed it.
// Everything of X is kept in this file; without X (the dummy driver of headless
// runs, another video system) these do nothing.
#pragma once

struct SDL_Window;
union SDL_Event;

namespace host {

// Once the window exists: our handlers for X's errors and for a lost
// connection, and the system's own window events switched on.
void x11_watch(SDL_Window* window);

// An event of the windowing system that SDL passes on as it is; a destroy of
// our window records the end.
void x11_system_event(const SDL_Event& event);

}  // namespace host
