/*
 * Draws the match screen's panels (name bar, view buttons, menu column, tactics window, steering
 * buttons) plus labels, statistics and blinking marks, and tests the pointer against each panel in
 * the same pass that draws it. Spielszene_Panels_Maus takes one snapshot of the pointer, which the
 * panels then share, so it has to run before them in a frame. A press goes to the first code that
 * asks for it, so the order of the panel calls decides who gets it. Panels change the view or
 * pitch data directly or leave a command number in Spielszene for other code to act on.
 */
#include "screens/matchview/spielszene_panels.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/sprite.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "match/spielfeld.h"
#include "match/spielansicht.h"
#include "match/spielfeld_masse.h"
#include "screens/matchview/spielszene.h"
#include "match/spielszene_ressourcen.h"
#include "match/stadion_sound.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/maus.h"
#include "records/spiele.h"
#include "screens/kit/szene_farben.h"
#include "screens/kit/seiten_zeichnen.h"

namespace {

// The two stops of the commitment knob, counted from the tactics window's left edge.
// Spielszene_Taktik_Panel draws its bar with the same 7 and 195 written out, so the two places
// have to change together.
constexpr int32_t kKnopfLinks = 7;
constexpr int32_t kKnopfRechts = 195;

// Guards the indexing by side: a view's own side can be negative, and the two-element side arrays
// must not be read with that.
bool seite_gueltig(const Spielfeld* s, int seite) { return s != nullptr && (seite == 0 || seite == 1); }

}  // namespace

// Row is the choice, column its stored value 0..2. The row order has to match the index into
// taktik_wahl, since the panel looks texts up with the same number it passes to the click. Entries
// with umlauts or ß carry the _w suffix.
const char* const Taktik_Wahl_Texte[TAKTIK_WAHLEN][3] = {
    {"Kurze Pässe"_w, "Kurz/Lang", "Lange Bälle"_w}, {"Flache Bälle"_w, "Flach/Hoch", "Hohe Bälle"_w},
    {"Mitte", "Mitte/Außen"_w, "Über Außen"_w},      {"K.Abseitsf.", "Selt.Abseitsf.", "Mit Abseitsf."},
    {"Ohne Regeln", "Normal Fair", "Nur Fair-Play"}, {"Keine Konter", "Selt.Konter", "Viele Konter"},
    {"Kein Zweik.", "Norm.Härte"_w, "Hart spielen"}, {"Verteidigen!", "Vor & zurück"_w, "Angreifen!"},
};

// Builds one text line with embedded colour (^c) and position (^t) marks, which Text_Ausgabe
// reads. The result is snprintf's: the length the full line needs, which can exceed what fitted
// into the buffer.
int Spielszene_Anzeige_Zeile(char* ziel, std::size_t groesse, int32_t farbe, int32_t minute, int32_t sekunde,
                             int32_t tore_heim, int32_t tore_gast, int32_t zuschauer) {
  // From 1000 on the number gets a thousands point and the shorter word: 23045 gives 23 and 045,
  // shown as "23.045 Zusch."; %03d keeps the zero. 850 takes the other branch as "850 Zuschauer".
  if (zuschauer >= 1000)
    return std::snprintf(ziel, groesse, "^c%05d^tl%04d%d:%02d^tz%04d%d:%d^tl%04d%d.%03d Zusch.", farbe, 44, minute,
                         sekunde, 150, tore_heim, tore_gast, 230, zuschauer / 1000, zuschauer % 1000);
  return std::snprintf(ziel, groesse, "^c%05d^tl%04d%d:%02d^tz%04d%d:%d^tl%04d%d Zuschauer", farbe, 44, minute, sekunde,
                       150, tore_heim, tore_gast, 230, zuschauer);
}

// Steps one choice on and returns its command number. That is wahl + 2, because 1 is the close
// button's command in Taktik_Befehl; 0 reports a bad side or choice, with nothing changed.
int32_t Spielszene_Taktik_Wahl_Klick(Spielfeld* s, int seite, int wahl) {
  if (!seite_gueltig(s, seite) || wahl < 0 || wahl >= TAKTIK_WAHLEN) return 0;
  uint8_t& w = s->taktik_wahl[seite][wahl];
  // The value runs 0, 1, 2 and back to 0. Testing for >= 2 also brings a stored value above the
  // range back to 0.
  w = static_cast<uint8_t>(w >= 2 ? 0 : w + 1);
  // Choices and the substitution switch both clear entry 0 of the side's flags; the commitment
  // slider clears entry 1 instead.
  s->taktik_flags[seite][0] = 0;
  return wahl + 2;
}

void Spielszene_Taktik_Wechsel_Klick(Spielfeld* s, int seite) {
  if (!seite_gueltig(s, seite)) return;
  s->wechsel_auf_einmal[seite] = s->wechsel_auf_einmal[seite] ? 0 : 1;
  s->taktik_flags[seite][0] = 0;
}

