#include "platform/timer.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

#include "host/clock.h"
#include "platform/fenster.h"

Timer_Slot Timer_Slots[TIMER_SLOTS];
std::atomic<int32_t> Timer_Busy{0};
std::atomic<int32_t> Timer_Sperre{0};

namespace {

constexpr uint32_t TIMER_TAKT_MS = 24;

// On the heap, so that no thread object is left among the statics when the
// process ends: a process forked for a message box would meet one it cannot join.
std::thread* timer_thread = nullptr;
pid_t timer_prozess = 0;
std::atomic<int32_t> thread_laeuft{0};
std::atomic<int32_t> stop_anforderung{0};
std::atomic<int32_t> pause_anforderung{0};
int32_t angehalten = 0;
// The thread's own id for its scheduling priority; 0 while none runs.
std::atomic<pid_t> thread_id{0};
// "Below normal": a few steps of niceness behind the program thread, so that
// a busy program thread is never slowed by the pointer's thread.
constexpr int kUnterNormal = 2;

bool slot_gueltig(int slot) { return slot >= 0 && slot < TIMER_SLOTS; }

bool faellig(const Timer_Slot& s, uint32_t jetzt) {
  return s.benutzt && !s.laeuft && s.aktiv && static_cast<int32_t>(jetzt - s.letzter_lauf) >= s.intervall;
}

void bedienen() {
  const uint32_t jetzt = Win95_Get_Zeit();
  for (Timer_Slot& s : Timer_Slots) {
    if (!Eingabe_Zustand.aktiv || Timer_Sperre) break;
    if (!faellig(s, jetzt)) continue;
    s.laeuft = 1;
    s.letzter_lauf = jetzt;
    // Looked at again after running is set: Timer_Aus and Timer_Entfernen set
    // their flag first and then wait for running, so one of the two sides sees the other.
    if (!Timer_Sperre && Eingabe_Zustand.aktiv && s.benutzt && s.aktiv) {
      if (Timer_Prozedur p = s.prozedur) p();
    }
    s.laeuft = 0;
  }
}

// On the program thread, the thread asleep, at the time of its next pass: true
// when that pass would call nothing, or only callbacks that would do nothing;
// those count as called, as the pass would have counted them.
bool pass_ruht() {
  if (stop_anforderung) return false;
  if (!Eingabe_Zustand.aktiv || pause_anforderung) return true;
  const uint32_t jetzt = Win95_Get_Zeit();
  for (Timer_Slot& s : Timer_Slots) {
    if (Timer_Sperre) break;
    if (!faellig(s, jetzt)) continue;
    const Timer_Ruht ruht = s.ruht;
    if (ruht == nullptr || !ruht()) return false;
  }
  for (Timer_Slot& s : Timer_Slots) {
    if (Timer_Sperre) break;
    if (faellig(s, jetzt)) s.letzter_lauf = jetzt;
  }
  return true;
}

void thread_schleife() {
  thread_id = static_cast<pid_t>(::syscall(SYS_gettid));
  Timer_Thread_Prioritaet(1);
  thread_laeuft = 1;
  while (!stop_anforderung) {
    // An inactive application and a requested pause both sleep: no spinning.
    if (Eingabe_Zustand.aktiv && !pause_anforderung) {
      Timer_Busy = 1;
      if (!pause_anforderung) bedienen();
      Timer_Busy = 0;
    }
    host::background_sleep_ms(TIMER_TAKT_MS, &pass_ruht);
  }
  thread_laeuft = 0;
  thread_id = 0;
  host::background_end();
}

void warten_bis_null(const std::atomic<int32_t>& flag) {
  while (flag) std::this_thread::yield();
}

bool auf_dem_timer_thread() { return timer_thread && std::this_thread::get_id() == timer_thread->get_id(); }

// Whoever calls exit(): the thread stops before the statics it draws into are gone.
void beim_exit() {
  if (::getpid() == timer_prozess) Timer_Thread_Beenden();
}

}  // namespace

