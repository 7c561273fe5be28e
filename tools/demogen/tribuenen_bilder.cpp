// The stands around the pitch of the 2-D match view: one picture per stand
// side, orientation, size class of the stand (levels 0..2, 3..4, 5, 6), look
// (three series) and view size, and the picture of a side without a stand.
//
// Each picture is laid under the crowd the view seats there: its terraces
// follow the rows and seats of the side's stand pieces, so every spectator
// sits on a step. Larger stands get a back wall and a roof; the three series
// differ in the colour of their seats. A side without a stand shows a low
// bank behind a fence. The pictures carry their scene position as hot spot:
// the view draws them at the scene's origin.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "demogen.h"
#include "graphics/bitmap.h"
#include "graphics/resfile.h"
#include "graphics/sprite.h"
#include "match/spielansicht.h"
#include "screens/matchview/stadion_szene.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;

struct Punkt {
  double x, y;
};

struct Flaeche {
  int x0, y0, w, h;
  std::vector<uint16_t> px;
  void punkt(int x, int y, uint16_t c) {
    x -= x0, y -= y0;
    if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<std::size_t>(y) * w + x] = c;
  }
  // A convex polygon, filled row by row between its edges.
  void vieleck(const std::vector<Punkt>& p, uint16_t c) {
    double oben = 1e9, unten = -1e9;
    for (const Punkt& q : p) oben = std::min(oben, q.y), unten = std::max(unten, q.y);
    for (int y = static_cast<int>(std::floor(oben)); y <= static_cast<int>(std::ceil(unten)); ++y) {
      const double m = y + 0.5;
      double links = 1e9, rechts = -1e9;
      for (std::size_t i = 0; i < p.size(); ++i) {
        const Punkt& a = p[i];
        const Punkt& b = p[(i + 1) % p.size()];
        if ((a.y <= m && b.y > m) || (b.y <= m && a.y > m)) {
          const double x = a.x + (m - a.y) * (b.x - a.x) / (b.y - a.y);
          links = std::min(links, x), rechts = std::max(rechts, x);
        }
      }
      for (int x = static_cast<int>(std::lround(links)); x < static_cast<int>(std::lround(rechts)); ++x) punkt(x, y, c);
    }
  }
};

// Where a seat of a piece lies in the scene (full size), as the crowd is
// seated: one extra pixel per row in both directions.
Punkt sitz(const Stadion_Teil& t, double reihe, double platz) {
  return {t.X + reihe * (t.Reihe_DX + 1) + platz * t.Sitz_DX, t.Y + reihe * (t.Reihe_DY + 1) + platz * t.Sitz_DY};
}

// The pieces a picture covers: those the view seats for that side.
std::vector<int> teile(int seite, bool gedreht) {
  static constexpr int kSektor[6] = {0, 1, 2, 5, 4, 3};  // side -> sector (its own inverse)
  static constexpr int kUmkehr[6] = {2, 1, 0, 5, 4, 3};
  const int s = kSektor[seite];
  if (!gedreht) return {2 * s, 2 * s + 1};
  return {12 + 2 * kUmkehr[s], 13 + 2 * kUmkehr[s]};
}

struct Art {
  int seite;
  bool gedreht, halb, fehlt;
  int gruppe;  // 0..3 by level
  int serie;   // 0 first, 1 second (-48), 2 third (+48)
};

uint16_t mischen(uint16_t a, uint16_t b, double t) {
  const auto kanal = [&](int s, int m) {
    const int x = (a >> s) & m, y = (b >> s) & m;
    return static_cast<uint16_t>(std::lround(x + (y - x) * t)) << s;
  };
  return static_cast<uint16_t>(kanal(11, 31) | kanal(5, 63) | kanal(0, 31));
}

Art art_von(int v) {
  Art a{};
  a.seite = v % 6, v /= 6;
  a.gedreht = v % 2 != 0, v /= 2;
  a.halb = v % 2 != 0, v /= 2;
  a.fehlt = v % 2 != 0, v /= 2;
  a.gruppe = v % 4, v /= 4;
  a.serie = v;
  return a;
}

