/*
 * Turns bitmaps, sprites, sounds, palettes, cut-scene frames and fonts into the byte layout of
 * container entries and joins finished entries into one container. A graphic takes up to three
 * steps: raw rows from a bitmap, optional packing, then the payload; packing has to come first
 * because the payload stores the method and the packed size. The writer class keeps payloads in
 * index order and works out file offsets only in Bauen, when all sizes are known.
 */
#include "graphics/resf_schreiber.h"

#include <cstdio>
#include <cstring>

#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/resfile.h"
#include "graphics/sprite.h"
#include "platform/cmp.h"
#include "platform/le_bytes.h"
#include "platform/packer_encoder.h"

namespace {

void anfuegen(Resf_Bytes& b, const Resf_Bytes& d) { b.insert(b.end(), d.begin(), d.end()); }

}  // namespace

Resf_Grafik Resf_Grafik_Aus_Bitmap(const Bitmap* bm) {
  Resf_Grafik g;
  g.breite = bm->breite;
  g.hoehe = bm->hoehe;
  g.tiefe = bm->bits;
  const std::size_t n = Bitmap_Pixel_Groesse(bm);
  if (bm->bits == 8) {
    g.daten.assign(bm->pixel, bm->pixel + n);
  } else {
    // Each pixel is taken as a native 16-bit value and appended low byte first, so the stored
    // bytes don't depend on the host's byte order. memcpy avoids an unaligned access.
    for (std::size_t i = 0; i < n / 2; ++i) {
      uint16_t p;
      std::memcpy(&p, bm->pixel + 2 * i, 2);
      Le16_Anhaengen(g.daten, p);
    }
  }
  if (bm->maske != nullptr) {
    g.mit_maske = true;
    // The bits themselves; the reader takes masks only below the full block size.
    const std::size_t bytes = (static_cast<std::size_t>(bm->breite) * bm->hoehe + 7) / 8;
    g.maske.assign(bm->maske, bm->maske + bytes);
  }
  return g;
}

// Replaces the raw rows by the packed stream, so call it once per graphic; a second call would
// pack the stream itself. Whatever isn't LZSS is encoded as backwards LZ, while the method number
// is stored as given.
void Resf_Grafik_Packen(Resf_Grafik& g, uint32_t methode, bool packbar) {
  const int32_t cmp_methode = methode == RESF_METHODE_LZSS ? CMP_LZSS : CMP_LZ_RUECKWAERTS;
  g.daten = Packer_Kodieren(cmp_methode, g.daten.data(), g.daten.size());
  g.methode = methode;
  g.packbar = packbar ? 1 : 0;
}

// The order must match kopf_lesen and grafik_laden. After the 28 header bytes come data, palette,
// mask, companion picture and plane. These parts carry no tags, so the reader finds them by depth
// and flags alone.
Resf_Bytes Resf_Grafik_Payload(const Resf_Grafik& g) {
  Resf_Bytes b;
  Le16_Anhaengen(b, static_cast<uint16_t>(g.breite));
  Le16_Anhaengen(b, static_cast<uint16_t>(g.platz_x));
  Le16_Anhaengen(b, static_cast<uint16_t>(g.hoehe));
  Le16_Anhaengen(b, static_cast<uint16_t>(g.platz_y));
  Le32_Anhaengen(b, g.packbar);
  Le32_Anhaengen(b, g.tiefe);
  Le32_Anhaengen(b, g.methode);
  Le32_Anhaengen(b, (g.mit_maske ? RESF_FLAG_MASKE : 0) | (g.mit_begleitbild ? RESF_FLAG_BEGLEITBILD : 0) |
                        (g.mit_ebene ? RESF_FLAG_EBENE_16 : 0));
  Le32_Anhaengen(b, static_cast<uint32_t>(g.daten.size()));
  anfuegen(b, g.daten);
  if (g.tiefe == 8) {
    // The palette has no size word and the reader takes exactly 768 bytes, so a shorter one is
    // filled with zeros and a longer one cut.
    Resf_Bytes p = g.palette;
    p.resize(768);
    anfuegen(b, p);
  }
  if (g.mit_maske) {
    Le32_Anhaengen(b, static_cast<uint32_t>(g.maske.size()));
    anfuegen(b, g.maske);
  }
  if (g.mit_begleitbild) {
    Le32_Anhaengen(b, g.begleit_breite);
    Le32_Anhaengen(b, g.begleit_hoehe);
    anfuegen(b, g.begleitbild);
  }
  if (g.mit_ebene) {
    // The reader drops this word and derives the plane's length from width x height, so `ebene`
    // must hold exactly that many values.
    Le32_Anhaengen(b, 0);
    for (uint16_t v : g.ebene) Le16_Anhaengen(b, v);
  }
  return b;
}

