/*
 * Finds the installation's folders and settings in the registry and keeps the paths in the shared
 * App_Pfade. Keys are built from the current product name, so that has to be set before anything
 * is read. Registry_Pfade_Lesen supplies the application folder, from which App_Pfade_Bauen then
 * derives further folders. The resource and save path readers replace two of those, so they take
 * effect only when called after it.
 */
#include "platform/registry.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "host/host.h"
#include "host/registry_file.h"
#include "platform/temp.h"

App_Pfade_Daten App_Pfade = {};

namespace {

const char* kHersteller = "tarn-glade";
const char* produkt_name = "Veltra_Vororaza_Manager";

std::string installation_key() { return std::string("Software\\") + kHersteller + "\\" + produkt_name; }

// A value that does not fit its buffer is not read and the buffer keeps its
// content, as with the system's registry.
bool read_into(const std::string& key, const char* name, char* puffer, int groesse) {
  std::optional<std::string> v = host::registry_read(key, name ? name : "");
  // The extra byte is the terminator: a buffer of 8 takes at most 7 characters. The size is tested
  // for being positive before the cast, which would turn a negative one into a huge limit.
  if (!v || groesse <= 0 || v->size() + 1 > static_cast<std::size_t>(groesse)) return false;
  std::memcpy(puffer, v->c_str(), v->size() + 1);
  return true;
}

void folder(char* ziel, const char* name) {
  Text_Formatieren_Max(ziel, APP_PFAD_LAENGE, "%s\\%s", App_Pfade.anwendung, name);
}

int value_read(const char* sub, const char* name, char* puffer, int groesse) {
  // Without the installation key the result is 0 and the buffer stays untouched; 1 means the key
  // is there but the value could not be read.
  if (!host::registry_key_exists(installation_key())) return 0;
  return read_into(installation_key() + "\\" + sub, name, puffer, groesse) ? 0 : 1;
}

int value_write(const char* sub, const char* name, const char* text) {
  return host::registry_write(installation_key() + "\\" + sub, name, text) ? 0 : 1;
}

}  // namespace

// Only the pointer is kept, so the text must stay valid as long as keys are built from it.
void Registry_Produkt_Setzen(const char* produkt) { produkt_name = produkt; }

int Registry_Schluessel_Vorhanden(const char* produkt) {
  return host::registry_key_exists(std::string("Software\\") + kHersteller + "\\" + produkt) ? 1 : 0;
}

const char* Registry_Pfade_Lesen() {
  if (!host::registry_key_exists(installation_key())) return nullptr;
  // A path that is missing, empty or longer than its buffer leaves no folder to
  // build on: every data folder would fall back to the file system's root.
  if (!read_into(installation_key() + "\\app_path", "", App_Pfade.anwendung, APP_PFAD_LAENGE) ||
      App_Pfade.anwendung[0] == '\0')
    return nullptr;
  folder(App_Pfade.config, "config_files");
  folder(App_Pfade.szenario, "szenario");
  folder(App_Pfade.wappen, "vereins_wappen");
  folder(App_Pfade.spieler_bilder, "spieler_bilder");
  folder(App_Pfade.manager_bilder, "manager_bilder");
  folder(App_Pfade.user_sounds, "user_sounds");
  folder(App_Pfade.menu_sounds, "menu_sounds");
  folder(App_Pfade.system, "nbrv_system");
  return App_Pfade.anwendung;
}

void App_Pfade_Bauen() {
  // Overwrites whatever save and resource folders were set before.
  folder(App_Pfade.spielstand, "spielstand");
  folder(App_Pfade.resfile, "resfile");
  folder(App_Pfade.config, "config_files");
  // "data.bin" lies in the application folder.
  Text_Formatieren_Max(App_Pfade.medien, APP_PFAD_LAENGE, "%s\\", App_Pfade.anwendung);
}

const char* Registry_Extension_Lesen() {
  std::snprintf(App_Pfade.extension, sizeof App_Pfade.extension, "%s", ".wqs");
  if (!host::registry_key_exists(installation_key())) return nullptr;
  // The result is ignored on purpose of the preset: if the read fails, ".wqs" stays in place and
  // is returned.
  read_into(installation_key() + "\\extension", "", App_Pfade.extension, sizeof App_Pfade.extension);
  return App_Pfade.extension;
}

int Registry_A_Value_Lesen(const char* name, char* puffer, int groesse) {
  return value_read("a_value", name, puffer, groesse);
}

int Registry_W_Value_Lesen(const char* name, char* puffer, int groesse) {
  return value_read("w_value", name, puffer, groesse);
}

int Registry_A_Value_Schreiben(const char* name, const char* text) { return value_write("a_value", name, text); }

int Registry_W_Value_Schreiben(const char* name, const char* text) { return value_write("w_value", name, text); }

int Registry_Letzter_Spielstand(char* puffer, int groesse) {
  return Registry_A_Value_Lesen("letzter_spielstand", puffer, groesse);
}

const char* Registry_Res_Pfad_Lesen() {
  if (!host::registry_key_exists(installation_key())) return nullptr;
  // A failed read still returns the buffer, which then holds its earlier path; null means only
  // that the installation key is absent.
  read_into(installation_key() + "\\res_path", "", App_Pfade.resfile, APP_PFAD_LAENGE);
  return App_Pfade.resfile;
}

const char* Registry_Save_Pfad_Lesen() {
  // This key is fixed and does not follow Registry_Produkt_Setzen.
  std::string key = std::string("Software\\") + kHersteller + "\\Veltra_Vororaza_Manager_Demo";
  if (!host::registry_key_exists(key)) return nullptr;
  read_into(key + "\\save_path", "", App_Pfade.spielstand, APP_PFAD_LAENGE);
  return App_Pfade.spielstand;
}

int Datei_Existiert(const char* pfad) { return pfad && host::file_exists(pfad) ? 1 : 0; }
