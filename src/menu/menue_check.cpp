#include "menu/menue_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/screen.h"
#include "graphics/sound_slots.h"
#include "host/clock.h"
#include "host/cp1252.h"
#include "menu/hilfe.h"
#include "menu/icon_glow.h"
#include "menu/liste_popup.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_navigation.h"
#include "menu/menue_optionen.h"
#include "menu/menue_rahmen.h"
#include "menu/menue_requester.h"
#include "menu/menue_scroll.h"
#include "menu/menue_zeichnen.h"
#include "platform/anzeige.h"
#include "platform/debug.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "platform/timer.h"

namespace {

constexpr int KANDIDATEN_MAX = 700;
constexpr int GLUEHENDE_MAX = 19;
constexpr int WIPPE_START = 250;
constexpr int WIPPE_DEKREMENT = 10;
constexpr int WIPPE_GEDRUECKT = 0x1010;
// A press waits this many passes for the icon under it to become the active
// one (leaving the old one takes a pass, choosing the new one another).
constexpr int KLICK_PASSE_MAX = 3;
// Default places of a value icon's six arrows and their pictures.
constexpr int16_t PFEIL_X[6] = {5, 20, 32, 44, 55, 67};
constexpr int16_t PFEIL_Y[6] = {14, 15, 16, 16, 15, 14};
constexpr int PFEIL_SLAVE = 170;
// The mouse-over info after this long at rest, spoken help after the long or
// the short wait as the manager's help option says.
constexpr uint32_t INFO_MS = 1500;
constexpr uint32_t SPRACHE_MS = 6000, SPRACHE_KURZ_MS = 1500;

enum Info : uint8_t { INFO_KEINE = 0, INFO_TEXT = 1, INFO_SPRACHE = 2 };

struct Zustand {
  Menue_Icon* aktiv = nullptr;
  int aktiv_x = 0, aktiv_y = 0, aktiv_w = 0, aktiv_h = 0;
  Menue_Icon* gezogen = nullptr;
  Bitmap* zieh_bild = nullptr;
  Bitmap* zieh_hintergrund = nullptr;  // our own copy of the screen under the picture
  bool zieh_hintergrund_gueltig = false;
  int griff_x = 0, griff_y = 0;
  int bild_x = 0, bild_y = 0;  // where the picture is now
  int letzte_x = -1, letzte_y = -1;
  bool scroll_zug = false;
  bool modal = false, stark_modal = false;
  Menue_Icon* modal_icon = nullptr;
  uint32_t stoppuhr = 0;
  int wippe_verzoegerung = WIPPE_START;
  int wippe_dekrement = WIPPE_DEKREMENT;
  uint32_t zeit_start = 0;
  int balken_alt = -1;
  uint32_t rad_zeit = 0;
  // A click must be let go before the next one counts (value arrows repeat).
  bool warte_loslassen = false;
  // Passes a waiting press has been offered without an icon taking it.
  int klick_passe = 0;
  uint8_t info = INFO_KEINE;
  // The next pass is due at once: a glow is growing, or a new icon became
  // the active one (its glow starts on the pass after).
  bool gleich_wieder = false;
};

Zustand z;

const Menue_Manager_Anbindung& haken = Menue_Manager_Haken;

bool ueber_rechteck(const Menue_Icon* i, int mx, int my) {
  return mx >= i->x && mx < i->x + i->breite && my >= i->y && my < i->y + i->hoehe;
}

bool im_clip(const Menue_Icon* i, int mx, int my) {
  return mx >= i->clip_x1 && mx < i->clip_x2 && my >= i->clip_y1 && my < i->clip_y2;
}

bool pixel_gesetzt(const Menue_Icon* i, int mx, int my) {
  const Bitmap* b = i->bitmap;
  if (b == nullptr || b->gepackt || b->bits < 15) return false;
  const int x = mx - i->x, y = my - i->y;
  if (x < 0 || y < 0 || x >= b->breite || y >= b->hoehe) return false;
  const std::size_t n = static_cast<std::size_t>(y) * b->breite + x;
  if (b->maske) return (b->maske[n / 8] >> (n % 8)) & 1;
  return reinterpret_cast<const uint16_t*>(b->pixel)[n] != 0;
}

bool ueber(const Menue_Icon* i, int mx, int my) {
  if (!im_clip(i, mx, my)) return false;
  if ((i->flags & ICON_PIXELGENAU) && !(i->flags & ICON_TEXT)) return pixel_gesetzt(i, mx, my);
  return ueber_rechteck(i, mx, my);
}

bool rechtecke_treffen(const Menue_Icon* a, const Menue_Icon* b) {
  return a->x < b->x + b->breite && a->x + a->breite > b->x && a->y < b->y + b->hoehe && a->y + a->hoehe > b->y;
}

bool verdeckt(const Menue_Icon* i, const std::vector<const Menue_Icon*>& deckel) {
  for (const Menue_Icon* d : deckel)
    if (d != i && rechtecke_treffen(i, d)) return true;
  return false;
}

void pfeil_loslassen() {
  if (z.aktiv && z.aktiv->laufzeit[1] == WIPPE_GEDRUECKT) {
    z.aktiv->laufzeit[1] = -1;
    z.aktiv->refresh |= REFRESH_BITTE;
  }
  z.wippe_verzoegerung = WIPPE_START;
  z.wippe_dekrement = WIPPE_DEKREMENT;
}

// Closes the mouse-over info and stops spoken help.
void info_schliessen() {
  if (z.info == INFO_KEINE) return;
  Menue_Hilfe_Text_Schliessen();
  Hilfe_Sound_Stop();
  z.info = INFO_KEINE;
}

void aktiv_vergessen() {
  info_schliessen();
  pfeil_loslassen();
  z.aktiv = nullptr;
}

// The info state of the icon the mouse rests on: its help text after a while
// (at once with its flag or the manager's option), spoken help later.
void info_weiter(uint32_t jetzt) {
  Menue_Icon* a = z.aktiv;
  if (a == nullptr || z.gezogen) return;
  const uint8_t option = Menue_Hilfe_Optionen();
  const uint32_t ruhe = jetzt - z.stoppuhr;
  if (z.info == INFO_TEXT) {
    if (ruhe > ((option & 0x8) ? SPRACHE_KURZ_MS : SPRACHE_MS) && a->hilfe_nr >= 0 && (option & 0xC)) {
      z.info = INFO_SPRACHE;
      Menue_Hilfe_Sound_Spielen(a->hilfe_nr);
    }
  } else if (z.info == INFO_KEINE && (option & 0x3) &&
             (ruhe > INFO_MS || (a->flags & ICON_SOFORT_INFO) || (option & 0x2)) &&
             (!(a->status & STATUS_GLUEHEN) || Menue_Glow_Schritt_Holen() >= GLOW_VOLL)) {
    z.info = INFO_TEXT;
    Menue_Icon_Hilfe_Zeigen(a, nullptr, -1, -1, 0);
  }
}

void zug_beenden() {
  z.gezogen = nullptr;
  z.zieh_bild = nullptr;
  z.zieh_hintergrund_gueltig = false;
  z.scroll_zug = false;
}

// The waiting press was taken by an icon (a click, a menu, a drag).
void klick_genommen() {
  Maus_Klick klick;
  if (Maus_Klick_Ansehen(&klick) && klick.runter) Maus_Klick_Nehmen();
  z.klick_passe = 0;
}

// Pumps messages until the buttons are let go (or the program ends, or
// other input comes).
void warte_losgelassen() { Maus_Loslassen_Abwarten(3); }

// Pumps messages for `ms`; the buttons as they are then.
int tasten_nach(uint32_t ms) {
  const uint32_t start = Win95_Get_Zeit();
  while (Win95_Get_Zeit() - start < ms && !Beenden_Flag)
    if (!Win95_Nachricht_Holen()) Win95_Sleep_Eins();
  return Win95_Maustasten();
}

bool ist_value_icon(const Menue_Icon* i) { return (i->flags & ICON_WERT) && i->daten; }

const Menue_Scrollbar_Daten* scroll_daten(const Menue_Icon* i) {
  return (i && (i->flags & ICON_SCROLLBUTTON)) ? static_cast<const Menue_Scrollbar_Daten*>(i->daten) : nullptr;
}

int abstand(int mx, int my, int x, int y, int w, int h) {
  const double dx = mx - (x + w / 2.0), dy = my - (y + h / 2.0);
  return static_cast<int>(std::hypot(dx, dy));
}

// --- Dragging --------------------------------------------------------------

Bitmap* zieh_bild_von(Menue_Icon* i) {
  if (i->move && i->move->bild) return i->move->bild;
  if (i->move && i->move->bild_slave >= 0) return Menue_Get_Slave_Rastport(i->move->bild_slave);
  return i->bitmap;
}

// The screen under the picture at (x, y) of `quelle` (the screen page or the
// page the step is composed on) into the drag background.
void zieh_hintergrund_sichern(Bitmap* quelle, int x, int y) {
  if (quelle == nullptr || z.zieh_bild == nullptr) return;
  if (z.zieh_hintergrund == nullptr || z.zieh_hintergrund->breite != z.zieh_bild->breite ||
      z.zieh_hintergrund->hoehe != z.zieh_bild->hoehe) {
    Bitmap_Befreien(z.zieh_hintergrund);
    z.zieh_hintergrund = Bitmap_Anlegen(z.zieh_bild->breite, z.zieh_bild->hoehe, quelle->bits);
  }
  if (z.zieh_hintergrund == nullptr) return;
  Bitmap_Rechteck_Fuellen(z.zieh_hintergrund, 0, 0, z.zieh_hintergrund->breite, z.zieh_hintergrund->hoehe, 0);
  Bitmap_Blit(quelle, x, y, z.zieh_bild->breite, z.zieh_bild->hoehe, z.zieh_hintergrund, 0, 0);
  z.zieh_hintergrund_gueltig = true;
}

void zieh_hintergrund_zurueck(Bitmap* ziel) {
  if (!z.zieh_hintergrund_gueltig || z.zieh_hintergrund == nullptr) return;
  Bitmap_Blit(z.zieh_hintergrund, 0, 0, z.zieh_hintergrund->breite, z.zieh_hintergrund->hoehe, ziel, z.bild_x,
              z.bild_y);
}

// One drag step: the old place gets its background back, the new place's
// background is kept and the picture drawn there. Composed on the second page
// over the union of both places and copied to the screen in one piece, so
// that the picture does not flicker.
void zieh_schritt(int x, int y) {
  Bitmap* seite = Menue_Screen_Seite();
  Bitmap* zweite = Screen_Seiten.seite[1];
  if (seite == nullptr || z.zieh_bild == nullptr) {
    z.bild_x = x, z.bild_y = y;
    return;
  }
  const int bw = z.zieh_bild->breite, bh = z.zieh_bild->hoehe;
  const int ux = std::min(x, z.bild_x), uy = std::min(y, z.bild_y);
  const int uw = std::max(x, z.bild_x) + bw - ux, uh = std::max(y, z.bild_y) + bh - uy;
  Bitmap* ziel = zweite ? zweite : seite;
  if (zweite) Bitmap_Blit(seite, ux, uy, uw, uh, zweite, ux, uy);
  zieh_hintergrund_zurueck(ziel);
  z.bild_x = x, z.bild_y = y;
  zieh_hintergrund_sichern(ziel, x, y);
  // The picture looks as the icon did: tinted with its fill colour when that
  // names one, as the icon's own drawing tints it.
  const Menue_Icon* i = z.gezogen;
  const bool toenen = i && i->fuellung >= 0 && i->fuellung < MENUE_FARBPAARE && i->fuellung != 20 &&
                      i->fuellung != 24 && i->fuellung != 25 && i->fuellung != 41 && !(i->flags & ICON_UNGETOENT) &&
                      i->bild >= 4000;
  if (toenen)
    Bitmap_Blit_Einfaerben_Maske(z.zieh_bild, 0, 0, bw, bh, ziel, x, y, Menue_Farbe(i->fuellung));
  else
    Bitmap_Blit_Transparent(z.zieh_bild, 0, 0, bw, bh, ziel, x, y);
  if (zweite) Bitmap_Blit(zweite, ux, uy, uw, uh, seite, ux, uy);
}

// The icons under a lifted icon drawn again at its place, and only there: an
// icon under it as large as the page (a screen's background) would otherwise
// be drawn whole, over every icon above it, and the screen stood empty but for
// the dragged picture until the drop.
void unter_dem_icon_zeichnen(Menue_Icon* i) {
  Bitmap* seite = Menue_Screen_Seite();
  Bitmap* vorher = seite && i->scrollscreen < 0 ? Bitmap_Anlegen(seite->breite, seite->hoehe, seite->bits) : nullptr;
  if (vorher) Bitmap_Blit(seite, 0, 0, seite->breite, seite->hoehe, vorher, 0, 0);
  Menue_Icon_Multilayer_Refresh(i, 0, 1);
  if (vorher == nullptr) return;
  Bitmap_Blit(seite, i->x, i->y, i->breite, i->hoehe, vorher, i->x, i->y);
  Bitmap_Blit(vorher, 0, 0, vorher->breite, vorher->hoehe, seite, 0, 0);
  Bitmap_Befreien(vorher);
}

void zug_starten(Menue_Icon* i, int mx, int my) {
  // Whatever starts the drag, a click procedure's press or the icon's own,
  // the info and the glow go.
  info_schliessen();
  Menue_Icon_Glow_Loeschen();
  z.gezogen = i;
  const Menue_Move_Struktur* mv = i->move;
  if ((i->status & STATUS_SPAET) && !(mv && (mv->bild || mv->bild_slave >= 0)))
    Debug_Printf("Menue_Icons_Check: Warning: dragged_icon mit Late_Refresh!\n");
  const Menue_Scrollbar_Daten* sc = scroll_daten(i);
  z.scroll_zug = sc != nullptr;
  z.zieh_bild = zieh_bild_von(i);
  bool start_lief = false;
  if (mv && mv->start_prozedur) {
    mv->start_prozedur(i, z.zieh_bild);
    start_lief = true;
  }
  const int bw = z.zieh_bild ? z.zieh_bild->breite : i->breite;
  const int bh = z.zieh_bild ? z.zieh_bild->hoehe : i->hoehe;
  if (sc) {
    const bool quer = sc->x_von != -1 || sc->x_bis != -1;
    z.griff_x = quer ? mx - i->x : 0;
    z.griff_y = quer ? 0 : my - i->y;
  } else if ((bw == i->breite && bh == i->hoehe) || (mv && (mv->flags & MOVE_GRIFF_MAUS))) {
    z.griff_x = mx - i->x, z.griff_y = my - i->y;
  } else {
    z.griff_x = bw / 2, z.griff_y = bh / 2;
  }
  z.bild_x = i->x, z.bild_y = i->y;
  if (!sc) {
    if (!(mv && (mv->flags & MOVE_BLEIBT))) {
      // The icon is lifted: its place shows what lies under it.
      if (i->scrollscreen < 0) Menue_Screen_Icon_Hintergrund_Neu(i);
      unter_dem_icon_zeichnen(i);
    }
    zieh_hintergrund_sichern(Menue_Screen_Seite(), z.bild_x, z.bild_y);
    if (!start_lief && i->refresh_prozedur) i->refresh_prozedur(i, i->status);
  }
  z.letzte_x = mx, z.letzte_y = my;
  z.stoppuhr = Win95_Get_Zeit();
}

void zug_bewegen(int mx, int my, int tasten) {
  Menue_Icon* i = z.gezogen;
  if (const Menue_Scrollbar_Daten* sc = scroll_daten(i)) {
    const bool quer = sc->x_von != -1 || sc->x_bis != -1;
    const int von = quer ? sc->x_von : sc->y_von, bis = quer ? sc->x_bis : sc->y_bis;
    const int roh = quer ? mx - z.griff_x : my - z.griff_y;
    const int pos = std::clamp(roh, std::min(von, bis), std::max(von, bis));
    const int alt = quer ? i->x : i->y;
    if ((tasten & 1) && pos == alt) return;
    Menue_Scrollbutton_Setzen(i, pos);
    z.letzte_x = mx, z.letzte_y = my;
    return;
  }
  const Menue_Move_Struktur* mv = i->move;
  int x = mx - z.griff_x, y = my - z.griff_y;
  // A help text opened during the drag stays only when the move asks for it.
  if (!(mv && (mv->flags & MOVE_HILFE_BLEIBT))) Menue_Hilfe_Text_Schliessen();
  if (mv && (mv->flags & MOVE_PROZEDUR) && mv->prozedur) mv->prozedur(i, i, x, y, MOVE_MODUS_BEWEGEN);
  const bool frei = mv && (mv->flags & MOVE_PROZEDUR) && (mv->flags & MOVE_FREI);
  if (!frei) {
    int x1 = 0, y1 = 39, x2 = 596, y2 = 479;
    if (i->flags & ICON_RECHTS_DEFAULT) y1 = 0, x2 = 639;
    if (mv && mv->x1 != -1) x1 = mv->x1, y1 = mv->y1, x2 = mv->x2, y2 = mv->y2;
    const int bw = z.zieh_bild ? z.zieh_bild->breite : i->breite;
    const int bh = z.zieh_bild ? z.zieh_bild->hoehe : i->hoehe;
    x = std::clamp(x, x1, std::max(x1, x2 - bw + 1));
    y = std::clamp(y, y1, std::max(y1, y2 - bh + 1));
    zieh_schritt(x, y);
  } else {
    z.bild_x = x, z.bild_y = y;
  }
  z.letzte_x = mx, z.letzte_y = my;
}

Menue_Icon* icon_unter_maus(int mx, int my, const Menue_Icon* ausser) {
  Menue_Screen_Daten& s = Menue_Screen;
  for (int e = MENUE_EBENEN - 1; e >= 0; --e)
    for (int slot = s.hoechster[e]; slot >= 0; --slot) {
      Menue_Icon* i = s.ebene[e][slot];
      if (i == nullptr || (i->status & STATUS_AUS) || (i->flags & ICON_OHNE_MAUS)) continue;
      if (i == ausser && !(i->status & STATUS_AUF_SICH)) continue;
      if (ueber(i, mx, my)) return i;
    }
  return nullptr;
}

// The icon under the pointer that a right click on a modal screen opens the
// menu of: one of the screen's own layers, usable, with a menu.
Menue_Icon* modales_kontext_icon(int mx, int my) {
  Menue_Icon* i = icon_unter_maus(mx, my, nullptr);
  if (i == nullptr || i->kontext == nullptr || (i->status & (STATUS_GESPERRT | STATUS_NIE_GEDRUECKT))) return nullptr;
  const int unterste = z.stark_modal ? MENUE_EBENE_STARK_MODAL : MENUE_EBENE_MODAL;
  return i->ebene >= unterste ? i : nullptr;
}

uint8_t fallen_lassen(int mx, int my) {
  Menue_Icon* i = z.gezogen;
  if (const Menue_Scrollbar_Daten* sc = scroll_daten(i)) {
    if (sc->prozedur) sc->prozedur(i, -1, SCROLL_MODUS_DROP);
    i->refresh = 0;
    zug_beenden();
    return CHECK_NICHTS;
  }
  const Menue_Move_Struktur* mv = i->move;
  if (mv == nullptr) {
    Debug_Printf("Menue_Icons_Check: Icon %d ohne Move-Struktur!\n", i->nummer);
    zug_beenden();
    return CHECK_NICHTS;
  }
  Menue_Icon* ziel = icon_unter_maus(mx, my, i);
  bool angenommen = mv->gruppe == -1 || !(mv->flags & MOVE_NUR_GRUPPE);
  if (!angenommen && ziel && ziel->drop_gruppe != -1 && (ziel->drop_gruppe & mv->gruppe)) {
    const bool im_bereich = mv->x1 == -1 || (mx >= mv->x1 && mx <= mv->x2 && my >= mv->y1 && my <= mv->y2);
    angenommen = im_bereich;
  }
  if (!(mv->flags & MOVE_BLEIBT) && i->nummer >= 0) Menue_Screen.gesichert[i->nummer] = 0;
  if (!(mv->flags & MOVE_OHNE_HINTERGRUND)) {
    zieh_hintergrund_zurueck(Menue_Screen_Seite());
    if (i->scrollscreen < 0 && !(mv->flags & MOVE_BLEIBT)) i->refresh = REFRESH_SCROLL;
  }
  const int bx = z.bild_x, by = z.bild_y;
  zug_beenden();
  aktiv_vergessen();
  if (angenommen && mv->prozedur) mv->prozedur(i, ziel, bx, by, MOVE_MODUS_DROP);
  return CHECK_GEAENDERT;
}

// --- Clicks ----------------------------------------------------------------

void pfeil_druecken(Menue_Icon* i, int mx, int my, uint32_t& flags) {
  auto* w = static_cast<Menue_Icon_Wert*>(i->daten);
  int gefunden = -1;
  double bester = 0;
  for (int k = 0; k < 6; ++k) {
    const int px = i->x + (w->pfeil_x[k] == -1 ? PFEIL_X[k] : w->pfeil_x[k]);
    const int py = i->y + (w->pfeil_y[k] == -1 ? PFEIL_Y[k] : w->pfeil_y[k]);
    const int slave = w->pfeil_slave[k] == -1 ? PFEIL_SLAVE + k : w->pfeil_slave[k];
    if (Menue_Get_Slave_Rastport(slave) == nullptr) {
      Debug_Printf("Wippe: Slave_Rp==NULL!\n");
      continue;
    }
    const double d = std::hypot(mx - px, my - py);
    if (gefunden == -1 || d < bester) gefunden = k, bester = d;
  }
  if (gefunden == -1) {
    Debug_Printf("Menue_Icons_Check:found_eingabefeld_button_nr==NIX!\n");
    gefunden = 0;
  }
  const int slave = w->pfeil_slave[gefunden] == -1 ? PFEIL_SLAVE + gefunden : w->pfeil_slave[gefunden];
  if (Bitmap* b = Menue_Get_Slave_Rastport(slave)) {
    const int px = i->x + (w->pfeil_x[gefunden] == -1 ? PFEIL_X[gefunden] : w->pfeil_x[gefunden]);
    const int py = i->y + (w->pfeil_y[gefunden] == -1 ? PFEIL_Y[gefunden] : w->pfeil_y[gefunden]);
    Bitmap_Blit_Transparent(b, 0, 0, b->breite, b->hoehe, Menue_Screen_Seite(), px, py);
  }
  i->laufzeit[1] = WIPPE_GEDRUECKT;
  flags |= gefunden <= 2 ? KLICK_UNTEN : KLICK_OBEN;
}

// The click sound: 4 for the right button on a value icon, else 5 for icons
// marked for it, 6 for switches, 4 for the rest.
int klick_sound(const Menue_Icon* i, bool wert, uint32_t flags) {
  if (wert && (flags & KLICK_RECHTS)) return 4;
  if (i->flags & ICON_SOUND_5) return 5;
  if (i->status & STATUS_SCHALTER) return 6;
  return 4;
}

// The press just taken was let go: its release waits in the queue.
bool losgelassen() {
  Maus_Klick klick;
  return Maus_Klick_Ansehen(&klick) && !klick.runter && klick.taste == 1;
}

uint8_t klicken(Menue_Icon* i, int tasten, int mx, int my, bool ohne_zug) {
  info_schliessen();
  bool los = true;
  // Held past the threshold, the press drags; a button held then by the next
  // press of a quick double click does not.
  if (!ohne_zug && (i->flags & ICON_ZIEHBAR) && (!z.modal || i->ebene > 19)) {
    if ((tasten_nach(CHECK_ZIEH_SCHWELLE_MS) & 1) && !losgelassen()) los = false;
  }
  if (!los) {
    Menue_Icon_Glow_Loeschen();
    zug_starten(i, Maus_X(), Maus_Y());
    return CHECK_NICHTS;
  }
  // A press by number (a keyboard shortcut) counts as the left button.
  uint32_t flags = KLICK_LINKS;
  if (!ohne_zug && !(tasten & 1)) flags = KLICK_RECHTS;
  const bool wert = ist_value_icon(i);
  // What the click procedure draws must not end up under a halo that is put
  // back later; a value arrow only redraws its own icon.
  if (!wert) Menue_Icon_Glow_Loeschen();
  if (wert) {
    pfeil_druecken(i, mx, my, flags);
    if (i->flags & ICON_WIPPE_WEITER) Menue_Universaler_Wippe_Weiterschalter(i, flags);
  }
  if (i->flags & ICON_KLICK_BIT29) flags |= KLICK_BIT29;
  // Only where the managers keep icon states has a toggle another state to show.
  const bool umschalten = (i->status & STATUS_UMSCHALTEN) && Menue_Screen.manager >= 0 &&
                          Menue_Manager_Icons_Gesetzt() && i->nummer >= 0;
  if (umschalten) {
    // Drawn in its other state around the click, then given back its own.
    const uint32_t an = haken.Manager_Icon_Button_Lesen(Menue_Screen.manager, i->nummer);
    haken.Manager_Icon_Button_An_Aus(Menue_Screen.manager, i->nummer, an ? 0 : 1);
    Menue_Icon_Blit(i);
    haken.Manager_Icon_Button_An_Aus(Menue_Screen.manager, i->nummer, an);
  }
  Menue_Icon_Prozedur_Aufrufen(i, flags);
  if (!(i->flags & ICON_OHNE_SOUND)) Sound_Slot_Spielen(klick_sound(i, wert, flags), mx);
  if (umschalten) {
    warte_losgelassen();
    Menue_Icon_Blit(i);
  }
  z.stoppuhr = Win95_Get_Zeit();
  if (z.aktiv == nullptr) return CHECK_MODAL;
  if (wert) {
    host::sleep_ms(static_cast<uint32_t>(z.wippe_verzoegerung));
    if (z.wippe_verzoegerung > 70) {
      z.wippe_verzoegerung -= z.wippe_dekrement;
      z.wippe_dekrement += 1;
    }
    return CHECK_GEAENDERT;
  }
  z.warte_loslassen = true;
  if (i->klick == &Menue_Scrollbar_Klick) {
    z.aktiv = nullptr;
    return CHECK_GEAENDERT;
  }
  aktiv_vergessen();
  return CHECK_GEKLICKT;
}

// The end-of-turn path: 255 when the turn ends, else 0 to carry on.
uint8_t runde_ende() {
  aktiv_vergessen();
  zug_beenden();
  if (Menue_Screen.runde_ende_anfrage) {
    Menue_Screen.runde_ende_anfrage = 0;
    return CHECK_RUNDE_ENDE;
  }
  return Menue_Runde_Ende_Pruefen() ? CHECK_RUNDE_ENDE : 0;
}

void zeitbalken(uint32_t jetzt, uint8_t* ergebnis) {
  const uint32_t limit = Menue_Screen.zeitlimit;
  if (limit == 0) return;
  const int laenge = Menue_Zeitbalken_Laenge(jetzt - z.zeit_start, limit);
  if (laenge != z.balken_alt && laenge <= 639) {
    if (Bitmap* seite = Menue_Screen_Seite()) Bitmap_Linie(seite, 0, 0, laenge, 0, Grafik_Farbe(9, 1, 1));
    z.balken_alt = laenge;
  }
  if (laenge >= 639 && !z.modal) {
    aktiv_vergessen();
    zug_beenden();
    *ergebnis = CHECK_RUNDE_ENDE;
  }
}

}  // namespace

