/*
 * Builds, keeps and draws the bitmaps behind the menu's screen icons. A bitmap is a shared slave
 * rastport, a picture from a resource file or a plain fill that may copy the screen below it;
 * those that are not shared are registered in Menue_Screen under the icon's number. Callers ask
 * for drawing by setting refresh bits, and Menue_Screen_Refresh then walks the layers, fetches
 * bitmaps, saves or restores backgrounds and blits. Several icons may point at one bitmap, so the
 * pointers are moved or cleared before it is freed. Menue_Farben_Init has to run before anything
 * is filled, since fills take their colours from its table.
 */
#include "menu/menue_zeichnen.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/grafik_filter.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "menu/menue.h"
#include "menu/menue_rahmen.h"
#include "menu/menue_scroll.h"
#include "platform/debug.h"
#include "platform/temp.h"

namespace {

// The drawing code here uses erste; zweite can be read only through Menue_Farbe.
struct Farbpaar {
  uint32_t erste = 0, zweite = 0;
};
Farbpaar farben[MENUE_FARBPAARE];
uint32_t standard_farbe = 0;

Menue_Slave_Rastport slave_beschreibung[MENUE_SLAVE_RASTPORTS];
// The built bitmaps, owned by this table. An entry is null until Menue_Get_Slave_Rastport first
// needs it and again after it was freed; its description stays, so it can be rebuilt.
Bitmap* slave[MENUE_SLAVE_RASTPORTS] = {};
bool slave_tabelle_bereit = false;

// Null until loaded, so its users need a way to do without it: Menue_Blit_Offset fills with
// standard_farbe and mit_hintergrund returns false.
Bitmap* hintergrundbild = nullptr;
// Picture of the menu background.
constexpr int32_t HINTERGRUND_BILD = 4100;
// The menu's background panel and the six arrows of value icons.
constexpr int SLAVE_PANEL = 53;
constexpr int SLAVE_PFEIL_ERSTER = 170;

// Nesting depth of Menue_Screen_Refresh, kept only to report a call from within itself.
int refresh_tiefe = 0;
// Nesting depth of Menue_Icon_Multilayer_Refresh, which stops by it.
int multilayer_tiefe = 0;

// A page depth other than 15 counts as 16, so the bitmaps made here have one of these two depths.
int tiefe() {
  const int t = Screen_Seiten.tiefe;
  return t == 15 ? 15 : 16;
}

bool ist_slave(const Bitmap* b) {
  if (b == nullptr) return false;
  for (Bitmap* s : slave)
    if (s == b) return true;
  return false;
}

// Runs before the first access from both the getter and the changer. Without the flag a later call
// would put these defaults back over a changed description. The 0x80 keeps an entry through
// Menue_Speicher_Befreien unless that is called with 7. Pictures start with size 0 x 0 and get
// their real size on loading.
void slave_tabelle_vorbereiten() {
  if (slave_tabelle_bereit) return;
  slave_tabelle_bereit = true;
  slave_beschreibung[SLAVE_PANEL] = {-1, 640, 480, 0x80, 25};
  for (int i = 0; i < 6; ++i) slave_beschreibung[SLAVE_PFEIL_ERSTER + i] = {-1, 11, 9, 0x80, 17};
  // The pieces of the frame's comparison bars.
  for (const auto& [nummer, bild] : {std::pair{10, 4127}, {11, 4128}, {12, 4129}, {190, 4130}, {191, 4131}})
    slave_beschreibung[nummer] = {bild, 0, 0, 0x80, -1};
  // The cards that texts show inline: yellow, yellow-red, red.
  for (const auto& [nummer, bild] :
       {std::pair{SLAVE_KARTE_GELB, 5472}, {SLAVE_KARTE_GELB_ROT, 5473}, {SLAVE_KARTE_ROT, 5474}})
    slave_beschreibung[nummer] = {bild, 0, 0, 0x80, -1};
  // The watched / not-watched marks of player names.
  slave_beschreibung[SLAVE_BEOBACHTET] = {5475, 0, 0, 0x80, -1};
  slave_beschreibung[SLAVE_NICHT_BEOBACHTET] = {5476, 0, 0, 0x80, -1};
}

Bitmap* plain(int breite, int hoehe, uint32_t farbe) {
  Bitmap* b = Bitmap_Anlegen(breite, hoehe, tiefe());
  if (b) Bitmap_Rechteck_Fuellen(b, 0, 0, breite, hoehe, farbe);
  return b;
}

// An index outside the table, such as the -1 of picture slaves, gives the standard colour here,
// whereas Menue_Farbe gives 0.
uint32_t fuell_farbe(int index) {
  if (index < 0 || index >= MENUE_FARBPAARE) return standard_farbe;
  return farben[index].erste;
}

// Fills 24, 25 and 41 take the screen under the icon: 25 as it is, 24
// softened and framed by a line in its colour, 41 only where the menu
// background picture shows (its mask), then softened.
void bildschirm_kopie(Bitmap* b, const Menue_Icon* icon) {
  const int f = icon->fuellung;
  Bitmap* seite = Menue_Screen_Seite();
  if ((f != 24 && f != 25 && f != 41) || seite == nullptr) return;
  const Bitmap* hg = hintergrundbild;
  // The pixel-by-pixel copy needs an unpacked background with a mask and equal depths on both
  // sides. If one of these is missing, fill 41 copies the whole rectangle like the other two.
  if (f == 41 && hg && hg->maske && !hg->gepackt && seite->bits == b->bits && b->bits != 8) {
    const int bpp = Bitmap_Bytes_Pro_Pixel(b->bits);
    for (int y = 0; y < b->hoehe; ++y)
      for (int x = 0; x < b->breite; ++x) {
        const int sx = icon->x + x, sy = icon->y + y;
        // Pixels beyond the page or the background picture keep the fill colour the bitmap was
        // created with.
        if (sx < 0 || sy < 0 || sx >= seite->breite || sy >= seite->hoehe || sx >= hg->breite || sy >= hg->hoehe)
          continue;
        // The mask holds one bit per pixel, lowest bit first, with no padding between rows. In a
        // picture 640 wide, pixel (3, 2) has index 1283, which is bit 3 of byte 160.
        const auto bit = static_cast<uint32_t>(sy * hg->breite + sx);
        if (!(hg->maske[bit >> 3] & (1u << (bit & 7)))) continue;
        std::memcpy(b->pixel + (static_cast<std::size_t>(y) * b->breite + x) * bpp,
                    seite->pixel + (static_cast<std::size_t>(sy) * seite->breite + sx) * bpp, bpp);
      }
  } else {
    Bitmap_Blit(seite, icon->x, icon->y, icon->breite, icon->hoehe, b, 0, 0);
  }
  if (f == 25) return;
  Grafik_Filter(b, Filter_Weich);
  if (f == 24) {
    const uint32_t farbe = fuell_farbe(f);
    // The frame is drawn after the filter so that its lines stay sharp.
    Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, 1, farbe);
    Bitmap_Rechteck_Fuellen(b, 0, b->hoehe - 1, b->breite, 1, farbe);
    Bitmap_Rechteck_Fuellen(b, 0, 0, 1, b->hoehe, farbe);
    Bitmap_Rechteck_Fuellen(b, b->breite - 1, 0, 1, b->hoehe, farbe);
  }
}

