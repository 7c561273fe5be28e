/*
 * Owns the two screen pages and the display's open, mode-change and close sequence, and moves
 * pixels between pages, memory bitmaps and the display surface. Opening allocates the pages first,
 * then opens the display, and only then records depth and size in Screen_Seiten, which the other
 * functions consult to decide whether they may act. A depth of 0 means closed; operations on the
 * front page or on 16-bit pixels need at least 15. Most drawing is handed on to the Seite_ loops,
 * while the last two functions lock the surface and copy rows themselves.
 */
#include "graphics/screen.h"

#include <cstddef>
#include <cstring>
#include <thread>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/seite.h"
#include "platform/anzeige.h"

Screen_Seiten_Zustand Screen_Seiten;
int32_t Screen_Spiegel_Aktiv = 0;
int32_t Grafik_Palette_Emulation = 0;

namespace {

// The screen-drawing lock of the pointer's page operations: one atomic
// test-and-take, so that a save, restore or draw on one thread never overlaps
// one on the other.
std::atomic<int32_t> zeichnen_sperre{0};
// The flip-flop of the frame parity under palette emulation.
int32_t emulation_paritaet = 0;

// Holds the lock for one scope, so every early return releases it. It is not reentrant: a second
// Sperre on the same thread would spin forever, so code running under it must not call
// Screen_Bitmap_Tauschen or Screen_Bitmap_Zeichnen.
struct Sperre {
  Sperre() {
    while (zeichnen_sperre.exchange(1, std::memory_order_acquire) != 0) std::this_thread::yield();
  }
  ~Sperre() { zeichnen_sperre.store(0, std::memory_order_release); }
  Sperre(const Sperre&) = delete;
  Sperre& operator=(const Sperre&) = delete;
};

// Both conditions count: the pages are allocated for the requested depth, while tiefe holds the
// depth left after the display was opened.
bool hat_vorderseite() { return Screen_Seiten.tiefe >= 15 && Screen_Seiten.seite[1] != nullptr; }

void seiten_befreien() {
  Screen_Seiten.seite[1] = Screen_Seite_Befreien(Screen_Seiten.seite[1]);
  Screen_Seiten.seite[0] = Screen_Seite_Befreien(Screen_Seiten.seite[0]);
}

// Back page (the target) and, from 15 bits on, the front page; both zeroed.
bool seiten_anlegen(int32_t breite, int32_t hoehe, int32_t tiefe) {
  Screen_Seiten.seite[0] = Screen_Seite_Anlegen(breite, hoehe, tiefe);
  if (Screen_Seiten.seite[0] == nullptr) return false;
  if (tiefe >= 15) {
    Screen_Seiten.seite[1] = Screen_Seite_Anlegen(breite, hoehe, tiefe);
    if (Screen_Seiten.seite[1] == nullptr) {
      // Gives the back page back as well, so a failure leaves no half-built pair.
      seiten_befreien();
      return false;
    }
  }
  // Set only once every needed page exists; Screen_Oeffnen takes a non-null target as a sign that
  // a screen is already open.
  Grafik_Ziel = Screen_Seiten.seite[0];
  return true;
}

// Runs after the display has opened, because the open call receives the depth by pointer and may
// change it; the pages, allocated with the requested depth, are relabelled here to match.
void zustand_setzen(int32_t breite, int32_t hoehe, int32_t tiefe) {
  for (Bitmap* seite : Screen_Seiten.seite)
    if (seite != nullptr) seite->bits = static_cast<uint8_t>(tiefe);
  Screen_Spiegel_Aktiv = 1;
  // An alias into page 0's pixel block, not an allocation of its own: it is valid only as long as
  // that page lives.
  Screen_Seiten.speicher = reinterpret_cast<uint16_t*>(Screen_Seiten.seite[0]->pixel);
  Screen_Seiten.tiefe = tiefe;
  Screen_Seiten.breite = breite;
  Screen_Seiten.hoehe = hoehe;
}

// Returns everything to the closed state, dropping the target and the speicher alias together with
// the pages they point into. The display itself is not closed here; callers do that where it is
// needed.
void zustand_loeschen() {
  seiten_befreien();
  Grafik_Ziel = nullptr;
  Screen_Seiten = Screen_Seiten_Zustand{};
  Screen_Spiegel_Aktiv = 0;
  emulation_paritaet = 0;
}

}  // namespace

int Screen_Oeffnen(int32_t breite, int32_t hoehe, int32_t tiefe) {
  if (Grafik_Ziel != nullptr || breite <= 0 || hoehe <= 0) return 0;
  if (!seiten_anlegen(breite, hoehe, tiefe)) return 0;
  int bits = tiefe;
  if (!Win95_Open_Screen(breite, hoehe, &bits)) {
    // No display, no screen: the pages are not left behind as a target.
    zustand_loeschen();
    return 0;
  }
  zustand_setzen(breite, hoehe, bits);
  return 1;
}

