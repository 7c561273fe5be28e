/*
 * Draws the floating window with a competition's table or today's results over a match view, in a
 * large form that can be dragged and a small fixed one, and lets the user pick another running
 * match from it. Spielszene_Tabelle drives one frame: it chooses the page, the page draws itself
 * and tests the mouse as it goes, and a hit leaves a command in the slot's window state. That
 * command is carried out at the end of the same call, once nothing more is drawn from the old
 * state. Window positions are kept per slot, while the picture caches and the pointer shape are
 * shared by all slots. The mouse of the frame must have been read beforehand, since the presses
 * are taken from the panels' common supply.
 */
#include "screens/matchview/spielszene_tabelle.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <new>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/mauszeiger.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "match/spielfeld.h"
#include "match/spielansicht.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/spielszene_panels.h"
#include "match/stadion_sound.h"
#include "records/team.h"
#include "records/spiele.h"
#include "records/spiele_tabelle.h"
#include "match/spieltag.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "screens/kit/szene_farben.h"
#include "screens/kit/seiten_zeichnen.h"
#include "graphics/haken.h"

namespace {

constexpr int kSoundKlick = 13;
constexpr int kSoundWechsel = 15;
// Upper limit of the club picture cache; a club met after that is drawn without its picture until
// the cache is emptied.
constexpr int kBilderMax = 128;
// Size of the match lists on the callers' stacks; heutige_spiele cuts its count to it, so both
// must change together.
constexpr int kSpieleMax = 64;

// What a slot's window keeps from frame to frame. x and y are the top left of the list, below the
// title bar, and -1 until a large page was first placed. greif_x and greif_y hold the pointer's
// distance from that corner while dragging. befehl is 0 when nothing is pending.
struct Fenster {
  int32_t x = -1, y = -1;
  bool ziehen = false;
  int32_t greif_x = 0, greif_y = 0;
  int befehl = 0;
  int32_t spiel = -1;  // the match of command 2
};
Fenster fenster[SPIELANSICHTEN];

// The clubs' small pictures, by club, while a table is open.
std::map<int, Bitmap*> bilder;

// The competitions' small pictures beside the large windows' titles, by the
// competition's picture number; the number of the one a slot drew last.
std::map<int32_t, Bitmap*> wettbewerb_bilder;
// The picture last drawn in a slot's title: its resource number, -1 for none, and its top left on
// the page.
struct Titel_Bild {
  int32_t nummer = -1, x = 0, y = 0;
};
Titel_Bild titel_bild[SPIELANSICHTEN];

// The pointer's shape over the rows: 6 over a match that can be shown, 1
// over any other row; -1 while the table leaves the pointer alone.
constexpr int kZeigerNormal = 0;
constexpr int kZeigerWahl = 6;
constexpr int kZeigerRot = 1;
// Shape shown while another match is brought into the view; the next drawing of the table replaces
// it.
constexpr int kZeigerWechsel = 5;
int zeiger = -1;
// Set by a row under the pointer and cleared at the start of each drawing, so that its end knows
// whether the plain shape is due.
bool zeile_getroffen = false;

// Passes a shape on only when it differs from the last one set here, so a pointer resting on a row
// does not set it anew each frame.
void zeiger_setzen(int form) {
  if (zeiger == form) return;
  zeiger = form;
  Mauszeiger_Setzen(form);
}

// Overload beside szene::farbe for the colours that Spielszene_Tabelle_Farbe picks.
uint32_t farbe(Tabelle_Farbe f) { return Grafik_Farbe(f.r, f.g, f.b); }
using szene::farbe;
using szene::gold;
using szene::panel_blau;
using szene::panel_hell;
using szene::rahmen;
using szene::rahmen_farbe;

// Left and top edges count as inside, right and bottom do not: with x = 10 and w = 30 the hits run
// from 10 to 39, so adjoining areas never both match.
bool ueber(int32_t x, int32_t y, int32_t w, int32_t h) {
  const Spielszene_Maus_Stand m = Spielszene_Maus();
  return m.x >= x && m.y >= y && m.x < x + w && m.y < y + h;
}

// Darkens a rectangle of the page in place, the bitmap being source and target at once. The
// rectangle is first cut to the bitmap: x = -10 with w = 50 leaves 0 to 39, and nothing is done
// when no area remains.
void abdunkeln(Bitmap* b, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (b == nullptr) return;
  const int32_t x0 = std::max(0, x), y0 = std::max(0, y);
  const int32_t x1 = std::min(b->breite, x + w), y1 = std::min(b->hoehe, y + h);
  if (x1 > x0 && y1 > y0) Bitmap_Blit_Abdunkeln(b, x0, y0, x1 - x0, y1 - y0, b, x0, y0, 70);
}

using seiten::team_name;

// True for a club with a manager record; the range test comes first so that Team_Manager is not
// asked about numbers outside the team list.
bool mensch(int32_t team) { return team >= 0 && team < Team_Anzahl() && Team_Manager(team) != nullptr; }

// Draws a club's picture from the cache, creating it at the first use. A failed creation is stored
// as nullptr as well, so it is not tried again on every frame.
void vereinsbild(Bitmap* seite, int32_t team, int32_t x, int32_t y) {
  if (team < 0) return;
  auto it = bilder.find(team);
  if (it == bilder.end()) {
    if (static_cast<int>(bilder.size()) >= kBilderMax) return;
    it = bilder.emplace(team, Text_Bild_Wappen_Zeichnen(team, nullptr, 0, 0, 1, 10, 10)).first;
  }
  if (it->second != nullptr)
    Bitmap_Blit_Transparent(it->second, 0, 0, it->second->breite, it->second->hoehe, seite, x, y);
}

// A small button with a pictogram-like letter: framed, gold under the pointer.
bool knopf(Bitmap* seite, int32_t x, int32_t y, const char* text) {
  const bool drauf = ueber(x, y, 30, 14);
  Bitmap_Rechteck_Fuellen(seite, x, y, 30, 14, drauf ? panel_hell() : panel_blau());
  rahmen(seite, x, y, 30, 14, drauf ? gold() : rahmen_farbe());
  Text_Ausgabe(seite, Font_Get(4), "^c%05d^tz0015%s", x, y + 10, static_cast<int>(drauf ? gold() : farbe(15, 15, 15)),
               text);
  // The press is asked for only with the pointer on the button; asking takes it, and otherwise the
  // other buttons of the frame would go without.
  return drauf && Spielszene_Druck_Nehmen();
}

// The state of the match a club plays today in the match module.
struct Spiel_Lage {
  // nullptr when the match module holds no field for the match.
  const Spielfeld* feld = nullptr;
  int32_t spiel = -1;
  bool gezeigt = false, fertig = false, waehlbar = false;
};

// Collects the state of one match; a number of 0 or less, as for a club without a match today,
// gives the empty state. Selectable is a match that has a field, is active, has not ended and is
// not the one in this view already.
Spiel_Lage lage(int32_t spiel, const Spielfeld* gezeigt) {
  Spiel_Lage l;
  l.spiel = spiel;
  if (spiel <= 0) return l;
  l.feld = Spielfeld_Zeiger(spiel);
  l.gezeigt = gezeigt != nullptr && gezeigt->spiel == spiel;
  l.fertig = l.feld != nullptr && l.feld->beendet;
  l.waehlbar = l.feld != nullptr && !l.gezeigt && l.feld->aktiv && !l.feld->beendet;
  return l;
}

// The pointer over a row: a match that runs unseen is lit and a click brings
// it into the view; any other row is red.
uint32_t zeile_unter_zeiger(Fenster& f, const Spiel_Lage& l) {
  zeile_getroffen = true;
  zeiger_setzen(l.waehlbar ? kZeigerWahl : kZeigerRot);
  if (!l.waehlbar) return farbe(15, 0, 0);
  // A command already set during this drawing is kept, and the press is then left untaken.
  if (f.befehl == 0 && Spielszene_Druck_Nehmen()) {
    f.befehl = TABELLE_SPIEL_ZEIGEN;
    f.spiel = l.spiel;
  }
  return farbe(15, 15, 0);
}

// Moves the window with the pointer while the left button is held. A press on the title bar starts
// it, except on the 20 pixels at its right end. The stored grip keeps the same spot under the
// pointer: gripped at 150 with the window at 100, the grip is 50, and a pointer at 180 puts the
// window at 130.
void ziehen(Fenster& f, int32_t x, int32_t y, int32_t w, int32_t h, int slot) {
  const Spielszene_Maus_Stand m = Spielszene_Maus();
  if (f.ziehen && !m.links) f.ziehen = false;
  if (!f.ziehen && ueber(x, y - TABELLE_TITEL_HOEHE, w - 20, TABELLE_TITEL_HOEHE) && Spielszene_Druck_Nehmen()) {
    f.ziehen = true;
    f.greif_x = m.x - x;
    f.greif_y = m.y - y;
  }
  if (f.ziehen) {
    f.x = m.x - f.greif_x;
    f.y = m.y - f.greif_y;
    // Limits the new place at once, so that this frame is already drawn inside the allowed area.
    Spielszene_Tabelle_Position(slot, w, h, &f.x, &f.y);
  }
}

// A large window's frame: title bar above, list, button strip below.
void grosses_fenster(Bitmap* seite, int32_t x, int32_t y, int32_t w, int32_t h, const char* titel, int32_t einzug) {
  abdunkeln(seite, x, y, w, h);
  Bitmap_Rechteck_Fuellen(seite, x, y - TABELLE_TITEL_HOEHE, w, TABELLE_TITEL_HOEHE, panel_hell());
  Bitmap_Rechteck_Fuellen(seite, x, y + h, w, TABELLE_LEISTE_HOEHE, panel_blau());
  rahmen(seite, x, y - TABELLE_TITEL_HOEHE, w, h + TABELLE_TITEL_HOEHE + TABELLE_LEISTE_HOEHE, rahmen_farbe());
  Text_Ausgabe(seite, Font_Get(9), "%s", x + 6 + einzug, y - 5, titel);
}

// Rounds and groups show their main competition's picture.
int32_t haupt_id(int32_t wettbewerb) {
  const int32_t haupt = Wettbewerb_Get_Haupt_Id(wettbewerb);
  // A negative answer means that the competition has no other one above it, so it stands for
  // itself.
  return haupt >= 0 ? haupt : wettbewerb;
}

// The competition's small picture, loaded once while the table is open;
// nullptr for a competition without one.
Bitmap* wettbewerb_bild(int32_t wettbewerb) {
  // The cache goes by picture number, not by competition, so rounds and groups of one competition
  // share a single bitmap.
  const int32_t grafik = Wettbewerb_Get_Grafik_Nummer(haupt_id(wettbewerb), nullptr);
  if (grafik < 0) return nullptr;
  auto it = wettbewerb_bilder.find(grafik);
  if (it != wettbewerb_bilder.end()) return it->second;
  Bitmap* bild = nullptr;
  const int handle = Resource_Datei_Tabelle[0].handle;
  const int32_t nummer = TABELLE_WETTBEWERB_BILD + grafik;
  // The type is checked before loading, as a competition may have a picture number without a
  // matching graphic in the file.
  if (handle >= 0 && ResFile_Typ(handle, nummer) == RESF_GRAFIK)
    bild = static_cast<Bitmap*>(Load_Resource(handle, nummer, Screen_Bits(), nullptr));
  // Missing pictures are remembered too, so that they are not looked for every frame.
  wettbewerb_bilder.emplace(grafik, bild);
  return bild;
}

// A table with the order it is compared to: vorher[place] is the row that stood at that place, -1
// where there was none.
struct Tabellen_Daten {
  Spiele_Tabelle tabelle;
  int32_t vorher[TABELLE_MAX_ZEILEN];
};

// The table of the competition with today's scores; false when it has none.
bool tabelle_holen(int32_t wettbewerb, Tabellen_Daten& d) {
  Wettbewerb_Tabellen_Info info{};
  info.tabelle = &d.tabelle;
  if (!Wettbewerb_Spiel_Info_Holen(wettbewerb, -1, -1, &info) || d.tabelle.zeilen <= 0) return false;
  // Cut to the size of vorher, which is later searched over this many rows.
  d.tabelle.zeilen = std::min(d.tabelle.zeilen, TABELLE_MAX_ZEILEN);
  const Spiele_Tabelle* alt = Spiele_Tabelle_Vorher();
  for (int i = 0; i < TABELLE_MAX_ZEILEN; ++i) d.vorher[i] = alt != nullptr && i < alt->zeilen ? alt->ordnung[i] : -1;
  return true;
}

// The number of the match a club plays today, or -1 when the match day knows no opponent for it.
int32_t heutiges_spiel(int32_t team) {
  int32_t lock = -1;
  return Spieltag_Get_Gegner(team, nullptr, nullptr, &lock, nullptr) >= 0 ? lock : -1;
}

// Today's matches of the competition (at most 64).
int heutige_spiele(int32_t wettbewerb, int32_t* locks) {
  // Holds the count in element 0 and the match numbers from element 1 on. Being static it keeps
  // some 16 KB off the stack, but each call overwrites it, hence the copy into locks.
  static int32_t puffer[1 + 4096];
  puffer[0] = 0;
  if (!Spieltag_Spiele_Holen(wettbewerb, puffer)) return 0;
  const int n = std::clamp(puffer[0], 0, kSpieleMax);
  for (int i = 0; i < n; ++i) locks[i] = puffer[1 + i];
  return n;
}

// The score of a match: from its running field if there is one, else from the stored record. A
// record with negative home goals has no result yet and leaves 0:0.
void tore(int32_t lock, int32_t* heim, int32_t* gast) {
  *heim = *gast = 0;
  if (const Spielfeld* s = Spielfeld_Zeiger(lock)) {
    *heim = s->tore[0], *gast = s->tore[1];
  } else if (const Spiele_Spiel* satz = Spiele_Get_Spiel(lock, true); satz != nullptr && satz->tore_heim >= 0) {
    *heim = satz->tore_heim, *gast = satz->tore_gast;
  }
}

// ---- the pages -------------------------------------------------------------------

// A large page: kept inside the view, dragged by its title, drawn with the
// competition and match day in its title (the table's title ends in a dot).
void fenster_bauen(int slot, Bitmap* seite, Fenster& f, int32_t w, int32_t h, int32_t wettbewerb, const char* schluss) {
  int32_t x = f.x, y = f.y;
  Spielszene_Tabelle_Position(slot, w, h, &x, &y);
  f.x = x, f.y = y;
  ziehen(f, x, y, w, h, slot);
  x = f.x, y = f.y;
  // A drag counts as a hit even with the pointer outside, since the window stops at its limits
  // while the pointer goes on.
  if (ueber(x, y - TABELLE_TITEL_HOEHE, w, h + TABELLE_TITEL_HOEHE + TABELLE_LEISTE_HOEHE) || f.ziehen)
    Spielszene.Panel_Getroffen = 1;
  char titel[160];
  std::snprintf(titel, sizeof titel, "^c%05d%s, %s%s", static_cast<int>(farbe(15, 15, 15)),
                Wettbewerb_Get_Name(wettbewerb, true), Wettbewerb_Get_Spieltag_Name(wettbewerb, -1), schluss);
  Bitmap* bild = wettbewerb_bild(wettbewerb);
  // The title moves right to make room for the competition's picture.
  grosses_fenster(seite, x, y, w, h, titel, bild != nullptr ? bild->breite + 4 : 0);
  // Cleared before the early return, so that a competition without a picture does not keep the
  // entry of the one before.
  titel_bild[slot] = {};
  if (bild == nullptr) return;
  const int32_t by = y - TABELLE_TITEL_HOEHE + (TABELLE_TITEL_HOEHE - bild->hoehe) / 2;
  Bitmap_Blit_Transparent(bild, 0, 0, bild->breite, bild->hoehe, seite, x + 4, by);
  // The number is put together just as in wettbewerb_bild and so names the resource that was
  // loaded there.
  titel_bild[slot] = {TABELLE_WETTBEWERB_BILD + Wettbewerb_Get_Grafik_Nummer(haupt_id(wettbewerb), nullptr), x + 4, by};
}

// The large table, 12 pixels a row plus 18 for the heading: 18 clubs give a list 234 high. A row
// shows the place, the earlier place in brackets, the club, matches, points and goals.
void tabelle_gross(int slot, Bitmap* seite, Fenster& f, const Tabellen_Daten& d, int32_t wettbewerb,
                   const Spielfeld* gezeigt) {
  const Spiele_Tabelle& t = d.tabelle;
  const int32_t w = TABELLE_GROSS_BREITE, h = 12 * t.zeilen + 18;
  fenster_bauen(slot, seite, f, w, h, wettbewerb, ".");
  const int32_t x = f.x, y = f.y;
  Font* f3 = Font_Get(3);
  Font* f9 = Font_Get(9);
  Text_Ausgabe(seite, f3, "^c%05d^tl%04d%s^tl%04d%s^tz%04d%s^tz%04d%s^tz%04d%s", x, y + 10,
               static_cast<int>(farbe(15, 15, 15)), 44, "", 62, "Verein", 174, "Sp.", 196, "Pkt.", 240, "Torverh.");
  Bitmap_Rechteck_Fuellen(seite, x + 4, y + 12, w - 12, 1, farbe(8, 8, 8));
  for (int platz = 0; platz < t.zeilen; ++platz) {
    // ordnung turns a place into a row, and all other arrays go by row. An entry outside the table
    // is skipped and leaves its line blank.
    const int32_t zeile = t.ordnung[platz];
    if (zeile < 0 || zeile >= t.zeilen) continue;
    const int32_t team = t.team[zeile];
    const int32_t basis = y + 24 + 12 * platz;
    const Spiel_Lage l = lage(heutiges_spiel(team), gezeigt);
    // The normal colour, replaced below when the pointer is over the row.
    uint32_t c = farbe(Spielszene_Tabelle_Farbe(mensch(team), l.gezeigt, l.fertig));
    int32_t dx = 0;
    if (ueber(x + 6, basis - 10, w, 11)) {
      c = zeile_unter_zeiger(f, l);
      // The row under the pointer is drawn one pixel further left and up, picture included.
      dx = -1;
    }
    char vorplatz[16];
    Spielszene_Tabelle_Vorplatz(d.vorher, t.zeilen, platz, zeile, vorplatz, sizeof vorplatz);
    Text_Ausgabe(seite, f9, "^c%05d%d.^tl%04d(%s)^tl%04d%s^tl%04d%d^tl%04d%d^tr%04d^fb0007%d:%d^fe", x + 6 + dx,
                 basis + dx, static_cast<int>(c), platz + 1, 20, vorplatz, 56, team_name(team), 166, t.spiele[0][zeile],
                 186, t.punkte[0][zeile], 250, t.tore[0][zeile], t.gegentore[0][zeile]);
    vereinsbild(seite, team, x + 48 + dx, basis - 10 + dx);
  }
  // The buttons stand in the strip below the list. They come after the rows and only set the
  // command, so the page is still drawn whole in this frame.
  const int32_t ky = y + h + 3;
  if (knopf(seite, x + 111, ky, "Erg.")) f.befehl = TABELLE_ERGEBNISSE;
  if (knopf(seite, x + 162, ky, "-")) f.befehl = TABELLE_KLEIN;
  if (knopf(seite, x + 237, ky, "x")) f.befehl = TABELLE_ZU;
}

// The small lists stand in the view's bottom left corner, or below its name
// bar while the steering panel takes the corner.
int32_t klein_oben(const Spielansicht& a, int32_t h) {
  if (a.Typ == ANSICHT_VOLL) return a.Y + (a.Steuer_Panel_An ? 418 : 470) - h;
  return a.Steuer_Panel_An ? a.Y + 26 : a.Y + a.Hoehe - 2 - h;
}

// The small lists have no buttons: a left press anywhere on them switches to the large form, a
// right press closes the window. Without a hit neither press is taken, so other panels can still
// have it.
void klein_klicks(Fenster& f, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (!ueber(x, y, w, h)) return;
  Spielszene.Panel_Getroffen = 1;
  if (f.befehl != 0) return;
  if (Spielszene_Druck_Nehmen())
    f.befehl = TABELLE_KLEIN;
  else if (Spielszene_Rechtsdruck_Nehmen())
    f.befehl = TABELLE_ZU;
}

// The small table: places, clubs, points and goals only, with no link from a row to a match. It
// does not touch f.x and f.y, so the large window comes back where it was.
void tabelle_klein(const Spielansicht& a, Bitmap* seite, Fenster& f, const Spiele_Tabelle& t, int32_t wettbewerb) {
  const int32_t w = TABELLE_KLEIN_BREITE, h = 8 * t.zeilen + 12;
  const int32_t x = a.X + 2, y = klein_oben(a, h);
  abdunkeln(seite, x, y, w, h);
  Font* f4 = Font_Get(4);
  Text_Ausgabe(seite, f4, "^c%05d^tz%04d%s", x, y + 8, static_cast<int>(farbe(15, 15, 15)), w / 2,
               Wettbewerb_Get_Name(wettbewerb, true));
  for (int platz = 0; platz < t.zeilen; ++platz) {
    const int32_t zeile = t.ordnung[platz];
    if (zeile < 0 || zeile >= t.zeilen) continue;
    const int32_t team = t.team[zeile];
    const uint32_t c = mensch(team) ? farbe(7, 7, 15) : farbe(15, 15, 15);
    Text_Ausgabe(seite, f4, "^c%05d%d.^tl%04d%s^tl%04d%d^tr%04d^fb0004%d:%d^fe", x + 2, y + 16 + 8 * platz,
                 static_cast<int>(c), platz + 1, 14, team_name(team), 88, t.punkte[0][zeile], 136, t.tore[0][zeile],
                 t.gegentore[0][zeile]);
  }
  klein_klicks(f, x, y, w, h);
}

// The large results page, one line for each of today's matches. ko leaves out the button back to
// the table.
void ergebnisse_gross(int slot, Bitmap* seite, Fenster& f, int32_t wettbewerb, const int32_t* locks, int n,
                      const Spielfeld* gezeigt, bool ko) {
  const int32_t zh = Spielszene_Ergebnis_Zeilenhoehe(n, false);
  const int32_t w = ERGEBNISSE_GROSS_BREITE, h = zh * n + 18;
  fenster_bauen(slot, seite, f, w, h, wettbewerb, "");
  const int32_t x = f.x, y = f.y;
  Font* f9 = Font_Get(9);
  Text_Ausgabe(seite, Font_Get(3), "^c%05d^tl%04d%s^tl%04d%s^tz%04d%s", x, y + 10, static_cast<int>(farbe(15, 15, 15)),
               44, "Heimmannschaft", 171, "Gastmannschaft", 320, "Spielstand");
  // The line's height follows from i, so a match without a record leaves a gap and the others keep
  // their places.
  for (int i = 0; i < n; ++i) {
    const Spiele_Spiel* satz = Spiele_Get_Spiel(locks[i], true);
    if (satz == nullptr) continue;
    const int32_t basis = y + 24 + zh * i;
    const Spiel_Lage l = lage(locks[i], gezeigt);
    // Compared by the two clubs here, whereas lage compares the match number.
    const bool beide_gezeigt = gezeigt != nullptr && satz->heim == gezeigt->team[0] && satz->gast == gezeigt->team[1];
    // Grey needs a field that is inactive or has ended; a match without a field keeps its normal
    // colour.
    const bool grau = l.feld != nullptr && (!l.feld->aktiv || l.feld->beendet);
    uint32_t ch = farbe(Spielszene_Tabelle_Farbe(mensch(satz->heim), beide_gezeigt, grau));
    uint32_t cg = farbe(Spielszene_Tabelle_Farbe(mensch(satz->gast), beide_gezeigt, grau));
    int32_t dx = 0;
    if (ueber(x + 6, basis - 10, w, 11)) {
      ch = cg = zeile_unter_zeiger(f, l);
      dx = -1;
    }
    char kh[8], kg[8];
    Spielszene_Liga_Kuerzel(satz->heim, kh, sizeof kh);
    Spielszene_Liga_Kuerzel(satz->gast, kg, sizeof kg);
    int32_t th = 0, tg = 0;
    tore(locks[i], &th, &tg);
    Text_Ausgabe(seite, f9, "^c%05d^tl%04d%s %s^c%05d^tl%04d-^tl%04d%s %s^tr%04d^fb0007%d:%d^fe", x + dx, basis + dx,
                 static_cast<int>(ch), 13, team_name(satz->heim), kh, static_cast<int>(cg), 144, 165,
                 team_name(satz->gast), kg, 334, th, tg);
    vereinsbild(seite, satz->heim, x + 4 + dx, basis - 10 + dx);
    vereinsbild(seite, satz->gast, x + 156 + dx, basis - 10 + dx);
  }
  const int32_t ky = y + h + 3;
  // Tested first for ko, so in a knock-out competition the button is neither drawn nor able to
  // take a press.
  if (!ko && knopf(seite, x + 111, ky, "Tab.")) f.befehl = TABELLE_ZURUECK;
  if (knopf(seite, x + 162, ky, "-")) f.befehl = TABELLE_KLEIN;
  if (knopf(seite, x + 313, ky, "x")) f.befehl = TABELLE_ZU;
}

void ergebnisse_klein(const Spielansicht& a, Bitmap* seite, Fenster& f, const int32_t* locks, int n) {
  const int32_t zh = Spielszene_Ergebnis_Zeilenhoehe(n, true);
  const int32_t w = ERGEBNISSE_KLEIN_BREITE, h = 8 * n + 12;
  const int32_t x = a.X + 2, y = klein_oben(a, h);
  abdunkeln(seite, x, y, w, h);
  Font* f4 = Font_Get(4);
  for (int i = 0; i < n; ++i) {
    const Spiele_Spiel* satz = Spiele_Get_Spiel(locks[i], true);
    if (satz == nullptr) continue;
    int32_t th = 0, tg = 0;
    tore(locks[i], &th, &tg);
    const auto c = [](int32_t team) { return static_cast<int>(mensch(team) ? farbe(7, 7, 15) : farbe(15, 15, 15)); };
    Text_Ausgabe(seite, f4, "^c%05d^tl%04d%s^c%05d^tl%04d-  %s^tr%04d^fb0004%d:%d^fe", x, y + 10 + zh * i,
                 c(satz->heim), 2, team_name(satz->heim), c(satz->gast), 70, team_name(satz->gast), 176, th, tg);
  }
  klein_klicks(f, x, y, w, h);
}

// The command of the drawing, with its sound.
void befehl_ausfuehren(int slot, Fenster& f) {
  Spielansicht& a = Spielansichten[slot];
  switch (f.befehl) {
    case TABELLE_ZU:
      a.Tabelle_An = 0;
      Spielszene_Tabelle_Freigeben();
      break;
    case TABELLE_SPIEL_ZEIGEN:
      zeiger_setzen(kZeigerWechsel);
      // The view gets the new field only if the switch succeeded; the field is then fetched by its
      // match number and marked as shown.
      if (Spielszene_Spiel_Setzen(slot, f.spiel)) {
        a.Spielfeld = Spielfeld_Zeiger(f.spiel);
        if (a.Spielfeld != nullptr) a.Spielfeld->ansicht = 1;
      }
      break;
    case TABELLE_ERGEBNISSE:
    // Both commands flip the same switch, one being offered on the table page and the other on the
    // results page.
    case TABELLE_ZURUECK: a.Ergebnisse_An ^= 1; break;
    case TABELLE_KLEIN: a.Tabelle_Klein ^= 1; break;
    default: return;
  }
  Stadion_Sound_Play(f.befehl == TABELLE_SPIEL_ZEIGEN ? kSoundWechsel : kSoundKlick, 320, 320);
  // Cleared so that one press is carried out once and the next drawing can record a new command.
  f.befehl = 0;
  f.spiel = -1;
}

}  // namespace

