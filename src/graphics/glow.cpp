/*
 * Builds a glow plane for a picture and tints pictures with it. Icon_Glow_Bitmap chains the first
 * half: the picture becomes a grown silhouette, and the brush is stamped on each set silhouette
 * pixel to give an 8-bit plane. The caller then hands that plane to Icon_Glow_Erzeugen with a
 * picture already of the plane's size. The only shared state is the constant brush; inputs stay
 * unchanged, and each resulting bitmap is a new one for the caller to free.
 */
#include "graphics/glow.h"

#include <algorithm>
#include <cstring>

#include "graphics/bitmap.h"
#include "graphics/zeilen.h"
#include "platform/maus.h"
#include "graphics/resfile.h"

namespace {

// The brush's upper half, rows 0..11; rows 12..22 repeat rows 10 down to 0.
constexpr uint8_t PINSEL_OBEN[12][GLOW_PINSEL_BREITE] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 3, 3, 2, 2, 1, 1, 1, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 4, 4, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0, 0, 0},
    {0, 0, 0, 1, 1, 2, 2, 3, 4, 4, 4, 5, 5, 5, 5, 5, 4, 4, 4, 3, 2, 2, 1, 1, 0, 0, 0},
    {0, 0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6, 6, 6, 6, 5, 5, 4, 4, 3, 2, 2, 1, 1, 0, 0},
    {0, 1, 1, 2, 2, 3, 4, 5, 5, 6, 6, 7, 7, 7, 7, 7, 6, 6, 5, 5, 4, 3, 2, 2, 1, 1, 0},
    {0, 1, 1, 2, 3, 4, 5, 5, 6, 7, 7, 8, 8, 8, 8, 8, 7, 7, 6, 5, 5, 4, 3, 2, 1, 1, 0},
    {1, 1, 1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 9, 9, 9, 9, 8, 7, 7, 6, 5, 4, 3, 2, 1, 1, 1},
    {1, 1, 2, 3, 4, 5, 6, 6, 7, 8, 9, 9, 10, 10, 10, 9, 9, 8, 7, 6, 6, 5, 4, 3, 2, 1, 1},
    {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 10, 10, 11, 10, 10, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1},
    {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11, 11, 11, 10, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1},
};

// The whole brush, row by row, as the plane routines read it.
struct Pinsel {
  uint8_t wert[GLOW_PINSEL_HOEHE * GLOW_PINSEL_BREITE];
  Pinsel() {
    for (int z = 0; z < GLOW_PINSEL_HOEHE; ++z)
      std::memcpy(wert + z * GLOW_PINSEL_BREITE, PINSEL_OBEN[z <= 11 ? z : 22 - z], GLOW_PINSEL_BREITE);
  }
};
// Filled during static initialisation, so a static initialiser in another file may run before the
// brush has its values.
const Pinsel pinsel;

// A packed picture as an unpacked temporary for the time of a call.
class Offen {
 public:
  // If unpacking gives null, bild() is null too, and lesbar then turns the picture away.
  explicit Offen(const Bitmap* b) : bild_(b) {
    if (b && b->gepackt) bild_ = kopie_ = Resource_Grafik_Entpacken(b, b->bits);
  }
  // Frees only the temporary, never the caller's bitmap; copying is deleted because two owners
  // would free it twice.
  ~Offen() { Bitmap_Befreien(kopie_); }
  Offen(const Offen&) = delete;
  Offen& operator=(const Offen&) = delete;
  const Bitmap* bild() const { return bild_; }

 private:
  const Bitmap* bild_;
  Bitmap* kopie_ = nullptr;
};

// Set: the mask bit, or without a mask a pixel that is not 0.
bool gesetzt(const Bitmap* b, int32_t x, int32_t y) {
  // Pixels and mask bits are numbered without row padding, lowest bit first: at width 10, pixel
  // (3, 2) is n = 23, bit 7 of mask byte 2. Nothing is range-checked here, so callers must stay
  // inside the picture.
  const std::size_t n = static_cast<std::size_t>(y) * b->breite + x;
  if (b->maske) return (b->maske[n / 8] >> (n % 8)) & 1;
  if (b->bits == 8) return b->pixel[n] != 0;
  return reinterpret_cast<const uint16_t*>(b->pixel)[n] != 0;
}

