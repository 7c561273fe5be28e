/*
 * Draws a rectangle of one bitmap onto another, from plain copies to tints, fades and coverage, by
 * choosing the pixel routine that fits. Most calls put their arguments into a Rechteck; ablauf
 * clips it, unpacks a packed source for the length of the call and hands both to a rule. The rule
 * sends the work to a Seite_ routine when the destination is the screen page and to a Blit_
 * routine for a memory bitmap. Missing bitmaps, unsuited depths and rectangles clipped to nothing
 * give 0.
 */
#include "graphics/bitmap_blit.h"

#include "graphics/bitmap.h"
#include "graphics/blit.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/seite.h"

// Cuts the rectangle to both bitmaps in place, moving source and destination together so that each
// remaining pixel keeps its place. Returns 1 when something is left; after a 0 the values may be
// half changed and must not be used. Example: sx -5, w 20, dx 10 with a source 100 and a
// destination 20 wide first becomes sx 0, w 15, dx 15, then w 5.
int Bitmap_Clip(int32_t* sx, int32_t* sy, int32_t* w, int32_t* h, int32_t sw, int32_t sh, int32_t* dx, int32_t* dy,
                int32_t dw, int32_t dh) {
  int32_t& x = *sx;
  int32_t& y = *sy;
  int32_t& b = *w;
  int32_t& t = *h;
  int32_t& zx = *dx;
  int32_t& zy = *dy;
  // Most rectangles lie inside both bitmaps.
  if (x >= 0 && x + b <= sw && y >= 0 && y + t <= sh && zx >= 0 && zx + b <= dw && zy >= 0 && zy + t <= dh && t > 0 &&
      b > 0)
    return 1;
  // The destination's left and top edges are not tested yet, because cutting the source below can
  // still move zx and zy to the right and down.
  if (x >= sw || y >= sh || x + b <= 0 || y + t <= 0 || zx >= dw || zy >= dh) return 0;
  if (x < 0) {
    // The order counts: width and destination need the negative x before it is set to 0.
    b += x, zx -= x, x = 0;
    if (b <= 0) return 0;
  }
  // An overhang on the right or at the bottom just shortens the rectangle; its starting point
  // stays.
  if (x + b > sw) b = sw - x;
  if (y < 0) {
    t += y, zy -= y, y = 0;
    if (t < 1) t = 0;
  }
  if (y + t > sh) t = sh - y;
  // Also catches a width or height that came in as 0 or negative.
  if (t <= 0 || b <= 0 || zx + b <= 0 || zy + t <= 0) return 0;
  if (zx < 0) {
    // What lies left of the destination is skipped in the source too: zx -3 moves x on by 3 and
    // shortens the width by 3.
    x -= zx, b += zx, zx = 0;
    if (b <= 0) return 0;
  }
  if (zy < 0) {
    y -= zy, t += zy, zy = 0;
    if (t <= 0) return 0;
  }
  if (zx + b > dw) {
    b = dw - zx;
    if (b <= 0) return 0;
  }
  if (zy + t > dh) {
    t = dh - zy;
    if (t <= 0) return 0;
  }
  return (b >= 0 && t >= 0 && zx >= 0 && zy >= 0 && x >= 0 && y >= 0) ? 1 : 0;
}

int Grafik_Rechteck_Schneiden(int32_t* sx, int32_t* sy, int32_t* w, int32_t* h, int32_t sw, int32_t sh, int32_t* dx,
                              int32_t* dy, int32_t dw, int32_t dh) {
  return Bitmap_Clip(sx, sy, w, h, sw, sh, dx, dy, dw, dh);
}

