/*
 * Draws and measures text with embedded "^" codes. Text_Ausgabe_V formats the string and
 * alternates between plain runs and codes, while the measuring functions walk the same syntax
 * without painting; both sides read codes through code_lesen. Colour, bold and fixed advance are
 * stored in the Font itself, so what a text switches on in drawing stays on for later users of
 * that font. Measuring puts back only the fixed advance. Pictures and extra fonts are found
 * through handle tables, which must be filled before a text names them.
 */
#include "graphics/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/font.h"
#include "graphics/grafik_bild.h"
#include "graphics/haken.h"

namespace {

struct Bild_Eintrag {
  Bitmap* bild;
  // True when the table was handed the bitmap: it may then be freed after drawing or claimed
  // through Text_Bild_Uebernehmen. Otherwise the bitmap stays with whoever registered it.
  bool uebergeben;
};

std::map<uint32_t, Bild_Eintrag> bilder;
std::map<uint32_t, Font*> fonts;
// One counter serves both tables. It starts above the fixed range, so a handle given out here
// cannot collide with one set by Text_Bild_Setzen.
uint32_t naechster_handle = TEXT_HANDLE_FEST_MAX + 1;

template <class T>
uint32_t handle_vergeben(std::map<uint32_t, T>& tabelle, const T& wert) {
  // Skips handles still in use and, after the counter wraps round, the fixed range and 0. Callers
  // can therefore use 0 for "not registered".
  while (tabelle.count(naechster_handle) != 0 || naechster_handle <= TEXT_HANDLE_FEST_MAX) {
    ++naechster_handle;
    if (naechster_handle == 0) naechster_handle = TEXT_HANDLE_FEST_MAX + 1;
  }
  tabelle[naechster_handle] = wert;
  return naechster_handle++;
}

Font* font_zum_handle(uint32_t h) {
  const auto it = fonts.find(h);
  return it != fonts.end() ? it->second : nullptr;
}

// Up to n characters of the text, never past its end.
int vorhanden(const char* p, int n) {
  int i = 0;
  while (i < n && p[i] != '\0') ++i;
  return i;
}

int32_t dezimal(const char* p, int n) {
  int32_t v = 0;
  // A character that is no digit counts as 0 but keeps its place: "1a3" gives 103.
  for (int i = 0; i < n; ++i) v = v * 10 + ((p[i] >= '0' && p[i] <= '9') ? p[i] - '0' : 0);
  return v;
}

// Reads n decimal digits at p (fewer when the text ends) and moves p past them.
int32_t zahl(const char*& p, int n) {
  const int da = vorhanden(p, n);
  int32_t v = 0;
  for (int i = 0; i < da; ++i) v = v * 10 + ((p[i] >= '0' && p[i] <= '9') ? p[i] - '0' : 0);
  // Digits cut off by the end of the text count as trailing zeros: "12" read as five digits gives
  // 12000.
  for (int i = da; i < n; ++i) v *= 10;
  p += da;
  return v;
}

// A handle written as "0x" and 8 hexadecimal digits.
uint32_t handle_lesen(const char*& p) {
  const int da = vorhanden(p, 10);
  char puffer[11] = {};
  std::memcpy(puffer, p, static_cast<std::size_t>(da));
  p += da;
  // The two prefix characters are skipped unchecked. The zeroed buffer keeps a cut-off handle
  // terminated, and a text ending within the prefix gives 0.
  return static_cast<uint32_t>(Text_Hex_Lesen(puffer + 2, 8));
}

// The distance to the next character; g is the character code minus 32. Bold adds one column
// because the glyph is painted a second time one pixel to the right.
int32_t vorschub(const Font* f, int g) {
  if (f->fester_vorschub != 0) return f->fester_vorschub + (f->fett ? 1 : 0);
  return f->glyph_breite[g] + f->zeichenabstand + f->extra_vorschub[g] + (f->fett ? 1 : 0);
}

// One mark-up code as code_lesen reads it after its "^", the same for drawing
// and for measuring.
struct Code {
  char art = 0;         // the code's letter; 0 when the letter starts no code (it stays text)
  char zweit = 0;       // the second letter that makes it act ("^tl", "^bb", "^ic" ...), else 0;
                        // for "^u" whatever letter followed, for "^g" the picture's kind
  char behalten = 0;    // "^g": the keep letter
  int32_t zahl = 0;     // its digits
  uint32_t handle = 0;  // "^x" and "^g" by handle
};

// Reads the code at p (just behind the "^") and moves p past it. A second
// letter that does not make the code act is left to be printed, except after
// "^u", which takes any letter.
Code code_lesen(const char*& p) {
  Code k;
  const char c = *p;
  // The second letter is read only when the first is not the terminator, so the look-ahead never
  // leaves the text.
  const char c2 = c != '\0' ? p[1] : '\0';
  switch (c) {
    case 'c':
    case 'y':
    case 'z':
    case 'p':
      ++p;
      k.art = c;
      k.zahl = zahl(p, c == 'c' ? 5 : 4);
      break;
    case 'i':
    case 't':
    case 'f':
    case 'b': {
      ++p;
      k.art = c;
      const bool zweit = c == 'i'   ? c2 == 'c'
                         : c == 't' ? (c2 == 'l' || c2 == 'r' || c2 == 'z' || c2 == 'a')
                                    : (c2 == 'b' || c2 == 'e');
      if (!zweit) break;
      ++p;
      k.zweit = c2;
      if (c == 'i') k.zahl = zahl(p, 5);
      // "^fe" and the bold switches carry no digits, so anything behind them is ordinary text.
      if (c == 't' || (c == 'f' && c2 == 'b')) k.zahl = zahl(p, 4);
      break;
    }
    case 'u':
      p += c2 != '\0' ? 2 : 1;
      k.art = c;
      k.zweit = c2;
      break;
    case 'l':
    case 's':
      ++p;
      k.art = c;
      break;
    case 'x':
      ++p;
      k.art = c;
      k.handle = handle_lesen(p);
      break;
    case 'g': {
      ++p;
      k.art = c;
      const int da = vorhanden(p, 2);
      // Kind and keep letter come as a pair, followed by four digits for kind 'l' or a
      // ten-character handle for the others, as in "^gsl0x0000002a". With fewer than two letters
      // left the kind stays 0 and nothing is drawn.
      if (da == 2) k.zweit = p[0], k.behalten = p[1];
      p += da;
      if (da < 2) break;
      if (k.zweit == 'l')
        k.zahl = zahl(p, 4);
      else
        k.handle = handle_lesen(p);
      break;
    }
    default: break;
  }
  return k;
}

// "^bb"/"^be" and "^fb"/"^fe": the bold flag and the fixed advance live in the
// font, and drawing and measuring both set them.
void font_schalten(Font* f, const Code& k) {
  // Mask fonts never turn bold, since their glyphs are painted once through the coverage blit.
  if (k.art == 'b' && k.zweit == 'b' && !f->maske) f->fett = 1;
  if (k.art == 'b' && k.zweit == 'e') f->fett = 0;
  // "^fb0000" has the same effect as "^fe": an advance of 0 means proportional spacing.
  if (k.art == 'f' && k.zweit != 0) f->fester_vorschub = k.zweit == 'b' ? k.zahl : 0;
}

// The width of the run after a right or centred stop (p behind its digits).
int32_t tab_lauf(Font* f, const Code& k, const char* p) {
  // The result is taken off the stop position. With a stop at 200 and a run 60 wide, 'r' starts
  // the run at 140 and 'z' at 170; 'l' and 'a' need no correction.
  if (k.zweit == 'r') return Text_Breite_Bis_Tab(f, p);
  if (k.zweit == 'z') return Text_Breite_Bis_Tab(f, p) / 2;
  return 0;
}

// A row of visible pixels in the target's depth that underlines are painted from.
Bitmap* strich(int bits) {
  // One strip per colour depth, made on first use and kept for the rest of the program. Callers
  // must not free it.
  static Bitmap* striche[17] = {};
  if (bits < 0 || bits > 16) return nullptr;
  if (striche[bits] == nullptr) {
    Bitmap* b = Bitmap_Anlegen(256, 1, bits);
    if (b == nullptr) return nullptr;
    std::memset(b->pixel, 0xFF, Bitmap_Pixel_Groesse(b));
    striche[bits] = b;
  }
  return striche[bits];
}

void unterstreichen(Bitmap* ziel, int32_t von, int32_t bis, int32_t zeile, uint32_t farbe) {
  Bitmap* s = strich(ziel->bits);
  if (s == nullptr) return;
  // bis is inclusive. The strip is 256 wide, so a line from 0 to 299 is painted as pieces of 256
  // and 44 pixels.
  for (int32_t x = von; x <= bis; x += s->breite)
    Bitmap_Blit_Farbig(s, 0, 0, std::min(s->breite, bis - x + 1), 1, ziel, x, zeile, farbe, 128);
}

// Picks the blit by font kind: mask sheets are coverage for the font's colour, multicoloured
// sheets keep their own colours, and the remaining ones are tinted with the font's colour.
void glyphe_zeichnen(Bitmap* ziel, const Font* f, int g, int32_t x, int32_t y) {
  const Bitmap* bogen = f->bogen;
  const int32_t gx = f->glyph_x[g], gw = f->glyph_breite[g], h = bogen->hoehe;
  const auto farbe = static_cast<uint32_t>(f->farbe);
  if (f->maske) {
    Bitmap_Blit_Abdeckung(bogen, gx, 0, gw, h, ziel, x, y, farbe);
  } else if (f->mehrfarbig) {
    Bitmap_Blit_Transparent(bogen, gx, 0, gw, h, ziel, x, y);
    if (f->fett) Bitmap_Blit_Transparent(bogen, gx, 0, gw, h, ziel, x + 1, y);
  } else {
    Bitmap_Blit_Farbig(bogen, gx, 0, gw, h, ziel, x, y, farbe, 128);
    if (f->fett) Bitmap_Blit_Farbig(bogen, gx, 0, gw, h, ziel, x + 1, y, farbe, 128);
  }
}

// The state of one call of the text output.
struct Zeichnen {
  Bitmap* ziel;
  Font* f;
  int32_t start_x, x, y;  // y: the top row of the current font's sheet
  // The colour that font_wechseln hands to the next font, so a font change in mid-text keeps the
  // text's colour.
  int32_t farbwert;
  // The colour that "^c00000" brings back. Only one step is remembered: after colours 5 and 7 it
  // returns to 5, and a second "^c00000" stays at 5.
  int32_t ersetzt = 1;
  bool gesperrt = false;
  bool unterstrichen = false;
  // The start values lie the wrong way round on purpose: a text without visible glyphs then fails
  // both overflow tests in Text_Ausgabe_V.
  int32_t links = INT32_MAX, rechts = INT32_MIN;  // the columns the glyphs cover

