/*
 * Packs bitmaps into run-length coded sprites and draws these back, clipped, mirrored, through a
 * palette or at half size. A row is a chain of runs: a control value whose top bit marks visible
 * pixels and whose other bits give the length, followed by the pixels only if they are visible.
 * Bitmap_Packen builds a sprite from a rectangle, Sprite_Aus_Block from a stored block that must
 * pass Sprite_Daten_Pruefen. Sprite_Zeichnen, the palette entries and the half-size entries share
 * `verlauf`, which decodes straight into the bitmap, uses a cutting decoder, or goes through a
 * temporary picture.
 */
#include "graphics/sprite.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/blit_rle.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "platform/le_bytes.h"
#include "platform/speicher.h"

namespace {

bool tiefe_gueltig(int tiefe) { return tiefe == 8 || tiefe == 15 || tiefe == 16; }

// One block: record, row-end table, data, then `extra` bytes.
Sprite* sprite_block(int32_t breite, int32_t hoehe, int tiefe, uint32_t anzahl, std::size_t extra) {
  // The record keeps width and height as int16_t, so larger values are refused here and not cut
  // short by the casts below.
  if (breite < 0 || hoehe < 0 || breite > INT16_MAX || hoehe > INT16_MAX || !tiefe_gueltig(tiefe)) return nullptr;
  const std::size_t tabelle = 4 * static_cast<std::size_t>(hoehe);
  // `anzahl` counts units, not bytes: a unit is one byte at 8 bits and one 16-bit word at 15 or 16
  // bits.
  const std::size_t daten = static_cast<std::size_t>(anzahl) * Sprite_Einheit(tiefe);
  void* block = Speicher_Anfordern_Leer(sizeof(Sprite) + tabelle + daten + extra);
  if (block == nullptr) return nullptr;
  // Table and data lie in the same allocation as the record, so the pointers set below live and
  // die with it and Sprite_Befreien has one block to release.
  auto* s = new (block) Sprite{};
  auto* roh = static_cast<uint8_t*>(block) + sizeof(Sprite);
  s->breite = static_cast<int16_t>(breite);
  s->hoehe = static_cast<int16_t>(hoehe);
  s->anzahl = anzahl;
  s->tiefe = static_cast<uint8_t>(tiefe);
  // Only 8-bit data has two control forms. Wide sprites get two-byte controls, because a byte
  // control has just seven bits for the length.
  s->steuer_breite = (tiefe == 8 && breite > SPRITE_BYTE_STEUERUNG_MAX_BREITE) ? 1 : 0;
  s->zeilen_enden = reinterpret_cast<uint32_t*>(roh);
  s->daten = roh + tabelle;
  return s;
}

// The longest run one control value can hold. The test for byte control must match the one in
// Sprite_Packen_Daten, or a length would spill into the visibility bit.
int32_t lauf_grenze(const Bitmap* bm) {
  return (bm->bits == 8 && bm->breite <= SPRITE_BYTE_STEUERUNG_MAX_BREITE) ? SPRITE_LAUF_MAX_BYTE
                                                                           : SPRITE_LAUF_MAX_WORT;
}

// Pixel value 0 is the transparent one at every depth.
bool pixel_sichtbar(const Bitmap* bm, std::size_t i) {
  if (bm->bits == 8) return bm->pixel[i] != 0;
  uint16_t p;
  std::memcpy(&p, bm->pixel + 2 * i, 2);
  return p != 0;
}

// Calls f(visible, start column, length) for every run of the row, as the
// measuring and packing steps cut them.
template <typename F>
void laeufe(const Bitmap* bm, int32_t y, F f) {
  // The row 0 0 5 5 5 0 gives f(false, 0, 2), f(true, 2, 3) and f(false, 5, 1). A stretch longer
  // than the limit is cut, so two neighbouring runs may have the same visibility; a row of width 0
  // gives no call.
  const int32_t grenze = lauf_grenze(bm);
  const std::size_t zeile = static_cast<std::size_t>(y) * static_cast<std::size_t>(bm->breite);
  int32_t x = 0;
  while (x < bm->breite) {
    const bool sichtbar = pixel_sichtbar(bm, zeile + x);
    int32_t n = 1;
    while (x + n < bm->breite && n < grenze && pixel_sichtbar(bm, zeile + x + n) == sichtbar) ++n;
    f(sichtbar, x, n);
    x += n;
  }
}

// A clipped plain copy of a rectangle: what an opaque blit of it gives.
Bitmap* rechteck_kopie(const Bitmap* quelle, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  // Pixels of the copy that lie outside the source stay as Bitmap_Anlegen made them.
  Bitmap* kopie = Bitmap_Anlegen(w, h, quelle->bits);
  if (kopie == nullptr) return nullptr;
  const int bpp = Bitmap_Bytes_Pro_Pixel(quelle->bits);
  for (int32_t y = 0; y < h; ++y) {
    const int32_t qy = sy + y;
    if (qy < 0 || qy >= quelle->hoehe) continue;
    // With sx = -2, w = 5 and a source 10 wide, x0 is 2 and x1 is 5: source columns 0 to 2 go to
    // columns 2 to 4 of the copy.
    const int32_t x0 = sx < 0 ? -sx : 0;
    const int32_t x1 = sx + w > quelle->breite ? quelle->breite - sx : w;
    // The rectangle lies wholly beside the source; the length below would otherwise turn negative
    // and become a huge size_t.
    if (x1 <= x0) continue;
    std::memcpy(kopie->pixel + (static_cast<std::size_t>(y) * w + x0) * bpp,
                quelle->pixel + (static_cast<std::size_t>(qy) * quelle->breite + sx + x0) * bpp,
                static_cast<std::size_t>(x1 - x0) * bpp);
  }
  return kopie;
}

// Walks one row of the sprite's data from unit `pos`; false when a unit reads
// past `ende` or the runs do not add up to the width exactly.
bool zeile_pruefen(const Sprite* s, uint64_t& pos, uint64_t ende) {
  // `pos` carries on from row to row, since the caller passes the same variable each time. The
  // 64-bit sums cannot wrap on lengths taken from damaged data.
  int64_t x = 0;
  const int einheit = Sprite_Einheit(s->tiefe);
  // A run of length 0 adds no columns but still moves `pos` on, so even a chain of them ends at
  // `ende`.
  while (x < s->breite) {
    uint32_t n = 0;
    bool lauf = false;
    if (s->tiefe != 8) {
      if (pos + 1 > ende) return false;
      uint16_t w;
      std::memcpy(&w, s->daten + pos * einheit, 2);
      lauf = (w & 0x8000) != 0;
      n = w & 0x7FFF;
      pos += 1;
      if (lauf) pos += n;
    } else if (s->steuer_breite) {
      // Units are bytes here, so the control word takes two of them and may start at an odd
      // address, hence the bytewise read.
      if (pos + 2 > ende) return false;
      const uint16_t w = Le16_Lesen(s->daten + pos);
      lauf = (w & 0x8000) != 0;
      n = w & 0x7FFF;
      pos += 2;
      if (lauf) pos += n;
    } else {
      if (pos + 1 > ende) return false;
      const uint8_t b = s->daten[pos];
      lauf = (b & 0x80) != 0;
      n = b & 0x7F;
      pos += 1;
      if (lauf) pos += n;
    }
    // Checked after the run's pixels were added to `pos`, so a control value just inside the data
    // cannot claim pixels beyond it.
    if (pos > ende) return false;
    x += n;
  }
  // Fails when the last run overshoots the width, which a decoder would otherwise write past the
  // picture's right edge.
  return x == s->breite;
}

}  // namespace

