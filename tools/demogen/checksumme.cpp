/*
 * Writes the configuration twice, because its checksum comes from the game's reader going through
 * the file on disk.
 */
#include <string>

#include "demogen.h"
#include "platform/read_config.h"
#include "platform/registry.h"
#include "platform/temp.h"

bool Demo_Checksumme_Eintragen(const Demo_Ziel& ziel, int art, int alias_set, const std::string& pfad,
                               std::string& datei) {
  String_Kopieren_Max(App_Pfade.config, (ziel.app + "\\config_files").c_str(), sizeof App_Pfade.config - 1);
  if (!Demo_Datei_Schreiben(pfad, datei) || !Read_Config_Open(art, 0, alias_set)) return false;
  while (Read_Config_Next_Line(nullptr, true)[0]) {
  }
  const std::string zahl = std::to_string(Read_Config_Get_Checksumme());
  Read_Config_Close();
  // Replaces as many characters as the number has, so the text keeps its length: 12345 takes five
  // of the 17 blanks.
  datei.replace(datei.find("CHECKSUMME ") + 11, zahl.size(), zahl);
  return Demo_Datei_Schreiben(pfad, datei);
}
