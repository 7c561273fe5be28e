#include "screens/matchview/teamscreen_bank.h"

#include <algorithm>
#include <cstdio>
#include <string>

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
#include "match/spielfeld_standard_verhalten.h"
#include "match/spielfeld_wechsel.h"
#include "screens/matchview/spieler_kontext_menue.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/teamscreen_anweisungen.h"
#include "screens/matchview/teamscreen_feld.h"
#include "screens/matchview/teamscreen_liste.h"
#include "screens/matchview/teamscreen_motivation.h"
#include "menu/hotspot.h"
#include "records/spieler.h"
#include "records/wert_zugriff.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "screens/kit/szene_farben.h"

const char* const Aufstellung_Gruppen_Namen[4] = {"TOR", "ABW", "MIT", "STU"};

namespace {

constexpr int SCHRIFT = 4;
constexpr int32_t ZEIGER_ANWEISUNG = 7;
constexpr int32_t ZEILE_BREITE = 94, ZEILE_HOEHE = 17;
constexpr int32_t NAME_X = 18;  // the name and strength, right of the little picture
// The lines' labels where a long name leaves no room for the whole ones.
constexpr const char* GRUPPEN_KURZ[4] = {"Tw", "Ab", "Mi", "St"};
// Baseline of the substitutions-left line in its element.
constexpr int32_t REST_GRUNDLINIE = 10;
// Marks of a player who is out of play but keeps his place: hurt, sent off.
constexpr uint32_t RAUS_MARKEN = SPIELER_VERLETZT | SPIELER_GELBROT | SPIELER_ROT;

Aufstellung_Screen_Zustand& A() { return Aufstellung_Screen; }

// The substitute being dragged: his index, the picture under the pointer and
// the page saved beneath it.
struct Zieh {
  int32_t index = -1;
  Bitmap* bild = nullptr;
  Bitmap* hintergrund = nullptr;
  int32_t x = 0, y = 0;  // the picture's top left on the page
} zieh;

bool ist_spieler(int32_t i) { return i >= 0 && i < SPIELFELD_SPIELER; }

bool ist_bank_zeile(int n) {
  return (n >= AE_BANK_HEIM && n < AE_BANK_HEIM + AUFSTELLUNG_BANK_ZEILEN) ||
         (n >= AE_BANK_GAST && n < AE_BANK_GAST + AUFSTELLUNG_BANK_ZEILEN);
}

uint32_t grau() { return Grafik_Farbe(17, 18, 21); }
using aufstellung_farben::hell;

// A picture shrunk into w x h at (x, y), pixel by pixel; colour 0 stays clear.
void klein_zeichnen(const Bitmap* q, Bitmap* ziel, int32_t x, int32_t y, int32_t w, int32_t h, bool blass) {
  if (q == nullptr || ziel == nullptr || q->bits != ziel->bits || q->bits == 8 || q->gepackt) return;
  const auto* qp = reinterpret_cast<const uint16_t*>(q->pixel);
  auto* zp = reinterpret_cast<uint16_t*>(ziel->pixel);
  for (int32_t j = 0; j < h; ++j)
    for (int32_t i = 0; i < w; ++i) {
      const int32_t zx = x + i, zy = y + j;
      if (zx < 0 || zy < 0 || zx >= ziel->breite || zy >= ziel->hoehe) continue;
      uint16_t c = qp[(j * q->hoehe / h) * q->breite + i * q->breite / w];
      if (c == 0) continue;
      // The opponent's substitutes are shown faded: half their brightness.
      if (blass) c = static_cast<uint16_t>(((c >> 1) & 0x7BEF) | 0x0001);
      zp[zy * ziel->breite + zx] = c;
    }
}

// The picture of a player: his portrait or his shirt, of the shirts' size.
Bitmap* spieler_bild(int32_t index, int32_t w, int32_t h) {
  const Spielfeld* s = A().spiel;
  const int32_t spnr = s->spieler[index].nummer, team = s->team[index / 16];
  const Bitmap* seite = Aufstellung_Seite();
  Bitmap* b = Bitmap_Anlegen(w, h, seite != nullptr ? seite->bits : 16);
  if (b == nullptr) return nullptr;
  Bitmap_Rechteck_Fuellen(b, 0, 0, w, h, 0);
  if (A().wort1[AE_PORTRAITS] != 0) {
    if (Bitmap* kopf = Spieler_Gesicht_Kopie(nullptr, 0, 0, spnr, 0, 0, 0, nullptr, w, h)) {
      Bitmap_Blit(kopf, 0, 0, kopf->breite, kopf->hoehe, b, 0, 0);
      Bitmap_Befreien(kopf);
    }
  } else {
    Team_Bild_Zeichnen(b, spnr, team, TEAM_BILD_FORM_139, 0);
  }
  return b;
}

// The size of a shirt on the pitch, which the dragged picture takes.
void trikot_groesse(int32_t* w, int32_t* h) {
  const Hotspot_Element* t = Aufstellung_Element(AE_TRIKOT_HEIM);
  *w = t != nullptr && t->breite > 0 ? t->breite : 32;
  *h = t != nullptr && t->hoehe > 0 ? t->hoehe : 34;
}

// The room a substitute's name has before his line's label.
int32_t name_platz(Font* f, const char* gruppe) { return ZEILE_BREITE - 2 - Text_Breite(f, gruppe) - 2 - NAME_X; }

// The lines' labels are the whole words (TOR, ABW, MIT, STU) while every
// substitute's name has room beside his; else every line of both benches
// takes the two letters of the line-up page's filter buttons (Tw, Ab, Mi,
// St). All alike they read as that page's codes; one short label among
// whole ones read as a word cut off.
bool gruppen_kurz(const Spielfeld* s) {
  Font* f = Font_Get(SCHRIFT);
  for (int32_t i = 0; f != nullptr && i < 32; ++i) {
    const Spielfeld_Spieler& sp = s->spieler[i];
    if (sp.nummer < 0 || !(sp.status & SPIELER_AUF_DER_BANK) || !s->akteur[i].aktiv) continue;
    const char* name = Spieler_Name(sp.nummer);
    if (name && Text_Breite(f, name) > name_platz(f, Aufstellung_Gruppen_Namen[Aufstellung_Spieler_Gruppe(s, i)]))
      return true;
  }
  return false;
}

void zeile_zeichnen(int n, int32_t index, bool kurz) {
  Aufstellung_Screen_Zustand& a = A();
  Hotspot_Element* e = Aufstellung_Element(n);
  Bitmap* seite = Aufstellung_Seite();
  Font* f = Font_Get(SCHRIFT);
  if (e == nullptr || seite == nullptr) return;
  const Spielfeld* s = a.spiel;
  const bool gezeigt = index / 16 == a.seite;
  int32_t w = 0, h = 0;
  trikot_groesse(&w, &h);
  // Shrunk into a picture of its own and put on the page by a blit, which
  // the page's display takes up like every other drawing on it.
  if (Bitmap* b = spieler_bild(index, w, h)) {
    if (Bitmap* klein = Bitmap_Anlegen(16, ZEILE_HOEHE, b->bits)) {
      Bitmap_Rechteck_Fuellen(klein, 0, 0, klein->breite, klein->hoehe, 0);
      klein_zeichnen(b, klein, 0, 0, klein->breite, klein->hoehe, !gezeigt);
      Bitmap_Blit_Transparent(klein, 0, 0, klein->breite, klein->hoehe, seite, e->x, e->y);
      Bitmap_Befreien(klein);
    }
    Bitmap_Befreien(b);
  }
  // The line has room for one mark, over the little picture.
  Aufstellung_Marken_Zeichnen(seite, e->x + 3, e->y + 3, AUFSTELLUNG_MARKE_HOEHE, s, index);
  if (f == nullptr) return;
  const uint32_t farbe = gezeigt ? Aufstellung_Bank_Farbe(s, index) : grau();
  const char* sn = Spieler_Name(s->spieler[index].nummer);
  // The name ends two pixels short of the line's label; only one too long
  // even beside the short label is cut, there being no smaller font.
  const int gruppe_nr = Aufstellung_Spieler_Gruppe(s, index);
  const char* gruppe = (kurz ? GRUPPEN_KURZ : Aufstellung_Gruppen_Namen)[gruppe_nr];
  const std::string name = Text_Mit_Punkten(f, sn != nullptr ? sn : "", name_platz(f, gruppe));
  Text_Ausgabe(seite, f, "^c%05u^tl%04d%s", e->x, e->y + 8, farbe, NAME_X, name.c_str());
  Text_Ausgabe(seite, f, "^c%05u^tr%04d%s", e->x, e->y + 8, farbe, ZEILE_BREITE - 2, gruppe);
  Text_Ausgabe(seite, f, "^c%05u^tl%04dStärke: %d"_w, e->x, e->y + 17, farbe, NAME_X,
               static_cast<int>(s->spieler[index].grundwert));
}

void rest_zeichnen(int n, int seite_nr) {
  Hotspot_Element* e = Aufstellung_Element(n);
  Bitmap* seite = Aufstellung_Seite();
  Font* f = Font_Get(SCHRIFT);
  if (e == nullptr || seite == nullptr || f == nullptr) return;
  // The line stands right under the fifth substitute's strength; set off by
  // two pixels more than a line's own spacing it reads as a line of its
  // own, not as a third line of his.
  Text_Ausgabe(seite, f, "^c%05u%s", e->x + 2, e->y + REST_GRUNDLINIE, seite_nr == A().seite ? hell() : grau(),
               Aufstellung_Wechsel_Rest_Text(A().spiel, seite_nr));
}

void panel_zeichnen(int n) {
  Hotspot_Element* e = Aufstellung_Element(n);
  Bitmap* seite = Aufstellung_Seite();
  if (e == nullptr || e->bild == nullptr || seite == nullptr) return;
  Bitmap_Blit(e->bild, 0, 0, e->bild->breite, e->bild->hoehe, seite, e->x, e->y);
  if (Font* f = Font_Get(SCHRIFT))
    Text_Ausgabe(seite, f, "^c%05u^tl%04dAuswechselspieler", e->x, e->y + 12, Grafik_Farbe(29, 24, 9), 8);
}

void zieh_ende() {
  Bitmap* seite = Aufstellung_Seite();
  if (zieh.hintergrund != nullptr && seite != nullptr)
    Bitmap_Blit(zieh.hintergrund, 0, 0, zieh.hintergrund->breite, zieh.hintergrund->hoehe, seite, zieh.x, zieh.y);
  zieh.bild = Bitmap_Befreien(zieh.bild);
  zieh.hintergrund = Bitmap_Befreien(zieh.hintergrund);
}

void zieh_zeigen(int32_t mx, int32_t my) {
  Bitmap* seite = Aufstellung_Seite();
  if (zieh.bild == nullptr || seite == nullptr) return;
  zieh.x = mx - zieh.bild->breite / 2, zieh.y = my - zieh.bild->hoehe / 2;
  Bitmap_Blit(seite, zieh.x, zieh.y, zieh.bild->breite, zieh.bild->hoehe, zieh.hintergrund, 0, 0);
  Bitmap_Blit_Transparent(zieh.bild, 0, 0, zieh.bild->breite, zieh.bild->hoehe, seite, zieh.x, zieh.y);
}

bool frei(const Spielfeld* s, int32_t a, int32_t b) {
  return !Aufstellung_Spieler_Im_Wechsel(s, a) && !Aufstellung_Spieler_Im_Wechsel(s, b);
}

// Writes the order into the first free entry of the side; a full table
// leaves it unwritten.
bool eintragen(Spielfeld* s, int seite, int32_t rein, int32_t raus) {
  for (int k = 0; k < SPIELFELD_WECHSEL_PLAETZE; ++k) {
    if (s->wechsel_rein[seite][k] != -1 || s->wechsel_raus[seite][k] != -1) continue;
    s->wechsel_rein[seite][k] = static_cast<int8_t>(rein);
    s->wechsel_raus[seite][k] = static_cast<int8_t>(raus);
    return true;
  }
  return false;
}

bool trifft(const Hotspot_Element* e, int32_t x, int32_t y) {
  return !Aufstellung_Versteckt(e) && x >= e->x && x < e->x + e->breite && y >= e->y && y < e->y + e->hoehe;
}

const char* hilfe(Hotspot_Element* e) {
  return ist_bank_zeile(Aufstellung_Element_Nummer(e)) ? "Einwechseln per Drag & Drop." : "";
}

}  // namespace

