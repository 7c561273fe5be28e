#include "graphics/bitmap_blit.h"

#include "graphics/bitmap.h"
#include "graphics/blit.h"
#include "graphics/screen.h"
#include "graphics/seite.h"
#include "platform/resfile.h"

int Bitmap_Clip(int32_t* sx, int32_t* sy, int32_t* w, int32_t* h, int32_t sw, int32_t sh, int32_t* dx, int32_t* dy,
                int32_t dw, int32_t dh) {
  int32_t& x = *sx;
  int32_t& y = *sy;
  int32_t& b = *w;
  int32_t& t = *h;
  int32_t& zx = *dx;
  int32_t& zy = *dy;
  if (x >= 0 && x + b <= sw && y >= 0 && y + t <= sh && zx >= 0 && zx + b <= dw && zy >= 0 && zy + t <= dh &&
      t > 0 && b > 0)
    return 1;
  if (x >= sw || y >= sh || x + b <= 0 || y + t <= 0 || zx >= dw || zy >= dh) return 0;
  if (x < 0) {
    b += x, zx -= x, x = 0;
    if (b <= 0) return 0;
  }
  if (x + b > sw) b = sw - x;
  if (y < 0) {
    t += y, zy -= y, y = 0;
    if (t < 1) t = 0;
  }
  if (y + t > sh) t = sh - y;
  if (t <= 0 || b <= 0 || zx + b <= 0 || zy + t <= 0) return 0;
  if (zx < 0) {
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

namespace {

const uint16_t* px16(const Bitmap* b) { return reinterpret_cast<const uint16_t*>(b->pixel); }
uint16_t* px16(Bitmap* b) { return reinterpret_cast<uint16_t*>(b->pixel); }
bool zwei_bytes(const Bitmap* b) { return Bitmap_Bytes_Pro_Pixel(b->bits) == 2; }
bool ist_seite(const Bitmap* b) { return Screen_Ist_Speicherseite(b) != 0; }

// The common course: refuse missing bitmaps and packed destinations, clip,
// unpack a packed source for the time of the call, then run the rule.
template <class Regel>
int ablauf(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx, int32_t dy,
           Regel&& regel) {
  if (quelle == nullptr || ziel == nullptr || ziel->gepackt) return 0;
  if (!Bitmap_Clip(&sx, &sy, &w, &h, quelle->breite, quelle->hoehe, &dx, &dy, ziel->breite, ziel->hoehe)) return 0;
  Bitmap* entpackt = nullptr;
  if (quelle->gepackt) {
    entpackt = Resource_Grafik_Entpacken(quelle, Screen_Bits());
    if (entpackt == nullptr) return 0;
    quelle = entpackt;
  }
  const int ergebnis = regel(quelle, sx, sy, w, h, dx, dy);
  Bitmap_Befreien(entpackt);
  return ergebnis;
}

}  // namespace

int Bitmap_Blit(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                int32_t dy) {
  if (quelle == nullptr || ziel == nullptr || quelle->bits != ziel->bits) return 0;
  return ablauf(quelle, sx, sy, w, h, ziel, dx, dy,
                [&](const Bitmap* q, int32_t x, int32_t y, int32_t b, int32_t t, int32_t zx, int32_t zy) {
                  if (ist_seite(q)) {
                    if (ist_seite(ziel) || Screen_Bits() < 15) return 0;
                    return Seite_Lesen_16(x, y, b, t, px16(ziel), zx, zy, ziel->breite);
                  }
                  if (ist_seite(ziel)) {
                    if (Screen_Bits() < 15) return 0;
                    if (q->breite == b && b == Screen_Seiten.breite && t == Screen_Seiten.hoehe && x == 0 &&
                        y == 0 && zx == 0 && zy == 0)
                      return Seite_Vollbild_16(px16(q));
                    return Seite_Kopie_16(px16(q), x, y, b, t, q->breite, zx, zy);
                  }
                  if (q->bits == 8) return Blit_Kopie_8(q->pixel, x, y, b, t, q->breite, ziel->pixel, zx, zy, ziel->breite);
                  return Blit_Kopie_16(px16(q), x, y, b, t, q->breite, px16(ziel), zx, zy, ziel->breite);
                });
}

int Bitmap_Blit_Transparent(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel,
                            int32_t dx, int32_t dy) {
  if (quelle == nullptr || ziel == nullptr ||
      Bitmap_Bytes_Pro_Pixel(quelle->bits) != Bitmap_Bytes_Pro_Pixel(ziel->bits))
    return 0;
  return ablauf(quelle, sx, sy, w, h, ziel, dx, dy,
                [&](const Bitmap* q, int32_t x, int32_t y, int32_t b, int32_t t, int32_t zx, int32_t zy) {
                  if (ist_seite(q)) return 0;
                  if (ist_seite(ziel))
                    return Screen_Bits() >= 15 ? Seite_Transparent_16(px16(q), x, y, b, t, q->breite, zx, zy, q->maske)
                                               : 0;
                  if (q->bits == 8)
                    return Blit_Transparent_8(q->pixel, x, y, b, t, q->breite, ziel->pixel, zx, zy, ziel->breite,
                                              q->maske);
                  if (q->maske != nullptr)
                    return Blit_Transparent_Maske_16(px16(q), x, y, b, t, q->breite, px16(ziel), zx, zy, ziel->breite,
                                                     q->maske);
                  return Blit_Zeilen_Kopieren(px16(q), x, y, b, t, q->breite, px16(ziel), zx, zy, ziel->breite);
                });
}

int Bitmap_Blit_Einfarbig(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel,
                          int32_t dx, int32_t dy, uint32_t farbe) {
  if (quelle == nullptr || ziel == nullptr || !zwei_bytes(quelle) || !zwei_bytes(ziel)) return 0;
  return ablauf(quelle, sx, sy, w, h, ziel, dx, dy,
                [&](const Bitmap* q, int32_t x, int32_t y, int32_t b, int32_t t, int32_t zx, int32_t zy) {
                  if (ist_seite(q)) return 0;
                  if (ist_seite(ziel))
                    return Seite_Einfarbig_16(px16(q), x, y, b, t, q->breite, zx, zy, farbe, q->maske);
                  return Blit_Einfarbig_16(px16(q), x, y, b, t, q->breite, px16(ziel), zx, zy, ziel->breite, farbe,
                                           q->maske);
                });
}

int Bitmap_Blit_Farbig(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel, int32_t dx,
                       int32_t dy, uint32_t farbe, int32_t gewicht) {
  if (quelle == nullptr || ziel == nullptr ||
      Bitmap_Bytes_Pro_Pixel(quelle->bits) != Bitmap_Bytes_Pro_Pixel(ziel->bits))
    return 0;
  // The rule takes the source's share: the weight is handed on as 128 - w.
  const int32_t anteil = 128 - gewicht;
  return ablauf(quelle, sx, sy, w, h, ziel, dx, dy,
                [&](const Bitmap* q, int32_t x, int32_t y, int32_t b, int32_t t, int32_t zx, int32_t zy) {
                  if (ist_seite(q)) return 0;
                  if (ist_seite(ziel))
                    return Screen_Bits() >= 15
                               ? Seite_Farbig(px16(q), x, y, b, t, q->breite, zx, zy, farbe, anteil, q->maske)
                               : 0;
                  if (q->bits == 8)
                    return Blit_Einfarbig_8(q->pixel, x, y, b, t, q->breite, ziel->pixel, zx, zy, ziel->breite, farbe);
                  return Blit_Farbig(px16(q), x, y, b, t, q->breite, px16(ziel), zx, zy, ziel->breite, farbe, anteil,
                                     q->bits, q->maske);
                });
}

int Bitmap_Blit_Abdeckung(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* ziel,
                          int32_t dx, int32_t dy, uint32_t farbe) {
  if (quelle == nullptr || ziel == nullptr || quelle->bits != 8 || !zwei_bytes(ziel)) return 0;
  return ablauf(quelle, sx, sy, w, h, ziel, dx, dy,
                [&](const Bitmap* q, int32_t x, int32_t y, int32_t b, int32_t t, int32_t zx, int32_t zy) {
                  if (ist_seite(q)) return 0;
                  if (!ist_seite(ziel))
                    return Blit_Abdeckung(q->pixel, x, y, b, t, q->breite, px16(ziel), zx, zy, ziel->breite, farbe,
                                          ziel->bits);
                  // On the page the rule needs what is there: the rectangle is
                  // copied out, covered and copied back.
                  Bitmap* temp = Bitmap_Anlegen(b, t, ziel->bits);
                  if (temp == nullptr) return 0;
                  int ergebnis = Bitmap_Blit(ziel, zx, zy, b, t, temp, 0, 0);
                  if (ergebnis) {
                    Blit_Abdeckung(q->pixel, x, y, b, t, q->breite, px16(temp), 0, 0, b, farbe, Screen_Bits());
                    ergebnis = Bitmap_Blit(temp, 0, 0, b, t, ziel, zx, zy);
                  }
                  Bitmap_Befreien(temp);
                  return ergebnis;
                });
}
