/*
 * Draws the formation pitch, lets the manager reshape a player's room by dragging, and keeps the
 * man-marking links between players. Aufstellung_Trikots_Platzieren fills the shirt elements from
 * the match object, and Update_Feld composes the picture from those elements. Drag_Start puts the
 * markers on the chosen player's room, Drag_Serve moves elements on the screen, and Drag_Stop
 * converts the marker places back to centimetres and stores them. Between start and stop the
 * markers are the only record of the new room. The selection, the hovered element and the toggles
 * sit in the shared Aufstellung_Screen.
 */
#include "screens/matchview/teamscreen_feld.h"

#include <algorithm>
#include <cstdlib>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/grafik_filter.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/spieler_gesicht.h"
#include "graphics/team_bild.h"
#include "graphics/text.h"
#include "match/spielfeld.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_positionen.h"
#include "match/spielfeld_standard_verhalten.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/teamscreen_anweisungen.h"
#include "screens/matchview/teamscreen_bank.h"
#include "screens/matchview/teamscreen_liste.h"
#include "menu/hotspot.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"

namespace {

constexpr int SCHRIFT = 4;  // the list rows' condensed text
// The marks that keep a player on his place without playing: sent off,
// hurt off, taken off.
constexpr uint32_t SPIELER_RAUS_MARKEN = 0x40 | 0x100 | 0x200;
// The room overview: 70 % of the playing area is the largest room that counts.
constexpr int32_t RAUM_FLAECHE_MAX = 56526;
// The playing area on the screen: x from 114 to 526 and y from 281 to 477. RECHTS and UNTEN lie
// one pixel past the area, as raumuebersicht counts it.
constexpr int32_t LINKS = FELD_X + FELD_RAND_X;
constexpr int32_t OBEN = FELD_Y + FELD_RAND_Y;
constexpr int32_t RECHTS = FELD_X + FELD_RAND_X + FELD_BREITE;
constexpr int32_t UNTEN = FELD_Y + FELD_RAND_Y + FELD_HOEHE;

// A drag moved something: only then is the room written back.
bool bewegt = false;

Aufstellung_Screen_Zustand& A() { return Aufstellung_Screen; }
Hotspot_Element* el(int n) { return Aufstellung_Element(n); }
int nr(const Hotspot_Element* e) { return Aufstellung_Element_Nummer(e); }

// The range test has to come first, as nr gives a negative number for an element that is not in
// the list. An unused shirt slot has art 0 and so does not count as a shirt.
bool ist_trikot(const Hotspot_Element* e) {
  const int n = nr(e);
  return n >= AE_TRIKOT_HEIM && n < AE_TRIKOT_GAST + AUFSTELLUNG_TRIKOTS && A().art[n] == ART_TRIKOT;
}
// Relies on the six markers having consecutive numbers, the four corners before the two positions.
// Drag_Serve and the marker loops build on the same order.
bool ist_marke(const Hotspot_Element* e) {
  const int n = nr(e);
  return n >= AE_ECKE_LINKS_OBEN && n <= AE_OFFENSIV;
}
// For a shirt, wort2 holds the player's place in the match's spieler array. The element must be in
// the screen's list, since its number is used unchecked.
int32_t index_von(const Hotspot_Element* e) { return A().wort2[nr(e)]; }

// The manager may change the player: of the shown side, a human club, no goalkeeper.
bool aenderbar(int32_t index) {
  const Aufstellung_Screen_Zustand& a = A();
  // A side has 16 places, so index / 16 is the side: 5 gives 0 and 20 gives 1. The test for a
  // negative index is needed before that, because -1 / 16 is 0 and an empty slot would pass as
  // side 0.
  return a.spiel != nullptr && index >= 0 && index < SPIELFELD_SPIELER && index / 16 == a.seite && a.editierbar &&
         !Aufstellung_Spieler_Ist_Torwart(a.spiel, index);
}

// mitte_x, mitte_y and zentrieren cut the half size off in the same way, so centring an element on
// its own centre does not move it. With a width of 21 both use 10.
int32_t mitte_x(const Hotspot_Element* e) { return e->x + e->breite / 2; }
int32_t mitte_y(const Hotspot_Element* e) { return e->y + e->hoehe / 2; }
void zentrieren(Hotspot_Element* e, int32_t x, int32_t y) { e->x = x - e->breite / 2, e->y = y - e->hoehe / 2; }

// The room as the four corner markers show it: left, top, right, bottom.
struct Kante {
  // r and u lie one past the last pixel, so r - l is the width and u - o the height.
  int32_t l, o, r, u;
};
// Three corners are enough because ecken_setzen places the four from one rectangle. A corner must
// therefore not be moved alone before this is read, or the edges would no longer agree.
Kante marker_raum() {
  const Hotspot_Element* lo = el(AE_ECKE_LINKS_OBEN);
  const Hotspot_Element* lu = el(AE_ECKE_LINKS_UNTEN);
  const Hotspot_Element* ro = el(AE_ECKE_RECHTS_OBEN);
  return {lo->x, lo->y, ro->x + ro->breite, lu->y + lu->hoehe};
}
// The markers lie inside the room with their outer edges on its border. For a room from 200 to 300
// and a marker 8 wide, the right corners stand at 292, and marker_raum gets 292 + 8 = 300 back.
void ecken_setzen(const Kante& k) {
  Hotspot_Element* lo = el(AE_ECKE_LINKS_OBEN);
  Hotspot_Element* lu = el(AE_ECKE_LINKS_UNTEN);
  Hotspot_Element* ro = el(AE_ECKE_RECHTS_OBEN);
  Hotspot_Element* ru = el(AE_ECKE_RECHTS_UNTEN);
  lo->x = k.l, lo->y = k.o;
  lu->x = k.l, lu->y = k.u - lu->hoehe;
  ro->x = k.r - ro->breite, ro->y = k.o;
  ru->x = k.r - ru->breite, ru->y = k.u - ru->hoehe;
}

// The two toggles speak for the shown side, and the other side takes the opposite stance: with the
// shown side on its defensive positions, the opponents stand on their offensive ones. The toggle
// handlers see to it that switching one on switches the other off.
bool alle_defensiv_fuer(int seite) {
  const Aufstellung_Screen_Zustand& a = A();
  return seite == a.seite ? a.wort1[AE_ALLE_DEFENSIV] != 0 : a.wort1[AE_ALLE_OFFENSIV] != 0;
}
bool alle_offensiv_fuer(int seite) {
  const Aufstellung_Screen_Zustand& a = A();
  return seite == a.seite ? a.wort1[AE_ALLE_OFFENSIV] != 0 : a.wort1[AE_ALLE_DEFENSIV] != 0;
}

// Where a player's shirt stands: the room's centre, or a position while an
// all-players toggle is on.
void anker(const Screen_Raum& r, int seite, int32_t* x, int32_t* y) {
  if (alle_defensiv_fuer(seite))
    *x = r.def_x, *y = r.def_y;
  else if (alle_offensiv_fuer(seite))
    *x = r.off_x, *y = r.off_y;
  else
    *x = r.mitte_x, *y = r.mitte_y;
}

// The selected shirt on the anchor the markers give.
void gewaehltes_nachfuehren() {
  // Must choose the same anchor as anker does, only read from the markers instead of the match.
  // Otherwise the shirt would jump when Aufstellung_Trikots_Platzieren next places it.
  Hotspot_Element* t = A().gewaehlt;
  if (t == nullptr) return;
  const int seite = index_von(t) / 16;
  const Kante k = marker_raum();
  if (alle_defensiv_fuer(seite))
    zentrieren(t, mitte_x(el(AE_DEFENSIV)), mitte_y(el(AE_DEFENSIV)));
  else if (alle_offensiv_fuer(seite))
    zentrieren(t, mitte_x(el(AE_OFFENSIV)), mitte_y(el(AE_OFFENSIV)));
  else
    zentrieren(t, (k.l + k.r) / 2, (k.o + k.u) / 2);
}

// Gives nullptr when the player has no shirt slot or his shirt is hidden, as the opponents' shirts
// are while their toggle is off. Callers have to test for it.
Hotspot_Element* trikot_von(int32_t index) {
  for (int n = AE_TRIKOT_HEIM; n < AE_TRIKOT_GAST + AUFSTELLUNG_TRIKOTS; ++n)
    if (A().art[n] == ART_TRIKOT && A().wort2[n] == index && !Aufstellung_Versteckt(el(n))) return el(n);
  return nullptr;
}

// Keeps a position marker's centre inside the room and in its half of it.
void position_begrenzen(Hotspot_Element* m, bool offensiv, const Kante& k) {
  const int32_t seite = A().gewaehlt != nullptr ? index_von(A().gewaehlt) / 16 : A().seite;
  // Which half belongs to a position depends on the direction of play. Playing right, the
  // offensive marker gets the right half; playing left, it gets the left one, and the defensive
  // marker the other in both cases.
  const bool rechts = Aufstellung_Spielt_Nach_Rechts(A().spiel, seite);
  // For a room from 200 to 301 the halves are 200 to 250 and 250 to 300, so both positions may
  // stand on the middle column.
  const int32_t halb = (k.l + k.r) / 2;
  int32_t von = k.l, bis = k.r - 1;
  if (offensiv == rechts)
    von = halb;
  else
    bis = halb;
  // std::clamp needs a lower bound that is not above the upper one; the std::max keeps that true
  // for a room without any width or height.
  zentrieren(m, std::clamp(mitte_x(m), von, std::max(von, bis)), std::clamp(mitte_y(m), k.o, std::max(k.o, k.u - 1)));
}

void ecke_ziehen(int n, int32_t x, int32_t y) {
  Hotspot_Element* m = el(n);
  // Read before the dragged marker moves: x and y are the wanted place of its top left corner,
  // while the markers still show the old room.
  Kante k = marker_raum();
  const Hotspot_Element* d = el(AE_DEFENSIV);
  const Hotspot_Element* o = el(AE_OFFENSIV);
  // The room keeps both positions inside and a positive size.
  const int32_t min_x = std::min(mitte_x(d), mitte_x(o)), max_x = std::max(mitte_x(d), mitte_x(o));
  const int32_t min_y = std::min(mitte_y(d), mitte_y(o)), max_y = std::max(mitte_y(d), mitte_y(o));
  const int32_t breit = m->breite, hoch = m->hoehe;
  const bool links = n == AE_ECKE_LINKS_OBEN || n == AE_ECKE_LINKS_UNTEN;
  const bool oben = n == AE_ECKE_LINKS_OBEN || n == AE_ECKE_RECHTS_OBEN;
  // The dragged edge stops at the nearest position and at one marker size from the opposite edge.
  // With a room from 200 to 300, positions at 220 and 280 and a marker 8 wide, dragging a left
  // corner to 250 gives 220, and dragging a right one to 240 gives 281. The + 1 is there because
  // the right edge lies outside the room and column 280 must stay inside.
  if (links)
    k.l = std::min({x, min_x, k.r - breit});
  else
    k.r = std::max({x + breit, max_x + 1, k.l + breit});
  if (oben)
    k.o = std::min({y, min_y, k.u - hoch});
  else
    k.u = std::max({y + hoch, max_y + 1, k.o + hoch});
  ecken_setzen(k);
}

// The whole room follows the dragged shirt, kept on the playing area.
void raum_verschieben(Hotspot_Element* t, int32_t x, int32_t y) {
  const Kante k = marker_raum();
  const int32_t seite = index_von(t) / 16;
  // ax and ay are the point the shirt stands for: the room's centre, or one of the positions while
  // an all-players toggle is on.
  int32_t ax = (k.l + k.r) / 2, ay = (k.o + k.u) / 2;
  if (alle_defensiv_fuer(seite))
    ax = mitte_x(el(AE_DEFENSIV)), ay = mitte_y(el(AE_DEFENSIV));
  else if (alle_offensiv_fuer(seite))
    ax = mitte_x(el(AE_OFFENSIV)), ay = mitte_y(el(AE_OFFENSIV));
  int32_t dx = x + t->breite / 2 - ax, dy = y + t->hoehe / 2 - ay;
  // Limits the shift, not the shirt, so the room keeps its size at the border. A room from 200 to
  // 300 can move by -86 to 227. The room must not be larger than the playing area, or the bounds
  // would cross.
  dx = std::clamp(dx, LINKS - k.l, RECHTS + 1 - k.r);
  dy = std::clamp(dy, OBEN - k.o, UNTEN - k.u);
  for (int n = AE_ECKE_LINKS_OBEN; n <= AE_OFFENSIV; ++n) el(n)->x += dx, el(n)->y += dy;
  // The shirt is put on the shifted anchor, not at the mouse's place, so it stops together with
  // the room when that reaches the border.
  zentrieren(t, ax + dx, ay + dy);
}

// 0x15 is 0x01, 0x04 and 0x10 together: the marks, an opaque copy and the other shirt form for a
// player who marks an opponent.
void shirt_malen(Hotspot_Element* e) { Aufstellung_Trikot_Zeichnen(e, 0x15); }

// Elements carry page coordinates, whereas the pitch picture starts at FELD_X, FELD_Y; hence the
// subtraction. Hidden elements and those without a picture are passed over.
void blit_auf(Bitmap* ziel, const Hotspot_Element* e) {
  if (e->bild == nullptr || Aufstellung_Versteckt(e)) return;
  Bitmap_Blit_Transparent(e->bild, 0, 0, e->breite, e->hoehe, ziel, e->x - FELD_X, e->y - FELD_Y);
}

// The room overview of the club at one end of the pitch as light on the grass.
void raumuebersicht(Bitmap* bild, int32_t seite) {
  const Aufstellung_Screen_Zustand& a = A();
  // The 16-bit picture serves as a table of sums, one int16_t per pixel, with the rows directly
  // after one another. It belongs to this function and is freed after the mask is applied.
  Bitmap* licht = Bitmap_Anlegen(bild->breite, bild->hoehe, 16);
  if (licht == nullptr) return;
  auto* zellen = reinterpret_cast<int16_t*>(licht->pixel);
  std::fill(zellen, zellen + static_cast<std::ptrdiff_t>(licht->breite) * licht->hoehe, int16_t{0});
  const auto addieren = [&](int32_t index) {
    // The room comes from the match object and not from the markers, so during a drag the light
    // stays where it was until Drag_Stop has stored the new room.
    const Screen_Raum r = Aufstellung_Raum_Nach_Screen(a.spiel, index);
    const int32_t gewicht = Aufstellung_Raum_Gewicht(a.spiel->spieler[index].nummer, r.breite, r.hoehe);
    bool alarm = false;
    for (int32_t y = r.y; y < r.y + r.hoehe; ++y)
      for (int32_t x = r.x; x < r.x + r.breite; ++x) {
        const int32_t cx = x - FELD_X, cy = y - FELD_Y;
        // Leaves out pixels beyond the playing area, which also keeps the index into the table
        // within bounds, provided the picture is at least 413 by 206. The flag reports the overlap
        // once per player rather than once per pixel.
        if (cx < FELD_RAND_X || cy < FELD_RAND_Y || cx >= FELD_RAND_X + FELD_BREITE || cy >= FELD_RAND_Y + FELD_HOEHE) {
          alarm = true;
          continue;
        }
        int16_t& z = zellen[cy * licht->breite + cx];
        // Overlapping rooms add up. The sum is formed in 32 bits and capped at 32767, so it cannot
        // wrap to a negative value.
        z = static_cast<int16_t>(std::min<int32_t>(z + gewicht, 32767));
      }
    if (alarm) Debug_Printf("ALRAM!\n");
  };
  const int32_t gewaehlt = a.gewaehlt != nullptr ? index_von(a.gewaehlt) : -1;
  for (int32_t i = seite * 16; i < seite * 16 + 16; ++i)
    if (i != gewaehlt && Aufstellung_Spieler_Spielt(a.spiel, i)) addieren(i);
  if (gewaehlt >= 0) addieren(gewaehlt);
  Grafik_Lichtmaske_Anwenden(bild, licht);
  Bitmap_Befreien(licht);
}

void namen_schreiben(Bitmap* bild) {
  const Aufstellung_Screen_Zustand& a = A();
  Font* f = Font_Get(SCHRIFT);
  if (f == nullptr) return;
  // Side 0 has the left end until the sides are swapped, then side 1. links is the side at the
  // left end, and 1 - links the one at the right.
  const int links = a.spiel->seiten_getauscht ? 1 : 0;
  for (int ende = 0; ende < 2; ++ende) {
    const int seite = ende == 0 ? links : 1 - links;
    const char* name = Team_Name_Verziert(a.spiel->team[seite]);
    const char* zusatz = alle_offensiv_fuer(seite) ? " (offensiv)" : alle_defensiv_fuer(seite) ? " (defensiv)" : "";
    const uint32_t farbe = Grafik_Farbe(28, 29, 31);
    if (ende == 0)
      Text_Ausgabe(bild, f, "^c%05u%s%s", 18, FELD_RAND_Y + 11, farbe, name != nullptr ? name : "", zusatz);
    else
      Text_Ausgabe(bild, f, "^c%05u^tr%04d%s%s", 0, FELD_RAND_Y + 11, farbe, FELD_BREITE - 16,
                   name != nullptr ? name : "", zusatz);
  }
}

void lieblingsposition(Bitmap* bild) {
  const Aufstellung_Screen_Zustand& a = A();
  const Hotspot_Element* h = a.schwebend;
  if (h == nullptr) return;
  const int n = nr(h);
  if (n < 0) return;
  // The hovered element's wort1 is taken as the player number. The result packs a position on a
  // grid of 17 rows as column * 17 + row; the goalkeeper's position and negative values draw
  // nothing.
  const int32_t wert = Spieler_Lieblingspos(a.wort1[n]);
  if (wert == POSITION_TORWART || wert < 0) return;
  int32_t spalte = wert / 17, zeile = wert % 17;
  // The stored position is meant for play towards the right, so it is turned by half a circle for
  // a side playing left. Value 100 is column 5, row 15, and becomes column 21, row 1.
  if (!Aufstellung_Spielt_Nach_Rechts(a.spiel, a.wort2[n] / 16)) spalte = 26 - spalte, zeile = 16 - zeile;
  // Column 5 gives 5 * 412 * 100 / 26 / 106 = 74 and so x = 75; row 15 gives 15 * 196 / 16 = 183
  // and so y = 193. The square is centred on that point.
  const int32_t x = FELD_RAND_X + spalte * FELD_BREITE * 100 / 26 / 106;
  const int32_t y = FELD_RAND_Y + zeile * FELD_HOEHE / 16;
  Bitmap_Rechteck_Fuellen(bild, x - 10, y - 10, 20, 20, Grafik_Farbe(10, 20, 31));
}

// Works from the markers, so the outline follows a drag before anything is stored. Hidden markers
// mean no outline, which covers a selected player whom the manager may not change.
void raum_umriss(Bitmap* bild) {
  const Aufstellung_Screen_Zustand& a = A();
  if (a.gewaehlt == nullptr || Aufstellung_Versteckt(el(AE_ECKE_LINKS_OBEN))) return;
  const Kante k = marker_raum();
  const uint32_t gold = Grafik_Farbe(29, 24, 9);
  // The right and lower edges lie one past the room, so 1 is taken off to draw on its last column
  // and row.
  const int32_t l = k.l - FELD_X, o = k.o - FELD_Y, r = k.r - 1 - FELD_X, u = k.u - 1 - FELD_Y;
  Bitmap_Linie(bild, l, o, r + 1, o, gold);
  Bitmap_Linie(bild, l, u, r + 1, u, gold);
  Bitmap_Linie(bild, l, o, l, u + 1, gold);
  Bitmap_Linie(bild, r, o, r, u + 1, gold);
  const int32_t mx = (l + r) / 2, my = (o + u) / 2;
  for (int n : {AE_DEFENSIV, AE_OFFENSIV}) {
    const Hotspot_Element* m = el(n);
    Bitmap_Linie(bild, mx, my, mitte_x(m) - FELD_X, mitte_y(m) - FELD_Y,
                 n == AE_DEFENSIV ? Grafik_Farbe(12, 22, 31) : Grafik_Farbe(31, 12, 10));
  }
}

}  // namespace

