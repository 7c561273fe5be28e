/*
 * Lets the manager plan his team's training by dragging balls, gloves and players onto rows of
 * training kinds. The plan lives in the team records, reached through feldplan, torwartplan and
 * einzel; one static icon table only pictures it. A drop ends in a Spieler_Training function that
 * checks the move and writes to the records, after which Training_Screen_Neu reads the plan again,
 * lays the icons out through auslegen and redraws. Training_Screen_Bauen has to put up the fixed
 * icons first, since Training_Screen_Neu does nothing while the reservoir icon is not on the
 * screen.
 */
#include "screens/squad/training_screen.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "menu/menue.h"
#include "menu/menue_dienste.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_navigation.h"
#include "menu/menue_requester.h"
#include "menu/menue_scroll.h"
#include "menu/menue_startmenue.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/temp.h"
#include "squad/assis.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/squad/personal_screen.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_einsetzen_liste.h"
#include "screens/squad/spieler_einsetzen_taktik.h"
#include "screens/squad/spieler_entwicklung.h"
#include "screens/squad/spieler_hilfetext.h"
#include "screens/squad/spieler_kontext.h"
#include "screens/squad/spieler_seiten_intern.h"
#include "screens/squad/spieler_suche_screen.h"
#include "screens/squad/spielervergleich.h"

using seiten::blass;
using seiten::gold;
using spieler_seiten::aktiv;
using spieler_seiten::farbe;
using spieler_seiten::nachname;
using spieler_seiten::passend;
using spieler_seiten::rahmen;
using spieler_seiten::team_gueltig;
using spieler_seiten::zeile;

namespace {

// The index is the kind number used all over the page: field kinds first, goalkeeper kinds from
// TRAINING_FELD_ARTEN on. Reordering the names would detach them from the plans, which are stored
// by the same index.
const char* const kArten[TRAINING_ALLE_ARTEN] = {
    "Kraft",        "Ausdauer",  "Zweikampf",  "Übersicht"_w,  "Takt. Verständnis"_w, "Teamgeist",
    "Spritzigkeit", "Dribbling", "Torschuß"_w, "Flanken",      "Freistöße"_w,         "Elfmeter",
    "Ecken",        "Kopfball",  "Reflexe",    "Herauslaufen", "Strafraumbeherrsch.",
};

// Marks a free place in the individual training table, and in an icon's frei_1 a ball or glove
// that has no kind yet.
constexpr uint16_t LEER = 0xFFFF;
// Team-player flags that keep a player out of training's mean exhaustion.
constexpr uint32_t UNVERFUEGBAR = 0xFC0;
// Size of the individual training table, which keeps the places of one kind side by side: entry p
// is place p % TRAINING_PLAETZE of kind p / TRAINING_PLAETZE. With three places, entry 7 is place
// 1 of kind 2.
constexpr int ALLE_PLAETZE = TRAINING_ALLE_ARTEN * TRAINING_PLAETZE;

// Layout: the squad list on the left, the kinds in rows on the right (the
// goalkeeper kinds in their own frame below the field kinds), the reservoir
// of balls, its text, the intensity and the exhaustion below them.
// The list's rows leave room at their right for the scroll bar; under them
// the heading and the two columns of tactics: the current ones on the left,
// the practised ones on the right.
constexpr int LISTE_X = 4, LISTE_Y = 46, LISTE_B = 148, ZEILE_H = 12;
// The rows give up the width of the scroll bar and one pixel of gap, so that rows and bar together
// end where the tactics below them end.
constexpr int ZEILE_B = LISTE_B - seiten::BALKEN_BREITE - 1;
// The heading moves with the number of rows while TAKTIK_Y is fixed. With 23 rows it ends at 46 +
// 276 + 1 + 15 = 338, just above 340; one row more would push it into the tactics.
constexpr int KOPF_Y = LISTE_Y + TRAINING_ZEILEN * ZEILE_H + 1, KOPF_H = 15;
// Two columns of 73 with a gap of 2 fill the list's width exactly: 4 to 77 and 79 to 152.
constexpr int TAKTIK_Y = 340, TAKTIK_H = 12, TAKTIK_B = LISTE_B / 2 - 1;
// Rows stand 19 apart but are 18 high, so one pixel line between two rows belongs to no kind.
constexpr int ART_X = 156, ART_B = 104, ZEILEN_ABSTAND = 19, ART_H = 18;
constexpr int FELD_X = 262, FELD_B = 594 - 262;  // the balls' places, the markers and the history
constexpr int VERLAUF_B = 44;                    // the history's curve at the row's right end
// Three markers stand at 336, 400 and 464, the last ending at 526. The history box begins at 532,
// so a fourth place per kind would cover it.
constexpr int MARKE_X = 336, MARKE_B = 62, MARKE_ABSTAND = 64, MARKE_H = 16;
constexpr int RECHTS = 594;
constexpr int BALL = 12, BALL_ABSTAND = 13;
// A row of 25 balls ends at 4 + 24 * 13 + 12 = 328 of the 330 pixels, and the height takes two
// rows 14 apart. The box therefore holds 50 balls.
constexpr int VORRAT_X = 156, VORRAT_Y = 378, VORRAT_B = 330, VORRAT_H = 30, VORRAT_REIHE = 25;
constexpr int TORWART_Y = 318;

// Top edge of a kind's row. Kind 2 lies at 44 + 38 = 82; the goalkeeper kinds start afresh at 318,
// so the second of them lies at 337. Drawing, laying out and hit testing all go through here and
// stay in step.
int zeile_y(int art) {
  return art < TRAINING_FELD_ARTEN ? 44 + ZEILEN_ABSTAND * art
                                   : TORWART_Y + ZEILEN_ABSTAND * (art - TRAINING_FELD_ARTEN);
}
int art_icon(int art) { return TRAINING_ICON_ART + art; }
// The goalkeeper fields skip one number because the reservoir's icon sits between the two blocks.
// Spieler_Einsetzen_Get_Training_Nummer_Aus_Icon undoes this shift, so the two have to change
// together.
int feld_icon(int art) { return art < TRAINING_FELD_ARTEN ? TRAINING_ICON_FELD + art : TRAINING_ICON_FELD + art + 1; }

// Null for an invalid team, as with the two accessors below; callers test the pointer before they
// read the plan.
uint8_t* feldplan(int team) { return team_gueltig(team) ? Team_Training(team) : nullptr; }
uint8_t* torwartplan(int team) { return team_gueltig(team) ? Team_Torwart_Training(team) : nullptr; }
uint16_t* einzel(int team) { return team_gueltig(team) ? Team_Einzeltraining(team) : nullptr; }
// Kind of player 0 is the goalkeeper; everyone else counts as a field player here.
bool ist_torwart(int spnr) { return Spieler_Art(spnr) == 0; }
uint32_t flags_von(int team, int spnr) { return Teamspieler_Flags(team, spnr); }
void meldung(int team, const char* text) { Menue_Requester(REQUESTER_MELDUNG, team, text, nullptr, nullptr, 0); }

// Units placed on field kinds, 0 without a plan. Gloves are left out, because only the balls are
// measured against the intensity.
int feld_summe(int team) {
  const uint8_t* p = feldplan(team);
  int n = 0;
  for (int k = 0; p && k < TRAINING_FELD_ARTEN; ++k) n += p[k];
  return n;
}

// The slot of the assistant who plans the training, negative while the manager does it himself. A
// slot of 0 is valid, hence the comparisons with >= 0.
int assistent(int team) { return Assis_Finde_Assistent(team, ASSI_TRAINING); }

// --- Drawing -----------------------------------------------------------------------------

void links(Bitmap* b, int x, int y, Farbe_16 c, const std::string& text) {
  // The font is chosen for the room between x and the right edge less 2 pixels; if none is found,
  // nothing is written. The text goes in as an argument, so a percent sign in a name is not taken
  // for a format.
  if (Font* f = passend(text.c_str(), b->breite - x - 2))
    Text_Ausgabe(b, f, "^c%05d%s", x, y, static_cast<int>(c), text.c_str());
}
// The centring comes from the ^tz code with the middle of the bitmap, which is why the x passed is
// 0.
void mittig(Bitmap* b, int y, Farbe_16 c, const std::string& text) {
  if (Font* f = passend(text.c_str(), b->breite - 4))
    Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, y, static_cast<int>(c), b->breite / 2, text.c_str());
}
Farbe_16 grau() { return farbe(110, 120, 150); }
Farbe_16 orange() { return farbe(240, 140, 50); }
Farbe_16 panel() { return farbe(22, 32, 78); }

// While a player is dragged over the page, the kinds he may be put on light
// up: 1 the field kinds, 2 the goalkeeper kinds, 0 none.
int hervorgehoben = 0;
// Compares with 1 or 2 only, so a hervorgehoben of 0 lights up neither group.
bool leuchtet(int art) { return hervorgehoben == (art < TRAINING_FELD_ARTEN ? 1 : 2); }

