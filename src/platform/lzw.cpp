#include "platform/lzw.h"

#include "platform/speicher.h"

namespace {

struct LZW_Eintrag {
  int32_t code;    // packer: the code stored in this hash slot, -1 = free
  int32_t parent;  // code of the string this one extends
  uint8_t zeichen;
};

// 137 blocks of 256 entries, so that no single allocation exceeds 3 KB.
constexpr int32_t kBlockEintraege = 256;
constexpr int32_t kBloecke = (LZW_EINTRAEGE + kBlockEintraege - 1) / kBlockEintraege;
constexpr int32_t kMaxCode = 32767;  // widest codes are 15 bits
constexpr int kStartBreite = 9;
constexpr int kMaxBreite = 15;
constexpr int32_t kStartSchwelle = 511;

LZW_Eintrag* LZW_Woerterbuch[kBloecke] = {};
bool bereit = false;
void* (*anfordern)(std::size_t) = nullptr;

// The unpacker collects a string from its last byte to its first; a string is
// at most one byte longer than the number of codes defined.
uint8_t stapel[kMaxCode + 2];

LZW_Eintrag& eintrag(int32_t i) { return LZW_Woerterbuch[i / kBlockEintraege][i % kBlockEintraege]; }

struct Zustand {
  int32_t naechster = LZW_ERSTER_CODE;
  int breite = kStartBreite;
  int32_t schwelle = kStartSchwelle;
};

void packer_leeren(Zustand& z) {
  for (int32_t i = 0; i < LZW_EINTRAEGE; ++i) eintrag(i).code = -1;
  z = Zustand{};
}

// The hash slot of the string (code, c): either free or holding that string.
int32_t slot_suchen(int32_t code, int c) {
  int32_t index = (c << 7) ^ code;
  const int32_t schritt = index == 0 ? 1 : LZW_EINTRAEGE - index;
  for (;;) {
    const LZW_Eintrag& e = eintrag(index);
    if (e.code == -1 || (e.parent == code && e.zeichen == c)) return index;
    index -= schritt;
    if (index < 0) index += LZW_EINTRAEGE;
  }
}

// Writes the string of `code` to the output. False when it does not fit or the
// code's parent chain is broken.
bool string_ausgeben(int32_t code, DataStream* aus, int& erstes_zeichen) {
  int32_t tiefe = 0;
  while (code >= LZW_ERSTER_CODE) {
    if (tiefe >= kMaxCode) return false;
    const LZW_Eintrag& e = eintrag(code);
    stapel[tiefe++] = e.zeichen;
    code = e.parent;
  }
  if (code > 255) return false;
  stapel[tiefe++] = static_cast<uint8_t>(code);
  erstes_zeichen = code;
  if (aus->modus == CMP_IO_MODE_MEMORY && aus->laenge - aus->position < static_cast<uint32_t>(tiefe)) return false;
  while (tiefe > 0) {
    PutByte(stapel[--tiefe], aus);
    if (aus->fehler) return false;
  }
  return true;
}

}  // namespace

int LZW_Woerterbuch_Anlegen() {
  if (bereit) return 1;
  for (auto& block : LZW_Woerterbuch) {
    block = static_cast<LZW_Eintrag*>(anfordern ? anfordern(kBlockEintraege * sizeof(LZW_Eintrag))
                                                : Speicher_Anfordern_Leer(kBlockEintraege * sizeof(LZW_Eintrag)));
    if (!block) {
      LZW_Woerterbuch_Befreien();
      CMP_Meldung("Zuwenig Speicher");
      return 0;
    }
    for (int32_t i = 0; i < kBlockEintraege; ++i) block[i] = LZW_Eintrag{0, 0, 0};
  }
  bereit = true;
  return 1;
}

void LZW_Woerterbuch_Befreien() {
  for (auto& block : LZW_Woerterbuch) {
    if (block) block = static_cast<LZW_Eintrag*>(Speicher_Befreien(block));
  }
  bereit = false;
}

int LZW_Woerterbuch_Bereit() { return bereit ? 1 : 0; }

void LZW_Anforderung_Setzen(void* (*neu)(std::size_t)) { anfordern = neu; }

int32_t LZW_Packen(DataStream* ein, DataStream* aus) {
  if (!bereit) return -1;
  Zustand z;
  packer_leeren(z);
  int32_t aktuell = GetByte(ein);
  if (aktuell < 0) aktuell = LZW_ENDE;
  if (aktuell != LZW_ENDE) {
    for (int c = GetByte(ein); c >= 0; c = GetByte(ein)) {
      const int32_t index = slot_suchen(aktuell, c);
      LZW_Eintrag& e = eintrag(index);
      if (e.code != -1) {
        aktuell = e.code;
        continue;
      }
      e.code = z.naechster++;
      e.parent = aktuell;
      e.zeichen = static_cast<uint8_t>(c);
      PutBits(aus, static_cast<uint32_t>(aktuell), z.breite);
      aktuell = c;
      if (z.naechster > kMaxCode) {
        PutBits(aus, LZW_LEEREN, z.breite);
        packer_leeren(z);
      } else if (z.naechster > z.schwelle) {
        PutBits(aus, LZW_BREITER, z.breite);
        z.schwelle = z.schwelle * 2 + 1;
        ++z.breite;
      }
    }
  }
  PutBits(aus, static_cast<uint32_t>(aktuell), z.breite);
  PutBits(aus, LZW_ENDE, z.breite);
  return aus->fehler ? -1 : 0;
}

int32_t LZW_Entpacken(DataStream* ein, DataStream* aus) {
  if (!bereit) return -1;
  const uint32_t start = aus->geschrieben;
  for (;;) {
    // A fresh start: at the beginning and after every clear code.
    Zustand z;
    int32_t code = static_cast<int32_t>(GetBits(ein, z.breite));
    if (ein->fehler) return -1;
    if (code == LZW_ENDE) return static_cast<int32_t>(aus->geschrieben - start);
    if (code > 255) return -1;
    int erstes = 0;
    if (!string_ausgeben(code, aus, erstes)) return -1;
    int32_t vorher = code;
    for (;;) {
      code = static_cast<int32_t>(GetBits(ein, z.breite));
      if (ein->fehler) return -1;
      if (code == LZW_ENDE) return static_cast<int32_t>(aus->geschrieben - start);
      if (code == LZW_LEEREN) break;
      if (code == LZW_BREITER) {
        if (z.breite == kMaxBreite) return -1;
        ++z.breite;
        continue;
      }
      // Only the code about to be defined may be used before its definition.
      if (code > z.naechster || z.naechster > kMaxCode) return -1;
      if (code == z.naechster) {
        // The string is the previous one followed by its own first byte.
        eintrag(code) = LZW_Eintrag{0, vorher, static_cast<uint8_t>(erstes)};
        if (!string_ausgeben(code, aus, erstes)) return -1;
      } else {
        if (!string_ausgeben(code, aus, erstes)) return -1;
        eintrag(z.naechster) = LZW_Eintrag{0, vorher, static_cast<uint8_t>(erstes)};
      }
      ++z.naechster;
      vorher = code;
    }
  }
}
