// The resource containers of the demo installation, written from the catalogue:
// "resf_scr.res" and "werbung.res" in the resource folder, "data.bin" in the
// application folder.
#include "ressourcen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

#include "demogen.h"
#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/resfile.h"
#include "platform/le_bytes.h"
#include "schriften.h"

namespace demo_farben {
// Packs a colour for 16-bit pictures and keeps it clear of the transparent key. Black would pack
// to 0 and vanish from the picture, so it comes back as 1, the same value as kDunkel.
uint16_t rgb(int r, int g, int b) {
  const uint16_t p = static_cast<uint16_t>(Grafik_Farbe_Tiefe(16, r, g, b));
  return p == 0 ? 1 : p;  // 0 is the transparent key
}
const uint16_t kDunkel = 1;
// This colour and the ones below it are computed by a call while the program starts. The order in
// which different source files initialise their globals is not fixed, so a static initialiser
// elsewhere that reads one of them may still see 0. Functions that run after start-up can use them
// freely.
const uint16_t kPanel = rgb(24, 40, 104);
const uint16_t kPanelHell = rgb(56, 80, 156);
const uint16_t kRahmen = rgb(214, 222, 240);
const uint16_t kText = rgb(240, 238, 222);
const uint16_t kGold = rgb(232, 184, 48);
const uint16_t kRot = rgb(208, 44, 44);
}  // namespace demo_farben

namespace {

using namespace demo_farben;

// A 16-bit picture to draw pictograms on; 0 is transparent.
struct Leinwand {
  int w, h;
  std::vector<uint16_t> px;
  Leinwand(int breite, int hoehe) : w(breite), h(hoehe), px(static_cast<std::size_t>(breite) * hoehe, 0) {}

  // The drawing methods below all write through this bounds check, so a shape may hang over the
  // edge and is simply clipped.
  void punkt(int x, int y, uint16_t c) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<std::size_t>(y) * w + x] = c;
  }
  // Outside the picture this reads as transparent. That lets umranden look at all eight neighbours
  // of a border pixel without checks of its own.
  uint16_t lies(int x, int y) const {
    return (x >= 0 && y >= 0 && x < w && y < h) ? px[static_cast<std::size_t>(y) * w + x] : 0;
  }
  void rechteck(int x, int y, int rw, int rh, uint16_t c) {
    for (int j = y; j < y + rh; ++j)
      for (int i = x; i < x + rw; ++i) punkt(i, j, c);
  }
  void rahmen(int x, int y, int rw, int rh, uint16_t c) {
    rechteck(x, y, rw, 1, c);
    rechteck(x, y + rh - 1, rw, 1, c);
    rechteck(x, y, 1, rh, c);
    rechteck(x + rw - 1, y, 1, rh, c);
  }
  // Filled polygon, sampled at pixel centres (even-odd rule).
  void polygon(const std::vector<std::pair<double, double>>& p, uint16_t c) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // The pixel centre is tested, so a corner at a whole number lies between pixels and two
        // shapes that share an edge do not both claim the same column.
        const double px_ = x + 0.5, py = y + 0.5;
        bool innen = false;
        for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
          const auto [xi, yi] = p[i];
          const auto [xj, yj] = p[j];
          // Each edge that crosses the pixel's row to the right of the centre flips the state, and
          // an odd number of crossings means inside. The first half of the condition is false for
          // a horizontal edge, which also keeps yj - yi from being zero in the division.
          if ((yi > py) != (yj > py) && px_ < (xj - xi) * (py - yi) / (yj - yi) + xi) innen = !innen;
        }
        if (innen) punkt(x, y, c);
      }
  }
  void linie(int x0, int y0, int x1, int y1, uint16_t c, int dicke = 1) {
    // The longer axis sets the number of steps, so the line has no gaps. When both ends coincide n
    // is 0; the conditionals below then avoid the division and a single dot is drawn.
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= n; ++i) {
      const int x = x0 + (n ? (x1 - x0) * i / n : 0), y = y0 + (n ? (y1 - y0) * i / n : 0);
      // Each step stamps a square around the point. With thickness 3 it covers x - 1 to x + 1;
      // with thickness 2 it covers x - 1 and x, so even widths lean to the top left.
      rechteck(x - dicke / 2, y - dicke / 2, dicke, dicke, c);
    }
  }
  // A ring of 0 or less fills the whole disc. Otherwise only the outer band of that thickness is
  // painted: radius 8 with ring 2.5 covers distances 5.5 to 8 and leaves the middle as it was.
  void kreis(double cx, double cy, double r, uint16_t c, double ring = 0) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
        if (d <= r && (ring <= 0 || d >= r - ring)) punkt(x, y, c);
      }
  }
  // A one-pixel dark outline around everything drawn, so that the pictogram
  // reads on light and dark screens alike.
  void umranden() {
    // The outline is written into a copy while the neighbours are read from the untouched picture.
    // Writing in place would let fresh outline pixels count as ink for the pixels scanned after
    // them. Ink that is already kDunkel gets no outline of its own.
    std::vector<uint16_t> neu = px;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        if (lies(x, y) != 0) continue;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (lies(x + dx, y + dy) != 0 && lies(x + dx, y + dy) != kDunkel)
              neu[static_cast<std::size_t>(y) * w + x] = kDunkel;
      }
    px = std::move(neu);
  }
};