namespace {

// The rectangle after clipping: source position, size, destination position.
struct Rechteck {
  int32_t sx, sy, w, h, dx, dy;
};

// Meaningful for 15 and 16-bit bitmaps alone; a rule that accepts 8-bit pixels must branch them
// off first.
const uint16_t* px16(const Bitmap& b) { return reinterpret_cast<const uint16_t*>(b.pixel); }
uint16_t* px16(Bitmap* b) { return reinterpret_cast<uint16_t*>(b->pixel); }
bool zwei_bytes(const Bitmap* b) { return b != nullptr && Bitmap_Bytes_Pro_Pixel(b->bits) == 2; }
// Compares bytes per pixel, not depths, so 15 and 16 bits count as equal here, while Bitmap_Blit
// tells them apart.
bool gleich_breit(const Bitmap* a, const Bitmap* b) {
  return a != nullptr && b != nullptr && Bitmap_Bytes_Pro_Pixel(a->bits) == Bitmap_Bytes_Pro_Pixel(b->bits);
}
bool ist_seite(const Bitmap* b) { return Screen_Ist_Speicherseite(b) != 0; }
// The page routines used here take 16-bit pixels, so drawing to an 8-bit screen is refused.
bool seite_16() { return Screen_Bits() >= 15; }

// A packed source unpacked for the time of one blit. Its pixels take the depth
// it was loaded for, which is its own; the screen open now may differ.
struct Entpackt {
  Bitmap* kopie = nullptr;
  const Bitmap* bild = nullptr;
  explicit Entpackt(const Bitmap* quelle) : bild(quelle) {
    // When unpacking fails, bild is null, which ablauf tests. For an unpacked source kopie stays
    // null and no pixels are copied.
    if (quelle->gepackt) bild = kopie = Resource_Grafik_Entpacken(quelle, quelle->bits);
  }
  // Frees the temporary alone, not the caller's source. Copying is forbidden below because two
  // owners would free it twice.
  ~Entpackt() { Bitmap_Befreien(kopie); }
  Entpackt(const Entpackt&) = delete;
  Entpackt& operator=(const Entpackt&) = delete;
};

// The common course: refuse missing bitmaps and packed destinations, clip,
// unpack a packed source, then run the rule on the clipped rectangle.
template <class Regel>
int ablauf(const Bitmap* quelle, Rechteck r, Bitmap* ziel, Regel&& regel) {
  // A packed destination is refused because its block holds compressed data, not rows that could
  // be drawn into.
  if (quelle == nullptr || ziel == nullptr || ziel->gepackt) return 0;
  // Clipping comes before unpacking, so a picture outside the target costs no unpacking. r is a
  // copy, which leaves the caller's rectangle as requested; ueberblenden relies on that.
  if (!Bitmap_Clip(&r.sx, &r.sy, &r.w, &r.h, quelle->breite, quelle->hoehe, &r.dx, &r.dy, ziel->breite, ziel->hoehe))
    return 0;
  // Lives until the rule has returned, so a rule must not keep pointers into the unpacked picture.
  const Entpackt q(quelle);
  if (q.bild == nullptr) return 0;
  return regel(*q.bild, r);
}

// A rule of 15/16-bit pixels only: seite(q, r) when the destination is the
// screen page, speicher(q, r) between memory bitmaps; nothing from the page.
template <class Seite, class Speicher>
int effekt(const Bitmap* quelle, const Rechteck& r, Bitmap* ziel, Seite&& seite, Speicher&& speicher) {
  // Both sides need two bytes per pixel; null bitmaps fail here as well.
  if (!zwei_bytes(quelle) || !zwei_bytes(ziel)) return 0;
  return ablauf(quelle, r, ziel, [&](const Bitmap& q, const Rechteck& k) {
    if (ist_seite(&q)) return 0;
    if (ist_seite(ziel)) return seite_16() ? seite(q, k) : 0;
    return speicher(q, k);
  });
}

// The clipped frame handed to a page loop (source pixels, position, size, row
// width, destination position) and then the loop's own values.
template <class Schleife, class... Werte>
int auf_seite(Schleife schleife, const Bitmap& q, const Rechteck& k, Werte... werte) {
  // Rows have no gaps, so the width doubles as the row length. The extra values must come in the
  // order of the routine's own parameters.
  return schleife(px16(q), k.sx, k.sy, k.w, k.h, q.breite, k.dx, k.dy, werte...);
}

// The same for a memory routine, with the destination's pixels and row width.
template <class Routine, class... Werte>
int in_speicher(Routine routine, const Bitmap& q, const Rechteck& k, Bitmap* z, Werte... werte) {
  return routine(px16(q), k.sx, k.sy, k.w, k.h, q.breite, px16(z), k.dx, k.dy, z->breite, werte...);
}

}  // namespace

