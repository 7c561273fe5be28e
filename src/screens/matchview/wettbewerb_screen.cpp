/*
 * Runs the match-day ticker: an overview page with one competition's results or table, and a
 * detail page for a single match with its score, pitch map and statistics or events. Each call of
 * Wettbewerb_Screen is one frame: it opens the screen if needed, takes a click, changes the state
 * and draws. Everything shares the one state record z. Drawing also writes to it, because the row
 * geometry and the match behind each row, stored while a list is drawn, are what the next frame's
 * hit test reads. Closing frees pictures and sound and resets z, so the next call opens afresh.
 */
#include "screens/matchview/wettbewerb_screen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "records/stadion.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/mauszeiger.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/sound_slots.h"
#include "graphics/text.h"
#include "graphics/text_kuerzen.h"
#include "host/cp1252.h"
#include "match/spielfeld.h"
#include "match/spielfeld_abfragen.h"
#include "match/spielfeld_noten.h"
#include "menu/liste_popup.h"
#include "menu/menue_kontextmenue.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/datei.h"
#include "platform/debug.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "platform/speicher.h"
#include "platform/sound.h"
#include "records/spiele.h"
#include "records/spiele_tabelle.h"
#include "match/spieltag.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "screens/kit/seiten_zeichnen.h"

using veltra::operator""_w;

