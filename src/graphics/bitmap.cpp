/*
 * Creates, copies and frees bitmap records and converts colours between components, 16-bit pixels
 * and palette indexes. The allocating functions check size and depth in pixel_bytes and then share
 * anlegen, which places record, palette data, pixels and mask in one block. Bitmap_Befreien is the
 * counterpart and also frees the separately owned companion and extra plane. Colour functions
 * without a depth argument read the global Grafik_Ziel, so a colour packed for one target may be
 * wrong after a change of depth.
 */
#include "graphics/bitmap.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "graphics/bitmap_blit.h"
#include "platform/speicher.h"

Bitmap* Grafik_Ziel = nullptr;

namespace {

int gepackt_halten = 0;

// No picture of the game comes near this; a larger request (from a damaged
// resource header, say) is treated like running out of memory.
constexpr std::size_t BITMAP_MAX_BYTES = std::size_t{64} << 20;

constexpr bool tiefe_gueltig(int bits) { return bits == 8 || bits == 15 || bits == 16; }

// Bytes of width * height pixels of the depth, or 0 with ok = false when the
// size is negative or beyond the limit.
std::size_t pixel_bytes(int32_t breite, int32_t hoehe, int bits, bool* ok) {
  *ok = false;
  if (breite < 0 || hoehe < 0 || !tiefe_gueltig(bits)) return 0;
  // Multiplied in 64 bits: even the largest int32_t sides at two bytes stay below 2^63, so the
  // limit test sees the true size.
  const uint64_t n = static_cast<uint64_t>(breite) * static_cast<uint64_t>(hoehe) *
                     static_cast<uint64_t>(Bitmap_Bytes_Pro_Pixel(bits));
  if (n > BITMAP_MAX_BYTES) return 0;
  *ok = true;
  // An empty size is valid and also gives 0, so callers must test ok, not the result.
  return static_cast<std::size_t>(n);
}

// One zeroed block: the record, then `nutzlast` bytes of pixels (or packed data),
// then the mask when asked for.
Bitmap* anlegen(int32_t breite, int32_t hoehe, int bits, std::size_t nutzlast, bool mit_maske,
                std::size_t vorspann = 0) {
  const std::size_t maske = mit_maske ? Bitmap_Masken_Groesse(breite, hoehe) : 0;
  // Each part is limited on its own, which keeps the sum below from overflowing.
  if (nutzlast > BITMAP_MAX_BYTES || maske > BITMAP_MAX_BYTES) return nullptr;
  const std::size_t gesamt = sizeof(Bitmap) + vorspann + nutzlast + maske;
  void* block = Speicher_Anfordern_Leer(gesamt);
  if (block == nullptr) return nullptr;
  // Placement new sets the record's defaults; the data behind it keeps the zeroes of the
  // allocation.
  auto* bm = new (block) Bitmap{};
  auto* roh = static_cast<uint8_t*>(block) + sizeof(Bitmap);
  bm->breite = breite;
  bm->hoehe = hoehe;
  bm->bits = static_cast<uint8_t>(bits);
  bm->pixel = roh + vorspann;
  if (mit_maske) bm->maske = bm->pixel + nutzlast;
  return bm;
}

uint32_t klemmen_255(uint32_t c) { return c > 255 ? 255 : c; }

// Expects components up to 255: 255, 128, 8 gives 0xF800 | 0x0400 | 0x0001 = 0xFC01.
uint32_t packen_565(uint32_t r, uint32_t g, uint32_t b) {
  return ((r << 8) & 0xF800) | ((g << 3) & 0x07E0) | ((b >> 3) & 0x1F);
}
uint32_t packen_555(uint32_t r, uint32_t g, uint32_t b) {
  return ((r << 7) & 0x7C00) | ((g << 2) & 0x03E0) | ((b >> 3) & 0x1F);
}

}  // namespace

std::size_t Bitmap_Masken_Groesse(int32_t breite, int32_t hoehe) {
  if (breite < 0 || hoehe < 0) return 0;
  // Mask bits run on across rows without padding. 10 x 10 needs 13 bytes and gets 100 / 8 + 4 =
  // 16; the 4 makes up for the division rounding down.
  return static_cast<std::size_t>(static_cast<uint64_t>(breite) * static_cast<uint64_t>(hoehe) / 8 + 4);
}

// A packed bitmap also reports its unpacked size here; the bytes its block holds are in
// pack_groesse.
std::size_t Bitmap_Pixel_Groesse(const Bitmap* bitmap) {
  if (bitmap == nullptr) return 0;
  bool ok = false;
  return pixel_bytes(bitmap->breite, bitmap->hoehe, bitmap->bits, &ok);
}

