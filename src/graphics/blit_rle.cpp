#include "graphics/blit_rle.h"

#include <algorithm>
#include <cstddef>

#include "graphics/zeilen.h"
#include "platform/le_bytes.h"

namespace {

enum class Lauf { normal, gespiegelt, halb, halb_gespiegelt };

// The data of one row: control units and their entries.
template <int steuer_bits, int eintrag_bits>
struct Leser {
  const uint8_t* p;

  uint32_t steuer() {
    if constexpr (steuer_bits == 8) {
      return *p++;
    } else {
      const uint32_t v = Le16_Lesen(p);
      p += 2;
      return v;
    }
  }
  uint32_t eintrag() {
    if constexpr (eintrag_bits == 8) {
      return *p++;
    } else {
      const uint32_t v = Le16_Lesen(p);
      p += 2;
      return v;
    }
  }

  // Decodes one row of `breite` pixels, calling setzen(column, entry) for each
  // entry inside the row.
  template <class Setzen>
  void zeile(int32_t breite, Setzen setzen) {
    int32_t spalte = 0;
    while (spalte < breite) {
      const uint32_t u = steuer();
      uint32_t n;
      if constexpr (steuer_bits == 8) {
        if (u < 128) {
          spalte += static_cast<int32_t>(u);
          continue;
        }
        n = u - 128;
      } else {
        if ((u & 0x8000) == 0) {
          spalte += static_cast<int32_t>(u);
          continue;
        }
        n = u & 0x7FFF;
      }
      for (uint32_t i = 0; i < n; ++i, ++spalte) {
        const uint32_t e = eintrag();
        if (spalte < breite) setzen(spalte, e);
      }
    }
  }
};

// Where row r of the data starts: the row-end table counts units of the
// entry size.
template <int eintrag_bits>
const uint8_t* zeilen_anfang(const uint8_t* daten, const uint32_t* tabelle, int32_t r, const uint8_t* sonst) {
  if (tabelle == nullptr) return sonst;
  const std::size_t einheit = eintrag_bits == 16 ? 2 : 1;
  return daten + (r == 0 ? 0 : static_cast<std::size_t>(tabelle[r - 1]) * einheit);
}

template <class Z>
Z* zeile_bei(Z* ziel, int32_t x, int32_t y, int32_t pitch) {
  return ziel + static_cast<std::ptrdiff_t>(y) * pitch + x;
}

// The direct decoders. `oben_schneiden`: y is a first row that may be negative.
template <int steuer_bits, int eintrag_bits, class Z, class Uebersetzen>
int dekodieren(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe, Z* ziel, int32_t x,
               int32_t y, int32_t pitch, Lauf lauf, bool oben_schneiden, Uebersetzen uebersetzen) {
  Leser<steuer_bits, eintrag_bits> leser{daten};
  const bool halb = lauf == Lauf::halb || lauf == Lauf::halb_gespiegelt;
  int32_t ziel_zeile = oben_schneiden && y < 0 ? 0 : y;
  for (int32_t r = 0; r < hoehe; ++r) {
    leser.p = zeilen_anfang<eintrag_bits>(daten, tabelle, r, leser.p);
    const bool zeichnen = !(oben_schneiden && y + r < 0) && !(halb && (r & 1) != 0);
    if (!zeichnen) {
      leser.zeile(breite, [](int32_t, uint32_t) {});
      continue;
    }
    Z* z = zeile_bei(ziel, x, ziel_zeile, pitch);
    switch (lauf) {
      case Lauf::normal: leser.zeile(breite, [&](int32_t c, uint32_t e) { z[c] = uebersetzen(e); }); break;
      case Lauf::gespiegelt:
        leser.zeile(breite, [&](int32_t c, uint32_t e) { z[breite - 1 - c] = uebersetzen(e); });
        break;
      case Lauf::halb:
        leser.zeile(breite, [&](int32_t c, uint32_t e) {
          if (c & 1) z[c / 2] = uebersetzen(e);
        });
        break;
      case Lauf::halb_gespiegelt:
        leser.zeile(breite, [&](int32_t c, uint32_t e) {
          if (c & 1) z[breite / 2 - c / 2] = uebersetzen(e);
        });
        break;
    }
    ++ziel_zeile;
  }
  return 1;
}

constexpr int32_t PUFFER_LAENGE = 1024;
// Marks a place of the line buffer that the row left empty.
constexpr uint16_t PUFFER_LEER = 257;

// The half-size decoders through the line buffer.
template <int steuer_bits, class Uebersetzen>
int halb_gepuffert(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe, uint16_t* ziel,
                   int32_t x, int32_t y, int32_t pitch, bool gespiegelt, bool oben_schneiden, Uebersetzen uebersetzen) {
  if (breite > PUFFER_LAENGE) return 0;
  uint16_t puffer[PUFFER_LAENGE];
  Leser<steuer_bits, 8> leser{daten};
  int32_t ziel_zeile = oben_schneiden && y < 0 ? 0 : y;
  for (int32_t r = 0; r < hoehe; ++r) {
    std::fill_n(puffer, breite, PUFFER_LEER);
    leser.p = zeilen_anfang<8>(daten, tabelle, r, leser.p);
    leser.zeile(breite, [&](int32_t c, uint32_t e) { puffer[gespiegelt ? breite - 1 - c : c] = uebersetzen(e); });
    if ((oben_schneiden && y + r < 0) || (r & 2) != 0) continue;
    uint16_t* z = zeile_bei(ziel, x, ziel_zeile, pitch);
    for (int32_t i = 0; i < breite / 2; ++i)
      if (puffer[2 * i] != PUFFER_LEER) z[i] = puffer[2 * i];
    ++ziel_zeile;
  }
  return 1;
}

auto direkt16() {
  return [](uint32_t e) { return static_cast<uint16_t>(e); };
}
auto pal(const uint16_t* palette) {
  return [palette](uint32_t e) { return palette[e & 0xFF]; };
}
auto remap_pal(const uint8_t* remap, const uint16_t* palette) {
  return [remap, palette](uint32_t e) { return palette[remap[e & 0xFF]]; };
}
auto byte() {
  return [](uint32_t e) { return static_cast<uint8_t>(e); };
}
auto byte_remap(const uint8_t* remap) {
  return [remap](uint32_t e) { return remap[e & 0xFF]; };
}

}  // namespace

