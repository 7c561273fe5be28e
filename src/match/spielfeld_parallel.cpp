#include "match/spielfeld_parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <pthread.h>
#include <vector>

#include "platform/debug.h"

namespace {

// A round of many small tasks hands out shares of the rest over this many a
// thread: the first shares are large, so that a share's hand-out costs little
// beside its work, and the last are single tasks, so that the threads end
// close together.
constexpr int kBuendelJeThread = 4;

// A helper that has ended its part of a round stays awake this long for the
// next one before it sleeps in the kernel: the day's rounds of the clubs and
// of the matches follow one another within a fraction of a millisecond, and a
// sleeper's wake, a call into the kernel and the scheduler's way to a core,
// took longer than many a round's work (the main thread went on alone
// meanwhile). A round that comes later finds the helpers asleep as before.
constexpr std::chrono::microseconds kHelferWach{250};
// The main thread, out of tasks, waits this long for the round's last ones
// before it sleeps: the rest of a round of small tasks is shorter than a wake.
constexpr std::chrono::microseconds kHauptWach{50};

// A waiter keeps its core this long before it lets others have it between
// its looks at the word.
constexpr std::chrono::microseconds kAmKern{10};

// Status_Text's log mode.
constexpr int kLog = 0xF0000;

// A log line and the step of its task that wrote it.
struct Zeile {
  int schritt;
  std::string text;
};

// A word threads sleep on until it changes, with a count of its sleepers: the
// library's own count is shared by the words that fall into one of its few
// slots, so that a change of a word nobody waits for called into the kernel
// whenever another word of its slot had sleepers (the pool's helpers are
// asleep most of the time) -- each task's end did.
template <typename T>
struct Wecker {
  std::atomic<T> wert{};
  std::atomic<int> schlafend{0};

