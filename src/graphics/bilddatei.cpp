/*
 * Reads PCX, BMP and TGA pictures into a buffer of the caller and writes TGA files. Each format
 * has a header parser that fills a small struct, a decoder that works on bytes in memory, and thin
 * file functions that load the whole file and pass it on. A caller asks for the size first,
 * provides a buffer, and decodes with exactly that width and height, since the decoders refuse a
 * different size. Pixels come out top row first, whatever order the file stores. A decoder that
 * fails midway returns 0 but may leave the buffer partly filled.
 */
#include "graphics/bilddatei.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "host/host.h"

namespace {

// Far above any picture the game imports (a 1024 x 768 24-bit BMP is 2.3 MB),
// low enough that no decoding block can exhaust memory.
constexpr std::size_t kMaxDatei = std::size_t{64} << 20;
constexpr std::size_t kMaxBlock = std::size_t{64} << 20;

// Built byte by byte, so neither the host's byte order nor the alignment of p matters: the bytes
// 34 12 give 0x1234. The caller has to know that the bytes exist.
uint32_t le16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t le32(const uint8_t* p) { return le16(p) | le16(p + 2) << 16; }
// The cast through int16_t extends the sign, so FF FF becomes -1 and not 65535.
int32_t le16s(const uint8_t* p) { return static_cast<int16_t>(le16(p)); }
int32_t le32s(const uint8_t* p) { return static_cast<int32_t>(le32(p)); }

// Keeps the upper 5, 6 and 5 bits of channels in 0..255: r 255, g 128, b 0 gives 0xF800 | 0x0400 =
// 0xFC00.
uint16_t rgb565(uint32_t r, uint32_t g, uint32_t b) {
  return static_cast<uint16_t>(((r << 8) & 0xF800) | ((g << 3) & 0x07E0) | ((b >> 3) & 0x1F));
}
// Green keeps five bits here and the top bit stays clear, so white is 0x7FFF.
uint16_t rgb555(uint32_t r, uint32_t g, uint32_t b) {
  return static_cast<uint16_t>(((r << 7) & 0x7C00) | ((g << 2) & 0x03E0) | ((b >> 3) & 0x1F));
}

// An empty file counts as read and yields an empty vector, which the header parsers then refuse
// for its length. After a false result the contents of `bytes` mean nothing.
bool datei_lesen(const char* name, std::vector<uint8_t>& bytes) {
  if (name == nullptr) return false;
  std::FILE* f = host::open_file(name, "rb");
  if (f == nullptr) return false;
  // Failures are carried along in ok instead of returning, so that the file is still closed below.
  bool ok = std::fseek(f, 0, SEEK_END) == 0;
  const long groesse = ok ? std::ftell(f) : -1;
  // ftell reports failure as -1; the sign is tested before the cast, which would turn it into a
  // huge size. The limit comes before the resize.
  ok = ok && groesse >= 0 && static_cast<std::size_t>(groesse) <= kMaxDatei && std::fseek(f, 0, SEEK_SET) == 0;
  if (ok) {
    bytes.resize(static_cast<std::size_t>(groesse));
    ok = bytes.empty() || std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
  }
  std::fclose(f);
  return ok;
}

// ---- PCX ----

constexpr std::size_t kPcxKopf = 128;
// 256 colours of three bytes each, the last bytes of an 8-bit file.
constexpr std::size_t kPcxPalette = 768;

// A decoded row holds its planes one after another. With 12 bytes per line and a width of 10, red
// starts at byte 0, green at 12 and blue at 24, and the last two bytes of each plane are padding.
struct Pcx {
  int32_t breite = 0, hoehe = 0;
  int32_t zeilen_bytes = 0;  // bytes per line of one plane
  int ebenen = 0;
  bool acht_bit = false;
  bool lauflaenge = false;
};

// False when the bytes hold no header; *ok tells whether it is a kind we read.
bool pcx_kopf(const uint8_t* d, std::size_t n, Pcx* k, bool* ok) {
  *ok = false;
  if (d == nullptr || n < kPcxKopf) return false;
  // The corners are inclusive: left 0 and right 319 make a width of 320. Swapped corners give zero
  // or less and fail the size test at the end.
  k->breite = le16s(d + 8) - le16s(d + 4) + 1;
  k->hoehe = le16s(d + 10) - le16s(d + 6) + 1;
  k->zeilen_bytes = static_cast<int32_t>(le16(d + 66));
  k->lauflaenge = d[2] != 0;
  const int bits = d[3], ebenen = d[65];
  if (d[1] == 5 && bits == 8 && ebenen == 1) {
    k->acht_bit = true, k->ebenen = 1;
    // Without this test the decoder's data length, the file size less palette and header, would
    // wrap below zero.
    if (n < kPcxKopf + kPcxPalette) return true;
  } else if ((bits == 24 || bits == 8) && ebenen == 3) {
    k->acht_bit = false, k->ebenen = 3;
  } else {
    // An unsupported kind still counts as a header, so its size can be reported while *ok stays
    // false.
    return true;
  }
  // A row holds at least the picture's width in each plane.
  *ok = k->breite > 0 && k->hoehe > 0 && k->zeilen_bytes >= k->breite &&
        static_cast<std::size_t>(k->zeilen_bytes) * k->ebenen * k->hoehe <= kMaxBlock;
  return true;
}

// The picture data into a block of all rows and planes. A run that would pass
// the block's end is dropped and ends the data; data that end before the block
// is full are a damaged file.
bool pcx_block(const uint8_t* daten, std::size_t n, bool lauflaenge, std::vector<uint8_t>& block) {
  const std::size_t soll = block.size();
  if (!lauflaenge) {
    // Surplus bytes behind the picture are ignored; too few are an error.
    if (n < soll) return false;
    std::memcpy(block.data(), daten, soll);
    return true;
  }
  std::size_t aus = 0, i = 0;
  while (aus < soll) {
    if (i >= n) return false;
    std::size_t anzahl = 1;
    uint8_t wert = daten[i++];
    // From 0xC0 up, the low six bits are a count and the next byte is the value: C5 07 writes five
    // bytes of 7. A single pixel of value 0xC0 or more therefore has to be stored as a run of one.
    // A count of 0 writes nothing.
    if (wert >= 0xC0) {
      if (i >= n) return false;
      anzahl = wert & 0x3F;
      wert = daten[i++];
    }
    // Leaves the loop with success; the remaining bytes keep the zeros the caller's vector was
    // created with.
    if (anzahl > soll - aus) break;
    std::memset(block.data() + aus, wert, anzahl);
    aus += anzahl;
  }
  return true;
}

// ---- BMP ----

struct Bmp {
  int32_t breite = 0, hoehe = 0;
  bool von_oben = false;
  int bits = 0;
  std::size_t daten = 0, zeile = 0;  // offset of the pixels, bytes per padded row
  std::size_t tabelle = 0;           // offset of the colour table
  uint32_t farben = 0;               // entries in the colour table
};

// True means a BMP header was found. *ok is set only after the rows and the colour table are known
// to lie inside the file, and BMP_Dekodieren relies on that for its offsets.
bool bmp_kopf(const uint8_t* d, std::size_t n, Bmp* k, bool* ok) {
  *ok = false;
  if (d == nullptr || n < 54 || d[0] != 'B' || d[1] != 'M') return false;
  const uint32_t kopf = le32(d + 14);
  k->breite = le32s(d + 18);
  const int32_t h = le32s(d + 22);
  k->von_oben = h < 0;
  // INT32_MIN has no positive counterpart; as 0 it is refused with the empty pictures below.
  k->hoehe = h == INT32_MIN ? 0 : (h < 0 ? -h : h);
  k->bits = static_cast<int>(le16(d + 28));
  const uint32_t kompression = le32(d + 30);
  const uint32_t benutzt = le32(d + 46);
  k->daten = le32(d + 10);
  // The info header varies in length, so the colour table's place follows from its size field,
  // after the 14 bytes of file header.
  k->tabelle = 14 + static_cast<std::size_t>(kopf);
  if (kopf < 40 || k->tabelle > n || kompression != 0 || (k->bits != 8 && k->bits != 24)) return true;
  if (k->breite <= 0 || k->hoehe <= 0) return true;
  // Rows are padded to a multiple of four bytes: 10 pixels of 24 bits need 30 bytes and take 32.
  k->zeile = ((static_cast<std::size_t>(k->breite) * (k->bits / 8)) + 3) & ~std::size_t{3};
  // The offset is compared with n before it is subtracted, as n - daten would wrap otherwise.
  if (k->zeile * k->hoehe > kMaxBlock || k->daten > n || k->zeile * k->hoehe > n - k->daten) return true;
  if (k->bits == 8) {
    // A count of 0 stands for the full table, and a count above 256 is treated the same way.
    k->farben = benutzt >= 1 && benutzt <= 256 ? benutzt : 256;
    if (k->tabelle + 4 * std::size_t{k->farben} > n) return true;
  }
  *ok = true;
  return true;
}

// ---- TGA ----

constexpr std::size_t kTgaKopf = 18;

struct Tga {
  int32_t breite = 0, hoehe = 0, tiefe = 0;
  int typ = 0, karten_typ = 0;
  uint32_t karte_erster = 0, karte_laenge = 0;
  int karte_bits = 0;
  bool von_oben = false;
  std::size_t karte = 0, daten = 0;  // offsets of the colour map and the pixels
};

// Gives no verdict on the kind, unlike the other two parsers; tga_lesbar does that. The format has
// no signature at its start, so any 18 bytes pass here.
bool tga_kopf(const uint8_t* d, std::size_t n, Tga* k) {
  if (d == nullptr || n < kTgaKopf) return false;
  k->karten_typ = d[1];
  k->typ = d[2];
  k->karte_erster = le16(d + 3);
  k->karte_laenge = le16(d + 5);
  k->karte_bits = d[7];
  k->breite = static_cast<int32_t>(le16(d + 12));
  k->hoehe = static_cast<int32_t>(le16(d + 14));
  k->tiefe = d[16];
  k->von_oben = (d[17] & 0x20) != 0;
  // The id text, whose length is the first byte, lies between header and colour map.
  k->karte = kTgaKopf + d[0];
  // A map in front of true-colour pixels has to be skipped too. Entry bits round up to whole
  // bytes, so 15 bits take 2.
  k->daten = k->karte + (k->karten_typ != 0 ? std::size_t{k->karte_laenge} * ((k->karte_bits + 7) / 8) : 0);
  return true;
}

// Colour-mapped 8 bits (24-bit map entries that fit a 256-entry palette) or
// true colour of 24 or 32 bits, with all pixels inside the file.
bool tga_lesbar(const Tga& k, std::size_t n) {
  if (k.breite <= 0 || k.hoehe <= 0) return false;
  if (k.typ == 1) {
    // The sum keeps the decoder's writes inside a 256-entry palette: first 16 with length 240
    // fits, length 241 does not.
    if (k.karten_typ != 1 || k.tiefe != 8 || k.karte_bits != 24 || k.karte_erster + k.karte_laenge > 256) return false;
  } else if (k.typ != 2 || (k.tiefe != 24 && k.tiefe != 32)) {
    return false;
  }
  const std::size_t bytes = std::size_t{static_cast<uint32_t>(k.breite)} * k.hoehe * (k.tiefe / 8);
  // The map ends where the pixels begin, so this bound covers the map as well.
  return k.daten <= n && bytes <= n - k.daten;
}

bool datei_schreiben(const char* name, const std::vector<uint8_t>& bytes) {
  if (name == nullptr) return false;
  std::FILE* f = host::open_file(name, "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose stands first so that it runs after a short write too. Its result counts because
  // buffered bytes may reach the disk only then.
  return std::fclose(f) == 0 && ok;
}

// Low byte first; bits above 16 are lost, so callers have to limit the value.
void le16_anhaengen(std::vector<uint8_t>& aus, uint32_t v) {
  aus.push_back(static_cast<uint8_t>(v));
  aus.push_back(static_cast<uint8_t>(v >> 8));
}

}  // namespace

// ---- byte-level readers ----

int PCX_Kopf_Pruefen(const uint8_t* daten, std::size_t groesse, int32_t* breite, int32_t* hoehe) {
  Pcx k;
  bool ok = false;
  if (!pcx_kopf(daten, groesse, &k, &ok)) return 0;
  // The size is handed out even when the result is 0 for an unsupported kind; without a header the
  // targets stay untouched.
  if (breite) *breite = k.breite;
  if (hoehe) *hoehe = k.hoehe;
  return ok ? 1 : 0;
}

// `pixel` has to hold breite * hoehe values without row padding. The size must match the file's
// because the buffer was made for it.
int PCX_Dekodieren(const uint8_t* daten, std::size_t groesse, uint16_t* pixel, int32_t breite, int32_t hoehe) {
  Pcx k;
  bool ok = false;
  if (pixel == nullptr || !pcx_kopf(daten, groesse, &k, &ok) || !ok || k.breite != breite || k.hoehe != hoehe) return 0;
  const std::size_t zeile = static_cast<std::size_t>(k.zeilen_bytes) * k.ebenen;
  std::vector<uint8_t> block(zeile * k.hoehe);
  // The 8-bit kind's palette closes the file and is no picture data.
  const std::size_t ende = k.acht_bit ? groesse - kPcxPalette : groesse;
  if (!pcx_block(daten + kPcxKopf, ende - kPcxKopf, k.lauflaenge, block)) return 0;
  const uint8_t* palette = daten + groesse - kPcxPalette;
  uint16_t* aus = pixel;
  for (int32_t y = 0; y < hoehe; ++y) {
    // Steps by the stored row length, while x stops at the picture's width, so the padding is
    // never shown.
    const uint8_t* z = block.data() + static_cast<std::size_t>(y) * zeile;
    for (int32_t x = 0; x < breite; ++x) {
      if (k.acht_bit) {
        // The index is one byte, so the highest access is 3 * 255 + 2 = 767, the palette's last
        // byte.
        const uint8_t* c = palette + 3 * z[x];
        *aus++ = rgb565(c[0], c[1], c[2]);
      } else {
        *aus++ = rgb565(z[x], z[k.zeilen_bytes + x], z[2 * k.zeilen_bytes + x]);
      }
    }
  }
  return 1;
}

int BMP_Kopf_Pruefen(const uint8_t* daten, std::size_t groesse, int32_t* breite, int32_t* hoehe) {
  Bmp k;
  bool ok = false;
  if (!bmp_kopf(daten, groesse, &k, &ok)) return 0;
  if (breite) *breite = k.breite;
  if (hoehe) *hoehe = k.hoehe;
  return ok ? 1 : 0;
}

int BMP_Dekodieren(const uint8_t* daten, std::size_t groesse, uint16_t* pixel, int32_t breite, int32_t hoehe) {
  Bmp k;
  bool ok = false;
  if (pixel == nullptr || !bmp_kopf(daten, groesse, &k, &ok) || !ok || k.breite != breite || k.hoehe != hoehe) return 0;
  const uint8_t* tabelle = daten + k.tabelle;
  for (int32_t y = 0; y < hoehe; ++y) {
    // Files stored bottom row first are turned over: with a height of 100, target row 0 comes from
    // stored row 99.
    const int32_t gespeichert = k.von_oben ? y : hoehe - 1 - y;
    const uint8_t* z = daten + k.daten + static_cast<std::size_t>(gespeichert) * k.zeile;
    uint16_t* aus = pixel + static_cast<std::size_t>(y) * breite;
    for (int32_t x = 0; x < breite; ++x) {
      if (k.bits == 8 && z[x] >= k.farben) return 0;  // an index past the colour table
      // Table entries are four bytes and pixels three, both starting with blue, green, red; hence
      // c[2] goes in as red.
      const uint8_t* c = k.bits == 8 ? tabelle + 4 * std::size_t{z[x]} : z + 3 * x;
      aus[x] = rgb565(c[2], c[1], c[0]);
    }
  }
  return 1;
}

int TGA_Kopf_Pruefen(const uint8_t* daten, std::size_t groesse, int32_t* breite, int32_t* hoehe, int32_t* tiefe) {
  Tga k;
  if (!tga_kopf(daten, groesse, &k)) return 0;
  if (breite) *breite = k.breite;
  if (hoehe) *hoehe = k.hoehe;
  if (tiefe) *tiefe = k.tiefe;
  return 1;
}

// The depth decides what `pixel` points to: bytes for 8, 16-bit values for 15 and 16, three bytes
// per pixel for 24. A colour-mapped file also needs a palette of 768 bytes, of which only the
// entries in the file's map are written.
int TGA_Dekodieren(const uint8_t* daten, std::size_t groesse, int32_t breite, int32_t hoehe, int tiefe, void* pixel,
                   uint8_t* palette) {
  Tga k;
  if (pixel == nullptr || !tga_kopf(daten, groesse, &k) || !tga_lesbar(k, groesse) || k.breite != breite ||
      k.hoehe != hoehe)
    return 0;
  const bool karte = k.typ == 1;
  // Mapped files convert to 8, 15 or 16 bits, 24-bit files to 24, 15 or 16, and 32-bit files to 16
  // only.
  const bool passt = karte ? (tiefe == 8 || tiefe == 15 || tiefe == 16)
                           : (k.tiefe == 24 ? (tiefe == 24 || tiefe == 15 || tiefe == 16) : tiefe == 16);
  if (!passt || (karte && palette == nullptr)) return 0;
  if (karte) {
    // Filled before the pixels, since the 15 and 16-bit targets look their colours up in it. The
    // file's blue, green, red order is swapped.
    for (uint32_t i = 0; i < k.karte_laenge; ++i) {
      const uint8_t* e = daten + k.karte + 3 * i;
      uint8_t* p = palette + 3 * (k.karte_erster + i);
      p[0] = e[2], p[1] = e[1], p[2] = e[0];
    }
  }
  const int quell_bpp = k.tiefe / 8;
  for (int32_t y = 0; y < hoehe; ++y) {
    const int32_t gespeichert = k.von_oben ? y : hoehe - 1 - y;
    const uint8_t* z = daten + k.daten + static_cast<std::size_t>(gespeichert) * breite * quell_bpp;
    const std::size_t zeile = static_cast<std::size_t>(y) * breite;
    // Only a 24-bit source gets here, so whole rows can be copied; the bytes keep the file's blue,
    // green, red order.
    if (tiefe == 24) {
      std::memcpy(static_cast<uint8_t*>(pixel) + zeile * 3, z, static_cast<std::size_t>(breite) * 3);
      continue;
    }
    for (int32_t x = 0; x < breite; ++x) {
      uint32_t r, g, b;
      if (karte) {
        const uint32_t index = z[x];
        // An index outside the map has no colour: the file is damaged.
        if (index < k.karte_erster || index >= k.karte_erster + k.karte_laenge) return 0;
        if (tiefe == 8) {
          static_cast<uint8_t*>(pixel)[zeile + x] = static_cast<uint8_t>(index);
          continue;
        }
        r = palette[3 * index], g = palette[3 * index + 1], b = palette[3 * index + 2];
      } else {
        // With 32 bits the step is four bytes and the fourth is not used.
        const uint8_t* c = z + x * quell_bpp;
        b = c[0], g = c[1], r = c[2];
      }
      static_cast<uint16_t*>(pixel)[zeile + x] = tiefe == 15 ? rgb555(r, g, b) : rgb565(r, g, b);
    }
  }
  return 1;
}

// ---- the file functions ----

int PCX_Kopf_Lesen(const char* datei, int32_t* breite, int32_t* hoehe) {
  std::vector<uint8_t> d;
  return datei_lesen(datei, d) ? PCX_Kopf_Pruefen(d.data(), d.size(), breite, hoehe) : 0;
}

int PCX_Laden(const char* datei, uint16_t* pixel, int32_t breite, int32_t hoehe, int tiefe) {
  std::vector<uint8_t> d;
  // Another depth is refused before the file is opened.
  if (tiefe != 16 || !datei_lesen(datei, d)) return 0;
  return PCX_Dekodieren(d.data(), d.size(), pixel, breite, hoehe);
}

int BMP_Kopf_Lesen(const char* datei, int32_t* breite, int32_t* hoehe) {
  std::vector<uint8_t> d;
  return datei_lesen(datei, d) ? BMP_Kopf_Pruefen(d.data(), d.size(), breite, hoehe) : 0;
}

int BMP_Laden(const char* datei, uint16_t* pixel, int32_t breite, int32_t hoehe, int tiefe) {
  std::vector<uint8_t> d;
  if (tiefe != 16 || !datei_lesen(datei, d)) return 0;
  return BMP_Dekodieren(d.data(), d.size(), pixel, breite, hoehe);
}

int Clipboard_Bild_Holen(int32_t*, int32_t*) { return 0; }

int Clipboard_Bild_Bits(uint16_t*, int32_t, int32_t, int) { return 0; }

int TGA_Kopf_Lesen(const char* datei, int32_t* breite, int32_t* hoehe, int32_t* tiefe) {
  std::vector<uint8_t> d;
  return datei_lesen(datei, d) ? TGA_Kopf_Pruefen(d.data(), d.size(), breite, hoehe, tiefe) : 0;
}

int TGA_Laden(const char* datei, int32_t breite, int32_t hoehe, int tiefe, void* pixel, uint8_t* palette) {
  std::vector<uint8_t> d;
  return datei_lesen(datei, d) ? TGA_Dekodieren(d.data(), d.size(), breite, hoehe, tiefe, pixel, palette) : 0;
}

// `tiefe` describes the memory layout: 8 is written with its palette, the others as 24 bits. The
// whole file is built in memory first, so a call refused by the tests below leaves an existing
// file alone.
int TGA_Speichern(const char* datei, int32_t breite, int32_t hoehe, const void* pixel, int tiefe,
                  const uint8_t* palette) {
  if (tiefe != 8 && tiefe != 15 && tiefe != 16 && tiefe != 24) return 0;
  // The header has two bytes each for width and height, hence the limit of 0xFFFF.
  if (pixel == nullptr || breite <= 0 || hoehe <= 0 || breite > 0xFFFF || hoehe > 0xFFFF) return 0;
  if (tiefe == 8 && palette == nullptr) return 0;
  const auto w = static_cast<std::size_t>(breite), h = static_cast<std::size_t>(hoehe);
  std::vector<uint8_t> aus;
  // Room for the largest case; 8-bit pictures use less.
  aus.reserve(kTgaKopf + 768 + w * h * 3);
  aus.push_back(0);                   // id length
  aus.push_back(tiefe == 8 ? 1 : 0);  // colour-map type
  aus.push_back(tiefe == 8 ? 1 : 2);  // image type
  le16_anhaengen(aus, 0);             // first map entry
  le16_anhaengen(aus, tiefe == 8 ? 256 : 0);
  aus.push_back(tiefe == 8 ? 24 : 0);  // map entry size
  le16_anhaengen(aus, 0);              // origin
  le16_anhaengen(aus, 0);
  le16_anhaengen(aus, static_cast<uint32_t>(breite));
  le16_anhaengen(aus, static_cast<uint32_t>(hoehe));
  aus.push_back(tiefe == 8 ? 8 : 24);
  // 24-bit data go out as they lie in memory, top row first; the descriptor
  // says so, so that reading them back gives the same picture.
  aus.push_back(tiefe == 24 ? 0x20 : 0);
  if (tiefe == 8) {
    for (int i = 0; i < 256; ++i) {
      // The caller's palette is red, green, blue, and the file wants blue first.
      aus.push_back(palette[3 * i + 2]);
      aus.push_back(palette[3 * i + 1]);
      aus.push_back(palette[3 * i]);
    }
    const auto* px = static_cast<const uint8_t*>(pixel);
    // Bottom row first, matching the descriptor 0 written above. The test before the decrement
    // lets the unsigned y reach row 0 and then stop.
    for (std::size_t y = h; y-- > 0;) aus.insert(aus.end(), px + y * w, px + (y + 1) * w);
  } else if (tiefe == 24) {
    const auto* px = static_cast<const uint8_t*>(pixel);
    aus.insert(aus.end(), px, px + w * h * 3);
  } else {
    const auto* px = static_cast<const uint16_t*>(pixel);
    for (std::size_t y = h; y-- > 0;) {
      for (std::size_t x = 0; x < w; ++x) {
        const uint32_t p = px[y * w + x];
        const bool t15 = tiefe == 15;
        // The bits move to the top of the byte and the low ones stay zero, so the full blue 31
        // becomes 248. Reading back at the same depth drops those low bits again and returns the
        // same pixel.
        aus.push_back(static_cast<uint8_t>((p & 0x1F) << 3));
        aus.push_back(static_cast<uint8_t>(t15 ? (p & 0x03E0) >> 2 : (p & 0x07E0) >> 3));
        aus.push_back(static_cast<uint8_t>(t15 ? (p & 0x7C00) >> 7 : (p & 0xF800) >> 8));
      }
    }
  }
  return datei_schreiben(datei, aus) ? 1 : 0;
}
