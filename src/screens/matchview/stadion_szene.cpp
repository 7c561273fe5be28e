/*
 * Builds and draws the stadium around the pitch: stands, goals, advertising boards and an animated
 * crowd. Building paints the stands and goals into the view's picture, then stores the level of
 * each piece, seats the crowd by it and loads the pictures of the large stands. Drawing runs over
 * that stored scene, moving each visible spectator one step before painting him. Scenes and
 * pictures are kept per view slot, so a slot must be built before it is drawn and built again when
 * its match, size or direction changes. Pieces 0 to 11 belong to the unturned view and 12 to 23 to
 * the turned one.
 */
#include "screens/matchview/stadion_szene.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iterator>

#include "graphics/bitmap.h"
#include "graphics/resfile.h"
#include "graphics/sprite.h"
#include "match/spielfeld.h"
#include "match/spielansicht.h"
#include "match/spielfeld_masse.h"
#include "screens/matchview/spielszene_akteure.h"
#include "match/spielszene_ressourcen.h"

// The far stands (pieces 1, 4, 13, 16 along the touch line and 17 behind the
// turned view's far goal) start their front rows where the rest of the far
// stands do, just behind the advertising boards: further forward their crowd
// would sit on the lines, over the linesman who walks the touch line and in
// the goal's net.
// clang-format off
const Stadion_Teil Stadion_Teile[STADION_TEILE] = {
    {1, 189, 4, 13, 9, 16, -4, 6, {17, 17, 17, 17, 17, 17}},
    {2, 1078, -118, -15, 9, 16, 4, 13, {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30}},
    {2, 1472, -48, -15, 9, 16, 4, 13, {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30}},
    {2, 1978, 78, -15, 9, 16, 4, 6, {1, 2, 3, 4, 5, 6}},
    {2, 2390, 183, -15, 9, 16, 4, 15, {19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19}},
    {3, 2095, 563, 20, 3, 16, -4, 13, {21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21, 21}},
    {1, -179, 96, 13, 9, 16, -4, 4, {4, 4, 4, 4}},
    {0, 3, 358, -22, 3, 16, 4, 19, {28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28}},
    {0, 127, 389, -22, 3, 16, 4, 19, {28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28}},
    {0, 623, 513, -22, 3, 16, 4, 11, {11, 10, 10, 9, 9, 8, 8, 7, 7, 6, 6}},
    {0, 1107, 634, -22, 3, 16, 4, 18, {26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26}},
    {3, 1635, 679, 20, 3, 16, -4, 15, {19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19}},
    {0, 14, 492, -22, 3, 16, 4, 6, {6, 6, 6, 6, 6, 6}},
    {1, -87, 234, 13, 9, 16, -4, 13, {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30}},
    {1, -43, 194, 13, 9, 16, -4, 13, {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30}},
    {1, 463, 68, 13, 9, 16, -4, 7, {15, 15, 15, 15, 15, 15, 15}},
    {1, 1052, -51, 13, 9, 16, -4, 13, {30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30}},
    {2, 1747, -151, -15, 9, 16, 4, 18, {25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25}},
    {0, 362, 579, -22, 3, 16, 4, 11, {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12}},
    {3, 1113, 678, 20, 3, 16, -4, 19, {28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28}},
    {3, 1341, 621, 20, 3, 16, -4, 19, {28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28}},
    {3, 1837, 497, 20, 3, 16, -4, 4, {5, 5, 5, 5}},
    {3, 2329, 374, 20, 3, 16, -4, 13, {19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 19}},
    {2, 2255, 16, -15, 9, 16, 4, 0, {}},
};
// clang-format on

namespace {

Stadion_Szene szenen[SPIELANSICHTEN];

// The large stands' pictures of each slot, loaded when its scene is built.
Sprite* gross_bild[SPIELANSICHTEN][STADION_SEKTOREN] = {};
// Indexed by twice the piece's Art, plus one for level 6: Art 3 at level 6 uses entry 7. Pieces of
// the same Art and level share one picture.
Sprite* vorderbild[SPIELANSICHTEN][8] = {};

// The result of Sprite_Befreien replaces each pointer, because the loading and drawing code tests
// these entries against null.
void bilder_freigeben(int slot) {
  for (Sprite*& b : gross_bild[slot]) b = Sprite_Befreien(b);
  for (Sprite*& b : vorderbild[slot]) b = Sprite_Befreien(b);
}

// The crowd's own random numbers, never the game's generator: drawing the
// view must not change how a match goes.
struct Wuerfel {
  uint32_t z;
  uint32_t naechste() {
    // Unsigned overflow wraps, which the generator relies on. The low eight bits are dropped
    // because the low bits of such a generator repeat after short periods.
    z = z * 1664525u + 1013904223u;
    return z >> 8;
  }
  // Both ends belong to the range, so bereich(0, 100) has 101 outcomes and a test "< 2" succeeds
  // in 2 of 101. b must not be smaller than a: with b = a - 1 the modulus would be zero.
  int32_t bereich(int32_t a, int32_t b) {
    return a + static_cast<int32_t>(naechste() % static_cast<uint32_t>(b - a + 1));
  }
};

// Every spectator draws from a stream of his own, mixed from the scene seed,
// his place in the list and the clock: the same frame repeats the same
// choices, neighbours choose apart, and a later frame chooses anew.
uint32_t mischen(uint32_t seed, uint32_t index, uint32_t uhr) {
  // Index and clock are folded in one after the other, each followed by a multiply and a shift, so
  // that a difference of one in either changes the whole seed.
  uint32_t h = seed ^ 0x9E3779B9u;
  for (uint32_t v : {index, uhr}) {
    h ^= v + 0x7F4A7C15u + (h << 6) + (h >> 2);
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
  }
  return h;
}

bool in(int32_t v, int32_t a, int32_t b) { return v >= a && v <= b; }

}  // namespace

