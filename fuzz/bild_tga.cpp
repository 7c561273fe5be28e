// Reads a fuzzed TGA file at every output depth the reader offers.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/bilddatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  int32_t breite = 0, hoehe = 0, tiefe = 0;
  if (!TGA_Kopf_Pruefen(daten, groesse, &breite, &hoehe, &tiefe)) return 0;
  if (breite <= 0 || hoehe <= 0 || static_cast<int64_t>(breite) * hoehe > (1 << 22)) return 0;
  std::vector<uint8_t> pixel(static_cast<std::size_t>(breite) * hoehe * 3);
  uint8_t palette[768];
  for (int aus : {8, 15, 16, 24}) TGA_Dekodieren(daten, groesse, breite, hoehe, aus, pixel.data(), palette);
  return 0;
}
