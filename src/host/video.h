// The window and the display surface.
//
// The display surface is a page of RGB565 pixels in memory. Whoever draws on it
// locks a rectangle, writes and unlocks; the unlock marks the rectangle dirty.
// Only the program thread (the one that opened the display) shows it: it uploads
// the dirty part into a streaming texture and presents, letterboxed and scaled
// to the window. A lock taken on another thread (the timer thread) only writes
// memory. The lock is one atomic test-and-take, so the two threads never write
// the surface at the same time.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct SDL_Window;

namespace host {

// Creates the one window (once; later calls only report whether it exists).
// Full screen on the desktop, or a window when VELTRA_WINDOWED=1; under
// VELTRA_HEADLESS SDL's dummy driver and a hidden window. In a windowless run
// (host.h) no SDL window at all: the window only "exists", the display is the
// page in memory and presenting does nothing.
bool window_create(const char* title);
// Lets go of the window and SDL at the end of the program; nothing when the
// window or the display was lost.
void window_close();
bool window_exists();
void cursor_show(bool show);
SDL_Window* sdl_window();  // null before window_create and in a windowless run

bool display_open(int width, int height);
void display_close();
bool display_is_open();
int display_width();
int display_height();

// The rectangle's first pixel and the row pitch in bytes; null (and nothing
// locked) when the display is closed or the rectangle leaves the surface.
// Waits while the other thread holds the lock.
uint16_t* display_lock(int x, int y, int w, int h, int* pitch);
// Marks the locked rectangle dirty and frees the lock; false when nothing was locked.
bool display_unlock();

// Program thread: shows what is dirty, at most every few milliseconds unless forced.
void display_present(bool force = false);
// Program thread: shows at once what was drawn and not shown yet (before the
// program waits for input, so nothing drawn waits with it), waiting while the
// timer thread draws.
void display_flush();
// Program thread: while held, nothing drawn is shown; let go, what was
// drawn meanwhile is shown at once.
void display_hold(bool hold);
// Shows the whole surface again (the window was uncovered).
void display_refresh();
// Shows what is dirty and waits for the start of the next 60 Hz frame.
void display_wait_vblank();

// A copy of the surface, row by row (empty while closed).
std::vector<uint16_t> display_pixels();
// What the window was last given to show, row by row: the surface as it
// stood at the last present (empty while closed; all 0 in a windowless run,
// which presents nothing). Program thread.
std::vector<uint16_t> display_shown_pixels();
// Calls `watch` on the program thread after each present (an empty function
// stops it): a test sees each picture the window shows, as it comes.
void display_watch_presents(std::function<void()> watch);

// How many rectangles the program thread has written onto the surface since
// the program started (the pointer the timer thread draws is not counted): a
// screen that stands still writes none.
uint64_t display_writes();

}  // namespace host