int Bitmap_Blit(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                int32_t dy) {
  // Depths must match exactly: pixels are copied as they are, and the same value means another
  // colour in RGB555 than in RGB565.
  if (quelle == nullptr || ziel == nullptr || quelle->bits != ziel->bits) return 0;
  return ablauf(quelle, {sx, sy, w, h, dx, dy}, ziel, [&](const Bitmap& q, const Rechteck& k) {
    // The one place where pixels are read back from the screen page; Bitmap_Blit_Abdeckung depends
    // on it. A copy from page to page is refused.
    if (ist_seite(&q)) {
      if (ist_seite(ziel) || !seite_16()) return 0;
      return Seite_Lesen_16(k.sx, k.sy, k.w, k.h, px16(ziel), k.dx, k.dy, ziel->breite);
    }
    // Seite_Kopie_16 takes the whole-page path for a page-sized copy itself.
    if (ist_seite(ziel)) return seite_16() ? Seite_Kopie_16(px16(q), k.sx, k.sy, k.w, k.h, q.breite, k.dx, k.dy) : 0;
    if (q.bits == 8)
      return Blit_Kopie_8(q.pixel, k.sx, k.sy, k.w, k.h, q.breite, ziel->pixel, k.dx, k.dy, ziel->breite);
    return Blit_Kopie_16(px16(q), k.sx, k.sy, k.w, k.h, q.breite, px16(ziel), k.dx, k.dy, ziel->breite);
  });
}

int Bitmap_Blit_Transparent(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel,
                            int32_t dx, int32_t dy) {
  if (!gleich_breit(quelle, ziel)) return 0;
  return ablauf(quelle, {sx, sy, w, h, dx, dy}, ziel, [&](const Bitmap& q, const Rechteck& k) {
    if (ist_seite(&q)) return 0;
    if (ist_seite(ziel))
      return seite_16() ? Seite_Transparent_16(px16(q), k.sx, k.sy, k.w, k.h, q.breite, k.dx, k.dy, q.maske) : 0;
    // The mask is handed on here even when it is null; for 16-bit memory targets the choice
    // between masked and unmasked is made below.
    if (q.bits == 8)
      return Blit_Transparent_8(q.pixel, k.sx, k.sy, k.w, k.h, q.breite, ziel->pixel, k.dx, k.dy, ziel->breite,
                                q.maske);
    if (q.maske != nullptr)
      return Blit_Transparent_Maske_16(px16(q), k.sx, k.sy, k.w, k.h, q.breite, px16(ziel), k.dx, k.dy, ziel->breite,
                                       q.maske);
    return Blit_Zeilen_Kopieren(px16(q), k.sx, k.sy, k.w, k.h, q.breite, px16(ziel), k.dx, k.dy, ziel->breite);
  });
}

int Bitmap_Blit_Einfarbig(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                          int32_t dy, uint32_t farbe) {
  return effekt(
      quelle, {sx, sy, w, h, dx, dy}, ziel,
      [&](const Bitmap& q, const Rechteck& k) { return auf_seite(Seite_Einfarbig_16, q, k, farbe, q.maske); },
      [&](const Bitmap& q, const Rechteck& k) { return in_speicher(Blit_Einfarbig_16, q, k, ziel, farbe, q.maske); });
}

