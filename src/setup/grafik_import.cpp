#include "setup/grafik_import.h"

#include <cstdio>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "host/cp1252.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "menu/menue_zeiger.h"
#include "platform/debug.h"
#include "platform/temp.h"

namespace {

// In the one-button requester of the current manager's club. On a fresh
// installation no manager sits at a club yet (the conversion runs before the
// set-up): the notice still comes in the game's own requester, without
// portrait, and its button goes on, not a click anywhere. The start goes on
// working after it: the page the note stood over comes back (the notice that
// the game is being prepared), and the pointer waits again.
void zeigen(const char* text) {
  Debug_Printf("%s\n", text);
  Bitmap* seite = Menue_Screen_Seite();
  Bitmap* vorher = seite != nullptr ? Bitmap_Anlegen(seite->breite, seite->hoehe, seite->bits) : nullptr;
  if (vorher != nullptr) Bitmap_Blit(seite, 0, 0, seite->breite, seite->hoehe, vorher, 0, 0);
  if (Team_Requester_Start(Aktuelles_Team, nullptr) == -1)
    Menue_Requester(REQUESTER_MELDUNG, -1, text, nullptr, nullptr, 1);
  else
    Team_Requester(0, Aktuelles_Team, "%s", text);
  if (vorher != nullptr && (seite = Menue_Screen_Seite()) != nullptr)
    Bitmap_Blit(vorher, 0, 0, vorher->breite, vorher->hoehe, seite, 0, 0);
  Bitmap_Befreien(vorher);
  Menue_Zeiger_Zeigen(Menue_Zeiger::Warten);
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
