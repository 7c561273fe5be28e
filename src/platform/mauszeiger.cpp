#include "platform/mauszeiger.h"

namespace {

// The pointer record and its timer come with the pointer pictures; until one
// is loaded there is no pointer on the page.
bool zeiger_geladen() { return false; }

}  // namespace

int Mauszeiger_Im_Rechteck(int32_t, int32_t, int32_t, int32_t) { return zeiger_geladen() ? 1 : 0; }

void Mauszeiger_Verstecken() {}

void Mauszeiger_Zeigen() {}

void Mauszeiger_Einzeichnen(uint16_t*) {}

void Mauszeiger_Hintergrund_Zurueck(uint16_t*) {}
