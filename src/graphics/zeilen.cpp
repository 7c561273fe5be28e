/*
 * Works on rows and blocks of memory for the graphics: copying, filling and swapping, converting
 * and splitting 16-bit pixels, drawing rows whose zero pixels are transparent, filtering a plane
 * and unpacking run-length coded pictures. The callers own all buffers and vouch for their sizes;
 * the counts are in elements of the pointer's type, or in bytes for untyped pointers. A count of
 * zero or less does nothing in the row and memory functions. The functions are independent of each
 * other except for the shared run-length walk and the filter's accumulator.
 */
#include "graphics/zeilen.h"
#include "platform/le_bytes.h"

#include <cstring>

namespace {

// The convolution's accumulator, as the filter loops keep it between points.
int32_t filter_summe = 0;

}  // namespace

// The shift brings red and the upper five green bits into place, and the mask drops the lowest
// green bit: 0xFFFF becomes 0x7FFF. Source and target may be the same row.
void Pixel_565_Nach_555(uint16_t* ziel, const uint16_t* quelle, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    const uint16_t p = quelle[i];
    uint16_t q = static_cast<uint16_t>(((p >> 1) & 0x7FE0) | (p & 0x001F));
    // A pixel such as 0x0020 has only the dropped bit and would turn into 0, which the row
    // functions below take as transparent; it becomes 1, the darkest blue.
    if (q == 0 && p != 0) q = 1;
    ziel[i] = q;
  }
}

void Speicher_Kopieren(void* ziel, const void* quelle, int32_t n) {
  // A negative n would become a huge size_t. The areas must not overlap; Speicher_Verschieben is
  // the one that allows it.
  if (n > 0) std::memcpy(ziel, quelle, static_cast<std::size_t>(n));
}

void Speicher_Fuellen_Byte(void* ziel, uint32_t wert, int32_t n) {
  if (n > 0) std::memset(ziel, static_cast<int>(wert & 0xFF), static_cast<std::size_t>(n));
}

void Speicher_Fuellen_Word(uint16_t* ziel, uint32_t wert, int32_t n) {
  for (int32_t i = 0; i < n; ++i) ziel[i] = static_cast<uint16_t>(wert);
}

void Speicher_Fuellen_Long(uint32_t* ziel, uint32_t wert, int32_t n) {
  for (int32_t i = 0; i < n; ++i) ziel[i] = wert;
}

// This and the next function differ from their namesakes only in the order of count and value.
void Speicher_Fuellen_Byte_2(void* ziel, int32_t n, uint32_t wert) { Speicher_Fuellen_Byte(ziel, wert, n); }

void Speicher_Fuellen_Word_2(uint16_t* ziel, int32_t n, uint32_t wert) { Speicher_Fuellen_Word(ziel, wert, n); }

// Source first, unlike Speicher_Kopieren, and n counts units of four bytes.
void Speicher_Kopieren_Long(const uint32_t* quelle, uint32_t* ziel, int32_t n) {
  if (n > 0) std::memcpy(ziel, quelle, static_cast<std::size_t>(n) * 4);
}

void Speicher_Verschieben(const void* quelle, void* ziel, int32_t n) {
  if (n > 0) std::memmove(ziel, quelle, static_cast<std::size_t>(n));
}

void Speicher_Tauschen(void* a, void* b, int32_t n) {
  auto* x = static_cast<uint8_t*>(a);
  auto* y = static_cast<uint8_t*>(b);
  for (int32_t i = 0; i < n; ++i) {
    const uint8_t t = x[i];
    x[i] = y[i];
    y[i] = t;
  }
}

// Goes through memcpy, so the addresses need no alignment; both values are read before either is
// written, so a may equal b.
void Speicher_Long_Tauschen(void* a, void* b) {
  uint32_t x, y;
  std::memcpy(&x, a, 4);
  std::memcpy(&y, b, 4);
  std::memcpy(a, &y, 4);
  std::memcpy(b, &x, 4);
}

void Zeile_Transparent_8(uint8_t* ziel, const uint8_t* quelle, int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    if (quelle[i] != 0) ziel[i] = quelle[i];
}

// The source serves only as a mask: its non-zero places take the colour, its own values are not
// used.
void Zeile_Einfarbig_8(uint8_t* ziel, const uint8_t* quelle, int32_t n, uint32_t farbe) {
  for (int32_t i = 0; i < n; ++i)
    if (quelle[i] != 0) ziel[i] = static_cast<uint8_t>(farbe);
}