void setzen(Bitmap* b, int32_t x, int32_t y, bool an) {
  const std::size_t n = static_cast<std::size_t>(y) * b->breite + x;
  if (b->bits == 8)
    b->pixel[n] = an ? 0xFF : 0;
  else
    reinterpret_cast<uint16_t*>(b->pixel)[n] = an ? 0xFFFF : 0;
}

bool lesbar(const Bitmap* b) { return b && !b->gepackt && b->breite > 0 && b->hoehe > 0; }

}  // namespace

int Glow_Pinsel(int spalte, int zeile) {
  if (spalte < 0 || zeile < 0 || spalte >= GLOW_PINSEL_BREITE || zeile >= GLOW_PINSEL_HOEHE) return 0;
  return pinsel.wert[zeile * GLOW_PINSEL_BREITE + spalte];
}

Bitmap* Silhouette_Rand(const Bitmap* eingabe, int tiefe) {
  if (tiefe != 8 && tiefe != 16) return nullptr;
  const Offen offen(eingabe);
  const Bitmap* b = offen.bild();
  if (!lesbar(b)) return nullptr;
  Bitmap* s = Bitmap_Anlegen(b->breite + 2, b->hoehe + 2, tiefe);
  if (s == nullptr) return nullptr;
  for (int32_t y = 0; y < b->hoehe; ++y)
    for (int32_t x = 0; x < b->breite; ++x)
      if (gesetzt(b, x, y))
        for (int dy = 0; dy < 3; ++dy)
          for (int dx = 0; dx < 3; ++dx) setzen(s, x + dx, y + dy, true);
  // Must follow the complete stamping pass, or a neighbour's stamp would set cleared pixels again.
  for (int32_t y = 0; y < b->hoehe; ++y)
    for (int32_t x = 0; x < b->breite; ++x) {
      if (b->maske) {
        if (gesetzt(b, x, y)) setzen(s, x + 1, y + 1, false);
      } else {
        // Unset pixels are written as well, so the grown edge survives only in the outer one-pixel
        // border: a lone pixel in the middle of a 3 x 3 picture ends up without a ring.
        setzen(s, x + 1, y + 1, gesetzt(b, x, y));
      }
    }
  return s;
}

Bitmap* Glow_Halo(const Bitmap* silhouette, const Bitmap* eingabe) {
  if (!lesbar(silhouette)) return nullptr;
  const Offen offen(eingabe);
  const Bitmap* b = offen.bild();
  // The brush on the last silhouette column c = breite - 1 ends at breite + 25, still inside the
  // plane, so stamping needs no clipping.
  const int32_t w = silhouette->breite + GLOW_PINSEL_BREITE, h = silhouette->hoehe + GLOW_PINSEL_HOEHE;
  Bitmap* ebene = Bitmap_Anlegen(w, h, 8);
  if (ebene == nullptr) return nullptr;
  for (int32_t r = 0; r < silhouette->hoehe; ++r) {
    // The buttons as last read: a click cuts the work short, and looking
    // here takes no input out of turn.
    if (silhouette->bits == 8 && Win95_Maustasten() != 0) return Bitmap_Befreien(ebene);
    for (int32_t c = 0; c < silhouette->breite; ++c)
      if (gesetzt(silhouette, c, r))
        Ebene_Maximum(pinsel.wert, ebene->pixel + static_cast<std::size_t>(r) * w + c, GLOW_PINSEL_BREITE,
                      GLOW_PINSEL_HOEHE, w);
  }
  if (lesbar(b))
    for (int32_t r = 0; r < b->hoehe; ++r)
      for (int32_t c = 0; c < b->breite; ++c) {
        // The silhouette shifts the picture by 1 and the brush centre lies at (13, 11), so (14,
        // 12) is where the glow of this very pixel peaks.
        const int32_t x = c + GLOW_RAND_X, y = r + GLOW_RAND_Y;
        if (x >= w || y >= h || !gesetzt(b, c, r)) continue;
        uint8_t& g = ebene->pixel[static_cast<std::size_t>(y) * w + x];
        // Stops at 0 instead of wrapping the byte: 11 becomes 4, and 7 or less becomes 0.
        g = static_cast<uint8_t>(g > 7 ? g - 7 : 0);
      }
  return ebene;
}

