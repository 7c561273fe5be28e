#include "screens/kit/trikot_figur.h"

#include <algorithm>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/sprite.h"
#include "match/spielszene_ressourcen.h"
#include "match/trikot_farben.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/speicher.h"

namespace {

const uint8_t* farben(int team) {
  if (team < 0 || team >= Team_Anzahl()) return nullptr;
  return Team_Farben(team);
}

void freigeben(Sprite** rahmen, int32_t anzahl) {
  if (rahmen == nullptr) return;
  for (int32_t i = 0; i < anzahl; ++i) Sprite_Befreien(rahmen[i]);
  Speicher_Befreien(rahmen);
}

}  // namespace

int32_t Trikot_Figur_Ressource(int32_t lieblingsposition) {
  return lieblingsposition == SP_POSITION_TORWART ? TRIKOT_FIGUR_TORWART : TRIKOT_FIGUR_FELDSPIELER;
}

namespace {

// The frames in the kit of the colour record `eigene`, against `andere` when given.
Bitmap* figur(int32_t spnr, int* bilder, const uint8_t* eigene, const uint8_t* andere, int32_t ressource,
              uint32_t* farbpaar) {
  if (bilder != nullptr) *bilder = 0;
  const int handle = Resource_Datei_Tabelle[0].handle;
  if (eigene == nullptr || handle < 0 || ResFile_Typ(handle, ressource) != RESF_SPRITES ||
      ResFile_Typ(handle, SPIELSZENE_PALETTE_BILD) != RESF_GRAFIK)
    return nullptr;

  // The match view's palette with the kit entries filled in. Against a second
  // club the figure wears the kit a match would give it as the away side.
  uint8_t palette[768] = {};
  Bitmap_Befreien(static_cast<Bitmap*>(Load_Resource(handle, SPIELSZENE_PALETTE_BILD, 8, palette)));
  int seite = 0;
  uint32_t paar = 0;
  if (andere != nullptr) {
    Trikot_Palette_Bauen(andere, eigene, palette);
    seite = 1;
    // Low half: the kit (0..2) his club wears as the away side; high half:
    // the other club's, which at home always wears its first (0).
    paar = static_cast<uint32_t>(Trikot_Auswaerts_Wahl(andere, eigene));
  } else {
    Trikot_Palette_Bauen(eigene, nullptr, palette);
  }
  if (farbpaar != nullptr) *farbpaar = paar;

  // His skin and hair: the colour index hair x 16 + skin.
  uint8_t aussehen = 0;
  if (spnr >= 0) {
    aussehen = Farbe_Nibble_Setzen_Hoch(aussehen, Spieler_Haarfarbe(spnr));
    aussehen = Farbe_Nibble_Setzen_Niedrig(aussehen, Spieler_Hautfarbe(spnr));
  }
  uint8_t remap[256];
  Trikot_Farben_Waehlen(aussehen, remap, seite, 0);

  int32_t anzahl = 0;
  auto** rahmen = static_cast<Sprite**>(Load_Resource(handle, ressource, 8, &anzahl));
  if (rahmen == nullptr || anzahl <= 0) {
    freigeben(rahmen, anzahl);
    return nullptr;
  }
  // One box holds every frame: the frames share their hot spot (his feet),
  // so the box runs from the leftmost to the rightmost reach of any of them.
  int links = 0, rechts = 0, oben = 0, unten = 0;
  bool erstes = true;
  for (int32_t i = 0; i < anzahl; ++i) {
    const Sprite* s = rahmen[i];
    if (s == nullptr) continue;
    const int x0 = s->gespiegelt ? -(s->hotspot_x + s->breite) : s->hotspot_x;
    const int y0 = s->hotspot_y;
    if (erstes) links = x0, rechts = x0 + s->breite, oben = y0, unten = y0 + s->hoehe, erstes = false;
    links = std::min(links, x0), rechts = std::max(rechts, x0 + s->breite);
    oben = std::min(oben, y0), unten = std::max(unten, y0 + s->hoehe);
  }
  const int tiefe = Screen_Bits() == 15 ? 15 : 16;
  const int breite = rechts - links, hoehe = unten - oben;
  Bitmap* bild = erstes ? nullptr : Bitmap_Anlegen(breite * anzahl, hoehe, tiefe);
  if (bild != nullptr) {
    // Transparent is 0, so a visible pixel that would come out as 0 takes the
    // darkest colour that is not.
    uint16_t tabelle[256];
    tabelle[0] = 0;
    for (int i = 1; i < 256; ++i) {
      const uint32_t p = Grafik_Farbe_Tiefe(tiefe, palette[3 * i] * 4, palette[3 * i + 1] * 4, palette[3 * i + 2] * 4);
      tabelle[i] = static_cast<uint16_t>(p == 0 ? 1 : p);
    }
    Bitmap_Rechteck_Fuellen(bild, 0, 0, bild->breite, bild->hoehe, 0);
    for (int32_t i = 0; i < anzahl; ++i)
      if (rahmen[i] != nullptr) Sprite_Zeichnen_Remap_Pal(rahmen[i], bild, i * breite - links, -oben, remap, tabelle);
    if (bilder != nullptr) *bilder = anzahl;
  }
  freigeben(rahmen, anzahl);
  return bild;
}

}  // namespace

Bitmap* Spieler_Portrait_Trikot_Zeichnen(int32_t spnr, int* bilder, int team, int gegner, int32_t ressource,
                                         uint32_t* farbpaar) {
  return figur(spnr, bilder, farben(team), gegner != team ? farben(gegner) : nullptr, ressource, farbpaar);
}

Bitmap* Trikot_Figur_Im_Satz(int team, int satz, int32_t ressource, int* bilder) {
  if (bilder != nullptr) *bilder = 0;
  const uint8_t* f = farben(team);
  if (f == nullptr || satz < 0 || satz > 2) return nullptr;
  // The chosen kit's shirt and shorts take the home kit's place.
  uint8_t satz_farben[TRIKOT_FARBEN_BYTES];
  std::copy(f, f + TRIKOT_FARBEN_BYTES, satz_farben);
  std::copy(f + 3 * satz, f + 3 * satz + 3, satz_farben);
  std::copy(f + 3 * (3 + satz), f + 3 * (3 + satz) + 3, satz_farben + 9);
  return figur(-1, bilder, satz_farben, nullptr, ressource, nullptr);
}