int Blit_RLE16_Direkt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x, int32_t y,
                      int32_t p) {
  return dekodieren<16, 16>(d, t, b, h, z, x, y, p, Lauf::normal, false, direkt16());
}
int Blit_RLE16_Direkt_Gespiegelt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x,
                                 int32_t y, int32_t p) {
  return dekodieren<16, 16>(d, t, b, h, z, x, y, p, Lauf::gespiegelt, false, direkt16());
}
int Blit_RLE8_Pal(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x, int32_t y,
                  int32_t p, const uint16_t* palette) {
  return dekodieren<8, 8>(d, t, b, h, z, x, y, p, Lauf::normal, false, pal(palette));
}
int Blit_RLE8_Pal_Gespiegelt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x,
                             int32_t y, int32_t p, const uint16_t* palette) {
  return dekodieren<8, 8>(d, t, b, h, z, x, y, p, Lauf::gespiegelt, false, pal(palette));
}
int Blit_RLE16_Pal(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x, int32_t y,
                   int32_t p, const uint16_t* palette) {
  return dekodieren<16, 8>(d, t, b, h, z, x, y, p, Lauf::normal, false, pal(palette));
}
int Blit_RLE16_Pal_Gespiegelt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x,
                              int32_t y, int32_t p, const uint16_t* palette) {
  return dekodieren<16, 8>(d, t, b, h, z, x, y, p, Lauf::gespiegelt, false, pal(palette));
}
int Blit_RLE8_Remap(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x, int32_t y,
                    int32_t p, const uint8_t* remap, const uint16_t* palette) {
  return dekodieren<8, 8>(d, t, b, h, z, x, y, p, Lauf::normal, false, remap_pal(remap, palette));
}
int Blit_RLE8_Remap_Gespiegelt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x,
                               int32_t y, int32_t p, const uint8_t* remap, const uint16_t* palette) {
  return dekodieren<8, 8>(d, t, b, h, z, x, y, p, Lauf::gespiegelt, false, remap_pal(remap, palette));
}