// A reference must always be returned, so a slot out of range gets the nearest scene instead of an
// error.
Stadion_Szene& Stadion_Szene_Holen(int slot) { return szenen[std::clamp(slot, 0, SPIELANSICHTEN - 1)]; }

// Gives each pair of neighbouring pieces the level of one stand. Unturned, s = 3 sets pieces 6 and
// 7 from stufe[5]; turned, s = 0 sets pieces 16 and 17 from stufe[2]. The twelve pieces of the
// other direction stay at -1, which later code reads as "no stand".
void Stadion_Stufen_Setzen(Stadion_Szene& z, const int32_t (&stufe)[STADION_SEKTOREN], bool gedreht) {
  static constexpr int kSeite[6] = {0, 1, 2, 5, 4, 3};
  static constexpr int kUmkehr[6] = {2, 1, 0, 5, 4, 3};
  std::fill(std::begin(z.Stufe), std::end(z.Stufe), -1);
  for (int s = 0; s < STADION_SEKTOREN; ++s) {
    const int d = kSeite[s];
    if (!gedreht) {
      z.Stufe[2 * s] = z.Stufe[2 * s + 1] = stufe[d];
    } else {
      z.Stufe[12 + 2 * kUmkehr[s]] = z.Stufe[13 + 2 * kUmkehr[s]] = stufe[kUmkehr[d]];
    }
  }
}

// Place (0 to 5) of a picture set within one of five runs of six, or -1 outside them: set 38 lies
// in the run from 36 and gives 2. The runs here and in Zuschauer_Satz_Index_B do not overlap, so
// at most one of the two functions finds a place.
int32_t Zuschauer_Satz_Index_A(int32_t satz) {
  for (int32_t a : {0, 6, 24, 36, 56})
    if (in(satz, a, a + 5)) return satz - a;
  return -1;
}

// Same scheme for the other five runs: set 45 lies in the run from 42 and gives 3.
int32_t Zuschauer_Satz_Index_B(int32_t satz) {
  for (int32_t b : {12, 18, 30, 42, 62})
    if (in(satz, b, b + 5)) return satz - b;
  return -1;
}

// Shift in pixels that goes with a standing picture set. It is added to the seat's position when
// drawing and must be zeroed again when the spectator sits down.
int32_t Zuschauer_Versatz_Y(int32_t art) { return art == 1 || art == 2 ? 10 : 8; }
int32_t Zuschauer_Versatz_X(int32_t art) { return art == 1 || art == 2 ? 0 : 4; }

namespace {

bool eines_von(int teil, std::initializer_list<int> liste) {
  return std::find(liste.begin(), liste.end(), teil) != liste.end();
}

// Draws a spectator's type and derives his first picture set from it. On the pieces in `voll`, r
// below 30 gives type 10 or 11, below 85 a type from 0 to 5, and the rest 6 or 7; elsewhere the
// limits are 3 and 95. Levels below 3 take the standing sets: type 3 starts with set 15 there and
// with set 3 from level 3 up.
void anlegen(Zuschauer& z, Wuerfel& w, int teil, int32_t stufe, uint32_t uhr) {
  const int32_t r = w.bereich(0, 100);
  const bool voll = eines_von(teil, {0, 1, 12, 13, 5, 17, 7, 19, 10, 11, 22, 23});
  const bool vorn = eines_von(teil, {4, 16, 5, 17, 10, 11, 22, 23});
  int32_t typ;
  if (r < (voll ? 30 : 3))
    typ = vorn ? 10 : 11;
  else if (r < (voll ? 85 : 95))
    typ = w.bereich(0, 5);
  else
    typ = vorn ? 6 : 7;
  const bool oben = stufe >= 3;
  int32_t satz;
  if (typ <= 5)
    satz = oben ? typ : typ + 12;
  else if (typ <= 7)
    satz = (oben ? 78 : 80) + typ % 6;
  else if (typ == 8)
    satz = 82;
  else if (typ == 9)
    satz = 83;
  else
    satz = (oben ? 48 : 50) + typ % 10;
  // Resets the whole entry, so position and edge flag have to be set by the caller afterwards.
  z = Zuschauer{};
  z.Typ = static_cast<uint8_t>(typ);
  z.Satz = static_cast<uint8_t>(satz);
  z.Zeit = uhr;
  z.Intervall = static_cast<uint32_t>(50 + 2 * w.bereich(0, 100));
  z.Art = Stadion_Teile[teil].Art;
}

// Says whether the seat fronts are drawn over a spectator; the drawing only asks for non-zero. Art
// 0 and 3 have them everywhere, Art 1 and 2 everywhere but in the last row. For Art 2 each end of
// a row takes one off: 2 in the middle, 1 at an end, 0 for a row with a single seat.
uint8_t rand_flag(uint8_t art, int reihe, int reihen, int sitz, int sitze) {
  if (art == 0 || art == 3) return 1;
  if (reihe == reihen - 1) return 0;
  if (art == 1) return sitz == 0 ? 1 : 2;
  return static_cast<uint8_t>(2 - (sitz == 0 ? 1 : 0) - (sitz == sitze - 1 ? 1 : 0));
}

}  // namespace

