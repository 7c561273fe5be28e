#include "platform/dienste.h"
#include "platform/zufall.h"
#include "setup/disk.h"

Dienste Dienste_Tabelle;

void Module_Verdrahten() {
  Dienste& d = Dienste_Tabelle;
  // Each module, once built, sets its entries here.
  d.Disk_Block_Schreiben = &Disk_Block_Schreiben;
  d.Disk_Block_Lesen = &Disk_Block_Lesen;
  d.Disk_Datei_Laden_Mit_Fortschritt = &Disk_Datei_Laden_Mit_Fortschritt;

  // Save-game sections of the platform's modules.
  Disk_Sektion_Registrieren(23, &Zufall_Schreiben, &Zufall_Lesen);
}