// The product is formed before the division, or the fraction would be lost: 5400 * 412 / 10800 =
// 206, and with the offset of 114 the halfway line lands at 320.
int32_t Feld_Nach_Screen_X(int32_t px) { return px * FELD_BREITE / FELD_LAENGE_CM + FELD_X + FELD_RAND_X; }
int32_t Feld_Nach_Screen_Y(int32_t py) { return py * FELD_HOEHE / FELD_QUER_CM + FELD_Y + FELD_RAND_Y; }
// The + 1 makes up for the cut-off division, so a pixel survives the way to centimetres and back.
// Pixel 1 of the area gives 26 + 1 = 27 cm, and 27 * 412 / 10800 is 1 again; 26 cm would fall back
// to 0.
int32_t Feld_Von_Screen_X(int32_t sx) { return (sx - FELD_X - FELD_RAND_X) * FELD_LAENGE_CM / FELD_BREITE + 1; }
int32_t Feld_Von_Screen_Y(int32_t sy) { return (sy - FELD_Y - FELD_RAND_Y) * FELD_QUER_CM / FELD_HOEHE + 1; }

Screen_Raum Aufstellung_Raum_Nach_Screen(const Spielfeld* s, int32_t index) {
  Screen_Raum r{};
  // Without a match or with an index out of range the room comes back with zeros throughout.
  if (s == nullptr || index < 0 || index >= SPIELFELD_SPIELER) return r;
  const Spielfeld_Spieler& sp = s->spieler[index];
  // Either order of the corners is read; the smaller value is the low edge.
  const int32_t x1 = std::min(sp.raum_x_min, sp.raum_x_max), x2 = std::max(sp.raum_x_min, sp.raum_x_max);
  const int32_t y1 = std::min(sp.raum_y_min, sp.raum_y_max), y2 = std::max(sp.raum_y_min, sp.raum_y_max);
  r.x = Feld_Nach_Screen_X(x1);
  r.y = Feld_Nach_Screen_Y(y1);
  // The size is the difference of the two converted edges, so r.x + r.breite meets the converted
  // right edge exactly. Converting the width by itself could end a pixel off.
  r.breite = Feld_Nach_Screen_X(x2) - r.x;
  r.hoehe = Feld_Nach_Screen_Y(y2) - r.y;
  r.def_x = Feld_Nach_Screen_X(sp.defensiv_x);
  r.def_y = Feld_Nach_Screen_Y(sp.defensiv_y);
  r.off_x = Feld_Nach_Screen_X(sp.offensiv_x);
  r.off_y = Feld_Nach_Screen_Y(sp.offensiv_y);
  r.mitte_x = r.x + r.breite / 2;
  r.mitte_y = r.y + r.hoehe / 2;
  return r;
}