// Copies both arrays, so the caller keeps its own. With null for either one, the caller has to
// fill that part before the sprite is drawn.
Sprite* Sprite_Anlegen(int32_t breite, int32_t hoehe, int tiefe, const void* daten, uint32_t anzahl,
                       const uint32_t* zeilen_enden) {
  Sprite* s = sprite_block(breite, hoehe, tiefe, anzahl, 0);
  if (s == nullptr) return nullptr;
  if (daten != nullptr) std::memcpy(s->daten, daten, static_cast<std::size_t>(anzahl) * Sprite_Einheit(tiefe));
  if (zeilen_enden != nullptr) std::memcpy(s->zeilen_enden, zeilen_enden, 4 * static_cast<std::size_t>(hoehe));
  return s;
}

// Ends the record made by placement new, then releases the block with table and data. The null
// result lets a caller free and clear, or free and return null, in one statement.
Sprite* Sprite_Befreien(Sprite* sprite) {
  if (sprite != nullptr) {
    sprite->~Sprite();
    Speicher_Befreien(static_cast<void*>(sprite));
  }
  return nullptr;
}

// Adds up the room Sprite_Packen_Daten needs, in units. At 8 bits the sum is exact. At 15 and 16
// bits two units are counted per run while its control word fills one, so the sum is an upper
// bound: runs of 2 clear, 3 visible and 1 clear pixels measure 9 units and are written in 6.
uint32_t Sprite_Packen_Messen(const Bitmap* bm) {
  if (bm == nullptr || bm->gepackt) return 0;
  const bool wort = bm->bits != 8 || bm->breite > SPRITE_BYTE_STEUERUNG_MAX_BREITE;
  uint64_t summe = 0;
  for (int32_t y = 0; y < bm->hoehe; ++y)
    laeufe(bm, y, [&](bool sichtbar, int32_t, int32_t n) {
      summe += (wort ? 2 : 1) + (sichtbar ? static_cast<uint64_t>(n) : 0);
    });
  // A sum too large for the result is held at UINT32_MAX, a value Bitmap_Packen's size check turns
  // down.
  return summe > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(summe);
}

