/*
 * Lets the manager pick the taker of a set piece in a small window drawn over the running match. A
 * per-frame check looks at the match's set-piece flags, pauses the match and sets the view's
 * Standard_Wahl; while that is set, the window function draws the list and reads the mouse in the
 * same pass. A picked player goes straight into the match's taker field, and closing releases the
 * pause and clears the flags. Position, drag, pictures and value ranges live in one window state
 * shared by the view slots, so the check has to come before the drawing.
 */
#include "screens/matchview/standard_fenster.h"

#include <algorithm>
#include <string>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/text_kuerzen.h"
#include "host/cp1252.h"
#include "match/spielfeld.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_standard.h"
#include "match/spielansicht.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/spielszene_panels.h"
#include "match/stadion_sound.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"

namespace {

// The window's pictures: two bars, the title bar, the bottom bar with its OK
// button, the lit OK button and the small face frame in the title bar.
constexpr int32_t kBalken = 1714;
constexpr int32_t kBalkenSkill = 1713;
constexpr int32_t kTitel = 1774;
constexpr int32_t kUnten = 1775;
constexpr int32_t kOkHell = 1776;
constexpr int32_t kGesicht = 1777;
constexpr int kBilder = 6;
constexpr int32_t kBildNummer[kBilder] = {kBalken, kBalkenSkill, kTitel, kUnten, kOkHell, kGesicht};
// Measured from the list's left edge; the hit test and the lit picture both use it, so they stay
// in step.
constexpr int32_t kOkX = 255;
constexpr int32_t kOkBreite = 32;
constexpr int kSoundKlick = 13;

// attribut counts from 0 inside attribute[], while wert() and Standard_Spanne put the base value
// at 0. Readers therefore add 1: the corner entry's 2 becomes index 3.
struct Art_Text {
  const char* titel;
  const char* spalte;
  int attribut;  // the skill byte of the match's player record
  int schuetze;  // the side's taker field
};
// The rows stand in the order of the STANDARD_ART_ values 0, 1, 2. A kind outside that range is
// clamped, so -1 yields the penalty row instead of reading past the table.
const Art_Text& art_text(int art) {
  static const Art_Text texte[3] = {
      {"Elfmeterschütze"_w, "Elfmeter", 1, SCHUETZE_ELFMETER},
      {"Freistossschütze"_w, "Freistoss", 0, SCHUETZE_FREISTOSS},
      {"Eckstossschütze"_w, "Eckball", 2, SCHUETZE_ECKE},
  };
  return texte[std::clamp(art, 0, 2)];
}
constexpr const char* kGruppe[4] = {"TOR", "ABW", "MIT", "STU"};

// x and y are the top left of the list; the title bar lies above y and the frame reaches 7 pixels
// further out on both sides.
struct Fenster {
  int32_t x = 100, y = 100;  // kept between openings
  bool ziehen = false;
  int32_t greif_x = 0, greif_y = 0;
  // The ranges are measured once per opening, so the bars keep their scale while the window
  // stands.
  bool spannen_da = false;
  Standard_Spanne spanne{};
  // Same order as kBildNummer: 0 and 1 the bars, 2 the title, 3 the bottom bar, 4 the lit OK
  // button, 5 the face frame.
  Bitmap* bild[kBilder] = {};
};
Fenster F;
int anstehend = 0;

// Falls back to 36 while the title picture is not loaded, so a position can be set before the
// first opening.
int32_t titel_hoehe() { return F.bild[2] != nullptr ? F.bild[2]->hoehe : 36; }

// Runs on every frame of the open window but loads just the empty places. A picture that cannot be
// loaded stays null, and the drawing code then fills a plain rectangle or leaves it out.
void bilder_laden() {
  const int handle = Resource_Datei_Tabelle[0].handle;
  for (int i = 0; i < kBilder; ++i) {
    if (F.bild[i] != nullptr || handle < 0 || ResFile_Typ(handle, kBildNummer[i]) != RESF_GRAFIK) continue;
    F.bild[i] = static_cast<Bitmap*>(Load_Resource(handle, kBildNummer[i], Screen_Bits(), nullptr));
  }
}

// Index 0 is the base value, 1 to 4 are attribute[0] to attribute[3]; the arrays of
// Standard_Spanne use the same numbering.
int32_t wert(const Spielfeld_Spieler& p, int i) { return i == 0 ? p.grundwert : p.attribute[i - 1]; }

// Records 0..15 belong to side 0 and 16..31 to side 1, hence the division by 16. The kind is
// folded onto four groups, so 6 gives 2 (MIT); a negative kind counts as attack.
int gruppe(const Spielfeld* s, int spieler) {
  const int team = s->team[spieler / 16];
  const int32_t k = Teamspieler_Art(team, s->spieler[spieler].nummer);
  return k < 0 ? 3 : k % 4;
}

// The bar picture is cut to the length, not stretched, and cannot get longer than it is wide. The
// side's lowest value has length 0 and gets no bar.
void balken(Bitmap* seite, const Bitmap* b, int32_t x, int32_t y, int32_t laenge) {
  if (laenge <= 0) return;
  if (b != nullptr) {
    Bitmap_Blit(b, 0, 0, std::min(laenge, b->breite), b->hoehe, seite, x, y);
  } else {
    Bitmap_Rechteck_Fuellen(seite, x, y, laenge, 6, Grafik_Farbe_256(232, 192, 72));
  }
}

// The right and bottom edges are excluded, so two areas that touch do not both claim the same
// pixel.
bool ueber(int32_t x, int32_t y, int32_t w, int32_t h) {
  const Spielszene_Maus_Stand m = Spielszene_Maus();
  return m.x >= x && m.y >= y && m.x < x + w && m.y < y + h;
}

// All set-piece flags must go, or Standard_Pruefen would find the same set piece on its next call
// and open the window again. Freeing also ends a drag and forgets the ranges.
void schliessen(Spielansicht& a, Spielfeld_Werte* werte) {
  if (werte != nullptr) werte->Pause = 0;
  if (a.Spielfeld != nullptr)
    std::fill(std::begin(a.Spielfeld->standard_flag), std::end(a.Spielfeld->standard_flag), 0);
  a.Standard_Wahl = 0;
  Standard_Fenster_Freigeben();
}

}  // namespace

