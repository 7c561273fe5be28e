/*
 * Builds and drives the motivation page of the team screen, which holds either a pre-match choice
 * of five outlooks or the break's talk with its rows, praise and scolding, beside an animated
 * curve. The elements are created switched off, and activation then shows those that fit the phase
 * and a human-run side. Click handlers check the same conditions again, write into the match
 * record and redraw the panel from it, so the record is the single source of what is shown. The
 * curve is a separate path meant to be called on every frame: it compares its data with what it
 * last drew and stops early when nothing differs. Drawing the panel clears that memory, because
 * the panel paints over the curve.
 */
#include "screens/matchview/teamscreen_motivation.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "records/bank.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/team_bild.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "match/spielfeld.h"
#include "match/spielfeld_bericht.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/teamscreen_anweisungen.h"
#include "menu/hotspot.h"
#include "platform/temp.h"
#include "platform/timer.h"
#include "records/wettbewerb_abfragen.h"
#include "screens/kit/szene_farben.h"

// The sweep's state lives from frame to frame: the time of its last step, its x position and two
// flags. The code below raises voll and naechster to 1 and does not lower them.
Aufstellung_Kurve_Zustand Aufstellung_Kurve;

namespace {

constexpr int SCHRIFT = 4;
constexpr int32_t KURVE_BREITE = 147, KURVE_HOEHE = 158;
// The curve stands right of the talk lines, from a pixel under the panel's
// top: so its 158 rows end above the scold row (y 434 on the page).
constexpr int32_t KURVE_X = 250, KURVE_Y = 1;
// All 38 entries are compared for changes, but only those up to index 27 are plotted. At five
// pixels an entry, index 27 lands on x 135, the last vertical grid line.
constexpr int KURVE_EINTRAEGE = 38;
constexpr int KURVE_LETZTER = 27;
// At least 20 ms pass between steps of 4 pixels. The 33 positions from 0 to 128 therefore take 660
// ms or more for one pass.
constexpr uint32_t SWEEP_MS = 20;

// Button positions are page coordinates, while the text positions are offsets from the panel. With
// the panel at 113,271 the first button stands at 391,316 and its text at 409,327, so moving the
// panel means changing the button tables too.
const int32_t kWahlX[5] = {391, 382, 378, 381, 391};
const int32_t kWahlY[5] = {316, 343, 374, 406, 435};
const int32_t kTextX[5] = {296, 287, 283, 285, 296};
const int32_t kTextY[5] = {56, 83, 114, 146, 175};
const char* const kWahlText[5] = {
    "Das ist eine fast ^z0013unlösbare Aufgabe", "Es erwartet uns eine^z0013schwere Aufgabe",
    "Es erwartet uns eine^z0013lösbare Aufgabe", "Es erwartet uns eine^z0013leichte Aufgabe",
    "Dieses Team spielen^z0013wir an die Wand"};
// These serve talk rows 2 to 8, so row 2 takes entry 0 and row 8 takes entry 6. They are converted
// to the game's code page when used.
const char* const kAppelle[7] = {
    "Gebt nochmal wirklich alles!",  "Ich erwarte eine Steigerung!", "Macht weiter so!",
    "Lasst es jetzt ruhig angehen!", "Das könnt ihr aber besser!",   "Diese Leistung ist wirklich das Letzte!",
    "Ich werde zum Präsidium gehen!"};

// Created on the first draw that needs it and kept between frames until
// Aufstellung_Motivation_Freigeben.
Bitmap* kurve = nullptr;
// The list and the sweep's place as the curve last went onto the page
// (empty: drawn over since).
std::vector<int32_t> kurve_stand;

Aufstellung_Screen_Zustand& A() { return Aufstellung_Screen; }
Hotspot_Element* el(int n) { return Aufstellung_Element(n); }
using aufstellung_farben::gold;
using aufstellung_farben::hell;

// Tells whether the shown side is run by a human. Without a match it is false, which also keeps
// a.spiel from being read.
bool mensch() {
  const Aufstellung_Screen_Zustand& a = A();
  return a.spiel != nullptr && Aufstellung_Team_Ist_Mensch(a.spiel->team[a.seite]);
}

void blit(const Hotspot_Element* e, Bitmap* bild) {
  Bitmap* seite = Aufstellung_Seite();
  if (e == nullptr || bild == nullptr || seite == nullptr) return;
  Bitmap_Blit_Transparent(bild, 0, 0, bild->breite, bild->hoehe, seite, e->x, e->y);
}

// The amount a player is promised (or fined) for a counter of the talk.
const char* betrag(const Spielfeld* s, int seite, int zeile) {
  const int32_t team = s->team[seite];
  // The counter holds the number of clicks, not money. The sum comes from that number together
  // with the league level of the team.
  const int32_t pro_spieler = Spielfeld_Praemie_Pro_Spieler(s->ansprache[seite][zeile], Wettbewerb_Liga_Stufe(team));
  return Geld_String(static_cast<Betrag>(pro_spieler), team, -1, 0);
}

void lob_balken(Bitmap* seite, int32_t index) {
  constexpr int32_t X = 488, Y = 434, B = 8, H = 36;
  Bitmap_Rechteck_Fuellen(seite, X, Y, B, H, Grafik_Farbe(4, 6, 14));
  if (index < 0) return;
  const int32_t lob = std::clamp<int32_t>(A().spiel->spieler[index].lob, -AUFSTELLUNG_LOB_MAX, AUFSTELLUNG_LOB_MAX);
  // Maps -10..10 onto the 36 rows of the bar: 0 gives 18, half full, and 5 gives 15 * 36 / 20 =
  // 27. The fill is then placed at Y + H - h so that it grows from the bottom.
  const int32_t h = (lob + 10) * H / 20;
  const uint32_t farbe = lob > 0 ? Grafik_Farbe(8, 26, 10) : lob < 0 ? Grafik_Farbe(30, 8, 6) : gold();
  Bitmap_Rechteck_Fuellen(seite, X, Y + H - h, B, h, farbe);
}

void vor_spiel_zeichnen(Bitmap* seite, Font* f) {
  Aufstellung_Screen_Zustand& a = A();
  Hotspot_Element* p = el(AE_VOR_SPIEL_SEITE);
  if (p == nullptr || p->bild == nullptr) return;
  Bitmap_Blit(p->bild, 0, 0, p->bild->breite, p->bild->hoehe, seite, p->x, p->y);
  Text_Ausgabe(seite, f, "^c%05u^tz%04dTeammotivation (vor dem Spiel)", p->x, p->y + 16, gold(), p->breite / 2);
  for (int i = 0; i < AUFSTELLUNG_VOR_SPIEL_WAHLEN; ++i) {
    Hotspot_Element* w = el(AE_VOR_SPIEL_WAHL + i);
    // The record counts against the rows: the top row, the hardest task, is stored as 4 and the
    // bottom row as 0. Team_Motivation_vs_LB writes with the same 4 - i, so the two must change
    // together.
    const bool gewaehlt = a.spiel->motivation[a.seite] == 4 - i;
    a.wort1[AE_VOR_SPIEL_WAHL + i] = gewaehlt ? 1 : 0;
    blit(w, gewaehlt && w->bild2 != nullptr ? w->bild2 : w->bild);
    Text_Ausgabe(seite, f, "^c%05u%s", p->x + kTextX[i], p->y + kTextY[i], gewaehlt ? gold() : hell(),
                 veltra::utf8_to_cp1252(kWahlText[i]).c_str());
  }
}

void ansprache_zeichnen(Bitmap* seite, Font* f) {
  Aufstellung_Screen_Zustand& a = A();
  Hotspot_Element* p = el(AE_MOTIVATION_SEITE);
  if (p == nullptr || p->bild == nullptr) return;
  Bitmap_Blit(p->bild, 0, 0, p->bild->breite, p->bild->hoehe, seite, p->x, p->y);
  Text_Ausgabe(seite, f, "^c%05uMotivation", p->x + 8, p->y + 13, gold());
  for (int i = 0; i < AUFSTELLUNG_ANSPRACHEN; ++i) {
    Hotspot_Element* z = el(AE_ANSPRACHE + i);
    Bitmap_Blit(z->bild, 0, 0, z->bild->breite, z->bild->hoehe, seite, z->x, z->y);
    const uint32_t farbe = a.spiel->ansprache[a.seite][i] > 0 ? gold() : hell();
    Text_Ausgabe(seite, f, "^c%05u^tz%04d%s", z->x, z->y + 12, farbe, z->breite / 2,
                 Aufstellung_Ansprache_Text(a.spiel, a.seite, i));
  }
  const Hotspot_Element* lob = el(AE_LOBEN);
  const Hotspot_Element* tadel = el(AE_TADELN);
  blit(lob, lob->bild);
  blit(tadel, tadel->bild);
  Text_Ausgabe(seite, f, "^c%05udiesen Spieler tadeln:", lob->x + lob->breite + 4, tadel->y + 12, hell());
  Text_Ausgabe(seite, f, "^c%05udiesen Spieler loben:", lob->x + lob->breite + 4, lob->y + 12, hell());
  // The index may be negative when no player is chosen. Then no shirt is drawn and lob_balken
  // leaves only its dark background.
  const int32_t index = Aufstellung_Anweisung_Spieler();
  if (index >= 0 && a.spiel->spieler[index].nummer >= 0)
    if (Bitmap* t = Team_Bild_Zeichnen(nullptr, a.spiel->spieler[index].nummer, a.spiel->team[index / 16],
                                       TEAM_BILD_FORM_139, 0)) {
      // Kept inside the page: the away bench stands right beside it.
      Bitmap_Blit_Transparent(t, 0, 0, std::min(t->breite, p->breite - 389), std::min(t->hoehe, p->hoehe - 174), seite,
                              p->x + 389, p->y + 174);
      // The picture was made for this one draw, so it is released as soon as it has been copied.
      Bitmap_Befreien(t);
    }
  lob_balken(seite, index);
}

}  // namespace