// `daten` must have room for the measured units and `zeilen_enden` for one entry per row; neither
// is checked. With byte control the row 0 0 5 5 5 0 becomes 2, 131, 5, 5, 5, 1 and its table
// entry, if it is the first row, is 6.
uint32_t Sprite_Packen_Daten(const Bitmap* bm, uint8_t* daten, uint32_t* zeilen_enden) {
  if (bm == nullptr || bm->gepackt) return 0;
  const bool byte_steuerung = bm->bits == 8 && bm->breite <= SPRITE_BYTE_STEUERUNG_MAX_BREITE;
  const std::size_t bpp = Bitmap_Bytes_Pro_Pixel(bm->bits);
  std::size_t pos = 0;  // bytes
  for (int32_t y = 0; y < bm->hoehe; ++y) {
    laeufe(bm, y, [&](bool sichtbar, int32_t x, int32_t n) {
      if (byte_steuerung) {
        // Adding 128 sets the visibility bit; the run limit in `lauf_grenze` keeps n itself out of
        // that bit.
        daten[pos++] = static_cast<uint8_t>(sichtbar ? n + 128 : n);
      } else {
        Le16_Schreiben(daten + pos, static_cast<uint16_t>(sichtbar ? (n | 0x8000) : n));
        pos += 2;
      }
      if (sichtbar) {
        const std::size_t von = (static_cast<std::size_t>(y) * bm->breite + x) * bpp;
        std::memcpy(daten + pos, bm->pixel + von, n * bpp);
        pos += n * bpp;
      }
    });
    // Ends count from the start of all data, in units, so each entry is also the start of the next
    // row. Byte positions are halved at 15 and 16 bits.
    zeilen_enden[y] = static_cast<uint32_t>(bm->bits == 8 ? pos : pos / 2);
  }
  return static_cast<uint32_t>(bm->bits == 8 ? pos : pos / 2);
}

// The caller owns the sprite returned. A packed bitmap is first unpacked, then the rectangle is
// copied so that measuring and packing only meet a plain picture of exactly w x h.
Sprite* Bitmap_Packen(const Bitmap* bitmap, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  if (bitmap == nullptr || w < 0 || h < 0) return nullptr;
  Bitmap* entpackt = nullptr;
  const Bitmap* quelle = bitmap;
  if (bitmap->gepackt) {
    entpackt = Resource_Grafik_Entpacken(bitmap, bitmap->bits);
    if (entpackt == nullptr) return nullptr;
    quelle = entpackt;
  }
  Bitmap* kopie = rechteck_kopie(quelle, sx, sy, w, h);
  // The copy no longer needs the unpacked picture, so it goes before the packing buffers are
  // allocated.
  entpackt = Bitmap_Befreien(entpackt);
  if (kopie == nullptr) return nullptr;
  Sprite* sprite = nullptr;
  const uint32_t anzahl = Sprite_Packen_Messen(kopie);
  std::vector<uint8_t> daten;
  std::vector<uint32_t> tabelle;
  // Limits the data to fewer than 2^30 units, which stays below 2 GB even at two bytes a unit.
  if (h <= INT16_MAX && w <= INT16_MAX && static_cast<uint64_t>(anzahl) * 2 < (uint64_t{1} << 31)) {
    // resize fills with zeros, so units measured but not written at 15 and 16 bits are 0 behind
    // the last row.
    daten.resize(static_cast<std::size_t>(anzahl) * Sprite_Einheit(kopie->bits));
    tabelle.resize(static_cast<std::size_t>(h));
    Sprite_Packen_Daten(kopie, daten.data(), tabelle.data());
    sprite = Sprite_Anlegen(w, h, kopie->bits, daten.data(), anzahl, tabelle.data());
  }
  Bitmap_Befreien(kopie);
  return sprite;
}

void Sprite_Hotspot_Setzen(Sprite* sprite, int32_t x, int32_t y) {
  if (sprite == nullptr) return;
  sprite->hotspot_x = static_cast<int16_t>(x);
  sprite->hotspot_y = static_cast<int16_t>(y);
}

void Sprite_Hotspot_Verschieben(Sprite* sprite, int32_t dx, int32_t dy) {
  if (sprite == nullptr) return;
  sprite->hotspot_x = static_cast<int16_t>(sprite->hotspot_x + dx);
  sprite->hotspot_y = static_cast<int16_t>(sprite->hotspot_y + dy);
}

// Converts in place by walking the runs, because a control word passed through the colour
// conversion would lose its length. The number of units stays the same, so the row-end table
// remains valid.
void Sprite_565_Nach_555(Sprite* sprite) {
  if (sprite == nullptr || sprite->tiefe != 16) return;
  auto* w = reinterpret_cast<uint16_t*>(sprite->daten);
  uint32_t pos = 0;
  for (int32_t y = 0; y < sprite->hoehe; ++y) {
    int32_t x = 0;
    while (x < sprite->breite && pos < sprite->anzahl) {
      const uint16_t c = w[pos++];
      const uint32_t n = c & 0x7FFF;
      if (c & 0x8000) {
        for (uint32_t i = 0; i < n && pos < sprite->anzahl; ++i, ++pos) w[pos] = Grafik_565_Nach_555(w[pos]);
      }
      x += static_cast<int32_t>(n);
    }
  }
  // With the depth changed, a second call returns at the top and does not convert the colours
  // twice.
  sprite->tiefe = 15;
}