// Writes the place a row held in the earlier order, counted from 1, or "-" when it is not known.
// With vorher = {3, 0, 1, 2}, row 1 is found at index 2 and gives "3". Rows are compared, not
// clubs, so a row number must mean the same club in both orders.
void Spielszene_Tabelle_Vorplatz(const int32_t* vorher, int zeilen, int platz, int32_t zeile, char* ziel,
                                 std::size_t groesse) {
  std::snprintf(ziel, groesse, "-");
  if (vorher == nullptr || platz < 0 || platz >= zeilen || vorher[platz] < 0) return;
  for (int j = 0; j < zeilen; ++j)
    if (vorher[j] == zeile) {
      std::snprintf(ziel, groesse, "%d", j + 1);
      return;
    }
}

// Later conditions win: a match that has ended is grey even when it is shown or a human manager's
// club plays in it, and the yellow of the shown match covers the blue of such a club.
Tabelle_Farbe Spielszene_Tabelle_Farbe(bool mensch_, bool gezeigt, bool fertig) {
  Tabelle_Farbe f{15, 15, 15};
  if (mensch_) f = {10, 10, 15};
  if (gezeigt) f = {14, 14, 0};
  if (fertig) f = {8, 8, 8};
  return f;
}

// Makes a two-letter sign from the first letter of the league's name and an L: a name beginning
// with B gives BL. A club without a league gets an empty text, a league without a name two blanks,
// which keep the width.
void Spielszene_Liga_Kuerzel(int team, char* ziel, std::size_t groesse) {
  if (groesse == 0) return;
  ziel[0] = '\0';
  const int32_t liga = Wettbewerb_Von_Team(team, true);
  if (liga < 0) return;
  const char* name = Wettbewerb_Get_Name(liga, false);
  if (name == nullptr || name[0] == '\0')
    std::snprintf(ziel, groesse, "  ");
  else
    std::snprintf(ziel, groesse, "%cL", name[0]);
}

