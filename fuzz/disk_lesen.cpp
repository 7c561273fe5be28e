// Reads untrusted bytes as a save game, through every section the game
// registers: the toolkit, competitions, matches, teams, players, managers,
// team-players, the random state and the staff. The seed is a whole save game
// of the demo installation (scripts/fuzz_saaten.sh makes it); the target
// refuses to start when that seed no longer loads, as a section that changed
// without a new seed would leave the readers behind it unfuzzed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_ordner.h"
#include "host/host.h"
#include "platform/disk.h"
#include "platform/ende.h"
#include "platform/zufall.h"
#include "setup/start.h"

namespace {

std::string pfad;

Disk_Laden laden(const char* datei) {
  Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(datei);
  // A cut file is a transfer error: logged, not said on standard error for
  // every input.
  Disk_Meldungen_Aus(d);
  char version[6];
  Disk_Laden ergebnis = Disk_Laden::Fehler;
  if (Disk_Kopf_Lesen(d, version) == Disk_Kopf::Ok) ergebnis = Disk_Sektionen_Lesen(d, version);
  Disk_Datei_Schliessen(d);
  // Whatever was read, the generator goes on from it: every word is a state.
  Zufall(0, 99);
  return ergebnis;
}

// A damaged save game is refused by its readers; a fatal end is a fault here.
void fatal(bool) { std::abort(); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A changed byte must reach every section's reader, not stop at its sum.
  Disk_Pruefsummen_Uebergehen = true;
  Module_Verdrahten();
  // What the start has running before it loads a save game: some modules read
  // their section only once they are started.
  Module_Starten();
  Programm_Ende_Aufraeumen = &fatal;
  pfad = fuzz_ordner::pfad("disk") + "/spielstand.wqs";
  if (laden(VELTRA_FUZZ_KORPUS "/disk_lesen/demo_spielstand") != Disk_Laden::Ok) {
    std::fprintf(stderr, "%s\nThe save-game seed no longer loads: remake it with scripts/fuzz_saaten.sh\n",
                 host::log_captured().c_str());
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t laenge) {
  if (Disk_Datei_Schreiben(pfad.c_str(), daten, uint32_t(laenge))) laden(pfad.c_str());
  host::log_clear_captured();
  return 0;
}
