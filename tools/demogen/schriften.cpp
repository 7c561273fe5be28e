/*
 * Turns TrueType faces into the game's bitmap fonts and into loose text masks, with FreeType doing
 * the rendering. Each glyph first becomes a Glyphe, a coverage picture with its bearings, whether
 * it was loaded from a face or drawn here as a list mark. font_rastern gathers codes 32 to 255 of
 * one Schnitt into a single sheet, and font_bytes serialises the result and frees it, for the
 * catalogue's font slots as well as for the system font. Demo_Text_Rastern shares the loading but
 * lays its text out straight into a mask. One FreeType library handle is opened on first use and
 * kept, while faces are opened and closed within each call.
 */
#include "schriften.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "demogen.h"
#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/resf_schreiber.h"
#include "host/cp1252.h"

namespace {

const char* const kOrdner = "/usr/share/fonts/truetype/dejavu/";

// One cut of a typeface at one pixel size. Small text is rendered hinted in
// one bit, which stays crisp and can be emboldened by the mark-up; large
// headings are smoothed coverage masks.
struct Schnitt {
  const char* datei;
  int pixel;
  // Chooses smoothed coverage over one-bit ink, and with it the FreeType load mode, the palette
  // and the mask flag of the finished font.
  bool glatt;
  const char* name;
  const char* zweck;
};

// The position in this table is the slot number: entry i is served as FONT_RESOURCE_ERSTE + i, so
// reordering rows changes which font a screen gets.
const Schnitt kSlots[FONT_SLOTS] = {
    {"DejaVuSans.ttf", 11, false, "klein", "popup lists, labels, requester titles"},
    {"DejaVuSans-Bold.ttf", 11, false, "kleinfett", "small bold labels"},
    {"DejaVuSans.ttf", 12, false, "text", "requester and cut-scene text blocks"},
    {"DejaVuSansCondensed.ttf", 12, false, "menue", "menu texts, help texts, money values (current font)"},
    {"DejaVuSansCondensed.ttf", 10, false, "zeilen", "list rows, match-day results"},
    {"DejaVuSans-Bold.ttf", 12, false, "textfett", "bold text"},
    {"DejaVuSerif.ttf", 12, false, "brief", "news items and letters"},
    {"DejaVuSans-Bold.ttf", 15, true, "unter", "subtitles"},
    {"DejaVuSansMono.ttf", 11, false, "tabelle", "columns of figures"},
    {"DejaVuSansCondensed-Bold.ttf", 10, false, "knopf", "start-screen buttons, captions, labels on pictures"},
    {"DejaVuSans.ttf", 16, true, "gross", "large labels"},
    {"DejaVuSans-Bold.ttf", 20, true, "titel", "screen titles"},
    {"DejaVuSansCondensed-Bold.ttf", 11, false, "engfett", "narrow bold columns"},
    {"DejaVuSans.ttf", 9, false, "winzig", "tiny notes"},
    {"DejaVuSerif-Bold.ttf", 16, true, "zeitung", "headlines"},
    {"DejaVuSans.ttf", 13, false, "info", "information lines"},
    {"DejaVuSans-Bold.ttf", 26, true, "start", "start screen heading"},
};

const Schnitt kSystem = {"DejaVuSansMono.ttf", 9, false, "term6", "system font"};

// A glyph before it goes into the sheet: coverage 0..255, its left bearing,
// its top above the baseline and its advance.
struct Glyphe {
  // oben counts rows upward from the baseline, so hoehe - oben is the part hanging below it. A
  // glyph 9 rows high with oben 7 descends by 2.
  int breite = 0, hoehe = 0, links = 0, oben = 0, vorschub = 0;
  std::vector<uint8_t> deckung;
};

// The popup lists' marks: exclusive choice 128 (open) and 134 (chosen), toggle
// 143 (open) and 144 (ticked), and the submenu arrow 135.
bool ist_marke(int code) { return code == 128 || code == 134 || code == 135 || code == 143 || code == 144; }

// Draws a mark s pixels high that stands on the baseline, instead of taking the character the face
// has at that code.
Glyphe marke(int code, int s, bool glatt) {
  Glyphe g;
  // The arrow narrows by 0.75 of x from above and below, so its edges meet where 0.75 x = s / 2,
  // that is at x = 2s / 3. The box is cut to that width.
  g.breite = code == 135 ? std::max(3, s * 2 / 3) : s;
  g.hoehe = s;
  g.oben = s;
  g.links = 1;
  g.vorschub = g.breite + 3;
  g.deckung.assign(static_cast<std::size_t>(g.breite) * s, 0);
  const double r = s / 2.0, staerke = std::max(1.0, s / 9.0);
  // Distance from a point to a line segment. The clamp keeps the nearest point between the two
  // ends, which gives the tick rounded ends; the ends must differ, or the division would be by
  // zero.
  auto strecke = [](double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
  };
  std::function<bool(double, double)> innen = [&](double x, double y) {
    const double d = std::hypot(x - r, y - r);
    switch (code) {
      case 128: return d <= r - 0.2 && d >= r - 0.2 - staerke;
      case 134: return (d <= r - 0.2 && d >= r - 0.2 - staerke) || d <= r * 0.45;
      case 135: return x >= 0 && y >= x * 0.75 && y <= s - x * 0.75;
      case 143: return x < staerke || y < staerke || x > s - staerke || y > s - staerke;
      default:  // 144: the box with a tick in it
        return x < staerke || y < staerke || x > s - staerke || y > s - staerke ||
               strecke(x, y, s * 0.22, s * 0.52, s * 0.42, s * 0.75) <= staerke * 0.9 ||
               strecke(x, y, s * 0.42, s * 0.75, s * 0.80, s * 0.22) <= staerke * 0.9;
    }
  };
  for (int y = 0; y < s; ++y)
    for (int x = 0; x < g.breite; ++x) {
      // Sixteen sample points per pixel give the coverage. Eight hits make 8 * 255 / 16 = 127,
      // still blank in a one-bit font, and nine make 143, so ink needs more than half the pixel.
      int treffer = 0;
      for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) treffer += innen(x + (i + 0.5) / 4, y + (j + 0.5) / 4) ? 1 : 0;
      const int a = treffer * 255 / 16;
      g.deckung[static_cast<std::size_t>(y) * g.breite + x] = static_cast<uint8_t>(glatt ? a : (a >= 128 ? 255 : 0));
    }
  return g;
}

