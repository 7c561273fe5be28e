/*
 * Keeps one panel icon on layer 0 as the start menu and picks the procedure that paints it. The
 * choice runs from the manager's stored button states through the tab groups to a button number,
 * and from there to a panel procedure, with the entry panel as fallback. Whether the start menu is
 * up is read from the screen's registry, not stored here.
 */
#include "menu/menue_startmenue.h"

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/resfile.h"
#include "menu/haken.h"
#include "menu/menue_zeichnen.h"
#include "platform/debug.h"

namespace {

void eingang_panel(Menue_Icon* icon, uint32_t flags);

// Layer 0, under every screen; it takes no clicks, the tabs lead on.
Menue_Icon hauptfeld = [] {
  Menue_Icon i;
  i.nummer = MENUE_ICON_HAUPTFELD;
  // Covers page columns 0 to 595 and rows 40 to 439.
  i.x = 0, i.y = 40;
  i.breite = 596, i.hoehe = 400;
  i.ebene = 0;
  i.fuellung = 26;  // the darkest blue of the menu colours
  i.flags = ICON_OHNE_MAUS;
  i.refresh_prozedur = &eingang_panel;
  return i;
}();

// What the panel shows when its section has no picture of its own.
void eingang_panel(Menue_Icon* icon, uint32_t flags) {
  if (Menue_Icon_Prozedur p = Menue_Startmenue_Panel(0)) {
    p(icon, flags);
    return;
  }
  if (icon && icon->bitmap)
    Bitmap_Rechteck_Fuellen(icon->bitmap, 0, 0, icon->bitmap->breite, icon->bitmap->hoehe, Menue_Farbe(icon->fuellung));
}

int manager() { return Menue_Screen.manager; }

bool an(int icon) { return manager() >= 0 && Menue_Manager_Haken.Manager_Icon_Button_Lesen(manager(), icon) != 0; }

}  // namespace

// The first tab in table order that is on decides. With 704 and 1059 on the result is 1059; with
// 704 on and none of 1058 to 1061, it is 1058.
int Menue_Startmenue_Knopf() {
  for (const Menue_Tab_Gruppe& g : MENUE_TAB_GRUPPEN) {
    if (!an(g.tab)) continue;
    // As the tab opens its screen: the button that is on, else the first.
    for (int n = g.erster; n <= g.letzter; ++n)
      if (an(n)) return n;
    return g.erster;
  }
  return 0;
}

void Menue_Startmenue_Prozedur_Setzen(int nach_tab) {
  if (!Menue_Ist_Initialisiert()) return;
  Menue_Icon_Prozedur prozedur = nullptr;
  const int knopf = nach_tab ? Menue_Startmenue_Knopf() : 0;
  if (knopf > 0) prozedur = Menue_Startmenue_Panel(knopf);
  if (prozedur == nullptr) prozedur = &eingang_panel;
  Debug_Printf("Menue_Startmenue_Prozedur_Setzen: Knopf %d\n", knopf);
  hauptfeld.refresh_prozedur = prozedur;
  if (!Menue_Startmenue_Offen()) {
    // The start menu takes the place of the screen that is up.
    Menue_Screens_Entfernen();
    Menue_Screen_Icon_Hinzufuegen(&hauptfeld);
  }
  // The request finds the icon by its number, so it has to come after the icon was added.
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, MENUE_ICON_HAUPTFELD);
  if (Menue_Screen_Seite()) Menue_Screen_Refresh(0, 0, -1, -1);
}

void Menue_Startmenue_Icons_Entfernen() {
  if (Menue_Startmenue_Offen()) Menue_Screen_Icon_Loeschen(-1, &hauptfeld, 0x10);
}

bool Menue_Startmenue_Offen() { return Menue_Screen.auf_schirm[MENUE_ICON_HAUPTFELD] != 0; }

bool Menue_Bild_Zentriert(int zeile, int nummer, Bitmap* ziel, int x, int y) {
  if (ziel == nullptr || zeile < 0 || zeile >= RESOURCE_ZEILEN) return false;
  const int handle = Resource_Datei_Tabelle[zeile].handle;
  if (handle < 0) return false;
  Bitmap* bild = Resource_Grafik_Offen_Laden(handle, nummer, ziel->bits == 15 ? 15 : 16);
  if (bild == nullptr) return false;
  // The centred page position minus the target's corner: a picture 400 x 300 in a target at (0,
  // 40) lands at (120, 50).
  Bitmap_Blit_Transparent(bild, 0, 0, bild->breite, bild->hoehe, ziel, (640 - bild->breite) / 2 - x,
                          (480 - bild->hoehe) / 2 - y);
  Bitmap_Befreien(bild);
  return true;
}

void Menue_Panel_Bild_Zentriert(Menue_Icon* icon, int32_t nummer) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, Menue_Farbe(icon->fuellung));
  // If the picture cannot be loaded, the plain fill stays as the panel's content.
  Menue_Bild_Zentriert(nummer / 4000, nummer % 4000, b, icon->x, icon->y);
}
