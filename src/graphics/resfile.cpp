/*
 * Opens resource containers in a fixed table of slots and turns their numbered entries into
 * bitmaps, sprites, sounds, fonts and palettes. Opening reads the directory into memory and keeps
 * the file open; a load looks the entry up, sets a bounds-checked reader on its offset and picks
 * the loader by the entry's type. Loads move the slot's file position and leave side results in
 * the global palette and placement, so a caller must use those before the next load. Loaded
 * objects are not kept here and belong to the caller. Most failures are logged and give null.
 */
#include "graphics/resfile.h"

#include <cstring>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/sprite.h"
#include "graphics/zeilen.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "platform/cmp.h"
#include "platform/debug.h"
#include "platform/le_bytes.h"
#include "platform/speicher.h"

// Set by palette entries, palette sprites and cut-scene frames. The palette of an 8-bit graphic
// goes only to the caller's buffer.
uint8_t Resource_Palette[768] = {};
// Placement from the last graphic header read. It is set before the pixels are loaded, so a failed
// load can change it too.
int32_t Resource_Platzierung_X = 0;
int32_t Resource_Platzierung_Y = 0;

// clang-format off
Resource_Zeile Resource_Datei_Tabelle[RESOURCE_ZEILEN] = {
    {"resf_scr.res", 0, -1}, {"data.bin", 1, -1}, {"werbung.res", 0, -1}, {"", -1, -1}, {"", -1, -1},
    {"", -1, -1},            {"", -1, -1},        {"", -1, -1},           {"", -1, -1}, {"", -1, -1},
    {"", -1, -1},            {"", -1, -1},        {"", -1, -1},           {"", -1, -1}, {"", -1, -1},
    {"", -1, -1},            {"", -1, -1},        {"", -1, -1},           {"", -1, -1}};
// clang-format on

namespace {

// The directory entry in memory. In the file it takes 8 bytes, two of them unused, so it is
// converted field by field and not read straight into this struct.
struct Eintrag {
  int16_t typ = 0;
  uint32_t offset = 0;
};

// An open slot has both the file and the directory; oeffnen sets them together and slot_schliessen
// clears them together. The code tests either one to see whether a slot is in use.
struct Slot {
  std::FILE* datei = nullptr;
  uint64_t groesse = 0;  // bytes of the file, the bound of every read
  uint32_t anzahl = 0;
  uint32_t verzeichnis_offset = 0;
  Eintrag* verzeichnis = nullptr;
  bool reserviert = false;  // kept for its start-up row
};

Slot slots[RESFILE_SLOTS];
// Number of open slots, raised by a successful oeffnen and lowered by DeInit_ResFile. At 0 the
// next init clears the whole table.
int offene = 0;

// Reads inside the file's bounds only; any read past the end fails and keeps
// failing, so a chain of reads needs one test at its end.
struct Leser {
  std::FILE* f;
  uint64_t groesse;
  uint64_t pos;
  bool ok;