void art_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  bool torwart = false;
  // The kind is worked out from the icon's number, so this one procedure can draw the name of
  // every row.
  const int art = Spieler_Einsetzen_Get_Training_Nummer_Aus_Icon(icon, &torwart);
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, leuchtet(art) ? farbe(48, 70, 150) : panel());
  rahmen(b, leuchtet(art) ? gold() : torwart ? orange() : farbe(120, 140, 200));
  links(b, 4, 13, blass(), Training_Art_Name(art));
}

// The player a kind's row shows the history of: the first one in its
// individual training, -1 none.
int verlauf_spieler(int team, int art) {
  const uint16_t* e = einzel(team);
  if (e == nullptr) return -1;
  // Places are tried in order: the player in place 1 is shown only while place 0 is free.
  for (int platz = 0; platz < TRAINING_PLAETZE; ++platz)
    if (e[art * TRAINING_PLAETZE + platz] != LEER) return e[art * TRAINING_PLAETZE + platz];
  return -1;
}

// The history's curve and trend mark at the right end of the row.
void verlauf_zeichnen(Bitmap* b, int team, int art) {
  // Draws nothing when nobody trains the kind alone or no history can be read, which leaves the
  // background feld_refresh has just painted.
  const int spnr = verlauf_spieler(team, art);
  Training_Verlauf v;
  if (spnr < 0 || !Training_Verlauf_Lesen(team, spnr, art, &v)) return;
  // In a field 332 wide the curve starts at 332 - 44 - 16 = 272; the 16 pixels behind it are for
  // the trend arrow.
  const int x0 = b->breite - VERLAUF_B - 16, y0 = 3, h = b->hoehe - 6;
  Bitmap_Rechteck_Fuellen(b, x0 - 2, 2, VERLAUF_B + 18, b->hoehe - 4, farbe(10, 16, 44));
  // Two values are the least a line needs, and they also keep the divisor n - 1 below from
  // becoming zero.
  if (v.werte.size() >= 2) {
    const auto [tief, hoch] = std::minmax_element(v.werte.begin(), v.werte.end());
    // At least 1, so that a curve of equal values does not divide by zero; it then runs flat along
    // the bottom.
    const int spanne = std::max(*hoch - *tief, 1);
    const int n = static_cast<int>(v.werte.size());
    for (int i = 1; i < n; ++i) {
      const int xa = x0 + (i - 1) * (VERLAUF_B - 1) / (n - 1), xb = x0 + i * (VERLAUF_B - 1) / (n - 1);
      // The lowest value sits on the bottom line and the highest on the top one. With h = 12 and
      // the values 40, 45 and 50 the span is 10, and the points lie at y 14, 14 - 5 * 11 / 10 = 9
      // and 3.
      const int ya = y0 + h - 1 - (v.werte[static_cast<std::size_t>(i - 1)] - *tief) * (h - 1) / spanne;
      const int yb = y0 + h - 1 - (v.werte[static_cast<std::size_t>(i)] - *tief) * (h - 1) / spanne;
      Bitmap_Linie(b, xa, ya, xb, yb, gold());
    }
  } else {
    // With a single value or none there is no curve, so a flat grey line takes its place.
    Bitmap_Rechteck_Fuellen(b, x0, y0 + h / 2, VERLAUF_B, 1, grau());
  }
  // The trend: an arrow from steeply down (0) to steeply up (4).
  static constexpr int kNeigung[5] = {4, 2, 0, -2, -4};
  const Farbe_16 c = v.trend < 2 ? farbe(220, 80, 70) : v.trend > 2 ? farbe(90, 200, 100) : blass();
  // The trend indexes the table directly and must be 0 to 4, the range Training_Verlauf_Lesen
  // delivers. Trend 4 gives d = -4: the line starts 4 below the middle on the left and ends 4
  // above it on the right.
  const int ax = x0 + VERLAUF_B + 7, ay = b->hoehe / 2, d = kNeigung[v.trend];
  Bitmap_Linie(b, ax - 4, ay - d, ax + 4, ay + d, c);
  // The same line one pixel lower, to make the arrow two pixels thick.
  Bitmap_Linie(b, ax - 4, ay - d + 1, ax + 4, ay + d + 1, c);
  Bitmap_Rechteck_Fuellen(b, ax + 3, ay + d - 1, 3, 3, c);
}

void feld_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  bool torwart = false;
  const int art = Spieler_Einsetzen_Get_Training_Nummer_Aus_Icon(icon, &torwart);
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, leuchtet(art) ? farbe(30, 46, 110) : farbe(14, 22, 58));
  rahmen(b, leuchtet(art) ? gold() : torwart ? orange() : farbe(70, 90, 150));
  // Five places for the units, marked faintly.
  for (int i = 0; i < TRAINING_MAX_EINHEITEN; ++i)
    Bitmap_Rechteck_Fuellen(b, 3 + BALL_ABSTAND * i + 5, b->hoehe / 2, 2, 1, farbe(60, 74, 120));
  // Drawn last, as its box covers part of the row's background. Balls and markers are icons of
  // their own on higher levels and are not painted here.
  verlauf_zeichnen(b, aktiv(), art);
}

void ball_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  // The glove icons are numbered directly below the balls, so the number alone decides the shape;
  // frei_1 tells only the kind.
  const bool handschuh = icon->nummer < TRAINING_ICON_BALL;
  const Farbe_16 t = 0;  // transparent around the shape
  // The icons are entered with STATUS_TRANSPARENT, so whatever keeps this colour 0 does not hide
  // the row beneath.
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, t);
  if (handschuh) {
    // A glove: palm and four fingers in orange, the cuff darker.
    Bitmap_Rechteck_Fuellen(b, 2, 5, 8, 5, orange());
    // Four fingers one pixel wide with a gap of one between them: x 2, 4, 6 and 8.
    for (int f = 0; f < 4; ++f) Bitmap_Rechteck_Fuellen(b, 2 + 2 * f, 1, 1, 4, orange());
    Bitmap_Rechteck_Fuellen(b, 0, 5, 2, 3, orange());
    Bitmap_Rechteck_Fuellen(b, 2, 10, 8, 2, farbe(150, 70, 20));
    return;
  }
  const Farbe_16 weiss = farbe(250, 250, 250), schwarz = farbe(20, 20, 30);
  // One character per pixel: a dot stays transparent, b is black, x white. The loops read BALL
  // rows of BALL characters, so a change of BALL needs a new drawing.
  static const char* const kBall[BALL] = {"....xxxx....", "..xxxxxxxx..", ".xxxbbxxxxx.", ".xxbbbbxxbx.",
                                          "xxxxbbxxbbxx", "xbxxxxxxxxxx", "xbbxxxxbbxxx", "xxxxxxbbbbxx",
                                          ".xxbxxxbbxx.", ".xbbxxxxxxx.", "..xxxxxxxx..", "....xxxx...."};
  for (int y = 0; y < BALL; ++y)
    for (int x = 0; x < BALL; ++x)
      if (kBall[y][x] != '.') Bitmap_Rechteck_Fuellen(b, x, y, 1, 1, kBall[y][x] == 'b' ? schwarz : weiss);
}

void marke_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(40, 62, 140));
  rahmen(b, gold());
  // frei_1 is the player number auslegen took from the individual training table.
  links(b, 3, 12, blass(), nachname(icon->frei_1));
}

void vorrat_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(14, 22, 58));
  rahmen(b, farbe(120, 140, 200));
}

void vorrat_text_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int team = aktiv();
  // Held at 0 because the plan may contain more balls than the intensity allows, for instance
  // after the manager has lowered it.
  const int rest = std::max(Training_Intensitaet(team) - feld_summe(team), 0);
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, panel());
  // Comes before the count: while the assistant plans, the number of balls left is of no use to
  // the manager, but the way to take over is.
  if (assistent(team) >= 0) {
    // The plan is his: the line says so where the balls are counted, and a
    // click on it (or on a ball) hands the training back.
    links(b, 4, 11, gold(), "Ihr Assistent plant das Training - Klick: selbst planen");
    return;
  }
  const std::string t = rest == 0   ? std::string("Es sind keine Bälle mehr zu verteilen."_w)
                        : rest == 1 ? std::string("Sie haben noch einen Ball zu verteilen."_w)
                                    : zeile("Sie haben noch %d Bälle zu verteilen."_w, rest);
  links(b, 4, 11, rest ? gold() : blass(), t);
}

void erschoepfung_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int e = Spieler_Training_Erschoepfung(aktiv());
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(10, 16, 44));
  rahmen(b, farbe(120, 140, 200));
  // One segment for each 6.25 points. An exhaustion of 75 gives 75 * 16 / 100 = 12 segments, eight
  // green and four gold; red first appears at 82 with the thirteenth. The cap of 99 limits the bar
  // to 15 segments, so it ends at x 62, left of the figure.
  const int segmente = std::min(e, 99) * 16 / 100;
  for (int i = 0; i < segmente; ++i) {
    const Farbe_16 c = i < 8 ? farbe(80, 190, 90) : i < 12 ? gold() : farbe(220, 60, 50);
    Bitmap_Rechteck_Fuellen(b, 3 + 4 * i, 3, 3, b->hoehe - 6, c);
  }
  Font* f = Font_Get(2);
  if (f == nullptr) return;
  if (e >= 99)
    Text_Ausgabe(b, f, "^c%05dK.O.", 72, b->hoehe / 2 + 4, static_cast<int>(farbe(220, 60, 50)));
  else
    Text_Ausgabe(b, f, "^c%05d%2d", 76, b->hoehe / 2 + 4, static_cast<int>(blass()), e);
}

