// The cut-scenes in the main resource file: for each animated scene a palette
// and its 8-bit frames of 320 x 240 (packed), for each still scene a picture,
// the frame decoration with the pause, restart and end buttons, and the three
// sounds the scenes start with. Scenes and stills are flat drawings in the
// installation's colours: figures in club kits on a striped pitch, a ball,
// trophies, stands and crowds, coins and arrows.
//
// No palette holds pure white: the captions are written in it over the frames.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <thread>
#include <utility>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/resf_schreiber.h"
#include "graphics/resfile.h"
#include "maler.h"
#include "platform/le_bytes.h"
#include "ressourcen.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int W = 320, H = 240;

// ---- the palette's places ----

// clang-format off
enum Farbe : uint8_t {
  UMRISS = 1, PANEL, PANEL_HELL, RAHMEN, TEXT, GOLD, ROT, GOLD_DUNKEL, GOLD_HELL,
  RASEN_A, RASEN_B, LINIE, HAUT, HAUT_SCHATTEN, TRIKOT, TRIKOT_DUNKEL, HOSE, HAAR, BALL,
  GRAU_HELL, GRAU, GRAU_DUNKEL, HOLZ, HOLZ_DUNKEL, GEGNER, GEGNER_DUNKEL, FENSTER, BAUM, BAUM_DUNKEL,
  STRASSE, FAN_1, FAN_2, FAN_3, FAN_4, FAN_5, FAN_6, ORANGE, ROSA, VIOLETT, GELD, GELD_DUNKEL,
  STAUB, STAUB_DUNKEL, STERN, ROT_DUNKEL, BLAU_HELL, PAPIER,
  HIMMEL = 64,  // 16 steps from the top of the sky to the horizon
};
// clang-format on
constexpr int kHimmelStufen = 16;

struct Rgb8 {
  int r, g, b;
};

// The skies of the scenes.
enum Stimmung { TAG, NACHT, ABEND, HALLE };

Resf_Bytes palette(Stimmung stimmung) {
  Resf_Bytes p(768, 0);
  auto setzen = [&p](int i, Rgb8 c) {
    // Six bits a channel, never all at the top: white belongs to the captions.
    p[3 * i] = static_cast<uint8_t>(std::clamp(c.r / 4, 0, 62));
    p[3 * i + 1] = static_cast<uint8_t>(std::clamp(c.g / 4, 0, 62));
    p[3 * i + 2] = static_cast<uint8_t>(std::clamp(c.b / 4, 0, 62));
  };
  // clang-format off
  const std::pair<int, Rgb8> feste[] = {
      {UMRISS, {10, 10, 20}},     {PANEL, {24, 40, 104}},       {PANEL_HELL, {56, 80, 156}},
      {RAHMEN, {214, 222, 240}},  {TEXT, {240, 238, 222}},      {GOLD, {232, 184, 48}},
      {ROT, {208, 44, 44}},       {GOLD_DUNKEL, {168, 116, 24}}, {GOLD_HELL, {252, 232, 150}},
      {RASEN_A, {52, 140, 58}},   {RASEN_B, {40, 120, 48}},     {LINIE, {226, 236, 226}},
      {HAUT, {232, 180, 140}},    {HAUT_SCHATTEN, {190, 136, 100}}, {TRIKOT, {208, 44, 44}},
      {TRIKOT_DUNKEL, {150, 26, 30}}, {HOSE, {236, 236, 232}}, {HAAR, {70, 44, 28}},
      {BALL, {244, 244, 236}},    {GRAU_HELL, {176, 180, 190}}, {GRAU, {120, 126, 140}},
      {GRAU_DUNKEL, {70, 74, 90}}, {HOLZ, {150, 100, 56}},      {HOLZ_DUNKEL, {104, 66, 36}},
      {GEGNER, {56, 110, 200}},   {GEGNER_DUNKEL, {34, 70, 140}}, {FENSTER, {150, 200, 236}},
      {BAUM, {56, 150, 70}},      {BAUM_DUNKEL, {30, 96, 46}},  {STRASSE, {90, 92, 100}},
      {FAN_1, {208, 44, 44}},     {FAN_2, {232, 184, 48}},      {FAN_3, {56, 110, 200}},
      {FAN_4, {226, 226, 218}},   {FAN_5, {40, 150, 70}},       {FAN_6, {150, 60, 170}},
      {ORANGE, {240, 130, 30}},   {ROSA, {236, 120, 170}},      {VIOLETT, {120, 70, 200}},
      {GELD, {70, 170, 90}},      {GELD_DUNKEL, {40, 110, 60}}, {STAUB, {206, 190, 160}},
      {STAUB_DUNKEL, {150, 132, 104}}, {STERN, {255, 236, 120}}, {ROT_DUNKEL, {130, 20, 24}},
      {BLAU_HELL, {120, 170, 236}}, {PAPIER, {236, 230, 206}},
  };
  // clang-format on
  for (const auto& [i, c] : feste) setzen(i, c);
  Rgb8 oben{}, unten{};
  switch (stimmung) {
    case TAG: oben = {70, 120, 210}, unten = {170, 210, 240}; break;
    case NACHT: oben = {6, 9, 30}, unten = {36, 52, 112}; break;
    case ABEND: oben = {60, 50, 120}, unten = {240, 160, 80}; break;
    case HALLE: oben = {16, 26, 70}, unten = {56, 80, 156}; break;
  }
  for (int s = 0; s < kHimmelStufen; ++s) {
    const double t = s / double(kHimmelStufen - 1);
    setzen(HIMMEL + s,
           {static_cast<int>(oben.r + (unten.r - oben.r) * t), static_cast<int>(oben.g + (unten.g - oben.g) * t),
            static_cast<int>(oben.b + (unten.b - oben.b) * t)});
  }
  return p;
}

// ---- a small painter on 8-bit frames; every shape works inside its own box ----

struct Film {
  std::vector<uint8_t> px = std::vector<uint8_t>(W * H, UMRISS);

  void punkt(int x, int y, uint8_t c) {
    if (x >= 0 && y >= 0 && x < W && y < H) px[static_cast<std::size_t>(y) * W + x] = c;
  }
  // Every pixel of the box whose centre lies inside.
  template <class Innen>
  void flaeche(double x0, double y0, double x1, double y1, Innen&& innen, uint8_t c) {
    const int a = std::max(0, static_cast<int>(std::floor(x0))), b = std::min(W - 1, static_cast<int>(std::ceil(x1)));
    const int o = std::max(0, static_cast<int>(std::floor(y0))), u = std::min(H - 1, static_cast<int>(std::ceil(y1)));
    for (int y = o; y <= u; ++y)
      for (int x = a; x <= b; ++x)
        if (innen(x + 0.5, y + 0.5)) px[static_cast<std::size_t>(y) * W + x] = c;
  }
  void rechteck(double x0, double y0, double x1, double y1, uint8_t c) {
    flaeche(
        x0, y0, x1, y1, [&](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }, c);
  }
  void ellipse(double cx, double cy, double rx, double ry, uint8_t c) {
    if (rx <= 0 || ry <= 0) return;
    flaeche(
        cx - rx, cy - ry, cx + rx, cy + ry,
        [&](double x, double y) { return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1; }, c);
  }
  void kreis(double cx, double cy, double r, uint8_t c) { ellipse(cx, cy, r, r, c); }
  void ring(double cx, double cy, double r, double dicke, uint8_t c) {
    flaeche(
        cx - r, cy - r, cx + r, cy + r,
        [&](double x, double y) {
          const double d = std::hypot(x - cx, y - cy);
          return d <= r && d >= r - dicke;
        },
        c);
  }
  // A stroke of the given width with round ends.
  void linie(double x0, double y0, double x1, double y1, double breite, uint8_t c) {
    const double dx = x1 - x0, dy = y1 - y0, l2 = dx * dx + dy * dy, r = breite / 2;
    flaeche(
        std::min(x0, x1) - r, std::min(y0, y1) - r, std::max(x0, x1) + r, std::max(y0, y1) + r,
        [&](double x, double y) {
          const double t = l2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / l2, 0.0, 1.0) : 0;
          const double ex = x0 + t * dx - x, ey = y0 + t * dy - y;
          return ex * ex + ey * ey <= r * r;
        },
        c);
  }
  void polygon(const std::vector<std::pair<double, double>>& p, uint8_t c) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (auto [x, y] : p) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    flaeche(
        x0, y0, x1, y1, [&](double x, double y) { return Demo_Maler::in_polygon(p, x, y); }, c);
  }
};