// __restrict promises that the two rows do not overlap; a call with overlapping rows is undefined.
void Zeile_Transparent_16(uint16_t* __restrict ziel, const uint16_t* __restrict quelle, int32_t n) {
  // Every place is written (with its own value where the source is 0), so that
  // the loop runs on whole vectors.
  for (int32_t i = 0; i < n; ++i) ziel[i] = quelle[i] != 0 ? quelle[i] : ziel[i];
}

void Zeile_Einfarbig_16(uint16_t* ziel, const uint16_t* quelle, int32_t n, uint32_t farbe) {
  for (int32_t i = 0; i < n; ++i)
    if (quelle[i] != 0) ziel[i] = static_cast<uint16_t>(farbe);
}

// Recolours in place. Only the low byte of the colour is kept, so 0x100 would store 0 and make the
// pixels transparent.
void Zeile_Umfaerben_8(uint8_t* puffer, int32_t n, uint32_t farbe) {
  for (int32_t i = 0; i < n; ++i)
    if (puffer[i] != 0) puffer[i] = static_cast<uint8_t>(farbe);
}

void Zeile_Umfaerben_16(uint16_t* puffer, int32_t n, uint32_t farbe) {
  for (int32_t i = 0; i < n; ++i)
    if (puffer[i] != 0) puffer[i] = static_cast<uint16_t>(farbe);
}

// Each channel is moved to the top of its byte and the low bits stay 0, so full red and blue give
// 248 and full green 252, not 255.
void Ebenen_Trennen_565(const uint16_t* quelle, uint8_t* rot, uint8_t* gruen, uint8_t* blau, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    const uint16_t p = quelle[i];
    rot[i] = static_cast<uint8_t>((p & 0xF800) >> 8);
    gruen[i] = static_cast<uint8_t>((p & 0x07E0) >> 3);
    blau[i] = static_cast<uint8_t>((p & 0x1F) << 3);
  }
}

// Green has five bits here as well, so all three channels reach 248 at most; bit 15 is ignored.
void Ebenen_Trennen_555(const uint16_t* quelle, uint8_t* rot, uint8_t* gruen, uint8_t* blau, int32_t n) {
  for (int32_t i = 0; i < n; ++i) {
    const uint16_t p = quelle[i];
    rot[i] = static_cast<uint8_t>((p & 0x7C00) >> 7);
    gruen[i] = static_cast<uint8_t>((p & 0x03E0) >> 2);
    blau[i] = static_cast<uint8_t>((p & 0x1F) << 3);
  }
}

// Keeps the upper 5, 6 and 5 bits of the channels and drops the rest, so a pixel split by
// Ebenen_Trennen_565 comes back unchanged.
void Ebenen_Verbinden_565(uint16_t* ziel, const uint8_t* rot, const uint8_t* gruen, const uint8_t* blau, int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    ziel[i] = static_cast<uint16_t>(((rot[i] << 8) & 0xF800) | ((gruen[i] << 3) & 0x07E0) | ((blau[i] >> 3) & 0x1F));
}

void Ebenen_Verbinden_555(uint16_t* ziel, const uint8_t* rot, const uint8_t* gruen, const uint8_t* blau, int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    ziel[i] = static_cast<uint16_t>(((rot[i] << 7) & 0x7C00) | ((gruen[i] << 2) & 0x03E0) | ((blau[i] >> 3) & 0x1F));
}

// One point of a convolution: ebene names the plane's byte under the kernel's top left corner, and
// sprung leads from the end of a kernel row to the plane's next row. The weights are in 128ths. As
// the sum lives in a variable of the whole module, two threads must not filter at once.
void Filter_Punkt(uint32_t* ergebnis, const uint8_t* ebene, const int32_t* kern, int32_t kern_hoehe,
                  int32_t kern_breite, int32_t sprung) {
  filter_summe = 0;
  for (int32_t y = 0; y < kern_hoehe; ++y) {
    // Each product is shifted before it is added, so the fractions are lost one by one: nine
    // weights of 14 on values of 100 give 9 * 10 = 90, where shifting the whole sum would give 98.
    for (int32_t x = 0; x < kern_breite; ++x) filter_summe += (*kern++ * ebene[x]) >> 7;
    ebene += kern_breite + sprung;
  }
  *ergebnis = static_cast<uint32_t>(filter_summe < 0 ? 0 : filter_summe > 255 ? 255 : filter_summe);
}