// Turns a pointer position into a commitment of 0..100 and stores it. The pointer is held between
// the stops first, so it may be far outside the window. With the window at 100 and the pointer at
// 201, the knob is 94 pixels along, and 94 * 100 / 188 gives 50.
int32_t Spielszene_Einsatz_Schieben(Spielfeld* s, int seite, int32_t fenster_x, int32_t knopf_x) {
  if (!seite_gueltig(s, seite)) return 0;
  const int32_t knopf = std::clamp(knopf_x, fenster_x + kKnopfLinks, fenster_x + kKnopfRechts);
  // The knob's 188 pixels of travel make the whole scale, so that the right
  // stop gives 100.
  const int32_t wert = (knopf - (fenster_x + kKnopfLinks)) * 100 / (kKnopfRechts - kKnopfLinks);
  // The panel calls this in each pass while the slider is held, so the flag is cleared just when
  // the value really changes, not for as long as the button is down.
  if (s->Einsatz[seite] != wert) {
    s->Einsatz[seite] = static_cast<uint8_t>(wert);
    s->taktik_flags[seite][1] = 0;
  }
  return wert;
}

// ---- drawing and hit-testing ------------------------------------------------

const int32_t Menue_Knopf_Y[MENUE_KNOEPFE] = {17, 52, 87, 122, 157, 191, 227, 262, 297, 365, 400, 445};

namespace {

// Scene pictures by their place in the loaded groups.
constexpr int32_t kAnsichtPanelBild = 0;    // 1814
constexpr int32_t kAnsichtPanelHell = 123;  // 1815..1819
constexpr int32_t kMenueSymbol = 128;       // 1938..1949
// The mask numbers and the two menu faces go to Spielszene_Los_Bitmap, while the picture numbers
// around them go to Spielszene_Szenen_Bild. The two ranges are not interchangeable.
constexpr int32_t kAnsichtMaske = 1740;     // ..1744
constexpr int32_t kSteuerBild = 167;        // 1820
constexpr int32_t kSteuerMaske = 1745;      // ..1751
constexpr int kSteuerKnoepfe = 7;
constexpr int32_t kZeichen = 176;    // 1832..1834: fast motion, replay, pause
constexpr int32_t kRoteKarte = 183;  // 1952
constexpr int32_t kKreuz = 184;      // 1953
constexpr uint32_t kVerletzt = 0x40;
// Either of the two bits is enough for the red card.
constexpr uint32_t kVomPlatz = 0x100 | 0x200;
constexpr int32_t kMenueHell = 1752;
constexpr int32_t kMenueGedrueckt = 1754;

constexpr int kSoundKlick = 13;
constexpr int kSoundWechsel = 15;
constexpr int kSoundButton = 16;

// The pointer as of the last Spielszene_Panels_Maus, in page coordinates. links and rechts stay
// true while a button is held, which drags and pressed faces rely on; frei is what makes one press
// count once.
struct Maus {
  int32_t x = 0, y = 0;
  bool links = false, rechts = false;
  bool frei = true;  // the buttons were released since the last press was taken
};
Maus maus;

// A tactics window's place and what the pointer is holding in it. A negative coordinate means it
// has not been placed, and that axis then falls back to the middle of the view. greif_x and
// greif_y keep the distance from the window's corner to the point where it was grabbed.
struct Taktik_Fenster {
  int32_t x = -1, y = -1;
  bool ziehen = false;
  int32_t greif_x = 0, greif_y = 0;
  bool regler = false;
};
Taktik_Fenster taktik[SPIELANSICHTEN];

// Right and bottom edges are outside, so boxes that touch do not both answer. The box is in page
// coordinates; code drawing into a view's own surface has to take off the view's X and Y for the
// picture, but not here.
bool ueber(int32_t x, int32_t y, int32_t w, int32_t h) {
  return maus.x >= x && maus.y >= y && maus.x < x + w && maus.y < y + h;
}

// A press that a panel takes: only the first after a release.
bool druck_nehmen(bool taste) {
  // Both buttons share the one flag: after a left press was taken, a right one is refused too
  // until the buttons are released or a new press arrives from the queue.
  if (!taste || !maus.frei) return false;
  maus.frei = false;
  return true;
}

using szene::farbe;
using szene::gold;
using szene::panel_blau;
using szene::panel_hell;
using szene::rahmen;
using szene::rahmen_farbe;
uint32_t weiss() { return farbe(15, 15, 15); }

// Darkens a box of the bitmap in place by blitting it onto itself. The box is cut to the bitmap
// first: x = -5 with a width of 20 leaves 0..14. A box wholly outside draws nothing.
void abdunkeln(Bitmap* b, int32_t x, int32_t y, int32_t w, int32_t h, int32_t gewicht) {
  if (b == nullptr) return;
  const int32_t x0 = std::max(0, x), y0 = std::max(0, y);
  const int32_t x1 = std::min(b->breite, x + w), y1 = std::min(b->hoehe, y + h);
  if (x1 > x0 && y1 > y0) Bitmap_Blit_Abdunkeln(b, x0, y0, x1 - x0, y1 - y0, b, x0, y0, gewicht);
}

using seiten::team_name;

// An 8-bit mask picture placed at (x, y): whether the pointer lies on a set pixel.
bool auf_maske(const Bitmap* m, int32_t x, int32_t y) {
  // The pixels are read straight as one byte each in rows of breite, so packed pictures and other
  // depths are refused and count as not hit.
  if (m == nullptr || m->bits != 8 || m->gepackt || m->pixel == nullptr) return false;
  const int32_t mx = maus.x - x, my = maus.y - y;
  if (mx < 0 || my < 0 || mx >= m->breite || my >= m->hoehe) return false;
  return m->pixel[static_cast<std::size_t>(my) * static_cast<std::size_t>(m->breite) + mx] != 0;
}

// The box of a mask's set pixels.
void maske_rechteck(const Bitmap* m, int32_t* x, int32_t* y, int32_t* w, int32_t* h) {
  // The box starts inside out, so the first set pixel fixes all four edges and later ones can just
  // widen it.
  int32_t x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
  for (int32_t yy = 0; m != nullptr && m->pixel != nullptr && yy < m->hoehe; ++yy)
    for (int32_t xx = 0; xx < m->breite; ++xx)
      if (m->pixel[static_cast<std::size_t>(yy) * static_cast<std::size_t>(m->breite) + xx] != 0)
        x0 = std::min(x0, xx), y0 = std::min(y0, yy), x1 = std::max(x1, xx), y1 = std::max(y1, yy);
  // Without a set pixel the outputs stay as the caller left them. Spielszene_Steuer_Panel starts
  // its width at 0 and tests that before it draws the frame.
  if (x1 < 0) return;
  *x = x0, *y = y0, *w = x1 - x0 + 1, *h = y1 - y0 + 1;
}

Spielansicht* ansicht(int slot) { return slot >= 0 && slot < SPIELANSICHTEN ? &Spielansichten[slot] : nullptr; }

}  // namespace