namespace {

// ---- the screen's pictures ---------------------------------------------------

enum Element_Nummer {
  // The values index the element table in z, so elemente_vorlage has to fill every one of them.
  // The background being 0 matters too: no button uses that element, and Spieltag_Knopf_Rechteck
  // takes a 0 there as a sign that the buttons have not been placed yet.
  E_HINTERGRUND,
  E_KNOPF_ERSTER,  // 10 buttons, each with its lit picture as the second one
  E_KNOPF_LETZTER = E_KNOPF_ERSTER + SPIELTAG_KNOEPFE - 1,
  E_ZIFFERN,    // the clock's digit sheet: 0..9, 8 x 12 each
  E_FELDKARTE,  // the pitch map's background
  E_KARTE_GELB,
  E_KARTE_GELBROT,
  E_KARTE_ROT,
  E_LISTE,   // the overview page's list, drawn anew each frame
  E_DETAIL,  // the detail page's lower panel
  E_FELD,    // the pitch map as drawn this frame (into the detail page)
  ELEMENTE
};

constexpr int R_HINTERGRUND = SPIELTAG_BILD_ERSTES;
constexpr int R_KNOPF_BREIT = SPIELTAG_BILD_ERSTES + 1;
constexpr int R_KNOPF_BREIT_HELL = SPIELTAG_BILD_ERSTES + 2;
constexpr int R_KNOPF_SCHMAL = SPIELTAG_BILD_ERSTES + 3;
constexpr int R_KNOPF_SCHMAL_HELL = SPIELTAG_BILD_ERSTES + 4;
constexpr int R_ZIFFERN = SPIELTAG_BILD_ERSTES + 5;
constexpr int R_FELDKARTE = SPIELTAG_BILD_ERSTES + 6;
constexpr int R_KARTE_GELB = SPIELTAG_BILD_ERSTES + 7;
constexpr int R_KARTE_GELBROT = SPIELTAG_BILD_ERSTES + 8;
constexpr int R_KARTE_ROT = SPIELTAG_BILD_ERSTES + 9;

// Whole pixels go into the upper 16 bits: 14 becomes 917504, and shifting right by 16 gives 14
// again.
constexpr int32_t fix(int v) { return v * 65536; }

struct Element {
  int32_t ressource;  // -1: an empty picture of the element's size
  int32_t x, y;       // 16.16 fixed point
  int16_t breite, hoehe;
  bool sichtbar;
  int32_t zweite_ressource;  // the lit picture of a button, -1 none
  bool transparent;
  int eltern;  // -1: on the page; else into the parent's picture at its offset
  // Both pictures belong to the element; elemente_laden fills them and elemente_befreien releases
  // them.
  Bitmap* bild;
  Bitmap* bild_2;
};

// The list and the detail panel fill the left part of the page; the clock,
// the header and the buttons stand at the right.
constexpr int LISTE_X = 14, LISTE_Y = 52, LISTE_B = 410, LISTE_H = 416;
// These are page coordinates. Spielstatistik_Zeigen subtracts the list's corner to get the place
// inside the detail picture: 178 - 14 = 164 and 122 - 52 = 70.
constexpr int FELD_X = 178, FELD_Y = 122;

std::array<Element, ELEMENTE> elemente_vorlage() {
  std::array<Element, ELEMENTE> e{};
  auto setzen = [&](int i, int32_t res, int x, int y, int w, int h, bool sichtbar, int32_t zweite, bool transparent,
                    int eltern) {
    e[i] = Element{
        res,    fix(x),  fix(y), static_cast<int16_t>(w), static_cast<int16_t>(h), sichtbar, zweite, transparent,
        eltern, nullptr, nullptr};
  };
  setzen(E_HINTERGRUND, R_HINTERGRUND, 0, 0, 640, 480, true, -1, false, -1);
  // Buttons: the competition arrows stand a little in from the others.
  for (int k = 0; k < SPIELTAG_KNOEPFE; ++k) {
    // The first two buttons are the arrows to the previous and next competition, and they alone
    // take the narrow picture.
    const bool schmal = k < 2;
    setzen(E_KNOPF_ERSTER + k, schmal ? R_KNOPF_SCHMAL : R_KNOPF_BREIT, 0, 0, schmal ? 168 : 180, 26, false,
           schmal ? R_KNOPF_SCHMAL_HELL : R_KNOPF_BREIT_HELL, false, -1);
  }
  setzen(E_ZIFFERN, R_ZIFFERN, 0, 0, 80, 12, false, -1, false, -1);
  setzen(E_FELDKARTE, R_FELDKARTE, 0, 0, 55, 36, false, -1, false, -1);
  setzen(E_KARTE_GELB, R_KARTE_GELB, 0, 0, 8, 11, false, -1, true, -1);
  setzen(E_KARTE_GELBROT, R_KARTE_GELBROT, 0, 0, 8, 11, false, -1, true, -1);
  setzen(E_KARTE_ROT, R_KARTE_ROT, 0, 0, 8, 11, false, -1, true, -1);
  setzen(E_LISTE, -1, LISTE_X, LISTE_Y, LISTE_B, LISTE_H, true, -1, false, -1);
  setzen(E_DETAIL, -1, LISTE_X, LISTE_Y, LISTE_B, LISTE_H, false, -1, false, -1);
  setzen(E_FELD, -1, FELD_X, FELD_Y, 55, 36, false, -1, false, E_DETAIL);
  return e;
}

// ---- buttons -------------------------------------------------------------------

struct Knopf {
  int x, y;
  int zustand;  // 0 normal, 1 under the mouse, 2 disabled
  int element;
  int zeiger;  // the mouse pointer over it: 6 left click, 7 both, 8 right click
};

// Button numbers count from 0 on each page, while z.knopf holds the overview's five at 0..4 and
// the detail page's five at 5..9. Pause is 3 on both pages. Leave and back share the number 4, so
// a right click reported as KNOPF_VERLASSEN on the detail page acts as back.
constexpr int KNOPF_VORIGER = 0, KNOPF_NAECHSTER = 1, KNOPF_MODUS = 2, KNOPF_PAUSE = 3, KNOPF_VERLASSEN = 4;
constexpr int KNOPF_ANSICHT = 0, KNOPF_STATISTIK = 1, KNOPF_EREIGNISSE = 2, KNOPF_ZURUECK = 4;

constexpr int ZEIGER_LINKS = 6, ZEIGER_BEIDE = 7;
// The buttons' click, a one-shot effect placed in the middle of the stereo field.
constexpr int KLICK_SOUND_SLOT = 4, KLICK_SOUND_X = 320;

struct Zustand {
  bool offen = false;
  std::array<Element, ELEMENTE> el = elemente_vorlage();
  std::array<Knopf, SPIELTAG_KNOEPFE> knopf{};
  int seite = 0;
  int wettbewerb = -1;
  int32_t wettbewerb_id = -1;
  int modus = SPIELTAG_MODUS_ERGEBNISSE;
  int umschalter = 1;  // detail page: 1 statistics, 2 events
  int spiel = -1;
  // The minute drawn last, not necessarily the one being played; the results page reads it to
  // decide whether half-time scores are shown.
  int letzte_uhr = -1;
  // Geometry of the list as drawn last, with the top in page coordinates. The height is 0 until a
  // list has been drawn, and the hit test then leaves the rows alone instead of dividing by it.
  int zeilen = 0, zeilen_hoehe = 0, zeilen_oben = 0;
  std::vector<int32_t> zeilen_spiel;  // the match (lock) of each list row, -1 none
  std::vector<int32_t> wettbewerbe;
  void* sound_daten = nullptr;
  int sound = -1;
  int zeiger = -1;
  std::vector<int32_t> gezeichnet;  // what the last frame showed; the same is not drawn again
  int bilder = 0;                   // frames drawn since the screen opened
};
Zustand z;

using seiten::farbe;
int text_farbe() { return farbe(220, 226, 240); }
int gold() { return farbe(240, 200, 60); }
int grau() { return farbe(150, 160, 186); }
int eigene() { return farbe(255, 236, 150); }

int scr() { return Resource_Datei_Tabelle[0].handle; }

// Literals with umlauts or arrows are UTF-8 in the source and have to be converted before they are
// drawn.
std::string cp(const char* utf8) { return veltra::utf8_to_cp1252(utf8); }

const char* team_name(int team) {
  const char* n = team >= 0 ? Team_Name_Verziert(team) : nullptr;
  return n ? n : "";
}

bool mensch(int team) { return team >= 0 && Team_Hat_Manager(team); }

const char* spieler_name(int32_t spnr) {
  // These numbers count as no player. The empty name is what makes Spieltag_Ereignis_Zeilen leave
  // out the brackets behind a goal without a second player.
  if (spnr == 0 || spnr == 0x7fff || spnr < 0) return "";
  const char* n = Spieler_Name(spnr);
  return n ? n : "";
}

// ---- loading -------------------------------------------------------------------

void elemente_befreien() {
  // This also runs on a half-loaded table, where the pictures after the one that failed are still
  // null.
  for (Element& e : z.el) {
    e.bild = Bitmap_Befreien(e.bild);
    e.bild_2 = Bitmap_Befreien(e.bild_2);
  }
}

// Unpacked once here: the screen blits its pictures several times a match
// minute, and a packed picture would be unpacked again for every blit.
Bitmap* bild_laden(int handle, int32_t nummer) {
  if (handle < 0 || ResFile_Typ(handle, nummer) != RESF_GRAFIK) return nullptr;
  auto* bild = static_cast<Bitmap*>(Load_Resource(handle, nummer, Screen_Bits(), nullptr));
  if (bild == nullptr || !bild->gepackt) return bild;
  // The packed picture is released once its unpacked copy exists, so the caller owns a single
  // bitmap whichever way this returns.
  Bitmap* offen = Resource_Grafik_Entpacken(bild, bild->bits);
  Bitmap_Befreien(bild);
  return offen;
}

// Loading is all or nothing: the first missing picture frees those already loaded and the screen
// stays closed. The drawing code relies on this, for it clears the list and detail pictures
// without testing them for null.
bool elemente_laden() {
  const int handle = scr();
  const int tiefe = Screen_Bits();
  for (Element& e : z.el) {
    e.bild = e.ressource < 0 ? Bitmap_Anlegen(e.breite, e.hoehe, tiefe) : bild_laden(handle, e.ressource);
    if (e.bild == nullptr) {
      Debug_Printf("Wettbewerb_Screen: Bild %d fehlt\n", e.ressource);
      elemente_befreien();
      return false;
    }
    if (e.zweite_ressource >= 0 && (e.bild_2 = bild_laden(handle, e.zweite_ressource)) == nullptr) {
      Debug_Printf("Wettbewerb_Screen: Bild %d fehlt\n", e.zweite_ressource);
      elemente_befreien();
      return false;
    }
  }
  return true;
}

// A missing or unreadable sound leaves z.sound at -1, and the screen opens without it.
void sound_starten() {
  const int handle = scr();
  if (handle < 0 || ResFile_Typ(handle, SPIELTAG_SOUND) != RESF_SOUND) return;
  uint32_t laenge = 0;
  z.sound_daten = Load_Resource(handle, SPIELTAG_SOUND, 0, &laenge);
  z.sound = z.sound_daten ? Sound_Load_Wav(z.sound_daten, laenge) : -1;
  if (z.sound >= 0) Sound_Play(z.sound, 1, 0, 0, 0);
}

void sound_stoppen() {
  // The sound is stopped and released before its data is freed, so that nothing can go on playing
  // from released memory.
  if (z.sound >= 0) {
    Sound_Anhalten(z.sound);
    Sound_Free(z.sound);
  }
  z.sound = -1;
  if (z.sound_daten) z.sound_daten = Speicher_Befreien(z.sound_daten);
}

void knoepfe_setzen() {
  // The first five places belong to the overview, the other five to the detail page. Only one page
  // is shown at a time, so places may coincide, as the last button of each does.
  static const int kPos[SPIELTAG_KNOEPFE][2] = {{440, 96}, {440, 126}, {434, 172}, {434, 202}, {434, 436},
                                                {434, 96}, {434, 142}, {434, 172}, {434, 202}, {434, 436}};
  for (int k = 0; k < SPIELTAG_KNOEPFE; ++k) {
    // k runs over all ten buttons here, so only the overview's two arrows match and accept the
    // right click as well.
    const int zeiger = k == KNOPF_VORIGER || k == KNOPF_NAECHSTER ? ZEIGER_BEIDE : ZEIGER_LINKS;
    z.knopf[k] = Knopf{kPos[k][0], kPos[k][1], 0, E_KNOPF_ERSTER + k, zeiger};
  }
}

// ---- the day's competitions -------------------------------------------------------

void wettbewerbe_sammeln() {
  z.wettbewerbe.clear();
  // The first call only asks for the count, so that the vector is large enough when the second
  // call writes the numbers into it.
  const int n = Spieltag_Anzahl_Spiele(nullptr);
  if (n <= 0) return;
  std::vector<int32_t> ids(static_cast<std::size_t>(n));
  Spieltag_Anzahl_Spiele(ids.data());
  for (int32_t id : ids)
    if (static_cast<int>(z.wettbewerbe.size()) < SPIELTAG_WETTBEWERBE_MAX) z.wettbewerbe.push_back(id);
}

// The locks of the competition's matches today.
std::vector<int32_t> spiele_von(int32_t id) {
  // The first element is the count and the handles come after it. The buffer is shared by all
  // calls, hence the copy into a vector of its own.
  static int32_t puffer[1 + 4096];
  std::vector<int32_t> locks;
  puffer[0] = 0;
  if (!Spieltag_Spiele_Holen(id, puffer)) return locks;
  const int n = std::clamp(puffer[0], 0, 4096);
  for (int i = 0; i < n; ++i) locks.push_back(puffer[1 + i]);
  return locks;
}

void wettbewerb_waehlen(int index) {
  // With no competitions today both values become -1, and Spieltag_Wettbewerb_Kopf then draws no
  // header.
  if (z.wettbewerbe.empty()) {
    z.wettbewerb = -1;
    z.wettbewerb_id = -1;
    return;
  }
  // Clamping lets callers pass an index without checking it against the current list.
  z.wettbewerb = std::clamp(index, 0, static_cast<int>(z.wettbewerbe.size()) - 1);
  z.wettbewerb_id = z.wettbewerbe[static_cast<std::size_t>(z.wettbewerb)];
}

// ---- drawing ---------------------------------------------------------------------

void blit(const Bitmap* b, Bitmap* ziel, int x, int y, bool transparent) {
  if (b == nullptr || ziel == nullptr) return;
  if (transparent)
    Bitmap_Blit_Transparent(b, 0, 0, b->breite, b->hoehe, ziel, x, y);
  else
    Bitmap_Blit(b, 0, 0, b->breite, b->hoehe, ziel, x, y);
}

// The clock: three digits 12 pixels apart from the digit sheet.
void Spieltag_Zahl_Zeigen(Bitmap* seite, int wert) {
  const Bitmap* ziffern = z.el[E_ZIFFERN].bild;
  if (!ziffern) return;
  char text[8];
  // Limiting the value to 0..999 guarantees exactly three digits. Minute 47 becomes "047", taken
  // from the sheet at x 0, 32 and 56 and placed at 560, 572 and 584.
  std::snprintf(text, sizeof text, "%03d", std::clamp(wert, 0, 999));
  for (int i = 0; i < 3; ++i) {
    const int d = text[i] - '0';
    Bitmap_Blit(ziffern, d * 8, 0, 8, 12, seite, 560 + i * 12, 40);
  }
  z.letzte_uhr = wert;
}

void Spieltag_Wettbewerb_Kopf(Bitmap* seite) {
  Font* f = Font_Get(11);
  Font* klein = Font_Get(4);
  if (!f || z.wettbewerb_id < 0) return;
  const char* name = Wettbewerb_Get_Name(z.wettbewerb_id, true);
  Text_Ausgabe(seite, f, "^c%05d%s", 24, 34, gold(), name ? name : "");
  const std::vector<int32_t> locks = spiele_von(z.wettbewerb_id);
  // The first match's round stands for the whole matchday; without a match or its record the
  // second header line is left out.
  const Spiele_Spiel* s = locks.empty() ? nullptr : Spiele_Get_Spiel(locks[0], true);
  if (s && klein) {
    const char* tag = Wettbewerb_Get_Spieltag_Name(z.wettbewerb_id, s->runde);
    Text_Ausgabe(seite, klein, "^c%05d%s", 24, 46, grau(), tag ? tag : "");
  }
  if (klein)
    Text_Ausgabe(seite, klein, "^c%05d^tz%04d%d / %d", 440, 160, grau(), 84, z.wettbewerb + 1,
                 static_cast<int>(z.wettbewerbe.size()));
}

void zeile_hinterlegen(Bitmap* b, int i, int y, int h, bool eigen) {
  const int c = eigen ? farbe(60, 64, 120) : (i & 1 ? farbe(20, 32, 84) : farbe(26, 40, 100));
  Bitmap_Rechteck_Fuellen(b, 14, y, LISTE_B - 28, h, static_cast<Farbe_16>(c));
}

void rahmen_zeichnen(Bitmap* b, int x, int y, int w, int h) {
  const Farbe_16 c = farbe(110, 130, 190);
  Bitmap_Rechteck_Fuellen(b, x, y, w, 1, c);
  Bitmap_Rechteck_Fuellen(b, x, y + h - 1, w, 1, c);
  Bitmap_Rechteck_Fuellen(b, x, y, 1, h, c);
  Bitmap_Rechteck_Fuellen(b, x + w - 1, y, 1, h, c);
}

// The font of a row: a 10-pixel row takes the small one.
Font* zeilen_font(int hoehe) { return Font_Get(hoehe <= 10 ? 1 : 4); }

// A row's text sits on the row's middle.
int grundlinie(int oben, int hoehe) { return oben + hoehe / 2 + (hoehe <= 10 ? 3 : 4); }

void Spieltag_Spiele_Seite(Bitmap* b) {
  const std::vector<int32_t> locks = spiele_von(z.wettbewerb_id);
  // The layout works in page coordinates. Nine matches give rows of 24 pixels and a top of 240 -
  // 108 = 132, which is 80 inside the list picture once LISTE_Y is taken off. The stored top stays
  // in page coordinates because clicks arrive in them.
  const Spieltag_Layout l = Spieltag_Tabelle_Layout(static_cast<int>(locks.size()), false);
  z.zeilen = static_cast<int>(locks.size());
  z.zeilen_hoehe = l.zeilen_hoehe;
  z.zeilen_oben = l.oben;
  z.zeilen_spiel = locks;
  Font* kopf = Font_Get(4);
  const int oben = l.oben - LISTE_Y;
  if (kopf) Text_Ausgabe(b, kopf, "^c%05d^tl%04dHeim^tz%04dSpielstand^tl%04dGast", 14, oben - 18, gold(), 4, 192, 230);
  rahmen_zeichnen(b, 12, oben - 2, LISTE_B - 24, z.zeilen * l.zeilen_hoehe + 4);
  Font* f = zeilen_font(l.zeilen_hoehe);
  int eigenes = -1;
  for (int i = 0; i < z.zeilen; ++i) {
    const Spiele_Spiel* s = Spiele_Get_Spiel(locks[static_cast<std::size_t>(i)], true);
    const int y = oben + i * l.zeilen_hoehe;
    // A match without a record leaves its row blank but keeps the slot, so the row number of a
    // click still fits z.zeilen_spiel.
    if (!s) continue;
    const bool eigen = mensch(s->heim) || mensch(s->gast);
    // Only the topmost match of a manager's club is remembered, so with several managers just that
    // one gets the line of strengths below the list.
    if (eigen && eigenes < 0) eigenes = i;
    zeile_hinterlegen(b, i, y, l.zeilen_hoehe, eigen);
    if (!f) continue;
    const int c = eigen ? eigene() : text_farbe();
    const int th = std::max<int>(s->tore_heim, 0), tg = std::max<int>(s->tore_gast, 0);
    int hh = 0, hg = 0;
    // The half-time score once the first half is over.
    const bool halbzeit = z.letzte_uhr > 46;
    if (halbzeit) Spiele_Tore_Im_Zeitraum(locks[static_cast<std::size_t>(i)], 0, 45, &hh, &hg);
    const std::string zeile = Spieltag_Ergebnis_Zeile(c, eigen, team_name(s->heim), th, team_name(s->gast), tg,
                                                      halbzeit, hh, hg, Text_Font_Anmelden(Font_Get(1)));
    // The finished row is passed through %s, so a percent sign in a club's name is not taken for a
    // format.
    Text_Ausgabe(b, f, "%s", 14, grundlinie(y, l.zeilen_hoehe), zeile.c_str());
  }
  // Below: the strengths of the manager's match, with the places in a league.
  if (eigenes >= 0 && kopf) {
    const Spiele_Spiel* s = Spiele_Get_Spiel(locks[static_cast<std::size_t>(eigenes)], true);
    if (s) {
      const int y = oben + z.zeilen * l.zeilen_hoehe + 20;
      const int32_t st_h = Team_Spieler_Summen_Staerke(s->heim, SP_STAERKE, -1, TEAMSP_FLAG_AUFGESTELLT, true);
      const int32_t st_g = Team_Spieler_Summen_Staerke(s->gast, SP_STAERKE, -1, TEAMSP_FLAG_AUFGESTELLT, true);
      const int32_t p_h = Wettbewerb_Tabellenplatz_Neu_Berechnen(z.wettbewerb_id, s->heim);
      const int32_t p_g = Wettbewerb_Tabellenplatz_Neu_Berechnen(z.wettbewerb_id, s->gast);
      // The places are printed only when both clubs have one above 0; otherwise the line shows the
      // strengths alone.
      if (p_h > 0 && p_g > 0)
        Text_Ausgabe(b, kopf, cp("^c%05d^tl%04dStärke: %d, %d. Platz^tl%04dStärke: %d, %d. Platz").c_str(), 14, y,
                     grau(), 20, st_h, p_h, 226, st_g, p_g);
      else
        Text_Ausgabe(b, kopf, cp("^c%05d^tl%04dStärke %d^tl%04dStärke %d").c_str(), 14, y, grau(), 20, st_h, 226, st_g);
    }
  }
}

// The running score of a club's match today in the competition, or none.
const Spiele_Spiel* heutiges_spiel(int team, int32_t* lock) {
  // The first match with the club on either side wins. Without one, *lock keeps its value, so the
  // caller sets it to -1 beforehand.
  for (int32_t l : spiele_von(z.wettbewerb_id)) {
    const Spiele_Spiel* s = Spiele_Get_Spiel(l, true);
    if (s && (s->heim == team || s->gast == team)) {
      if (lock) *lock = l;
      return s;
    }
  }
  return nullptr;
}

void Spieltag_Tabelle_Seite(Bitmap* b) {
  const std::unique_ptr<Spiele_Tabelle> t = Wettbewerb_Tabelle_Erstellen(z.wettbewerb_id);
  // A competition without a table gives 0 rows: the heading and an empty frame are drawn, and the
  // loop that reads t is never entered.
  const int n = t ? std::clamp(t->zeilen, 0, TABELLE_MAX_ZEILEN) : 0;
  const Spieltag_Layout l = Spieltag_Tabelle_Layout(n, true);
  z.zeilen = n;
  z.zeilen_hoehe = l.zeilen_hoehe;
  z.zeilen_oben = l.oben;
  // Rows start without a match. The loop below fills in only the clubs that play today, so
  // clicking any other row does nothing.
  z.zeilen_spiel.assign(static_cast<std::size_t>(n), -1);
  const int oben = l.oben - LISTE_Y;
  Font* kopf = Font_Get(4);
  if (kopf)
    Text_Ausgabe(b, kopf, "^c%05d^tl%04d%s^tz%04d%s^tz%04d%s^tz%04d%s", 14, oben - 18, gold(), 34, "Verein", 240,
                 "Spiele", 290, "Punkte", 340, "Tore");
  rahmen_zeichnen(b, 12, oben - 2, LISTE_B - 24, n * l.zeilen_hoehe + 4);
  Font* f = zeilen_font(l.zeilen_hoehe);
  for (int i = 0; i < n; ++i) {
    // ordnung turns the place in the table into the index of the club's data: i gives the position
    // and the printed rank, r selects the values.
    const int r = t->ordnung[i];
    if (r < 0 || r >= TABELLE_MAX_ZEILEN) continue;
    const int team = t->team[r];
    const bool eigen = mensch(team);
    const int y = oben + i * l.zeilen_hoehe;
    zeile_hinterlegen(b, i, y, l.zeilen_hoehe, eigen);
    if (!f) continue;
    const int c = eigen ? eigene() : text_farbe();
    // The two formats differ only in their first command and share one argument list, so a change
    // to the columns has to be made in both.
    Text_Ausgabe(b, f,
                 eigen ? "^ic%05d^tr0024%d.^tl%04d%s^tr%04d%d^tr%04d%d^tr%04d^fb0005%d:%d^fe"
                       : "^c%05d^tr0024%d.^tl%04d%s^tr%04d%d^tr%04d%d^tr%04d^fb0005%d:%d^fe",
                 14, grundlinie(y, l.zeilen_hoehe), c, i + 1, 34, team_name(team), 250, t->spiele[TABELLE_ALLE][r], 300,
                 t->punkte[TABELLE_ALLE][r], 360, t->tore[TABELLE_ALLE][r], t->gegentore[TABELLE_ALLE][r]);
    int32_t lock = -1;
    if (const Spiele_Spiel* s = heutiges_spiel(team, &lock)) {
      z.zeilen_spiel[static_cast<std::size_t>(i)] = lock;
      const bool heim = s->heim == team;
      // The score is turned to the view of the row's club: if the home side leads 2:1, the away
      // club's row shows 1:2.
      const int eigene_tore = std::max<int>(heim ? s->tore_heim : s->tore_gast, 0);
      const int andere_tore = std::max<int>(heim ? s->tore_gast : s->tore_heim, 0);
      Text_Ausgabe(b, f, "^c%05d^tr%04d^fb0006%d:%d^fe", 14, grundlinie(y, l.zeilen_hoehe), gold(), 392, eigene_tore,
                   andere_tore);
    }
  }
}

// The pitch map: the ball as a white 2 x 2 block, every active player a
// pixel, red for the home side and yellow for the away side.
void Spieltag_Spielfeldkarte(const Spielfeld* s) {
  Bitmap* b = z.el[E_FELD].bild;
  const Bitmap* grund = z.el[E_FELDKARTE].bild;
  if (!b || !grund) return;
  Bitmap_Blit(grund, 0, 0, grund->breite, grund->hoehe, b, 0, 0);
  // Without a running match the map stays an empty pitch.
  if (!s || !s->aktiv) return;
  const bool gedreht = s->seiten_getauscht != 0;
  const Spielfeld_Akteur& ball = s->akteur[AKTEUR_BALL];
  // The position is scaled to map pixels and cut to whole ones. A ball at x 5400 lands on 5400 *
  // 52 / 10800 = 26, and on 53 - 26 = 27 when the sides are swapped.
  int bx = static_cast<int>(ball.x * 52.0f / 10800.0f), by = static_cast<int>(ball.y * 33.0f / 6800.0f);
  if (gedreht) {
    bx = 53 - bx;
    by = 33 - by;
  }
  // The ball covers two pixels each way and is shifted by one for the border. The largest accepted
  // values, 52 and 33, therefore fill columns 53 and 54 and rows 34 and 35, the last of the 55 x
  // 36 picture.
  if (bx >= 0 && bx < 53 && by >= 0 && by < 34)
    Bitmap_Rechteck_Fuellen(b, bx + 1, by + 1, 2, 2, static_cast<Farbe_16>(farbe(255, 255, 255)));
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
    const Spielfeld_Akteur& a = s->akteur[i];
    if (!a.aktiv) continue;
    int px = static_cast<int>(a.x * 53.0f / 10800.0f), py = static_cast<int>(a.y * 33.0f / 6806.0f);
    if (gedreht) {
      px = 53 - px;
      py = 33 - py;
    }
    if (px < 0 || px >= 54 || py < 0 || py >= 34) continue;
    // The first half of the player indices is the home side, the same split that the statistics
    // use.
    const Farbe_16 c = i < SPIELFELD_SPIELER / 2 ? Grafik_Farbe(15, 0, 0) : Grafik_Farbe(15, 15, 0);
    Bitmap_Punkt(b, px + 1, py + 1, c);
  }
  if (s->Zustand == 1) {
    const Farbe_16 c = Grafik_Farbe(13, 1, 1);
    Bitmap_Rechteck_Fuellen(b, 1, 1, 53, 1, c);
    Bitmap_Rechteck_Fuellen(b, 1, 33, 53, 1, c);
    Bitmap_Rechteck_Fuellen(b, 1, 1, 1, 33, c);
    Bitmap_Rechteck_Fuellen(b, 53, 1, 1, 33, c);
  }
}