Resf_Bytes Resf_Sprite_Block(const Sprite* s) {
  Resf_Bytes b;
  Le16_Anhaengen(b, static_cast<uint16_t>(s->breite));
  Le16_Anhaengen(b, static_cast<uint16_t>(s->hoehe));
  Le16_Anhaengen(b, static_cast<uint16_t>(s->hotspot_x));
  Le16_Anhaengen(b, static_cast<uint16_t>(s->hotspot_y));
  Le32_Anhaengen(b, 0);
  Le32_Anhaengen(b, s->anzahl);
  b.push_back(0);
  b.push_back(s->steuer_breite);
  Le16_Anhaengen(b, 0);
  b.push_back(s->gespiegelt);
  b.push_back(s->tiefe);
  Le16_Anhaengen(b, 0);
  Le32_Anhaengen(b, 0);  // the two pointers and the spare word hold no addresses in a file
  Le32_Anhaengen(b, 0);
  Le32_Anhaengen(b, 0);
  for (int32_t r = 0; r < s->hoehe; ++r) Le32_Anhaengen(b, s->zeilen_enden[r]);
  // n counts bytes: the sprite's units times the bytes per unit at its depth. The loop below
  // therefore runs over n / 2 words.
  const std::size_t n = static_cast<std::size_t>(s->anzahl) * Sprite_Einheit(s->tiefe);
  if (s->tiefe == 8) {
    b.insert(b.end(), s->daten, s->daten + n);
  } else {
    for (std::size_t i = 0; i < n / 2; ++i) {
      uint16_t w;
      std::memcpy(&w, s->daten + 2 * i, 2);
      Le16_Anhaengen(b, w);
    }
  }
  return b;
}

// The loader negates both hotspots and overwrites the record's own with them: 5 given here is
// loaded as -5.
Resf_Bytes Resf_Sprite_Payload(const Sprite* s, int32_t hotspot_x, int32_t hotspot_y, const Resf_Bytes* palette) {
  Resf_Bytes b;
  const Resf_Bytes block = Resf_Sprite_Block(s);
  Le32_Anhaengen(b, static_cast<uint32_t>(s->breite));
  Le32_Anhaengen(b, static_cast<uint32_t>(s->hoehe));
  Le32_Anhaengen(b, static_cast<uint32_t>(hotspot_x));
  Le32_Anhaengen(b, static_cast<uint32_t>(hotspot_y));
  Le32_Anhaengen(b, 0);
  Le32_Anhaengen(b, static_cast<uint32_t>(block.size()));
  anfuegen(b, block);
  if (palette != nullptr) {
    Resf_Bytes p = *palette;
    p.resize(768);
    anfuegen(b, p);
  }
  return b;
}

Resf_Bytes Resf_Sprites_Payload(const std::vector<const Sprite*>& sprites) {
  Resf_Bytes b;
  Le32_Anhaengen(b, static_cast<uint32_t>(sprites.size()));
  // Together with the count these make the six words that sprites_laden reads before the first
  // record.
  for (int i = 0; i < 5; ++i) Le32_Anhaengen(b, 0);
  for (const Sprite* s : sprites) {
    const Resf_Bytes block = Resf_Sprite_Block(s);
    Le32_Anhaengen(b, static_cast<uint32_t>(block.size()));
    anfuegen(b, block);
  }
  return b;
}

Resf_Bytes Resf_Sound_Payload(const Resf_Bytes& daten) {
  Resf_Bytes b;
  Le32_Anhaengen(b, static_cast<uint32_t>(daten.size()));
  anfuegen(b, daten);
  return b;
}

Resf_Bytes Resf_Palette_Payload(const Resf_Bytes& palette) {
  Resf_Bytes b;
  // The loader reads two words ahead of the colours and ignores them.
  Le32_Anhaengen(b, 0);
  Le32_Anhaengen(b, 0);
  Resf_Bytes p = palette;
  p.resize(768);
  anfuegen(b, p);
  return b;
}