// A pseudo-random number from a few integers, the same in every build.
double zufall(int a, int b = 0, int c = 0) {
  uint32_t h = static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u ^
               static_cast<uint32_t>(c) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return (h & 0xFFFF) / 65536.0;
}

double glatt(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// ---- pieces of the pictures ----

void himmel(Film& f, int bis) {
  for (int y = 0; y < bis && y < H; ++y) {
    const int stufe = std::min(kHimmelStufen - 1, y * kHimmelStufen / std::max(1, bis));
    std::fill_n(f.px.begin() + y * W, W, static_cast<uint8_t>(HIMMEL + stufe));
  }
}

// A striped pitch from the row `ab` down, the stripes widening towards the viewer.
void rasen(Film& f, int ab, double verschiebung = 0) {
  for (int y = ab; y < H; ++y) {
    const double tiefe = (y - ab + 6.0) / (H - ab + 6.0);
    const int streifen = static_cast<int>(std::floor(std::log(tiefe) * 6 + verschiebung));
    std::fill_n(f.px.begin() + y * W, W, static_cast<uint8_t>(streifen % 2 == 0 ? RASEN_A : RASEN_B));
  }
  std::fill_n(f.px.begin() + ab * W, W, static_cast<uint8_t>(LINIE));
}

// Stars on a night sky.
void sterne(Film& f, int bis, int saat, int bild = 0) {
  for (int i = 0; i < 40; ++i) {
    const int x = static_cast<int>(zufall(saat, i, 1) * W), y = static_cast<int>(zufall(saat, i, 2) * bis);
    if ((i + bild / 6) % 7 != 0) f.punkt(x, y, i % 3 ? GRAU_HELL : STERN);
  }
}

// A stand across the picture between rows `oben` and `unten`, filled with
// spectators who bob (and wave scarves) by the phase.
void tribuene(Film& f, int oben, int unten, double phase, bool jubel = false) {
  f.rechteck(0, oben - 6, W, oben, GRAU_DUNKEL);
  f.rechteck(0, oben - 6, W, oben - 4, GRAU_HELL);
  f.rechteck(0, oben, W, unten, GRAU);
  static const uint8_t fans[] = {FAN_1, FAN_2, FAN_3, FAN_4, FAN_5, FAN_6, TRIKOT};
  for (int reihe = 0; oben + 6 + reihe * 9 < unten; ++reihe) {
    const int y = oben + 6 + reihe * 9;
    f.rechteck(0, y + 4, W, y + 5, GRAU_DUNKEL);
    for (int k = 0; k < W / 7 + 1; ++k) {
      const int x = k * 7 + (reihe % 2) * 3;
      // The crowd repeats every nine seats, which keeps the frames small.
      const int platz = k % 9, block = reihe % 4;
      const double welle = std::sin(phase * 2 * kPi + platz * 2 * kPi / 9 + block * 0.8);
      const int hoch = jubel && welle > 0.3 ? 2 : 0;
      const uint8_t c = fans[static_cast<int>(zufall(platz, block, 5) * 7)];
      f.rechteck(x, y - 1 - hoch, x + 5, y + 4, c);
      f.kreis(x + 2.5, y - 2.5 - hoch, 2, zufall(platz, block, 9) < 0.3 ? HAUT_SCHATTEN : HAUT);
      if (jubel && welle > 0.6) f.linie(x + 4, y - 3 - hoch, x + 7, y - 8 - hoch, 1.5, c);
    }
  }
}

// A player of about 46 pixels at the scale 1, feet at (x, y).
struct Figur {
  double x = 0, y = 0, s = 1;
  double lauf = 0;      // phase of the running step
  double schritt = 1;   // how far the legs swing
  double arme = 0;      // 0 hanging, 1 raised
  double richtung = 1;  // 1 faces right, -1 left
  uint8_t trikot = TRIKOT, trikot_dunkel = TRIKOT_DUNKEL, hose = HOSE;
  double koerper_neigung = 0;  // lean forward
  bool traurig = false;        // head down
};

void figur(Film& f, const Figur& g) {
  const double s = g.s, x = g.x, y = g.y, d = g.richtung;
  const double huefte_y = y - 18 * s, schulter_y = y - 32 * s, kopf_y = y - 38 * s + (g.traurig ? 3 * s : 0);
  const double neig = g.koerper_neigung * 6 * s * d;
  const double schwung = std::sin(g.lauf) * 7 * s * g.schritt;
  const double fuss[2][2] = {{x + schwung, y}, {x - schwung, y}};
  const double knie[2][2] = {
      {x + schwung * 0.6 + 2 * s * d, huefte_y + 9 * s - std::max(0.0, std::cos(g.lauf)) * 2 * s},
      {x - schwung * 0.6 + 2 * s * d, huefte_y + 9 * s - std::max(0.0, -std::cos(g.lauf)) * 2 * s}};
  const double arm_hoch = g.arme;
  auto hand = [&](int seite) {
    const double sx = x + neig + seite * 6 * s;
    const double pendel = -seite * std::sin(g.lauf) * 5 * s * g.schritt * (1 - arm_hoch);
    return std::pair<double, double>{sx + seite * (3 + 4 * arm_hoch) * s + pendel,
                                     schulter_y + (13 - 28 * arm_hoch) * s};
  };
  // The outline first, everything a pixel wider.
  for (int pass = 0; pass < 2; ++pass) {
    const double plus = pass == 0 ? 2 * s : 0;
    const auto c = [&](uint8_t farbe) { return pass == 0 ? static_cast<uint8_t>(UMRISS) : farbe; };
    for (int b = 0; b < 2; ++b) {
      f.linie(x + (b ? -2 : 2) * s, huefte_y, knie[b][0], knie[b][1], 4 * s + plus, c(HAUT));
      f.linie(knie[b][0], knie[b][1], fuss[b][0], fuss[b][1] - 2 * s, 4 * s + plus, c(g.trikot));
      f.linie(fuss[b][0], fuss[b][1] - 1 * s, fuss[b][0] + 4 * s * d, fuss[b][1] - 1 * s, 3 * s + plus, c(UMRISS));
    }
    for (int seite : {-1, 1}) {
      const auto [hx, hy] = hand(seite);
      f.linie(x + neig + seite * 5.5 * s, schulter_y + 2 * s, hx, hy, 3.6 * s + plus,
              c(seite == -d ? g.trikot_dunkel : g.trikot));
      if (pass == 1) f.kreis(hx, hy, 2.2 * s, HAUT);
    }
    f.polygon({{x + neig - 7 * s - plus / 2, schulter_y - plus / 2},
               {x + neig + 7 * s + plus / 2, schulter_y - plus / 2},
               {x + 6 * s + plus / 2, huefte_y - 2 * s},
               {x - 6 * s - plus / 2, huefte_y - 2 * s}},
              c(g.trikot));
    f.rechteck(x - 6 * s - plus / 2, huefte_y - 3 * s - plus / 2, x + 6 * s + plus / 2, huefte_y + 3 * s + plus / 2,
               c(g.hose));
    f.kreis(x + neig * 1.3, kopf_y, 5.2 * s + plus / 2, c(HAUT));
  }
  f.linie(x + neig - 1 * s, schulter_y + 1 * s, x + neig + 1 * s, schulter_y + 1 * s, 2 * s, HAUT_SCHATTEN);
  f.ellipse(x + neig * 1.3 - d * 0.8 * s, kopf_y - 2.6 * s, 5.4 * s, 3.2 * s, HAAR);
  f.punkt(static_cast<int>(x + neig * 1.3 + d * 2.2 * s), static_cast<int>(kopf_y), UMRISS);
}

void ball(Film& f, double cx, double cy, double r, double drehung = 0) {
  f.kreis(cx, cy, r + 1, UMRISS);
  f.kreis(cx, cy, r, BALL);
  for (int k = 0; k < 5; ++k) {
    const double w = drehung + k * 2 * kPi / 5;
    const double px = cx + std::cos(w) * r * 0.62, py = cy + std::sin(w) * r * 0.62;
    if (std::hypot(px - cx, py - cy) < r) f.kreis(px, py, r * 0.22, UMRISS);
  }
  f.kreis(cx, cy, r * 0.28, UMRISS);
}

// A cup on a plinth, its foot at (x, y).
void pokal(Film& f, double x, double y, double s, double glanz) {
  f.rechteck(x - 16 * s, y - 10 * s, x + 16 * s, y, HOLZ_DUNKEL);
  f.rechteck(x - 14 * s, y - 9 * s, x + 14 * s, y - 1 * s, HOLZ);
  f.rechteck(x - 6 * s, y - 12 * s, x + 6 * s, y - 10 * s, GOLD_DUNKEL);
  f.polygon({{x - 3 * s, y - 12 * s}, {x + 3 * s, y - 12 * s}, {x + 2 * s, y - 26 * s}, {x - 2 * s, y - 26 * s}},
            GOLD_DUNKEL);
  for (int seite : {-1, 1}) f.ring(x + seite * 17 * s, y - 44 * s, 8 * s, 3 * s, GOLD_DUNKEL);
  f.ellipse(x, y - 40 * s, 17 * s, 16 * s, GOLD_DUNKEL);
  f.rechteck(x - 17 * s, y - 62 * s, x + 17 * s, y - 40 * s, GOLD_DUNKEL);
  f.ellipse(x, y - 40 * s, 15 * s, 14 * s, GOLD);
  f.rechteck(x - 15 * s, y - 60 * s, x + 15 * s, y - 40 * s, GOLD);
  f.ellipse(x, y - 61 * s, 17 * s, 4 * s, GOLD_DUNKEL);
  f.ellipse(x, y - 61 * s, 14 * s, 2.5 * s, GOLD_HELL);
  // A glint that wanders over the bowl.
  const double gx = x - 10 * s + glanz * 20 * s;
  f.linie(gx, y - 56 * s, gx - 3 * s, y - 36 * s, 3 * s, GOLD_HELL);
}

void stern(Film& f, double cx, double cy, double r, double drehung, uint8_t c) {
  std::vector<std::pair<double, double>> p;
  for (int k = 0; k < 10; ++k) {
    const double w = drehung - kPi / 2 + k * kPi / 5, rr = k % 2 ? r * 0.45 : r;
    p.push_back({cx + std::cos(w) * rr, cy + std::sin(w) * rr});
  }
  f.polygon(p, c);
}

void muenze(Film& f, double cx, double cy, double r, double drehung) {
  const double breite = std::max(0.2, std::abs(std::cos(drehung))) * r;
  f.ellipse(cx, cy, breite + 1, r + 1, UMRISS);
  f.ellipse(cx, cy, breite, r, GOLD);
  if (breite > r * 0.5) f.ellipse(cx, cy, breite * 0.6, r * 0.6, GOLD_DUNKEL);
}

// An arrow along (dx, dy) from (x, y), `laenge` long.
void pfeil(Film& f, double x, double y, double dx, double dy, double laenge, double dicke, uint8_t c) {
  const double l = std::hypot(dx, dy);
  dx /= l, dy /= l;
  const double ex = x + dx * laenge, ey = y + dy * laenge, nx = -dy, ny = dx;
  const double spitze = dicke * 2.2;
  f.polygon({{x + nx * dicke / 2, y + ny * dicke / 2},
             {ex - dx * spitze + nx * dicke / 2, ey - dy * spitze + ny * dicke / 2},
             {ex - dx * spitze + nx * dicke * 1.3, ey - dy * spitze + ny * dicke * 1.3},
             {ex, ey},
             {ex - dx * spitze - nx * dicke * 1.3, ey - dy * spitze - ny * dicke * 1.3},
             {ex - dx * spitze - nx * dicke / 2, ey - dy * spitze - ny * dicke / 2},
             {x - nx * dicke / 2, y - ny * dicke / 2}},
            c);
}

// Steps rising to the right from (x, y): `anzahl` of them, each w x h.
void treppe(Film& f, double x, double y, int anzahl, double w, double h) {
  for (int k = 0; k < anzahl; ++k) {
    f.rechteck(x + k * w, y - (k + 1) * h, x + (k + 1) * w + 1, y, GRAU);
    f.rechteck(x + k * w, y - (k + 1) * h, x + (k + 1) * w + 1, y - (k + 1) * h + 2, GRAU_HELL);
    f.rechteck(x + k * w, y - (k + 1) * h, x + k * w + 1, y, GRAU_DUNKEL);
  }
}

// The goal seen from the side of the pitch: posts, bar and net.
void tor(Film& f, double x, double y, double breite, double hoehe) {
  for (double gx = x + 4; gx < x + breite; gx += 6) f.linie(gx, y - hoehe, gx, y, 1, GRAU_HELL);
  for (double gy = y - hoehe + 4; gy < y; gy += 6) f.linie(x, gy, x + breite, gy, 1, GRAU_HELL);
  f.linie(x, y - hoehe, x, y, 4, LINIE);
  f.linie(x + breite, y - hoehe, x + breite, y, 4, LINIE);
  f.linie(x, y - hoehe, x + breite, y - hoehe, 4, LINIE);
}

// A floodlight mast with its lamps.
void flutlicht(Film& f, double x, double y, double hoehe) {
  f.linie(x, y, x, y - hoehe, 3, GRAU_DUNKEL);
  f.rechteck(x - 9, y - hoehe - 8, x + 9, y - hoehe, GRAU_DUNKEL);
  for (int k = 0; k < 3; ++k) f.kreis(x - 6 + k * 6, y - hoehe - 4, 2, STERN);
}

// ---- the scenes ----

using Szene = void (*)(Film& f, int i);

void szene_abstieg(Film& f, int i) {  // relegation: down the stairs under a red arrow
  himmel(f, 186);
  sterne(f, 120, 1, i);
  rasen(f, 186);
  treppe(f, 40, 186, 6, 30, 14);
  const double t = i / 74.0;
  const double stufe = std::min(5.0, t * 6.5);
  const double x = 40 + (5.5 - stufe) * 30, y = 186 - (6 - std::floor(stufe)) * 14;
  Figur g;
  g.x = x, g.y = y, g.richtung = -1, g.lauf = i * 0.35, g.schritt = 0.5, g.traurig = true;
  figur(f, g);
  pfeil(f, 262, 30 + 10 * std::sin(i * 0.2), 0, 1, 80 + t * 40, 12, ROT);
}

void szene_stadionbau(Film& f, int i) {  // a crane sets the new stand in place, then fireworks
  himmel(f, 150);
  sterne(f, 90, 2, i);
  rasen(f, 200);
  const double t = glatt(i / 80.0);
  // The old stand on the left, the gap on the right.
  f.rechteck(20, 120, 150, 200, GRAU);
  tribuene(f, 128, 200, i / 25.0);
  f.rechteck(0, 120, 20, 200, GRAU_DUNKEL);
  // The crane.
  f.linie(300, 200, 300, 30, 5, GOLD_DUNKEL);
  f.linie(300, 34, 160, 34, 4, GOLD_DUNKEL);
  f.linie(300, 34, 268, 58, 2, GOLD_DUNKEL);
  const double hx = 230, hy = 60 + t * 66;
  f.linie(hx, 34, hx, hy, 1, UMRISS);
  // The new block swinging down into its place.
  const double pendel = std::sin(i * 0.25) * 4 * (1 - t);
  f.rechteck(hx - 42 + pendel, hy, hx + 42 + pendel, hy + 72 - 6 * t, GRAU_HELL);
  f.rechteck(hx - 38 + pendel, hy + 6, hx + 38 + pendel, hy + 66 - 6 * t, GRAU);
  for (int r = 0; r < 6; ++r)
    f.rechteck(hx - 38 + pendel, hy + 12 + r * 9, hx + 38 + pendel, hy + 13 + r * 9, GRAU_DUNKEL);
  if (i >= 80) {
    // Rockets bursting over the finished stadium.
    for (int k = 0; k < 4; ++k) {
      const int alter = (i - 80 + k * 9) % 30;
      const double cx = 50 + k * 70 + 10 * zufall(k, (i - 80 + k * 9) / 30), cy = 30 + 30 * zufall(k, 3);
      const uint8_t farben[] = {GOLD, ROT, BLAU_HELL, ROSA};
      if (alter < 8) {
        f.linie(cx, 150, cx, 150 - (150 - cy) * alter / 8.0, 1.5, GOLD_HELL);
      } else {
        const double r = (alter - 8) * 1.6;
        for (int s = 0; s < 12; ++s) {
          const double w = s * kPi / 6;
          f.kreis(cx + std::cos(w) * r, cy + std::sin(w) * r + (alter - 8) * 0.3, 1.6, farben[k]);
        }
      }
    }
  }
}

void szene_aufgabe(Film& f, int i) {  // mission accomplished: the cup rises into the light
  himmel(f, H);
  const double t = glatt(i / 70.0);
  // Rays turning slowly around the middle.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const double w = std::atan2(y + 0.5 - 120, x + 0.5 - 160) - i * 0.02;
      if (static_cast<int>(std::floor(w / (kPi / 12))) % 2 == 0)
        f.px[static_cast<std::size_t>(y) * W + x] = static_cast<uint8_t>(
            HIMMEL + std::min(kHimmelStufen - 1, y * kHimmelStufen / H + 4));
    }
  pokal(f, 160, 260 - 60 * t, 1.6, 0.5 + 0.5 * std::sin(i * 0.12));
  if (i >= 60) {
    // Confetti falling.
    static const uint8_t farben[] = {GOLD, ROT, BLAU_HELL, ROSA, GOLD_HELL, FAN_5};
    for (int k = 0; k < 60; ++k) {
      const double x = zufall(k, 1) * W + std::sin(i * 0.1 + k) * 6;
      const double y = std::fmod(zufall(k, 2) * H + (i - 60) * (1.5 + zufall(k, 3) * 1.5), H + 10) - 5;
      f.rechteck(x, y, x + 3, y + 2, farben[k % 6]);
    }
  }
}