int Standard_Anstehend() { return anstehend; }

int Standard_Art(const Spielfeld* s) {
  if (s == nullptr) return -1;
  if (s->standard_flag[STANDARD_FREISTOSS_TORNAH]) return STANDARD_ART_FREISTOSS;
  if (s->standard_flag[STANDARD_ELFMETER]) return STANDARD_ART_ELFMETER;
  if (s->standard_flag[STANDARD_ECKE]) return STANDARD_ART_ECKE;
  return -1;
}

void Standard_Position(int32_t* x, int32_t* y) {
  *x = F.x;
  *y = F.y;
}

// An x below 5 jumps to 12, not to 5, and the largest x is 606 - 292 = 314. With a title 36 high,
// y stays within 41..325.
void Standard_Position_Setzen(int32_t x, int32_t y) {
  const int32_t th = titel_hoehe();
  if (x < 5) x = 12;
  x = std::min(x, 606 - STANDARD_BREITE);
  y = std::clamp(y, 5 + th, 475 - STANDARD_LISTE_HOEHE);
  F.x = x;
  F.y = y;
}

void Standard_Pruefen(int slot, Spielfeld_Werte* werte, int wiederholung) {
  if (slot < 0 || slot >= SPIELANSICHTEN || werte == nullptr || wiederholung) return;
  Spielansicht& a = Spielansichten[slot];
  const Spielfeld* s = a.Spielfeld;
  if (s == nullptr) return;
  const int art = Standard_Art(s);
  if (art < 0) {
    a.Standard_Wahl = 0;
    anstehend = 0;
    return;
  }
  const int seite = s->standard_seite != 0 ? 1 : 0;
  // With two human managers the view's own side follows the set piece, so the next test passes and
  // the window lists the right team.
  if (a.Beide_Menschlich) a.Eigene_Seite = seite;
  if (a.Eigene_Seite != seite) return;
  // The option bytes ask for free kicks, penalties and corners in this order.
  const int option = art == STANDARD_ART_FREISTOSS ? 0 : art == STANDARD_ART_ELFMETER ? 1 : 2;
  // With the option on, the window opens by itself; otherwise the panel state is set and the match
  // runs on until the manager presses the button.
  if (werte->optionen[option]) {
    werte->Pause = 1;
    a.Standard_Wahl = 1;
  } else {
    Spielszene.Panel_Klick = PANEL_STANDARD;
    // A press at this moment asks for the window: the match stands and the
    // press is spent, so that the list takes only a new one.
    if (!a.Standard_Wahl && Spielszene_Maus().links && Spielszene_Druck_Nehmen()) {
      werte->Pause = 1;
      a.Standard_Wahl = 1;
    }
  }
  anstehend = 1;
}