// The pointer's hot spot is its top-left pixel: arrows and fingers point there.
void pfeil(Leinwand& l, uint16_t fuellung = kText) {
  // The tip starts at (1, 1) and leaves row 0 and column 0 for the outline. In the first row, at
  // height 1.5, the slanted edge lies at x = 1.55, so pixel (1, 1) with its centre at 1.5 is
  // inked, and umranden then reaches (0, 0), the hot spot.
  l.polygon({{1, 1}, {1, 17}, {5, 13}, {8.5, 20}, {11, 19}, {7.5, 12}, {13, 12}}, fuellung);
}

void hand(Leinwand& l) {
  l.rechteck(1, 1, 4, 12, kText);  // the pointing finger
  l.rechteck(5, 7, 3, 5, kText);   // the folded fingers
  l.rechteck(8, 8, 3, 4, kText);
  l.rechteck(11, 9, 3, 4, kText);
  l.rechteck(1, 11, 13, 8, kText);       // palm
  l.rechteck(3, 19, 9, 3, kText);        // wrist
  l.rechteck(2, 21, 11, 2, kPanelHell);  // cuff
  // These short strokes come last because they part the fingers on top of the areas painted above.
  l.linie(5, 11, 5, 9, kRahmen);
  l.linie(8, 11, 8, 10, kRahmen);
}

void sanduhr(Leinwand& l, int x, int y, int s, bool sand_unten) {
  // The glass is three quarters as wide as it is high. For s = 22 that gives w = 16.5 and gold
  // bars 18 pixels wide, one pixel or less beyond the glass on either side.
  const double w = s * 0.75;
  l.rechteck(x, y, static_cast<int>(w) + 2, 2, kGold);
  l.rechteck(x, y + s - 2, static_cast<int>(w) + 2, 2, kGold);
  const double mx = x + 1 + w / 2, oben = y + 2, unten = y + s - 2, mitte = y + s / 2.0;
  // The six corners run clockwise around the outline and leave a waist 1.6 units wide, so the
  // glass stays connected in the middle when it is sampled at pixel centres.
  l.polygon(
      {{x + 1.0, oben}, {x + 1 + w, oben}, {mx + 0.8, mitte}, {x + 1 + w, unten}, {x + 1.0, unten}, {mx - 0.8, mitte}},
      kRahmen);
  // Only the place of the heap changes: a triangle standing on the floor with its tip at the
  // waist, or one hanging from the top down to it. The trickle drawn afterwards is the same for
  // both.
  if (sand_unten)
    l.polygon({{mx, mitte + 1}, {x + 1.5 + w * 0.85, unten}, {x + 1.5 + w * 0.15 - 1, unten}}, kGold);
  else
    l.polygon({{x + 1.5 + w * 0.15, oben + 1}, {x + w * 0.85 + 0.5, oben + 1}, {mx, mitte - 1}}, kGold);
  l.linie(static_cast<int>(mx), static_cast<int>(mitte), static_cast<int>(mx), static_cast<int>(unten) - 1, kGold);
}

void menue(Leinwand& l, int x, int y) {
  l.rechteck(x, y, 13, 12, kPanel);
  l.rahmen(x, y, 13, 12, kRahmen);
  // The rows land at offsets 3, 5 and 8, because i / 2 adds one pixel before the last. The gold
  // first row reads as the chosen entry, and the shorter second row keeps the bars from looking
  // like a solid block.
  for (int i = 0; i < 3; ++i) l.rechteck(x + 3, y + 3 + 2 * i + i / 2, i == 1 ? 5 : 7, 1, i == 0 ? kGold : kText);
}