// The rocker works on this variable through ziel_i32. auslegen loads it from the stored intensity
// and intensitaet_klick stores it back, so between two layouts it is only a working value.
int32_t intensitaet_wert;
Menue_Icon_Wert intensitaet_daten;

void intensitaet_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int team = aktiv();
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(16, 24, 64));
  rahmen(b, farbe(120, 140, 200));
  // While the assistant plans, the arrows are left out and the text turns grey, to match the click
  // that is then ignored.
  const bool aus = icon->status & STATUS_GESPERRT;
  if (!aus)
    for (int a = 0; a < 2; ++a) {
      const int x = a == 0 ? 6 : b->breite - 7, y = b->hoehe / 2;
      // Four columns 1, 3, 5 and 7 pixels high form an arrowhead pointing outwards; the right one
      // mirrors the left.
      for (int d = 0; d <= 3; ++d)
        Bitmap_Rechteck_Fuellen(b, a == 0 ? x - 3 + d : x + 3 - d, y - d, 1, 2 * d + 1, gold());
    }
  // Shows the stored intensity and not intensitaet_wert, so a new value appears once
  // intensitaet_klick has saved it.
  mittig(b, b->hoehe / 2 + 4, aus ? grau() : blass(), zeile("Intensität: %d"_w, Training_Intensitaet(team)));
}

void intensitaet_klick(Menue_Icon* icon, uint32_t) {
  const int team = aktiv();
  if (icon == nullptr || (icon->status & STATUS_GESPERRT)) return;
  // Lowering the intensity below what is already placed takes no ball off the rows. The reservoir
  // is then empty, and further balls are refused until enough have been removed.
  Training_Intensitaet_Setzen(team, intensitaet_wert);
  Training_Screen_Neu();
}

// A tactic control: the name of its value, the current tactics' or the
// practised ones'; shaded while an assistant handles the tactics.
void taktik_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int team = aktiv();
  // Relies on the numbers of the current tactics lying below those of the practised ones; the
  // distance to the start of the block is then the control's index.
  const bool spiel = icon->nummer < TRAINING_ICON_TAKTIK;
  const int k = icon->nummer - (spiel ? TRAINING_ICON_SPIEL_TAKTIK : TRAINING_ICON_TAKTIK);
  const auto* basis = Team_Basis_Taktik(team);
  // Without a record the control shows value 0; a stored value outside 0 to 2 is drawn in towards
  // the nearest valid one.
  const int wert = spiel ? Spieler_Einsetzen_Taktik_Lesen(team, k) : basis ? std::clamp<int>(basis[k], 0, 2) : 0;
  const bool aus = Spieler_Einsetzen_Assi_Taktik(team);
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, spiel ? farbe(30, 30, 84) : farbe(22, 36, 90));
  links(b, 3, 10, aus ? grau() : spiel ? gold() : blass(), Spieler_Einsetzen_Taktik_Wert_Name(k, wert));
}

void taktik_kopf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, panel());
  links(b, 3, 11, gold(), "Spiel");
  // The second column begins at TAKTIK_B + 2; 3 more pixels give the same indent as the first
  // heading.
  links(b, TAKTIK_B + 5, 11, blass(), "Training");
}

void spiel_taktik_klick(Menue_Icon* icon, uint32_t flags) {
  // A true result leads to a new layout of the whole page; otherwise redrawing the clicked control
  // is enough.
  if (Spieler_Einsetzen_Taktik_Klick(icon, flags))
    Training_Screen_Neu();
  else if (icon)
    Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, icon->nummer);
  Menue_Screen_Refresh(0, 0, -1, -1);
}

void taktik_klick(Menue_Icon* icon, uint32_t flags) {
  const int team = aktiv();
  if (icon == nullptr || !(flags & KLICK_LINKS)) return;
  const int slot = Assis_Finde_Assistent(team, ASSI_TAKTIK);
  // While an assistant handles the tactics the click only asks for the task. Even after a yes the
  // function returns without touching the value, so the manager needs a second click to change it.
  if (slot >= 0) {
    const Assistenten_Profil* p = Assis_Assistent_Profil(slot);
    const std::string frage = zeile(
        "Ihr Assistent %s kümmert sich um die taktische Einstellung Ihrer Mannschaft.^l^lMöchten Sie diese "
        "Aufgabe selbst übernehmen?"_w,
        p ? p->name : "");
    if (Menue_Requester(REQUESTER_FRAGE, team, frage.c_str(), nullptr, nullptr, 0) != 1) return;
    Assis_Stab_Haken_Setzen(Assis_Assistenten(team), slot, ASSI_TAKTIK, false);
    Training_Screen_Neu();
    return;
  }
  auto* basis = Team_Basis_Taktik(team);
  if (basis == nullptr) return;
  const int k = icon->nummer - TRAINING_ICON_TAKTIK;
  // Steps through 0, 1, 2 and back to 0, directly in the team's record. The clamp comes first, so
  // a stray 7 counts as 2 and goes on to 0.
  basis[k] = static_cast<uint8_t>((std::clamp<int>(basis[k], 0, 2) + 1) % 3);
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, icon->nummer);
  Menue_Screen_Refresh(0, 0, -1, -1);
}

// --- The squad list ----------------------------------------------------------------------

std::vector<int32_t> liste;  // the players of the list, in the line-up list's order
// Written by zeilen_legen and compared in rollen to see whether the window has really moved.
int erste_zeile = 0;         // the first of them the rows show
Menue_Scrollbar_Daten rollen_daten{};
void rollen(Menue_Icon*, int32_t, uint32_t);

void zeile_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int team = aktiv();
  const int spnr = icon->frei_1;
  int art = -1, platz = -1;
  // Leaves art at -1 if the player does not train alone; the colour of the figure below depends on
  // it.
  Spieler_Einzeltraining_Suchen(team, spnr, &art, &platz);
  const bool torwart = ist_torwart(spnr);
  // The stripes follow the row's number and not the player, so they stand still while the list
  // scrolls.
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe,
                          (icon->nummer - TRAINING_ICON_ZEILE) % 2 ? panel() : farbe(26, 38, 92));
  links(b, 3, 10, torwart ? orange() : blass(), nachname(spnr));
  const int32_t e = Spieler_Erschoepfung(spnr);
  // Gold for individual training wins over red, so a player with an exhaustion of 80 who trains
  // alone still shows gold.
  if (Font* f = Font_Get(2))
    Text_Ausgabe(b, f, "^c%05d^tr%04d%d", 0, 10,
                 static_cast<int>(art >= 0  ? gold()
                                  : e >= 75 ? farbe(220, 60, 50)
                                            : grau()),
                 b->breite - 3, e);
}

// --- Icons ------------------------------------------------------------------------------

void einheit_move(Menue_Icon* gezogen, Menue_Icon* ziel, int x, int y, uint32_t modus);
void marke_move(Menue_Icon* gezogen, Menue_Icon* ziel, int x, int y, uint32_t modus);
Menue_Kontextmenue* einheit_kontext(Menue_Icon* icon);
void einheit_gesperrt_klick(Menue_Icon* icon, uint32_t flags);
const char* einheit_hilfe(Menue_Icon* icon) {
  // The assistant's text has priority over the kind. Without an assistant the slot passed on is
  // negative, and the code relies on getting no profile for it.
  if (icon == nullptr) return "";
  // Under the training assistant the units say who plans them and where
  // the manager takes the task back.
  if (const Assistenten_Profil* p = Assis_Assistent_Profil(assistent(aktiv())))
    return Temp_Sprintf(
        "Das Training plant Ihr Assistent %s.^lSelbst übernehmen: Verwaltung, Personal, "
        "Rechtsklick auf seine Karte, \"Training\" abwählen."_w,
        p->name);
  // LEER is turned into -1 here, so a unit still in the reservoir gets its own text and not the
  // name of a kind.
  const int art = icon->frei_1 == LEER ? -1 : icon->frei_1;
  return art < 0 ? "Noch nicht verteilt" : Training_Art_Name(art);
}

Menue_Move_Struktur einheit_zug{-1, MOVE_PROZEDUR, &einheit_move, nullptr};
// Shared by the markers and the rows of the squad list; marke_move tells them apart by their
// numbers.
Menue_Move_Struktur marke_zug{-1, MOVE_PROZEDUR, &marke_move, nullptr};

