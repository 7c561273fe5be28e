#include "host/x11.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>
#include <string>

#include "host/ending.h"
#include "host/host.h"

#if defined(SDL_VIDEO_DRIVER_X11)

namespace host {

namespace {

SDL_Window* our_window = nullptr;

// The X window under SDL's window now: SDL makes a new one when the renderer
// needs other visuals, and destroys the first.
::Window x_window_of(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
  return info.info.x11.window;
}

std::atomic<bool> error_logged{false};

// The connection is gone (the server ended, or someone killed our client).
int on_io_error(Display*) {
  end_from_outside(End_Cause::display_lost);
  return 0;
}

// Returning here, instead of Xlib's exit(), marks the display dead: every later
// call on it returns at once, and the program ends the way it does when the
// window is closed.
void on_io_exit(Display*, void*) {}

// A request about a window that is no longer there and the like. Xlib's default
// would end the process; the run goes on (or ends through the destroy event).
int on_error(Display*, XErrorEvent* error) {
  if (!error_logged.exchange(true))
    log_write("X error " + std::to_string(error->error_code) + " on request " + std::to_string(error->request_code) +
              " (further ones are not logged)\n");
  return 0;
}

}  // namespace

void x11_watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  our_window = window;
  XSetErrorHandler(on_error);
  XSetIOErrorHandler(on_io_error);
  XSetIOErrorExitHandler(info.info.x11.display, on_io_exit, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void x11_system_event(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && x.xdestroywindow.window == x_window_of(our_window))
    end_from_outside(End_Cause::window_destroyed);
}

}  // namespace host

#else

namespace host {

void x11_watch(SDL_Window*) {}
void x11_system_event(const SDL_Event&) {}

}  // namespace host

#endif