void szene_torjaeger(Film& f, int i) {  // top scorer: a shot into the net, then the celebration
  himmel(f, 90);
  tribuene(f, 60, 110, i / 20.0, i > 62);
  rasen(f, 110);
  tor(f, 240, 190, 70, 60);
  if (i < 75) {
    const double anlauf = std::min(1.0, i / 45.0);
    Figur g;
    g.x = 40 + anlauf * 100, g.y = 196, g.lauf = i * 0.5, g.koerper_neigung = 0.4;
    figur(f, g);
    const double flug = std::clamp((i - 45) / 22.0, 0.0, 1.0);
    const double bx = 152 + flug * 118, by = 192 - std::sin(flug * kPi * 0.9) * 40 - flug * 12;
    ball(f, bx, by, 5, i * 0.4);
  } else {
    const int j = i - 75;
    Figur g;
    g.x = 150 + std::sin(j * 0.08) * 30, g.y = 196 - std::abs(std::sin(j * 0.25)) * 14, g.arme = 1;
    g.lauf = j * 0.4, g.schritt = 0.3;
    figur(f, g);
    ball(f, 288, 182 - std::abs(std::sin(j * 0.2)) * 4, 5, j * 0.1);
  }
}

void szene_trainingslager(Film& f, int i) {  // the team bus comes home
  himmel(f, 150);
  f.kreis(270, 40, 16, STERN);
  for (int k = 0; k < 6; ++k) {
    const double x = std::fmod(k * 60 - i * 0.6 + 400, 380) - 30;
    f.ellipse(x, 50 + k % 3 * 12, 24, 8, BLAU_HELL);
  }
  f.rechteck(0, 150, W, H, BAUM_DUNKEL);
  f.rechteck(0, 182, W, 214, STRASSE);
  for (int k = 0; k < 8; ++k) f.rechteck(std::fmod(k * 48, W), 197, std::fmod(k * 48, W) + 22, 199, LINIE);
  for (int k = 0; k < 7; ++k) {
    const double x = k * 50 + 10;
    f.rechteck(x - 2, 150, x + 2, 178, HOLZ_DUNKEL);
    f.kreis(x, 144, 14, BAUM);
    f.kreis(x + 6, 136, 9, BAUM_DUNKEL);
  }
  // The stadium on the right.
  f.rechteck(244, 110, W, 182, GRAU);
  f.rechteck(244, 110, W, 116, GRAU_HELL);
  flutlicht(f, 300, 110, 40);
  const double fahrt = glatt(std::min(1.0, i / 118.0));
  const double x = -110 + fahrt * 240;
  // The bus: red with a light band and windows, wheels turning.
  f.rechteck(x, 146, x + 120, 186, UMRISS);
  f.rechteck(x + 1, 147, x + 119, 185, TRIKOT);
  f.rechteck(x + 1, 172, x + 119, 176, HOSE);
  for (int k = 0; k < 6; ++k) f.rechteck(x + 8 + k * 17, 152, x + 21 + k * 17, 166, FENSTER);
  f.rechteck(x + 110, 152, x + 119, 168, FENSTER);
  for (double rad : {x + 24, x + 94}) {
    f.kreis(rad, 186, 9, UMRISS);
    f.kreis(rad, 186, 5, GRAU_HELL);
    const double w = -fahrt * 40;
    f.linie(rad, 186, rad + std::cos(w) * 5, 186 + std::sin(w) * 5, 1.5, UMRISS);
  }
  if (i >= 120) {
    // The players wave from the windows.
    for (int k = 0; k < 6; ++k) {
      const double hx = x + 14 + k * 17;
      f.kreis(hx, 160, 4, HAUT);
      if ((i / 4 + k) % 2) f.linie(hx + 4, 158, hx + 8, 150, 2.5, HAUT);
    }
  }
}