  void font_wechseln(Font* neu) {
    if (neu == nullptr || neu->bogen == nullptr) return;
    // Keeps the baseline level across fonts. With y at 88 and a baseline of 12, a font whose
    // baseline is 9 gets y = 91, and both stand on row 100.
    y += f->grundlinie - neu->grundlinie;
    f = neu;
    f->farbe = farbwert;
  }

  // Stops on the terminator or on a "^" without consuming it, so the loop in Text_Ausgabe_V
  // decides what comes next.
  void lauf(const char*& p) {
    for (; *p != '\0' && *p != '^'; ++p) {
      // The unsigned cast keeps characters above 127 from becoming negative glyph indexes.
      const auto c = static_cast<uint8_t>(*p);
      if (c < 32) continue;
      const int g = c - 32;
      int32_t versatz = 0;
      // Centres the glyph in its fixed cell: an advance of 10 and a glyph of 5 plus 1 extra give 5
      // - 3 = 2 columns of offset.
      if (f->fester_vorschub != 0) versatz = f->fester_vorschub / 2 - (f->glyph_breite[g] + f->extra_vorschub[g]) / 2;
      glyphe_zeichnen(ziel, f, g, x + versatz, y);
      if (f->glyph_breite[g] > 0) {
        links = std::min(links, x + versatz);
        rechts = std::max(rechts, x + versatz + f->glyph_breite[g] - 1);
      }
      if (unterstrichen) {
        const int32_t fett = f->fett && !f->maske ? 1 : 0;
        // The line begins one column before the glyph and runs past its right edge, so the lines
        // of neighbouring characters join up.
        unterstreichen(ziel, x + versatz - 1 + fett, x + versatz + f->glyph_breite[g] + 1 + fett, y + f->grundlinie + 2,
                       static_cast<uint32_t>(f->farbe));
      }
      x += vorschub(f, g);
    }
  }

