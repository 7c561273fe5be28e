// A screen's icons as rows of data: where each stands and what it does, with
// one builder that turns the rows into the toolkit's icon table. A row that
// repeats (`anzahl` > 1) stands for icons numbered on from `nummer`, each
// moved by (dx, dy) from the one before and its `frei_1` counted on by
// `dfrei_1` (1 gives each icon its place in the row: 0, 1, 2, ...).
//
//   static std::vector<Menue_Icon> t = Icon_Tabelle({
//       {.nummer = ICON_OK, .x = 20, .y = 40, .w = 60, .h = 14, .fuellung = 23,
//        .klick = &ok_klick, .refresh = &ok_refresh, .info = "OK"},
//   });
//
// Fields a row does not name keep the toolkit's defaults (no picture, layer 1,
// no procedures); the table ends with the toolkit's empty end icon.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "menu/menue.h"

struct Icon_Zeile {
  int nummer = -1;
  int32_t bild = -1;
  int x = 0, y = 0, w = 0, h = 0;
  uint8_t ebene = 1;
  int8_t fuellung = -1;
  uint16_t status = 0;
  uint32_t flags = 0;  // added to the table entry's own flag
  Menue_Icon_Prozedur klick = nullptr;
  Menue_Icon_Prozedur refresh = nullptr;
  Menue_Hilfe_Prozedur hilfe = nullptr;
  Menue_Kontext_Prozedur kontext = nullptr;
  const char* info = nullptr;
  const char* text = nullptr;
  int16_t hilfe_nr = -1;
  int8_t drop_gruppe = -1;
  int32_t glow_gruppe = -1;
  int16_t default_icon = -1;
  void* daten = nullptr;
  Menue_Move_Struktur* move = nullptr;
  // The record's spare words, which screens use to tell their icons apart
  // (mostly the icon's index).
  uint16_t frei_1 = 0;
  int16_t frei_2 = 0;
  uint16_t frei_3 = 0;
  int anzahl = 1;
  int dx = 0, dy = 0;
  int dfrei_1 = 0;
};

// The icon of one row (its first, where it repeats).
Menue_Icon Icon_Aus_Zeile(const Icon_Zeile& z);

// Appends the icons of the rows to `v`, without the end icon.
void Icon_Zeilen_Anhaengen(std::vector<Menue_Icon>& v, std::initializer_list<Icon_Zeile> zeilen);

// The table of the rows, closed by the end icon.
std::vector<Menue_Icon> Icon_Tabelle(std::initializer_list<Icon_Zeile> zeilen);

// The side column of page buttons right of a section's area, from the left
// edge of the money frame's sponsors' tab (the widest of them): a section
// that opens clears it whole, so no button of another section stays.
constexpr int SEITENSPALTE_X = 591;
