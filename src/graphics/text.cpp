#include "graphics/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/font.h"
#include "graphics/resfile.h"

Bitmap* (*Text_Bild_Gesicht_Zeichnen)(int resfile, int null_wert, int tiefe, int nummer, int a, int b, int c,
                                     int breite, int hoehe) = nullptr;

namespace {

struct Bild_Eintrag {
  Bitmap* bild;
  bool uebergeben;
};

std::map<uint32_t, Bild_Eintrag> bilder;
std::map<uint32_t, Font*> fonts;
uint32_t naechster_handle = TEXT_HANDLE_FEST_MAX + 1;

template <class T>
uint32_t handle_vergeben(std::map<uint32_t, T>& tabelle, const T& wert) {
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
  for (int i = 0; i < n; ++i) v = v * 10 + ((p[i] >= '0' && p[i] <= '9') ? p[i] - '0' : 0);
  return v;
}

// Reads n decimal digits at p (fewer when the text ends) and moves p past them.
int32_t zahl(const char*& p, int n) {
  const int da = vorhanden(p, n);
  int32_t v = 0;
  for (int i = 0; i < da; ++i) v = v * 10 + ((p[i] >= '0' && p[i] <= '9') ? p[i] - '0' : 0);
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
  return static_cast<uint32_t>(Text_Hex_Lesen(puffer + 2, 8));
}

int32_t vorschub(const Font* f, int g) {
  if (f->fester_vorschub != 0) return f->fester_vorschub + (f->fett ? 1 : 0);
  return f->glyph_breite[g] + f->zeichenabstand + f->extra_vorschub[g] + (f->fett ? 1 : 0);
}

// "^bb"/"^be" and "^fb"/"^fe": the bold flag and the fixed advance live in
// the font, and drawing and measuring both set them. p points at the "b" or
// "f"; a second letter that is no code is left to be printed.
void font_schalter(Font* f, const char*& p) {
  const char c = p[0], c2 = p[1];
  const bool code = c2 == 'b' || c2 == 'e';
  if (c == 'b') {
    if (c2 == 'b' && !f->maske) f->fett = 1;
    if (c2 == 'e') f->fett = 0;
  }
  p += code ? 2 : 1;
  if (c == 'f' && code) f->fester_vorschub = c2 == 'b' ? zahl(p, 4) : 0;
}

// "^t": the stop's letter and N, and the width of the run that follows it.
// False (the "t" passed over) when the letter after it is no stop.
bool tab_lesen(Font* f, const char*& p, char* art, int32_t* n, int32_t* lauf) {
  *art = p[1];
  if (*art != 'l' && *art != 'r' && *art != 'z' && *art != 'a') {
    ++p;
    return false;
  }
  p += 2;
  *n = zahl(p, 4);
  *lauf = *art == 'r' ? Text_Breite_Bis_Tab(f, p) : *art == 'z' ? Text_Breite_Bis_Tab(f, p) / 2 : 0;
  return true;
}

// A row of visible pixels in the target's depth that underlines are painted from.
Bitmap* strich(int bits) {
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
  for (int32_t x = von; x <= bis; x += s->breite)
    Bitmap_Blit_Farbig(s, 0, 0, std::min(s->breite, bis - x + 1), 1, ziel, x, zeile, farbe, 128);
}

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
  int32_t farbwert;
  int32_t ersetzt = 1;
  bool gesperrt = false;
  bool unterstrichen = false;

  void font_wechseln(Font* neu) {
    if (neu == nullptr || neu->bogen == nullptr) return;
    y += f->grundlinie - neu->grundlinie;
    f = neu;
    f->farbe = farbwert;
  }

  void lauf(const char*& p) {
    for (; *p != '\0' && *p != '^'; ++p) {
      const auto c = static_cast<uint8_t>(*p);
      if (c < 32) continue;
      const int g = c - 32;
      int32_t versatz = 0;
      if (f->fester_vorschub != 0)
        versatz = f->fester_vorschub / 2 - (f->glyph_breite[g] + f->extra_vorschub[g]) / 2;
      glyphe_zeichnen(ziel, f, g, x + versatz, y);
      if (unterstrichen) {
        const int32_t fett = f->fett && !f->maske ? 1 : 0;
        unterstreichen(ziel, x + versatz - 1 + fett, x + versatz + f->glyph_breite[g] + 1 + fett,
                       y + f->grundlinie + 2, static_cast<uint32_t>(f->farbe));
      }
      x += vorschub(f, g);
    }
  }