  void bild(const Code& k) {
    if (k.zweit == 0) return;
    const char art = k.zweit;
    int32_t oben = 0;
    // The height of a capital 'A' sets the size of inline pictures. It is 0 when that glyph has no
    // ink, and then only the natural-size kinds 'n' and 'u' are shown.
    const int32_t seite = Font_Glyph_Hoehe(f, 'A', &oben);
    Bitmap* quelle = nullptr;
    bool freigeben = false;
    if (art == 'l') {
      if (seite > 0) quelle = Text_Bild_Wappen_Zeichnen(k.zahl, nullptr, 0, 0, 1, seite, seite);
      // The crest is requested for this one code with no target given, so it is released again
      // below.
      freigeben = true;
    } else {
      const auto it = bilder.find(k.handle);
      if (it != bilder.end()) {
        quelle = it->second.bild;
        // Keep letter 'l' gives the picture up after this drawing, but only if it was handed over
        // at registration.
        freigeben = k.behalten == 'l' && it->second.uebergeben;
      }
    }
    if (quelle == nullptr) return;
    const bool natuerlich = art == 'n' || art == 'u';
    Bitmap* gezeigt = quelle;
    Bitmap* quadrat = nullptr;
    if (!natuerlich && art != 'l') {
      // Fitted into a square of the font's capital height: a larger picture
      // is scaled down, a smaller one cut.
      quadrat = seite > 0 ? Bitmap_Anlegen(seite, seite, ziel->bits) : nullptr;
      if (quadrat != nullptr &&
          !(quelle->breite >= seite && quelle->hoehe >= seite && Grafik_Bild_Blit_Clip(quelle, quadrat, seite, seite)))
        Bitmap_Blit(quelle, 0, 0, seite, seite, quadrat, 0, 0);
      gezeigt = quadrat;
    }
    if (gezeigt != nullptr) {
      const int32_t oy = y + oben + (art == 'n' ? 1 : art == 'u' ? 4 : 0);
      const int32_t w = gezeigt->breite, h = gezeigt->hoehe;
      // Under a locked colour the picture is painted in one colour as well. Otherwise 't', 'l',
      // 'n' and 'u' leave transparent pixels alone, while 's' and unknown kinds cover their whole
      // rectangle.
      if (gesperrt)
        Bitmap_Blit_Einfarbig(gezeigt, 0, 0, w, h, ziel, x, oy, 1);
      else if (art == 's' || (art != 't' && art != 'l' && !natuerlich))
        Bitmap_Blit(gezeigt, 0, 0, w, h, ziel, x, oy);
      else
        Bitmap_Blit_Transparent(gezeigt, 0, 0, w, h, ziel, x, oy);
      x += (natuerlich ? w : seite) + f->glyph_breite[0];
    }
    Bitmap_Befreien(quadrat);
    if (freigeben) {
      // The table entry goes before the bitmap does, so no handle is left pointing at freed
      // memory. Crests have handle 0 and no entry.
      if (k.handle != 0) bilder.erase(k.handle);
      Bitmap_Befreien(quelle);
    }
  }