void Aufstellung_Raum_Von_Screen(Spielfeld* s, int32_t index, int32_t x, int32_t y, int32_t breite, int32_t hoehe,
                                 int32_t def_x, int32_t def_y, int32_t off_x, int32_t off_y) {
  if (s == nullptr || index < 0 || index >= SPIELFELD_SPIELER) return;
  Spielfeld_Spieler& sp = s->spieler[index];
  // Keeps stored values within the pitch, counted from 1. Screen x 114 gives 1; x 527, which a
  // room pushed to the right may reach, gives 10827 and is cut to 10800.
  const auto px = [](int32_t v) { return std::clamp(Feld_Von_Screen_X(v), 1, FELD_LAENGE_CM); };
  const auto py = [](int32_t v) { return std::clamp(Feld_Von_Screen_Y(v), 1, FELD_QUER_CM); };
  // With a size that is not negative, the smaller value ends up in the min field, whichever order
  // the corners had before.
  if (x >= 0 && y >= 0) {
    sp.raum_x_min = px(x);
    sp.raum_y_min = py(y);
    sp.raum_x_max = px(x + breite);
    sp.raum_y_max = py(y + hoehe);
  }
  if (def_x >= 0 && def_y >= 0) sp.defensiv_x = px(def_x), sp.defensiv_y = py(def_y);
  if (off_x >= 0 && off_y >= 0) sp.offensiv_x = px(off_x), sp.offensiv_y = py(off_y);
}

