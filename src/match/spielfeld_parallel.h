// The threads that step the day's unseen matches side by side. A small pool,
// kept for the program's life, sized by the machine's cores (VELTRA_THREADS
// or Spielfeld_Threads_Setzen sets the number; 1 steps every match on the
// calling thread).
//
// A parallel round runs tasks 0..n-1 (one match each) on the pool and on the
// calling thread. What a task writes outside its own match must happen in the
// order the tasks are numbered, as one thread would do it: such a call is
// preceded by Spielfeld_Der_Reihe_Nach, which waits until every earlier task
// has finished. Log lines a task writes are held back and written in task order
// after the round.
//
// A round of several steps runs each task's steps in a row on one thread, so
// that a match's data stays in that core's caches. There the shared writes
// that follow Spielfeld_Der_Reihe_Nach are taken one at a time, in no fixed
// order across the tasks: such a round is for tasks whose shared writes touch
// only their own match and its players, or records that end alike in any
// order. Their log lines still come out step by step in task order.
//
// A round of whole tasks (one step each, a whole match) takes the lock at
// Spielfeld_Der_Reihe_Nach and gives it back at Spielfeld_Reihe_Freigeben,
// so that the other tasks go on meanwhile.
#pragma once

#include <cstdint>

// The threads a round may use (at least 1).
int Spielfeld_Threads();
// Sets the number of threads (0: from VELTRA_THREADS, else the machine's cores);
// not while a round runs.
void Spielfeld_Threads_Setzen(int anzahl);

// Runs aufgabe(i, daten) for i = 0..anzahl-1 and returns once all have ended.
// With one thread, or when called from inside a task, they run here in order.
void Spielfeld_Parallel(int anzahl, void (*aufgabe)(int, void*), void* daten);

// As Spielfeld_Parallel, for many small tasks that do not wait for their turn:
// a thread takes several in a row at a time (fewer as fewer are left), each
// task on one thread. Spielfeld_Der_Reihe_Nach still keeps the order there,
// at the cost of the threads waiting for one another.
void Spielfeld_Parallel_Buendel(int anzahl, void (*aufgabe)(int, void*), void* daten);

// Runs aufgabe(i, t, daten) for t = 0..schritte-1 of each i = 0..anzahl-1:
// the steps of one i in their order on one thread, the i side by side. With
// one thread the i run here one after another.
void Spielfeld_Parallel_Schritte(int anzahl, int schritte, void (*aufgabe)(int, int, void*), void* daten);

// True inside a task of a round.
bool Spielfeld_In_Runde();

// Inside a task: waits until every earlier task of the round has ended, so
// that what follows sees their effects and no later task's; in a round of
// several steps it takes the round's lock until the task's step ends.
// Elsewhere nothing.
void Spielfeld_Der_Reihe_Nach();

// Inside a task of a round of several steps: gives back the lock that
// Spielfeld_Der_Reihe_Nach took, before the step ends. Elsewhere nothing.
void Spielfeld_Reihe_Freigeben();

// A line for the log (as Status_Text writes it in log mode); inside a task it
// waits for the round's end.
void Spielfeld_Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
