// Loads the bank's or the news store's save-game section from untrusted bytes
// (the first byte chooses: even the bank, odd the news). Whatever loads can be
// saved again, and that save loads back and saves to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "records/bank.h"
#include "records/news.h"
#include "fuzz_ordner.h"
#include "platform/disk.h"
#include "platform/registry.h"
#include "setup/start.h"

namespace {

std::string ordner;

std::string pfad(const char* name) { return ordner + "/" + name; }

bool laden(const std::string& datei, bool bank) {
  Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(datei.c_str());
  const bool ok = d && (bank ? Bank_Laden(d) : News_Laden(d));
  Disk_Datei_Schliessen(d);
  return ok;
}

std::string speichern(const std::string& datei, bool bank) {
  Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(datei.c_str());
  const bool ok = d && (bank ? Bank_Speichern(d) : News_Speichern(d));
  Disk_Datei_Schliessen(d);
  if (!ok) std::abort();
  std::ifstream in(datei, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void aufraeumen() { News_Datei_Schliessen(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t laenge) {
  static const bool bereit = [] {
    Module_Verdrahten();
    ordner = fuzz_ordner::pfad("bank");
    std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", ordner.c_str());
    Bank_Listen_Anlegen();
    std::atexit(aufraeumen);
    return true;
  }();
  (void)bereit;
  if (laenge < 1) return 0;
  const bool bank = daten[0] % 2 == 0;
  {
    std::ofstream out(pfad("eingabe"), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(daten + 1), static_cast<std::streamsize>(laenge - 1));
  }
  if (!laden(pfad("eingabe"), bank)) return 0;
  const std::string erste = speichern(pfad("erste"), bank);
  if (!laden(pfad("erste"), bank)) std::abort();
  if (speichern(pfad("zweite"), bank) != erste) std::abort();
  return 0;
}
