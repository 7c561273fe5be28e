/*
 * Applies pixel rules to rectangles in plain 8-bit and 16-bit pixel memory. In the routines that
 * depend on the colour layout, the weight or colour is prepared once, nach_tiefe turns the depth
 * into a format type, and fuer_jedes then walks the rectangle and hands source and destination
 * pixels to a small rule. Plain copies, fills and keyed copies without a mask skip that walk and
 * pass whole rows to memcpy or the row helpers. Nothing is kept between calls, and coordinates are
 * used exactly as given, so clipping has to be finished before a routine is entered.
 */
#include "graphics/blit.h"

#include <cstddef>
#include <cstring>
#include <utility>

#include "graphics/pixel_regeln.h"
#include "graphics/zeilen.h"

namespace {

using pixel::Farbanteil;
using pixel::nach_tiefe;

// Address of pixel (x, y). The pitch counts elements of T, not bytes: with pitch 640, x 5 and y 2
// lie 1285 pixels from the base, which is 2570 bytes for 16-bit pixels.
template <class T>
T* zeile(T* basis, int32_t x, int32_t y, int32_t pitch) {
  // Widened before multiplying, so that on a 64-bit target a large row times pitch does not
  // overflow 32 bits.
  return basis + static_cast<std::ptrdiff_t>(y) * pitch + x;
}

// Runs op(source pixel, destination pixel, source x, source y) over the rectangle.
template <class Q, class Z, class Op>
void fuer_jedes(const Q* q, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, Z* z, int32_t dx, int32_t dy,
                int32_t zp, Op op) {
  // Rows run downwards and columns to the right, reading and writing pixel by pixel. A destination
  // that overlaps the source further on in memory would therefore feed already written pixels back
  // in. A width or height of 0 or less visits nothing.
  for (int32_t r = 0; r < h; ++r) {
    const Q* qz = zeile(q, sx, sy + r, qp);
    Z* zz = zeile(z, dx, dy + r, zp);
    // The rule gets source coordinates rather than offsets within the rectangle, because mask bits
    // are numbered over the whole source. The destination goes in as a reference, so a rule that
    // does not assign leaves the pixel as it was.
    for (int32_t c = 0; c < w; ++c) op(qz[c], zz[c], sx + c, sy + r);
  }
}

// Selected by the mask when there is one, else by the colour key.
template <class T>
bool gewaehlt(const uint8_t* maske, int32_t qp, int32_t x, int32_t y, T s) {
  // With a mask the pixel value is not consulted, so a 0 pixel can be selected and a coloured one
  // left out. The mask shares the source's pitch.
  return maske ? pixel::maskenbit(maske, qp, x, y) : s != 0;
}

// Zero guard that looks at the source: a result 0 from source 5 becomes 1, while a result 0 from
// source 0 stays 0 and so remains transparent. It suits routines that write all pixels without a
// selection.
uint16_t sichtbar_halten(uint32_t ergebnis, uint32_t quelle) {
  return static_cast<uint16_t>(ergebnis == 0 && quelle != 0 ? 1 : ergebnis);
}

// Zero guard for pixels already known to be selected. The source value does not matter here,
// because a mask may select a pixel whose source is 0, and that one must stay visible too.
uint16_t nie_null(uint32_t ergebnis) { return static_cast<uint16_t>(ergebnis == 0 ? 1 : ergebnis); }

}  // namespace

int Blit_Kopie_16(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, uint16_t* ziel,
                  int32_t dx, int32_t dy, int32_t zp) {
  // A negative width would turn into a huge byte count in the cast to size_t below. A negative
  // height needs no such check, as the loop simply does not start.
  if (w <= 0) return 1;
  // Copied row by row because the two pitches may differ. memcpy requires that a source row and
  // its destination row do not overlap.
  for (int32_t r = 0; r < h; ++r)
    std::memcpy(zeile(ziel, dx, dy + r, zp), zeile(quelle, sx, sy + r, qp), static_cast<std::size_t>(w) * 2);
  return 1;
}

// The colour key test is left to the row helper, which takes the destination first and the source
// second.
int Blit_Zeilen_Kopieren(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp,
                         uint16_t* ziel, int32_t dx, int32_t dy, int32_t zp) {
  for (int32_t r = 0; r < h; ++r) Zeile_Transparent_16(zeile(ziel, dx, dy + r, zp), zeile(quelle, sx, sy + r, qp), w);
  return 1;
}