void szene_ausverkauft(Film& f, int i) {  // sold out: every seat taken, the crowd waves
  himmel(f, 40);
  tribuene(f, 30, 200, i / 12.0, true);
  rasen(f, 200);
  const double t = glatt((i - 20) / 30.0);
  if (t > 0) {
    const double y = 84 + (1 - t) * -120;
    f.rechteck(60, y, 260, y + 40, UMRISS);
    f.rechteck(62, y + 2, 258, y + 38, ROT);
    f.rechteck(66, y + 6, 254, y + 34, ROT_DUNKEL);
    // Seats in rows on the board: every one filled.
    for (int r = 0; r < 3; ++r)
      for (int k = 0; k < 18; ++k) f.rechteck(74 + k * 10, y + 10 + r * 8, 80 + k * 10, y + 15 + r * 8, GOLD);
  }
}

void szene_aufstieg(Film& f, int i) {  // promotion: up the stairs, then jumping for joy
  himmel(f, 186);
  rasen(f, 186);
  treppe(f, 40, 186, 6, 30, 14);
  pfeil(f, 40, 70 - 10 * std::sin(i * 0.2), 1, -0.7, 90, 12, GOLD);
  if (i < 75) {
    const double stufe = std::min(5.5, i / 74.0 * 6.5);
    Figur g;
    g.x = 55 + stufe * 30, g.y = 186 - (std::floor(stufe) + 1) * 14, g.lauf = i * 0.35, g.schritt = 0.6;
    figur(f, g);
  } else {
    const int j = i - 75;
    Figur g;
    g.x = 55 + 5 * 30, g.y = 186 - 6 * 14 - std::abs(std::sin(j * 0.21)) * 16, g.arme = 1, g.schritt = 0.2;
    figur(f, g);
    for (int k = 0; k < 5; ++k)
      stern(f, 220 + 18 * std::cos(j * 0.1 + k * 1.25), 50 + 18 * std::sin(j * 0.1 + k * 1.25), 5, j * 0.1, GOLD_HELL);
  }
}

