/*
 * Turns the place of a scrollbar's knob into a position in a larger content bitmap and redraws the
 * window onto that bitmap. A click, a wheel step or a drag ends in a knob coordinate; the
 * scrollbar's procedure multiplies its distance from the bar's start by a rate, stores the result
 * in the scrollscreen, copies that part of the content and shifts the icons lying on it. The
 * knob's coordinate is also kept in the manager's icon states, from where a reopened screen takes
 * it back. Lists without a content bitmap use the same knob and derive their first visible line
 * from it.
 */
#include "menu/menue_scroll.h"

#include <algorithm>
#include <cmath>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/screen.h"
#include "menu/menue.h"
#include "menu/menue_zeichnen.h"
#include "platform/debug.h"
#include "platform/maus.h"

namespace {

// Indexed by scrollscreen number. Each entry owns its rastport; position is the content offset in
// pixels, position_vorher the offset the icons were last moved to, with -1 for none yet.
Menue_Scrollscreen scrollscreens[MENUE_SCROLLSCREENS];

const Menue_Manager_Anbindung& haken = Menue_Manager_Haken;

// The flag decides whether the untyped daten may be read as scrollbar data. Null covers both a
// missing icon and one that is no scroll button, so callers need only one test.
Menue_Scrollbar_Daten* scroll_daten(const Menue_Icon* icon) {
  if (icon == nullptr || !(icon->flags & ICON_SCROLLBUTTON)) return nullptr;
  return static_cast<Menue_Scrollbar_Daten*>(icon->daten);
}

// A vertical bar has both x limits at -1; one set x limit makes the bar horizontal, and the y
// limits are then ignored.
bool horizontal(const Menue_Scrollbar_Daten* sc) { return sc->x_von != -1 || sc->x_bis != -1; }
int von(const Menue_Scrollbar_Daten* sc) { return horizontal(sc) ? sc->x_von : sc->y_von; }
int bis(const Menue_Scrollbar_Daten* sc) { return horizontal(sc) ? sc->x_bis : sc->y_bis; }
// The knob's left or top edge, not its middle. The limits from von and bis are meant for the same
// edge, so the knob's own size is already taken off the bar's length.
int achse(const Menue_Icon* b, const Menue_Scrollbar_Daten* sc) { return horizontal(sc) ? b->x : b->y; }

// Stores the pixel coordinate, not the content position, in the state that serves other buttons as
// on or off. Menue_Scrollbuttonpos_Zuweisen and Menue_Listen_Erste_Zeile read it back as pixels.
void wert_merken(const Menue_Icon* button, int pos) {
  const int team = Menue_Screen.manager;
  if (team >= 0 && button->nummer >= 0)
    haken.Manager_Icon_Button_An_Aus(team, button->nummer, static_cast<uint32_t>(pos));
}

// Null is allowed because a knob may have no bar on the screen.
void schalten(Menue_Icon* icon, bool an) {
  if (icon == nullptr) return;
  if (an) {
    icon->status &= static_cast<uint16_t>(~STATUS_AUS);
    icon->refresh = REFRESH_BITTE;
  } else {
    icon->status |= STATUS_AUS;
    if (icon->status & STATUS_HINTERGRUND) Menue_Screen_Icon_Hintergrund_Sichern(icon);
  }
}

}  // namespace

// Frees the content bitmaps and resets the positions, but leaves window sizes, flags and links to
// the knobs as they were set.
void Menue_Scrollscreens_Init() {
  for (Menue_Scrollscreen& ss : scrollscreens) {
    ss.rastport = Bitmap_Befreien(ss.rastport);
    ss.position_vorher = -1;
    ss.position = 0;
  }
}

Menue_Scrollscreen* Menue_Get_Scrollscreen(int nummer) {
  if (nummer < 0 || nummer >= MENUE_SCROLLSCREENS) {
    // -1 is the usual number for "no scrollscreen" and gives null without a message; other numbers
    // out of range are logged.
    if (nummer != -1) Debug_Printf("Menue_Get_Scrollscreen: nr falsch!\n");
    return nullptr;
  }
  return &scrollscreens[nummer];
}

