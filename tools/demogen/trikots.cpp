// Kits and crests: the three shirt shapes of the line-up screens (resources
// 139, 212 and 328 of "resf_scr.res"), the hundred shirt number pictures
// (1838-1937, run-length sprites) and the clubs' crests (5530 + crest number;
// 598 is the empty crest, 599 the one for numbers beyond the clubs').
#include <string>
#include <vector>

#include "demo_gesicht.h"
#include "demo_liga.h"
#include "graphics/bitmap.h"
#include "graphics/sprite.h"
#include "maler.h"
#include "graphics/resf_schreiber.h"
#include "graphics/resfile.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;

// The shirt's own colour, which the game replaces by the club's: it reads it
// from the shape's centre pixel.
const uint16_t kHemdGrau = 0x8410;
const uint16_t kBesatz = 0xEF7D;  // collar and cuffs

// Writes each pixel as two bytes, low byte first, so the shirt grey 0x8410 is stored as 10 84.
// Nothing checks the length: `px` must hold w * h pixels, row by row.
Resf_Bytes als_grafik(const std::vector<uint16_t>& px, int w, int h, bool packbar) {
  Resf_Grafik g;
  g.breite = w, g.hoehe = h;
  for (uint16_t p : px) g.daten.push_back(static_cast<uint8_t>(p)), g.daten.push_back(static_cast<uint8_t>(p >> 8));
  Resf_Grafik_Packen(g, RESF_METHODE_LZ_RUECKWAERTS, packbar);
  return Resf_Grafik_Payload(g);
}

// A shirt with short sleeves; `laenge` stretches the body (shape 328).
void hemd(Demo_Maler& m, double oben, double unten) {
  // The outline mirrors about x = 16. Neck, sleeves and armpits hang at fixed distances from
  // `oben`; only the hem follows `unten`, so a longer shirt grows below the armpits alone.
  m.polygon({{11, oben},
             {13.5, oben + 2},
             {18.5, oben + 2},
             {21, oben},
             {27, oben + 2},
             {32, oben + 8},
             {28.5, oben + 13},
             {25.5, oben + 10.5},
             {25.5, unten},
             {6.5, unten},
             {6.5, oben + 10.5},
             {3.5, oben + 13},
             {0, oben + 8},
             {5, oben + 2}},
            kHemdGrau);
  // The collar is a V-shaped band laid over the body, so it has to be painted after it.
  m.polygon({{11, oben},
             {13.5, oben + 2},
             {16, oben + 5},
             {18.5, oben + 2},
             {21, oben},
             {19, oben},
             {16, oben + 3},
             {13, oben}},
            kBesatz);
  m.linie(0.8, oben + 8.6, 3.6, oben + 12.6, 1.2, kBesatz);
  m.linie(31.2, oben + 8.6, 28.4, oben + 12.6, 1.2, kBesatz);
}

// The shape is chosen by the resource number, not by `variante`, which is 0 for all three entries.
Resf_Bytes trikot_form(const Demo_Ressource& r) {
  Demo_Maler m(r.breite, r.hoehe);
  if (r.nummer == 328) {
    hemd(m, 3, r.hoehe);
  } else {
    hemd(m, 1, r.hoehe);
    if (r.nummer == 212) {  // the marking shirt: gold yoke and side panels
      // Only pixels still in the shirt's grey turn gold, which spares the collar, the cuffs and
      // the clear surroundings. Yoke and side panels must stay off the centre pixel, because the
      // game reads the replaceable colour there.
      m.flaeche(
          [&](double x, double y) { return y < 6 && m.lies(static_cast<int>(x), static_cast<int>(y)) == kHemdGrau; },
          kGold);
      // The panels run down the body's two edges, x = 6.5 and 25.5, and begin just under the
      // armpits at 1 + 10.5 = 11.5.
      m.rechteck(6.5, 12, 8.5, r.hoehe, kGold);
      m.rechteck(23.5, 12, 25.5, r.hoehe, kGold);
    }
  }
  m.umranden(kDunkel);
  return als_grafik(m.px, m.w, m.h, true);
}

