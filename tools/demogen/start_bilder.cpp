// The start screen's pictures in the main resource file: the title picture
// (a floodlit stadium at night over a striped pitch, a dark bar for the
// buttons at the bottom), the game's logo and the four buttons, whose captions
// the game writes at run time.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/resfile.h"
#include "platform/le_bytes.h"
#include "ressourcen.h"
#include "schriften.h"

namespace {

using namespace demo_farben;

struct Rgb {
  float r = 0, g = 0, b = 0;
};

Rgb mischen(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// A picture in floating-point colour with a coverage per pixel: what stays
// below half coverage is transparent in the game's picture.
struct Bild {
  int w, h;
  std::vector<Rgb> px;
  std::vector<float> deckung;
  Bild(int breite, int hoehe, float voll)
      : w(breite), h(hoehe), px(static_cast<std::size_t>(breite) * hoehe), deckung(px.size(), voll) {}

  bool innen(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  std::size_t i(int x, int y) const { return static_cast<std::size_t>(y) * w + x; }
  // Lays the colour over the pixel at the strength a (0..1).
  void malen(int x, int y, Rgb c, float a) {
    if (!innen(x, y) || a <= 0) return;
    a = std::min(a, 1.0f);
    px[i(x, y)] = mischen(px[i(x, y)], c, a);
    deckung[i(x, y)] = std::max(deckung[i(x, y)], a);
  }
  // Adds light.
  void leuchten(int x, int y, Rgb c, float a) {
    if (!innen(x, y) || a <= 0) return;
    Rgb& p = px[i(x, y)];
    p.r += c.r * a, p.g += c.g * a, p.b += c.b * a;
  }
  void rechteck(int x, int y, int rw, int rh, Rgb c, float a = 1) {
    for (int j = y; j < y + rh; ++j)
      for (int k = x; k < x + rw; ++k) malen(k, j, c, a);
  }
  // A soft round light.
  void licht(float cx, float cy, float r, Rgb c, float staerke) {
    for (int y = static_cast<int>(cy - r); y <= cy + r; ++y)
      for (int x = static_cast<int>(cx - r); x <= cx + r; ++x) {
        const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
        if (d < 1) leuchten(x, y, c, staerke * (1 - d) * (1 - d));
      }
  }
  // A mask of coverage laid on at (x, y), its colour chosen per row.
  template <typename F>
  void maske(const Demo_Textmaske& m, int x, int y, F farbe_der_zeile, float staerke = 1) {
    for (int j = 0; j < m.hoehe; ++j)
      for (int k = 0; k < m.breite; ++k) {
        const float a = m.deckung[static_cast<std::size_t>(j) * m.breite + k] / 255.0f;
        malen(x + k, y + j, farbe_der_zeile(j), a * staerke);
      }
  }
};

Rgb farbe(uint16_t p) {
  int r = 0, g = 0, b = 0;
  Grafik_Farbe_Zerlegen(p, 16, &r, &g, &b);
  return {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
}

Resf_Bytes als_grafik(const Bild& b) {
  Resf_Grafik g;
  g.breite = b.w;
  g.hoehe = b.h;
  g.tiefe = 16;
  for (std::size_t i = 0; i < b.px.size(); ++i) {
    const Rgb& p = b.px[i];
    auto k = [](float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 255.0f))); };
    Le16_Anhaengen(g.daten, b.deckung[i] < 0.5f ? uint16_t{0} : rgb(k(p.r), k(p.g), k(p.b)));
  }
  Resf_Grafik_Packen(g, RESF_METHODE_LZ_RUECKWAERTS, true);
  return Resf_Grafik_Payload(g);
}

// A mask grown by `r` pixels: the outline behind letters.
Demo_Textmaske ausdehnen(const Demo_Textmaske& m, int r) {
  Demo_Textmaske aus = m;
  aus.breite = m.breite + 2 * r, aus.hoehe = m.hoehe + 2 * r, aus.grundlinie = m.grundlinie + r;
  aus.deckung.assign(static_cast<std::size_t>(aus.breite) * aus.hoehe, 0);
  for (int y = 0; y < aus.hoehe; ++y)
    for (int x = 0; x < aus.breite; ++x) {
      int best = 0;
      for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
          if (dx * dx + dy * dy > r * r + r) continue;
          const int sx = x - r + dx, sy = y - r + dy;
          if (sx < 0 || sy < 0 || sx >= m.breite || sy >= m.hoehe) continue;
          best = std::max(best, int{m.deckung[static_cast<std::size_t>(sy) * m.breite + sx]});
        }
      aus.deckung[static_cast<std::size_t>(y) * aus.breite + x] = static_cast<uint8_t>(best);
    }
  return aus;
}

