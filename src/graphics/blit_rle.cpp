/*
 * Decodes run-length sprite rows straight into 16-bit or 8-bit pixel memory. The exported
 * functions fix control size, entry size and colour translation as template arguments and hand on
 * to dekodieren (full size, optionally cut), dekodieren_halb (half size, written directly) or
 * halb_gepuffert (half size by way of a line buffer); Bitmap_RLE16_Pal_Zeichnen hands on to
 * Zeilen_RLE16_Pal instead. Without a row-end table the start of a row is known only once the row
 * before it has been walked, so a read pointer is carried from row to row, also through rows that
 * are not drawn.
 */
#include "graphics/blit_rle.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "graphics/zeilen.h"
#include "platform/le_bytes.h"

namespace {

// dekodieren_halb asks only whether the value is halb; any other value takes its mirrored branch.
enum class Lauf { normal, gespiegelt, halb, halb_gespiegelt };

// The data of one row: control units and their entries.
template <int steuer_bits, int eintrag_bits>
struct Leser {
  // Read position. It must stand on a control unit whenever zeile starts, and zeile leaves it on
  // the first unit of the following row.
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
  // The entry size is chosen apart from the control size: 16-bit control words over 8-bit entries
  // are in use as well.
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
    // Width 6 with the bytes 2, 131, a, b, c, 1: two columns are skipped, 131 - 128 = 3 entries go
    // to columns 2 to 4, and the last skip brings spalte to 6. Nothing but the column count closes
    // a row, so empty pixels at its right end need a skip of their own.
    int32_t spalte = 0;
    while (spalte < breite) {
      const uint32_t u = steuer();
      uint32_t n;
      if constexpr (steuer_bits == 8) {
        if (u < 128) {
          spalte += static_cast<int32_t>(u);
          continue;
        }
        // Byte 128 gives a run of no entries; like a skip of 0 it moves p but not the column, and
        // the next unit is read.
        n = u - 128;
      } else {
        if ((u & 0x8000) == 0) {
          spalte += static_cast<int32_t>(u);
          continue;
        }
        n = u & 0x7FFF;
      }
      // Takes all n entries even when the width is reached earlier, or the next row would begin in
      // the middle of this run.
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
  // Without a table the caller's own position counts, and it must be the end of row r - 1.
  if (tabelle == nullptr) return sonst;
  const std::size_t einheit = eintrag_bits == 16 ? 2 : 1;
  // Row 0 has no table entry and starts at daten itself. A value of 10 in tabelle[0] puts row 1 at
  // byte 20 for 16-bit entries and at byte 10 for 8-bit ones, whatever the control size.
  return daten + (r == 0 ? 0 : static_cast<std::size_t>(tabelle[r - 1]) * einheit);
}

// pitch counts pixels of type Z, not bytes. y is widened before the multiplication so that the
// offset is not computed in 32 bits.
template <class Z>
Z* zeile_bei(Z* ziel, int32_t x, int32_t y, int32_t pitch) {
  return ziel + static_cast<std::ptrdiff_t>(y) * pitch + x;
}

// How an entry becomes a destination pixel. The per-run loops below pick the
// rule at compile time: in an unoptimised build a call per pixel would cost
// more than the pixel.
enum class Wert { direkt16, pal, remap_pal, byte, byte_remap };
// Just the tables that the chosen Wert reads have to be set: palette for pal, both for remap_pal,
// remap alone for byte_remap, none for direkt16 and byte.
struct Tabellen {
  const uint16_t* palette = nullptr;
  const uint8_t* remap = nullptr;
};

// n entries from q onto z, z + schritt, ...; entries that come out 0 are left
// out when `null_aus` (what a transparent blit of the decoded picture does).
template <int eintrag_bits, Wert wert, class Z>
void lauf_schreiben(Z* z, std::ptrdiff_t schritt, const uint8_t* q, int32_t n, const Tabellen& t, bool null_aus) {
  if constexpr (wert == Wert::direkt16 && std::endian::native == std::endian::little) {
    // The entries are little-endian pixels already.
    if (schritt == 1 && !null_aus) {
      // A block copy fits a forward run without gaps only; mirrored runs and runs with null_aus go
      // through the loop below.
      std::memcpy(z, q, static_cast<std::size_t>(n) * 2);
      return;
    }
  }
  for (int32_t i = 0; i < n; ++i, z += schritt) {
    uint32_t e;
    if constexpr (eintrag_bits == 8) {
      e = q[i];
    } else {
      // Put together from single bytes, so neither the machine's byte order nor the alignment of q
      // matters: 0x34, 0x12 gives 0x1234.
      e = static_cast<uint32_t>(q[2 * i] | q[2 * i + 1] << 8);
    }
    Z v;
    if constexpr (wert == Wert::direkt16 || wert == Wert::byte) {
      v = static_cast<Z>(e);
    } else if constexpr (wert == Wert::pal) {
      v = t.palette[e & 0xFF];
    } else if constexpr (wert == Wert::remap_pal) {
      v = t.palette[t.remap[e & 0xFF]];
    } else {
      v = t.remap[e & 0xFF];
    }
    // The test is on the translated value, not on the entry: index 0 is drawn if its colour is not
    // 0, and any other index is left out if its colour is 0.
    if (null_aus && v == 0) continue;
    *z = v;
  }
}

// One row of `breite` pixels from p: source column c goes to z0[c], or
// mirrored to z0[-c]; only columns von .. bis - 1 are written. Entries of a
// run reaching past the width are read but not written. Returns where the row
// ends.
template <int steuer_bits, int eintrag_bits, Wert wert, class Z>
const uint8_t* zeile_schreiben(const uint8_t* p, int32_t breite, Z* z0, bool gespiegelt, int32_t von, int32_t bis,
                               const Tabellen& t, bool null_aus) {
  constexpr int eb = eintrag_bits / 8;
  // With bis capped here, the min further down also drops the entries of a run that lie past the
  // width.
  if (bis > breite) bis = breite;
  int32_t spalte = 0;
  while (spalte < breite) {
    int32_t n;
    if constexpr (steuer_bits == 8) {
      const uint32_t u = *p++;
      if (u < 128) {
        spalte += static_cast<int32_t>(u);
        continue;
      }
      n = static_cast<int32_t>(u - 128);
    } else {
      const uint32_t u = static_cast<uint32_t>(p[0] | p[1] << 8);
      p += 2;
      if ((u & 0x8000) == 0) {
        spalte += static_cast<int32_t>(u);
        continue;
      }
      n = static_cast<int32_t>(u & 0x7FFF);
    }
    // The part of the run inside the window. A run of 6 at column 2 with von 4 and bis 7 gives a =
    // 4 and e = 7: the first two entries are passed over and three are written, to columns 4 to 6.
    const int32_t a = std::max(spalte, von), e = std::min(spalte + n, bis);
    if (a < e)
      lauf_schreiben<eintrag_bits, wert>(gespiegelt ? z0 - a : z0 + a, gespiegelt ? -1 : 1,
                                         p + static_cast<std::ptrdiff_t>(a - spalte) * eb, e - a, t, null_aus);
    // Passes the whole run, whatever part of it was drawn, so that p stands on the next control
    // unit.
    p += static_cast<std::ptrdiff_t>(n) * eb;
    spalte += n;
  }
  return p;
}

// The direct decoders. `oben_schneiden`: y is a first row that may be negative.
template <int steuer_bits, int eintrag_bits, class Z, class Uebersetzen>
int dekodieren_halb(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe, Z* ziel, int32_t x,
                    int32_t y, int32_t pitch, Lauf lauf, Uebersetzen uebersetzen) {
  Leser<steuer_bits, eintrag_bits> leser{daten};
  for (int32_t r = 0; r < hoehe; ++r) {
    leser.p = zeilen_anfang<eintrag_bits>(daten, tabelle, r, leser.p);
    if ((r & 1) != 0) {
      // Odd rows are not drawn, but without a table walking them is the one way to find where the
      // next row starts.
      leser.zeile(breite, [](int32_t, uint32_t) {});
      continue;
    }
    // The drawn rows close up: source rows 0, 2, 4 go to y, y + 1, y + 2.
    Z* z = zeile_bei(ziel, x, y + r / 2, pitch);
    if (lauf == Lauf::halb) {
      leser.zeile(breite, [&](int32_t c, uint32_t e) {
        if (c & 1) z[c / 2] = uebersetzen(e);
      });
    } else {
      leser.zeile(breite, [&](int32_t c, uint32_t e) {
        // With width 10, column 1 lands on z[5] and column 9 on z[1]: the mirrored picture covers
        // x + 1 to x + 5, the unmirrored one x to x + 4.
        if (c & 1) z[breite / 2 - c / 2] = uebersetzen(e);
      });
    }
  }
  return 1;
}

// The plain and mirrored decoders, cut to the destination rectangle
// `spalten` x `zeilen` when `schneiden` (pixels that come out 0 then left
// out), else writing every row from y on (y < 0 with `oben_schneiden`: the
// rows above row 0 are passed over).
template <int steuer_bits, int eintrag_bits, Wert wert, class Z>
int dekodieren(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe, Z* ziel, int32_t x,
               int32_t y, int32_t pitch, bool gespiegelt, bool oben_schneiden, const Tabellen& t,
               bool schneiden = false, int32_t spalten = 0, int32_t zeilen = 0) {
  // Source columns von to bis - 1 and source rows r0 to r1 - 1 are drawn; at first that is the
  // whole picture.
  int32_t von = 0, bis = breite, r0 = 0, r1 = hoehe;
  if (schneiden) {
    // Destination column of source column c: x + c, mirrored x + breite - 1 - c.
    von = std::max<int32_t>(0, gespiegelt ? x + breite - spalten : -x);
    // Width 10 at x = -3 on 5 destination columns: unmirrored, source columns 3 to 7 go to 0 to 4;
    // mirrored, the window is 2 to 6, with column 2 landing on 4 and column 6 on 0.
    bis = std::min<int32_t>(breite, gespiegelt ? x + breite : spalten - x);
    r0 = std::max<int32_t>(0, -y);
    r1 = std::min<int32_t>(hoehe, zeilen - y);
    // A picture wholly outside counts as drawn: 1 comes back and no data is read.
    if (von >= bis || r0 >= r1) return 1;
  } else if (oben_schneiden && y < 0) {
    // With y = -3 drawing starts at source row 3, which lands on destination row 0. The min lets a
    // picture that ends above row 0 draw nothing.
    r0 = std::min<int32_t>(hoehe, -y);
  }
  const uint8_t* p = daten;
  // A table leads straight to row r0; without one the rows before it have to be walked.
  if (tabelle != nullptr || r0 == 0) {
    p = zeilen_anfang<eintrag_bits>(daten, tabelle, r0, daten);
  } else {
    // The empty column window 0 .. 0 makes this a pure walk: ziel is passed along but not written.
    for (int32_t r = 0; r < r0; ++r)
      p = zeile_schreiben<steuer_bits, eintrag_bits, wert>(p, breite, ziel, false, 0, 0, t, false);
  }
  for (int32_t r = r0; r < r1; ++r) {
    p = zeilen_anfang<eintrag_bits>(daten, tabelle, r, p);
    // Mirrored rows start at their right end, and zeile_schreiben counts backwards from there.
    Z* z = zeile_bei(ziel, gespiegelt ? x + breite - 1 : x, y + r, pitch);
    // schneiden doubles as null_aus: the cut forms leave out pixels that come out 0, the others
    // write them.
    p = zeile_schreiben<steuer_bits, eintrag_bits, wert>(p, breite, z, gespiegelt, von, bis, t, schneiden);
  }
  return 1;
}

// One place for each source column, so this is also the greatest width that halb_gepuffert takes.
constexpr int32_t PUFFER_LAENGE = 1024;
// Marks a place of the line buffer that the row left empty.
constexpr uint16_t PUFFER_LEER = 257;

// The half-size decoders through the line buffer.
template <int steuer_bits, class Uebersetzen>
int halb_gepuffert(const uint8_t* daten, const uint32_t* tabelle, int32_t breite, int32_t hoehe, uint16_t* ziel,
                   int32_t x, int32_t y, int32_t pitch, bool gespiegelt, bool oben_schneiden, Uebersetzen uebersetzen) {
  // Refused before anything is read or written, so the destination is untouched when 0 comes back.
  if (breite > PUFFER_LAENGE) return 0;
  uint16_t puffer[PUFFER_LAENGE];
  Leser<steuer_bits, 8> leser{daten};
  // Counted apart from r, because dropped rows leave no gap in the destination. With the top cut,
  // the first row that is drawn goes to row 0.
  int32_t ziel_zeile = oben_schneiden && y < 0 ? 0 : y;
  for (int32_t r = 0; r < hoehe; ++r) {
    // The buffer is used again for each row; without the refill, skipped columns would show pixels
    // of the row before.
    std::fill_n(puffer, breite, PUFFER_LEER);
    leser.p = zeilen_anfang<8>(daten, tabelle, r, leser.p);
    // Mirroring happens on the way into the buffer, so the copy to the destination below is the
    // same for both directions.
    leser.zeile(breite, [&](int32_t c, uint32_t e) { puffer[gespiegelt ? breite - 1 - c : c] = uebersetzen(e); });
    // Tested after decoding, so that leser.p has passed the row. y + r counts source rows, not
    // halved ones: with y = -3 and 8 rows, rows 0 to 2 lie above the edge, row 3 has bit 1 set, 4
    // and 5 go to destination rows 0 and 1, and 6 and 7 are dropped.
    if ((oben_schneiden && y + r < 0) || (r & 2) != 0) continue;
    uint16_t* z = zeile_bei(ziel, x, ziel_zeile, pitch);
    // An odd width loses its last buffer place: width 7 gives three pixels, from places 0, 2 and
    // 4.
    for (int32_t i = 0; i < breite / 2; ++i)
      if (puffer[2 * i] != PUFFER_LEER) z[i] = puffer[2 * i];
    ++ziel_zeile;
  }
  return 1;
}

auto pal(const uint16_t* palette) {
  return [palette](uint32_t e) { return palette[e & 0xFF]; };
}
// The entry goes through remap first and the byte found there picks the colour. That byte cannot
// exceed 255, so it needs no mask of its own.
auto remap_pal(const uint8_t* remap, const uint16_t* palette) {
  return [remap, palette](uint32_t e) { return palette[remap[e & 0xFF]]; };
}

}  // namespace

// The first template argument is the control size, the second the entry size. Entries of 16 bits
// make the row-end table count words here.
int Blit_RLE16_Direkt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x, int32_t y,
                      int32_t p) {
  return dekodieren<16, 16, Wert::direkt16>(d, t, b, h, z, x, y, p, false, false, Tabellen{});
}
int Blit_RLE16_Direkt_Gespiegelt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x,
                                 int32_t y, int32_t p) {
  return dekodieren<16, 16, Wert::direkt16>(d, t, b, h, z, x, y, p, true, false, Tabellen{});
}
int Blit_RLE8_Pal(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x, int32_t y,
                  int32_t p, const uint16_t* palette) {
  return dekodieren<8, 8, Wert::pal>(d, t, b, h, z, x, y, p, false, false, Tabellen{palette});
}
int Blit_RLE8_Pal_Gespiegelt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x,
                             int32_t y, int32_t p, const uint16_t* palette) {
  return dekodieren<8, 8, Wert::pal>(d, t, b, h, z, x, y, p, true, false, Tabellen{palette});
}
// The 16 is the control size; the entries are bytes, so the row-end table counts bytes.
int Blit_RLE16_Pal(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x, int32_t y,
                   int32_t p, const uint16_t* palette) {
  return dekodieren<16, 8, Wert::pal>(d, t, b, h, z, x, y, p, false, false, Tabellen{palette});
}
int Blit_RLE16_Pal_Gespiegelt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x,
                              int32_t y, int32_t p, const uint16_t* palette) {
  return dekodieren<16, 8, Wert::pal>(d, t, b, h, z, x, y, p, true, false, Tabellen{palette});
}
int Blit_RLE8_Remap(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x, int32_t y,
                    int32_t p, const uint8_t* remap, const uint16_t* palette) {
  // Tabellen takes the palette first, the reverse of the parameter order.
  return dekodieren<8, 8, Wert::remap_pal>(d, t, b, h, z, x, y, p, false, false, Tabellen{palette, remap});
}
int Blit_RLE8_Remap_Gespiegelt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x,
                               int32_t y, int32_t p, const uint8_t* remap, const uint16_t* palette) {
  return dekodieren<8, 8, Wert::remap_pal>(d, t, b, h, z, x, y, p, true, false, Tabellen{palette, remap});
}