void Aufstellung_Motivation_Elemente() {
  Hotspot_Element hg = Aufstellung_Neues_Element(113, 271, 1700, 0, 0);
  hg.flags = HOTSPOT_BILDGROESSE;
  hg.zustand = HOTSPOT_ZUSTAND_AUS;
  Aufstellung_Element_Setzen(AE_MOTIVATION_SEITE, hg);
  for (int i = 0; i < AUFSTELLUNG_ANSPRACHEN; ++i) {
    Hotspot_Element z = Aufstellung_Neues_Element(117, 288 + 18 * i, 1701 + i, 3, 2021);
    z.flags = HOTSPOT_BILDGROESSE;
    z.links_klick = &Aufstellung_Ansprache_LB;
    z.zustand = HOTSPOT_ZUSTAND_AUS;
    z.sound = 1;
    Aufstellung_Element_Setzen(AE_ANSPRACHE + i, z);
  }
  // The first pass makes the praise button at y 453, the second the scold button above it at 434.
  // This relies on AE_TADELN following AE_LOBEN directly.
  for (int i = 0; i < 2; ++i) {
    Hotspot_Element k = Aufstellung_Neues_Element(363, i == 0 ? 453 : 434, 1711 + i, 3, 2022 + i);
    k.flags = HOTSPOT_BILDGROESSE;
    k.links_klick = &Aufstellung_Loben_Tadeln_LB;
    k.zustand = HOTSPOT_ZUSTAND_AUS;
    k.sound = 1;
    Aufstellung_Element_Setzen(AE_LOBEN + i, k);
  }
  Hotspot_Element vor = Aufstellung_Neues_Element(113, 271, 1717, 0, 0);
  vor.flags = HOTSPOT_BILDGROESSE;
  vor.zustand = HOTSPOT_ZUSTAND_AUS;
  Aufstellung_Element_Setzen(AE_VOR_SPIEL_SEITE, vor);
  for (int i = 0; i < AUFSTELLUNG_VOR_SPIEL_WAHLEN; ++i) {
    // Picture numbers go in steps of two, 1718 to 1726, for elements flagged with a second
    // picture. vor_spiel_zeichnen shows that second picture on the chosen row.
    Hotspot_Element w = Aufstellung_Neues_Element(kWahlX[i], kWahlY[i], 1718 + 2 * i, 3, 2023);
    w.flags = HOTSPOT_BILDGROESSE;
    w.flags2 = HOTSPOT2_ZWEITES_BILD | HOTSPOT2_TRANSPARENT;
    w.links_klick = &Team_Motivation_vs_LB;
    w.zustand = HOTSPOT_ZUSTAND_AUS;
    w.sound = 1;
    Aufstellung_Element_Setzen(AE_VOR_SPIEL_WAHL + i, w);
  }
}