// A named function, not a lambda called in place: Clang 14 crashes on the
// text literals inside such a lambda. The rocker's values are set up with
// the table that points at them.
std::vector<Menue_Icon> icons_bauen() {
  // Three x points for each arrow of the rocker. They match the arrowheads intensitaet_refresh
  // paints in an icon 102 wide, at 3 to 6 and 95 to 98, and y 11 is half the height of 22. A new
  // icon size has to change both.
  const int16_t px[6] = {3, 6, 9, 92, 95, 98};
  for (int a = 0; a < 6; ++a) intensitaet_daten.pfeil_x[a] = px[a], intensitaet_daten.pfeil_y[a] = 11;
  intensitaet_daten.ziel_i32 = &intensitaet_wert;
  intensitaet_daten.minimum = 0, intensitaet_daten.maximum = TRAINING_MAX_BAELLE, intensitaet_daten.schritt = 1;
  std::vector<Menue_Icon> v;
  Icon_Zeilen_Anhaengen(
      v, {{.nummer = TRAINING_ICON_PANEL, .bild = TRAINING_BILD_PANEL, .x = 0, .y = 40, .w = 596, .h = 400}});
  // Each kind of training: its name and its field.
  for (int art = 0; art < TRAINING_ALLE_ARTEN; ++art)
    Icon_Zeilen_Anhaengen(v, {
                                 {.nummer = art_icon(art),
                                  .x = ART_X,
                                  .y = zeile_y(art),
                                  .w = ART_B,
                                  .h = ART_H,
                                  .ebene = 2,
                                  .fuellung = 23,
                                  .refresh = &art_refresh,
                                  .info = kArten[art]},
                                 {.nummer = feld_icon(art),
                                  .x = FELD_X,
                                  .y = zeile_y(art),
                                  .w = FELD_B,
                                  .h = ART_H,
                                  .ebene = 2,
                                  .fuellung = 23,
                                  .refresh = &feld_refresh,
                                  .info = kArten[art]},
                             });
  // Starts at 156 + 330 + 6 = 492 and is 102 wide, so the intensity and the exhaustion end at
  // RECHTS like the rows above.
  constexpr int rechts_x = VORRAT_X + VORRAT_B + 6, rechts_b = RECHTS - VORRAT_X - VORRAT_B - 6;
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = TRAINING_ICON_VORRAT, .x = VORRAT_X, .y = VORRAT_Y, .w = VORRAT_B, .h = VORRAT_H, .ebene = 2,
       .fuellung = 23, .refresh = &vorrat_refresh},
      {.nummer = TRAINING_ICON_VORRAT_TEXT, .x = VORRAT_X, .y = VORRAT_Y + VORRAT_H + 2, .w = VORRAT_B, .h = 16,
       .ebene = 2, .fuellung = 23, .klick = &einheit_gesperrt_klick, .refresh = &vorrat_text_refresh},
      {.nummer = TRAINING_ICON_INTENSITAET, .x = rechts_x, .y = VORRAT_Y, .w = rechts_b, .h = 22, .ebene = 2,
       .fuellung = 23, .flags = ICON_WERT | ICON_WIPPE_WEITER, .klick = &intensitaet_klick,
       .refresh = &intensitaet_refresh, .info = "Wieviele Bälle möchten Sie im Training verteilen?"_w,
       .daten = &intensitaet_daten},
      {.nummer = TRAINING_ICON_ERSCHOEPFUNG, .x = rechts_x, .y = VORRAT_Y + 26, .w = rechts_b, .h = 22, .ebene = 2,
       .fuellung = 23, .refresh = &erschoepfung_refresh,
       .info = "Hier sehen Sie die TRAININGSERSCHÖPFUNG^lIhrer Mannschaft."_w},
      {.nummer = TRAINING_ICON_TAKTIK_KOPF, .x = LISTE_X, .y = KOPF_Y, .w = LISTE_B, .h = KOPF_H, .ebene = 2,
       .fuellung = 23, .refresh = &taktik_kopf_refresh},
      {.nummer = TRAINING_ICON_SPIEL_TAKTIK, .x = LISTE_X, .y = TAKTIK_Y, .w = TAKTIK_B, .h = TAKTIK_H - 1,
       .ebene = 2, .fuellung = 23, .klick = &spiel_taktik_klick, .refresh = &taktik_refresh,
       .hilfe = &Spieler_Einsetzen_Taktik_Hilfetext_Procedure, .anzahl = TAKTIK_REGLER, .dy = TAKTIK_H},
      {.nummer = TRAINING_ICON_TAKTIK, .x = LISTE_X + TAKTIK_B + 2, .y = TAKTIK_Y, .w = TAKTIK_B, .h = TAKTIK_H - 1,
       .ebene = 2, .fuellung = 23, .klick = &taktik_klick, .refresh = &taktik_refresh,
       .hilfe = &Spieler_Einsetzen_Taktik_Hilfetext_Procedure, .anzahl = TAKTIK_REGLER, .dy = TAKTIK_H},
      {.nummer = TRAINING_ICON_ZEILE, .x = LISTE_X, .y = LISTE_Y, .w = ZEILE_B, .h = ZEILE_H, .ebene = 2,
       .fuellung = 23, .flags = ICON_ZIEHBAR, .refresh = &zeile_refresh, .hilfe = &Spieler_Screen_Hilfetext_Spieler,
       .kontext = &Spieler_Kontext_Menue_Erzeugen, .move = &marke_zug, .anzahl = TRAINING_ZEILEN, .dy = ZEILE_H},
  });
  // clang-format on
  seiten::rollbalken_eintragen(v, TRAINING_ICON_BALKEN, TRAINING_ICON_KNAUF, LISTE_X + ZEILE_B + 1, LISTE_Y,
                               TRAINING_ZEILEN * ZEILE_H, &rollen_daten, &rollen, "Spielerliste scrollen");
  // The markers of the single training, each knowing its place.
  for (int i = 0; i < ALLE_PLAETZE; ++i)
    Icon_Zeilen_Anhaengen(v, {{.nummer = TRAINING_ICON_MARKE + i,
                               .w = MARKE_B,
                               .h = MARKE_H,
                               .ebene = 3,
                               .fuellung = 23,
                               .flags = ICON_ZIEHBAR,
                               .refresh = &marke_refresh,
                               .hilfe = &Spieler_Einzeltraining_Hilfetext,
                               .move = &marke_zug,
                               .frei_2 = static_cast<int16_t>(i)}});
  // The gloves and balls, not yet handed out.
  Icon_Zeilen_Anhaengen(v, {{.nummer = TRAINING_ICON_HANDSCHUH,
                             .w = BALL,
                             .h = BALL,
                             .ebene = 4,
                             .fuellung = 23,
                             .status = STATUS_TRANSPARENT,
                             .refresh = &ball_refresh,
                             .hilfe = &einheit_hilfe,
                             .frei_1 = LEER,
                             .anzahl = TRAINING_HANDSCHUHE + 1 + TRAINING_MAX_BAELLE}});
  // The closing entry. Loops over the table run until they meet the number -1, and without it they
  // would read past the end.
  v.push_back(Menue_Icon{});
  return v;
}

// Built on first use and kept for good. icon_von and the menu system work with pointers into this
// vector, so it must not grow or be rebuilt afterwards.
std::vector<Menue_Icon>& icons() {
  static std::vector<Menue_Icon> t = icons_bauen();
  return t;
}

Menue_Icon* icon_von(int nummer) { return Menue_Icon_In_Tabelle_Suchen(nummer, icons().data()); }

// Adding only what is missing lets each layout call this for icons that may already be on the
// screen; weg below is its counterpart for removing.
void hinzu(Menue_Icon* i) {
  if (i && !Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) Menue_Screen_Icon_Hinzufuegen(i);
}
void weg(Menue_Icon* i) {
  if (i && Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) Menue_Screen_Icon_Loeschen(i->nummer, i, 0);
}
void setze(Menue_Icon* i, int x, int y) {
  if (i == nullptr) return;
  const bool da = Menue_Screen_Icon_Ist_Vorhanden(i->nummer);
  // An icon that moves is taken off before its coordinates change, because weg passes the entry
  // itself on and it must still hold the old place. One that has not moved stays on the screen
  // untouched.
  if (da && (i->x != x || i->y != y)) weg(i);
  i->x = static_cast<int16_t>(x), i->y = static_cast<int16_t>(y);
  hinzu(i);
}

// The squad shown in the list: the rows of the line-up screen's own list,
// as its filters and colour sort order them, so that a manager finds his
// players where he is used to them.
void liste_bauen(int team) { liste = Spieler_Einsetzen_Liste_Spieler(team); }