// `von` and `bis` are source columns, `bis` excluded; only they are clipped, so the rows must
// already fit the target. Nothing here checks the data either: the runs of each row must add up to
// `breite`. With x = -3 and von = 3, source column 3 lands on target column 0.
int Bitmap_RLE16_Zeichnen_Clip(const uint16_t* daten, const uint32_t* zeilen_enden, int32_t erste_zeile, int32_t breite,
                               int32_t zeilen, uint16_t* ziel, int32_t x, int32_t y, int32_t ziel_pitch, int32_t von,
                               int32_t bis) {
  // The end of the row before is where the first wanted row starts; row 0 has no row before it.
  const uint16_t* d = daten + (erste_zeile > 0 ? zeilen_enden[erste_zeile - 1] : 0);
  if (bis > breite) bis = breite;
  for (int32_t r = 0; r < zeilen; ++r) {
    uint16_t* z = ziel + static_cast<std::ptrdiff_t>(y + r) * ziel_pitch + x;
    int32_t sx = 0;
    while (sx < breite) {
      const uint16_t c = *d++;
      const int32_t n = c & 0x7FFF;
      if (c & 0x8000) {
        for (int32_t i = 0; i < n; ++i)
          if (sx + i >= von && sx + i < bis) z[sx + i] = d[i];
        // Pixels cut off are still stepped over, otherwise the next control word would be read
        // from among them.
        d += n;
      }
      sx += n;
    }
  }
  return 1;
}

int Bitmap_RLE16_Zeichnen(const uint16_t* daten, const uint32_t* zeilen_enden, int32_t erste_zeile, int32_t breite,
                          int32_t zeilen, uint16_t* ziel, int32_t x, int32_t y, int32_t ziel_pitch) {
  return Bitmap_RLE16_Zeichnen_Clip(daten, zeilen_enden, erste_zeile, breite, zeilen, ziel, x, y, ziel_pitch, 0,
                                    breite);
}

// Proves that the decoders, which do not check bounds themselves, stay inside data and width. Each
// row's end must equal the position reached by walking the runs. Units left over after the last
// row are accepted.
bool Sprite_Daten_Pruefen(const Sprite* s) {
  if (s == nullptr || s->breite < 0 || s->hoehe < 0 || !tiefe_gueltig(s->tiefe)) return false;
  uint64_t pos = 0;
  for (int32_t r = 0; r < s->hoehe; ++r) {
    if (!zeile_pruefen(s, pos, s->anzahl)) return false;
    if (s->zeilen_enden[r] != pos) return false;
  }
  return true;
}

// Reads a stored little-endian block: head, row-end table, data. A negative `hoehe` means the
// head's own height counts. `extra` bytes are added behind the data of the new sprite, which the
// caller owns; any failed check gives null.
Sprite* Sprite_Aus_Block(const uint8_t* block, std::size_t groesse, int32_t hoehe, std::size_t extra) {
  if (block == nullptr || groesse < SPRITE_KOPF_GROESSE) return nullptr;
  const int16_t breite = static_cast<int16_t>(Le16_Lesen(block));
  if (hoehe < 0) hoehe = static_cast<int16_t>(Le16_Lesen(block + 2));
  const int tiefe = block[21];
  if (breite < 0 || hoehe < 0 || hoehe > INT16_MAX || !tiefe_gueltig(tiefe)) return nullptr;
  const std::size_t tabelle = 4 * static_cast<std::size_t>(hoehe);
  // Must come before `rest` is computed, as that subtraction would wrap for a block too short for
  // its table.
  if (SPRITE_KOPF_GROESSE + tabelle > groesse) return nullptr;
  const uint32_t anzahl = Le32_Lesen(block + 12);
  const std::size_t rest = groesse - SPRITE_KOPF_GROESSE - tabelle;
  // Multiplied in 64 bits, so a huge unit count cannot wrap round to a small size and pass.
  if (static_cast<uint64_t>(anzahl) * Sprite_Einheit(tiefe) > rest) return nullptr;
  Sprite* s = sprite_block(breite, hoehe, tiefe, anzahl, extra);
  if (s == nullptr) return nullptr;
  s->hotspot_x = static_cast<int16_t>(Le16_Lesen(block + 4));
  s->hotspot_y = static_cast<int16_t>(Le16_Lesen(block + 6));
  // The stored flag, not the width rule, says how the data was written.
  s->steuer_breite = block[17] != 0 ? 1 : 0;
  s->gespiegelt = 0;
  for (int32_t r = 0; r < hoehe; ++r) s->zeilen_enden[r] = Le32_Lesen(block + SPRITE_KOPF_GROESSE + 4 * r);
  std::memcpy(s->daten, block + SPRITE_KOPF_GROESSE + tabelle,
              static_cast<std::size_t>(anzahl) * Sprite_Einheit(tiefe));
  // Comes after the control flag, table and data are set, since the walk reads all three.
  if (!Sprite_Daten_Pruefen(s)) return Sprite_Befreien(s);
  return s;
}