void Aufstellung_Bank_Elemente() {
  for (int seite = 0; seite < 2; ++seite) {
    const int erstes = seite == 0 ? AE_BANK_HEIM : AE_BANK_GAST;
    const int32_t x = seite == 0 ? 10 : 535;
    for (int i = 0; i < AUFSTELLUNG_BANK_ZEILEN; ++i) {
      Hotspot_Element z = Aufstellung_Neues_Element(x, 297 + 18 * i, -1, 3, 2012);
      z.flags = HOTSPOT_HILFE;
      z.resfile = -1;
      z.breite = ZEILE_BREITE, z.hoehe = ZEILE_HOEHE;
      z.flags2 = HOTSPOT2_ZIEHBAR | HOTSPOT2_ZIEHEN_OHNE_BILD;
      z.zieh_start = &Auswechsel_Drag_Start;
      z.ziehen = &Auswechsel_Drag_Serve;
      z.zieh_stop = &Auswechsel_Drag_Stop;
      z.maus_rein = &Start_Lieblings_Pos;
      z.maus_raus = &Stop_Lieblings_Pos;
      z.hilfe_text = &hilfe;
      z.rechts_klick = &Aufstellung_Spieler_Menue_RB;
      Aufstellung_Element_Setzen(erstes + i, z);
    }
    Hotspot_Element rest = Aufstellung_Neues_Element(x, 387, -1, 0, 0);
    rest.flags = 0;
    rest.resfile = -1;
    rest.breite = ZEILE_BREITE, rest.hoehe = ZEILE_HOEHE;
    rest.zustand = HOTSPOT_ZUSTAND_AUS;
    Aufstellung_Element_Setzen(seite == 0 ? AE_BANK_HEIM_REST : AE_BANK_GAST_REST, rest);
    Hotspot_Element panel = Aufstellung_Neues_Element(seite == 0 ? 5 : 531, 277, seite == 0 ? 1643 : 1642, 0, 0);
    panel.flags = HOTSPOT_BILDGROESSE;
    panel.zustand = HOTSPOT_ZUSTAND_AUS;
    Aufstellung_Element_Setzen(seite == 0 ? AE_BANK_PANEL_HEIM : AE_BANK_PANEL_GAST, panel);
  }
}

