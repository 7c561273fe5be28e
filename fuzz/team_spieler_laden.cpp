// Feeds a team and a player configuration file through the loaders: the bytes
// before the first zero byte become set 2's team file, the rest its player file,
// and the whole input its staff file. Set 1 is a sound set to fall back to.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "fuzz_ordner.h"
#include "host/host.h"
#include "records/personal.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "records/team.h"
#include "records/team_config.h"
#include "platform/registry.h"
#include "setup/start.h"

namespace {

std::string ordner;

void schreiben(const std::string& name, const void* daten, std::size_t laenge) {
  fuzz_ordner::schreiben(ordner + "/" + name, daten, laenge);
}

void schreiben(const std::string& name, const std::string& text) { schreiben(name, text.data(), text.size()); }

std::string namen(int von, int bis) {
  std::string t;
  for (int i = von; i <= bis; ++i) t += "NUMMER " + std::to_string(i) + "\nNAME \"S\"\n";
  return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t laenge) {
  static const bool bereit = [] {
    Module_Verdrahten();
    ordner = fuzz_ordner::pfad("laden");
    std::snprintf(App_Pfade.config, sizeof App_Pfade.config, "%s", ordner.c_str());
    std::snprintf(App_Pfade.spieler_bilder, sizeof App_Pfade.spieler_bilder, "%s", ordner.c_str());
    schreiben("1_team.cfg",
              "LETZTES_TEAM 3\nNUMMER 0\nNAME \"Deutschland\"\nNATIONALTEAM\nLANDNAME\nNUMMER 1\nNAME \"FC A\"\n"
              "SPIELER 0,1\nNUMMER 2\nNAME \"TRANSFERMARKT\"\nNUMMER 3\nNAME \"JUGENDTEAM\"\n");
    schreiben("1_spieler.cfg", "LETZTER_SPIELER 2\n" + namen(0, 2));
    // Youth players for a team file without a youth team.
    schreiben("99_spieler.cfg", namen(0, 99));
    Personal_Init();
    return true;
  }();
  (void)bereit;

  const auto* null = static_cast<const uint8_t*>(std::memchr(daten, 0, laenge));
  const std::size_t team_laenge = null ? std::size_t(null - daten) : laenge;
  const std::size_t rest = null ? team_laenge + 1 : laenge;
  schreiben("2_team.cfg", daten, team_laenge);
  schreiben("2_spieler.cfg", daten + rest, laenge - rest);
  schreiben("2_personal.cfg", daten, laenge);

  if (!Team(1)) Team(0);
  Spieler(1);
  Personal_Laden(1);
  for (int t = 0; t < Team_Anzahl(); ++t) Team_Config(t);

  // Back to the sound set, which every later fallback then reads.
  Team_Freigeben(1);
  Team_Config_Array_Freigeben();
  Team(0);
  Spieler(0);
  Team_Freigeben(1);
  Team_Config_Array_Freigeben();
  Spieler_Freigeben();
  Personal_Init();
  host::log_clear_captured();
  return 0;
}