namespace {

constexpr int32_t HALB_PUFFER = 1024;  // line buffer of the buffered half-size decoders

bool kann_zeichnen(const Sprite* s, const Bitmap* bm) {
  return s != nullptr && bm != nullptr && !bm->gepackt && s->breite >= 0 && s->hoehe >= 0;
}
bool ist_16(const Bitmap* bm) { return Bitmap_Bytes_Pro_Pixel(bm->bits) == 2; }
uint16_t* px16(uint8_t* p) { return reinterpret_cast<uint16_t*>(p); }

// The picture laid on through a picture of its own: decoded whole, then the
// transparent blit clips it against the bitmap and, on the screen page, keeps to
// the page discipline. Out of memory draws nothing and gives 0.
// Figures at a view's edge come many a frame, so the picture is one kept
// block, grown when a larger one comes and cleared only as far as it is used.
template <class Dekodieren>
int ueber_bild(Bitmap* bm, int32_t x, int32_t y, int32_t breite, int32_t hoehe, Dekodieren dekodieren) {
  // A static in a template exists once per decoder type, so each kind of drawing keeps its own
  // buffer. Two calls of the same kind must not overlap in time.
  static std::vector<uint8_t> speicher;
  if (breite <= 0 || hoehe <= 0) return 0;
  const std::size_t bytes = static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe) *
                            Bitmap_Bytes_Pro_Pixel(bm->bits);
  if (speicher.size() < bytes) {
    try {
      speicher.resize(bytes);
    } catch (const std::bad_alloc&) {
      return 0;
    }
  }
  // Decoders write only visible pixels, so leftovers of an earlier picture would show through the
  // transparent places.
  std::memset(speicher.data(), 0, bytes);
  // Only borrows the kept buffer for the blit; it owns no pixels.
  Bitmap bild;
  bild.breite = breite;
  bild.hoehe = hoehe;
  bild.bits = bm->bits;
  bild.pixel = speicher.data();
  // The answer is ignored: at (0, 0) with all rows nothing needs clipping, and every decoder
  // passed in must be able to draw that form.
  dekodieren(bild.pixel, breite, 0, 0, hoehe);
  Bitmap_Blit_Transparent(&bild, 0, 0, breite, hoehe, bm, x, y);
  return 1;
}

// The course every clipping entry shares, for a picture of breite x hoehe at
// (x, y). dekodieren(pixels, pitch, x, y, rows) draws the picture's first
// `rows` rows with its top-left corner at (x, y); y may be negative, the rows
// above row 0 then being passed over, and it answers false where its decoder
// has no such form, which sends the picture through a picture of its own.
//
// schneiden(pixels, pitch, x, y, columns, rows) draws what a picture of its
// own would lay on, cut to the bitmap, straight into it; it answers false
// where its decoder has no cut form. A picture wholly beside the bitmap is not
// decoded at all.
template <class Dekodieren, class Schneiden>
int verlauf(Bitmap* bm, int32_t x, int32_t y, int32_t breite, int32_t hoehe, Dekodieren dekodieren,
            Schneiden schneiden) {
  // The page's memory copy alone must not change behind the display's back.
  const bool seite = Screen_Ist_Speicherseite(bm) != 0;
  auto eigenes_bild = [&] {
    if (breite <= 0 || hoehe <= 0) return 0;
    // A picture wholly outside counts as drawn and answers 1. The sums are made in 64 bits so that
    // far-off positions cannot overflow.
    if (x >= bm->breite || static_cast<int64_t>(x) + breite <= 0 || y >= bm->hoehe ||
        static_cast<int64_t>(y) + hoehe <= 0)
      return 1;
    // On the screen page the cutting decoder is passed over, since it would write the page's
    // memory directly; the transparent blit takes its place.
    if (!seite && schneiden(bm->pixel, bm->breite, x, y, bm->breite, bm->hoehe)) return 1;
    return ueber_bild(bm, x, y, breite, hoehe, dekodieren);
  };
  // The direct decoders know no left or right limit, so a picture that sticks out sideways never
  // reaches them.
  if (x < 0 || static_cast<int64_t>(x) + breite > bm->breite) return eigenes_bild();
  // Too far above or below answers 0, unlike a picture beside the bitmap, which answers 1.
  if ((y < 0 && -static_cast<int64_t>(y) > hoehe) || y >= bm->hoehe) return 0;
  if (seite) return eigenes_bild();
  // Cuts the rows at the lower edge: 40 rows at y = 460 on a bitmap 480 high leave 20. For a
  // negative y the count still includes the rows above the bitmap, which the decoder has to pass
  // over.
  const int32_t zeilen = std::min<int32_t>(hoehe, bm->hoehe - y);
  if (!dekodieren(bm->pixel, bm->breite, x, y, zeilen)) return eigenes_bild();
  return 1;
}

// For the decoders that have no cut form.
bool kein_schnitt(uint8_t*, int32_t, int32_t, int32_t, int32_t, int32_t) { return false; }

// Mirroring turns the picture about x, hotspot included. With hotspot -10 and width 24 at x = 100
// the plain sprite covers columns 90 to 113 and the mirrored one 86 to 109.
int32_t links(const Sprite* s, int32_t x) { return s->gespiegelt ? x - (s->hotspot_x + s->breite) : x + s->hotspot_x; }

