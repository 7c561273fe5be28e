/*
 * Finds the picture for a manager's head, fits it and draws or returns it. The club version only
 * looks up the head number and passes it to the number version, which does the loading, fitting
 * and rounding. Both depend on the shared head table, which has to be set before drawing if its
 * entries are to count.
 */
#include "screens/kit/manager_kopf.h"

#include <cstring>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/grafik_bild.h"
#include "graphics/pic.h"
#include "graphics/resfile.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"

namespace {

// Only the pointer is kept, so the caller's table must outlive its use here.
const uint16_t* kopf_tabelle = nullptr;
int kopf_anzahl = 0;

Bitmap* kopf_laden(int resfile, int tiefe, int nummer) {
  // A number outside the table is used as the entry itself, so a short table still yields heads.
  const uint16_t eintrag = kopf_tabelle && nummer >= 0 && nummer < kopf_anzahl ? kopf_tabelle[nummer]
                                                                               : static_cast<uint16_t>(nummer);
  if (eintrag & MANAGER_KOPF_BENUTZER) {
    int ok = 0;
    // The top bit is stripped to get the user picture's number: entry 0x8003 loads picture 3.
    return Pic_Change_Load_User_Bild(eintrag & ~MANAGER_KOPF_BENUTZER, nullptr, tiefe, PIC_MANAGER, &ok);
  }
  // Higher entries show the last built-in head: 20 becomes 11, resource 5079 + 11 = 5090.
  const int eingebaut = eintrag > MANAGER_KOPF_LETZTER ? MANAGER_KOPF_LETZTER : eintrag;
  return static_cast<Bitmap*>(Load_Resource(resfile, MANAGER_KOPF_RESOURCE + eingebaut, tiefe, nullptr));
}

}  // namespace

void Manager_Kopf_Tabelle_Setzen(const uint16_t* tabelle, int anzahl) {
  // Pointer and count are cleared together, so a null table or a count of 0 or less brings back
  // the plain numbering.
  kopf_tabelle = anzahl > 0 ? tabelle : nullptr;
  kopf_anzahl = kopf_tabelle ? anzahl : 0;
}

Bitmap* Manager_Kopf_Zeichnen(int resfile, Bitmap* ziel, int tiefe, int team, int32_t x, int32_t y, uint32_t flags,
                              int32_t breite, int32_t hoehe) {
  if (!Team_Hat_Manager(team)) {
    if (ziel != nullptr || breite <= 0 || hoehe <= 0) return nullptr;
    Bitmap* leer = Bitmap_Anlegen(breite, hoehe, tiefe);
    if (leer) std::memset(leer->pixel, 0, Bitmap_Pixel_Groesse(leer));
    return leer;
  }
  return Manager_Kopf_Nummer_Zeichnen(resfile, ziel, tiefe, Team_Wert(MANAGER_KOPF, team, 0, WERT_LESEN), x, y, flags,
                                      breite, hoehe);
}

Bitmap* Manager_Kopf_Nummer_Zeichnen(int resfile, Bitmap* ziel, int tiefe, int nummer, int32_t x, int32_t y,
                                     uint32_t flags, int32_t breite, int32_t hoehe) {
  Bitmap* bild = kopf_laden(resfile, tiefe, nummer);
  if (bild == nullptr) return nullptr;

  // Only negative sides are replaced: 48 x -1 becomes 48 x 48, while -1 x -1 stays negative and
  // skips the fitting.
  if (breite < 0) breite = hoehe;
  if (hoehe < 0) hoehe = breite;
  if ((breite > 0 || hoehe >= 1) && (bild->breite != breite || bild->hoehe != hoehe)) {
    bild = Grafik_Bild_Einpassen(bild, breite, hoehe);
    if (bild == nullptr) return nullptr;
  }
  // Taken after fitting and before the bitmap is freed, because the rounding below still needs the
  // drawn size.
  const int32_t w = bild->breite, h = bild->hoehe;
  if (ziel != nullptr) {
    Bitmap_Blit(bild, 0, 0, w, h, ziel, x, y);
    Bitmap_Befreien(bild);
    bild = nullptr;
    // The corners are rounded in the target itself after the blit, so this changes the target's
    // pixels within the head's box.
    if (flags & MANAGER_KOPF_RUND) Bitmap_Ecken_Abrunden(ziel, x, y, x + w, y + h);
  } else if (flags & MANAGER_KOPF_RUND) {
    Bitmap_Ecken_Abrunden(bild, -1, -1, -1, -1);
  }
  return bild;
}
