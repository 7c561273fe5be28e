// Drawing helpers every screen a player works in shares: the installation's
// look (deep blue panels with a light frame, pale text, gold for what is
// chosen, red for warnings), framed fields and buttons drawn into their icon's
// own picture, text placed left, right or centred in the largest small font
// that fits, and printf-style lines for the text renderer's control codes.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "graphics/text_kuerzen.h"
#include "menu/menue.h"
#include "menu/menue_scroll.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/temp.h"

namespace seiten {

inline Farbe_16 farbe(int r, int g, int b) {
  return Grafik_Farbe_256(static_cast<uint32_t>(r), static_cast<uint32_t>(g), static_cast<uint32_t>(b));
}
inline Farbe_16 blass() { return farbe(220, 226, 240); }
inline Farbe_16 gold() { return farbe(240, 200, 60); }
inline Farbe_16 rot() { return farbe(230, 80, 70); }
inline Farbe_16 grau() { return farbe(120, 130, 160); }
inline Farbe_16 panel() { return farbe(18, 28, 72); }
inline Farbe_16 knopf_grund() { return farbe(34, 52, 124); }
inline int farbwert(Farbe_16 c) { return static_cast<int>(c); }
// The striped pitch: its light and its dark stripes.
inline Farbe_16 rasen(bool dunkel) { return dunkel ? farbe(40, 130, 50) : farbe(50, 150, 60); }

inline std::string zeile(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline std::string zeile(const char* format, ...) {
  char puffer[2048];
  va_list a;
  va_start(a, format);
  std::vsnprintf(puffer, sizeof puffer, format, a);
  va_end(a);
  return puffer;
}

// A frame `dicke` pixels wide along the bitmap's edges.
inline void rahmen(Bitmap* b, Farbe_16 c, int dicke = 1) {
  for (int d = 0; d < dicke; ++d) {
    Bitmap_Rechteck_Fuellen(b, d, d, b->breite - 2 * d, 1, c);
    Bitmap_Rechteck_Fuellen(b, d, b->hoehe - 1 - d, b->breite - 2 * d, 1, c);
    Bitmap_Rechteck_Fuellen(b, d, d, 1, b->hoehe - 2 * d, c);
    Bitmap_Rechteck_Fuellen(b, b->breite - 1 - d, d, 1, b->hoehe - 2 * d, c);
  }
}

// A one-pixel frame around a rectangle of the bitmap.
inline void rahmen_bei(Bitmap* b, int x, int y, int w, int h, Farbe_16 c) {
  Bitmap_Rechteck_Fuellen(b, x, y, w, 1, c);
  Bitmap_Rechteck_Fuellen(b, x, y + h - 1, w, 1, c);
  Bitmap_Rechteck_Fuellen(b, x, y, 1, h, c);
  Bitmap_Rechteck_Fuellen(b, x + w - 1, y, 1, h, c);
}

// A picture scaled into the bitmap inside its one-pixel edge (nearest pixel),
// its colour-0 pixels left out; nothing when the two differ in depth.
inline void bild_eingepasst(Bitmap* b, const Bitmap* bild) {
  if (bild == nullptr || bild->bits != b->bits || bild->breite <= 0 || bild->hoehe <= 0 || b->breite < 3 ||
      b->hoehe < 3)
    return;
  const auto* q = reinterpret_cast<const uint16_t*>(bild->pixel);
  auto* p = reinterpret_cast<uint16_t*>(b->pixel);
  for (int y = 1; y < b->hoehe - 1; ++y)
    for (int x = 1; x < b->breite - 1; ++x) {
      const uint16_t c =
          q[((y - 1) * bild->hoehe / (b->hoehe - 2)) * bild->breite + (x - 1) * bild->breite / (b->breite - 2)];
      if (c) p[y * b->breite + x] = c;
    }
}

// A monitor: the panel with its light frame, emptied for its lines.
inline void monitor_grund(Bitmap* b) {
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, panel());
  rahmen(b, farbe(120, 140, 200));
}

// A field of a page: the panel, raised and framed in gold while it is chosen.
inline void feld(Bitmap* b, bool hervor) {
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, hervor ? knopf_grund() : panel());
  rahmen(b, hervor ? gold() : farbe(90, 110, 170));
}

// The largest of the small fonts in which the text fits the width.
inline Font* passend(const char* text, int breite) {
  Font* f = nullptr;
  for (int slot : {2, 3, 4, 9}) {
    f = Font_Get(slot);
    if (f && Text_Breite(f, text) <= breite) return f;
  }
  return f;
}
inline Font* passend(const std::string& text, int breite) { return passend(text.c_str(), breite); }
// The same for a text that may be cut: too wide even in the smallest font, it
// is cut there and ends in "…". In forms (the whole, then its short forms),
// the first that one of the fonts holds, else the last cut.
inline Text_Eingepasst passend_formen(const std::vector<std::string>& formen, int breite) {
  return Text_Einpassen({Font_Get(2), Font_Get(3), Font_Get(4), Font_Get(9)}, formen, breite);
}
inline Font* passend_gekuerzt(std::string& text, int breite) {
  Text_Eingepasst e = passend_formen({text}, breite);
  text = std::move(e.text);
  return e.font;
}

// One line of text (control codes allowed) in font slot `slot` at (x, y).
inline void text(Bitmap* b, int x, int y, const std::string& t, int slot = 2) {
  if (Font* f = Font_Get(slot)) Text_Ausgabe(b, f, "%s", x, y, t.c_str());
}