// Creates the content bitmap on first use and hands out the same one until it is freed. Null comes
// back for an empty content size or a failed allocation, and the next call tries again.
Bitmap* Menue_Screen_Icon_Scroll_Bitmap(int nummer) {
  Menue_Scrollscreen* ss = Menue_Get_Scrollscreen(nummer);
  if (ss == nullptr) return nullptr;
  if (ss->rastport == nullptr) {
    const int t = Screen_Bits() == 15 ? 15 : 16;
    // The size is taken once: a later change of inhalt_breite or inhalt_hoehe has no effect until
    // Menue_Kill_Scrollscreen or Menue_Scrollscreens_Init has freed the bitmap.
    ss->rastport = ss->inhalt_breite > 0 && ss->inhalt_hoehe > 0
                       ? Bitmap_Anlegen(ss->inhalt_breite, ss->inhalt_hoehe, t)
                       : nullptr;
    if (ss->rastport == nullptr)
      Debug_Printf("Menue_Screen_Icon_Scroll_Bitmap: Kein Speicher f. Nr. %d (br=%d, ho=%d)\n", nummer,
                   ss->inhalt_breite, ss->inhalt_hoehe);
    else
      Debug_Printf("Scroll_RP Nr. %d belegt (br=%d,ho=%d), frei=%d\n", nummer, ss->inhalt_breite, ss->inhalt_hoehe, 0);
  }
  return ss->rastport;
}

// Removes the content, the icons on it, then bar and knob. With wiederherstellen the window's area
// on the page is painted over with its background as well.
void Menue_Kill_Scrollscreen(int nummer, int wiederherstellen) {
  Menue_Scrollscreen* ss = nummer >= 0 && nummer < MENUE_SCROLLSCREENS ? &scrollscreens[nummer] : nullptr;
  if (ss == nullptr) {
    Debug_Printf("Menue_Kill_Scrollscreen: nr falsch!\n");
    return;
  }
  if (ss->rastport) {
    Debug_Printf("Scroll_RP Nr. %d befreit (br=%d,ho=%d), frei=%d\n", nummer, ss->inhalt_breite, ss->inhalt_hoehe, 0);
    ss->rastport = Bitmap_Befreien(ss->rastport);
  }
  // With -1 the next Menue_Scrollscreen_Icons_Verschieben only notes the position; an old value
  // would shift freshly placed icons by a difference that no longer means anything.
  ss->position_vorher = -1;
  ss->position = 0;
  Menue_Screen_Daten& s = Menue_Screen;
  for (int e = 0; e < MENUE_EBENEN; ++e)
    for (int slot = s.hoechster[e]; slot >= 0; --slot)
      if (Menue_Icon* i = s.ebene[e][slot]; i && i->scrollscreen == nummer) Menue_Screen_Icon_Loeschen(-1, i, 0);
  if (ss->scrollbutton >= 0 && ss->scrollbutton <= MENUE_ICON_MAX) {
    if (Menue_Icon* button = s.icon[ss->scrollbutton]) {
      // The bar is known only through the knob's default_icon, so it is removed before the knob.
      if (button->default_icon >= 0 && button->default_icon <= MENUE_ICON_MAX && s.auf_schirm[button->default_icon])
        Menue_Screen_Icon_Loeschen(button->default_icon, nullptr, 0);
      if (s.auf_schirm[button->nummer]) Menue_Screen_Icon_Loeschen(-1, button, 0);
    }
  }
  if (wiederherstellen) {
    Bitmap* seite = Menue_Screen_Seite();
    // Flag 0x8 (clear the background rastport first) is left out: no scrollscreen has one.
    Bitmap* hg = ss->hintergrund_slave >= 0 ? Menue_Get_Slave_Rastport(ss->hintergrund_slave) : nullptr;
    // The slave picture holds just the window's background, starting at its own corner 0, 0.
    if (hg)
      Bitmap_Blit(hg, 0, 0, ss->fenster_breite, ss->fenster_hoehe, seite, ss->fenster_x, ss->fenster_y);
    else
      Menue_Blit_Offset(seite, ss->fenster_x, ss->fenster_y, ss->fenster_breite, ss->fenster_hoehe, 0, 0);
  }
}

// Creates the bitmap if there is none yet, so it can be called before the first drawing.
void Menue_Scrollscreen_Leeren(int nummer) {
  Menue_Scrollscreen* ss = Menue_Get_Scrollscreen(nummer);
  Bitmap* rp = Menue_Screen_Icon_Scroll_Bitmap(nummer);
  if (ss == nullptr || rp == nullptr) return;
  // At least the window's height is cleared, since that much is shown even for short content: a
  // length of 120 in a window of 200 clears 200 rows. Rows below that keep their old pixels.
  const int hoehe = (ss->flags & SCROLLSCREEN_HORIZONTAL) ? ss->fenster_hoehe : std::max(ss->laenge, ss->fenster_hoehe);
  Bitmap_Rechteck_Fuellen(rp, 0, 0, rp->breite, hoehe, 0);
}

