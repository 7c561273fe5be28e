// Loads lists from untrusted bytes, from memory and from a file through the block
// layer. Whatever loads must write back to the same bytes it would load again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_ordner.h"
#include "host/host.h"
#include "platform/disk.h"
#include "platform/liste.h"
#include "platform/speicher.h"

namespace {

std::string pfad;
Liste erste{}, zweite{};

void rundreise_pruefen(Liste* kopf) {
  uint8_t* block = nullptr;
  const uint32_t laenge = Liste_In_Speicher(&block, kopf, LISTE_ALLE_SCHLUESSEL);
  if (!block) return;
  if (!Liste_Aus_Speicher(block, laenge, &zweite)) std::abort();
  uint8_t* wieder = nullptr;
  const uint32_t wieder_laenge = Liste_In_Speicher(&wieder, &zweite, LISTE_ALLE_SCHLUESSEL);
  if (wieder_laenge != laenge || std::memcmp(block, wieder, laenge) != 0) std::abort();
  Speicher_Befreien(block);
  Speicher_Befreien(wieder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t laenge) {
  static const bool bereit = [] {
    pfad = fuzz_ordner::pfad("liste") + "/liste.bin";
    Liste_Neu(&erste);
    Liste_Neu(&zweite);
    return true;
  }();
  (void)bereit;

  if (Liste_Aus_Speicher(daten, uint32_t(laenge), &erste)) rundreise_pruefen(&erste);

  if (!Disk_Datei_Schreiben(pfad.c_str(), daten, uint32_t(laenge))) return 0;
  Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  // An odd first byte reads the rest as a scrambled save-game section.
  if (laenge > 0 && (daten[0] & 1)) Disk_Schluessel_Lesen(d);
  if (Liste_Laden(d, &erste)) rundreise_pruefen(&erste);
  Liste_Laden(d, &zweite);
  Disk_Datei_Schliessen(d);
  host::log_clear_captured();
  return 0;
}
