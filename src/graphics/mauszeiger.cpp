#include "graphics/mauszeiger.h"

#include <atomic>
#include <cstddef>
#include <new>
#include <thread>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/blit.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "platform/anzeige.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "platform/timer.h"

namespace {

// The set; a picture that did not load leaves its number empty, so that every
// other number keeps its meaning.
Mauszeiger* satz[MAUSZEIGER_ANZAHL] = {};
int geladen = 0;  // pointers in the set
int nummer = 0;   // the selected one

// Read by the timer thread's callback, written by the program thread while the
// callback is kept out (slot off, redraw counter 0), or the other way round.
std::atomic<Mauszeiger*> aktuell{nullptr};
std::atomic<int32_t> gezeigt{0};      // the pointer is on the page
std::atomic<int32_t> ein{0};          // switched on
std::atomic<int32_t> eingefroren{0};  // the slot stays off through hide and show
std::atomic<int32_t> registriert{0};
std::atomic<int32_t> slot{-1};
std::atomic<int32_t> letzte_x{-1}, letzte_y{-1};  // where it was last drawn
std::atomic<int32_t> zaehler{0};                  // Mauszeiger_Zeichnen calls in progress

constexpr int ZEICHNEN_INTERVALL_MS = 30;

Bitmap* seite() { return Screen_Seiten.seite[0]; }
uint16_t* px16(Bitmap* b) { return reinterpret_cast<uint16_t*>(b->pixel); }

// The callback is kept out: the slot off, then no draw in progress.
void timer_aus() {
  Timer_Aus(slot);
  while (zaehler != 0) {
    if (!Win95_Sleep_Eins()) std::this_thread::yield();
  }
}

void timer_wieder_ein() {
  if (!eingefroren) Timer_Ein(slot);
}

// The mouse position on the page: below 1 is 0, and the pointer's corner never
// leaves the page.
void maus_position(int32_t& x, int32_t& y) {
  x = Maus_X(), y = Maus_Y();
  if (x < 1) x = 0;
  if (y < 1) y = 0;
  if (x > Screen_Seiten.breite - 1) x = Screen_Seiten.breite - 1;
  if (y > Screen_Seiten.hoehe - 1) y = Screen_Seiten.hoehe - 1;
}

// Mauszeiger_Zeichnen would leave the page alone: no pointer shown, or the
// mouse where it was last drawn.
bool zeichnen_ruht() {
  const Mauszeiger* z = gezeigt ? aktuell.load() : nullptr;
  if (z == nullptr || z->bild == nullptr || seite() == nullptr) return true;
  int32_t x = 0, y = 0;
  maus_position(x, y);
  return x == letzte_x && y == letzte_y;
}

// Page pixels at (x, y) into the pointer's background, and the picture drawn there.
void retten_und_zeichnen(const Mauszeiger& z, int32_t x, int32_t y) {
  Screen_Bitmap_Tauschen(seite(), x, y, z.breite, z.hoehe, z.hintergrund, 0, 0);
  Screen_Bitmap_Zeichnen(z.bild, 0, 0, z.breite, z.hoehe, seite(), x, y);
  letzte_x = x, letzte_y = y;
}

// The background put back onto the visible page where the pointer was drawn.
void hintergrund_zeigen(const Mauszeiger& z) {
  if (letzte_x >= 0 && letzte_y >= 0)
    Screen_Bitmap_Tauschen(z.hintergrund, 0, 0, z.breite, z.hoehe, seite(), letzte_x, letzte_y);
}

bool bereit(const Mauszeiger* z) { return z != nullptr && slot >= 0 && seite() != nullptr; }

}  // namespace

int Mauszeiger_Laden(int resfile) {
  if (geladen > 0 || resfile < 0) return 0;
  int erster = -1;
  for (int i = 0; i < MAUSZEIGER_ANZAHL; ++i) {
    // Only a picture entry loads as a bitmap.
    if (ResFile_Typ(resfile, MAUSZEIGER_ERSTE_NUMMER + i) != RESF_GRAFIK) continue;
    auto* bild = static_cast<Bitmap*>(Load_Resource(resfile, MAUSZEIGER_ERSTE_NUMMER + i, Screen_Bits(), nullptr));
    if (bild == nullptr) continue;
    satz[i] = Mauszeiger_Anlegen(bild, bild->breite, bild->hoehe, 0, 0);
    Bitmap_Befreien(bild);
    if (satz[i] == nullptr) continue;
    ++geladen;
    if (erster < 0) erster = i;
  }
  if (erster >= 0) {
    aktuell = satz[erster];
    nummer = erster;
    Mauszeiger_Ein();
  }
  return 0;
}

