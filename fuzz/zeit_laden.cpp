// Loads the calendar's save-game section from untrusted bytes. Whatever loads
// leaves a date inside its season and counts inside their tables, and the
// calendar's queries and planner work on what was loaded.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "host/host.h"
#include "platform/disk.h"
#include "records/kalender.h"
#include "setup/zeit.h"
#include "setup/start.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t laenge) {
  // A new calendar starts the game loop's state afresh through start-up's hook.
  static const bool verdrahtet = (Spiel_Haken_Setzen(), true);
  (void)verdrahtet;
  Kalender_Init(nullptr);
  // Read from memory as from a file: nothing is left in the temporary folder.
  Disk_Datei* d = Disk_Speicher_Oeffnen_Lesen(daten, uint32_t(laenge));
  if (d == nullptr) return 0;
  const bool geladen = Zeit_Laden(d);
  Disk_Datei_Schliessen(d);
  if (geladen) {
    const int32_t saisontag = Kalender_Get_Tag() - Kalender_Get_Saisonstart();
    if (saisontag < 0 || saisontag >= KALENDER_SAISONTAGE) std::abort();
    if (Zeit_Heutige_Wettbewerbe(nullptr) > ZEIT_MAX_WETTBEWERBE || Zeit_Get_Reihe(nullptr) > ZEIT_MAX_MANAGER)
      std::abort();
    Kalender_Get_Spieltag(KALENDER_HEUTE, false, nullptr);
    Kalender_Spieltage_Planen(12, -1, 3, MITTWOCH, 80, 0, 52, 5, 20, 24, -1, false, true);
    Kalender_Spieltage_Planen(30, -1, 0, SAMSTAG, 50, 0, 60, 100, -1, -1, 2, false, false);
  }
  host::log_clear_captured();
  return 0;
}