// The result is cut, not rounded, so two shares need not add up to 100: 1 and 2 of 3 give 33 and
// 66. An empty total, as before the first pass, gives 0.
int prozent(int teil, int ganz) { return ganz > 0 ? teil * 100 / ganz : 0; }

// The detail page's two columns, centred at 102 and 304: the width a line
// of one may take, and a club name's beside the score (centred at 203).
constexpr int32_t SPALTE_BREITE = 196, KOPF_NAME_BREITE = 140;

void statistik_zeilen(Bitmap* b, const Spielfeld* s, int y) {
  Font* f = Font_Get(4);
  if (!f || !s) return;
  int kontakte[2] = {0, 0};
  // Players 0..15 are the home side and 16..31 the away side, so i / 16 is the side. Both totals
  // are needed before the loop over the sides, because each share is taken of their sum. The index
  // fits the array only while SPIELFELD_SPIELER is no more than 32.
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) kontakte[i / 16] += s->statistik[i][STATISTIK_BALL_ERHALTEN];
  const int alle = kontakte[0] + kontakte[1];
  for (int seite = 0; seite < 2; ++seite) {
    int fehl = 0, paesse = 0, verloren = 0, zweikaempfe = 0, schuesse = 0;
    for (int i = seite * 16; i < seite * 16 + 16; ++i) {
      fehl += s->statistik[i][STATISTIK_FEHLPASS];
      paesse += s->statistik[i][STATISTIK_PASS];
      verloren += s->statistik[i][STATISTIK_ZWEIKAMPF_VERLOREN];
      zweikaempfe += s->statistik[i][STATISTIK_ZWEIKAMPF];
      schuesse += s->statistik[i][STATISTIK_AUFS_TOR];
    }
    const int tab = seite == 0 ? 102 : 304;
    const int c = text_farbe();
    Text_Ausgabe(b, f, cp("^c%05d^tz%04d%d%c der Pässe sind Fehlpässe").c_str(), 0, y, c, tab, prozent(fehl, paesse),
                 '%');
    Text_Ausgabe(b, f, cp("^c%05d^tz%04d%d%c der Zweikämpfe gingen verloren").c_str(), 0, y + 18, c, tab,
                 prozent(verloren, zweikaempfe), '%');
    Text_Ausgabe(b, f, "^c%05d^tz%04d%d gezielte Torschüsse"_w, 0, y + 36, c, tab, schuesse);
    // A long club name is cut so that the line keeps to its half of the page.
    const int32_t rest = Text_Breite(f, " hatte 100% aller Ballkontakte");
    std::string name = Text_Mit_Punkten(f, team_name(s->team[seite]), SPALTE_BREITE - rest);
    // The cut may take the end of the underline that marks a manager's club.
    const std::size_t unterstrichen = name.rfind("^ub");
    // Without the closing command the underline would run on into the words behind the name.
    if (unterstrichen != std::string::npos && name.find("^ue", unterstrichen) == std::string::npos) name += "^ue";
    Text_Ausgabe(b, f, "^c%05d^tz%04d%s hatte %d%c aller Ballkontakte", 0, y + 54, c, tab, name.c_str(),
                 prozent(kontakte[seite], alle), '%');
  }
}