void Spielszene_Panels_Maus() {
  const int tasten = Maus_Tasten();
  maus.x = Maus_X();
  maus.y = Maus_Y();
  // Exact comparisons: any button state other than 1 or 2 sets neither side here.
  maus.links = tasten == 1;
  maus.rechts = tasten == 2;
  if (tasten == 0) maus.frei = true;
  // A press shorter than a frame still counts, where it was made.
  Maus_Klick k;
  // The queue is emptied in one go. If it held several presses, the position of the last one
  // stands, and they count as a single press for each button.
  while (Maus_Klick_Ansehen(&k)) {
    Maus_Klick_Nehmen();
    if (!k.runter) continue;
    // A queued press proves that the button went down anew, even if the release between two
    // presses fell between two snapshots, so it may be taken again.
    maus.frei = true;
    maus.x = k.x;
    maus.y = k.y;
    if (k.taste == 1) maus.links = true;
    if (k.taste == 2) maus.rechts = true;
  }
}

Spielszene_Maus_Stand Spielszene_Maus() { return {maus.x, maus.y, maus.links, maus.rechts}; }

// Draws on the same single press as the panels, so it gives false once one of them has taken it.
// Code behind the panels therefore has to ask after them.
bool Spielszene_Druck_Nehmen() { return druck_nehmen(maus.links); }

bool Spielszene_Rechtsdruck_Nehmen() { return druck_nehmen(maus.rechts); }

// Draws the bar for any valid view, but answers the pointer in an active one only. Returns the
// side whose half was pressed, 0 or 1, even if the view's own side did not change; otherwise -1.
int Spielszene_Anzeige(int slot, Bitmap* l) {
  Spielansicht* a = ansicht(slot);
  if (a == nullptr || a->Spielfeld == nullptr || l == nullptr) return -1;
  const Spielfeld& s = *a->Spielfeld;
  Font* f9 = Font_Get(9);
  const uint32_t w = weiss();
  const Spiele_Spiel* satz = Spiele_Get_Spiel(s.spiel, true);
  // Without a match record the line shows an attendance of 0.
  const int32_t zuschauer = satz != nullptr ? static_cast<int32_t>(satz->zuschauer) : 0;
  char zeile[160];
  // The bar with both clubs' names and pictures; the clock, score and
  // attendance go between the names.
  const int32_t balken = ANSICHT_NAMENSLEISTE_HOEHE;
  if (a->Namensleiste != nullptr)
    Bitmap_Blit(a->Namensleiste, 0, 0, a->Namensleiste->breite, a->Namensleiste->hoehe, l, 0, 0);
  else
    abdunkeln(l, 0, 0, a->Breite, balken, 70);
  if (a->Typ != ANSICHT_VIERTEL) {
    Spielszene_Anzeige_Zeile(zeile, sizeof zeile, static_cast<int32_t>(w), s.minute, s.sekunde, s.tore[0], s.tore[1],
                             zuschauer);
    // The finished line goes through "%s" so that nothing in it is read as a format again.
    Text_Ausgabe(l, f9, "%s", 138, 12, zeile);
  } else {
    // A quarter view has no room for the full line: the score stands in the bar, the clock in a
    // small darkened box below it, and the attendance is left out.
    Text_Ausgabe(l, f9, "^c%05d^tz0150%d:%d ", 0, 12, static_cast<int>(w), s.tore[0], s.tore[1]);
    abdunkeln(l, 2, 26, 40, 11, 70);
    Text_Ausgabe(l, f9, "^c%05d^tz%04d%d:%02d", 2, 35, static_cast<int>(w), 20, s.minute, s.sekunde);
  }
  // A press on a club's half of the bar: a human manager's club becomes the
  // view's own side.
  if (!a->Aktiv || !ueber(a->X, a->Y, a->Breite, balken)) return -1;
  // Set by hovering alone, before any press is asked for.
  Spielszene.Panel_Getroffen = 1;
  if (!druck_nehmen(maus.links)) return -1;
  // In a bar 300 wide, offsets 0..149 are side 0 and 150..299 side 1.
  const int seite = maus.x - a->X < a->Breite / 2 ? 0 : 1;
  if (Team_Hat_Manager(s.team[seite]) && a->Eigene_Seite != seite) {
    a->Eigene_Seite = seite;
    // The new side is stored first, then the bar picture is rebuilt for this view.
    Spielszene_Namensleiste_Bauen(slot);
  }
  return seite;
}