void Ebene_Maximum(const uint8_t* quelle, uint8_t* ziel, int32_t breite, int32_t hoehe, int32_t ziel_pitch) {
  for (int32_t y = 0; y < hoehe; ++y) {
    for (int32_t x = 0; x < breite; ++x, ++quelle, ++ziel)
      if (*quelle > *ziel) *ziel = *quelle;
    // The source rows lie close together; only the target has a pitch to make up for.
    ziel += ziel_pitch - breite;
  }
}

namespace {

// The run-length row walk shared by the three encodings: `steuer` reads one
// control unit (advancing the data) and gives (is a run, count); `kopie` writes
// k pixels of a run starting at column x. Runs are cut at the row end, their
// data still consumed.
template <typename Pixel, typename Steuer, typename Kopie>
const uint8_t* rle_zeilen(const uint8_t* daten, Pixel* ziel, int32_t breite, int32_t hoehe, int32_t ziel_sprung,
                          Steuer steuer, Kopie kopie) {
  for (int32_t y = 0; y < hoehe; ++y) {
    int32_t x = 0;
    // A unit that is no run skips n pixels and leaves the target as it was. What exceeds the row
    // is not carried over: at column 7 of 10 a run of 5 writes 3 pixels, consumes 5 bytes, and the
    // next unit begins the next row.
    while (x < breite) {
      bool lauf = false;
      const int32_t n = steuer(daten, lauf);
      if (lauf) {
        kopie(ziel + x, daten, n < breite - x ? n : breite - x);
        daten += n;
      }
      x += n;
    }
    // ziel_sprung counts pixels of the target's type, not bytes.
    ziel += breite + ziel_sprung;
  }
  // Points just behind the last data consumed.
  return daten;
}

int32_t steuer_byte(const uint8_t*& d, bool& lauf) {
  const uint8_t c = *d++;
  // The top bit marks a run, the other seven give the count: 0x83 copies 3 pixels, 0x05 skips 5.
  lauf = (c & 0x80) != 0;
  return c & 0x7F;
}

int32_t steuer_wort(const uint8_t*& d, bool& lauf) {
  const uint16_t c = Le16_Lesen(d);
  d += 2;
  // As in steuer_byte with 15 bits of count: 0x8003 copies 3 pixels, and one unit can cover 32767.
  lauf = (c & 0x8000) != 0;
  return c & 0x7FFF;
}

void bytes_kopieren(uint8_t* z, const uint8_t* q, int32_t k) { std::memcpy(z, q, static_cast<std::size_t>(k)); }

}  // namespace

const uint8_t* Zeilen_RLE8_Byte(const uint8_t* daten, uint8_t* ziel, int32_t breite, int32_t hoehe,
                                int32_t ziel_sprung) {
  return rle_zeilen(daten, ziel, breite, hoehe, ziel_sprung, steuer_byte, bytes_kopieren);
}

// The 16 is the width of the control unit; the pixels are still single bytes.
const uint8_t* Zeilen_RLE16_Byte(const uint8_t* daten, uint8_t* ziel, int32_t breite, int32_t hoehe,
                                 int32_t ziel_sprung) {
  return rle_zeilen(daten, ziel, breite, hoehe, ziel_sprung, steuer_wort, bytes_kopieren);
}

const uint8_t* Zeilen_RLE16_Pal(const uint8_t* daten, uint16_t* ziel, int32_t breite, int32_t hoehe,
                                int32_t ziel_sprung, const uint16_t* palette) {
  return rle_zeilen(daten, ziel, breite, hoehe, ziel_sprung, steuer_wort,
                    [palette](uint16_t* z, const uint8_t* q, int32_t k) {
                      // Each data byte is an index, so a run of k takes k bytes of data but fills
                      // 2k bytes of target. The palette must reach up to the highest index used.
                      for (int32_t i = 0; i < k; ++i) z[i] = palette[q[i]];
                    });
}

// Stores the high byte first whatever the machine's own order: 0x1234 becomes 12 34. Bits above
// the lower 16 are dropped, and the target needs no alignment.
void Wert_16_Umgedreht(uint32_t wert, void* ziel) {
  const uint8_t b[2] = {static_cast<uint8_t>(wert >> 8), static_cast<uint8_t>(wert)};
  std::memcpy(ziel, b, 2);
}

void Wert_32_Umgedreht(uint32_t wert, void* ziel) {
  const uint8_t b[4] = {static_cast<uint8_t>(wert >> 24), static_cast<uint8_t>(wert >> 16),
                        static_cast<uint8_t>(wert >> 8), static_cast<uint8_t>(wert)};
  std::memcpy(ziel, b, 4);
}