// Every registry entry and icon bitmap pointer that refers to `alt` now refers to `neu`.
void umhaengen(Bitmap* alt, Bitmap* neu) {
  // Null stands in every entry that has no bitmap yet; without this return all of those would be
  // bound to the new one.
  if (alt == nullptr) return;
  Menue_Screen_Daten& s = Menue_Screen;
  for (int n = 0; n < MENUE_ICONS; ++n) {
    if (s.bitmap[n] == alt) s.bitmap[n] = neu;
    if (s.icon[n] && s.icon[n]->bitmap == alt) s.icon[n]->bitmap = neu;
  }
  for (auto& ebene : s.ebene)
    for (Menue_Icon* i : ebene)
      if (i && i->bitmap == alt) i->bitmap = neu;
}

// The icon has to lie wholly inside its clip rectangle; one pixel beyond the edge and it is not
// drawn at all.
bool auf_schirm_sichtbar(const Menue_Icon* i) {
  return i->x >= i->clip_x1 && i->y >= i->clip_y1 && i->x + i->breite <= i->clip_x2 && i->y + i->hoehe <= i->clip_y2;
}

// Here a partial overlap is enough, unlike on the page. With a window at x 100 and 200 wide, an
// icon at x 290 counts as visible and one at x 300 does not.
bool in_scrollscreen_fenster(const Menue_Icon* i) {
  const Menue_Scrollscreen* ss = Menue_Get_Scrollscreen(i->scrollscreen);
  if (ss == nullptr) return false;
  return i->x < ss->fenster_x + ss->fenster_breite && i->x + i->breite > ss->fenster_x &&
         i->y < ss->fenster_y + ss->fenster_hoehe && i->y + i->hoehe > ss->fenster_y;
}

bool sichtbar(const Menue_Icon* i) {
  if (i->status & STATUS_AUS) return false;
  // REFRESH_AUSSERHALB makes an icon of a scrollscreen be judged by its clip rectangle like one on
  // the page.
  if (i->scrollscreen >= 0 && !(i->refresh & REFRESH_AUSSERHALB)) return in_scrollscreen_fenster(i);
  return auf_schirm_sichtbar(i);
}

// Icons that only touch do not overlap: one from x 0 with width 10 and one at x 10 are apart.
bool ueberlappen(const Menue_Icon* a, const Menue_Icon* b) {
  return a->x < b->x + b->breite && a->x + a->breite > b->x && a->y < b->y + b->hoehe && a->y + a->hoehe > b->y;
}

// The three colours of icon texts: normal, the manager's button on, disabled.
constexpr int FARBE_TEXT = 6, FARBE_TEXT_AN = 42, FARBE_TEXT_GESPERRT = 37;

// Without a current manager, or for an icon without a number, the button counts as off and the
// hook is not asked.
bool knopf_an(const Menue_Icon* i) {
  const Menue_Manager_Anbindung& haken = Menue_Manager_Haken;
  return Menue_Screen.manager >= 0 && i->nummer >= 0 &&
         haken.Manager_Icon_Button_Lesen(Menue_Screen.manager, i->nummer) != 0;
}

// One text at (x, y) as its top-left corner, with its optional passes.
void text_zeichnen(Bitmap* ziel, Font* font, int x, int y, uint32_t farbe, bool schatten, bool zweiter,
                   const char* text) {
  if (ziel == nullptr || font == nullptr || text == nullptr || text[0] == '\0') return;
  // Text_Ausgabe is given the baseline, so the font's baseline offset is added to the top edge.
  const int grund = y + font->grundlinie;
  // The shadow goes first, one pixel left and one down, so that the text itself covers it. The
  // colour travels inside the string as a five-digit code.
  if (schatten) Text_Ausgabe(ziel, font, "^c%05d%s", x - 1, grund + 1, 1, text);
  Text_Ausgabe(ziel, font, "^c%05d%s", x, grund, static_cast<int>(farbe), text);
  // The second pass, one pixel to the right, thickens the strokes.
  if (zweiter) Text_Ausgabe(ziel, font, "^c%05d%s", x + 1, grund, static_cast<int>(farbe), text);
}

int font_hoehe(const Font* font) { return font && font->bogen ? font->bogen->hoehe : 0; }

void text_kette_zeichnen(Menue_Icon* i, Bitmap* ziel, int ix, int iy) {
  const bool an = knopf_an(i);
  for (Menue_Text_Kette* k = static_cast<Menue_Text_Kette*>(i->daten); k; k = k->weiter) {
    // The procedure runs before its link is read, so it can still set the text, number, colour or
    // position used below.
    if (k->flags & TEXT_PROZEDUR && k->prozedur) k->prozedur(k);
    // Disabled takes precedence over the button being on.
    const int index = (i->status & STATUS_GESPERRT) ? FARBE_TEXT_GESPERRT : an ? k->farbe_an : k->farbe;
    // A bad colour skips only this link; the rest of the chain is still drawn.
    if (index < 0 || index >= MENUE_FARBPAARE || k->farbe_weitere < 0 || k->farbe_weitere >= MENUE_FARBPAARE) {
      Debug_Printf("Textfarbe illegal !\n");
      continue;
    }
    Font* font = Font_Get(k->font);
    const char* text = k->text ? k->text : Temp_Sprintf("%*d", static_cast<int>(k->zahl_breite), k->zahl);
    int x = k->x, y = k->y;
    if (!(k->flags & TEXT_ABSOLUT)) x += ix, y += iy;
    // When centred, the link's own x is an offset from the centre position and TEXT_ABSOLUT no
    // longer matters on this axis. An icon at 20 with width 100, a text 40 wide and x 5 give 20 +
    // 30 + 5 = 55.
    if (k->flags & TEXT_MITTE_X) x = ix + (i->breite - Text_Breite(font, text)) / 2 + k->x;
    if (k->flags & TEXT_MITTE_Y) y = iy + (i->hoehe - font_hoehe(font)) / 2 + k->y;
    text_zeichnen(ziel, font, x, y, farben[index].erste, k->flags & TEXT_SCHATTEN, k->flags & TEXT_ZWEITER_GANG, text);
  }
}

// The short form of the chain: the icon's data is the string itself, centred on both axes in the
// fixed colours, with the same precedence of disabled over on.
void text_mitte_zeichnen(Menue_Icon* i, Bitmap* ziel, int ix, int iy) {
  const char* text = static_cast<const char*>(i->daten);
  Font* font = Font_Get(MENUE_FONT);
  if (text == nullptr || font == nullptr) return;
  const int index = (i->status & STATUS_GESPERRT) ? FARBE_TEXT_GESPERRT : knopf_an(i) ? FARBE_TEXT_AN : FARBE_TEXT;
  text_zeichnen(ziel, font, ix + (i->breite - Text_Breite(font, text)) / 2, iy + (i->hoehe - font_hoehe(font)) / 2,
                farben[index].erste, false, false, text);
}

}  // namespace

// --- Colours ---------------------------------------------------------------