// The decoders of a sprite whose depth is the bitmap's.
bool gleich_dekodieren(const Sprite* s, uint8_t* px, int32_t pitch, int32_t x, int32_t y, int32_t zeilen) {
  const uint8_t* d = s->daten;
  const uint32_t* t = s->zeilen_enden;
  const int32_t b = s->breite;
  if (s->tiefe != 8) {
    if (y >= 0) {
      (s->gespiegelt ? Blit_RLE16_Direkt_Gespiegelt : Blit_RLE16_Direkt)(d, t, b, zeilen, px16(px), x, y, pitch);
      return true;
    }
    // No mirrored decoder here starts above row 0; false makes `verlauf` choose the cutting
    // decoder or a picture of its own.
    if (s->gespiegelt) return false;
    // With y = -5 and 40 rows, drawing starts at source row 5 and puts 35 rows at the top of the
    // bitmap.
    Bitmap_RLE16_Zeichnen(reinterpret_cast<const uint16_t*>(d), t, -y, b, zeilen + y, px16(px), x, 0, pitch);
    return true;
  }
  if (s->steuer_breite) {
    // The decoder's own answer is handed on, so a 0 from it also leads to a picture of its own.
    if (!s->gespiegelt) return Blit_RLE16_Byte_Clip(d, t, b, zeilen, px, x, y, pitch) != 0;
    if (y < 0) return false;
    Blit_RLE16_Byte_Gespiegelt(d, t, b, zeilen, px, x, y, pitch);
    return true;
  }
  (s->gespiegelt ? Blit_RLE8_Byte_Gespiegelt_Clip : Blit_RLE8_Byte_Clip)(d, t, b, zeilen, px, x, y, pitch);
  return true;
}

// The pixel table an 8-bit sprite is drawn through onto a 15/16-bit bitmap:
// the one given, else the sprite's own; null when it cannot be drawn so.
const uint16_t* palette_fuer(const Sprite* s, const Bitmap* bm, const uint16_t* palette) {
  if (!kann_zeichnen(s, bm) || s->tiefe != 8 || !ist_16(bm)) return nullptr;
  return palette != nullptr ? palette : s->pixel_tabelle;
}

// Rows that a half-size decoder draws of `hoehe` source rows: the even ones
// when it draws directly, those whose number has bit 1 clear through the buffer.
int32_t halbe_zeilen(int32_t hoehe, bool gepuffert) {
  // For 10 source rows the direct decoders draw 0, 2, 4, 6 and 8, which is 5 rows; the buffered
  // ones draw 0, 1, 4, 5, 8 and 9, which is 6.
  return gepuffert ? 2 * (hoehe / 4) + std::min<int32_t>(hoehe % 4, 2) : (hoehe + 1) / 2;
}

// The half-size course: the picture is width / 2 + 1 columns wide (the
// mirrored direct decoders start one column further right) and is only drawn
// straight when it lies wholly inside.
template <class Halb>
int halb_verlauf(const Sprite* s, Bitmap* bm, int32_t x, int32_t y, bool gepuffert, Halb halb) {
  // A row wider than the line buffer cannot be halved through it, so nothing is drawn.
  if (gepuffert && s->breite > HALB_PUFFER) return 0;
  // Division cuts toward zero, so a hotspot of -5 becomes -2, not -3.
  const int32_t hx = s->hotspot_x / 2;
  const int32_t x0 = s->gespiegelt ? x - (hx + s->breite / 2) : x + hx;
  const int32_t y0 = y + s->hotspot_y / 2;
  const int32_t hoehe = halbe_zeilen(s->hoehe, gepuffert);
  return verlauf(
      bm, x0, y0, s->breite / 2 + 1, hoehe,
      [&](uint8_t* px, int32_t pitch, int32_t zx, int32_t zy, int32_t zeilen) {
        // The half-size decoders take no row count and draw the whole height, so a picture cut
        // above or below has to go through one of its own.
        if (zy < 0 || zeilen < hoehe) return false;
        halb(px16(px), pitch, zx, zy);
        return true;
      },
      kein_schnitt);
}

}  // namespace

// Depths must match exactly: a 15-bit sprite is not drawn on a 16-bit bitmap, although both have
// two-byte pixels. Sprite_565_Nach_555 bridges that case beforehand.
int Sprite_Zeichnen(const Sprite* sprite, Bitmap* bitmap, int32_t x, int32_t y) {
  if (!kann_zeichnen(sprite, bitmap) || sprite->tiefe != bitmap->bits) return 0;
  return verlauf(
      bitmap, links(sprite, x), y + sprite->hotspot_y, sprite->breite, sprite->hoehe,
      [&](uint8_t* px, int32_t pitch, int32_t zx, int32_t zy, int32_t zeilen) {
        return gleich_dekodieren(sprite, px, pitch, zx, zy, zeilen);
      },
      [&](uint8_t* px, int32_t pitch, int32_t zx, int32_t zy, int32_t spalten, int32_t zeilen) {
        // Only the 16-bit data has a cutting decoder here; an 8-bit sprite overhanging a side goes
        // through the temporary picture.
        if (sprite->tiefe == 8) return false;
        Blit_RLE16_Direkt_Schnitt(sprite->daten, sprite->zeilen_enden, sprite->breite, sprite->hoehe, px16(px), zx, zy,
                                  pitch, sprite->gespiegelt != 0, spalten, zeilen);
        return true;
      });
}