int Blit_RLE8_Pal_Halb(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x, int32_t y,
                       int32_t p, const uint16_t* palette) {
  return dekodieren<8, 8>(d, t, b, h, z, x, y, p, Lauf::halb, false, pal(palette));
}
int Blit_RLE8_Pal_Halb_Gespiegelt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x,
                                  int32_t y, int32_t p, const uint16_t* palette) {
  return dekodieren<8, 8>(d, t, b, h, z, x, y, p, Lauf::halb_gespiegelt, false, pal(palette));
}
int Blit_RLE16_Pal_Halb_Gespiegelt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x,
                                   int32_t y, int32_t p, const uint16_t* palette) {
  return dekodieren<16, 8>(d, t, b, h, z, x, y, p, Lauf::halb_gespiegelt, false, pal(palette));
}

int Blit_RLE16_Pal_Halb(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x, int32_t y,
                        int32_t p, const uint16_t* palette) {
  return halb_gepuffert<16>(d, t, b, h, z, x, y, p, false, false, pal(palette));
}
int Blit_RLE8_Pal_Halb_Clip(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x,
                            int32_t erste_zeile, int32_t p, const uint16_t* palette) {
  return halb_gepuffert<8>(d, t, b, h, z, x, erste_zeile, p, false, true, pal(palette));
}
int Blit_RLE8_Remap_Halb(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x, int32_t y,
                         int32_t p, const uint8_t* remap, const uint16_t* palette) {
  return halb_gepuffert<8>(d, t, b, h, z, x, y, p, false, false, remap_pal(remap, palette));
}
int Blit_RLE8_Remap_Halb_Gespiegelt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x,
                                    int32_t y, int32_t p, const uint8_t* remap, const uint16_t* palette) {
  return halb_gepuffert<8>(d, t, b, h, z, x, y, p, true, false, remap_pal(remap, palette));
}

int Blit_RLE16_Byte_Clip(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint8_t* z, int32_t x,
                         int32_t erste_zeile, int32_t p) {
  return dekodieren<16, 8>(d, t, b, h, z, x, erste_zeile, p, Lauf::normal, true, byte());
}
int Blit_RLE8_Byte_Clip(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint8_t* z, int32_t x,
                        int32_t erste_zeile, int32_t p) {
  return dekodieren<8, 8>(d, t, b, h, z, x, erste_zeile, p, Lauf::normal, true, byte());
}
int Blit_RLE8_Byte_Gespiegelt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint8_t* z, int32_t x,
                              int32_t y, int32_t p) {
  return dekodieren<8, 8>(d, t, b, h, z, x, y, p, Lauf::gespiegelt, false, byte());
}
int Blit_RLE16_Byte_Gespiegelt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint8_t* z, int32_t x,
                               int32_t y, int32_t p) {
  return dekodieren<16, 8>(d, t, b, h, z, x, y, p, Lauf::gespiegelt, false, byte());
}
int Blit_RLE8_Byte_Gespiegelt_Clip(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint8_t* z, int32_t x,
                                   int32_t erste_zeile, int32_t p) {
  return dekodieren<8, 8>(d, t, b, h, z, x, erste_zeile, p, Lauf::gespiegelt, true, byte());
}
int Blit_RLE8_Byte_Remap(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint8_t* z, int32_t x, int32_t y,
                         int32_t p, const uint8_t* remap) {
  return dekodieren<8, 8>(d, t, b, h, z, x, y, p, Lauf::normal, false, byte_remap(remap));
}
int Blit_RLE8_Byte_Remap_Gespiegelt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint8_t* z, int32_t x,
                                    int32_t y, int32_t p, const uint8_t* remap) {
  return dekodieren<8, 8>(d, t, b, h, z, x, y, p, Lauf::gespiegelt, false, byte_remap(remap));
}

int Bitmap_RLE16_Pal_Zeichnen(const uint8_t* daten, int32_t breite, int32_t hoehe, uint16_t* pixel, int32_t x,
                              int32_t y, int32_t zeilen_breite, const uint16_t* palette) {
  uint16_t* start = pixel + static_cast<std::ptrdiff_t>(y) * zeilen_breite + x;
  Zeilen_RLE16_Pal(daten, start, breite, hoehe, zeilen_breite - breite, palette);
  return 1;
}