Resf_Bytes Resf_Film_Payload(int32_t breite, int32_t hoehe, const Resf_Bytes& pixel, const Resf_Bytes& palette,
                             uint32_t methode) {
  Resf_Bytes daten = pixel;
  // An unknown method falls back to raw, so that the stored method number always describes the
  // bytes behind it.
  if (methode == RESF_METHODE_LZSS || methode == RESF_METHODE_LZ_RUECKWAERTS)
    daten = Packer_Kodieren(methode == RESF_METHODE_LZSS ? CMP_LZSS : CMP_LZ_RUECKWAERTS, pixel.data(), pixel.size());
  else
    methode = RESF_METHODE_ROH;
  Resf_Bytes b;
  Le32_Anhaengen(b, 0);  // kind 0: a frame
  Le32_Anhaengen(b, 0);
  Le32_Anhaengen(b, static_cast<uint32_t>(breite));
  Le32_Anhaengen(b, static_cast<uint32_t>(hoehe));
  // film_laden reads these 44 bytes as one block and hands them to its caller, so the length is
  // fixed even without sound.
  b.resize(b.size() + 44, 0);  // no sound of its own
  Le32_Anhaengen(b, 8);
  Le32_Anhaengen(b, methode);
  Le32_Anhaengen(b, static_cast<uint32_t>(daten.size()));
  anfuegen(b, daten);
  Resf_Bytes p = palette;
  p.resize(768);
  anfuegen(b, p);
  return b;
}

void Resf_Schreiber::Setzen(uint32_t index, int16_t typ, Resf_Bytes payload) {
  // Setting index 3 in an empty writer makes four entries, 0 to 2 empty. Setting an index again
  // replaces its entry.
  if (eintraege_.size() <= index) eintraege_.resize(index + 1, Eintrag{RESF_LEER, {}});
  eintraege_[index] = Eintrag{typ, std::move(payload)};
}

uint32_t Resf_Schreiber::Anhaengen(int16_t typ, Resf_Bytes payload) {
  eintraege_.push_back(Eintrag{typ, std::move(payload)});
  return static_cast<uint32_t>(eintraege_.size() - 1);
}

// Offsets count from the start of the file. With payloads of 10 and 20 bytes and the directory
// last, they are 12 and 22 and the directory starts at 42. With the directory first and no blocks,
// its 16 bytes push the payloads to 28 and 38.
std::string Resf_Schreiber::Bauen(bool mit_256er_bloecken, bool verzeichnis_vorn) const {
  const std::size_t n = eintraege_.size();
  const std::size_t verzeichnis_bytes = 8 * n + (mit_256er_bloecken ? 256 * n : 0);
  const std::size_t verzeichnis = verzeichnis_vorn ? 12 : [&] {
    std::size_t ende = 12;
    for (const Eintrag& e : eintraege_) ende += e.payload.size();
    return ende;
  }();
  std::size_t pos = verzeichnis_vorn ? 12 + verzeichnis_bytes : 12;
  Resf_Bytes dir;
  for (const Eintrag& e : eintraege_) {
    Le16_Anhaengen(dir, static_cast<uint16_t>(e.typ));
    // Two filler bytes bring the offset to byte 4 of the 8-byte entry, where the reader takes it.
    Le16_Anhaengen(dir, 0);
    Le32_Anhaengen(dir, static_cast<uint32_t>(pos));
    pos += e.payload.size();
  }
  // The entries fill 8 * n bytes so far; this adds the zeroed 256-byte blocks, if asked for. A
  // leading directory needs its full length here, as `pos` already counts it.
  dir.resize(verzeichnis_bytes, 0);

  Resf_Bytes b = {'R', 'E', 'S', 'F'};
  Le32_Anhaengen(b, Anzahl());
  Le32_Anhaengen(b, static_cast<uint32_t>(verzeichnis));
  if (verzeichnis_vorn) anfuegen(b, dir);
  for (const Eintrag& e : eintraege_) anfuegen(b, e.payload);
  if (!verzeichnis_vorn) anfuegen(b, dir);
  return std::string(b.begin(), b.end());
}

bool Resf_Schreiber::Schreiben(const std::string& native_pfad) const {
  const std::string inhalt = Bauen();
  std::FILE* f = std::fopen(native_pfad.c_str(), "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(inhalt.data(), 1, inhalt.size(), f) == inhalt.size();
  // Buffered data may fail to reach the disk only at fclose, so its result counts too. It stands
  // first so that the file is closed even after a short write.
  return std::fclose(f) == 0 && ok;
}

// font_laden skips the first four bytes and passes the same `true` when it reads the fields, so
// both calls must change together.
Resf_Bytes Resf_Font_Payload(const Font* font) { return Font_Bytes(font, true); }