void szene_einsturz(Film& f, int i) {  // a stand gives way and vanishes in dust
  himmel(f, 200);
  rasen(f, 200);
  const double t = std::clamp((i - 20) / 45.0, 0.0, 1.0);
  const double wackeln = i < 20 ? std::sin(i * 1.7) * 2 : 0;
  // The stand: left half stays, the right half sinks and tips.
  f.rechteck(20 + wackeln, 100, 160 + wackeln, 200, GRAU);
  f.rechteck(20 + wackeln, 100, 160 + wackeln, 106, GRAU_HELL);
  for (int r = 0; r < 9; ++r) f.rechteck(24 + wackeln, 112 + r * 10, 156 + wackeln, 114 + r * 10, GRAU_DUNKEL);
  const double sinken = t * 70;
  f.polygon(
      {{160 + wackeln, 100 + sinken}, {300 + wackeln, 100 + sinken * 1.6}, {300 + wackeln, 200}, {160 + wackeln, 200}},
      GRAU);
  for (int k = 0; k < 14; ++k) {
    if (t <= 0) break;
    const double x = 160 + zufall(k, 4) * 140, y = 100 + sinken + zufall(k, 5) * 40 + t * 30;
    f.rechteck(x, y, x + 8 + zufall(k, 6) * 8, y + 6, GRAU_DUNKEL);
  }
  // The dust cloud, settling in the loop.
  const double staub = i < 20 ? 0 : std::min(1.0, (i - 20) / 30.0);
  for (int k = 0; k < 18 && staub > 0; ++k) {
    const double x = 170 + zufall(k, 7) * 130 + std::sin(i * 0.1 + k) * 4;
    const double y = 150 - zufall(k, 8) * 60 * staub + std::cos(i * 0.13 + k) * 3;
    f.kreis(x, y, (10 + zufall(k, 9) * 14) * staub, k % 2 ? STAUB : STAUB_DUNKEL);
  }
}

void szene_steuern(Film& f, int i) {  // the tax office empties the money bag
  himmel(f, 200);
  rasen(f, 200);
  // The tax office: grey, with rows of windows.
  f.rechteck(210, 40, 310, 200, GRAU);
  f.polygon({{204, 40}, {316, 40}, {260, 14}}, GRAU_DUNKEL);
  for (int r = 0; r < 5; ++r)
    for (int k = 0; k < 3; ++k) f.rechteck(222 + k * 30, 56 + r * 28, 238 + k * 30, 74 + r * 28, FENSTER);
  f.rechteck(248, 170, 272, 200, HOLZ_DUNKEL);
  // The bag shrinks as the coins fly out.
  const double rest = 1 - i / 73.0 * 0.7;
  f.ellipse(70, 170 - 10 * rest, 32 * rest + 8, 30 * rest + 6, HOLZ);
  f.ellipse(70, 144 - 30 * rest + 16, 10, 6, HOLZ_DUNKEL);
  f.linie(62, 140 - 30 * rest + 16, 78, 140 - 30 * rest + 16, 3, GOLD_DUNKEL);
  for (int k = 0; k < 10; ++k) {
    const double p = std::fmod(i / 24.0 + k / 10.0, 1.0);
    const double x = 80 + p * 170, y = 140 - std::sin(p * kPi) * 90 + 20 * p;
    muenze(f, x, y, 6, i * 0.3 + k);
  }
}

void szene_sonderattribut(Film& f, int i) {  // a special talent: the star lands on the player
  himmel(f, 200);
  rasen(f, 200);
  Figur g;
  g.x = 160, g.y = 206, g.arme = std::clamp((i - 50) / 12.0, 0.0, 1.0), g.schritt = 0;
  figur(f, g);
  const double t = glatt(i / 45.0);
  stern(f, 160, 20 + t * 116, 14 + 6 * std::sin(i * 0.3), i * 0.08, GOLD_HELL);
  stern(f, 160, 20 + t * 116, 9 + 6 * std::sin(i * 0.3), i * 0.08, GOLD);
  for (int k = 0; k < 8 && i > 40; ++k) {
    const double w = k * kPi / 4 + i * 0.1, r = 26 + (i - 40) * 0.8;
    f.kreis(160 + std::cos(w) * r, 136 + std::sin(w) * r * 0.7, 2, STERN);
  }
}

void szene_fans(Film& f, int i) {  // the fans celebrate in the stand with flags and scarves
  himmel(f, 30);
  tribuene(f, 20, 240, i / 10.0, i > 30);
  for (int k = 0; k < 3; ++k) {
    const double x = 60 + k * 100, schwenk = std::sin(i * 0.15 + k) * 12;
    f.linie(x, 200, x + schwenk * 0.3, 110, 2, HOLZ_DUNKEL);
    f.polygon({{x + schwenk * 0.3, 110},
               {x + 40 + schwenk, 114 + schwenk * 0.3},
               {x + 38 + schwenk, 140},
               {x + schwenk * 0.3, 136}},
              k == 1 ? GOLD : TRIKOT);
  }
}