int Mauszeiger_Setzen(int n) {
  if (n < 0 || n >= MAUSZEIGER_ANZAHL || satz[n] == nullptr) return 0;
  Mauszeiger_Wechseln(satz[n]);
  nummer = n;
  return 1;
}

int Mauszeiger_Aktuell() { return geladen > 0 ? nummer : 0; }

int Mauszeiger_Alle_Befreien() {
  if (geladen == 0) return 0;
  Mauszeiger_Aus();
  for (Mauszeiger*& z : satz) z = Mauszeiger_Befreien(z);
  geladen = 0;
  nummer = 0;
  return 1;
}

Mauszeiger* Mauszeiger_Anlegen(const Bitmap* bild, int32_t breite, int32_t hoehe, int32_t wort_1, int32_t wort_2) {
  if (bild == nullptr || bild->bits != Screen_Bits() || breite <= 0 || hoehe <= 0) return nullptr;
  auto* z = new (std::nothrow) Mauszeiger{breite, hoehe, wort_1, wort_2, nullptr, nullptr};
  if (z == nullptr) return nullptr;
  z->bild = Bitmap_Anlegen(breite, hoehe, bild->bits);
  z->hintergrund = Bitmap_Anlegen(breite, hoehe, bild->bits);
  if (z->bild == nullptr || z->hintergrund == nullptr) {
    Bitmap_Befreien(z->bild);
    Bitmap_Befreien(z->hintergrund);
    delete z;
    return nullptr;
  }
  // Onto a cleared picture by the source's mask or key: whatever is not part
  // of the pointer is 0, the transparent value of the pointer's own drawing.
  Bitmap_Blit_Transparent(bild, 0, 0, breite, hoehe, z->bild, 0, 0);
  return z;
}

Mauszeiger* Mauszeiger_Befreien(Mauszeiger* zeiger) {
  if (zeiger == nullptr) return nullptr;
  if (zeiger == aktuell) {
    // Off the page first; the callback leaves a hidden pointer alone.
    Mauszeiger_Verstecken();
    aktuell = nullptr;
  }
  Bitmap_Befreien(zeiger->bild);
  Bitmap_Befreien(zeiger->hintergrund);
  delete zeiger;
  return nullptr;
}

int Mauszeiger_Wechseln(Mauszeiger* zeiger) {
  if (zeiger == aktuell) return 1;
  Mauszeiger_Verstecken();
  aktuell = zeiger;
  Mauszeiger_Zeigen();
  return 1;
}

int Mauszeiger_Timer_Starten() {
  if (registriert) return 1;
  const int s = Timer_Anmelden(&Mauszeiger_Zeichnen, ZEICHNEN_INTERVALL_MS);
  if (s < 0) return 0;
  Timer_Ruht_Setzen(s, &zeichnen_ruht);
  slot = s;
  registriert = 1;
  return 1;
}

int Mauszeiger_Timer_Beenden() {
  if (!registriert || slot < 0) return 0;
  Timer_Aus(slot);
  Timer_Entfernen(slot);
  slot = -1;
  aktuell = nullptr;
  registriert = 0;
  letzte_x = -1, letzte_y = -1;
  gezeigt = 0;
  // Without a slot there is nothing left to keep still.
  eingefroren = 0;
  return 1;
}

void Mauszeiger_Zeichnen() {
  ++zaehler;
  Mauszeiger* z = gezeigt ? aktuell.load() : nullptr;
  if (z != nullptr && z->bild != nullptr && seite() != nullptr) {
    int32_t x = 0, y = 0;
    maus_position(x, y);
    // A mouse that has not moved leaves the page alone.
    if (x != letzte_x || y != letzte_y) {
      hintergrund_zeigen(*z);
      retten_und_zeichnen(*z, x, y);
    }
  }
  --zaehler;
}

void Mauszeiger_Aus() {
  Mauszeiger_Verstecken();
  ein = 0;
}

void Mauszeiger_Ein() {
  // A pointer on the page is taken off first, so that it is not drawn twice
  // and its first picture left behind.
  Mauszeiger_Verstecken();
  ein = 1;
  Mauszeiger_Zeigen();
}

void Mauszeiger_Verstecken() {
  if (!gezeigt) return;
  gezeigt = 0;
  Mauszeiger* z = aktuell;
  if (!bereit(z)) return;
  timer_aus();
  hintergrund_zeigen(*z);
  Mauszeiger_Zeichnen();
  timer_wieder_ein();
}