  // p points behind the "^".
  void code(const char*& p) {
    const Code k = code_lesen(p);
    switch (k.art) {
      case 'c':
        if (gesperrt) return;  // the locked colour holds against every "^c"
        if (k.zahl != 0) {
          farbwert = k.zahl;
          ersetzt = f->farbe;
          f->farbe = k.zahl;
        } else {
          f->farbe = ersetzt;
          farbwert = ersetzt;
        }
        return;
      case 'i':
        if (k.zweit == 'c' && k.zahl != 0) {
          f->farbe = k.zahl;
          farbwert = k.zahl;
          // Nothing clears the lock again, so it lasts until the end of this output call.
          gesperrt = true;
        }
        return;
      case 't':
        // 'a' moves on from the current position; the other stops count from the column where the
        // text began. p already stands behind the digits, which is where the run to be measured
        // starts.
        if (k.zweit != 0) x = k.zweit == 'a' ? x + k.zahl : start_x + k.zahl - tab_lauf(f, k, p);
        return;
      case 'f':
      case 'b': font_schalten(f, k); return;
      case 'u':
        if (k.zweit == 'b') unterstrichen = true;
        if (k.zweit == 'e') unterstrichen = false;
        return;
      case 'l':
        x = start_x;
        y += 10;
        return;
      case 'z':
        y += k.zahl;
        x = start_x;
        return;
      case 'y': font_wechseln(Font_Get(k.zahl)); return;
      case 'x': font_wechseln(font_zum_handle(k.handle)); return;
      case 'g': bild(k); return;
      default:
        // "^p" and "^s" draw nothing; no code: the caret goes, the letter stays as text.
        return;
    }
  }
};

// Remembers the fixed advance of up to eight different fonts and restores it on destruction, so
// that "^fb" in a measured text does not alter later drawing.
struct Vorschub_Sicherung {
  Font* fonts[8] = {};
  int32_t werte[8] = {};
  int n = 0;
  void merken(Font* f) {
    for (int i = 0; i < n; ++i)
      if (fonts[i] == f) return;
    if (n < 8) fonts[n] = f, werte[n++] = f->fester_vorschub;
  }
  ~Vorschub_Sicherung() {
    for (int i = n - 1; i >= 0; --i) fonts[i]->fester_vorschub = werte[i];
  }
};

}  // namespace