  // A start behind the end fails at once, which keeps pos <= groesse while ok is true; the
  // subtraction in rest() depends on that.
  Leser(const Slot& s, uint64_t start) : f(s.datei), groesse(s.groesse), pos(start), ok(start <= s.groesse) {
    if (ok && std::fseek(f, static_cast<long>(start), SEEK_SET) != 0) ok = false;
  }
  uint64_t rest() const { return ok ? groesse - pos : 0; }
  bool bytes(void* ziel, uint64_t n) {
    // Comparing n with the rest, and not pos + n with the size, cannot overflow for a huge n from
    // a damaged file.
    if (!ok || n > rest()) return ok = false;
    if (n > 0 && std::fread(ziel, 1, static_cast<std::size_t>(n), f) != n) return ok = false;
    pos += n;
    return true;
  }
  bool ueberspringen(uint64_t n) {
    if (!ok || n > rest()) return ok = false;
    pos += n;
    if (std::fseek(f, static_cast<long>(pos), SEEK_SET) != 0) return ok = false;
    return true;
  }
  // A failed read gives 0, which may also be a stored value, so callers must test ok before they
  // rely on a 0.
  uint32_t u32() {
    uint8_t b[4] = {};
    return bytes(b, 4) ? Le32_Lesen(b) : 0;
  }
};

struct Grafik_Kopf {
  int32_t breite = 0, platz_x = 0, hoehe = 0, platz_y = 0;
  uint32_t packbar = 0, tiefe = 0, methode = 0, flags = 0, groesse = 0;
};

// Takes each field from its byte offset, which makes it independent of the host's byte order. The
// offsets mirror Resf_Grafik_Payload.
bool kopf_lesen(Leser& l, Grafik_Kopf& k) {
  uint8_t b[RESF_GRAFIK_KOPF_GROESSE];
  if (!l.bytes(b, sizeof b)) return false;
  k.breite = Le16_Lesen(b);
  k.platz_x = Le16_Lesen(b + 2);
  k.hoehe = Le16_Lesen(b + 4);
  k.platz_y = Le16_Lesen(b + 6);
  k.packbar = Le32_Lesen(b + 8);
  k.tiefe = Le32_Lesen(b + 12);
  k.methode = Le32_Lesen(b + 16);
  k.flags = Le32_Lesen(b + 20);
  k.groesse = Le32_Lesen(b + 24);
  return true;
}

bool tiefe_gueltig(uint32_t t) { return t == 8 || t == 15 || t == 16; }

// The factors are widened before multiplying: 65535 x 65535 pixels of two bytes are 8589672450
// bytes, too many for 32 bits.
uint64_t pixel_bytes(int32_t w, int32_t h, uint32_t tiefe) {
  return static_cast<uint64_t>(w) * static_cast<uint64_t>(h) *
         static_cast<uint64_t>(Bitmap_Bytes_Pro_Pixel(static_cast<int>(tiefe)));
}

// The container's decoders behind its packing methods: 4 is LZSS, 5 backwards
// LZ; 1 and 3 are accepted and leave the output as it is (transparent). The
// stream must fill the picture exactly, or the entry counts as damaged.
bool grafik_entpacken(uint32_t methode, const uint8_t* ein, uint32_t n, uint8_t* aus, std::size_t m) {
  if (methode == 1 || methode == 3) return true;
  int32_t cmp_methode = 0;
  if (methode == RESF_METHODE_LZSS)
    cmp_methode = CMP_LZSS;
  else if (methode == RESF_METHODE_LZ_RUECKWAERTS)
    cmp_methode = CMP_LZ_RUECKWAERTS;
  // Still 0 when no decoder matches. Raw data would end here as well, so raw pixels must be copied
  // without this function, as pixel_lesen does.
  if (cmp_methode == 0) {
    Debug_Printf("Compress: unbekannt");
    return false;
  }
  // An empty picture has nothing to decode, whatever the stream holds.
  if (m == 0) return true;
  if (n == 0 || m > UINT32_MAX) return false;
  DataStream* quelle = OpenInPutData(CMP_IO_MODE_MEMORY, nullptr, const_cast<uint8_t*>(ein), n);
  DataStream* ziel = OpenOutPutData(CMP_IO_MODE_MEMORY, nullptr, aus, static_cast<uint32_t>(m));
  const int32_t erzeugt = (quelle != nullptr && ziel != nullptr) ? CMP_Unpack(quelle, ziel, cmp_methode) : -1;
  if (quelle != nullptr) CloseInPutData(quelle, 1);
  if (ziel != nullptr) CloseOutPutData(ziel, 1);
  // The sign is tested first because a negative result would turn into a huge size in the cast.
  return erzeugt >= 0 && static_cast<std::size_t>(erzeugt) == m;
}

// Finds the entry for a number, or returns null and leaves *eintrag unset. Slots 0 and 1 count
// from RESFILE_NUMMER_VERSATZ, the others from 0: RESFILE_NUMMER_VERSATZ + 3 in slot 0 and plain 3
// in slot 2 both mean index 3. The 64-bit index keeps the subtraction from overflowing.
Slot* adressieren(int handle, int nummer, Eintrag* eintrag) {
  if (handle < 0 || handle >= RESFILE_SLOTS) return nullptr;
  Slot& s = slots[handle];
  if (s.verzeichnis == nullptr) return nullptr;
  const int64_t index = handle < 2 ? static_cast<int64_t>(nummer) - RESFILE_NUMMER_VERSATZ : nummer;
  if (index < 0 || index >= s.anzahl) return nullptr;
  *eintrag = s.verzeichnis[index];
  return &s;
}

void slot_schliessen(Slot& s) {
  if (s.datei != nullptr) std::fclose(s.datei);
  if (s.verzeichnis != nullptr) Speicher_Befreien(s.verzeichnis);
  // Clears the reservation too, so a closed slot is open to Init_ResFile again.
  s = Slot{};
}

// Writes the slot only after everything has succeeded, so a failed open leaves it as it was. The
// slot must be free: the assignment at the end would otherwise lose an open file and its
// directory.
int oeffnen(const char* pfad, int slot) {
  Slot& s = slots[slot];
  std::FILE* f = host::open_file(pfad != nullptr ? pfad : "", "rb");
  if (f == nullptr) {
    Debug_Printf("%s", "Init_ResFile: Konnte File nicht öffnen"_w);
    return -1;
  }
  uint64_t groesse = 0;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    const long g = std::ftell(f);
    // If seeking or ftell fails, the size stays 0 and the header test below rejects the file.
    if (g > 0) groesse = static_cast<uint64_t>(g);
  }
  std::fseek(f, 0, SEEK_SET);
  uint8_t kopf[12] = {};
  if (groesse < 12 || std::fread(kopf, 1, 12, f) != 12 || std::memcmp(kopf, "RESF", 4) != 0) {
    Debug_Printf("Init_ResFile: Kein Resource File");
    std::fclose(f);
    return -1;
  }
  const uint32_t anzahl = Le32_Lesen(kopf + 4);
  const uint32_t offset = Le32_Lesen(kopf + 8);
  Debug_Printf("Init_Resfile: Anz Resourcen: %d", static_cast<int>(anzahl));
  Debug_Printf("Init_Resfile: Offset: %d", static_cast<int>(offset));
  // Summed in 64 bits so that large header values cannot wrap. Offset 42 with 2 entries needs 58
  // bytes. The test also limits the count, and with it the allocations below, by the real file
  // size.
  if (static_cast<uint64_t>(offset) + 8 * static_cast<uint64_t>(anzahl) > groesse) {
    Debug_Printf("%s", "Init_ResFile: Verzeichnis außerhalb der Datei"_w);
    std::fclose(f);
    return -1;
  }
  // Even an empty directory is a block, so that an open slot always has one.
  auto* verzeichnis = static_cast<Eintrag*>(Speicher_Anfordern_Leer(sizeof(Eintrag) * (anzahl + 1)));
  if (verzeichnis == nullptr) {
    Debug_Printf("%s", "Init_Resfile: Nicht genügend Speicher"_w);
    std::fclose(f);
    return -1;
  }
  std::vector<uint8_t> roh(8 * static_cast<std::size_t>(anzahl));
  if (std::fseek(f, static_cast<long>(offset), SEEK_SET) != 0 ||
      (anzahl > 0 && std::fread(roh.data(), 1, roh.size(), f) != roh.size())) {
    Debug_Printf("Init_ResFile: Kein Resource File");
    Speicher_Befreien(verzeichnis);
    std::fclose(f);
    return -1;
  }
  for (uint32_t i = 0; i < anzahl; ++i) {
    // Type in bytes 0 and 1, offset in bytes 4 to 7; bytes 2 and 3 are passed over.
    verzeichnis[i].typ = static_cast<int16_t>(Le16_Lesen(&roh[8 * i]));
    verzeichnis[i].offset = Le32_Lesen(&roh[8 * i + 4]);
  }
  // The assignment below replaces the whole slot, so the reservation has to be carried over.
  const bool reserviert = s.reserviert;
  s = Slot{f, groesse, anzahl, offset, verzeichnis, reserviert};
  ++offene;
  Debug_Printf("Init_ResFile: Open OK!");
  return slot;
}