// The rows show a window of the list from the first row the scroll bar
// picks; the bar is on the screen only while the squad outgrows the rows.
void zeilen_legen(int team) {
  // Needs liste to be up to date, so liste_bauen has to run first whenever the squad may have
  // changed.
  const int n = static_cast<int>(liste.size());
  const bool rollen = n > TRAINING_ZEILEN;
  // A squad that fits starts at row 0 whatever the knob last said. A longer one takes its first
  // row from the knob's setting.
  erste_zeile = rollen ? Menue_Listen_Erste_Zeile(team, TRAINING_ICON_KNAUF, &rollen_daten, n, TRAINING_ZEILEN) : 0;
  for (int k = 0; k < TRAINING_ZEILEN; ++k) {
    Menue_Icon* r = icon_von(TRAINING_ICON_ZEILE + k);
    const int i = erste_zeile + k;
    // Only a squad shorter than the rows gets here; its spare rows are taken off the screen.
    if (i >= n) {
      weg(r);
      continue;
    }
    // The row carries the player and the team in its free words. zeile_refresh and marke_move read
    // the player from there, so after scrolling a drag takes the player now shown.
    r->frei_1 = static_cast<uint16_t>(liste[static_cast<std::size_t>(i)]);
    r->frei_3 = static_cast<uint16_t>(team);
    hinzu(r);
  }
  for (int nummer : {TRAINING_ICON_BALKEN, TRAINING_ICON_KNAUF})
    if (rollen)
      hinzu(icon_von(nummer));
    else
      weg(icon_von(nummer));
}

// The knob moved: the rows follow when the window's first row changed.
void rollen(Menue_Icon*, int32_t, uint32_t) {
  const int team = aktiv();
  const int n = static_cast<int>(liste.size());
  // A small movement of the knob often leaves the first row as it was, and then nothing is drawn.
  if (n <= TRAINING_ZEILEN ||
      Menue_Listen_Erste_Zeile(team, TRAINING_ICON_KNAUF, &rollen_daten, n, TRAINING_ZEILEN) == erste_zeile)
    return;
  zeilen_legen(team);
  // zeilen_legen leaves rows that are already on the screen in place and only changes their
  // player. Without these requests they would keep the picture of the previous one.
  for (int k = 0; k < TRAINING_ZEILEN; ++k)
    if (Menue_Screen_Icon_Ist_Vorhanden(TRAINING_ICON_ZEILE + k))
      Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, TRAINING_ICON_ZEILE + k);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, LISTE_X, LISTE_Y, LISTE_B, TRAINING_ZEILEN * ZEILE_H);
  Menue_Screen_Refresh(0, 0, -1, -1);
}

// Puts balls, gloves, markers and list rows where the plan has them.
void auslegen(int team) {
  // Reads the plan and never changes it, so it can run after any click or drop, including a
  // refused one.
  const bool gesperrt = assistent(team) >= 0;
  const uint8_t* feld = feldplan(team);
  const uint8_t* torwart = torwartplan(team);
  const uint16_t* e = einzel(team);
  if (feld == nullptr || torwart == nullptr || e == nullptr) return;
  // Balls and gloves: lock or drag.
  for (int i = 0; i < TRAINING_HANDSCHUHE + 1 + TRAINING_MAX_BAELLE; ++i) {
    Menue_Icon* b = icon_von(TRAINING_ICON_HANDSCHUH + i);
    if (b == nullptr) continue;
    // Under an assistant a unit can neither be dragged nor opened as a menu; a click offers to
    // take the task back. All of this is set anew on each layout, because the assistant may change
    // in between.
    b->move = gesperrt ? nullptr : &einheit_zug;
    b->kontext = gesperrt ? nullptr : &einheit_kontext;
    b->klick = gesperrt ? &einheit_gesperrt_klick : nullptr;
    if (gesperrt)
      b->flags &= ~static_cast<uint32_t>(ICON_ZIEHBAR);
    else
      b->flags |= ICON_ZIEHBAR;
  }
  // The count runs on across the kinds, so a ball icon belongs to no fixed kind. With a plan of 2,
  // 0, 3 the balls 0 and 1 go to kind 0 and the balls 2 to 4 to kind 2.
  int ball = 0;
  for (int art = 0; art < TRAINING_FELD_ARTEN; ++art)
    for (int u = 0; u < std::min<int>(feld[art], TRAINING_MAX_EINHEITEN) && ball < TRAINING_MAX_BAELLE; ++u, ++ball) {
      Menue_Icon* b = icon_von(TRAINING_ICON_BALL + ball);
      b->frei_1 = static_cast<uint16_t>(art);
      // The first unit of a row stands at x 262 + 3 = 265, the second at 278.
      setze(b, FELD_X + 3 + BALL_ABSTAND * u, zeile_y(art) + 3);
    }
  // What the intensity allows beyond the balls just placed lies in the reservoir: an intensity of
  // 30 with 22 placed leaves 8.
  const int rest = std::max(Training_Intensitaet(team) - ball, 0);
  for (int j = 0; j < rest && ball < TRAINING_MAX_BAELLE; ++j, ++ball) {
    Menue_Icon* b = icon_von(TRAINING_ICON_BALL + ball);
    b->frei_1 = LEER;
    // Ball 27 of the reservoir falls into the second row, column 2: x 156 + 4 + 26 = 186, y 378 +
    // 2 + 14 = 394.
    setze(b, VORRAT_X + 4 + BALL_ABSTAND * (j % VORRAT_REIHE), VORRAT_Y + 2 + 14 * (j / VORRAT_REIHE));
  }
  // Balls beyond the intensity leave the screen, so that none stays behind after it has been
  // lowered.
  for (; ball < TRAINING_MAX_BAELLE; ++ball) weg(icon_von(TRAINING_ICON_BALL + ball));
  // Gloves follow the same scheme but have no reservoir: those the plan does not place are
  // removed.
  int handschuh = 0;
  for (int art = 0; art < TRAINING_TORWART_ARTEN; ++art)
    for (int u = 0; u < std::min<int>(torwart[art], TRAINING_MAX_EINHEITEN) && handschuh < TRAINING_HANDSCHUHE + 1;
         ++u, ++handschuh) {
      Menue_Icon* h = icon_von(TRAINING_ICON_HANDSCHUH + handschuh);
      h->frei_1 = static_cast<uint16_t>(TRAINING_FELD_ARTEN + art);
      setze(h, FELD_X + 3 + BALL_ABSTAND * u, zeile_y(TRAINING_FELD_ARTEN + art) + 3);
    }
  for (; handschuh < TRAINING_HANDSCHUHE + 1; ++handschuh) weg(icon_von(TRAINING_ICON_HANDSCHUH + handschuh));
  // Markers of the players in individual training, 24 pixels and more apart.
  for (int p = 0; p < ALLE_PLAETZE; ++p) {
    // Unlike the balls, each marker belongs to one fixed place of the table, and its position
    // follows from p alone.
    Menue_Icon* m = icon_von(TRAINING_ICON_MARKE + p);
    if (e[p] == LEER) {
      weg(m);
      continue;
    }
    m->frei_1 = e[p];
    m->frei_3 = static_cast<uint16_t>(p);
    const int art = p / TRAINING_PLAETZE, platz = p % TRAINING_PLAETZE;
    // Taken off even though its position is fixed: setze would otherwise leave it on the screen as
    // it is, also when another player has taken the place.
    weg(m);
    setze(m, MARKE_X + MARKE_ABSTAND * platz, zeile_y(art) + 1);
  }
  zeilen_legen(team);
  // Both columns of tactics are shaded under a tactics assistant; a click
  // on one still asks whether the manager takes the task back.
  const bool taktik_assi = Spieler_Einsetzen_Assi_Taktik(team);
  // One loop for both columns: the first TAKTIK_REGLER steps are the current tactics, the rest the
  // practised ones.
  for (int k = 0; k < 2 * TAKTIK_REGLER; ++k) {
    const int nummer = k < TAKTIK_REGLER ? TRAINING_ICON_SPIEL_TAKTIK + k : TRAINING_ICON_TAKTIK + k - TAKTIK_REGLER;
    if (Menue_Icon* r = icon_von(nummer)) {
      if (taktik_assi)
        r->status |= STATUS_SCHATTIERT;
      else
        r->status &= static_cast<uint16_t>(~STATUS_SCHATTIERT);
      // The status is copied to the icon found on the screen as well, so that it agrees with the
      // table's entry.
      if (Menue_Icon* auf = Menue_Screen_Icon_Aus_Nummer(nummer)) auf->status = r->status;
    }
  }
  if (Menue_Icon* w = icon_von(TRAINING_ICON_INTENSITAET)) {
    // Loads the rocker's working value again, so its next step starts from the stored intensity.
    intensitaet_wert = Training_Intensitaet(team);
    if (gesperrt)
      w->status |= STATUS_GESPERRT;
    else
      w->status &= static_cast<uint16_t>(~STATUS_GESPERRT);
  }
}

void alles_zeichnen() {
  // First every icon of the page that is on the screen is marked, then the area is drawn in one
  // go, so that overlapping icons appear together.
  for (Menue_Icon* i = icons().data(); i->nummer != -1; ++i)
    if (Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, i->nummer);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 596, 440);
  Menue_Screen_Refresh(0, 0, -1, -1);
}

