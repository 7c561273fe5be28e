/*
 * Changes 15- and 16-bit pictures channel by channel, and builds and uses trapezoid masks.
 * Filtering and tinting split the pixels into three byte planes, compute on them and merge them
 * back; light, colour replacement and frames work on the pixels directly. Several in-place
 * operations go through a working surface, which for the screen page is a copy written back when
 * the object goes out of scope, so results must be in it by then. Trapezoids are rasterised into a
 * masked bitmap of their bounding box, and tinting and light maps read only its mask.
 */
#include "graphics/grafik_filter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/screen.h"
#include "graphics/zeilen.h"

namespace {

constexpr int32_t WEICH[9] = {3, 13, 3, 13, 16, 13, 3, 13, 3};

bool hat_farbkanaele(const Bitmap* b) { return b && !b->gepackt && (b->bits == 15 || b->bits == 16); }

uint16_t* pixel_16(Bitmap* b) { return reinterpret_cast<uint16_t*>(b->pixel); }
const uint16_t* pixel_16(const Bitmap* b) { return reinterpret_cast<const uint16_t*>(b->pixel); }

std::size_t flaeche(const Bitmap* b) {
  return static_cast<std::size_t>(b->breite) * static_cast<std::size_t>(b->hoehe);
}

// The width must match exactly because split and merge run through pixels and planes with one
// common index. Extra rows below are allowed and lie outside the count passed on.
bool ebene_passt(const Bitmap* ebene, const Bitmap* b) {
  return ebene && ebene->bits == 8 && !ebene->gepackt && ebene->breite == b->breite && ebene->hoehe >= b->hoehe;
}

// The pixels an operation changes in place: the bitmap itself, or for the
// screen page a copy of the rectangle that goes back through the blits (and so
// onto the display) when the work is done.
class Arbeitsflaeche {
 public:
  // An ordinary bitmap is used whole, with offsets 0, not cut to the rectangle. For the screen
  // page the copy holds the rectangle alone, so a rectangle at x 100 gets offset -100 and target
  // column 105 is column 5 of bild().
  Arbeitsflaeche(Bitmap* ziel, int32_t x, int32_t y, int32_t breite, int32_t hoehe)
      : ziel_(ziel), x_(x), y_(y), w_(breite), h_(hoehe) {
    if (!Screen_Ist_Speicherseite(ziel)) {
      bild_ = ziel;
      return;
    }
    kopie_ = Bitmap_Anlegen(breite, hoehe, ziel->bits);
    if (kopie_) Bitmap_Blit(ziel, x, y, breite, hoehe, kopie_, 0, 0);
    bild_ = kopie_;
    ox_ = -x, oy_ = -y;
  }
  // Writes back on every way out, also when an operation gives up after construction; the copy is
  // then unchanged and puts the same pixels back. The caller's bitmap is never freed here.
  ~Arbeitsflaeche() {
    if (kopie_ == nullptr) return;
    Bitmap_Blit(kopie_, 0, 0, w_, h_, ziel_, x_, y_);
    Bitmap_Befreien(kopie_);
  }
  Arbeitsflaeche(const Arbeitsflaeche&) = delete;
  Arbeitsflaeche& operator=(const Arbeitsflaeche&) = delete;

  // Null when the copy could not be made.
  Bitmap* bild() const { return bild_; }
  // Where a point of the target lies in bild().
  int32_t x(int32_t zx) const { return zx + ox_; }
  int32_t y(int32_t zy) const { return zy + oy_; }