// With no container open, the next init starts from a blank table. This also drops reservations
// left by rows whose file could not be opened.
void alle_leeren_wenn_keiner_offen() {
  if (offene == 0)
    for (Slot& s : slots) s = Slot{};
}

// Reads the pixel data of a graphic into the bitmap: straight when raw or kept
// packed, else through the decoder into width x height pixels of the stored depth.
bool pixel_lesen(Leser& l, const Grafik_Kopf& k, Bitmap* bm) {
  // The buffer of a packed bitmap was allocated with the stored size, so the stream fits as it is.
  // Resource_Grafik_Entpacken decodes it later.
  if (bm->gepackt) return l.bytes(bm->pixel, k.groesse);
  const uint64_t soll = pixel_bytes(k.breite, k.hoehe, k.tiefe);
  if (k.methode == RESF_METHODE_ROH) {
    // Raw data must have exactly the picture's size; more would run over the bitmap, less would
    // leave pixels unset.
    if (k.groesse != soll) return false;
    return l.bytes(bm->pixel, soll);
  }
  // Tested before the allocation, so that a damaged size word cannot request a huge buffer.
  if (k.groesse > l.rest()) return false;
  std::vector<uint8_t> temp(k.groesse);
  if (!l.bytes(temp.data(), k.groesse)) return false;
  return grafik_entpacken(k.methode, temp.data(), k.groesse, bm->pixel, static_cast<std::size_t>(soll));
}

// The length comes from the source, so both bitmaps must have the same width and height.
void maske_kopieren(const Bitmap* von, Bitmap* nach) {
  if (von->maske != nullptr && nach->maske != nullptr)
    std::memcpy(nach->maske, von->maske, Bitmap_Masken_Groesse(von->breite, von->hoehe));
}