int Blit_RLE8_Pal_Halb(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x, int32_t y,
                       int32_t p, const uint16_t* palette) {
  return dekodieren_halb<8, 8>(d, t, b, h, z, x, y, p, Lauf::halb, pal(palette));
}
int Blit_RLE8_Pal_Halb_Gespiegelt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x,
                                  int32_t y, int32_t p, const uint16_t* palette) {
  return dekodieren_halb<8, 8>(d, t, b, h, z, x, y, p, Lauf::halb_gespiegelt, pal(palette));
}
int Blit_RLE16_Pal_Halb_Gespiegelt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x,
                                   int32_t y, int32_t p, const uint16_t* palette) {
  return dekodieren_halb<16, 8>(d, t, b, h, z, x, y, p, Lauf::halb_gespiegelt, pal(palette));
}

// Goes through the line buffer, unlike its mirrored counterpart above, so it picks other rows and
// columns and can return 0.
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

// Entries reach the 8-bit destination unchanged, and those of value 0 are written too. Just the
// top edge is cut; the other edges must fit.
int Blit_RLE16_Byte_Clip(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint8_t* z, int32_t x,
                         int32_t erste_zeile, int32_t p) {
  return dekodieren<16, 8, Wert::byte>(d, t, b, h, z, x, erste_zeile, p, false, true, Tabellen{});
}
int Blit_RLE8_Byte_Clip(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint8_t* z, int32_t x,
                        int32_t erste_zeile, int32_t p) {
  return dekodieren<8, 8, Wert::byte>(d, t, b, h, z, x, erste_zeile, p, false, true, Tabellen{});
}
int Blit_RLE8_Byte_Gespiegelt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint8_t* z, int32_t x,
                              int32_t y, int32_t p) {
  return dekodieren<8, 8, Wert::byte>(d, t, b, h, z, x, y, p, true, false, Tabellen{});
}
int Blit_RLE16_Byte_Gespiegelt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint8_t* z, int32_t x,
                               int32_t y, int32_t p) {
  return dekodieren<16, 8, Wert::byte>(d, t, b, h, z, x, y, p, true, false, Tabellen{});
}
int Blit_RLE8_Byte_Gespiegelt_Clip(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint8_t* z, int32_t x,
                                   int32_t erste_zeile, int32_t p) {
  return dekodieren<8, 8, Wert::byte>(d, t, b, h, z, x, erste_zeile, p, true, true, Tabellen{});
}
int Blit_RLE8_Byte_Remap(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint8_t* z, int32_t x, int32_t y,
                         int32_t p, const uint8_t* remap) {
  // No palette is needed, since byte_remap writes the remapped byte itself.
  return dekodieren<8, 8, Wert::byte_remap>(d, t, b, h, z, x, y, p, false, false, Tabellen{nullptr, remap});
}
int Blit_RLE8_Byte_Remap_Gespiegelt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint8_t* z, int32_t x,
                                    int32_t y, int32_t p, const uint8_t* remap) {
  return dekodieren<8, 8, Wert::byte_remap>(d, t, b, h, z, x, y, p, true, false, Tabellen{nullptr, remap});
}

