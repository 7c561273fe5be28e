// Backwards LZ data: a plain tail longer than body or output, matches above the
// output's end, runs below the body's or the output's start.
#include "packer_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  packer_fuzz::ausgabe_schweigen();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  packer_fuzz::pruefen(CMP_LZ_RUECKWAERTS, data, size);
  return 0;
}
