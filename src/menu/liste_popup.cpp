#include "menu/liste_popup.h"

#include <algorithm>

#include "graphics/bitmap.h"
#include "graphics/grafik_bild.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/grafik_filter.h"
#include "graphics/text.h"
#include "host/clock.h"
#include "host/input.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_zeichnen.h"
#include "platform/anzeige.h"
#include "platform/debug.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "graphics/mauszeiger.h"
#include "platform/timer.h"

namespace {

// The list whose panel is up (the parent while a submenu is open beside it).
const Menue_Kontextmenue* offene_liste = nullptr;

constexpr int SCHIRM_BREITE = 640, SCHIRM_HOEHE = 480;
constexpr int SCHIRM_RAND = 4;  // the page left beside a list at its edge
constexpr int POPUP_FONT = 0;
constexpr int ZEIGER_WARTEN = 5, ZEIGER_NORMAL = 0;
// Layout in panel pixels. Text positions name the baseline; a row's band
// starts TEXT_OBEN rows above it.
constexpr int KOPF_MIT_TITEL = 32, KOPF_OHNE_TITEL = 13;
constexpr int ERSTE_ZEILE_MIT_TITEL = 36, ERSTE_ZEILE_OHNE_TITEL = 16;
constexpr int ZEILE = 13, TRENNER = 8, TRENNER_TIEFE = 7;
constexpr int TEXT_OBEN = 10, TREFFER_HOEHE = 12;
constexpr int RAND_HAUPT = 45, RAND_UNTER = 30, RAND_BILD = 18;
constexpr int DAUMEN = 12, DAUMEN_X = 20;
constexpr int TAB_MARKE = 6, TAB_TEXT = 20, TAB_TEXT_BILD = 38;
constexpr int UNTER_HOEHER = 6;
// The screen is saved a little further down than the panel reaches.
constexpr int SCHIRM_ZUSATZ = 10;
constexpr int AUFROLL_ZEILEN = 10;
constexpr uint32_t AUFROLL_PAUSE_MS = 3;

// Mark characters of the popup font.
constexpr int PUNKT_AUS = 128, PUNKT_AN = 134, HAKEN_AUS = 143, HAKEN_AN = 144, PFEIL = 135;

struct Panel {
  Menue_Kontextmenue* liste = nullptr;
  bool unter = false;
  Font* font = nullptr;
  int tiefe = 16;
  int x = 0, y = 0, w = 0, h = 0;
  Bitmap* schirm = nullptr;       // the screen under the panel
  Bitmap* hintergrund = nullptr;  // blurred or darkened copy of it
  Bitmap* arbeit = nullptr;       // the rows are drawn here, then shown
  Bitmap* daumen[KONTEXT_EINTRAEGE] = {};
  int zeile_y[KONTEXT_EINTRAEGE] = {};  // baseline of each row, -1 for an entry without one
  int hover = -1;                       // the row and buttons of the last drawing
  int tasten = 0;
  // A submenu's parent: where it stands and the screen it saved under it.
  const Bitmap* eltern_schirm = nullptr;
  int eltern_x = 0, eltern_y = 0;
};

// How a list's loop ended.
struct Lauf {
  int nach_schluss = -1;        // entry whose item procedure runs once the list is closed
  int schluss = -2;             // what the close procedure gets; -2: no enabled entry was chosen
  bool gewaehlt_zu = false;     // a choice closed the list
  bool alles_zu = false;        // the whole menu closes (from a submenu: its screen is back already)
  bool unter_prozedur = false;  // a submenu ran its choice's item procedure after closing
};

// The parent's row that the open submenu belongs to (screen coordinates).
struct Zeile_Rechteck {
  int x = 0, y = 0, w = 0, h = 0;
};
Zeile_Rechteck eltern_zeile;
// Set by a submenu that ran its choice's item procedure after closing.
bool untermenue_prozedur_lief = false;

bool hat_text(const Menue_Kontextmenue* k, int i) { return k->text[i] != nullptr; }

bool hat_bilder(const Menue_Kontextmenue* k) {
  for (int i = 0; i < KONTEXT_EINTRAEGE; ++i)
    if (hat_text(k, i) && k->bild[i]) return true;
  return false;
}

uint32_t farbe(const Panel& p, int r, int g, int b) { return Grafik_Farbe_Tiefe(p.tiefe, r * 17, g * 17, b * 17); }

// One window message; when there was none, a wait for the next input.
void pumpen() {
  const uint32_t vorher = Win95_Get_Zeit();
  if (Win95_Nachricht_Holen()) return;
  // Nothing came: a wait for the next input, at most as long as the opening
  // and closing of submenus may be late.
  Win95_Auf_Eingabe_Warten(25);
  // A clock that stands still (the tests' own) moves on by a step.
  if (Win95_Get_Zeit() == vorher) Win95_Sleep_Eins();
}

// A 12 x 12 thumbnail of each entry picture: a picture of that size as it
// is, any other fitted (averaged down, or scaled up).
void daumen_machen(Panel& p) {
  const Menue_Kontextmenue* k = p.liste;
  for (int i = 0; i < KONTEXT_EINTRAEGE; ++i) {
    const Bitmap* b = k->bild[i];
    if (!hat_text(k, i) || b == nullptr || b->bits != p.tiefe) continue;
    if (b->breite == DAUMEN && b->hoehe == DAUMEN) {
      Bitmap* d = b->maske ? Bitmap_Anlegen_Maske(DAUMEN, DAUMEN, p.tiefe) : Bitmap_Anlegen(DAUMEN, DAUMEN, p.tiefe);
      if (d == nullptr) continue;
      Bitmap_Blit(b, 0, 0, DAUMEN, DAUMEN, d, 0, 0);
      Bitmap_Maske_Kopieren(b, 0, 0, DAUMEN, DAUMEN, d, 0, 0);
      p.daumen[i] = d;
      continue;
    }
    // The entry's picture stays the caller's: a copy is fitted.
    Bitmap* kopie = Bitmap_Anlegen(b->breite, b->hoehe, p.tiefe);
    if (kopie == nullptr) continue;
    Bitmap_Blit(b, 0, 0, b->breite, b->hoehe, kopie, 0, 0);
    p.daumen[i] = Grafik_Bild_Einpassen(kopie, DAUMEN, DAUMEN);
  }
}

void daumen_frei(Panel& p) {
  for (Bitmap*& d : p.daumen) d = Bitmap_Befreien(d);
}

void groesse_und_zeilen(Panel& p) {
  const Menue_Kontextmenue* k = p.liste;
  int breit = k->titel ? Text_Breite(p.font, k->titel) : 0;
  int hoehe = k->titel ? KOPF_MIT_TITEL : KOPF_OHNE_TITEL;
  int y = k->titel ? ERSTE_ZEILE_MIT_TITEL : ERSTE_ZEILE_OHNE_TITEL;
  for (int i = 0; i < KONTEXT_EINTRAEGE; ++i) {
    p.zeile_y[i] = -1;
    if (!hat_text(k, i)) continue;
    breit = std::max(breit, static_cast<int>(Text_Breite(p.font, k->text[i])));
    p.zeile_y[i] = y;
    hoehe += ZEILE;
    y += ZEILE;
    if (k->status[i] & EINTRAG_TRENNER) hoehe += TRENNER, y += TRENNER;
  }
  p.w = breit + (hat_bilder(k) ? RAND_BILD : 0) + (p.unter ? RAND_UNTER : RAND_HAUPT);
  p.h = hoehe;
}

// A list pushed back from the page's right or bottom edge keeps a little of
// the page beside it: flush against the window's edge its last row looked
// like one of many running off it.
void einpassen(Panel& p) {
  p.x = std::max(0, std::min(p.x, SCHIRM_BREITE - SCHIRM_RAND - p.w));
  p.y = std::max(0, std::min(p.y, SCHIRM_HOEHE - SCHIRM_RAND - p.h));
}

int zeile_unter(const Panel& p, int mx, int my) {
  for (int i = 0; i < KONTEXT_EINTRAEGE; ++i) {
    if (p.zeile_y[i] < 0) continue;
    const int oben = p.y + p.zeile_y[i] - TEXT_OBEN;
    if (mx >= p.x + 1 && mx < p.x + p.w - 1 && my >= oben && my < oben + TREFFER_HOEHE) return i;
  }
  return -1;
}

bool im_panel(const Panel& p, int mx, int my) { return mx >= p.x && mx < p.x + p.w && my >= p.y && my < p.y + p.h; }

// The mark of an entry; `umgekehrt` shows the other one of its pair, as the
// click would leave it.
int marke(uint16_t status, bool umgekehrt) {
  if (status & EINTRAG_PUNKT) return ((status & EINTRAG_MARKIERT) != 0) != umgekehrt ? PUNKT_AN : PUNKT_AUS;
  if (status & EINTRAG_HAKEN) return ((status & EINTRAG_MARKIERT) != 0) != umgekehrt ? HAKEN_AN : HAKEN_AUS;
  return ' ';
}

void zeile_zeichnen(Panel& p, int i, bool gehovert, bool gedrueckt) {
  const Menue_Kontextmenue* k = p.liste;
  const uint16_t st = k->status[i];
  const int y = p.zeile_y[i];
  const int tab_text = hat_bilder(k) ? TAB_TEXT_BILD : TAB_TEXT;
  const int pfeil = k->untermenue[i] ? PFEIL : ' ';
  const int mark = marke(st, gedrueckt);
  const char* text = k->text[i];
  uint32_t f = farbe(p, 8, 8, 8);
  if (gehovert && !(st & EINTRAG_OHNE_HELL))
    f = farbe(p, 9, 9, 15);
  else if ((st & EINTRAG_AN) && (st & EINTRAG_MARKIERT))
    f = farbe(p, 15, 12, 4);  // the current choice in the gold of everything chosen
  else if (st & EINTRAG_AN)
    f = farbe(p, 15, 15, 15);
  else if (st & EINTRAG_OHNE_HELL)
    f = farbe(p, 10, 10, 10);
  const int fc = static_cast<int>(f);
  if (gedrueckt) {
    const int gruen = static_cast<int>(farbe(p, 2, 10, 2));
    if (p.unter)
      Text_Ausgabe(p.arbeit, p.font, "^c%05d^tl%04d%c^tl%04d%s", 2, y + 2, gruen, TAB_MARKE, mark, tab_text, text);
    else
      Text_Ausgabe(p.arbeit, p.font, "^c%05d^tl%04d%c^tl%04d%s^tr%04d%c", 2, y + 2, gruen, TAB_MARKE, mark, tab_text,
                   text, p.w - 4, pfeil);
  } else if (p.unter) {
    Text_Ausgabe(p.arbeit, p.font, "^ic%05d^tl%04d%c^tl%04d%s", 2, y + 2, 1, TAB_MARKE, mark, tab_text, text);
    Text_Ausgabe(p.arbeit, p.font, "^c%05d^tl%04d%c^tl%04d%s", 0, y, fc, TAB_MARKE, mark, tab_text, text);
  } else {
    Text_Ausgabe(p.arbeit, p.font, "^ic%05d^tl%04d%c^tl%04d%s^tr%04d%c", 2, y + 2, 1, TAB_MARKE, mark, tab_text, text,
                 p.w - 4, pfeil);
    Text_Ausgabe(p.arbeit, p.font, "^c%05d^tl%04d%c^tl%04d%s^tr%04d%c", 0, y, fc, TAB_MARKE, mark, tab_text, text,
                 p.w - 4, pfeil);
  }
  if (const Bitmap* d = p.daumen[i])
    Bitmap_Blit_Transparent(d, 0, 0, DAUMEN, DAUMEN, p.arbeit, DAUMEN_X, y - TEXT_OBEN + 1);
  if (st & EINTRAG_TRENNER) Bitmap_Linie(p.arbeit, 4, y + TRENNER_TIEFE, p.w - 4, y + TRENNER_TIEFE, farbe(p, 8, 8, 8));
}

// The panel's rows over its background into the work bitmap, and onto the
// screen when asked.
void zeichnen(Panel& p, int hover, int tasten, bool zeigen) {
  const Menue_Kontextmenue* k = p.liste;
  p.hover = hover, p.tasten = tasten;
  Bitmap_Blit(p.hintergrund, 0, 0, p.w, p.h, p.arbeit, 0, 0);
  if (k->titel) {
    Text_Ausgabe(p.arbeit, p.font, "^ic%05d^tz%04d%s", 0, 18, 1, p.w / 2, k->titel);
    Text_Ausgabe(p.arbeit, p.font, "^c%05d^tz%04d%s", 0, 16, static_cast<int>(farbe(p, 15, 15, 15)), p.w / 2, k->titel);
    Bitmap_Linie(p.arbeit, 4, 22, p.w - 4, 22, farbe(p, 8, 8, 8));
  }
  for (int i = 0; i < KONTEXT_EINTRAEGE; ++i) {
    if (p.zeile_y[i] < 0) continue;
    const bool gedrueckt = i == hover && (tasten & 1) && (k->status[i] & EINTRAG_AN) && !k->untermenue[i];
    zeile_zeichnen(p, i, i == hover, gedrueckt);
  }
  if (zeigen) Bitmap_Blit(p.arbeit, 0, 0, p.w, p.h, Menue_Screen_Seite(), p.x, p.y);
}

enum class Auf { Gezeigt, Ohne_Schirm, Ohne_Bitmaps };

// Saves the screen, makes the background and unrolls the panel.
Auf oeffnen(Panel& p) {
  Menue_Kontextmenue* k = p.liste;
  Bitmap* seite = Menue_Screen_Seite();
  k->flags |= KONTEXT_AUFROLLEN;
  Mauszeiger_Setzen(ZEIGER_WARTEN);
  p.font = Font_Get(POPUP_FONT);
  p.tiefe = seite->bits;
  daumen_machen(p);
  groesse_und_zeilen(p);
  einpassen(p);
  p.schirm = Bitmap_Anlegen(p.w, p.h + SCHIRM_ZUSATZ, p.tiefe);
  if (p.schirm == nullptr) {
    daumen_frei(p);
    Mauszeiger_Setzen(ZEIGER_NORMAL);
    return Auf::Ohne_Schirm;
  }
  Bitmap_Blit(seite, p.x, p.y, p.w, p.h + SCHIRM_ZUSATZ, p.schirm, 0, 0);
  p.hintergrund = Bitmap_Anlegen(p.w, p.h, p.tiefe);
  p.arbeit = Bitmap_Anlegen(p.w, p.h, p.tiefe);
  if (p.hintergrund == nullptr || p.arbeit == nullptr) {
    Bitmap_Blit(p.schirm, 0, 0, p.w, p.h + SCHIRM_ZUSATZ, seite, p.x, p.y);
    p.schirm = Bitmap_Befreien(p.schirm);
    p.hintergrund = Bitmap_Befreien(p.hintergrund);
    p.arbeit = Bitmap_Befreien(p.arbeit);
    daumen_frei(p);
    Mauszeiger_Setzen(ZEIGER_NORMAL);
    return Auf::Ohne_Bitmaps;
  }
  Bitmap_Blit(seite, p.x, p.y, p.w, p.h, p.hintergrund, 0, 0);
  // Where a submenu must cover part of its parent it lies on top of it: its
  // background there is the screen under the parent, not the parent's rows.
  if (const Bitmap* e = p.eltern_schirm) {
    const int x0 = std::max(p.x, p.eltern_x), x1 = std::min(p.x + p.w, p.eltern_x + e->breite);
    const int y0 = std::max(p.y, p.eltern_y), y1 = std::min(p.y + p.h, p.eltern_y + e->hoehe);
    if (x0 < x1 && y0 < y1)
      Bitmap_Blit(e, x0 - p.eltern_x, y0 - p.eltern_y, x1 - x0, y1 - y0, p.hintergrund, x0 - p.x, y0 - p.y);
  }
  if (k->flags & KONTEXT_WEICH) {
    Grafik_Filter(p.hintergrund, Filter_Weich);
  } else {
    Grafik_Filter(p.hintergrund, Filter_Halb);
    Bitmap_Rahmen(p.hintergrund, 0);
  }
  zeichnen(p, -1, Win95_Maustasten(), false);
  // From here on the list shows: a click made before it began to stand on
  // the screen chooses nothing in it.
  Eingabe_Vor_Dem_Bild_Verwerfen();
  if (k->flags & KONTEXT_AUFROLLEN)
    for (int zeilen = AUFROLL_ZEILEN; zeilen < p.h; zeilen += AUFROLL_ZEILEN) {
      Bitmap_Blit(p.arbeit, 0, 0, p.w, zeilen, seite, p.x, p.y);
      host::sleep_ms(AUFROLL_PAUSE_MS);
    }
  Bitmap_Blit(p.arbeit, 0, 0, p.w, p.h, seite, p.x, p.y);
  Mauszeiger_Setzen(ZEIGER_NORMAL);
  return Auf::Gezeigt;
}

// After a choice that keeps the list open: the exclusive marks of the chosen
// entry's group give way to it, and a toggle mark flips. A group runs up to
// and including the next entry with a separator that ends groups.
void markregel(Menue_Kontextmenue* k, int gewaehlt) {
  auto ende = [k](int i) { return (k->status[i] & EINTRAG_TRENNER) && !(k->status[i] & EINTRAG_GRUPPE_WEITER); };
  int von = gewaehlt;
  while (von > 0 && !ende(von - 1)) --von;
  int bis = gewaehlt;
  while (bis < KONTEXT_EINTRAEGE - 1 && !ende(bis)) ++bis;
  for (int i = von; i <= bis; ++i)
    if ((k->status[i] & EINTRAG_PUNKT) && (k->status[i] & EINTRAG_MARKIERT)) k->status[i] &= ~EINTRAG_MARKIERT;
  if (k->status[gewaehlt] & EINTRAG_PUNKT) k->status[gewaehlt] |= EINTRAG_MARKIERT;
  if (k->status[gewaehlt] & EINTRAG_HAKEN) k->status[gewaehlt] ^= EINTRAG_MARKIERT;
}

void prozedur_rufen(Menue_Kontextmenue* k, int i) {
  if (k->prozedur[i]) k->prozedur[i](i, k->wert[i], k->index_1[i], k->index_2[i]);
}

// An enabled entry was let go on; true when the list closes.
bool waehlen(Panel& p, int i, Lauf& l) {
  Menue_Kontextmenue* k = p.liste;
  const uint16_t st = k->status[i];
  const bool bleibt = st & EINTRAG_BLEIBT;
  l.schluss = i;
  if (st & EINTRAG_SOFORT) {
    prozedur_rufen(k, i);
    l.schluss = -1;
    l.nach_schluss = -1;
    if (bleibt) markregel(k, i);
  } else if (bleibt) {
    prozedur_rufen(k, i);
    markregel(k, i);
  } else {
    l.nach_schluss = i;
  }
  if (st & EINTRAG_ALLE_LOESCHEN)
    for (uint16_t& s : k->status) s &= ~EINTRAG_MARKIERT;
  if (st & EINTRAG_NEU_ZEICHNEN) p.hover = -2;
  return !bleibt;
}

int untermenue_zeigen(Panel& p, int i, Lauf& l);

// The list's waiting loop, one window message per pass. Its presses and
// releases come from the queue, each once and where it was made, however
// short the click: a press outside the list (for a submenu, outside it) is
// not the list's. It closes the list and stays in the queue for what lies
// under it: the parent list, or the screen, takes it as its own click.
void laufen(Panel& p, Lauf& l) {
  const Menue_Kontextmenue* k = p.liste;
  struct Offen {
    const Menue_Kontextmenue* vorher = offene_liste;
    explicit Offen(const Menue_Kontextmenue* liste) {
      if (offene_liste == nullptr) offene_liste = liste;
    }
    ~Offen() { offene_liste = vorher; }
  } offen(k);
  if (!p.unter) Maus_Loslassen_Abwarten(2);
  uint32_t drinnen = Win95_Get_Zeit();
  uint32_t ruhe = drinnen;
  bool ruhe_verbraucht = false;
  int mx_alt = Win95_Maus_X(), my_alt = Win95_Maus_Y();
  int gedrueckt = -1;
  const auto auf_eltern = [&p](int x, int y) {
    return p.unter && x >= eltern_zeile.x && x < eltern_zeile.x + eltern_zeile.w && y >= eltern_zeile.y &&
           y < eltern_zeile.y + eltern_zeile.h;
  };
  for (;;) {
    if (Beenden_Flag) {
      l.alles_zu = p.unter;
      return;
    }
    Maus_Klick klick;
    const bool geklickt = Maus_Klick_Ansehen(&klick);
    if (!geklickt) pumpen();
    const uint32_t jetzt = Win95_Get_Zeit();
    const int mx = Win95_Maus_X(), my = Win95_Maus_Y(), tasten = Win95_Maustasten();
    if (mx != mx_alt || my != my_alt) {
      mx_alt = mx, my_alt = my;
      ruhe = jetzt;
      ruhe_verbraucht = false;
    }
    const bool innen = im_panel(p, mx, my);
    if (innen || auf_eltern(mx, my))
      drinnen = jetzt;
    else if (jetzt - drinnen >= POPUP_AUSSEN_MS)
      return;
    if (Eingabe_Zustand.taste == host::VK_ESCAPE) {
      Taste_Abholen();
      l.alles_zu = p.unter;
      return;
    }
    bool runter = false, los = false;
    int zeile_klick = -1;
    if (geklickt) {
      if (klick.runter && !im_panel(p, klick.x, klick.y)) return;
      Maus_Klick_Nehmen();
      // The right button on the list closes it.
      if (klick.runter && klick.taste == 2) {
        l.alles_zu = p.unter;
        return;
      }
      if (klick.taste == 1) {
        runter = klick.runter, los = !klick.runter;
        zeile_klick = zeile_unter(p, klick.x, klick.y);
      }
    }
    const int zeile = innen ? zeile_unter(p, mx, my) : -1;
    if (runter) gedrueckt = zeile_klick;
    const int wahl = runter ? zeile_klick : zeile;
    if (!p.unter && wahl >= 0 && k->untermenue[wahl] &&
        (runter || (!ruhe_verbraucht && jetzt - ruhe >= POPUP_UNTERMENUE_MS))) {
      ruhe_verbraucht = true;
      gedrueckt = -1;
      if (wahl != p.hover || tasten != p.tasten) zeichnen(p, wahl, tasten, true);
      if (untermenue_zeigen(p, wahl, l) == 2) return;
      drinnen = Win95_Get_Zeit();
      p.hover = -2;
      continue;
    }
    if (los) {
      const int g = gedrueckt;
      gedrueckt = -1;
      if (g >= 0 && g == zeile_klick && (k->status[g] & EINTRAG_AN) && !k->untermenue[g] && waehlen(p, g, l)) {
        l.gewaehlt_zu = true;
        return;
      }
    }
    if (zeile != p.hover || tasten != p.tasten) zeichnen(p, zeile, tasten, true);
  }
}

// Frees what the panel holds; puts the screen back unless a submenu did.
// The result as the list functions give it.
int schliessen(Panel& p, const Lauf& l, bool schirm_zurueck) {
  Menue_Kontextmenue* k = p.liste;
  p.hintergrund = Bitmap_Befreien(p.hintergrund);
  p.arbeit = Bitmap_Befreien(p.arbeit);
  if (schirm_zurueck) Bitmap_Blit(p.schirm, 0, 0, p.w, p.h + SCHIRM_ZUSATZ, Menue_Screen_Seite(), p.x, p.y);
  daumen_frei(p);
  int ergebnis = 1;
  if (l.nach_schluss >= 0 && k->prozedur[l.nach_schluss]) {
    prozedur_rufen(k, l.nach_schluss);
    ergebnis = 2;
  }
  p.schirm = Bitmap_Befreien(p.schirm);
  for (int i = 0; i < KONTEXT_EINTRAEGE; ++i)
    if ((k->status[i] & EINTRAG_BILD_FREI) && k->bild[i]) k->bild[i] = Bitmap_Befreien(k->bild[i]);
  if (l.schluss != -2 && k->schluss) {
    const int i = l.schluss;
    if (i >= 0)
      k->schluss(i, k->wert[i], k->index_1[i], k->index_2[i]);
    else
      k->schluss(-1, 0, -1, -1);
  }
  return ergebnis;
}

int untermenue_zeigen(Panel& p, int i, Lauf& l) {
  Menue_Kontextmenue* u = p.liste->untermenue[i](p.liste, i);
  if (u == nullptr) return 1;
  eltern_zeile = {p.x, p.y + p.zeile_y[i] - TEXT_OBEN, p.w + 2, ZEILE};
  untermenue_prozedur_lief = false;
  const int r = Liste_Popup_Untermenue(u, p.schirm, p.w, p.h, p.x, p.y);
  if (r == 2) l.alles_zu = true, l.unter_prozedur = untermenue_prozedur_lief;
  return r;
}

bool ohne_schirm(const Menue_Kontextmenue* liste, const char* wer) {
  if (liste == nullptr) {
    Debug_Printf("%s: liste==NULL!\n", wer);
    return true;
  }
  if (Menue_Screen_Seite() != nullptr) return false;
  Debug_Printf("%s: ohne Bildschirm: %s\n", wer, liste->titel ? liste->titel : "");
  return true;
}

}  // namespace

