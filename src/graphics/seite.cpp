#include "graphics/seite.h"

#include <cstddef>
#include <cstring>

#include "graphics/blit.h"
#include "graphics/mauszeiger.h"
#include "graphics/pixel_regeln.h"
#include "graphics/screen.h"
#include "graphics/zeilen.h"
#include "platform/anzeige.h"

namespace {

using pixel::Farbanteil;

uint16_t* speicher_zeile(int32_t x, int32_t y) {
  return Screen_Seiten.speicher + static_cast<std::ptrdiff_t>(y) * Screen_Seiten.breite + x;
}

const uint16_t* quell_zeile(const uint16_t* quelle, int32_t x, int32_t y, int32_t pitch) {
  return quelle + static_cast<std::ptrdiff_t>(y) * pitch + x;
}

bool ganze_seite(int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t pitch, int32_t dx, int32_t dy) {
  return sx == 0 && sy == 0 && dx == 0 && dy == 0 && w == Screen_Seiten.breite && pitch == w &&
         h == Screen_Seiten.hoehe;
}

// Drawing on the page keeps the pointer's timer off from the overlap test to
// the last pixel presented: a pointer found clear of the rectangle cannot move
// onto it half-way, where the drawing would cover it or leave its saved
// background stale. Nested loops find the pointer frozen already.
class Zeiger_Still {
 public:
  Zeiger_Still() : selbst_(Mauszeiger_Nicht_Eingefroren() != 0) {
    if (selbst_) Mauszeiger_Einfrieren();
  }
  ~Zeiger_Still() {
    if (selbst_) Mauszeiger_Auftauen();
  }
  Zeiger_Still(const Zeiger_Still&) = delete;
  Zeiger_Still& operator=(const Zeiger_Still&) = delete;

