// Loads untrusted bytes as a whole save game through the game's own loader,
// with every built module's section wired in as in the program. A file that
// loads becomes the game; a file that is refused must leave the game exactly as
// it was, byte for byte as a save of it comes out, and must not end the program.
//
// The seed is the real save game of the demo installation that
// scripts/fuzz_saaten.sh makes (the same file as disk_lesen's); the target
// refuses to start when it no longer loads. Beside it lie an empty file and
// the save's first 100 bytes: loads refused before and just after the first
// section was begun.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "fuzz_ordner.h"
#include "host/host.h"
#include "platform/disk.h"
#include "platform/ende.h"
#include "platform/registry.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "setup/spielstand.h"
#include "setup/start.h"

namespace {

std::string pfad;

// The game as a save of it comes out: its sections written plain into a
// memory file that keeps its room from input to input, the places of their
// checksum bytes, the club whose menus are open (the head's) and where the
// game's random sequence stands (the key's bytes are drawn from it).
struct Stand {
  Disk_Datei* datei = Disk_Speicher_Oeffnen();
  uint32_t pruefsummen[DISK_SEKTIONEN] = {};
  int32_t aktuelles_team = 0;
  int32_t zufall = 0;

  void schreiben() {
    Disk_Speicher_Leeren(datei);
    Disk_Sektionen_Schreiben(datei, pruefsummen);
    aktuelles_team = Aktuelles_Team;
    zufall = Zufall_Get_Seed();
  }
  bool operator==(const Stand& b) const {
    uint32_t n = 0, m = 0;
    const uint8_t* p = Disk_Speicher_Inhalt(datei, &n);
    const uint8_t* q = Disk_Speicher_Inhalt(b.datei, &m);
    return n == m && std::memcmp(p, q, n) == 0 && aktuelles_team == b.aktuelles_team && zufall == b.zufall;
  }
  // Says on standard error what differs from the game `b`: each section (from
  // its bytes between the checksum bytes), the open club, the random sequence.
  void abweichungen_sagen(const Stand& b) const {
    uint32_t n = 0, m = 0;
    const uint8_t* p = Disk_Speicher_Inhalt(datei, &n);
    const uint8_t* q = Disk_Speicher_Inhalt(b.datei, &m);
    uint32_t anfang = 0, anfang_b = 0;
    for (int i = 0; i < DISK_SEKTIONEN; ++i) {
      const uint32_t ende = std::min(pruefsummen[i] + 1, n), ende_b = std::min(b.pruefsummen[i] + 1, m);
      if (ende - std::min(anfang, ende) != ende_b - std::min(anfang_b, ende_b) ||
          std::memcmp(p + std::min(anfang, ende), q + std::min(anfang_b, ende_b), ende - std::min(anfang, ende)) != 0)
        std::fprintf(stderr, "A refused load changed section %d\n", i + 1);
      anfang = ende, anfang_b = ende_b;
    }
    if (aktuelles_team != b.aktuelles_team) std::fprintf(stderr, "A refused load changed the open club\n");
    if (zufall != b.zufall) std::fprintf(stderr, "A refused load moved the random sequence\n");
  }
};

// The game before the input, and after it. The one before also serves the
// loader as its snapshot, so the game is written once for each input, not
// once more by the loader.
Stand vorher, nachher;

// A damaged save game is refused and the game goes on; an end is a fault here.
void fatal(bool) { std::abort(); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The menu section carries the turn's time used: only the harness's clock,
  // which moves when the program waits, gives the same bytes every time. On
  // the machine's clock it grows between two writes of the same game, and
  // every refused input would differ from the game before it.
  setenv("VELTRA_HEADLESS", "1", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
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
  vorher.schreiben();
  Disk_Naechstes_Abbild(vorher.datei, vorher.pruefsummen);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t laenge) {
  const bool geladen = Disk_Spielstand_Laden_Aus_Speicher(daten, laenge, pfad.c_str()) != 0;
  nachher.schreiben();
  if (geladen)
    std::swap(vorher, nachher);
  else if (!(nachher == vorher)) {
    nachher.abweichungen_sagen(vorher);
    std::abort();
  }
  Disk_Naechstes_Abbild(vorher.datei, vorher.pruefsummen);
  host::log_clear_captured();
  return 0;
}
