// The access protocol of all club records: every numeric accessor takes a field
// code, the record, a value and one of these modes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

enum Wert_Modus : int {
  WERT_LESEN = 0,
  WERT_SCHREIBEN = 1,      // clamped to the field's [min, max]
  WERT_UMSCHALTEN = 2,     // toggle the given bits
  WERT_BITS_LOESCHEN = 4,  // clear the given bits
  WERT_BITS_SETZEN = 8,    // set the given bits
  WERT_LESEN_PROZENT = 0x20,
  WERT_ERHOEHEN = 0x40,
};

// Reads or (mode 1) writes one plain field of the given width; amounts kept in
// units of `faktor` are divided on write (truncating) and multiplied on read.
template <typename T>
int32_t Wert_Feld(T& ziel, int32_t wert, int modus, int32_t faktor = 1) {
  if (modus == WERT_SCHREIBEN) {
    ziel = static_cast<T>(wert / faktor);
    return wert;
  }
  return static_cast<int32_t>(ziel) * faktor;
}

// A sub-area of a record, as the pointer accessors hand it out.
struct Wert_Bereich {
  void* adresse;
  std::size_t groesse;
};

// Mode 0 gives the area's address; mode 1 copies `puffer` into the area, any
// other mode copies the area into `puffer` (both give null). A copy without a
// buffer calls `melden` (the accessor's own message) and gives null.
inline void* Wert_Bereich_Zugriff(const Wert_Bereich& b, void* puffer, int modus, void (*melden)()) {
  if (modus == WERT_LESEN) return b.adresse;
  if (puffer == nullptr) {
    melden();
    return nullptr;
  }
  if (modus == WERT_SCHREIBEN)
    std::memcpy(b.adresse, puffer, b.groesse);
  else
    std::memcpy(puffer, b.adresse, b.groesse);
  return nullptr;
}
