// A millisecond stopwatch for measuring how long work takes.
#pragma once

#include <cstdint>

// Remembers the millisecond clock and returns it.
uint32_t Stopuhr_Start();
// Milliseconds since Stopuhr_Start.
uint32_t Stopuhr_Zeit();
// Reads the clock; with the flag writes "Dauer: %f sek." on the status lines. Returns the clock.
uint32_t Stopuhr_Stop(int ausgeben);
// Restarts the stopwatch and waits until the time has passed.
void Stopuhr_Warten(uint32_t millisekunden);