int Bitmap_Blit_Gespiegelt(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                           int32_t dy) {
  // There is no page rule for mirroring, so the page as destination gives 0; mirror into a memory
  // bitmap and blit that instead.
  return effekt(
      quelle, {sx, sy, w, h, dx, dy}, ziel, [](const Bitmap&, const Rechteck&) { return 0; },
      [&](const Bitmap& q, const Rechteck& k) { return in_speicher(Blit_Gespiegelt_16, q, k, ziel, q.maske); });
}

int Bitmap_Blit_Helligkeit(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                           int32_t dy, int32_t v) {
  return effekt(
      quelle, {sx, sy, w, h, dx, dy}, ziel,
      [&](const Bitmap& q, const Rechteck& k) { return auf_seite(Seite_Helligkeit, q, k, v); },
      [&](const Bitmap& q, const Rechteck& k) { return in_speicher(Blit_Helligkeit, q, k, ziel, v, q.bits); });
}

int Bitmap_Blit_Helligkeit_Maske(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel,
                                 int32_t dx, int32_t dy, int32_t v) {
  // The masked routines get 128 - v, not v itself as in Bitmap_Blit_Helligkeit: v 0 arrives as 128
  // and v 28 as 100.
  const int32_t wert = 128 - v;
  return effekt(
      quelle, {sx, sy, w, h, dx, dy}, ziel,
      [&](const Bitmap& q, const Rechteck& k) { return auf_seite(Seite_Helligkeit_Transparent, q, k, wert, q.maske); },
      [&](const Bitmap& q, const Rechteck& k) {
        return in_speicher(Blit_Helligkeit_Transparent, q, k, ziel, wert, int{q.bits}, q.maske);
      });
}

// The darkening rules take the share of the source that is kept: 128 - w.
int Bitmap_Blit_Abdunkeln(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                          int32_t dy, int32_t gewicht) {
  // Weight 0 keeps the whole source (128), 32 keeps 96 and 128 keeps nothing. The range is not
  // checked here.
  const int32_t anteil = 128 - gewicht;
  return effekt(
      quelle, {sx, sy, w, h, dx, dy}, ziel,
      [&](const Bitmap& q, const Rechteck& k) { return auf_seite(Seite_Abdunkeln, q, k, anteil); },
      [&](const Bitmap& q, const Rechteck& k) { return in_speicher(Blit_Abdunkeln, q, k, ziel, anteil, q.bits); });
}

int Bitmap_Blit_Abdunkeln_Maske(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel,
                                int32_t dx, int32_t dy, int32_t gewicht) {
  const int32_t anteil = 128 - gewicht;
  return effekt(
      quelle, {sx, sy, w, h, dx, dy}, ziel,
      [&](const Bitmap& q, const Rechteck& k) { return auf_seite(Seite_Abdunkeln_Transparent, q, k, anteil, q.maske); },
      [&](const Bitmap& q, const Rechteck& k) {
        return in_speicher(Blit_Abdunkeln_Transparent, q, k, ziel, anteil, int{q.bits}, q.maske);
      });
}

int Bitmap_Blit_Farbe_Mischen(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel,
                              int32_t dx, int32_t dy, uint32_t farbe, int32_t gewicht) {
  const int32_t anteil = 128 - gewicht;
  return effekt(
      quelle, {sx, sy, w, h, dx, dy}, ziel,
      [&](const Bitmap& q, const Rechteck& k) { return auf_seite(Seite_Farbe_Mischen, q, k, farbe, anteil); },
      [&](const Bitmap& q, const Rechteck& k) {
        // Colour and share are both integers, so swapping them would still compile; the colour
        // comes first.
        return in_speicher(Blit_Farbe_Mischen, q, k, ziel, farbe, anteil, int{q.bits});
      });
}

int Bitmap_Blit_Einfaerben(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                           int32_t dy, uint32_t farbe) {
  return effekt(
      quelle, {sx, sy, w, h, dx, dy}, ziel,
      [&](const Bitmap& q, const Rechteck& k) { return auf_seite(Seite_Einfaerben, q, k, farbe); },
      [&](const Bitmap& q, const Rechteck& k) { return in_speicher(Blit_Einfaerben, q, k, ziel, farbe, int{q.bits}); });
}