namespace {
// How many Text_Ueberlauf_Gewollt are alive.
int ueberlauf_gewollt = 0;
}  // namespace

// Counting rather than setting a flag lets these objects nest: overflow reports resume when the
// last one is gone.
Text_Ueberlauf_Gewollt::Text_Ueberlauf_Gewollt() { ++ueberlauf_gewollt; }
Text_Ueberlauf_Gewollt::~Text_Ueberlauf_Gewollt() { --ueberlauf_gewollt; }

int Text_Ausgabe_V(Bitmap* bitmap, Font* font, const char* format, int32_t x, int32_t y, va_list werte) {
  if (bitmap == nullptr || font == nullptr || format == nullptr || format[0] == '\0' || font->bogen == nullptr)
    return 0;
  // Glyph sheets are copied pixel by pixel and must match the target's depth; mask fonts are
  // exempt because they only supply coverage.
  if (!font->maske && font->bogen->bits != bitmap->bits) return 0;
  char puffer[TEXT_PUFFER_GROESSE] = {};
  // Text beyond the buffer is cut off, and the result is still terminated.
  std::vsnprintf(puffer, sizeof puffer, format, werte);
  Text_Beobachter(puffer);
  // The caller's y is the baseline, while the drawing state keeps the top row of the glyph sheet.
  Zeichnen z{bitmap, font, x, x, y - font->grundlinie, font->farbe};
  const char* p = puffer;
  while (*p != '\0') {
    if (*p == '^') {
      ++p;
      z.code(p);
    } else {
      z.lauf(p);
    }
  }
  if (ueberlauf_gewollt == 0 && (z.links < 0 || z.rechts >= bitmap->breite))
    Text_Ueberlauf(bitmap, puffer, z.links, z.rechts);
  return 1;
}

int Text_Ausgabe(Bitmap* bitmap, Font* font, const char* format, int32_t x, int32_t y, ...) {
  va_list werte;
  va_start(werte, y);
  const int ergebnis = Text_Ausgabe_V(bitmap, font, format, x, y, werte);
  va_end(werte);
  return ergebnis;
}

