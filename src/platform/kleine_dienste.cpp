/*
 * Wraps a few system services and looks up a keyword's value in a parameter text; only that lookup
 * keeps state, a static buffer that its next call overwrites.
 */
#include "platform/kleine_dienste.h"

#include <cstdlib>
#include <cstring>

#include "host/host.h"

void* Win95_Global_Anfordern(uint32_t groesse) { return groesse ? std::malloc(groesse) : nullptr; }

void* Win95_Global_Befreien(void* block) {
  std::free(block);
  return nullptr;
}

int Win95_Ist_NT() { return 1; }

const char* Text_Parameter_Wert(const char* schluessel, const char* text, int maximum) {
  static char wert[256];
  std::memset(wert, 0, sizeof wert);
  if (schluessel == nullptr || text == nullptr) return wert;
  // Only the first 256 characters of either string count.
  const int ls = static_cast<int>(strnlen(schluessel, 256));
  const int lt = static_cast<int>(strnlen(text, 256));
  // A keyword that ends exactly at the end of the text is not found.
  for (int p = 0; p < lt - ls; ++p) {
    if (std::strncmp(text + p, schluessel, static_cast<std::size_t>(ls)) != 0) continue;
    int n = 0;
    // Keyword "x=" in "x=12 y" copies from position 2 up to the blank and gives "12".
    for (int q = p + ls; q < lt && text[q] != ' ' && n < 255; ++q) wert[n++] = text[q];
    break;
  }
  // A maximum of 0 or less empties the result.
  if (maximum < 256) wert[maximum > 0 ? maximum - 1 : 0] = '\0';
  return wert;
}

int Datei_Oeffnen_Shell(const char* pfad) { return pfad && host::open_with_desktop(pfad) ? 1 : 0; }

int Win95_Eins_Liefern() { return 1; }

int Leer_Null() { return 0; }
