/*
 * Builds a shirt picture in layers: the shape is copied into the target, its shirt colour is
 * swapped for the club's or the caller's, and the number sprite goes on top. Both drawing
 * functions call laden() first, which fills the shared shape and number tables once.
 * Bild_Cache_Freigeben empties them, so the next drawing loads again.
 */
#include "graphics/team_bild.h"

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/grafik_filter.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/spieler_bild_daten.h"
#include "graphics/sprite.h"

namespace {

constexpr int kFormen[3] = {139, 328, 212};
constexpr uint16_t kStandardFarbe = 0xFA00;

Bitmap* formen[3] = {};
Sprite* nummern[TEAM_BILD_NUMMERN] = {};
bool geladen = false;

int seiten_tiefe() {
  const int t = Screen_Bits();
  return t != 0 ? t : 16;
}

void laden() {
  if (geladen) return;
  // Set before loading, so a picture that fails to load stays null and is not tried again until
  // Bild_Cache_Freigeben clears the flag.
  geladen = true;
  const int datei = Resource_Datei_Tabelle[0].handle;
  const int tiefe = seiten_tiefe();
  for (int i = 0; i < 3; ++i) {
    auto* bild = static_cast<Bitmap*>(Load_Resource(datei, kFormen[i], tiefe, nullptr));
    // The shirt's colour is read from its pixels: keep it unpacked.
    if (bild != nullptr && bild->gepackt) {
      Bitmap* offen = Resource_Grafik_Entpacken(bild, tiefe);
      Bitmap_Befreien(bild);
      bild = offen;
    }
    formen[i] = bild;
  }
  for (int k = 0; k < TEAM_BILD_NUMMERN; ++k)
    if (ResFile_Typ(datei, TEAM_BILD_NUMMER_RESOURCE + k) == RESF_SPRITE)
      nummern[k] = static_cast<Sprite*>(Load_Resource(datei, TEAM_BILD_NUMMER_RESOURCE + k, tiefe, nullptr));
}

int form_index(uint32_t flags) {
  if (flags & TEAM_BILD_FORM_328) return 1;
  if (flags & TEAM_BILD_FORM_139) return 0;
  if (flags & TEAM_BILD_FORM_212) return 2;
  return 0;
}

uint32_t club_farbe(int spnr, int team) {
  const uint8_t* block = Spieler_Bild_Daten.trikotfarben(team);
  if (block == nullptr) return kStandardFarbe;
  const uint8_t* rgb = Spieler_Ist_Torwart(spnr) ? block + TRIKOTFARBEN_TORWART : block;
  // The stored components are bytes and Grafik_Farbe gets them divided by 16, so 255 becomes 15
  // and 100 becomes 6.
  return Grafik_Farbe(rgb[0] / 16u, rgb[1] / 16u, rgb[2] / 16u);
}

}  // namespace

Bitmap* Team_Bild_Zeichnen(Bitmap* ziel, int spnr, int team, uint32_t flags, uint32_t farbe) {
  uint32_t trikot = club_farbe(spnr, team);
  if (flags & TEAM_BILD_EIGENE_FARBE) trikot = farbe;
  laden();
  const int f = form_index(flags);
  const Bitmap* form = formen[f];
  if (form == nullptr) return nullptr;
  Bitmap* neu = nullptr;
  // neu stays null when the caller brought the target, so the failure path below never frees the
  // caller's bitmap.
  if (ziel == nullptr) ziel = neu = Bitmap_Anlegen(form->breite, form->hoehe, seiten_tiefe());
  if (ziel == nullptr) return nullptr;
  if (!Bitmap_Blit(form, 0, 0, form->breite, form->hoehe, ziel, 0, 0)) {
    Bitmap_Befreien(neu);
    return nullptr;
  }
  // The shirt is the colour at the shape's centre.
  if (ziel->breite >= form->breite && ziel->hoehe >= form->hoehe) {
    const auto* px = reinterpret_cast<const uint16_t*>(form->pixel);
    // Rows lie without gaps as 16-bit pixels: in a shape 40 wide and 30 high the centre is entry
    // 15 * 40 + 20 = 620.
    const uint16_t mitte = px[static_cast<std::size_t>(form->hoehe / 2) * form->breite + form->breite / 2];
    Bitmap_Farbe_Ersetzen(ziel, 0, 0, form->breite, form->hoehe, mitte, trikot);
  }
  if (!(flags & TEAM_BILD_OHNE_NUMMER) && spnr != -1) Bild_Cache_Zeichnen(ziel, spnr, team, 10, f == 1 ? 19 : 13);
  return ziel;
}

int Bild_Cache_Zeichnen(Bitmap* bitmap, int spnr, int team, int32_t x, int32_t y) {
  laden();
  int32_t nummer = Spieler_Bild_Daten.rueckennummer(team, spnr);
  // A negative number shows picture 0, and 123 shows 23, which keeps the index inside the table.
  nummer = nummer < 0 ? 0 : nummer % TEAM_BILD_NUMMERN;
  return nummern[nummer] != nullptr ? Sprite_Zeichnen(nummern[nummer], bitmap, x, y) : 0;
}

void Bild_Cache_Freigeben() {
  for (Bitmap*& b : formen) b = Bitmap_Befreien(b);
  for (Sprite*& s : nummern) s = Sprite_Befreien(s);
  geladen = false;
}