// Fills the list piece by piece, so that each piece owns the run from Erster up to, but not
// including, Ende. Pieces of the other direction keep an empty run from 0 to 0. The levels in
// z.Stufe must be set before. The same seed, levels and filling seat the same crowd again.
void Zuschauer_Verteilen(Stadion_Szene& z, const int32_t (&fuellung)[STADION_SEKTOREN], bool gedreht, uint32_t seed,
                         uint32_t uhr) {
  static constexpr int kGedreht[12] = {5, 4, 3, 2, 1, 0, 11, 10, 9, 8, 7, 6};
  std::fill(std::begin(z.Liste), std::end(z.Liste), Zuschauer{});
  std::fill(std::begin(z.Erster), std::end(z.Erster), 0);
  std::fill(std::begin(z.Ende), std::end(z.Ende), 0);
  z.Anzahl = 0;
  Wuerfel w{seed};
  for (int i = 0; i < 12; ++i) {
    const int teil = gedreht ? 12 + i : i;
    const int seite = (gedreht ? kGedreht[i] : i) / 2;
    // A turned piece seats its crowd by its own level, the one its stand was
    // drawn with: the unturned pieces' levels are all -1 while turned.
    const int32_t stufe = z.Stufe[teil];
    // With p = 0 no draw can pass the test below, so a piece without a stand stays empty.
    const int32_t p = stufe < 0 ? 0 : fuellung[seite];
    const Stadion_Teil& t = Stadion_Teile[teil];
    z.Erster[teil] = z.Anzahl;
    for (int reihe = 0; reihe < t.Reihen; ++reihe) {
      const int sitze = t.Sitze[reihe];
      for (int k = 0; k < sitze; ++k) {
        // The list order is also the drawing order. Art 1 is therefore listed from its highest
        // seat down to seat 0: its seats climb the screen, and the lower neighbour has to be
        // painted over the higher one.
        const int sitz = t.Art == 1 ? sitze - 1 - k : k;
        // A filling of 100 still leaves a seat empty when the draw is exactly 100, one time in
        // 101; only 101 or more fills every seat.
        if (w.bereich(0, 100) >= p) continue;
        // Leaves this row only; the later rows still run, but none of them can add an entry to the
        // full list.
        if (z.Anzahl >= ZUSCHAUER_MAX) break;
        Zuschauer& neu = z.Liste[z.Anzahl++];
        anlegen(neu, w, teil, stufe, uhr);
        // The row step is one more than the table's value. Piece 0, row 2, seat 3 lies at X = 189
        // + 2 * 14 + 3 * 16 = 265 and Y = 4 + 2 * 10 - 3 * 4 = 12.
        neu.X = t.X + reihe * (t.Reihe_DX + 1) + sitz * t.Sitz_DX;
        neu.Y = t.Y + reihe * (t.Reihe_DY + 1) + sitz * t.Sitz_DY;
        neu.Rand = rand_flag(t.Art, reihe, t.Reihen, sitz, sitze);
      }
    }
    z.Ende[teil] = z.Anzahl;
  }
}

// Takes over the match's levels and fillings for the slot. The levels are set first because
// seating the crowd reads them. The match's clock becomes the starting time of every spectator's
// animation.
void Stadion_Aufbauen(int slot, const Spielfeld* s) {
  if (slot < 0 || slot >= SPIELANSICHTEN || s == nullptr) return;
  Stadion_Szene& z = szenen[slot];
  int32_t stufe[STADION_SEKTOREN], fuellung[STADION_SEKTOREN];
  for (int i = 0; i < STADION_SEKTOREN; ++i) {
    stufe[i] = s->tribuene_stufe[i];
    fuellung[i] = s->publikum_fuellung[i];
  }
  const bool gedreht = s->Ansicht_Gedreht != 0;
  Stadion_Stufen_Setzen(z, stufe, gedreht);
  Zuschauer_Verteilen(z, fuellung, gedreht, static_cast<uint32_t>(s->szene_seed), static_cast<uint32_t>(s->startzeit));
}

// Number of the picture for one side of the stadium. Levels 0 to 2, 3 to 4, 5, and 6 upwards form
// four groups, 12 numbers apart; the looks lie a whole series of 48 apart. Full view, unturned,
// level 5, aussehen {1, 0}, side 3: 2231 + 24 - 48 + 3 = 2210. A negative level has pictures of
// its own and ignores the look.
int32_t Stadion_Bild_Nummer(int32_t typ, int32_t stufe, const uint8_t (&aussehen)[2], bool gedreht, int seite) {
  const bool voll = typ == ANSICHT_VOLL;
  if (stufe < 0) return (voll ? (gedreht ? 2333 : 2327) : (gedreht ? 2345 : 2339)) + seite;
  const int32_t g = stufe <= 2 ? 0 : stufe <= 4 ? 1 : stufe == 5 ? 2 : 3;
  int32_t basis = (voll ? (gedreht ? 2237 : 2231) : (gedreht ? 2405 : 2399)) + 12 * g;
  // The third series wins over the second.
  if (aussehen[1] >= 2)
    basis += 48;
  else if (aussehen[0] != 0)
    basis -= 48;
  return basis + seite;
}

namespace {

// Loads a picture in the target's colour depth, paints it and frees it at once. The resource type
// is checked first because the loaded data is cast to a Sprite.
void bild_malen(Bitmap* ziel, int handle, int32_t nummer, int32_t x, int32_t y) {
  if (handle < 0 || ziel == nullptr || ResFile_Typ(handle, nummer) != RESF_SPRITE) return;
  Sprite* bild = static_cast<Sprite*>(Load_Resource(handle, nummer, ziel->bits, nullptr));
  // A picture that is missing leaves the pitch picture as it is.
  if (bild != nullptr) Sprite_Zeichnen_Clip16(bild, ziel, x, y);
  Sprite_Befreien(bild);
}

}  // namespace

