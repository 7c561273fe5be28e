// Bitmap fonts: the font record, font files ("TOXF"), the 17 font slots and the
// system fonts.
//
// A font is one glyph sheet (all glyphs side by side in one row) and three
// tables indexed by character code - 32: where a glyph's columns start in the
// sheet, how wide it is, and how much extra space follows it. Codes below 32
// have no glyph.
//
// Font file (little-endian): "TOXF", 10-byte name, the three tables of 256 i32,
// i32 baseline, i32 reserved value, i32 colour, u32 sheet depth (only its low
// byte counts), i32 sheet width, i32 sheet height, 768-byte palette, i32
// multicolour, bold, mask and fourth flags, then the sheet's pixels row by row
// (1 byte per pixel at depth 8, 2 at 15 and 16). A font entry of a resource
// container has the same fields with a one-byte depth. Every value read is
// checked: a glyph that reaches outside its sheet, a sheet of no size or one
// larger than the data behind it refuses the whole font.
#pragma once

#include <cstdint>
#include <vector>

struct Bitmap;

constexpr int FONT_GLYPHEN = 256;
constexpr int FONT_SLOTS = 17;
// The slot fonts are resources 1521..1537 of the start-up table's row 0.
constexpr int FONT_RESOURCE_ERSTE = 1521;
constexpr int FONT_AKTUELL_START = 3;

struct Font {
  uint32_t magic;  // "TOXF" in a record built in memory; 0 when loaded
  char name[10];
  int32_t glyph_x[FONT_GLYPHEN];
  int32_t glyph_breite[FONT_GLYPHEN];
  int32_t extra_vorschub[FONT_GLYPHEN];
  int32_t grundlinie;       // sheet row of the baseline: y given to text output names it
  int32_t reserviert_wert;  // carried through the file only
  int32_t farbe;            // current text colour (255 for an 8-bit sheet)
  int32_t reserviert;
  int32_t zeichenabstand;   // pixels after every glyph; 1 after loading
  int32_t fester_vorschub;  // 0, or the advance of every character under "^fb"
  int32_t mehrfarbig;       // glyphs keep their own pixel colours
  int32_t fett;             // each glyph twice, one pixel apart
  int32_t maske;            // the sheet is 8-bit coverage, painted in the colour
  int32_t vierte;           // carried through the file only
  uint8_t palette[768];     // converts an 8-bit sheet to the screen depth
  Bitmap* bogen;            // the glyph sheet, owned
};

// Magic of a font file, as a little-endian word.
constexpr uint32_t FONT_MAGIC = 0x46584F54u;  // "TOXF"

// Where the bytes of a font come from: `lesen` copies the next n bytes and
// gives false when fewer remain.
struct Font_Quelle {
  bool (*lesen)(void* kontext, void* ziel, uint64_t n);
  void* kontext;
};

enum class Font_Fehler { Keiner, Speicher, Bogen, Beschaedigt };

// Reads a font's fields in file order from `quelle` (with a one-byte depth for
// a container entry, else the file's four-byte depth, after the magic, which
// the caller has read) and its sheet in the stored depth. Null, with nothing
// allocated and the reason in `fehler`, when it fails.
Font* Font_Felder_Lesen(const Font_Quelle& quelle, bool tiefe_als_byte, Font_Fehler* fehler);
// The font's bytes in the file layout, or (tiefe_als_byte) as a container entry.
std::vector<uint8_t> Font_Bytes(const Font* font, bool tiefe_als_byte);

// Loads a font file converted to `tiefe` (8, 15 or 16); null when the file does
// not open, is no font file, is damaged or cannot be converted.
Font* Font_Laden(const char* datei, int tiefe);
// Frees the sheet and the record; null is accepted. Returns null.
Font* Font_Befreien(Font* font);
// A copy with the sheet in the other depth (8 -> 15/16 and 16 -> 8 only): ink
// becomes the brightest value of the new depth.
Font* Font_Tiefe_Wandeln(const Font* font, int tiefe);

// An authoring tool: writes a font file from a 256-colour TGA picture of 8 rows
// of 32 cells (character k + 32 in cell k) between one-pixel lines in the
// colour of its top-left pixel. Each glyph is as wide as its ink, the sheet as
// high as the ink of all glyphs; the baseline is the foot of "A"; the space is
// as wide as "l". Ink becomes 255 on a background of 0, or keeps its palette
// index with `farben_behalten`. 0 when the picture is no such grid of 8 bits
// or the file cannot be written, else 1.
int Font_Aus_Bild_Bauen(const char* bild_datei, const char* font_datei, const char* name, int farben_behalten);
// Left out, Font_Alias_Bauen: nothing builds the "alias" font from another font.

// "term6.fnt" from the program folder, once at depth 8 and once at the screen's
// depth, both with baseline 0; 1 when both loaded.
int System_Font_Laden();
void System_Font_Befreien();
extern Font* System_Font_8;
extern Font* System_Font_Screen;

// The 17 font slots: Grafik_Init fills the empty ones from the resources of
// row 0 at the screen's depth and makes slot 3 current.
void Grafik_Init();
// The font of slot 0..16; another number is logged and gives slot 0.
Font* Font_Get(int slot);
// Makes the slot current and gives its font the colour.
void Font_Set(int slot, int32_t farbe);
// The current font (slot 3 after Grafik_Init).
Font* Font_Aktuell();
void Font_Tabelle_Befreien();
