// Packed memory blocks: the stored length is checked against what the stream
// can hold and against what it gives; good blocks come back byte for byte.
#include <cstdlib>
#include <cstring>

#include "packer_fuzz.h"
#include "platform/datei_packer.h"
#include "platform/speicher.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  packer_fuzz::ausgabe_schweigen();
  Datei_Packer_Init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  uint32_t n = 0;
  uint8_t* entpackt = Datei_Entpacken(data, static_cast<uint32_t>(size), &n);
  Speicher_Befreien(entpackt);

  uint32_t groesse = 0;
  static const uint8_t leer = 0;
  uint8_t* block = Datei_Packen(size ? data : &leer, static_cast<uint32_t>(size), &groesse);
  if (!block) std::abort();
  entpackt = Datei_Entpacken(block, groesse, &n);
  if (!entpackt || n != size || (size && std::memcmp(entpackt, data, size) != 0)) std::abort();
  Speicher_Befreien(entpackt);
  Speicher_Befreien(block);
  return 0;
}