void Menue_Farben_Init() {
  // clang-format off
  static const uint8_t rgb[][3] = {
      {0, 7, 0},    {0, 0, 7},    {7, 0, 0},    {6, 0, 6},    {0, 6, 0},    {13, 13, 0},  {15, 15, 15},
      {1, 1, 1},    {13, 1, 1},   {9, 1, 1},    {4, 0, 0},    {11, 11, 15}, {6, 6, 15},   {0, 0, 15},
      {15, 15, 0},  {10, 10, 0},  {9, 9, 0},    {5, 15, 6},   {2, 10, 2},   {0, 4, 0},    {2, 2, 10},
      {2, 2, 10},   {9, 1, 1}};
  // Row 0 of this table belongs to colour index 24, so the disabled text colour 37 is row 13.
  static const uint8_t rgb_24[][3] = {
      {0, 0, 14},   {0, 0, 10},   {0, 0, 5},    {14, 0, 0},   {10, 0, 0},   {5, 0, 0},    {13, 13, 15},
      {10, 10, 15}, {7, 7, 15},   {12, 12, 15}, {8, 8, 15},   {4, 4, 15},   {10, 10, 10}, {8, 8, 8},
      {6, 6, 6},    {15, 11, 5},  {9, 8, 15},   {7, 7, 14},   {15, 12, 0},  {15, 10, 0},  {14, 8, 0}};
  // clang-format on
  for (auto& f : farben) f = {};
  // The components run from 0 to 15, and times 17 they span 0 to 255: 15 becomes 255, 7 becomes
  // 119. The values are converted for the page depth at the time of the call, so a change of depth
  // needs another call.
  for (int i = 0; i < 23; ++i)
    farben[i].erste = Grafik_Farbe_Tiefe(tiefe(), rgb[i][0] * 17, rgb[i][1] * 17, rgb[i][2] * 17);
  // Fills indices 24 to 44. Index 23 is set by neither table and stays 0.
  for (int i = 0; i < 21; ++i)
    farben[24 + i].erste = Grafik_Farbe_Tiefe(tiefe(), rgb_24[i][0] * 17, rgb_24[i][1] * 17, rgb_24[i][2] * 17);
  standard_farbe = Grafik_Farbe_Tiefe(tiefe(), 24, 40, 104);
}

uint32_t Menue_Farbe(int index, int welche) {
  if (index < 0 || index >= MENUE_FARBPAARE) return 0;
  return welche ? farben[index].zweite : farben[index].erste;
}

// --- Pages and copies ------------------------------------------------------

Bitmap* Menue_Screen_Seite() { return Screen_Seiten.seite[0]; }

// --- Pictures and slave rastports -----------------------------------------

Bitmap* Menue_Bild_Laden(int32_t nummer) {
  // The number holds row and picture together: 5472 is picture 1472 of row 1. Numbers below 4000
  // are not pictures and give null.
  const int zeile = nummer / 4000;
  if (nummer < 4000 || zeile >= RESOURCE_ZEILEN) return nullptr;
  const int handle = Resource_Datei_Tabelle[zeile].handle;
  if (handle < 0) return nullptr;
  auto* b = static_cast<Bitmap*>(Load_Resource(handle, nummer % 4000, tiefe(), nullptr));
  // Callers get an open bitmap in the page depth, which then belongs to them. The packed one is
  // freed either way, so a failed unpacking ends in null.
  if (b && b->gepackt) {
    Bitmap* offen = Resource_Grafik_Entpacken(b, tiefe());
    Bitmap_Befreien(b);
    b = offen;
  }
  return b;
}

// Builds the slave on first use and returns the same bitmap from then on. It stays the table's
// property, so a caller must not free it. After a failed load the entry stays null and the next
// call tries again.
Bitmap* Menue_Get_Slave_Rastport(int nummer) {
  if (nummer < 0 || nummer >= MENUE_SLAVE_RASTPORTS) {
    Debug_Printf("Menue_Get_Slave_Rastport: slave_nr=%d!\n", nummer);
    return nullptr;
  }
  slave_tabelle_vorbereiten();
  if (slave[nummer]) return slave[nummer];
  Menue_Slave_Rastport& d = slave_beschreibung[nummer];
  if (d.farbe < -1 || d.farbe >= MENUE_FARBPAARE) {
    Debug_Printf("Menue_Get_Slave_Rastport: Farbe illegal !\n");
    return nullptr;
  }
  if (d.resource == -1) {
    slave[nummer] = plain(d.breite, d.hoehe, fuell_farbe(d.farbe));
  } else if (d.resource < 4000) {
    Debug_Printf("Slave_RP %d: Falsche Icon-Nr (%d)!\n", nummer, d.resource);
  } else if ((slave[nummer] = Menue_Bild_Laden(d.resource)) != nullptr) {
    // The real size replaces the described one; Menue_Change_Slave_Rastport compares against it.
    d.breite = slave[nummer]->breite;
    d.hoehe = slave[nummer]->hoehe;
  }
  return slave[nummer];
}

void Menue_Change_Slave_Rastport(int nummer, const Menue_Slave_Rastport& neu) {
  if (nummer < 0 || nummer >= MENUE_SLAVE_RASTPORTS) {
    Debug_Printf("Menue_Change_Slave_Rastport: slave_nr=%d!\n", nummer);
    return;
  }
  slave_tabelle_vorbereiten();
  Menue_Slave_Rastport& d = slave_beschreibung[nummer];
  // Nothing has been built yet, so changing the description is enough and the next fetch uses it.
  if (slave[nummer] == nullptr) {
    d = neu;
    return;
  }
  if (neu.resource == d.resource && neu.breite == d.breite && neu.hoehe == d.hoehe) return;
  Bitmap* b = nullptr;
  if (neu.resource == -1) {
    b = plain(neu.breite, neu.hoehe, fuell_farbe(neu.farbe));
  } else if (neu.resource < 4000) {
    Debug_Printf("Menue_Change_Slave_Rastport: Slave_rp %d: Falsche Icon-Nr (%d)!\n", nummer, neu.resource);
    return;
  } else {
    b = Menue_Bild_Laden(neu.resource);
  }
  // The new bitmap is made before the old one is touched, so a failure leaves picture, description
  // and all pointers as they were.
  if (b == nullptr) return;
  d = neu;
  d.breite = b->breite, d.hoehe = b->hoehe;
  Bitmap* alt = slave[nummer];
  slave[nummer] = b;
  // Icons and the text's inline picture are moved to the new bitmap first; the old one may be
  // freed only once nothing here refers to it.
  umhaengen(alt, b);
  if (nummer > 0 && Text_Bild_Holen(static_cast<uint32_t>(nummer)) == alt)
    Text_Bild_Setzen(static_cast<uint32_t>(nummer), b);
  Bitmap_Befreien(alt);
}

// Registers the slave as an inline picture of texts under its own number. As 0 means that there is
// no picture, slave 0 cannot be used this way.
uint32_t Menue_Slave_Rastport_Textbild(int nummer) {
  if (nummer <= 0) return 0;
  Bitmap* b = Menue_Get_Slave_Rastport(nummer);
  return b != nullptr && Text_Bild_Setzen(static_cast<uint32_t>(nummer), b) ? static_cast<uint32_t>(nummer) : 0;
}

