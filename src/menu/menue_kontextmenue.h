// The record every context menu and popup choice list is built in: a title,
// up to 33 entries (picture, text, status word, two indexes, a value and two
// procedures each) and a close procedure. The module that builds a menu owns
// the record (usually a static or a stack buffer); the popup lists
// (menu/liste_popup.h) show it.
#pragma once

#include <cstdint>

struct Bitmap;
struct Menue_Kontextmenue;

constexpr int KONTEXT_EINTRAEGE = 33;

// Flags of the record.
enum : uint8_t {
  KONTEXT_WEICH = 0x1,      // the background behind the list is blurred, else darkened
  KONTEXT_AUFROLLEN = 0x2,  // the list unrolls when it opens
};

// Status word of an entry.
enum : uint16_t {
  EINTRAG_AN = 0x0001,         // can be chosen; drawn brighter
  EINTRAG_TRENNER = 0x0002,    // a separator line follows (and ends a group)
  EINTRAG_SOFORT = 0x0004,     // the item procedure runs at once, the list still open
  EINTRAG_OHNE_HELL = 0x0008,  // never highlighted; a little brighter when disabled
  EINTRAG_HAKEN = 0x0010,      // toggle mark
  EINTRAG_PUNKT = 0x0020,      // exclusive mark within its group
  EINTRAG_MARKIERT = 0x0040,
  EINTRAG_BILD_FREI = 0x0080,      // the picture belongs to the list and is freed after it closes
  EINTRAG_BLEIBT = 0x0200,         // the list stays open after the choice
  EINTRAG_NEU_ZEICHNEN = 0x0400,   // the rows are redrawn after the choice
  EINTRAG_ALLE_LOESCHEN = 0x0800,  // after the choice every entry loses its mark
  EINTRAG_GRUPPE_WEITER = 0x1000,  // a separator that does not end the group
};

// (entry number, value, first index, second index); the result is ignored.
using Menue_Kontext_Eintrag_Prozedur = uint8_t (*)(int eintrag, int32_t wert, int32_t index_1, int32_t index_2);
// (list, entry number) -> the submenu to show beside that entry.
using Menue_Kontext_Untermenue_Prozedur = Menue_Kontextmenue* (*)(Menue_Kontextmenue* liste, int eintrag);
// Called once after the list closed with an enabled entry chosen; the entry
// is -1 (and the rest carries no meaning) after an entry that ran at once.
using Menue_Kontext_Schluss_Prozedur = void (*)(int eintrag, int32_t wert, int32_t index_1, int32_t index_2);

struct Menue_Kontextmenue {
  uint8_t art = 1;
  Bitmap* bild[KONTEXT_EINTRAEGE] = {};
  uint8_t flags = KONTEXT_WEICH;
  const char* titel = nullptr;
  const char* text[KONTEXT_EINTRAEGE] = {};  // null: the entry is left out
  uint16_t status[KONTEXT_EINTRAEGE] = {};
  int32_t index_1[KONTEXT_EINTRAEGE] = {};
  int32_t index_2[KONTEXT_EINTRAEGE] = {};
  int32_t wert[KONTEXT_EINTRAEGE] = {};
  Menue_Kontext_Eintrag_Prozedur prozedur[KONTEXT_EINTRAEGE] = {};
  Menue_Kontext_Untermenue_Prozedur untermenue[KONTEXT_EINTRAEGE] = {};
  Menue_Kontext_Schluss_Prozedur schluss = nullptr;
};

// Clears the record: kind 1, soft background, the title; every entry without
// picture, text or submenu, with the default status, both indexes -1, the
// value and the item procedure. A default status of -1 is logged and taken as 0.
void Menue_Init_Kontextmenue(Menue_Kontextmenue* menue, const char* titel, int32_t wert, int32_t standard_status,
                             Menue_Kontext_Eintrag_Prozedur prozedur);