// Gives the view panel's box in page coordinates, set into the bottom right corner of the view. A
// picture 100 wide in a left quarter view starts at 303 - 100 = 203. For a bad slot only the size
// is written.
void Spielszene_Ansicht_Panel_Rechteck(int slot, int32_t* x, int32_t* y, int32_t* w, int32_t* h) {
  const Spielansicht* a = ansicht(slot);
  const Sprite* bild = Spielszene_Szenen_Bild(kAnsichtPanelBild);
  *w = bild != nullptr ? bild->breite : 0;
  *h = bild != nullptr ? bild->hoehe : 0;
  if (a == nullptr) return;
  const int32_t rechts = a->X == 5 && a->Typ == ANSICHT_VIERTEL ? 303 : 607;
  const int32_t unten = a->Y == 4 && a->Typ != ANSICHT_VOLL ? 238 : 475;
  *x = rechts - *w;
  *y = unten - *h;
}

void Spielszene_Ansicht_Panel(int slot, Bitmap* l) {
  Spielansicht* a = ansicht(slot);
  const Sprite* bild = Spielszene_Szenen_Bild(kAnsichtPanelBild);
  if (a == nullptr || l == nullptr || bild == nullptr) return;
  int32_t px = 0, py = 0, pw = 0, ph = 0;
  Spielszene_Ansicht_Panel_Rechteck(slot, &px, &py, &pw, &ph);
  // The box is in page coordinates, the surface starts at the view's corner.
  Sprite_Zeichnen(bild, l, px - a->X, py - a->Y);
  if (!a->Aktiv || !ueber(px, py, bild->breite, bild->hoehe)) return;
  Spielszene.Panel_Getroffen = 1;
  for (int n = 0; n < 5; ++n) {
    // The masks share the panel picture's origin, and mask n belongs to lit picture n. The first
    // mask hit ends the search, so at most one button reacts.
    if (!auf_maske(Spielszene_Los_Bitmap(kAnsichtMaske + n), px, py)) continue;
    Spielszene.Panel_Klick = PANEL_ANSICHT;
    Sprite_Zeichnen(Spielszene_Szenen_Bild(kAnsichtPanelHell + n), l, px - a->X, py - a->Y);
    if (druck_nehmen(maus.links)) {
      Spielszene.Ansicht_Befehl = n + 1;
      Stadion_Sound_Play(kSoundButton, maus.x, 320);
    }
    break;
  }
}

// Works on the whole page, so pointer and drawing coordinates are the same here and no view offset
// is taken off.
void Spielszene_Menue_Spalte(Bitmap* seite, const Spielfeld_Werte* werte, int wiederholung) {
  if (seite == nullptr) return;
  if (const Bitmap* hg = Spielszene_Los_Bitmap(1753))
    Bitmap_Blit(hg, 0, 0, hg->breite, hg->hoehe, seite, MENUE_SPALTE_X, 0);
  const Bitmap* hell = Spielszene_Los_Bitmap(kMenueHell);
  const Bitmap* gedrueckt = Spielszene_Los_Bitmap(kMenueGedrueckt);
  const bool ueber_spalte = ueber(MENUE_SPALTE_X, 0, MENUE_KNOPF_BREITE, 480);
  if (ueber_spalte) Spielszene.Panel_Getroffen = 1;
  for (int n = 0; n < MENUE_KNOEPFE; ++n) {
    const int32_t y = Menue_Knopf_Y[n];
    // Buttons 6, 7 and 8 stay lit while fast motion, replay or pause is on. Without werte none is
    // lit, not even the replay one.
    const bool an = werte != nullptr &&
                    ((n == 7 && wiederholung) || (n == 6 && werte->Zeitraffer) || (n == 8 && werte->Pause));
    const bool drauf = ueber(MENUE_SPALTE_X, y, MENUE_KNOPF_BREITE, MENUE_KNOPF_HOEHE);
    // A held button shows the pressed face even if it is lit. An idle one draws nothing and leaves
    // the column's background visible.
    const Bitmap* gesicht = drauf && maus.links ? gedrueckt : an ? hell : nullptr;
    if (gesicht != nullptr) {
      Bitmap_Blit(gesicht, 0, 0, gesicht->breite, gesicht->hoehe, seite, MENUE_SPALTE_X, y);
      // The face has just covered this spot, so the symbol has to follow it.
      Sprite_Zeichnen(Spielszene_Szenen_Bild(kMenueSymbol + n), seite, MENUE_SPALTE_X + 1, y + 1);
    }
    if (!drauf) continue;
    Spielszene.Panel_Klick = PANEL_ANSICHT;
    // The pressed face lasts as long as the button is held, but the command, n + 1, is given once
    // per press.
    if (druck_nehmen(maus.links)) {
      Spielszene.Menue_Befehl = n + 1;
      Stadion_Sound_Play(kSoundWechsel, 640, 320);
    }
  }
}

