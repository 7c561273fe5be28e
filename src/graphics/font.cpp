/*
 * Loads, stores, converts and builds bitmap fonts, and keeps the ones in use. A font is one sheet
 * with its glyphs side by side plus tables giving each glyph's position, width and extra advance.
 * Font_Felder_Lesen and Font_Bytes are the two halves of the stored format and must change
 * together; Font_Laden puts a file in front of the reader, and Font_Aus_Bild_Bauen writes a file
 * from a picture of a character grid. Grafik_Init fills the slot table from resources, after which
 * Font_Set picks the current font; the two system fonts are held apart from the table.
 */
#include "graphics/font.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "graphics/bilddatei.h"
#include "graphics/bitmap.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "platform/debug.h"
#include "platform/fenster.h"
#include "platform/le_bytes.h"
#include "platform/registry.h"
#include "platform/speicher.h"

// The same font file in two depths, 8 bits and the screen's. Both are owned here and stay null
// until System_Font_Laden has run.
Font* System_Font_8 = nullptr;
Font* System_Font_Screen = nullptr;

namespace {

// Owns its fonts; Font_Get and Font_Aktuell hand out pointers that end with Font_Tabelle_Befreien.
Font* font_tabelle[FONT_SLOTS] = {};
// Points at a font of the table and owns nothing, so it is cleared when the table is freed.
Font* aktueller_font = nullptr;

// Limits of a sound font: far above any font the game draws, low enough that
// no position or advance computed from them can overflow.
constexpr int32_t kMaxBogenBreite = 65535;
// Together with the width limit this keeps a sheet below 2^26 pixels, 65535 x 1024.
constexpr int32_t kMaxBogenHoehe = 1024;
constexpr int32_t kMaxVorschub = 1024;
constexpr int32_t kMaxGrundlinie = 4096;

// Position and width are added in 64 bits, so two large stored values cannot wrap round and pass.
// A glyph may end exactly at the sheet's right edge, and a width of 0 is allowed.
bool glyphen_passen(const Font& f, int32_t bogen_breite) {
  for (int i = 0; i < FONT_GLYPHEN; ++i) {
    const int64_t x = f.glyph_x[i], b = f.glyph_breite[i];
    if (x < 0 || b < 0 || x + b > bogen_breite) return false;
    if (f.extra_vorschub[i] < -kMaxVorschub || f.extra_vorschub[i] > kMaxVorschub) return false;
  }
  return f.grundlinie >= -kMaxGrundlinie && f.grundlinie <= kMaxGrundlinie;
}

// Reads little-endian i32 values into `ziel`.
bool i32_lesen(const Font_Quelle& q, int32_t* ziel, int n) {
  uint8_t puffer[4 * FONT_GLYPHEN];
  // All the bytes are fetched before the first value is set, so ziel is unchanged when this fails.
  if (n > FONT_GLYPHEN || !q.lesen(q.kontext, puffer, 4 * static_cast<uint64_t>(n))) return false;
  for (int i = 0; i < n; ++i) ziel[i] = static_cast<int32_t>(Le32_Lesen(puffer + 4 * i));
  return true;
}

struct Datei_Kontext {
  std::FILE* f;
  // Bytes not read yet. A request for more than that fails before the file is touched.
  uint64_t rest;
};

bool datei_lesen(void* k, void* ziel, uint64_t n) {
  auto* d = static_cast<Datei_Kontext*>(k);
  if (n > d->rest) return false;
  if (n > 0 && std::fread(ziel, 1, static_cast<std::size_t>(n), d->f) != n) return false;
  d->rest -= n;
  return true;
}

// The sheet in the depth asked for, through the font's palette; false when it
// cannot be converted (the font keeps its old sheet then).
bool bogen_wandeln(Font* f, int tiefe) {
  if (f->bogen->bits == tiefe) return true;
  // The new sheet is made before the old one is freed, so the font has a sheet at every point.
  Bitmap* neu = Bitmap_Palette_Wandeln(f->bogen, tiefe, f->palette);
  if (neu == nullptr) return false;
  Bitmap_Befreien(f->bogen);
  f->bogen = neu;
  return true;
}

// Falls back to 16 when Screen_Bits gives 0, so that fonts can be loaded in a definite depth even
// then.
int screen_tiefe() {
  const int t = Screen_Bits();
  return t != 0 ? t : 16;
}

}  // namespace