bool Aufstellung_Spieler_Belegt_Platz(const Spielfeld* s, int32_t index) {
  if (s == nullptr || !ist_spieler(index)) return false;
  const Spielfeld_Spieler& sp = s->spieler[index];
  if (sp.nummer < 0 || !(sp.status & SPIELER_AUF_DEM_FELD)) return false;
  return s->akteur[index].aktiv || (sp.status & RAUS_MARKEN) != 0;
}

int32_t Aufstellung_Auf_Platz_Zaehlen(const Spielfeld* s, int seite) {
  int32_t n = 0;
  for (int32_t i = seite * 16; i < seite * 16 + 16; ++i)
    if (Aufstellung_Spieler_Belegt_Platz(s, i)) ++n;
  return n;
}

bool Aufstellung_Spieler_Im_Wechsel(const Spielfeld* s, int32_t index) {
  return s != nullptr && ist_spieler(index) && (Spielfeld_Kommt_Rein(s, index) || Spielfeld_Geht_Raus(s, index));
}

int32_t Aufstellung_Wechsel_Offen_Zaehlen(const Spielfeld* s, int seite) {
  if (s == nullptr || seite < 0 || seite > 1) return 0;
  int32_t n = 0;
  for (int k = 0; k < SPIELFELD_WECHSEL_PLAETZE; ++k)
    if (ist_spieler(s->wechsel_rein[seite][k])) ++n;
  return n;
}