void Spielszene_Taktik_Position(int slot, int32_t* x, int32_t* y) {
  const Spielansicht* a = ansicht(slot);
  if (a == nullptr) return;
  const Taktik_Fenster& f = taktik[slot];
  // Unmoved, the panel stands in the middle of its view.
  *x = f.x >= 0 ? f.x : a->X + (a->Breite - TAKTIK_BREITE) / 2;
  *y = f.y >= 0 ? f.y : a->Y + (a->Hoehe - TAKTIK_HOEHE) / 2;
  *x = std::clamp(*x, 5, 606 - TAKTIK_BREITE);
  *y = std::clamp(*y, 5, 475 - TAKTIK_HOEHE);
}

// Stores the position as given; Spielszene_Taktik_Position applies the limits when it is read.
void Spielszene_Taktik_Position_Setzen(int slot, int32_t x, int32_t y) {
  if (slot < 0 || slot >= SPIELANSICHTEN) return;
  taktik[slot].x = x;
  taktik[slot].y = y;
}

// Draws and works the tactics window of one view straight on the page. Dragging is settled first,
// because all the boxes below are drawn and tested from the x and y it leaves.
void Spielszene_Taktik_Panel(int slot, Bitmap* seite) {
  Spielansicht* a = ansicht(slot);
  if (a == nullptr || seite == nullptr || a->Spielfeld == nullptr || !seite_gueltig(a->Spielfeld, a->Eigene_Seite))
    return;
  Spielfeld* s = a->Spielfeld;
  const int sd = a->Eigene_Seite;
  Taktik_Fenster& f = taktik[slot];
  int32_t x = 0, y = 0;
  Spielszene_Taktik_Position(slot, &x, &y);

  // Dragging by the title bar; the window stays inside the views.
  const bool auf_titel = ueber(x, y, TAKTIK_BREITE - 20, TAKTIK_TITEL_HOEHE);
  // A drag or a held slider lasts until the left button is up, wherever the pointer has gone
  // meanwhile.
  if (f.ziehen && !maus.links) f.ziehen = false;
  if (f.regler && !maus.links) f.regler = false;
  if (auf_titel && !f.ziehen && druck_nehmen(maus.links)) {
    f.ziehen = true;
    f.greif_x = maus.x - x;
    f.greif_y = maus.y - y;
  }
  if (f.ziehen) {
    Spielszene_Taktik_Position_Setzen(slot, maus.x - f.greif_x, maus.y - f.greif_y);
    Spielszene_Taktik_Position(slot, &x, &y);
    Spielszene_Taktik_Position_Setzen(slot, x, y);
  }
  // During a drag or slide the pointer may be off the window, yet it still belongs to this panel.
  if (ueber(x, y, TAKTIK_BREITE, TAKTIK_HOEHE) || f.ziehen || f.regler) Spielszene.Panel_Getroffen = 1;

  const uint32_t w = weiss();
  const auto wf = static_cast<int>(w);
  Font* f9 = Font_Get(9);
  Font* f4 = Font_Get(4);
  Bitmap_Rechteck_Fuellen(seite, x, y, TAKTIK_BREITE, TAKTIK_HOEHE, panel_blau());
  Bitmap_Rechteck_Fuellen(seite, x, y, TAKTIK_BREITE, TAKTIK_TITEL_HOEHE, panel_hell());
  rahmen(seite, x, y, TAKTIK_BREITE, TAKTIK_HOEHE, rahmen_farbe());
  Text_Ausgabe(seite, f9, "^c%05d%s: Taktik-Einstellungen", x + 6, y + 13, wf, team_name(s->team[sd]));

  // The close button in the title bar.
  const int32_t zx = x + TAKTIK_BREITE - 18, zy = y + 3;
  const bool auf_zu = ueber(zx, zy, 14, 12);
  rahmen(seite, zx, zy, 14, 12, auf_zu ? gold() : rahmen_farbe());
  Text_Ausgabe(seite, f9, "^c%05d^tz0007x", zx, zy + 10, static_cast<int>(auf_zu ? gold() : w));
  if (auf_zu && druck_nehmen(maus.links)) {
    Spielszene.Taktik_Befehl = 1;
    Stadion_Sound_Play(kSoundKlick, 320, 320);
  }

  // The commitment: its scale, the slider and its label.
  Text_Ausgabe(seite, f4, "^c%05d^tz00180^tz006425^tz011150^tz015775^tz0205100", x, y + 28, wf);
  Text_Ausgabe(seite, f9, "^c%05d^tl0227Einsatz", x, y + TAKTIK_REGLER_Y + 6, wf);
  const int32_t links = x + 7, rechts = x + 195;
  Bitmap_Rechteck_Fuellen(seite, links, y + TAKTIK_REGLER_Y, rechts - links + 1, 3, rahmen_farbe());
  // The box to grab is larger than the 3-pixel bar: 4 pixels further at each end and 14 high.
  if (ueber(links - 4, y + TAKTIK_REGLER_Y - 6, rechts - links + 9, 14) && druck_nehmen(maus.links)) f.regler = true;
  if (f.regler) Spielszene_Einsatz_Schieben(s, sd, x, maus.x);
  // The way back from value to pixels: 50 gives 188 * 50 / 100 = 94. Both divisions cut off, so
  // the knob can stand a pixel left of the pointer: 96 along gives 51, and 51 is drawn at 95.
  const int32_t knopf = links + (rechts - links) * s->Einsatz[sd] / 100;
  Bitmap_Rechteck_Fuellen(seite, knopf - 3, y + TAKTIK_REGLER_Y - 5, 7, 13, gold());

  // Substitutions at once or when the chance comes.
  const int32_t wy = y + TAKTIK_WECHSEL_Y;
  const bool auf_wechsel = ueber(x + 6, wy, TAKTIK_BREITE - 12, 14);
  rahmen(seite, x + 56, wy + 2, 10, 10, auf_wechsel ? gold() : rahmen_farbe());
  if (s->wechsel_auf_einmal[sd]) Bitmap_Rechteck_Fuellen(seite, x + 58, wy + 4, 6, 6, gold());
  Text_Ausgabe(seite, f9, "^c%05d^tl0072%s", x, wy + 11, static_cast<int>(auf_wechsel ? gold() : w),
               s->wechsel_auf_einmal[sd] ? "Auswechslungen sofort durchführen"_w : "(Auswechslungen bei Gelegenheit)");
  if (auf_wechsel && druck_nehmen(maus.links)) {
    Spielszene_Taktik_Wechsel_Klick(s, sd);
    Stadion_Sound_Play(kSoundKlick, 320, 320);
  }

  // The eight choices, each stepping through its three values.
  for (int wahl = 0; wahl < TAKTIK_WAHLEN; ++wahl) {
    // Four choices to a row, rows 21 pixels apart: choice 5 falls in column 1 of row 1.
    const int32_t bx = x + 2 + (wahl % 4) * TAKTIK_WAHL_BREITE;
    const int32_t by = y + TAKTIK_WAHL_Y + 21 * (wahl / 4) - 14;
    const bool drauf = ueber(bx, by, TAKTIK_WAHL_BREITE - 2, TAKTIK_WAHL_HOEHE);
    Bitmap_Rechteck_Fuellen(seite, bx, by, TAKTIK_WAHL_BREITE - 2, TAKTIK_WAHL_HOEHE,
                            drauf ? panel_hell() : panel_blau());
    rahmen(seite, bx, by, TAKTIK_WAHL_BREITE - 2, TAKTIK_WAHL_HOEHE, drauf ? gold() : rahmen_farbe());
    // Keeps a stored value above 2 from reading past the three texts.
    const int wert = std::min<int>(s->taktik_wahl[sd][wahl], 2);
    Text_Ausgabe(seite, f4, "^c%05d^tz%04d%s", bx, by + 13, static_cast<int>(drauf ? gold() : w),
                 (TAKTIK_WAHL_BREITE - 2) / 2, Taktik_Wahl_Texte[wahl][wert]);
    if (drauf && druck_nehmen(maus.links)) {
      Spielszene.Taktik_Befehl = Spielszene_Taktik_Wahl_Klick(s, sd, wahl);
      Stadion_Sound_Play(kSoundKlick, 320, 320);
    }
  }
}

