// Loads the match engine's save section from untrusted bytes, then lets the
// loaded matches run: a few steps of the main loop, shown and unseen, and a
// kick-off. Nothing a damaged file holds may lead the loop outside its records,
// and the random generator stays in its range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_ordner.h"
#include "host/host.h"
#include "match/spielfeld.h"
#include "match/spielfeld_schleife.h"
#include "platform/disk.h"
#include "platform/zufall.h"

namespace {

std::string pfad;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t laenge) {
  static const bool bereit = [] {
    Zufall(0, 0);
    pfad = fuzz_ordner::pfad("spielfeld") + "/spielfeld.bin";
    return true;
  }();
  (void)bereit;

  if (!Disk_Datei_Schreiben(pfad.c_str(), daten, uint32_t(laenge))) return 0;
  Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  const bool geladen = Spielfeld_Laden(d);
  Disk_Datei_Schliessen(d);
  if (geladen && Spielfeld_Modul.initialisiert) {
    for (int i = 0; i < 3; ++i) Spielfeld_Hauptschleife(1, 30, i == 1, nullptr, nullptr, false);
    if (Spielfeld_Modul.liste.naechstes)
      Spielfeld_Halbzeit_Anpfiff(static_cast<int32_t>(Spielfeld_Modul.liste.naechstes->schluessel));
  }
  host::log_clear_captured();
  return 0;
}
