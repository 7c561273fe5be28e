#include "platform/datei_packer.h"

#include "platform/cmp.h"
#include "platform/le_bytes.h"
#include "platform/lzw.h"
#include "platform/speicher.h"

#include <cstring>

namespace {

bool bereit = false;

// The most bytes an LZW stream of `bits` bits can unpack to: every code adds one
// string at most one byte longer than the longest before it, and the dictionary
// is cleared after 32,509 strings.
uint64_t groesste_entpackte_laenge(uint64_t stream_bytes) {
  const uint64_t codes = stream_bytes * 8 / 9;
  constexpr uint64_t kStringsBisLeeren = 32768;
  if (codes <= kStringsBisLeeren) return codes * (codes + 3) / 2;
  return codes * kStringsBisLeeren;
}

}  // namespace

int Datei_Packer_Init() {
  if (!bereit) bereit = LZW_Woerterbuch_Anlegen() == 1;
  return bereit ? 1 : 0;
}

int Datei_Packer_Exit() {
  if (bereit) LZW_Woerterbuch_Befreien();
  bereit = false;
  return 1;
}

uint8_t* Datei_Packen(const void* daten, uint32_t laenge, uint32_t* groesse) {
  if (groesse) *groesse = 0;
  if (!daten || !groesse || !bereit) return nullptr;
  // An empty block still packs (to the end code twice); a memory input of no
  // bytes is opened over one byte and then made empty.
  uint8_t leer = 0;
  DataStream* ein = OpenInPutData(CMP_IO_MODE_MEMORY, nullptr, laenge ? const_cast<void*>(daten) : &leer,
                                  laenge ? laenge : 1);
  if (!ein) return nullptr;
  ein->laenge = laenge;
  // Two bytes per input byte hold the widest codes; the small extra room takes
  // the last code, the end code and the control codes of short inputs.
  const uint64_t raum = uint64_t(laenge) * 2 + 16;
  if (raum > UINT32_MAX) {
    CloseInPutData(ein, 1);
    return nullptr;
  }
  DataStream* aus = OpenOutPutData(CMP_IO_MODE_MEMORY, nullptr, nullptr, static_cast<uint32_t>(raum));
  if (!aus) {
    CloseInPutData(ein, 1);
    return nullptr;
  }
  const int32_t ergebnis = CMP_Pack(ein, aus, CMP_LZW);
  FlushOutPutData(aus);
  uint8_t* block = nullptr;
  if (ergebnis == 0 && !aus->fehler) {
    const uint32_t p = aus->position;
    *groesse = p;
    block = static_cast<uint8_t*>(Speicher_Anfordern(p + 4));
    if (block) {
      Le32_Schreiben(block, laenge);
      std::memcpy(block + 4, aus->puffer, p);
      *groesse = p + 4;
    }
  }
  CloseOutPutData(aus, 0);
  CloseInPutData(ein, 1);
  return block;
}

uint8_t* Datei_Entpacken(const void* block, uint32_t block_groesse, uint32_t* groesse) {
  if (groesse) *groesse = 0;
  if (!block || !groesse || !bereit || block_groesse < 4) return nullptr;
  const auto* bytes = static_cast<const uint8_t*>(block);
  const uint32_t n = Le32_Lesen(bytes);
  // A length the stream cannot possibly hold is damage, not a reason to allocate.
  if (n > groesste_entpackte_laenge(block_groesse - 4)) return nullptr;
  DataStream* ein = OpenInPutData(CMP_IO_MODE_MEMORY, nullptr, const_cast<uint8_t*>(bytes + 4), block_groesse - 4);
  if (!ein) return nullptr;
  auto* daten = static_cast<uint8_t*>(Speicher_Anfordern(n));
  DataStream* aus = daten ? OpenOutPutData(CMP_IO_MODE_MEMORY, nullptr, daten, n) : nullptr;
  if (!aus) {
    Speicher_Befreien(daten);
    CloseInPutData(ein, 1);
    return nullptr;
  }
  const int32_t erhalten = CMP_Unpack(ein, aus, CMP_LZW);
  CloseOutPutData(aus, 1);
  CloseInPutData(ein, 1);
  // The stream must give exactly the length the block promises.
  if (erhalten < 0 || static_cast<uint32_t>(erhalten) != n) return static_cast<uint8_t*>(Speicher_Befreien(daten));
  *groesse = n;
  return daten;
}