// Reads the fields in the order Font_Bytes writes them, but without the magic number, which the
// caller must have consumed. The caller owns the result and frees it with Font_Befreien; on
// failure null comes back, with the reason in fehler if that is given.
Font* Font_Felder_Lesen(const Font_Quelle& q, bool tiefe_als_byte, Font_Fehler* fehler) {
  Font_Fehler dummy;
  Font_Fehler& fe = fehler != nullptr ? *fehler : dummy;
  fe = Font_Fehler::Keiner;
  auto* f = static_cast<Font*>(Speicher_Anfordern_Leer(sizeof(Font)));
  if (f == nullptr) {
    fe = Font_Fehler::Speicher;
    return nullptr;
  }
  // Font_Befreien returns null, so one return statement sets the reason, frees the half-read font
  // and ends the call.
  auto beschaedigt = [&]() -> Font* {
    fe = Font_Fehler::Beschaedigt;
    return Font_Befreien(f);
  };
  int32_t werte[3];
  if (!q.lesen(q.kontext, f->name, sizeof f->name) || !i32_lesen(q, f->glyph_x, FONT_GLYPHEN) ||
      !i32_lesen(q, f->glyph_breite, FONT_GLYPHEN) || !i32_lesen(q, f->extra_vorschub, FONT_GLYPHEN) ||
      !i32_lesen(q, werte, 3))
    return beschaedigt();
  // The name comes from the data and need not be terminated there.
  f->name[sizeof f->name - 1] = '\0';
  f->grundlinie = werte[0];
  f->reserviert_wert = werte[1];
  f->farbe = werte[2];
  uint8_t tiefe_bytes[4] = {};
  if (!q.lesen(q.kontext, tiefe_bytes, tiefe_als_byte ? 1 : 4)) return beschaedigt();
  // The stored number is little-endian, so its low byte comes first in the 4-byte form too.
  const int tiefe = tiefe_bytes[0];
  int32_t masse[2];
  if (!i32_lesen(q, masse, 2) || !q.lesen(q.kontext, f->palette, sizeof f->palette)) return beschaedigt();
  int32_t flags[4];
  if (!i32_lesen(q, flags, 4)) return beschaedigt();
  f->mehrfarbig = flags[0];
  f->fett = flags[1];
  f->maske = flags[2];
  f->vierte = flags[3];
  const int32_t breite = masse[0], hoehe = masse[1];
  // Checked before the sheet is made, so its size and every glyph position rest on values within
  // the limits.
  if ((tiefe != 8 && tiefe != 15 && tiefe != 16) || breite < 1 || breite > kMaxBogenBreite || hoehe < 1 ||
      hoehe > kMaxBogenHoehe || !glyphen_passen(*f, breite))
    return beschaedigt();
  f->bogen = Bitmap_Anlegen(breite, hoehe, tiefe);
  if (f->bogen == nullptr) {
    fe = Font_Fehler::Bogen;
    return Font_Befreien(f);
  }
  if (!q.lesen(q.kontext, f->bogen->pixel, Bitmap_Pixel_Groesse(f->bogen))) return beschaedigt();
  if (tiefe != 8) {
    // Stored little-endian; the sheet holds native 16-bit pixels.
    auto* px = reinterpret_cast<uint16_t*>(f->bogen->pixel);
    const auto* b = f->bogen->pixel;
    // Converts in place: pixel i is read from bytes 2i and 2i + 1 and written back over the same
    // two, so no unread pixel is overwritten.
    for (int64_t i = 0, n = static_cast<int64_t>(breite) * hoehe; i < n; ++i) px[i] = Le16_Lesen(b + 2 * i);
  }
  // Neither field is part of the stored form, so a font that has been read starts with these
  // values.
  f->zeichenabstand = 1;
  f->fester_vorschub = 0;
  return f;
}

