// Writer of resource containers, for the demo generator and the tests only: the
// game itself never writes a container. It lays the entries out exactly as the
// reader (graphics/resfile.h) expects them, field by field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Bitmap;
struct Sprite;
struct Font;

using Resf_Bytes = std::vector<uint8_t>;

// One graphic entry. `daten` holds the pixel data as stored: raw rows
// (little-endian for 15/16 bits) with method 0, else the packed stream.
struct Resf_Grafik {
  int32_t breite = 0, hoehe = 0;
  int32_t platz_x = 0, platz_y = 0;
  uint32_t packbar = 0;
  uint32_t tiefe = 16;
  uint32_t methode = 0;
  Resf_Bytes daten;
  Resf_Bytes palette;  // 768 bytes, written for 8-bit pictures only
  bool mit_maske = false;
  Resf_Bytes maske;  // written with its size when mit_maske
  bool mit_begleitbild = false;
  uint32_t begleit_breite = 0, begleit_hoehe = 0;
  Resf_Bytes begleitbild;
  bool mit_ebene = false;
  std::vector<uint16_t> ebene;  // width x height values
};

// Raw rows and mask of an unpacked bitmap as a method-0 graphic.
Resf_Grafik Resf_Grafik_Aus_Bitmap(const Bitmap* bitmap);

// Packs the raw rows of a graphic with method 4 (LZSS) or 5 (backwards LZ);
// packable marks it as one the loader may keep packed in memory.
void Resf_Grafik_Packen(Resf_Grafik& g, uint32_t methode, bool packbar);

Resf_Bytes Resf_Grafik_Payload(const Resf_Grafik& g);
// The stored record of a sprite: 36-byte header, row-end table, data.
Resf_Bytes Resf_Sprite_Block(const Sprite* sprite);
// A single sprite (type 40, and 61 with a palette): the six header words, then the record.
Resf_Bytes Resf_Sprite_Payload(const Sprite* sprite, int32_t hotspot_x, int32_t hotspot_y,
                               const Resf_Bytes* palette = nullptr);
Resf_Bytes Resf_Sprites_Payload(const std::vector<const Sprite*>& sprites);
Resf_Bytes Resf_Sound_Payload(const Resf_Bytes& daten);
Resf_Bytes Resf_Palette_Payload(const Resf_Bytes& palette);
// A cut-scene frame (type 50, kind 0): 8-bit pixels of width x height, stored
// raw or packed with method 4 or 5, a silent sound header and the palette.
Resf_Bytes Resf_Film_Payload(int32_t breite, int32_t hoehe, const Resf_Bytes& pixel, const Resf_Bytes& palette,
                             uint32_t methode);
// A font entry: the font file's fields with a one-byte sheet depth.
Resf_Bytes Resf_Font_Payload(const Font* font);

class Resf_Schreiber {
 public:
  // Puts an entry at directory index `index`; the indexes below it that are
  // still unused become empty entries.
  void Setzen(uint32_t index, int16_t typ, Resf_Bytes payload);
  // Appends an entry; returns its index.
  uint32_t Anhaengen(int16_t typ, Resf_Bytes payload);
  uint32_t Anzahl() const { return static_cast<uint32_t>(eintraege_.size()); }
  // The container: header, the payloads, then the directory and, when asked,
  // one 256-byte block per entry behind it; or the directory (and blocks) first.
  std::string Bauen(bool mit_256er_bloecken = false, bool verzeichnis_vorn = false) const;
  bool Schreiben(const std::string& native_pfad) const;

 private:
  struct Eintrag {
    int16_t typ;
    Resf_Bytes payload;
  };
  std::vector<Eintrag> eintraege_;
};