// Reads the parts in file order: header, pixels, palette, mask, companion picture, plane. `bild`
// takes the pixels as stored, `ziel` is a second bitmap for a change of pixel size, and `ergebnis`
// is whichever is returned. Until then the `fehler` lambda frees what the three bitmap pointers
// hold.
void* grafik_laden(Leser& l, int tiefe, uint8_t* palette_extra) {
  Grafik_Kopf k;
  if (!kopf_lesen(l, k)) {
    Debug_Printf("Load_Resource: _OB: Fehler");
    return nullptr;
  }
  Resource_Platzierung_X = k.platz_x;
  Resource_Platzierung_Y = k.platz_y;
  if (!tiefe_gueltig(static_cast<uint32_t>(tiefe))) {
    Debug_Printf("Load_Resource: Konvertierung!");
    return nullptr;
  }
  if (!tiefe_gueltig(k.tiefe) || k.groesse > l.rest()) {
    Debug_Printf("Load_Resource: _OB: Fehler");
    return nullptr;
  }
  const int gespeichert = static_cast<int>(k.tiefe);
  const bool maske = (k.flags & RESF_FLAG_MASKE) != 0;
  // Depths 15 and 16 both use two bytes, so going from 16 to 15 works in place. Only a change
  // between 8 bits and those two needs a second bitmap.
  const bool umwandeln = Bitmap_Bytes_Pro_Pixel(gespeichert) != Bitmap_Bytes_Pro_Pixel(tiefe);

  Bitmap* ziel = nullptr;
  if (umwandeln) {
    ziel = (k.flags & (RESF_FLAG_MASKE | RESF_FLAG_BEGLEITBILD)) ? Bitmap_Anlegen_Maske(k.breite, k.hoehe, tiefe)
                                                                 : Bitmap_Anlegen(k.breite, k.hoehe, tiefe);
    if (ziel == nullptr) {
      Debug_Printf("Load_Resource: _OB: Fehler");
      return nullptr;
    }
  }
  Bitmap* bild = nullptr;
  // A graphic stays packed only if it is marked for it, the mode is on, it really is compressed
  // and no change of pixel size is due, since converting needs the decoded pixels.
  if (k.packbar == 1 && Grafik_Gepackt_Halten() && k.methode != RESF_METHODE_ROH && !umwandeln) {
    bild = maske ? Bitmap_Anlegen_Gepackt_Maske(k.breite, k.hoehe, tiefe, k.groesse)
                 : Bitmap_Anlegen_Gepackt(k.breite, k.hoehe, tiefe, k.groesse);
    if (bild != nullptr) {
      // Kept for Resource_Grafik_Entpacken. The bitmap itself has the requested depth, so only
      // pack_tiefe still tells that a 16-bit stream has to become 15-bit.
      bild->pack_methode = static_cast<uint8_t>(k.methode);
      bild->pack_tiefe = static_cast<uint8_t>(gespeichert);
    }
  } else {
    bild = maske ? Bitmap_Anlegen_Maske(k.breite, k.hoehe, gespeichert)
                 : Bitmap_Anlegen(k.breite, k.hoehe, gespeichert);
  }
  Bitmap* begleit = nullptr;
  auto fehler = [&](const char* text) -> void* {
    Debug_Printf("%s", text);
    Bitmap_Befreien(ziel);
    Bitmap_Befreien(bild);
    Bitmap_Befreien(begleit);
    return nullptr;
  };
  if (bild == nullptr || !pixel_lesen(l, k, bild)) return fehler("Load_Resource: _OB: Fehler");

  uint8_t palette[768] = {};
  if (gespeichert == 8) {
    if (!l.bytes(palette, sizeof palette)) return fehler("Load_Resource: _OB: Fehler");
    if (palette_extra != nullptr) std::memcpy(palette_extra, palette, sizeof palette);
  }
  if (maske) {
    const uint32_t m = l.u32();
    if (!l.ok || m > l.rest()) return fehler("Load_Resource: Maske: Fehler");
    // The mask buffer has the full block size, so a smaller mask fits. A larger one doesn't fail
    // the load: it is logged and skipped, which leaves the reader at the next part.
    if (m < Bitmap_Masken_Groesse(k.breite, k.hoehe)) {
      l.bytes(bild->maske, m);
    } else {
      Debug_Printf("Load_Resource: Maske: Fehler");
      l.ueberspringen(m);
    }
  }
  if (k.flags & RESF_FLAG_BEGLEITBILD) {
    const uint32_t w2 = l.u32();
    const uint32_t h2 = l.u32();
    // The limits make the casts to int32_t below exact, and the 64-bit product cannot wrap.
    if (!l.ok || w2 > INT32_MAX || h2 > INT32_MAX || static_cast<uint64_t>(w2) * h2 > l.rest())
      return fehler("Load_Resource: _OB: Fehler");
    begleit = Bitmap_Anlegen(static_cast<int32_t>(w2), static_cast<int32_t>(h2), 8);
    // Without memory the picture loads without its companion, but the bytes must still be passed
    // over to reach the plane.
    if (begleit != nullptr)
      l.bytes(begleit->pixel, static_cast<uint64_t>(w2) * h2);
    else
      l.ueberspringen(static_cast<uint64_t>(w2) * h2);
  }
  // Catches a failed mask or companion read from above, since a failed reader stays failed.
  if (!l.ok) return fehler("Load_Resource: _OB: Fehler");

  Bitmap* ergebnis = nullptr;
  if (!umwandeln) {
    ergebnis = bild;
    // Packed pixels cannot be converted here; Resource_Grafik_Entpacken does it after decoding.
    if (!bild->gepackt && tiefe == 15 && bild->bits == 16) {
      auto* px = reinterpret_cast<uint16_t*>(bild->pixel);
      Pixel_565_Nach_555(px, px, k.breite * k.hoehe);
      bild->bits = 15;
    }
  } else if ((tiefe == 15 || tiefe == 16) && gespeichert == 8) {
    auto* px = reinterpret_cast<uint16_t*>(ziel->pixel);
    if (tiefe == 15)
      Palette_Zeile_555(bild->pixel, px, k.breite, k.hoehe, palette);
    else
      Palette_Zeile_565(bild->pixel, px, k.breite, k.hoehe, palette);
    // The mask has to be copied before the stored picture is freed.
    maske_kopieren(bild, ziel);
    Bitmap_Befreien(bild);
    ergebnis = ziel;
  } else if (tiefe == 8) {
    // The target made earlier isn't used on this path, as Bitmap_Palette_Wandeln returns a bitmap
    // of its own.
    Bitmap_Befreien(ziel);
    ziel = Bitmap_Palette_Wandeln(bild, 8, palette_extra);
    if (ziel != nullptr) maske_kopieren(bild, ziel);
    Debug_Printf("Load_Resource: 16->8 BIT!");
    Bitmap_Befreien(bild);
    ergebnis = ziel;
  }
  // `ergebnis` owns the picture from here on. Clearing both pointers keeps a later call of
  // `fehler` from freeing it a second time; `begleit` is cleared below for the same reason.
  bild = ziel = nullptr;
  if (ergebnis == nullptr) return fehler("Load_Resource: Konvertierung!");

  ergebnis->begleit_bitmap = begleit;
  begleit = nullptr;
  if (k.flags & RESF_FLAG_EBENE_16) {
    const uint64_t n = static_cast<uint64_t>(k.breite) * k.hoehe * 2;
    // This word is read and dropped; the length of the plane comes from the picture's size.
    l.u32();
    if (!l.ok || n > l.rest()) {
      Bitmap_Befreien(ergebnis);
      return fehler("Load_Resource: _OB: Fehler");
    }
    // The extra byte keeps the request above zero for an empty picture. If memory runs out, the
    // picture is returned without its plane.
    ergebnis->ebene_16 = static_cast<uint16_t*>(Speicher_Anfordern(static_cast<std::size_t>(n) + 1));
    if (ergebnis->ebene_16 != nullptr) {
      uint8_t* z = reinterpret_cast<uint8_t*>(ergebnis->ebene_16);
      l.bytes(z, n);
      // Works in place, because both bytes of a value are read before the value is stored over
      // them.
      for (uint64_t i = 0; i < n / 2; ++i) ergebnis->ebene_16[i] = Le16_Lesen(z + 2 * i);
    }
  }
  return ergebnis;
}