Bitmap* Bitmap_Anlegen(int32_t breite, int32_t hoehe, int bits) {
  bool ok = false;
  const std::size_t n = pixel_bytes(breite, hoehe, bits, &ok);
  return ok ? anlegen(breite, hoehe, bits, n, false) : nullptr;
}

Bitmap* Bitmap_Anlegen_Maske(int32_t breite, int32_t hoehe, int bits) {
  bool ok = false;
  const std::size_t n = pixel_bytes(breite, hoehe, bits, &ok);
  return ok ? anlegen(breite, hoehe, bits, n, true) : nullptr;
}

namespace {

// The unpacked size is checked although just daten_groesse bytes are reserved, since a blit later
// unpacks to the full size. The compressed data, pack_methode and pack_tiefe are left for the
// caller to fill.
Bitmap* gepackt_anlegen(int32_t breite, int32_t hoehe, int bits, uint32_t daten_groesse, bool mit_maske) {
  bool ok = false;
  pixel_bytes(breite, hoehe, bits, &ok);
  if (!ok) return nullptr;
  Bitmap* bm = anlegen(breite, hoehe, bits, daten_groesse, mit_maske);
  if (bm != nullptr) {
    bm->gepackt = 1;
    bm->pack_groesse = daten_groesse;
  }
  return bm;
}

}  // namespace

Bitmap* Bitmap_Anlegen_Gepackt(int32_t breite, int32_t hoehe, int bits, uint32_t daten_groesse) {
  return gepackt_anlegen(breite, hoehe, bits, daten_groesse, false);
}

Bitmap* Bitmap_Anlegen_Gepackt_Maske(int32_t breite, int32_t hoehe, int bits, uint32_t daten_groesse) {
  return gepackt_anlegen(breite, hoehe, bits, daten_groesse, true);
}

Bitmap* Bitmap_Anlegen_Palette(int32_t breite, int32_t hoehe, int bits, int palette_tiefe) {
  if (bits != 8 || (palette_tiefe != 15 && palette_tiefe != 16)) return nullptr;
  bool ok = false;
  const std::size_t n = pixel_bytes(breite, hoehe, bits, &ok);
  if (!ok) return nullptr;
  // 768 palette bytes and 512 for the table; 768 is even, so the 16-bit table stays aligned.
  constexpr std::size_t vorspann = 768 + 256 * sizeof(uint16_t);
  Bitmap* bm = anlegen(breite, hoehe, bits, n, false, vorspann);
  if (bm == nullptr) return nullptr;
  auto* roh = reinterpret_cast<uint8_t*>(bm) + sizeof(Bitmap);
  bm->palette_tiefe = static_cast<uint8_t>(palette_tiefe);
  bm->rgb_palette = roh;
  bm->pixel_tabelle = reinterpret_cast<uint16_t*>(roh + 768);
  return bm;
}

Bitmap* Bitmap_Befreien(Bitmap* bitmap) {
  if (bitmap == nullptr) return nullptr;
  // Recursive, so a companion's own companion goes too. Mask, palette and table lie in the
  // record's block and must not be freed separately.
  bitmap->begleit_bitmap = Bitmap_Befreien(bitmap->begleit_bitmap);
  if (bitmap->ebene_16 != nullptr) bitmap->ebene_16 = Speicher_Befreien(bitmap->ebene_16);
  bitmap->~Bitmap();
  Speicher_Befreien(static_cast<void*>(bitmap));
  return nullptr;
}

Bitmap* Bitmap_Kopieren(const Bitmap* bitmap) {
  if (bitmap == nullptr) return nullptr;
  Bitmap* kopie = Bitmap_Anlegen(bitmap->breite, bitmap->hoehe, bitmap->bits);
  if (kopie == nullptr) return nullptr;
  // A packed picture is unpacked by the blit; otherwise, with the same size
  // and depth, the opaque blit of the whole picture is a plain copy.
  if (bitmap->gepackt) {
    // A failed unpacking or an empty picture makes the blit return 0; the unfinished copy is then
    // released.
    if (Bitmap_Blit(bitmap, 0, 0, bitmap->breite, bitmap->hoehe, kopie, 0, 0) == 0) return Bitmap_Befreien(kopie);
  } else {
    std::memcpy(kopie->pixel, bitmap->pixel, Bitmap_Pixel_Groesse(bitmap));
  }
  return kopie;
}

Bitmap* Screen_Seite_Anlegen(int32_t breite, int32_t hoehe, int bits) { return Bitmap_Anlegen(breite, hoehe, bits); }

Bitmap* Screen_Seite_Befreien(Bitmap* bitmap) { return Bitmap_Befreien(bitmap); }