void Aufstellung_Motivation_Verstecken() {
  // Walks the element numbers as one run from the first talk row to the last pre-match choice, so
  // the order of the enum matters. The pre-match panel lies inside that run and is left out.
  for (int n = AE_ANSPRACHE; n < AE_VOR_SPIEL_WAHL + AUFSTELLUNG_VOR_SPIEL_WAHLEN; ++n)
    if (n != AE_VOR_SPIEL_SEITE) Aufstellung_Element_Verstecken(el(n), true);
}

const char* Aufstellung_Ansprache_Text(const Spielfeld* s, int seite, int zeile) {
  if (s == nullptr || seite < 0 || seite > 1 || zeile < 0 || zeile >= AUFSTELLUNG_ANSPRACHEN) return "";
  const int n = s->ansprache[seite][zeile];
  switch (zeile) {
    case 0: return Temp_Sprintf("%s Prämie bei einem Sieg!"_w, betrag(s, seite, zeile));
    // Only exactly 1 takes the singular; an untouched row reads "0 Tage".
    case 1: return Temp_Sprintf("%d %s Trainingsfrei bei einem Sieg!", n, n == 1 ? "Tag" : "Tage");
    case 9: return Temp_Sprintf("%s Geldstrafe bei einer Niederlage!", betrag(s, seite, zeile));
    default: return Temp_Sprintf("%s", veltra::utf8_to_cp1252(kAppelle[zeile - 2]).c_str());
  }
}