// There is no fallback to the colour key here, unlike in the routines that use gewaehlt, so the
// caller must supply a mask.
int Blit_Transparent_Maske_16(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp,
                              uint16_t* ziel, int32_t dx, int32_t dy, int32_t zp, const uint8_t* maske) {
  fuer_jedes(quelle, sx, sy, w, h, qp, ziel, dx, dy, zp, [&](uint16_t s, uint16_t& d, int32_t x, int32_t y) {
    if (pixel::maskenbit(maske, qp, x, y)) d = s;
  });
  return 1;
}

int Blit_Gespiegelt_16(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, uint16_t* ziel,
                       int32_t dx, int32_t dy, int32_t zp, const uint8_t* maske) {
  // Has its own loop because fuer_jedes pairs equal columns. Mirroring a row onto itself would not
  // work: the second half would read pixels the first half has already replaced.
  for (int32_t r = 0; r < h; ++r) {
    const uint16_t* qz = zeile(quelle, sx, sy + r, qp);
    uint16_t* zz = zeile(ziel, dx, dy + r, zp);
    for (int32_t c = 0; c < w; ++c) {
      // With w = 4 the destination columns 0, 1, 2, 3 read the source columns 3, 2, 1, 0. The mask
      // is tested at the same mirrored column, so shape and picture turn together.
      const int32_t von = w - 1 - c;
      if (gewaehlt(maske, qp, sx + von, sy + r, qz[von])) zz[c] = qz[von];
    }
  }
  return 1;
}

int Blit_Einfarbig_16(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, uint16_t* ziel,
                      int32_t dx, int32_t dy, int32_t zp, uint32_t farbe, const uint8_t* maske) {
  if (maske == nullptr) {
    for (int32_t r = 0; r < h; ++r)
      Zeile_Einfarbig_16(zeile(ziel, dx, dy + r, zp), zeile(quelle, sx, sy + r, qp), w, farbe);
    return 1;
  }
  // Only the position decides here; the source value is ignored, and the low 16 bits of the colour
  // are written.
  fuer_jedes(quelle, sx, sy, w, h, qp, ziel, dx, dy, zp, [&](uint16_t, uint16_t& d, int32_t x, int32_t y) {
    if (pixel::maskenbit(maske, qp, x, y)) d = static_cast<uint16_t>(farbe);
  });
  return 1;
}

int Blit_Helligkeit(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, uint16_t* ziel,
                    int32_t dx, int32_t dy, int32_t zp, int32_t v, int tiefe) {
  // Moves the neutral point to 128: v = 0 gives 128 (unchanged), v = 64 gives 192 (one and a half
  // times) and v = -128 gives 0 (black). A smaller v would wrap round to a huge unsigned factor,
  // so -128 is the lower limit.
  const uint32_t f = static_cast<uint32_t>(v + 128);
  // The format object only carries a type. The depth is thus decided once per call, outside the
  // pixel loop, and the rule is compiled for each layout.
  nach_tiefe(tiefe, [&](auto format) {
    using F = decltype(format);
    fuer_jedes(quelle, sx, sy, w, h, qp, ziel, dx, dy, zp,
               [&](uint16_t s, uint16_t& d, int32_t, int32_t) { d = pixel::skalieren<F>(s, f); });
  });
  return 1;
}

int Blit_Helligkeit_Transparent(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp,
                                uint16_t* ziel, int32_t dx, int32_t dy, int32_t zp, int32_t v, int tiefe,
                                const uint8_t* maske) {
  const uint32_t f = static_cast<uint32_t>(v + 128);
  nach_tiefe(tiefe, [&](auto format) {
    using F = decltype(format);
    fuer_jedes(quelle, sx, sy, w, h, qp, ziel, dx, dy, zp, [&](uint16_t s, uint16_t& d, int32_t x, int32_t y) {
      // The selection tests the source, not the result. A selected pixel may thus be written as 0,
      // as happens to all of them at v = -128, and later keyed blits will treat it as empty.
      if (gewaehlt(maske, qp, x, y, s)) d = pixel::skalieren<F>(s, f);
    });
  });
  return 1;
}

int Blit_Abdunkeln(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, uint16_t* ziel,
                   int32_t dx, int32_t dy, int32_t zp, int32_t gewicht, int tiefe) {
  const uint32_t g = static_cast<uint32_t>(gewicht);
  nach_tiefe(tiefe, [&](auto format) {
    using F = decltype(format);
    // Empty source pixels are written as well, so the destination rectangle is replaced
    // completely. At weight 0 a coloured source ends as 1 and an empty one as 0.
    fuer_jedes(quelle, sx, sy, w, h, qp, ziel, dx, dy, zp,
               [&](uint16_t s, uint16_t& d, int32_t, int32_t) { d = sichtbar_halten(pixel::abdunkeln<F>(s, g), s); });
  });
  return 1;
}