// Computes the rate, the content pixels per 100 knob pixels, and shows or hides knob and bar to
// match. It must run again when laenge changes; Menue_Abs_Balkenpos does so at each movement.
void Menue_Scrollscreen_Rasterbreite_Festlegen(int nummer, int scrollbutton) {
  Menue_Scrollscreen* ss = Menue_Get_Scrollscreen(nummer);
  if (ss == nullptr) {
    Debug_Printf("Menue_Scrollscreen_sc->Rasterbreite_Festlegen: ss=NULL\n");
    return;
  }
  Menue_Icon* button = Menue_Screen_Icon_Aus_Nummer(scrollbutton);
  Menue_Scrollbar_Daten* sc = scroll_daten(button);
  if (sc == nullptr) {
    Debug_Printf("Menue_Scrollscreen_Rasterbreite_Festlegen: scrollbutton_icon=NULL\n");
    return;
  }
  Menue_Icon* balken = button->default_icon >= 0 ? Menue_Screen_Icon_Aus_Nummer(button->default_icon) : nullptr;
  const bool quer = ss->flags & SCROLLSCREEN_HORIZONTAL;
  const int fenster = quer ? ss->fenster_breite : ss->fenster_hoehe;
  const int spanne = bis(sc) - von(sc);
  if (fenster < ss->laenge - ss->erste_zeile && spanne > 0) {
    // Content of 500 in a window of 200 leaves 300 pixels to scroll; over a knob path of 150 that
    // is a rate of 200, so the knob at its end shows the last 200 pixels.
    sc->rate = static_cast<float>(ss->laenge - fenster) * 100.0f / static_cast<float>(spanne);
    schalten(button, true);
    schalten(balken, true);
  } else {
    // Nothing to scroll (or a bar without length): the bar goes away.
    sc->rate = 0;
    ss->position = 0;
    schalten(button, false);
    schalten(balken, false);
  }
}

// Declares the current position as already applied, so that the next
// Menue_Scrollscreen_Icons_Verschieben leaves the icons alone instead of shifting them by the
// change so far.
void Menue_Dynamischen_Scrollbar_Korrigieren(Menue_Scrollscreen* ss) {
  if (ss == nullptr) {
    Debug_Printf("Menue_Dynamischen_Scrollbar_Korrigieren: ss==NULL\n");
    return;
  }
  ss->position_vorher = ss->position;
}

// Takes a knob coordinate and returns the content position, which it also stores if the bar has a
// scrollscreen. Without one the rate already in sc is used.
int32_t Menue_Abs_Balkenpos(Menue_Icon* button, int32_t wert) {
  Menue_Scrollbar_Daten* sc = scroll_daten(button);
  if (sc == nullptr) {
    Debug_Printf("Menue_Abs_Balkenpos: sc=NULL!\n");
    return 0;
  }
  Menue_Scrollscreen* ss = Menue_Get_Scrollscreen(sc->scrollscreen);
  if (ss) Menue_Scrollscreen_Rasterbreite_Festlegen(sc->scrollscreen, button->nummer);
  int32_t versatz = wert - von(sc);
  if (versatz < 0 || versatz > bis(sc) - von(sc)) {
    Debug_Printf("Menue_Abs_Balkenpos: Scrollbutton-Pos falsch!\n");
    // The upper bound is kept at 0 or more because std::clamp needs its limits in order, even for
    // a bar whose end lies before its start.
    versatz = std::clamp(versatz, 0, std::max(0, bis(sc) - von(sc)));
  }
  // With a bar starting at 100 and a rate of 200, a knob at 130 gives 30 * 200 / 100 = 60.
  const int32_t pos = static_cast<int32_t>(std::lround(static_cast<double>(versatz) * sc->rate / 100.0));
  if (ss) ss->position = pos;
  return pos;
}

