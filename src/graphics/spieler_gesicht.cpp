/*
 * Builds portraits from the part pictures held in `teile`. Spieler_Gesicht_Init fills that table
 * and must run first: without it Spieler_Gesicht_Teil finds nothing and a composed face leaves its
 * target undrawn. For each category Spieler_Gesicht_Index turns the appearance word into an index,
 * Spieler_Gesicht_Teil looks the picture up, and Spieler_Gesicht_Erzeugen lays base, parts and
 * shirt over one another. Spieler_Gesicht_Kopie composes into a bitmap of its own and then resizes
 * that.
 */
#include "graphics/spieler_gesicht.h"

#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/grafik_filter.h"
#include "graphics/grafik_bild.h"
#include "graphics/pic.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/spieler_bild_daten.h"

// clang-format off
const Spieler_Gesicht_Kategorie_Daten Spieler_Gesicht_Kategorien[SPIELER_GESICHT_KATEGORIEN] = {
    {6133, 15, 0, 0xF, false},  {6148, 2, 4, 0xF, true},    {6150, 20, 8, 0x1F, false},
    {6171, 7, 13, 0x7, false},  {6178, 13, 16, 0xF, false}, {6191, 10, 20, 0xF, false},
    {6201, 3, 24, 0xF, true},   {6204, 2, 0, 0, false}};
// clang-format on

namespace {

// A loaded part and its offset from the portrait's top-left corner. Copying a Teil copies only the
// pointer; Spieler_Gesicht_DeInit frees the picture.
struct Teil {
  Bitmap* bild = nullptr;
  int32_t x = 0, y = 0;
};

// Indexed by category, then by part: entry i of a category is resource erste_resource + i, so the
// loading order must not change.
std::vector<Teil> teile[SPIELER_GESICHT_KATEGORIEN];
bool geladen = false;

// The base is drawn first, then the parts over it.
constexpr int kReihenfolge[] = {0, 2, 4, 5, 1, 6};
constexpr int kBasis = 3;
// Missing from kReihenfolge because its picture is a mask to paint through, not one to lay on.
constexpr int kTrikot = 7;
// The shirt when the caller gives no kit colours.
constexpr uint16_t kStandardTrikot = 0xFA00;

int seiten_tiefe() {
  const int t = Screen_Bits();
  return t != 0 ? t : 16;
}

// Both depths store a pixel in two bytes, so the shirt can be painted through uint16_t pointers; a
// packed bitmap has no plain pixel rows to index.
bool ist_16(const Bitmap* b) { return b != nullptr && !b->gepackt && (b->bits == 15 || b->bits == 16); }

// The part unpacked, so that its pixels can be read and changed.
Bitmap* teil_laden(int resfile, int nummer, int tiefe) {
  auto* bild = static_cast<Bitmap*>(Load_Resource(resfile, nummer, tiefe, nullptr));
  if (bild != nullptr && bild->gepackt) {
    // The packed picture is freed whether or not unpacking worked; a failure leaves null, which
    // makes Spieler_Gesicht_Init give up.
    Bitmap* offen = Resource_Grafik_Entpacken(bild, tiefe);
    Bitmap_Befreien(bild);
    bild = offen;
  }
  return bild;
}

// Every pixel of the shirt mask that is set paints the target: the kit colour
// where the mask is blue, the darkest visible colour elsewhere (its outline).
void trikot_malen(Bitmap* ziel, int32_t x, int32_t y, uint16_t farbe) {
  int32_t mx = 0, my = 0;
  const Bitmap* maske = Spieler_Gesicht_Teil(kTrikot, 0, &mx, &my);
  if (maske == nullptr || !ist_16(maske) || !ist_16(ziel)) return;
  const auto* m = reinterpret_cast<const uint16_t*>(maske->pixel);
  auto* z = reinterpret_cast<uint16_t*>(ziel->pixel);
  for (int32_t j = 0; j < maske->hoehe; ++j) {
    const int32_t zy = y + my + j;
    if (zy < 0 || zy >= ziel->hoehe) continue;
    for (int32_t i = 0; i < maske->breite; ++i) {
      const int32_t zx = x + mx + i;
      const uint16_t p = m[static_cast<std::size_t>(j) * maske->breite + i];
      if (p == 0 || zx < 0 || zx >= ziel->breite) continue;
      // The low five bits are blue in both the 555 and the 565 layout, so one test serves both
      // depths. The outline is 1 because 0 would count as transparent in a later blit.
      z[static_cast<std::size_t>(zy) * ziel->breite + zx] = (p & 0x1F) != 0 ? farbe : 1;
    }
  }
}

uint16_t trikot_farbe(int spnr, const uint8_t* trikot) {
  if (trikot == nullptr) return kStandardTrikot;
  const uint8_t* rgb = Spieler_Ist_Torwart(spnr) ? trikot + TRIKOTFARBEN_TORWART : trikot;
  // Brings 0..255 down to 0..15 per channel, so 255 becomes 15 and 100 becomes 6.
  return Grafik_Farbe(rgb[0] / 16u, rgb[1] / 16u, rgb[2] / 16u);
}

}  // namespace