// One stored sprite record of `groesse` bytes; `hoehe` < 0 takes the record's own.
Sprite* sprite_lesen(Leser& l, uint32_t groesse, int32_t hoehe, std::size_t extra) {
  if (groesse > l.rest()) {
    l.ok = false;
    return nullptr;
  }
  std::vector<uint8_t> block(groesse);
  if (!l.bytes(block.data(), groesse)) return nullptr;
  return Sprite_Aus_Block(block.data(), groesse, hoehe, extra);
}

// Fits the colours to the current target at load time. A sprite loaded while Grafik_Ziel is null
// stays in its stored format.
void sprite_fuer_ziel(Sprite* s) {
  if (s != nullptr && s->tiefe == 16 && Grafik_Ziel != nullptr && Grafik_Ziel->bits == 15) Sprite_565_Nach_555(s);
}

void* sprites_laden(Leser& l, void* extra) {
  const uint32_t anzahl = l.u32();
  for (int i = 0; i < 5; ++i) l.u32();
  // Each sprite needs at least its size word: a larger count cannot be real.
  if (!l.ok || static_cast<uint64_t>(anzahl) * 4 > l.rest()) {
    Debug_Printf("Load_Resource: _OB: Fehler");
    return nullptr;
  }
  // One zeroed pointer more than there are sprites, so even an empty list is a block. The zeros
  // also let the clean-up below run over entries that were never reached.
  auto** feld = static_cast<Sprite**>(Speicher_Anfordern_Leer(sizeof(Sprite*) * (anzahl + 1)));
  if (feld == nullptr) {
    Debug_Printf("Load_Resource: Speicher!");
    return nullptr;
  }
  for (uint32_t i = 0; i < anzahl && l.ok; ++i) {
    const uint32_t groesse = l.u32();
    if (!l.ok || groesse > l.rest()) {
      l.ok = false;
      break;
    }
    // A sprite that cannot be made (no memory, a damaged record) stays a null
    // that the list's drawers pass over; only a file that ends early fails the list.
    feld[i] = sprite_lesen(l, groesse, -1, 0);
    sprite_fuer_ziel(feld[i]);
  }
  if (!l.ok) {
    for (uint32_t i = 0; i < anzahl; ++i) Sprite_Befreien(feld[i]);
    Speicher_Befreien(feld);
    Debug_Printf("Load_Resource: _OB: Fehler");
    return nullptr;
  }
  // The caller gets the count through `extra`, as an int32_t, and only on success.
  if (extra != nullptr) *static_cast<int32_t*>(extra) = static_cast<int32_t>(anzahl);
  return feld;
}

// Of the six header words, [1] is the height, [2] and [3] are the hotspots and [5] is the record
// size. A palette sprite takes its height from the header, a plain one from its record. For a
// palette sprite `extra` is an input: it points to the depth the pixel table is made for.
void* einzelsprite_laden(Leser& l, int16_t typ, void* extra) {
  uint32_t kopf[6];
  for (uint32_t& v : kopf) v = l.u32();
  if (!l.ok || kopf[1] > INT16_MAX) {
    Debug_Printf("Load_Resource: _OB: Fehler");
    return nullptr;
  }
  // The pixel table is made for a 15/16-bit target; any other depth would
  // leave every entry 0, a sprite that draws nothing.
  if (typ == RESF_SPRITE_PAL &&
      (extra == nullptr || (*static_cast<const int32_t*>(extra) != 15 && *static_cast<const int32_t*>(extra) != 16))) {
    Debug_Printf("Load_Resource: _OB: Fehler");
    return nullptr;
  }
  const bool pal = typ == RESF_SPRITE_PAL;
  // The 514 extra bytes hold 256 table entries of two bytes and leave room for the alignment step
  // below.
  Sprite* s = sprite_lesen(l, kopf[5], pal ? static_cast<int32_t>(kopf[1]) : -1, pal ? 514 : 0);
  if (s == nullptr) {
    Debug_Printf("Load_Resource: _OB: Fehler");
    return nullptr;
  }
  s->hotspot_x = static_cast<int16_t>(-static_cast<int32_t>(kopf[2]));
  s->hotspot_y = static_cast<int16_t>(-static_cast<int32_t>(kopf[3]));
  if (!pal) {
    sprite_fuer_ziel(s);
    return s;
  }
  uint8_t palette[768];
  if (!l.bytes(palette, sizeof palette)) {
    Debug_Printf("Load_Resource: _OB: Fehler");
    return Sprite_Befreien(s);
  }
  // Copied only after a complete read, so a file that ends early leaves the global palette
  // untouched.
  std::memcpy(Resource_Palette, palette, sizeof palette);
  const int tabellen_tiefe = *static_cast<const int32_t*>(extra);
  s->pixel_tabelle = reinterpret_cast<uint16_t*>(s->daten +
                                                 static_cast<std::size_t>(s->anzahl) * Sprite_Einheit(s->tiefe));
  // The table lies behind the data; keep it 2-byte aligned for 8-bit data of odd length.
  if (reinterpret_cast<uintptr_t>(s->pixel_tabelle) % 2 != 0)
    s->pixel_tabelle = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(s->pixel_tabelle) + 1);
  for (int i = 0; i < 256; ++i)
    s->pixel_tabelle[i] = static_cast<uint16_t>(
        Grafik_Farbe_Tiefe(tabellen_tiefe, palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]));
  return s;
}

