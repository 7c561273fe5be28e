// The program's millisecond clock and its waits.
//
// Normally the clock is the steady clock of the machine. In headless mode it is
// virtual: it stands still until the program waits (a sleep, a wait of the
// input script, an idle pump), and then jumps. A background thread (the timer
// thread) sleeps on that clock too; when the program thread advances it, every
// wake-up in between happens in order and is finished before the clock moves
// on, so timed behaviour runs fast and repeats exactly.
#pragma once

#include <cstdint>

namespace host {

bool clock_is_virtual();

// Milliseconds, 32 bits, wrapping.
uint32_t clock_ms();

// The program thread waits. Virtual: the clock moves on by `ms`.
void sleep_ms(uint32_t ms);

// Background threads. The starter calls background_begin() before the thread
// runs; the thread calls background_end() as its last act.
void background_begin();
void background_end();
// The background thread waits. Virtual: until the program moves the clock `ms`
// further, or until background_wake().
void background_sleep_ms(uint32_t ms);
// The same for a thread that sleeps in passes of `ms`: virtual, at each wake
// time the program thread calls `resting` first (with the clock at that time,
// the background thread still asleep, the clock's lock held: it must not use
// the clock's waits), and while it returns true the thread sleeps on for
// another `ms` unwoken, as if it had woken, done nothing and slept again.
void background_sleep_ms(uint32_t ms, bool (*resting)());
// Ends every background sleep now (to stop a thread).
void background_wake();
// Virtual: returns when every background thread sleeps. Else at once.
void background_wait_idle();

// Virtual only: puts the clock at `ms` (tests start near the wrap with it).
void clock_set(uint32_t ms);  // ignored while a background thread runs

}  // namespace host
