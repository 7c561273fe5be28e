// Loads every entry of a fuzzed resource container at each depth, with the
// keep-packed switch on and off, and unpacks what stays packed.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_ordner.h"
#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/resfile.h"
#include "graphics/sprite.h"
#include "platform/speicher.h"

namespace {

// Releases what one load returned, by the entry's type; null is ignored, so a refused load needs
// no check by the caller. `extra` must be the buffer passed to that same load, and `art` matters
// only for films.
void freigeben(int typ, void* objekt, const uint8_t* extra, int32_t art) {
  if (objekt == nullptr) return;
  switch (typ) {
    case RESF_GRAFIK: Bitmap_Befreien(static_cast<Bitmap*>(objekt)); break;
    case RESF_SPRITES: {
      auto** feld = static_cast<Sprite**>(objekt);
      // The sprite count is read as an int32 from the start of `extra`, hence the caller's 4-byte
      // alignment.
      const int32_t n = *reinterpret_cast<const int32_t*>(extra);
      for (int32_t i = 0; i < n; ++i) Sprite_Befreien(feld[i]);
      Speicher_Befreien(feld);
      break;
    }
    case RESF_SPRITE:
    case RESF_SPRITE_PAL: Sprite_Befreien(static_cast<Sprite*>(objekt)); break;
    case RESF_FILM:
      // Only kind 0 is released as a bitmap; any other value, the -1 of an unread kind included,
      // counts as a sprite.
      if (art != 0)
        Sprite_Befreien(static_cast<Sprite*>(objekt));
      else
        Bitmap_Befreien(static_cast<Bitmap*>(objekt));
      break;
    case RESF_FONT: Font_Befreien(static_cast<Font*>(objekt)); break;
    default: Speicher_Befreien(objekt);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static const std::string pfad = fuzz_ordner::pfad("resfile") + "/eingabe.res";
  std::FILE* f = std::fopen(pfad.c_str(), "wb");
  if (f == nullptr) return 0;
  std::fwrite(daten, 1, groesse, f);
  std::fclose(f);

  const int h = Init_ResFile(pfad.c_str());
  if (h < 0) return 0;
  // Handles 0 and 1 number their entries from RESFILE_NUMMER_VERSATZ, later handles from 0.
  const int basis = h < 2 ? RESFILE_NUMMER_VERSATZ : 0;
  const int anzahl = ResFile_Anzahl(h) < 64 ? ResFile_Anzahl(h) : 64;
  Bitmap ziel15;
  ziel15.bits = 15;
  for (int i = 0; i < anzahl; ++i) {
    const int nummer = basis + i;
    const int typ = ResFile_Typ(h, nummer);
    int32_t art = -1;
    if (typ == RESF_FILM) {
      std::FILE* d = Resource_Datei_Position(h, nummer, nullptr);
      uint8_t b[4] = {};
      // The kind is the entry's first four bytes, low byte first: 01 00 00 00 gives 1. A short
      // read leaves -1.
      if (d != nullptr && std::fread(b, 1, 4, d) == 4) art = b[0] | (b[1] << 8) | (b[2] << 16) | (b[3] << 24);
    }
    for (int tiefe : {16, 15, 8}) {
      if (tiefe == 15)
        Grafik_Gepackt_Halten_Setzen();
      else
        Grafik_Gepackt_Halten_Loeschen();
      // Only the 15-bit pass keeps pictures packed, and it alone has a target bitmap.
      Grafik_Ziel = tiefe == 15 ? &ziel15 : nullptr;
      alignas(4) uint8_t extra[1024] = {};
      extra[0] = 16;
      void* objekt = Load_Resource(h, nummer, tiefe, extra);
      // Unpacking yields a second bitmap, released here; the packed one is still released below.
      if (typ == RESF_GRAFIK && objekt != nullptr && static_cast<Bitmap*>(objekt)->gepackt)
        Bitmap_Befreien(Resource_Grafik_Entpacken(static_cast<Bitmap*>(objekt), tiefe));
      freigeben(typ, objekt, extra, art);
    }
  }
  // ziel15 ends with this call, so the global must not keep pointing at it.
  Grafik_Ziel = nullptr;
  Grafik_Gepackt_Halten_Loeschen();
  DeInit_ResFile(h);
  return 0;
}