// Paints both goals with the same picture. The positions are those of the full view; the smaller
// views halve them, so 489, 201 becomes 244, 100.
void Spielszene_Tore_Zeichnen(int slot, Spielfeld* s) {
  if (slot < 0 || slot >= SPIELANSICHTEN || s == nullptr) return;
  const Spielansicht& a = Spielansichten[slot];
  const bool gedreht = s->Ansicht_Gedreht != 0, voll = a.Typ == ANSICHT_VOLL;
  const int32_t nummer = TORE_BILD_VOLL + (voll ? 0 : 2) + (gedreht ? 1 : 0);
  static constexpr int32_t kOrt[2][2][2] = {{{489, 201}, {752, 135}}, {{1483, 139}, {1746, 205}}};
  for (const auto& ort : kOrt[gedreht])
    bild_malen(a.Bild, Resource_Datei_Tabelle[0].handle, nummer, voll ? ort[0] : ort[0] / 2,
               voll ? ort[1] : ort[1] / 2);
}

// Tells where the large picture of a stand goes and which piece's level decides about it:
// unturned, sector 3 means piece 7 at 2090, 482. Sectors 0 and 1 have none. Outputs passed as null
// are skipped, and on false none is written.
bool Stadion_Gross_Ort(int sektor, bool gedreht, int* teil, int32_t* x, int32_t* y) {
  if (sektor < 2 || sektor > 5) return false;
  struct Ort {
    int teil;
    int32_t x, y;
  };
  static constexpr Ort kOrt[2][4] = {{{4, 117, 380}, {7, 2090, 482}, {8, 0, 349}, {10, 1098, 569}},
                                     {{12, 1335, 380}, {22, 2, 481}, {20, 2325, 348}, {18, 349, 567}}};
  const Ort& o = kOrt[gedreht ? 1 : 0][sektor - 2];
  if (teil != nullptr) *teil = o.teil;
  if (x != nullptr) *x = o.x;
  if (y != nullptr) *y = o.y;
  return true;
}

// Each sector has two neighbouring numbers, for levels 5 and 6, and the turned view starts eight
// later: sector 4, turned, level 6 gives an offset of 8 + 4 + 1 = 13. Other levels have no large
// picture and yield -1.
int32_t Stadion_Gross_Nummer(int sektor, bool gedreht, int32_t stufe) {
  if (sektor < 2 || sektor > 5 || (stufe != 5 && stufe != 6)) return -1;
  return STADION_GROSS_BILD + (gedreht ? 8 : 0) + 2 * (sektor - 2) + (stufe == 6 ? 1 : 0);
}

// The sprite stays owned by the slot: the pointer must not be freed by the caller, nor kept beyond
// a rebuild or Stadion_Bilder_Freigeben.
const Sprite* Stadion_Gross_Bild(int slot, int sektor) {
  if (slot < 0 || slot >= SPIELANSICHTEN || sektor < 0 || sektor >= STADION_SEKTOREN) return nullptr;
  return gross_bild[slot][sektor];
}

// Null unless the piece stands at level 5 or 6 and its picture was loaded. The level is read from
// the current scene, the picture from what gross_laden stored.
const Sprite* Stadion_Vorderbild(int slot, int teil) {
  if (slot < 0 || slot >= SPIELANSICHTEN || teil < 0 || teil >= STADION_TEILE) return nullptr;
  const int32_t stufe = szenen[slot].Stufe[teil];
  if (stufe != 5 && stufe != 6) return nullptr;
  return vorderbild[slot][2 * Stadion_Teile[teil].Art + (stufe == 6 ? 1 : 0)];
}

// Drops the pictures of all slots but leaves levels and crowds alone; the drawing then goes on
// without the large structures and seat fronts.
void Stadion_Bilder_Freigeben() {
  for (int i = 0; i < SPIELANSICHTEN; ++i) bilder_freigeben(i);
}

namespace {

// The caller owns the sprite. A resource file that is not open, or a number that holds no sprite,
// gives null.
Sprite* sprite_laden(int32_t nummer, int bits) {
  const int handle = Resource_Datei_Tabelle[0].handle;
  if (handle < 0 || ResFile_Typ(handle, nummer) != RESF_SPRITE) return nullptr;
  return static_cast<Sprite*>(Load_Resource(handle, nummer, bits, nullptr));
}

// Only a full-screen view shows the large stands' pictures.
void gross_laden(int slot, bool gedreht) {
  // Comes before the size check, so that a slot which is no longer a full view does not keep its
  // old pictures.
  bilder_freigeben(slot);
  const Spielansicht& a = Spielansichten[slot];
  if (a.Typ != ANSICHT_VOLL || a.Bild == nullptr) return;
  const Stadion_Szene& z = szenen[slot];
  for (int k = 2; k <= 5; ++k) {
    int teil = 0;
    // The result needs no check, since every k from 2 to 5 has a place.
    Stadion_Gross_Ort(k, gedreht, &teil, nullptr, nullptr);
    if (const int32_t n = Stadion_Gross_Nummer(k, gedreht, z.Stufe[teil]); n >= 0)
      gross_bild[slot][k] = sprite_laden(n, a.Bild->bits);
  }
  for (int teil = gedreht ? 12 : 0; teil < (gedreht ? 24 : 12); ++teil) {
    const int32_t stufe = z.Stufe[teil];
    if (stufe != 5 && stufe != 6) continue;
    const int i = 2 * Stadion_Teile[teil].Art + (stufe == 6 ? 1 : 0);
    // Several pieces can share an entry; loading it again would overwrite the pointer and leak the
    // first sprite.
    if (vorderbild[slot][i] == nullptr) vorderbild[slot][i] = sprite_laden(STADION_VORDERBILD + i, a.Bild->bits);
  }
}

}  // namespace