// Text in colour `c` starting at x (fitted up to `bis`, else the right edge),
// ending at x, or centred on the bitmap, each in the largest font that fits.
inline void links(Bitmap* b, int x, int y, Farbe_16 c, std::string t, int bis = -1) {
  if (Font* f = passend_gekuerzt(t, (bis < 0 ? b->breite : bis) - x - 2))
    Text_Ausgabe(b, f, "^c%05d^tl%04d%s", 0, y, farbwert(c), x, t.c_str());
}
inline void links_formen(Bitmap* b, int x, int y, Farbe_16 c, const std::vector<std::string>& formen) {
  const Text_Eingepasst e = passend_formen(formen, b->breite - x - 2);
  if (e.font) Text_Ausgabe(b, e.font, "^c%05d^tl%04d%s", 0, y, farbwert(c), x, e.text.c_str());
}
inline void rechts(Bitmap* b, int x, int y, Farbe_16 c, std::string t) {
  if (Font* f = passend_gekuerzt(t, x - 4)) Text_Ausgabe(b, f, "^c%05d^tr%04d%s", 0, y, farbwert(c), x, t.c_str());
}
inline void mittig(Bitmap* b, int y, Farbe_16 c, std::string t) {
  if (Font* f = passend_gekuerzt(t, b->breite - 4))
    Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, y, farbwert(c), b->breite / 2, t.c_str());
}

// A framed button with its caption centred; gold frame and caption while it is on.
inline void knopf(Bitmap* b, const std::string& beschriftung, bool an, bool gesperrt = false) {
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, an ? farbe(48, 70, 150) : knopf_grund());
  rahmen(b, an ? gold() : farbe(140, 160, 215), an ? 2 : 1);
  Font* f = Font_Get(2);
  if (f == nullptr) return;
  const Farbe_16 c = gesperrt ? grau() : an ? gold() : blass();
  Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, b->hoehe / 2 + 4, farbwert(c), b->breite / 2, beschriftung.c_str());
}

// A squad strip button's ground: gold framed while its screen is open, pale
// otherwise, dark blue inside for the pictogram drawn over it.
inline void leisten_knopf(Bitmap* b, bool an) {
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, an ? gold() : blass());
  Bitmap_Rechteck_Fuellen(b, 2, 2, b->breite - 4, b->hoehe - 4, farbe(28, 44, 110));
}

// The manager whose screen is open, else the club being served.
inline int aktuelles_team() { return Menue_Screen.manager >= 0 ? Menue_Screen.manager : Aktuelles_Team; }
inline bool team_gueltig(int team) { return team >= 0 && team < Team_Anzahl(); }
inline const char* team_name(int team) {
  const char* n = team_gueltig(team) ? Team_Name_Verziert(team) : nullptr;
  return n ? n : "";
}
// The club's name as stored, without the marks of the current and managers' clubs.
inline const char* team_name_schlicht(int team) {
  const char* n = team_gueltig(team) ? Team_Name(team) : nullptr;
  return n ? n : "";
}

// An entry of a page's icon table: a picture of its own that its refresh
// procedure draws, on the pages' layer, with its click procedure if any.
inline Menue_Icon eintrag(int nummer, int x, int y, int w, int h, Menue_Icon_Prozedur refresh_p,
                          Menue_Icon_Prozedur klick = nullptr) {
  Menue_Icon i = Menue_Icon_Tabelleneintrag(nummer, -1, x, y, w, h, 2);
  i.fuellung = 23;
  i.refresh_prozedur = refresh_p;
  i.klick = klick;
  return i;
}

inline void auffrischen(int nummer) {
  if (Menue_Screen_Icon_Ist_Vorhanden(nummer)) Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, nummer);
}
inline void zeigen() { Menue_Screen_Refresh(0, 0, -1, -1); }

// A list's scroll bar beside it: the groove `balken` at (x, y), `hoehe` high,
// and its gold knob `knauf` that is dragged along it; a click on the groove
// puts the knob under the mouse. `prozedur` runs when the knob moved.
constexpr int BALKEN_BREITE = 12, KNAUF_HOEHE = 16;
inline void rille_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(14, 24, 64));
  rahmen(b, farbe(70, 86, 140));
}
inline void knauf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, gold());
  rahmen(b, farbe(255, 240, 170));
  // Three grooves to take hold of.
  for (int r = -1; r <= 1; ++r)
    Bitmap_Rechteck_Fuellen(b, 3, b->hoehe / 2 + 3 * r, b->breite - 6, 1, farbe(150, 110, 20));
}
inline void rollbalken_eintragen(std::vector<Menue_Icon>& v, int balken, int knauf, int x, int y, int hoehe,
                                 Menue_Scrollbar_Daten* sc, Menue_Scroll_Prozedur prozedur, const char* info) {
  Menue_Icon rille = eintrag(balken, x, y, BALKEN_BREITE, hoehe, &rille_refresh);
  rille.info = info;
  Menue_Icon k = eintrag(knauf, x, y, BALKEN_BREITE, KNAUF_HOEHE, &knauf_refresh);
  k.info = info;
  Menue_Listen_Scrollbar(&rille, &k, sc, prozedur);
  v.push_back(rille);
  v.push_back(k);
}
// The list is drawn again when the knob moved it to another first row;
// `gezeigt` is the first row the list last drew.
inline void liste_folgen(int liste, int erste, int gezeigt) {
  if (erste == gezeigt) return;
  auffrischen(liste);
  zeigen();
}

}  // namespace seiten