const Bitmap* karten_bild(uint32_t art) {
  // The order decides when an event carries more than one card flag: yellow-red comes before red,
  // and red before yellow.
  if (art & EREIGNIS_GELBROT) return z.el[E_KARTE_GELBROT].bild;
  if (art & EREIGNIS_ROT) return z.el[E_KARTE_ROT].bild;
  if (art & EREIGNIS_GELB) return z.el[E_KARTE_GELB].bild;
  return nullptr;
}

void ereignis_zeilen(Bitmap* b, int lock, int y) {
  Font* f = Font_Get(4);
  if (!f) return;
  std::vector<std::string> zeilen;
  std::vector<uint32_t> karten;
  Spieltag_Ereignis_Zeilen(lock, &zeilen, &karten);
  const int max = std::max(0, (LISTE_H - y - 8) / 16);
  const int erste = std::max(0, static_cast<int>(zeilen.size()) - max);  // the newest stay in sight
  for (int i = erste; i < static_cast<int>(zeilen.size()); ++i) {
    const int zy = y + (i - erste) * 16;
    const uint32_t art = karten[static_cast<std::size_t>(i)];
    if (const Bitmap* k = karten_bild(art)) {
      // The numbers 115 and 230 repeat the tab stops that Spieltag_Ereignis_Zeilen puts before a
      // name. The text starts at x 20, so a home name stands at 135 and its card at 123, 12 pixels
      // to the left. Changing a tab stop there means changing it here.
      const int x = (art & EREIGNIS_HEIM) ? 115 - 12 : 230 - 12;
      blit(k, b, x + 20, zy - 9, true);
    }
    Text_Ausgabe(b, f, "%s", 20, zy, zeilen[static_cast<std::size_t>(i)].c_str());
  }
}