int Spieler_Gesicht_Init(int resfile, int) {
  // A repeated call would otherwise append a second set of parts behind the first.
  Spieler_Gesicht_DeInit();
  const int tiefe = seiten_tiefe();
  for (int k = 0; k < SPIELER_GESICHT_KATEGORIEN; ++k) {
    const Spieler_Gesicht_Kategorie_Daten& kat = Spieler_Gesicht_Kategorien[k];
    for (int i = 0; i < kat.teile; ++i) {
      Teil t;
      t.bild = teil_laden(resfile, kat.erste_resource + i, tiefe);
      if (t.bild == nullptr) {
        Spieler_Gesicht_DeInit();
        return 0;
      }
      // Taken before the next pass loads another resource and its placement.
      t.x = Resource_Platzierung_X;
      t.y = Resource_Platzierung_Y;
      // No pixel of a base may count as transparent for the parts laid on it.
      if (k == kBasis) Bitmap_Null_Zu_Eins(t.bild);
      teile[k].push_back(t);
    }
  }
  geladen = true;
  return 1;
}

int Spieler_Gesicht_DeInit() {
  for (auto& kat : teile) {
    for (Teil& t : kat) t.bild = Bitmap_Befreien(t.bild);
    kat.clear();
  }
  geladen = false;
  return 1;
}

// Category 2 starts at bit 8 with mask 0x1F and has 20 parts: the word 0x1900 gives 25, which is
// cut to 19. The shirt's mask of 0 yields index 0 for every word.
int Spieler_Gesicht_Index(int kategorie, uint32_t wert) {
  if (kategorie < 0 || kategorie >= SPIELER_GESICHT_KATEGORIEN) return 0;
  const Spieler_Gesicht_Kategorie_Daten& kat = Spieler_Gesicht_Kategorien[kategorie];
  const int index = static_cast<int>((wert >> kat.bit) & static_cast<uint32_t>(kat.maske));
  return index < kat.teile ? index : kat.teile - 1;
}

// The picture stays owned by `teile` and is valid until the next Spieler_Gesicht_Init or
// Spieler_Gesicht_DeInit. On a null result the out-arguments are left untouched, so callers set
// them beforehand.
const Bitmap* Spieler_Gesicht_Teil(int kategorie, int index, int32_t* x, int32_t* y) {
  if (kategorie < 0 || kategorie >= SPIELER_GESICHT_KATEGORIEN || index < 0) return nullptr;
  if (index == 0 && Spieler_Gesicht_Kategorien[kategorie].null_ist_leer) return nullptr;
  const auto& kat = teile[kategorie];
  if (static_cast<std::size_t>(index) >= kat.size()) return nullptr;
  if (x) *x = kat[index].x;
  if (y) *y = kat[index].y;
  return kat[index].bild;
}