void Grafik_Gepackt_Halten_Setzen() { gepackt_halten = 1; }
void Grafik_Gepackt_Halten_Loeschen() { gepackt_halten = 0; }
int Grafik_Gepackt_Halten() { return gepackt_halten; }

Farbe_16 Grafik_Farbe(uint32_t r, uint32_t g, uint32_t b) {
  // The 16 levels end up 17 apart: 8 gives 136 and 15 gives 255.
  auto skaliert = [](uint32_t c) { return (c > 15 ? 15u : c) * 255u / 15u; };
  return Grafik_Farbe_256(skaliert(r), skaliert(g), skaliert(b));
}

Farbe_16 Grafik_Farbe_32(uint32_t r, uint32_t g, uint32_t b) {
  // 16 gives 131, and 131 >> 3 is 16 again: the five-bit channels get back the value that was
  // passed in.
  auto skaliert = [](uint32_t c) { return (c > 31 ? 31u : c) * 255u / 31u; };
  return Grafik_Farbe_256(skaliert(r), skaliert(g), skaliert(b));
}

Farbe_16 Grafik_Farbe_256(uint32_t r, uint32_t g, uint32_t b) {
  r = klemmen_255(r);
  g = klemmen_255(g);
  b = klemmen_255(b);
  // Without a target 16-bit packing is assumed, and an 8-bit target also gets RGB565.
  const int tiefe = Grafik_Ziel != nullptr ? Grafik_Ziel->bits : 16;
  if (tiefe == 15) return static_cast<Farbe_16>(packen_555(r, g, b));
  if (tiefe == 16 || tiefe == 8) return static_cast<Farbe_16>(packen_565(r, g, b));
  return 0;
}

// Independent of Grafik_Ziel, and signed so that a component below 0 is clamped instead of
// wrapping to a large value.
uint32_t Grafik_Farbe_Tiefe(int tiefe, int r, int g, int b) {
  auto klemmen = [](int c) { return static_cast<uint32_t>(c < 0 ? 0 : c > 255 ? 255 : c); };
  if (tiefe == 16) return packen_565(klemmen(r), klemmen(g), klemmen(b));
  if (tiefe == 15) return packen_555(klemmen(r), klemmen(g), klemmen(b));
  return 0;
}

void Grafik_Farbe_Zerlegen(uint32_t p, int tiefe, int* r, int* g, int* b) {
  if (tiefe == 16) {
    *r = static_cast<int>((p & 0xF800) >> 8);
    *g = static_cast<int>((p & 0x07E0) >> 3);
    *b = static_cast<int>((p & 0x1F) << 3);
  } else if (tiefe == 15) {
    *r = static_cast<int>((p & 0x7C00) >> 7);
    *g = static_cast<int>((p & 0x03E0) >> 2);
    *b = static_cast<int>((p & 0x1F) << 3);
  }
}

// The weights add up to 100, so the result stays on the 0..255 scale: RGB565 white splits into
// 248, 252, 248 and gives 250.
int Grafik_Helligkeit(uint32_t pixel, int tiefe) {
  if (tiefe != 15 && tiefe != 16) return 0;
  int r = 0, g = 0, b = 0;
  Grafik_Farbe_Zerlegen(pixel, tiefe, &r, &g, &b);
  return (30 * r + 50 * g + 20 * b) / 100;
}

Farbe_16 Grafik_Farbe_Kontrast(uint32_t pixel, int tiefe) {
  // Dark text is 1 because 0 is the transparent key. An unsupported depth has brightness 0 and
  // therefore gets 0xFFFF.
  return Grafik_Helligkeit(pixel, tiefe) >= 181 ? 1 : 0xFFFF;
}

Farbe_16 Grafik_565_Nach_555(uint32_t p) {
  // Red moves down one bit and green loses its lowest bit, which the 0x03E0 mask keeps out of
  // blue: 0xFFFF becomes 0x7FFF.
  return static_cast<Farbe_16>((p & 0x1F) | ((p & 0xF800) >> 1) | (((p & 0x07E0) >> 1) & 0x03E0));
}

void Palette_Zeile_555(const uint8_t* indizes, uint16_t* ziel, int32_t breite, int32_t hoehe, const uint8_t* palette) {
  if (breite <= 0 || hoehe <= 0) return;
  const std::size_t n = static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe);
  for (std::size_t i = 0; i < n; ++i) {
    const uint8_t* e = palette + 3 * indizes[i];
    // Halves each 6-bit component to five bits. A component above 63 would run into the bits above
    // its channel.
    ziel[i] = static_cast<uint16_t>(((e[0] >> 1) << 10) | ((e[1] >> 1) << 5) | (e[2] >> 1));
  }
}