// The minimum starts high and the maximum at 0, so the first player replaces both. Strengths from
// 60 to 80 give min 60 and range 20; without players the range is still 1, because Standard_Zeile
// divides by it.
Standard_Spanne Standard_Spannen(const Spielfeld* s, int seite) {
  Standard_Spanne sp{};
  int32_t hoch[5] = {};
  for (int i = 0; i < 5; ++i) sp.min[i] = 4000;
  if (s != nullptr && (seite == 0 || seite == 1)) {
    for (int i = seite * 16; i < seite * 16 + 16; ++i) {
      const Spielfeld_Spieler& p = s->spieler[i];
      if (p.nummer < 0 || !(p.status & SPIELER_AUF_DEM_FELD)) continue;
      for (int k = 0; k < 5; ++k) {
        sp.min[k] = std::min(sp.min[k], wert(p, k));
        hoch[k] = std::max(hoch[k], wert(p, k));
      }
    }
  }
  for (int k = 0; k < 5; ++k) sp.spanne[k] = std::max(1, hoch[k] - sp.min[k]);
  return sp;
}

// One pass per group keeps the record order within a group. The caller's array must hold
// STANDARD_ZEILEN entries; players beyond that are dropped.
int Standard_Liste(const Spielfeld* s, int seite, int* spieler) {
  int n = 0;
  if (s == nullptr || (seite != 0 && seite != 1)) return 0;
  for (int g = 0; g < 4; ++g)
    for (int i = seite * 16; i < seite * 16 + 16 && n < STANDARD_ZEILEN; ++i) {
      const Spielfeld_Spieler& p = s->spieler[i];
      if (p.nummer >= 0 && (p.status & SPIELER_AUF_DEM_FELD) && gruppe(s, i) == g) spieler[n++] = i;
    }
  return n;
}

void Standard_Zeile(Bitmap* seite, int32_t x, int32_t y, const Spielfeld* s, int spieler, int art,
                    const Standard_Spanne& sp, uint32_t farbe) {
  if (seite == nullptr || s == nullptr || spieler < 0 || spieler >= SPIELFELD_SPIELER) return;
  const Spielfeld_Spieler& p = s->spieler[spieler];
  const char* name = Spieler_Name(p.nummer);
  const int skill = 1 + art_text(art).attribut;
  const int32_t staerke = wert(p, 0), nerv = wert(p, 4), kann = wert(p, skill);
  // Each tab code takes an offset from x followed by its text, so the arguments must stay in these
  // pairs and in the order of the format.
  Text_Ausgabe(seite, Font_Get(9), "^c%05d^tl%04d%s^tz%04d%s^tr%04d%d^tr%04d%d^tr%04d%d", x, y, static_cast<int>(farbe),
               6, name != nullptr ? name : "", 102, kGruppe[gruppe(s, spieler)], 144, staerke, 200, nerv, 256, kann);
  // Scales the value to 0..30 pixels within the side's range: with min 60 and range 20, a strength
  // of 70 gives 10 * 30 / 20 = 15.
  balken(seite, F.bild[0], x + 146, y - 9, (staerke - sp.min[0]) * 30 / sp.spanne[0]);
  balken(seite, F.bild[0], x + 202, y - 9, (nerv - sp.min[4]) * 30 / sp.spanne[4]);
  balken(seite, F.bild[1], x + 258, y - 9, (kann - sp.min[skill]) * 30 / sp.spanne[skill]);
}