// Does not clip: the sprite must lie wholly inside an 8-bit bitmap that is not the screen page,
// and must use byte control. Anything else draws nothing and gives 0, so a caller can tell and
// choose another way.
int Sprite_Zeichnen_Remap(const Sprite* sprite, Bitmap* bitmap, int32_t x, int32_t y, const uint8_t* remap) {
  if (!kann_zeichnen(sprite, bitmap) || remap == nullptr || sprite->tiefe != 8 || bitmap->bits != 8 ||
      sprite->steuer_breite || Screen_Ist_Speicherseite(bitmap))
    return 0;
  const int32_t x0 = links(sprite, x);
  const int32_t y0 = y + sprite->hotspot_y;
  if (x0 < 0 || y0 < 0 || x0 + sprite->breite > bitmap->breite || y0 + sprite->hoehe > bitmap->hoehe) return 0;
  return (sprite->gespiegelt ? Blit_RLE8_Byte_Remap_Gespiegelt : Blit_RLE8_Byte_Remap)(
      sprite->daten, sprite->zeilen_enden, sprite->breite, sprite->hoehe, bitmap->pixel, x0, y0, bitmap->breite, remap);
}

int Sprite_Zeichnen_Clip16(const Sprite* sprite, Bitmap* bitmap, int32_t x, int32_t y) {
  if (!kann_zeichnen(sprite, bitmap) || sprite->tiefe == 8 || sprite->tiefe != bitmap->bits) return 0;
  // The run decoders below neither mirror nor respect the screen page, so both cases take the
  // general course.
  if (sprite->gespiegelt || Screen_Ist_Speicherseite(bitmap)) return Sprite_Zeichnen(sprite, bitmap, x, y);
  int32_t sx = 0, sy = 0, w = sprite->breite, h = sprite->hoehe;
  int32_t dx = x + sprite->hotspot_x, dy = y + sprite->hotspot_y;
  // Bitmap_Clip works on the source origin, size and target position through the pointers; a 0
  // means nothing is left to draw.
  if (!Bitmap_Clip(&sx, &sy, &w, &h, sprite->breite, sprite->hoehe, &dx, &dy, bitmap->breite, bitmap->hoehe)) return 0;
  const auto* d = reinterpret_cast<const uint16_t*>(sprite->daten);
  uint16_t* ziel = px16(bitmap->pixel);
  // An uncut sprite needs no start row or column limits; one cut only above or below needs the
  // start row alone. The column test for each pixel is kept for sprites cut at a side.
  if (w == sprite->breite && h == sprite->hoehe)
    return Blit_RLE16_Direkt(sprite->daten, sprite->zeilen_enden, w, h, ziel, dx, dy, bitmap->breite);
  if (w == sprite->breite)
    return Bitmap_RLE16_Zeichnen(d, sprite->zeilen_enden, sy, w, h, ziel, dx, dy, bitmap->breite);
  // Source column c lands on dx - sx + c; only columns sx .. sx + w - 1 are written.
  return Bitmap_RLE16_Zeichnen_Clip(d, sprite->zeilen_enden, sy, sprite->breite, h, ziel, dx - sx, dy, bitmap->breite,
                                    sx, sx + w);
}

int Sprite_Zeichnen_Pal(const Sprite* sprite, Bitmap* bitmap, int32_t x, int32_t y, const uint16_t* palette) {
  const uint16_t* pal = palette_fuer(sprite, bitmap, palette);
  if (pal == nullptr) return 0;
  return verlauf(
      bitmap, links(sprite, x), y + sprite->hotspot_y, sprite->breite, sprite->hoehe,
      [&](uint8_t* px, int32_t pitch, int32_t zx, int32_t zy, int32_t zeilen) {
        // These decoders cannot pass over rows above the bitmap, so such a sprite goes on to the
        // cutting decoder or, on the screen page, to its own picture.
        if (zy < 0) return false;
        // Control width and mirroring each have their own decoder; picking by the wrong flag would
        // read lengths as pixels.
        const auto dekoder = sprite->steuer_breite ? (sprite->gespiegelt ? Blit_RLE16_Pal_Gespiegelt : Blit_RLE16_Pal)
                                                   : (sprite->gespiegelt ? Blit_RLE8_Pal_Gespiegelt : Blit_RLE8_Pal);
        dekoder(sprite->daten, sprite->zeilen_enden, sprite->breite, zeilen, px16(px), zx, zy, pitch, pal);
        return true;
      },
      [&](uint8_t* px, int32_t pitch, int32_t zx, int32_t zy, int32_t spalten, int32_t zeilen) {
        Blit_RLE_Pal_Schnitt(sprite->daten, sprite->zeilen_enden, sprite->breite, sprite->hoehe,
                             sprite->steuer_breite != 0, px16(px), zx, zy, pitch, sprite->gespiegelt != 0, spalten,
                             zeilen, nullptr, pal);
        return true;
      });
}