// ---- steering panel ----------------------------------------------------------

void Spielszene_Steuer_Panel_Rechteck(int slot, int32_t* x, int32_t* y, int32_t* w, int32_t* h) {
  const Spielansicht* a = ansicht(slot);
  const Sprite* bild = Spielszene_Szenen_Bild(kSteuerBild);
  *w = bild != nullptr ? bild->breite : 0;
  *h = bild != nullptr ? bild->hoehe : 0;
  // Without a view the size is already set, but the position stays as the caller had it.
  if (a == nullptr) return;
  // In the view's bottom left corner: the left or right column, the top or
  // bottom row by where the view stands.
  *x = a->X == 308 && a->Typ == ANSICHT_VIERTEL ? 308 : 5;
  *y = (a->Y == 4 && a->Typ != ANSICHT_VOLL ? 238 : 475) - *h;
}

void Spielszene_Steuer_Panel(int slot, Bitmap* l, bool erlaubt) {
  Spielansicht* a = ansicht(slot);
  if (a == nullptr) return;
  // Written before the early return, so the flag is right even when there is no surface or picture
  // to draw with. A view without an own side never shows the panel.
  a->Steuer_Panel_An = erlaubt && a->Spielfeld != nullptr && a->Eigene_Seite >= 0 ? 1 : 0;
  const Sprite* bild = Spielszene_Szenen_Bild(kSteuerBild);
  if (!a->Steuer_Panel_An || l == nullptr || bild == nullptr) return;
  int32_t px = 0, py = 0, pw = 0, ph = 0;
  Spielszene_Steuer_Panel_Rechteck(slot, &px, &py, &pw, &ph);
  Sprite_Zeichnen(bild, l, px - a->X, py - a->Y);
  if (!a->Aktiv || !ueber(px, py, pw, ph)) return;
  Spielszene.Panel_Getroffen = 1;
  for (int n = 0; n < kSteuerKnoepfe; ++n) {
    const Bitmap* maske = Spielszene_Los_Bitmap(kSteuerMaske + n);
    if (!auf_maske(maske, px, py)) continue;
    Spielszene.Panel_Klick = PANEL_STEUERUNG;
    // The button under the pointer lights up in gold.
    int32_t bx = 0, by = 0, bb = 0, bh = 0;
    maske_rechteck(maske, &bx, &by, &bb, &bh);
    if (bb > 0) rahmen(l, px - a->X + bx, py - a->Y + by, bb, bh, gold());
    // The left button is asked first, and the right one only if that took nothing. Button n gives
    // command n + 1 on the left and n + 8 on the right, so n = 2 makes 3 or 10 and the two ranges
    // do not meet.
    const bool links = druck_nehmen(maus.links);
    const bool rechts = !links && druck_nehmen(maus.rechts);
    if (!links && !rechts) break;
    // Steering is switched on by the press itself, even if the controlled man is not the own
    // side's and no command follows.
    a->Steuerung_Aktiv = 1;
    // Only the own side's man can be told where to go.
    if (Spielansicht_Spieler_Im_Block(a->Eigene_Seite, a->Spielfeld->gesteuerter_spieler))
      Spielszene.Steuer_Befehl = links ? n + 1 : n + 8;
    Stadion_Sound_Play(links ? kSoundKlick : kSoundButton, maus.x, 320);
    break;
  }
}

