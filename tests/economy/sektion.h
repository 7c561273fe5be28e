// Writes and reads one module's save section as a file of its own.
#pragma once

#include <string>

#include "platform/disk.h"

namespace testhilfe {

inline bool sektion_speichern(const std::string& pfad, bool (*schreiber)(Disk_Datei*)) {
  Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
  const bool ok = d && schreiber(d);
  Disk_Datei_Schliessen(d);
  return ok;
}

inline bool sektion_laden(const std::string& pfad, bool (*leser)(Disk_Datei*)) {
  Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  const bool ok = d && leser(d);
  Disk_Datei_Schliessen(d);
  return ok;
}

}  // namespace testhilfe