// Paints the fixed parts of the stadium into the view's picture and then prepares everything
// Stadion_Zeichnen needs. The scene has to be built before gross_laden, which picks its pictures
// by the levels stored there.
void Spielszene_Hintergrund_Bauen(int slot, Spielfeld* s) {
  if (slot < 0 || slot >= SPIELANSICHTEN || s == nullptr) return;
  const Spielansicht& a = Spielansichten[slot];
  static constexpr int kSeite[6] = {0, 1, 2, 5, 4, 3};
  static constexpr int kUmkehr[6] = {2, 1, 0, 5, 4, 3};
  const bool gedreht = s->Ansicht_Gedreht != 0;
  const uint8_t aussehen[2] = {s->tribuene_aussehen[0], s->tribuene_aussehen[1]};
  for (int k = 0; k < STADION_SEKTOREN; ++k) {
    // The goals go in after the first three sides and before the last three, so that the stands
    // painted later can cover them.
    if (k == 3) Spielszene_Tore_Zeichnen(slot, s);
    const int d = kSeite[k];
    // A turned view swaps sides 0 with 2 and 3 with 5 and keeps 1 and 4: the picture for side 0
    // then shows the level of stand 2.
    const int32_t stufe = s->tribuene_stufe[gedreht ? kUmkehr[d] : d];
    bild_malen(a.Bild, Resource_Datei_Tabelle[0].handle, Stadion_Bild_Nummer(a.Typ, stufe, aussehen, gedreht, d), 0, 0);
  }
  Stadion_Aufbauen(slot, s);
  gross_laden(slot, gedreht);
}

// Tells whether a stand can reach into the 640 by 480 window at the current scroll position. The
// limits on sx and sy are in picture pixels; those on the corners use the converted coordinates,
// because a slanted edge cannot be caught by pixel limits alone. Unturned, sector 2 shows once sx
// + 640 exceeds 2050, that is from sx = 1411.
int Stadion_Sektor_Sichtbar(const Spielfeld* s, int sektor) {
  if (s == nullptr || sektor < 0 || sektor >= STADION_SEKTOREN) return 0;
  const int32_t sx = s->Scroll_Position[0], sy = s->Scroll_Position[1];
  struct P {
    int32_t x = 0, y = 0;
  } tl, tr, br, bl;
  Spielfeld_Screen_Klein_Zurueck(s, sx, sy, &tl.x, &tl.y);
  Spielfeld_Screen_Klein_Zurueck(s, sx + 640, sy, &tr.x, &tr.y);
  Spielfeld_Screen_Klein_Zurueck(s, sx + 640, sy + 480, &br.x, &br.y);
  Spielfeld_Screen_Klein_Zurueck(s, sx, sy + 480, &bl.x, &bl.y);
  bool ja = false;
  if (s->Ansicht_Gedreht == 0) {
    switch (sektor) {
      case 0: ja = (sy < 148 && tl.x < -970) || (sy < 84 && tr.y < -970); break;
      case 1: ja = sx + 640 > 1254 && tr.y < -970; break;
      case 2: ja = sx + 640 > 2050; break;
      case 3: ja = sx < 110 || (sx < 347 && tl.x < -970); break;
      case 4: ja = sx < 1104 && bl.y > 7450; break;
      default: ja = sy + 480 > 597; break;
    }
  } else {
    switch (sektor) {
      case 0: ja = (sy < 84 && tl.y < -970) || (sy < 148 && tr.x > 11700); break;
      case 1: ja = sx < 1128 && tl.y < -970; break;
      case 2: ja = sx < 351 && bl.x < -700; break;
      case 3: ja = sx + 640 > 2048 && tr.x > 11700; break;
      case 4: ja = sx + 640 > 1293 && br.y > 7500; break;
      default: ja = (sy + 480 > 605 && br.y > 7500) || (sy + 480 > 553 && bl.x < -700); break;
    }
  }
  return ja ? 1 : 0;
}