bool Aufstellung_Spieler_Spielt(const Spielfeld* s, int32_t index) {
  if (s == nullptr || index < 0 || index >= SPIELFELD_SPIELER) return false;
  const Spielfeld_Spieler& sp = s->spieler[index];
  // The status bit alone is not enough: the place needs a player number, the engine's figure must
  // be active, and none of the marks for leaving the pitch may be set.
  return sp.nummer >= 0 && (sp.status & SPIELER_AUF_DEM_FELD) && s->akteur[index].aktiv &&
         (sp.status & SPIELER_RAUS_MARKEN) == 0;
}

bool Aufstellung_Spieler_Ist_Torwart(const Spielfeld* s, int32_t index) {
  if (s == nullptr || index < 0 || index >= SPIELFELD_SPIELER) return false;
  // The engine's keeper, and the player the club lines up in goal.
  if (s->akteur[index].torwart) return true;
  // A place without a player has a negative number and is not looked up in the club's line-up.
  const int32_t spnr = s->spieler[index].nummer;
  return spnr >= 0 && Teamspieler_Position(s->team[index / 16], spnr) == POSITION_TORWART;
}

bool Aufstellung_Spielt_Nach_Rechts(const Spielfeld* s, int32_t seite) {
  // Side 0 plays right while the sides are not swapped, side 1 while they are. Without a match the
  // answer is false.
  return s != nullptr && ((seite != 0 ? 1 : 0) ^ (s->seiten_getauscht != 0 ? 1 : 0)) == 0;
}

