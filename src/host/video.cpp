#include "host/video.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "host/clock.h"
#include "host/ending.h"
#include "host/host.h"
#include "host/input.h"
#include "host/x11.h"

namespace host {

namespace {

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
// A windowless run's stand-in for the window: it "exists", but SDL has no part in it.
bool without_window = false;

std::vector<uint16_t> surface;
// What the window was last given to show: the surface as of each present.
std::vector<uint16_t> shown;
std::function<void()> present_watch;
int surface_w = 0, surface_h = 0;
std::atomic<bool> surface_open{false};
std::thread::id presenter;

// The lock: 0 free, 1 taken. Everything below it is written only by its holder.
std::atomic<int> lock_taken{0};
std::atomic<std::thread::id> holder{};
SDL_Rect locked{0, 0, 0, 0};
SDL_Rect dirty{0, 0, 0, 0};  // empty when w == 0
std::atomic<uint64_t> writes{0};

std::chrono::steady_clock::time_point last_present;
// While set, nothing drawn is shown: a picture being built stands whole or not
// at all. Program thread only.
bool held = false;
constexpr auto kPresentGap = std::chrono::milliseconds(10);

bool env_set(const char* name) {
  const char* v = std::getenv(name);
  return v && *v && std::strcmp(v, "0") != 0;
}

void take_lock() {
  int expected = 0;
  while (!lock_taken.compare_exchange_weak(expected, 1, std::memory_order_acquire)) {
    expected = 0;
    std::this_thread::yield();
  }
  holder = std::this_thread::get_id();
}

bool try_lock() {
  int expected = 0;
  if (!lock_taken.compare_exchange_strong(expected, 1, std::memory_order_acquire)) return false;
  holder = std::this_thread::get_id();
  return true;
}

void release_lock() {
  holder = std::thread::id();
  lock_taken.store(0, std::memory_order_release);
}

void add_dirty(const SDL_Rect& r) {
  if (dirty.w == 0) {
    dirty = r;
    return;
  }
  SDL_Rect u;
  SDL_UnionRect(&dirty, &r, &u);
  dirty = u;
}

// The program's own icon for the title bar and the task bar: a football,
// drawn here (32 x 32, transparent around the ball).
SDL_Surface* veltra_icon() {
  constexpr int kSeite = 32;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSeite, kSeite, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  auto* px = static_cast<Uint32*>(s->pixels);
  const int pitch = s->pitch / 4;
  const double mitte = (kSeite - 1) / 2.0, radius = 15.0;
  // The centre patch and the five seams that run from its corners to the rim.
  double ecke_x[5], ecke_y[5];
  for (int k = 0; k < 5; ++k) {
    const double w = -M_PI / 2 + k * 2 * M_PI / 5;
    ecke_x[k] = mitte + 5.5 * std::cos(w);
    ecke_y[k] = mitte + 5.5 * std::sin(w);
  }
  auto im_fuenfeck = [&](double x, double y) {
    for (int k = 0; k < 5; ++k) {
      const int n = (k + 1) % 5;
      const double kreuz = (ecke_x[n] - ecke_x[k]) * (y - ecke_y[k]) - (ecke_y[n] - ecke_y[k]) * (x - ecke_x[k]);
      if (kreuz < 0) return false;
    }
    return true;
  };
  auto auf_naht = [&](double x, double y) {
    for (int k = 0; k < 5; ++k) {
      const double dx = ecke_x[k] - mitte, dy = ecke_y[k] - mitte;
      const double laenge = std::sqrt(dx * dx + dy * dy);
      const double ux = dx / laenge, uy = dy / laenge;
      const double entlang = (x - mitte) * ux + (y - mitte) * uy;
      const double quer = std::abs((x - mitte) * uy - (y - mitte) * ux);
      if (entlang > laenge && quer < 0.9) return true;
      // The patch the seam leads to, cut by the rim.
      if (std::hypot(x - (mitte + 14.5 * ux), y - (mitte + 14.5 * uy)) < 4.6) return true;
    }
    return false;
  };
  for (int y = 0; y < kSeite; ++y)
    for (int x = 0; x < kSeite; ++x) {
      const double d = std::hypot(x - mitte, y - mitte);
      Uint32 farbe = 0x00000000;
      if (d <= radius - 1.2)
        farbe = im_fuenfeck(x, y) || auf_naht(x, y) ? 0xFF202020 : 0xFFF4F4F4;
      else if (d <= radius)
        farbe = 0xFF202020;
      px[y * pitch + x] = farbe;
    }
  return s;
}

// Whether the renderer draws through OpenGL that Mesa rasterizes on the
// processor itself. That rasterizer asks the server for the window's size on
// every frame, and once the connection is gone it goes on with whatever the
// failed question left in its variables as the size: a single frame then took
// seconds to minutes of a core, and the lost display's end waited for it.
bool gl_in_software(SDL_Renderer* r) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using Get_String = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  // The renderer's context is the current one after its creation.
  const auto get = reinterpret_cast<Get_String>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get ? get(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string n = reinterpret_cast<const char*>(name);
  for (const char* rasterizer : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (n.find(rasterizer) != std::string::npos) return true;
  return false;
}

void render() {
  if (!renderer || !window_usable() || x11_display_gone()) return;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  if (texture) SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  last_present = std::chrono::steady_clock::now();
}

}  // namespace

bool window_create(const char* title) {
  if (window || without_window) return true;
  if (windowless()) {
    // A signal still ends the run in order.
    install_signal_handlers();
    without_window = true;
    return true;
  }
  if (headless() && !std::getenv("SDL_VIDEODRIVER")) ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  // The window's class: one for the full screen, another for a window. A
  // class the user gave SDL himself stays his.
  ::setenv("SDL_VIDEO_X11_WMCLASS", env_set("VELTRA_WINDOWED") ? "testClass" : "Veltra Vororaza Manager V2.0", 0);
  // A signal ends the run the way closing the window does, also while a message box is open.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The click that gives the window the focus is a click of the game as
  // well: SDL would drop a press that comes just after the focus (under a
  // window manager the first click on the window that just appeared).
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Closing the window is one close, not two: SDL would send a request to
  // quit after the window's close, and that second close, coming while the
  // quit question was up, took the question down unanswered.
#ifdef SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
#endif
  install_signal_handlers();
  x11_prepare();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log_write(std::string("SDL_InitSubSystem: ") + SDL_GetError() + "\n");
    std::fprintf(stderr, "Veltra: no display (%s)\n", SDL_GetError());
    return false;
  }
  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (headless())
    flags |= SDL_WINDOW_HIDDEN;
  else if (env_set("VELTRA_WINDOWED"))
    flags |= SDL_WINDOW_RESIZABLE;
  else
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, flags);
  if (!window) {
    log_write(std::string("SDL_CreateWindow: ") + SDL_GetError() + "\n");
    std::fprintf(stderr, "Veltra: no window (%s)\n", SDL_GetError());
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  renderer = SDL_CreateRenderer(window, -1, headless() ? SDL_RENDERER_SOFTWARE : 0);
  // Where OpenGL is itself drawn on the processor, SDL's own software renderer
  // shows the page as fast, on the window's own pixels (not through OpenGL
  // again), and a lost display costs it nothing. A renderer the user chose
  // stays his.
  if (renderer && !env_set("SDL_RENDER_DRIVER") && gl_in_software(renderer)) {
    log_write("OpenGL runs on the processor: the window is drawn by SDL's software renderer\n");
    SDL_DestroyRenderer(renderer);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = nullptr;
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    log_write(std::string("SDL_CreateRenderer: ") + SDL_GetError() + "\n");
    SDL_DestroyWindow(window);
    window = nullptr;
    return false;
  }
  SDL_RenderSetLogicalSize(renderer, 640, 480);
  // After the renderer: the window it may have made anew gets the icon too.
  if (SDL_Surface* icon = veltra_icon()) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
  // Key presses arrive as keys and what they type as text as well: the text
  // carries the letters of the player's own layout (umlauts, capitals), which
  // no key code does.
  SDL_StartTextInput();
  render();
  // Only now: SDL's making of the window and its renderer waits for the
  // server's answers, and would wait forever on a display that went away.
  x11_watch(window);
  return true;
}

void window_close() {
  // Once the window or the display is gone, SDL's clean-up meets the dead
  // connection (and can wait on it forever) or X's errors about the window
  // (which SDL hands back to Xlib's default, ending the process): the process
  // ends and the system takes the rest.
  if (without_window) {
    display_close();
    without_window = false;
    // The sound may have started SDL.
    SDL_Quit();
    return;
  }
  if (!window || !window_usable()) return;
  display_close();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  renderer = nullptr;
  window = nullptr;
  SDL_Quit();
}

bool window_exists() { return window != nullptr || without_window; }

void cursor_show(bool show) {
  if (window && window_usable()) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

SDL_Window* sdl_window() { return window; }

bool display_open(int width, int height) {
  if (!window_exists() || !window_usable() || width <= 0 || height <= 0 || surface_open) return false;
  if (!without_window) {
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture) {
      log_write(std::string("SDL_CreateTexture: ") + SDL_GetError() + "\n");
      return false;
    }
    SDL_RenderSetLogicalSize(renderer, width, height);
  }
  take_lock();
  surface.assign(static_cast<std::size_t>(width) * height, 0);
  shown.assign(surface.size(), 0);
  surface_w = width;
  surface_h = height;
  dirty = SDL_Rect{0, 0, width, height};
  release_lock();
  presenter = std::this_thread::get_id();
  surface_open = true;
  display_present(true);
  return true;
}

void display_close() {
  if (!surface_open) return;
  take_lock();
  surface_open = false;
  surface.clear();
  surface.shrink_to_fit();
  shown.clear();
  shown.shrink_to_fit();
  surface_w = surface_h = 0;
  dirty = SDL_Rect{0, 0, 0, 0};
  release_lock();
  // The texture belongs to a window that is gone: left for the process's end.
  if (texture && window_usable()) SDL_DestroyTexture(texture);
  texture = nullptr;
  render();
}

bool display_is_open() { return surface_open; }
int display_width() { return surface_w; }
int display_height() { return surface_h; }

uint16_t* display_lock(int x, int y, int w, int h, int* pitch) {
  if (!surface_open) return nullptr;
  take_lock();
  if (!surface_open || x < 0 || y < 0 || w < 0 || h < 0 || x + w > surface_w || y + h > surface_h) {
    release_lock();
    return nullptr;
  }
  locked = SDL_Rect{x, y, w, h};
  if (pitch) *pitch = surface_w * 2;
  return surface.data() + static_cast<std::size_t>(y) * surface_w + x;
}

bool display_unlock() {
  // Only the holder may end a lock; the other thread's lock stays.
  if (lock_taken.load() == 0 || holder != std::this_thread::get_id()) return false;
  const bool written = locked.w > 0 && locked.h > 0;
  if (written) add_dirty(locked);
  locked = SDL_Rect{0, 0, 0, 0};
  release_lock();
  if (std::this_thread::get_id() == presenter) {
    if (written) writes.fetch_add(1, std::memory_order_relaxed);
    display_present();
  } else {
    input_wake();  // the pointer drawn by the timer thread is shown now, not after the wait
  }
  return true;
}

namespace {
// `warten`: waits while the timer thread draws, where what was drawn must be
// shown now; else it is shown next time.
void zeigen(bool force, bool warten) {
  if (!surface_open || !renderer || !window_usable() || std::this_thread::get_id() != presenter || held) return;
  if (!force && std::chrono::steady_clock::now() - last_present < kPresentGap) return;
  if (warten)
    take_lock();
  else if (!try_lock())
    return;
  SDL_Rect r = dirty;
  if (r.w > 0 && r.h > 0) {
    SDL_UpdateTexture(texture, &r, surface.data() + static_cast<std::size_t>(r.y) * surface_w + r.x, surface_w * 2);
    for (int y = r.y; y < r.y + r.h; ++y) {
      const std::size_t von = static_cast<std::size_t>(y) * surface_w + r.x;
      std::copy(surface.begin() + von, surface.begin() + von + r.w, shown.begin() + von);
    }
  }
  dirty = SDL_Rect{0, 0, 0, 0};
  release_lock();
  if (r.w > 0 || force) {
    render();
    if (present_watch) present_watch();
  }
}
}  // namespace

void display_present(bool force) { zeigen(force, false); }

void display_hold(bool hold) {
  if (std::this_thread::get_id() != presenter) return;
  held = hold;
  if (!hold) display_flush();
}

void display_flush() {
  if (!surface_open || std::this_thread::get_id() != presenter) return;
  take_lock();
  const bool changed = dirty.w > 0 && dirty.h > 0;
  release_lock();
  if (changed) zeigen(true, true);
}

void display_refresh() {
  if (!surface_open) return;
  take_lock();
  dirty = SDL_Rect{0, 0, surface_w, surface_h};
  release_lock();
  display_present(true);
}

void display_wait_vblank() {
  // Without a window there is no frame to wait for.
  if (without_window) return;
  display_present(true);
  // The next frame of a 60 Hz display begins at the next multiple of 1000/60 ms.
  const uint64_t now = clock_ms();
  const uint64_t frame = now * 60 / 1000 + 1;
  const uint64_t next = (frame * 1000 + 59) / 60;
  sleep_ms(static_cast<uint32_t>(next - now));
}

uint64_t display_writes() { return writes.load(std::memory_order_relaxed); }

std::vector<uint16_t> display_pixels() {
  if (!surface_open) return {};
  take_lock();
  std::vector<uint16_t> copy = surface;
  release_lock();
  return copy;
}

std::vector<uint16_t> display_shown_pixels() {
  if (!surface_open) return {};
  return shown;
}

void display_watch_presents(std::function<void()> watch) { present_watch = std::move(watch); }

}  // namespace host