namespace {

// Art must be set already, as it decides the shift.
void versatz(Zuschauer& z) {
  z.Versatz_Y = static_cast<int8_t>(Zuschauer_Versatz_Y(z.Art));
  z.Versatz_X = static_cast<int8_t>(Zuschauer_Versatz_X(z.Art));
}

bool steht(const Zuschauer& z) { return z.Art == 1 || z.Art == 2; }

// One step of a spectator's animation at clock c; all time comparisons are
// unsigned, as the clock runs.
void animieren(Zuschauer& z, Wuerfel& w, int32_t stufe, const Spielfeld& s, uint32_t c) {
  // Changes the spectator but not the local copy `satz`, so code that goes on using `satz` has to
  // read it again.
  auto setzen = [&z](int32_t satz) { z.Satz = static_cast<uint8_t>(satz); };
  // Earliest time for going back to rest: 1500 to 2250 clock units from now, in steps of 10.
  auto naechste = [&w, c]() { return c + 1500u + 10u * static_cast<uint32_t>(w.bereich(0, 75)); };
  int32_t satz = z.Satz;
  const Zuschauer_Satz* zs = Zuschauer_Satz_Holen(satz);
  // An unknown set counts as a single still picture.
  const int32_t unterbilder = zs != nullptr ? zs->Unterbilder : 1;
  // A set with several pictures is played on and nothing else happens: events reach a spectator
  // only once he is back in a still set.
  if (unterbilder >= 2) {
    if (z.Zeit + z.Intervall < c) {
      if (++z.Bild > unterbilder - 1) {
        z.Bild = 0;
        // Sets 68 to 73 play once and pass into a longer movement: 70 becomes 64 for Art 1 and 2,
        // 58 for the others. The new waiting time lies ahead of the clock, so the way back below
        // does not apply in the same step.
        if (in(satz, 68, 73)) {
          if (steht(z)) {
            setzen(satz - 6);
            versatz(z);
          } else {
            setzen(satz - 12);
          }
          z.Naechste = naechste();
        }
        ++z.Runden;
        satz = z.Satz;
        // Two conditions end a movement: a number of runs, drawn anew each time between 4 and 14,
        // and the waiting time being over.
        if (z.Runden >= w.bereich(0, 10) + 4 && z.Naechste < c) {
          struct Zurueck {
            int32_t von, minus;
          };
          // Leads each moving run back to its still one, 0 to 5 or 12 to 17: set 44 lies in the
          // run from 42 and becomes 14. The break keeps the result from being reduced a second
          // time.
          for (Zurueck r : {Zurueck{6, 6}, {18, 6}, {24, 24}, {30, 18}, {36, 36}, {42, 30}, {56, 56}, {62, 50}})
            if (in(satz, r.von, r.von + 5)) {
              satz -= r.minus;
              break;
            }
          // The paired sets lie four above their still ones: 52 returns to 48, 81 to 77.
          if (in(satz, 52, 55) || in(satz, 78, 81)) satz -= 4;
          setzen(satz);
        }
      }
      z.Zeit = c;
    }
    return;
  }
  // A still set: back to the seat first.
  if (stufe >= 3 && z.Naechste < c) {
    // Only from level 3 up is there a seated set to return to; anlegen starts the lower levels in
    // 12 to 17, and they remain there.
    if (in(satz, 12, 17)) setzen(satz - 12);
    if (satz == 50 || satz == 51 || satz == 76 || satz == 77) setzen(satz - 2);
    z.Versatz_X = z.Versatz_Y = 0;
    satz = z.Satz;
  }
  // Starts a movement at its first picture. Zeit is left as it was, so when the last change is
  // longer ago than the new interval, the second picture follows in the next step.
  auto bewegt = [&](int32_t neu, int32_t intervall, bool mit_versatz) {
    setzen(neu);
    if (mit_versatz) versatz(z);
    z.Intervall = static_cast<uint32_t>(intervall);
    z.Naechste = naechste();
    z.Bild = 0;
    // The run counter is the spectator's whole life's: once he has had his
    // runs, every further move ends after its first when its time is up.
  };
  // Without an event the crowd only fidgets: a spectator must have been still for 800 to 1100
  // clock units, and even then moves in about one or two of 101 steps.
  if (s.publikum_ereignis == 0) {
    if (in(satz, 0, 5) && z.Zeit + 800u + 3u * static_cast<uint32_t>(w.bereich(0, 100)) < c && w.bereich(0, 100) < 2) {
      static constexpr int32_t kSchritt[5] = {24, 6, 36, 56, 12};
      // The first four steps lead into movements, so set 3 with k = 2 becomes 39. The fifth makes
      // him stand up, which only Art 1 and 2 do; for the others that draw passes without effect.
      const int32_t k = w.bereich(0, 4);
      if (k < 4)
        bewegt(satz + kSchritt[k], w.bereich(0, 20) + 70, false);
      else if (steht(z))
        bewegt(satz + 12, w.bereich(0, 20) + 70, true);
      satz = z.Satz;
    }
    if (in(satz, 12, 17)) {
      // Here the place is simply satz - 12, and the new run starts at the drawn number: set 14
      // with 42 becomes 44.
      const int32_t g = Zuschauer_Satz_Index_B(satz);
      if (z.Zeit + 800u + 3u * static_cast<uint32_t>(w.bereich(0, 100)) < c && w.bereich(0, 100) < 2) {
        static constexpr int32_t kNeu[4] = {30, 18, 42, 62};
        bewegt(g + kNeu[w.bereich(0, 3)], w.bereich(0, 20) + 70, false);
      }
    } else if (z.Zeit + 800u + 3u * static_cast<uint32_t>(w.bereich(0, 100)) < c && w.bereich(0, 100) == 1) {
      if (satz == 48 || satz == 49 || satz == 74 || satz == 75)
        bewegt(satz + 4, w.bereich(0, 40) + 60, false);
      else if (steht(z) && (satz == 50 || satz == 51 || satz == 76 || satz == 77))
        bewegt(satz + 4, w.bereich(0, 40) + 60, true);
      else
        z.Intervall = static_cast<uint32_t>(w.bereich(0, 40) + 60), z.Naechste = naechste();
    }
    return;
  }
  // The match's strength says how many react in a frame (its sign does not count).
  if (w.bereich(0, 100) >= std::abs(static_cast<int64_t>(s.publikum_staerke))) return;
  // At most one of a and b is not negative; both are -1 for the paired sets tested next.
  const int32_t a = Zuschauer_Satz_Index_A(satz), b = Zuschauer_Satz_Index_B(satz);
  const bool sitzend = satz == 48 || satz == 49 || satz == 74 || satz == 75;
  const bool stehend = satz == 50 || satz == 51 || satz == 76 || satz == 77;
  const int32_t wort = s.publikum_ereignis;
  // The lowest set bit wins: with the word 3 only the first branch is looked at, and set 2 becomes
  // 70. Sets that a branch does not name stay still, and the third branch leaves the paired sets
  // out altogether.
  if (wort & 0x01) {
    if (a >= 0)
      bewegt(a + 68, w.bereich(0, 20) + 50, false);
    else if (b >= 0)
      bewegt(b + 18, w.bereich(0, 20) + 50, false);
    else if (steht(z) && sitzend)
      bewegt(satz + 6, w.bereich(0, 40) + 60, true);
  } else if (wort & 0x02) {
    if (a >= 0)
      bewegt(a + 56, w.bereich(0, 20) + 50, false);
    else if (b >= 0)
      bewegt(b + 62, w.bereich(0, 20) + 50, false);
    else if (sitzend)
      bewegt(satz + 4, w.bereich(0, 40) + 60, false);
    else if (stehend && steht(z))
      bewegt(satz + 4, w.bereich(0, 40) + 60, true);
  } else if (wort & 0x04) {
    if (a >= 0)
      bewegt(a + 36, w.bereich(0, 20) + 50, false);
    else if (b >= 0)
      bewegt(b + 42, w.bereich(0, 20) + 50, false);
  }
}

// The type picks one of the set's figures, wrapped to the number there is: type 11 with two
// figures takes figure 1. A set without pictures gives null, so callers must check.
const Sprite* bild_von(const Zuschauer& z) {
  const Zuschauer_Satz* zs = Zuschauer_Satz_Holen(z.Satz);
  if (zs == nullptr || zs->Bilder <= 0) return nullptr;
  return Spielszene_Zuschauer_Bild(z.Satz, z.Typ % std::min(zs->Bilder, ZUSCHAUER_BILDER_MAX), z.Bild);
}

// The wide view shows 320 pixels more on either side of the 640, hence the range from sx - 320 to
// sx + 960. Adding the picture's width keeps a spectator who is cut by the left edge. `bild` must
// not be null.
bool sichtbar(const Spielansicht& a, const Zuschauer& z, const Sprite* bild, int32_t sx, int32_t sy) {
  const int32_t x = z.X + z.Versatz_X, y = z.Y + z.Versatz_Y;
  const int32_t w = bild->breite;
  if (a.Typ == ANSICHT_BREIT) return x + w > sx - 320 && x < sx + 960 && y > sy && z.Y < sy + 480;
  return x + w > sx && x < sx + 640 && y > sy && z.Y < sy + 480;
}

// Draws one piece's spectators in list order and moves them as it goes.
void teil_zeichnen(int slot, Spielfeld& s, int teil) {
  Stadion_Szene& z = szenen[slot];
  const Spielansicht& a = Spielansichten[slot];
  const uint32_t c = static_cast<uint32_t>(s.startzeit);
  const int32_t sx = s.Scroll_Position[0], sy = s.Scroll_Position[1];
  // The seat fronts of a large stand cover the legs of its edge spectators.
  const Sprite* vorn = a.Typ == ANSICHT_VOLL ? Stadion_Vorderbild(slot, teil) : nullptr;
  for (int32_t i = z.Erster[teil]; i < z.Ende[teil] && i < z.Anzahl; ++i) {
    Zuschauer& zu = z.Liste[i];
    const Sprite* bild = bild_von(zu);
    // Who is out of view is not animated either; his times stand still until he is seen again.
    if (bild == nullptr || !sichtbar(a, zu, bild, sx, sy)) continue;
    Wuerfel w{mischen(static_cast<uint32_t>(s.szene_seed), static_cast<uint32_t>(i), c)};
    animieren(zu, w, z.Stufe[teil], s, c);
    // The step may have changed set or picture, so it is fetched again; if the new one is missing,
    // the old one is still drawn.
    if (const Sprite* neu = bild_von(zu)) bild = neu;
    Spielszene_Spieler_Zeichnen(slot, bild, zu.X + zu.Versatz_X, zu.Y + zu.Versatz_Y);
    // A border spectator may have two fronts, but both lie at the same place:
    // drawing the picture once gives the same pixels as drawing it twice.
    if (vorn != nullptr && zu.Rand != 0)
      Spielszene_Sprite_Zeichnen(vorn, slot, zu.X + zu.Versatz_X, zu.Y + zu.Versatz_Y);
  }
}

// The advertising boards of each piece: one straight run from the first
// position, the k-th board a step further, each showing the board number
// stored in its board slot of the match.
struct Banden_Lauf {
  uint8_t anzahl;
  uint8_t gruppe;  // 0 A (the run falls to the right), 1 B (rises)
  // Indices into the match's banden_bild. Eight is the longest run (piece 20), and the buffer in
  // Stadion_Deko_Zeichnen has the same size.
  uint8_t slot[8];
  int16_t x, y, dx, dy;
};
// clang-format off
constexpr Banden_Lauf kBanden[STADION_TEILE] = {
    {4, 1, {2, 3, 4, 4}, 347, 95, 132, -33},
    {2, 0, {5, 5}, 990, -4, 132, 33},
    {5, 0, {5, 6, 7, 8, 9}, 1254, 62, 132, 33},
    {4, 0, {10, 11, 12, 13}, 1914, 227, 132, 33},
    {2, 0, {12, 13}, 2178, 293, 132, 33},
    {2, 1, {4, 5}, 2179, 488, 132, -33},
    {3, 1, {0, 0, 1}, -49, 194, 132, -33},
    {1, 0, {5}, -53, 322, 0, 0},
    {4, 0, {5, 6, 7, 8}, 79, 355, 132, 33},
    {4, 0, {9, 10, 11, 12}, 607, 487, 132, 33},
    {3, 0, {12, 13, 13}, 1003, 586, 132, 33},
    {5, 1, {0, 0, 1, 2, 3}, 1519, 653, 132, -33},
    {2, 1, {3, 4}, 86, 292, -132, 33},
    {3, 0, {3, 4, 5}, 217, 522, -132, -33},
    {5, 1, {12, 11, 10, 9, 8}, 1010, 61, -132, 33},
    {4, 1, {7, 6, 5, 5}, 350, 226, -132, 33},
    {3, 1, {13, 13, 12}, 1274, -5, -132, 33},
    {4, 0, {0, 0, 1, 2}, 1521, -4, 132, 33},
    {3, 1, {0, 0, 1}, 997, 652, 132, -33},
    {4, 0, {0, 0, 1, 2}, 745, 654, -132, -33},
    {8, 1, {2, 3, 4, 5, 6, 7, 8, 9}, 1393, 553, 132, -33},
    {0, 0, {}, 0, 0, 0, 0},
    {0, 0, {}, 0, 0, 0, 0},
    {3, 0, {3, 4, 4}, 2049, 128, 132, 33},
};
// clang-format on

}  // namespace