int Menue_Zeitbalken_Laenge(uint64_t verbraucht, uint32_t limit) {
  if (limit == 0) return 0;
  const uint64_t laenge = verbraucht * 639 / limit;
  return static_cast<int>(std::min<uint64_t>(laenge, 639));
}

void Menue_Zeitbalken_Start_Setzen(uint32_t verbraucht) {
  z.zeit_start = Win95_Get_Zeit() - verbraucht;
  z.balken_alt = -1;
}

void Menue_Zeitlimit_Setzen(uint32_t ms) { Menue_Screen.zeitlimit = ms; }

uint32_t Menue_Zeit_Verbraucht() { return Win95_Get_Zeit() - z.zeit_start; }

Menue_Icon* Menue_Get_Aktives_Icon() { return z.aktiv; }
int Menue_Modale_Ebene_Aktiv() { return z.modal ? 1 : 0; }
int Menue_Icon_Wird_Gezogen() { return z.gezogen ? 1 : 0; }
int Menue_Wippe_Verzoegerung() { return z.wippe_verzoegerung; }

void Menue_Aktiv_Vergessen() {
  aktiv_vergessen();
  zug_beenden();
}

void Menue_Check_Zuruecksetzen() {
  // The screen under an open help text goes with the screen being replaced.
  Hilfe_Text_Schliessen(1);
  z.info = INFO_KEINE;
  Menue_Glow_Vergessen();
  z.aktiv = nullptr;
  zug_beenden();
  z.zieh_hintergrund = Bitmap_Befreien(z.zieh_hintergrund);
  z.modal = z.stark_modal = false;
  z.modal_icon = nullptr;
  z.wippe_verzoegerung = WIPPE_START;
  z.wippe_dekrement = WIPPE_DEKREMENT;
  z.warte_loslassen = false;
  z.klick_passe = 0;
  z.gleich_wieder = false;
  // A press made on the screen before is not one for this screen.
  Maus_Klicks_Verwerfen();
  z.letzte_x = z.letzte_y = -1;
  Eingabe_Zustand.rad = 0;
}