// Inside the regular pentagon around (cx, cy) with the circumradius r, turned by w.
bool im_fuenfeck(float x, float y, float cx, float cy, float r, float w) {
  const float winkel = std::atan2(y - cy, x - cx) - w;
  const float sektor = 1.2566371f;
  const float rest = std::fmod(std::fmod(winkel, sektor) + sektor, sektor) - sektor / 2;
  return std::hypot(x - cx, y - cy) * std::cos(rest) <= r * std::cos(sektor / 2);
}

// A football: white hexagons around black pentagons, with seams, lit from the top left.
void ball(Bild& b, float cx, float cy, float r) {
  const Rgb weiss{244, 244, 236}, dunkel{24, 26, 36};
  constexpr float OBEN = -1.5708f, FUENFTEL = 1.2566371f;
  for (int y = static_cast<int>(cy - r - 2); y <= cy + r + 2; ++y)
    for (int x = static_cast<int>(cx - r - 2); x <= cx + r + 2; ++x) {
      const float dx = (x + 0.5f - cx) / r, dy = (y + 0.5f - cy) / r;
      const float d = std::hypot(dx, dy);
      if (d > 1.06f) continue;
      if (d > 1) {
        b.malen(x, y, dunkel, 1);
        continue;
      }
      // The patches as seen on the sphere: one in the middle, five cut by the rim.
      bool flecken = im_fuenfeck(dx, dy, 0, 0, 0.3f, OBEN);
      for (int k = 0; k < 5; ++k) {
        const float w = OBEN + FUENFTEL / 2 + k * FUENFTEL;
        flecken |= im_fuenfeck(dx, dy, 0.95f * std::cos(w), 0.95f * std::sin(w), 0.3f, w + FUENFTEL / 2);
      }
      // Seams from the middle patch's corners out to the rim.
      bool naht = false;
      for (int k = 0; k < 5 && !flecken; ++k) {
        const float w = OBEN + k * FUENFTEL;
        const float ex = std::cos(w), ey = std::sin(w);
        const float laengs = dx * ex + dy * ey, quer = std::abs(dx * ey - dy * ex);
        naht |= laengs > 0.3f && laengs < 0.72f && quer < 0.02f + 0.6f / r;
      }
      const float z = std::sqrt(std::max(0.0f, 1 - d * d));
      const float licht = 0.5f + 0.5f * std::clamp(-dx * 0.45f - dy * 0.55f + z * 0.7f, 0.0f, 1.0f);
      const Rgb c = flecken ? dunkel : naht ? Rgb{150, 150, 150} : weiss;
      b.malen(x, y, {c.r * licht, c.g * licht, c.b * licht}, 1);
    }
}

