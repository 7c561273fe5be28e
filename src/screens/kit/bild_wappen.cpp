/*
 * Loads a club's crest at a fixed colour depth, fits it to the wanted box, then either blits it
 * into the target or hands it over. The depth is settled first because both ways of loading need
 * it. A failure at any stage ends the call with null before anything is drawn.
 */
#include "screens/kit/bild_wappen.h"

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/grafik_bild.h"
#include "graphics/pic.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "records/team.h"
#include "records/wert_zugriff.h"

namespace {

int bild_tiefe(const Bitmap* ziel) {
  // Only a 15 or 16 bit target sets the depth; otherwise the screen decides, and any screen depth
  // but 15 counts as 16.
  if (ziel != nullptr && (ziel->bits == 15 || ziel->bits == 16)) return ziel->bits;
  const int t = Screen_Bits();
  return t == 15 ? 15 : 16;
}

Bitmap* wappen_laden(int team, int tiefe) {
  int32_t nummer = BILD_WAPPEN_LEER;
  bool eigenes = false;
  // A team number from a text may be anything: only a real club has a crest.
  if (team >= 0 && team < Team_Anzahl()) {
    nummer = Team_Wappen_Nr(team);
    eigenes = (Team_Status(team) & TEAM_STATUS_EIGENES_WAPPEN) != 0;
  }
  if (eigenes) {
    int ok = 0;
    return Pic_Change_Load_User_Bild(nummer, nullptr, tiefe, PIC_WAPPEN, &ok);
  }
  // The limits apply to built-in crests only, as user pictures have returned above: -1 loads 5530
  // + 598 = 6128, and 650 loads 5530 + 599 = 6129.
  if (nummer < 0) nummer = BILD_WAPPEN_LEER;
  if (nummer > BILD_WAPPEN_LETZTES) nummer = BILD_WAPPEN_LETZTES;
  auto* bild = static_cast<Bitmap*>(
      Load_Resource(Resource_Datei_Tabelle[0].handle, BILD_WAPPEN_RESOURCE + nummer, tiefe, nullptr));
  if (bild != nullptr && bild->gepackt) {
    // Unpacking gives a second bitmap, so the packed one is freed here; if it fails, null is
    // passed on.
    Bitmap* offen = Resource_Grafik_Entpacken(bild, tiefe);
    Bitmap_Befreien(bild);
    bild = offen;
  }
  return bild;
}

}  // namespace

Bitmap* Bild_Wappen_Zeichnen(int team, Bitmap* ziel, int32_t x, int32_t y, int transparent, int32_t breite,
                             int32_t hoehe) {
  Bitmap* bild = wappen_laden(team, bild_tiefe(ziel));
  if (bild == nullptr) return nullptr;
  // A box of 40 x -1 becomes 40 x 40; with neither side positive, breite stays at 0 or less and
  // fitting is skipped.
  if (breite <= 0) breite = hoehe;
  if (hoehe <= 0) hoehe = breite;
  if (breite > 0) {
    bild = Grafik_Bild_Einpassen(bild, breite, hoehe);
    if (bild == nullptr) return nullptr;
  }
  if (ziel == nullptr) return bild;
  if (transparent)
    Bitmap_Blit_Transparent(bild, 0, 0, bild->breite, bild->hoehe, ziel, x, y);
  else
    Bitmap_Blit(bild, 0, 0, bild->breite, bild->hoehe, ziel, x, y);
  Bitmap_Befreien(bild);
  return nullptr;
}