void Mauszeiger_Zeigen() {
  if (!ein || gezeigt) return;
  gezeigt = 1;
  Mauszeiger* z = aktuell;
  if (!bereit(z)) return;
  timer_aus();
  // Limited as the callback limits it, so that the callback finds the
  // pointer where it put it and takes it off from there.
  int32_t x = 0, y = 0;
  maus_position(x, y);
  retten_und_zeichnen(*z, x, y);
  Mauszeiger_Zeichnen();
  timer_wieder_ein();
}

void Mauszeiger_Einzeichnen(uint16_t* speicher_seite) {
  Mauszeiger* z = aktuell;
  if (!ein || !gezeigt || !bereit(z) || speicher_seite == nullptr) return;
  timer_aus();
  const int32_t x = letzte_x, y = letzte_y;
  if (x < 0 || y < 0) return;
  const int32_t W = Screen_Seiten.breite, H = Screen_Seiten.hoehe;
  // What the memory copy holds under the pointer becomes its background ...
  int32_t sx = x, sy = y, w = z->breite, h = z->hoehe, dx = 0, dy = 0;
  if (Grafik_Rechteck_Schneiden(&sx, &sy, &w, &h, W, H, &dx, &dy, z->breite, z->hoehe))
    Blit_Kopie_16(speicher_seite, sx, sy, w, h, W, px16(z->hintergrund), dx, dy, z->breite);
  // ... and the picture goes over it, to be presented with the rest.
  sx = 0, sy = 0, w = z->breite, h = z->hoehe, dx = x, dy = y;
  if (Grafik_Rechteck_Schneiden(&sx, &sy, &w, &h, z->breite, z->hoehe, &dx, &dy, W, H))
    Blit_Zeilen_Kopieren(px16(z->bild), sx, sy, w, h, z->breite, speicher_seite, dx, dy, W);
  letzte_x = x, letzte_y = y;
}

void Mauszeiger_Hintergrund_Zurueck(uint16_t* speicher_seite) {
  Mauszeiger* z = aktuell;
  if (!ein || !gezeigt || !bereit(z) || speicher_seite == nullptr) return;
  const int32_t x = letzte_x, y = letzte_y;
  if (x >= 0 && y >= 0) {
    const int32_t W = Screen_Seiten.breite, H = Screen_Seiten.hoehe;
    int32_t sx = 0, sy = 0, w = z->breite, h = z->hoehe, dx = x, dy = y;
    if (Grafik_Rechteck_Schneiden(&sx, &sy, &w, &h, z->breite, z->hoehe, &dx, &dy, W, H))
      Blit_Kopie_16(px16(z->hintergrund), sx, sy, w, h, z->breite, speicher_seite, dx, dy, W);
  }
  Mauszeiger_Zeichnen();
  timer_wieder_ein();
}

void Mauszeiger_Einfrieren() {
  if (eingefroren) return;
  timer_aus();
  eingefroren = 1;
}

void Mauszeiger_Auftauen() {
  if (!eingefroren) return;
  Mauszeiger_Zeichnen();
  Timer_Ein(slot);
  eingefroren = 0;
}

int Mauszeiger_Nicht_Eingefroren() { return eingefroren ? 0 : 1; }

int Mauszeiger_Im_Rechteck(int32_t x, int32_t y, int32_t breite, int32_t hoehe) {
  const Mauszeiger* z = aktuell;
  if (z == nullptr || !registriert || slot < 0) return 0;
  const int32_t px = letzte_x, py = letzte_y;
  return px + z->breite >= x && y + hoehe >= py && py + z->hoehe >= y && x + breite >= px ? 1 : 0;
}

int Maus_Ueber_Bitmap(const Bitmap* bitmap, int32_t x, int32_t y) {
  if (bitmap == nullptr) return 0;
  Win95_Nachricht_Holen();
  const int mx = Maus_X(), my = Maus_Y();
  if (mx < x || mx >= x + bitmap->breite || my < y || my >= y + bitmap->hoehe) return 0;
  const std::size_t i = static_cast<std::size_t>(my - y) * static_cast<std::size_t>(bitmap->breite) + (mx - x);
  if (bitmap->maske != nullptr) return (bitmap->maske[i / 8] >> (i % 8)) & 1;
  // The pixels of a packed bitmap are not at hand: all of it counts.
  if (bitmap->gepackt) return 1;
  if (bitmap->bits == 8) return bitmap->pixel[i] != 0 ? 1 : 0;
  if (bitmap->bits == 15 || bitmap->bits == 16) return reinterpret_cast<const uint16_t*>(bitmap->pixel)[i] != 0 ? 1 : 0;
  return 0;
}