int Blit_Abdunkeln_Transparent(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp,
                               uint16_t* ziel, int32_t dx, int32_t dy, int32_t zp, int32_t gewicht, int tiefe,
                               const uint8_t* maske) {
  const uint32_t g = static_cast<uint32_t>(gewicht);
  nach_tiefe(tiefe, [&](auto format) {
    using F = decltype(format);
    fuer_jedes(quelle, sx, sy, w, h, qp, ziel, dx, dy, zp, [&](uint16_t s, uint16_t& d, int32_t x, int32_t y) {
      // Unselected pixels are already out at this point, so the stricter guard can be used without
      // filling the empty surroundings.
      if (gewaehlt(maske, qp, x, y, s)) d = nie_null(pixel::abdunkeln<F>(s, g));
    });
  });
  return 1;
}

int Blit_Farbe_Mischen(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, uint16_t* ziel,
                       int32_t dx, int32_t dy, int32_t zp, uint32_t farbe, int32_t gewicht, int tiefe) {
  const uint32_t g = static_cast<uint32_t>(gewicht);
  nach_tiefe(tiefe, [&](auto format) {
    using F = decltype(format);
    // Built once from colour and weight before the loop, since neither changes from pixel to
    // pixel. The same g must go to mischen, or the two shares would not belong together.
    const Farbanteil<F> anteil(farbe, g);
    fuer_jedes(quelle, sx, sy, w, h, qp, ziel, dx, dy, zp, [&](uint16_t s, uint16_t& d, int32_t, int32_t) {
      // A source of 0 is blended like the others and normally takes on some of the colour; it
      // stays 0 only when the blend itself gives 0.
      d = sichtbar_halten(pixel::mischen<F>(s, anteil, g), s);
    });
  });
  return 1;
}

int Blit_Einfaerben(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, uint16_t* ziel,
                    int32_t dx, int32_t dy, int32_t zp, uint32_t farbe, int tiefe) {
  nach_tiefe(tiefe, [&](auto format) {
    using F = decltype(format);
    // Depends on the colour alone, so one object serves the whole rectangle.
    const pixel::Toenung<F> toenung(farbe);
    fuer_jedes(quelle, sx, sy, w, h, qp, ziel, dx, dy, zp,
               [&](uint16_t s, uint16_t& d, int32_t, int32_t) { d = toenung.anwenden(s); });
  });
  return 1;
}

int Blit_Einfaerben_Transparent(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp,
                                uint16_t* ziel, int32_t dx, int32_t dy, int32_t zp, uint32_t farbe, int tiefe,
                                const uint8_t* maske) {
  nach_tiefe(tiefe, [&](auto format) {
    using F = decltype(format);
    const pixel::Toenung<F> toenung(farbe);
    fuer_jedes(quelle, sx, sy, w, h, qp, ziel, dx, dy, zp, [&](uint16_t s, uint16_t& d, int32_t x, int32_t y) {
      // The result goes out as anwenden returns it; no further guard is applied here.
      if (gewaehlt(maske, qp, x, y, s)) d = toenung.anwenden(s);
    });
  });
  return 1;
}

int Blit_Farbig(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, uint16_t* ziel,
                int32_t dx, int32_t dy, int32_t zp, uint32_t farbe, int32_t gewicht, int tiefe, const uint8_t* maske) {
  const uint32_t g = static_cast<uint32_t>(gewicht);
  nach_tiefe(tiefe, [&](auto format) {
    using F = decltype(format);
    const Farbanteil<F> anteil(farbe, g);
    fuer_jedes(quelle, sx, sy, w, h, qp, ziel, dx, dy, zp, [&](uint16_t s, uint16_t& d, int32_t x, int32_t y) {
      if (!gewaehlt(maske, qp, x, y, s)) return;
      const uint16_t p = pixel::mischen<F>(s, anteil, g);
      // With colour 0 and weight 0, the mask path writes 1 and the key path writes 0, so a keyed
      // black shape is stored as the transparent value.
      d = maske ? nie_null(p) : p;
    });
  });
  return 1;
}