// Writes the boards of a piece to `aus`, at most `max`, and returns their number; invalid
// arguments give 0. Every view but the full one halves the positions: board 2 of piece 0 lies at
// 347 + 264 = 611, 95 - 66 = 29, and halved at 305, 14.
int Stadion_Banden(int teil, int32_t typ, Stadion_Bande* aus, int max) {
  if (teil < 0 || teil >= STADION_TEILE || typ < ANSICHT_VOLL || typ > ANSICHT_VIERTEL || aus == nullptr) return 0;
  const Banden_Lauf& l = kBanden[teil];
  const bool halb = typ != ANSICHT_VOLL;
  int n = 0;
  for (int k = 0; k < l.anzahl && n < max; ++k, ++n) {
    const int32_t x = l.x + k * l.dx, y = l.y + k * l.dy;
    Stadion_Bande& b = aus[n];
    b.x = halb ? x / 2 : x;
    b.y = halb ? y / 2 : y;
    b.gruppe = l.gruppe;
    b.slot = l.slot[k];
    // -1 means that the number comes from the board slot; a value from 0 up is a fixed picture
    // that bypasses slot and group.
    b.fest = -1;
    if (halb && teil == 12) b.slot = 0;
    if (halb && teil == 7) b.fest = 0;
  }
  return n;
}