void kreuz_pfeile(Leinwand& l, int cx, int cy, int r) {
  l.linie(cx - r, cy, cx + r, cy, kGold, 2);
  l.linie(cx, cy - r, cx, cy + r, kGold, 2);
  // The arrow heads scale with the arms, and their tips reach one unit past them. With r = 10 the
  // heads are 4.5 units deep before that extra unit, so a cross centred at 12 spans 1 to 23.
  const double d = r * 0.45;
  l.polygon({{cx - r - 1.0, cy + 0.0}, {cx - r + d, cy - d}, {cx - r + d, cy + d}}, kGold);
  l.polygon({{cx + r + 1.0, cy + 0.0}, {cx + r - d, cy - d}, {cx + r - d, cy + d}}, kGold);
  l.polygon({{cx + 0.0, cy - r - 1.0}, {cx - d, cy - r + d}, {cx + d, cy - r + d}}, kGold);
  l.polygon({{cx + 0.0, cy + r + 1.0}, {cx - d, cy + r - d}, {cx + d, cy + r - d}}, kGold);
}

void haken(Leinwand& l, int x, int y) {
  l.linie(x, y + 6, x + 4, y + 10, kGold, 3);
  l.linie(x + 4, y + 10, x + 12, y + 1, kGold, 3);
}

// Turns a finished canvas into the payload of a picture entry. The pixels go out row by row from
// the top, low byte first, and they must all be appended before packing, which works on g as it
// then stands.
Resf_Bytes als_grafik(const Leinwand& l, bool packen) {
  Resf_Grafik g;
  g.breite = l.w;
  g.hoehe = l.h;
  g.tiefe = 16;
  for (uint16_t p : l.px) Le16_Anhaengen(g.daten, p);
  // Pointers are copied at load, so they must not stay packed in memory.
  if (packen) Resf_Grafik_Packen(g, RESF_METHODE_LZ_RUECKWAERTS, false);
  return Resf_Grafik_Payload(g);
}

// The 20 mouse pointers, selected by the screens by number (pointer n is
// resource 6213 + n): 0 normal, 1 busy, 5 wait, 6/7/8 click, click with
// context menu, context menu, 10/12/13/14 the same with dragging, 15 special
// icons, 17 end of turn, 18 drop accepted, 19 nothing under the mouse.
Resf_Bytes mauszeiger(const Demo_Ressource& r) {
  // The canvas takes its size from the catalogue entry, while the coordinates below are fixed and
  // laid out for 32 by 32. A smaller entry would clip the badges at the lower right.
  Leinwand l(r.breite, r.hoehe);
  switch (r.variante) {
    case 0: pfeil(l); break;
    case 1:
      pfeil(l);
      sanduhr(l, 15, 13, 14, false);
      break;
    case 2: sanduhr(l, 1, 1, 22, true); break;
    case 3:  // text entry
      l.rechteck(4, 3, 2, 18, kText);
      l.rechteck(1, 1, 8, 2, kText);
      l.rechteck(1, 21, 8, 2, kText);
      break;
    case 4: kreuz_pfeile(l, 12, 12, 10); break;
    case 5: sanduhr(l, 1, 1, 22, false); break;
    case 6: hand(l); break;
    case 7:
      // The order of the calls is the stacking order: the hand or arrow comes first, and the menu,
      // cross or sign is painted over it.
      hand(l);
      menue(l, 16, 16);
      break;
    case 8:
      pfeil(l);
      menue(l, 15, 14);
      break;
    case 9:  // warning
      pfeil(l);
      l.polygon({{22, 13}, {30, 28}, {14, 28}}, kRot);
      l.rechteck(21, 18, 2, 6, kText);
      l.rechteck(21, 25, 2, 2, kText);
      break;
    case 10:
      pfeil(l);
      kreuz_pfeile(l, 21, 21, 7);
      break;
    case 11:  // add
      pfeil(l);
      l.rechteck(20, 14, 3, 13, kGold);
      l.rechteck(15, 19, 13, 3, kGold);
      break;
    case 12:
      hand(l);
      kreuz_pfeile(l, 22, 22, 7);
      break;
    case 13:
      pfeil(l);
      menue(l, 14, 12);
      kreuz_pfeile(l, 25, 25, 5);
      break;
    case 14:
      hand(l);
      menue(l, 15, 9);
      kreuz_pfeile(l, 25, 25, 5);
      break;
    case 15:  // magnifier: a picture to look at more closely
      l.kreis(9, 9, 8, kRahmen, 2.5);
      // The lens has exactly the radius the ring leaves open, 8 - 2.5 = 5.5, so glass and rim meet
      // without a gap.
      l.kreis(9, 9, 5.5, kPanelHell);
      l.linie(15, 15, 23, 23, kGold, 3);
      break;
    case 16:  // refused
      pfeil(l);
      l.linie(16, 15, 27, 26, kRot, 3);
      l.linie(27, 15, 16, 26, kRot, 3);
      break;
    case 17:  // end the turn: onwards
      pfeil(l);
      l.polygon({{15, 13}, {29, 20.5}, {15, 28}}, kGold);
      l.rechteck(13, 13, 2, 15, kGold);
      break;
    case 18:  // drop accepted
      pfeil(l);
      l.rechteck(14, 14, 15, 14, kPanel);
      l.rahmen(14, 14, 15, 14, kRahmen);
      haken(l, 15, 15);
      break;
    case 19:
      pfeil(l, kPanelHell);
      // A lighter patch inside the blue arrow makes it look hollow, which sets it apart from the
      // normal pointer of the same shape.
      l.polygon({{3, 5}, {3, 12}, {7, 9}}, kRahmen);
      break;
    default: pfeil(l);
  }
  // This has to follow all the drawing, since it outlines whatever is on the canvas at that
  // moment, badges included.
  l.umranden();
  return als_grafik(l, true);
}

