#include "platform/dialog.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "host/cp1252.h"
#include "host/host.h"
#include "host/video.h"
#include "platform/anzeige.h"
#include "platform/datei.h"
#include "platform/debug.h"
#include "platform/haken.h"

namespace {

int liste_zuletzt = 0;
bool skript_bedient = false;

int datei_dialog(const char* titel, char* pfad, const char* filter_name, const char* filter_muster, bool laden) {
  if (pfad == nullptr) return 0;
  if (!host::headless() || skript_bedient) {
    // Drawn by the game itself: nothing of the window covers the page.
    const int r = Datei_Dialog_Feld(pfad, filter_name, filter_muster, laden);
    if (r >= 0) return r;
  }
  std::string gewaehlt(pfad, strnlen(pfad, DATEI_DIALOG_PFAD - 1));
  const std::size_t schnitt = gewaehlt.find_last_of("\\/");
  const std::string ordner = schnitt == std::string::npos ? "." : gewaehlt.substr(0, schnitt);
  std::string name = schnitt == std::string::npos ? gewaehlt : gewaehlt.substr(schnitt + 1);
  const char* muster = filter_muster ? filter_muster : "*.*";
  // The dialog adds the filter's extension ("*.wqs" -> "wqs") to a bare name.
  if (name.find('.') == std::string::npos && std::strlen(muster) > 2 && std::strncmp(muster, "*.", 2) == 0) {
    name += std::string(".") + (muster + 2);
    gewaehlt += std::string(".") + (muster + 2);
  }

  // What the dialog would list: the folder's files of the filter's kind.
  const int anzahl = Datei_Liste_Anzahl(ordner.c_str(), muster);
  std::vector<char> tabelle(static_cast<std::size_t>(anzahl > 0 ? anzahl : 0) * DATEI_NAME_LAENGE);
  const int gelistet = Datei_Liste_Name(ordner.c_str(), muster, anzahl,
                                        reinterpret_cast<char(*)[DATEI_NAME_LAENGE]>(tabelle.data()));
  bool vorhanden = false;
  for (int i = 0; i < gelistet; ++i)
    vorhanden |= strcasecmp(&tabelle[static_cast<std::size_t>(i) * DATEI_NAME_LAENGE], name.c_str()) == 0;

  Debug_Printf("%s (%s %s): \"%s\", %d Dateien im Ordner\n", titel, filter_name ? filter_name : "", muster,
               gewaehlt.c_str(), gelistet);
  // Loading a file that is not there would only bring the dialog back.
  if ((laden && !vorhanden) || gewaehlt.size() > DATEI_DIALOG_PFAD - 1) {
    Debug_Printf("%s: abgebrochen\n", titel);
    return 0;
  }
  std::snprintf(pfad, DATEI_DIALOG_PFAD, "%s", gewaehlt.c_str());
  Debug_Printf("%s: %s \"%s\"\n", titel, "gewählt"_w, pfad);
  return 1;
}

}  // namespace

void Datei_Dialog_Skript_Bedienen(bool an) { skript_bedient = an; }

int Datei_Dialog_Laden(char* pfad, const char* filter_name, const char* filter_muster) {
  return datei_dialog("Datei_Dialog_Laden", pfad, filter_name, filter_muster, true);
}

int Datei_Dialog_Speichern(char* pfad, const char* filter_name, const char* filter_muster) {
  return datei_dialog("Datei_Dialog_Speichern", pfad, filter_name, filter_muster, false);
}

// Left undrawn: no screen of the game picks from a list through this dialog (the
// toolkit's popup lists serve every choice), so it only answers as a player would.
int Dialog_Liste_Auswahl(const char (*eintraege)[256], int anzahl) {
  if (eintraege == nullptr || anzahl <= 0) {
    Debug_Printf("%s", "Dialog_Liste_Auswahl: keine Einträge\n"_w);
    return -1;
  }
  // An index equal to the count is past the list as well.
  if (liste_zuletzt < 0 || liste_zuletzt >= anzahl) liste_zuletzt = 0;
  Debug_Printf("Dialog_Liste_Auswahl: %d %s %d \"%.255s\"\n", anzahl, "Einträge, gewählt"_w, liste_zuletzt,
               eintraege[liste_zuletzt]);
  return liste_zuletzt;
}

int Dialog_Text_Eingabe(char* puffer, int groesse) {
  if (puffer == nullptr || groesse <= 0) return 0;
  if (!host::headless()) {
    const int n = Dialog_Text_Eingabe_Feld(puffer, groesse);
    if (n >= 0) {
      Debug_Printf("Dialog_Text_Eingabe: \"%s\"%s\n", puffer, n == 0 ? " abgebrochen" : "");
      return n;
    }
  }
  // The entered text keeps its end inside the buffer.
  const std::size_t n = strnlen(puffer, static_cast<std::size_t>(groesse - 1));
  puffer[n] = '\0';
  Debug_Printf("Dialog_Text_Eingabe: \"%s\"\n", puffer);
  return static_cast<int>(n);
}

int Win95_Show_Windows_Cursor() {
  if (Anzeige_Modus >= 101 && Anzeige_Modus <= 103) host::cursor_show(true);
  return 1;
}

int Win95_Hide_Windows_Cursor() {
  if (Anzeige_Modus >= 101 && Anzeige_Modus <= 103) host::cursor_show(false);
  return 1;
}
