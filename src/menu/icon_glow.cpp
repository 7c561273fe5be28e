/*
 * Grows, holds and removes the halos around glowing icons, keeping their state in static slots,
 * one glow list and one common step. The event loop goes from Menue_Icons_Gluehen through
 * Menue_Icon_Glow_Schritt, which filters the icons, to Icon_Glow_Zeichnen, which takes a slot,
 * builds its plane, saves the screen and paints the tint. Each tint is made from the saved screen
 * and not from the last frame, so steps can go up or down without adding up. The saved screen must
 * therefore be free of the slot's own halo. Slots have no link to the glow list, so the resets
 * clear both.
 */
#include "menu/icon_glow.h"

#include <algorithm>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/glow.h"
#include "host/clock.h"
#include "menu/menue.h"
#include "menu/menue_zeichnen.h"
#include "platform/debug.h"
#include "graphics/resfile.h"
#include "platform/timer.h"

namespace {

// A slot is in use exactly while its key is not -1. The plane and its area outlive a move of the
// icon; only the saved screen belongs to one position.
struct Glow_Slot {
  int32_t schluessel = -1;  // -1 free
  int schritt = 0;
  int x = 0, y = 0;               // where the picture is shown
  Bitmap* hintergrund = nullptr;  // the screen under the halo, 0 where nothing glows
  Bitmap* maske = nullptr;        // the glow plane
  Bitmap* bereich = nullptr;      // 1 where the halo lies off the icon's own pixels
  bool geliehen = false;          // the plane is the picture's own
};

Glow_Slot slots[GLOW_SLOTS];
// The earliest time for the next frame, in clock milliseconds; it counts only while takt_laeuft is
// set.
uint32_t naechstes_bild = 0;
bool takt_laeuft = false;

// The icon screens' glow list and the step they glow at.
Menue_Icon* liste[GLOW_LISTE_MAX] = {};
int liste_anzahl = 0;
int glow_schritt = 0;

constexpr uint32_t BILD_ABSTAND_MS = 100;

// The halo's colours: a light gold heart fading to a deeper gold at its rim.
uint32_t farbe_a(int tiefe) { return Grafik_Farbe_Tiefe(tiefe, 255, 222, 120); }
uint32_t farbe_b(int tiefe) { return Grafik_Farbe_Tiefe(tiefe, 232, 160, 40); }

// Steps 0..7 spread over the tint levels 0..11.
int stufe(int schritt) { return std::clamp(schritt, 0, GLOW_VOLL - 1) * GLOW_STUFEN / (GLOW_VOLL - 1); }

// Counted afresh on each call, so the pacing follows slots as they are taken and freed.
int belegt() {
  int n = 0;
  for (const Glow_Slot& g : slots) n += g.schluessel != -1;
  return n;
}

// A borrowed plane is left to its picture. Resetting the whole slot also sets the key to -1, which
// makes it available again.
void slot_frei(Glow_Slot& g) {
  g.hintergrund = Bitmap_Befreien(g.hintergrund);
  g.bereich = Bitmap_Befreien(g.bereich);
  if (!g.geliehen) Bitmap_Befreien(g.maske);
  g = Glow_Slot{};
}

// Waits until the next frame may be drawn.
void takt() {
  // The wait is taken once per icon drawn, not once per round, hence the halving: one slot gives
  // 50 ms, two give 25 each, three 12, and from seven on the integer division reaches 0.
  uint32_t abstand = BILD_ABSTAND_MS;
  for (int n = belegt(); n > 0; --n) abstand /= 2;
  const uint32_t jetzt = Win95_Get_Zeit();
  // The signed difference keeps the comparison right when the 32-bit clock wraps round.
  if (takt_laeuft && static_cast<int32_t>(naechstes_bild - jetzt) > 0) host::sleep_ms(naechstes_bild - jetzt);
  naechstes_bild = Win95_Get_Zeit() + abstand;
  takt_laeuft = true;
}

// A mask decides alone when there is one, lowest bit first and with no padding between rows;
// otherwise pixel value 0 means transparent. The caller keeps x and y inside the picture.
bool gesetzt(const Bitmap* b, int32_t x, int32_t y) {
  const std::size_t n = static_cast<std::size_t>(y) * b->breite + x;
  if (b->maske) return (b->maske[n / 8] >> (n % 8)) & 1;
  if (b->bits == 8) return b->pixel[n] != 0;
  return reinterpret_cast<const uint16_t*>(b->pixel)[n] != 0;
}

// The glow plane of the picture's rectangle and where the halo may be drawn.
bool maske_machen(Glow_Slot& g, const Bitmap* bild, int sx, int sy, int w, int h) {
  const bool ganz = sx == 0 && sy == 0 && w == bild->breite && h == bild->hoehe;
  const int ew = w + GLOW_MEHR_BREITE, eh = h + GLOW_MEHR_HOEHE;
  // The picture's own pixels of the rectangle, as one picture of their own.
  Bitmap* eigen = nullptr;
  if (ganz) {
    const Bitmap* b = bild->begleit_bitmap;
    // A ready plane fits only the whole picture, and only at exactly the enlarged size, because it
    // is indexed below with ew as its row length.
    if (b && b->bits == 8 && !b->gepackt && b->breite == ew && b->hoehe == eh) {
      g.maske = const_cast<Bitmap*>(b);
      g.geliehen = true;
    }
  } else {
    // For a part of the picture only the silhouette matters, so every set pixel becomes 0xFFFF
    // whatever its colour.
    eigen = Bitmap_Anlegen(w, h, 16);
    if (eigen == nullptr) return false;
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i)
        if (gesetzt(bild, sx + i, sy + j)) reinterpret_cast<uint16_t*>(eigen->pixel)[j * w + i] = 0xFFFF;
  }
  const Bitmap* form = eigen ? eigen : bild;
  if (g.maske == nullptr) g.maske = Icon_Glow_Bitmap(form);
  if (g.maske) {
    g.bereich = Bitmap_Anlegen(ew, eh, 8);
    if (g.bereich)
      for (int y = 0; y < eh; ++y)
        for (int x = 0; x < ew; ++x) {
          // Plane coordinates include the margin: plane pixel (14, 12) is the rectangle's pixel
          // (0, 0), and negative results lie in the halo's left or upper margin.
          const int px = x - GLOW_RAND_X, py = y - GLOW_RAND_Y;
          const bool eigenes = px >= 0 && py >= 0 && px < w && py < h && gesetzt(form, px, py);
          g.bereich->pixel[y * ew + x] = g.maske->pixel[y * ew + x] != 0 && !eigenes;
        }
  }
  Bitmap_Befreien(eigen);
  return g.maske && g.bereich;
}