// Digits of the shirt numbers, 5 x 7.
// clang-format off
const char* const kZiffern[10][7] = {
    {"01110", "10001", "10011", "10101", "11001", "10001", "01110"},
    {"00100", "01100", "00100", "00100", "00100", "00100", "01110"},
    {"01110", "10001", "00001", "00010", "00100", "01000", "11111"},
    {"11110", "00001", "00001", "01110", "00001", "00001", "11110"},
    {"00010", "00110", "01010", "10010", "11111", "00010", "00010"},
    {"11111", "10000", "11110", "00001", "00001", "10001", "01110"},
    {"00110", "01000", "10000", "11110", "10001", "10001", "01110"},
    {"11111", "00001", "00010", "00100", "01000", "01000", "01000"},
    {"01110", "10001", "10001", "01110", "10001", "10001", "01110"},
    {"01110", "10001", "10001", "01111", "00001", "00010", "01100"}};
// clang-format on

Resf_Bytes nummer(const Demo_Ressource& r) {
  Demo_Maler m(r.breite, r.hoehe);
  const std::string text = std::to_string(r.variante);
  // Two digits fill columns 1-5 and 7-11 of the 13, a single one is centred in 4-8. That leaves at
  // least one pixel on every side for the dark outline; a third digit would start at column 13,
  // outside the picture.
  int x = text.size() == 1 ? 4 : 1;
  for (char c : text) {
    for (int y = 0; y < 7; ++y)
      for (int i = 0; i < 5; ++i)
        if (kZiffern[c - '0'][y][i] == '1') m.punkt(x + i, 1 + y, kText);
    x += 6;
  }
  m.umranden(kDunkel);
  Bitmap* b = Bitmap_Anlegen(m.w, m.h, 16);
  if (b == nullptr) return {};
  // Copies the pixels in one run, which takes the bitmap's rows to follow each other without
  // padding.
  for (std::size_t i = 0; i < m.px.size(); ++i) reinterpret_cast<uint16_t*>(b->pixel)[i] = m.px[i];
  Sprite* s = Bitmap_Packen(b, 0, 0, m.w, m.h);
  Bitmap_Befreien(b);
  // If packing fails, the payload stays empty.
  Resf_Bytes payload = s != nullptr ? Resf_Sprite_Payload(s, 0, 0) : Resf_Bytes{};
  Sprite_Befreien(s);
  return payload;
}

uint16_t rgb_von(Demo_Farbe f) { return rgb(f.r, f.g, f.b); }

// Corners in a 40 x 40 drawing space, symmetric about x = 20; the painter's `massstab` brings them
// to the picture's size.
const std::vector<std::pair<double, double>> kSchild = {{4, 3},     {36, 3}, {36, 19}, {33, 28},
                                                        {20, 37.5}, {7, 28}, {4, 19}};

