#include "host/x11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <malloc.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "host/ending.h"
#include "host/host.h"

#if defined(SDL_VIDEO_DRIVER_X11)

// The display's own fields: once the connection is gone, Xlib no longer keeps
// its request buffer usable itself.
#include <X11/Xlibint.h>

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
// The display whose loss ends the run through the message queue: SDL's, once
// the window exists and our exit handler is on it.
std::atomic<Display*> watched{nullptr};
// The process that set the handlers; SDL's message box runs in a forked copy.
pid_t own_process = 0;
int (*earlier_after)(Display*) = nullptr;

// After its connection died, Xlib neither sends nor empties its request
// buffer, and once the socket went back to XCB it gives requests no room at
// all: the next request is a null pointer that its caller writes through. SDL
// goes on with the call that noticed the loss, so every request from then on
// is put at the start of the buffer, into the room Xlib allocated, and
// dropped.
void keep_requests_harmless(Display* d) {
  static const xReq no_request{};
  d->bufptr = d->buffer;
  if (d->bufmax == d->buffer) d->bufmax = d->buffer + ::malloc_usable_size(d->buffer);
  // Nothing is merged into a request that is gone.
  d->last_req = reinterpret_cast<char*>(const_cast<xReq*>(&no_request));
}

// The connection is gone (the server ended, or someone killed our client).
int on_io_error(Display* d) {
  // A copy of the process made for a message box ends as Xlib's default would
  // end it, without running anything of ours.
  if (::getpid() != own_process) ::_exit(1);
  end_from_outside(End_Cause::display_lost);
  if (d != watched.load()) {
    // SDL is still opening the display or making the window: going on, it
    // waits for the server's answer for ever (or Xlib ends the process with
    // exit() from inside SDL's call). Nothing of the game has begun, so the
    // run ends here, with the lost display's message and status.
    take_end_message();
    ::_exit(end_status());
  }
  return 0;
}

// Returning here, instead of Xlib's exit(), marks the display dead: the
// program ends the way it does when the window is closed, and the calls SDL
// still makes on the display do nothing.
void on_io_exit(Display* d, void*) { keep_requests_harmless(d); }

// After every Xlib call that made requests.
int after_call(Display* d) {
  if (d->flags & XlibDisplayIOError) keep_requests_harmless(d);
  return earlier_after ? earlier_after(d) : 0;
}

// A request about a window that is no longer there and the like. Xlib's default
// would end the process; the run goes on (or ends through the destroy event).
int on_error(Display*, XErrorEvent* error) {
  if (!error_logged.exchange(true))
    log_write("X error " + std::to_string(error->error_code) + " on request " + std::to_string(error->request_code) +
              " (further ones are not logged)\n");
  return 0;
}

}  // namespace

bool x11_display_gone() {
  Display* d = watched.load();
  if (d == nullptr) return false;
  // The server's end shows on its socket at once; Xlib learns of it only when
  // a request fails, and a failed request inside a drawing call lets the
  // caller go on with what it never received.
  pollfd p{ConnectionNumber(d), POLLRDHUP, 0};
  if (::poll(&p, 1, 0) != 1 || (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) == 0) return false;
  end_from_outside(End_Cause::display_lost);
  return true;
}

void x11_prepare() {
  own_process = ::getpid();
  XSetErrorHandler(on_error);
  XSetIOErrorHandler(on_io_error);
}

void x11_watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  our_window = window;
  Display* d = info.info.x11.display;
  XSetErrorHandler(on_error);
  XSetIOErrorHandler(on_io_error);
  XSetIOErrorExitHandler(d, on_io_exit, nullptr);
  earlier_after = XSetAfterFunction(d, after_call);
  watched = d;
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool x11_buttons_held(unsigned& held) {
  Display* d = watched.load();
  if (d == nullptr || x11_display_gone()) return false;
  ::Window wurzel = 0, kind = 0;
  int rx = 0, ry = 0, wx = 0, wy = 0;
  unsigned maske = 0;
  if (!XQueryPointer(d, DefaultRootWindow(d), &wurzel, &kind, &rx, &ry, &wx, &wy, &maske)) return false;
  held = ((maske & Button1Mask) ? 1u : 0u) | ((maske & Button3Mask) ? 2u : 0u) | ((maske & Button2Mask) ? 4u : 0u);
  return true;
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

void x11_prepare() {}
bool x11_display_gone() { return false; }
void x11_watch(SDL_Window*) {}
bool x11_buttons_held(unsigned&) { return false; }
void x11_system_event(const SDL_Event&) {}

}  // namespace host

#endif