bool hintergrund_sichern(Glow_Slot& g) {
  Bitmap* seite = Menue_Screen_Seite();
  if (seite == nullptr || g.bereich == nullptr) return false;
  const int w = g.bereich->breite, h = g.bereich->hoehe;
  // A refresh reuses the bitmap, as the halo's size is fixed for the life of the slot.
  if (g.hintergrund == nullptr) g.hintergrund = Bitmap_Anlegen(w, h, seite->bits);
  if (g.hintergrund == nullptr) return false;
  auto* p = reinterpret_cast<uint16_t*>(g.hintergrund->pixel);
  // Whatever the blit does not write must read 0, the value that stands for no glow.
  std::fill(p, p + static_cast<std::size_t>(w) * h, 0);
  Bitmap_Blit(seite, g.x - GLOW_RAND_X, g.y - GLOW_RAND_Y, w, h, g.hintergrund, 0, 0);
  for (int i = 0; i < w * h; ++i)
    if (!g.bereich->pixel[i]) p[i] = 0;
  return true;
}

// Callers pass 0 to restore the screen. From step 8 on nothing is painted, so the picture of step
// 7 stays.
void zeichnen(const Glow_Slot& g, int schritt) {
  Bitmap* seite = Menue_Screen_Seite();
  if (seite == nullptr || g.hintergrund == nullptr || schritt >= GLOW_VOLL) return;
  Bitmap* bunt = Icon_Glow_Erzeugen(g.hintergrund, g.maske, farbe_a(seite->bits), farbe_b(seite->bits), stufe(schritt));
  if (bunt == nullptr) return;
  Bitmap_Blit_Transparent(bunt, 0, 0, bunt->breite, bunt->hoehe, seite, g.x - GLOW_RAND_X, g.y - GLOW_RAND_Y);
  Bitmap_Befreien(bunt);
}