void Spielstatistik_Zeigen(Bitmap* b) {
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, static_cast<Farbe_16>(farbe(14, 24, 64)));
  const Spiele_Spiel* s = z.spiel >= 0 ? Spiele_Get_Spiel(z.spiel, true) : nullptr;
  // A match whose record is gone leaves the page empty.
  if (!s) return;
  Font* gross = Font_Get(11);
  Font* f = Font_Get(4);
  if (!gross || !f) return;
  Text_Ausgabe(b, f, "^c%05d^tz0102Heim^tz0304Gast", 0, 16, gold());
  // Each club's name stands in its column beside the score: in the large
  // font when it fits there, else in the small one, cut when even that is too wide.
  for (const auto& [team, mitte] : {std::pair{s->heim, 102}, std::pair{s->gast, 304}}) {
    const char* name = team_name(team);
    Font* schrift = Text_Breite(gross, name) <= KOPF_NAME_BREITE ? gross : f;
    const std::string text = Text_Mit_Punkten(schrift, name, KOPF_NAME_BREITE);
    Text_Ausgabe(b, schrift, "^c%05d^tz%04d%s", 0, 38, text_farbe(), mitte, text.c_str());
  }
  Text_Ausgabe(b, gross, "^c%05d^tz0203%d : %d", 0, 38, gold(), std::max<int>(s->tore_heim, 0),
               std::max<int>(s->tore_gast, 0));
  const Stadion_Daten* st = Stadion_Zeiger(s->heim, true);
  Text_Ausgabe(b, f, "^c%05d^tz0203%s, %d Zuschauer", 0, 60, grau(), st ? st->name : "",
               static_cast<int>(s->zuschauer));
  Text_Ausgabe(b, f, "^c%05d^tz0102(rote Punkte)^tz0304(gelbe Punkte)", 0, 86, grau());
  // This may be null while the match's record still exists. The map then shows just the pitch and
  // the statistics stay empty, but the events are still listed, as they are read through the
  // handle.
  const Spielfeld* feld = Spielfeld_Zeiger(z.spiel);
  Spieltag_Spielfeldkarte(feld);
  const Element& e = z.el[E_FELD];
  blit(e.bild, b, (e.x >> 16) - LISTE_X, (e.y >> 16) - LISTE_Y, false);
  // The frame is one pixel larger on each side than the 55 x 36 map, so it does not cover any of
  // it.
  rahmen_zeichnen(b, (e.x >> 16) - LISTE_X - 1, (e.y >> 16) - LISTE_Y - 1, 57, 38);
  Bitmap_Rechteck_Fuellen(b, 12, 118, LISTE_B - 24, 1, static_cast<Farbe_16>(farbe(110, 130, 190)));
  if (z.umschalter == 1)
    statistik_zeilen(b, feld, 140);
  else
    ereignis_zeilen(b, z.spiel, 140);
}

const char* knopf_text(int k) {
  // The returned pointer must outlive the call, so each button keeps a string of its own; it holds
  // until the same button's text is asked for again.
  static std::string texte[SPIELTAG_KNOEPFE];
  static const char* const kText[SPIELTAG_KNOEPFE] = {"« Wettbewerb", "Wettbewerb »", "",           "", "Verlassen",
                                                      "Live ansehen", "Statistik",    "Ereignisse", "", "Zurück"};
  std::string t = kText[k];
  // The label names the view a click leads to, not the one being shown.
  if (k == KNOPF_MODUS) t = z.modus == SPIELTAG_MODUS_TABELLE ? "Ergebnisse" : "Tabelle";
  if (k == KNOPF_PAUSE || k == 5 + KNOPF_PAUSE) t = "Pause";
  texte[k] = cp(t.c_str());
  return texte[k].c_str();
}