void Menue_Slave_Rastport_Befreien(int nummer) {
  if (nummer < 0 || nummer >= MENUE_SLAVE_RASTPORTS || slave[nummer] == nullptr) return;
  // Icons that showed this slave are left with a null bitmap and fetch it again at their next
  // refresh.
  umhaengen(slave[nummer], nullptr);
  if (nummer > 0 && Text_Bild_Holen(static_cast<uint32_t>(nummer)) == slave[nummer])
    Text_Bild_Setzen(static_cast<uint32_t>(nummer), nullptr);
  slave[nummer] = Bitmap_Befreien(slave[nummer]);
}

// --- The bitmap of an icon -------------------------------------------------

void Menue_Icon_Bitmap_Zuweisen(Menue_Icon* icon, int nummer) {
  if (icon == nullptr) return;
  // 0xFFFF stands for the icon's own bitmap; other numbers name a slave rastport.
  icon->bitmap = nummer == 0xFFFF ? Menue_Screen_Icon_Bitmap(icon) : Menue_Get_Slave_Rastport(nummer);
}

// Fetches the icon's bitmap, building it if needed, and fits the icon's size to it. A registered
// bitmap is reused, so a copy of the screen below shows the state at the time it was built until
// the bitmap is freed.
Bitmap* Menue_Screen_Icon_Bitmap(Menue_Icon* icon) {
  if (icon == nullptr) {
    Debug_Printf("Menue_Screen_Icon_Bitmap: s_icon=NULL!\n");
    return nullptr;
  }
  const bool slave_icon = icon->flags & (ICON_TEXT | ICON_SLAVE_GROESSE);
  // A slave assigned earlier is kept, even if it is not the one named by bild.
  if (slave_icon && icon->bitmap) return icon->bitmap;
  if (icon->nummer < 0 || icon->nummer > MENUE_ICON_MAX) {
    Debug_Printf("Menue_Screen_Icon_Bitmap: si_nr zu groß!\n");
    return nullptr;
  }
  Menue_Screen_Daten& s = Menue_Screen;
  Bitmap* b = s.bitmap[icon->nummer];
  if (b == nullptr) {
    if (slave_icon) {
      b = Menue_Get_Slave_Rastport(icon->bild);
      if (b == nullptr) Debug_Printf("Menue_Screen_Icon_Rastport: Icon mit Slave-Bitmap==NULL!\n");
    } else if (icon->bild < 4000) {
      b = plain(icon->breite, icon->hoehe, fuell_farbe(icon->fuellung));
      // The copies of the screen under the icon.
      if (b) bildschirm_kopie(b, icon);
    } else {
      b = Menue_Bild_Laden(icon->bild);
    }
    // Slaves are not registered under the icon, because the registry's bitmaps are freed with
    // their icon while a slave may serve many.
    if (b && !ist_slave(b)) s.bitmap[icon->nummer] = b;
  }
  icon->bitmap = b;
  // The icon takes over the bitmap's size, except for a text icon without ICON_SLAVE_GROESSE,
  // which keeps its own and uses only part of a larger slave.
  if (b && (!(icon->flags & ICON_TEXT) || (icon->flags & ICON_SLAVE_GROESSE))) {
    icon->breite = static_cast<int16_t>(b->breite);
    icon->hoehe = static_cast<int16_t>(b->hoehe);
  }
  // Comes after the size was adopted, since the background buffer is measured by it.
  if ((icon->flags & ICON_ZIEHBAR) || (icon->status & STATUS_HINTERGRUND)) Menue_Screen_Icon_Hintergrund_Anlegen(icon);
  return b;
}

// Only looks into the registry and builds nothing, so the result is null for an icon whose bitmap
// was not made yet.
Bitmap* Menue_Screen_Icon_Orig_Bitmap(Menue_Icon* icon) {
  if (icon == nullptr) {
    Debug_Printf("Menue_Screen_Icon_Orig_Bitmap: s_icon=NULL!\n");
    return nullptr;
  }
  return icon->nummer >= 0 && icon->nummer <= MENUE_ICON_MAX ? Menue_Screen.bitmap[icon->nummer] : nullptr;
}

Bitmap* Menue_Screen_Icon_Hintergrund_Holen(Menue_Icon* icon) {
  if (icon == nullptr) {
    Debug_Printf("Menue_Screen_Icon_Hintergrund_Holen: s_icon=NULL!\n");
    return nullptr;
  }
  return icon->nummer >= 0 && icon->nummer <= MENUE_ICON_MAX ? Menue_Screen.hintergrund[icon->nummer] : nullptr;
}

int Menue_Screen_Icon_Hintergrund_Wurde_Gesichert(Menue_Icon* icon) {
  if (icon == nullptr) {
    Debug_Printf("Menue_Screen_Icon_Hintergrund_Wurde_Gesichert: s_icon=NULL!\n");
    return 0;
  }
  return icon->nummer >= 0 && icon->nummer <= MENUE_ICON_MAX ? Menue_Screen.gesichert[icon->nummer] : 0;
}

// Drops only the mark. The buffer stays allocated and the next refresh may save the background
// into it anew.
void Menue_Screen_Icon_Hintergrund_Freigeben(Menue_Icon* icon) {
  if (icon == nullptr) {
    Debug_Printf("Menue_Screen_Icon_Hintergrund_Freigeben: s_icon=NULL!\n");
    return;
  }
  if (icon->nummer >= 0 && icon->nummer <= MENUE_ICON_MAX) Menue_Screen.gesichert[icon->nummer] = 0;
}

void Menue_Screen_Icon_Hintergrund_Anlegen(Menue_Icon* icon) {
  if (icon == nullptr || icon->nummer < 0 || icon->nummer > MENUE_ICON_MAX) return;
  Bitmap*& h = Menue_Screen.hintergrund[icon->nummer];
  // An icon that darkens the screen changes the whole page, so its buffer holds the whole page.
  const int w = (icon->flags & ICON_ABDUNKELN) ? 640 : icon->breite;
  const int hh = (icon->flags & ICON_ABDUNKELN) ? 480 : icon->hoehe;
  // A buffer of the right size is kept together with the background saved in it.
  if (h && h->breite == w && h->hoehe == hh) return;
  Bitmap_Befreien(h);
  h = w > 0 && hh > 0 ? Bitmap_Anlegen(w, hh, tiefe()) : nullptr;
}

// Copies what lies under the icon now, so it has to run before the icon is drawn; afterwards the
// copy would contain the icon itself.
void Menue_Screen_Icon_Hintergrund_Sichern(Menue_Icon* icon) {
  if (icon == nullptr || icon->nummer < 0 || icon->nummer > MENUE_ICON_MAX) return;
  Menue_Screen_Icon_Hintergrund_Anlegen(icon);
  Bitmap* h = Menue_Screen.hintergrund[icon->nummer];
  int x = 0, y = 0;
  Bitmap* quelle = Menue_Blit_Rastport(icon, &x, &y);
  if (h == nullptr || quelle == nullptr) return;
  // The full-page buffer is taken from the page's corner, not from the icon's position.
  if (icon->flags & ICON_ABDUNKELN) x = 0, y = 0;
  Bitmap_Blit(quelle, x, y, h->breite, h->hoehe, h, 0, 0);
  Menue_Screen.gesichert[icon->nummer] = 1;
}