// Every glow steps down together, frame by frame, until all are gone.
void ausblenden() {
  // Slots may stand at different steps, and each is freed after its own step 0. One at 8 needs
  // eight passes: 7 down to 1, then 0. The pass that finds no slot in use ends the loop.
  for (;;) {
    bool geaendert = false;
    for (Glow_Slot& g : slots) {
      if (g.schluessel == -1) continue;
      geaendert = true;
      const int neu = g.schritt - 1;
      if (neu > 0) {
        zeichnen(g, neu);
        g.schritt = neu;
      } else {
        zeichnen(g, 0);
        slot_frei(g);
      }
    }
    if (!geaendert) return;
    takt();
  }
}

void liste_leeren() {
  std::fill(std::begin(liste), std::end(liste), nullptr);
  liste_anzahl = 0;
}

bool in_liste(const Menue_Icon* icon) { return std::find(liste, liste + liste_anzahl, icon) != liste + liste_anzahl; }

}  // namespace

int Icon_Glow_Slot(int32_t schluessel, int nicht_anlegen) {
  for (int i = 0; i < GLOW_SLOTS; ++i)
    if (slots[i].schluessel == schluessel) return i;
  if (nicht_anlegen || schluessel == -1) return -1;
  // Free slots are looked at only after the whole table was searched for the key, so a key never
  // holds two.
  for (int i = 0; i < GLOW_SLOTS; ++i)
    if (slots[i].schluessel == -1) {
      slots[i].schluessel = schluessel;
      return i;
    }
  return -1;
}

int Icon_Glow_Zeichnen(int32_t schluessel, Bitmap* bild, int sx, int sy, int breite, int hoehe, int x, int y,
                       int schritt, int ausblenden_flag) {
  if (ausblenden_flag) {
    ausblenden();
    return 0;
  }
  if (bild == nullptr || breite <= 0 || hoehe <= 0) return -1;
  // A picture kept packed is read unpacked for the time of the call.
  Bitmap* offen = bild->gepackt ? Resource_Grafik_Entpacken(bild, bild->bits) : nullptr;
  const Bitmap* b = offen ? offen : bild;
  sx = std::max(sx, 0), sy = std::max(sy, 0);
  // Cut to what the picture holds from (sx, sy) on; a start beyond its edge gives a size of 0 or
  // less and is refused before a slot is taken.
  breite = std::min(breite, b->breite - sx), hoehe = std::min(hoehe, b->hoehe - sy);
  const int s = b->gepackt || breite <= 0 || hoehe <= 0 ? -1 : Icon_Glow_Slot(schluessel, 0);
  if (s < 0) {
    Bitmap_Befreien(offen);
    return -1;
  }
  Glow_Slot& g = slots[s];
  // An icon that moved: its old place gets its screen back first.
  if (g.hintergrund && (g.x != x || g.y != y)) {
    // Must run before g.x and g.y change, since the drawing uses the slot's position.
    zeichnen(g, 0);
    g.hintergrund = Bitmap_Befreien(g.hintergrund);
  }
  g.x = x, g.y = y;
  // Built once per slot: a different picture or rectangle under the same key keeps the old plane
  // until the slot is freed.
  if (g.maske == nullptr && !maske_machen(g, b, sx, sy, breite, hoehe)) {
    Bitmap_Befreien(offen);
    slot_frei(g);
    return -1;
  }
  Bitmap_Befreien(offen);
  if (g.hintergrund == nullptr && !hintergrund_sichern(g)) {
    slot_frei(g);
    return -1;
  }
  // Takes the step reached so far and draws the one after it: 0 draws 1, 6 draws 7, while 7 and 8
  // both give 8 and paint nothing.
  const int weiter = std::min(std::max(schritt, 0) + 1, GLOW_VOLL);
  zeichnen(g, weiter);
  g.schritt = weiter;
  takt();
  return weiter;
}

void Icon_Glow_Alle_Befreien() {
  for (Glow_Slot& g : slots) slot_frei(g);
}