// Puts the knob at its remembered place when a screen is built. It neither draws nor calls the
// scroll procedure, so the content position is not updated here.
void Menue_Scrollbuttonpos_Zuweisen(Menue_Icon* button) {
  if (button == nullptr) {
    Debug_Printf("Menue_Scrollbuttonpos_Zuweisen: icon==NULL!\n");
    return;
  }
  Menue_Scrollbar_Daten* sc = scroll_daten(button);
  if (sc == nullptr) return;
  int pos = achse(button, sc);
  const int team = Menue_Screen.manager;
  // Without the managers' icon states the knob keeps the place the screen gave it.
  if (team >= 0 && Menue_Manager_Icons_Gesetzt())
    pos = static_cast<int>(haken.Manager_Icon_Button_Lesen(team, button->nummer));
  // A remembered place may not fit this bar: a state of 0 on a bar from 100 to 200 puts the knob
  // at 100.
  pos = std::clamp(pos, std::min(von(sc), bis(sc)), std::max(von(sc), bis(sc)));
  if (horizontal(sc)) {
    button->x = static_cast<int16_t>(pos);
    // Sets the coordinate across the scroll direction; -1 keeps the one the icon has.
    if (sc->y_balken != -1) button->y = sc->y_balken;
  } else {
    button->y = static_cast<int16_t>(pos);
    if (sc->x_balken != -1) button->x = sc->x_balken;
  }
}

// The common way for clicks and wheel steps to move the knob. Places beyond the bar are cut to its
// ends, and the scroll procedure runs even if the knob stays where it was.
void Menue_Scrollbutton_Setzen(Menue_Icon* button, int pos) {
  Menue_Scrollbar_Daten* sc = scroll_daten(button);
  if (sc == nullptr) return;
  pos = std::clamp(pos, std::min(von(sc), bis(sc)), std::max(von(sc), bis(sc)));
  // Must come before the move, while the coordinates still name the old place. The background at
  // the new place is then saved before the knob is drawn, or the knob itself would end up in it.
  if (Menue_Screen_Icon_Hintergrund_Wurde_Gesichert(button)) Menue_Screen_Icon_Hintergrund_Zeichnen(button);
  if (horizontal(sc))
    button->x = static_cast<int16_t>(pos);
  else
    button->y = static_cast<int16_t>(pos);
  if (Menue_Screen_Icon_Hintergrund_Holen(button)) Menue_Screen_Icon_Hintergrund_Sichern(button);
  Menue_Icon_Blit(button);
  button->refresh = 0;
  // Stored before the procedure runs, because Menue_Listen_Erste_Zeile reads the knob's place from
  // this state and would otherwise count from the old one.
  wert_merken(button, pos);
  if (sc->prozedur) sc->prozedur(button, -1, 0);
}

// Bar and knob name each other through default_icon; here the bar finds its knob.
void Menue_Scrollbar_Klick(Menue_Icon* balken, uint32_t) {
  if (balken == nullptr) {
    Debug_Printf("Menue_Scrollbar_Klick: icon=NULL!");
    return;
  }
  Menue_Icon* button = balken->default_icon >= 0 ? Menue_Screen_Icon_Aus_Nummer(balken->default_icon) : nullptr;
  Menue_Scrollbar_Daten* sc = scroll_daten(button);
  if (sc == nullptr) {
    Debug_Printf("Menue_Scrollbar_Klick: Kein Scr_Icon!\n");
    return;
  }
  if (button->status & (STATUS_GESPERRT | STATUS_NIE_GEDRUECKT)) return;
  const int maus = horizontal(sc) ? Maus_X() : Maus_Y();
  const int halb = (horizontal(sc) ? button->breite : button->hoehe) / 2;
  // Centres the knob on the mouse: a click at 150 with a knob 20 high puts its top at 140.
  Menue_Scrollbutton_Setzen(button, maus - halb);
}

// Knob pixels per wheel notch. At a rate of 200 that is 15, which moves the content by 30 pixels;
// dividing by the rate keeps the content's step near 30 for short and long contents alike.
int Menue_Scroll_Radschritt(const Menue_Icon* button) {
  const Menue_Scrollbar_Daten* sc = scroll_daten(button);
  int rate = 50;
  if (sc) {
    // The cap keeps a notch at 12 knob pixels or more, so with very long content the step in the
    // content grows.
    rate = std::min(static_cast<int>(std::lround(sc->rate)), 250);
    // These two rates of bars without a scrollscreen are replaced after the cap and so may exceed
    // it: 1 gives 3000 / 400 = 7 pixels, 100 gives 10.
    if (sc->scrollscreen < 0 && rate == 1) rate = 400;
    if (sc->scrollscreen < 0 && rate == 100) rate = 300;
  }
  // A bar with a rate that rounds to 0 has nothing to scroll.
  return rate > 0 ? 3000 / rate : 0;
}