void Menue_Screen_Icon_Hintergrund_Zeichnen(Menue_Icon* icon) {
  if (icon == nullptr || icon->nummer < 0 || icon->nummer > MENUE_ICON_MAX) return;
  Bitmap* h = Menue_Screen.hintergrund[icon->nummer];
  // With nothing saved yet there is nothing to put back, so the present picture is saved instead.
  if (h == nullptr || !Menue_Screen.gesichert[icon->nummer]) {
    Menue_Screen_Icon_Hintergrund_Sichern(icon);
    return;
  }
  int x = 0, y = 0;
  Bitmap* ziel = Menue_Blit_Rastport(icon, &x, &y);
  if (icon->flags & ICON_ABDUNKELN) x = 0, y = 0;
  Bitmap_Blit(h, 0, 0, h->breite, h->hoehe, ziel, x, y);
}

// Clears the icon's place. A saved background is put back; without one the page gets the menu
// background at that spot, and a scroll rastport, which has none, gets colour 0.
void Menue_Screen_Icon_Hintergrund_Neu(Menue_Icon* icon) {
  if (icon == nullptr || icon->nummer < 0 || icon->nummer > MENUE_ICON_MAX) return;
  if (Menue_Screen.hintergrund[icon->nummer] && Menue_Screen.gesichert[icon->nummer]) {
    Menue_Screen_Icon_Hintergrund_Zeichnen(icon);
    return;
  }
  int x = 0, y = 0;
  Bitmap* ziel = Menue_Blit_Rastport(icon, &x, &y);
  if (ziel == Menue_Screen_Seite())
    Menue_Blit_Offset(ziel, x, y, icon->breite, icon->hoehe, 0, 0);
  else
    Bitmap_Rechteck_Fuellen(ziel, x, y, icon->breite, icon->hoehe, 0);
}

// Returns the bitmap the icon is drawn into and its position there. In a scroll rastport the
// window's corner is subtracted and the scroll position added on the scrolling axis: an icon at x
// 120, a window at x 100 and a horizontal position of 30 give x 50.
Bitmap* Menue_Blit_Rastport(Menue_Icon* icon, int* x, int* y) {
  if (icon == nullptr || x == nullptr || y == nullptr) {
    Debug_Printf("Menue_Blit_Rastport: x||y||s_icon==NULL!\n");
    return nullptr;
  }
  *x = icon->x, *y = icon->y;
  if (icon->scrollscreen >= 0 && (icon->status & STATUS_SCROLL_RP)) {
    const Menue_Scrollscreen* ss = Menue_Get_Scrollscreen(icon->scrollscreen);
    if (ss) {
      *x = icon->x - ss->fenster_x;
      *y = icon->y - ss->fenster_y;
      if (ss->flags & SCROLLSCREEN_HORIZONTAL)
        *x += ss->position;
      else
        *y += ss->position;
      return Menue_Screen_Icon_Scroll_Bitmap(icon->scrollscreen);
    }
  }
  return Menue_Screen_Seite();
}

// --- Drawing ---------------------------------------------------------------

namespace {

// The menu background laid over a picture drawn at (x, y): its share grows
// with `anteil` (of 128). The part of the background is the one under the
// icon on the screen page, elsewhere a fixed piece of it. False when there is
// no background to lay (nothing is drawn then).
bool mit_hintergrund(Bitmap* b, int w, int h, Bitmap* ziel, int x, int y, bool transparent, int anteil) {
  const Bitmap* hg = hintergrundbild;
  const bool seite = ziel == Menue_Screen_Seite();
  const int bx = seite ? x : 70, by = seite ? y : 70;
  // The background piece has to lie wholly inside the picture and both sides need direct colour;
  // otherwise the caller falls back to another way of drawing.
  if (hg == nullptr || hg->gepackt || hg->bits == 8 || b->bits == 8 || bx < 0 || by < 0 || bx + w > hg->breite ||
      by + h > hg->hoehe)
    return false;
  // The weight is the icon picture's own share: an anteil of 20 leaves it 108 of 128. The clamp
  // keeps large values within the range.
  const int gewicht = std::clamp(128 - anteil, 0, 128);
  if (transparent) return Bitmap_Blit_Ueberblenden_Maske(b, 0, 0, w, h, ziel, x, y, gewicht, hg, bx, by) != 0;
  return Bitmap_Blit_Ueberblenden(b, 0, 0, w, h, ziel, x, y, gewicht, hg, bx, by) != 0;
}

void plain_zeichnen(Bitmap* b, int w, int h, Bitmap* ziel, int x, int y, bool transparent) {
  if (transparent)
    Bitmap_Blit_Transparent(b, 0, 0, w, h, ziel, x, y);
  else
    Bitmap_Blit(b, 0, 0, w, h, ziel, x, y);
}

}  // namespace

// Draws the icon's bitmap in the manner its state asks for. The cases exclude each other in this
// order: disabled, switch, tinted, shaded, plain.
void Menue_Icon_Bitmap_Zeichnen(Menue_Icon* icon, uint32_t flags, int breite, int hoehe, Bitmap* ziel, int x, int y) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr || ziel == nullptr) return;
  // Flag 0x1000000: drawn from a softened copy of its picture.
  Bitmap* gefiltert = nullptr;
  if ((icon->flags & ICON_GEFILTERT) && !b->gepackt && b->bits != 8) {
    // The filter works in place and the bitmap may be shared with other icons, so it gets a copy.
    // If the filter fails, the original is drawn.
    gefiltert = Bitmap_Kopieren(b);
    if (gefiltert && Grafik_Filter(gefiltert, Filter_Weich))
      b = gefiltert;
    else
      gefiltert = Bitmap_Befreien(gefiltert);
  }
  // The requested size may exceed the bitmap, which must not be read beyond its edges.
  const int w = std::min(breite, b->breite), h = std::min(hoehe, b->hoehe);
  const bool transparent = flags & STATUS_TRANSPARENT;
  // Only loaded pictures are tinted by their fill colour. Fills 24, 25 and 41 stand for copies of
  // the screen and do not tint, and neither does 20.
  const bool toenen = icon->fuellung >= 0 && icon->fuellung != 20 && icon->fuellung != 24 && icon->fuellung != 25 &&
                      icon->fuellung != 41 && icon->fuellung < MENUE_FARBPAARE && !(icon->flags & ICON_UNGETOENT) &&
                      icon->bild >= 4000;
  // Higher up on the page the background shows through more.
  const int stufe = ziel->hoehe > 0 ? (100 - y * 100 / ziel->hoehe) / 10 : 0;
  // Drawing without the mask: the picture's pixels as they are, 0 included.
  uint8_t* maske = b->maske;
  // The mask is taken off the bitmap itself, which other icons may use too. No path below may
  // return before it is put back.
  if (flags & STATUS_OHNE_MASKE) b->maske = nullptr;
  const auto getoent = [&] {
    const uint32_t farbe = farben[icon->fuellung].erste;
    if (transparent || (icon->flags & ICON_TOENEN_TRANSPARENT))
      Bitmap_Blit_Einfaerben_Maske(b, 0, 0, w, h, ziel, x, y, farbe);
    else
      Bitmap_Blit_Einfaerben(b, 0, 0, w, h, ziel, x, y, farbe);
  };
  // stufe runs from 10 at the top of the page towards 0 at its foot. At y 240 of 480 it is 5, so
  // an opaque picture gets an anteil of 25 and keeps a weight of 103.
  if ((flags & STATUS_GESPERRT) && !(flags & STATUS_NIE_GEDRUECKT)) {
    // Disabled: the menu background shows lightly through the picture.
    if (!mit_hintergrund(b, w, h, ziel, x, y, transparent, stufe + (transparent ? 28 : 20))) {
      if (transparent)
        Bitmap_Blit_Abdunkeln_Maske(b, 0, 0, w, h, ziel, x, y, 64);
      else
        Bitmap_Blit_Abdunkeln(b, 0, 0, w, h, ziel, x, y, 64);
    }
  } else if (flags & (STATUS_SCHALTER | STATUS_UMSCHALTEN)) {
    // A switch: on, the picture as it is; off, half faded into the background.
    if (toenen)
      getoent();
    else if (knopf_an(icon) || !mit_hintergrund(b, w, h, ziel, x, y, transparent, stufe + 63))
      plain_zeichnen(b, w, h, ziel, x, y, transparent);
  } else if (toenen) {
    getoent();
  } else if (flags & STATUS_SCHATTIERT) {
    Bitmap_Blit_Abdunkeln(b, 0, 0, w, h, ziel, x, y, 70);
  } else {
    plain_zeichnen(b, w, h, ziel, x, y, transparent);
  }
  // Comes before the copy is freed, so that the copy reaches Bitmap_Befreien with its mask.
  b->maske = maske;
  Bitmap_Befreien(gefiltert);
}