// The saved screen goes back at the caller's position, not the slot's, so the two must agree for
// the halo to vanish.
void Icon_Glow_Entfernen(int32_t schluessel, int x, int y, int zurueck) {
  const int s = Icon_Glow_Slot(schluessel, 1);
  if (s < 0) return;
  Glow_Slot& g = slots[s];
  Bitmap* seite = Menue_Screen_Seite();
  if (zurueck && seite && g.hintergrund)
    Bitmap_Blit_Transparent(g.hintergrund, 0, 0, g.hintergrund->breite, g.hintergrund->hoehe, seite, x - GLOW_RAND_X,
                            y - GLOW_RAND_Y);
  slot_frei(g);
}

// Call it while the halo is off the page; a tinted screen would be saved as the new background.
void Icon_Glow_Hintergrund_Auffrischen(int32_t schluessel) {
  const int s = Icon_Glow_Slot(schluessel, 1);
  if (s >= 0) hintergrund_sichern(slots[s]);
}

void Menue_Icon_Glow_Schritt(Menue_Icon* icon, int modus, const Menue_Glow_Rechteck* modal, int schritt) {
  if (modus == 1) {
    if (belegt() > 0) ausblenden();
    Icon_Glow_Alle_Befreien();
    glow_schritt = 0;
    liste_leeren();
    return;
  }
  if (icon == nullptr || (icon->status & (STATUS_AUS | STATUS_GESPERRT)) || !(icon->status & STATUS_GLUEHEN)) return;
  // The icon has to lie wholly inside its clip rectangle; a partly cut one does not glow.
  if (icon->x < icon->clip_x1 || icon->y < icon->clip_y1 || icon->x + icon->breite > icon->clip_x2 ||
      icon->y + icon->hoehe > icon->clip_y2)
    return;
  // Edges that only touch do not overlap: with the modal rectangle at x 100 and 50 wide, an icon
  // at x 150 still glows.
  if (modal && icon->ebene < MENUE_EBENE_MODAL && icon->x < modal->x + modal->breite &&
      icon->x + icon->breite > modal->x && icon->y < modal->y + modal->hoehe && icon->y + icon->hoehe > modal->y)
    return;
  if (!in_liste(icon)) {
    if (liste_anzahl < GLOW_LISTE_MAX)
      liste[liste_anzahl++] = icon;
    else
      Debug_Printf("Glow: MAX_ICON_GLOWLIST erreicht!\n");
  }
  int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  // The glow follows the fitted rectangle: with the icon at x 100 and x1 = 104, x2 = 130, the
  // picture is read from column 4, 26 wide, and shown at 104.
  Menue_Icon_Passgroesse_Ermitteln(icon, &x1, &x2, &y1, &y2);
  // The refresh comes first because the drawing call below saves the screen under the halo.
  if (schritt == 0 && icon->refresh_prozedur) icon->refresh_prozedur(icon, icon->status);
  Icon_Glow_Zeichnen(icon->nummer, icon->bitmap, x1 - icon->x, y1 - icon->y, x2 - x1, y2 - y1, x1, y1, schritt, 0);
}

void Menue_Icon_Glow_Loeschen() {
  Bitmap* seite = Menue_Screen_Seite();
  for (Glow_Slot& g : slots)
    if (g.schluessel != -1) Icon_Glow_Entfernen(g.schluessel, g.x, g.y, seite != nullptr);
  glow_schritt = 0;
  liste_leeren();
}

void Menue_Icons_Gluehen(Menue_Icon* const* icons, int anzahl, bool alle, const Menue_Glow_Rechteck* modal) {
  // Without contenders the step stands still. With `alle` the call blocks until step 8, paced by
  // each icon's drawing.
  while (anzahl > 0 && glow_schritt < GLOW_VOLL) {
    for (int i = 0; i < anzahl; ++i) Menue_Icon_Glow_Schritt(icons[i], 0, modal, glow_schritt);
    ++glow_schritt;
    if (!alle) return;
  }
}

int Menue_Glow_Schritt_Holen() { return glow_schritt; }

// One listed icon takes all glows with it, because they share a single step.
void Menue_Glow_Icon_Weg(const Menue_Icon* icon) {
  if (icon && in_liste(icon)) Menue_Icon_Glow_Loeschen();
}

void Menue_Glow_Vergessen() {
  Icon_Glow_Alle_Befreien();
  glow_schritt = 0;
  liste_leeren();
  // The next glow then starts without waiting for the old frame time.
  takt_laeuft = false;
}
