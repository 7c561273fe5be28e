// The installation's skeleton: the data folders, the registry entries, and the
// files start-up requires, which later steps overwrite with their real content.
#include <sys/stat.h>

#include <string>

#include "demogen.h"
#include "host/registry_file.h"

namespace {

// clang-format off
const char* const kOrdner[] = {"config_files",   "szenario",    "vereins_wappen", "spieler_bilder",
                               "manager_bilder", "user_sounds", "menu_sounds",    "nbrv_system",
                               "spielstand",     "resfile"};
// clang-format on

const std::string kSchluessel = "Software\\tarn-glade\\Veltra_Vororaza_Manager";

}  // namespace

DEMOGEN_SCHRITT(0, "folders and registry")(const Demo_Ziel& ziel) {
  ::mkdir(ziel.app.c_str(), 0755);
  for (const char* o : kOrdner) ::mkdir((ziel.app + "/" + o).c_str(), 0755);
  return host::registry_write(kSchluessel + "\\app_path", "", ziel.app) &&
         host::registry_write(kSchluessel + "\\extension", "", ".wqs") &&
         host::registry_write(kSchluessel + "\\a_value", "Installation", "TRUE");
}

DEMOGEN_SCHRITT(1, "required files")(const Demo_Ziel& ziel) {
  const std::string cfg = ziel.app + "/config_files/";
  return Demo_Datei_Schreiben(cfg + "1_spieler.cfg", "// Spieler\n") &&
         Demo_Datei_Schreiben(cfg + "1_team.cfg", "// Teams\n") &&
         Demo_Datei_Schreiben(cfg + "1_wettbewerb.cfg", "// Wettbewerbe\n");
}