// ---- statistics lines and labels ---------------------------------------------

int Spielszene_Statistik_Zeile(char* ziel, std::size_t groesse, int32_t farbe, const char* name, int32_t strecke,
                               int32_t paesse, int32_t fehlpaesse, int32_t zweikaempfe, int32_t verloren) {
  // Ten units of strecke make a metre, and a negative distance counts as 0. The line shows
  // kilometres with one decimal, cut and not rounded: 84570 is 8457 metres and appears as "8,4".
  const int32_t meter = std::max(strecke, 0) / 10;
  return std::snprintf(ziel, groesse,
                       "^c%05d%s^tl%04d%s^tr%04d%d,%d^tl%04d%s^tl%04d%d^tl%04d%s^tl%04d%d^tl%04d%s^tl%04d%d^tl%04d%s"
                       "^tl%04d%d",
                       farbe, name != nullptr ? name : "", 110, "Laufpensum:", 200, meter / 1000, meter % 1000 / 100,
                       210, "Pässe:"_w, 250, paesse, 275, "Fehlpässe:"_w, 340, fehlpaesse, 365, "Zweikämpfe:"_w, 440,
                       zweikaempfe, 460, ", verloren:", 520, verloren);
}

void Spielszene_Statistik_Zeilen(int slot, Bitmap* l) {
  Spielansicht* a = ansicht(slot);
  if (a == nullptr || l == nullptr || a->Spielfeld == nullptr || a->Typ == ANSICHT_VIERTEL) return;
  const Spielfeld& s = *a->Spielfeld;
  Font* f4 = Font_Get(4);
  const auto wf = static_cast<int32_t>(weiss());
  char zeile[256];
  int32_t y = 54;
  // One line for each highlighted player, until the next would start below the view; further
  // players are left out.
  for (int i = 0; i < SPIELANSICHT_SPIELER && y < a->Hoehe; ++i) {
    if (!(a->Anzeige_Bits[i] & ANZEIGE_HERVORGEHOBEN) || s.spieler[i].nummer < 0) continue;
    const char* name = Spieler_Name(s.spieler[i].nummer);
    const uint8_t* z = s.statistik[i];
    // The counters are not stored in the order of the line: passes are entry 1, failed passes 0,
    // duels 4 and lost duels 3.
    Spielszene_Statistik_Zeile(zeile, sizeof zeile, wf, name, s.akteur[i].strecke, z[1], z[0], z[4], z[3]);
    abdunkeln(l, 26, y - 10, a->Breite - 52, 13, 70);
    Text_Ausgabe(l, f4, "%s", 30, y, zeile);
    y += 16;
  }
}

bool Spielszene_Beschriftet(int8_t modus, int i, bool* mit_nummer) {
  // Players 0..15 are the home side. The modes mirror each other around -4, which shows nobody: -1
  // and -7 name the home side, -2 and -6 the away side, -3 and -5 both. From -5 down the number is
  // added, so -6 gives away names with numbers. A mode from 0 up names that one player.
  const bool heim = i < 16;
  bool an = false;
  *mit_nummer = modus <= -5;
  switch (modus) {
    case -1:
    case -7: an = heim; break;
    case -2:
    case -6: an = !heim; break;
    case -3:
    case -5: an = true; break;
    case -4: an = false; break;
    default: an = modus >= 0 && modus == i; break;
  }
  return an;
}

