#include "screens/matchview/teamscreen_liste.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/spieler_gesicht.h"
#include "graphics/team_bild.h"
#include "graphics/text.h"
#include "graphics/text_kuerzen.h"
#include "host/cp1252.h"
#include "match/spielfeld.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_noten.h"
#include "screens/matchview/spieler_kontext_menue.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/teamscreen_anweisungen.h"
#include "screens/matchview/teamscreen_bank.h"
#include "screens/matchview/teamscreen_feld.h"
#include "screens/matchview/teamscreen_motivation.h"
#include "menu/hotspot.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "records/spiele.h"

namespace {

constexpr int SCHRIFT_NAME = 3;
constexpr int SCHRIFT = 4;
constexpr int32_t ZEILE_BREITE = 144, ZEILE_HOEHE = 16;
constexpr int32_t KOPF_X = 50, KOPF_Y = 45;
// The columns right of the player lines start here (from the header's left).
constexpr int32_t SPALTEN_X = 146;

Aufstellung_Screen_Zustand& A() { return Aufstellung_Screen; }
bool ist_spieler(int32_t i) { return i >= 0 && i < SPIELFELD_SPIELER; }
bool ist_zeile(int n) { return n >= AE_LISTE_ZEILE && n < AE_LISTE_ZEILE + AUFSTELLUNG_LISTE_ZEILEN; }

uint32_t weiss() { return Grafik_Farbe(31, 31, 31); }

Hotspot_Element* kopf() { return Aufstellung_Element(AE_LISTE_KOPF); }

int32_t zeile_y(int k) { return 68 + 18 * k; }

// The panel under one stretch of the list, put back before it is drawn again.
void panel_zurueck(int32_t x, int32_t y, int32_t w, int32_t h) {
  Hotspot_Element* k = kopf();
  Bitmap* seite = Aufstellung_Seite();
  if (k == nullptr || k->bild == nullptr || seite == nullptr) return;
  Bitmap_Blit(k->bild, x - k->x, y - k->y, w, h, seite, x, y);
}

// Lines whose portrait carries the pending-substitution mark now.
bool marke_gezeigt[AUFSTELLUNG_LISTE_ZEILEN] = {};

void portrait_zeichnen(int n) {
  const Aufstellung_Screen_Zustand& a = A();
  Hotspot_Element* e = Aufstellung_Element(n);
  Bitmap* seite = Aufstellung_Seite();
  if (e == nullptr || seite == nullptr) return;
  const int32_t index = a.wort2[n];
  const int32_t spnr = a.spiel->spieler[index].nummer;
  Spieler_Gesicht_Kopie(seite, e->x, e->y, spnr, 0, 0, 0, nullptr, 14, ZEILE_HOEHE);
  // His shirt number over the portrait's chest, as on the pitch's portraits.
  Bild_Cache_Zeichnen(seite, spnr, a.spiel->team[index / 16], e->x + 1, e->y + ZEILE_HOEHE - 9);
  marke_gezeigt[n - AE_LISTE_ZEILE] = false;
}

int32_t fett_breite(Font* f, const std::string& text, bool fett) {
  return Text_Breite(f, (fett ? "^bb" + text + "^be" : text).c_str());
}

// The text cut down to `platz` pixels as it will be drawn, ending in "…"
// when cut.
std::string passend(Font* f, const std::string& text, int32_t platz, bool fett) {
  if (fett_breite(f, text, fett) <= platz) return text;
  const std::string punkte = "\x85";  // "…" in the game's code page
  std::string s = text;
  while (!s.empty() && fett_breite(f, s + punkte, fett) > platz) s.pop_back();
  return s + punkte;
}

void zeile_zeichnen(int n) {
  const Aufstellung_Screen_Zustand& a = A();
  Hotspot_Element* e = Aufstellung_Element(n);
  Bitmap* seite = Aufstellung_Seite();
  if (e == nullptr || seite == nullptr) return;
  const int32_t index = a.wort2[n];
  const Spielfeld* s = a.spiel;
  const int32_t spnr = s->spieler[index].nummer;
  portrait_zeichnen(n);
  const uint32_t farbe = Aufstellung_Bank_Farbe(s, index);
  const char* name = Spieler_Name(spnr);
  if (name == nullptr) name = "";
  const bool fett = index == a.spieler;
  // The line of the shirt the pointer rests on is lit with a frame.
  if (a.schwebend != nullptr && a.art[Aufstellung_Element_Nummer(a.schwebend)] == ART_TRIKOT &&
      a.wort2[Aufstellung_Element_Nummer(a.schwebend)] == index) {
    const uint32_t licht = Grafik_Farbe(29, 24, 9);
    Bitmap_Rechteck_Fuellen(seite, e->x - 1, e->y - 1, ZEILE_BREITE + 2, 1, licht);
    Bitmap_Rechteck_Fuellen(seite, e->x - 1, e->y + ZEILE_HOEHE, ZEILE_BREITE + 2, 1, licht);
    Bitmap_Rechteck_Fuellen(seite, e->x - 1, e->y, 1, ZEILE_HOEHE, licht);
    Bitmap_Rechteck_Fuellen(seite, e->x + ZEILE_BREITE, e->y, 1, ZEILE_HOEHE, licht);
  }
  // The strength stands at the line's right end; the line (keeper, defence...)
  // is told by the list's order and on the bench, there is no room for it here.
  // A long name takes the smaller font, and ends in "…" short of it only
  // where even that cannot hold it.
  // The selected player's line is bold. Both texts are measured as they are
  // drawn, bold and all, and placed by that width: a right-aligned stop
  // measures its run without the bold, and the cut would take the mark-up
  // for a part of the name.
  const int st = s->spieler[index].grundwert;
  char staerke[48];
  std::snprintf(staerke, sizeof staerke, "Stärke: %d"_w, st);
  Font* sf = Font_Get(SCHRIFT);
  const int32_t staerke_breite = sf ? fett_breite(sf, staerke, fett) : 0;
  // A name too long for its place takes the smaller font; only a name too
  // long for that as well is cut.
  const int32_t platz = ZEILE_BREITE - 6 - staerke_breite - 4 - 17;
  Font* f = nullptr;
  for (int schrift : {SCHRIFT_NAME, SCHRIFT})
    if (Font* probe = Font_Get(schrift)) {
      f = probe;
      if (fett_breite(probe, name, fett) <= platz) break;
    }
  if (f)
    Text_Ausgabe(seite, f, fett ? "^c%05u^bb%s^be" : "^c%05u%s", e->x + 17, e->y + 12, farbe,
                 passend(f, name, platz, fett).c_str());
  if (sf)
    Text_Ausgabe(seite, sf, fett ? "^c%05u^bb%s^be" : "^c%05u%s", e->x + ZEILE_BREITE - 6 - staerke_breite, e->y + 12,
                 farbe, staerke);
}

void spalten_zeichnen(int k) {
  const Aufstellung_Screen_Zustand& a = A();
  const int n = AE_LISTE_ZEILE + k;
  Bitmap* seite = Aufstellung_Seite();
  Font* f = Font_Get(SCHRIFT);
  const int32_t y = zeile_y(k);
  panel_zurueck(KOPF_X + SPALTEN_X, y, 540 - SPALTEN_X, ZEILE_HOEHE);
  if (a.art[n] != ART_LISTE || seite == nullptr) return;
  const Spielfeld* s = a.spiel;
  const int32_t i = a.wort2[n];
  // The mark stands on the portrait: right of it the strength's digits run to
  // the line's end. The portrait comes back when the order is gone.
  if (Aufstellung_Spieler_Im_Wechsel(s, i)) {
    Aufstellung_Wechsel_Marke_Zeichnen(seite, 55 + 7, y + 8);
    marke_gezeigt[k] = true;
  } else if (marke_gezeigt[k]) {
    portrait_zeichnen(n);
  }
  if (f == nullptr) return;
  const int32_t x = KOPF_X, t = y + 12;
  const uint32_t w = weiss();
  const int32_t gegner = Aufstellung_Manndeckung_Von(s, i);
  if (gegner >= 0)
    if (const char* name = Spieler_Name(s->spieler[gegner].nummer))
      Text_Ausgabe(seite, f, "^c%05u^tl%04d%s", x, t, w, 150, name);
  const int32_t kraft = std::clamp<int32_t>(s->spieler[i].Kraft, 0, 10000);
  Bitmap_Rechteck_Fuellen(seite, x + 212, y + 5, 30, 6, Grafik_Farbe(4, 6, 14));
  const uint32_t balken = kraft > 6000   ? Grafik_Farbe(8, 26, 10)
                          : kraft > 3000 ? Grafik_Farbe(29, 24, 9)
                                         : Grafik_Farbe(30, 8, 6);
  Bitmap_Rechteck_Fuellen(seite, x + 212, y + 5, kraft * 30 / 10000, 6, balken);
  Text_Ausgabe(seite, f, "^c%05u^tr%04d%d", x, t, w, 268, static_cast<int>(kraft * 100 / 10000));
  const int32_t strecke = Aufstellung_Laufpensum(s, i);
  Text_Ausgabe(seite, f, "^c%05u^tr%04d%d,%d", x, t, w, 313, static_cast<int>(strecke / 10),
               static_cast<int>(strecke % 10));
  const uint8_t* z = s->statistik[i];
  Text_Ausgabe(seite, f, "^c%05u^tz%04d%d/%d", x, t, w, 348, z[1], z[0]);
  Text_Ausgabe(seite, f, "^c%05u^tz%04d%d/%d", x, t, w, 389, z[4], z[3]);
  Text_Ausgabe(seite, f, "^c%05u^tz%04d%d", x, t, w, 428, z[5]);
  Text_Ausgabe(seite, f, "^c%05u^tz%04d%d/%d", x, t, w, 468,
               static_cast<int>(Aufstellung_Tore_Von(s, s->spieler[i].nummer)), z[2]);
  const int32_t note = Spielfeld_Get_Spielernote(s, i, nullptr);
  if (note > 0)
    Text_Ausgabe(seite, f, "^c%05u^tz%04d%d", x, t, w, 508, static_cast<int>(note));
  else
    Text_Ausgabe(seite, f, "^c%05u^tz%04d-", x, t, w, 508);
}

// Everything the columns show, line by line, as they were last drawn (empty:
// not drawn since the list or the page was). While the match stands still
// (the break, a paused match) the periodic refresh draws nothing.
std::vector<int64_t> spalten_stand;

std::vector<int64_t> spalten_stand_jetzt() {
  const Aufstellung_Screen_Zustand& a = A();
  std::vector<int64_t> stand;
  const Spielfeld* s = a.spiel;
  for (int k = 0; k < AUFSTELLUNG_LISTE_ZEILEN; ++k) {
    const int n = AE_LISTE_ZEILE + k;
    stand.push_back(a.art[n]);
    if (a.art[n] != ART_LISTE || s == nullptr) continue;
    const int32_t i = a.wort2[n];
    stand.push_back(i);
    stand.push_back(Aufstellung_Spieler_Im_Wechsel(s, i) ? 1 : 0);
    stand.push_back(marke_gezeigt[k] ? 1 : 0);
    stand.push_back(Aufstellung_Manndeckung_Von(s, i));
    stand.push_back(s->spieler[i].Kraft);
    stand.push_back(Aufstellung_Laufpensum(s, i));
    for (int z = 0; z < 6; ++z) stand.push_back(s->statistik[i][z]);
    stand.push_back(Aufstellung_Tore_Von(s, s->spieler[i].nummer));
    stand.push_back(Spielfeld_Get_Spielernote(s, i, nullptr));
  }
  return stand;
}

}  // namespace

