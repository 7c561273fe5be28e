#include "platform/stopuhr.h"

#include "platform/anzeige.h"
#include "platform/debug.h"
#include "platform/timer.h"

namespace {
uint32_t start = 0;
}

uint32_t Stopuhr_Start() {
  start = Win95_Get_Zeit();
  return start;
}

uint32_t Stopuhr_Zeit() { return Win95_Get_Zeit() - start; }

uint32_t Stopuhr_Stop(int ausgeben) {
  const uint32_t jetzt = Win95_Get_Zeit();
  if (ausgeben) Status_Text(990050, "Dauer: %f sek.\n", (jetzt - start) / 1000.0);
  return jetzt;
}

void Stopuhr_Warten(uint32_t millisekunden) {
  Stopuhr_Start();
  // Each poll sleeps a millisecond, which also lets a virtual clock move on.
  while (Stopuhr_Zeit() < millisekunden) Win95_Sleep_Eins();
}