 private:
  bool selbst_;
};

// Direct style: zeile(r, surface row, memory copy row or null) writes row r of
// the rectangle at (x, y) under the surface lock, with the pointer hidden
// around it when it overlaps; danach() runs after the unlock, whether the lock
// was had or not, before the pointer is shown again.
template <class Zeile, class Danach>
int direkt(int32_t x, int32_t y, int32_t w, int32_t h, Zeile zeile, Danach danach) {
  if (Screen_Seiten.speicher == nullptr) return 0;
  const Zeiger_Still still;
  if (Mauszeiger_Im_Rechteck(x, y, w, h)) Mauszeiger_Verstecken();
  int32_t pitch = 0;
  auto* flaeche = static_cast<uint16_t*>(Win95_Screen_Lock(x, y, w, h, &pitch));
  int ergebnis = 0;
  if (flaeche != nullptr) {
    const bool spiegel = Screen_Spiegel_Aktiv != 0;
    for (int32_t r = 0; r < h; ++r)
      zeile(r, flaeche + static_cast<std::ptrdiff_t>(r) * (pitch / 2), spiegel ? speicher_zeile(x, y + r) : nullptr);
    Win95_Screen_Unlock();
    ergebnis = 1;
  }
  danach();
  Mauszeiger_Zeigen();
  return ergebnis;
}

template <class Zeile>
int direkt(int32_t x, int32_t y, int32_t w, int32_t h, Zeile zeile) {
  return direkt(x, y, w, h, zeile, [] {});
}

// A direct-style loop over every pixel: regel(source pixel) goes to the surface
// and, when given, the memory copy.
template <class Regel>
int direkt_alle(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, int32_t dx,
                int32_t dy, Regel regel) {
  return direkt(dx, dy, w, h, [&](int32_t r, uint16_t* __restrict f, uint16_t* __restrict m) {
    const uint16_t* __restrict q = quell_zeile(quelle, sx, sy + r, qp);
    if (m != nullptr) {
      for (int32_t c = 0; c < w; ++c) {
        const uint16_t v = regel(q[c]);
        f[c] = v;
        m[c] = v;
      }
    } else {
      for (int32_t c = 0; c < w; ++c) f[c] = regel(q[c]);
    }
  });
}

// The same over the opaque source pixels only (mask bit set, or not 0).
template <class Regel>
int direkt_transparent(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, int32_t dx,
                       int32_t dy, const uint8_t* maske, Regel regel) {
  return direkt(dx, dy, w, h, [&](int32_t r, uint16_t* f, uint16_t* m) {
    const uint16_t* q = quell_zeile(quelle, sx, sy + r, qp);
    for (int32_t c = 0; c < w; ++c) {
      const bool opak = maske ? pixel::maskenbit(maske, qp, sx + c, sy + r) : q[c] != 0;
      if (!opak) continue;
      const uint16_t v = regel(q[c], c, r);
      f[c] = v;
      if (m != nullptr) m[c] = v;
    }
  });
}

// Memory-copy style: zeile(r, memory copy row) draws row r; then the rectangle
// is presented. Nothing while mirroring is off.
template <class Zeile>
int speicherkopie(int32_t x, int32_t y, int32_t w, int32_t h, Zeile zeile) {
  if (!Screen_Spiegel_Aktiv || Screen_Seiten.speicher == nullptr) return 0;
  const Zeiger_Still still;
  for (int32_t r = 0; r < h; ++r) zeile(r, speicher_zeile(x, y + r));
  Seite_Praesentieren(x, y, w, h);
  return 1;
}

// Memory-copy style over the pixels a source selects: regel(source, page pixel)
// for the opaque ones (or, with `umgekehrt`, the transparent ones).
template <class Regel>
int speicherkopie_auswahl(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, int32_t dx,
                          int32_t dy, const uint8_t* maske, bool umgekehrt, Regel regel) {
  return speicherkopie(dx, dy, w, h, [&](int32_t r, uint16_t* m) {
    const uint16_t* q = quell_zeile(quelle, sx, sy + r, qp);
    for (int32_t c = 0; c < w; ++c) {
      const bool opak = maske ? pixel::maskenbit(maske, qp, sx + c, sy + r) : q[c] != 0;
      if (opak != umgekehrt) m[c] = regel(q[c], m[c]);
    }
  });
}

// The rows of the most drawn shading rules run on the widest vectors the
// processor offers; each pixel goes to the surface and, when given, the memory copy.
// The choice is made by a resolver that runs before ThreadSanitizer is ready, so
// a build under it takes the plain rows.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define VEKTOR_ZEILE __attribute__((target_clones("avx2", "default")))
#else
#define VEKTOR_ZEILE
#endif

template <class F>
inline void abdunkeln_zeile(const uint16_t* __restrict q, uint16_t* __restrict f, uint16_t* __restrict m, int32_t n,
                            uint32_t w) {
  if (m != nullptr) {
    for (int32_t c = 0; c < n; ++c) {
      const uint16_t v = pixel::abdunkeln<F>(q[c], w);
      f[c] = v;
      m[c] = v;
    }
  } else {
    for (int32_t c = 0; c < n; ++c) f[c] = pixel::abdunkeln<F>(q[c], w);
  }
}
VEKTOR_ZEILE void abdunkeln_zeile_565(const uint16_t* q, uint16_t* f, uint16_t* m, int32_t n, uint32_t w) {
  abdunkeln_zeile<pixel::RGB565>(q, f, m, n, w);
}
VEKTOR_ZEILE void abdunkeln_zeile_555(const uint16_t* q, uint16_t* f, uint16_t* m, int32_t n, uint32_t w) {
  abdunkeln_zeile<pixel::RGB555>(q, f, m, n, w);
}

// One source row into two destinations, read once.
VEKTOR_ZEILE void zeile_doppelt(const uint16_t* __restrict q, uint16_t* __restrict a, uint16_t* __restrict b,
                                int32_t n) {
  for (int32_t c = 0; c < n; ++c) {
    const uint16_t v = q[c];
    a[c] = v;
    b[c] = v;
  }
}

template <class F>
inline void mischen_zeile(const uint16_t* __restrict q, uint16_t* __restrict m, int32_t n,
                          const pixel::Farbanteil<F>& a, uint32_t w) {
  const pixel::Farbanteil<F> anteil = a;
  for (int32_t c = 0; c < n; ++c) m[c] = pixel::mischen<F>(q[c], anteil, w);
}
VEKTOR_ZEILE void mischen_zeile_565(const uint16_t* q, uint16_t* m, int32_t n,
                                    const pixel::Farbanteil<pixel::RGB565>& a, uint32_t w) {
  mischen_zeile<pixel::RGB565>(q, m, n, a, w);
}
VEKTOR_ZEILE void mischen_zeile_555(const uint16_t* q, uint16_t* m, int32_t n,
                                    const pixel::Farbanteil<pixel::RGB555>& a, uint32_t w) {
  mischen_zeile<pixel::RGB555>(q, m, n, a, w);
}

template <class Fn>
decltype(auto) nach_seitentiefe(Fn&& f) {
  return pixel::nach_tiefe(Screen_Seiten.tiefe, f);
}

// Surface only, no pointer handling: rows of the source, all or the non-zero ones.
int flaeche_schreiben(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, int32_t dx,
                      int32_t dy, bool transparent) {
  int32_t pitch = 0;
  auto* flaeche = static_cast<uint16_t*>(Win95_Screen_Lock(dx, dy, w, h, &pitch));
  if (flaeche == nullptr) return 0;
  for (int32_t r = 0; r < h; ++r) {
    uint16_t* f = flaeche + static_cast<std::ptrdiff_t>(r) * (pitch / 2);
    const uint16_t* q = quell_zeile(quelle, sx, sy + r, qp);
    if (transparent)
      Zeile_Transparent_16(f, q, w);
    else
      std::memcpy(f, q, static_cast<std::size_t>(w) * 2);
  }
  Win95_Screen_Unlock();
  return 1;
}

}  // namespace

