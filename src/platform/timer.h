// The timer thread and its ten software timer slots, and the millisecond clock.
//
// The program's only second thread: every 24 ms, while the application is
// active, it calls each registered slot whose interval has passed, at most once
// per pass (missed periods are not caught up). Its one user is the software
// mouse pointer, which must move while the program thread is busy. The threads
// share atomic flags and no lock: the program thread switches a slot off
// (Timer_Aus), which waits for a callback in progress, before it touches what
// the callback draws, and pauses the whole thread around a message box.
#pragma once

#include <atomic>
#include <cstdint>

constexpr int TIMER_SLOTS = 10;

using Timer_Prozedur = void (*)();
// True when the slot's callback, called now, would do nothing.
using Timer_Ruht = bool (*)();

struct Timer_Slot {
  std::atomic<int32_t> benutzt{0};
  std::atomic<int32_t> aktiv{0};
  std::atomic<uint32_t> letzter_lauf{0};  // clock of the last call or of the registration
  std::atomic<int32_t> laeuft{0};         // the thread is inside the callback
  std::atomic<int32_t> intervall{0};      // milliseconds
  std::atomic<Timer_Prozedur> prozedur{nullptr};
  std::atomic<Timer_Ruht> ruht{nullptr};  // none: the callback always has work
};

extern Timer_Slot Timer_Slots[TIMER_SLOTS];
extern std::atomic<int32_t> Timer_Busy;    // the thread is in a serving pass
extern std::atomic<int32_t> Timer_Sperre;  // Timer_Aus waits for a slot: the thread skips all

// Starts the thread once (clearing the table); later calls do nothing. The
// thread runs below normal priority.
void Timer_Thread_Starten();
// The running thread's priority: 1 below normal, 2 normal (the program
// thread's); any other level changes nothing. False when no thread runs, for
// another level, or when the system refuses (raising a lowered thread again
// may need a right the program does not have).
bool Timer_Thread_Prioritaet(int stufe);
// 1 below normal, 2 normal, 0 when no thread runs.
int Timer_Thread_Prioritaet_Lesen();
// Stops and joins the thread, so that the process (or a test) ends without it.
// Every way out calls it: the normal end, the fatal end, and exit() from
// anywhere once the thread was started.
void Timer_Thread_Beenden();
// The first free slot, searching from 0, registered and enabled; -1 when all ten are used.
int Timer_Anmelden(Timer_Prozedur prozedur, int intervall);
// Tells the headless clock when the slot's callback would do nothing: a pass
// whose due slots all rest wakes no thread, and each counts as called. 0 for a
// slot outside 0..9 or not registered; 1.
int Timer_Ruht_Setzen(int slot, Timer_Ruht ruht);
// 0 for a slot outside 0..9; frees it after a callback in progress has ended; 1.
int Timer_Entfernen(int slot);
// 0 for a slot outside 0..9 or not enabled; disables it after a callback in progress has ended; 1.
int Timer_Aus(int slot);
// 0 for a slot outside 0..9 or already enabled; enables it; 1.
int Timer_Ein(int slot);
// 0: asks the thread to pause and waits until it is out of its serving pass;
// non-zero: lets a paused thread go on.
void Timer_Thread_Anhalten(int fortsetzen);

// The millisecond clock (32 bits, wraps).
uint32_t Win95_Get_Zeit();
