#include "platform/dienste.h"

Dienste Dienste_Tabelle;

void Module_Verdrahten() {
  Dienste& d = Dienste_Tabelle;
  (void)d;
  // Each module, once built, sets its entries here.
}
