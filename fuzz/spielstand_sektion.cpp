// Loads untrusted bytes as one section of a save game through that section's
// own reader, in a game loaded from the demo installation's save: the first
// byte picks the section (1..30), the rest is its plain content. A section the
// reader refuses, and one it takes, are both followed by the game's own section
// read back (with all the others, in the load's order); the module must
// then write exactly that section again, so nothing of an input may stay
// behind. The reader must never end the program.
//
// The whole-save target (spielstand_laden) writes the whole game twice for
// every input, the load's own picture to put back and the comparison, and so
// runs a few inputs a second under the sanitizers; here each input costs the
// readers and one writer, no whole save.
//
// Seeds: one file per section, "sektion_NN", cut from the whole save's seed
// (fuzz/corpus/spielstand_laden/demo_spielstand). Run the target with
// VELTRA_FUZZ_SEKTIONEN=FOLDER to write them there again after a section or
// the seed changed.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// The game's own content of each section, as its writer gives it.
std::vector<uint8_t> eigen[DISK_SEKTIONEN + 1];

std::vector<uint8_t> schreiben(int nummer) {
  std::vector<uint8_t> b;
  Disk_Datei* d = Disk_Speicher_Oeffnen();
  if (Disk_Sektion_Schreiben(nummer, d)) {
    uint32_t n = 0;
    const uint8_t* p = Disk_Speicher_Inhalt(d, &n);
    b.assign(p, p + n);
  }
  Disk_Datei_Schliessen(d);
  return b;
}

bool lesen(int nummer, const uint8_t* daten, std::size_t laenge) {
  Disk_Datei* d = Disk_Speicher_Oeffnen_Lesen(daten, uint32_t(laenge));
  const bool ok = Disk_Sektion_Lesen(nummer, d);
  Disk_Datei_Schliessen(d);
  return ok;
}

// A damaged section is refused and the game goes on; an end is a fault here.
void fatal(bool) { std::abort(); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::string ordner = fuzz_ordner::pfad("spielstand_sektion");
  for (char* p : {App_Pfade.anwendung, App_Pfade.spielstand, App_Pfade.spieler_bilder})
    std::snprintf(p, APP_PFAD_LAENGE, "%s", ordner.c_str());
  Zufall_Init();
  Module_Verdrahten();
  Module_Starten();
  Programm_Ende_Aufraeumen = &fatal;
  // Thousands of refusals a second need no line on standard error each.
  Disk_Meldungen_Auf_Stderr = false;
  if (!Disk_Spielstand_Laden(VELTRA_FUZZ_KORPUS "/spielstand_laden/demo_spielstand")) {
    std::fprintf(stderr, "%s\nThe save-game seed no longer loads: remake it with scripts/fuzz_saaten.sh\n",
                 host::log_captured().c_str());
    std::abort();
  }
  for (int n = 1; n <= DISK_SEKTIONEN; ++n)
    if (Disk_Sektion_Hat_Leser(n)) eigen[n] = schreiben(n);
  // The load's own steps after the sections (the set-up's fix-ups) are not a
  // section's: the game as its sections alone give it is the start.
  for (int n = 1; n <= DISK_SEKTIONEN; ++n)
    if (!eigen[n].empty()) lesen(n, eigen[n].data(), eigen[n].size());
  for (int n = 1; n <= DISK_SEKTIONEN; ++n)
    if (!eigen[n].empty()) eigen[n] = schreiben(n);
  // A section whose module does not write back what it read, read alone, can
  // only be fuzzed in the whole save (its reader leans on other sections read
  // with it): it is named and left out here.
  for (int n = 1; n <= DISK_SEKTIONEN; ++n) {
    if (eigen[n].empty()) continue;
    const std::vector<uint8_t> vorher = eigen[n];
    if (lesen(n, vorher.data(), vorher.size()) && schreiben(n) == vorher) continue;
    std::fprintf(stderr, "Section %d does not come back alone as it was written: left out\n", n);
    eigen[n].clear();
  }
  if (const char* saaten = std::getenv("VELTRA_FUZZ_SEKTIONEN")) {
    for (int n = 1; n <= DISK_SEKTIONEN; ++n) {
      if (eigen[n].empty()) continue;
      std::vector<uint8_t> saat{uint8_t(n)};
      saat.insert(saat.end(), eigen[n].begin(), eigen[n].end());
      char name[32];
      std::snprintf(name, sizeof name, "/sektion_%02d", n);
      fuzz_ordner::schreiben(std::string(saaten) + name, saat.data(), saat.size());
    }
    std::exit(0);
  }
  host::log_clear_captured();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t laenge) {
  if (laenge < 1) return 0;
  // The seeds' first byte is the section's number; any byte picks one.
  const int nummer = daten[0] % DISK_SEKTIONEN == 0 ? DISK_SEKTIONEN : daten[0] % DISK_SEKTIONEN;
  // A section the game leaves empty has nothing to put back.
  if (eigen[nummer].empty()) return 0;
  lesen(nummer, daten + 1, laenge - 1);
  // The game's own sections back, all in the load's order, as a refused load
  // puts the game back (a reader may start its module afresh from what other
  // sections hold); then the module must be exactly as it was.
  bool zurueck = true;
  for (int n = 1; n <= DISK_SEKTIONEN; ++n)
    if (!eigen[n].empty()) zurueck = lesen(n, eigen[n].data(), eigen[n].size()) && zurueck;
  if (!zurueck || schreiben(nummer) != eigen[nummer]) {
    std::fprintf(stderr, "Section %d did not come back as it was after this input\n", nummer);
    std::abort();
  }
  host::log_clear_captured();
  return 0;
}