void Aufstellung_Liste_Elemente() {
  Hotspot_Element k = Aufstellung_Neues_Element(KOPF_X, KOPF_Y, 1644, 0, 2014);
  k.flags = HOTSPOT_BILDGROESSE | HOTSPOT_ZEICHNEN;
  k.zeichnen = &Aufstellung_Listenkopf_Zeichnen;
  k.zustand = HOTSPOT_ZUSTAND_AUS;
  k.sound = -1;
  Aufstellung_Element_Setzen(AE_LISTE_KOPF, k);
  for (int i = 0; i < AUFSTELLUNG_LISTE_ZEILEN; ++i) {
    Hotspot_Element z = Aufstellung_Neues_Element(55, zeile_y(i), -1, 3, 2015);
    z.flags = 0;
    z.resfile = -1;
    z.breite = ZEILE_BREITE, z.hoehe = ZEILE_HOEHE;
    z.links_klick = &Liste_LB;
    z.maus_rein = &Liste_Mouse_Over_Start;
    z.maus_raus = &Liste_Mouse_Over_Stop;
    z.sound = 1;
    z.zustand = HOTSPOT_ZUSTAND_AUS;
    z.rechts_klick = &Aufstellung_Spieler_Menue_RB;
    Aufstellung_Element_Setzen(AE_LISTE_ZEILE + i, z);
  }
}