  // Sleeps while the word is `alt`.
  void schlafen(T alt) {
    schlafend.fetch_add(1);
    wert.wait(alt);
    schlafend.fetch_sub(1);
  }
  // After a change: wakes the sleepers, if any.
  void alle_wecken() {
    if (schlafend.load() > 0) wert.notify_all();
  }
  void einen_wecken() {
    if (schlafend.load() > 0) wert.notify_one();
  }
};

// A pause in a loop that waits, on the core of a thread that holds no lock.
inline void kurz_pausieren() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

// Watches the word for `dauer` while it is `alt`; true when it changed
// meanwhile. The first microseconds on the core, then giving the core to any
// other thread that wants it between looks: on a machine with more busy
// threads than cores a waiter that holds its core takes it from the very
// threads it waits for (or from another program's).
template <typename T>
bool wach_warten(const std::atomic<T>& wort, T alt, std::chrono::microseconds dauer) {
  if (wort.load() != alt) return true;
  const auto anfang = std::chrono::steady_clock::now();
  for (;;) {
    for (int i = 0; i < 32; ++i) {
      kurz_pausieren();
      if (wort.load(std::memory_order_relaxed) != alt) return wort.load() != alt;
    }
    const auto vergangen = std::chrono::steady_clock::now() - anfang;
    if (vergangen >= dauer) return false;
    if (vergangen >= kAmKern) std::this_thread::yield();
  }
}

struct Runde {
  int anzahl = 0;
  // Tasks are handed out several at a time, in shares that shrink with what
  // is left (a share is the rest over `teiler`, at least one): 0 hands out
  // one task at a time.
  int teiler = 0;
  void (*aufgabe)(int, void*) = nullptr;
  // A round of several steps: each task takes all its steps in a row.
  void (*schritt_aufgabe)(int, int, void*) = nullptr;
  int schritte = 1;
  void* daten = nullptr;
  std::atomic<int> naechste{0};
  std::unique_ptr<std::atomic<uint8_t>[]> fertig;
  int platz = 0;                           // room in fertig
  Wecker<int> fertig_bis;                  // tasks 0..fertig_bis-1 have ended
  Wecker<int> offen;                       // tasks not yet ended
  std::vector<std::vector<Zeile>> zeilen;  // each task's log lines
  std::vector<std::size_t> weiter;         // each task's lines written so far
};

// The task the calling thread works on.
struct Lage {
  Runde* runde = nullptr;
  int index = 0;
  int schritt = 0;
  bool in_reihe = false;
};
thread_local Lage lage;

// In a round of several steps the shared writes of a step are taken one step
// at a time under this lock; they touch only the data of the step's own match
// and its players, or records that end alike in any order. A plain mutex: a
// waiter that spins before it sleeps took more CPU than the kernel's waits it
// saved, most where the writes are all the tasks do (a day with no match in
// the engine).
std::mutex reihe;

// Until tasks 0..bis-1 have ended. The thread sleeps in the kernel meanwhile
// (a futex): a waiter that spins takes the core from the very thread it waits
// for as soon as there are more threads than free cores.
void warten_bis(Runde& r, int bis) {
  for (int v = r.fertig_bis.wert.load(); v < bis; v = r.fertig_bis.wert.load()) r.fertig_bis.schlafen(v);
}

// Until every task of the round has ended; the last task to end wakes the
// waiter, unless it is still awake.
void warten_auf_alle(Runde& r) {
  for (int v = r.offen.wert.load(); v != 0; v = r.offen.wert.load())
    if (!wach_warten(r.offen.wert, v, kHauptWach)) r.offen.schlafen(v);
}

// The next share of tasks [von, bis); false when none is left.
bool nehmen(Runde& r, int& von, int& bis) {
  if (r.teiler <= 0) {
    von = r.naechste.fetch_add(1, std::memory_order_relaxed);
    bis = von + 1;
    return von < r.anzahl;
  }
  int i = r.naechste.load(std::memory_order_relaxed);
  for (;;) {
    if (i >= r.anzahl) return false;
    const int teil = std::max(1, (r.anzahl - i) / r.teiler);
    if (r.naechste.compare_exchange_weak(i, i + teil, std::memory_order_relaxed)) {
      von = i;
      bis = i + teil;
      return true;
    }
  }
}

// One task of the round, on this thread.
void ausfuehren_eine(Runde& r, int i) {
  lage = Lage{&r, i, 0, false};
  if (r.schritt_aufgabe) {
    for (int t = 0; t < r.schritte; ++t) {
      lage.schritt = t;
      r.schritt_aufgabe(i, t, r.daten);
      if (lage.in_reihe) reihe.unlock();
      lage.in_reihe = false;
    }
  } else {
    r.aufgabe(i, r.daten);
  }
  lage = Lage{};
  r.fertig[static_cast<std::size_t>(i)].store(1);
  // The ended prefix grows over every task that has ended.
  int bis = r.fertig_bis.wert.load();
  bool gewachsen = false;
  while (bis < r.anzahl && r.fertig[static_cast<std::size_t>(bis)].load()) {
    if (r.fertig_bis.wert.compare_exchange_weak(bis, bis + 1)) {
      ++bis;
      gewachsen = true;
    }
  }
  if (gewachsen) r.fertig_bis.alle_wecken();
}

// Takes the round's tasks in their order until none is left.
void abarbeiten(Runde& r) {
  int von = 0, bis = 0;
  while (nehmen(r, von, bis)) {
    bis = std::min(bis, r.anzahl);
    for (int i = von; i < bis; ++i) ausfuehren_eine(r, i);
    if (r.offen.wert.fetch_sub(bis - von) == bis - von) r.offen.alle_wecken();
  }
}

// A round record filled anew for the next round.
void vorbereiten(Runde& r, int anzahl, int teiler, void* daten) {
  r.anzahl = anzahl;
  r.teiler = teiler;
  r.daten = daten;
  r.naechste.store(0);
  r.offen.wert.store(anzahl);
  if (r.platz < anzahl) {
    r.fertig = std::make_unique<std::atomic<uint8_t>[]>(static_cast<std::size_t>(anzahl));
    r.platz = anzahl;
  }
  for (int i = 0; i < anzahl; ++i) r.fertig[static_cast<std::size_t>(i)].store(0);
  r.fertig_bis.wert.store(0);
  if (r.zeilen.size() < static_cast<std::size_t>(anzahl)) {
    r.zeilen.resize(static_cast<std::size_t>(anzahl));
    r.weiter.resize(static_cast<std::size_t>(anzahl));
  }
  for (int i = 0; i < anzahl; ++i) r.zeilen[static_cast<std::size_t>(i)].clear();
}

// The round's log lines in the order one thread would have written them: step
// by step, each step's in the order of the tasks.
void zeilen_schreiben(Runde& r) {
  std::fill(r.weiter.begin(), r.weiter.begin() + r.anzahl, std::size_t{0});
  for (int t = 0; t < r.schritte; ++t) {
    for (int i = 0; i < r.anzahl; ++i) {
      const std::vector<Zeile>& z = r.zeilen[static_cast<std::size_t>(i)];
      std::size_t& k = r.weiter[static_cast<std::size_t>(i)];
      for (; k < z.size() && z[k].schritt == t; ++k) Status_Text(kLog, "%s", z[k].text.c_str());
    }
  }
}

// The helpers join a round while it is open; the caller closes it once every
// task has ended and waits only for the helpers inside it, never for one that
// is asleep. The round's record is the pool's and is filled anew each time.
class Pool {
 public:
  explicit Pool(int helfer) {
    for (int i = 0; i < helfer; ++i) threads_.emplace_back([this] { schleife(); });
  }
  ~Pool() {
    ende_.store(true);
    runde_nr_.wert.fetch_add(1);
    runde_nr_.wert.notify_all();
    for (std::thread& t : threads_) t.join();
  }
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  int helfer() const { return static_cast<int>(threads_.size()); }

