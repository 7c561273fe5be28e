// Loads untrusted bytes as a whole save game through the game's own loader,
// with every built module's section wired in as in the program. A file that
// loads becomes the game; a file that is refused must leave the game exactly as
// it was, byte for byte as a save of it comes out, and must not end the program.
//
// The seed is the real save game of the demo installation that
// scripts/fuzz_saaten.sh makes (the same file as disk_lesen's); the target
// refuses to start when it no longer loads.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_ordner.h"
#include "host/host.h"
#include "platform/disk.h"
#include "platform/ende.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "setup/spielstand.h"
#include "setup/start.h"

namespace {

std::string pfad;
std::vector<uint8_t> stand;

// The game as a save of it comes out, written into one memory file that
// keeps its room from input to input.
const uint8_t* zustand(uint32_t* n) {
  static Disk_Datei* d = Disk_Speicher_Oeffnen();
  Disk_Speicher_Leeren(d);
  Disk_Kopf_Schreiben(d);
  Disk_Sektionen_Schreiben(d);
  return Disk_Speicher_Inhalt(d, n);
}

void stand_merken() {
  uint32_t n = 0;
  const uint8_t* p = zustand(&n);
  stand.assign(p, p + n);
}

bool wie_vorher() {
  uint32_t n = 0;
  const uint8_t* p = zustand(&n);
  return n == stand.size() && std::memcmp(p, stand.data(), n) == 0;
}

// A damaged save game is refused and the game goes on; an end is a fault here.
void fatal(bool) { std::abort(); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A changed byte must reach every section's reader, not stop at its sum.
  Disk_Pruefsummen_Uebergehen = true;
  // As on the program's start screen, in a folder of its own for what a game
  // writes (the news file, the save): the generator runs, the modules started
  // before it are there.
  const std::string ordner = fuzz_ordner::pfad("spielstand");
  for (char* p : {App_Pfade.anwendung, App_Pfade.spielstand, App_Pfade.spieler_bilder})
    std::snprintf(p, APP_PFAD_LAENGE, "%s", ordner.c_str());
  Zufall_Init();
  Module_Verdrahten();
  Module_Starten();
  Programm_Ende_Aufraeumen = &fatal;
  // Every refused input would say so on standard error.
  Disk_Meldungen_Auf_Stderr = false;
  pfad = ordner + "/spielstand.wqs";
  if (!Disk_Spielstand_Laden(VELTRA_FUZZ_KORPUS "/spielstand_laden/demo_spielstand")) {
    std::fprintf(stderr, "%s\nThe save-game seed no longer loads: remake it with scripts/fuzz_saaten.sh\n",
                 host::log_captured().c_str());
    std::abort();
  }
  stand_merken();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t laenge) {
  if (!Disk_Datei_Schreiben(pfad.c_str(), daten, uint32_t(laenge))) return 0;
  if (Disk_Spielstand_Laden(pfad.c_str()))
    stand_merken();
  else if (!wie_vorher())
    std::abort();
  host::log_clear_captured();
  return 0;
}
