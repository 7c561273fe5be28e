/*
 * Builds the list of playable WAV files in the menu sound folder and answers lookups by index. The
 * names lie in one flat buffer, entry i at i * DATEI_NAME_LAENGE, and anzahl bounds each lookup. A
 * pointer from Menue_Sound_Name leads into that buffer, so it holds only until the list is loaded
 * anew or released.
 */
#include "platform/menue_sound.h"

#include <cstdio>
#include <vector>

#include "host/cp1252.h"
#include "platform/datei.h"
#include "platform/registry.h"
#include "platform/sound.h"
#include "platform/temp.h"

namespace {

using Name = char[DATEI_NAME_LAENGE];

int anzahl = 0;
std::vector<char> namen;  // anzahl entries of DATEI_NAME_LAENGE bytes

}  // namespace

int Menue_Sound_Liste_Laden() {
  // The old list goes first, so a folder without a match leaves an empty list.
  Menue_Sound_Liste_Freigeben();
  const char* ordner = App_Pfade.menu_sounds;
  const int n = Datei_Liste_Anzahl(ordner, "*.wav");
  if (n <= 0) return 0;
  std::vector<char> tabelle(static_cast<std::size_t>(n) * DATEI_NAME_LAENGE, 0);
  const int gefunden = Datei_Liste_Name(ordner, "*.wav", n, reinterpret_cast<Name*>(tabelle.data()));
  std::vector<int> angenommen;
  for (int i = 0; i < gefunden; ++i) {
    const char* name = &tabelle[static_cast<std::size_t>(i) * DATEI_NAME_LAENGE];
    char pfad[2 * DATEI_NAME_LAENGE + 2];
    std::snprintf(pfad, sizeof pfad, "%s\\%s", ordner, name);
    // All files found are checked before the limit applies: of 20 files with 3 rejected, 17 are
    // accepted and the first 14 kept.
    if (Sound_Datei_Gueltig(pfad))
      angenommen.push_back(i);
    else
      Team_Requester(0, -1, "Die Menü-Sound-Datei \"%s\" ist fehlerhaft und wird daher ignoriert."_w, pfad);
  }
  anzahl = static_cast<int>(angenommen.size());
  if (anzahl > MENUE_SOUND_MAX) anzahl = MENUE_SOUND_MAX;
  namen.assign(static_cast<std::size_t>(anzahl) * DATEI_NAME_LAENGE, 0);
  for (int i = 0; i < anzahl; ++i)
    std::snprintf(&namen[static_cast<std::size_t>(i) * DATEI_NAME_LAENGE], DATEI_NAME_LAENGE, "%s",
                  &tabelle[static_cast<std::size_t>(angenommen[i]) * DATEI_NAME_LAENGE]);
  return anzahl;
}

void Menue_Sound_Liste_Freigeben() {
  namen.clear();
  // clear() alone would keep the buffer's capacity.
  namen.shrink_to_fit();
  anzahl = 0;
}

const char* Menue_Sound_Name(int i) {
  return Menue_Sound_Index_Gueltig(i) ? &namen[static_cast<std::size_t>(i) * DATEI_NAME_LAENGE] : nullptr;
}

int Menue_Sound_Index_Gueltig(int i) { return i >= 0 && i < anzahl ? 1 : 0; }
