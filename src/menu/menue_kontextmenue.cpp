/*
 * Resets a menu record and fills all entries alike, so a builder sets only the texts and whatever
 * differs.
 */
#include "menu/menue_kontextmenue.h"

#include "platform/debug.h"

void Menue_Init_Kontextmenue(Menue_Kontextmenue* k, const char* titel, int32_t wert, int32_t standard_status,
                             Menue_Kontext_Eintrag_Prozedur prozedur) {
  if (k == nullptr) {
    Debug_Printf("Menue_Init_Kontextmenue: k==NULL!\n");
    return;
  }
  if (standard_status == -1) {
    Debug_Printf("Menue_Init_Kontextmenue: default_status: falscher Wert!\n");
    standard_status = 0;
  }
  *k = Menue_Kontextmenue{};
  // Only the pointer is stored, so the title must last as long as the menu is used.
  k->titel = titel;
  for (int i = 0; i < KONTEXT_EINTRAEGE; ++i) {
    k->status[i] = static_cast<uint16_t>(standard_status);
    k->index_1[i] = k->index_2[i] = -1;
    k->wert[i] = wert;
    k->prozedur[i] = prozedur;
  }
}