int Spieler_Gesicht_Tiefe() { return geladen && !teile[0].empty() ? teile[0][0].bild->bits : 16; }

Bitmap* Spieler_Gesicht_Erzeugen(Bitmap* ziel, int32_t x, int32_t y, int spnr, uint32_t wert, int32_t, int32_t,
                                 const uint8_t* trikot) {
  if (ziel == nullptr) ziel = Bitmap_Anlegen(SPIELER_GESICHT_BREITE, SPIELER_GESICHT_HOEHE, seiten_tiefe());
  if (ziel == nullptr) return nullptr;

  if ((wert & SPIELER_GESICHT_USER_BILD) != 0) {
    int ok = 0;
    Bitmap* bild = nullptr;
    // A user picture is fetched only for an unpacked 15/16-bit target; other targets get the
    // composed face.
    if (ist_16(ziel)) {
      const int32_t nummer = Spieler_Bild_Daten.bildnummer(spnr);
      if (nummer != SPIELER_BILD_KEINE) bild = Pic_Change_Load_User_Bild(nummer, nullptr, ziel->bits, PIC_SPIELER, &ok);
    }
    if (bild != nullptr) {
      Bitmap_Blit_Transparent(bild, 0, 0, SPIELER_GESICHT_BREITE, SPIELER_GESICHT_HOEHE, ziel, x, y);
      Bitmap_Befreien(bild);
      return ziel;
    }
    wert &= ~SPIELER_GESICHT_USER_BILD;  // no picture: the composed face
  }

  // The base goes exactly to (x, y); its own stored offset is not asked for.
  if (const Bitmap* basis = Spieler_Gesicht_Teil(kBasis, Spieler_Gesicht_Index(kBasis, wert), nullptr, nullptr))
    Bitmap_Blit_Transparent(basis, 0, 0, basis->breite, basis->hoehe, ziel, x, y);
  for (int k : kReihenfolge) {
    int32_t tx = 0, ty = 0;
    const Bitmap* teil = Spieler_Gesicht_Teil(k, Spieler_Gesicht_Index(k, wert), &tx, &ty);
    if (teil != nullptr) Bitmap_Blit_Transparent(teil, 0, 0, teil->breite, teil->hoehe, ziel, x + tx, y + ty);
  }
  // Comes last, so the shirt covers whatever parts reach into its mask.
  trikot_malen(ziel, x, y, trikot_farbe(spnr, trikot));
  return ziel;
}

Bitmap* Spieler_Gesicht_Kopie(Bitmap* ziel, int32_t x, int32_t y, int spnr, uint32_t wert, int32_t a, int32_t b,
                              const uint8_t* trikot, int32_t breite, int32_t hoehe) {
  Bitmap* gesicht = Spieler_Gesicht_Erzeugen(nullptr, 0, 0, spnr, wert, a, b, trikot);
  if (gesicht == nullptr) return nullptr;
  Bitmap* kopie = breite > 0 && hoehe > 0 ? Bitmap_Anlegen(breite, hoehe, gesicht->bits) : nullptr;
  if (kopie != nullptr) {
    // Clipping needs both sides smaller than the portrait: 30 x 30 is clipped, but 30 x 41 is
    // scaled.
    if (breite < SPIELER_GESICHT_BREITE && hoehe < SPIELER_GESICHT_HOEHE)
      Grafik_Bild_Blit_Clip(gesicht, kopie, breite, hoehe);
    else
      Grafik_Bild_Skaliert_Blit(gesicht, kopie, breite, hoehe);
  }
  Bitmap_Befreien(gesicht);
  // Without a target the caller takes over the copy and must free it.
  if (kopie == nullptr || ziel == nullptr) return kopie;
  Bitmap_Null_Zu_Eins(kopie);
  Bitmap_Blit(kopie, 0, 0, breite, hoehe, ziel, x, y);
  Bitmap_Befreien(kopie);
  return nullptr;
}