int32_t Aufstellung_Spieler_Gruppe(const Spielfeld* s, int32_t index) {
  if (s == nullptr || !ist_spieler(index) || s->spieler[index].nummer < 0) return 0;
  const int32_t art = Spieler_Art(s->spieler[index].nummer);
  return ((art % 4) + 4) % 4;
}

const char* Aufstellung_Wechsel_Rest_Text(const Spielfeld* s, int seite) {
  if (s == nullptr || seite < 0 || seite > 1) return "";
  const int32_t n = s->wechsel_uebrig[seite] - Aufstellung_Wechsel_Offen_Zaehlen(s, seite);
  if (n >= 1) return Temp_Sprintf("%d Einwechslung%s^z0008^tl0004möglich"_w, static_cast<int>(n), n == 1 ? "" : "en");
  return Temp_Sprintf("%s", "keine Einwechslungen^z0008^tl0004mehr möglich"_w);
}

void Aufstellung_Bank_Zeichnen() {
  Aufstellung_Screen_Zustand& a = A();
  if (a.spiel == nullptr) return;
  const Spielfeld* s = a.spiel;
  const bool kurz = gruppen_kurz(s);
  for (int seite = 0; seite < 2; ++seite) {
    const int erstes = seite == 0 ? AE_BANK_HEIM : AE_BANK_GAST;
    const bool mensch = Aufstellung_Team_Ist_Mensch(s->team[seite]);
    for (int i = 0; i < AUFSTELLUNG_BANK_ZEILEN; ++i) {
      const int n = erstes + i;
      a.wort1[n] = -1, a.wort2[n] = -1, a.art[n] = 0;
      Hotspot_Element* e = Aufstellung_Element(n);
      e->mauszeiger = 0;
      e->flags &= static_cast<uint8_t>(~HOTSPOT_ZEIGER);
    }
    panel_zeichnen(seite == 0 ? AE_BANK_PANEL_HEIM : AE_BANK_PANEL_GAST);
    int k = 0;
    for (int32_t gruppe = 0; gruppe < 4; ++gruppe)
      for (int32_t i = seite * 16; i < seite * 16 + 16; ++i) {
        const Spielfeld_Spieler& sp = s->spieler[i];
        if (sp.nummer < 0 || !(sp.status & SPIELER_AUF_DER_BANK) || !s->akteur[i].aktiv) continue;
        if (Aufstellung_Spieler_Gruppe(s, i) != gruppe) continue;
        // The sixth and later are counted but there is no line for them.
        if (k >= AUFSTELLUNG_BANK_ZEILEN) {
          ++k;
          continue;
        }
        const int n = erstes + k++;
        a.art[n] = ART_BANK, a.wort1[n] = sp.nummer, a.wort2[n] = i;
        if (mensch) {
          Hotspot_Element* e = Aufstellung_Element(n);
          e->mauszeiger = ZEIGER_ANWEISUNG;
          e->flags |= HOTSPOT_ZEIGER;
        }
        zeile_zeichnen(n, i, kurz);
      }
    rest_zeichnen(seite == 0 ? AE_BANK_HEIM_REST : AE_BANK_GAST_REST, seite);
  }
}

