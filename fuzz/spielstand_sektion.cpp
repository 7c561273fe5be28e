// Loads untrusted bytes as one section of a save game through that section's
// own reader, in a game loaded from the demo installation's save: the first
// byte picks the section (1..30), the rest is its plain content. A section the
// reader refuses, and one it takes, are both followed by the game's own bytes
// of that section read back; the module must then write exactly those bytes
// again, so nothing of an input may stay behind. The reader must never end the
// program.
//
// The game world is set up once. Each input costs its reader and the one
// section put back and written, never the whole game: a reader changes only
// its own module, apart from the few named in `auch_geaendert`, which are put
// back and compared with it. With VELTRA_FUZZ_GANZ=1 (the corpus replay in the
// suite) every section is written after each input and compared, which shows a
// reader that changes another module than it says.
//
// Seeds: one file per section, "sektion_NN", cut from the whole save's seed
// (fuzz/corpus/spielstand_laden/demo_spielstand). Run the target with
// VELTRA_FUZZ_SEKTIONEN=FOLDER to write them there again after a section or
// the seed changed.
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

// The game's own content of each section, as its writer gives it.
std::vector<uint8_t> eigen[DISK_SEKTIONEN + 1];
bool ganz = false;

// Besides its own module, the competitions' reader gives every league record
// without a match list one, in the match records; the teams' reader frees the
// old clubs with their managers (the managers' count) and squads (the club
// players' lists).
std::vector<int> auch_geaendert(int nummer) {
  if (nummer == 4) return {7};
  if (nummer == 8) return {11, 12};
  return {};
}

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

// Whether the module writes exactly the game's own bytes, without a copy, into
// one memory file kept for all inputs.
bool wie_eigen(int nummer) {
  static Disk_Datei* d = Disk_Speicher_Oeffnen();
  Disk_Speicher_Leeren(d);
  if (!Disk_Sektion_Schreiben(nummer, d)) return false;
  uint32_t n = 0;
  const uint8_t* p = Disk_Speicher_Inhalt(d, &n);
  return n == eigen[nummer].size() && (n == 0 || std::memcmp(p, eigen[nummer].data(), n) == 0);
}

// Reads the bytes as the section, from one memory file kept for all inputs:
// written plain into it, they are read back from its start.
bool lesen(int nummer, const uint8_t* daten, std::size_t laenge) {
  static Disk_Datei* d = Disk_Speicher_Oeffnen();
  Disk_Speicher_Leeren(d);
  // A section cut short is a transfer error: logged, not said on standard
  // error for every input.
  Disk_Meldungen_Aus(d);
  if (laenge > 0 && !Disk_Block_Schreiben(d, daten, uint32_t(laenge))) return false;
  return Disk_Sektion_Lesen(nummer, d);
}

// A fault found: what the readers logged on the way, then the end.
[[noreturn]] void fund(const std::string& text) {
  std::fprintf(stderr, "%s\n%s\n", host::log_captured().c_str(), text.c_str());
  std::abort();
}

// A damaged section is refused and the game goes on; an end is a fault here.
void fatal(bool) { std::abort(); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The menu section carries the turn's time used: only the harness's clock,
  // which moves when the program waits, gives the same bytes every time.
  setenv("VELTRA_HEADLESS", "1", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ganz = std::getenv("VELTRA_FUZZ_GANZ") && std::strcmp(std::getenv("VELTRA_FUZZ_GANZ"), "1") == 0;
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
  // The game's own bytes back, in the load's order, for the section and those
  // its reader may also change; then each module must be exactly as it was.
  std::vector<int> zurueck = auch_geaendert(nummer);
  zurueck.push_back(nummer);
  bool ok = true;
  for (int n = 1; n <= DISK_SEKTIONEN; ++n)
    for (int z : zurueck)
      if (z == n && !eigen[n].empty()) ok = lesen(n, eigen[n].data(), eigen[n].size()) && ok;
  if (!ok)
    fund("The game's own sections were not taken back after this input (section " + std::to_string(nummer) + ")");
  for (int n = 1; n <= DISK_SEKTIONEN; ++n) {
    bool pruefen = ganz;
    for (int z : zurueck) pruefen = pruefen || z == n;
    if (!pruefen || eigen[n].empty() || wie_eigen(n)) continue;
    const std::vector<uint8_t> jetzt = schreiben(n);
    std::size_t ab = 0;
    while (ab < jetzt.size() && ab < eigen[n].size() && jetzt[ab] == eigen[n][ab]) ++ab;
    std::fprintf(stderr, "%zu bytes written instead of %zu, the first difference at byte %zu\n", jetzt.size(),
                 eigen[n].size(), ab);
    fund("Section " + std::to_string(n) + " did not come back as it was after this input (section " +
         std::to_string(nummer) + ")");
  }
  host::log_clear_captured();
  return 0;
}