// Advertising boards: deep blue panels with a light frame and a gold band.
Resf_Bytes bande(const Demo_Ressource& r) {
  Leinwand l(r.breite, r.hoehe);
  l.rechteck(0, 0, l.w, l.h, kPanel);
  l.rahmen(0, 0, l.w, l.h, kRahmen);
  l.rahmen(1, 1, l.w - 2, l.h - 2, kPanelHell);
  // The variant shifts the gold band and adds bars, so that the boards can be told apart. At
  // height 40 band is 13: variant 0 has its band at row 13 and five bars at row 27, variant 2 has
  // its band at row 17 and seven bars, the last starting at x = 120.
  const int band = l.h / 3;
  l.rechteck(4, band + r.variante * 2, l.w - 8, 3, kGold);
  for (int i = 0; i < 5 + r.variante; ++i) l.rechteck(12 + i * 18, l.h - band, 10, 3, kText);
  return als_grafik(l, true);
}

// The shared palette (6-bit components): the house colours first, then a ramp.
Resf_Bytes palette(const Demo_Ressource&) {
  Resf_Bytes p(768, 0);
  const uint16_t haus[] = {kDunkel, kPanel, kPanelHell, kRahmen, kText, kGold, kRot};
  for (int i = 0; i < 256; ++i) {
    // The grey ramp runs from 0 to 63. Entries 1 to 7 would hold only 0 or 1 there, so giving them
    // to the house colours costs the ramp almost nothing.
    int r = i / 4, g = i / 4, b = i / 4;
    if (i >= 1 && i <= 7) {
      int rr = 0, gg = 0, bb = 0;
      Grafik_Farbe_Zerlegen(haus[i - 1], 16, &rr, &gg, &bb);
      r = rr / 4, g = gg / 4, b = bb / 4;
    }
    p[3 * i] = static_cast<uint8_t>(r), p[3 * i + 1] = static_cast<uint8_t>(g), p[3 * i + 2] = static_cast<uint8_t>(b);
  }
  return Resf_Palette_Payload(p);
}

// The list lives inside a function so that it is created on the first call. Registrations run
// during start-up in several source files in no fixed order, and a plain global might not exist
// yet when the first one arrives.
std::vector<void (*)(std::vector<Demo_Ressource>&)>& katalog_teile() {
  static std::vector<void (*)(std::vector<Demo_Ressource>&)> teile;
  return teile;
}