 private:
  Bitmap* ziel_;
  Bitmap* kopie_ = nullptr;
  Bitmap* bild_ = nullptr;
  int32_t x_, y_, w_, h_;
  int32_t ox_ = 0, oy_ = 0;
};

// Three 8-bit planes of one size, freed together.
struct Ebenen {
  // The planes are allocated singly, so some can fail while others exist; da() has to be asked
  // before pixels are touched.
  Bitmap* e[3] = {};
  Ebenen(int32_t breite, int32_t hoehe) {
    for (Bitmap*& b : e) b = Bitmap_Anlegen(breite, hoehe, 8);
  }
  ~Ebenen() {
    for (Bitmap* b : e) Bitmap_Befreien(b);
  }
  Ebenen(const Ebenen&) = delete;
  Ebenen& operator=(const Ebenen&) = delete;
  bool da() const { return e[0] && e[1] && e[2]; }
};

uint8_t kanal(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

// The trapezoid with its top edge first, and its bounding box.
struct Trapez_Box {
  Trapez t;
  int32_t x, y, breite, hoehe;
};

Trapez_Box box_von(const Trapez& eingabe) {
  Trapez_Box b{eingabe, 0, 0, 0, 0};
  Trapez& t = b.t;
  if (t.oben_breite < 0 || t.unten_breite < 0) return b;
  if (t.oben_y > t.unten_y) {
    std::swap(t.oben_x, t.unten_x);
    std::swap(t.oben_y, t.unten_y);
    std::swap(t.oben_breite, t.unten_breite);
  }
  b.x = std::min(t.oben_x, t.unten_x);
  // Computed in 64 bits so that far-off coordinates cannot overflow. Both ends belong to an edge,
  // hence the + 1 below: a top at x 10 with width 20 and a bottom at x 5 with width 30 span 5 to
  // 35, which is 31 columns.
  const int64_t rechts = std::max(int64_t{t.oben_x} + t.oben_breite, int64_t{t.unten_x} + t.unten_breite);
  b.y = t.oben_y;
  const int64_t breite = rechts - b.x + 1, hoehe = int64_t{t.unten_y} - t.oben_y + 1;
  // Anything larger than a picture the game draws is as good as empty.
  if (breite > 0 && breite <= 8192 && hoehe > 0 && hoehe <= 8192)
    b.breite = static_cast<int32_t>(breite), b.hoehe = static_cast<int32_t>(hoehe);
  return b;
}

// Steps from one end to the other with an integer error term and marks both ends. From (0, 0) to
// (4, 2) it marks (0, 0), (1, 1), (2, 1), (3, 2), (4, 2). Nothing checks bounds here, so both ends
// must lie inside the box.
void linie(std::vector<uint8_t>& flaeche_, int32_t w, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  const int32_t dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int32_t sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int32_t fehler = dx + dy;
  for (;;) {
    flaeche_[static_cast<std::size_t>(y0) * w + x0] = 1;
    if (x0 == x1 && y0 == y1) return;
    const int32_t e2 = 2 * fehler;
    if (e2 >= dy) fehler += dy, x0 += sx;
    if (e2 <= dx) fehler += dx, y0 += sy;
  }
}

// The inside of the trapezoid within its box, one byte per point.
std::vector<uint8_t> trapez_innen(const Trapez_Box& b) {
  const int32_t w = b.breite, h = b.hoehe;
  std::vector<uint8_t> innen(static_cast<std::size_t>(w) * h, 0);
  const Trapez& t = b.t;
  const int32_t ol = t.oben_x - b.x, orr = ol + t.oben_breite, ul = t.unten_x - b.x, ur = ul + t.unten_breite;
  // These two lines mark all that the first and last row contain of the shape, which is why the
  // fill below leaves those rows out. With a height of 1 both fall on row 0.
  linie(innen, w, ol, 0, orr, 0);
  linie(innen, w, ul, h - 1, ur, h - 1);
  linie(innen, w, ol, 0, ul, h - 1);
  linie(innen, w, orr, 0, ur, h - 1);
  // Each row between the edges runs from its first to its last side point. A
  // flat side leaves several points in one row; going by the outermost ones
  // keeps such rows whole.
  for (int32_t y = 1; y < h - 1; ++y) {
    uint8_t* zeile = innen.data() + static_cast<std::size_t>(y) * w;
    int32_t erster = -1, letzter = -1;
    for (int32_t x = 0; x < w; ++x)
      if (zeile[x]) {
        if (erster < 0) erster = x;
        letzter = x;
      }
    for (int32_t x = erster; x >= 0 && x <= letzter; ++x) zeile[x] = 1;
  }
  return innen;
}

// Bits count from the lowest of each byte, as Maske_Bit_Setzen writes them: pixel 10 is bit 2 of
// byte 1.
bool maske_gesetzt(const uint8_t* maske, std::size_t n) { return (maske[n / 8] >> (n % 8)) & 1; }

}  // namespace

const Filter_Kern Filter_Weich = {3, 3, WEICH};
const Filter_Kern Filter_Halb = {-1, 1, nullptr};

int Grafik_Ebenen_Trennen(const Bitmap* b, Bitmap* rot, Bitmap* gruen, Bitmap* blau) {
  if (!hat_farbkanaele(b) || !ebene_passt(rot, b) || !ebene_passt(gruen, b) || !ebene_passt(blau, b)) return 0;
  const int32_t n = b->breite * b->hoehe;
  if (b->bits == 16)
    Ebenen_Trennen_565(pixel_16(b), rot->pixel, gruen->pixel, blau->pixel, n);
  else
    Ebenen_Trennen_555(pixel_16(b), rot->pixel, gruen->pixel, blau->pixel, n);
  return 1;
}

int Grafik_Ebenen_Verbinden(Bitmap* b, const Bitmap* rot, const Bitmap* gruen, const Bitmap* blau) {
  if (!hat_farbkanaele(b) || !ebene_passt(rot, b) || !ebene_passt(gruen, b) || !ebene_passt(blau, b)) return 0;
  const int32_t n = b->breite * b->hoehe;
  if (b->bits == 16)
    Ebenen_Verbinden_565(pixel_16(b), rot->pixel, gruen->pixel, blau->pixel, n);
  else
    Ebenen_Verbinden_555(pixel_16(b), rot->pixel, gruen->pixel, blau->pixel, n);
  return 1;
}

int Grafik_Filter(Bitmap* bitmap, const Filter_Kern& kern) {
  if (!hat_farbkanaele(bitmap)) return 0;
  if (kern.breite == -1) {
    if (kern.hoehe < 0) return 0;
  } else if (kern.breite <= 0 || kern.hoehe <= 0 || kern.breite % 2 == 0 || kern.hoehe % 2 == 0 ||
             kern.gewichte == nullptr) {
    return 0;
  }
  const int32_t w = bitmap->breite, h = bitmap->hoehe;
  Arbeitsflaeche arbeit(bitmap, 0, 0, w, h);
  Bitmap* b = arbeit.bild();
  // Separate result planes keep already filtered neighbours out of later sums. The kernel loop
  // never writes the border strip of the result, so its value is the one the new planes start
  // with.
  Ebenen quelle(w, h), ergebnis(w, h);
  if (b == nullptr || !quelle.da() || !ergebnis.da()) return 0;
  Grafik_Ebenen_Trennen(b, quelle.e[0], quelle.e[1], quelle.e[2]);
  for (int k = 0; k < 3; ++k) {
    const uint8_t* q = quelle.e[k]->pixel;
    uint8_t* e = ergebnis.e[k]->pixel;
    if (kern.breite == -1) {
      // Eight shifts already empty a byte, and the cap keeps a larger count from going past the
      // width of int.
      const int schieben = std::min(kern.hoehe, 8);
      for (std::size_t i = 0; i < flaeche(b); ++i) e[i] = static_cast<uint8_t>(q[i] >> schieben);
      continue;
    }
    const int32_t hw = (kern.breite - 1) / 2, hh = (kern.hoehe - 1) / 2;
    for (int32_t y = hh; y < h - hh; ++y)
      for (int32_t x = hw; x < w - hw; ++x) {
        uint32_t wert = 0;
        // The pointer starts at the kernel's top-left neighbour, and the last argument is the
        // distance from the end of one kernel row to the start of the next: 97 for a picture 100
        // wide and a kernel 3 wide.
        Filter_Punkt(&wert, q + static_cast<std::size_t>(y - hh) * w + (x - hw), kern.gewichte, kern.hoehe, kern.breite,
                     w - kern.breite);
        e[static_cast<std::size_t>(y) * w + x] = static_cast<uint8_t>(wert);
      }
  }
  Grafik_Ebenen_Verbinden(b, ergebnis.e[0], ergebnis.e[1], ergebnis.e[2]);
  return 1;
}

void Maske_Bit_Setzen(uint8_t* maske, uint32_t bit) {
  if (maske) maske[bit / 8] = static_cast<uint8_t>(maske[bit / 8] | (1u << (bit % 8)));
}

// Only adds bits: a bit set earlier stays set even if its pixel is 0 now.
int Maske_Aus_Pixeln(Bitmap* b) {
  if (!hat_farbkanaele(b) || b->maske == nullptr) return 0;
  const uint16_t* p = pixel_16(b);
  for (std::size_t i = 0; i < flaeche(b); ++i)
    if (p[i] != 0) Maske_Bit_Setzen(b->maske, static_cast<uint32_t>(i));
  return 1;
}

Bitmap* Trapez_Maske(const Trapez& t, uint32_t farbe, int tiefe) {
  if (tiefe != 8 && tiefe != 15 && tiefe != 16) return nullptr;
  const Trapez_Box box = box_von(t);
  if (box.breite <= 0 || box.hoehe <= 0) return nullptr;
  Bitmap* b = Bitmap_Anlegen_Maske(box.breite, box.hoehe, tiefe);
  if (b == nullptr) return nullptr;
  // The inside is worked out apart from the colour, so that even colour 0
  // gives its mask.
  const std::vector<uint8_t> innen = trapez_innen(box);
  for (std::size_t i = 0; i < innen.size(); ++i) {
    if (!innen[i]) continue;
    if (tiefe == 8)
      b->pixel[i] = static_cast<uint8_t>(farbe);
    else
      pixel_16(b)[i] = static_cast<uint16_t>(farbe);
    Maske_Bit_Setzen(b->maske, static_cast<uint32_t>(i));
  }
  return b;
}

int Grafik_Viereck_Einfaerben(Bitmap* bitmap, const Trapez& t, uint32_t farbe, int32_t gewicht) {
  if (!hat_farbkanaele(bitmap)) return 0;
  const Trapez_Box box = box_von(t);
  // Only the mask of this form is read, so its colour does not matter. Its box is the one computed
  // above from the same trapezoid, which lets box.x and box.y place it.
  Bitmap* form = Trapez_Maske(t, 1, bitmap->bits);
  if (form == nullptr) return 0;
  const int32_t w = form->breite, h = form->hoehe;
  Bitmap* kopie = Bitmap_Anlegen(w, h, bitmap->bits);
  Ebenen ebenen(w, h);
  int ergebnis = 0;
  if (kopie && ebenen.da()) {
    // Outside 0 to 128 one of the two weights below would turn negative.
    const int g = std::clamp(gewicht, 0, 128);
    int fr = 0, fg = 0, fb = 0;
    Grafik_Farbe_Zerlegen(farbe, bitmap->bits, &fr, &fg, &fb);
    const int f[3] = {fr, fg, fb};
    Bitmap_Blit(bitmap, box.x, box.y, w, h, kopie, 0, 0);
    Grafik_Ebenen_Trennen(kopie, ebenen.e[0], ebenen.e[1], ebenen.e[2]);
    for (std::size_t i = 0; i < flaeche(kopie); ++i) {
      if (!maske_gesetzt(form->maske, i)) continue;
      for (int k = 0; k < 3; ++k) {
        uint8_t& c = ebenen.e[k]->pixel[i];
        // Each product is divided on its own: channel 200, colour 40 and weight 32 give 200 x 96 /
        // 128 = 150 plus 40 x 32 / 128 = 10, so 160.
        c = kanal(c * (128 - g) / 128 + f[k] * g / 128);
      }
    }
    Grafik_Ebenen_Verbinden(kopie, ebenen.e[0], ebenen.e[1], ebenen.e[2]);
    Bitmap_Blit(kopie, 0, 0, w, h, bitmap, box.x, box.y);
    ergebnis = 1;
  }
  Bitmap_Befreien(kopie);
  Bitmap_Befreien(form);
  return ergebnis;
}

int Grafik_Lichtmaske_Viereck(Bitmap* licht, const Trapez& t, int32_t wert) {
  if (licht == nullptr || licht->gepackt || licht->bits != 16) return 0;
  const Trapez_Box box = box_von(t);
  Bitmap* form = Trapez_Maske(t, 1, 16);
  if (form == nullptr) return 0;
  auto* eintraege = reinterpret_cast<int16_t*>(licht->pixel);
  for (int32_t j = 0; j < form->hoehe; ++j)
    for (int32_t i = 0; i < form->breite; ++i) {
      const int32_t x = box.x + i, y = box.y + j;
      // Points are clipped one by one, so a trapezoid may hang over any edge of the map.
      if (x < 0 || y < 0 || x >= licht->breite || y >= licht->hoehe) continue;
      if (!maske_gesetzt(form->maske, static_cast<std::size_t>(j) * form->breite + i)) continue;
      int16_t& e = eintraege[static_cast<std::size_t>(y) * licht->breite + x];
      // Overlapping areas add up, and the sum stops at the range ends instead of wrapping: 32000 +
      // 1000 is stored as 32767.
      e = static_cast<int16_t>(std::clamp<int32_t>(e + wert, INT16_MIN, INT16_MAX));
    }
  Bitmap_Befreien(form);
  return 1;
}

int Grafik_Lichtmaske_Anwenden(Bitmap* bild, const Bitmap* licht) {
  if (!hat_farbkanaele(bild) || licht == nullptr || licht->gepackt || licht->bits != 16 ||
      licht->breite != bild->breite || licht->hoehe != bild->hoehe)
    return 0;
  Arbeitsflaeche arbeit(bild, 0, 0, bild->breite, bild->hoehe);
  Bitmap* b = arbeit.bild();
  if (b == nullptr) return 0;
  const auto* eintraege = reinterpret_cast<const int16_t*>(licht->pixel);
  uint16_t* p = pixel_16(b);
  for (std::size_t i = 0; i < flaeche(b); ++i) {
    const int v = eintraege[i];
    // An entry of 0 leaves the pixel bit for bit alone, transparent 0 included. Any other entry
    // makes a 0 visible: with -20 all channels clamp to 0 and the guard below sets blue to 8.
    if (v == 0) continue;
    int r = 0, g = 0, bl = 0;
    Grafik_Farbe_Zerlegen(p[i], b->bits, &r, &g, &bl);
    r = std::clamp(r + v, 0, 255), g = std::clamp(g + v, 0, 255), bl = std::clamp(bl + v, 0, 255);
    if (r < 8 && g < 8 && bl < 8) bl = 8;
    p[i] = static_cast<uint16_t>(Grafik_Farbe_Tiefe(b->bits, r, g, bl));
  }
  return 1;
}

int Bitmap_Farbe_Ersetzen(Bitmap* bitmap, int32_t x, int32_t y, int32_t breite, int32_t hoehe, uint32_t alt,
                          uint32_t neu) {
  // The 64-bit sums keep a huge width or height from wrapping round and passing the test.
  if (bitmap == nullptr || bitmap->gepackt || breite < 0 || hoehe < 0 || x < 0 || y < 0 ||
      int64_t{x} + breite > bitmap->breite || int64_t{y} + hoehe > bitmap->hoehe)
    return 0;
  Arbeitsflaeche arbeit(bitmap, x, y, breite, hoehe);
  Bitmap* b = arbeit.bild();
  if (b == nullptr) return 0;
  for (int32_t j = 0; j < hoehe; ++j)
    for (int32_t i = 0; i < breite; ++i) {
      // On the screen page b is only as large as the rectangle, so both the offsets and the row
      // length have to come from the working surface.
      const std::size_t n = static_cast<std::size_t>(arbeit.y(y + j)) * b->breite + arbeit.x(x + i);
      if (b->bits == 8) {
        if (b->pixel[n] == static_cast<uint8_t>(alt)) b->pixel[n] = static_cast<uint8_t>(neu);
      } else if (pixel_16(b)[n] == static_cast<uint16_t>(alt)) {
        pixel_16(b)[n] = static_cast<uint16_t>(neu);
      }
    }
  return 1;
}

void Bitmap_Null_Zu_Eins(Bitmap* bitmap) {
  if (!hat_farbkanaele(bitmap)) return;
  Arbeitsflaeche arbeit(bitmap, 0, 0, bitmap->breite, bitmap->hoehe);
  Bitmap* b = arbeit.bild();
  if (b == nullptr) return;
  uint16_t* p = pixel_16(b);
  for (std::size_t i = 0; i < flaeche(b); ++i)
    if (p[i] == 0) p[i] = 1;
}

void Bitmap_Rahmen(Bitmap* bitmap, uint8_t wert) {
  if (bitmap == nullptr || bitmap->gepackt || bitmap->breite <= 0 || bitmap->hoehe <= 0) return;
  Arbeitsflaeche arbeit(bitmap, 0, 0, bitmap->breite, bitmap->hoehe);
  Bitmap* b = arbeit.bild();
  if (b == nullptr) return;
  const int32_t w = b->breite, h = b->hoehe;
  auto setzen = [&](int32_t x, int32_t y) {
    const std::size_t n = static_cast<std::size_t>(y) * w + x;
    if (b->bits == 8)
      b->pixel[n] = wert;
    else
      pixel_16(b)[n] = static_cast<uint16_t>(wert | wert << 8);
  };
  for (int32_t x = 0; x < w; ++x) setzen(x, 0), setzen(x, h - 1);
  for (int32_t y = 0; y < h; ++y) setzen(0, y), setzen(w - 1, y);
}

Bitmap* Bitmap_Verkleinern_5(const Bitmap* b) {
  // clang-format off
  static constexpr int GEWICHT[5][5] = {{4, 12, 18, 12, 4},
                                        {12, 22, 36, 22, 12},
                                        {18, 36, 52, 36, 18},
                                        {12, 22, 36, 22, 12},
                                        {4, 12, 18, 12, 4}};
  // clang-format on
  if (b == nullptr || b->gepackt || b->bits != 8 || b->breite < 5 || b->hoehe < 5) return nullptr;
  // Columns and rows left over are dropped: from 23 columns 4 results are made and the last three
  // are not read.
  const int32_t w = b->breite / 5, h = b->hoehe / 5;
  Bitmap* klein = Bitmap_Anlegen(w, h, 8);
  if (klein == nullptr) return nullptr;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      int summe = 0;
      for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i)
          if (b->pixel[static_cast<std::size_t>(y * 5 + j) * b->breite + x * 5 + i]) summe += GEWICHT[j][i];
      // Any non-zero byte counts with its full weight. Only the middle row set gives 18 + 36 + 52
      // + 36 + 18 = 160; the three middle rows give 104 + 160 + 104 = 368, stored as 255.
      klein->pixel[static_cast<std::size_t>(y) * w + x] = static_cast<uint8_t>(std::min(summe, 255));
    }
  return klein;
}