// The sign of raster gives the direction, and Menue_Scrollbutton_Setzen stops the knob at the
// bar's ends.
void Menue_Scrollbar_Schritt(Menue_Icon* button, int raster) {
  Menue_Scrollbar_Daten* sc = scroll_daten(button);
  if (sc == nullptr) return;
  Menue_Scrollbutton_Setzen(button, achse(button, sc) + raster * Menue_Scroll_Radschritt(button));
}

// The scroll procedure for bars with a scrollscreen: it first brings the position up to date, then
// redraws, since the blit reads only ss->position.
void Menue_Universale_Scroll_Prozedur(Menue_Icon* button, int32_t, uint32_t) {
  if (button == nullptr) {
    Debug_Printf("Menue_Universale_Scroll_Prozedur: s_icon==NULL!\n");
    return;
  }
  Menue_Scrollbar_Daten* sc = scroll_daten(button);
  if (sc == nullptr) {
    Debug_Printf("Menue_Universale_Scroll_Prozedur: s_icon ohne scrollbar_type!\n");
    return;
  }
  Menue_Scrollscreen* ss = Menue_Get_Scrollscreen(sc->scrollscreen);
  if (ss == nullptr) return;
  Menue_Abs_Balkenpos(button, achse(button, sc));
  // A scrollscreen's own blit replaces the whole standard one, including the shifting of the icons
  // that the standard one does at its end.
  if (ss->blit)
    ss->blit(sc->scrollscreen);
  else
    Menue_Universale_Scroll_Blit_Prozedur(sc->scrollscreen);
}

// Draws in layers: background, the visible part of the content, then the icons lying over the
// window.
void Menue_Universale_Scroll_Blit_Prozedur(int nummer) {
  if (nummer < 0 || nummer >= MENUE_SCROLLSCREENS) {
    Debug_Printf("Menue_Universale_Scroll_Prozedur: pseudonr ungültig!\n");
    return;
  }
  Menue_Scrollscreen* ss = &scrollscreens[nummer];
  Bitmap* rp = Menue_Screen_Icon_Scroll_Bitmap(nummer);
  Bitmap* seite = Menue_Screen_Seite();
  if (rp && seite) {
    const int zx = ss->fenster_x + ss->rand_x, zy = ss->fenster_y + ss->rand_y;
    Bitmap* hg = ss->hintergrund_slave >= 0 ? Menue_Get_Slave_Rastport(ss->hintergrund_slave) : nullptr;
    // With flag 0x4 the content is copied transparently, so the background has to be renewed first
    // or the previous content would show through the gaps.
    if (hg)
      Bitmap_Blit(hg, 0, 0, ss->fenster_breite, ss->fenster_hoehe, seite, ss->fenster_x, ss->fenster_y);
    else if (ss->flags & 0x4)
      Menue_Blit_Offset(seite, ss->fenster_x, ss->fenster_y, ss->fenster_breite, ss->fenster_hoehe, 0, 0);
    const bool quer = ss->flags & SCROLLSCREEN_HORIZONTAL;
    ((ss->flags & 0x4) != 0) ? Bitmap_Blit_Transparent(rp, quer ? ss->position : 0, quer ? 0 : ss->position,
                                                       ss->fenster_breite, ss->fenster_hoehe, seite, zx, zy)
                             : Bitmap_Blit(rp, quer ? ss->position : 0, quer ? 0 : ss->position, ss->fenster_breite,
                                           ss->fenster_hoehe, seite, zx, zy);
    // These icons overlap the window and have just been painted over by the copy.
    for (int16_t n : ss->ueber_icons)
      if (n >= 0 && n <= MENUE_ICON_MAX && Menue_Screen.auf_schirm[n]) Menue_Icon_Blit(Menue_Screen.icon[n]);
  }
  Menue_Scrollscreen_Icons_Verschieben(nummer);
}