void knoepfe_zeichnen(Bitmap* seite, const Spielfeld_Werte* w) {
  Font* f = Font_Get(9);
  const int erster = z.seite == 0 ? 0 : 5;
  for (int k = erster; k < erster + 5; ++k) {
    Knopf& kn = z.knopf[static_cast<std::size_t>(k)];
    const Element& e = z.el[static_cast<std::size_t>(kn.element)];
    // A button is lit under the mouse, but also while what it stands for is in force: pause
    // switched on, or statistics or events chosen on the detail page.
    const bool an = kn.zustand == 1 || ((k == KNOPF_PAUSE || k == 5 + KNOPF_PAUSE) && w && w->Pause) ||
                    (k == 5 + KNOPF_STATISTIK && z.umschalter == 1) || (k == 5 + KNOPF_EREIGNISSE && z.umschalter == 2);
    const Bitmap* b = an && e.bild_2 ? e.bild_2 : e.bild;
    if (!b) continue;
    if (kn.zustand == 2)
      Bitmap_Blit_Abdunkeln(b, 0, 0, b->breite, b->hoehe, seite, kn.x, kn.y, 64);
    else
      blit(b, seite, kn.x, kn.y, false);
    if (f)
      Text_Ausgabe(seite, f, "^c%05d^tz%04d%s", kn.x, kn.y + 17,
                   kn.zustand == 2 ? grau() : (an ? gold() : text_farbe()), b->breite / 2, knopf_text(k));
  }
}

// What a frame shows: the clock, the page and its choices, the buttons' states
// and every score of the day. The detail page's map moves with every step.
std::vector<int32_t> inhalt(const Spielfeld_Werte* w, int minute) {
  // seite_zeichnen compares this list with the one of the last drawn frame, so whatever can change
  // on the overview has to be included or the change will not appear. A score is packed into one
  // number, 2:1 as 2 * 256 + 1 = 513.
  std::vector<int32_t> v = {minute,       z.seite, z.wettbewerb,     z.modus,
                            z.umschalter, z.spiel, w ? w->Pause : 0, w ? w->schnelllauf : 0};
  for (const Knopf& k : z.knopf) v.push_back(k.zustand);
  for (int32_t id : z.wettbewerbe)
    for (int32_t lock : spiele_von(id))
      if (const Spiele_Spiel* s = Spiele_Get_Spiel(lock, true)) v.push_back(s->tore_heim * 256 + s->tore_gast);
  return v;
}

void seite_zeichnen(const Spielfeld_Werte* w, int minute) {
  std::vector<int32_t> jetzt = inhalt(w, minute);
  // Only the overview may be skipped. The page number is part of the comparison, so coming back
  // from the detail page counts as a change and the overview is drawn again.
  if (z.seite == 0 && jetzt == z.gezeichnet) return;
  z.gezeichnet = std::move(jetzt);
  ++z.bilder;
  Screen_Ziel_Setzen(1);
  Bitmap* seite = Grafik_Ziel;
  if (!seite) {
    Screen_Ziel_Setzen(0);
    return;
  }
  blit(z.el[E_HINTERGRUND].bild, seite, 0, 0, false);
  // The clock has to come before the list, because it stores the minute by which
  // Spieltag_Spiele_Seite decides on the half-time scores.
  Spieltag_Zahl_Zeigen(seite, minute);
  if (z.seite == 0) {
    Spieltag_Wettbewerb_Kopf(seite);
    Bitmap* liste = z.el[E_LISTE].bild;
    Bitmap_Rechteck_Fuellen(liste, 0, 0, liste->breite, liste->hoehe, static_cast<Farbe_16>(farbe(14, 24, 64)));
    if (z.modus == SPIELTAG_MODUS_TABELLE)
      Spieltag_Tabelle_Seite(liste);
    else
      Spieltag_Spiele_Seite(liste);
    blit(liste, seite, LISTE_X, LISTE_Y, false);
  } else {
    if (Font* f = Font_Get(11)) Text_Ausgabe(seite, f, "^c%05dSpieldetails", 24, 34, gold());
    Spielstatistik_Zeigen(z.el[E_DETAIL].bild);
    blit(z.el[E_DETAIL].bild, seite, LISTE_X, LISTE_Y, false);
  }
  if (w && w->Pause)
    if (Font* f = Font_Get(4)) Text_Ausgabe(seite, f, "^c%05d^tz0084PAUSE", 440, 70, farbe(230, 70, 60));
  knoepfe_zeichnen(seite, w);
  auto* pixel = reinterpret_cast<uint16_t*>(seite->pixel);
  // The pointer is drawn into the page just for showing it, and afterwards the pixels beneath are
  // put back, so it does not remain in the page's picture.
  Mauszeiger_Einzeichnen(pixel);
  Screen_Seite_Darstellen();
  Mauszeiger_Hintergrund_Zurueck(pixel);
  Screen_Ziel_Setzen(0);
}

// ---- input -------------------------------------------------------------------------

bool spiele_vorbei(const Spielfeld_Werte* w) { return w && w->schnelllauf; }

bool im_knopf(const Knopf& k, int x, int y) {
  // The size comes from the loaded picture, and the right and bottom edges are already outside.
  // Without a picture nothing is hit.
  const Bitmap* b = z.el[static_cast<std::size_t>(k.element)].bild;
  return b && x >= k.x && y >= k.y && x < k.x + b->breite && y < k.y + b->hoehe;
}

void zeiger_setzen(int nummer) {
  // z.zeiger starts at -1, so the first call after opening always sets the pointer; after that
  // only a change does.
  if (z.zeiger == nummer) return;
  z.zeiger = nummer;
  Mauszeiger_Setzen(nummer);
}