void Timer_Thread_Starten() {
  if (timer_thread) return;
  for (Timer_Slot& s : Timer_Slots) {
    s.benutzt = 0, s.aktiv = 0, s.letzter_lauf = 0, s.laeuft = 0, s.intervall = 0, s.prozedur = nullptr;
    s.ruht = nullptr;
  }
  stop_anforderung = 0;
  pause_anforderung = 0;
  angehalten = 0;
  // Registered after every static is made, so it runs before any is destroyed.
  static const bool exit_angemeldet = std::atexit(beim_exit) == 0;
  (void)exit_angemeldet;
  timer_prozess = ::getpid();
  host::background_begin();
  timer_thread = new std::thread(thread_schleife);
  host::background_wait_idle();
}

void Timer_Thread_Beenden() {
  if (!timer_thread) return;
  stop_anforderung = 1;
  // The thread itself cannot wait for its own end: it stops after this pass.
  if (auf_dem_timer_thread()) return;
  host::background_wake();
  timer_thread->join();
  delete timer_thread;
  timer_thread = nullptr;
  pause_anforderung = 0;
  angehalten = 0;
}

bool Timer_Thread_Prioritaet(int stufe) {
  const pid_t id = thread_id;
  if (id == 0 || (stufe != 1 && stufe != 2)) return false;
  errno = 0;
  const int prozess = ::getpriority(PRIO_PROCESS, 0);
  if (errno != 0) return false;
  return ::setpriority(PRIO_PROCESS, static_cast<id_t>(id), prozess + (stufe == 1 ? kUnterNormal : 0)) == 0;
}

int Timer_Thread_Prioritaet_Lesen() {
  const pid_t id = thread_id;
  if (id == 0) return 0;
  errno = 0;
  const int prozess = ::getpriority(PRIO_PROCESS, 0);
  const int eigen = ::getpriority(PRIO_PROCESS, static_cast<id_t>(id));
  if (errno != 0) return 0;
  return eigen > prozess ? 1 : 2;
}

int Timer_Anmelden(Timer_Prozedur prozedur, int intervall) {
  for (int i = 0; i < TIMER_SLOTS; ++i) {
    Timer_Slot& s = Timer_Slots[i];
    if (s.benutzt) continue;
    s.letzter_lauf = Win95_Get_Zeit();
    s.intervall = intervall;
    s.prozedur = prozedur;
    s.ruht = nullptr;
    s.laeuft = 0;
    s.aktiv = 1;
    s.benutzt = 1;
    return i;
  }
  return -1;
}

int Timer_Entfernen(int slot) {
  if (!slot_gueltig(slot)) return 0;
  Timer_Slot& s = Timer_Slots[slot];
  s.benutzt = 0;
  warten_bis_null(s.laeuft);
  s.letzter_lauf = 0, s.intervall = 0, s.prozedur = nullptr, s.laeuft = 0;
  s.ruht = nullptr;
  return 1;
}

int Timer_Ruht_Setzen(int slot, Timer_Ruht ruht) {
  if (!slot_gueltig(slot) || !Timer_Slots[slot].benutzt) return 0;
  Timer_Slots[slot].ruht = ruht;
  return 1;
}

int Timer_Aus(int slot) {
  if (!slot_gueltig(slot) || !Timer_Slots[slot].aktiv) return 0;
  Timer_Sperre = 1;
  warten_bis_null(Timer_Slots[slot].laeuft);
  Timer_Slots[slot].aktiv = 0;
  Timer_Sperre = 0;
  return 1;
}

int Timer_Ein(int slot) {
  if (!slot_gueltig(slot) || Timer_Slots[slot].aktiv) return 0;
  Timer_Slots[slot].aktiv = 1;
  return 1;
}

void Timer_Thread_Anhalten(int fortsetzen) {
  if (!fortsetzen) {
    // A callback that shows a message box must not wait for its own pass.
    if (!timer_thread || angehalten || auf_dem_timer_thread()) return;
    pause_anforderung = 1;
    warten_bis_null(Timer_Busy);
    angehalten = 1;
  } else if (angehalten) {
    pause_anforderung = 0;
    angehalten = 0;
  }
}

uint32_t Win95_Get_Zeit() { return host::clock_ms(); }