uint32_t Menue_Ruhe_Ms(uint32_t hoechstens) {
  const Menue_Screen_Daten& s = Menue_Screen;
  Maus_Klick klick;
  // The glow paces its own frames; a press is taken within a few passes.
  if (z.gleich_wieder || z.klick_passe > 0 || s.runde_ende_anfrage || Maus_Klick_Ansehen(&klick)) return 0;
  if (Win95_Maustasten() != 0 || z.gezogen || s.hook) return std::min(hoechstens, MENUE_RUHE_KURZ_MS);
  const uint32_t jetzt = Win95_Get_Zeit();
  uint32_t ruhe = hoechstens;
  const auto bis = [&](uint32_t zeitpunkt) {
    const auto rest = static_cast<int32_t>(zeitpunkt - jetzt);
    ruhe = std::min(ruhe, rest > 0 ? static_cast<uint32_t>(rest) : 0u);
  };
  if (const Menue_Icon* a = z.aktiv) {
    const uint8_t option = Menue_Hilfe_Optionen();
    if (z.info == INFO_KEINE && (option & 0x3))
      bis(z.stoppuhr + INFO_MS + 1);
    else if (z.info == INFO_TEXT && (option & 0xC) && a->hilfe_nr >= 0)
      bis(z.stoppuhr + ((option & 0x8) ? SPRACHE_KURZ_MS : SPRACHE_MS) + 1);
  }
  if (const uint32_t limit = s.zeitlimit) {
    const uint64_t verbraucht = jetzt - z.zeit_start;
    const int laenge = Menue_Zeitbalken_Laenge(verbraucht, limit);
    if (laenge >= 639) return 0;
    // The first moment the bar is a pixel longer.
    const uint64_t naechste = (static_cast<uint64_t>(laenge + 1) * limit + 638) / 639;
    bis(z.zeit_start + static_cast<uint32_t>(naechste));
  }
  return ruhe;
}

