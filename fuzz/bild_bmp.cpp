// Reads a fuzzed BMP file's header and, when it names a picture of a sane size,
// its pixels.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/bilddatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  int32_t breite = 0, hoehe = 0;
  BMP_Kopf_Pruefen(daten, groesse, &breite, &hoehe);
  if (breite <= 0 || hoehe <= 0 || static_cast<int64_t>(breite) * hoehe > (1 << 22)) return 0;
  std::vector<uint16_t> pixel(static_cast<std::size_t>(breite) * hoehe);
  BMP_Dekodieren(daten, groesse, pixel.data(), breite, hoehe);
  return 0;
}