int Sprite_Zeichnen_Remap_Pal(const Sprite* sprite, Bitmap* bitmap, int32_t x, int32_t y, const uint8_t* remap,
                              const uint16_t* palette) {
  const uint16_t* pal = palette_fuer(sprite, bitmap, palette);
  // The remapping decoders read byte controls only, so a sprite with word control is refused.
  if (pal == nullptr || remap == nullptr || sprite->steuer_breite) return 0;
  return verlauf(
      bitmap, links(sprite, x), y + sprite->hotspot_y, sprite->breite, sprite->hoehe,
      [&](uint8_t* px, int32_t pitch, int32_t zx, int32_t zy, int32_t zeilen) {
        if (zy < 0) return false;
        (sprite->gespiegelt ? Blit_RLE8_Remap_Gespiegelt : Blit_RLE8_Remap)(
            sprite->daten, sprite->zeilen_enden, sprite->breite, zeilen, px16(px), zx, zy, pitch, remap, pal);
        return true;
      },
      [&](uint8_t* px, int32_t pitch, int32_t zx, int32_t zy, int32_t spalten, int32_t zeilen) {
        Blit_RLE_Pal_Schnitt(sprite->daten, sprite->zeilen_enden, sprite->breite, sprite->hoehe, false, px16(px), zx,
                             zy, pitch, sprite->gespiegelt != 0, spalten, zeilen, remap, pal);
        return true;
      });
}

// Draws an 8-bit sprite at half size onto a 15/16-bit bitmap; position and hotspot halving are
// left to `halb_verlauf`.
int Sprite_Zeichnen_Halb(const Sprite* sprite, Bitmap* bitmap, int32_t x, int32_t y, const uint16_t* palette) {
  const uint16_t* pal = palette_fuer(sprite, bitmap, palette);
  if (pal == nullptr) return 0;
  // Word control without mirroring has only the buffered decoder.
  const bool gepuffert = sprite->steuer_breite && !sprite->gespiegelt;
  return halb_verlauf(sprite, bitmap, x, y, gepuffert, [&](uint16_t* px, int32_t pitch, int32_t zx, int32_t zy) {
    const auto dekoder = sprite->steuer_breite
                             ? (sprite->gespiegelt ? Blit_RLE16_Pal_Halb_Gespiegelt : Blit_RLE16_Pal_Halb)
                             : (sprite->gespiegelt ? Blit_RLE8_Pal_Halb_Gespiegelt : Blit_RLE8_Pal_Halb);
    dekoder(sprite->daten, sprite->zeilen_enden, sprite->breite, sprite->hoehe, px, zx, zy, pitch, pal);
  });
}

int Sprite_Zeichnen_Remap_Halb(const Sprite* sprite, Bitmap* bitmap, int32_t x, int32_t y, const uint8_t* remap,
                               const uint16_t* palette) {
  const uint16_t* pal = palette_fuer(sprite, bitmap, palette);
  if (pal == nullptr || remap == nullptr || sprite->steuer_breite) return 0;
  // Both remapping decoders count as buffered, so the row count follows the buffered rule and
  // sprites wider than the line buffer give 0.
  return halb_verlauf(sprite, bitmap, x, y, true, [&](uint16_t* px, int32_t pitch, int32_t zx, int32_t zy) {
    (sprite->gespiegelt ? Blit_RLE8_Remap_Halb_Gespiegelt : Blit_RLE8_Remap_Halb)(
        sprite->daten, sprite->zeilen_enden, sprite->breite, sprite->hoehe, px, zx, zy, pitch, remap, pal);
  });
}

// Decodes the sprite into a picture, turns every row round and packs the result again. The new
// sprite belongs to the caller and has a fresh record: hotspot, pixel table and mirror flag are
// not carried over from the source.
Sprite* Sprite_Spiegeln(const Sprite* sprite) {
  if (sprite == nullptr || sprite->tiefe != 8) return nullptr;
  Bitmap* bild = Bitmap_Anlegen(sprite->breite, sprite->hoehe, 8);
  if (bild == nullptr) return nullptr;
  // Drawn as it shows (its own mirror flag honoured) at the picture's corner.
  gleich_dekodieren(sprite, bild->pixel, bild->breite, 0, 0, sprite->hoehe);
  for (int32_t y = 0; y < bild->hoehe; ++y) {
    uint8_t* zeile = bild->pixel + static_cast<std::size_t>(y) * bild->breite;
    std::reverse(zeile, zeile + bild->breite);
  }
  // Packing cuts the runs anew from the turned rows, since the old run order does not fit them.
  Sprite* neu = Bitmap_Packen(bild, 0, 0, bild->breite, bild->hoehe);
  Bitmap_Befreien(bild);
  return neu;
}