void Menue_Nachricht_Oder_Ruhe(uint8_t letztes) {
  if (Win95_Nachricht_Holen() || letztes != CHECK_NICHTS) return;
  Win95_Auf_Eingabe_Warten(Menue_Ruhe_Ms(MENUE_RUHE_MS));
}

void Menue_Check_Icon_Weg(Menue_Icon* icon) {
  if (icon == nullptr) return;
  Menue_Glow_Icon_Weg(icon);
  if (z.aktiv == icon) z.aktiv = nullptr;
  if (z.gezogen == icon) zug_beenden();
  if (z.modal_icon == icon) z.modal_icon = nullptr;
}

bool Menue_Aufstellung_Aenderbar = false;

int Menue_Runde_Ende_Pruefen() {
  const Menue_Screen_Daten& s = Menue_Screen;
  if (s.runde_ende_anfrage) return 1;
  const Menue_Spiel_Anbindung& spiel = Menue_Spiel_Haken;
  const int team = s.manager;
  // Without a line-up assistant a short line-up is the manager's to settle,
  // once a screen lets him change it; an assistant fills it himself. He may
  // have the gaps filled from the squad, or play on short when he confirms it.
  const auto zu_wenige = [&] {
    return Menue_Aufstellung_Aenderbar && team >= 0 && spiel.Aufgestellte_Spieler(team) < 11 &&
           spiel.Kader_Groesse(team) > 10 && !spiel.Aufstellungs_Assistent(team);
  };
  if (zu_wenige() &&
      Menue_Requester(REQUESTER_FRAGE, team,
                      "Sie haben momentan weniger als ELF Spieler eingesetzt (dabei wurden die Probespieler nicht "
                      "mitgezählt, da sie nach dieser Runde wieder aus Ihrem Team entfernt werden). Sollen die freien "
                      "Plätze mit den besten verfügbaren Spielern aufgefüllt werden ?"_w,
                      "Lücken auffüllen"_w, "Nicht auffüllen"_w, 0))
    spiel.Aufstellung_Auffuellen(team);
  if (zu_wenige() &&
      !Menue_Requester(REQUESTER_FRAGE, team,
                       "Sie haben momentan weniger als ELF Spieler eingesetzt (dabei wurden die Probespieler nicht "
                       "mitgezählt, da sie nach dieser Runde wieder aus Ihrem Team entfernt werden). Möchten Sie "
                       "wirklich die Runde beenden und das nächste Spiel in Unterzahl bestreiten ?"_w,
                       nullptr, nullptr, 0))
    return 0;
  if (team >= 0) spiel.Aufstellung_Abschliessen(team);
  return 1;
}