Resf_Bytes wappen(const Demo_Ressource& r) {
  return als_grafik(Demo_Wappen_Bild(r.variante, r.breite, r.hoehe), r.breite, r.hoehe, true);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Resf_Scr;
  k.push_back({139, d, RESF_GRAFIK, 32, 34, "shirt shape: plain shirt", &trikot_form, 0});
  k.push_back({212, d, RESF_GRAFIK, 32, 34, "shirt shape: marking shirt", &trikot_form, 0});
  k.push_back({328, d, RESF_GRAFIK, 32, 40, "shirt shape: long shirt", &trikot_form, 0});
  // The variant is the number shown, so 1838 + 7 carries a 7.
  for (int i = 0; i < 100; ++i) k.push_back({1838 + i, d, RESF_SPRITE, 13, 9, "shirt number", &nummer, i});
  // Crest number = team number in the demo team file.
  for (int t = 0; t < Demo_Wappen_Anzahl(); ++t)
    k.push_back({5530 + t, d, RESF_GRAFIK, 40, 40, "club crest", &wappen, t});
  // The negative variants reach Demo_Wappen_Bild as team numbers. The club loop above must stay
  // below 598 crests, or its numbers would run into these two.
  k.push_back({5530 + 598, d, RESF_GRAFIK, 40, 40, "empty crest", &wappen, -1});
  k.push_back({5530 + 599, d, RESF_GRAFIK, 40, 40, "crest of an unknown club", &wappen, -2});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace

std::vector<uint16_t> Demo_Wappen_Bild(int team, int breite, int hoehe) {
  Demo_Maler m(breite, hoehe);
  // The scale comes from the width alone, so the height should match it: the shield's tip lies at
  // 37.5 / 40 of the width.
  m.massstab = breite / 40.0;
  if (team == -1) {  // no crest: the shield's outline only
    m.polygon(kSchild, kPanelHell);
    // A second, untouched copy of the shield serves as mask. Testing neighbours in `m` itself
    // would go wrong, since pixels cleared earlier would count as outside.
    Demo_Maler innen(breite, hoehe);
    innen.massstab = m.massstab;
    innen.polygon(kSchild, 1);
    // A pixel is cleared when its four neighbours all lie in the shield, which leaves a thin edge.
    // The loops skip the picture's border so that every neighbour exists.
    for (int y = 1; y < hoehe - 1; ++y)
      for (int x = 1; x < breite - 1; ++x)
        if (innen.lies(x - 1, y) && innen.lies(x + 1, y) && innen.lies(x, y - 1) && innen.lies(x, y + 1))
          m.at(x, y) = 0;
    return m.px;
  }
  // Only -1 has returned by now; any other negative team gets the two greys and, through case 5
  // below, no pattern.
  const Demo_Vereinsfarben f = team >= 0 ? Demo_Farben_Von(team)
                                         : Demo_Vereinsfarben{{150, 150, 155}, {90, 90, 96}, {}, {}};
  const uint16_t erste = rgb_von(f.hemd), zweite = rgb_von(f.zweite);
  m.polygon(kSchild, kGold);
  Demo_Maler feld(breite, hoehe);
  feld.massstab = m.massstab;
  std::vector<std::pair<double, double>> innen;
  // Shrinks the shield towards (20, 19) so that a gold rim shows around it: the corner (4, 3)
  // moves to (6.24, 5.24).
  for (auto [x, y] : kSchild) innen.push_back({20 + (x - 20) * 0.86, 19 + (y - 19) * 0.86});
  feld.polygon(innen, erste);
  auto im_feld = [&](double x, double y) { return Demo_Maler::in_polygon(innen, x, y); };
  // The pattern repeats every five teams; team 7 gets case 2. Each one is bounded by `im_feld`, or
  // it would spill over the gold rim.
  switch (team < 0 ? 5 : team % 5) {
    case 0: feld.flaeche([&](double x, double y) { return im_feld(x, y) && x >= 20; }, zweite); break;
    case 1: feld.flaeche([&](double x, double y) { return im_feld(x, y) && y >= 14 && y < 21; }, zweite); break;
    case 2:
      // A diagonal band from the upper left corner: (20, 19) gives |16 - 16| = 0 and is inside,
      // (27, 19) gives 7 and is not.
      feld.flaeche([&](double x, double y) { return im_feld(x, y) && std::abs((x - 4) - (y - 3)) < 5; }, zweite);
      break;
    case 3:
      feld.flaeche(
          [&](double x, double y) {
            // A chevron with its point up at (20, 12), falling 0.75 per unit to either side: at x
            // = 28 the band covers y from 18 to below 24.
            const double spitze = 12 + std::abs(x - 20) * 0.75;
            return im_feld(x, y) && y >= spitze && y < spitze + 6;
          },
          zweite);
      break;
    // Quarters: the second colour fills the upper left and lower right, where both comparisons
    // agree.
    case 4: feld.flaeche([&](double x, double y) { return im_feld(x, y) && (x < 20) == (y < 19); }, zweite); break;
    default: break;
  }
  // A gold ball in the upper field.
  feld.ellipse(20, 10.5, 3.2, 3.2, kGold);
  feld.ellipse(20, 10.5, 1.2, 1.2, kDunkel);
  // The field goes on top of the gold shield before the outline is drawn, so the outline is taken
  // from the finished crest.
  m.ueber(feld);
  m.umranden(kDunkel);
  return m.px;
}