// Parts registered elsewhere come first, in whatever order they signed up. Entries are placed in
// their containers by number, so nothing may depend on their position in this vector.
std::vector<Demo_Ressource> katalog_bauen() {
  std::vector<Demo_Ressource> k;
  for (auto teil : katalog_teile()) teil(k);
  // clang-format off
  static const char* const kZeiger[20] = {
      "pointer: arrow",          "pointer: arrow, hourglass", "pointer: hourglass running", "pointer: text cursor",
      "pointer: move cross",     "pointer: hourglass (wait)", "pointer: hand (click)",      "pointer: hand and menu",
      "pointer: arrow and menu", "pointer: arrow, warning",   "pointer: arrow, drag cross", "pointer: arrow, plus",
      "pointer: hand, drag",     "pointer: menu, drag",       "pointer: hand, menu, drag",  "pointer: magnifier",
      "pointer: arrow, refused", "pointer: end of turn",      "pointer: drop accepted",     "pointer: hollow arrow (nothing under it)"};
  // clang-format on
  for (int i = 0; i < 20; ++i)
    k.push_back({6213 + i, Demo_Container::Resf_Scr, RESF_GRAFIK, 32, 32, kZeiger[i], &mauszeiger, i});
  // The 17 font slots; the recipe says what each is for.
  for (int i = 0; i < FONT_SLOTS; ++i)
    k.push_back({FONT_RESOURCE_ERSTE + i, Demo_Container::Resf_Scr, RESF_FONT, 0, 0, Demo_Font_Zweck(i),
                 &Demo_Font_Payload, i});
  k.push_back({24, Demo_Container::Data_Bin, RESF_PALETTE, 0, 0, "house palette", &palette, 0});
  for (int i = 0; i < 3; ++i)
    k.push_back({i, Demo_Container::Werbung, RESF_GRAFIK, 240, 40, "advertising board", &bande, i});
  return k;
}

// Boards count from 0 in their own container, so board 2 sits at index 2. The other two containers
// use the game's numbers less a fixed offset; a number below that offset turns negative, and the
// writing step rejects it.
int index_von(const Demo_Ressource& r) {
  return r.container == Demo_Container::Werbung ? r.nummer : r.nummer - RESFILE_NUMMER_VERSATZ;
}

}  // namespace

// Only the function pointer is stored here; the function itself runs later, when the catalogue is
// built.
Demo_Katalog_Teil::Demo_Katalog_Teil(void (*eintragen)(std::vector<Demo_Ressource>& katalog)) {
  katalog_teile().push_back(eintragen);
}

// The catalogue is built once, on the first call, and then stays as it is. A call before all
// static registrations have run would therefore leave the later parts out for good.
const std::vector<Demo_Ressource>& Demo_Katalog() {
  static const std::vector<Demo_Ressource> katalog = katalog_bauen();
  return katalog;
}

// Makes every payload first and writes files only afterwards, so an error in the catalogue or in a
// recipe leaves all three containers unwritten. The writes are chained, and the first one that
// fails skips the rest and fails the step.
DEMOGEN_SCHRITT(2, "resource containers")(const Demo_Ziel& ziel) {
  Resf_Schreiber scr, data, werbung;
  // Screens are drawn on separate branches of work; two pictures given the
  // same number would silently replace one another, so the generator stops.
  std::set<std::pair<int, int32_t>> vergeben;
  for (const Demo_Ressource& r : Demo_Katalog()) {
    // The key pairs the container with the number, because the same number may be used once in
    // each container.
    if (!vergeben.insert({static_cast<int>(r.container), r.nummer}).second) {
      std::fprintf(stderr, "veltra_demogen: resource %d (%s) is given twice\n", r.nummer, r.rezept);
      return false;
    }
    Resf_Schreiber& w = r.container == Demo_Container::Resf_Scr   ? scr
                        : r.container == Demo_Container::Data_Bin ? data
                                                                  : werbung;
    const int index = index_von(r);
    if (index < 0) {
      std::fprintf(stderr, "veltra_demogen: resource %d has no place in its container\n", r.nummer);
      return false;
    }
    Resf_Bytes payload = r.bauen(r);
    // An empty payload is how a recipe reports failure, for example when a font file cannot be
    // read. Only entries of kind RESF_LEER may be empty.
    if (payload.empty() && r.art != RESF_LEER) {
      std::fprintf(stderr, "veltra_demogen: resource %d (%s) could not be made\n", r.nummer, r.rezept);
      return false;
    }
    w.Setzen(static_cast<uint32_t>(index), r.art, std::move(payload));
  }
  return Demo_Datei_Schreiben(ziel.app + "/resfile/resf_scr.res", scr.Bauen()) &&
         Demo_Datei_Schreiben(ziel.app + "/data.bin", data.Bauen()) &&
         Demo_Datei_Schreiben(ziel.app + "/resfile/werbung.res", werbung.Bauen());
}