int Screen_Schliessen() {
  if (Grafik_Ziel == nullptr || Screen_Seiten.tiefe == 0) return 0;
  // Needs the target's pixels, so it comes before the pages are freed.
  Bitmap_Rechteck_Fuellen(Grafik_Ziel, 0, 0, Grafik_Ziel->breite, Grafik_Ziel->hoehe, 0);
  Win95_Close_Screen(1);
  zustand_loeschen();
  return 1;
}

int Screen_Modus_Wechseln(int32_t breite, int32_t hoehe, int32_t tiefe) {
  if (Screen_Seiten.tiefe == 0 || breite <= 0 || hoehe <= 0) return 0;
  // Under palette emulation the pages and the display stay as they are; only the recorded depth
  // and size change.
  if (Grafik_Palette_Emulation) {
    for (Bitmap* seite : Screen_Seiten.seite)
      if (seite != nullptr) seite->bits = static_cast<uint8_t>(tiefe);
    Screen_Seiten.tiefe = tiefe;
    Screen_Seiten.breite = breite;
    Screen_Seiten.hoehe = hoehe;
    return 1;
  }
  seiten_befreien();
  Grafik_Ziel = nullptr;
  if (!seiten_anlegen(breite, hoehe, tiefe)) {
    // The display is still open from the previous mode at this point, so it has to be closed along
    // with the state.
    Win95_Close_Screen(1);
    zustand_loeschen();
    return 0;
  }
  int bits = tiefe;
  if (!Win95_Screen_Neu_Oeffnen(breite, hoehe, &bits)) {
    zustand_loeschen();
    return 0;
  }
  zustand_setzen(breite, hoehe, bits);
  return 1;
}

int Screen_Seite_Paritaet() {
  // Alternates 1, 0, 1, ... from call to call, starting at 1 after the state was cleared.
  if (Grafik_Palette_Emulation) return emulation_paritaet ^= 1;
  return Win95_Frame_Paritaet();
}

int Screen_Ziel_Setzen(int32_t seite) {
  if (!hat_vorderseite()) return 0;
  if (seite == 0 || seite == 1) Grafik_Ziel = Screen_Seiten.seite[seite];
  return 1;
}

int Screen_Ist_Seite() { return hat_vorderseite() && Grafik_Ziel == Screen_Seiten.seite[1] ? 1 : 0; }

int Screen_Seite_Zeigen(int32_t seite) {
  if (!hat_vorderseite()) return 0;
  // With mirroring on, showing page 1 also copies it into the memory page, so page 0 then holds
  // the same frame.
  if (seite == 0 || seite == 1) Seite_Vollbild_16(reinterpret_cast<const uint16_t*>(Screen_Seiten.seite[seite]->pixel));
  return 1;
}

int Screen_Seite_Kopieren(int32_t von, int32_t nach) {
  if (!hat_vorderseite()) return 0;
  if (von == 0 && nach == 1) {
    // Two bytes per pixel and no row padding: at 640 x 480 this copies 614400 bytes.
    std::memcpy(Screen_Seiten.seite[1]->pixel, Screen_Seiten.speicher,
                static_cast<std::size_t>(Screen_Seiten.breite) * Screen_Seiten.hoehe * 2);
  } else if (von == 1 && nach == 0) {
    Screen_Seite_Zeigen(0);
  }
  return 1;
}

void Screen_Rechteck_Auffrischen(int32_t x, int32_t y, int32_t breite, int32_t hoehe) {
  if (Screen_Seiten.speicher == nullptr || Screen_Seiten.tiefe < 15) return;
  // Windows may ask for more than the page.
  int32_t sx = x, sy = y;
  // Source and destination start at the same point and have the same limits, so both are cut
  // alike.
  if (!Bitmap_Clip(&sx, &sy, &breite, &hoehe, Screen_Seiten.breite, Screen_Seiten.hoehe, &x, &y, Screen_Seiten.breite,
                   Screen_Seiten.hoehe))
    return;
  const int32_t spiegel = Screen_Spiegel_Aktiv;
  // With mirroring off, a partial rectangle is written straight to the surface; the previous
  // setting is put back afterwards, since the caller may have had it off already.
  Screen_Spiegel_Aktiv = 0;
  Seite_Kopie_16(Screen_Seiten.speicher, sx, sy, breite, hoehe, Screen_Seiten.breite, x, y);
  Screen_Spiegel_Aktiv = spiegel;
}

void Screen_Spiegeln_Aus() { Screen_Spiegel_Aktiv = 0; }
void Screen_Spiegeln_Ein() { Screen_Spiegel_Aktiv = 1; }

int Screen_Bits() { return Screen_Seiten.tiefe; }

