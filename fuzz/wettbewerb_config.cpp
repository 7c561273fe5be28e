// Reads untrusted competition files: the bytes before the first zero byte are
// set 2's competition alias file, the rest its competition file. The pre-scan
// and the competitions' start read it into the table, and the links between
// the competitions it made are followed. Set 1 is the demo installation's own
// pair (the seed, made by scripts/fuzz_saaten.sh), which a file without its
// identifications falls back to; the target refuses to start when the seed
// does not load.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz_ordner.h"
#include "host/host.h"
#include "platform/ende.h"
#include "platform/fenster.h"
#include "platform/read_config.h"
#include "platform/registry.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_config.h"

namespace {

std::string ordner;

void schreiben(const std::string& name, const void* daten, std::size_t laenge) {
  fuzz_ordner::schreiben(ordner + "/" + name, daten, laenge);
}

// Alias file, zero byte, competition file: written as set `set`.
void satz_schreiben(int set, const uint8_t* daten, std::size_t laenge) {
  const auto* null = static_cast<const uint8_t*>(std::memchr(daten, 0, laenge));
  const std::size_t alias = null ? std::size_t(null - daten) : 0;
  const std::size_t rest = null ? alias + 1 : 0;
  const std::string n = std::to_string(set + 1);
  schreiben(n + "_wettbewerb_alias.cfg", daten, alias);
  schreiben(n + "_wettbewerb.cfg", daten + rest, laenge - rest);
}

// Follows what the file linked; a cycle it made must not hang the queries.
int anschauen() {
  int anzahl = 0;
  for (int32_t id = Wettbewerb_Get_Erster(); id != -1 && anzahl < MAX_WETTBEWERBE;
       id = Wettbewerb_Get_Naechster(id), ++anzahl) {
    Wettbewerb_Get_Name(id, true);
    Wettbewerb_Get_Info(id);
    Wettbewerb_Anz_Runden(id);
    Wettbewerb_Anz_Parallelgruppen(id);
    Wettbewerb_Get_Haupt_Id(id);
    Wettbewerb_Get_Wurzel(id);
    Wettbewerb_Get_Visueller_Nachfolger(id);
    Wettbewerb_Get_Nachfolgerunde(id);
    Wettbewerb_Get_Erste_Parallelgruppe(id);
    Wettbewerb_Get_Naechste_Parallelgruppe(id);
  }
  return anzahl;
}

// A file the season cannot be planned with (a league too large for any fixture
// pattern) ends the program with its message, as it should: here the end
// unwinds to the target, which goes on with the next input.
struct Programmende {};
void beenden(bool) { throw Programmende{}; }

int lesen(int set) {
  try {
    Wettbewerb_Config_Lesen(set, set);
    Wettbewerbe_Starten(set, set);
  } catch (const Programmende&) {
    Beenden_Flag = 0;
    host::log_clear_captured();
    return 0;
  }
  const int anzahl = anschauen();
  Beenden_Flag = 0;
  host::log_clear_captured();
  return anzahl;
}

std::string datei(const char* pfad) {
  std::ifstream in(pfad, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Programm_Ende_Aufraeumen = &beenden;
  Read_Config_Eingang_Gestartet = [] { return 1; };
  ordner = fuzz_ordner::pfad("wettbewerb");
  std::snprintf(App_Pfade.config, sizeof App_Pfade.config, "%s", ordner.c_str());
  const std::string saat = datei(VELTRA_FUZZ_KORPUS "/wettbewerb_config/demo");
  satz_schreiben(0, reinterpret_cast<const uint8_t*>(saat.data()), saat.size());
  if (lesen(0) == 0) {
    std::fprintf(stderr, "The competition seed no longer loads: remake it with scripts/fuzz_saaten.sh\n");
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t laenge) {
  satz_schreiben(1, daten, laenge);
  lesen(1);
  return 0;
}