const Menue_Kontextmenue* Liste_Popup_Offen() { return offene_liste; }

int Liste_Popup(Menue_Kontextmenue* liste) {
  if (ohne_schirm(liste, "Liste_Popup")) return liste ? 1 : 0;
  Panel p;
  p.liste = liste;
  p.x = Win95_Maus_X() - 20;
  p.y = Win95_Maus_Y() - 20;
  const Auf auf = oeffnen(p);
  if (auf == Auf::Ohne_Schirm) return 1;
  if (auf == Auf::Ohne_Bitmaps) return 0;
  Lauf l;
  laufen(p, l);
  // A submenu that closed the whole menu has put the screen back itself and
  // run its own choice.
  const int r = schliessen(p, l, !l.alles_zu);
  return l.alles_zu ? (l.unter_prozedur ? 2 : 1) : r;
}

int Liste_Popup_Untermenue(Menue_Kontextmenue* liste, Bitmap* eltern_schirm, int eltern_breite, int eltern_hoehe,
                           int eltern_x, int eltern_y) {
  if (ohne_schirm(liste, "Liste_Popup_Untermenue")) return liste ? 1 : 0;
  (void)eltern_hoehe;
  Panel p;
  p.liste = liste;
  p.unter = true;
  // The width first: the side it opens on depends on it.
  p.font = Font_Get(POPUP_FONT);
  groesse_und_zeilen(p);
  // Beside the parent: on its right, else on its left; a submenu too wide for
  // either side goes to the side with more room, at the page's edge, and
  // covers as little of the parent as the page allows.
  const int rechts = eltern_x + eltern_breite;
  if (rechts + p.w <= SCHIRM_BREITE - SCHIRM_RAND)
    p.x = rechts;
  else if (eltern_x - p.w >= 0)
    p.x = eltern_x - p.w;
  else
    p.x = SCHIRM_BREITE - rechts >= eltern_x ? SCHIRM_BREITE - SCHIRM_RAND - p.w : 0;
  p.y = eltern_zeile.y - UNTER_HOEHER;
  p.eltern_schirm = eltern_schirm;
  p.eltern_x = eltern_x, p.eltern_y = eltern_y;
  const Auf auf = oeffnen(p);
  if (auf == Auf::Ohne_Schirm) return 1;
  if (auf == Auf::Ohne_Bitmaps) return 0;
  Lauf l;
  laufen(p, l);
  // A choice ends the whole menu, as the right button and closing the window
  // do; leaving the submenu only closes it.
  const bool alles = l.alles_zu || l.gewaehlt_zu;
  if (alles) {
    // The screen under the submenu first (it shows part of the parent), then the parent's.
    Bitmap_Blit(p.schirm, 0, 0, p.w, p.h + SCHIRM_ZUSATZ, Menue_Screen_Seite(), p.x, p.y);
    if (eltern_schirm)
      Bitmap_Blit(eltern_schirm, 0, 0, eltern_schirm->breite, eltern_schirm->hoehe, Menue_Screen_Seite(), eltern_x,
                  eltern_y);
  }
  const int r = schliessen(p, l, !alles);
  untermenue_prozedur_lief = r == 2;
  return alles ? 2 : r;
}