// `extra` first receives the 4-byte kind. For kind 0 the 44-byte sound header then overwrites it,
// so the buffer needs 44 bytes and holds the kind only for other kinds or after a failure. Other
// kinds are a single sprite: a size word and its record.
void* film_laden(Leser& l, void* extra) {
  const uint32_t art = l.u32();
  if (!l.ok) {
    Debug_Printf("Load_Resource: _OB: Fehler");
    return nullptr;
  }
  if (extra != nullptr) std::memcpy(extra, &art, 4);
  if (art != 0) {
    const uint32_t groesse = l.u32();
    Sprite* s = l.ok ? sprite_lesen(l, groesse, -1, 0) : nullptr;
    if (s == nullptr) Debug_Printf("Load_Resource: _OB: Fehler");
    return s;
  }
  l.u32();
  const uint32_t w = l.u32();
  const uint32_t h = l.u32();
  uint8_t ton[44];
  l.bytes(ton, sizeof ton);
  Grafik_Kopf k;
  // A size out of range becomes 0 to keep the cast harmless; the test below looks at w and h
  // themselves and rejects the frame.
  k.breite = static_cast<int32_t>(w > INT16_MAX ? 0 : w);
  k.hoehe = static_cast<int32_t>(h > INT16_MAX ? 0 : h);
  k.tiefe = l.u32();
  k.methode = l.u32();
  k.groesse = l.u32();
  if (!l.ok || w > INT16_MAX || h > INT16_MAX || k.tiefe != 8 || k.groesse > l.rest()) {
    Debug_Printf("Load_Resource: _OB: Fehler");
    return nullptr;
  }
  if (extra != nullptr) std::memcpy(extra, ton, sizeof ton);
  Bitmap* bild = Bitmap_Anlegen(k.breite, k.hoehe, 8);
  uint8_t palette[768];
  if (bild == nullptr || !pixel_lesen(l, k, bild) || !l.bytes(palette, sizeof palette)) {
    Debug_Printf("Load_Resource: _OB: Fehler");
    return Bitmap_Befreien(bild);
  }
  std::memcpy(Resource_Palette, palette, sizeof palette);
  return bild;
}

void* sound_laden(Leser& l, uint32_t* groesse_aus) {
  // The size stays 0 unless the whole sound is read.
  if (groesse_aus) *groesse_aus = 0;
  const uint32_t groesse = l.u32();
  if (!l.ok || groesse > l.rest()) {
    Debug_Printf("Load_Resource: Speicher!");
    return nullptr;
  }
  void* block = Speicher_Anfordern(groesse + 1);
  if (block == nullptr || !l.bytes(block, groesse)) {
    Debug_Printf("Load_Resource: Speicher!");
    return block != nullptr ? Speicher_Befreien(block) : nullptr;
  }
  if (groesse_aus) *groesse_aus = groesse;
  return block;
}

// Adapter that lets the font reader take its bytes through the bounds-checked Leser.
bool font_bytes_lesen(void* kontext, void* ziel, uint64_t n) { return static_cast<Leser*>(kontext)->bytes(ziel, n); }

// The payload is a font file's fields with a one-byte depth; its magic is not
// checked. Bold is never taken from a container.
void* font_laden(Leser& l, int tiefe) {
  Font_Fehler fehler = Font_Fehler::Keiner;
  // If skipping the four magic bytes fails, `fehler` keeps its start value and the message is the
  // general one, not the one for memory.
  Font* f = l.ueberspringen(4) ? Font_Felder_Lesen(Font_Quelle{&font_bytes_lesen, &l}, true, &fehler) : nullptr;
  if (f == nullptr) {
    Debug_Printf(fehler == Font_Fehler::Speicher ? "Load_Resource: Mem_Alloc: Fehler" : "Load_Resource: _OB: Fehler");
    return nullptr;
  }
  f->fett = 0;
  // Compares the exact depth, so unlike a graphic a 16-bit sheet is also converted for depth 15 by
  // making a new bitmap. Sheets with a nonzero `maske` keep their depth.
  if (f->bogen->bits != tiefe && f->maske == 0) {
    Bitmap* neu = Bitmap_Palette_Wandeln(f->bogen, tiefe, f->palette);
    if (neu == nullptr) return Font_Befreien(f);
    Bitmap_Befreien(f->bogen);
    f->bogen = neu;
  }
  return f;
}

}  // namespace