void Aufstellung_Liste_Zeigen(bool zeigen) {
  for (int k = 0; k < AUFSTELLUNG_LISTE_ZEILEN; ++k)
    Aufstellung_Element_Verstecken(Aufstellung_Element(AE_LISTE_ZEILE + k), !zeigen);
}

int32_t Aufstellung_Farbstufe(int32_t wert, int32_t kleinster, int32_t spanne) {
  spanne = std::max<int32_t>(spanne, 1);
  const int32_t stufe = ((wert - kleinster) * 128 / spanne) / 8;
  return std::clamp<int32_t>(stufe, 3, 16);
}

uint32_t Aufstellung_Stufen_Farbe(int32_t stufe) {
  // Levels 3..15 of blue's two companions on a 0..15 scale, shown in 0..31.
  const auto c = static_cast<uint32_t>(std::min<int32_t>(stufe, 15) * 2 + 1);
  return Grafik_Farbe(c, c, 31);
}

int32_t Aufstellung_Staerke_Stufe(const Spielfeld* s, int32_t index) {
  if (s == nullptr || !ist_spieler(index)) return 3;
  // Every record of the side counts, an empty one with its strength 0: a side
  // short of players shows its weakest in a lighter blue.
  int32_t groesste = 0, kleinste = 4000;
  for (int32_t i = index / 16 * 16; i < index / 16 * 16 + 16; ++i) {
    groesste = std::max<int32_t>(groesste, s->spieler[i].grundwert);
    kleinste = std::min<int32_t>(kleinste, s->spieler[i].grundwert);
  }
  return Aufstellung_Farbstufe(s->spieler[index].grundwert, kleinste, groesste - kleinste);
}