  void bild(const char*& p) {
    const int da = vorhanden(p, 2);
    const char art = da > 0 ? p[0] : '\0';
    const char behalten = da > 1 ? p[1] : '\0';
    p += da;
    if (da < 2) return;
    int32_t oben = 0;
    const int32_t seite = Font_Glyph_Hoehe(f, 'A', &oben);
    Bitmap* quelle = nullptr;
    bool freigeben = false;
    uint32_t handle = 0;
    if (art == 'l') {
      const int32_t nummer = zahl(p, 4);
      if (Text_Bild_Gesicht_Zeichnen != nullptr && seite > 0)
        quelle = Text_Bild_Gesicht_Zeichnen(Resource_Datei_Tabelle[0].handle, 0, ziel->bits, nummer, 0, 0, 0, seite,
                                            seite);
      freigeben = true;
    } else {
      handle = handle_lesen(p);
      const auto it = bilder.find(handle);
      if (it != bilder.end()) {
        quelle = it->second.bild;
        freigeben = behalten == 'l' && it->second.uebergeben;
      }
    }
    if (quelle == nullptr) return;
    const bool natuerlich = art == 'n' || art == 'u';
    Bitmap* gezeigt = quelle;
    Bitmap* quadrat = nullptr;
    if (!natuerlich && art != 'l') {
      // Fitted into a square of the font's capital height.
      quadrat = seite > 0 ? Bitmap_Anlegen(seite, seite, ziel->bits) : nullptr;
      if (quadrat != nullptr) Bitmap_Blit(quelle, 0, 0, seite, seite, quadrat, 0, 0);
      gezeigt = quadrat;
    }
    if (gezeigt != nullptr) {
      const int32_t oy = y + oben + (art == 'n' ? 1 : art == 'u' ? 4 : 0);
      const int32_t w = gezeigt->breite, h = gezeigt->hoehe;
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
      if (handle != 0) bilder.erase(handle);
      Bitmap_Befreien(quelle);
    }
  }

  // p points behind the "^".
  void code(const char*& p) {
    const char c = *p;
    const char c2 = c != '\0' ? p[1] : '\0';
    switch (c) {
      case 'c': {
        ++p;
        const int32_t v = zahl(p, 5);
        if (gesperrt) return;  // the locked colour holds against every "^c"
        if (v != 0) {
          farbwert = v;
          ersetzt = f->farbe;
          f->farbe = v;
        } else {
          f->farbe = ersetzt;
          farbwert = ersetzt;
        }
        return;
      }
      case 'i':
        if (c2 != 'c') {
          ++p;
          return;
        }
        p += 2;
        if (const int32_t v = zahl(p, 5); v != 0) {
          f->farbe = v;
          farbwert = v;
          gesperrt = true;
        }
        return;
      case 't': {
        char art = 0;
        int32_t n = 0, lauf = 0;
        if (tab_lesen(f, p, &art, &n, &lauf)) x = art == 'a' ? x + n : start_x + n - lauf;
        return;
      }
      case 'f':
      case 'b':
        font_schalter(f, p);
        return;
      case 'u':
        if (c2 == 'b') unterstrichen = true;
        if (c2 == 'e') unterstrichen = false;
        p += c2 != '\0' ? 2 : 1;
        return;
      case 'l':
        ++p;
        x = start_x;
        y += 10;
        return;
      case 'z':
        ++p;
        y += zahl(p, 4);
        x = start_x;
        return;
      case 'y':
        ++p;
        font_wechseln(Font_Get(zahl(p, 4)));
        return;
      case 'x':
        ++p;
        font_wechseln(font_zum_handle(handle_lesen(p)));
        return;
      case 'g':
        ++p;
        bild(p);
        return;
      case 'p':
        ++p;
        zahl(p, 4);
        return;
      case 's':
        ++p;
        return;
      default:
        break;
    }
    // No code: the caret goes, the letter stays as text.
  }
};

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

int Text_Ausgabe_V(Bitmap* bitmap, Font* font, const char* format, int32_t x, int32_t y, va_list werte) {
  if (bitmap == nullptr || font == nullptr || format == nullptr || format[0] == '\0' || font->bogen == nullptr)
    return 0;
  if (!font->maske && font->bogen->bits != bitmap->bits) return 0;
  char puffer[TEXT_PUFFER_GROESSE] = {};
  std::vsnprintf(puffer, sizeof puffer, format, werte);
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
  return 1;
}

