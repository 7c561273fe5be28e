#include "setup/grafik_import.h"

#include <cstdio>

#include "host/cp1252.h"
#include "platform/debug.h"
#include "platform/temp.h"

namespace {

void zeigen(const char* text) {
  Debug_Printf("%s\n", text);
  Team_Requester(0, Aktuelles_Team, "%s", text);
}

}  // namespace

void Grafik_Import_Meldung(const char* art, int anzahl) {
  char* text = Temp_String_Buffer();
  std::snprintf(text, TEMP_STRING_LAENGE,
                "%d %s-Grafiken wurden erfolgreich konvertiert und stehen nun zu Ihrer Verfügung."_w, anzahl,
                art != nullptr ? art : "");
  zeigen(text);
}

uint8_t Grafik_Import_Rueckmeldung(const char* text, int) {
  char* sicher = Temp_String_Buffer();
  std::snprintf(sicher, TEMP_STRING_LAENGE, "%s", text != nullptr ? text : "");
  // The message names files of the user's folders: no mark-up from them.
  Text_Markup_Entschaerfen(sicher);
  zeigen(sicher);
  return 1;
}