void szene_feier(Film& f, int i) {  // the club party: balloons rise, glasses clink
  himmel(f, H);
  f.rechteck(0, 180, W, H, HOLZ);
  f.rechteck(0, 180, W, 186, HOLZ_DUNKEL);
  static const uint8_t farben[] = {ROT, GOLD, BLAU_HELL, ROSA, FAN_5, VIOLETT};
  for (int k = 0; k < 12; ++k) {
    const double x = 20 + k * 26 + std::sin(i * 0.07 + k) * 6;
    const double y = 200 - std::fmod(i * (1 + zufall(k, 1)) + zufall(k, 2) * 200, 260);
    f.linie(x, y + 12, x + std::sin(i * 0.1 + k) * 3, y + 40, 1, GRAU_HELL);
    f.ellipse(x, y, 9, 12, farben[k % 6]);
    f.ellipse(x - 3, y - 4, 2, 3, TEXT);
  }
  // Two glasses meeting.
  const double zu = std::min(1.0, i / 40.0);
  for (int seite : {-1, 1}) {
    const double x = 160 + seite * (60 - 46 * zu);
    f.polygon({{x - 10, 120}, {x + 10, 120}, {x + 6, 150}, {x - 6, 150}}, GOLD_HELL);
    f.rechteck(x - 6, 132, x + 6, 150, GOLD);
    f.rechteck(x - 1, 150, x + 1, 166, GRAU_HELL);
    f.rechteck(x - 8, 166, x + 8, 169, GRAU_HELL);
  }
  if (i >= 40 && i < 60)
    for (int k = 0; k < 8; ++k)
      f.linie(160, 118, 160 + std::cos(k * kPi / 4) * 16, 118 + std::sin(k * kPi / 4) * 16, 1.5, STERN);
}

void szene_psychologe(Film& f, int i) {  // the psychologist's watch swings before a spiral
  himmel(f, H);
  for (int k = 0; k < 9; ++k) f.ring(160, 120, 112 - k * 12, 5, k % 2 ? PANEL_HELL : VIOLETT);
  const double winkel = std::sin(i * 2 * kPi / 50) * 0.6;
  const double ax = 160, ay = 0, l = 150;
  const double ux = ax + std::sin(winkel) * l, uy = ay + std::cos(winkel) * l;
  f.linie(ax, ay, ux, uy, 2, GOLD_DUNKEL);
  f.kreis(ux, uy, 22, GOLD_DUNKEL);
  f.kreis(ux, uy, 19, PAPIER);
  for (int k = 0; k < 12; ++k) f.kreis(ux + std::cos(k * kPi / 6) * 15, uy + std::sin(k * kPi / 6) * 15, 1.2, UMRISS);
  f.linie(ux, uy, ux + std::cos(i * 0.2) * 12, uy + std::sin(i * 0.2) * 12, 2, UMRISS);
  f.linie(ux, uy, ux + std::cos(i * 0.02) * 8, uy + std::sin(i * 0.02) * 8, 2.5, UMRISS);
}

void szene_auszeichnung(Film& f, int i) {  // an award: a golden star and coins raining
  himmel(f, H);
  for (int k = 0; k < 16; ++k) {
    const double x = zufall(k, 1) * W, y = std::fmod(zufall(k, 2) * H + i * 3, H + 20) - 10;
    muenze(f, x, y, 7, i * 0.25 + k);
  }
  const double t = glatt(i / 30.0);
  stern(f, 160, 120, 60 * t + 4, 0, GOLD_DUNKEL);
  stern(f, 160, 118, 54 * t + 2, 0, GOLD);
  ball(f, 160, 122, 14 * t + 1, i * 0.1);
}

// ---- the stills ----

void still_werbevertrag(Film& f) {  // a handshake over a signed contract
  himmel(f, H);
  f.rechteck(70, 60, 250, 210, PAPIER);
  for (int r = 0; r < 8; ++r) f.rechteck(86, 80 + r * 12, 230 - (r % 3) * 20, 83 + r * 12, GRAU);
  f.kreis(210, 186, 16, GOLD);
  stern(f, 210, 186, 11, 0, GOLD_DUNKEL);
  for (int seite : {-1, 1}) {
    f.linie(160 + seite * 150, 150, 160 + seite * 14, 132, 22, seite < 0 ? PANEL_HELL : GRAU_DUNKEL);
    f.ellipse(160 + seite * 6, 132, 18, 11, HAUT);
  }
  f.linie(150, 126, 172, 126, 2, HAUT_SCHATTEN);
}

void still_vertrag(Film& f) {  // contract extended: sheet, pen and the club shirt
  himmel(f, H);
  f.rechteck(40, 50, 180, 220, PAPIER);
  for (int r = 0; r < 9; ++r) f.rechteck(54, 70 + r * 13, 166 - (r % 4) * 18, 73 + r * 13, GRAU);
  f.linie(60, 200, 140, 196, 2, PANEL);
  f.linie(120, 210, 190, 130, 6, GOLD_DUNKEL);
  f.linie(116, 214, 121, 209, 3, UMRISS);
  Figur g;
  g.x = 250, g.y = 200, g.s = 2.6, g.schritt = 0;
  figur(f, g);
}

void still_hinweis(Film& f) {  // a notice: the calendar and a ball
  himmel(f, H);
  f.rechteck(70, 50, 250, 210, PAPIER);
  f.rechteck(70, 50, 250, 82, ROT);
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 6; ++k) f.rechteck(84 + k * 27, 94 + r * 28, 104 + k * 27, 114 + r * 28, GRAU_HELL);
  f.ring(84 + 3 * 27 + 10, 94 + 2 * 28 + 10, 15, 3, ROT);
  ball(f, 250, 190, 24, 0.4);
}

void still_leihe(Film& f) {  // a loan: the shirt goes and comes back
  himmel(f, H);
  rasen(f, 196);
  Figur g;
  g.x = 160, g.y = 200, g.s = 2.4, g.schritt = 0, g.trikot = GEGNER, g.trikot_dunkel = GEGNER_DUNKEL;
  figur(f, g);
  pfeil(f, 60, 70, 1, 0, 80, 10, GOLD);
  pfeil(f, 260, 100, -1, 0, 80, 10, GOLD);
}

void still_verletzung(Film& f) {  // an injury: the player down, the medical case beside him
  himmel(f, 150);
  rasen(f, 150);
  f.ellipse(150, 196, 70, 10, RASEN_B);
  f.linie(100, 190, 200, 194, 14, TRIKOT);
  f.linie(200, 194, 250, 190, 9, HAUT);
  f.kreis(88, 188, 11, HAUT);
  f.ellipse(86, 182, 11, 6, HAAR);
  f.rechteck(226, 184, 244, 194, HOSE);  // the bandage
  f.rechteck(40, 130, 90, 166, HOSE);
  f.rechteck(59, 136, 71, 160, ROT);
  f.rechteck(53, 142, 77, 154, ROT);
}