int Text_Ausgabe(Bitmap* bitmap, Font* font, const char* format, int32_t x, int32_t y, ...) {
  va_list werte;
  va_start(werte, y);
  const int ergebnis = Text_Ausgabe_V(bitmap, font, format, x, y, werte);
  va_end(werte);
  return ergebnis;
}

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
    const char c = *p;
    const char c2 = c != '\0' ? p[1] : '\0';
    switch (c) {
      case 'c':
        p += 1 + vorhanden(p + 1, 5);
        continue;
      case 'i':
        p += c2 == 'c' ? 2 + vorhanden(p + 2, 5) : 1;
        continue;
      case 'b':
      case 'f':
        font_schalter(f, p);
        continue;
      case 'u':
        p += c2 != '\0' ? 2 : 1;
        continue;
      case 'y':
        ++p;
        wechseln(Font_Get(zahl(p, 4)));
        continue;
      case 'x':
        ++p;
        wechseln(font_zum_handle(handle_lesen(p)));
        continue;
      case 't': {
        char art = 0;
        int32_t n = 0, lauf = 0;
        if (tab_lesen(f, p, &art, &n, &lauf)) breite = n - lauf;
        continue;
      }
      case 'g': {
        ++p;
        const int da = vorhanden(p, 2);
        const char art = da > 0 ? p[0] : '\0';
        p += da;
        if (da < 2) continue;
        if (art == 'l') {
          zahl(p, 4);
          int32_t oben = 0;
          breite += Font_Glyph_Hoehe(f, 'A', &oben) + 4 + f->glyph_breite[0];
        } else {
          const auto it = bilder.find(handle_lesen(p));
          if (it != bilder.end() && it->second.bild != nullptr)
            breite += it->second.bild->breite + f->glyph_breite[0] + 2;
        }
        continue;
      }
      case 'p':
        ++p;
        breite -= zahl(p, 4);
        continue;
      case 'l':
        ++p;
        maximum = std::max(maximum, breite);
        breite = 0;
        continue;
      case 'z':
        return breite;
      case 's':
        p += c2 != '\0' ? 2 : 1;
        continue;
      default:
        break;
    }
    // No code: the letter counts as text.
  }
  return std::max(maximum, breite);
}

int32_t Text_Breite_Bis_Tab(Font* font, const char* text) {
  if (font == nullptr || text == nullptr || text[0] == '\0') return 0;
  Vorschub_Sicherung sicherung;
  sicherung.merken(font);
  int32_t breite = 0;
  const char* p = text;
  while (*p != '\0') {
    if (*p == '^') {
      const char c = p[1];
      const char c2 = c != '\0' ? p[2] : '\0';
      if (c == 't' || c == 'z') break;
      if (c == 'c') {
        p += 1 + vorhanden(p + 1, 6);
        continue;
      }
      if ((c == 'b' || c == 'u') && (c2 == 'b' || c2 == 'e')) {
        p += 3;
        continue;
      }
      if (c == 's') {
        p += 2;
        continue;
      }
      if (c == 'f' && c2 == 'b') {
        p += 3;
        font->fester_vorschub = zahl(p, 4);
        continue;
      }
      if (c == 'f' && c2 == 'e') {
        p += 3;
        font->fester_vorschub = 0;
        continue;
      }
      ++p;  // the letters of any other code count as characters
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

int32_t Text_Zeichen_Breite(const Font* font, int zeichen) {
  const int c = zeichen & 0xFF;
  if (font == nullptr || c < 32) return 0;
  return font->glyph_breite[c - 32] + font->extra_vorschub[c - 32] + font->zeichenabstand;
}

int32_t Text_Zahl_Lesen(const char* text) { return text != nullptr ? dezimal(text, vorhanden(text, 4)) : 0; }

int32_t Text_Farbe_Lesen(const char* text) { return text != nullptr ? dezimal(text, vorhanden(text, 5)) : 0; }

int32_t Text_Hex_Lesen(const char* text, int anzahl) {
  if (text == nullptr) return 0;
  uint32_t v = 0;
  const int da = vorhanden(text, anzahl);
  for (int i = 0; i < anzahl; ++i) {
    const char c = i < da ? text[i] : '0';
    const uint32_t ziffer = (c >= 'a' && c <= 'f') ? static_cast<uint32_t>(c - 'a' + 10)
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
        break;
      }
    }
  if (erste < 0) return 0;
  if (oben != nullptr) *oben = erste - 2;
  return letzte - erste + 6;
}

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

void Text_Bild_Abmelden(uint32_t handle) { bilder.erase(handle); }

Bitmap* Text_Bild_Holen(uint32_t handle) {
  const auto it = bilder.find(handle);
  return it != bilder.end() ? it->second.bild : nullptr;
}

uint32_t Text_Font_Anmelden(Font* font) { return font != nullptr ? handle_vergeben(fonts, font) : 0; }

void Text_Font_Abmelden(uint32_t handle) { fonts.erase(handle); }