// Hinted into one bit at these small sizes, some cuts square the 8 off into
// a box with a bar across its waist, which reads as a B (a scale's "876"
// looked like "B76"). Its corners are taken off, and a waist inked through
// from the left edge loses its ends, so the 8 keeps its two round loops.
void acht_runden(Glyphe& g) {
  // Glyphs this small have no room for two loops, and trimming would eat them up.
  if (g.breite < 3 || g.hoehe < 5) return;
  auto punkt = [&g](int x, int y) -> uint8_t& { return g.deckung[static_cast<std::size_t>(y) * g.breite + x]; };
  for (int y = 1; y < g.hoehe - 1; ++y) {
    if (!punkt(0, y)) continue;
    // Finds the end of the unbroken run of ink that starts at the left edge.
    int letzter = 0;
    while (letzter + 1 < g.breite && punkt(letzter + 1, y)) ++letzter;
    bool luecke = false;  // ink after a gap: the row crosses a loop, it is no waist
    for (int x = letzter + 1; x < g.breite; ++x) luecke = luecke || punkt(x, y);
    // A row such as #...# has ink after a gap and belongs to a loop, so it stays. A full row #####
    // is a waist and becomes .###. once both ends are cleared. Runs under three pixels are left
    // alone, as trimming them would leave nothing.
    if (luecke || letzter < 2) continue;
    punkt(0, y) = 0;
    punkt(letzter, y) = 0;
  }
  for (int y : {0, g.hoehe - 1})
    for (int x : {0, g.breite - 1}) punkt(x, y) = 0;
}

char32_t unicode(int code) {
  // Only 0x80 to 0x9F differ between Windows-1252 and Unicode, for example 0x84, which is U+201E.
  // The other codes have the same value in both.
  if (code >= 0x80 && code <= 0x9F) return veltra::detail::kCp1252High[code - 0x80];
  return static_cast<char32_t>(code);
}

// Fills g from the face and returns false, with g untouched, if the character is 0 or cannot be
// loaded. The pixels are copied out because the face's glyph slot is overwritten by the next load.
bool glyphe_laden(FT_Face face, char32_t zeichen, bool glatt, Glyphe& g) {
  if (zeichen == 0) return false;
  const FT_Int32 art = FT_LOAD_RENDER | (glatt ? FT_LOAD_TARGET_LIGHT : FT_LOAD_TARGET_MONO);
  if (FT_Load_Char(face, zeichen, art) != 0) return false;
  const FT_GlyphSlot s = face->glyph;
  g.breite = static_cast<int>(s->bitmap.width);
  g.hoehe = static_cast<int>(s->bitmap.rows);
  g.links = s->bitmap_left;
  g.oben = s->bitmap_top;
  // FreeType gives the advance in 64ths of a pixel, and adding 32 rounds to the nearest whole one:
  // 416 is 6.5 pixels and becomes 7.
  g.vorschub = static_cast<int>((s->advance.x + 32) >> 6);
  g.deckung.assign(static_cast<std::size_t>(g.breite) * g.hoehe, 0);
  for (int y = 0; y < g.hoehe; ++y) {
    // Rows are pitch bytes apart, which may be more than the visible width needs.
    const unsigned char* zeile = s->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * s->bitmap.pitch;
    for (int x = 0; x < g.breite; ++x) {
      const bool mono = s->bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
      // One-bit rows hold eight pixels to a byte with the leftmost in the highest bit, so x = 10
      // is bit 5 of byte 1. Both formats leave here as 0 to 255.
      const int a = mono ? (((zeile[x >> 3] >> (7 - (x & 7))) & 1) ? 255 : 0) : zeile[x];
      g.deckung[static_cast<std::size_t>(y) * g.breite + x] = static_cast<uint8_t>(a);
    }
  }
  return true;
}

