// LZSS streams: matches into window positions the stream has not filled,
// missing end items and output overruns.
#include "packer_fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  packer_fuzz::ausgabe_schweigen();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  packer_fuzz::pruefen(CMP_LZSS, data, size);
  return 0;
}