int Bitmap_Blit_Einfaerben_Maske(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel,
                                 int32_t dx, int32_t dy, uint32_t farbe) {
  return effekt(
      quelle, {sx, sy, w, h, dx, dy}, ziel,
      [&](const Bitmap& q, const Rechteck& k) { return auf_seite(Seite_Einfaerben_Transparent, q, k, farbe, q.maske); },
      [&](const Bitmap& q, const Rechteck& k) {
        // The memory routine takes the depth between colour and mask; the page routine has no
        // depth argument.
        return in_speicher(Blit_Einfaerben_Transparent, q, k, ziel, farbe, int{q.bits}, q.maske);
      });
}

namespace {

// The coloured shape and its background shade: 8-bit bitmaps paint the colour
// byte over the visible pixels in either case.
template <class Seite, class Speicher>
int farbig_oder_schatten(const Bitmap* quelle, const Rechteck& r, Bitmap* ziel, uint32_t farbe, Seite&& seite,
                         Speicher&& speicher) {
  // Unlike effekt this lets 8-bit pairs through, so the two bitmaps are compared with each other
  // instead of each needing two bytes per pixel.
  if (!gleich_breit(quelle, ziel)) return 0;
  return ablauf(quelle, r, ziel, [&](const Bitmap& q, const Rechteck& k) {
    if (ist_seite(&q)) return 0;
    if (ist_seite(ziel)) return seite_16() ? seite(q, k) : 0;
    // The weight is not used here, so an 8-bit shape and its shade both come out in full colour.
    if (q.bits == 8)
      return Blit_Einfarbig_8(q.pixel, k.sx, k.sy, k.w, k.h, q.breite, ziel->pixel, k.dx, k.dy, ziel->breite, farbe);
    return speicher(q, k);
  });
}

}  // namespace

int Bitmap_Blit_Farbig(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                       int32_t dy, uint32_t farbe, int32_t gewicht) {
  const int32_t anteil = 128 - gewicht;
  return farbig_oder_schatten(
      quelle, {sx, sy, w, h, dx, dy}, ziel, farbe,
      [&](const Bitmap& q, const Rechteck& k) { return auf_seite(Seite_Farbig, q, k, farbe, anteil, q.maske); },
      [&](const Bitmap& q, const Rechteck& k) {
        return in_speicher(Blit_Farbig, q, k, ziel, farbe, anteil, int{q.bits}, q.maske);
      });
}

int Bitmap_Blit_Schatten(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                         int32_t dy, uint32_t farbe, int32_t gewicht) {
  const int32_t anteil = 128 - gewicht;
  return farbig_oder_schatten(
      quelle, {sx, sy, w, h, dx, dy}, ziel, farbe,
      [&](const Bitmap& q, const Rechteck& k) { return auf_seite(Seite_Schatten, q, k, farbe, anteil, q.maske); },
      [&](const Bitmap& q, const Rechteck& k) {
        return in_speicher(Blit_Schatten, q, k, ziel, farbe, anteil, int{q.bits}, q.maske);
      });
}