// The hit test of the page's buttons: hover, pointer and the click. The
// button's number (0..4) and the mouse button (1 left, 2 right), or -1.
int Spieltag_Knoepfe_Pruefen(const Spielfeld_Werte* w, int* taste) {
  const int erster = z.seite == 0 ? 0 : 5;
  // Leaving is possible only once w->schnelllauf is set, while the same place on the detail page,
  // back, is always enabled. The state is decided before the hover loop, which skips disabled
  // buttons and would otherwise light this one.
  z.knopf[erster + KNOPF_VERLASSEN].zustand = spiele_vorbei(w) || z.seite == 1 ? 0 : 2;
  if (z.seite == 0 && z.wettbewerbe.size() < 2) z.knopf[KNOPF_VORIGER].zustand = z.knopf[KNOPF_NAECHSTER].zustand = 2;
  const int mx = Win95_Maus_X(), my = Win95_Maus_Y();
  int ueber = -1;
  for (int k = erster; k < erster + 5; ++k) {
    Knopf& kn = z.knopf[static_cast<std::size_t>(k)];
    if (kn.zustand == 2) continue;
    kn.zustand = im_knopf(kn, mx, my) ? 1 : 0;
    if (kn.zustand == 1) ueber = k;
  }
  zeiger_setzen(ueber >= 0 ? z.knopf[static_cast<std::size_t>(ueber)].zeiger : 0);
  *taste = 0;
  Maus_Klick klick;
  // Releases are taken from the queue and ignored. The first press ends the function, so further
  // clicks wait for the next frame and each one meets the page as the previous one left it.
  while (Maus_Klick_Ansehen(&klick)) {
    Maus_Klick_Nehmen();
    if (!klick.runter) continue;
    *taste = klick.taste;
    for (int k = erster; k < erster + 5; ++k) {
      const Knopf& kn = z.knopf[static_cast<std::size_t>(k)];
      if (!im_knopf(kn, klick.x, klick.y)) continue;
      // A disabled button swallows the click, so a right click on it does not count as one beside
      // the buttons.
      if (kn.zustand == 2) return -1;
      // The click is heard only when the mouse button is one that the button's pointer announces.
      if ((klick.taste == 1 && (kn.zeiger == 6 || kn.zeiger == 7)) ||
          (klick.taste == 2 && (kn.zeiger == 7 || kn.zeiger == 8)))
        Sound_Slot_Spielen(KLICK_SOUND_SLOT, KLICK_SOUND_X);
      return k - erster;
    }
    // Not on a button: a row of the list, or a right click once it is over.
    if (klick.taste == 2 && spiele_vorbei(w)) return KNOPF_VERLASSEN;
    if (klick.taste == 1 && z.seite == 0 && z.zeilen_hoehe > 0 && klick.x >= LISTE_X + 12 &&
        klick.x < LISTE_X + LISTE_B - 12 && klick.y >= z.zeilen_oben) {
      // With the top at 132 and rows of 24 pixels, a click at y 180 gives 48 / 24 = 2, the third
      // row. Below the last row the number reaches z.zeilen and is rejected.
      const int zeile = (klick.y - z.zeilen_oben) / z.zeilen_hoehe;
      if (zeile >= 0 && zeile < z.zeilen && zeile < static_cast<int>(z.zeilen_spiel.size()) &&
          z.zeilen_spiel[static_cast<std::size_t>(zeile)] >= 0) {
        // The switch to the detail page happens right here, so -1 is returned and the caller has
        // no button to act on. The page opens on the statistics each time.
        z.spiel = z.zeilen_spiel[static_cast<std::size_t>(zeile)];
        z.seite = 1;
        z.umschalter = 1;
        return -1;
      }
    }
    return -1;
  }
  return -1;
}

int gewaehlter_wettbewerb = -1;
uint8_t wettbewerb_gewaehlt(int, int32_t wert, int32_t, int32_t) {
  gewaehlter_wettbewerb = wert;
  return 1;
}

void wettbewerb_liste() {
  // The menu keeps pointers to the title and the names, so all three are static and remain valid
  // while the popup is open.
  static Menue_Kontextmenue liste;
  static std::string titel;
  static std::vector<std::string> namen;
  titel = cp("Wettbewerb wählen:");
  Menue_Init_Kontextmenue(&liste, titel.c_str(), -1, EINTRAG_AN | EINTRAG_PUNKT, &wettbewerb_gewaehlt);
  namen.clear();
  for (int32_t id : z.wettbewerbe) {
    const char* n = Wettbewerb_Get_Name(id, true);
    namen.emplace_back(n ? n : "");
  }
  // Pointers are taken only after every name has been added, since a growing vector moves its
  // strings. The value stored with a row is its index in z.wettbewerbe, which the callback hands
  // back.
  for (std::size_t i = 0; i < namen.size() && i < static_cast<std::size_t>(SPIELTAG_WETTBEWERBE_MAX); ++i) {
    liste.text[i] = namen[i].c_str();
    liste.wert[i] = static_cast<int32_t>(i);
    if (static_cast<int>(i) == z.wettbewerb) liste.status[i] |= EINTRAG_MARKIERT;
  }
  // Closing the popup without a choice leaves -1, and the competition shown stays as it was.
  gewaehlter_wettbewerb = -1;
  Liste_Popup(&liste);
  if (gewaehlter_wettbewerb >= 0) wettbewerb_waehlen(gewaehlter_wettbewerb);
}

}  // namespace

// ---- public ------------------------------------------------------------------------------

Spieltag_Layout Spieltag_Tabelle_Layout(int zeilen, bool tabelle) {
  // A table takes rows of 14 pixels; a match list takes 24 up to 15 rows, 22 for exactly 16 and 10
  // above that. The block is centred on y 240: 16 matches take 352 pixels and start at 64, 18
  // matches take 180 and start at 150.
  int hoehe = 24;
  if (tabelle)
    hoehe = 14;
  else if (zeilen == 16)
    hoehe = 22;
  else if (zeilen > 16)
    hoehe = 10;
  const int gesamt = std::max(0, zeilen) * hoehe;
  return {hoehe, 240 - gesamt / 2};
}

int Spieltag_Wettbewerb_Blaettern(int index, int anzahl, int richtung) {
  if (anzahl <= 0) return 0;
  // The second modulo is needed because % keeps the sign in C++: going back from 0 among 5 gives
  // -1, then 4. Going forward from 4 gives 0.
  const int i = ((index + richtung) % anzahl + anzahl) % anzahl;
  return i;
}

// Finds the competition to open with: the index of the first that has a manager's match the engine
// has not finished. A match the engine does not hold counts as well, as long as its record exists.
// The result 0 also stands for nothing found and for an empty list, which wettbewerb_waehlen
// handles itself.
int Spiel_Suchen_Bedingung(const int32_t* wettbewerbe, int anzahl) {
  for (int i = 0; wettbewerbe && i < anzahl; ++i)
    for (int32_t lock : spiele_von(wettbewerbe[i])) {
      const Spielfeld* feld = Spielfeld_Zeiger(lock);
      const Spiele_Spiel* s = Spiele_Get_Spiel(lock, true);
      if (!s || (feld && feld->beendet)) continue;
      if (mensch(s->heim) || mensch(s->gast)) return i;
    }
  return 0;
}

std::string Spieltag_Ergebnis_Zeile(int farbe, bool eigen, const char* heim, int tore_heim, const char* gast,
                                    int tore_gast, bool halbzeit, int pause_heim, int pause_gast, uint32_t klein) {
  // Home club and its goals from the row's left, the dash in the score
  // column, the away goals and club after it; the half-time score in the
  // small font at the right.
  char puffer[TEXT_PUFFER_GROESSE];
  std::snprintf(puffer, sizeof puffer,
                eigen ? "^ic%05d^tl%04d%s %d^tl%04d-  %d %s" : "^c%05d^tl%04d%s %d^tl%04d-  %d %s", farbe, 4,
                heim != nullptr ? heim : "", tore_heim, 190, tore_gast, gast != nullptr ? gast : "");
  std::string zeile = puffer;
  if (halbzeit) {
    // The font number is written at a fixed width of ten characters, 42 as 0x0000002a, so its
    // length does not vary with the value. The text so far has already been copied into zeile,
    // which frees the buffer for this part.
    std::snprintf(puffer, sizeof puffer, "^x%#010x^tr%04d(%d:%d)", klein, 378, pause_heim, pause_gast);
    zeile += puffer;
  }
  return zeile;
}