// Returns a face the caller must close with FT_Done_Face, or null if the library or the file
// cannot be opened.
FT_Face face_oeffnen(const char* datei, int pixel) {
  static FT_Library bibliothek = nullptr;
  if (bibliothek == nullptr && FT_Init_FreeType(&bibliothek) != 0) return nullptr;
  FT_Face face = nullptr;
  const std::string pfad = std::string(kOrdner) + datei;
  if (FT_New_Face(bibliothek, pfad.c_str(), 0, &face) != 0) {
    std::fprintf(stderr, "veltra_demogen: cannot read the font %s\n", pfad.c_str());
    return nullptr;
  }
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel));
  return face;
}

Font* font_rastern(const Schnitt& schnitt) {
  FT_Face face = face_oeffnen(schnitt.datei, schnitt.pixel);
  if (face == nullptr) return nullptr;
  Glyphe h;
  glyphe_laden(face, U'H', schnitt.glatt, h);
  // The height of the capital H sets the size of the marks, so they match the text beside them. If
  // H cannot be loaded its top is 0, and 4 is used instead.
  const int versal = std::max(4, h.oben);

  std::vector<Glyphe> glyphen(224);
  for (int code = 32; code < 256; ++code) {
    Glyphe& g = glyphen[code - 32];
    // The marks are tested first and so take the place of the characters Windows-1252 has at those
    // codes. A glyph that fails to load becomes an empty one with no width or advance.
    if (ist_marke(code))
      g = marke(code, std::max(5, versal - 1), schnitt.glatt);
    else if (!glyphe_laden(face, unicode(code), schnitt.glatt, g))
      g = Glyphe{};
    else if (code == '8' && !schnitt.glatt)
      acht_runden(g);
  }
  FT_Done_Face(face);

  // The tallest top and the deepest descender decide the sheet's height, so all glyphs share one
  // baseline. Starting at 1 keeps the sheet at least one row high.
  int oben = 1, unten = 0;
  for (const Glyphe& g : glyphen) {
    if (g.hoehe == 0) continue;
    oben = std::max(oben, g.oben);
    unten = std::max(unten, g.hoehe - g.oben);
  }
  // Each glyph's columns start at the pen position, its left bearing kept as
  // blank columns; what is left of the advance becomes its extra advance.
  auto* f = static_cast<Font*>(std::calloc(1, sizeof(Font)));
  int sheet_breite = 0;
  std::vector<int> ink_x(224);
  for (int i = 0; i < 224; ++i) {
    const Glyphe& g = glyphen[i];
    const int vor = std::max(0, g.links);
    // A glyph without ink, such as the space, still needs width: with an advance of 4 it gets 3
    // blank columns, and the spacing of 1 set below makes up the rest.
    int breite = g.breite > 0 ? vor + g.breite : std::max(0, g.vorschub - 1);
    f->glyph_x[i] = sheet_breite;
    f->glyph_breite[i] = breite;
    // The 1 stands for zeichenabstand. Advance 7 with a bearing of 1 and 5 columns of ink gives 7
    // - 6 - 1 = 0; ink wider than its advance gives a negative value, which pulls the next glyph
    // closer.
    f->extra_vorschub[i] = g.vorschub - breite - 1;
    ink_x[i] = sheet_breite + vor;
    sheet_breite += breite;
  }
  const int hoehe = oben + unten;
  Bitmap* bogen = Bitmap_Anlegen(std::max(1, sheet_breite), hoehe, 8);
  for (int i = 0; i < 224; ++i) {
    const Glyphe& g = glyphen[i];
    for (int y = 0; y < g.hoehe; ++y)
      for (int x = 0; x < g.breite; ++x) {
        // Lines the glyph up on the common baseline: in a sheet with oben 9, a glyph whose top is
        // 5 starts at row 4.
        const int zy = oben - g.oben + y;
        if (zy < 0 || zy >= hoehe) continue;
        const uint8_t a = g.deckung[static_cast<std::size_t>(y) * g.breite + x];
        bogen->pixel[static_cast<std::size_t>(zy) * bogen->breite + ink_x[i] + x] = schnitt.glatt
                                                                                        ? a
                                                                                        : (a >= 128 ? 255 : 0);
      }
  }
  f->magic = FONT_MAGIC;
  std::snprintf(f->name, sizeof f->name, "%s", schnitt.name);
  // Names the last row above the baseline, the one on which letters without descenders stand.
  f->grundlinie = oben - 1;
  f->farbe = 0xFFFF;
  f->zeichenabstand = 1;
  f->maske = schnitt.glatt ? 1 : 0;
  // Ink is index 255 (white); a smooth sheet is a coverage ramp.
  for (int i = 0; i < 256; ++i) {
    // Palette components have six bits, so a smooth font's 0 to 255 shrinks to 0 to 63. In a
    // one-bit font everything but index 255 stays black.
    const auto v = static_cast<uint8_t>(schnitt.glatt ? i / 4 : (i == 255 ? 63 : 0));
    f->palette[3 * i] = f->palette[3 * i + 1] = f->palette[3 * i + 2] = v;
  }
  f->bogen = bogen;
  return f;
}