int Seite_Praesentieren(int32_t x, int32_t y, int32_t breite, int32_t hoehe) {
  // Surface rows are copied in aligned blocks: start on a multiple of 4 pixels
  // and widen by up to 8 so that the whole rectangle stays covered.
  const int32_t x0 = x - (x % 4);
  const int32_t breite0 = breite + 8 - (breite % 4);
  const Zeiger_Still still;
  if (!Mauszeiger_Im_Rechteck(x0, y, breite0, hoehe)) return Screen_Rechteck_Zeigen(x0, y, breite0, hoehe);
  Mauszeiger_Einzeichnen(Screen_Seiten.speicher);
  const int ergebnis = Screen_Rechteck_Zeigen(x0, y, breite0, hoehe);
  Mauszeiger_Hintergrund_Zurueck(Screen_Seiten.speicher);
  return ergebnis;
}

int Seite_Kopie_16(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, int32_t dx,
                   int32_t dy) {
  if (Screen_Seiten.speicher == nullptr) return 0;
  if (ganze_seite(sx, sy, w, h, qp, dx, dy)) return Seite_Vollbild_16(quelle);
  if (Screen_Spiegel_Aktiv) {
    const Zeiger_Still still;
    for (int32_t r = 0; r < h; ++r) {
      uint16_t* m = speicher_zeile(dx, dy + r);
      const uint16_t* q = quell_zeile(quelle, sx, sy + r, qp);
      // The memory copy presented onto itself (two-layer copy) needs no copy.
      if (m != q) std::memmove(m, q, static_cast<std::size_t>(w) * 2);
    }
    Seite_Praesentieren(dx, dy, w, h);
    return 1;
  }
  return direkt(dx, dy, w, h, [&](int32_t r, uint16_t* f, uint16_t*) {
    const uint16_t* q = quell_zeile(quelle, sx, sy + r, qp);
    for (int32_t c = 0; c < w; ++c) f[c] = q[c];
  });
}

int Seite_Vollbild_16(const uint16_t* quelle) {
  uint16_t* const speicher = Screen_Seiten.speicher;
  if (speicher == nullptr || quelle == nullptr) return 0;
  const int32_t breite = Screen_Seiten.breite, hoehe = Screen_Seiten.hoehe;
  const std::size_t zeile_bytes = static_cast<std::size_t>(breite) * 2;
  const Zeiger_Still still;

  if (!Screen_Spiegel_Aktiv && quelle != speicher) {
    // Without mirroring the memory copy is not the picture to show: the source
    // goes straight onto the surface.
    return direkt(0, 0, breite, hoehe, [&](int32_t r, uint16_t* f, uint16_t*) {
      std::memcpy(f, quell_zeile(quelle, 0, r, breite), zeile_bytes);
    });
  }

  int32_t pitch = 0;
  if (quelle != speicher && !Mauszeiger_Im_Rechteck(0, 0, breite, hoehe)) {
    // No pointer on the page: the source goes into the memory copy and onto the
    // surface in one pass, each row read once.
    auto* flaeche = static_cast<uint16_t*>(Win95_Screen_Lock(0, 0, breite, hoehe, &pitch));
    if (flaeche == nullptr) {
      std::memcpy(speicher, quelle, zeile_bytes * hoehe);
      return 0;
    }
    for (int32_t r = 0; r < hoehe; ++r)
      zeile_doppelt(quell_zeile(quelle, 0, r, breite), speicher_zeile(0, r),
                    flaeche + static_cast<std::ptrdiff_t>(r) * (pitch / 2), breite);
    Win95_Screen_Unlock();
    return 1;
  }

  if (quelle != speicher) std::memcpy(speicher, quelle, zeile_bytes * hoehe);
  Mauszeiger_Einzeichnen(speicher);
  auto* flaeche = static_cast<uint16_t*>(Win95_Screen_Lock(0, 0, breite, hoehe, &pitch));
  int ergebnis = 0;
  if (flaeche != nullptr) {
    if (pitch == 0 || pitch == breite * 2) {
      std::memcpy(flaeche, speicher, zeile_bytes * hoehe);
    } else {
      for (int32_t r = 0; r < hoehe; ++r)
        std::memcpy(flaeche + static_cast<std::ptrdiff_t>(r) * (pitch / 2), speicher_zeile(0, r), zeile_bytes);
    }
    Win95_Screen_Unlock();
    ergebnis = 1;
  }
  Mauszeiger_Hintergrund_Zurueck(speicher);
  return ergebnis;
}

