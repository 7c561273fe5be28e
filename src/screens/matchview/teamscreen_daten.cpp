/*
 * Shows the match-data page of the team screen, a text rendered into one tall bitmap of which a
 * window-high strip is blitted at the scroll offset. Showing the page rebuilds the text, measures
 * the track, clamps the scroll state and draws the backdrops, then the text, then the slider. The
 * drag handlers change the same scroll state and redraw only the strip and the slider. Text bitmap
 * and slider place outlive a page change and are dropped when the page is freed.
 */
#include "screens/matchview/teamscreen_daten.h"

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "match/spielfeld.h"
#include "screens/matchview/spieldaten.h"
#include "screens/matchview/teamscreen.h"
#include "platform/maus.h"

namespace {

constexpr int32_t ZEIGER_HAND = 6;

struct Daten_Zustand {
  // Owned here: replaced by each rendering, released in Aufstellung_Daten_Freigeben.
  Bitmap* text = nullptr;
  Spieldaten_Scroll scroll;
  const Spielfeld* spiel = nullptr;  // whose text the slider's place belongs to
};
Daten_Zustand d;

Hotspot_Element bild_element(int32_t x, int32_t y, int32_t bild) {
  Hotspot_Element e;
  e.x = x, e.y = y;
  // No size of its own: HOTSPOT_BILDGROESSE below leaves it to the picture.
  e.breite = e.hoehe = -1;
  e.resfile = 0;
  e.bild_nummer = bild;
  e.flags = HOTSPOT_BILDGROESSE;
  e.gruppe = AUFSTELLUNG_GRUPPE;
  e.sound = -1;
  // Drawn by the page itself; they take no input.
  e.zustand = HOTSPOT_ZUSTAND_AUS;
  return e;
}

void blit(const Hotspot_Element* e) {
  Bitmap* ziel = Aufstellung_Seite();
  if (e == nullptr || e->bild == nullptr || ziel == nullptr) return;
  Bitmap_Blit(e->bild, 0, 0, e->bild->breite, e->bild->hoehe, ziel, e->x, e->y);
}

// The text from the slider's offset on, inside the window.
void text_zeigen() {
  Bitmap* ziel = Aufstellung_Seite();
  if (d.text == nullptr || ziel == nullptr) return;
  // At least one row always remains to copy: with a text 500 rows high, an offset of 600 is cut to
  // 499 and the height below becomes 1. Near the end the strip is shorter than the window.
  const int32_t ab = std::clamp(static_cast<int32_t>(d.scroll.versatz), 0, std::max(0, d.text->hoehe - 1));
  const int32_t hoehe = std::min(DATEN_FENSTER_HOEHE, d.text->hoehe - ab);
  Bitmap_Blit(d.text, 0, ab, d.text->breite, hoehe, ziel, DATEN_TEXT_X, DATEN_TEXT_Y);
}

void regler_zeigen() {
  Hotspot_Element* bahn = Aufstellung_Element(AE_DATEN_BAHN);
  Hotspot_Element* regler = Aufstellung_Element(AE_DATEN_REGLER);
  if (regler == nullptr) return;
  regler->y = d.scroll.regler_y;
  // The track goes first, painting over the slider's previous place; the slider then goes on top
  // at its new row.
  blit(bahn);
  Aufstellung_Element_Zeigen(regler);
}

// The track's and slider's sizes come with their pictures.
void bahn_messen() {
  const Hotspot_Element* bahn = Aufstellung_Element(AE_DATEN_BAHN);
  const Hotspot_Element* regler = Aufstellung_Element(AE_DATEN_REGLER);
  Spieldaten_Scroll& s = d.scroll;
  // Without a loaded picture the earlier measurements stay as they are.
  if (bahn != nullptr && bahn->bild != nullptr) s.bahn_y = bahn->y, s.bahn_hoehe = bahn->bild->hoehe;
  if (regler != nullptr && regler->bild != nullptr) s.regler_hoehe = regler->bild->hoehe;
  s.fenster_hoehe = DATEN_FENSTER_HOEHE;
}

}  // namespace