void Palette_Zeile_565(const uint8_t* indizes, uint16_t* ziel, int32_t breite, int32_t hoehe, const uint8_t* palette) {
  if (breite <= 0 || hoehe <= 0) return;
  const std::size_t n = static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe);
  for (std::size_t i = 0; i < n; ++i) {
    const uint8_t* e = palette + 3 * indizes[i];
    // Green keeps all six bits, so an entry of 63, 63, 63 gives 0xFFFF.
    ziel[i] = static_cast<uint16_t>(((e[0] >> 1) << 11) | (e[1] << 5) | (e[2] >> 1));
  }
}

int Grafik_Palette_Index(uint32_t pixel, int tiefe, const uint8_t* palette) {
  int r = 0, g = 0, b = 0;
  Grafik_Farbe_Zerlegen(pixel, tiefe, &r, &g, &b);
  int beste = 10000000;
  int ergebnis = 1;
  for (int i = 1; i < 256; ++i) {
    const uint8_t* e = palette + 3 * i;
    const int abstand = 35 * std::abs(r - e[0]) + 47 * std::abs(g - e[1]) + 18 * std::abs(b - e[2]);
    if (abstand < beste) {
      beste = abstand;
      ergebnis = i;
      // A distance below 400 counts as good enough, so the first such entry wins even if a later
      // one is nearer: 3 off in each component is 300 and stops, 4 off is 400 and searches on.
      if (beste < 400) break;
    }
  }
  return ergebnis;
}

Bitmap* Bitmap_Palette_Wandeln(const Bitmap* quelle, int ziel_tiefe, const uint8_t* palette) {
  if (quelle == nullptr || quelle->gepackt) return nullptr;
  const int32_t w = quelle->breite, h = quelle->hoehe;
  const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  const bool maske = quelle->maske != nullptr;
  if (quelle->bits == 8) {
    if (ziel_tiefe == 8) {
      Bitmap* ziel = Bitmap_Anlegen(w, h, 8);
      if (ziel != nullptr) std::memcpy(ziel->pixel, quelle->pixel, n);
      return ziel;
    }
    if ((ziel_tiefe != 15 && ziel_tiefe != 16) || palette == nullptr) return nullptr;
    Bitmap* ziel = (ziel_tiefe == 15 && maske) ? Bitmap_Anlegen_Maske(w, h, 15) : Bitmap_Anlegen(w, h, ziel_tiefe);
    if (ziel == nullptr) return nullptr;
    auto* px = reinterpret_cast<uint16_t*>(ziel->pixel);
    if (ziel_tiefe == 15)
      Palette_Zeile_555(quelle->pixel, px, w, h, palette);
    else
      Palette_Zeile_565(quelle->pixel, px, w, h, palette);
    return ziel;
  }
  if ((quelle->bits == 15 || quelle->bits == 16) && ziel_tiefe == 8) {
    if (palette == nullptr) return nullptr;
    Bitmap* ziel = maske ? Bitmap_Anlegen_Maske(w, h, 8) : Bitmap_Anlegen(w, h, 8);
    if (ziel == nullptr) return nullptr;
    uint8_t skaliert[768];
    // Grafik_Palette_Index compares 8-bit components, so the 6-bit palette is scaled first: 63
    // becomes 252.
    for (int i = 0; i < 768; ++i) skaliert[i] = static_cast<uint8_t>(palette[i] * 4);
    // Pixels of 0 are skipped and keep index 0 from the zeroed block, so transparent pixels stay
    // transparent.
    const auto* px = reinterpret_cast<const uint16_t*>(quelle->pixel);
    for (std::size_t i = 0; i < n; ++i)
      if (px[i] != 0) ziel->pixel[i] = static_cast<uint8_t>(Grafik_Palette_Index(px[i], quelle->bits, skaliert));
    return ziel;
  }
  return nullptr;
}

// Nothing is clipped here: both rectangles must lie inside their buffers. Pitches count elements,
// not bytes.
int Blit_Indizes_Palette_16(const uint8_t* indizes, int32_t sx, int32_t sy, int32_t breite, int32_t hoehe,
                            int32_t index_pitch, uint16_t* ziel, int32_t dx, int32_t dy, int32_t ziel_pitch,
                            const uint16_t* tabelle) {
  for (int32_t y = 0; y < hoehe; ++y) {
    const uint8_t* q = indizes + static_cast<std::ptrdiff_t>(sy + y) * index_pitch + sx;
    uint16_t* z = ziel + static_cast<std::ptrdiff_t>(dy + y) * ziel_pitch + dx;
    for (int32_t x = 0; x < breite; ++x) z[x] = tabelle[q[x]];
  }
  return 1;
}