int Seite_Zwei_Ebenen_16(const uint16_t* hinten, int32_t hx, int32_t hy, int32_t hw, int32_t hh, int32_t h_pitch,
                         int32_t hdx, int32_t hdy, const uint16_t* vorne, int32_t vx, int32_t vy, int32_t vw,
                         int32_t vh, int32_t v_pitch, int32_t vdx, int32_t vdy) {
  uint16_t* const speicher = Screen_Seiten.speicher;
  if (speicher == nullptr) return 0;
  const int32_t breite = Screen_Seiten.breite;
  const Zeiger_Still still;
  Blit_Kopie_16(hinten, hx, hy, hw, hh, h_pitch, speicher, hdx, hdy, breite);
  Blit_Zeilen_Kopieren(vorne, vx, vy, vw, vh, v_pitch, speicher, vdx, vdy, breite);
  Win95_Sleep_Eins();
  const int32_t x0 = hdx < vdx ? hdx : vdx;
  const int32_t y0 = hdy < vdy ? hdy : vdy;
  const int32_t x1 = hdx + hw > vdx + vw ? hdx + hw : vdx + vw;
  const int32_t y1 = hdy + hh > vdy + vh ? hdy + hh : vdy + vh;
  Seite_Kopie_16(speicher, x0, y0, x1 - x0, y1 - y0, breite, x0, y0);
  return 1;
}

int Seite_Lesen_16(int32_t sx, int32_t sy, int32_t w, int32_t h, uint16_t* ziel, int32_t dx, int32_t dy,
                   int32_t ziel_pitch) {
  if (Screen_Seiten.speicher == nullptr) return 0;
  return Blit_Kopie_16(Screen_Seiten.speicher, sx, sy, w, h, Screen_Seiten.breite, ziel, dx, dy, ziel_pitch);
}

int Seite_Flaeche_Kopie_16(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, int32_t dx,
                           int32_t dy) {
  return flaeche_schreiben(quelle, sx, sy, w, h, qp, dx, dy, false);
}

int Seite_Flaeche_Transparent_16(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp,
                                 int32_t dx, int32_t dy) {
  return flaeche_schreiben(quelle, sx, sy, w, h, qp, dx, dy, true);
}

int Seite_Transparent_16(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, int32_t dx,
                         int32_t dy, const uint8_t* maske) {
  if (maske == nullptr) {
    return speicherkopie(
        dx, dy, w, h, [&](int32_t r, uint16_t* m) { Zeile_Transparent_16(m, quell_zeile(quelle, sx, sy + r, qp), w); });
  }
  return speicherkopie_auswahl(quelle, sx, sy, w, h, qp, dx, dy, maske, false, [](uint16_t s, uint16_t) { return s; });
}

int Seite_Einfarbig_16(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, int32_t dx,
                       int32_t dy, uint32_t farbe, const uint8_t* maske) {
  const auto k = static_cast<uint16_t>(farbe);
  return speicherkopie_auswahl(quelle, sx, sy, w, h, qp, dx, dy, maske, false, [k](uint16_t, uint16_t) { return k; });
}

int Seite_Helligkeit(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, int32_t dx,
                     int32_t dy, int32_t v) {
  const auto f = static_cast<uint32_t>(v + 128);
  return nach_seitentiefe([&](auto format) {
    using F = decltype(format);
    return direkt_alle(quelle, sx, sy, w, h, qp, dx, dy, [f](uint16_t p) { return pixel::skalieren<F>(p, f); });
  });
}