void Auswechsel_Drag_Start(Hotspot_Element* e) {
  Aufstellung_Screen_Zustand& a = A();
  zieh_ende();
  zieh.index = -1;
  const int n = Aufstellung_Element_Nummer(e);
  if (a.spiel == nullptr || !ist_bank_zeile(n) || a.art[n] != ART_BANK) return;
  const int32_t index = a.wort2[n];
  // On the pages that show one player the substitute becomes that player.
  if (a.seite_nr == SEITE_STATISTIK || a.seite_nr == SEITE_MOTIVATION) {
    a.spieler = index;
    if (a.seite_nr == SEITE_STATISTIK)
      Aufstellung_Anweisungen_Zeichnen();
    else
      Aufstellung_Motivation_Zeichnen();
  }
  const int seite = index / 16;
  if (seite != a.seite || !Aufstellung_Team_Ist_Mensch(a.spiel->team[seite]) || a.spiel->wechsel_uebrig[seite] == 0)
    return;
  int32_t w = 0, h = 0;
  trikot_groesse(&w, &h);
  zieh.bild = spieler_bild(index, w, h);
  zieh.hintergrund = Bitmap_Anlegen(w, h, zieh.bild != nullptr ? zieh.bild->bits : 16);
  if (zieh.bild == nullptr || zieh.hintergrund == nullptr) {
    zieh.bild = Bitmap_Befreien(zieh.bild);
    zieh.hintergrund = Bitmap_Befreien(zieh.hintergrund);
    return;
  }
  zieh.index = index;
  zieh_zeigen(Win95_Maus_X(), Win95_Maus_Y());
}

void Auswechsel_Drag_Serve(Hotspot_Element*, int32_t, int32_t) {
  if (zieh.bild == nullptr) return;
  const int32_t mx = Win95_Maus_X(), my = Win95_Maus_Y();
  if (mx - zieh.bild->breite / 2 == zieh.x && my - zieh.bild->hoehe / 2 == zieh.y) return;
  Bitmap* seite = Aufstellung_Seite();
  if (seite != nullptr)
    Bitmap_Blit(zieh.hintergrund, 0, 0, zieh.hintergrund->breite, zieh.hintergrund->hoehe, seite, zieh.x, zieh.y);
  zieh_zeigen(mx, my);
}