// Takes the lowest slot that is neither open nor reserved. The handle is the slot's index, and as
// slots 0 and 1 are numbered differently, the order of opening decides how entries are addressed.
int Init_ResFile(const char* pfad) {
  alle_leeren_wenn_keiner_offen();
  for (int i = 0; i < RESFILE_SLOTS; ++i)
    if (slots[i].datei == nullptr && !slots[i].reserviert) return oeffnen(pfad, i);
  Debug_Printf("Init_ResFile: Zuviele Resourcen");
  return -1;
}

int Init_ResFile_Zeile(const char* pfad, int zeile) {
  alle_leeren_wenn_keiner_offen();
  if (zeile < 0 || zeile >= RESFILE_SLOTS || slots[zeile].datei != nullptr) {
    Debug_Printf("Init_ResFile: Zuviele Resourcen");
    return -1;
  }
  // Set before opening, so that the row stays reserved if the open fails and a later Init_ResFile
  // doesn't take it while another container is open.
  slots[zeile].reserviert = true;
  return oeffnen(pfad, zeile);
}

void DeInit_ResFile(int handle) {
  if (handle < 0 || handle >= RESFILE_SLOTS) {
    Debug_Printf("%s", "DeInit_ResFile: ungültiger handle"_w);
    return;
  }
  Slot& s = slots[handle];
  // A slot that isn't open was never counted in `offene`; only its reservation is given up.
  if (s.datei == nullptr) {
    s.reserviert = false;
    return;
  }
  slot_schliessen(s);
  --offene;
  Debug_Printf("DeInit_ResFile: OK");
}

// The meaning of `extra` depends on the type: a 768-byte palette buffer for graphics, a uint32_t
// size for sounds, a count for sprite lists, the table depth as input for palette sprites, and
// kind or sound header for cut-scene entries. Null is no sure sign of failure, since palette
// entries return it after filling Resource_Palette.
void* Load_Resource(int handle, int nummer, int tiefe, void* extra) {
  Eintrag e;
  Slot* s = adressieren(handle, nummer, &e);
  if (s == nullptr) return nullptr;
  Leser l(*s, e.offset);
  switch (e.typ) {
    case RESF_GRAFIK: return grafik_laden(l, tiefe, static_cast<uint8_t*>(extra));
    case RESF_LEER: return nullptr;
    case RESF_SOUND: return sound_laden(l, static_cast<uint32_t*>(extra));
    case RESF_SPRITES: return sprites_laden(l, extra);
    case RESF_SPRITE:
    case RESF_SPRITE_PAL: return einzelsprite_laden(l, e.typ, extra);
    case RESF_PALETTE: {
      uint8_t palette[768];
      l.u32();
      l.u32();
      if (l.bytes(palette, sizeof palette))
        std::memcpy(Resource_Palette, palette, sizeof palette);
      else
        Debug_Printf("Load_Resource: _OB: Fehler");
      return nullptr;
    }
    case RESF_FILM: return film_laden(l, extra);
    case RESF_FONT: return font_laden(l, tiefe);
    default: Debug_Printf("Load_Resource: Unkown"); return nullptr;
  }
}

// Loads a graphic into a bitmap the caller already has. Only pixels and palette are read; a stored
// mask, companion picture or plane is left out.
void Load_Resource_Bitmap(Bitmap* bitmap, int handle, int nummer, int tiefe, uint8_t* palette_extra) {
  if (handle < 0 || handle >= RESFILE_SLOTS || slots[handle].verzeichnis == nullptr) {
    Debug_Printf("%s", "Load_Resource: ungültiger handle"_w);
    return;
  }
  Eintrag e;
  Slot* s = adressieren(handle, nummer, &e);
  if (s == nullptr || bitmap == nullptr) return;
  if (e.typ != RESF_GRAFIK) {
    Debug_Printf("Load_Resource: Unkown");
    return;
  }
  Debug_Printf("Load_Resource: Grafik");
  Leser l(*s, e.offset);
  Grafik_Kopf k;
  if (!kopf_lesen(l, k) || !tiefe_gueltig(k.tiefe)) {
    Debug_Printf("Load_Resource: _OB: Fehler");
    return;
  }
  Resource_Platzierung_X = k.platz_x;
  Resource_Platzierung_Y = k.platz_y;
  // The caller's bitmap must be the picture's size in the requested depth.
  if (bitmap->gepackt || bitmap->breite != k.breite || bitmap->hoehe != k.hoehe || bitmap->bits != tiefe ||
      !tiefe_gueltig(static_cast<uint32_t>(tiefe))) {
    Debug_Printf("Load_Resource: Konvertierung!");
    return;
  }
  const int gespeichert = static_cast<int>(k.tiefe);
  const bool gleich = Bitmap_Bytes_Pro_Pixel(gespeichert) == Bitmap_Bytes_Pro_Pixel(tiefe);
  if (gleich) {
    Bitmap ansicht = *bitmap;  // the caller's pixels, read as the stored depth
    // Only the copy's depth changes, while its pixel pointer is still the caller's buffer. A read
    // that fails halfway can therefore leave that buffer partly overwritten.
    ansicht.bits = static_cast<uint8_t>(gespeichert);
    if (!pixel_lesen(l, k, &ansicht)) {
      Debug_Printf("Load_Resource: _OB: Fehler");
      return;
    }
  }
  // Only a change of pixel size needs a buffer of its own, because the stored and the wanted
  // pixels don't fit the same space.
  Bitmap* temp = gleich ? nullptr : Bitmap_Anlegen(k.breite, k.hoehe, gespeichert);
  if (!gleich && (temp == nullptr || !pixel_lesen(l, k, temp))) {
    Debug_Printf("Load_Resource: _OB: Fehler");
    Bitmap_Befreien(temp);
    return;
  }
  uint8_t palette[768] = {};
  if (gespeichert == 8) {
    if (!l.bytes(palette, sizeof palette)) {
      Debug_Printf("Load_Resource: _OB: Fehler");
      Bitmap_Befreien(temp);
      return;
    }
    if (palette_extra != nullptr) std::memcpy(palette_extra, palette, sizeof palette);
  }
  auto* px = reinterpret_cast<uint16_t*>(bitmap->pixel);
  if (gleich) {
    if (tiefe == 15 && gespeichert == 16) Pixel_565_Nach_555(px, px, k.breite * k.hoehe);
  } else if (gespeichert == 8 && tiefe == 15) {
    Palette_Zeile_555(temp->pixel, px, k.breite, k.hoehe, palette);
  } else if (gespeichert == 8 && tiefe == 16) {
    Palette_Zeile_565(temp->pixel, px, k.breite, k.hoehe, palette);
  } else {
    Debug_Printf("Load_Resource: Konvertierung!");
  }
  Bitmap_Befreien(temp);
}