// Moves the icons by the difference to the last applied position, so they must have been placed to
// match the position noted on the first call.
void Menue_Scrollscreen_Icons_Verschieben(int nummer) {
  Menue_Scrollscreen* ss = Menue_Get_Scrollscreen(nummer);
  if (ss == nullptr) return;
  if (ss->position_vorher == -1) {
    ss->position_vorher = ss->position;
    return;
  }
  const int delta = ss->position - ss->position_vorher;
  ss->position_vorher = ss->position;
  if (delta == 0) return;
  Menue_Screen_Daten& s = Menue_Screen;
  // Icons on the topmost level are left out and keep their place.
  for (int e = 0; e < MENUE_EBENEN - 1; ++e)
    for (int slot = s.hoechster[e]; slot >= 0; --slot) {
      Menue_Icon* i = s.ebene[e][slot];
      if (i == nullptr || i->scrollscreen != nummer) continue;
      // Icons move against the scrolling: from position 40 to 60 an icon at y 150 goes to 130.
      if (ss->flags & SCROLLSCREEN_HORIZONTAL)
        i->x = static_cast<int16_t>(i->x - delta);
      else
        i->y = static_cast<int16_t>(i->y - delta);
    }
}

// Maps a value from one range to another in whole percent. The value is not cut to its range, and
// an empty source range gives nach_min.
int32_t Menue_Scroll_Verhaeltnis(int32_t wert, int direkt, int32_t von_min, int32_t von_max, int32_t nach_min,
                                 int32_t nach_max) {
  const int64_t spanne = static_cast<int64_t>(von_max) - von_min;
  // Reverses the direction for ranges that start at 1: in 1 to 10 a 3 becomes 8.
  if (!direkt) wert = von_max - wert + 1;
  // The division drops fractions: 3 in 0 to 7 counts as 42 percent, which on 0 to 200 gives 84.
  const int64_t prozent = spanne > 0 ? (static_cast<int64_t>(wert) - von_min) * 100 / spanne : 0;
  return static_cast<int32_t>(std::floor(nach_min + static_cast<double>(nach_max - nach_min) * prozent / 100.0 + 0.5));
}

// Finds the knob coordinate for a value and stores it for the given team without moving the knob.
// A button_nr other than -1 takes precedence over the button passed in.
int32_t Menue_Wert_In_Scrollpos_Umrechnen(int team, int button_nr, Menue_Icon* button, int32_t wert, int32_t wert_min,
                                          int32_t wert_max, int32_t pixel_min, int32_t pixel_max) {
  if (button_nr != -1) button = Menue_Screen_Icon_Aus_Nummer(button_nr);
  Menue_Scrollbar_Daten* sc = scroll_daten(button);
  if (sc == nullptr) {
    Debug_Printf("Menue_Wert_In_Scrollpos_Umrechnen: scr==NULL!\n");
    return 0;
  }
  // -1 stands for the bar's own limits, here and in the reverse conversion.
  if (pixel_min == -1) pixel_min = von(sc);
  if (pixel_max == -1) pixel_max = bis(sc);
  const int64_t wspanne = static_cast<int64_t>(wert_max) - wert_min;
  const double prozent = wspanne != 0 ? static_cast<double>(wert - wert_min) * 100.0 / static_cast<double>(wspanne) : 0;
  // A value of 25 in 0 to 100 on a bar from 100 to 300 gives 150. Adding 0.5 before floor rounds
  // to the nearest pixel, also below zero.
  const int32_t pos = static_cast<int32_t>(std::floor(pixel_min + (pixel_max - pixel_min) * prozent / 100.0 + 0.5));
  if (team >= 0 && button->nummer >= 0)
    haken.Manager_Icon_Button_An_Aus(team, button->nummer, static_cast<uint32_t>(pos));
  return pos;
}

// The reverse of Menue_Wert_In_Scrollpos_Umrechnen, read from where the knob stands now. A bar
// with fewer pixels than values cannot reach each value: 0 to 1000 over 100 pixels goes in steps
// of 10.
int32_t Menue_Scrollpos_In_Wert_Umrechnen(int button_nr, Menue_Icon* button, int32_t wert_min, int32_t wert_max,
                                          int32_t pixel_min, int32_t pixel_max) {
  if (button_nr != -1) button = Menue_Screen_Icon_Aus_Nummer(button_nr);
  if (button == nullptr) {
    Debug_Printf("Menue_Scrollpos_In_Wert_Umrechnen: scroll_icon==NULL!\n");
    return 0;
  }
  Menue_Scrollbar_Daten* sc = scroll_daten(button);
  if (sc == nullptr) {
    Debug_Printf("Menue_Scrollpos_In_Wert_Umrechnen: scr==NULL!\n");
    return 0;
  }
  if (pixel_min == -1) pixel_min = von(sc);
  if (pixel_max == -1) pixel_max = bis(sc);
  // Avoids a division by zero; the result is then 0, even where wert_min is not.
  if (pixel_max == pixel_min) return 0;
  const double anteil = static_cast<double>(achse(button, sc) - pixel_min) * 100.0 / (pixel_max - pixel_min);
  return static_cast<int32_t>(std::floor(wert_min + (static_cast<double>(wert_max) - wert_min) * anteil / 100.0 + 0.5));
}

