// Feeds configuration files to the reader: the bytes before the first zero byte
// become the set's alias file, the rest the team file; the same bytes are then
// read as a text in memory with comma separators and as number lists.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz_ordner.h"
#include "host/host.h"
#include "platform/read_config.h"
#include "platform/registry.h"

namespace {

std::string ordner;

void schreiben(const std::string& name, const void* daten, std::size_t laenge) {
  fuzz_ordner::schreiben(ordner + "/" + name, daten, laenge);
}

void alles_lesen(bool mit_zahlenlisten) {
  for (int i = 0; i < 100000; ++i) {
    const char* wort = Read_Config_Next_Line(i % 5 == 4 ? "," : nullptr, i % 3 != 0);
    if (!*wort) break;
    Read_Config_Get_Int();
    Read_Config_Get_Alias_Status();
    Read_Config_Zeilennummer();
    if (mit_zahlenlisten && i < 8) {
      int32_t feld[4];
      Config_Int_Liste_Lesen(Read_Config_Get_Token(), feld, 4);
    }
  }
  Read_Config_Checksumme_Pruefen(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t laenge) {
  static const bool bereit = [] {
    Read_Config_Eingang_Gestartet = [] { return 1; };
    ordner = fuzz_ordner::pfad("config");
    std::snprintf(App_Pfade.config, sizeof App_Pfade.config, "%s", ordner.c_str());
    return true;
  }();
  (void)bereit;

  const auto* null = static_cast<const uint8_t*>(std::memchr(daten, 0, laenge));
  const std::size_t alias_laenge = null ? std::size_t(null - daten) : 0;
  const std::size_t rest = null ? alias_laenge + 1 : 0;
  schreiben("1_wettbewerb_alias.cfg", daten, alias_laenge);
  schreiben("1_team.cfg", daten + rest, laenge - rest);

  if (Read_Config_Open(CONFIG_TEAM, 0, 0)) {
    alles_lesen(true);
    // A text opened inside the file reads with the file's aliases.
    if (Read_Config_Open_Text(reinterpret_cast<const char*>(daten), int32_t(alias_laenge), 0, 0, -1)) {
      alles_lesen(false);
      Read_Config_Close();
    }
    Read_Config_Close();
  }
  Read_Config_Infotext(CONFIG_TEAM, 0);
  host::log_clear_captured();
  return 0;
}