// Hides everything first and then shows what the phase allows, so it can be called again after a
// change of phase or side. For a side not run by a human all of it stays hidden.
void Aufstellung_Motivation_Aktivieren() {
  const Aufstellung_Screen_Zustand& a = A();
  Aufstellung_Motivation_Verstecken();
  if (!mensch()) return;
  if (a.pause_phase)
    for (int n = AE_ANSPRACHE; n <= AE_TADELN; ++n) Aufstellung_Element_Verstecken(el(n), false);
  if (a.vor_spiel)
    for (int i = 0; i < AUFSTELLUNG_VOR_SPIEL_WAHLEN; ++i)
      Aufstellung_Element_Verstecken(el(AE_VOR_SPIEL_WAHL + i), false);
}

void Aufstellung_Motivation_Zeichnen() {
  // The panel covers the curve: it is drawn again on the next frame.
  kurve_stand.clear();
  const Aufstellung_Screen_Zustand& a = A();
  Bitmap* seite = Aufstellung_Seite();
  Font* f = Font_Get(SCHRIFT);
  if (a.spiel == nullptr || seite == nullptr || f == nullptr) return;
  // The phase alone picks the panel. A side not run by a human is drawn as well; only its clicks
  // are refused.
  if (a.vor_spiel)
    vor_spiel_zeichnen(seite, f);
  else
    ansprache_zeichnen(seite, f);
}

void Team_Motivation_vs_LB(Hotspot_Element* e) {
  Aufstellung_Screen_Zustand& a = A();
  const int i = Aufstellung_Element_Nummer(e) - AE_VOR_SPIEL_WAHL;
  if (a.spiel == nullptr || i < 0 || i >= AUFSTELLUNG_VOR_SPIEL_WAHLEN || !a.vor_spiel || !mensch()) return;
  // Keeps the marks exclusive, with one row at 1 and the others at 0. The redraw below derives the
  // same marks again from the stored motivation.
  for (int k = 0; k < AUFSTELLUNG_VOR_SPIEL_WAHLEN; ++k) a.wort1[AE_VOR_SPIEL_WAHL + k] = k == i ? 1 : 0;
  a.spiel->motivation[a.seite] = static_cast<uint8_t>(4 - i);
  Aufstellung_Motivation_Zeichnen();
}