int Screen_Ist_Speicherseite(const Bitmap* bitmap) {
  // Compares pixel blocks, not Bitmap addresses, so a second Bitmap over the same pixels also
  // counts as the screen page.
  return bitmap != nullptr && Screen_Seiten.speicher != nullptr &&
                 reinterpret_cast<const uint16_t*>(bitmap->pixel) == Screen_Seiten.speicher
             ? 1
             : 0;
}

int Screen_Bitmap_Tauschen(const Bitmap* a, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* b, int32_t dx,
                           int32_t dy) {
  if (a == nullptr || b == nullptr) return 0;
  Sperre sperre;
  const bool a_seite = Screen_Ist_Speicherseite(a) != 0;
  const bool b_seite = Screen_Ist_Speicherseite(b) != 0;
  // Exactly one side must be the screen page; that side decides the direction of the copy.
  if (a_seite == b_seite || Screen_Seiten.tiefe < 15) return 0;
  if (!Grafik_Rechteck_Schneiden(&sx, &sy, &w, &h, a->breite, a->hoehe, &dx, &dy, b->breite, b->hoehe)) return 0;
  if (a_seite) {
    Seite_Lesen_16(sx, sy, w, h, reinterpret_cast<uint16_t*>(b->pixel), dx, dy, b->breite);
  } else {
    // The memory page is left unchanged, so a later Screen_Rechteck_Auffrischen of the area brings
    // back what was there before.
    Seite_Flaeche_Kopie_16(reinterpret_cast<const uint16_t*>(a->pixel), sx, sy, w, h, a->breite, dx, dy);
  }
  return 0;
}

int Screen_Bitmap_Zeichnen(const Bitmap* bitmap, int32_t sx, int32_t sy, int32_t w, int32_t h, Bitmap* seite,
                           int32_t dx, int32_t dy) {
  if (bitmap == nullptr || seite == nullptr) return 0;
  Sperre sperre;
  if (!Screen_Ist_Speicherseite(seite) || Screen_Ist_Speicherseite(bitmap) || Screen_Seiten.tiefe < 15) return 0;
  if (!Bitmap_Clip(&sx, &sy, &w, &h, bitmap->breite, bitmap->hoehe, &dx, &dy, seite->breite, seite->hoehe)) return 0;
  Seite_Flaeche_Transparent_16(reinterpret_cast<const uint16_t*>(bitmap->pixel), sx, sy, w, h, bitmap->breite, dx, dy);
  return 0;
}

int Screen_Rechteck_Zeigen(int32_t x, int32_t y, int32_t breite, int32_t hoehe) {
  const uint16_t* speicher = Screen_Seiten.speicher;
  if (speicher == nullptr) return 0;
  // Only the right and bottom edges are cut, so x and y must already lie on the page.
  // Seite_Praesentieren relies on this: on a 640-wide page, x 602 and width 38 become x 600 and
  // width 44, cut here to 40.
  if (x + breite > Screen_Seiten.breite) breite = Screen_Seiten.breite - x;
  if (y + hoehe > Screen_Seiten.hoehe) hoehe = Screen_Seiten.hoehe - y;
  int32_t pitch = 0;
  auto* flaeche = static_cast<uint16_t*>(Win95_Screen_Lock(x, y, breite, hoehe, &pitch));
  if (flaeche == nullptr) return 0;
  // A rectangle starting beyond the right edge has a negative width by now; without the clamp it
  // would turn into a huge unsigned byte count.
  const std::size_t bytes = static_cast<std::size_t>(breite > 0 ? breite : 0) * 2;
  for (int32_t r = 0; r < hoehe; ++r)
    std::memcpy(flaeche + static_cast<std::ptrdiff_t>(r) * (pitch / 2),
                speicher + static_cast<std::ptrdiff_t>(y + r) * Screen_Seiten.breite + x, bytes);
  Win95_Screen_Unlock();
  return 1;
}

// Unlike Screen_Seite_Zeigen this bypasses the memory page, which keeps its old content. The
// result is 1 even without a front page or when the lock fails, so it says nothing about whether a
// frame appeared.
int Screen_Seite_Darstellen() {
  const Bitmap* vorne = Screen_Seiten.seite[1];
  if (vorne == nullptr) return 1;
  int32_t pitch = 0;
  auto* flaeche = static_cast<uint16_t*>(Win95_Screen_Lock(0, 0, Screen_Seiten.breite, Screen_Seiten.hoehe, &pitch));
  if (flaeche == nullptr) return 1;
  const auto* q = reinterpret_cast<const uint16_t*>(vorne->pixel);
  for (int32_t r = 0; r < Screen_Seiten.hoehe; ++r)
    std::memcpy(flaeche + static_cast<std::ptrdiff_t>(r) * (pitch / 2),
                q + static_cast<std::ptrdiff_t>(r) * Screen_Seiten.breite,
                static_cast<std::size_t>(Screen_Seiten.breite) * 2);
  Win95_Screen_Unlock();
  return 1;
}