Hotspot_Element Aufstellung_Daten_Element(int nummer) {
  switch (nummer) {
    case AE_DATEN_FENSTER_UNTEN: return bild_element(50, 157, 1645);
    case AE_DATEN_FENSTER: return bild_element(50, 45, 1646);
    case AE_DATEN_BAHN: return bild_element(579, 160, 1728);
    case AE_DATEN_REGLER: {
      Hotspot_Element e = bild_element(579, 160, 1729);
      e.zustand = HOTSPOT_ZUSTAND_AUS;  // shown with the page
      e.flags |= HOTSPOT_ZEIGER;
      e.flags2 = HOTSPOT2_ZIEHBAR | HOTSPOT2_ZIEHEN_OHNE_BILD;
      e.mauszeiger = ZEIGER_HAND;
      e.z = 4;
      e.zieh_start = &Aufstellung_Scroll_Start;
      e.ziehen = &Aufstellung_Scroll_Serve;
      e.zieh_stop = &Aufstellung_Scroll_Stop;
      return e;
    }
    default: return Hotspot_Element{};
  }
}

void Aufstellung_Daten_Seite(bool gezeigt) {
  Hotspot_Element* regler = Aufstellung_Element(AE_DATEN_REGLER);
  if (regler != nullptr) Aufstellung_Element_Verstecken(regler, !gezeigt);
  if (!gezeigt) {
    // Leaving the page ends a running drag but keeps the text and the slider's place for the
    // return.
    d.scroll.aktiv = false;
    return;
  }
  const Spielfeld* spiel = Aufstellung_Screen.spiel;
  // Another match's text starts at its top.
  if (spiel != d.spiel) d.scroll.regler_y = d.scroll.bahn_y, d.spiel = spiel;
  std::vector<uint32_t> karten;
  const std::vector<std::string> zeilen = Aufstellung_Spieldaten_Text(spiel, &karten);
  // The previous bitmap is handed in, so only the returned pointer may be used afterwards.
  d.text = Aufstellung_Spieldaten_Zeichnen(zeilen, d.text, &karten);
  bahn_messen();
  d.scroll.text_hoehe = d.text != nullptr ? d.text->hoehe : 0;
  // Needs the track's sizes and the new text height, so both are set before it.
  Scroll_Klemmen(&d.scroll);
  blit(Aufstellung_Element(AE_DATEN_FENSTER));
  blit(Aufstellung_Element(AE_DATEN_FENSTER_UNTEN));
  text_zeigen();
  regler_zeigen();
}

void Aufstellung_Daten_Freigeben() {
  d.text = Bitmap_Befreien(d.text);
  d.scroll.aktiv = false;
  // Forgetting the match makes the next showing start at the top, even for the same one.
  d.spiel = nullptr;
}

float Aufstellung_Daten_Versatz() { return d.scroll.versatz; }
// A text exactly as high as the limit does not count as scrollable.
bool Aufstellung_Daten_Scrollbar() { return d.text != nullptr && d.text->hoehe > SPIELDATEN_SCROLL_AB; }

void Aufstellung_Scroll_Start(Hotspot_Element*) {
  if (d.text == nullptr) return;
  Scroll_Start(&d.scroll, Win95_Maus_Y());
}

void Aufstellung_Scroll_Serve(Hotspot_Element* e, int32_t, int32_t y) {
  // The list hands over where the slider's top would be: the grab is the
  // slider's own, so the mouse row is that plus the grab.
  if (!Scroll_Serve(&d.scroll, y + d.scroll.griff)) {
    // Nothing to redraw, but the element still takes the row held in the scroll state, so the two
    // don't drift apart.
    if (e != nullptr) e->y = d.scroll.regler_y;
    return;
  }
  text_zeigen();
  regler_zeigen();
}

void Aufstellung_Scroll_Stop(Hotspot_Element*) { Scroll_Stop(&d.scroll); }