void still_kurssturz(Film& f) {  // shares fall: a red line down across the chart
  himmel(f, H);
  f.rechteck(40, 40, 280, 200, PANEL);
  for (int r = 0; r < 5; ++r) f.rechteck(40, 60 + r * 30, 280, 61 + r * 30, PANEL_HELL);
  const double kurs[] = {60, 70, 64, 90, 110, 104, 150, 176, 190};
  for (int k = 0; k + 1 < 9; ++k) f.linie(50 + k * 28, kurs[k], 50 + (k + 1) * 28, kurs[k + 1], 4, ROT);
  pfeil(f, 230, 120, 0.4, 1, 60, 10, ROT);
}

void still_belastung(Film& f) {  // exhausted players: bent over, sweating, the battery low
  himmel(f, 150);
  rasen(f, 150);
  for (int k = 0; k < 2; ++k) {
    Figur g;
    g.x = 110 + k * 90, g.y = 200, g.s = 1.8, g.schritt = 0, g.koerper_neigung = 1, g.traurig = true;
    figur(f, g);
    for (int t = 0; t < 3; ++t) f.ellipse(g.x - 16 + t * 14, 100 + t * 8, 2, 4, BLAU_HELL);
  }
  f.rechteck(250, 40, 300, 70, UMRISS);
  f.rechteck(300, 48, 306, 62, UMRISS);
  f.rechteck(253, 43, 263, 67, ROT);
}

void still_wechsel(Film& f) {  // a transfer: the player beside the contract he signs
  // No crests: the still serves every transfer, and a stand-in crest would
  // name clubs that are not the ones moving; the club stands below the scene.
  himmel(f, H);
  f.polygon({{176, 52}, {276, 46}, {284, 186}, {184, 192}}, PAPIER);
  f.rechteck(196, 62, 262, 74, UMRISS);
  for (int r = 0; r < 6; ++r) f.rechteck(196, 86 + r * 12, 266, 89 + r * 12, GRAU);
  f.linie(198, 170, 222, 160, 3, UMRISS);
  f.linie(222, 160, 246, 172, 3, UMRISS);
  f.linie(252, 176, 286, 132, 5, GOLD);
  Figur g;
  g.x = 110, g.y = 170, g.s = 1.6, g.lauf = 0.8;
  figur(f, g);
}

void still_gescheitert(Film& f) {  // the mission failed: an empty desk and a packed box
  himmel(f, H);
  f.rechteck(0, 190, W, H, HOLZ_DUNKEL);
  f.rechteck(60, 130, 260, 142, HOLZ);
  f.rechteck(70, 142, 80, 196, HOLZ_DUNKEL);
  f.rechteck(240, 142, 250, 196, HOLZ_DUNKEL);
  f.rechteck(150, 90, 230, 130, HOLZ);
  f.polygon({{150, 90}, {170, 76}, {250, 76}, {230, 90}}, STAUB);
  f.rechteck(160, 70, 176, 92, PAPIER);
  f.linie(40, 40, 110, 110, 8, ROT);
  f.linie(110, 40, 40, 110, 8, ROT);
}

void still_zeitung(Film& f) {  // the press: the local paper's front page
  himmel(f, H);
  f.polygon({{60, 40}, {270, 30}, {280, 220}, {70, 226}}, PAPIER);
  f.rechteck(84, 50, 250, 76, UMRISS);
  for (int r = 0; r < 9; ++r) f.rechteck(84, 90 + r * 12, 170, 93 + r * 12, GRAU);
  f.rechteck(182, 90, 250, 150, GRAU_HELL);
  ball(f, 216, 120, 18, 0.2);
}

Film still(void (*zeichnen)(Film&)) {
  Film f;
  zeichnen(f);
  return f;
}

// ---- what the catalogue needs ----

struct Film_Szene {
  int palette;  // the frames follow it
  int anzahl;
  Stimmung stimmung;
  Szene szene;
  const char* rezept;
};

const Film_Szene kSzenen[] = {
    {3733, 75, NACHT, &szene_abstieg, "cut-scene 1: relegation, down the stairs"},
    {5255, 120, NACHT, &szene_stadionbau, "cut-scene 2: a new stand set in place, fireworks"},
    {4648, 225, ABEND, &szene_aufgabe, "cut-scene 4: mission accomplished, the cup rises"},
    {5103, 150, TAG, &szene_torjaeger, "cut-scene 6: top scorer, shot and celebration"},
    {5377, 151, TAG, &szene_trainingslager, "cut-scene 7: the bus back from training camp"},
    {4454, 100, TAG, &szene_ausverkauft, "cut-scene 14: sold out, the crowd waves"},
    {4302, 150, TAG, &szene_aufstieg, "cut-scene 16: promotion, up the stairs"},
    {3810, 90, ABEND, &szene_einsturz, "cut-scene 18: a stand collapses"},
    {4226, 74, TAG, &szene_steuern, "cut-scene 19: the tax office takes its share"},
    {4556, 90, NACHT, &szene_sonderattribut, "cut-scene 21: a special talent, the star"},
    {3902, 120, TAG, &szene_fans, "cut-scene 22: fans with flags"},
    {4951, 120, HALLE, &szene_feier, "cut-scene 23: the club party"},
    {4024, 200, HALLE, &szene_psychologe, "cut-scene 24: the psychologist's watch"},
    {4875, 74, ABEND, &szene_auszeichnung, "cut-scene 26: an award, coins raining"},
};

struct Film_Still {
  int nummer;
  void (*zeichnen)(Film&);
  Stimmung stimmung;
  const char* rezept;
};

const Film_Still kStills[] = {
    {3720, &still_werbevertrag, HALLE, "cut-scene still: advertising contract"},
    {3721, &still_vertrag, HALLE, "cut-scene still: contract extended"},
    {3722, &still_hinweis, TAG, "cut-scene still: a notice"},
    {3723, &still_leihe, TAG, "cut-scene still: a loan"},
    {3724, &still_verletzung, TAG, "cut-scene still: an injury"},
    {3725, &still_kurssturz, HALLE, "cut-scene still: share prices fall"},
    {3726, &still_belastung, TAG, "cut-scene still: exhausted players"},
    {3727, &still_wechsel, HALLE, "cut-scene still: a transfer"},
    {3728, &still_gescheitert, HALLE, "cut-scene still: mission failed"},
    {3729, &still_zeitung, HALLE, "cut-scene still: the local paper"},
};

const Film_Szene& szene_von(int palette) {
  for (const Film_Szene& s : kSzenen)
    if (s.palette == palette) return s;
  return kSzenen[0];
}

Resf_Bytes palette_eintrag(const Demo_Ressource& r) {
  return Resf_Palette_Payload(palette(szene_von(r.variante).stimmung));
}

Resf_Bytes film_bild(const Film_Szene& s, int i) {
  Film f;
  s.szene(f, i);
  return Resf_Film_Payload(W, H, f.px, palette(s.stimmung), RESF_METHODE_LZ_RUECKWAERTS);
}

// variante: palette number * 1000 + frame. A scene's frames are drawn and
// packed together, on a few threads, when its first one is asked for.
Resf_Bytes bild_eintrag(const Demo_Ressource& r) {
  static int fertige_szene = -1;
  static std::vector<Resf_Bytes> fertig;
  const Film_Szene& s = szene_von(r.variante / 1000);
  const int i = r.variante % 1000;
  if (fertige_szene != s.palette) {
    fertig.assign(static_cast<std::size_t>(s.anzahl), {});
    std::atomic<int> naechstes{0};
    const unsigned anzahl = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> arbeiter;
    for (unsigned t = 0; t < anzahl; ++t)
      arbeiter.emplace_back([&] {
        for (int k = naechstes++; k < s.anzahl; k = naechstes++) fertig[static_cast<std::size_t>(k)] = film_bild(s, k);
      });
    for (std::thread& a : arbeiter) a.join();
    fertige_szene = s.palette;
  }
  if (i < 0 || i >= s.anzahl) return {};
  return std::move(fertig[static_cast<std::size_t>(i)]);
}