void Menue_Icon_Blit(Menue_Icon* icon) {
  if (icon == nullptr) {
    Debug_Printf("Menue_Icon_Blit: icon=NULL!\n");
    return;
  }
  if (icon->flags & ICON_VERSTECKT) return;
  // For icons inside a scrollscreen the visibility is not tested here; Menue_Screen_Refresh does
  // so before it calls.
  if (icon->scrollscreen < 0 || (icon->refresh & REFRESH_AUSSERHALB)) {
    if (!sichtbar(icon)) return;
  }
  // Read once, before the procedure runs: a procedure that changes the status affects the drawing
  // below, but not whether it is called early or late.
  const uint32_t flags = icon->status;
  // Called before the blit, the procedure can paint the icon's bitmap and have it shown at once.
  // With STATUS_SPAET it runs last and can draw over the finished icon.
  if (!(flags & STATUS_SPAET) && icon->refresh_prozedur) icon->refresh_prozedur(icon, flags);
  // Read after the procedure, so a position it has changed already counts.
  int x = icon->x, y = icon->y;
  Bitmap* ziel = Menue_Screen_Seite();
  if (icon->scrollscreen >= 0 && (icon->status & STATUS_SCROLL_RP)) ziel = Menue_Blit_Rastport(icon, &x, &y);
  if (!(icon->status & STATUS_AUS))
    Menue_Icon_Bitmap_Zeichnen(icon, icon->status, icon->breite, icon->hoehe, ziel, x, y);
  if (icon->flags & ICON_TEXTKETTE) text_kette_zeichnen(icon, ziel, x, y);
  if (icon->flags & ICON_TEXT_MITTE) text_mitte_zeichnen(icon, ziel, x, y);
  if ((flags & STATUS_SPAET) && icon->refresh_prozedur) icon->refresh_prozedur(icon, flags);
}

// A refresh procedure for text icons: it paints text and ground into the icon's bitmap, and
// Menue_Icon_Blit then brings that to the page.
void Menue_Universaler_Text_Refresh(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr || !(icon->flags & ICON_TEXT) || icon->daten == nullptr) return;
  const auto* t = static_cast<const Menue_Text_Beschreibung*>(icon->daten);
  Bitmap* b = icon->bitmap ? icon->bitmap : Menue_Screen_Icon_Bitmap(icon);
  if (b == nullptr) return;
  if (t->farbe < 0 || t->farbe >= MENUE_FARBPAARE || t->hintergrund < 0 || t->hintergrund >= MENUE_FARBPAARE) {
    Debug_Printf("Textfarbe illegal !\n");
    return;
  }
  const char* text = t->text ? t->text : Temp_Sprintf("%d", t->zahl);
  // Icons numbered below 200 may show 200 characters, the others 250. A longer text is reported
  // and the bitmap keeps its former content.
  const std::size_t erlaubt = icon->nummer < 200 ? 200 : 250;
  if (std::strlen(text) > erlaubt) {
    Debug_Printf("Menue_Universaler_Text_Refresh: Text von Icon %d zu lang!\n", icon->nummer);
    return;
  }
  Bitmap_Rechteck_Fuellen(b, 0, 0, icon->breite, icon->hoehe, farben[t->hintergrund].erste);
  // With a shadow the text starts at x 1, because the shadow lies one pixel further left and would
  // otherwise begin at -1.
  const bool schatten = t->flags & 0x100;
  text_zeichnen(b, Font_Get(MENUE_FONT), schatten ? 1 : 0, 0, farben[t->farbe].erste, schatten, t->flags & 0x200, text);
}

void Menue_Icon_Passgroesse_Ermitteln(Menue_Icon* icon, int* x1, int* x2, int* y1, int* y2) {
  if (icon == nullptr || x1 == nullptr || x2 == nullptr || y1 == nullptr || y2 == nullptr) {
    Debug_Printf("Menue_Icon_Passgroesse_Ermitteln: Parameter=NULL!\n");
    return;
  }
  *x1 = icon->x, *y1 = icon->y, *x2 = icon->x + icon->breite, *y2 = icon->y + icon->hoehe;
  // An icon wholly outside its clip area is returned with its full, uncut rectangle. The right and
  // lower bounds are exclusive.
  if (*x2 <= icon->clip_x1 || *x1 >= icon->clip_x2 || *y2 <= icon->clip_y1 || *y1 >= icon->clip_y2) return;
  *x1 = std::max<int>(*x1, icon->clip_x1);
  *y1 = std::max<int>(*y1, icon->clip_y1);
  *x2 = std::min<int>(*x2, icon->clip_x2);
  *y2 = std::min<int>(*y2, icon->clip_y2);
  if (icon->status & STATUS_PASS_ZEILE) {
    // The strip cut from the foot is three lines for icons 0 to 199 and 201 to 700 and one line
    // for the others, 200 included: a lower bound of 140 becomes 137 or 139.
    const bool drei = (icon->nummer >= 0 && icon->nummer <= 199) || (icon->nummer >= 201 && icon->nummer <= 700);
    *y2 -= drei ? 3 : 1;
  }
}