bool Aufstellung_Wechsel_Ablegen(int32_t rein, int32_t cx, int32_t cy) {
  Aufstellung_Screen_Zustand& a = A();
  Spielfeld* s = a.spiel;
  if (s == nullptr || !ist_spieler(rein)) return false;
  // Before kick-off and after the final whistle nobody is substituted; at
  // half-time and while play runs the order waits for the next stop.
  if (a.vor_spiel || a.nach_spiel) return false;
  const int seite = rein / 16;
  if (s->wechsel_uebrig[seite] < Aufstellung_Wechsel_Offen_Zaehlen(s, seite) + 1) return false;
  if (Aufstellung_Spieler_Im_Wechsel(s, rein)) return false;

  const int erstes = seite == 0 ? AE_TRIKOT_HEIM : AE_TRIKOT_GAST;
  for (int k = 0; k < AUFSTELLUNG_TRIKOTS; ++k) {
    const int n = erstes + k;
    const Hotspot_Element* t = Aufstellung_Element(n);
    if (a.art[n] != ART_TRIKOT || !trifft(t, cx, cy) || !frei(s, a.wort2[n], rein)) continue;
    if (!eintragen(s, seite, rein, a.wort2[n])) return false;
    Aufstellung_Trikot_Zeichnen(Aufstellung_Element(n), 0x03);
    return true;
  }
  if (a.seite_nr != SEITE_DATEN) {
    for (int k = 0; k < AUFSTELLUNG_LISTE_ZEILEN; ++k) {
      const int n = AE_LISTE_ZEILE + k;
      const int32_t raus = a.wort2[n];
      if (a.art[n] != ART_LISTE || !trifft(Aufstellung_Element(n), cx, cy) || !ist_spieler(raus)) continue;
      // A player sent off is gone for good: nobody comes on for him.
      if (s->spieler[raus].status & (SPIELER_GELBROT | SPIELER_ROT)) continue;
      if (!frei(s, raus, rein)) continue;
      return eintragen(s, seite, rein, raus);
    }
  }
  // No target: a player comes on without one going off, only to fill a place.
  const int32_t plaetze = Aufstellung_Auf_Platz_Zaehlen(s, seite);
  int32_t ohne_partner = 0;
  for (int k = 0; k < SPIELFELD_WECHSEL_PLAETZE; ++k)
    if (ist_spieler(s->wechsel_rein[seite][k]) && s->wechsel_raus[seite][k] == -1) ++ohne_partner;
  if (plaetze < 11 && plaetze + 1 + ohne_partner <= 11) return eintragen(s, seite, rein, -1);
  return false;
}

void Auswechsel_Drag_Stop(Hotspot_Element*) {
  Aufstellung_Screen_Zustand& a = A();
  const bool bild = zieh.bild != nullptr;
  const int32_t cx = zieh.x + (bild ? zieh.bild->breite / 2 : 0), cy = zieh.y + (bild ? zieh.bild->hoehe / 2 : 0);
  zieh_ende();
  if (bild && ist_spieler(zieh.index)) Aufstellung_Wechsel_Ablegen(zieh.index, cx, cy);
  zieh.index = -1;
  if (a.spiel == nullptr) return;
  Aufstellung_Bank_Zeichnen();
  switch (a.seite_nr) {
    case SEITE_DATEN: Update_Feld(); break;
    case SEITE_AUFSTELLUNG:
      Aufstellung_Trikots_Platzieren();
      Update_Feld();
      Update_Liste();
      Update_Liste_Variabel();
      break;
    case SEITE_STATISTIK: Update_Liste(); break;
    default:
      Update_Liste();
      Update_Liste_Variabel();
      break;
  }
}

void Aufstellung_Bank_Freigeben() {
  zieh_ende();
  zieh.index = -1;
}

void Aufstellung_Wechsel_Marke_Zeichnen(Bitmap* ziel, int32_t x, int32_t y) {
  if (ziel == nullptr) return;
  // Two arrows on a dark disc: one coming on (green, up), one going off (red, down).
  Bitmap_Rechteck_Fuellen(ziel, x - 4, y - 5, 9, 11, Grafik_Farbe(3, 5, 12));
  const uint32_t rein = Grafik_Farbe(8, 28, 10), raus = Grafik_Farbe(30, 8, 6);
  for (int i = 0; i < 3; ++i) {
    Bitmap_Rechteck_Fuellen(ziel, x - i, y - 4 + i, 1 + 2 * i, 1, rein);
    Bitmap_Rechteck_Fuellen(ziel, x - i, y + 4 - i, 1 + 2 * i, 1, raus);
  }
  Bitmap_Rechteck_Fuellen(ziel, x - 1, y - 1, 1, 3, rein);
  Bitmap_Rechteck_Fuellen(ziel, x + 1, y - 1, 1, 3, raus);
}