uint8_t Menue_Icons_Check(int nummer) {
  if (!Menue_Ist_Initialisiert()) return CHECK_NICHTS;
  Menue_Screen_Daten& s = Menue_Screen;
  z.modal = z.stark_modal = false;
  z.modal_icon = nullptr;
  const uint32_t jetzt = Win95_Get_Zeit();
  if (jetzt - z.rad_zeit > 500) z.rad_zeit = 0;

  int mx = Maus_X(), my = Maus_Y();
  // What is held now drags and repeats; a click is a press from the queue,
  // each one once, where it was made, however short or long it was held.
  const int gehalten = Win95_Maustasten();
  if (s.hook) s.hook(mx, my, gehalten);
  int tasten = 0;
  Maus_Klick klick;
  if (Maus_Klick_Ansehen(&klick)) {
    if (!klick.runter || z.gezogen) {
      Maus_Klick_Nehmen();
      z.klick_passe = 0;
      if (!klick.runter) z.warte_loslassen = false;
    } else {
      tasten = klick.taste;
      mx = klick.x, my = klick.y;
      // A press from the queue is a new click: the last one was let go
      // before it, even where a list took that release.
      z.warte_loslassen = false;
      // Not taken by the time the icon under it is the active one: nobody wants it.
      if (++z.klick_passe > KLICK_PASSE_MAX) {
        Maus_Klick_Nehmen();
        z.klick_passe = 0;
        tasten = 0;
      }
    }
  } else if (z.aktiv && ist_value_icon(z.aktiv) && z.aktiv->laufzeit[1] == WIPPE_GEDRUECKT) {
    // An arrow held down goes on counting.
    tasten = gehalten & 1;
  }
  if (gehalten == 0) z.warte_loslassen = false;

  if (z.gezogen && (mx != z.letzte_x || my != z.letzte_y)) zug_bewegen(mx, my, gehalten);
  if (z.gezogen && !(gehalten & 1)) return fallen_lassen(mx, my);

  std::vector<Menue_Icon*> kandidaten;
  std::vector<Menue_Icon*> gluehende;
  // What the modal layers put over the screen, their panels that take no
  // mouse included: an icon under any of it is hidden there, and neither its
  // help nor a click reaches it. The layers from 24 up count on their own
  // over the layers below them.
  std::vector<const Menue_Icon*> deckel, deckel_stark;
  bool rad_sammlung = false;
  bool verlassen_geprueft = false;
  // Something is under the mouse, hidden icons aside: a right click there is
  // for that icon, even before it is the active one.
  bool unter_maus = false;
  const int rad = Eingabe_Zustand.rad;

  for (int e = MENUE_EBENEN - 1; e >= 0; --e) {
    if (e == 19 && !z.modal && rad != 0) {
      kandidaten.clear();
      for (int n = 0; n <= MENUE_ICON_MAX && static_cast<int>(kandidaten.size()) < KANDIDATEN_MAX; ++n) {
        Menue_Icon* i = s.icon[n];
        if (i && s.auf_schirm[n] && (i->flags & ICON_SCROLLBUTTON) && !(i->status & (STATUS_AUS | STATUS_GESPERRT)))
          kandidaten.push_back(i);
      }
      rad_sammlung = !kandidaten.empty();
      z.rad_zeit = jetzt;
      if (!rad_sammlung) Eingabe_Zustand.rad = 0;
    }
    if (e == 0) {
      uint8_t ergebnis = 0;
      zeitbalken(jetzt, &ergebnis);
      if (ergebnis) return ergebnis;
    }
    for (int slot = s.hoechster[e]; slot >= 0; --slot) {
      Menue_Icon* i = s.ebene[e][slot];
      if (i == nullptr || (i->status & STATUS_AUS)) continue;
      if (e >= MENUE_EBENE_MODAL && !(i->flags & ICON_VERSTECKT)) {
        deckel.push_back(i);
        if (e >= MENUE_EBENE_STARK_MODAL) deckel_stark.push_back(i);
      }
      if (i->flags & ICON_OHNE_MAUS) continue;

      // A press by number (a keyboard shortcut of the game loop).
      if (nummer != -1 && e < MENUE_EBENE_MODAL && !z.modal) {
        Menue_Icon* ziel = Menue_Screen_Icon_Aus_Nummer(nummer);
        if (ziel == nullptr) return CHECK_NICHTS;
        z.aktiv = ziel;
        if (nummer == MENUE_ICON_RUNDE_ENDE) {
          const uint8_t r = runde_ende();
          if (r) return r;
          nummer = -1;
          continue;
        }
        if (ziel->klick == nullptr) {
          aktiv_vergessen();
          return CHECK_NICHTS;
        }
        return klicken(ziel, 0, mx, my, true);
      }

      if (e >= MENUE_EBENE_STARK_MODAL) {
        if (!z.stark_modal) z.modal_icon = i;
        z.modal = z.stark_modal = true;
      } else if (e >= MENUE_EBENE_MODAL) {
        if (!z.stark_modal && !z.modal) z.modal_icon = i;
        z.modal = true;
      }

      if ((tasten & 2) && z.modal) {
        klick_genommen();
        // An icon of the modal screen with a menu of its own opens it; the
        // default button only answers right clicks elsewhere.
        if (Menue_Icon* a = modales_kontext_icon(mx, my)) {
          aktiv_vergessen();
          Menue_Icon_Glow_Loeschen();
          if (Menue_Kontextmenue* menue = a->kontext(a)) Liste_Popup(menue);
          warte_losgelassen();
          return CHECK_GEKLICKT;
        }
        Menue_Icon* m = z.modal_icon;
        Menue_Icon* d = (m && (m->flags & ICON_RECHTS_DEFAULT) && m->default_icon >= 0)
                            ? Menue_Screen_Icon_Aus_Nummer(m->default_icon)
                            : nullptr;
        if (d && (z.aktiv == nullptr || z.aktiv->kontext == nullptr) && d->klick) {
          d->klick(d, KLICK_LINKS);
          aktiv_vergessen();
          zug_beenden();
        }
        warte_losgelassen();
        return CHECK_MODAL;
      }

      bool ist_ueber = ueber(i, mx, my);

      if (!verlassen_geprueft && z.aktiv && !z.gezogen && e < MENUE_EBENE_MODAL) {
        verlassen_geprueft = true;
        Menue_Icon* a = z.aktiv;
        bool noch = im_clip(a, mx, my) && (((a->flags & ICON_PIXELGENAU) && !(a->flags & ICON_TEXT))
                                               ? pixel_gesetzt(a, mx, my)
                                               : mx >= z.aktiv_x && mx < z.aktiv_x + z.aktiv_w && my >= z.aktiv_y &&
                                                     my < z.aktiv_y + z.aktiv_h);
        if (!noch) {
          aktiv_vergessen();
          return CHECK_GEAENDERT;
        }
      }
      if (z.aktiv && ist_value_icon(z.aktiv) && !(tasten & 1)) pfeil_loslassen();

      if (ist_ueber && ((z.modal && e < MENUE_EBENE_MODAL && verdeckt(i, deckel)) ||
                        (z.stark_modal && e < MENUE_EBENE_STARK_MODAL && verdeckt(i, deckel_stark))))
        ist_ueber = false;
      unter_maus = unter_maus || ist_ueber;

      if (ist_ueber && !rad_sammlung) {
        if (static_cast<int>(kandidaten.size()) < KANDIDATEN_MAX)
          kandidaten.push_back(i);
        else
          Debug_Printf("Menue_Icons_Check: neue_gefunden zu klein!\n");
      }

      // The active icon and the icons of its glow group glow together.
      if (z.aktiv && !z.gezogen && (i->status & STATUS_GLUEHEN) && static_cast<int>(gluehende.size()) < GLUEHENDE_MAX &&
          !(z.modal && e < MENUE_EBENE_MODAL) &&
          (i == z.aktiv || (i->glow_gruppe != -1 && i->glow_gruppe == z.aktiv->glow_gruppe)))
        gluehende.push_back(i);

      int tasten_hier = tasten;
      if (s.runde_ende_anfrage) {
        tasten_hier |= 1;
        z.aktiv = Menue_Screen_Icon_Aus_Nummer(MENUE_ICON_RUNDE_ENDE);
        if (z.aktiv == nullptr) {
          s.runde_ende_anfrage = 0;
          return CHECK_RUNDE_ENDE;
        }
        i = z.aktiv;
        ist_ueber = true;
      }
      // While dragging, only letting go counts (the drop, above).
      if (z.gezogen || z.aktiv == nullptr || i != z.aktiv) continue;

      const bool rechts_ok = (i->flags & ICON_RECHTS_KLICK) || i->kontext;
      const int angenommen = tasten_hier & (rechts_ok ? 3 : 1);
      const bool ebene_ok = !z.modal || (e >= MENUE_EBENE_MODAL && e < MENUE_EBENE_STARK_MODAL && !z.stark_modal) ||
                            (e >= MENUE_EBENE_STARK_MODAL && z.stark_modal);
      if (!ist_ueber || !angenommen || !ebene_ok || (i->status & (STATUS_GESPERRT | STATUS_NIE_GEDRUECKT))) continue;
      if (z.warte_loslassen && !ist_value_icon(i) && !s.runde_ende_anfrage) continue;

      const Menue_Spiel_Anbindung& spiel = Menue_Spiel_Haken;
      if ((angenommen & 1) && i->nummer == MENUE_ICON_RUNDE_ENDE && spiel.Option_Bilder_Anzeigen()) {
        klick_genommen();
        const uint8_t r = runde_ende();
        if (r) return r;
        continue;
      }
      if ((angenommen & 2) && !(angenommen & 1) && i->kontext) {
        klick_genommen();
        aktiv_vergessen();
        Menue_Icon_Glow_Loeschen();
        if (Menue_Kontextmenue* menue = i->kontext(i)) Liste_Popup(menue);
        warte_losgelassen();
        return CHECK_GEKLICKT;
      }
      if (i->klick) {
        klick_genommen();
        return klicken(i, angenommen, mx, my, false);
      }
      if (i->flags & ICON_ZIEHBAR) {
        klick_genommen();
        zug_starten(i, mx, my);
        return CHECK_NICHTS;
      }
    }
  }

  // A right click on no icon at all opens the options menu. One on an icon
  // that is not yet the active one (the pointer came straight from another
  // icon) waits in the queue: this pass makes that icon active, and the next
  // one gives it the click.
  if ((tasten & 2) && z.aktiv == nullptr && z.modal_icon == nullptr && !unter_maus) {
    klick_genommen();
    info_schliessen();
    if (Menue_Kontextmenue* optionen = Menue_Optionen_Kontextmenue()) Liste_Popup(optionen);
    warte_losgelassen();
    return s.manager < 0 ? CHECK_RUNDE_ENDE : CHECK_GEKLICKT;
  }

  // One glow step per pass while the mouse rests; all of them when nothing is
  // active or the icon shows its info at once.
  Menue_Glow_Rechteck modal_rechteck{};
  if (z.modal_icon) modal_rechteck = {z.modal_icon->x, z.modal_icon->y, z.modal_icon->breite, z.modal_icon->hoehe};
  Menue_Icons_Gluehen(gluehende.data(), static_cast<int>(gluehende.size()),
                      z.aktiv == nullptr || (z.aktiv->flags & ICON_SOFORT_INFO),
                      z.modal && z.modal_icon ? &modal_rechteck : nullptr);
  z.gleich_wieder = !gluehende.empty() && Menue_Glow_Schritt_Holen() < GLOW_VOLL;

  // Choosing the icon under the mouse.
  if (kandidaten.empty()) {
    // The mouse left every icon: the glow fades.
    Menue_Icon_Glow_Schritt(nullptr, 1, nullptr, 0);
    aktiv_vergessen();
    z.stoppuhr = jetzt;
  } else {
    Menue_Icon* bester = nullptr;
    int64_t beste_wertung = 0;
    for (Menue_Icon* k : kandidaten) {
      int64_t w;
      if (rad_sammlung) {
        Menue_Icon* balken = (k->flags & ICON_SCROLLBUTTON) && k->default_icon >= 0
                                 ? Menue_Screen_Icon_Aus_Nummer(k->default_icon)
                                 : nullptr;
        w = balken ? abstand(mx, my, balken->x, balken->y, balken->breite, balken->hoehe) : 2000000;
      } else {
        w = abstand(mx, my, k->x, k->y, k->breite, k->hoehe) - static_cast<int64_t>(k->ebene) * 1000;
      }
      if (k->status & (STATUS_GESPERRT | STATUS_NIE_GEDRUECKT | STATUS_SCHATTIERT)) w += 2;
      if (bester == nullptr || w < beste_wertung) bester = k, beste_wertung = w;
    }
    if (z.aktiv && z.aktiv != bester) pfeil_loslassen();
    if (bester != z.aktiv || (bester->flags & ICON_DAUERAKTIV) || rad_sammlung) {
      if (bester != z.aktiv) z.gleich_wieder = true;
      if (!(bester->flags & ICON_DAUERAKTIV)) Menue_Icon_Glow_Schritt(nullptr, 1, nullptr, 0);
      z.aktiv = bester;
      // No mouse-over start or end here (Menue_Mouse_Over_Info): no icon of the
      // game has mouse-over pictures with a partner icon to redraw.
      z.aktiv_x = bester->x, z.aktiv_y = bester->y, z.aktiv_w = bester->breite, z.aktiv_h = bester->hoehe;
      if (rad_sammlung) {
        if (bester->flags & ICON_SCROLLBUTTON) Menue_Scrollbar_Schritt(bester, rad);
        z.aktiv = nullptr;
      }
      Eingabe_Zustand.rad = 0;
      z.stoppuhr = jetzt;
    }
  }
  info_weiter(jetzt);
  Menue_Mauszeiger_Waehlen(z.gezogen, z.aktiv, z.modal);
  if (Bitmap* seite = Menue_Screen_Seite()) Grafik_Ziel = seite;
  return CHECK_NICHTS;
}