// A marking is stored twice, as deckt at the marker and gedeckt_von at the opponent, and counts
// only when both agree. A one-sided entry reads as -1.
int32_t Aufstellung_Manndeckung_Von(const Spielfeld* s, int32_t index) {
  if (s == nullptr || index < 0 || index >= SPIELFELD_SPIELER) return -1;
  const int32_t j = s->spieler[index].deckt;
  return j >= 0 && j < SPIELFELD_SPIELER && s->spieler[j].gedeckt_von == index ? j : -1;
}

void Aufstellung_Manndeckung_Aufheben(Spielfeld* s, int32_t index) {
  if (s == nullptr || index < 0 || index >= SPIELFELD_SPIELER) return;
  const int32_t j = Aufstellung_Manndeckung_Von(s, index);
  // The opponent's entry is cleared only if it names this player, so a marking by somebody else
  // stays untouched. The player's own entry is cleared in any case.
  if (j >= 0) s->spieler[j].gedeckt_von = -1;
  s->spieler[index].deckt = -1;
}

void Aufstellung_Manndeckung_Setzen(Spielfeld* s, int32_t decker, int32_t gegner) {
  if (s == nullptr || decker < 0 || decker >= SPIELFELD_SPIELER || gegner < 0 || gegner >= SPIELFELD_SPIELER) return;
  // Releasing the old partners on both sides first keeps the links one to one. If 5 marks 20 and 7
  // marks 21, setting 5 on 21 frees 20, leaves 7 without an opponent and then links 5 with 21.
  // That the two belong to different sides is up to the caller.
  Aufstellung_Manndeckung_Aufheben(s, decker);
  // An opponent has one marker: whoever marked him before lets him go.
  const int32_t vorher = s->spieler[gegner].gedeckt_von;
  if (vorher >= 0 && vorher < SPIELFELD_SPIELER && s->spieler[vorher].deckt == gegner) s->spieler[vorher].deckt = -1;
  s->spieler[gegner].gedeckt_von = static_cast<int8_t>(decker);
  s->spieler[decker].deckt = static_cast<int8_t>(gegner);
}

int32_t Aufstellung_Raum_Gewicht(int32_t spnr, int32_t breite, int32_t hoehe) {
  const int32_t flaeche = std::min(std::abs(breite * hoehe), RAUM_FLAECHE_MAX);
  // A small room gives a strong light and a large one a weak light; this part runs from 90 down to
  // 13. A room of 100 by 100 gives 10000 * 100 / 56526 = 17, then 83 * 90 / 100 = 74.
  const int32_t w1 = std::max(100 - flaeche * 100 / RAUM_FLAECHE_MAX, 15) * 90 / 100;
  // The player's strength scales the result: a value of 500 gives 35 + 30 = 65 percent, and 74 *
  // 65 / 100 = 48. The 30 keeps a weak player's room visible.
  return w1 * (Spieler_Staerke_Form(spnr) * 70 / 1000 + 30) / 100;
}

void Aufstellung_Marker_Verstecken() {
  for (int n = AE_ECKE_LINKS_OBEN; n <= AE_OFFENSIV; ++n)
    if (Hotspot_Element* m = el(n)) Aufstellung_Element_Verstecken(m, true);
}

// Moves the markers without showing or hiding them; the caller decides that.
void Aufstellung_Marker_Setzen(Spielfeld* s, int32_t index) {
  if (s == nullptr) return;
  const Screen_Raum r = Aufstellung_Raum_Nach_Screen(s, index);
  ecken_setzen({r.x, r.y, r.x + r.breite, r.y + r.hoehe});
  zentrieren(el(AE_DEFENSIV), r.def_x, r.def_y);
  zentrieren(el(AE_OFFENSIV), r.off_x, r.off_y);
}

namespace {

// The mark pictures, loaded from the screen's resource file when first drawn
// and freed when the screen closes.
Bitmap* marken_bilder[AUFSTELLUNG_MARKEN] = {};

Bitmap* marke(int k) { return Aufstellung_Bild_Laden(marken_bilder[k], AUFSTELLUNG_MARKE_BILD + k); }

}  // namespace

// The caller's array needs room for AUFSTELLUNG_MARKEN entries. Numbers are written in rising
// order without gaps: a player sent off with red who is also in a pending substitution gives 1, 5
// and the count 2. With no match or a bad index the array is left alone.
int Aufstellung_Marken(const Spielfeld* s, int32_t index, int* marken) {
  if (s == nullptr || index < 0 || index >= SPIELFELD_SPIELER) return 0;
  const Spielfeld_Spieler& sp = s->spieler[index];
  const bool an[AUFSTELLUNG_MARKEN] = {(sp.status & SPIELER_VERLETZT) != 0,
                                       (sp.status & SPIELER_ROT) != 0,
                                       (sp.status & SPIELER_GELBROT) != 0,
                                       (sp.karte & 0x10) != 0,
                                       (sp.karte & 0x08) != 0,
                                       Aufstellung_Spieler_Im_Wechsel(s, index)};
  int n = 0;
  for (int k = 0; k < AUFSTELLUNG_MARKEN; ++k)
    if (an[k]) marken[n++] = k;
  return n;
}