int variante_von(int seite, bool gedreht, bool halb, bool fehlt, int gruppe, int serie) {
  return seite + 6 * ((gedreht ? 1 : 0) + 2 * ((halb ? 1 : 0) + 2 * ((fehlt ? 1 : 0) + 2 * (gruppe + 4 * serie))));
}

// A strip across a piece from row a to row b (fractions allowed), over all
// seats of the row `reihe`, lifted to the height of the seated figures.
std::vector<Punkt> streifen(const Stadion_Teil& t, int reihe, double a, double b, double f) {
  const int n = t.Sitze[reihe];
  std::vector<Punkt> p = {sitz(t, a, -0.5), sitz(t, a, n - 0.5), sitz(t, b, n - 0.5), sitz(t, b, -0.5)};
  for (Punkt& q : p) q = {q.x * f, (q.y - 2) * f};
  return p;
}

// A polygon of a picture and its colour.
struct Teilbild {
  std::vector<Punkt> p;
  uint16_t c;
};

// Packs the painted polygons into a sprite whose hot spot puts it back where
// it was painted when drawn at (x, y) of the scene.
Resf_Bytes packen(const std::vector<Teilbild>& bilder, int32_t x, int32_t y) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const Teilbild& b : bilder)
    for (const Punkt& q : b.p)
      x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
  Flaeche fl;
  fl.x0 = static_cast<int>(std::floor(x0)) - 1, fl.y0 = static_cast<int>(std::floor(y0)) - 1;
  fl.w = static_cast<int>(std::ceil(x1)) + 2 - fl.x0, fl.h = static_cast<int>(std::ceil(y1)) + 2 - fl.y0;
  fl.px.assign(static_cast<std::size_t>(fl.w) * fl.h, 0);
  for (const Teilbild& b : bilder) fl.vieleck(b.p, b.c);
  Bitmap* bm = Bitmap_Anlegen(fl.w, fl.h, 16);
  if (bm == nullptr) return {};
  std::memcpy(bm->pixel, fl.px.data(), fl.px.size() * 2);
  Sprite* sp = Bitmap_Packen(bm, 0, 0, fl.w, fl.h);
  Bitmap_Befreien(bm);
  if (sp == nullptr) return {};
  Resf_Bytes p = Resf_Sprite_Payload(sp, x - fl.x0, y - fl.y0);
  Sprite_Befreien(sp);
  return p;
}