// The kind whose row holds the point, -1 outside every kind.
int art_an(int x, int y) {
  // The name and the field of a row both count, from x 156 to 594. Kind 2 covers y 82 to 99; y 100
  // is the gap before the next row and belongs to no kind.
  if (x < ART_X || x > RECHTS) return -1;
  for (int art = 0; art < TRAINING_ALLE_ARTEN; ++art)
    if (y >= zeile_y(art) && y < zeile_y(art) + ART_H) return art;
  return -1;
}

void einheit_move(Menue_Icon* gezogen, Menue_Icon*, int x, int y, uint32_t modus) {
  // Calls during the drag are ignored; only the drop changes the plan.
  if (gezogen == nullptr || (modus & MOVE_MODUS_BEWEGEN)) return;
  const int team = aktiv();
  const bool handschuh = gezogen->nummer < TRAINING_ICON_BALL;
  bool torwart = false;
  // -1 for a ball from the reservoir, which Spieler_Training_Einheit_Ablegen reads as having no
  // source.
  const int von = Spieler_Einsetzen_Get_Training_Nummer_Aus_Icon(gezogen, &torwart);
  // The middle of the ball decides, not its corner. The result is not needed: after a refusal the
  // page is laid out from the unchanged plan.
  Spieler_Training_Einheit_Ablegen(team, handschuh, von, art_an(x + BALL / 2, y + BALL / 2));
  Training_Screen_Neu();
}

// Lights the kinds the dragged player may go to while he is over the page
// (0: none); only a change is drawn.
void hervorheben(int wie) {
  // Called for each movement of the drag, so it returns early unless the group to be lit is a
  // different one.
  if (wie == hervorgehoben) return;
  hervorgehoben = wie;
  for (int art = 0; art < TRAINING_ALLE_ARTEN; ++art)
    for (int n : {art_icon(art), feld_icon(art)})
      if (Menue_Screen_Icon_Ist_Vorhanden(n)) Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, n);
  Menue_Screen_Refresh(0, 0, -1, -1);
}

void marke_move(Menue_Icon* gezogen, Menue_Icon*, int x, int y, uint32_t modus) {
  if (gezogen == nullptr) return;
  if (modus & MOVE_MODUS_BEWEGEN) {
    const int mx = x + gezogen->breite / 2, my = y + gezogen->hoehe / 2;
    const bool auf_seite = mx >= 0 && mx < RECHTS && my >= 40 && my < 440;
    // Goalkeepers light up their own kinds and field players theirs, the same division
    // Spieler_Training_Torwart_Pruefen enforces at the drop. Off the page nothing lights up.
    hervorheben(!auf_seite ? 0 : ist_torwart(gezogen->frei_1) ? 2 : 1);
    return;
  }
  // Reset without drawing, because Training_Screen_Neu at the end redraws all rows anyway.
  hervorgehoben = 0;
  const int team = aktiv();
  const int spnr = gezogen->frei_1;
  // Decides what a drop beside the kinds means: for a marker it ends the individual training, for
  // a row of the list it does nothing.
  const bool marke = gezogen->nummer >= TRAINING_ICON_MARKE && gezogen->nummer < TRAINING_ICON_MARKE + ALLE_PLAETZE;
  const int ziel = art_an(x + gezogen->breite / 2, y + gezogen->hoehe / 2);
  // A row dropped beside every kind changes nothing; a marker leaves his kind
  // or moves to another, a row enters a player not yet training alone.
  if (marke)
    Spieler_Training_Einzeltraining_Move(team, spnr, ziel);
  else if (ziel >= 0)
    Spieler_Training_Einzeltraining_Aufnehmen(team, spnr, ziel);
  Training_Screen_Neu();
}

// Outlives the call because einheit_kontext returns its address; each opening fills it afresh.
Menue_Kontextmenue kontext;

// The second argument is the value einheit_kontext gave the menu: 1 for gloves, 0 for balls.
uint8_t verteilen_call(int, int32_t handschuh, int32_t, int32_t) {
  Spieler_Training_Verteilen(aktiv(), handschuh != 0);
  Training_Screen_Neu();
  return 1;
}

Menue_Kontextmenue* einheit_kontext(Menue_Icon* icon) {
  if (icon == nullptr) return nullptr;
  const bool handschuh = icon->nummer < TRAINING_ICON_BALL;
  Menue_Init_Kontextmenue(&kontext, "Trainingseinstellungen", handschuh ? 1 : 0, EINTRAG_AN, &verteilen_call);
  kontext.text[0] = handschuh ? "Handschuhe gleichmäßig verteilen"_w : "Bälle gleichmäßig verteilen"_w;
  return &kontext;
}

// The plan locked by the assistant: the manager is told whose it is and may
// take it over at once, as the staff screen's task menu would do.
void einheit_gesperrt_klick(Menue_Icon*, uint32_t) {
  const int team = aktiv();
  const int slot = assistent(team);
  // The line under the reservoir carries this click at all times, so without an assistant it has
  // to end here quietly.
  if (slot < 0) return;
  const Assistenten_Profil* p = Assis_Assistent_Profil(slot);
  const std::string frage = zeile(
      "Ihr Assistent %s kümmert sich um das Training Ihrer Mannschaft.^l^lMöchten Sie diese Aufgabe selbst "
      "übernehmen?"_w,
      p ? p->name : "");
  if (Menue_Requester(REQUESTER_FRAGE, team, frage.c_str(), nullptr, nullptr, 0) != 1) return;
  // This switches the task over, so it may run only while the assistant holds it, which the slot
  // found above ensures.
  Assi_Aufgabe_Umschalten(team, ASSI_TRAINING, slot);
  Training_Screen_Neu();
}

// The squad strip beside the frame: its training button.
std::vector<Menue_Icon>& leiste() {
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      // clang-format off
      {.nummer = TRAINING_ICON_KNOPF, .bild = 4245, .x = 603, .y = 238, .w = 34, .h = 34, .ebene = 2,
       .status = STATUS_GLUEHEN, .klick = &Training_Screen_Bauen, .kontext = &Menue_Make_Lieblingsmenue_Kontextmenue,
       .info = "Training"},
      // clang-format on
  });
  return t;
}

}  // namespace

// An empty text for a number out of range, so callers may pass the -1 of an icon without a kind.
const char* Training_Art_Name(int art) { return art >= 0 && art < TRAINING_ALLE_ARTEN ? kArten[art] : ""; }

// Field kinds carry the same number as their attribute, whereas the goalkeeper kinds continue at
// an attribute number of their own. -1 for anything that is not a kind.
int Training_Art_Attribut(int art) {
  if (art < 0 || art >= TRAINING_ALLE_ARTEN) return -1;
  return art < TRAINING_FELD_ARTEN ? art : TRAINING_ERSTES_TORWART_ATTRIBUT + art - TRAINING_FELD_ARTEN;
}

bool Training_Verlauf_Lesen(int team, int spnr, int art, Training_Verlauf* verlauf) {
  // Checked before anything is read, so an unknown kind returns false and leaves the caller's
  // structure untouched.
  const int attribut = Training_Art_Attribut(art);
  if (verlauf == nullptr || attribut < 0) return false;
  // The nine main attributes are entries of the strength table (each group
  // followed by its three), the others entries of the special attributes'.
  Spieler_Kurve k;
  // Each group takes four entries, the first group's attributes starting at 2. Attributes 0 to 2
  // give 2 to 4, attribute 4 gives 4 * 1 + 1 + 2 = 7 and attribute 8 gives 12. From 9 on the count
  // starts again at 0 in the other table.
  const bool gelesen = attribut < 9
                           ? Spieler_Kurve_Lesen(team, spnr, KURVEN_STAERKE, 4 * (attribut / 3) + attribut % 3 + 2, &k)
                           : Spieler_Kurve_Lesen(team, spnr, KURVEN_KATEGORIE, attribut - 9, &k);
  if (!gelesen) return false;
  *verlauf = Training_Verlauf{};
  // Weeks with a negative value hold no figure and are dropped, so the curve closes up over them.
  for (int32_t w : k.wochen)
    if (w >= 0) verlauf->werte.push_back(w);
  // Cuts from the front, so the most recent weeks remain.
  if (verlauf->werte.size() > static_cast<std::size_t>(TRAINING_VERLAUF_WOCHEN))
    verlauf->werte.erase(verlauf->werte.begin(), verlauf->werte.end() - TRAINING_VERLAUF_WOCHEN);
  // One-byte attributes move a tenth as far as the word attributes.
  const int32_t teiler = art >= 9 ? 10 : 1;
  // Without a figure from a year ago the difference is 0, which shows as a level trend.
  const int32_t d = k.vor_einem_jahr < 0 ? 0 : k.aktuell - k.vor_einem_jahr;
  // Limits of 10 and 40 for the word attributes, 1 and 4 for the others. A gain of 25 is therefore
  // trend 3 for the former, but 4 for the latter.
  verlauf->trend = d < -40 / teiler ? 0 : d < -10 / teiler ? 1 : d <= 10 / teiler ? 2 : d <= 40 / teiler ? 3 : 4;
  return true;
}