// Long lists get closer lines so that they fit the page: 32 matches in the large window take 32 *
// 10 + 18 = 338 pixels, where lines of 12 would need 402.
int32_t Spielszene_Ergebnis_Zeilenhoehe(int spiele, bool klein) {
  if (klein) return spiele >= 25 ? 6 : 8;
  return spiele >= 25 && spiele <= 32 ? 10 : 12;
}

// Places a large window and keeps it on the page, left of the menu column. y is the top of the
// list, so the limits leave room for the title bar above and the strip below. A window 300 wide
// may have x from 5 to 306. The inner max keeps the upper limit from falling under the lower one,
// which std::clamp does not allow; a window too large for the page then stays at the top left
// limit.
void Spielszene_Tabelle_Position(int slot, int32_t breite, int32_t hoehe, int32_t* x, int32_t* y) {
  if (slot < 0 || slot >= SPIELANSICHTEN) return;
  const Spielansicht& a = Spielansichten[slot];
  // Unmoved, the window stands in the middle of its view.
  if (*x < 0) *x = a.X + (a.Breite - breite) / 2;
  if (*y < 0) *y = a.Y + (a.Hoehe - hoehe) / 2;
  *x = std::clamp(*x, 5, std::max(5, 606 - breite));
  *y = std::clamp(*y, 5 + TABELLE_TITEL_HOEHE, std::max(5 + TABELLE_TITEL_HOEHE, 475 - hoehe - TABELLE_LEISTE_HOEHE));
}