// Gives an empty vector for a font that is null or has no sheet.
std::vector<uint8_t> Font_Bytes(const Font* f, bool tiefe_als_byte) {
  std::vector<uint8_t> aus;
  if (f == nullptr || f->bogen == nullptr) return aus;
  Le32_Anhaengen(aus, FONT_MAGIC);
  aus.insert(aus.end(), f->name, f->name + sizeof f->name);
  for (const int32_t* tabelle : {f->glyph_x, f->glyph_breite, f->extra_vorschub})
    for (int i = 0; i < FONT_GLYPHEN; ++i) Le32_Anhaengen(aus, static_cast<uint32_t>(tabelle[i]));
  Le32_Anhaengen(aus, static_cast<uint32_t>(f->grundlinie));
  Le32_Anhaengen(aus, static_cast<uint32_t>(f->reserviert_wert));
  Le32_Anhaengen(aus, static_cast<uint32_t>(f->farbe));
  // Must match the flag given when reading: one byte in place of four shifts everything after it.
  if (tiefe_als_byte)
    aus.push_back(f->bogen->bits);
  else
    Le32_Anhaengen(aus, static_cast<uint32_t>(f->bogen->bits));
  Le32_Anhaengen(aus, static_cast<uint32_t>(f->bogen->breite));
  Le32_Anhaengen(aus, static_cast<uint32_t>(f->bogen->hoehe));
  aus.insert(aus.end(), f->palette, f->palette + sizeof f->palette);
  for (int32_t flag : {f->mehrfarbig, f->fett, f->maske, f->vierte}) Le32_Anhaengen(aus, static_cast<uint32_t>(flag));
  if (f->bogen->bits == 8) {
    aus.insert(aus.end(), f->bogen->pixel, f->bogen->pixel + Bitmap_Pixel_Groesse(f->bogen));
  } else {
    const auto* px = reinterpret_cast<const uint16_t*>(f->bogen->pixel);
    for (int64_t i = 0, n = static_cast<int64_t>(f->bogen->breite) * f->bogen->hoehe; i < n; ++i) {
      // Written as 16-bit little-endian values, the counterpart of the conversion in
      // Font_Felder_Lesen.
      Le16_Anhaengen(aus, px[i]);
    }
  }
  return aus;
}

Font* Font_Laden(const char* datei, int tiefe) {
  std::FILE* f = host::open_file(datei != nullptr ? datei : "", "rb");
  if (f == nullptr) return nullptr;
  // rest stays 0 if the size cannot be found out, and then the read of the magic number fails and
  // no font comes back.
  Datei_Kontext k{f, 0};
  if (std::fseek(f, 0, SEEK_END) == 0) {
    const long n = std::ftell(f);
    if (n > 0) k.rest = static_cast<uint64_t>(n);
  }
  std::fseek(f, 0, SEEK_SET);
  uint8_t magic[4] = {};
  Font* font = nullptr;
  if (datei_lesen(&k, magic, 4) && std::memcmp(magic, "TOXF", 4) == 0)
    font = Font_Felder_Lesen(Font_Quelle{&datei_lesen, &k}, false, nullptr);
  std::fclose(f);
  // The caller gets the font in the depth asked for or none at all.
  if (font != nullptr && !bogen_wandeln(font, tiefe)) font = Font_Befreien(font);
  return font;
}

// Returns null so that callers can free and clear a pointer in one assignment. The sheet goes
// first, because its pointer is inside the font.
Font* Font_Befreien(Font* font) {
  if (font == nullptr) return nullptr;
  Bitmap_Befreien(font->bogen);
  Speicher_Befreien(font);
  return nullptr;
}

// Makes a second font and leaves the first as it is. Only 8 to 15 or 16 bits and 16 to 8 bits are
// converted; any other pair, equal depths included, gives null. Colours are not carried over:
// every pixel that is not 0 becomes full ink.
Font* Font_Tiefe_Wandeln(const Font* font, int tiefe) {
  if (font == nullptr || font->bogen == nullptr) return nullptr;
  const int von = font->bogen->bits;
  const bool hoch = von == 8 && (tiefe == 15 || tiefe == 16);
  const bool runter = von == 16 && tiefe == 8;
  if (!hoch && !runter) return nullptr;
  auto* neu = static_cast<Font*>(Speicher_Anfordern(sizeof(Font)));
  if (neu == nullptr) return nullptr;
  std::memcpy(neu, font, sizeof(Font));
  // The memcpy also copied the pointer to the old sheet. It is replaced at once, or freeing the
  // new font would free the sheet of the first.
  neu->bogen = Bitmap_Anlegen(font->bogen->breite, font->bogen->hoehe, tiefe);
  if (neu->bogen == nullptr) {
    Speicher_Befreien(neu);
    return nullptr;
  }
  const int64_t n = static_cast<int64_t>(font->bogen->breite) * font->bogen->hoehe;
  if (hoch) {
    auto* ziel = reinterpret_cast<uint16_t*>(neu->bogen->pixel);
    for (int64_t i = 0; i < n; ++i) ziel[i] = font->bogen->pixel[i] != 0 ? 0xFFFF : 0;
    // The drawing colour follows the ink value of the new depth, 65535 here and 255 below.
    neu->farbe = 65535;
  } else {
    const auto* quelle = reinterpret_cast<const uint16_t*>(font->bogen->pixel);
    for (int64_t i = 0; i < n; ++i) neu->bogen->pixel[i] = quelle[i] != 0 ? 255 : 0;
    neu->farbe = 255;
  }
  neu->reserviert_wert = 0;
  return neu;
}