void Stadion_Deko_Zeichnen(int slot, Spielfeld* s, int teil) {
  if (slot < 0 || slot >= SPIELANSICHTEN || s == nullptr) return;
  // Changes the match itself: an entry of 0 becomes 2 for good, so picture 0 only ever appears
  // here through a fixed board.
  for (int32_t& n : s->banden_bild)
    if (n == 0) n = 2;
  const int32_t typ = Spielansichten[slot].Typ;
  Stadion_Bande banden[8];
  const int anzahl = Stadion_Banden(teil, typ, banden, 8);
  for (int i = 0; i < anzahl; ++i) {
    const Stadion_Bande& b = banden[i];
    const int32_t n = b.fest >= 0 ? b.fest : s->banden_bild[b.slot];
    // A number outside the sixteen pictures of a group shows no board.
    if (n < 0 || n >= WERBUNG_BILDER / 2) continue;
    // Group B follows sixteen after group A: number 5 is picture 5 in A and 21 in B. A fixed
    // number is used as it stands.
    const Sprite* bild = Spielszene_Werbung_Bild(typ != ANSICHT_VOLL, b.fest >= 0 ? n : n + 16 * b.gruppe);
    Spielszene_Sprite_Zeichnen(bild, slot, b.x, b.y);
  }
}

// Needs the scene from Spielszene_Hintergrund_Bauen. It also advances the crowd's animation, so it
// is more than a repaint.
void Stadion_Zeichnen(int slot, Spielfeld* s) {
  if (slot < 0 || slot >= SPIELANSICHTEN || s == nullptr) return;
  const Spielansicht& a = Spielansichten[slot];
  const bool gedreht = s->Ansicht_Gedreht != 0;
  bool sicht[STADION_SEKTOREN];
  // The test knows only a window 640 wide, so the wide view draws every sector instead of asking.
  for (int k = 0; k < STADION_SEKTOREN; ++k) sicht[k] = a.Typ == ANSICHT_BREIT || Stadion_Sektor_Sichtbar(s, k);
  // Far stands first, then the near ones that cover them. A negative entry
  // -(p + 1) draws the boards of piece p, the others its spectators.
  constexpr int X = 99;  // nothing
  // Indexed by direction and sector. The extra one in the negative entries is needed because piece
  // 0 has no negative number: -1 means its boards, -6 those of piece 5.
  static constexpr int kErste[2][STADION_SEKTOREN][4] = {
      {{0, 1, -1, -2}, {2, 3, -3, -4}, {-6, -5, X, X}, {6, -7, -8, X}, {-9, -10, X, X}, {-11, -12, X, X}},
      {{16, 17, -17, -18}, {14, 15, -15, -16}, {13, -13, -14, X}, {23, -24, X, X}, {-21, -22, X, X}, {-19, -20, X, X}},
  };
  // The far sectors 0 and 1 are empty here, as the first pass has drawn them completely.
  static constexpr int kZweite[2][STADION_SEKTOREN][4] = {
      {{X, X, X, X}, {X, X, X, X}, {4, 5, X, X}, {7, X, X, X}, {8, 9, X, X}, {10, 11, X, X}},
      {{X, X, X, X}, {X, X, X, X}, {12, X, X, X}, {22, X, X, X}, {20, 21, X, X}, {18, 19, X, X}},
  };
  // All sectors finish the first pass before the second begins; one pass per sector would let a
  // far stand or a board paint over a near crowd.
  for (const auto* liste : {kErste[gedreht], kZweite[gedreht]})
    for (int k = 0; k < STADION_SEKTOREN; ++k) {
      if (!sicht[k]) continue;
      // The second pass lays a large near stand's structure under its crowd.
      int32_t x = 0, y = 0;
      if (liste == kZweite[gedreht] && a.Typ == ANSICHT_VOLL && gross_bild[slot][k] != nullptr &&
          Stadion_Gross_Ort(k, gedreht, nullptr, &x, &y))
        Spielszene_Sprite_Zeichnen(gross_bild[slot][k], slot, x, y);
      for (int teil : liste[k]) {
        if (teil == X) continue;
        if (teil < 0)
          Stadion_Deko_Zeichnen(slot, s, -teil - 1);
        else
          teil_zeichnen(slot, *s, teil);
      }
    }
}