uint32_t Aufstellung_Bank_Farbe(const Spielfeld* s, int32_t index) {
  return Aufstellung_Stufen_Farbe(Aufstellung_Staerke_Stufe(s, index));
}

void Aufstellung_Werte_Spannen(const Spielfeld* s, int erste, int ende, int seite, const int32_t* codes, int32_t* tief,
                               int32_t* hoch, int32_t* spanne) {
  for (int c = erste; c < ende; ++c) {
    tief[c] = 4000, hoch[c] = 0;
    for (int32_t i = seite * 16; s != nullptr && i < seite * 16 + 16; ++i) {
      const int32_t spnr = s->spieler[i].nummer;
      if (spnr < 0) continue;
      if (c >= 18 && Aufstellung_Spieler_Gruppe(s, i) != 0) continue;
      const int32_t v = Spieler_Wert(codes[c], spnr, 0, WERT_LESEN);
      tief[c] = std::min(tief[c], v);
      hoch[c] = std::max(hoch[c], v);
    }
    spanne[c] = hoch[c] - tief[c];
  }
}

int32_t Aufstellung_Laufpensum(const Spielfeld* s, int32_t index) {
  if (s == nullptr || !ist_spieler(index)) return 0;
  // The walk onto the pitch is no running: the count starts at the kick-off.
  if (A().vor_spiel || s->halbzeit == 0) return 0;
  return s->akteur[index].strecke;
}

int32_t Aufstellung_Tore_Von(const Spielfeld* s, int32_t spnr) {
  if (s == nullptr || spnr < 0) return 0;
  int32_t tore = 0;
  Spiele_Ereignis_Daten d{};
  for (bool da = Spiele_Erstes_Ereignis(s->spiel, &d); da; da = Spiele_Naechstes_Ereignis(&d))
    if ((d.code & EREIGNIS_TOR) && !(d.code & SPIELFELD_EREIGNIS_EIGENTOR) && d.spieler == spnr) ++tore;
  return tore;
}