// Draws the icons with refresh bits, layer 0 first and each layer from its highest slot down, so
// higher layers and lower slots end up on top. If erste_zeile is not negative, the rows up to and
// including letzte_zeile are first copied from the second page: 100 to 149 makes 50 rows.
void Menue_Screen_Refresh(uint32_t flags, int, int erste_zeile, int letzte_zeile) {
  ++refresh_tiefe;
  Menue_Screen_Daten& s = Menue_Screen;
  Bitmap* seite = Menue_Screen_Seite();
  if (erste_zeile >= 0 && seite && Screen_Seiten.seite[1])
    Bitmap_Blit(Screen_Seiten.seite[1], 0, erste_zeile, seite->breite, letzte_zeile - erste_zeile + 1, seite, 0,
                erste_zeile);
  bool scroll_dirty[MENUE_SCROLLSCREENS] = {};
  Menue_Icon* buttons[199];
  int anzahl_buttons = 0;
  for (int e = 0; e < MENUE_EBENEN; ++e)
    for (int slot = s.hoechster[e]; slot >= 0; --slot) {
      Menue_Icon* i = s.ebene[e][slot];
      if (i == nullptr || (i->flags & ICON_VERSTECKT)) continue;
      // A request still pending on an icon that was switched off is dropped, so that it does not
      // draw when switched on again.
      if (i->status & STATUS_AUS) i->refresh = 0;
      if (i->refresh == 0) continue;
      // REFRESH_SCROLL takes the place of the normal request and keeps the page from being set as
      // Grafik_Ziel for this icon below.
      if (i->scrollscreen >= 0) i->refresh = static_cast<uint8_t>((i->refresh & ~REFRESH_BITTE) | REFRESH_SCROLL);
      // The bitmap is fetched before the visibility test because fetching it can change the icon's
      // size.
      if (Menue_Screen_Icon_Bitmap(i) == nullptr) {
        Debug_Printf("Menue_Screen_Refresh: Kein Base-Icon fuer Screen-Icon Nr. %d !\n", i->nummer);
        i->refresh = 0;
        continue;
      }
      if (!(i->refresh & REFRESH_SCROLL) && seite) Grafik_Ziel = seite;
      if (sichtbar(i)) {
        // All saving and restoring comes before the blit, otherwise the icon would end up in its
        // own background. The last case saves once, for an icon that has a buffer but no saved
        // content yet.
        if (i->refresh & REFRESH_HINTERGRUND_NEU) Menue_Screen_Icon_Hintergrund_Sichern(i);
        if (i->refresh & REFRESH_HINTERGRUND_ZURUECK) Menue_Screen_Icon_Hintergrund_Zeichnen(i);
        if (!Menue_Screen_Icon_Hintergrund_Wurde_Gesichert(i) && !(i->refresh & REFRESH_OHNE_SICHERN) &&
            Menue_Screen_Icon_Hintergrund_Holen(i))
          Menue_Screen_Icon_Hintergrund_Sichern(i);
        if (i->scrollscreen >= 0 && i->scrollscreen < MENUE_SCROLLSCREENS) scroll_dirty[i->scrollscreen] = true;
        // Scroll buttons are only collected here; their procedures run after the layers and the
        // scrollscreens are drawn.
        if (i->flags & ICON_SCROLLBUTTON) {
          if (anzahl_buttons < 199)
            buttons[anzahl_buttons++] = i;
          else
            Debug_Printf("Menue_Screen_Refresh: anz_scrollbuttons zu klein!\n");
        }
        if (s.abgedunkelt < 0) Debug_Printf("schirm_abgedunkelt<0!\n");
        if (i->flags & ICON_ABDUNKELN) Menue_Schirm_Abdunkeln();
        Menue_Icon_Blit(i);
        // Icons lying over this one were just painted over and are drawn again, if its status asks
        // for it.
        Menue_Icon_Multilayer_Refresh(i, e, 0);
      }
      // Cleared for icons that are not visible as well, so their request does not wait until they
      // come into view.
      i->refresh = 0;
    }
  // Each scrollscreen is brought to the page once, after its icons are drawn, however many of them
  // changed.
  for (int n = 0; n < MENUE_SCROLLSCREENS; ++n) {
    Menue_Scrollscreen* ss = Menue_Get_Scrollscreen(n);
    if (scroll_dirty[n] && ss && ss->blit) ss->blit(n);
  }
  // The collected buttons are served in layer order, with -1 as the second argument.
  for (int e = 0; e < MENUE_EBENEN; ++e)
    for (int b = 0; b < anzahl_buttons; ++b)
      if (buttons[b]->ebene == e && buttons[b]->daten) {
        auto* sc = static_cast<Menue_Scrollbar_Daten*>(buttons[b]->daten);
        if (sc->prozedur) sc->prozedur(buttons[b], -1, 0);
      }
  // Left out: the band's copy to a third page (there are two) and flag 0x2's
  // wait for the buttons' release; no caller asks for either.
  if (--refresh_tiefe != 0) Debug_Printf("Menue_Screen_Refresh: REKURSIONSFEHLER!\n");
  (void)flags;
}

// Only marks the icon; drawing waits for Menue_Screen_Refresh. An unknown number or an icon that
// is off is passed over.
void Menue_Screen_Icon_Refresh_Anfordern(uint8_t bits, int nummer) {
  Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (i == nullptr || (i->status & STATUS_AUS)) return;
  i->refresh |= bits;
}

void Menue_Icons_Refresh_Anfordern(uint8_t bits, Menue_Icon* tabelle) {
  // The table has to end with an entry numbered -1; nothing else stops the loop.
  for (Menue_Icon* i = tabelle; i && i->nummer != -1; ++i)
    if (!(i->status & STATUS_AUS)) i->refresh |= bits;
}

// Marks the icons in the rectangle for the next refresh, with x2 and y2 exclusive. Only flag 0x20
// draws at once: it lays the menu background over the area, which the marked icons later cover.
void Menue_Screen_Icons_Im_Bereich_Zeichnen(uint32_t flags, uint8_t bits, int x1, int y1, int x2, int y2) {
  Bitmap* seite = Menue_Screen_Seite();
  if (seite) Grafik_Ziel = seite;
  if (flags & 0x20) Menue_Blit_Offset(seite, x1, y1, x2 - x1, y2 - y1, 0, 0);
  Menue_Screen_Daten& s = Menue_Screen;
  for (int e = MENUE_EBENEN - 1; e >= 0; --e)
    for (int slot = s.hoechster[e]; slot >= 0; --slot) {
      Menue_Icon* i = s.ebene[e][slot];
      if (i == nullptr || i->bitmap == nullptr || (i->status & STATUS_AUS)) continue;
      // Flag 0x2 takes only icons wholly inside the rectangle; without it an overlap is enough.
      const bool trifft = (flags & 0x2) ? i->x >= x1 && i->y >= y1 && i->x + i->breite <= x2 && i->y + i->hoehe <= y2
                                        : i->x < x2 && i->x + i->breite > x1 && i->y < y2 && i->y + i->hoehe > y1;
      if (trifft) i->refresh |= bits;
    }
}