// The title picture.
Bild titelbild() {
  Bild b(640, 480, 1);
  constexpr int STAND_OBEN = 150, STAND_UNTEN = 262, LINIE = 268;
  // Night sky, darker at the top, with a few stars.
  for (int y = 0; y < STAND_UNTEN; ++y)
    for (int x = 0; x < b.w; ++x) b.malen(x, y, mischen({6, 9, 28}, {30, 46, 108}, y / float(STAND_UNTEN)), 1);
  uint32_t saat = 7;
  auto zufall = [&saat]() {
    saat = saat * 1103515245u + 12345u;
    return (saat >> 8) & 0xFFFF;
  };
  for (int i = 0; i < 70; ++i) {
    const int x = static_cast<int>(zufall() % 640), y = static_cast<int>(zufall() % 120);
    b.leuchten(x, y, {200, 200, 220}, 0.2f + (zufall() % 100) / 250.0f);
  }

  // The far stand: a roof, then tiers of spectators in club colours.
  for (int x = 0; x < b.w; ++x) {
    const float bogen = 10 * std::pow((x - 320) / 320.0f, 2.0f);
    const int oben = STAND_OBEN + static_cast<int>(bogen);
    b.rechteck(x, oben - 8, 1, 8, {18, 22, 40});
    b.malen(x, oben - 1, {110, 120, 150}, 0.8f);
    for (int y = oben; y < STAND_UNTEN; ++y) {
      const float tiefe = (y - oben) / float(STAND_UNTEN - oben);
      b.malen(x, y, mischen({20, 24, 44}, {44, 48, 70}, tiefe), 1);
    }
  }
  const Rgb fans[] = {{200, 40, 44}, {230, 230, 220}, {40, 80, 190}, {232, 184, 48}, {140, 150, 170}};
  for (int y = STAND_OBEN + 4; y < STAND_UNTEN - 3; y += 3) {
    const int reihe = (y - STAND_OBEN) / 3;
    if (reihe % 6 == 5) {
      b.rechteck(0, y, b.w, 1, {60, 64, 86}, 0.7f);
      continue;
    }
    for (int x = (reihe % 2) * 2; x < b.w; x += 3 + static_cast<int>(zufall() % 2)) {
      const float bogen = 10 * std::pow((x - 320) / 320.0f, 2.0f);
      if (y < STAND_OBEN + bogen + 3) continue;
      const Rgb c = fans[zufall() % 5];
      const float hell = 0.35f + 0.45f * (y - STAND_OBEN) / float(STAND_UNTEN - STAND_OBEN);
      b.malen(x, y, {c.r * hell, c.g * hell, c.b * hell}, 1);
      b.malen(x, y + 1, {c.r * hell * 0.6f, c.g * hell * 0.6f, c.b * hell * 0.6f}, 1);
    }
  }
  // Advertising boards along the far touchline.
  for (int x = 0; x < b.w; ++x) {
    const bool gold = (x / 80) % 2 == 0;
    b.rechteck(x, STAND_UNTEN, 1, 5, gold ? farbe(kPanel) : Rgb{26, 34, 80});
    if (x % 80 > 10 && x % 80 < 70) b.malen(x, STAND_UNTEN + 2, gold ? farbe(kGold) : farbe(kRahmen), 0.8f);
  }

  // The pitch in perspective: mowing stripes that widen towards the viewer.
  for (int y = STAND_UNTEN + 5; y < b.h; ++y) {
    const float t = (y - STAND_UNTEN) / float(b.h - STAND_UNTEN);
    const float tiefe = 1.0f / (0.08f + t);
    const bool streifen = static_cast<int>(tiefe * 2.2f) % 2 == 0;
    const Rgb gras = streifen ? Rgb{34, 122, 46} : Rgb{26, 100, 38};
    for (int x = 0; x < b.w; ++x) {
      const float rand = std::abs(x - 320) / 320.0f;
      const float schatten = 0.78f + 0.22f * t - 0.12f * rand * rand;
      b.malen(x, y, {gras.r * schatten, gras.g * schatten, gras.b * schatten}, 1);
    }
  }
  // The lines: far touchline, halfway line, centre circle and spot.
  const Rgb kreide{236, 240, 232};
  b.rechteck(0, LINIE, b.w, 2, kreide, 0.85f);
  b.rechteck(319, LINIE, 2, b.h - LINIE, kreide, 0.85f);
  constexpr float KX = 320, KY = 356, KRX = 132, KRY = 44;
  for (int y = static_cast<int>(KY - KRY - 3); y <= KY + KRY + 3; ++y)
    for (int x = static_cast<int>(KX - KRX - 3); x <= KX + KRX + 3; ++x) {
      const float d = std::hypot((x + 0.5f - KX) / KRX, (y + 0.5f - KY) / KRY);
      const float breite = 1.6f / KRY;
      const float a = 1 - std::abs(d - 1) / breite;
      if (a > 0) b.malen(x, y, kreide, 0.85f * std::min(1.0f, a * 1.5f));
    }
  ball(b, KX + 4, KY - 3, 9);

  // Floodlights: masts behind the stand, banks of lamps, halos and light on the grass.
  const float masten[] = {36, 168, 472, 604};
  for (float mx : masten) {
    const int kopf = 34 + static_cast<int>(std::abs(mx - 320) / 12);
    b.rechteck(static_cast<int>(mx) - 1, kopf + 14, 3, STAND_OBEN - kopf - 10, {30, 34, 52});
    b.rechteck(static_cast<int>(mx) - 17, kopf - 2, 35, 18, {40, 44, 62});
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 6; ++k) b.rechteck(static_cast<int>(mx) - 15 + k * 6, kopf + j * 5, 4, 3, {255, 250, 222});
    b.licht(mx, kopf + 7, 70, {150, 150, 120}, 0.9f);
    b.licht(mx, kopf + 7, 26, {255, 250, 220}, 1.0f);
    // The cone towards the pitch.
    for (int y = kopf + 16; y < b.h; ++y) {
      const float t = (y - kopf - 16) / float(b.h - kopf);
      const float zx = mx + (320 - mx) * t * 0.9f, halb = 8 + 90 * t;
      for (int x = static_cast<int>(zx - halb); x <= zx + halb; ++x) {
        const float q = 1 - std::abs(x - zx) / halb;
        b.leuchten(x, y, {60, 64, 52}, 0.22f * q * q * (1 - t * 0.6f));
      }
    }
  }

  // The season in the top right corner.
  const Demo_Textmaske saison = Demo_Text_Rastern("DejaVuSans-Bold.ttf", 15, "SAISON 1999/2000", 2);
  const int sx = b.w - 16 - saison.breite;
  b.maske(ausdehnen(saison, 1), sx - 1, 15, [](int) { return Rgb{4, 6, 20}; });
  b.maske(saison, sx, 16, [&](int) { return farbe(kGold); });

  // The bar of the buttons: deep blue with a gold edge.
  for (int y = 424; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x) b.malen(x, y, mischen({10, 16, 46}, {20, 30, 76}, (y - 424) / 56.0f), 0.86f);
  b.rechteck(0, 424, b.w, 2, farbe(kGold));
  b.rechteck(0, 426, b.w, 1, {8, 10, 30});
  return b;
}