Resf_Bytes tribuene(const Demo_Ressource& r) {
  const Art a = art_von(r.variante);
  const double f = a.halb ? 0.5 : 1.0;
  // The seats by series: the house blue, a slate grey and blue with gold.
  static const uint16_t kSitz[3][2] = {{rgb(52, 66, 120), rgb(70, 88, 150)},
                                       {rgb(78, 84, 100), rgb(98, 104, 122)},
                                       {rgb(52, 66, 120), rgb(150, 122, 52)}};
  const uint16_t stufe_farbe = rgb(150, 156, 170), wand = rgb(34, 42, 76), dach = rgb(24, 30, 56);
  const uint16_t boden = rgb(46, 70, 52), zaun = rgb(196, 200, 208);

  // The rows of each piece, front (nearer the pitch) to back.
  struct Reihen {
    const Stadion_Teil* t;
    bool vorn_erste;  // row 0 is the front row
  };
  std::vector<Reihen> liste;
  for (int teil : teile(a.seite, a.gedreht)) {
    const Stadion_Teil& t = Stadion_Teile[teil];
    if (t.Reihen == 0) continue;
    const Punkt erste = sitz(t, 0, t.Sitze[0] / 2.0), letzte = sitz(t, t.Reihen - 1, t.Sitze[t.Reihen - 1] / 2.0);
    const Punkt mitte = {1197, 358};
    const auto abstand = [&](Punkt p) { return std::hypot(p.x - mitte.x, (p.y - mitte.y) * 4); };
    liste.push_back({&t, abstand(erste) < abstand(letzte)});
  }
  // Everything that is painted, as polygons in paint order.
  std::vector<Teilbild> bilder;
  for (const Reihen& rl : liste) {
    const Stadion_Teil& t = *rl.t;
    const int vorn = rl.vorn_erste ? 0 : t.Reihen - 1, hinten = t.Reihen - 1 - vorn;
    const double raus = rl.vorn_erste ? 1.0 : -1.0;  // row steps away from the pitch
    if (a.fehlt) {
      // A low bank behind a fence: ground under every row, the fence in front.
      for (int reihe = 0; reihe < t.Reihen; ++reihe)
        bilder.push_back({streifen(t, reihe, reihe - 0.6, reihe + 0.6, f), boden});
      bilder.push_back({streifen(t, vorn, vorn - 0.5 * raus, vorn - 0.35 * raus, f), zaun});
      continue;
    }
    if (a.gruppe >= 1) {  // a back wall behind the last row
      bilder.push_back({streifen(t, hinten, hinten + 0.4 * raus, hinten + 1.8 * raus, f), wand});
    }
    if (a.gruppe >= 2) {  // and a roof over it
      bilder.push_back({streifen(t, hinten, hinten + 1.8 * raus, hinten + 3.2 * raus, f), dach});
      bilder.push_back({streifen(t, hinten, hinten + 1.8 * raus, hinten + 2.0 * raus, f), kRahmen});
    }
    if (a.gruppe >= 3) bilder.push_back({streifen(t, hinten, hinten + 3.0 * raus, hinten + 3.2 * raus, f), kGold});
    for (int reihe = 0; reihe < t.Reihen; ++reihe) {
      bilder.push_back({streifen(t, reihe, reihe - 0.55, reihe + 0.55, f), kSitz[a.serie][reihe % 2]});
      // The step's edge on the pitch side of every row.
      bilder.push_back({streifen(t, reihe, reihe - 0.55 * raus, reihe - 0.4 * raus, f),
                        mischen(stufe_farbe, kSitz[a.serie][0], 0.3)});
    }
    // A light rail along the front row.
    bilder.push_back({streifen(t, vorn, vorn - 0.7 * raus, vorn - 0.55 * raus, f), kRahmen});
  }
  if (bilder.empty()) bilder.push_back({{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, wand});
  return packen(bilder, 0, 0);
}

// The structure of a large near stand, laid between the far crowd and its
// own: an upper roof overhanging the back rows on slim pillars, for level 6
// a second, higher tier with a gold edge. Variant: sector - 2 + 4 turned + 8
// for level 6.
Resf_Bytes grosse_tribuene(const Demo_Ressource& r) {
  const int sektor = 2 + r.variante % 4;
  const bool gedreht = (r.variante / 4) % 2 != 0, sechs = r.variante >= 8;
  static constexpr int kTeile[2][4][2] = {{{4, 5}, {7, -1}, {8, 9}, {10, 11}},
                                          {{12, -1}, {22, -1}, {20, 21}, {18, 19}}};
  const uint16_t dach = rgb(30, 38, 70), pfeiler = rgb(120, 128, 150);
  std::vector<Teilbild> bilder;
  const Punkt mitte = {1197, 358};
  for (int teil : kTeile[gedreht][sektor - 2]) {
    if (teil < 0) continue;
    const Stadion_Teil& t = Stadion_Teile[teil];
    if (t.Reihen == 0) continue;
    const Punkt erste = sitz(t, 0, t.Sitze[0] / 2.0), letzte = sitz(t, t.Reihen - 1, t.Sitze[t.Reihen - 1] / 2.0);
    const auto abstand = [&](Punkt p) { return std::hypot(p.x - mitte.x, (p.y - mitte.y) * 4); };
    const bool vorn_erste = abstand(erste) < abstand(letzte);
    const int hinten = vorn_erste ? t.Reihen - 1 : 0;
    const double raus = vorn_erste ? 1.0 : -1.0;
    // Pillars every fifth seat from the back row up to the roof.
    const int n = t.Sitze[hinten];
    for (int platz = 0; platz < n; platz += 5) {
      const Punkt fuss = sitz(t, hinten + 0.6 * raus, platz);
      const double hoch = sechs ? 46 : 30;
      bilder.push_back(
          {{{fuss.x - 1, fuss.y - hoch}, {fuss.x + 2, fuss.y - hoch}, {fuss.x + 2, fuss.y}, {fuss.x - 1, fuss.y}},
           pfeiler});
    }
    const auto band = [&](double a, double b, double hoch, uint16_t c) {
      std::vector<Punkt> p = streifen(t, hinten, hinten + a * raus, hinten + b * raus, 1.0);
      for (Punkt& q : p) q.y -= hoch;
      bilder.push_back({p, c});
    };
    band(0.2, 3.4, 30, dach);
    band(0.2, 0.6, 30, kRahmen);
    if (sechs) {
      band(1.0, 4.4, 46, dach);
      band(1.0, 1.4, 46, kGold);
    }
  }
  if (bilder.empty()) bilder.push_back({{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, dach});
  int teil = 0;
  int32_t x = 0, y = 0;
  Stadion_Gross_Ort(sektor, gedreht, &teil, &x, &y);
  return packen(bilder, x, y);
}

// A seat front over the legs of a spectator on a large stand's edge, slanted
// along the seats of the piece kind; light for level 5, gold for level 6.
// Variant: 2 kind + (level 6).
Resf_Bytes vorderbild(const Demo_Ressource& r) {
  const int art = r.variante / 2;
  const bool sechs = r.variante % 2 != 0;
  const double fall = art == 1 || art == 3 ? -4.0 : 4.0;  // the seat step's dy over 16 pixels
  const auto schraeg = [&](double x0, double x1, double y0, double y1) {
    return std::vector<Punkt>{
        {x0, y0 + fall * x0 / 16}, {x1, y0 + fall * x1 / 16}, {x1, y1 + fall * x1 / 16}, {x0, y1 + fall * x0 / 16}};
  };
  std::vector<Teilbild> bilder = {{schraeg(-8, 8, -5, 0), rgb(36, 46, 84)},
                                  {schraeg(-8, 8, -6, -4.5), sechs ? kGold : kRahmen}};
  return packen(bilder, 0, 0);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Resf_Scr;
  for (int halb = 0; halb < 2; ++halb)
    for (int gedreht = 0; gedreht < 2; ++gedreht)
      for (int seite = 0; seite < 6; ++seite) {
        for (int gruppe = 0; gruppe < 4; ++gruppe)
          for (int serie = 0; serie < 3; ++serie) {
            const int stufe = gruppe == 0 ? 0 : gruppe == 1 ? 3 : gruppe + 3;
            const uint8_t aussehen[2] = {static_cast<uint8_t>(serie == 1), static_cast<uint8_t>(serie == 2 ? 2 : 0)};
            k.push_back(
                {Stadion_Bild_Nummer(halb ? ANSICHT_VIERTEL : ANSICHT_VOLL, stufe, aussehen, gedreht != 0, seite), d,
                 RESF_SPRITE, 0, 0, "match view: stand of one side", &tribuene,
                 variante_von(seite, gedreht, halb, false, gruppe, serie)});
          }
        const uint8_t keins[2] = {0, 0};
        k.push_back({Stadion_Bild_Nummer(halb ? ANSICHT_VIERTEL : ANSICHT_VOLL, -1, keins, gedreht != 0, seite), d,
                     RESF_SPRITE, 0, 0, "match view: side without a stand", &tribuene,
                     variante_von(seite, gedreht, halb, true, 0, 0)});
      }
  for (int v = 0; v < 16; ++v) {
    const int sektor = 2 + v % 4;
    const bool gedreht = (v / 4) % 2 != 0;
    k.push_back({Stadion_Gross_Nummer(sektor, gedreht, v >= 8 ? 6 : 5), d, RESF_SPRITE, 0, 0,
                 "match view: structure of a large near stand", &grosse_tribuene, v});
  }
  for (int v = 0; v < 8; ++v)
    k.push_back(
        {STADION_VORDERBILD + v, d, RESF_SPRITE, 0, 0, "match view: seat front on a large stand", &vorderbild, v});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