void Aufstellung_Marken_Zeichnen(Bitmap* ziel, int32_t x, int32_t y, int32_t hoehe, const Spielfeld* s, int32_t index) {
  int marken[AUFSTELLUNG_MARKEN];
  // A mark is drawn only if it fits whole: a height of 40 has room for three marks of 11. If a
  // mark's picture cannot be loaded, its place stays empty and the next ones do not move up.
  const int n = Aufstellung_Marken(s, index, marken);
  // One under the other, as many as the picture has room for.
  for (int k = 0; k < n && (k + 1) * AUFSTELLUNG_MARKE_HOEHE <= hoehe; ++k)
    if (const Bitmap* b = marke(marken[k]))
      Bitmap_Blit_Transparent(b, 0, 0, b->breite, b->hoehe, ziel, x, y + k * AUFSTELLUNG_MARKE_HOEHE);
}

void Aufstellung_Marken_Freigeben() {
  for (Bitmap*& b : marken_bilder) b = Bitmap_Befreien(b);
}

void Aufstellung_Trikot_Zeichnen(Hotspot_Element* e, uint32_t flags) {
  const int n = nr(e);
  const Aufstellung_Screen_Zustand& a = A();
  if (n < 0 || a.spiel == nullptr || e->bild == nullptr) return;
  // Shirts and bench places are the elements handled here: their wort1 is read as the player
  // number and wort2 as his place in the match.
  if (a.art[n] != ART_TRIKOT && a.art[n] != ART_BANK) return;
  const int32_t spnr = a.wort1[n], index = a.wort2[n];
  const int32_t team = a.spiel->team[index / 16];
  // The shirt is built in a picture of its own and copied over at the end. If there is no memory
  // for it, the element keeps its old picture.
  Bitmap* neu = Bitmap_Anlegen(e->bild->breite, e->bild->hoehe, e->bild->bits);
  if (neu == nullptr) return;
  Bitmap_Rechteck_Fuellen(neu, 0, 0, neu->breite, neu->hoehe, 0);
  const bool portraits = a.wort1[AE_PORTRAITS] != 0;
  if (portraits) {
    if (Bitmap* kopf = Spieler_Gesicht_Kopie(nullptr, 0, 0, spnr, 0, 0, 0, nullptr, neu->breite, neu->hoehe)) {
      Bitmap_Blit(kopf, 0, 0, kopf->breite, kopf->hoehe, neu, 0, 0);
      Bitmap_Befreien(kopf);
    }
    Bild_Cache_Zeichnen(neu, spnr, team, 10, 24);
  } else {
    // The marking form needs both the flag and a link that Aufstellung_Manndeckung_Von confirms.
    // In portrait mode the form is not used.
    const bool deckung = (flags & 0x10) && Aufstellung_Manndeckung_Von(a.spiel, index) >= 0;
    Team_Bild_Zeichnen(neu, spnr, team, deckung ? TEAM_BILD_FORM_212 : TEAM_BILD_FORM_139, 0);
  }
  Bitmap_Rechteck_Fuellen(e->bild, 0, 0, e->bild->breite, e->bild->hoehe, 0);
  // The first matching flag wins, in the order 0x02, 0x04, 0x08; without any of them the copy is
  // transparent too.
  if (flags & 0x02)
    Bitmap_Blit_Transparent(neu, 0, 0, neu->breite, neu->hoehe, e->bild, 0, 0);
  else if (flags & 0x04)
    Bitmap_Blit(neu, 0, 0, neu->breite, neu->hoehe, e->bild, 0, 0);
  else if (flags & 0x08)
    Bitmap_Blit_Ueberblenden(neu, 0, 0, neu->breite, neu->hoehe, e->bild, 0, 0, 80, nullptr, 0, 0);
  else
    Bitmap_Blit_Transparent(neu, 0, 0, neu->breite, neu->hoehe, e->bild, 0, 0);
  // Comes after the copy, so the marks lie on top of the shirt or portrait.
  if (flags & 0x01) Aufstellung_Marken_Zeichnen(e->bild, 3, 0, e->bild->hoehe, a.spiel, index);
  Bitmap_Befreien(neu);
}

void Aufstellung_Trikots_Platzieren() {
  Aufstellung_Screen_Zustand& a = A();
  if (a.spiel == nullptr) return;
  for (int seite = 1; seite >= 0; --seite) {
    const int erstes = seite == 0 ? AE_TRIKOT_HEIM : AE_TRIKOT_GAST;
    for (int k = 0; k < AUFSTELLUNG_TRIKOTS; ++k) {
      // Slots are emptied before they are filled, so a side that has fewer players than before
      // leaves no old shirt behind.
      Aufstellung_Element_Verstecken(el(erstes + k), true);
      a.art[erstes + k] = 0;
      a.wort1[erstes + k] = -1, a.wort2[erstes + k] = -1;
    }
    const bool mensch = Aufstellung_Team_Ist_Mensch(a.spiel->team[seite]);
    int k = 0;
    for (int32_t i = seite * 16; i < seite * 16 + 16 && k < AUFSTELLUNG_TRIKOTS; ++i) {
      if (!Aufstellung_Spieler_Spielt(a.spiel, i)) continue;
      // Slots are filled without gaps, so slot and place can differ: if place 3 was sent off,
      // place 4 gets slot 3. Code that needs the player must therefore read wort2 and not count
      // slots.
      const int n = erstes + k++;
      Hotspot_Element* e = el(n);
      a.wort1[n] = a.spiel->spieler[i].nummer;
      a.wort2[n] = i;
      a.art[n] = ART_TRIKOT;
      int32_t x = 0, y = 0;
      anker(Aufstellung_Raum_Nach_Screen(a.spiel, i), seite, &x, &y);
      zentrieren(e, x, y);
      // Both flags are set or cleared anew, as a slot may have served another club before.
      if (mensch) {
        e->flags2 |= HOTSPOT2_ZIEHBAR;
        e->flags |= HOTSPOT_ZEIGER;
      } else {
        e->flags2 &= static_cast<uint8_t>(~HOTSPOT2_ZIEHBAR);
        e->flags &= static_cast<uint8_t>(~HOTSPOT_ZEIGER);
      }
      Aufstellung_Element_Verstecken(e, false);
    }
  }
  // A second pass, since the first one has just shown the occupied slots and the opponents' shirts
  // have to be hidden again when their toggle is off. The shown side gets the higher z.
  for (int n = AE_TRIKOT_HEIM; n < AE_TRIKOT_GAST + AUFSTELLUNG_TRIKOTS; ++n) {
    if (a.art[n] == ART_TRIKOT) shirt_malen(el(n));
    const int seite = n < AE_TRIKOT_GAST ? 0 : 1;
    el(n)->z = seite == a.seite ? 3 : 2;
    if (seite != a.seite && !a.wort1[AE_GEGNER_TRIKOTS]) Aufstellung_Element_Verstecken(el(n), true);
  }
}