void Spielszene_Spieler_Namen(int slot, int i, int32_t x, int32_t y) {
  Spielansicht* a = ansicht(slot);
  Bitmap* l = Spielszene_Leinwand(slot);
  if (a == nullptr || l == nullptr || a->Spielfeld == nullptr || i < 0 || i >= SPIELANSICHT_SPIELER) return;
  const Spielfeld_Spieler& p = a->Spielfeld->spieler[i];
  bool mit_nummer = false;
  if (p.nummer < 0 || !(p.status & SPIELER_AUF_DEM_FELD) ||
      !Spielszene_Beschriftet(a->Spielfeld->spieler_beschriftung, i, &mit_nummer))
    return;
  const char* name = Spieler_Name(p.nummer);
  if (name == nullptr) return;
  // In the colour of his highlight: gold or pale blue, else white.
  const uint8_t bits = a->Anzeige_Bits[i];
  // With both bits set the pale blue wins over the gold.
  const auto farbe = static_cast<int32_t>(bits & 0x10 ? Grafik_Farbe(10, 10, 15) : bits & 0x08 ? gold() : weiss());
  Font* f4 = Font_Get(4);
  const bool voll = a->Typ == ANSICHT_VOLL;
  // About half the distance in the smaller views, where the players are drawn half size.
  const int32_t tx = voll ? x + 6 : x + 3, ty = voll ? y - 39 : y - 20;
  // The label follows its player out of the view, cut by its edge as he is.
  const Text_Ueberlauf_Gewollt am_rand;
  // Views that are not full size show the shirt number whatever the mode says.
  if (mit_nummer || !voll)
    Text_Ausgabe(l, f4, "^c%05d%d %s", tx, ty, farbe, static_cast<int>(p.trikot), name);
  else
    Text_Ausgabe(l, f4, "^c%05d%s", tx, ty, farbe, name);
}

// ---- markers -------------------------------------------------------------------

int32_t Spielszene_Marker_Bild(uint32_t status) {
  // A player who is both sent off and injured gets the red card, as that is tested first. -1 means
  // no mark.
  if (status & kVomPlatz) return kRoteKarte;
  if (status & kVerletzt) return kKreuz;
  return -1;
}

void Spielszene_Marker(int slot, int i, int32_t x, int32_t y, int32_t kopf) {
  Spielansicht* a = ansicht(slot);
  Bitmap* l = Spielszene_Leinwand(slot);
  if (a == nullptr || l == nullptr || a->Spielfeld == nullptr || i < 0 || i >= SPIELANSICHT_SPIELER) return;
  // Shown while the slow blink is off; the signs under the name bar use the other half of the
  // blink.
  if (Spielszene.Blink_Langsam) return;
  const int32_t bild = Spielszene_Marker_Bild(a->Spielfeld->spieler[i].status);
  if (bild < 0) return;
  // kopf is in full-size pixels. With kopf 40 and y 200 the mark is drawn at 156 in a full view
  // and at 176 in the others.
  const int32_t hoehe = a->Typ == ANSICHT_VOLL ? kopf : kopf / 2;
  Sprite_Zeichnen(Spielszene_Szenen_Bild(bild), l, x, y - hoehe - 4);
}

void Spielszene_Blinkzeichen(int slot, Bitmap* l, const Spielfeld_Werte* werte, int wiederholung) {
  const Spielansicht* a = ansicht(slot);
  if (a == nullptr || l == nullptr || werte == nullptr || a->Typ == ANSICHT_VIERTEL || !Spielszene.Blink_Langsam)
    return;
  // Below the name bar at the view's right: what holds or hurries the match.
  const bool an[3] = {werte->Zeitraffer != 0, wiederholung != 0, werte->Pause != 0};
  int32_t x = a->Breite - 36;
  // Placed from right to left, so pause stands outermost. A sign that is off takes no room, and
  // the next one moves up.
  for (int k = 2; k >= 0; --k) {
    if (!an[k]) continue;
    const Sprite* bild = Spielszene_Szenen_Bild(kZeichen + k);
    if (bild == nullptr) continue;
    Sprite_Zeichnen(bild, l, x, 22);
    x -= bild->breite + 4;
  }
}

// Writes one code per mark, 2 * side + kind, and returns how many there are; two sides with two
// kinds just fill the four places. Spielszene_Kamera_Marker takes the codes apart again.
int Spielszene_Kamera_Marker_Bilder(const Spielfeld* s, int32_t (&bilder)[4]) {
  int n = 0;
  for (int32_t t = 0; t < 2; ++t) {
    if (Spielfeld_Team_Status_Bits(s, t)) bilder[n++] = 2 * t + 0;
    if (Spielfeld_Team_Status_Flags(s, t)) bilder[n++] = 2 * t + 1;
  }
  return n;
}

void Spielszene_Kamera_Marker(int slot, Bitmap* l) {
  const Spielansicht* a = ansicht(slot);
  if (a == nullptr || l == nullptr || a->Spielfeld == nullptr || a->Typ == ANSICHT_VIERTEL || !Spielszene.Blink_Langsam)
    return;
  int32_t marker[4];
  const int n = Spielszene_Kamera_Marker_Bilder(a->Spielfeld, marker);
  // Each side's marks under its end of the name bar, the home side's from
  // the left, the away side's from the right.
  int32_t x[2] = {14, a->Breite - 14};
  for (int i = 0; i < n; ++i) {
    // Code 3, for example, is side 1 with the red card; even codes show the cross.
    const int t = marker[i] / 2;
    const Sprite* bild = Spielszene_Szenen_Bild(marker[i] % 2 == 0 ? kKreuz : kRoteKarte);
    if (bild == nullptr) continue;
    Sprite_Zeichnen(bild, l, x[t], 46);
    // The home row grows to the right, the away row to the left, each by the picture's width and a
    // gap of 4.
    x[t] += t == 0 ? bild->breite + 4 : -(bild->breite + 4);
  }
}
