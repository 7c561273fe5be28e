// Reads untrusted bytes as a save game: header tests, then the 30 sections with
// their checksums, two of them holding lists and one the random state.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_ordner.h"
#include "host/host.h"
#include "platform/disk.h"
#include "platform/liste.h"
#include "platform/zufall.h"

namespace {

std::string pfad;
Liste teams{}, nachrichten{};

bool teams_lesen(Disk_Datei* d) { return Liste_Laden(d, &teams); }
bool nachrichten_lesen(Disk_Datei* d, const char*) { return Liste_Laden(d, &nachrichten); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t laenge) {
  static const bool bereit = [] {
    pfad = fuzz_ordner::pfad("disk") + "/spielstand.wqs";
    Liste_Neu(&teams);
    Liste_Neu(&nachrichten);
    Disk_Sektion_Registrieren(8, nullptr, &teams_lesen);
    Disk_Sektion_Registrieren(20, nullptr, &nachrichten_lesen);
    return true;
  }();
  (void)bereit;

  if (!Disk_Datei_Schreiben(pfad.c_str(), daten, uint32_t(laenge))) return 0;
  Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  char version[6];
  if (Disk_Kopf_Lesen(d, version) == Disk_Kopf::Ok) {
    Disk_Sektionen_Lesen(d, version);
    const int32_t seed = Zufall_Get_Seed();
    if (seed < 0 || seed >= ZUFALL_MODUL) std::abort();
  }
  Disk_Datei_Schliessen(d);
  host::log_clear_captured();
  return 0;
}