int Blit_Schatten(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, uint16_t* ziel,
                  int32_t dx, int32_t dy, int32_t zp, uint32_t farbe, int32_t gewicht, int tiefe,
                  const uint8_t* maske) {
  const uint32_t g = static_cast<uint32_t>(gewicht);
  // This shortcut reverses which pixels are written: by key, weight 0 paints the shape, while
  // weight 1 already shades its surroundings. With a mask, weight 0 takes the general path and
  // colours the surroundings.
  if (maske == nullptr && g == 0) {
    // By key with nothing of the source kept, the shape itself takes the
    // colour and its empty pixels keep what lies under them.
    return Blit_Einfarbig_16(quelle, sx, sy, w, h, qp, ziel, dx, dy, zp, farbe, nullptr);
  }
  nach_tiefe(tiefe, [&](auto format) {
    using F = decltype(format);
    const Farbanteil<F> anteil(farbe, g);
    fuer_jedes(quelle, sx, sy, w, h, qp, ziel, dx, dy, zp, [&](uint16_t s, uint16_t& d, int32_t x, int32_t y) {
      // Inverse of the other routines: the selected pixels are the ones skipped.
      if (gewaehlt(maske, qp, x, y, s)) return;
      // By key an unselected source pixel is 0 and holds no picture to blend, so the destination
      // stands in for it. By mask the source pixel may hold a real background and is used.
      d = pixel::mischen<F>(maske ? s : d, anteil, g);
    });
  });
  return 1;
}

namespace {

// The cross-fade over all pixels (maske_pruefen false) or the selected ones.
int ueberblenden_rechteck(bool maske_pruefen, const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h,
                          int32_t qp, uint16_t* ziel, int32_t dx, int32_t dy, int32_t zp, int32_t gewicht,
                          const uint16_t* zweite, int32_t bx, int32_t by, int32_t zweite_pitch, int tiefe,
                          const uint8_t* maske) {
  const uint32_t g = static_cast<uint32_t>(gewicht);
  nach_tiefe(tiefe, [&](auto format) {
    using F = decltype(format);
    fuer_jedes(quelle, sx, sy, w, h, qp, ziel, dx, dy, zp, [&](uint16_t s, uint16_t& d, int32_t x, int32_t y) {
      // The flag is needed because a null mask does not mean all pixels to gewaehlt; it would fall
      // back to the colour key and skip the zeros.
      if (maske_pruefen && !gewaehlt(maske, qp, x, y, s)) return;
      // x and y are source coordinates, so the rectangle's origin is taken off before the second
      // picture's is added: sx = 10, x = 13 and bx = 100 read column 103. Without a second picture
      // the old destination value is read before it is overwritten.
      const uint16_t b = zweite ? *zeile(zweite, bx + (x - sx), by + (y - sy), zweite_pitch) : d;
      d = pixel::ueberblenden<F>(s, b, g);
    });
  });
  return 1;
}

}  // namespace

int Blit_Ueberblenden(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, uint16_t* ziel,
                      int32_t dx, int32_t dy, int32_t zp, int32_t gewicht, const uint16_t* zweite, int32_t bx,
                      int32_t by, int32_t zweite_pitch, int tiefe) {
  // The null mask is never looked at, since the flag is false.
  return ueberblenden_rechteck(false, quelle, sx, sy, w, h, qp, ziel, dx, dy, zp, gewicht, zweite, bx, by, zweite_pitch,
                               tiefe, nullptr);
}

int Blit_Ueberblenden_Transparent(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp,
                                  uint16_t* ziel, int32_t dx, int32_t dy, int32_t zp, int32_t gewicht,
                                  const uint16_t* zweite, int32_t bx, int32_t by, int32_t zweite_pitch, int tiefe,
                                  const uint8_t* maske) {
  // The mask may be null here, in which case the colour key of the first source selects; the
  // second source has no say in it.
  return ueberblenden_rechteck(true, quelle, sx, sy, w, h, qp, ziel, dx, dy, zp, gewicht, zweite, bx, by, zweite_pitch,
                               tiefe, maske);
}

int Blit_Grau(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, uint16_t* ziel,
              int32_t dx, int32_t dy, int32_t zp, int tiefe) {
  nach_tiefe(tiefe, [&](auto format) {
    using F = decltype(format);
    fuer_jedes(quelle, sx, sy, w, h, qp, ziel, dx, dy, zp,
               [&](uint16_t s, uint16_t& d, int32_t, int32_t) { d = pixel::grau<F>(s); });
  });
  return 1;
}

int Blit_Abdeckung(const uint8_t* abdeckung, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, uint16_t* ziel,
                   int32_t dx, int32_t dy, int32_t zp, uint32_t farbe, int tiefe) {
  nach_tiefe(tiefe, [&](auto format) {
    using F = decltype(format);
    // The source is one byte per pixel, so its pitch counts bytes while the destination's counts
    // 16-bit pixels. Each destination pixel is read and written back, even where the coverage
    // leaves it unchanged.
    fuer_jedes(abdeckung, sx, sy, w, h, qp, ziel, dx, dy, zp,
               [&](uint8_t a, uint16_t& d, int32_t, int32_t) { d = pixel::abdeckung<F>(farbe, d, a); });
  });
  return 1;
}