int Spieler_Einsetzen_Get_Training_Nummer_Aus_Icon(const Menue_Icon* icon, bool* torwart) {
  // The second result is required, so a missing pointer is logged and answered with -1.
  if (torwart == nullptr) {
    Debug_Printf("Spieler_Einsetzen_Get_Training_Nummer_Aus_Icon: torwart_training==NULL!\n");
    return -1;
  }
  *torwart = false;
  if (icon == nullptr) return -1;
  const int n = icon->nummer;
  int art = -1;
  // The number ranges do not overlap, so at most one of these tests sets the kind.
  if (n >= TRAINING_ICON_ART && n < TRAINING_ICON_ART + TRAINING_ALLE_ARTEN) art = n - TRAINING_ICON_ART;
  if (n >= TRAINING_ICON_FELD && n < TRAINING_ICON_FELD + TRAINING_FELD_ARTEN) art = n - TRAINING_ICON_FELD;
  if (n > TRAINING_ICON_VORRAT && n <= TRAINING_ICON_VORRAT + TRAINING_TORWART_ARTEN)
    art = TRAINING_FELD_ARTEN + n - TRAINING_ICON_VORRAT - 1;
  // Balls and gloves have no kind in their number; auslegen notes it in frei_1. A glove without a
  // kind returns -1 but still reports torwart, which the number alone decides.
  if (n >= TRAINING_ICON_HANDSCHUH && n < TRAINING_ICON_BALL + TRAINING_MAX_BAELLE)
    art = icon->frei_1 == LEER ? -1 : icon->frei_1;
  // The reverse of how auslegen numbers the markers: with three places, marker 7 belongs to kind
  // 2.
  if (n >= TRAINING_ICON_MARKE && n < TRAINING_ICON_MARKE + ALLE_PLAETZE)
    art = (n - TRAINING_ICON_MARKE) / TRAINING_PLAETZE;
  *torwart = art >= TRAINING_FELD_ARTEN || (n >= TRAINING_ICON_HANDSCHUH && n < TRAINING_ICON_BALL);
  return art;
}

int Spieler_Einzeltraining_Suchen(int team, int spnr, int* art, int* platz) {
  // Both results are set to -1 first, so the caller can rely on them even when the player is not
  // found.
  if (art) *art = -1;
  if (platz) *platz = -1;
  const uint16_t* e = einzel(team);
  // A negative number must not be searched for: cast to 16 bits, -1 equals LEER and would match
  // the first free place.
  for (int p = 0; e && spnr >= 0 && p < ALLE_PLAETZE; ++p)
    if (e[p] == static_cast<uint16_t>(spnr)) {
      if (art) *art = p / TRAINING_PLAETZE;
      if (platz) *platz = p % TRAINING_PLAETZE;
      return p / TRAINING_PLAETZE;
    }
  return -1;
}

// Moves one unit from von to ziel, where -1 stands for the reservoir on either side. True only if
// the plan was changed and stored; some refusals show a message, others are silent.
bool Spieler_Training_Einheit_Ablegen(int team, bool handschuh, int von, int ziel) {
  uint8_t* feld = feldplan(team);
  uint8_t* torwart = torwartplan(team);
  if (feld == nullptr || torwart == nullptr) return false;
  const bool ziel_torwart = ziel >= TRAINING_FELD_ARTEN && ziel < TRAINING_ALLE_ARTEN;
  // A target past the last kind is treated like a drop beside the rows.
  if (ziel >= TRAINING_ALLE_ARTEN) ziel = -1;
  // Gloves have no reservoir to go back to, so each drop outside the goalkeeper kinds is refused
  // with an explanation.
  if (handschuh) {
    if (ziel < 0) {
      meldung(team,
              "Für das Torwart-Training stehen Ihnen immer 7 \"Handschuhe\" (=Trainingseinheiten) zur "
              "Verfügung. Da die Erschöpfung für Torhüter nicht relevant ist, können Sie die Einheiten immer "
              "komplett auf die Torwart-Trainigs-Arten verteilen."_w);
      return false;
    }
    if (!ziel_torwart) {
      meldung(team,
              "Die \"Handschuhe\" für's Torwart-Training lassen sich nicht für Feldspieler verwenden. Bitte "
              "benutzen Sie für das Feldspieler-Training nur die \"Bälle\" innerhalb des "
              "Feldspieler-Training-Bereiches."_w);
      return false;
    }
  } else if (ziel_torwart) {
    meldung(team,
            "Die Bälle für's Feldspieler-Training lassen sich nicht für Torhüter verwenden. Bitte benutzen "
            "Sie für das Torwart-Training nur die \"Handschuh\"-Icons innerhalb des "
            "Torwart-Training-Bereiches."_w);
    return false;
  }
  // Working copies of the two plans, written back whole.
  uint8_t plan[TRAINING_ALLE_ARTEN];
  // Both plans side by side, so that von and ziel index the copy directly whichever group they
  // belong to.
  std::memcpy(plan, feld, TRAINING_FELD_ARTEN);
  std::memcpy(plan + TRAINING_FELD_ARTEN, torwart, TRAINING_TORWART_ARTEN);
  // A source counts only if it still holds a unit; otherwise the subtraction below would wrap the
  // byte from 0 to 255.
  const bool von_gilt = von >= 0 && von < TRAINING_ALLE_ARTEN && plan[von] > 0;
  // Dropped on its own row, or from the reservoir back into it: nothing to do.
  if (von == ziel) return false;
  if (ziel < 0) {
    // A ball back into the reservoir.
    if (!von_gilt) return false;
    --plan[von];
  } else {
    // Tested before the source is reduced, so a refused unit stays where it was.
    if (plan[ziel] >= TRAINING_MAX_EINHEITEN) {
      meldung(team, "Es sind maximal 5 Trainingseinheiten pro Trainingsart erlaubt !");
      return false;
    }
    // A ball from the reservoir only while the intensity leaves one.
    if (!von_gilt && (handschuh || feld_summe(team) >= Training_Intensitaet(team))) return false;
    // A move between two kinds keeps the total and needs no ball left over, so it works at full
    // intensity too. A glove gets here only with a valid source, so the number of gloves stays the
    // same.
    ++plan[ziel];
    if (von_gilt) --plan[von];
  }
  Team_Zeiger(TEAM_TRAINING, team, plan, WERT_SCHREIBEN);
  Team_Zeiger(TEAM_TORWART_TRAINING, team, plan + TRAINING_FELD_ARTEN, WERT_SCHREIBEN);
  // Runs after the plans are stored, so it finds the new field plan. A glove leaves that plan as
  // it was and skips the call.
  if (!handschuh) Manager_Gewichte_Normieren(team);
  return true;
}

bool Spieler_Training_Torwart_Pruefen(int team, int spnr, bool torwart_art) {
  // True only if player and kind belong to the same group. Each of the two mismatches has its own
  // message, so callers need not add one.
  const bool torwart = ist_torwart(spnr);
  if (torwart && !torwart_art) {
    meldung(team,
            "Sie können Torhütern nur ein Einzeltraining aus dem orange umrahmten Bereich rechts unten am "
            "Bildschirm (d.h. aus den Torwart-Trainingsarten) zuweisen."_w);
    return false;
  }
  if (!torwart && torwart_art) {
    meldung(team, "Sie können Feldspielern keine Torwart-Trainingsart als Einzeltraining zuweisen."_w);
    return false;
  }
  return true;
}

bool Spieler_Training_Einzeltraining_Move(int team, int spnr, int ziel) {
  // The one place that writes the individual training. A ziel of -1 takes the player out; a kind
  // moves him there or enters him if he has no place yet.
  uint16_t* e = einzel(team);
  if (e == nullptr || Teamspieler_Ist_Im_Team(team, spnr) < 0) return false;
  if (ziel >= TRAINING_ALLE_ARTEN || ziel < -1) {
    Debug_Printf("Spieler_Training_Einzeltraining_Move: tr falsch!\n");
    return false;
  }
  uint16_t tabelle[ALLE_PLAETZE];
  // Changes are made in a copy, so a refusal further down leaves the stored table as it was.
  std::memcpy(tabelle, e, sizeof tabelle);
  // The place the player holds now, or -1 if he does not train alone.
  int alt = -1;
  for (int p = 0; p < ALLE_PLAETZE; ++p)
    if (tabelle[p] == static_cast<uint16_t>(spnr)) alt = p;
  if (ziel < 0) {
    if (alt < 0) return false;
    tabelle[alt] = LEER;
  } else {
    // A trial player belongs to another club: his training is not ours to plan.
    if (flags_von(team, spnr) & TEAMSP_FLAG_PROBESPIELER) {
      meldung(team, "Sie dürfen keinen testweise eingesetzten Spieler trainieren!"_w);
      return false;
    }
    if (!Spieler_Training_Torwart_Pruefen(team, spnr, ziel >= TRAINING_FELD_ARTEN)) return false;
    // Within his own kind there is nothing to move, even if the marker was dropped on another
    // place of the row.
    if (alt >= 0 && alt / TRAINING_PLAETZE == ziel) return false;
    int frei = -1;
    // Takes the first free place of the kind. With three places, kind 4 owns entries 12 to 14; if
    // 12 is taken, frei becomes 13.
    for (int platz = 0; platz < TRAINING_PLAETZE && frei < 0; ++platz)
      if (tabelle[ziel * TRAINING_PLAETZE + platz] == LEER) frei = ziel * TRAINING_PLAETZE + platz;
    if (frei < 0) {
      meldung(team,
              "Sie können maximal DREI Spielern ein Einzeltraining pro Bereich verpassen. Denken Sie auch "
              "daran, daß mehr als 4 bis 5 Einzeltrainings-Einheiten die Energie Ihres Teams stark "
              "belastet..."_w);
      return false;
    }
    // The old place is cleared only now that a new one is certain, so a player turned away from a
    // full kind keeps his training. The two places differ because the kinds do.
    tabelle[frei] = static_cast<uint16_t>(spnr);
    if (alt >= 0) tabelle[alt] = LEER;
  }
  Team_Zeiger(TEAM_EINZELTRAINING, team, tabelle, WERT_SCHREIBEN);
  return true;
}