void Aufstellung_Ansprache_LB(Hotspot_Element* e) {
  Aufstellung_Screen_Zustand& a = A();
  const int i = Aufstellung_Element_Nummer(e) - AE_ANSPRACHE;
  if (a.spiel == nullptr || i < 0 || i >= AUFSTELLUNG_ANSPRACHEN || !a.pause_phase || !mensch()) return;
  uint8_t& zaehler = a.spiel->ansprache[a.seite][i];
  // A click only ever raises the counter, and at the maximum it stays there instead of wrapping
  // round.
  if (zaehler < AUFSTELLUNG_ANSPRACHE_MAX) ++zaehler;
  Aufstellung_Motivation_Zeichnen();
}

void Aufstellung_Loben_Tadeln_LB(Hotspot_Element* e) {
  Aufstellung_Screen_Zustand& a = A();
  const int n = Aufstellung_Element_Nummer(e);
  // The test for a negative index is needed beside the side test: -1 / 16 is 0 in C++, so "no
  // player" would otherwise pass for side 0. Index 18 gives 1, the second side.
  const int32_t index = Aufstellung_Anweisung_Spieler();
  if (a.spiel == nullptr || (n != AE_LOBEN && n != AE_TADELN) || !a.pause_phase || !mensch() || index < 0 ||
      index / 16 != a.seite)
    return;
  // A reference into the match record, so the assignment below is the change itself. The sum is
  // formed and clamped as int32_t before it is narrowed back to int8_t.
  int8_t& lob = a.spiel->spieler[index].lob;
  lob = static_cast<int8_t>(
      std::clamp<int32_t>(lob + (n == AE_LOBEN ? 1 : -1), -AUFSTELLUNG_LOB_MAX, AUFSTELLUNG_LOB_MAX));
  Aufstellung_Motivation_Zeichnen();
}