void Menue_Screen_Icons_Refresh_An_Position(uint8_t bits, int16_t wert_1, int vergleich_1, int16_t wert_2,
                                            int vergleich_2) {
  Menue_Screen_Daten& s = Menue_Screen;
  for (int e = 0; e < MENUE_EBENEN; ++e)
    for (int slot = s.hoechster[e]; slot >= 0; --slot) {
      Menue_Icon* i = s.ebene[e][slot];
      if (i == nullptr || !(i->flags & ICON_TEXT) || (i->status & STATUS_AUS) || (i->flags & ICON_VERSTECKT)) continue;
      // laufzeit[0] and laufzeit[1] are compared only where the matching vergleich is set; with
      // both at 0 all visible text icons are marked.
      if (vergleich_1 && i->laufzeit[0] != wert_1) continue;
      if (vergleich_2 && i->laufzeit[1] != wert_2) continue;
      i->refresh |= bits;
    }
}

// Draws again the icons that overlap this one, from erste_ebene upwards, and from each of them
// goes on to those overlapping it. Icons with ICON_SOUND_5 neither start this nor are drawn by it.
void Menue_Icon_Multilayer_Refresh(Menue_Icon* icon, int erste_ebene, int zwingen) {
  if (icon == nullptr || (icon->flags & ICON_SOUND_5)) return;
  if (!zwingen && !(icon->status & STATUS_MULTILAYER)) return;
  // Two overlapping icons of one layer that both have STATUS_MULTILAYER call each other in turn,
  // so the depth has to be limited.
  if (multilayer_tiefe > 40) {
    Debug_Printf("Menue_Icon_Multilayer_Refresh: %d rekursiver Aufruf!\n", multilayer_tiefe);
    return;
  }
  ++multilayer_tiefe;
  bool gleiche_bitmap = false;
  Menue_Screen_Daten& s = Menue_Screen;
  for (int e = std::max(erste_ebene, 0); e < MENUE_EBENEN; ++e)
    for (int slot = s.hoechster[e]; slot >= 0; --slot) {
      Menue_Icon* i = s.ebene[e][slot];
      if (i == nullptr || i == icon || (i->status & STATUS_AUS) || (i->flags & ICON_SOUND_5)) continue;
      if (e == icon->ebene && (i->status & (STATUS_GESPERRT | STATUS_NIE_GEDRUECKT))) continue;
      if (!ueberlappen(i, icon)) continue;
      Menue_Icon_Blit(i);
      // It has just been drawn, so the running refresh need not draw it a second time.
      i->refresh = 0;
      if (i->bitmap == icon->bitmap) gleiche_bitmap = true;
      Menue_Icon_Multilayer_Refresh(i, e, 0);
    }
  // An icon drawn above may have painted its own content into the shared bitmap; the procedure
  // puts this icon's content back.
  if (gleiche_bitmap && icon->refresh_prozedur) icon->refresh_prozedur(icon, icon->status);
  --multilayer_tiefe;
}

// --- The menu background and memory ----------------------------------------

void Menue_Hintergrundbild_Laden() {
  // Loads once and keeps the picture; after a failed load the next call tries again.
  if (hintergrundbild == nullptr) hintergrundbild = Menue_Bild_Laden(HINTERGRUND_BILD);
}

Bitmap* Menue_Get_Hintergrundbild() { return hintergrundbild; }

// x and y name the same spot in the picture and on the target, and dx and dy shift only the
// target: x 10 with dx 5 copies from 10 to 15.
void Menue_Blit_Offset(Bitmap* ziel, int x, int y, int breite, int hoehe, int dx, int dy) {
  if (hintergrundbild)
    Bitmap_Blit(hintergrundbild, x, y, breite, hoehe, ziel, x + dx, y + dy);
  else
    Bitmap_Rechteck_Fuellen(ziel, x + dx, y + dy, breite, hoehe, standard_farbe);
}

void Menue_Hintergrund_Zeichnen(int flag) {
  if (flag != 0) return;
  Bitmap* seite = Menue_Screen_Seite();
  if (seite == nullptr) return;
  Menue_Blit_Offset(seite, 0, 0, seite->breite, 480, 0, 0);
  Menue_Screen.dunkel = 0;
  // Before a game runs (the set-up screens) the menu's background panel covers the frame's field.
  const Menue_Spiel_Anbindung& spiel = Menue_Spiel_Haken;
  if (!spiel.Option_Bilder_Anzeigen())
    if (Bitmap* panel = Menue_Get_Slave_Rastport(SLAVE_PANEL))
      Bitmap_Blit(panel, 0, 0, panel->breite, panel->hoehe, seite, 0, 0);
}

void Menue_Einzel_Icon_Speicher_Befreien(Menue_Icon* icon) {
  if (icon == nullptr || icon->nummer < 0 || icon->nummer > MENUE_ICON_MAX) return;
  Menue_Screen_Daten& s = Menue_Screen;
  Bitmap* b = s.bitmap[icon->nummer];
  if (b) {
    for (int n = 0; n < MENUE_SLAVE_RASTPORTS; ++n)
      if (slave[n] == b) {
        // A slave is freed through its own routine so that the table and the text picture are
        // cleared too. With b at null the loop then also matches empty slots, for which that
        // routine returns at once.
        Menue_Slave_Rastport_Befreien(n);
        b = nullptr;
      }
    if (b) {
      umhaengen(b, nullptr);
      Bitmap_Befreien(b);
    }
  }
  // An icon whose slave was not registered under its number only loses its pointer here; the slave
  // itself stays.
  icon->bitmap = nullptr;
  s.bitmap[icon->nummer] = nullptr;
  s.hintergrund[icon->nummer] = Bitmap_Befreien(s.hintergrund[icon->nummer]);
  s.gesichert[icon->nummer] = 0;
}

// Scroll rastports and saved backgrounds are freed on every call. Bit 0x1 adds the background
// picture, bit 0x2 the slaves not marked to be kept, and the exact value 7 all slaves and the
// icons' own bitmaps.
void Menue_Speicher_Befreien(uint32_t flags) {
  Menue_Screen_Daten& s = Menue_Screen;
  for (int n = 0; n < MENUE_SCROLLSCREENS; ++n)
    if (Menue_Scrollscreen* ss = Menue_Get_Scrollscreen(n)) ss->rastport = Bitmap_Befreien(ss->rastport);
  for (int n = 0; n < MENUE_ICONS; ++n) {
    s.hintergrund[n] = Bitmap_Befreien(s.hintergrund[n]);
    s.gesichert[n] = 0;
  }
  if (flags & 0x1) hintergrundbild = Bitmap_Befreien(hintergrundbild);
  if (flags & 0x2)
    for (int n = 0; n < MENUE_SLAVE_RASTPORTS; ++n)
      if (flags == 7 || !(slave_beschreibung[n].halten & 0x80)) Menue_Slave_Rastport_Befreien(n);
  if (flags == 7)
    for (int n = 0; n < MENUE_ICONS; ++n)
      if (Bitmap* b = s.bitmap[n]) {
        // Clears each registry entry that holds this bitmap, so one registered under two numbers
        // is not freed twice. Slaves are already gone from the registry at this point, because
        // freeing them above cleared their entries.
        umhaengen(b, nullptr);
        Bitmap_Befreien(b);
      }
}