bool Spieler_Training_Einzeltraining_Aufnehmen(int team, int spnr, int ziel) {
  // Entry for a player dragged from the list. It repeats checks of
  // Spieler_Training_Einzeltraining_Move in order to explain a refusal that would be silent there,
  // and leaves the writing to it.
  if (einzel(team) == nullptr || ziel < 0 || ziel >= TRAINING_ALLE_ARTEN) return false;
  if (Teamspieler_Ist_Im_Team(team, spnr) < 0) {
    meldung(team, "Sie dürfen keinen Spieler aus anderen Vereinen trainieren!"_w);
    return false;
  }
  if (flags_von(team, spnr) & TEAMSP_FLAG_PROBESPIELER) {
    meldung(team, "Sie dürfen keinen testweise eingesetzten Spieler trainieren!"_w);
    return false;
  }
  if (!Spieler_Training_Torwart_Pruefen(team, spnr, ziel >= TRAINING_FELD_ARTEN)) return false;
  int art = -1, platz = -1;
  // A player who already trains alone is refused here, whereas his marker may be moved freely.
  if (Spieler_Einzeltraining_Suchen(team, spnr, &art, &platz) >= 0 && art >= 0) {
    meldung(team, zeile("%s trainiert bereits %s !", nachname(spnr), kArten[art]).c_str());
    return false;
  }
  return Spieler_Training_Einzeltraining_Move(team, spnr, ziel);
}

void Spieler_Training_Verteilen(int team, bool handschuh) {
  if (!team_gueltig(team)) return;
  // Gloves and balls are spread separately, so filling one plan anew is requested without the
  // other.
  if (handschuh)
    Manager_Torwarttraining_Vorbelegen(team);
  else
    Manager_Training_Vorbelegen(team);
}

int Spieler_Training_Erschoepfung(int team) {
  int32_t alle[MAX_SPIELER_PRO_TEAM];
  // An invalid team gives no players and thus an exhaustion of 0.
  const int n = team_gueltig(team) ? Teamspieler_Ins_Array(team, alle, MAX_SPIELER_PRO_TEAM, 0) : 0;
  int summe = 0, anzahl = 0;
  for (int i = 0; i < n; ++i) {
    // Left out of both the sum and the count, so these players do not pull the mean in either
    // direction.
    if (flags_von(team, alle[i]) & UNVERFUEGBAR) continue;
    summe += Spieler_Erschoepfung(alle[i]);
    ++anzahl;
  }
  // Rounded down: 40, 55 and 62 give 157 / 3 = 52. The test avoids a division by zero when nobody
  // is available.
  return anzahl ? summe / anzahl : 0;
}

// The manager's word of the intensity icon holds the value plus one, so that
// a manager who never set it starts with what his plan has placed.
int Training_Intensitaet(int team) {
  // Without a manager there is no setting to read, so the balls already placed count as the
  // intensity and none is left over.
  if (!team_gueltig(team) || !Team_Hat_Manager(team)) return feld_summe(team);
  const int wort = Manager_Icon_Word_Data_Lesen(team, TRAINING_ICON_INTENSITAET);
  // 0 means never set and gives two balls for each field kind, or more if the plan already holds
  // more. Otherwise the word is one higher than the value: 1 stands for no balls, 31 for 30.
  return wort == 0 ? std::max(feld_summe(team), 2 * TRAINING_FELD_ARTEN) : std::clamp(wort - 1, 0, TRAINING_MAX_BAELLE);
}

void Training_Intensitaet_Setzen(int team, int baelle) {
  if (!team_gueltig(team) || !Team_Hat_Manager(team)) return;
  // The one added keeps a chosen 0 apart from the 0 of a word never written.
  Manager_Icon_Word_Data_Schreiben(team, TRAINING_ICON_INTENSITAET,
                                   static_cast<uint16_t>(std::clamp(baelle, 0, TRAINING_MAX_BAELLE) + 1));
}

int Training_Hervorhebung() { return hervorgehoben; }

// The reservoir's icon serves as the sign that the page is up, so it has to remain among the fixed
// icons Training_Screen_Bauen adds.
bool Training_Screen_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(TRAINING_ICON_VORRAT) != 0; }

void Training_Screen_Neu() {
  // Lets the clicks and other code ask for a refresh at any time without putting icons over
  // another page.
  if (!Training_Screen_Offen()) return;
  const int team = aktiv();
  hervorgehoben = 0;
  // The order matters: auslegen fills the rows from liste, and drawing comes once all icons are in
  // place.
  liste_bauen(team);
  auslegen(team);
  alles_zeichnen();
}

void Training_Screen_Bauen(Menue_Icon* icon, uint32_t flags) {
  const int team = aktiv();
  if (!team_gueltig(team)) return;
  if (!(flags & MENUE_OEFFNEN)) {
    // Without the flag the call first registers the page among the squad's submenus. A negative
    // answer while the page is up ends the call here.
    const int gewaehlt = Menue_Untermenue_Registrieren(icon ? icon->nummer : TRAINING_ICON_KNOPF, MENUE_OEFFNEN,
                                                       MENUE_ICON_SYSTEMTAB_ERSTER, 4, VERGLEICH_ICON_KNOPF,
                                                       TRAINING_ICON_KNOPF, SUCHE_ICON_KNOPF, KADER_ICON_EINSETZEN);
    if (gewaehlt < 0 && Training_Screen_Offen()) return;
  }
  // A page already up is left as it is, so its icons are not cleared and built a second time.
  if (Training_Screen_Offen()) return;
  // The page area and the lower part of the side column are emptied before anything is added; the
  // strip's buttons are then put back below.
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 0, 40, 596, 440);
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, SEITENSPALTE_X, 176, 640, 440);
  Menue_Screen_Icons_Hinzufuegen(leiste().data());
  if (Menue_Icon* e = Spieler_Einsetzen_Kader_Leiste()) Menue_Screen_Icons_Hinzufuegen(e);
  Menue_Screen_Icons_Hinzufuegen(Spieler_Suche_Leiste());
  Menue_Screen_Icons_Hinzufuegen(Spieler_Spielervergleich_Leiste());
  // The fixed part; balls, gloves, markers and rows follow the plan.
  for (Menue_Icon* i = icons().data(); i->nummer != -1; ++i) {
    const int n = i->nummer;
    // The bar and its knob are left to zeilen_legen, which shows them only for a squad longer than
    // the rows.
    const bool beweglich = n == TRAINING_ICON_BALKEN || n == TRAINING_ICON_KNAUF;
    // Fixed are the icons numbered below the gloves and the two blocks of tactics; the test
    // depends on that order of numbers. Balls, gloves, markers and rows are left to auslegen.
    if (!beweglich && (n < TRAINING_ICON_HANDSCHUH || (n >= TRAINING_ICON_SPIEL_TAKTIK && n < TRAINING_ICON_ZEILE)))
      hinzu(i);
  }
  // Cleared before drawing, so that no row appears lit from a drag on an earlier visit.
  hervorgehoben = 0;
  liste_bauen(team);
  auslegen(team);
  alles_zeichnen();
}

Menue_Icon* Training_Screen_Leiste() { return leiste().data(); }

const std::vector<int32_t>& Training_Liste() { return liste; }
int Training_Liste_Erste() { return erste_zeile; }

void Training_Screen_Init() {
  Menue_Icon_Tabelle_Registrieren(leiste().data());
  Menue_Icon_Tabelle_Registrieren(icons().data());
  // Empties the list, which stays empty until Training_Screen_Bauen fills it for the current team.
  liste.clear();
  erste_zeile = 0;
}

void Training_Panel_Zeichnen(Menue_Icon* icon, uint32_t) { Menue_Panel_Bild_Zentriert(icon, TRAINING_BILD_PANEL); }