namespace {

// The cross-fades: the second source's point moves with every cut of the
// clip, and the whole clipped rectangle must lie inside it. seite(q, k, bx,
// by) and speicher(q, k, bx, by) take the point as it ends up.
template <class Seite, class Speicher>
int ueberblenden(const Bitmap* quelle, const Rechteck& r, Bitmap* ziel, const Bitmap* zweite, int32_t bx, int32_t by,
                 Seite&& seite, Speicher&& speicher) {
  // The second source must be unpacked, because ablauf unpacks the first alone, and at least as
  // large as the first. Null is allowed and reaches the routines as a null pointer with width 0.
  if (zweite != nullptr && (zweite->gepackt || !zwei_bytes(zweite) || quelle == nullptr ||
                            zweite->breite < quelle->breite || zweite->hoehe < quelle->hoehe))
    return 0;
  auto stelle = [&](const Rechteck& k, int32_t& x, int32_t& y) {
    // k is the clipped rectangle and r the requested one, so the difference is what was cut at the
    // left and top. With sx 0, dx -5 and bx 10 the clip gives k.sx 5, and the second point moves
    // to 15.
    x = bx + (k.sx - r.sx), y = by + (k.sy - r.sy);
    // The second source is not clipped itself: if the rectangle leaves it, the whole blit is
    // refused, which keeps reads inside its pixels.
    return zweite == nullptr || (x >= 0 && y >= 0 && x + k.w <= zweite->breite && y + k.h <= zweite->hoehe);
  };
  return effekt(
      quelle, r, ziel,
      [&](const Bitmap& q, const Rechteck& k) {
        int32_t x = 0, y = 0;
        return stelle(k, x, y) ? seite(q, k, x, y) : 0;
      },
      [&](const Bitmap& q, const Rechteck& k) {
        int32_t x = 0, y = 0;
        return stelle(k, x, y) ? speicher(q, k, x, y) : 0;
      });
}

const uint16_t* px16_oder_null(const Bitmap* b) { return b != nullptr ? px16(*b) : nullptr; }
int32_t breite_oder_null(const Bitmap* b) { return b != nullptr ? b->breite : 0; }

}  // namespace

int Bitmap_Blit_Ueberblenden(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel,
                             int32_t dx, int32_t dy, int32_t gewicht, const Bitmap* zweite, int32_t bx, int32_t by) {
  // Fetched before ueberblenden has checked the second source; that is harmless because the pixels
  // are read later, in the routines.
  const uint16_t* b = px16_oder_null(zweite);
  const int32_t bp = breite_oder_null(zweite);
  return ueberblenden(
      quelle, {sx, sy, w, h, dx, dy}, ziel, zweite, bx, by,
      [&](const Bitmap& q, const Rechteck& k, int32_t x, int32_t y) {
        // The weight goes on unchanged, without the 128 - gewicht of the darkening rules.
        return auf_seite(Seite_Ueberblenden, q, k, gewicht, b, x, y, bp);
      },
      [&](const Bitmap& q, const Rechteck& k, int32_t x, int32_t y) {
        return in_speicher(Blit_Ueberblenden, q, k, ziel, gewicht, b, x, y, bp, int{q.bits});
      });
}

int Bitmap_Blit_Ueberblenden_Maske(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel,
                                   int32_t dx, int32_t dy, int32_t gewicht, const Bitmap* zweite, int32_t bx,
                                   int32_t by) {
  const uint16_t* b = px16_oder_null(zweite);
  const int32_t bp = breite_oder_null(zweite);
  return ueberblenden(
      quelle, {sx, sy, w, h, dx, dy}, ziel, zweite, bx, by,
      [&](const Bitmap& q, const Rechteck& k, int32_t x, int32_t y) {
        // The argument orders differ: the page routine takes the mask right after the weight, the
        // memory routine takes it last.
        return auf_seite(Seite_Ueberblenden_Transparent, q, k, gewicht, q.maske, b, x, y, bp);
      },
      [&](const Bitmap& q, const Rechteck& k, int32_t x, int32_t y) {
        return in_speicher(Blit_Ueberblenden_Transparent, q, k, ziel, gewicht, b, x, y, bp, int{q.bits}, q.maske);
      });
}

int Bitmap_Blit_Grau(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                     int32_t dy, int32_t grau) {
  // With 0 the rules of Bitmap_Blit apply: depths must be equal, but 8-bit pairs and the page as
  // source become possible. Any other value greys, whatever its size.
  if (grau == 0) return Bitmap_Blit(quelle, sx, sy, w, h, ziel, dx, dy);
  return effekt(
      quelle, {sx, sy, w, h, dx, dy}, ziel,
      [&](const Bitmap& q, const Rechteck& k) { return auf_seite(Seite_Grau, q, k); },
      [&](const Bitmap& q, const Rechteck& k) { return in_speicher(Blit_Grau, q, k, ziel, int{q.bits}); });
}