  Runde& runde() { return runde_; }

  void ausfuehren(Runde& r) {
    geweckt_.store(false);
    offen_.store(true);
    runde_nr_.wert.fetch_add(1);
    // One helper is woken here and wakes the others: the wake of every
    // sleeper, a call into the kernel, is no longer the caller's.
    runde_nr_.einen_wecken();
    abarbeiten(r);
    warten_auf_alle(r);
    offen_.store(false);
    for (int v = drin_.wert.load(); v != 0; v = drin_.wert.load())
      if (!wach_warten(drin_.wert, v, kHauptWach)) drin_.schlafen(v);
  }

 private:
  void schleife() {
    uint32_t gesehen = 0;
    for (;;) {
      // Awake a while for the next round, then asleep until it comes: a
      // futex of its own, so that the woken helpers do not queue for a lock
      // one after another.
      if (!wach_warten(runde_nr_.wert, gesehen, kHelferWach)) runde_nr_.schlafen(gesehen);
      if (ende_.load()) return;
      gesehen = runde_nr_.wert.load();
      drin_.wert.fetch_add(1);
      // A round closed before this helper came in is not entered.
      if (offen_.load()) {
        if (!geweckt_.exchange(true)) runde_nr_.alle_wecken();
        abarbeiten(runde_);
      }
      if (drin_.wert.fetch_sub(1) == 1) drin_.alle_wecken();
    }
  }

  std::vector<std::thread> threads_;
  Runde runde_;
  std::atomic<bool> ende_{false};
  // Counts the rounds; a word, the size a futex waits on.
  Wecker<uint32_t> runde_nr_;
  std::atomic<bool> offen_{false};
  std::atomic<bool> geweckt_{false};  // a helper has woken the others
  Wecker<int> drin_;                  // helpers inside the open round
};

int gesetzt = 0;
std::unique_ptr<Pool> pool;

// A forked child has none of the pool's threads: joining them at its exit
// ended it in std::terminate. It forgets the pool, unjoined. (Starting
// threads in such a child is no safe use of it: a lock another thread held
// at the fork stays held there, which is why the tests' death tests start
// the program again instead of forking it.)
void pool_vergessen() { static_cast<void>(pool.release()); }

Pool* pool_anlegen() {
  static const bool vorgesorgt = pthread_atfork(nullptr, nullptr, &pool_vergessen) == 0;
  static_cast<void>(vorgesorgt);
  if (!pool) pool = std::make_unique<Pool>(Spielfeld_Threads() - 1);
  return pool.get();
}

int aus_umgebung() {
  if (const char* wert = std::getenv("VELTRA_THREADS")) {
    char* ende = nullptr;
    const long n = std::strtol(wert, &ende, 10);
    if (ende != wert && *ende == 0 && n >= 1 && n <= 256) return static_cast<int>(n);
  }
  const unsigned kerne = std::thread::hardware_concurrency();
  return kerne >= 1 ? static_cast<int>(std::min(kerne, 256u)) : 1;
}

}  // namespace

