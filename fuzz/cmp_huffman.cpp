// Static Huffman streams: any count header builds a tree; codes running out and
// output overruns are refused.
#include "packer_fuzz.h"
#include "platform/huffman.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  packer_fuzz::ausgabe_schweigen();
  Huffman_Init(HUFFMAN_PACKEN);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  packer_fuzz::pruefen(CMP_HUFFMAN, data, size);
  return 0;
}