// Draws the slot's table window and carries out its command; 1 when it was drawn, 0 when it is
// switched off, the view is hidden, or there is no field or match record to take the competition
// from.
int Spielszene_Tabelle(int slot, Bitmap* seite) {
  if (slot < 0 || slot >= SPIELANSICHTEN || seite == nullptr) return 0;
  Spielansicht& a = Spielansichten[slot];
  const Spielfeld* s = a.Spielfeld;
  if (!a.Tabelle_An || !a.Sichtbar || s == nullptr) return 0;
  const Spiele_Spiel* satz = Spiele_Get_Spiel(s->spiel, true);
  if (satz == nullptr) return 0;
  const int32_t wettbewerb = satz->wettbewerb;
  Fenster& f = fenster[slot];
  zeile_getroffen = false;
  static std::unique_ptr<Tabellen_Daten> daten;
  // One buffer serves all slots, as the table is fetched anew for each drawing. If it cannot be
  // allocated, the next line falls back to the results, so daten is set whenever a table page is
  // drawn.
  if (!daten) daten.reset(new (std::nothrow) Tabellen_Daten{});
  // Without a table (a knock-out competition) the results stay on.
  if (!a.Ergebnisse_An && (!daten || !tabelle_holen(wettbewerb, *daten))) a.Ergebnisse_An = 1;
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
  // A competition without an info record is treated like a knock-out one.
  const bool ko = info == nullptr || (info->Modus & KO_SYSTEM) != 0;
  if (!a.Ergebnisse_An) {
    if (a.Tabelle_Klein) {
      tabelle_klein(a, seite, f, daten->tabelle, wettbewerb);
    } else {
      tabelle_gross(slot, seite, f, *daten, wettbewerb, s);
    }
  } else {
    int32_t locks[kSpieleMax];
    const int n = heutige_spiele(wettbewerb, locks);
    if (a.Tabelle_Klein) {
      ergebnisse_klein(a, seite, f, locks, n);
    } else {
      ergebnisse_gross(slot, seite, f, wettbewerb, locks, n, s, ko);
    }
  }
  // Off the rows the pointer takes its plain shape again.
  if (!zeile_getroffen && zeiger >= 0) zeiger_setzen(kZeigerNormal), zeiger = -1;
  befehl_ausfuehren(slot, f);
  return 1;
}

// Frees the pictures of all slots, not just of the one being closed; another open table loads its
// own again at its next drawing. No bitmap from the caches may be held across this call. The
// pointer is reset only if the table had changed it.
void Spielszene_Tabelle_Freigeben() {
  for (auto& [team, bild] : bilder) Bitmap_Befreien(bild);
  bilder.clear();
  for (auto& [grafik, bild] : wettbewerb_bilder)
    if (bild != nullptr) Bitmap_Befreien(bild);
  wettbewerb_bilder.clear();
  for (Titel_Bild& t : titel_bild) t = {};
  if (zeiger >= 0) Mauszeiger_Setzen(kZeigerNormal);
  zeiger = -1;
}

// Reports the title picture of the slot's last large page: its resource number, or -1 for none,
// and its place through x and y, either of which may be nullptr. For an invalid slot x and y stay
// as they were.
int32_t Spielszene_Tabelle_Titel_Bild(int slot, int32_t* x, int32_t* y) {
  if (slot < 0 || slot >= SPIELANSICHTEN) return -1;
  if (x != nullptr) *x = titel_bild[slot].x;
  if (y != nullptr) *y = titel_bild[slot].y;
  return titel_bild[slot].nummer;
}