int Spielfeld_Threads() { return gesetzt > 0 ? gesetzt : (gesetzt = aus_umgebung()); }

void Spielfeld_Threads_Setzen(int anzahl) {
  if (lage.runde) return;
  gesetzt = anzahl > 0 ? std::min(anzahl, 256) : aus_umgebung();
  if (pool && pool->helfer() != gesetzt - 1) pool.reset();
}

namespace {

void parallel(int anzahl, int teiler, void (*aufgabe)(int, void*), void* daten) {
  if (anzahl <= 0 || !aufgabe) return;
  if (Spielfeld_Threads() <= 1 || anzahl == 1 || lage.runde) {
    for (int i = 0; i < anzahl; ++i) aufgabe(i, daten);
    return;
  }
  pool_anlegen();
  Runde& r = pool->runde();
  vorbereiten(r, anzahl, teiler, daten);
  r.aufgabe = aufgabe;
  r.schritt_aufgabe = nullptr;
  r.schritte = 1;
  pool->ausfuehren(r);
  zeilen_schreiben(r);
}

}  // namespace

void Spielfeld_Parallel(int anzahl, void (*aufgabe)(int, void*), void* daten) { parallel(anzahl, 0, aufgabe, daten); }

void Spielfeld_Parallel_Buendel(int anzahl, void (*aufgabe)(int, void*), void* daten) {
  parallel(anzahl, kBuendelJeThread * Spielfeld_Threads(), aufgabe, daten);
}

void Spielfeld_Parallel_Schritte(int anzahl, int schritte, void (*aufgabe)(int, int, void*), void* daten) {
  if (anzahl <= 0 || schritte <= 0 || !aufgabe) return;
  if (lage.runde) {
    for (int t = 0; t < schritte; ++t)
      for (int i = 0; i < anzahl; ++i) aufgabe(i, t, daten);
    return;
  }
  const bool allein = Spielfeld_Threads() <= 1 || anzahl == 1;
  if (!allein) pool_anlegen();
  // One thread takes the tasks one after another through the same round, so
  // that their log lines come out in the same order.
  static Runde eigene;
  Runde& r = allein ? eigene : pool->runde();
  vorbereiten(r, anzahl, 0, daten);
  r.aufgabe = nullptr;
  r.schritt_aufgabe = aufgabe;
  r.schritte = schritte;
  if (allein)
    abarbeiten(r);
  else
    pool->ausfuehren(r);
  zeilen_schreiben(r);
}

bool Spielfeld_In_Runde() { return lage.runde != nullptr; }

void Spielfeld_Der_Reihe_Nach() {
  if (!lage.runde || lage.in_reihe) return;
  if (lage.runde->schritt_aufgabe)
    reihe.lock();
  else
    warten_bis(*lage.runde, lage.index);
  lage.in_reihe = true;
}

void Spielfeld_Reihe_Freigeben() {
  if (!lage.runde || !lage.in_reihe || !lage.runde->schritt_aufgabe) return;
  reihe.unlock();
  lage.in_reihe = false;
}

void Spielfeld_Log(const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (lage.runde)
    lage.runde->zeilen[static_cast<std::size_t>(lage.index)].push_back(Zeile{lage.schritt, text});
  else
    Status_Text(kLog, "%s", text);
}