int Blit_Fuellen_16(uint16_t* ziel, int32_t x, int32_t y, int32_t w, int32_t h, int32_t pitch, uint32_t farbe) {
  // The length passed on is the number of 16-bit pixels, not bytes.
  for (int32_t r = 0; r < h; ++r) Speicher_Fuellen_Word(zeile(ziel, x, y + r, pitch), farbe, w);
  return 1;
}

int Blit_Fuellen_8(uint8_t* ziel, int32_t x, int32_t y, int32_t w, int32_t h, int32_t pitch, uint32_t farbe) {
  for (int32_t r = 0; r < h; ++r) Speicher_Fuellen_Byte(zeile(ziel, x, y + r, pitch), farbe, w);
  return 1;
}

int Blit_Linie_16(uint16_t* ziel, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t pitch, uint32_t farbe) {
  const auto k = static_cast<uint16_t>(farbe);
  const int32_t dx = x2 > x1 ? x2 - x1 : x1 - x2;
  const int32_t dy = y2 > y1 ? y2 - y1 : y1 - y2;
  // Long axis a, short axis b; plot(a, b) puts them back in their places.
  const bool flach = dx >= dy;
  const int32_t lang = flach ? dx : dy, kurz = flach ? dy : dx;
  int32_t a = flach ? x1 : y1, b = flach ? y1 : x1;
  int32_t a_ende = flach ? x2 : y2, b_ende = flach ? y2 : x2;
  // Makes the long axis run upwards so that the loop only has to count up. Both coordinates must
  // be swapped together, or the line would tilt the other way. It also makes a line cover the same
  // pixels whichever end is named first.
  if (a > a_ende) {
    std::swap(a, a_ende);
    std::swap(b, b_ende);
  }
  // Direction along the short axis. For a level or upright line the error term stays negative, so
  // this step is not taken at all.
  const int32_t schritt = kurz == 0 ? 0 : (b_ende > b ? 1 : -1);
  auto setzen = [&](int32_t la, int32_t kb) {
    const int32_t x = flach ? la : kb, y = flach ? kb : la;
    *zeile(ziel, x, y, pitch) = k;
  };
  // The error term is doubled to stay in whole numbers. From (0,0) to (5,2), lang is 5, kurz is 2
  // and e starts at -1; it then runs 3, -3, 1, -5, -1, which sets (1,0), (2,1), (3,1), (4,2) and
  // (5,2).
  int32_t e = 2 * kurz - lang;
  // Set before the loop, so that a line whose two ends coincide still gets its one pixel.
  setzen(a, b);
  while (a < a_ende) {
    ++a;
    if (e < 0) {
      e += 2 * kurz;
    } else {
      // An e of exactly 0 also steps: from (0,0) to (2,1) the line goes through (1,1), not (1,0).
      b += schritt;
      e += 2 * (kurz - lang);
    }
    setzen(a, b);
  }
  return 1;
}

int Blit_Kopie_8(const uint8_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, uint8_t* ziel,
                 int32_t dx, int32_t dy, int32_t zp) {
  for (int32_t r = 0; r < h; ++r) Speicher_Kopieren(zeile(ziel, dx, dy + r, zp), zeile(quelle, sx, sy + r, qp), w);
  return 1;
}

int Blit_Transparent_8(const uint8_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, uint8_t* ziel,
                       int32_t dx, int32_t dy, int32_t zp, const uint8_t* maske) {
  // Without a mask the row helper does the index test; the pixel walk below is needed only when
  // mask bits have to be looked up.
  if (maske == nullptr) {
    for (int32_t r = 0; r < h; ++r) Zeile_Transparent_8(zeile(ziel, dx, dy + r, zp), zeile(quelle, sx, sy + r, qp), w);
    return 1;
  }
  fuer_jedes(quelle, sx, sy, w, h, qp, ziel, dx, dy, zp, [&](uint8_t s, uint8_t& d, int32_t x, int32_t y) {
    if (pixel::maskenbit(maske, qp, x, y)) d = s;
  });
  return 1;
}

int Blit_Einfarbig_8(const uint8_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, uint8_t* ziel,
                     int32_t dx, int32_t dy, int32_t zp, uint32_t farbe) {
  // There is no mask argument, so the shape comes from the source's own indices, tested in the row
  // helper.
  for (int32_t r = 0; r < h; ++r)
    Zeile_Einfarbig_8(zeile(ziel, dx, dy + r, zp), zeile(quelle, sx, sy + r, qp), w, farbe);
  return 1;
}