int Seite_Helligkeit_Transparent(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp,
                                 int32_t dx, int32_t dy, int32_t v, const uint8_t* maske) {
  const auto f = static_cast<uint32_t>(v + 128);
  return nach_seitentiefe([&](auto format) {
    using F = decltype(format);
    return direkt_transparent(quelle, sx, sy, w, h, qp, dx, dy, maske,
                              [f](uint16_t p, int32_t, int32_t) { return pixel::skalieren<F>(p, f); });
  });
}

int Seite_Abdunkeln(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, int32_t dx,
                    int32_t dy, int32_t gewicht) {
  const auto g = static_cast<uint32_t>(gewicht);
  const auto zeile = Screen_Seiten.tiefe == 15 ? &abdunkeln_zeile_555 : &abdunkeln_zeile_565;
  return direkt(dx, dy, w, h,
                [&](int32_t r, uint16_t* f, uint16_t* m) { zeile(quell_zeile(quelle, sx, sy + r, qp), f, m, w, g); });
}

int Seite_Abdunkeln_Transparent(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp,
                                int32_t dx, int32_t dy, int32_t gewicht, const uint8_t* maske) {
  const auto g = static_cast<uint32_t>(gewicht);
  return nach_seitentiefe([&](auto format) {
    using F = decltype(format);
    return direkt_transparent(quelle, sx, sy, w, h, qp, dx, dy, maske,
                              [g](uint16_t p, int32_t, int32_t) { return pixel::abdunkeln<F>(p, g); });
  });
}

int Seite_Farbe_Mischen(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, int32_t dx,
                        int32_t dy, uint32_t farbe, int32_t gewicht) {
  const auto g = static_cast<uint32_t>(gewicht);
  return nach_seitentiefe([&](auto format) {
    using F = decltype(format);
    const Farbanteil<F> anteil(farbe, g);
    return speicherkopie(dx, dy, w, h, [&](int32_t r, uint16_t* m) {
      const uint16_t* q = quell_zeile(quelle, sx, sy + r, qp);
      if constexpr (F::tiefe == 15)
        mischen_zeile_555(q, m, w, anteil, g);
      else
        mischen_zeile_565(q, m, w, anteil, g);
    });
  });
}

namespace {

// The colour-mixing rule on the opaque source pixels, or with `umgekehrt` on
// the transparent ones (memory-copy style).
int mischen_auswahl(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, int32_t dx,
                    int32_t dy, uint32_t farbe, uint32_t g, const uint8_t* maske, bool umgekehrt) {
  return nach_seitentiefe([&](auto format) {
    using F = decltype(format);
    const Farbanteil<F> anteil(farbe, g);
    return speicherkopie_auswahl(quelle, sx, sy, w, h, qp, dx, dy, maske, umgekehrt,
                                 [&](uint16_t s, uint16_t) { return pixel::mischen<F>(s, anteil, g); });
  });
}

}  // namespace

int Seite_Farbig(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, int32_t dx,
                 int32_t dy, uint32_t farbe, int32_t gewicht, const uint8_t* maske) {
  const auto g = static_cast<uint32_t>(gewicht);
  if (maske == nullptr && g == 0) {
    // At weight 0 every opaque pixel is the colour itself: whole rows at once.
    return speicherkopie(dx, dy, w, h, [&](int32_t r, uint16_t* m) {
      Zeile_Einfarbig_16(m, quell_zeile(quelle, sx, sy + r, qp), w, farbe);
    });
  }
  return mischen_auswahl(quelle, sx, sy, w, h, qp, dx, dy, farbe, g, maske, false);
}

int Seite_Schatten(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, int32_t dx,
                   int32_t dy, uint32_t farbe, int32_t gewicht, const uint8_t* maske) {
  return mischen_auswahl(quelle, sx, sy, w, h, qp, dx, dy, farbe, static_cast<uint32_t>(gewicht), maske, true);
}

int Seite_Einfaerben(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, int32_t dx,
                     int32_t dy, uint32_t farbe) {
  return nach_seitentiefe([&](auto format) {
    using F = decltype(format);
    const pixel::Toenung<F> toenung(farbe);
    return speicherkopie(dx, dy, w, h, [&](int32_t r, uint16_t* m) {
      const uint16_t* q = quell_zeile(quelle, sx, sy + r, qp);
      for (int32_t c = 0; c < w; ++c) m[c] = toenung.anwenden(q[c]);
    });
  });
}