void Update_Feld() {
  Aufstellung_Screen_Zustand& a = A();
  Hotspot_Element* feld = el(AE_FELD);
  Bitmap* seite = Aufstellung_Seite();
  if (a.spiel == nullptr || feld == nullptr || feld->bild == nullptr || feld->bild2 == nullptr ||
      Aufstellung_Versteckt(feld))
    return;
  Bitmap* bild = feld->bild;
  // Starts from the untouched pitch in bild2, because the light and the shirts are drawn into bild
  // itself and would otherwise pile up with each update.
  Bitmap_Blit(feld->bild2, 0, 0, bild->breite, bild->hoehe, bild, 0, 0);
  const int links = a.spiel->seiten_getauscht ? 1 : 0;
  if (a.wort1[AE_RAUM_LINKS]) raumuebersicht(bild, links);
  if (a.wort1[AE_RAUM_RECHTS]) raumuebersicht(bild, 1 - links);
  namen_schreiben(bild);
  raum_umriss(bild);
  lieblingsposition(bild);
  // The other side's shirts go first, so the shown side's lie above them, and the markers above
  // both.
  const int andere = 1 - a.seite;
  for (int k = 0; k < AUFSTELLUNG_TRIKOTS; ++k) blit_auf(bild, el((andere == 0 ? AE_TRIKOT_HEIM : AE_TRIKOT_GAST) + k));
  for (int k = 0; k < AUFSTELLUNG_TRIKOTS; ++k)
    blit_auf(bild, el((a.seite == 0 ? AE_TRIKOT_HEIM : AE_TRIKOT_GAST) + k));
  for (int n = AE_ECKE_LINKS_OBEN; n <= AE_OFFENSIV; ++n) blit_auf(bild, el(n));
  // Has to happen before the toggles are shown, as this copy covers the page over the whole pitch.
  if (seite != nullptr) Bitmap_Blit(bild, 0, 0, bild->breite, bild->hoehe, seite, feld->x, feld->y);
  // The toggles lie on the pitch's edge.
  for (int n = AE_RAUM_LINKS; n <= AE_ALLE_OFFENSIV; ++n) Aufstellung_Element_Zeigen(el(n), a.wort1[n] != 0);
}

void Draw_Feld(Hotspot_Element*) {
  // With the markers hidden, raum_umriss draws no outline either, so the page opens without a room
  // shown.
  Aufstellung_Marker_Verstecken();
  Aufstellung_Trikots_Platzieren();
  Update_Feld();
}

// Drops hover and selection. The markers belong to the selected shirt and must disappear with it.
void LB_Feld_Func(Hotspot_Element*) {
  Aufstellung_Screen_Zustand& a = A();
  a.schwebend = nullptr;
  if (a.gewaehlt != nullptr) {
    a.gewaehlt = nullptr;
    Aufstellung_Marker_Verstecken();
  }
  Update_Feld();
}

void Drag_Start(Hotspot_Element* e) {
  Aufstellung_Screen_Zustand& a = A();
  bewegt = false;
  // A marker's drag ends here with the selection kept, since the marker shapes the room of the
  // shirt chosen before. bewegt is already reset by then for both kinds of drag.
  if (!ist_trikot(e) || a.spiel == nullptr) return;
  a.gewaehlt = e;
  const int32_t index = index_von(e);
  Aufstellung_Marker_Setzen(a.spiel, index);
  // A player who may not be changed can still be selected, but his markers stay hidden and so does
  // the outline.
  const bool zeigen = aenderbar(index);
  for (int n = AE_ECKE_LINKS_OBEN; n <= AE_OFFENSIV; ++n) Aufstellung_Element_Verstecken(el(n), !zeigen);
  Update_Feld();
}

void Drag_Serve(Hotspot_Element* e, int32_t x, int32_t y) {
  Aufstellung_Screen_Zustand& a = A();
  // A click without movement stops here, so it neither stores a room nor ends a marking.
  if (a.spiel == nullptr || (x == e->x && y == e->y)) return;
  if (ist_trikot(e)) {
    const int32_t index = index_von(e);
    if (!aenderbar(index) || a.gewaehlt != e) return;
    const int32_t gegner = Aufstellung_Manndeckung_Von(a.spiel, index);
    // Moving a player ends his man-marking at once, and the shirts are repainted to show it. The
    // lists wait for Drag_Stop, which sees liste_neu; dropping him on the same opponent sets the
    // link again.
    if (gegner >= 0) {
      Aufstellung_Manndeckung_Aufheben(a.spiel, index);
      if (Hotspot_Element* t = trikot_von(gegner)) shirt_malen(t);
      shirt_malen(e);
      a.liste_neu = 1;
    }
  } else if (!ist_marke(e) || a.gewaehlt == nullptr || !aenderbar(index_von(a.gewaehlt))) {
    return;
  }
  // Keeps the dragged element whole on the playing area: one 24 wide may go from x 114 to 503.
  x = std::clamp(x, LINKS, RECHTS + 1 - e->breite);
  y = std::clamp(y, OBEN, UNTEN - e->hoehe);
  const int n = nr(e);
  if (ist_trikot(e)) {
    raum_verschieben(e, x, y);
  } else if (n <= AE_ECKE_RECHTS_UNTEN) {
    ecke_ziehen(n, x, y);
    gewaehltes_nachfuehren();
  } else {
    // Here the marker is moved first and then pushed back into its half of the room, since
    // position_begrenzen works on the marker's present place.
    e->x = x, e->y = y;
    position_begrenzen(e, n == AE_OFFENSIV, marker_raum());
    gewaehltes_nachfuehren();
  }
  bewegt = true;
  Update_Feld();
}

