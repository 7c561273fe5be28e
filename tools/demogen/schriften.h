// The fonts of the demo installation, rasterised at build time from the free
// DejaVu TrueType fonts: the 17 slot fonts (resources 1521..1537 of
// "resf_scr.res") and the system font "term6.fnt" in the application folder.
#pragma once

#include "ressourcen.h"

// The container entry of slot font `r.variante` (0..16).
Resf_Bytes Demo_Font_Payload(const Demo_Ressource& r);
// What each slot is for, for the catalogue's readers.
const char* Demo_Font_Zweck(int slot);
