// LZW streams: codes above the next free one, endless widening, missing end
// codes and output overruns must all end in a clean refusal.
#include "packer_fuzz.h"
#include "platform/lzw.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  packer_fuzz::ausgabe_schweigen();
  LZW_Woerterbuch_Anlegen();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  packer_fuzz::pruefen(CMP_LZW, data, size);
  return 0;
}