// The indices of an 8-bit drawing turned into 16-bit pixels through its palette.
Resf_Bytes als_grafik(const std::vector<uint8_t>& px, int breite, int hoehe, const Resf_Bytes& pal) {
  Resf_Grafik g;
  g.breite = breite, g.hoehe = hoehe, g.tiefe = 16;
  for (uint8_t i : px) {
    const uint16_t p = i == 0 ? 0 : demo_farben::rgb(pal[3 * i] * 4, pal[3 * i + 1] * 4, pal[3 * i + 2] * 4);
    Le16_Anhaengen(g.daten, p);
  }
  Resf_Grafik_Packen(g, RESF_METHODE_LZ_RUECKWAERTS, true);
  return Resf_Grafik_Payload(g);
}

Resf_Bytes still_eintrag(const Demo_Ressource& r) {
  const Film_Still& s = kStills[r.variante];
  return als_grafik(still(s.zeichnen).px, W, H, palette(s.stimmung));
}

// ---- the player's frame and buttons ----

// An 8-bit drawing of any size on the house palette.
struct Tafel {
  int w, h;
  std::vector<uint8_t> px;
  Tafel(int breite, int hoehe) : w(breite), h(hoehe), px(static_cast<std::size_t>(breite) * hoehe, 0) {}
  void rechteck(int x, int y, int rw, int rh, uint8_t c) {
    for (int j = std::max(0, y); j < std::min(h, y + rh); ++j)
      for (int i = std::max(0, x); i < std::min(w, x + rw); ++i) px[static_cast<std::size_t>(j) * w + i] = c;
  }
  void rahmen(int x, int y, int rw, int rh, uint8_t c) {
    rechteck(x, y, rw, 1, c), rechteck(x, y + rh - 1, rw, 1, c), rechteck(x, y, 1, rh, c),
        rechteck(x + rw - 1, y, 1, rh, c);
  }
  void punkt(int x, int y, uint8_t c) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<std::size_t>(y) * w + x] = c;
  }
};

// The frame stands at (100, 60) and reaches as far right of the screen's
// middle as left of it: a scene of the day step covers the day's panel
// (107..532 across) whole, rather than leaving its edge beside the frame.
constexpr int kRahmenBreite = 440, kRahmenHoehe = 320;

// The panel around the scene: deep blue, bevelled, a light frame, a dark
// window with a gold rule where the frames run, and a strip below it for the
// club, the name and the buttons.
Resf_Bytes rahmen_eintrag(const Demo_Ressource&) {
  Tafel t(kRahmenBreite, kRahmenHoehe);
  t.rechteck(0, 0, t.w, t.h, PANEL);
  t.rechteck(1, 1, t.w - 2, 2, PANEL_HELL);
  t.rechteck(1, 1, 2, t.h - 2, PANEL_HELL);
  t.rahmen(0, 0, t.w, t.h, RAHMEN);
  t.rahmen(3, 3, t.w - 6, t.h - 6, GOLD_DUNKEL);
  const int fx = 138 - 100, fy = 86 - 60;
  t.rechteck(fx - 3, fy - 3, 326, 246, UMRISS);
  t.rahmen(fx - 2, fy - 2, 324, 244, GOLD);
  t.rechteck(fx, fy, 320, 240, UMRISS);
  t.rechteck(fx - 2, 272, 324, 40, PANEL_HELL);
  t.rahmen(fx - 2, 272, 324, 40, RAHMEN);
  return als_grafik(t.px, t.w, t.h, palette(HALLE));
}

constexpr int kKnopfBreite = 34, kKnopfHoehe = 26;

// variante: button (0 pause, 1 restart, 2 end) * 2 + (1 at rest, 0 pressed).
Resf_Bytes knopf_eintrag(const Demo_Ressource& r) {
  const int art = r.variante / 2;
  const bool ruhe = r.variante % 2 == 1;
  Tafel t(kKnopfBreite, kKnopfHoehe);
  t.rechteck(0, 0, t.w, t.h, ruhe ? PANEL : UMRISS);
  t.rechteck(1, 1, t.w - 2, t.h - 2, PANEL);
  if (ruhe) {
    t.rechteck(1, 1, t.w - 2, 2, PANEL_HELL);
    t.rechteck(1, 1, 2, t.h - 2, PANEL_HELL);
  } else {
    t.rechteck(t.w - 3, 1, 2, t.h - 2, PANEL_HELL);
    t.rechteck(1, t.h - 3, t.w - 2, 2, PANEL_HELL);
  }
  t.rahmen(0, 0, t.w, t.h, ruhe ? RAHMEN : GOLD);
  const uint8_t zeichen = ruhe ? TEXT : GOLD;
  const int cx = t.w / 2 + (ruhe ? 0 : 1), cy = t.h / 2 + (ruhe ? 0 : 1);
  if (art == 0) {  // pause: two bars
    t.rechteck(cx - 6, cy - 7, 4, 14, zeichen);
    t.rechteck(cx + 2, cy - 7, 4, 14, zeichen);
  } else if (art == 1) {  // restart: back to the start, a bar and an arrow head
    t.rechteck(cx - 7, cy - 7, 3, 14, zeichen);
    for (int k = 0; k <= 10; ++k) t.rechteck(cx - 3 + k, cy - k * 7 / 10, 1, 2 * (k * 7 / 10) + 1, zeichen);
  } else {  // end: a square stop
    t.rechteck(cx - 6, cy - 6, 12, 12, ruhe ? ROT : GOLD);
    t.rahmen(cx - 6, cy - 6, 12, 12, UMRISS);
  }
  return als_grafik(t.px, t.w, t.h, palette(HALLE));
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container scr = Demo_Container::Resf_Scr;
  for (const Film_Szene& s : kSzenen) {
    k.push_back({s.palette, scr, RESF_PALETTE, 0, 0, s.rezept, &palette_eintrag, s.palette});
    for (int i = 0; i < s.anzahl; ++i)
      k.push_back({s.palette + 1 + i, scr, RESF_FILM, W, H, s.rezept, &bild_eintrag, s.palette * 1000 + i});
  }
  for (int i = 0; i < static_cast<int>(std::size(kStills)); ++i)
    k.push_back({kStills[i].nummer, scr, RESF_GRAFIK, W, H, kStills[i].rezept, &still_eintrag, i});
  k.push_back(
      {3713, scr, RESF_GRAFIK, kRahmenBreite, kRahmenHoehe, "cut-scene: frame around the scene", &rahmen_eintrag, 0});
  // clang-format off
  const char* const knoepfe[6] = {"cut-scene: pause, pressed",   "cut-scene: pause",
                                  "cut-scene: restart, pressed", "cut-scene: restart",
                                  "cut-scene: end, pressed",     "cut-scene: end"};
  // clang-format on
  for (int i = 0; i < 6; ++i)
    k.push_back({3714 + i, scr, RESF_GRAFIK, kKnopfBreite, kKnopfHoehe, knoepfe[i], &knopf_eintrag, i});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