Resf_Bytes hintergrund(const Demo_Ressource&) { return als_grafik(titelbild()); }

// Where the start screen puts the logo.
constexpr int LOGO_X = 12, LOGO_Y = 11;

// The logo: a ball and "VELTRA" in gold over a dark outline, the full name below.
// The game draws it opaquely, so it carries the title picture under it.
Resf_Bytes logo(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe, 1);
  const Bild grund = titelbild();
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x) b.px[b.i(x, y)] = grund.px[grund.i(LOGO_X + x, LOGO_Y + y)];
  const Demo_Textmaske titel = Demo_Text_Rastern("DejaVuSans-Bold.ttf", 64, "VELTRA", 1);
  const Demo_Textmaske name = Demo_Text_Rastern("DejaVuSans-Bold.ttf", 15, "VORORAZA  MANAGER", 3);
  const int tx = 96, ty = 0;
  const Rgb schatten{4, 6, 18};
  b.maske(
      ausdehnen(titel, 3), tx - 3 + 4, ty - 3 + 4, [&](int) { return schatten; }, 0.9f);
  b.maske(ausdehnen(titel, 3), tx - 3, ty - 3, [&](int) { return Rgb{14, 16, 40}; });
  const float oben = static_cast<float>(titel.grundlinie) - 48, unten = static_cast<float>(titel.grundlinie);
  b.maske(titel, tx, ty, [&](int j) {
    const float t = std::clamp((j - oben) / (unten - oben), 0.0f, 1.0f);
    return t < 0.5f ? mischen({255, 236, 150}, {240, 194, 64}, t * 2)
                    : mischen({240, 194, 64}, {176, 116, 20}, t * 2 - 1);
  });
  // A gold rule under the title, the full name below it.
  const int ny = ty + titel.hoehe + 2;
  const int nx = tx + (titel.breite - name.breite) / 2;
  b.rechteck(tx, ny - 3, titel.breite, 2, farbe(kGold));
  b.maske(ausdehnen(name, 2), nx - 2, ny + 1, [&](int) { return Rgb{14, 16, 40}; });
  b.maske(name, nx, ny + 3, [&](int) { return farbe(kText); });
  // The ball in a ring.
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < 92; ++x) {
      const float d = std::hypot(x + 0.5f - 44, y + 0.5f - 46);
      if (d <= 42 && d >= 37) b.malen(x, y, farbe(kGold), 1);
      if (d < 37 && d > 34) b.malen(x, y, {14, 16, 40}, 1);
      if (d > 42 && d <= 44) b.malen(x, y, {14, 16, 40}, 1);
    }
  ball(b, 44, 46, 33);
  return als_grafik(b);
}

// A bevelled button with rounded corners and a gold highlight; the caption
// comes at run time.
Resf_Bytes knopf(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe, 0);
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x) {
      const int ex = std::min(x, b.w - 1 - x), ey = std::min(y, b.h - 1 - y);
      if (ex + ey < 3) continue;  // rounded corners stay transparent
      const float t = y / float(b.h - 1);
      Rgb c = mischen(farbe(kPanelHell), farbe(kPanel), std::min(1.0f, t * 1.6f));
      if (ex == 0 || ey == 0 || ex + ey == 3)
        c = farbe(kRahmen);
      else if (ex == 1 || ey == 1)
        c = mischen(c, {8, 10, 30}, 0.5f);
      b.malen(x, y, c, 1);
    }
  b.rechteck(6, 3, b.w - 12, 1, farbe(kGold));
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container scr = Demo_Container::Resf_Scr;
  const char* knoepfe[] = {"start screen: button, new game", "start screen: button, load a game",
                           "start screen: button, continue", "start screen: button, editor"};
  for (int i = 0; i < 4; ++i) k.push_back({3687 + i, scr, RESF_GRAFIK, 146, 40, knoepfe[i], &knopf, i});
  k.push_back({3691, scr, RESF_GRAFIK, 640, 480, "start screen: floodlit stadium", &hintergrund, 0});
  k.push_back({3692, scr, RESF_GRAFIK, 400, 96, "start screen: logo", &logo, 0});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