Resf_Bytes font_bytes(const Schnitt& schnitt, bool als_eintrag) {
  Font* f = font_rastern(schnitt);
  if (f == nullptr) return {};
  Resf_Bytes b = als_eintrag ? Resf_Font_Payload(f) : Font_Bytes(f, false);
  // The sheet belongs to the font and has to go first, while f still points to it. The font came
  // from calloc, hence free.
  Bitmap_Befreien(f->bogen);
  std::free(f);
  return b;
}

}  // namespace

Resf_Bytes Demo_Font_Payload(const Demo_Ressource& r) {
  // An empty result makes the container step stop with an error.
  if (r.variante < 0 || r.variante >= FONT_SLOTS) return {};
  return font_bytes(kSlots[r.variante], true);
}

const char* Demo_Font_Zweck(int slot) { return slot >= 0 && slot < FONT_SLOTS ? kSlots[slot].zweck : "font"; }

DEMOGEN_SCHRITT(3, "system font")(const Demo_Ziel& ziel) {
  const Resf_Bytes b = font_bytes(kSystem, false);
  return !b.empty() && Demo_Datei_Schreiben(ziel.app + "/term6.fnt", std::string(b.begin(), b.end()));
}

// Renders one line of Windows-1252 text as a smooth coverage mask, with sperren extra pixels after
// each character. If the face cannot be opened, the mask comes back as constructed.
Demo_Textmaske Demo_Text_Rastern(const char* ttf_datei, int pixel, const char* text, int sperren) {
  Demo_Textmaske m;
  FT_Face face = face_oeffnen(ttf_datei, pixel);
  if (face == nullptr) return m;
  std::vector<Glyphe> glyphen;
  int oben = 1, unten = 0, breite = 0;
  for (const char* p = text; *p; ++p) {
    Glyphe g;
    // The cast matters where char is signed, since an umlaut would otherwise arrive as a negative
    // code. A character that fails to load stays empty and adds only sperren to the width.
    glyphe_laden(face, unicode(static_cast<uint8_t>(*p)), true, g);
    oben = std::max(oben, g.oben);
    unten = std::max(unten, g.hoehe - g.oben);
    breite += g.vorschub + sperren;
    glyphen.push_back(std::move(g));
  }
  FT_Done_Face(face);
  // The two extra columns and rows leave a margin of one pixel on each side; the pen starts at 1
  // for the same reason. Strongly negative spacing could bring the sum below 1, so the width is
  // held there.
  m.breite = std::max(1, breite + 2);
  m.hoehe = oben + unten + 2;
  // Here this is the first row below the baseline, one further down than the grundlinie stored in
  // a Font.
  m.grundlinie = oben + 1;
  m.deckung.assign(static_cast<std::size_t>(m.breite) * m.hoehe, 0);
  int stift = 1;
  for (const Glyphe& g : glyphen) {
    for (int y = 0; y < g.hoehe; ++y)
      for (int x = 0; x < g.breite; ++x) {
        const int zx = stift + g.links + x, zy = m.grundlinie - g.oben + y;
        if (zx < 0 || zx >= m.breite || zy < 0 || zy >= m.hoehe) continue;
        uint8_t& ziel = m.deckung[static_cast<std::size_t>(zy) * m.breite + zx];
        // Neighbouring glyphs may overlap, and keeping the larger value stops a blank pixel of the
        // later one from erasing ink already there.
        ziel = std::max(ziel, g.deckung[static_cast<std::size_t>(y) * g.breite + x]);
      }
    stift += g.vorschub + sperren;
  }
  return m;
}