// Gives the widest line of a text broken by "^l". A "^z" ends the measurement at once with the
// width of the line it stands in.
int32_t Text_Breite(Font* font, const char* text) {
  if (font == nullptr || text == nullptr || text[0] == '\0') return 0;
  Font* f = font;
  Vorschub_Sicherung sicherung;
  sicherung.merken(f);
  int32_t breite = 0, maximum = 0;
  const char* p = text;
  auto wechseln = [&](Font* neu) {
    if (neu != nullptr && neu->bogen != nullptr) {
      f = neu;
      sicherung.merken(f);
    }
  };
  while (*p != '\0') {
    if (*p != '^') {
      const auto c = static_cast<uint8_t>(*p++);
      if (c >= 32) breite += vorschub(f, c - 32);
      continue;
    }
    ++p;
    const Code k = code_lesen(p);
    switch (k.art) {
      case 'b':
      case 'f': font_schalten(f, k); break;
      case 'y': wechseln(Font_Get(k.zahl)); break;
      case 'x': wechseln(font_zum_handle(k.handle)); break;
      case 't':
        // A stop sets the width instead of adding to it. For a right stop at 200 and a run of 60
        // it becomes 140, and the run then brings it back to 200.
        if (k.zweit != 0) breite = k.zahl - tab_lauf(f, k, p);
        break;
      case 'g':
        if (k.zweit == 'l') {
          int32_t oben = 0;
          breite += Font_Glyph_Hoehe(f, 'A', &oben) + 4 + f->glyph_breite[0];
        } else if (k.zweit != 0) {
          // The picture is only looked up here; even one with keep letter 'l' stays registered
          // until it is drawn.
          const auto it = bilder.find(k.handle);
          if (it != bilder.end() && it->second.bild != nullptr)
            breite += it->second.bild->breite + f->glyph_breite[0] + 2;
        }
        break;
      case 'p': breite -= k.zahl; break;
      case 'l':
        maximum = std::max(maximum, breite);
        breite = 0;
        break;
      case 'z': return breite;
      default:
        // Colours, underline and "^s" take no room; no code: the letter counts as text.
        break;
    }
  }
  return std::max(maximum, breite);
}

// Measures up to the next "^t" or "^z" or the end of the text. Drawing calls this in mid-text, so
// the saved advance must be back in the font on return.
int32_t Text_Breite_Bis_Tab(Font* font, const char* text) {
  if (font == nullptr || text == nullptr || text[0] == '\0') return 0;
  Vorschub_Sicherung sicherung;
  sicherung.merken(font);
  int32_t breite = 0;
  const char* p = text;
  while (*p != '\0') {
    if (*p == '^') {
      if (p[1] == 't' || p[1] == 'z') break;
      // A run skips colours, "^s" and the two-letter switches, and takes the
      // fixed advance (bold adds nothing here); the letters of every other code
      // count as characters.
      const char* nach = p + 1;
      // Reads ahead on a copy, so that p jumps over the whole code only when it is one a run
      // ignores.
      const Code k = code_lesen(nach);
      const bool schalter = k.zweit == 'b' || k.zweit == 'e';
      if (k.art == 'c' || k.art == 's' || ((k.art == 'b' || k.art == 'u') && schalter)) {
        p = nach;
      } else if (k.art == 'f' && schalter) {
        font_schalten(font, k);
        p = nach;
      } else {
        ++p;
      }
      continue;
    }
    const auto c = static_cast<uint8_t>(*p++);
    if (c < 32) continue;
    const int g = c - 32;
    breite += font->fester_vorschub != 0 ? font->fester_vorschub
                                         : font->glyph_breite[g] + font->zeichenabstand + font->extra_vorschub[g];
  }
  return breite;
}

// The proportional width alone, without fixed advance or bold. Masking with 0xFF lets a negative
// char find its glyph: -28 becomes 228.
int32_t Text_Zeichen_Breite(const Font* font, int zeichen) {
  const int c = zeichen & 0xFF;
  if (font == nullptr || c < 32) return 0;
  return font->glyph_breite[c - 32] + font->extra_vorschub[c - 32] + font->zeichenabstand;
}

// Counts the caret too: "^c00012" gives 7 and "^bb" gives 3, while a caret before a letter that
// starts no code gives 1.
int32_t Text_Code_Laenge(const char* text) {
  if (text == nullptr || text[0] != '^') return 0;
  const char* p = text + 1;
  code_lesen(p);
  return static_cast<int32_t>(p - text);
}