// Joins a bar and a knob into a vertical list scrollbar. The rate is not set here but by
// Menue_Listen_Erste_Zeile, once the number of lines is known.
void Menue_Listen_Scrollbar(Menue_Icon* balken, Menue_Icon* knauf, Menue_Scrollbar_Daten* sc,
                            Menue_Scroll_Prozedur prozedur) {
  if (balken == nullptr || knauf == nullptr || sc == nullptr) return;
  knauf->flags |= ICON_SCROLLBUTTON | ICON_ZIEHBAR;
  // Only the pointer is kept, so sc has to live as long as the knob is in use.
  knauf->daten = sc;
  knauf->default_icon = balken->nummer;
  knauf->x = static_cast<int16_t>(balken->x + (balken->breite - knauf->breite) / 2);
  knauf->y = balken->y;
  // The knob lies over its bar.
  if (knauf->ebene <= balken->ebene) knauf->ebene = static_cast<uint8_t>(balken->ebene + 1);
  *sc = Menue_Scrollbar_Daten{};
  // Fields not set from here on have the type's defaults. Without that reset, x limits left from
  // earlier use would make horizontal treat the bar as a horizontal one.
  sc->prozedur = prozedur;
  sc->y_von = balken->y;
  // The lowest place of the knob's top edge: a bar at 100, 200 high, with a knob of 20 ends at
  // 280.
  sc->y_bis = static_cast<int16_t>(balken->y + std::max(0, balken->hoehe - knauf->hoehe));
  sc->x_balken = knauf->x;
  balken->klick = &Menue_Scrollbar_Klick;
  balken->default_icon = knauf->nummer;
}

// Chosen so that a notch moves about one line, as far as the cap in Menue_Scroll_Radschritt
// allows: 5 hidden lines over 100 pixels give 150, so 20 pixels. The floor of 1.5 rounds to 2 and
// avoids 0, which stops the wheel, and the specially treated 1. spanne must not be 0.
float Menue_Listen_Radrate(int mehr, int spanne) {
  // The wheel moves 3000 / rate pixels a notch.
  return std::max(1.5f, 3000.0f * static_cast<float>(mehr) / static_cast<float>(spanne));
}

// Returns the index of the first visible line, from 0 to the number of hidden lines, and sets the
// wheel's rate on the way.
int Menue_Listen_Erste_Zeile(int team, int knauf, Menue_Scrollbar_Daten* sc, int zeilen, int sichtbar) {
  if (sc == nullptr) return 0;
  const int spanne = sc->y_bis - sc->y_von, mehr = zeilen - sichtbar;
  if (mehr <= 0 || spanne <= 0) {
    // A rate of 0 makes Menue_Scroll_Radschritt return 0, so the wheel leaves the knob in place.
    sc->rate = 0;
    return 0;
  }
  sc->rate = Menue_Listen_Radrate(mehr, spanne);
  int pos = sc->y_von;
  // Without the managers' icon states the knob stands where the screen put it.
  if (team >= 0 && Menue_Manager_Icons_Gesetzt())
    pos = static_cast<int32_t>(haken.Manager_Icon_Button_Lesen(team, knauf));
  else if (const Menue_Icon* k = Menue_Screen_Icon_Ist_Vorhanden(knauf) ? Menue_Screen_Icon_Aus_Nummer(knauf) : nullptr)
    pos = k->y;
  pos = std::clamp(pos, static_cast<int>(sc->y_von), static_cast<int>(sc->y_bis));
  // Adding half the span rounds to the nearest line. With 30 lines, 25 visible and a bar from 100
  // to 200, a knob at 130 gives (150 + 50) / 100 = 2, and at 200 it gives 5, the last full page.
  return ((pos - sc->y_von) * mehr + spanne / 2) / spanne;
}