void Spieltag_Ereignis_Zeilen(int lock, std::vector<std::string>* zeilen, std::vector<uint32_t>* karten) {
  // Both lists are emptied first and then grow together, so entry i of karten belongs to line i;
  // ereignis_zeilen indexes them in step. karten may be null.
  zeilen->clear();
  if (karten) karten->clear();
  Spiele_Ereignis_Daten e{};
  int heim = 0, gast = 0;
  char puffer[TEXT_PUFFER_GROESSE];
  for (bool da = Spiele_Erstes_Ereignis(lock, &e); da; da = Spiele_Naechstes_Ereignis(&e)) {
    const uint32_t code = static_cast<uint32_t>(e.code);
    const bool seite_heim = (code & EREIGNIS_HEIM) != 0;
    const char* tab = seite_heim ? "^tl0115" : "^tl0230";
    const int c = seite_heim ? farbe(255, 150, 140) : farbe(250, 230, 120);
    // The score is counted up from the goals met so far, so each goal's line shows the score after
    // it: home, away, home gives 1:0, 1:1, 2:1. This depends on the events arriving in the order
    // they happened.
    if (code & EREIGNIS_TOR) {
      (seite_heim ? heim : gast) += 1;
      const char* zweiter = spieler_name(e.zweiter_spieler);
      std::string vorlage = zweiter[0] ? std::string(" (") + zweiter + ")" : std::string();
      std::snprintf(puffer, sizeof puffer,
                    "^c%05d^tr0035%d^tl0037:^tl0041%d^c%05d^tr0068%d^tl0070.Minute%s^c%05d%s^c%05d%s", gold(), heim,
                    gast, farbe(220, 226, 240), e.minute, tab, c, spieler_name(e.spieler), grau(), vorlage.c_str());
    } else if (code & (EREIGNIS_GELB | EREIGNIS_GELBROT | EREIGNIS_ROT)) {
      std::snprintf(puffer, sizeof puffer, "^tr0068%d^tl0070.Minute%s^c%05d%s", e.minute, tab, c,
                    spieler_name(e.spieler));
    } else {
      // Other events get no line and no entry in karten, which keeps the two lists in step.
      continue;
    }
    zeilen->emplace_back(puffer);
    // A goal stores 0 and so gets no card picture. A card keeps the home flag as well, because
    // ereignis_zeilen places the picture by it.
    if (karten)
      karten->push_back(
          (code & EREIGNIS_TOR) ? 0u : code & (EREIGNIS_GELB | EREIGNIS_GELBROT | EREIGNIS_ROT | EREIGNIS_HEIM));
  }
}

bool Wettbewerb_Screen_Offen() { return z.offen; }

// Returns a copy of the state. The rows and the clock are those of the last drawn frame, so a
// change made since then does not show in them yet.
Spieltag_Ticker_Stand Spieltag_Ticker_Zustand() {
  Spieltag_Ticker_Stand s;
  s.offen = z.offen;
  s.seite = z.seite;
  s.wettbewerb = z.wettbewerb;
  s.wettbewerb_id = z.wettbewerb_id;
  s.modus = z.modus;
  s.spiel = z.spiel;
  s.zeilen = z.zeilen;
  s.zeilen_hoehe = z.zeilen_hoehe;
  s.zeilen_oben = z.zeilen_oben;
  for (int k = 0; k < SPIELTAG_KNOEPFE; ++k) s.knopf_zustand[k] = z.knopf[static_cast<std::size_t>(k)].zustand;
  s.anzahl_wettbewerbe = static_cast<int>(z.wettbewerbe.size());
  s.uhr = z.letzte_uhr;
  return s;
}

bool Spieltag_Knopf_Rechteck(int knopf, int* x, int* y, int* w, int* h) {
  if (knopf < 0 || knopf >= SPIELTAG_KNOEPFE) return false;
  // While the screen is closed the buttons have no places; they are set here so that the rectangle
  // can be asked for at any time. The size is read from the element table for the same reason, as
  // no picture may be loaded. With a wrong number the outputs are left untouched.
  if (z.knopf[0].element == 0) knoepfe_setzen();
  const Knopf& k = z.knopf[static_cast<std::size_t>(knopf)];
  const Element& e = z.el[static_cast<std::size_t>(k.element)];
  *x = k.x;
  *y = k.y;
  *w = e.breite;
  *h = e.hoehe;
  return true;
}

void Wettbewerb_Screen_Schliessen(int wiederherstellen) {
  if (!z.offen) return;
  Debug_Printf("Wettbewerb_Screen: geschlossen nach %d Bildern\n", z.bilder);
  // Pictures and sound must go before z is reset at the end, since the reset drops the only
  // pointers to them.
  elemente_befreien();
  sound_stoppen();
  Mauszeiger_Setzen(0);
  if (wiederherstellen) {
    // The strip the screen covered goes back to the menus' dark background.
    Screen_Ziel_Setzen(0);
    if (Grafik_Ziel) Bitmap_Rechteck_Fuellen(Grafik_Ziel, 0, 0, 640, 480, 1);
  }
  z = Zustand{};
}

int Wettbewerb_Screen(Spielfeld_Werte* w, int32_t minute, int32_t) {
  if (!z.offen) {
    const int tiefe = Screen_Bits();
    // Only these depths are accepted, because the page's pixels are handled as 16-bit values.
    if (tiefe != 15 && tiefe != 16) return 0;
    z = Zustand{};
    // A picture that cannot be loaded keeps the screen closed; the next frame tries again.
    if (!elemente_laden()) return 0;
    z.offen = true;
    Debug_Printf("%s", "Wettbewerb_Screen: geöffnet\n"_w);
    sound_starten();
    // Clicks made before the screen opened are thrown away, so they cannot press one of its
    // buttons.
    Maus_Klicks_Verwerfen();
    wettbewerbe_sammeln();
    // The competitions have to be collected first, as both the search and the choice work on that
    // list.
    wettbewerb_waehlen(Spiel_Suchen_Bedingung(z.wettbewerbe.data(), static_cast<int>(z.wettbewerbe.size())));
    knoepfe_setzen();
  }
  // The key toggles pause like the button and is then marked as used with 255, the value this
  // function also leaves behind at the end of a frame.
  if (w && w->taste == 'g') {
    w->Pause ^= 1;
    w->taste = 255;
  }
  int taste = 0;
  // Input is handled before drawing, so the frame already shows the effect of the click.
  const int k = Spieltag_Knoepfe_Pruefen(w, &taste);
  int ergebnis = 0;
  if (z.seite == 0) {
    switch (k) {
      case KNOPF_VORIGER:
      case KNOPF_NAECHSTER:
        // A right click on either arrow opens the list of competitions, any other click moves one
        // step and wraps around at the ends.
        if (taste == 2)
          wettbewerb_liste();
        else
          wettbewerb_waehlen(Spieltag_Wettbewerb_Blaettern(z.wettbewerb, static_cast<int>(z.wettbewerbe.size()),
                                                           k == KNOPF_VORIGER ? -1 : 1));
        break;
      case KNOPF_MODUS:
        z.modus = z.modus == SPIELTAG_MODUS_TABELLE ? SPIELTAG_MODUS_ERGEBNISSE : SPIELTAG_MODUS_TABELLE;
        break;
      case KNOPF_PAUSE:
        if (w) w->Pause ^= 1;
        break;
      case KNOPF_VERLASSEN:
        // The right click beside the buttons arrives here too, under the same number as the leave
        // button.
        if (spiele_vorbei(w)) {
          if (w) w->betrachter_schliessen = 1;
          ergebnis = 1;
        }
        break;
      default: break;
    }
  } else {
    switch (k) {
      case KNOPF_ANSICHT: {
        const Spielfeld* feld = Spielfeld_Zeiger(z.spiel);
        // Only a match the engine is still playing can be watched. For any other the button has no
        // effect and the ticker stays open.
        if (feld && !feld->beendet) {
          Spielfeld_Ansicht_Setzen(z.spiel, 1);
          ergebnis = 1;
        }
        break;
      }
      case KNOPF_STATISTIK: z.umschalter = 1; break;
      case KNOPF_EREIGNISSE: z.umschalter = 2; break;
      case KNOPF_PAUSE:
        if (w) w->Pause ^= 1;
        break;
      case KNOPF_ZURUECK: z.seite = 0; break;
      default: break;
    }
  }
  // Once closed, z is empty and its pictures are gone, so the function must return before drawing.
  // The 1 tells the caller that the ticker has ended, whether by leaving or by switching to a
  // match.
  if (ergebnis) {
    if (w) w->taste = 255;
    Wettbewerb_Screen_Schliessen(0);
    return 1;
  }
  seite_zeichnen(w, minute);
  if (w) w->taste = 255;
  // The wait comes in every frame, including those where seite_zeichnen found nothing new, so an
  // unchanged overview does not keep the loop spinning.
  Win95_Warten(2);
  return 0;
}