int System_Font_Laden() {
  char pfad[APP_PFAD_LAENGE + 16];
  std::snprintf(pfad, sizeof pfad, "%s\\%s", App_Pfade.anwendung, "term6.fnt");
  // Opened just to tell a missing file, which returns 0 quietly, from one that is no valid font,
  // which is reported.
  std::FILE* probe = host::open_file(pfad, "rb");
  if (probe == nullptr) {
    // Not there is allowed; there but not readable (a folder, no rights) is a
    // damaged installation, and the player hears which file it is.
    if (std::filesystem::exists(host::native_path(pfad)))
      Win95_Meldung("Die Datei %s kann nicht gelesen werden.", pfad);
    return 0;
  }
  std::fclose(probe);
  // Fonts loaded earlier are dropped only now, so they survive a call that finds no file.
  System_Font_Befreien();
  System_Font_8 = Font_Laden(pfad, 8);
  System_Font_Screen = Font_Laden(pfad, screen_tiefe());
  // The baseline stored in the file is set aside for the system fonts.
  if (System_Font_8 != nullptr) System_Font_8->grundlinie = 0;
  if (System_Font_Screen != nullptr) System_Font_Screen->grundlinie = 0;
  const bool geladen = System_Font_8 != nullptr && System_Font_Screen != nullptr;
  if (!geladen) Win95_Meldung("Die Datei %s ist keine gültige Schriftdatei."_w, pfad);
  return geladen ? 1 : 0;
}

void System_Font_Befreien() {
  System_Font_8 = Font_Befreien(System_Font_8);
  System_Font_Screen = Font_Befreien(System_Font_Screen);
}

void Grafik_Init() {
  const int tiefe = screen_tiefe();
  for (int slot = 0; slot < FONT_SLOTS; ++slot) {
    // A filled slot keeps its font, so a second call neither leaks nor replaces one.
    if (font_tabelle[slot] != nullptr) {
      Debug_Printf("Grafik_Init: Font Nr. %d schon belegt!\n", slot);
      continue;
    }
    font_tabelle[slot] = static_cast<Font*>(
        Load_Resource(Resource_Datei_Tabelle[0].handle, FONT_RESOURCE_ERSTE + slot, tiefe, nullptr));
  }
  aktueller_font = font_tabelle[FONT_AKTUELL_START];
}

// A slot out of range falls back to slot 0, while Font_Set ignores such a call. The slot itself
// may be empty, so the result can be null.
Font* Font_Get(int slot) {
  if (slot < 0 || slot >= FONT_SLOTS) {
    Debug_Printf("Font: font_nr falsch!");
    slot = 0;
  }
  return font_tabelle[slot];
}

void Font_Set(int slot, int32_t farbe) {
  if (slot < 0 || slot >= FONT_SLOTS) {
    Debug_Printf("Font_Set: font_nr falsch!");
    return;
  }
  aktueller_font = font_tabelle[slot];
  // The colour is stored in the font itself, so it holds for everyone who uses this slot.
  if (aktueller_font != nullptr) aktueller_font->farbe = farbe;
}

Font* Font_Aktuell() { return aktueller_font; }

void Font_Tabelle_Befreien() {
  // The loop runs by reference and leaves each slot null, so Grafik_Init can fill them again.
  for (Font*& f : font_tabelle) f = Font_Befreien(f);
  aktueller_font = nullptr;
}