void Aufstellung_Motivation_Kurve() {
  const Aufstellung_Screen_Zustand& a = A();
  Aufstellung_Kurve_Zustand& k = Aufstellung_Kurve;
  const Hotspot_Element* p = el(AE_MOTIVATION_SEITE);
  Bitmap* seite = Aufstellung_Seite();
  if (a.spiel == nullptr || a.vor_spiel || p == nullptr || seite == nullptr) return;
  const int8_t* liste = a.spiel->praemien[a.seite];
  // Drawn, set or flat: the list counts as full once its last entry is drawn.
  if (KURVE_LETZTER < KURVE_EINTRAEGE && liste[KURVE_LETZTER - 1] >= 0) k.voll = 1;
  const uint32_t jetzt = Win95_Get_Zeit();
  // The sweep runs only while the list is not yet full and a human runs the side. Otherwise the
  // curve stands still and is redrawn only for new data.
  const bool sweep = !k.voll && mensch();
  // The unsigned difference stays right when the timer wraps. A late call moves the sweep by one
  // step only, since the time is set to now and missed steps are not made up.
  if (sweep && jetzt - k.zeit >= SWEEP_MS) {
    k.zeit = jetzt;
    k.position += 4;
    if (k.position > 129) k.position = 0;
    // The position is a multiple of 4 when counted from 0, so 60 is met exactly, 15 steps into a
    // pass. A step width that skips 60 would leave naechster unset.
    if (k.position == 60) k.naechster = 1;
  }
  // The curve is looked at on every frame and drawn when it has changed:
  // the sweep's steps, a new entry, the other side.
  std::vector<int32_t> stand(liste, liste + KURVE_EINTRAEGE);
  // With the sweep off, -1 stands in for the position. The end of the sweep thus counts as a
  // change and brings one more draw, without the line.
  stand.push_back(sweep ? k.position : -1);
  if (stand == kurve_stand) return;
  if (kurve == nullptr) kurve = Bitmap_Anlegen(KURVE_BREITE, KURVE_HOEHE, 16);
  if (kurve == nullptr) return;
  // Remembered only once the bitmap exists, so a failed allocation is tried again on the next
  // call.
  kurve_stand = std::move(stand);
  Bitmap_Rechteck_Fuellen(kurve, 0, 0, KURVE_BREITE, KURVE_HOEHE, Grafik_Farbe(3, 5, 14));
  const uint32_t gitter = Grafik_Farbe(7, 10, 22);
  for (int32_t y = 131; y >= 0; y -= 26) Bitmap_Linie(kurve, 0, y, 136, y, gitter);
  for (int32_t x = 0; x <= 135; x += 27) Bitmap_Linie(kurve, x, 0, x, 131, gitter);
  // Value 0 lies on row 131 and 100 on row 0, as bitmap rows count downwards; 50 gives 65.5, cut
  // to 65.
  const auto y_von = [](int32_t v) { return static_cast<int32_t>(131.0 - 1.31 * v); };
  for (int i = 1; i <= KURVE_LETZTER && i < KURVE_EINTRAEGE; ++i) {
    if (liste[i - 1] < 0) continue;
    // A negative entry holds no value. A segment needs its left end, and where the right end is
    // missing it runs flat at the left one's height.
    const int32_t wert = liste[i] >= 0 ? liste[i] : liste[i - 1];
    Bitmap_Linie(kurve, static_cast<int32_t>(5.0 * (i - 1)), y_von(liste[i - 1]), static_cast<int32_t>(5.0 * i),
                 y_von(wert), gold());
  }
  // Axis marks: the halves of the scale.
  if (Font* f = Font_Get(13)) {
    Text_Ausgabe(kurve, f, "^c%05u100", 138 - 18, 9, hell());
    Text_Ausgabe(kurve, f, "^c%05u0", 140, 131, hell());
  }
  if (sweep) Bitmap_Linie(kurve, k.position, 0, k.position, 131, Grafik_Farbe(12, 20, 31));
  const uint32_t rahmen = Grafik_Farbe(22, 24, 28);
  Bitmap_Linie(kurve, 0, 0, KURVE_BREITE - 1, 0, rahmen);
  Bitmap_Linie(kurve, 0, KURVE_HOEHE - 1, KURVE_BREITE - 1, KURVE_HOEHE - 1, rahmen);
  Bitmap_Linie(kurve, 0, 0, 0, KURVE_HOEHE - 1, rahmen);
  Bitmap_Linie(kurve, KURVE_BREITE - 1, 0, KURVE_BREITE - 1, KURVE_HOEHE - 1, rahmen);
  Bitmap_Blit(kurve, 0, 0, KURVE_BREITE, KURVE_HOEHE, seite, p->x + KURVE_X, p->y + KURVE_Y);
}

// Tells how long the caller may rest before the sweep's next step is due; UINT32_MAX means that no
// step is coming.
uint32_t Aufstellung_Kurve_Ruhe_Ms(uint32_t jetzt) {
  const Aufstellung_Screen_Zustand& a = A();
  const Aufstellung_Kurve_Zustand& k = Aufstellung_Kurve;
  if (a.spiel == nullptr || a.vor_spiel || a.seite_nr != SEITE_MOTIVATION || k.voll || !mensch()) return UINT32_MAX;
  // The signed reading of the difference survives a timer wrap and shows lateness as a negative
  // number. With the last step at 1000, a call at 1005 gives 15 and one at 1030 gives -10,
  // returned as 0.
  const auto rest = static_cast<int32_t>(k.zeit + SWEEP_MS - jetzt);
  return rest > 0 ? static_cast<uint32_t>(rest) : 0u;
}

void Aufstellung_Kurve_Vergessen() { kurve_stand.clear(); }

void Aufstellung_Motivation_Freigeben() {
  kurve = Bitmap_Befreien(kurve);
  // Forgotten along with the bitmap, or an unchanged list would compare equal later and the curve
  // would not be drawn.
  kurve_stand.clear();
}