int Bitmap_Blit_Abdeckung(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                          int32_t dy, uint32_t farbe) {
  // The source holds 8-bit coverage and the target 16-bit pixels, so effekt, which wants two bytes
  // on both sides, cannot be used.
  if (quelle == nullptr || quelle->bits != 8 || !zwei_bytes(ziel)) return 0;
  return ablauf(quelle, {sx, sy, w, h, dx, dy}, ziel, [&](const Bitmap& q, const Rechteck& k) {
    if (ist_seite(&q)) return 0;
    if (!ist_seite(ziel))
      return Blit_Abdeckung(q.pixel, k.sx, k.sy, k.w, k.h, q.breite, px16(ziel), k.dx, k.dy, ziel->breite, farbe,
                            ziel->bits);
    // The rule needs what the page holds: the rectangle is copied out,
    // covered and copied back.
    Bitmap* temp = Bitmap_Anlegen(k.w, k.h, ziel->bits);
    // temp has the target's depth because Bitmap_Blit demands equal depths both ways, and it is as
    // large as the clipped rectangle.
    if (temp == nullptr) return 0;
    int ergebnis = Bitmap_Blit(ziel, k.dx, k.dy, k.w, k.h, temp, 0, 0);
    if (ergebnis) {
      // temp starts at 0, 0 with row width k.w, while the source keeps its clipped position.
      Blit_Abdeckung(q.pixel, k.sx, k.sy, k.w, k.h, q.breite, px16(temp), 0, 0, k.w, farbe, ziel->bits);
      ergebnis = Bitmap_Blit(temp, 0, 0, k.w, k.h, ziel, k.dx, k.dy);
    }
    // Reached whether or not the blits succeeded, so temp is released in either case.
    Bitmap_Befreien(temp);
    return ergebnis;
  });
}

int Bitmap_Blit_Zwei_Ebenen(const Bitmap* hinten, int32_t hx, int32_t hy, int32_t hw, int32_t hh, Bitmap* ziel,
                            int32_t hdx, int32_t hdy, const Bitmap* vorne, int32_t vx, int32_t vy, int32_t vw,
                            int32_t vh, int32_t vdx, int32_t vdy) {
  if (!zwei_bytes(hinten) || !zwei_bytes(vorne) || ziel == nullptr || !ist_seite(ziel) || !seite_16()) return 0;
  if (ist_seite(hinten) || ist_seite(vorne)) return 0;
  // Each layer is clipped on its own, directly in the parameters, so one may vanish while the
  // other stays.
  const bool h_da = Bitmap_Clip(&hx, &hy, &hw, &hh, hinten->breite, hinten->hoehe, &hdx, &hdy, ziel->breite,
                                ziel->hoehe) != 0;
  const bool v_da = Bitmap_Clip(&vx, &vy, &vw, &vh, vorne->breite, vorne->hoehe, &vdx, &vdy, ziel->breite,
                                ziel->hoehe) != 0;
  if (!h_da && !v_da) return 0;
  // The single-layer calls clip again, which changes nothing on a rectangle already inside. The
  // vanished layer's half-changed values are not used.
  if (!v_da) return Bitmap_Blit(hinten, hx, hy, hw, hh, ziel, hdx, hdy);
  if (!h_da) return Bitmap_Blit_Transparent(vorne, vx, vy, vw, vh, ziel, vdx, vdy);
  // With both layers visible they are unpacked side by side and drawn by one routine; two packed
  // layers need memory for both copies at once.
  const Entpackt h(hinten), v(vorne);
  if (h.bild == nullptr || v.bild == nullptr) return 0;
  return Seite_Zwei_Ebenen_16(px16(*h.bild), hx, hy, hw, hh, h.bild->breite, hdx, hdy, px16(*v.bild), vx, vy, vw, vh,
                              v.bild->breite, vdx, vdy);
}