int Font_Aus_Bild_Bauen(const char* bild_datei, const char* font_datei, const char* name, int farben_behalten) {
  int32_t w = 0, h = 0, tiefe = 0;
  if (!TGA_Kopf_Lesen(bild_datei, &w, &h, &tiefe) || w <= 0 || h <= 0 || tiefe != 8) return 0;
  std::vector<uint8_t> px(static_cast<std::size_t>(w) * h);
  uint8_t palette[768] = {};
  if (!TGA_Laden(bild_datei, w, h, 8, px.data(), palette)) return 0;
  auto at = [&](int32_t x, int32_t y) { return px[static_cast<std::size_t>(y) * w + x]; };

  // A grid of 8 x 32 cells between one-pixel lines in the top-left pixel's
  // colour; the cell size is the run from the first cell to the next line.
  const uint8_t linie = at(0, 0);
  // With lines at columns 0 and 11, zw becomes 10 and the cells repeat every 11 pixels.
  int32_t zw = 0, zh = 0;
  while (1 + zw < w && at(1 + zw, 1) != linie) ++zw;
  while (1 + zh < h && at(1, 1 + zh) != linie) ++zh;
  // The closing line on the right and at the bottom may be missing: with zw = 10 a width of 32 *
  // 11 = 352 is enough.
  if (zw == 0 || zh == 0 || 1 + 32 * (zw + 1) > w + 1 || 1 + 8 * (zh + 1) > h + 1) return 0;
  // The space's cell is empty: its colour is the background.
  const uint8_t grund = at(1, 1);

  int32_t links[FONT_GLYPHEN], rechts[FONT_GLYPHEN], oben = zh, unten = -1, a_unten = -1;
  for (int k = 0; k < FONT_GLYPHEN; ++k) {
    // Glyph k is character k + 32. 'A' is k = 33, so column 1 of row 1; with cells of 10 x 12 it
    // starts at x = 12, y = 14.
    const int32_t x0 = 1 + (k % 32) * (zw + 1), y0 = 1 + (k / 32) * (zh + 1);
    // Reversed limits, so the first ink pixel sets both. A glyph without ink keeps them, and its
    // width comes out as 0 below.
    links[k] = zw, rechts[k] = -1;
    for (int32_t y = 0; y < zh; ++y)
      for (int32_t x = 0; x < zw; ++x) {
        if (at(x0 + x, y0 + y) == grund) continue;
        if (x < links[k]) links[k] = x;
        if (x > rechts[k]) rechts[k] = x;
        // Top and bottom are shared by all glyphs, unlike left and right, so cutting off the empty
        // rows does not shift glyphs against each other.
        if (y < oben) oben = y;
        if (y > unten) unten = y;
        if (k == 'A' - 32 && y > a_unten) a_unten = y;
      }
  }
  if (unten < oben) return 0;  // no glyph has any ink

  auto* f = static_cast<Font*>(Speicher_Anfordern_Leer(sizeof(Font)));
  if (f == nullptr) return 0;
  const int l_glyph = 'l' - 32;
  int32_t bogen_breite = 0;
  for (int k = 0; k < FONT_GLYPHEN; ++k) {
    f->glyph_x[k] = bogen_breite;
    // The space has no ink to measure and takes the width of 'l'.
    f->glyph_breite[k] = k == 0 ? std::max(rechts[l_glyph] - links[l_glyph] + 1, 0)
                                : std::max(rechts[k] - links[k] + 1, 0);
    bogen_breite += f->glyph_breite[k];
  }
  const int32_t bogen_hoehe = unten - oben + 1;
  // The same limits as in Font_Felder_Lesen, so the file written here can be read back.
  f->bogen = bogen_breite > 0 && bogen_breite <= kMaxBogenBreite && bogen_hoehe <= kMaxBogenHoehe
                 ? Bitmap_Anlegen(bogen_breite, bogen_hoehe, 8)
                 : nullptr;
  if (f->bogen == nullptr) {
    Font_Befreien(f);
    return 0;
  }
  for (int k = 1; k < FONT_GLYPHEN; ++k) {
    const int32_t x0 = 1 + (k % 32) * (zw + 1) + links[k], y0 = 1 + (k / 32) * (zh + 1) + oben;
    for (int32_t y = 0; y < bogen_hoehe; ++y)
      for (int32_t x = 0; x < f->glyph_breite[k]; ++x) {
        const uint8_t p = at(x0 + x, y0 + y);
        // Background becomes 0; ink becomes 255, or keeps its index with farben_behalten.
        f->bogen->pixel[static_cast<std::size_t>(y) * bogen_breite + f->glyph_x[k] + x] = p == grund
                                                                                              ? 0
                                                                                              : (farben_behalten ? p
                                                                                                                 : 255);
      }
  }
  // The lowest ink row of 'A', counted from the top of the trimmed sheet: a_unten 9 with oben 2
  // gives 7. If 'A' is empty, the sheet's last row serves.
  f->grundlinie = a_unten >= 0 ? a_unten - oben : bogen_hoehe - 1;
  f->farbe = 255;
  f->zeichenabstand = 1;
  f->palette[3 * 255] = f->palette[3 * 255 + 1] = f->palette[3 * 255 + 2] = 255;
  if (name != nullptr && std::strlen(name) < 9) std::memcpy(f->name, name, std::strlen(name) + 1);
  const std::vector<uint8_t> bytes = Font_Bytes(f, false);
  Font_Befreien(f);
  std::FILE* aus = host::open_file(font_datei != nullptr ? font_datei : "", "wb");
  if (aus == nullptr) return 0;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), aus) == bytes.size();
  // fclose stands first so that the file is closed even after a short write. Its result counts
  // because buffered bytes may reach the disk only then.
  return std::fclose(aus) == 0 && ok ? 1 : 0;
}
