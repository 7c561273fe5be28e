// Loads the player statistics' save-game section from untrusted bytes. Whatever
// loads keeps its records in order within their capacity, takes a new player
// without writing past the array, and saves to bytes that load back and save
// the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_ordner.h"
#include "records/statistik.h"
#include "platform/disk.h"

namespace {

std::string ordner;

std::string pfad(const char* name) { return ordner + "/" + name; }

bool laden(const std::string& datei) {
  Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(datei.c_str());
  const bool ok = d && Statistik_Spieler_Laden(d);
  Disk_Datei_Schliessen(d);
  return ok;
}

std::string speichern(const std::string& datei) {
  Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(datei.c_str());
  const bool ok = d && Statistik_Spieler_Speichern(d);
  Disk_Datei_Schliessen(d);
  if (!ok) std::abort();
  std::ifstream in(datei, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t laenge) {
  static const bool bereit = [] {
    ordner = fuzz_ordner::pfad("statistik");
    return true;
  }();
  (void)bereit;
  Statistik_Spieler_Init();
  if (!Disk_Datei_Schreiben(pfad("eingabe").c_str(), daten, static_cast<uint32_t>(laenge))) return 0;
  if (!laden(pfad("eingabe"))) {
    // A refused section leaves the module as it was: empty.
    if (Statistik_Spieler_Anzahl() != 0) std::abort();
    return 0;
  }
  const int anzahl = Statistik_Spieler_Anzahl();
  if (anzahl > Statistik_Spieler_Kapazitaet()) std::abort();
  const std::string erste = speichern(pfad("erste"));
  if (!laden(pfad("erste"))) std::abort();
  if (speichern(pfad("zweite")) != erste) std::abort();

  // A new player goes into his place, even when the loaded array was full.
  Statistik_Spieler delta = Statistik_Spieler_Delta();
  delta.tore = 1;
  Statistik_Spieler_Eintragen(0x7FFFFFFF, &delta, true);
  Statistik_Spieler_Eintragen(0, &delta, true);
  if (Statistik_Spieler_Suchen(0) != 0 || Statistik_Spieler_Anzahl() > Statistik_Spieler_Kapazitaet()) std::abort();
  Statistik_Spieler e;
  if (!Statistik_Spieler_Get(0x7FFFFFFF, &e) || e.spieler != 0x7FFFFFFFu) std::abort();
  return 0;
}