// Returns the slot's own file, set to the entry's start. The caller must not close it, and the
// next load from this slot moves the position. Reads through it don't have the bounds check of
// Leser.
std::FILE* Resource_Datei_Position(int handle, int nummer, int* typ) {
  Eintrag e;
  Slot* s = adressieren(handle, nummer, &e);
  if (s == nullptr || e.offset > s->groesse || std::fseek(s->datei, static_cast<long>(e.offset), SEEK_SET) != 0)
    return nullptr;
  if (typ != nullptr) *typ = e.typ;
  return s->datei;
}

// Makes a new bitmap and leaves the packed one to its owner. Null is also the answer for a bitmap
// that isn't packed, so test `gepackt` before calling.
Bitmap* Resource_Grafik_Entpacken(const Bitmap* gepackt, int screen_tiefe) {
  if (gepackt == nullptr) return nullptr;
  if (!gepackt->gepackt) return nullptr;
  Bitmap* bm = gepackt->maske != nullptr ? Bitmap_Anlegen_Maske(gepackt->breite, gepackt->hoehe, gepackt->bits)
                                         : Bitmap_Anlegen(gepackt->breite, gepackt->hoehe, gepackt->bits);
  if (bm == nullptr) return nullptr;
  if (!grafik_entpacken(gepackt->pack_methode, gepackt->pixel, gepackt->pack_groesse, bm->pixel,
                        Bitmap_Pixel_Groesse(bm)))
    return Bitmap_Befreien(bm);
  // The stream holds the stored 16-bit format even if the bitmap was made for 15 bits, so it is
  // converted after decoding.
  if (screen_tiefe == 15 && gepackt->pack_tiefe == 16) {
    auto* px = reinterpret_cast<uint16_t*>(bm->pixel);
    Pixel_565_Nach_555(px, px, bm->breite * bm->hoehe);
  }
  maske_kopieren(gepackt, bm);
  return bm;
}

// Returns an unpacked picture even when packed ones are kept, and frees the packed one. The number
// must name a graphic entry, because the cast would take a sprite or sound for a bitmap.
Bitmap* Resource_Grafik_Offen_Laden(int handle, int nummer, int tiefe) {
  auto* bild = static_cast<Bitmap*>(Load_Resource(handle, nummer, tiefe, nullptr));
  if (bild == nullptr || !bild->gepackt) return bild;
  Bitmap* offen = Resource_Grafik_Entpacken(bild, tiefe);
  Bitmap_Befreien(bild);
  return offen;
}

int ResFile_Anzahl(int handle) {
  if (handle < 0 || handle >= RESFILE_SLOTS) {
    Debug_Printf("%s", "DeInit_ResFile: ungültiger handle"_w);
    return 0;
  }
  return slots[handle].verzeichnis != nullptr ? static_cast<int>(slots[handle].anzahl) : 0;
}

int ResFile_Typ(int handle, int nummer) {
  if (handle < 0 || handle >= RESFILE_SLOTS) {
    Debug_Printf("%s", "DeInit_ResFile: ungültiger handle"_w);
    return 0;
  }
  Eintrag e;
  // 0 stands for a closed slot or a number outside the directory.
  return adressieren(handle, nummer, &e) != nullptr ? e.typ : 0;
}

void ResFile_Nach_Verzeichnis_Lesen(int handle, void* puffer) {
  if (handle < 0 || handle >= RESFILE_SLOTS) {
    Debug_Printf("%s", "DeInit_ResFile: ungültiger handle"_w);
    return;
  }
  const Slot& s = slots[handle];
  if (s.verzeichnis == nullptr || puffer == nullptr) return;
  // The blocks start right behind the directory: at offset 42 with 2 entries they begin at 58 and
  // take 512 bytes. `puffer` must hold 256 bytes per entry. If the file is too short for them, the
  // reader refuses before it writes anything, and the buffer stays as it was.
  Leser l(s, static_cast<uint64_t>(s.verzeichnis_offset) + 8 * static_cast<uint64_t>(s.anzahl));
  l.bytes(puffer, 256 * static_cast<uint64_t>(s.anzahl));
}