Bitmap* Icon_Glow_Bitmap(const Bitmap* eingabe) {
  // Unpacking here once spares both calls below from doing it again.
  const Offen offen(eingabe);
  const Bitmap* b = offen.bild();
  if (!lesbar(b)) return nullptr;
  Bitmap* silhouette = Silhouette_Rand(b, 8);
  if (silhouette == nullptr) return nullptr;
  Bitmap* ebene = Glow_Halo(silhouette, b);
  Bitmap_Befreien(silhouette);
  return ebene;
}

Bitmap* Icon_Glow_Erzeugen(const Bitmap* bild, const Bitmap* ebene, uint32_t farbe_a, uint32_t farbe_b, int stufe) {
  if (!lesbar(bild) || !lesbar(ebene) || (bild->bits != 15 && bild->bits != 16) || ebene->bits != 8 ||
      bild->breite != ebene->breite || bild->hoehe != ebene->hoehe)
    return nullptr;
  Bitmap* kopie = bild->maske ? Bitmap_Anlegen_Maske(bild->breite, bild->hoehe, bild->bits)
                              : Bitmap_Anlegen(bild->breite, bild->hoehe, bild->bits);
  if (kopie == nullptr) return nullptr;
  const std::size_t n = static_cast<std::size_t>(bild->breite) * bild->hoehe;
  std::memcpy(kopie->pixel, bild->pixel, n * 2);
  if (bild->maske) std::memcpy(kopie->maske, bild->maske, Bitmap_Masken_Groesse(bild->breite, bild->hoehe));

  const int tiefe = bild->bits;
  int a[3] = {}, b[3] = {};
  Grafik_Farbe_Zerlegen(farbe_a, tiefe, &a[0], &a[1], &a[2]);
  Grafik_Farbe_Zerlegen(farbe_b, tiefe, &b[0], &b[1], &b[2]);
  int rampe[GLOW_STUFEN + 1][3];
  for (int k = 0; k < 3; ++k) {
    // Scaled by 32/11 so that weights adding up to 11 can later be divided out with a shift by 5.
    const int as = a[k] * 32 / 11, bs = b[k] * 32 / 11;
    // Colour A weighs s + 3 rather than s, which brightens the heart: at s = 11 a component of 100
    // gives 290, then 369 * 11 = 4059, and 126 after the shift.
    for (int s = 0; s <= GLOW_STUFEN; ++s) rampe[s][k] = ((as * (s + 3) + bs * (11 - s)) / 11) * s;
  }
  // A lower level both shrinks and weakens the halo: level 4 gives a threshold of 7, so plane
  // bytes 8 to 11 tint with strengths 1 to 4.
  const int schwelle = GLOW_STUFEN - std::clamp(stufe, 0, GLOW_STUFEN);
  auto* p = reinterpret_cast<uint16_t*>(kopie->pixel);
  for (std::size_t i = 0; i < n; ++i) {
    // A plane that came with a picture from a file may hold more than 11.
    const int g = std::min<int>(ebene->pixel[i], GLOW_STUFEN) - schwelle;
    if (g <= 0 || p[i] == 0) continue;
    int c[3] = {};
    Grafik_Farbe_Zerlegen(p[i], tiefe, &c[0], &c[1], &c[2]);
    // Mixes g parts tint with 11 - g parts picture. With g = 4, components A 100 and B 50, and a
    // pixel component of 200: (1104 + 581 * 7) >> 5 = 161. The cap is needed because the extra
    // weight of A can exceed 255.
    for (int k = 0; k < 3; ++k) c[k] = std::min((rampe[g][k] + (c[k] * 32 / 11) * (11 - g)) >> 5, 255);
    const auto neu = static_cast<uint16_t>(Grafik_Farbe_Tiefe(tiefe, c[0], c[1], c[2]));
    // A dark result may come out as 0, which counts as transparent, so the smallest other value
    // stands in.
    p[i] = neu != 0 ? neu : 1;
  }
  return kopie;
}
