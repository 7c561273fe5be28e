// The fonts of the demo installation, rasterised at build time from the free
// DejaVu TrueType fonts: the 17 slot fonts (resources 1521..1537 of
// "resf_scr.res") and the system font "term6.fnt" in the application folder.
#pragma once

#include <cstdint>
#include <vector>

#include "ressourcen.h"

// The container entry of slot font `r.variante` (0..16).
Resf_Bytes Demo_Font_Payload(const Demo_Ressource& r);
// What each slot is for, for the catalogue's readers.
const char* Demo_Font_Zweck(int slot);

// One line of text as a smoothed coverage mask (0..255), at any pixel size, for
// headings drawn into pictures: the text in Windows-1252, `sperren` extra
// pixels between letters. Empty (width 0) when the font cannot be read.
struct Demo_Textmaske {
  int breite = 0, hoehe = 0;
  int grundlinie = 0;  // row of the baseline
  std::vector<uint8_t> deckung;
};
Demo_Textmaske Demo_Text_Rastern(const char* ttf_datei, int pixel, const char* text, int sperren = 0);