void Aufstellung_Listenkopf_Zeichnen(Hotspot_Element* e) {
  Bitmap* seite = Aufstellung_Seite();
  Font* f = Font_Get(SCHRIFT);
  if (e == nullptr || e->bild == nullptr || seite == nullptr) return;
  Bitmap_Blit(e->bild, 0, 0, e->bild->breite, e->bild->hoehe, seite, e->x, e->y);
  if (f == nullptr) return;
  const uint32_t c = Grafik_Farbe(29, 24, 9);
  const int32_t y = e->y + 14;
  Text_Ausgabe(seite, f, "^c%05u^tl0007Spieler in der Aufstellung", e->x, y, c);
  Text_Ausgabe(seite, f, "^c%05u^tl0150Manndeckung", e->x, y, c);
  Text_Ausgabe(seite, f, "^c%05u^tz0240Energie", e->x, y, c);
  Text_Ausgabe(seite, f, "^c%05u^tz0293Laufpensum", e->x, y, c);
  Text_Ausgabe(seite, f, "^c%05u^tz0348Pass", e->x, y, c);
  Text_Ausgabe(seite, f, "^c%05u^tz0389Zweik.", e->x, y, c);
  Text_Ausgabe(seite, f, "^c%05u^tz0428Ballk.", e->x, y, c);
  Text_Ausgabe(seite, f, "^c%05u^tz0468Torschuß"_w, e->x, y, c);
  Text_Ausgabe(seite, f, "^c%05u^tz0508Note", e->x, y, c);
}

void Update_Liste() {
  Aufstellung_Screen_Zustand& a = A();
  if (a.spiel == nullptr) return;
  spalten_stand.clear();
  Aufstellung_Listenkopf_Zeichnen(kopf());
  for (int k = 0; k < AUFSTELLUNG_LISTE_ZEILEN; ++k) {
    const int n = AE_LISTE_ZEILE + k;
    a.wort1[n] = -1, a.wort2[n] = -1, a.art[n] = 0;
  }
  const Spielfeld* s = a.spiel;
  int k = 0;
  for (int32_t gruppe = 0; gruppe < 4; ++gruppe)
    for (int32_t i = a.seite * 16; i < a.seite * 16 + 16 && k < AUFSTELLUNG_LISTE_ZEILEN; ++i) {
      if (s->spieler[i].nummer < 0 || !Aufstellung_Spieler_Belegt_Platz(s, i)) continue;
      if (Aufstellung_Spieler_Gruppe(s, i) != gruppe) continue;
      const int n = AE_LISTE_ZEILE + k++;
      a.art[n] = ART_LISTE, a.wort1[n] = s->spieler[i].nummer, a.wort2[n] = i;
      zeile_zeichnen(n);
    }
}

void Update_Liste_Variabel() {
  if (A().spiel == nullptr) return;
  for (int k = 0; k < AUFSTELLUNG_LISTE_ZEILEN; ++k) spalten_zeichnen(k);
  spalten_stand = spalten_stand_jetzt();
}

void Update_Liste_Variabel_Wenn_Geaendert() {
  if (A().spiel == nullptr) return;
  if (!spalten_stand.empty() && spalten_stand == spalten_stand_jetzt()) return;
  Update_Liste_Variabel();
}

void Aufstellung_Liste_Spalten_Vergessen() { spalten_stand.clear(); }

void Liste_LB(Hotspot_Element* e) {
  Aufstellung_Screen_Zustand& a = A();
  const int n = Aufstellung_Element_Nummer(e);
  if (a.spiel == nullptr || !ist_zeile(n) || a.art[n] != ART_LISTE) return;
  if (a.seite_nr == SEITE_STATISTIK || a.seite_nr == SEITE_MOTIVATION) {
    a.spieler = a.wort2[n];
    if (a.seite_nr == SEITE_STATISTIK)
      Aufstellung_Anweisungen_Zeichnen();
    else
      Aufstellung_Motivation_Zeichnen();
  }
  Update_Liste();
  Update_Liste_Variabel();
}

void Liste_Mouse_Over_Start(Hotspot_Element* e) {
  Aufstellung_Screen_Zustand& a = A();
  const int n = Aufstellung_Element_Nummer(e);
  if (a.seite_nr != SEITE_AUFSTELLUNG || !ist_zeile(n) || a.art[n] != ART_LISTE) return;
  for (int t = AE_TRIKOT_HEIM; t < AE_TRIKOT_GAST + AUFSTELLUNG_TRIKOTS; ++t) {
    if (a.art[t] != ART_TRIKOT || a.wort2[t] != a.wort2[n]) continue;
    e->verbunden = Aufstellung_Element(t);
    a.schwebend = Aufstellung_Element(t);
    break;
  }
  Update_Feld();
}

void Liste_Mouse_Over_Stop(Hotspot_Element*) {
  if (A().seite_nr != SEITE_AUFSTELLUNG) return;
  A().schwebend = nullptr;
  Update_Feld();
}