// Unlike the digits inside a code, a short number is not filled up: "12" gives 12, not 1200.
int32_t Text_Zahl_Lesen(const char* text) { return text != nullptr ? dezimal(text, vorhanden(text, 4)) : 0; }

int32_t Text_Farbe_Lesen(const char* text) { return text != nullptr ? dezimal(text, vorhanden(text, 5)) : 0; }

int32_t Text_Hex_Lesen(const char* text, int anzahl) {
  if (text == nullptr) return 0;
  uint32_t v = 0;
  const int da = vorhanden(text, anzahl);
  for (int i = 0; i < anzahl; ++i) {
    // Missing digits count as zeros on the right, so "2a" read as eight digits gives 0x2a000000.
    // Capital letters are not recognised and count as 0.
    const char c = i < da ? text[i] : '0';
    const uint32_t ziffer = (c >= 'a' && c <= 'f')   ? static_cast<uint32_t>(c - 'a' + 10)
                            : (c >= '1' && c <= '9') ? static_cast<uint32_t>(c - '0')
                                                     : 0;
    v = (v << 4) | ziffer;
  }
  return static_cast<int32_t>(v);
}

int32_t Font_Glyph_Hoehe(const Font* font, int zeichen, int32_t* oben) {
  const int c = zeichen & 0xFF;
  if (font == nullptr || font->bogen == nullptr || c < 32) return 0;
  const Bitmap* b = font->bogen;
  const int32_t gx = font->glyph_x[c - 32], gw = font->glyph_breite[c - 32];
  int32_t erste = -1, letzte = -1;
  for (int32_t y = 0; y < b->hoehe; ++y)
    for (int32_t x = gx; x < gx + gw; ++x) {
      const int64_t i = static_cast<int64_t>(y) * b->breite + x;
      const bool tinte = b->bits == 8 ? b->pixel[i] != 0 : reinterpret_cast<const uint16_t*>(b->pixel)[i] != 0;
      if (tinte) {
        if (erste < 0) erste = y;
        letzte = y;
        // One inked pixel settles the row, so the search goes straight to the next one.
        break;
      }
    }
  // For a glyph without ink *oben is left untouched, so callers set it beforehand.
  if (erste < 0) return 0;
  if (oben != nullptr) *oben = erste - 2;
  // Adds a margin of two rows above and three below the ink: ink in rows 3 to 12 gives *oben = 1
  // and a height of 15.
  return letzte - erste + 6;
}

// Accepts only handles from 1 to TEXT_HANDLE_FEST_MAX. The picture remains the caller's: replacing
// or removing an entry does not free the old bitmap.
int Text_Bild_Setzen(uint32_t handle, Bitmap* bild) {
  if (handle == 0 || handle > TEXT_HANDLE_FEST_MAX) return 0;
  if (bild == nullptr)
    bilder.erase(handle);
  else
    bilder[handle] = Bild_Eintrag{bild, false};
  return 1;
}

uint32_t Text_Bild_Anmelden(Bitmap* bild, bool uebergeben) {
  return bild != nullptr ? handle_vergeben(bilder, Bild_Eintrag{bild, uebergeben}) : 0;
}

// Removes the entry only. The bitmap is not freed, even if it was handed over.
void Text_Bild_Abmelden(uint32_t handle) { bilder.erase(handle); }

Bitmap* Text_Bild_Holen(uint32_t handle) {
  const auto it = bilder.find(handle);
  return it != bilder.end() ? it->second.bild : nullptr;
}

Bitmap* Text_Bild_Uebernehmen(uint32_t handle) {
  const auto it = bilder.find(handle);
  if (it == bilder.end() || !it->second.uebergeben) return nullptr;
  Bitmap* bild = it->second.bild;
  // Dropping the entry passes ownership to the caller, and a later "^g" with this handle draws
  // nothing.
  bilder.erase(it);
  return bild;
}

// The table stores the bare pointer, so the font must live until Text_Font_Abmelden has removed
// it.
uint32_t Text_Font_Anmelden(Font* font) { return font != nullptr ? handle_vergeben(fonts, font) : 0; }

void Text_Font_Abmelden(uint32_t handle) { fonts.erase(handle); }