int Blit_RLE16_Direkt_Schnitt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, uint16_t* z, int32_t x,
                              int32_t y, int32_t p, bool gespiegelt, int32_t spalten, int32_t zeilen) {
  return dekodieren<16, 16, Wert::direkt16>(d, t, b, h, z, x, y, p, gespiegelt, false, Tabellen{}, true, spalten,
                                            zeilen);
}
int Blit_RLE_Pal_Schnitt(const uint8_t* d, const uint32_t* t, int32_t b, int32_t h, bool wort_steuerung, uint16_t* z,
                         int32_t x, int32_t y, int32_t p, bool gespiegelt, int32_t spalten, int32_t zeilen,
                         const uint8_t* remap, const uint16_t* palette) {
  // remap may be null here; the choice below then takes Wert::pal, which does not read it.
  const Tabellen tab{palette, remap};
  if (wort_steuerung)
    return remap != nullptr
               ? dekodieren<16, 8, Wert::remap_pal>(d, t, b, h, z, x, y, p, gespiegelt, false, tab, true, spalten,
                                                    zeilen)
               : dekodieren<16, 8, Wert::pal>(d, t, b, h, z, x, y, p, gespiegelt, false, tab, true, spalten, zeilen);
  return remap != nullptr
             ? dekodieren<8, 8, Wert::remap_pal>(d, t, b, h, z, x, y, p, gespiegelt, false, tab, true, spalten, zeilen)
             : dekodieren<8, 8, Wert::pal>(d, t, b, h, z, x, y, p, gespiegelt, false, tab, true, spalten, zeilen);
}

int Bitmap_RLE16_Pal_Zeichnen(const uint8_t* daten, int32_t breite, int32_t hoehe, uint16_t* pixel, int32_t x,
                              int32_t y, int32_t zeilen_breite, const uint16_t* palette) {
  uint16_t* start = pixel + static_cast<std::ptrdiff_t>(y) * zeilen_breite + x;
  // The fifth argument is the gap from the end of one sprite row to the start of the next: a
  // sprite 100 wide in rows of 640 pixels leaves 540.
  Zeilen_RLE16_Pal(daten, start, breite, hoehe, zeilen_breite - breite, palette);
  return 1;
}