void Drag_Stop(Hotspot_Element* e) {
  Aufstellung_Screen_Zustand& a = A();
  Hotspot_Element* t = a.gewaehlt;
  if (a.spiel == nullptr || t == nullptr) return;
  const int32_t index = index_von(t);
  if (aenderbar(index)) {
    if (bewegt) {
      // The manager takes the formation over from the co-trainer.
      a.spiel->cotrainer[index / 16] = 0;
      const Kante k = marker_raum();
      const Hotspot_Element* d = el(AE_DEFENSIV);
      const Hotspot_Element* o = el(AE_OFFENSIV);
      Aufstellung_Raum_Von_Screen(a.spiel, index, k.l, k.o, k.r - k.l, k.u - k.o, mitte_x(d), mitte_y(d), mitte_x(o),
                                  mitte_y(o));
      // The stored centimetres are whole and clamped to the pitch, so the markers are set again
      // from them and show what was really kept.
      Aufstellung_Marker_Setzen(a.spiel, index);
    }
    // A drop can start a marking only while the opponents' shirts are shown, and only when the
    // shirt itself was moved, not a marker.
    if (ist_trikot(e) && bewegt && a.wort1[AE_GEGNER_TRIKOTS]) {
      const int32_t cx = mitte_x(e), cy = mitte_y(e);
      const int erstes = index / 16 == 0 ? AE_TRIKOT_GAST : AE_TRIKOT_HEIM;
      for (int k = 0; k < AUFSTELLUNG_TRIKOTS; ++k) {
        const Hotspot_Element* g = el(erstes + k);
        const int32_t gi = a.wort2[erstes + k];
        // The art test also guards against an empty slot, whose wort2 of -1 would otherwise count
        // as side 0.
        if (Aufstellung_Versteckt(g) || a.art[erstes + k] != ART_TRIKOT || gi / 16 == index / 16) continue;
        // The centre of the dragged shirt decides, not the mouse. Where shirts overlap, the first
        // slot hit that is no goalkeeper gets the marking.
        if (cx < g->x || cx >= g->x + g->breite || cy < g->y || cy >= g->y + g->hoehe) continue;
        if (Aufstellung_Spieler_Ist_Torwart(a.spiel, gi)) continue;
        Aufstellung_Manndeckung_Setzen(a.spiel, index, gi);
        a.liste_neu = 1;
        break;
      }
    }
  }
  bewegt = false;
  // Set when a marking ended during the drag or began with the drop. The shirts are then rebuilt
  // on any page, the lists only while the formation page is shown.
  if (a.liste_neu) {
    a.liste_neu = 0;
    Aufstellung_Trikots_Platzieren();
    if (a.seite_nr == SEITE_AUFSTELLUNG) {
      Update_Liste();
      Update_Liste_Variabel();
    }
  }
  Update_Feld();
}

namespace {

// The list line of the hovered shirt's player shows it lit: the list is drawn
// again with the hover and without it.
void liste_auffrischen(Hotspot_Element* e) {
  Aufstellung_Screen_Zustand& a = A();
  const int n = Aufstellung_Element_Nummer(e);
  if (n < 0 || a.art[n] != ART_TRIKOT) return;
  // Shirt and list line are matched by the player's place in wort2, as their element numbers have
  // nothing in common.
  for (int k = 0; k < AUFSTELLUNG_LISTE_ZEILEN; ++k)
    if (a.art[AE_LISTE_ZEILE + k] == ART_LISTE && a.wort2[AE_LISTE_ZEILE + k] == a.wort2[n])
      e->verbunden = Aufstellung_Element(AE_LISTE_ZEILE + k);
  Update_Liste();
  Update_Liste_Variabel();
}

}  // namespace

void Start_Lieblings_Pos(Hotspot_Element* e) {
  if (A().seite_nr != SEITE_AUFSTELLUNG) return;
  // Must be set before Update_Feld, where lieblingsposition reads it to draw the hovered player's
  // favourite position.
  A().schwebend = e;
  liste_auffrischen(e);
  Update_Feld();
}

void Stop_Lieblings_Pos(Hotspot_Element* e) {
  if (A().seite_nr != SEITE_AUFSTELLUNG) return;
  // Cleared before the pitch is drawn again, so the position's square disappears.
  A().schwebend = nullptr;
  liste_auffrischen(e);
  Update_Feld();
}

void Aufstellung_Raumuebersicht_Links_LB(Hotspot_Element*) {
  // Flipping the toggle is enough here, as Update_Feld works the light out anew from the match
  // each time.
  A().wort1[AE_RAUM_LINKS] ^= 1;
  Update_Feld();
}

void Aufstellung_Raumuebersicht_Rechts_LB(Hotspot_Element*) {
  A().wort1[AE_RAUM_RECHTS] ^= 1;
  Update_Feld();
}

void Aufstellung_Gegner_Trikots_LB(Hotspot_Element*) {
  A().wort1[AE_GEGNER_TRIKOTS] ^= 1;
  // Placing the shirts again is what hides or shows the opponents; Update_Feld alone only skips
  // elements that are already hidden.
  Aufstellung_Trikots_Platzieren();
  Update_Feld();
}

void Aufstellung_Portraits_LB(Hotspot_Element*) {
  A().wort1[AE_PORTRAITS] ^= 1;
  Aufstellung_Trikots_Platzieren();
  // The bench follows the same toggle, since Aufstellung_Trikot_Zeichnen reads it for bench places
  // as well.
  Aufstellung_Bank_Zeichnen();
  Update_Feld();
}

void Aufstellung_Alle_Defensiv_LB(Hotspot_Element*) {
  Aufstellung_Screen_Zustand& a = A();
  a.wort1[AE_ALLE_DEFENSIV] ^= 1;
  // Switching one stance on switches the other off; switching it off leaves both off, and the
  // shirts return to their rooms' centres.
  if (a.wort1[AE_ALLE_DEFENSIV]) a.wort1[AE_ALLE_OFFENSIV] = 0;
  Aufstellung_Trikots_Platzieren();
  Update_Feld();
}

void Aufstellung_Alle_Offensiv_LB(Hotspot_Element*) {
  Aufstellung_Screen_Zustand& a = A();
  a.wort1[AE_ALLE_OFFENSIV] ^= 1;
  if (a.wort1[AE_ALLE_OFFENSIV]) a.wort1[AE_ALLE_DEFENSIV] = 0;
  Aufstellung_Trikots_Platzieren();
  Update_Feld();
}