int Seite_Einfaerben_Transparent(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp,
                                 int32_t dx, int32_t dy, uint32_t farbe, const uint8_t* maske) {
  return nach_seitentiefe([&](auto format) {
    using F = decltype(format);
    const pixel::Toenung<F> toenung(farbe);
    return speicherkopie_auswahl(quelle, sx, sy, w, h, qp, dx, dy, maske, false,
                                 [&](uint16_t s, uint16_t) { return toenung.anwenden(s); });
  });
}

namespace {

// Pixel B of a cross-fade: the second source at the same offset, or what the
// memory copy holds at the destination.
struct Zweite_Quelle {
  const uint16_t* pixel;
  int32_t bx, by, pitch, dx, dy;
  uint16_t lesen(int32_t c, int32_t r) const {
    return pixel ? *quell_zeile(pixel, bx + c, by + r, pitch) : *speicher_zeile(dx + c, dy + r);
  }
};

}  // namespace

int Seite_Ueberblenden(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, int32_t dx,
                       int32_t dy, int32_t gewicht, const uint16_t* zweite, int32_t bx, int32_t by,
                       int32_t zweite_pitch) {
  const auto g = static_cast<uint32_t>(gewicht);
  const Zweite_Quelle b{zweite, bx, by, zweite_pitch, dx, dy};
  return nach_seitentiefe([&](auto format) {
    using F = decltype(format);
    return direkt(dx, dy, w, h, [&](int32_t r, uint16_t* f, uint16_t* m) {
      const uint16_t* q = quell_zeile(quelle, sx, sy + r, qp);
      for (int32_t c = 0; c < w; ++c) {
        const uint16_t v = pixel::ueberblenden<F>(q[c], b.lesen(c, r), g);
        f[c] = v;
        if (m != nullptr) m[c] = v;
      }
    });
  });
}

int Seite_Ueberblenden_Transparent(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp,
                                   int32_t dx, int32_t dy, int32_t gewicht, const uint8_t* maske,
                                   const uint16_t* zweite, int32_t bx, int32_t by, int32_t zweite_pitch) {
  const auto g = static_cast<uint32_t>(gewicht);
  const Zweite_Quelle b{zweite, bx, by, zweite_pitch, dx, dy};
  return nach_seitentiefe([&](auto format) {
    using F = decltype(format);
    return direkt_transparent(quelle, sx, sy, w, h, qp, dx, dy, maske, [&](uint16_t p, int32_t c, int32_t r) {
      return pixel::ueberblenden<F>(p, b.lesen(c, r), g);
    });
  });
}

int Seite_Grau(const uint16_t* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t qp, int32_t dx,
               int32_t dy) {
  return nach_seitentiefe([&](auto format) {
    using F = decltype(format);
    return direkt_alle(quelle, sx, sy, w, h, qp, dx, dy, [](uint16_t p) { return pixel::grau<F>(p); });
  });
}

int Seite_Fuellen_16(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t farbe) {
  return direkt(
      x, y, w, h, [&](int32_t, uint16_t* f, uint16_t*) { Speicher_Fuellen_Word(f, farbe, w); },
      // The memory copy is filled in a pass of its own, even when the surface
      // could not be locked: it holds what the page is meant to show.
      [&] {
        if (Screen_Spiegel_Aktiv) Blit_Fuellen_16(Screen_Seiten.speicher, x, y, w, h, Screen_Seiten.breite, farbe);
      });
}

int Seite_Lauf_Fuellen_16(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t farbe) {
  if (Screen_Seiten.speicher == nullptr || w <= 0 || h <= 0) return 0;
  const Zeiger_Still still;
  Blit_Fuellen_16(Screen_Seiten.speicher, x, y, w, h, Screen_Seiten.breite, farbe);
  Seite_Praesentieren(x, y, w, h);
  return 1;
}

int Seite_Linie_16(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint32_t farbe) {
  if (Screen_Seiten.speicher == nullptr) return 0;
  const Zeiger_Still still;
  Blit_Linie_16(Screen_Seiten.speicher, x1, y1, x2, y2, Screen_Seiten.breite, farbe);
  const int32_t x = x1 < x2 ? x1 : x2, y = y1 < y2 ? y1 : y2;
  const int32_t dx = x1 < x2 ? x2 - x1 : x1 - x2, dy = y1 < y2 ? y2 - y1 : y1 - y2;
  // The bounding rectangle, its last row included, with the pointer drawn in
  // rather than taken off, so that it does not flicker.
  Seite_Praesentieren(x, y, dx, dy + 1);
  return 1;
}
