#include "graphics/screen.h"
#include "platform/dienste.h"

Dienste Dienste_Tabelle;

void Module_Verdrahten() {
  Dienste& d = Dienste_Tabelle;
  // Each module, once built, sets its entries here.
  d.Screen_Oeffnen = [](int breite, int hoehe, int bits) { return Screen_Oeffnen(breite, hoehe, bits); };
  d.Screen_Schliessen = [] { Screen_Schliessen(); };
  d.Screen_Bits = &Screen_Bits;
}