// A press is spent by the first area that takes it: title bar, then OK button, then rows. Closing
// by OK also returns -1, since no player was picked.
int Standard_Fenster(int slot, Spielfeld_Werte* werte, Bitmap* seite) {
  if (slot < 0 || slot >= SPIELANSICHTEN || seite == nullptr) return -1;
  Spielansicht& a = Spielansichten[slot];
  Spielfeld* s = a.Spielfeld;
  if (!a.Standard_Wahl || s == nullptr) return -1;
  const int art = Standard_Art(s);
  const int sd = a.Eigene_Seite;
  // If the set piece has lapsed while the window stands, closing it here also lets the match go
  // on.
  if (art < 0 || (sd != 0 && sd != 1)) {
    schliessen(a, werte);
    return -1;
  }
  bilder_laden();
  if (!F.spannen_da) {
    F.spanne = Standard_Spannen(s, sd);
    F.spannen_da = true;
  }
  const Spielszene_Maus_Stand maus = Spielszene_Maus();
  const bool links = maus.links;
  const int32_t th = titel_hoehe();

  // Dragging by the title bar.
  if (ueber(F.x - 7, F.y - th, STANDARD_BREITE + 14, th)) {
    Spielszene.Panel_Getroffen = 1;
    // Remembers where inside the window it was grabbed: with the mouse at 150 and the window at
    // 100 the offset is 50, so moving the mouse to 170 puts the window at 120.
    if (!F.ziehen && Spielszene_Druck_Nehmen()) {
      F.ziehen = true;
      F.greif_x = maus.x - F.x;
      F.greif_y = maus.y - F.y;
    }
  }
  // Depends on the button alone, so a quick movement that leaves the title bar does not lose the
  // window.
  if (F.ziehen) {
    if (links)
      Standard_Position_Setzen(maus.x - F.greif_x, maus.y - F.greif_y);
    else
      F.ziehen = false;
  }
  // Read after the drag, so that drawing and hit tests below share this frame's position.
  const int32_t x = F.x, y = F.y;
  if (ueber(x - 7, y - th, STANDARD_BREITE + 14, th + STANDARD_LISTE_HOEHE + 20)) Spielszene.Panel_Getroffen = 1;

  const uint32_t weiss = Grafik_Farbe(15, 15, 15);
  Font* f9 = Font_Get(9);
  if (F.bild[2] != nullptr) {
    Bitmap_Blit(F.bild[2], 0, 0, F.bild[2]->breite, F.bild[2]->hoehe, seite, x - 7, y - th);
  } else {
    Bitmap_Rechteck_Fuellen(seite, x - 7, y - th, STANDARD_BREITE + 14, th, Grafik_Farbe_256(44, 66, 140));
  }
  if (const Bitmap* g = F.bild[5]) Bitmap_Blit(g, 0, 0, g->breite, g->hoehe, seite, x + 3, y - th + 8);
  const char* club = s->team[sd] >= 0 ? Team_Name_Verziert(s->team[sd]) : nullptr;
  if (f9 != nullptr) {
    // A long club name is cut so that the title keeps inside its bar.
    const std::string rest = std::string(", ") + art_text(art).titel + " wählen"_w;
    // The text starts 50 pixels in and the bar ends at 292 + 7; less a margin of 6 that leaves 243
    // pixels for the club name and the fixed rest together.
    const int32_t platz = STANDARD_BREITE + 7 - 50 - 6 - Text_Breite(f9, rest.c_str());
    std::string name = Text_Mit_Punkten(f9, club ? club : "", platz);
    // The cut may take the end of the underline that marks a manager's club.
    const std::size_t unterstrichen = name.rfind("^ub");
    if (unterstrichen != std::string::npos && name.find("^ue", unterstrichen) == std::string::npos) name += "^ue";
    Text_Ausgabe(seite, f9, "^c%05d%s%s", x + 50, y - th + 30, static_cast<int>(weiss), name.c_str(), rest.c_str());
  }

  // The list over the darkened view, the bottom bar with its OK button.
  Bitmap_Blit_Abdunkeln(seite, x, y, STANDARD_BREITE, STANDARD_LISTE_HOEHE, seite, x, y, 70);
  bool fertig = false;
  if (F.bild[3] != nullptr) Bitmap_Blit(F.bild[3], 0, 0, F.bild[3]->breite, F.bild[3]->hoehe, seite, x - 7, y + 150);
  const int32_t unten_h = F.bild[3] != nullptr ? F.bild[3]->hoehe : 20;
  if (ueber(x + kOkX, y + 150, kOkBreite, unten_h)) {
    Spielszene.Panel_Getroffen = 1;
    if (F.bild[4] != nullptr)
      Bitmap_Blit(F.bild[4], 0, 0, F.bild[4]->breite, F.bild[4]->hoehe, seite, x + kOkX, y + 150);
    if (Spielszene_Druck_Nehmen()) fertig = true;
  }
  Bitmap_Rechteck_Fuellen(seite, x + 2, y + 12, STANDARD_BREITE - 4, 1, Grafik_Farbe(8, 8, 8));
  Text_Ausgabe(seite, f9, "^c%05d^tl%04d%s^tz%04d%s^tz%04d%s^tz%04d%s^tz%04d%s", x, y + 10, static_cast<int>(weiss), 6,
               "Spielername", 102, "Position", 148, "Stärke"_w, 204, "Nervenst.", 260, art_text(art).spalte);

  int liste[STANDARD_ZEILEN];
  const int n = Standard_Liste(s, sd, liste);
  int gewaehlt = -1;
  // A reference into the match's own taker field: assigning to it in the loop is what makes the
  // clicked player the taker.
  int32_t& schuetze = s->schuetzen[sd][art_text(art).schuetze];
  for (int r = 0; r < n; ++r) {
    const int i = liste[r];
    const Spielfeld_Spieler& p = s->spieler[i];
    const int32_t zy = y + 24 + 12 * r;
    // Later tests override earlier ones, so the order is the priority: status 0x100 beats 0x200,
    // both beat the card colour, and the row under the mouse beats them all.
    uint32_t farbe = weiss;
    if (p.nummer == schuetze) farbe = Grafik_Farbe_256(232, 192, 72);
    if (p.karte & 0x60) farbe = Grafik_Farbe(15, 0, 0);
    if (p.status & 0x200) farbe = Grafik_Farbe(15, 6, 0);
    if (p.status & 0x100) farbe = Grafik_Farbe(15, 10, 0);
    // The area runs from 10 above the baseline to 2 below it, exactly the row distance of 12, so
    // rows meet without gap or overlap.
    const bool drauf = ueber(x, zy - 10, STANDARD_BREITE, 12);
    if (drauf) farbe = Grafik_Farbe(15, 15, 0);
    Standard_Zeile(seite, x, zy, s, i, art, F.spanne, farbe);
    if (drauf && gewaehlt < 0 && Spielszene_Druck_Nehmen()) {
      gewaehlt = i;
      schuetze = p.nummer;
      Stadion_Sound_Play(kSoundKlick, 320, 320);
    }
  }
  // Closed after the loop because it frees the bar pictures that the remaining rows still draw.
  if (gewaehlt >= 0 || fertig) schliessen(a, werte);
  return gewaehlt;
}

// Leaves x and y alone, so the next opening appears where the window was last put.
void Standard_Fenster_Freigeben() {
  for (Bitmap*& b : F.bild) b = Bitmap_Befreien(b);
  F.spannen_da = false;
  F.ziehen = false;
}
